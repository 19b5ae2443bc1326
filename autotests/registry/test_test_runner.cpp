/*
 * Exercises TestRunner, which sorts test ids into kinds, starts and aborts tests through a
 * FamilyTable, books add-on results into a ResultStore and reports outcomes through replaceable
 * hooks. The fixture wires a real ProgramState, FamilyTable, AddonList and ResultStore to a
 * temporary folder. It replaces each hook with a lambda that appends a tag to one shared log, so
 * each test can assert the exact sequence of calls. FakeFamily writes into the same log and
 * records the running flag at the moment it is called, which shows when StartTest and AbortTest
 * set and clear that flag. ParseAddonResult is checked separately against a table of inputs.
 */
#include "core/Addons.h"
#include "core/ProgramState.h"
#include "registry/ResultStore.h"
#include "registry/TestFamily.h"
#include "registry/TestRunner.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {
// Records the calls the registry makes; CloseTest ends with TestFinished like a family.
struct FakeFamily : TestFamily {
    // Points at the fixture's list, which the hooks also append to, so family calls and hook calls
    // land in one ordered record.
    QStringList* log;
    // Stays null until SetUp fills it in, because the family is built before the runner it must
    // call back.
    TestRunner* runner = nullptr;
    ProgramState* state = nullptr;
    explicit FakeFamily(QStringList* l)
        : log(l)
    {
    }
    QString code() const override { return QStringLiteral("FAK"); }
    void OpenTest() override { log->append(QStringLiteral("OpenTest running=%1").arg(state->flags.TestRunning)); }
    void CloseTest() override
    {
        log->append(QStringLiteral("CloseTest"));
        runner->TestFinished();
    }
    void LoadConfig() override { }
    void SaveConfig() override { }
    TestSettingsDialog* GetStartForm() override { return nullptr; }
    TestResultWindow* GetResultForm() override { return nullptr; }
    // Logs the flag so the abort test can see that AbortTest has already cleared TestRunning
    // before the timers stop.
    void stopRunTimers() override { log->append(QStringLiteral("stopRunTimers running=%1").arg(state->flags.TestRunning)); }
};

// Members are constructed in declaration order, so the runner, declared last, receives state,
// families, addonList and store after they are already built.
struct RunnerFixture : ::testing::Test {
    QTemporaryDir dir;
    ProgramState state;
    FamilyTable families;
    AddonList addonList;
    ResultStore store;
    QStringList log;
    FakeFamily family { &log };
    TestRunner runner { state, families, addonList, store };

    void SetUp() override
    {
        // Resets what program() returns to a fresh ProgramState, so values left by an earlier test
        // cannot carry over.
        program() = ProgramState();
        state.paths.ProgramFolder = dir.path();
        store.setFolder(dir.path());
        // Leaves room for ids 0 to 21, which covers id 3 booked directly and id 20 booked by the
        // add-on run.
        store.setTestCount(22);
        store.ResetStatistics();
        family.runner = &runner;
        family.state = &state;
        // Each hook appends a fixed tag ("plan", "details", "nothing", "external" plus the path),
        // so an expected log reads as the order in which the runner called its hooks.
        runner.hooks.HandlePlanTestResult = [this] { log.append(QStringLiteral("plan")); };
        runner.hooks.UpdateTestDetails = [this] { log.append(QStringLiteral("details")); };
        runner.hooks.RunEndedWithoutResult = [this] { log.append(QStringLiteral("nothing")); };
        runner.hooks.runExternalKnowledge = [this](const QString& p) { log.append(QStringLiteral("external ") + p); };
    }
    // Installs add-ons whose "program" writes `result` into its description when run.
    void installAddon(const QString& name, int16 type, int16 id)
    {
        // Writes a one-byte file so the add-on path exists on disk, then appends to all six
        // parallel Upgrade lists so that index i refers to the same add-on in each of them.
        const QString path = dir.filePath(name);
        test::writeAll(path, "x");
        addonList.UpgradePaths.append(path);
        addonList.UpgradeTitles.append(name);
        addonList.UpgradeDescriptions.append(QString());
        addonList.UpgradeSections.append(QString());
        addonList.UpgradeTypes.push_back(type);
        addonList.UpgradeTestIDs.push_back(id);
    }
};
} // namespace

