#pragma once
// The dice folding test's module: its settings (the PPT globals) and the road of its
// runs.
#include "PptSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmPPT;
class frmPPTAuswertung;
class frmPPTStart;

class modPPT : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::PPT;

    modPPT();

    int16 PPTDurationSeconds() const { return int16(settings().number(ppt_keys::Duration)); }
    // Net categories 0..8 allowed.
    bool categoryAllowed(int category) const { return settings().flag(ppt_keys::Layer(category)); }
    bool simplification() const { return settings().flag(ppt_keys::Simplification); }
    bool feedback() const { return settings().flag(ppt_keys::Feedback); }

    frmPPTStart* startWindow() const;
    frmPPT* runWindowPPT() const;
    frmPPTAuswertung* resultWindowPPT() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's dice folding module.
modPPT& pptModule();

} // namespace cv
