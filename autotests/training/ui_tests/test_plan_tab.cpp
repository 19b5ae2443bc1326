/*
 * Drives the training-plan tab through the PlanTabTest fixture. Tests create plans with newPlans
 * and fill them with addTests, then either call the tab's handlers directly or send real mouse
 * events with QTest. The fixture's prompts object scripts the replies: answers feeds text inputs
 * and yesNo feeds questions. It also records every input, question, default, title and box, so
 * each test checks both what was asked and what ends up in the model, the list, the rows and the
 * saved file. book stores a test run under a plan id so that row results and the chart can be
 * checked, and menu buttons are found by their numeric id.
 */
#include "PlanTabFixture.h"

#include "registry/ui/ProgressChart.h"
#include "training/ui/frmTrainingAddTest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using namespace cv;
using namespace cv::test;

namespace {
// Display names of tests, used both to add tests and as the expected first column of a row.
const QString kAbq = QStringLiteral("a/b/q Test");
const QString kAkm = QStringLiteral("Acoustical Memory Test");
const QString kBtr = QStringLiteral("Character Tracking Test");
const QString kKre = QStringLiteral("Mental Arithmetic");
} // namespace

// With no plan, export (16) and buttons 17 to 23 stay hidden, button 9 is disabled, the scrollbar
// is off and even the first row label is hidden.
TEST_F(PlanTabTest, WithoutPlansOnlyThePlanCommandsAreOffered)
{
    EXPECT_EQ(tab->lstPlaene->count(), 0);
    EXPECT_FALSE(buttonShown(16)) << "Export";
    for (int16 id : { 17, 18, 19, 20, 21, 22, 23 })
        EXPECT_FALSE(buttonShown(id)) << id;
    EXPECT_FALSE(buttonEnabled(9));
    EXPECT_FALSE(tab->scrPlanTests->isEnabled());
    EXPECT_TRUE(tab->lblPlanWh->isHidden());
    EXPECT_TRUE(tab->rows()[0].lblPlanTest->isHidden());
    EXPECT_EQ(tab->lblTxtVorhandenePlaene->text(), QStringLiteral("Existing training olans:"));
    EXPECT_EQ(tab->cmbPlanTestsSortierung->currentText(), QStringLiteral("sorted by order"));

    // Commands that need a plan do nothing, and ask nothing.
    tab->cmdPlanKopieren_Click();
    tab->cmdPlanEntfernen_Click();
    // Copy and delete with no plan must return before prompting, so nothing is asked and no plan
    // appears.
    EXPECT_TRUE(prompts.inputs.isEmpty());
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(model.TrainingPlans.empty());
}

// A fresh plan shows "on demand", "in order" and "3 times", with no next time or next test. Its id
// becomes CurrentPlanID.
TEST_F(PlanTabTest, NewPlansAreCheckedByNameSortedAndSelected)
{
    newPlans({ "Morning" });
    EXPECT_EQ(selectedListName(), QStringLiteral("Morning"));
    EXPECT_TRUE(buttonShown(16));
    EXPECT_TRUE(buttonShown(17));
    EXPECT_FALSE(buttonShown(18)) << "no test to remove";
    EXPECT_FALSE(buttonEnabled(9));
    EXPECT_EQ(tab->lblPlanWh->text(), QStringLiteral("on demand"));
    EXPECT_EQ(tab->lblPlanTestfolge->text(), QStringLiteral("in order"));
    EXPECT_EQ(tab->lblPlanAnzBestehen->text(), QStringLiteral("3 times"));
    EXPECT_EQ(tab->lblPlanNextTime->text(), QString());
    EXPECT_EQ(tab->lblPlanNextTest->text(), QString());
    EXPECT_EQ(model.CurrentPlanID, model.TrainingPlans[0].PlanID);

    // A clash is refused with a message and asked again; case counts.
    prompts.answers = { QStringLiteral("Morning"), QString() };
    // The scripted answers are "Morning", which clashes, then an empty string, which ends the
    // prompt loop without a plan. Exactly one Exclamation box is recorded.
    tab->cmdPlanNeu_Click();
    EXPECT_EQ(prompts.boxes,
        QStringList { planBox(PlanPrompts::Icon::Exclamation, QStringLiteral("This name already exists!")) });
    EXPECT_EQ(model.TrainingPlans.size(), 1u);
    // The clash check is case-sensitive, so "morning" is accepted. The list sorts it after
    // "Morning", and the plan created last is selected.
    newPlans({ "morning", "Evening" });
    EXPECT_EQ(listNames(),
        QStringList({ QStringLiteral("Evening"), QStringLiteral("Morning"), QStringLiteral("morning") }));
    EXPECT_EQ(selectedListName(), QStringLiteral("Evening"));
    EXPECT_EQ(model.selectedPlan()->Name, QStringLiteral("Evening"));
    EXPECT_EQ(savedPlans().size(), 3u);

    // Opening the tab selects the alphabetically first plan.
    menu->imgTab_Click(1);
    // Switching to tab 1 clears CurrentPlanID. Coming back to tab 3 selects "Evening" but leaves
    // the id empty.
    EXPECT_TRUE(model.CurrentPlanID.isEmpty()) << "runs from the test lists belong to no plan";
    menu->imgTab_Click(3);
    EXPECT_EQ(model.selectedPlan()->Name, QStringLiteral("Evening"));
    EXPECT_TRUE(model.CurrentPlanID.isEmpty()) << "the tab switch empties the plan id";
}

