/*
 * Checks how a training plan picks and books its next test. The free functions of NextPlanTest are
 * tried first, on plans built by planOf: when a passed test is due again, which test follows the
 * cycle position in order, and which one a scripted random draw picks. PlanRunTest then drives
 * PlanRunner over a real TestRunner and ResultStore in a temporary folder. FakeFamily's OpenTest
 * calls playRun, which books a result, finishes without one, closes the window or leaves the run
 * open. Each test then checks counts, cycle position, next date, flags and the saved plan file
 * once StartNextPlanTest returns.
 */
#include "training/NextPlanTest.h"
#include "training/PlanModel.h"
#include "training/PlanRunner.h"

#include "core/Addons.h"
#include "core/ProgramState.h"
#include "registry/ResultStore.h"
#include "registry/TestFamily.h"
#include "registry/TestRunner.h"
#include "registry/TimeStamps.h"

#include "PlanTestSupport.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace cv;
using namespace cv::test;

namespace {

// Builds a plan with one test per entry of passesLeft, so at most four tests, and each test id is
// its index. NextDateIndex and CyclePosition of -1 mean no date taken and no cycle begun. A
// failure raises a count to PassesRequired 3 in the runs below.
TrainingPlan planOf(std::vector<int16> passesLeft, bool randomOrder = false)
{
    TrainingPlan p;
    p.PlanID = QStringLiteral("4711");
    p.Name = QStringLiteral("P");
    p.PassesRequired = 3;
    p.RepeatMinutes = 60;
    p.RandomOrder = randomOrder;
    p.NextDateIndex = -1;
    p.CyclePosition = -1;
    static const char* const names[]
        = { "a/b/q Test", "Acoustical Memory Test", "Character Tracking Test", "Aircraft Positioning Test" };
    for (std::size_t i = 0; i < passesLeft.size(); ++i)
        p.Tests.push_back(planTest(int16(i), QString::fromLatin1(names[i]), passesLeft[i]));
    return p;
}

} // namespace

TEST(NextPlanTest, RepetitionIsDueAfterRepeatMinutesOfCalendarMinutes)
{
    // Stamps are ddMMyyyyHHmmss, and weekTime day 0 is the Monday stamped 01012024. Minutes are
    // counted by calendar minute, not elapsed seconds: 10:00:59 to 10:01:00 is one second, yet an
    // interval of 1 is due, while 10:00:00 to 10:00:59 is not. 4320 minutes is three days, so the
    // test is due on Thursday 10:00 but not on Wednesday 23:59. A stamp in the future, or one that
    // cannot be read, makes the test due.
    const struct {
        const char* name;
        const char* lastRun;
        int32 repeatMinutes;
        QDateTime now;
        bool due;
    } cases[] = {
        { "never run", "", 60, weekTime(0, 10, 0), true },
        { "minute boundary crossed", "01012024100059", 1, weekTime(0, 10, 1, 0), true },
        { "same minute", "01012024100000", 1, weekTime(0, 10, 0, 59), false },
        { "interval 0", "01012024100000", 0, weekTime(0, 10, 0, 0), true },
        { "just before", "01012024100000", 4320, weekTime(2, 23, 59), false },
        { "three days", "01012024100000", 4320, weekTime(3, 10, 0), true },
        { "clock set back", "08012024100000", 4320, weekTime(0, 10, 0), true },
        { "damaged stamp", "99999999999999", 4320, weekTime(0, 10, 0), true },
    };
    for (const auto& c : cases) {
        // A count of 0 means passed, so IsPlanTestDue must agree with IsRepetitionDue in every
        // case.
        TrainingPlan p = planOf({ 0 });
        p.RepeatMinutes = c.repeatMinutes;
        p.Tests[0].LastRunTime = QString::fromLatin1(c.lastRun);
        EXPECT_EQ(IsRepetitionDue(p, 0, c.now), c.due) << c.name;
        EXPECT_EQ(IsPlanTestDue(p, 0, c.now), c.due) << c.name;
    }
    TrainingPlan p = planOf({ -1 });
    // GetLastRunTimestamp turns the stored ddMMyyyyHHmmss into yyMMddHHmmss, so 31122023235958
    // becomes 231231235958; an empty stamp stays empty.
    EXPECT_EQ(GetLastRunTimestamp(p.Tests[0]), QString());
    p.Tests[0].LastRunTime = QStringLiteral("31122023235958");
    EXPECT_EQ(GetLastRunTimestamp(p.Tests[0]), QStringLiteral("231231235958"));
    EXPECT_FALSE(IsPlanTestDue(p, 0, weekTime(5, 0, 0))); // a negative count is never due
}

