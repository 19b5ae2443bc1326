#pragma once
// The cube rotation test's module: its settings (the WRo globals) and the road of
// its runs.
#include "WroSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmWRo;
class frmWRoAuswertung;
class frmWRoStart;

class modWRo : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::WRo;

    modWRo();

    int16 WRoDauer() const { return int16(settings().number(wro_keys::Dauer)); }
    bool WRoAutomatisch() const { return settings().flag(wro_keys::Automatisch); }
    float WRoWartezeit() const { return settings().real(wro_keys::Wartezeit); }
    bool WRoOptisch() const { return settings().flag(wro_keys::Optisch); }
    int16 WRoRotationen() const { return int16(settings().number(wro_keys::Rotationen)); }

    frmWRoStart* startWindow() const;
    frmWRo* runWindowWRo() const;
    frmWRoAuswertung* resultWindowWRo() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's cube rotation module.
modWRo& wroModule();

} // namespace cv