TEST_F(PlanTabTest, RenameCopyEraseAndDelete)
{
    newPlans({ "Morning", "Evening" });
    tab->selectPlanInList(QStringLiteral("Morning"));
    addTests({ kAbq, kAkm });
    // This gives the first test some progress, so that the Yes erase below can be seen to reset it
    // to 3.
    model.selectedPlan()->Tests[0].PassesLeft = 1;

    // Rename: the unchanged name passes; another plan's name is refused.
    prompts.answers = { QStringLiteral("Morning") };
    // Renaming to the unchanged name is accepted without a message.
    tab->cmdUmbenennen_Click();
    EXPECT_TRUE(prompts.messages.isEmpty());
    prompts.answers = { QStringLiteral("Evening"), QStringLiteral("Early") };
    // "Evening" is refused with a box and the name is asked again, still proposing "Morning". The
    // next answer, "Early", is taken and saved.
    tab->cmdUmbenennen_Click();
    EXPECT_EQ(prompts.boxes,
        QStringList { planBox(PlanPrompts::Icon::Exclamation, QStringLiteral("This name already exists!")) });
    EXPECT_EQ(prompts.defaults.last(), QStringLiteral("Morning"));
    EXPECT_EQ(selectedListName(), QStringLiteral("Early"));
    EXPECT_EQ(savedPlans()[0].Name, QStringLiteral("Early"));

    // Copy proposes "Copy of" and the name; the copy has the tests and a new id.
    prompts.answers = { QStringLiteral("Copy of Early") };
    // The proposed name is "Copy of " plus the current name. The copy's tests compare equal to the
    // first plan's, but its PlanID is new.
    tab->cmdPlanKopieren_Click();
    EXPECT_EQ(prompts.defaults.last(), QStringLiteral("Copy of Early"));
    EXPECT_EQ(selectedListName(), QStringLiteral("Copy of Early"));
    const TrainingPlan copy = *model.selectedPlan();
    EXPECT_EQ(copy.Tests, model.TrainingPlans[0].Tests);
    EXPECT_NE(copy.PlanID, model.TrainingPlans[0].PlanID);

    // Erase: No keeps everything (and saves); Yes resets the progress under a new id.
    tab->selectPlanInList(QStringLiteral("Early"));
    const QString oldId = model.selectedPlan()->PlanID;
    // A 90 % run of test 0 is booked under the old id. Answering No keeps that id, so the row
    // still shows 90 %.
    book(0, 90, 60, oldId);
    prompts.yesNo = { false };
    tab->cmdPlanLeeren_Click();
    EXPECT_EQ(model.selectedPlan()->PlanID, oldId);
    EXPECT_EQ(rowTexts(0)[1], QStringLiteral("90 %"));
    prompts.yesNo = { true };
    // Yes gives a new PlanID, resets PassesLeft to 3 and shows an Information box. Rows count only
    // runs under the current id, so the row drops to 0 %.
    tab->cmdPlanLeeren_Click();
    EXPECT_NE(model.selectedPlan()->PlanID, oldId);
    EXPECT_EQ(model.selectedPlan()->Tests[0].PassesLeft, 3);
    EXPECT_EQ(prompts.boxes.last(),
        planBox(PlanPrompts::Icon::Information, QStringLiteral("Training plan and tests were resetted.")));
    EXPECT_EQ(rowTexts(0)[1], QStringLiteral("0 %")) << "runs under the old id no longer count";

    // Delete: No keeps the plan selected; Yes removes it.
    prompts.yesNo = { false };
    // No leaves all three plans and keeps "Early" selected.
    tab->cmdPlanEntfernen_Click();
    EXPECT_EQ(model.TrainingPlans.size(), 3u);
    EXPECT_EQ(selectedListName(), QStringLiteral("Early"));
    prompts.yesNo = { true };
    // After Yes, both the list and the saved file hold two plans, and the list's selection matches
    // the model's plan.
    tab->cmdPlanEntfernen_Click();
    EXPECT_EQ(listNames(), QStringList({ QStringLiteral("Copy of Early"), QStringLiteral("Evening") }));
    EXPECT_EQ(savedPlans().size(), 2u);
    EXPECT_EQ(selectedListName(), model.selectedPlan()->Name);
}