TEST(NextPlanTest, InOrderSearchesAfterTheCyclePositionThenWraps)
{
    const QDateTime now = weekTime(0, 12, 0);
    // The search starts after CyclePosition and wraps around, skipping negative counts. With
    // position 1 and only test 1 open, the wrap comes back to test 1 itself, and position -1
    // starts at test 0. No open test, or no tests at all, gives -1.
    const struct {
        std::vector<int16> passes;
        int16 cyclePosition;
        int16 expected;
    } cases[] = {
        { { 3, 3, 3 }, -1, 0 },
        { { 3, 3, 3 }, 0, 1 },
        { { 3, 3, 3 }, 1, 2 },
        { { 3, 3, 3 }, 2, 0 },
        { { 3, -1, -1 }, 1, 0 },
        { { -1, 3, -1 }, 1, 1 },
        { { -1, -1, -1 }, -1, -1 },
        { {}, -1, -1 },
    };
    for (const auto& c : cases) {
        TrainingPlan p = planOf(c.passes);
        p.CyclePosition = c.cyclePosition;
        EXPECT_EQ(GetNextPlanTestInOrder(p, now), c.expected) << c.cyclePosition;
    }
}

TEST(NextPlanTest, RandomChoiceDrawsAmongDueTestsNotYetDrawn)
{
    // Each queued call gives the position to pick and the number of candidates, as the annotated
    // draws in the random-order run show. The candidates here are tests 0 and 2: test 1 is done in
    // the cycle and test 3 has a negative count.
    auto* random = new ScriptedRandom;
    RandomScope scope { std::unique_ptr<RandomSource>(random) };
    const QDateTime now = weekTime(0, 12, 0);
    TrainingPlan p = planOf({ 2, 2, 2, -1 });
    p.Tests[1].DoneInCycle = true;
    random->integer(1, 2);
    EXPECT_EQ(GetRandomPlanTest(p, now), 2);
    random->integer(0, 2);
    EXPECT_EQ(GetRandomPlanTest(p, now), 0);
    p.Tests[0].DoneInCycle = p.Tests[2].DoneInCycle = true;
    // With every due test drawn, nothing is left in the cycle and -1 comes back.
    EXPECT_EQ(GetRandomPlanTest(p, now), -1);
}

namespace {

// A test family whose run is played by the fixture.
class FakeFamily : public TestFamily {
public:
    // Set by the fixture to playRun, so opening a test plays its ending at once, inside
    // StartNextPlanTest.
    std::function<void()> onOpen;
    QString code() const override { return QStringLiteral("FAKE"); }
    void OpenTest() override
    {
        if (onOpen)
            onOpen();
    }
    void CloseTest() override { }
    void LoadConfig() override { }
    void SaveConfig() override { }
    TestSettingsDialog* GetStartForm() override { return nullptr; }
    TestResultWindow* GetResultForm() override { return nullptr; }
    void stopRunTimers() override { }
};

// The plan runner on a real test runner and result store; the fake families book and
// finish their runs as the test says.
class PlanRunTest : public ::testing::Test {
protected:
    // How playRun ends a started run: with a booked result, finished without a booking, closed by
    // the close box, or left open.
    enum class Ending { Booked, NothingBooked, CloseBox, StillRunning };

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The store, the plan file and the model share the temporary folder and the fixed clock.
        // The store books each run under the model's CurrentPlanID as read at booking time.
        store.setFolder(m_dir.path());
        store.setTestCount(20);
        store.setTimeSource(&clock);
        store.setPlanIdSource([this] { return model.CurrentPlanID; });
        store.ResetStatistics();
        model.file().setFolder(m_dir.path());
        model.setClock(&clock);
        model.setPrompts(&prompts);
        model.setView(&view);
        family.onOpen = [this] { playRun(); };
        // The same fake family stands in for every id up to WisGetriebe, so any test the plan
        // picks opens playRun; ids above it are left unregistered here.
        for (int16 id = 0; id <= test_ids::WisGetriebe; ++id)
            families.registerFamily(id, &family);
        runner.hooks.runExternalKnowledge = [](const QString&) {};
        // Counts calls of the hook that was set before installHooks; the close-box test expects it
        // to be reached once.
        runner.hooks.RunEndedWithoutResult = [this] { ++earlierHookCalls; };
        planRunner.installHooks();
    }

