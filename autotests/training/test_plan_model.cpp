/*
 * Checks PlanModel's editing of plans: new plan defaults and ids, copying, deleting, emptying,
 * removing and adding tests, name checks and changing the required passes. Plan ids come from the
 * random source, so the fixture installs a ScriptedRandom through a RandomScope, which puts the
 * previous source back when the fixture is destroyed. Tests queue draws with nextId before each
 * call that makes an id; as 5 and 12 giving "512" shows, an id is the decimal text of the two
 * draws joined. Results are read from the model and, through savedPlans, from the file it wrote
 * into a temporary folder.
 */
#include "training/PlanModel.h"

#include "PlanTestSupport.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::test;

namespace {

class PlanModelTest : public ::testing::Test {
protected:
    // m_random is declared before m_randomScope, so the raw pointer is set before the scope takes
    // ownership of the same object; the fixture keeps the pointer to queue draws.
    PlanModelTest()
        : m_random(new ScriptedRandom)
        , m_randomScope(std::unique_ptr<RandomSource>(m_random))
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The answers queued in prompts drive the yes/no questions, and view records each refresh.
        model.file().setFolder(m_dir.path());
        model.setPrompts(&prompts);
        model.setView(&view);
    }
    // Queues the two draws of one plan id.
    void nextId(int first, int second)
    {
        // Each draw spans 10000 numbers, 0 to 9999, so one id has two to eight digits.
        m_random->integer(first, 10000);
        m_random->integer(second, 10000);
    }
    std::vector<TrainingPlan> savedPlans() const
    {
        // Reads the plan file back, to check that a call also saved.
        return readPlanRecords(readAll(m_dir.filePath(PlanFile::fileName()))).plans;
    }
    void addPlans(std::initializer_list<const char*> names)
    {
        int n = 1;
        for (const char* name : names) {
            // The draws are (1,0), (2,0), (3,0), giving "10", "20", "30", so these plans never
            // clash and tests need not queue ids for them.
            nextId(n++, 0);
            model.NewPlan(QString::fromLatin1(name));
        }
    }

    ScriptedRandom* m_random;
    RandomScope m_randomScope;
    QTemporaryDir m_dir;
    TestTable table = builtInTestTable();
    PlanModel model { table };
    FakePrompts prompts;
    FakeView view;
};

} // namespace

TEST_F(PlanModelTest, NewPlanHasTheDefaultsAndIsSelected)
{
    nextId(5, 12);
    model.NewPlan(QStringLiteral("Morning"));
    ASSERT_EQ(model.TrainingPlans.size(), 1u);
    const TrainingPlan& p = model.TrainingPlans[0];
    // 5 and 12 joined as text give "512".
    EXPECT_EQ(p.PlanID, QStringLiteral("512"));
    EXPECT_EQ(p.Name, QStringLiteral("Morning"));
    EXPECT_EQ(p.Schedule, QString());
    EXPECT_FALSE(p.RandomOrder);
    EXPECT_EQ(p.PassesRequired, 3);
    EXPECT_EQ(p.RepeatMinutes, 4320);
    EXPECT_EQ(p.NextDateIndex, -1);
    EXPECT_EQ(p.CyclePosition, -1);
    EXPECT_TRUE(p.Tests.empty());
    // The new plan is selected, at its first test position.
    EXPECT_EQ(model.CurrentPlanIndex, 0);
    EXPECT_EQ(model.CurrentPlanTestIndex, 0);
}

TEST_F(PlanModelTest, NewPlanIdNeverRepeatsAnExistingId)
{
    nextId(5, 12);
    model.NewPlan(QStringLiteral("first"));
    // 5 and 12 again, then 51 and 2, which join to the same text: both clash.
    nextId(5, 12);
    nextId(51, 2);
    nextId(0, 7);
    // The first free id is returned after two clashes; the leading zero of the first draw stays,
    // since the id is text.
    EXPECT_EQ(model.NewPlanID(), QStringLiteral("07"));

    // Many plans from a real generator: all ids differ.
    setRng(std::make_unique<SeededRandom>(99));
    for (int i = 0; i < 300; ++i)
        model.NewPlan(QString::number(i));
    std::set<QString> ids;
    for (const TrainingPlan& p : model.TrainingPlans) {
        // Two numbers of one to four digits each give two to eight characters.
        EXPECT_GE(p.PlanID.size(), 2);
        EXPECT_LE(p.PlanID.size(), 8);
        ids.insert(p.PlanID);
    }
    EXPECT_EQ(ids.size(), model.TrainingPlans.size());
}