TEST_F(PlanTabTest, AClickOnAPlanInTheListChoosesItForTheCommands)
{
    newPlans({ "Morning", "Evening" });
    tab->selectPlanInList(QStringLiteral("Morning"));
    addTests({ kAbq, kAkm });
    tab->selectPlanInList(QStringLiteral("Evening"));
    addTests({ kBtr });
    // A real click at the centre of the item in the viewport lets the list's own selection
    // handling drive the tab instead of selectPlanInList.
    auto clickPlan = [&](const QString& name) {
        const QList<QListWidgetItem*> items = tab->lstPlaene->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(tab->lstPlaene->viewport(), Qt::LeftButton, {},
            tab->lstPlaene->visualItemRect(items.first()).center());
    };
    // Clicks the drawn menu button with that id. Below, 11 is the delete command, as the recorded
    // question shows.
    auto clickButton = [&](int16 id) {
        DrawnButton* button = FindButton(menu.get(), id);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };

    // A click on an entry that is not selected: its plan is the selected one, with its rows.
    clickPlan(QStringLiteral("Morning"));
    EXPECT_EQ(selectedListName(), QStringLiteral("Morning"));
    EXPECT_EQ(model.selectedPlan()->Name, QStringLiteral("Morning"));
    EXPECT_EQ(model.CurrentPlanID, model.selectedPlan()->PlanID);
    EXPECT_EQ(rowTexts(0)[0], kAbq);
    EXPECT_EQ(rowTexts(1)[0], kAkm);
    EXPECT_EQ(tab->selectedRow(), 0);

    // A click on the entry already selected rebuilds its rows and selects row 0 again.
    tab->lblPlanTest_MouseDown(1);
    EXPECT_EQ(model.CurrentPlanTestIndex, 1);
    clickPlan(QStringLiteral("Morning"));
    EXPECT_EQ(tab->selectedRow(), 0);
    EXPECT_EQ(model.CurrentPlanTestIndex, 0);

    // After a rename a click picks another plan.
    prompts.answers = { QStringLiteral("Noon") };
    // "Morning" becomes "Noon", so from here clickPlan has to look the entry up under its new
    // name.
    tab->cmdUmbenennen_Click();
    clickPlan(QStringLiteral("Evening"));
    EXPECT_EQ(model.selectedPlan()->Name, QStringLiteral("Evening"));
    EXPECT_EQ(rowTexts(0)[0], kBtr);

    // Delete acts on the plan clicked last.
    clickPlan(QStringLiteral("Noon"));
    prompts.yesNo = { true };
    // Delete acts on "Noon" because it was clicked last, leaving only "Evening" in the list and
    // the file.
    clickButton(11);
    EXPECT_EQ(prompts.questions.last(), QStringLiteral("Are you sure to delete this training plan?"));
    EXPECT_EQ(listNames(), QStringList { QStringLiteral("Evening") });
    ASSERT_EQ(savedPlans().size(), 1u);
    EXPECT_EQ(savedPlans()[0].Name, QStringLiteral("Evening"));
}

