#pragma once
// The bend counting test's module: its settings (the Kur globals) and the road of
// its runs.
#include "KurSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmKur;
class frmKurAuswertung;
class frmKurStart;

class modKur : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::Kur;

    modKur();

    int16 KurDuration() const { return int16(settings().number(kur_keys::Duration)); }
    int16 KurCurves() const { return int16(settings().number(kur_keys::Curves)); }
    int16 KurMode() const { return int16(settings().number(kur_keys::Mode)); }

    frmKurStart* startWindow() const;
    frmKur* runWindowKur() const;
    frmKurAuswertung* resultWindowKur() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's bend counting module.
modKur& kurModule();

} // namespace cv
