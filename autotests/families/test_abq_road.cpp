// Whole a/b/q runs through the shared road: settings dialog, run window frame,
// evaluation, result window, booking, the seminar modes and the ends of a run.
#include "AbqRoadFixture.h"
#include "RegionPaint.h"

#include "core/Random.h"
#include "core/ui/DrawnButton.h"
#include "platform/IniFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::test;

namespace {
// Collects, in ascending order, the index of each sheet cell whose letter is exactly lower-case a,
// b or q. The tests call it only for runs with those default targets, and it relies on the sheet
// holding lower-case letters.
std::vector<int> targetCells(const frmABQ* window)
{
    std::vector<int> cells;
    for (int i = 0; i < window->sheet().size(); ++i) {
        const QString& letter = window->sheet().letter(i);
        if (letter == QLatin1String("a") || letter == QLatin1String("b") || letter == QLatin1String("q"))
            cells.push_back(i);
    }
    return cells;
}
} // namespace

// The settings hold 480 seconds with "Show time" on, and the dialog shows that duration in whole
// minutes as "8". Entering "1" leaves the module and the settings file holding 60 seconds.
TEST_F(AbqRoad, WholeRunFromTheListIsBookedAndClosed)
{
    writeSettings(480, 14, true);
    frmABQStart* start = startFromList();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(program().flags.TestRunning);
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_TRUE(start->chkZeitAnzeigen->isChecked());

    // OK turns the typed minutes into seconds, so "1" has to show up as 60 in both the module and
    // the ini file.
    start->txtDauer->setText(QStringLiteral("1"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmABQ* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(window->windowType(), Qt::Tool) << "no task-bar entry";
    EXPECT_EQ(abqModule().ABQDauer(), 60);
    EXPECT_EQ(IniFile(program().paths.SettingsFile).read(QStringLiteral("ABQ"), QStringLiteral("Dauer")),
        QStringLiteral("60"));
    ASSERT_TRUE(FindButton(window, 101));
    ASSERT_TRUE(FindButton(window, 102));

    // During the countdown clicks reach nothing: not the sheet, not the drawn buttons.
    const std::vector<int> targets = targetCells(window);
    // More than 50 targets leave room for the loop below to mark all but one of them and still
    // find cells that are not targets.
    ASSERT_GT(targets.size(), 50u);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));
    clickWindowAt(window, cellCentre(window, targets[0]));
    clickWindowAt(window, FindButton(window, 102)->mapTo(window, QPoint(40, 16)));
    EXPECT_FALSE(window->sheet().isMarked(targets[0]));
    EXPECT_FALSE(window->runEnded());
    // The countdown lasts three seconds: "2" after the first, "1" after the second, and after the
    // third its picture hides and the clock timer takes over. The clock stays at 1:00 the whole
    // time because it only starts once the countdown is over.
    timers->advance(1000);
    EXPECT_EQ(window->lblCountdown->text(), QStringLiteral("2"));
    timers->advance(1000);
    EXPECT_EQ(window->lblCountdown->text(), QStringLiteral("1"));
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));
    timers->advance(1000);
    EXPECT_FALSE(window->picCountdown->isVisible());
    EXPECT_TRUE(window->tmrZeitgeber.isActive());
    EXPECT_FALSE(window->tmrCountdown.isActive());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));

    // Mark every target but the last, one filler, and a cell clicked twice.
    for (std::size_t k = 0; k + 1 < targets.size(); ++k)
        clickWindowAt(window, cellCentre(window, targets[k]));
    // Finds the smallest index that is not a target, so clicking it counts as one false mark. The
    // cell 400 further on is clicked twice, so its toggle cancels out and it ends up unmarked.
    int filler = 0;
    while (std::find(targets.begin(), targets.end(), filler) != targets.end())
        ++filler;
    clickWindowAt(window, cellCentre(window, filler));
    clickWindowAt(window, cellCentre(window, filler + 40 * 10));
    clickWindowAt(window, cellCentre(window, filler + 40 * 10));
    EXPECT_TRUE(window->sheet().isMarked(targets[0]));
    EXPECT_TRUE(window->sheet().isMarked(filler));
    EXPECT_FALSE(window->sheet().isMarked(filler + 400));
    EXPECT_FALSE(window->sheet().isMarked(targets.back()));

    // The first clock step after the countdown shows 0:59. The next 58 seconds leave one second on
    // the clock with the run still open, and only the sixtieth step ends the run and opens the
    // result window.
    timers->advance(1000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:59"));
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/abq_run.png")));
    timers->advance(58 * 1000);
    EXPECT_FALSE(window->runEnded());
    EXPECT_FALSE(resultWindow());
    timers->advance(1000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:00"));
    EXPECT_TRUE(window->runEnded());
    EXPECT_FALSE(window->tmrZeitgeber.isActive());

    // Coloured sheet behind the result window; the sheet takes no more clicks.
    frmABQAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->windowType(), Qt::Tool) << "no task-bar entry";
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->windowTitle(), QStringLiteral("Corvana Training Software - Analysis"));
    // With n targets the outcome is n-1 hits, 1 missed target and 1 false mark, so the total is
    // n+1. For example, n = 60 gives 59 of 61 right, about 96.72 %, and 100/61, about 1.64 %, each
    // for missed and false.
    const int hits = int(targets.size()) - 1;
    const int total = int(targets.size()) + 1;
    EXPECT_EQ(result->lblRichtig->text(), CountText(hits, double(hits) / total * 100));
    EXPECT_EQ(result->lblNichtErkannt->text(), CountText(1, 100.0 / total));
    EXPECT_EQ(result->lblFalsch->text(), CountText(1, 100.0 / total));
    EXPECT_EQ(result->lblGesamtergebnis->text(), PercentText(double(hits) / total * 100));
    EXPECT_TRUE(window->inputBlocked());
    clickWindowAt(window, cellCentre(window, targets.back()));
    EXPECT_FALSE(window->sheet().isMarked(targets.back()));
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/abq_evaluated.png")));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/abq_result.png")));

    // Booking stores exactly one run at index 0, holding the 60 seconds and the overall
    // percentage. The detail view is refreshed once.
    ASSERT_EQ(resultStore().StatRunCount(0), 1);
    EXPECT_EQ(resultStore().StatRunDuration(0, 0), 60);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(0, 0), float(double(hits) / total * 100));
    EXPECT_EQ(detailUpdates, 1);
    EXPECT_TRUE(program().flags.TestRunning);

    // Close: the run ends, the windows go, the main window comes back.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);
    flushDeletes();
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(resultWindow());
    EXPECT_EQ(resultStore().StatRunCount(0), 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// Here "Show time" is off. Pressing Exit during the countdown does nothing. Advancing 4000 ms
// covers the 3-second countdown plus one clock step, so the drawn Exit button ends the run after
// one second used.
TEST_F(AbqRoad, ExitCountsTheSecondsUsedAndEvaluatesOnce)
{
    writeSettings(480, 14, false);
    QTest::mouseClick(startFromList()->cmdOK, Qt::LeftButton);
    frmABQ* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->lblZeit->isVisible()) << "the clock text is hidden, its box is not";
    window->cmdBeenden_Click(); // during the countdown: nothing
    EXPECT_FALSE(window->runEnded());
    timers->advance(3000 + 1000); // the countdown and one clock step
    ButtonClick(window, 102); // the drawn Exit button
    EXPECT_TRUE(window->runEnded());
    // A second Exit, a further clock step and a direct Auswerten after the run has ended must not
    // book again or move the clock. Hence one run of 1 second, and 479 = 480 - 1 seconds
    // remaining.
    window->cmdBeenden_Click();
    timers->advance(1000);
    window->Auswerten();
    ASSERT_EQ(resultStore().StatRunCount(0), 1);
    EXPECT_EQ(resultStore().StatRunDuration(0, 0), 1);
    EXPECT_EQ(detailUpdates, 1);
    EXPECT_EQ(window->clock().remaining(), 479);

    // The close box of the result window ends the run like Close.
    ASSERT_TRUE(resultWindow());
    // Closing the result window by its close box does what Close does: the run ends, the main
    // window comes back once, and the run window is deleted.
    resultWindow()->close();
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);
    flushDeletes();
    EXPECT_FALSE(runWindow());
}

