#pragma once
// The instruments concentration test's module: its settings (the InS globals) and the
// road of its runs.
#include "InsSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmInS;
class frmInSAuswertung;
class frmInSStart;

class modInS : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::InS;

    modInS();

    int16 InSDuration() const { return int16(settings().number(ins_keys::Duration)); }
    int16 InSNumInstruments() const { return int16(settings().number(ins_keys::NumInstruments)); }
    int16 InSNumbersPerInstrument() const { return int16(settings().number(ins_keys::NumbersPerInstrument)); }
    int16 InSMode() const { return int16(settings().number(ins_keys::Mode)); }
    int16 InSShowDuration() const { return int16(settings().number(ins_keys::ShowDuration)); }

    frmInSStart* startWindow() const;
    frmInS* runWindowInS() const;
    frmInSAuswertung* resultWindowInS() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    // After a run the window draws the run's progress chart.
    ResultWindowBase* createResultWindow() override;
};

// The program's instruments concentration module.
modInS& insModule();

} // namespace cv
