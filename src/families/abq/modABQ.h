#pragma once
// The a/b/q test's module: its settings (the ABQ globals) and the road of its runs.
#include "AbqSettings.h"
#include "AbqSheet.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmABQ;
class frmABQAuswertung;
class frmABQStart;

class modABQ : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::ABQ;

    modABQ();

    // Every number 0, the letters "0", the clock off; runs first in every OpenTest.
    void ResetConfig();

    int16 ABQDauer() const { return int16(settings().number(abq_keys::Dauer)); }
    int16 ABQAbstand() const { return int16(settings().number(abq_keys::Abstand)); }
    bool ABQZeitAnzeigen() const { return settings().flag(abq_keys::ZeitAnzeigen); }
    AbqTargets ABQBuchstaben() const;

    frmABQStart* startWindow() const;
    frmABQ* runWindowABQ() const;
    frmABQAuswertung* resultWindowABQ() const;

protected:
    void beforeOpen() override { ResetConfig(); }
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's a/b/q module.
modABQ& abqModule();

} // namespace cv