// Without writeSettings the dialog shows the fixture's defaults: 8 minutes, a frequency of 14, and
// "Show time" unchecked.
TEST_F(AbqRoad, DialogInputChecksKeepTheDialogOpen)
{
    frmABQStart* start = startFromList();
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_EQ(start->txtHaeufigkeit->text(), QStringLiteral("14"));
    EXPECT_FALSE(start->chkZeitAnzeigen->isChecked());

    start->txtDauer->setFocus();
    // The typed digit is accepted, but the letter raises exactly one message and empties the
    // field.
    QTest::keyClicks(start->txtDauer, QStringLiteral("1a"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.last(), QStringLiteral("There are only numbers allowed for input."));
    EXPECT_TRUE(start->txtDauer->text().isEmpty());

    // A duration of 0 is refused and the field is emptied. A frequency of 2000 fails the settings
    // table's upper bound for "Abstand", and that table's message is shown. Each refusal keeps the
    // dialog open and starts no run.
    start->txtDauer->setText(QStringLiteral("0"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), QStringLiteral("The test must take at least 1 minute."));
    EXPECT_TRUE(start->txtDauer->text().isEmpty());
    start->txtDauer->setText(QStringLiteral("5"));
    start->txtHaeufigkeit->setText(QStringLiteral("2000"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), abqSettingsTable().setting(QStringLiteral("Abstand"))->aboveMessage);
    EXPECT_TRUE(start->txtHaeufigkeit->text().isEmpty());
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(runWindow());

    // Restore defaults leaves "Show time" as it is.
    start->chkZeitAnzeigen->setChecked(true);
    start->txtErkennen[0]->setText(QStringLiteral("Z"));
    start->cmdPreSet_Click();
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_EQ(start->txtErkennen[0]->text(), QStringLiteral("a"));
    EXPECT_TRUE(start->chkZeitAnzeigen->isChecked());

    // Upper-case letters are stored as typed and searched in lower case.
    start->txtErkennen[0]->setText(QStringLiteral("X"));
    start->cmdOK_Click();
    ASSERT_TRUE(runWindow());
    EXPECT_EQ(abqModule().ABQBuchstaben()[0], QStringLiteral("X"));
    EXPECT_EQ(runWindow()->Zielbuchstaben()[0], QStringLiteral("x"));
    for (const QString& cell : runWindow()->sheet().letters())
        ASSERT_EQ(cell, cell.toLower());
}

// In participant mode the configuration arrives as a string, so StartTest skips the dialog. The
// drawn buttons 101 and 102 are absent, and with the second field set to 1 the clock text shows.
TEST_F(AbqRoad, ParticipantRunSendsOneMessageAndBooksNothing)
{
    program().flags.ACClientMode = true;
    participantConfig = QStringLiteral("60;1;14;a;b;q;");
    testRunner().StartTest(0);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    frmABQ* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(FindButton(window, 101));
    EXPECT_FALSE(FindButton(window, 102));
    EXPECT_TRUE(window->lblZeit->isVisible());
    timers->advance(3000);
    const std::vector<int> targets = targetCells(window);
    // Every target is marked by calling the click handler directly, with no false marks, so the
    // expected outcome is all hits over the received 60 seconds.
    for (int cell : targets)
        window->lblBuchstabe_Click(cell);
    timers->advance(60 * 1000);
    // When the run ends exactly one message goes out, built the same way as
    // ParticipantResultMessage. Nothing is booked, no result window opens, TestRunning is cleared,
    // and the local settings file is not written.
    ASSERT_EQ(sent.size(), 1);
    const RunOutcome expected = AbqOutcome(ScoreAbq({ int(targets.size()), 0, 0 }, 60), 60);
    EXPECT_EQ(sent.first(), ParticipantResultMessage(0, expected));
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:0;60;100;")));
    EXPECT_TRUE(sent.first().endsWith(QLatin1Char('|')));
    EXPECT_EQ(resultStore().StatRunCount(0), 0);
    EXPECT_EQ(detailUpdates, 0);
    EXPECT_FALSE(resultWindow());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(IniFile(program().paths.SettingsFile).read(QStringLiteral("ABQ"), QStringLiteral("Dauer")),
        QString());

    // The run window goes through the deferred unloader.
    frmTools::instance().tmrFormUnloader_Timer();
    flushDeletes();
    EXPECT_FALSE(runWindow());

    // Without a connection nothing is sent, and the window still goes.
    connected = false;
    testRunner().StartTest(0);
    timers->advance(3000);
    runWindow()->Auswerten();
    EXPECT_EQ(sent.size(), 1);
    frmTools::instance().tmrFormUnloader_Timer();
    flushDeletes();
    EXPECT_FALSE(runWindow());
}

// A received duration of 31 seconds is kept as it is rather than rounded to whole minutes. After
// the countdown plus 30 seconds the run is still open and nothing has been sent, and the
// thirty-first second ends it and sends the 31.
TEST_F(AbqRoad, ParticipantRunLastsTheReceivedSecondsEvenWhenNotWholeMinutes)
{
    program().flags.ACClientMode = true;
    participantConfig = QStringLiteral("31;0;14;a;b;q;");
    testRunner().StartTest(0);
    frmABQ* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(abqModule().ABQDauer(), 31);
    timers->advance(3000 + 30 * 1000);
    EXPECT_FALSE(window->runEnded());
    EXPECT_TRUE(sent.isEmpty());
    timers->advance(1000);
    EXPECT_TRUE(window->runEnded());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:0;31;"))) << sent.first().toStdString();
}

// A frequency of 20000 is over the "Abstand" bound. The run is refused with a single message
// containing that bound's text, no window or dialog opens, both flags are cleared, and nothing is
// sent.
TEST_F(AbqRoad, ParticipantRefusesAnInvalidConfiguration)
{
    program().flags.ACClientMode = true;
    program().flags.PlanRunActive = true;
    participantConfig = QStringLiteral("480;0;20000;a;b;q;");
    testRunner().StartTest(0);
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(dialog());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(abqSettingsTable().setting(QStringLiteral("Abstand"))->aboveMessage));
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(program().flags.PlanRunActive);
    EXPECT_TRUE(sent.isEmpty());
}

