/*
 * Declares the module class whose getters read the settings by sgt_keys key, narrowing numbers to
 * int16 and reading both times as float seconds. Its three create overrides supply the settings
 * dialog, the run window and the result window, and the typed window getters return them as their
 * concrete classes.
 */
#pragma once
// The symbols memory test's module: its settings (the SGT globals) and the road of its
// runs.
#include "SgtSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmSGT;
class frmSGTAuswertung;
class frmSGTStart;

class modSGT : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::SGT;

    modSGT();

    // Whole-number settings are narrowed to int16; the table's bounds, at most 10000, fit in that
    // range.
    int16 SGTDuration() const { return int16(settings().number(sgt_keys::Duration)); }
    // True only for a level from 2 to 5 whose flag is on.
    bool SGTback(int level) const;
    bool SGTRandom() const { return settings().flag(sgt_keys::Random); }
    int16 SGTSymbolsPerRun() const { return int16(settings().number(sgt_keys::SymbolsPerRun)); }
    int16 SGTNumberOfSymbols() const { return int16(settings().number(sgt_keys::NumberOfSymbols)); }
    float SGTDisplayDuration() const { return settings().real(sgt_keys::DisplayDuration); }
    float SGTInputDuration() const { return settings().real(sgt_keys::InputDuration); }

    frmSGTStart* startWindow() const;
    frmSGT* runWindowSGT() const;
    frmSGTAuswertung* resultWindowSGT() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's symbols memory module.
modSGT& sgtModule();

} // namespace cv
