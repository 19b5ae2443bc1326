#pragma once
// The instrument coordination test's module: its fourteen settings (the MIC globals) and
// the road of its runs. Closing the test switches Caps Lock off, since it is one of the
// run's thrust keys.
#include "MicSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmMIC;
class frmMICAuswertung;
class frmMICStart;

class modMIC : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::MIC;

    modMIC();

    void CloseTest() override;

    frmMICStart* startWindow() const;
    frmMIC* runWindowMIC() const;
    frmMICAuswertung* resultWindowMIC() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    // After a run the window draws the run's three deviation graphs.
    ResultWindowBase* createResultWindow() override;
};

// The program's instrument coordination module.
modMIC& micModule();

} // namespace cv