// As instructor, OK sends the edited values as one configuration string instead of starting a run.
// Here 5 minutes becomes 300 seconds and the unchecked box becomes 0. The instructor controls are
// enabled again, and the settings file is left untouched.
TEST_F(AbqRoad, InstructorEditsAndViewsConfigurations)
{
    program().flags.ACServerMode = true;
    auto* edit = static_cast<frmABQStart*>(abqModule().GetStartForm());
    ASSERT_TRUE(edit);
    edit->SetACConfig({ QStringLiteral("480"), QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("a"),
        QStringLiteral("b"), QStringLiteral("q") });
    edit->txtDauer->setText(QStringLiteral("5"));
    edit->chkZeitAnzeigen->setChecked(false);
    edit->txtHaeufigkeit->setText(QStringLiteral("20"));
    edit->txtErkennen[0]->setText(QStringLiteral("x"));
    edit->txtErkennen[1]->setText(QStringLiteral("y"));
    edit->txtErkennen[2]->setText(QStringLiteral("z"));
    edit->cmdOK_Click();
    EXPECT_EQ(configs, QStringList { QStringLiteral("300;0;20;x;y;z;") });
    EXPECT_GE(instructorEnables, 1);
    EXPECT_FALSE(runWindow());
    EXPECT_EQ(IniFile(program().paths.SettingsFile).read(QStringLiteral("ABQ"), QStringLiteral("Dauer")),
        QString());
    flushDeletes();

    // View only: locked boxes, OK only closes; the close box hands back as well.
    auto* view = static_cast<frmABQStart*>(abqModule().GetStartForm());
    view->SetACConfig({ QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("x"),
                          QStringLiteral("y"), QStringLiteral("z") },
        true);
    EXPECT_TRUE(program().flags.ACConfigViewMode);
    EXPECT_EQ(view->txtDauer->text(), QStringLiteral("5"));
    EXPECT_TRUE(view->chkZeitAnzeigen->isChecked());
    EXPECT_TRUE(view->txtDauer->isReadOnly());
    EXPECT_FALSE(view->chkZeitAnzeigen->isEnabled());
    // A number field as received; a check field that is no number leaves the box.
    view->SetACConfig({ QStringLiteral("300"), QStringLiteral("on"), QStringLiteral("020"),
                          QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z") },
        true);
    EXPECT_EQ(view->txtHaeufigkeit->text(), QStringLiteral("020"));
    EXPECT_TRUE(view->chkZeitAnzeigen->isChecked());
    EXPECT_TRUE(view->txtHaeufigkeit->isReadOnly()) << "a/b/q locks its boxes";
    EXPECT_TRUE(view->txtErkennen[0]->isReadOnly());
    // In view mode OK skips the input checks, so the bad value raises no message and sends no
    // configuration. It only hands back to the instructor, with no main-window activation.
    view->txtHaeufigkeit->setText(QStringLiteral("2")); // would fail the checks
    const int enablesBefore = instructorEnables;
    view->cmdOK_Click();
    EXPECT_EQ(configs.size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_GT(instructorEnables, enablesBefore);
    EXPECT_EQ(activations, 0);
}

TEST_F(AbqRoad, ResultViewCloseBoxHandsBackToTheInstructor)
{
    program().flags.ACServerMode = true;
    // The four values fill, in order, the overall result, right, not recognised and false.
    auto* view = static_cast<frmABQAuswertung*>(abqModule().GetResultForm());
    view->SetResultValues({ QStringLiteral("85.71 %"), QStringLiteral("90 (85.7 %)"),
        QStringLiteral("10 (9.5 %)"), QStringLiteral("5 (4.8 %)") });
    EXPECT_TRUE(program().flags.ACResultViewMode);
    EXPECT_EQ(view->lblGesamtergebnis->text(), QStringLiteral("85.71 %"));
    EXPECT_EQ(view->lblRichtig->text(), QStringLiteral("90 (85.7 %)"));
    EXPECT_EQ(view->lblNichtErkannt->text(), QStringLiteral("10 (9.5 %)"));
    EXPECT_EQ(view->lblFalsch->text(), QStringLiteral("5 (4.8 %)"));
    view->show();
    // Closing a result view only re-enables the instructor. It neither ends a run nor activates
    // the main window.
    view->close();
    EXPECT_EQ(instructorEnables, 1);
    EXPECT_EQ(activations, 0) << "no CloseTest in result view";
    flushDeletes();
    EXPECT_FALSE(resultWindow());

    // Fewer values fill the labels they reach.
    auto* partial = static_cast<frmABQAuswertung*>(abqModule().GetResultForm());
    partial->SetResultValues({ QStringLiteral("12 %") });
    EXPECT_EQ(partial->lblGesamtergebnis->text(), QStringLiteral("12 %"));
    EXPECT_EQ(partial->lblRichtig->text(), QStringLiteral("0"));
    QTest::mouseClick(partial->cmdSchliessen, Qt::LeftButton);
    EXPECT_EQ(instructorEnables, 2);
    EXPECT_EQ(activations, 0);
}

TEST_F(AbqRoad, SheetHitTestingMatchesTheCellGrid)
{
    // Each cell's centre maps back to that cell, at both ends of the grid.
    EXPECT_EQ(AbqSheetView::cellAt(AbqSheetView::cellRect(0).center()), 0);
    EXPECT_EQ(AbqSheetView::cellAt(AbqSheetView::cellRect(AbqCellCount - 1).center()), AbqCellCount - 1);
    // Columns touch: the first pixel right of cell 0 is cell 1.
    const QRectF first = AbqSheetView::cellRect(0);
    // Columns touch, so half a pixel past the right edge of cell 0 already lands in cell 1.
    EXPECT_EQ(AbqSheetView::cellAt(QPointF(first.right() + 0.5, first.center().y())), 1);
    // In the band where rows 1 and 2 overlap the lower row takes the click.
    const QRectF below = AbqSheetView::cellRect(AbqColumns);
    // Rows overlap vertically. A point midway through the band shared by rows 1 and 2 goes to the
    // lower row's cell, index AbqColumns.
    ASSERT_LT(below.top(), first.bottom());
    EXPECT_EQ(
        AbqSheetView::cellAt(QPointF(first.center().x(), (below.top() + first.bottom()) / 2)), AbqColumns);
    // Points outside the grid, one near the top-left corner and one at the right edge, hit no cell
    // and give -1.
    EXPECT_EQ(AbqSheetView::cellAt(QPointF(5, 5)), -1);
    EXPECT_EQ(AbqSheetView::cellAt(QPointF(790, 300)), -1);
}

TEST_F(AbqRoad, RunWindowBuildsNothingWithoutARunAndDoesNotBlockTheNextStart)
{
    // With no run under way, startRun refuses, returns false and builds no window. This must not
    // stop the normal start that follows from opening a run window with its countdown going.
    program().flags.TestRunning = false;
    EXPECT_FALSE(abqModule().startRun(60));
    flushDeletes();
    EXPECT_FALSE(runWindow());
    QTest::mouseClick(startFromList()->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(runWindow());
    EXPECT_TRUE(runWindow()->tmrCountdown.isActive());
    // A second start while the run is under way leaves it alone.
    testRunner().StartTest(0);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    EXPECT_TRUE(runWindow()->isVisible());
}

// The sheet is kept as a picture and a mark redraws only its cell there: whatever a
// repaint asks for shows the sheet as a view drawing it afresh would, marks (also on rows
// that overlap, side by side and taken back) and the evaluation's colours included.
TEST(AbqSheetPicture, ARepaintShowsTheSheetAsDrawnAfresh)
{
    // A fixed seed makes every test run use the same sheet.
    SeededRandom random(20240611);
    const AbqTargets targets { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("q") };
    AbqSheet sheet(GenerateAbqSheet(14, targets, random));
    AbqSheetView view;
    view.setSheet(&sheet, targets);
    painted(view);
    // Builds a new view on the same sheet, copies whether the evaluation is shown, and paints it
    // whole as the reference picture.
    const auto afresh = [&] {
        AbqSheetView again;
        again.setSheet(&sheet, targets);
        if (view.evaluationShown())
            again.showEvaluation();
        return painted(again);
    };
    // As the window asks after a mark: the cell and 2 pixels around it.
    const QRect markedCell = AbqSheetView::cellRect(AbqColumns).toAlignedRect().adjusted(-2, -2, 2, 2);
    // The first cells of rows 1 and 2 bound the vertical band the two rows share. That band spans
    // the whole 800-pixel width, from the lower row's top to the upper row's bottom inclusive.
    const QRectF upper = AbqSheetView::cellRect(0), lower = AbqSheetView::cellRect(AbqColumns);
    const struct {
        const char* name;
        QRegion region;
    } repaints[] = {
        { "a marked cell", markedCell },
        { "the band where two rows overlap",
            QRect(0, int(lower.top()), 800, int(upper.bottom()) - int(lower.top()) + 1) },
        { "two pieces", QRegion(0, 0, 125, 125) + QRegion(675, 475, 125, 125) },
        { "the whole sheet", view.rect() },
    };
    // Repaints only each listed region on the kept view and compares the pixels inside that region
    // with the freshly drawn reference.
    const auto expectAfresh = [&](const char* when) {
        const QImage expected = afresh();
        for (const auto& repaint : repaints)
            EXPECT_TRUE(SamePixels(painted(view, repaint.region), expected, repaint.region))
                << when << ", " << repaint.name;
    };

    // A cell over a tall letter, whose top reaches into the band the two rows share.
    int overTall = 2 * AbqColumns;
    while (!QStringLiteral("bdfhklt").contains(sheet.letter(overTall + AbqColumns)))
        ++overTall;
    // The marks cover neighbours in a row, cells in both overlapping rows, the pair over a tall
    // letter, and the last cell.
    for (int i : { 0, 1, AbqColumns, AbqColumns + 1, 2 * AbqColumns + 1, overTall, AbqCellCount - 1 })
        sheet.toggle(i);
    expectAfresh("marked");
    // Toggling a marked cell again takes the mark back, and the picture has to lose it.
    sheet.toggle(AbqColumns);
    sheet.toggle(overTall);
    expectAfresh("two marks taken back");
    view.showEvaluation();
    expectAfresh("evaluated");
}

// On the screen a click marks its cell: the repaint it asks for shows the mark, and
// the sheet as a view drawing it afresh would.
TEST_F(AbqRoad, AMarkShowsOnTheScreen)
{
    // A 60-second run with the clock shown. Advancing 3000 ms ends the countdown, so the sheet
    // takes clicks.
    writeSettings(60, 14, true);
    frmABQStart* start = startFromList();
    ASSERT_TRUE(start);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmABQ* window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_FALSE(window->inputBlocked());
    const QImage before = onScreen(*window);
    ASSERT_FALSE(before.isNull());

    // The cells include neighbours in one row and in the two overlapping rows, so one mark's
    // repaint could spoil another.
    const int cells[] = { 0, AbqColumns, AbqColumns + 1, 777 };
    for (int i : cells)
        clickWindowAt(window, cellCentre(window, i));
    const QImage after = onScreen(*window);
    for (int i : cells) {
        ASSERT_TRUE(window->sheet().isMarked(i));
        // Converts the cell from sheet coordinates into window coordinates by the position of the
        // sheet picture, then checks that the screen changed there.
        const QRect cell = AbqSheetView::cellRect(i).toAlignedRect().translated(window->picHintergrund->pos());
        EXPECT_FALSE(SamePixels(after, before, cell)) << "cell " << i << " shows no mark";
    }
    // The whole sheet area on screen, of size OuterSize, must match a new view drawing the same
    // sheet with no evaluation.
    AbqSheetView afresh;
    const AbqTargets targets { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("q") };
    afresh.setSheet(&window->sheet(), targets);
    EXPECT_TRUE(SamePixels(after.copy(QRect(window->picHintergrund->pos(), AbqSheetView::OuterSize)),
        painted(afresh), afresh.rect()));
}
