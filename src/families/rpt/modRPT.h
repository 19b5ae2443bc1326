#pragma once
// The relative dot position test's module: its settings (the RPT globals) and the road
// of its runs.
#include "RptSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmRPT;
class frmRPTAuswertung;
class frmRPTStart;

class modRPT : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::RPT;

    modRPT();

    int16 RPTDuration() const { return int16(settings().number(rpt_keys::Duration)); }
    int16 RPTPositions() const { return int16(settings().number(rpt_keys::Positions)); }
    int16 RPTInputMode() const { return int16(settings().number(rpt_keys::InputMode)); }

    frmRPTStart* startWindow() const;
    frmRPT* runWindowRPT() const;
    frmRPTAuswertung* resultWindowRPT() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's relative dot position module.
modRPT& rptModule();

} // namespace cv
