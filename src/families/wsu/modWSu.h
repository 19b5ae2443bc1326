#pragma once
// The dice arithmetic test's module: its settings (the WSu globals) and the road of its
// runs.
#include "WsuSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmWSu;
class frmWSuAuswertung;
class frmWSuStart;

class modWSu : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::WSu;

    modWSu();

    int16 WSuDauer() const { return int16(settings().number(wsu_keys::Dauer)); }
    int16 WSuAnzahl() const { return int16(settings().number(wsu_keys::Anzahl)); }
    int16 WSuMarkieren() const { return int16(settings().number(wsu_keys::Markieren)); }
    bool WSuFeedback() const { return settings().flag(wsu_keys::Feedback); }

    frmWSuStart* startWindow() const;
    frmWSu* runWindowWSu() const;
    frmWSuAuswertung* resultWindowWSu() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's dice arithmetic module.
modWSu& wsuModule();

} // namespace cv
