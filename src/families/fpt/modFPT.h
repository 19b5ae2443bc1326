#pragma once
// The aircraft positioning test's module: its settings (the FPT globals) and the road of
// its runs.
#include "FptSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmFPT;
class frmFPTAuswertung;
class frmFPTStart;

class modFPT : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::FPT;

    modFPT();

    int16 FPTDuration() const { return int16(settings().number(fpt_keys::Duration)); }
    int16 FPTRotations() const { return int16(settings().number(fpt_keys::Rotations)); }

    frmFPTStart* startWindow() const;
    frmFPT* runWindowFPT() const;
    frmFPTAuswertung* resultWindowFPT() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's aircraft positioning module.
modFPT& fptModule();

} // namespace cv