TEST_F(PlanTabTest, RowsShowTheRunsBookedUnderThePlan)
{
    newPlans({ "P" });
    addTests({ kAbq, kAkm, kBtr, kKre });
    const QString id = model.selectedPlan()->PlanID;
    // The mean of 60, 70 and 71 is 201 / 3 = 67, shown as "67 %". Three times of 20 add up to 60,
    // shown as "01:00".
    for (float r : { 60.f, 70.f, 71.f })
        book(0, r, 20, id);
    // These two runs have no plan id or a different one. They are left out, so the mean stays 67.
    book(0, 10, 20, QString()); // outside the plan
    book(0, 10, 20, QStringLiteral("other"));
    // Test 1 has a mean of (50 + 82.5) / 2 = 66.25, shown with one decimal as 66.2, and times of
    // 40 + 35 = 75, shown as "01:15".
    book(1, 50, 40, id);
    book(1, 82.5f, 35, id);
    // PassesLeft 0 shows "passed"; a test without runs shows 0 % and 00:00. Test 3, a knowledge
    // test, shows an empty result and time.
    model.selectedPlan()->Tests[2].PassesLeft = 0;
    model.selectedPlan()->Tests[3].PassesLeft = 1;
    tab->ShowPlanTests();

    EXPECT_EQ(rowTexts(0), QStringList({ kAbq, QStringLiteral("67 %"), QStringLiteral("01:00"), QStringLiteral(" 3 times to pass") }));
    EXPECT_EQ(rowTexts(1)[1], QStringLiteral("66") + RegionalDecimalSeparator() + QStringLiteral("2 %"));
    EXPECT_EQ(rowTexts(1)[2], QStringLiteral("01:15"));
    EXPECT_EQ(rowTexts(2), QStringList({ kBtr, QStringLiteral("0 %"), QStringLiteral("00:00"), QStringLiteral("passed") }));
    EXPECT_EQ(rowTexts(3), QStringList({ kKre, QString(), QString(), QStringLiteral(" 1 times to pass") }));
    EXPECT_EQ(tab->selectedRow(), 0);
    // The goal label shows the target of the selected row, 80 %.
    EXPECT_EQ(tab->lblPlanTestZiel->text(), QStringLiteral("80 %"));

    // The chart holds the plan's aptitude tests only, and only the plan's runs.
    EXPECT_EQ(tab->picStatistics3->ChartTests(), (std::vector<int16> { 0, 1, 2 }));
    EXPECT_EQ(tab->picStatistics3->ChartPlanID(), id);
    EXPECT_TRUE(tab->picStatistics3->ChartShowLegend());

    // A knowledge test has no goal to change.
    tab->lblPlanTest_MouseDown(3);
    EXPECT_EQ(model.CurrentPlanTestIndex, 3);
    EXPECT_TRUE(tab->lblTxtPlanTestZiel->isHidden());
    EXPECT_FALSE(buttonShown(22));
    EXPECT_TRUE(buttonShown(18));
    EXPECT_EQ(tab->rows()[3].lblPlanTest->palette().color(QPalette::WindowText),
        QApplication::palette().color(QPalette::HighlightedText));

    // Result order: weakest first, knowledge tests at 0; no arrows.
    tab->cmbPlanTestsSortierung->setCurrentIndex(1);
    tab->cmbPlanTestsSortierung_Click();
    EXPECT_EQ(rowTexts(0)[0], kBtr);
    EXPECT_EQ(rowTexts(1)[0], kKre);
    EXPECT_EQ(rowTexts(2)[0], kAkm);
    EXPECT_EQ(rowTexts(3)[0], kAbq);
    EXPECT_TRUE(tab->rows()[0].imgPlanHoch->isHidden());
    tab->lblPlanTest_MouseDown(2);
    // Row 2 now holds Acoustical Memory, which is plan test 1, so the row is mapped back through
    // the sort.
    EXPECT_EQ(model.CurrentPlanTestIndex, 1) << "the row's test, not the row's number";
}