    void playRun()
    {
        // Records the id the state had selected, then ends the run as ending says. A Booked run
        // takes 120 seconds and the next queued result, or 0 when the queue is empty.
        ++started;
        startedIds.push_back(state.SelectedTest);
        switch (ending) {
        case Ending::Booked:
            store.AddTestResult(state.SelectedTest, 120, results.empty() ? 0.0f : takeResult());
            runner.TestFinished();
            break;
        case Ending::NothingBooked:
            runner.TestFinished();
            break;
        case Ending::CloseBox:
            runner.RunEndedWithoutResult();
            break;
        case Ending::StillRunning:
            break;
        }
    }
    float takeResult()
    {
        const float r = results.front();
        results.pop_front();
        return r;
    }

    TrainingPlan& plan() { return model.TrainingPlans.at(0); }
    // Reads back what PlanModel wrote to the plan file, so the plans on disk can be compared with
    // those in memory.
    std::vector<TrainingPlan> savedPlans() const
    {
        return readPlanRecords(readAll(m_dir.filePath(PlanFile::fileName()))).plans;
    }
    // Runs the next plan test with the given result and returns the index that ran; -2
    // when nothing started.
    int runWith(float result)
    {
        // started only grows in playRun, so an unchanged count means no test was opened.
        const int before = started;
        results = { result };
        planRunner.StartNextPlanTest();
        return started == before ? -2 : indexOf(startedIds.back());
    }
    // Maps a test id back to its row in plan(), or -1 if no row has it.
    int indexOf(int16 id)
    {
        for (std::size_t i = 0; i < plan().Tests.size(); ++i)
            if (plan().Tests[i].TestID == id)
                return int(i);
        return -1;
    }

    QTemporaryDir m_dir;
    // Every run in this fixture starts on Monday 12:00 unless a test moves the clock.
    FixedTimeSource clock { weekTime(0, 12, 0) };
    ProgramState state;
    TestTable table = builtInTestTable();
    ResultStore store;
    FamilyTable families;
    AddonList addons;
    TestRunner runner { state, families, addons, store };
    PlanModel model { table };
    PlanRunner planRunner { model, state, runner, store };
    FakePrompts prompts;
    FakeView view;
    FakeFamily family;

    // playRun reads ending and results, which are set before a run, and fills started and
    // startedIds.
    Ending ending = Ending::Booked;
    std::deque<float> results;
    int started = 0;
    std::vector<int16> startedIds;
    int earlierHookCalls = 0;
};

} // namespace

