/*
 * Declares the character memory module: typed accessors over the BGT settings and the hooks that
 * make its start, run and result windows. Each number accessor reads the stored value through
 * settings().number and narrows it to int16, while the two flags come through settings().flag.
 */
#pragma once
// The character memory test's module: its settings (the BGT globals) and the road of
// its runs.
#include "BgtSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmBGT;
class frmBGTAuswertung;
class frmBGTStart;

class modBGT : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::BGT;

    modBGT();

    int16 BGTDuration() const { return int16(settings().number(bgt_keys::Duration)); }
    int16 BGTMode() const { return int16(settings().number(bgt_keys::Mode)); }
    int16 BGTNumGiven() const { return int16(settings().number(bgt_keys::NumGiven)); }
    int16 BGTNumQuest() const { return int16(settings().number(bgt_keys::NumQuest)); }
    int16 BGTShowDuration() const { return int16(settings().number(bgt_keys::ShowDuration)); }
    int16 BGTQuestsPerGiven() const { return int16(settings().number(bgt_keys::QuestsPerGiven)); }
    bool BGTNoVowels() const { return settings().flag(bgt_keys::NoVowels); }
    bool BGTFeedback() const { return settings().flag(bgt_keys::Feedback); }

    // Each casts the base's window with static_cast, which checks nothing at run time; the create
    // hooks below are what make windows of these types.
    frmBGTStart* startWindow() const;
    frmBGT* runWindowBGT() const;
    frmBGTAuswertung* resultWindowBGT() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's character memory module.
modBGT& bgtModule();

} // namespace cv