// Each case moves one test by one place; up from the top or down from the bottom swaps the first
// and last tests. The selection follows the moved test, and the saved file has the new order.
TEST_F(PlanTabTest, ArrowsSwapWithTheNeighbourOrOverTheEnds)
{
    newPlans({ "P" });
    const QString a = kAbq, b = kAkm, c = kBtr;
    const struct {
        const char* name;
        int row;
        bool up;
        QStringList order;
        int selectedRow;
    } cases[] = {
        { "B up", 1, true, { b, a, c }, 0 },
        { "B down", 1, false, { a, c, b }, 2 },
        { "A up swaps the ends", 0, true, { c, b, a }, 2 },
        { "C down swaps the ends", 2, false, { c, b, a }, 0 },
    };
    for (const auto& k : cases) {
        // The tests are cleared and added again, so every case starts from a, b, c.
        model.selectedPlan()->Tests.clear();
        addTests({ a, b, c });
        if (k.up)
            tab->imgPlanHoch_Click(k.row);
        else
            tab->imgPlanRunter_Click(k.row);
        EXPECT_EQ(testOrder(), k.order) << k.name;
        EXPECT_EQ(tab->selectedRow(), k.selectedRow) << k.name;
        EXPECT_EQ(model.CurrentPlanTestIndex, k.selectedRow) << k.name;
        QStringList saved;
        const std::vector<TrainingPlan> file = savedPlans();
        for (const PlanTest& t : file[0].Tests)
            saved.append(t.TestName);
        EXPECT_EQ(saved, k.order) << k.name;
    }
}

// The arrows are images: the second press of a double click is their double click, so a
// double click moves the test once and a triple click twice.
TEST_F(PlanTabTest, ADoubleClickOnAnArrowMovesTheTestOnce)
{
    newPlans({ "P" });
    addTests({ kAbq, kAkm, kBtr });
    // Showing the menu creates its window handle. The events go to that handle, so the point is
    // mapped into menu coordinates and hit-testing finds the arrow.
    menu->show();
    QWindow* handle = menu->windowHandle();
    ASSERT_TRUE(handle);
    QLabel* down = tab->rows()[0].imgPlanRunter;
    ASSERT_TRUE(down->isVisible());
    const QPoint at = down->mapTo(menu.get(), down->rect().center());

    QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    EXPECT_EQ(testOrder(), (QStringList { kAkm, kAbq, kBtr })) << "a double click";
    // Row 0 now holds Acoustical Memory. The double click moves it down once (Abq, Akm, Btr), and
    // the single click moves Abq back down, so the order returns to Akm, Abq, Btr.
    QTest::mouseDClick(handle, Qt::LeftButton, {}, at);
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    EXPECT_EQ(testOrder(), (QStringList { kAkm, kAbq, kBtr })) << "then a triple click";
}

TEST_F(PlanTabTest, MoreThanSixteenTestsScroll)
{
    newPlans({ "Long", "Short" });
    tab->selectPlanInList(QStringLiteral("Long"));
    QStringList names;
    for (int id = 0; id < 20; ++id)
        names.append(table.name(int16(id)));
    addTests(names);
    // There are only 16 rows for 20 tests, so the scroll maximum is 20 - 16 = 4.
    EXPECT_EQ(tab->rows().size(), 16u);
    EXPECT_TRUE(tab->scrPlanTests->isEnabled());
    EXPECT_EQ(tab->scrPlanTests->maximum(), 4);

    // At offset 4, row 0 shows test 4 and becomes the selection, with index 4.
    tab->scrPlanTests->setValue(4);
    EXPECT_EQ(rowTexts(0)[0], table.name(4));
    EXPECT_EQ(tab->selectedRow(), 0);
    EXPECT_EQ(model.CurrentPlanTestIndex, 4);
    // Row 2 at offset 4 is position 6. Moving it up puts it at position 5, which is row 1.
    tab->imgPlanHoch_Click(2); // position 6 goes up to 5
    EXPECT_EQ(model.selectedPlan()->Tests[5].TestName, table.name(6));
    EXPECT_EQ(tab->selectedRow(), 1);

    // A shorter plan lowers the scroll value and shows all its tests from the first.
    tab->selectPlanInList(QStringLiteral("Short"));
    addTests({ kAbq, kAkm, kBtr });
    EXPECT_EQ(tab->rows().size(), 3u);
    EXPECT_EQ(tab->scrPlanTests->value(), 0);
    EXPECT_EQ(rowTexts(0)[0], kAbq);
    EXPECT_EQ(tab->selectedRow(), 0);
}