TEST_F(PlanModelTest, CopyPlanIsDeepWithANewIdAndIsSelected)
{
    nextId(5, 12);
    model.NewPlan(QStringLiteral("Morning"));
    model.AddPlanTests({ QStringLiteral("Triangle Test"), QStringLiteral("Mental Arithmetic") });
    model.TrainingPlans[0].Tests[0].PassesLeft = 1;
    model.TrainingPlans[0].Tests[0].LastRunTime = QStringLiteral("01022024103000");
    model.TrainingPlans[0].CyclePosition = 0;
    nextId(5, 12); // the source's id: drawn again
    nextId(9, 9);
    // The first id drawn, "512", clashes with the source, so the copy takes "99".
    model.CopyPlan(QStringLiteral("Copy of Morning"));

    ASSERT_EQ(model.TrainingPlans.size(), 2u);
    // The copy equals the source in everything but id and name, progress included: passes left,
    // last run time and the open cycle.
    TrainingPlan expected = model.TrainingPlans[0];
    expected.PlanID = QStringLiteral("99");
    expected.Name = QStringLiteral("Copy of Morning");
    EXPECT_EQ(model.TrainingPlans[1], expected);
    EXPECT_EQ(model.CurrentPlanIndex, 1);

    // Changing the copy leaves the source at its default 80, so the tests are copied, not shared.
    model.TrainingPlans[1].Tests[0].Target = 55;
    EXPECT_EQ(model.TrainingPlans[0].Tests[0].Target, 80.0f);

    model.TrainingPlans.clear();
    // With no plans, CopyPlan adds nothing.
    model.CopyPlan(QStringLiteral("nothing to copy"));
    EXPECT_TRUE(model.TrainingPlans.empty());
}

TEST_F(PlanModelTest, DeletePlanSelectsTheFollowingPlanOrTheFirstAndSaves)
{
    const struct {
        int removed;
        const char* remaining;
        int selected;
    } cases[] = { { 2, "A B", 0 }, { 1, "A C", 1 }, { 0, "B C", 0 } };
    for (const auto& c : cases) {
        model.TrainingPlans.clear();
        // The list is rebuilt for each case, with its own queued ids, so every case starts from A,
        // B, C.
        addPlans({ "A", "B", "C" });
        view.calls.clear();
        model.DeletePlan(c.removed);
        QStringList names;
        for (const TrainingPlan& p : model.TrainingPlans)
            names.append(p.Name);
        EXPECT_EQ(names.join(QLatin1Char(' ')), QString::fromLatin1(c.remaining)) << c.removed;
        EXPECT_EQ(model.CurrentPlanIndex, c.selected) << c.removed;
        // Each deletion refreshes list, tests and properties, in this order.
        EXPECT_EQ(view.calls,
            QStringList({ QStringLiteral("list"), QStringLiteral("tests"), QStringLiteral("properties") }));
        EXPECT_EQ(savedPlans(), model.TrainingPlans);
    }
    // After the loop two plans remain; deleting both leaves index 0 and an empty saved file.
    model.DeletePlan(0);
    model.DeletePlan(0);
    EXPECT_TRUE(model.TrainingPlans.empty());
    EXPECT_EQ(model.CurrentPlanIndex, 0);
    EXPECT_TRUE(savedPlans().empty());
}