TEST_F(RunnerFixture, KindsAndFixedIdsFollowTheAddonShift)
{
    // With 21 aptitude slots and 5 knowledge slots, ids 0–19 are built in, 20 is the one aptitude
    // add-on, and the built-in knowledge ids start at 21. fixedIdOf removes that shift (21→20). Id
    // 26 (21+5) and -1 fall outside the table.
    state.TestCount = 21;
    state.KnowledgeTestCount = 5;
    EXPECT_EQ(runner.kindOf(19), TestKind::BuiltInAptitude);
    EXPECT_EQ(runner.kindOf(20), TestKind::AptitudeAddon);
    EXPECT_EQ(runner.kindOf(21), TestKind::BuiltInKnowledge);
    EXPECT_EQ(runner.fixedIdOf(21), 20);
    EXPECT_EQ(runner.fixedIdOf(23), 22) << "with one aptitude add-on, id 23 is the gear-train test";
    EXPECT_EQ(runner.kindOf(24), TestKind::ExternalKnowledge);
    EXPECT_EQ(runner.kindOf(25), TestKind::KnowledgeAddon);
    EXPECT_EQ(runner.kindOf(26), TestKind::None);
    EXPECT_EQ(runner.kindOf(-1), TestKind::None);
}

TEST_F(RunnerFixture, StartAbortAndFinishCallOrder)
{
    families.registerFamily(12, &family);
    runner.StartTest(12);
    // OpenTest already sees running=1, so StartTest sets the flag before it calls into the family.
    EXPECT_EQ(log, QStringList { QStringLiteral("OpenTest running=1") });
    log.clear();
    runner.AbortTest(12);
    EXPECT_EQ(log, (QStringList { QStringLiteral("stopRunTimers running=0"), QStringLiteral("CloseTest") }));
    EXPECT_FALSE(state.flags.TestRunning);

    // Outside a plan run TestFinished only clears the flag; in a plan run the plan gets the run once.
    log.clear();
    state.flags.TestRunning = state.flags.PlanRunActive = true;
    runner.TestFinished();
    // The second call finds PlanRunActive already cleared, so the plan hook fires only once.
    runner.TestFinished();
    EXPECT_EQ(log, QStringList { QStringLiteral("plan") });
    EXPECT_FALSE(state.flags.PlanRunActive);

    log.clear();
    // Unlike id 3 in the next test, id 99 calls no hook and leaves the flag set.
    runner.StartTest(99);
    EXPECT_TRUE(state.flags.TestRunning) << "an unknown id sets the flag and starts nothing";
    EXPECT_TRUE(log.isEmpty());
    // With no family for id 23, AbortTest still clears the flag and calls nothing.
    runner.AbortTest(23);
    EXPECT_FALSE(state.flags.TestRunning);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(RunnerFixture, MissingFamilyAndExternalProgramEndTheRun)
{
    state.flags.PlanRunActive = true;
    // Id 3 has no registered family, so the run ends through RunEndedWithoutResult and both flags
    // are cleared.
    runner.StartTest(3);
    EXPECT_EQ(log, QStringList { QStringLiteral("nothing") });
    EXPECT_FALSE(state.flags.TestRunning);
    EXPECT_FALSE(state.flags.PlanRunActive);

    log.clear();
    state.flags.PlanRunActive = true;
    // The external program path is built from the ProgramFolder set in SetUp. Because a plan run
    // is active, the plan hook follows the launch.
    runner.StartTest(23);
    EXPECT_EQ(log, (QStringList { QStringLiteral("external ") + dir.filePath(QStringLiteral("wissen")), QStringLiteral("plan") }));
    EXPECT_FALSE(state.flags.TestRunning);
}

TEST(AddonResult, ParsingTable)
{
    struct Case {
        const char* value;
        bool ok;
        float percent;
        int16 seconds;
    };
    // Fields split on ';' and extra fields are ignored. Blanks are trimmed and a comma works as a
    // decimal point. A missing duration gives 0 s, and an unreadable percent gives 0 while "12.5"
    // seconds gives 12. Input that is only blanks fails, and 99999 s, beyond int16, gives 0.
    const Case cases[] = {
        { "85.5;600", true, 85.5f, 600 },
        { " 85,5 ; 600 ;x", true, 85.5f, 600 },
        { "70", true, 70.0f, 0 },
        { "abc;12.5", true, 0.0f, 12 },
        { "   ", false, 0, 0 },
        { "50;99999", true, 50.0f, 0 },
    };
    for (const Case& c : cases) {
        AddonResult r;
        EXPECT_EQ(ParseAddonResult(QString::fromLatin1(c.value), r), c.ok) << c.value;
        // The output is checked only when parsing reports success.
        if (c.ok) {
            EXPECT_FLOAT_EQ(r.percent, c.percent) << c.value;
            EXPECT_EQ(r.seconds, c.seconds) << c.value;
        }
    }
}

TEST_F(RunnerFixture, AddonRunsBookOnlyAFreshResult)
{
    state.TestCount = 21;
    state.KnowledgeTestCount = 5;
    installAddon(QStringLiteral("radar"), 0, 20);
    installAddon(QStringLiteral("quiz"), 1, 25);
    const QString radarDat = DatFileName(addonList.UpgradePaths[0]);
    QString nextResult;
    // Stands in for launching the add-on. It checks that the flag is set during the run. When
    // nextResult is non-null, it writes a .dat file with an older Result line followed by the new
    // one. A null nextResult leaves the file unchanged.
    runner.hooks.runAddon = [&](const QString& program, const QStringList&) {
        EXPECT_TRUE(state.flags.TestRunning);
        if (!nextResult.isNull())
            test::writeAll(DatFileName(program), "Title=x\r\nResult=1;1\r\n" + nextResult.toLatin1() + "\r\n");
    };

    nextResult = QStringLiteral("Result=85.5;600");
    state.flags.PlanRunActive = true;
    // Id 20 is the aptitude add-on's slot, so its run is booked as 85.5 % and 600 s, then details
    // and plan are reported in that order.
    runner.StartTest(20);
    ASSERT_EQ(store.StatRunCount(20), 1);
    EXPECT_FLOAT_EQ(store.StatRunResult(20, 0), 85.5f) << "the last Result item counts";
    EXPECT_EQ(store.StatRunDuration(20, 0), 600);
    EXPECT_EQ(log, (QStringList { QStringLiteral("details"), QStringLiteral("plan") }));

    // A run that leaves the old description untouched books nothing and ends cleanly.
    log.clear();
    nextResult = QString();
    state.flags.PlanRunActive = true;
    runner.StartTest(20);
    EXPECT_EQ(store.StatRunCount(20), 1);
    EXPECT_EQ(log, QStringList { QStringLiteral("nothing") });
    EXPECT_FALSE(state.flags.PlanRunActive);
    EXPECT_FALSE(state.flags.TestRunning);

    // A knowledge add-on books nothing but refreshes and finishes.
    log.clear();
    nextResult = QStringLiteral("Result=90;30");
    // Id 25 is the knowledge add-on. PlanRunActive is false here, so no plan entry follows
    // details, and id 20 still holds its single run.
    runner.StartTest(25);
    EXPECT_EQ(log, QStringList { QStringLiteral("details") });
    EXPECT_EQ(store.StatRunCount(20), 1);
    Q_UNUSED(radarDat);
}

TEST_F(RunnerFixture, ABookingThatCannotBeWrittenIsReported)
{
    QStringList notices;
    runner.hooks.notice = [&](const QString& text) { notices.append(text); };
    // A successful save calls no notice.
    EXPECT_TRUE(runner.BookResult(3, 60, 50.0f));
    EXPECT_TRUE(notices.isEmpty());

    // Saving into a folder that does not exist fails, so BookResult returns false and issues one
    // notice, yet the run still counts in memory.
    store.setFolder(dir.filePath(QStringLiteral("no/such/folder")));
    EXPECT_FALSE(runner.BookResult(3, 60, 70.0f));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(store.StatRunCount(3), 2) << "the run stays in memory for the next save";
}