TEST_F(PlanTabTest, PassesAndGoalAreAskedUntilValid)
{
    newPlans({ "P" });
    addTests({ kAbq, kAkm, kBtr });
    auto& tests = model.selectedPlan()->Tests;
    tests[1].PassesLeft = 1;
    tests[2].PassesLeft = 0;
    // A fresh recorder makes inputs.size() count only this command's prompts.
    prompts = ScriptedTabPrompts();

    // 1000, -1 and "abc" are refused and 5 is taken, giving four prompts. Each PassesLeft rises by
    // 5 - 3 = 2, so 3, 1 and 0 become 5, 3 and 2.
    prompts.answers = { QStringLiteral("1000"), QStringLiteral("-1"), QStringLiteral("abc"), QStringLiteral("5") };
    tab->cmdPlanAnzBestehen_Click();
    EXPECT_EQ(prompts.inputs.size(), 4);
    EXPECT_EQ(prompts.defaults.first(), QStringLiteral("3"));
    EXPECT_EQ(prompts.titles.first(), QStringLiteral("Training plan P"));
    EXPECT_EQ(tests[0].PassesLeft, 5);
    EXPECT_EQ(tests[1].PassesLeft, 3);
    EXPECT_EQ(tests[2].PassesLeft, 2);
    EXPECT_EQ(tab->lblPlanAnzBestehen->text(), QStringLiteral("5 times"));
    EXPECT_EQ(rowTexts(2)[3], QStringLiteral(" 2 times to pass"));
    EXPECT_EQ(savedPlans()[0].PassesRequired, 5);

    prompts.answers = {};
    // With no scripted answer the input counts as cancelled, and the value stays 5.
    tab->cmdPlanAnzBestehen_Click(); // Cancel
    EXPECT_EQ(model.selectedPlan()->PassesRequired, 5);

    tab->lblPlanTest_MouseDown(1);
    // 100.5, -5 and 1000000 are refused, and 66.66 is stored. The label rounds it to one decimal,
    // 66.7.
    prompts.answers = { QStringLiteral("100.5"), QStringLiteral("-5"), QStringLiteral("1000000"), QStringLiteral("66.66") };
    tab->cmdPlanTestZiel_Click();
    EXPECT_EQ(prompts.inputs.last(),
        QStringLiteral("What percent have to be gained to rate the test Acoustical Memory Test as passed?"));
    EXPECT_FLOAT_EQ(tests[1].Target, 66.66f);
    EXPECT_EQ(tab->lblPlanTestZiel->text(), QString(QStringLiteral("66") + RegionalDecimalSeparator() + QStringLiteral("7 %")));
    EXPECT_FLOAT_EQ(savedPlans()[0].Tests[1].Target, 66.66f);
}

