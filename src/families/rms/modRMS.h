#pragma once
// The running memory span test's module: its settings (the RMS globals) and the road of
// its runs.
#include "RmsSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmRMS;
class frmRMSAuswertung;
class frmRMSStart;

class modRMS : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::RMS;

    modRMS();

    int16 RMSDuration() const { return int16(settings().number(rms_keys::RMSDuration)); }
    float RMSPause() const { return settings().real(rms_keys::RMSPause); }
    bool RMSNoNull() const { return settings().flag(rms_keys::RMSNoNull); }

    frmRMSStart* startWindow() const;
    frmRMS* runWindowRMS() const;
    frmRMSAuswertung* resultWindowRMS() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's running memory span module.
modRMS& rmsModule();

} // namespace cv
