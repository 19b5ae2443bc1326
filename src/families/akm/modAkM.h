#pragma once
// The acoustical memory test's module: its settings (the AkM globals) and the road of
// its runs.
#include "AkmSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmAkM;
class frmAkMAuswertung;
class frmAkMStart;

class modAkM : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::AkM;

    modAkM();

    int16 AkMDauer() const { return int16(settings().number(akm_keys::Dauer)); }
    int16 AkMGroesse() const { return int16(settings().number(akm_keys::Groesse)); }
    bool AkMZiffern() const { return settings().flag(akm_keys::Ziffern); }
    bool AkMKeineVokale() const { return settings().flag(akm_keys::KeineVokale); }
    int16 AkMGeschwindigkeit() const { return int16(settings().number(akm_keys::Geschwindigkeit)); }

    frmAkMStart* startWindow() const;
    frmAkM* runWindowAkM() const;
    frmAkMAuswertung* resultWindowAkM() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's acoustical memory module.
modAkM& akmModule();

} // namespace cv