TEST_F(PlanTabTest, OrderBoxStoresOnTheSecondPressOrWhenAnotherPlanIsChosen)
{
    newPlans({ "A", "B" });
    tab->selectPlanInList(QStringLiteral("A"));
    // The first press shows the order box holding the current order. The value is only stored
    // later.
    tab->cmdPlanTestfolge_Click();
    EXPECT_FALSE(tab->cmbPlanTestfolge->isHidden());
    EXPECT_EQ(tab->cmbPlanTestfolge->currentText(), QStringLiteral("in order"));
    tab->cmbPlanTestfolge->setEditText(QStringLiteral("random"));
    tab->selectPlanInList(QStringLiteral("B"));
    EXPECT_TRUE(tab->cmbPlanTestfolge->isHidden());
    EXPECT_TRUE(model.TrainingPlans[0].RandomOrder) << "stored for the plan selected before";
    EXPECT_FALSE(model.TrainingPlans[1].RandomOrder);
    EXPECT_TRUE(savedPlans()[0].RandomOrder);

    // The second press stores the text. "Random" with a capital letter is not the exact text, so
    // the order stays "in order".
    tab->cmdPlanTestfolge_Click();
    tab->cmbPlanTestfolge->setEditText(QStringLiteral("Random"));
    tab->cmdPlanTestfolge_Click();
    EXPECT_FALSE(model.TrainingPlans[1].RandomOrder) << "only the exact text means random";
    EXPECT_EQ(tab->lblPlanTestfolge->text(), QStringLiteral("in order"));
}

TEST_F(PlanTabTest, TheAddTestListIsSortedAlphabeticallyWithoutRegardToCase)
{
    newPlans({ "P" });
    // Button 17 opens the add-test dialog.
    DrawnButton* addTest = FindButton(menu.get(), 17);
    QTest::mouseClick(addTest, Qt::LeftButton, {}, addTest->rect().center());
    auto* dialog = qobject_cast<frmTrainingAddTest*>(tab->openDialog());
    ASSERT_NE(dialog, nullptr);
    QStringList offered;
    for (int i = 0; i < dialog->lstTests->count(); ++i)
        offered.append(dialog->lstTests->item(i)->text());
    // 23 tests are offered, sorted without regard to case, so "a/b/q" comes before "Acoustical".
    ASSERT_EQ(offered.size(), 23);
    EXPECT_EQ(offered.mid(0, 4),
        QStringList({ kAbq, kAkm, QStringLiteral("Aircraft Positioning Test"),
            QStringLiteral("Algebraic Story Problems") }));
    EXPECT_EQ(offered.last(), QStringLiteral("Visual Memory Test"));

    // Ticked tests join the plan in the order the list shows them.
    dialog->setTicked(kAkm, true);
    dialog->setTicked(kAbq, true);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    EXPECT_EQ(testOrder(), QStringList({ kAbq, kAkm }));
}

