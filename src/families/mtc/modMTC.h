#pragma once
// The multitasking coordination test's module: its settings (the MTC globals) and the
// road of its runs.
#include "MtcSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmMTC;
class frmMTCAuswertung;
class frmMTCStart;

class modMTC : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::MTC;

    modMTC();

    int16 MTCDuration() const { return int16(settings().number(mtc_keys::Duration)); }
    int16 MTCStartLevel() const { return int16(settings().number(mtc_keys::StartLevel)); }
    bool MTCSwop() const { return settings().flag(mtc_keys::Swop); }

    frmMTCStart* startWindow() const;
    frmMTC* runWindowMTC() const;
    frmMTCAuswertung* resultWindowMTC() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's multitasking coordination module.
modMTC& mtcModule();

} // namespace cv