TEST_F(PlanRunTest, InOrderCyclesMoveThroughTheScheduleDates)
{
    model.TrainingPlans = { planOf({ 3, 3, 3 }) };
    // Monday 08:00 is date 0 and Wednesday 12:00 is date 1.
    plan().Schedule = QStringLiteral("0;0,0800;1;2,1200;3;4;5;6;");
    // Each step is one run: the result, the row that ran, then the cycle position, the next date
    // and that row's count afterwards. 79.9 fails and keeps the count at 3, while 80 and above
    // pass and take one off. The third row ends each cycle: CyclePosition goes to -1 and
    // NextDateIndex moves on from -1 to 0, then 1, then back to 0.
    const struct {
        float result;
        int ranIndex;
        int16 cyclePosition;
        int16 nextDate;
        int16 passesLeft;
    } steps[] = {
        { 85, 0, 0, -1, 2 }, { 79.9f, 1, 1, -1, 3 }, { 80, 2, -1, 0, 2 }, // cycle ends: date 0
        { 90, 0, 0, 0, 1 }, { 90, 1, 1, 0, 2 }, { 90, 2, -1, 1, 1 }, // date 1
        { 90, 0, 0, 1, 0 }, { 90, 1, 1, 1, 1 }, { 90, 2, -1, 0, 0 }, // wraps to date 0
    };
    int k = 0;
    for (const auto& s : steps) {
        // One minute per step gives every run its own LastRunTime. Counts above zero run anyway,
        // so the 60-minute repetition never holds a run back here.
        clock.set(weekTime(0, 12, 0).addSecs(60 * k++));
        const int16 dateBefore = plan().NextDateIndex;
        EXPECT_EQ(runWith(s.result), s.ranIndex) << k;
        EXPECT_EQ(plan().CyclePosition, s.cyclePosition) << k;
        EXPECT_EQ(plan().NextDateIndex, s.nextDate) << k;
        const PlanTest& t = plan().Tests[std::size_t(s.ranIndex)];
        EXPECT_EQ(t.PassesLeft, s.passesLeft) << k;
        EXPECT_EQ(t.LastRunTime, clock.currentDateTime().toString(QStringLiteral("ddMMyyyyHHmmss"))) << k;
        // LastDateIndex keeps the date that was next when the run started, not the one after it.
        EXPECT_EQ(t.LastDateIndex, dateBefore) << k;
        EXPECT_EQ(plan().LastTrainingTime, t.LastRunTime);
    }
    // Every run was booked under the plan's id; the plan is saved after every run.
    EXPECT_EQ(store.StatRunPlanID(0, 0), QStringLiteral("4711"));
    EXPECT_EQ(savedPlans(), model.TrainingPlans);
    EXPECT_FALSE(state.flags.PlanRunActive);
    EXPECT_TRUE(view.mainWindowEnabled);

    // The last pass of the second test; then all are passed and none is due again yet.
    EXPECT_EQ(runWith(90), 1);
    EXPECT_EQ(plan().CyclePosition, 1);
    // Every count is 0 and each last run is under an hour old, so nothing starts and the
    // information box appears.
    EXPECT_EQ(runWith(90), -2);
    EXPECT_EQ(prompts.boxes.back(),
        planBox(PlanPrompts::Icon::Information,
            QStringLiteral(
                "At the moment there are no tests to practice because all tests have been passed or "
                "the time till the next repetition hasn't past yet.")));
    // Nine runs in the loop plus one.
    EXPECT_EQ(started, 10);
    // An hour later the repetitions are due, after the cycle position.
    clock.set(clock.currentDateTime().addSecs(3600));
    EXPECT_EQ(runWith(90), 2);
}

TEST_F(PlanRunTest, InOrderWrapsToAnEarlierTestAndEndsTheCycle)
{
    // Only test 0 is open and the position is 1, so the search wraps back to it, and that run ends
    // the cycle.
    model.TrainingPlans = { planOf({ 3, -1, -1 }) };
    plan().CyclePosition = 1;
    plan().NextDateIndex = 0;
    EXPECT_EQ(runWith(90), 0);
    EXPECT_EQ(plan().CyclePosition, -1);
    EXPECT_EQ(plan().NextDateIndex, 0); // no dates: back to 0

    model.TrainingPlans = { planOf({ 3 }) };
    // Monday 08:00 and Tuesday 08:00 are dates 0 and 1. The clock is on Thursday, and two Yes
    // answers are queued for any question the runs raise.
    plan().Schedule = QStringLiteral("1;0,0800;1,0800;2;3;4;5;6;");
    plan().NextDateIndex = 0;
    clock.set(weekTime(3, 12, 0));
    prompts.answers = { true, true };
    EXPECT_EQ(runWith(90), 0);
    EXPECT_EQ(plan().NextDateIndex, 1); // a single test ends a cycle with every run
    EXPECT_EQ(runWith(90), 0);
    EXPECT_EQ(plan().NextDateIndex, 0);
}