TEST_F(PlanTabTest, AddAndRemoveTests)
{
    newPlans({ "P" });
    addTests({ kAbq });
    // Both values are set so that the reset on adding tests can be seen: to -1 and 1.
    model.selectedPlan()->CyclePosition = 0;
    model.selectedPlan()->NextDateIndex = 2;

    tab->cmdPlanTestNeu_Click();
    auto* dialog = qobject_cast<frmTrainingAddTest*>(tab->openDialog());
    ASSERT_NE(dialog, nullptr);
    // The menu stays disabled while the dialog is open.
    EXPECT_FALSE(menu->isEnabled());
    QStringList offered;
    for (int i = 0; i < dialog->lstTests->count(); ++i)
        offered.append(dialog->lstTests->item(i)->text());
    EXPECT_FALSE(offered.contains(kAbq)) << "already in the plan";
    // Tests already in the plan are not offered, and neither is the named entry.
    EXPECT_FALSE(offered.contains(QStringLiteral("Alvestra Knowledge"))) << "the external program";
    EXPECT_TRUE(offered.contains(kKre));
    EXPECT_EQ(offered.first(), QStringLiteral("Acoustical Memory Test")) << "sorted";

    dialog->setTicked(kKre, true);
    dialog->setTicked(QStringLiteral("Dice Folding Test"), true);
    dialog->cmdOK_Click();
    EXPECT_TRUE(menu->isEnabled());
    // New tests are appended in list order. Dice Folding gets the 80 % goal, while Mental
    // Arithmetic gets 0.
    EXPECT_EQ(testOrder(), QStringList({ kAbq, QStringLiteral("Dice Folding Test"), kKre }));
    EXPECT_FLOAT_EQ(model.selectedPlan()->Tests[1].Target, 80.f);
    EXPECT_FLOAT_EQ(model.selectedPlan()->Tests[2].Target, 0.f);
    EXPECT_EQ(model.selectedPlan()->CyclePosition, -1);
    EXPECT_EQ(model.selectedPlan()->NextDateIndex, 1);
    EXPECT_EQ(savedPlans()[0].Tests.size(), 3u);
    EXPECT_EQ(tab->selectedRow(), 0);

    // The close box adds nothing.
    tab->cmdPlanTestNeu_Click();
    dialog = qobject_cast<frmTrainingAddTest*>(tab->openDialog());
    dialog->setTicked(kBtr, true);
    // Closing without OK adds nothing, and the menu is enabled again.
    dialog->close();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(model.selectedPlan()->Tests.size(), 3u);

    // Remove test: No keeps it, Yes removes it and selects the test now in its place.
    tab->lblPlanTest_MouseDown(1);
    prompts.yesNo = { false };
    // No keeps all three tests and leaves row 1 selected.
    tab->cmdPlanTestEntfernen_Click();
    EXPECT_EQ(prompts.questions.last(), QStringLiteral("Are you sure to delete the selected test Dice Folding Test?"));
    EXPECT_EQ(model.selectedPlan()->Tests.size(), 3u);
    EXPECT_EQ(tab->selectedRow(), 1);
    prompts.yesNo = { true };
    // Yes removes Dice Folding. Mental Arithmetic moves up to index 1 and is selected.
    tab->cmdPlanTestEntfernen_Click();
    EXPECT_EQ(testOrder(), QStringList({ kAbq, kKre }));
    EXPECT_EQ(tab->selectedRow(), 1);
    EXPECT_EQ(model.CurrentPlanTestIndex, 1);

    // Two Yes answers cover the two removals. An empty plan hides remove (18), disables 9 and
    // hides the row labels.
    prompts.yesNo = { true, true };
    tab->cmdPlanTestEntfernen_Click();
    tab->cmdPlanTestEntfernen_Click();
    EXPECT_TRUE(model.selectedPlan()->Tests.empty());
    EXPECT_FALSE(buttonShown(18));
    EXPECT_FALSE(buttonEnabled(9));
    EXPECT_TRUE(tab->rows()[0].lblPlanTest->isHidden());
}

TEST_F(PlanTabTest, ScreenshotOfAPlanWithItsChart)
{
    newPlans({ "Morning routine", "Weekend" });
    tab->selectPlanInList(QStringLiteral("Morning routine"));
    addTests({ kAbq, kAkm, QStringLiteral("Dice Folding Test"), QStringLiteral("Symbol Addition"), kKre });
    const QString id = model.selectedPlan()->PlanID;
    const float runs[][3] = { { 55, 62, 70 }, { 48, 51, 66 }, { 72, 80, 85 }, { 30, 45, 52 } };
    const int16 ids[] = { 0, 1, 13, 9 };
    for (int run = 0; run < 3; ++run) {
        // Each run sets the fixture clock to a later time. Test times are 300 + 60 * t, so 300,
        // 360, 420 and 480.
        clock.set(weekTime(run, 9 + run, 0));
        for (int t = 0; t < 4; ++t)
            book(ids[t], runs[t][run], int16(300 + 60 * t), id);
    }
    model.selectedPlan()->Schedule = QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;");
    model.selectedPlan()->NextDateIndex = 0;
    model.selectedPlan()->Tests[2].PassesLeft = 0;
    tab->ShowPlanTests();
    tab->ShowPlanProperties();
    // The next time, "by schedule" and the next test all come from the Schedule text with
    // NextDateIndex 0.
    EXPECT_EQ(tab->lblPlanNextTime->text(), QStringLiteral("Monday, 8:00 "));
    EXPECT_EQ(tab->lblPlanWh->text(), QStringLiteral("by schedule"));
    EXPECT_EQ(tab->lblPlanNextTest->text(), kAbq);
    EXPECT_TRUE(tab->picStatistics3->hasChart());

    // The menu is grabbed as an image and saved to the screenshots folder; the save must succeed.
    const QImage shot = menu->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(shotsDir()).filePath(QStringLiteral("training_plan_tab.png"))));
}
