#pragma once
// The operative multitasking test's module: its one setting (the TOM global) and the
// road of its runs.
#include "TomSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmTOM;
class frmTOMAuswertung;
class frmTOMStart;

class modTOM : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::TOM;

    modTOM();

    int16 TOMDuration() const { return int16(settings().number(tom_keys::TOMDuration)); }

    frmTOMStart* startWindow() const;
    frmTOM* runWindowTOM() const;
    frmTOMAuswertung* resultWindowTOM() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's operative multitasking module.
modTOM& tomModule();

} // namespace cv
