#pragma once
// The symbol addition test's module: its settings (the SAd globals) and the road of its
// runs.
#include "SadSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmSAd;
class frmSAdAuswertung;
class frmSAdStart;

class modSAd : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::SAd;

    modSAd();

    int16 SAdDauer() const { return int16(settings().number(sad_keys::Dauer)); }
    int16 SAdSymbole() const { return int16(settings().number(sad_keys::Symbole)); }
    int16 SAdSymbolsatz() const { return int16(settings().number(sad_keys::Symbolsatz)); }
    bool SAdNeuAnordnen() const { return settings().flag(sad_keys::NeuAnordnen); }

    frmSAdStart* startWindow() const;
    frmSAd* runWindowSAd() const;
    frmSAdAuswertung* resultWindowSAd() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's symbol addition module.
modSAd& sadModule();

} // namespace cv