TEST_F(PlanModelTest, EmptyPlanResetsProgressOnlyAfterYes)
{
    nextId(5, 12);
    model.NewPlan(QStringLiteral("Morning"));
    model.AddPlanTests({ QStringLiteral("Triangle Test"), QStringLiteral("Symbol Addition") });
    TrainingPlan& p = model.TrainingPlans[0];
    p.PassesRequired = 4;
    p.CyclePosition = 1;
    p.NextDateIndex = 2;
    p.LastTrainingTime = QStringLiteral("01022024103000");
    // A test with progress and non-default fields, to show which fields emptying resets and which
    // it keeps.
    p.Tests[1] = { 9, 1, QStringLiteral("x"), 2, 65.0f, 0, true, QStringLiteral("01022024103000"), 3,
        QStringLiteral("Symbol Addition") };
    const TrainingPlan before = p;

    prompts.answers = { false };
    // A no answer changes nothing and makes EmptyPlan return false; the question names the plan.
    EXPECT_FALSE(model.EmptyPlan(0));
    EXPECT_EQ(model.TrainingPlans[0], before);
    EXPECT_EQ(prompts.questions,
        QStringList({ QStringLiteral("Are you sure to empty the training plan 'Morning'?") }));

    prompts.answers = { true };
    // Emptying also draws a new plan id, here "77".
    nextId(7, 7);
    EXPECT_TRUE(model.EmptyPlan(0));
    // Progress returns to a fresh state: PassesLeft takes PassesRequired (4), flags, indexes and
    // times clear, while target, name and the other test fields stay.
    TrainingPlan expected = before;
    expected.PlanID = QStringLiteral("77");
    expected.CyclePosition = -1;
    expected.NextDateIndex = -1;
    expected.LastTrainingTime.clear();
    for (PlanTest& t : expected.Tests) {
        t.PassesLeft = 4;
        t.DoneInCycle = false;
        t.LastDateIndex = -1;
        t.LastRunTime.clear();
    }
    EXPECT_EQ(model.TrainingPlans[0], expected);
    // Success is reported in an information box.
    EXPECT_EQ(prompts.boxes,
        QStringList({ planBox(
            PlanPrompts::Icon::Information, QStringLiteral("Training plan and tests were resetted.")) }));
}

TEST_F(PlanModelTest, RemovePlanTestRestartsAnOpenCycleAndSaves)
{
    addPlans({ "A" });
    model.AddPlanTests(
        { QStringLiteral("a/b/q Test"), QStringLiteral("Triangle Test"), QStringLiteral("Symbol Addition") });
    TrainingPlan& p = model.TrainingPlans[0];
    p.CyclePosition = 2;
    p.NextDateIndex = 4;

    // The removed test is the selected one, and the selection moves to 0.
    model.CurrentPlanTestIndex = 2;
    model.RemovePlanTest(2);
    EXPECT_EQ(p.Tests.size(), 2u);
    EXPECT_EQ(model.CurrentPlanTestIndex, 0);
    // The open cycle (2) restarts at -1 and NextDateIndex steps back from 4 to 3.
    EXPECT_EQ(p.CyclePosition, -1);
    EXPECT_EQ(p.NextDateIndex, 3);
    EXPECT_EQ(savedPlans(), model.TrainingPlans);

    model.RemovePlanTest(0); // the test behind moves into its place and is selected
    EXPECT_EQ(p.Tests.at(0).TestName, QStringLiteral("Triangle Test"));
    EXPECT_EQ(model.CurrentPlanTestIndex, 0);
    EXPECT_EQ(p.NextDateIndex, 3); // no cycle was open
    // The last test can be removed too, and the empty plan is saved.
    model.RemovePlanTest(0);
    EXPECT_TRUE(p.Tests.empty());
    EXPECT_EQ(savedPlans(), model.TrainingPlans);
}

