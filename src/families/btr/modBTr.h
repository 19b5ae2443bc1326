#pragma once
// The character tracking test's module: its settings (the BTr globals) and the road of
// its runs.
#include "BtrSettings.h"

#include "families/common/TestModuleBase.h"
#include "registry/TestTable.h"

namespace cv {

class frmBTr;
class frmBTrAuswertung;
class frmBTrStart;

class modBTr : public TestModuleBase {
public:
    static constexpr int16 TestId = test_ids::BTr;

    modBTr();

    int BTrDurationPerLevel() const { return settings().number(btr_keys::DurationPerLevel); }
    int BTrLevelStart() const { return settings().number(btr_keys::LevelStart); }
    int BTrLevelStop() const { return settings().number(btr_keys::LevelStop); }
    bool BTrNoVowels() const { return settings().flag(btr_keys::NoVowels); }
    // The run's seconds from the stored values; 0 for a range that cannot run.
    int32 BTrTotalDuration() const;

    frmBTrStart* startWindow() const;
    frmBTr* runWindowBTr() const;
    frmBTrAuswertung* resultWindowBTr() const;

protected:
    SettingsDialogBase* createStartForm() override;
    RunWindowBase* createRunWindow() override;
    ResultWindowBase* createResultWindow() override;
};

// The program's character tracking module.
modBTr& btrModule();

} // namespace cv