TEST_F(PlanRunTest, RandomOrderDrawsEachTestOncePerCycle)
{
    auto* random = new ScriptedRandom;
    RandomScope scope { std::unique_ptr<RandomSource>(random) };
    model.TrainingPlans = { planOf({ 2, 2, 2 }, true) };
    random->integer(1, 3); // of 0, 1, 2
    random->integer(1, 2); // of 0, 2
    random->integer(0, 1); // of 0
    EXPECT_EQ(runWith(90), 1);
    // In random order, CyclePosition counts the draws of the cycle: 0 after the first draw.
    EXPECT_EQ(plan().CyclePosition, 0);
    EXPECT_TRUE(plan().Tests[1].DoneInCycle);
    EXPECT_EQ(runWith(90), 2);
    EXPECT_EQ(plan().CyclePosition, 1);
    // The third draw fails with 50, so test 0 goes back up from 2 to 3. As the last undrawn test
    // it ends the cycle, clearing every DoneInCycle and taking date 0, as there was none.
    EXPECT_EQ(runWith(50), 0);
    EXPECT_EQ(plan().CyclePosition, -1);
    EXPECT_EQ(plan().NextDateIndex, 0);
    for (const PlanTest& t : plan().Tests)
        EXPECT_FALSE(t.DoneInCycle);
    EXPECT_EQ(plan().Tests[0].PassesLeft, 3);
    EXPECT_EQ(plan().Tests[1].PassesLeft, 1);

    // A passed test shortens the cycle: two runs end it.
    model.TrainingPlans = { planOf({ 0, 2, 2 }, true) };
    // Test 0 ran at 11:59 with a 60-minute repetition, so at 12:00 it is passed and not due, and
    // the draws are among tests 1 and 2 only.
    plan().Tests[0].LastRunTime = QStringLiteral("01012024115900"); // not due yet
    random->integer(0, 2);
    random->integer(0, 1);
    EXPECT_EQ(runWith(90), 1);
    EXPECT_EQ(plan().CyclePosition, 0);
    EXPECT_EQ(runWith(90), 2);
    EXPECT_EQ(plan().CyclePosition, -1);
}

TEST_F(PlanRunTest, KnowledgeRunsAreRatedByTheUser)
{
    model.TrainingPlans = { planOf({}) };
    plan().Tests = { planTest(20, QStringLiteral("Mental Arithmetic"), 2, 0),
        planTest(23, QStringLiteral("Alvestra Knowledge"), 3, 0) };
    ending = Ending::NothingBooked;
    // With nothing booked the user is asked instead. No counts as a failure, so the count rises
    // from 2 to PassesRequired 3.
    prompts.answers = { false };
    planRunner.StartNextPlanTest();
    EXPECT_EQ(plan().Tests[0].PassesLeft, 3); // a failure, not "unchanged"
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions[0],
        QStringLiteral(
            "There will be no statistics for the test 'Mental Arithmetic'.\n\nAre you satisfied by your "
            "result, so that the current test run shall< be rated as successfully done?"));
    // The main window is disabled for the run and enabled after it; then the test rows and the
    // properties are shown again.
    EXPECT_EQ(view.calls,
        QStringList({ QStringLiteral("disable"), QStringLiteral("enable"), QStringLiteral("tests"),
            QStringLiteral("properties") }));

    // The external knowledge program: the main window is not disabled for it.
    view.calls.clear();
    prompts.answers = { true };
    // Id 23 is not opened through a family, so playRun never runs and started stays 1. A Yes takes
    // a pass off.
    planRunner.StartNextPlanTest();
    EXPECT_EQ(started, 1); // the program is no family: the runner ran it itself
    EXPECT_EQ(plan().Tests[1].PassesLeft, 2);
    EXPECT_EQ(view.calls.first(), QStringLiteral("enable"));
    EXPECT_FALSE(state.flags.PlanRunActive);
}