TEST_F(PlanModelTest, PlanNamesAreUniqueExactlyAndHoldNoDoubleQuote)
{
    addPlans({ "Morning", "Evening" });
    EXPECT_EQ(model.CheckPlanName(QStringLiteral("Morning")), PlanNameCheck::Exists);
    // Names compare exactly: case and a trailing blank make a different name.
    EXPECT_EQ(model.CheckPlanName(QStringLiteral("morning")), PlanNameCheck::Ok);
    EXPECT_EQ(model.CheckPlanName(QStringLiteral("Morning ")), PlanNameCheck::Ok);
    // The second argument is the plan being renamed, so its own name passes but another plan's
    // does not.
    EXPECT_EQ(model.CheckPlanName(QStringLiteral("Morning"), 0), PlanNameCheck::Ok); // renaming itself
    EXPECT_EQ(model.CheckPlanName(QStringLiteral("Evening"), 0), PlanNameCheck::Exists);
    // A double quote is refused; the plan file would write it as an apostrophe.
    EXPECT_EQ(model.CheckPlanName(QStringLiteral("The \"big\" one")), PlanNameCheck::HasDoubleQuote);
    EXPECT_EQ(PlanModel::PlanNameMessage(PlanNameCheck::Exists), QStringLiteral("This name already exists!"));
    EXPECT_FALSE(PlanModel::PlanNameMessage(PlanNameCheck::HasDoubleQuote).isEmpty());
}

TEST_F(PlanModelTest, AddingTestsGivesDefaultsAndOffersOnlyNewOnes)
{
    addPlans({ "A" });
    TrainingPlan& p = model.TrainingPlans[0];
    p.PassesRequired = 5;
    // Of the 24 tests in the table, 23 are offered before any is added.
    EXPECT_EQ(model.AddableTestNames().size(), 23); // all but the external knowledge program
    EXPECT_FALSE(model.AddableTestNames().contains(QStringLiteral("Alvestra Knowledge")));

    p.CyclePosition = 1;
    p.NextDateIndex = 2;
    // Names map to ids through the table: Dice Folding Test is 13 and gets target 80, Mental
    // Arithmetic is knowledge test 20 and gets 0.
    model.AddPlanTests({ QStringLiteral("Dice Folding Test"), QStringLiteral("Mental Arithmetic") });
    ASSERT_EQ(p.Tests.size(), 2u);
    EXPECT_EQ(p.Tests[0].TestID, 13);
    EXPECT_EQ(p.Tests[0].Target, 80.0f);
    EXPECT_EQ(p.Tests[1].TestID, 20);
    EXPECT_EQ(p.Tests[1].Target, 0.0f);
    for (const PlanTest& t : p.Tests) {
        // New tests start with PassesLeft equal to the plan's PassesRequired (5), no date and not
        // done.
        EXPECT_EQ(t.PassesLeft, 5);
        EXPECT_EQ(t.LastDateIndex, -1);
        EXPECT_FALSE(t.DoneInCycle);
    }
    // Adding restarts an open cycle and steps NextDateIndex back from 2 to 1, as removing does.
    EXPECT_EQ(p.CyclePosition, -1);
    EXPECT_EQ(p.NextDateIndex, 1);
    const QStringList offered = model.AddableTestNames();
    // 23 less the two added.
    EXPECT_EQ(offered.size(), 21);
    EXPECT_FALSE(offered.contains(QStringLiteral("Dice Folding Test")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Gears Problems")));
}

TEST_F(PlanModelTest, ChangingRequiredPassesMovesPassesLeft)
{
    addPlans({ "A" });
    model.AddPlanTests(
        { QStringLiteral("a/b/q Test"), QStringLiteral("Triangle Test"), QStringLiteral("Symbol Addition") });
    const struct {
        int16 to;
        std::vector<int16> left;
    } cases[] = { { 5, { 5, 3, 2 } }, { 1, { 1, 0, 0 } }, { 0, { 0, 0, 0 } } };
    for (const auto& c : cases) {
        TrainingPlan& p = model.TrainingPlans[0];
        // Progress is reset before each case, so the cases do not build on each other.
        p.PassesRequired = 3;
        p.Tests[0].PassesLeft = 3;
        p.Tests[1].PassesLeft = 1;
        p.Tests[2].PassesLeft = 0;
        model.ChangePassesRequired(c.to);
        EXPECT_EQ(p.PassesRequired, c.to);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(p.Tests[i].PassesLeft, c.left[i]) << c.to << " " << i;
    }
}