TEST_F(PlanRunTest, RunWithoutANewBookingIsNotRatedAndEndsThePlanRun)
{
    model.TrainingPlans = { planOf({ 3, 3 }) };
    // The saved file is kept as bytes so the check can show that no run below rewrites it.
    model.SaveTrainingPlans();
    // An earlier passing run of the same test, booked outside the plan.
    store.AddTestResult(0, 100, 95.0f);
    const TrainingPlan before = plan();
    const QByteArray file = readAll(m_dir.filePath(PlanFile::fileName()));

    // Neither ending books anything. The plan, its file and the run state stay as they were, and
    // the plan run is closed.
    for (Ending e : { Ending::NothingBooked, Ending::CloseBox }) {
        ending = e;
        view.calls.clear();
        planRunner.StartNextPlanTest();
        EXPECT_EQ(plan(), before);
        EXPECT_FALSE(state.flags.PlanRunActive);
        EXPECT_FALSE(state.flags.TestRunning);
        EXPECT_EQ(model.PlanRunTestIndex, -1);
        EXPECT_TRUE(view.mainWindowEnabled);
        EXPECT_FALSE(planRunner.planRunOpen());
        EXPECT_EQ(readAll(m_dir.filePath(PlanFile::fileName())), file);
    }
    EXPECT_EQ(earlierHookCalls, 1); // the close box still reaches the main window's hook

    // A later run outside the plan is not taken for the plan run.
    const QString planId = model.CurrentPlanID;
    // With CurrentPlanID empty the booking belongs to no plan, and the TestFinished that follows
    // must not be credited to the plan.
    model.CurrentPlanID.clear();
    store.AddTestResult(0, 100, 95.0f);
    runner.TestFinished();
    EXPECT_EQ(plan(), before);

    // A real plan run afterwards counts normally.
    model.CurrentPlanID = planId;
    ending = Ending::Booked;
    EXPECT_EQ(runWith(85), 0);
    EXPECT_EQ(plan().Tests[0].PassesLeft, 2);
}

TEST_F(PlanRunTest, EarlyStartAsksAndNoStartsNothing)
{
    model.TrainingPlans = { planOf({ 3 }) };
    // Wednesday 12:00 is the only date. Wednesday 11:00 comes before it, so starting needs a Yes.
    plan().Schedule = QStringLiteral("1;0;1;2,1200;3;4;5;6;");
    clock.set(weekTime(2, 11, 0));
    prompts.answers = { false };
    planRunner.StartNextPlanTest();
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(state.flags.PlanRunActive);
    // No leaves the chosen index set but starts nothing and opens no plan run.
    EXPECT_EQ(model.PlanRunTestIndex, 0);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions[0],
        QStringLiteral("The training date (Wednesday, 12:00 ) for the next test (a/b/q Test) "
                       "hasn't occured yet. Would you like to continue anyway?"));

    prompts.answers = { true };
    EXPECT_EQ(runWith(90), 0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(plan().Tests[0].PassesLeft, 2);

    // After the date: no question.
    clock.set(weekTime(2, 12, 30));
    model.TrainingPlans = { planOf({ 3 }) };
    plan().Schedule = QStringLiteral("1;0;1;2,1200;3;4;5;6;");
    EXPECT_EQ(runWith(90), 0);
    EXPECT_EQ(prompts.questions.size(), 2);
}

TEST_F(PlanRunTest, PassesStayWithinTheirBounds)
{
    model.TrainingPlans = { planOf({ 5, 0 }) };
    plan().PassesRequired = 3; // lowered below the first test's count
    // A failing 10 leaves 5: a failure raises a count to PassesRequired but never lowers it.
    EXPECT_EQ(runWith(10), 0);
    EXPECT_EQ(plan().Tests[0].PassesLeft, 5); // a failure does not raise it further
    plan().Tests[1].Target = 0;
    EXPECT_EQ(runWith(0), 1); // target 0: every result passes, 0 stays 0
    EXPECT_EQ(plan().Tests[1].PassesLeft, 0);
    // 95 passes and takes one off the 5 as usual.
    EXPECT_EQ(runWith(95), 0);
    EXPECT_EQ(plan().Tests[0].PassesLeft, 4);
}
