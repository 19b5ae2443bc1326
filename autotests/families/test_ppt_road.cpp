// Whole dice folding runs through the shared road: settings dialog, tasks answered by
// clicking the answer buttons, the pause between tasks, feedback, evaluation, result
// window, booking and the instructor's configurations.
#include "FamilyRoadFixture.h"

#include "families/ppt/PptSettings.h"
#include "families/ppt/frmPPT.h"
#include "families/ppt/frmPPTAuswertung.h"
#include "families/ppt/frmPPTStart.h"
#include "families/ppt/modPPT.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::test;

namespace {

// Family number under which the run list and the result store know this test.
constexpr int16 PPT = 13;

frmPPTStart* dialog()
{
    return pptModule().startWindow();
}
frmPPT* runWindow()
{
    return pptModule().runWindowPPT();
}
frmPPTAuswertung* resultWindow()
{
    return pptModule().resultWindowPPT();
}

// Road fixture that also closes the dice folding module when families are closed, so its windows
// go with the rest.
class PptRoad : public FamilyRoad {
protected:
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        pptModule().CloseTest();
    }

    // Clicks the button of the right cube, or of a wrong one, on the screen.
    static void answer(frmPPT* window, bool right)
    {
        ASSERT_TRUE(window->task());
        const int correct = window->CorrectDie();
        // A wrong answer clicks the next slot, wrapping from 4 to 0, so it never hits the right
        // cube.
        const int index = right ? correct : (correct + 1) % 5;
        // A real mouse click on the button, so the window's own answer handling runs, disabled
        // state included.
        QTest::mouseClick(window->cmdEingabe[std::size_t(index)], Qt::LeftButton);
    }

    // One answer and the pause after it, so that the next task is on show.
    void answerAndWait(frmPPT* window, bool right)
    {
        answer(window, right);
        // A feedback message box runs inside the click; advancing the fake timers by the pause
        // afterwards brings up the next task.
        timers->advance(frmPPT::PauseBetweenTasksMs);
    }
};

bool blackAt(const QImage& image, int x, int y)
{
    // A pixel counts as a dot when its grey level is under 64.
    return qGray(image.pixel(x, y)) < 64;
}

} // namespace

// A full run with the defaults: 5 minutes, every category, simplification off, feedback on. Twelve
// right and three wrong answers give the scores worked through in the logic tests.
TEST_F(PptRoad, RunWithFeedbackIsPaintedScoredAndBooked)
{
    startFromList(PPT);
    frmPPTStart* start = dialog();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Dice Folding Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("5"));
    for (QCheckBox* box : start->chkArt)
        EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(start->chkGleicheLage->isChecked());
    EXPECT_TRUE(start->chkLoesungAnzeigen->isChecked());
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/ppt_start.png")));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // The dialog stores the 5 minutes as 300 seconds.
    EXPECT_EQ(readIni(QStringLiteral("PPT"), ppt_keys::Duration), QStringLiteral("300"));

    frmPPT* window = runWindow();
    ASSERT_TRUE(window);
    // Both drawn buttons must exist; 1602 is the one the pause test uses as Exit.
    ASSERT_TRUE(FindButton(window, 1601));
    ASSERT_TRUE(FindButton(window, 1602));
    // The 705 × 505 background is centred in the window.
    EXPECT_EQ(window->picHintergrund->pos(),
        QPoint((window->width() - 705) / 2, (window->height() - 505) / 2));
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("5:00"));
    EXPECT_FALSE(window->cmdEingabe[0]->isVisible()) << "no task during the countdown";
    // Tasks appear only after the 3000 ms countdown.
    timers->advance(3000);
    ASSERT_TRUE(window->task());
    for (QPushButton* button : window->cmdEingabe)
        EXPECT_TRUE(button->isVisible() && button->isEnabled());
    // Slot 4 is labelled as the fifth die; its fixed geometry pins the layout.
    EXPECT_EQ(window->cmdEingabe[4]->text(), QStringLiteral("Dice 5"));
    EXPECT_EQ(window->cmdEingabe[4]->geometry(), QRect(536, 280, 113, 41));

    // The net's and the cubes' dots are painted where the task puts them.
    const PptTask task = *window->task();
    const QImage picture = window->picHintergrund->grab().toImage();
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/ppt_run.png")));
    // Each net square's nine cells are sampled 4 pixels inside the dot's place and must be black
    // exactly where the face has a dot. Both counts must be nonzero, so dots and blanks are both
    // checked.
    int netDots = 0, netBlanks = 0;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            const int face = task.grid[std::size_t(x)][std::size_t(y)];
            if (face == 0)
                continue;
            const PptPoint square = PptSquarePlace(task.grid, x, y);
            for (int cell = 0; cell < 9; ++cell) {
                const PptPoint dot = PptNetDotOffset(cell);
                const bool dotted = task.facePattern[std::size_t(face)][std::size_t(cell)];
                EXPECT_EQ(blackAt(picture, square.x + dot.x + 4, square.y + dot.y + 4), dotted)
                    << "face " << face << " cell " << cell;
                ++(dotted ? netDots : netBlanks);
            }
        }
    }
    EXPECT_GT(netDots, 0);
    EXPECT_GT(netBlanks, 0);
    for (int slot = 0; slot < 5; ++slot) {
        const PptCube& cube = task.cubes[std::size_t(slot)];
        const QPoint at = PptTaskView::cubePlace(slot);
        for (int cell = 0; cell < 9; ++cell) {
            const PptPoint front = PptCubeDotOffset(PptFaceKind::Front, cell);
            EXPECT_EQ(blackAt(picture, at.x() + front.x + 4, at.y() + front.y + 4), cube.front[std::size_t(cell)]);
            const PptPoint top = PptCubeDotOffset(PptFaceKind::Top, cell);
            // The top and right faces are sampled at their own offsets, (4, 2) and (2, 5), instead
            // of (4, 4).
            EXPECT_EQ(blackAt(picture, at.x() + top.x + 4, at.y() + top.y + 2), cube.top[std::size_t(cell)]);
            const PptPoint right = PptCubeDotOffset(PptFaceKind::Right, cell);
            EXPECT_EQ(blackAt(picture, at.x() + right.x + 2, at.y() + right.y + 5), cube.right[std::size_t(cell)]);
        }
    }

    // A wrong answer names the right die while the clock stands still.
    QStringList clockAtMessage;
    // While the message box is open, 5 seconds of timers pass and the clock is read; it must still
    // show 5:00.
    context.messageBox = [&](QWidget*, BoxIcon icon, const QString& text) {
        recordMessage(icon, text);
        timers->advance(5000);
        clockAtMessage << window->lblZeit->text();
    };
    const int correct = window->CorrectDie();
    answerAndWait(window, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(),
        QStringLiteral("Your input was wrong.\nThe right solution is dice %1.").arg(correct + 1));
    // The clock stood for the whole message, so none of those 5000 ms counted.
    EXPECT_EQ(clockAtMessage, QStringList { QStringLiteral("5:00") });
    // The 500 ms pause after the answer plus these 500 ms make the first full second.
    timers->advance(500);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("4:59")) << "the clock runs on after OK";

    // Fifteen answers in all, three of them wrong, and each wrong one shows feedback.
    for (int i = 0; i < 12; ++i)
        answerAndWait(window, true);
    answerAndWait(window, false);
    answerAndWait(window, false);
    EXPECT_EQ(messages.size(), 3);
    EXPECT_EQ(window->RightCount(), 12);
    EXPECT_EQ(window->WrongCount(), 3);

    // Letting the whole 300 s run out ends the run.
    timers->advance(300000);
    ASSERT_TRUE(window->runEnded());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:00"));

    frmPPTAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("12 (80 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("3 (20 %)"));
    EXPECT_EQ(result->lblDurchschnittlZeit->text(), QStringLiteral("20 sec (100 %)"));
    // Twice the 80 % right share plus the 100 % time score for 20 s a task, divided by three.
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("86.67 %"));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/ppt_result.png")));
    ASSERT_EQ(resultStore().StatRunCount(PPT), 1);
    EXPECT_EQ(resultStore().StatRunDuration(PPT, 0), 300);
    // The store keeps the overall unrounded, 260 / 3.
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(PPT, 0), float(260.0 / 3));
    EXPECT_EQ(detailUpdates, 1);

    // Closing the result window ends the test and brings the main window back once.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);
    // Runs pending deletions, after which both windows are gone.
    flushDeletes();
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(resultWindow());
}

// Between two tasks the answer buttons are disabled and clicks are ignored, while the
// window goes on: the clock ticks and Exit ends the run at once.
TEST_F(PptRoad, PauseBetweenTasksTakesNoAnswerButKeepsTheWindowGoing)
{
    // A 60-second run.
    writeIni(QStringLiteral("PPT"), ppt_keys::Duration, QStringLiteral("60"));
    startFromList(PPT);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmPPT* window = runWindow();
    ASSERT_TRUE(window);
    // Clicks during the countdown do nothing.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(600, 300));
    // One millisecond short of the countdown: still no task.
    timers->advance(2999);
    EXPECT_FALSE(window->task());
    timers->advance(1);
    ASSERT_TRUE(window->task());

    timers->advance(700); // 300 ms before the clock's first tick
    answer(window, true);
    // The answer removes the task at once. The buttons stay visible but disabled, so the click
    // below is not counted.
    EXPECT_FALSE(window->task()) << "the task is taken away at once";
    for (QPushButton* button : window->cmdEingabe) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(button->isEnabled());
    }
    QTest::mouseClick(window->cmdEingabe[0], Qt::LeftButton);
    EXPECT_EQ(window->RightCount(), 1);
    EXPECT_EQ(window->WrongCount(), 0);
    // 1000 ms after the task appeared the clock makes its first tick, even though the pause is
    // still running.
    timers->advance(300);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:59")) << "the clock ticks during the pause";
    EXPECT_FALSE(window->task());
    timers->advance(199);
    EXPECT_FALSE(window->task());
    // The next task comes 500 ms after the answer (300 + 199 + 1).
    timers->advance(1);
    ASSERT_TRUE(window->task());
    for (QPushButton* button : window->cmdEingabe)
        EXPECT_TRUE(button->isEnabled());

    // Exit in the middle of the next pause evaluates with the seconds used, and no task
    // follows.
    timers->advance(1800); // 57 s left
    // The wrong answer shows feedback, which the fixture records; Exit (1602) then ends the run in
    // the middle of the pause.
    answer(window, false);
    EXPECT_EQ(messages.size(), 1);
    ButtonClick(window, 1602);
    ASSERT_TRUE(window->runEnded());
    timers->advance(1000);
    EXPECT_FALSE(window->task());
    ASSERT_EQ(resultStore().StatRunCount(PPT), 1);
    // The booked time is the 3 s the clock ran. One right of 2 answers is 50 %, and 3 s over 2
    // answers shows as 2 s.
    EXPECT_EQ(resultStore().StatRunDuration(PPT, 0), 3);
    EXPECT_EQ(resultWindow()->lblRichtig->text(), QStringLiteral("1 (50 %)"));
    EXPECT_EQ(resultWindow()->lblDurchschnittlZeit->text(), QStringLiteral("2 sec (100 %)"));
}

// Simplification keeps every cube's front face as upright as on the net and caps the
// result at four fifths; without feedback a wrong answer shows nothing.
TEST_F(PptRoad, SimplificationWithoutFeedback)
{
    startFromList(PPT);
    frmPPTStart* start = dialog();
    // Clears every category, then allows only category 6, which yields nets 10 and 11.
    // Simplification is switched on and feedback off.
    QTest::mouseClick(start->cmdEntfernen, Qt::LeftButton);
    QTest::mouseClick(start->chkArt[6], Qt::LeftButton);
    QTest::mouseClick(start->chkGleicheLage, Qt::LeftButton);
    QTest::mouseClick(start->chkLoesungAnzeigen, Qt::LeftButton);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // The dialog stores the choices before the run starts.
    EXPECT_EQ(readIni(QStringLiteral("PPT"), ppt_keys::Layer(0)), QStringLiteral("0"));
    EXPECT_EQ(readIni(QStringLiteral("PPT"), ppt_keys::Layer(6)), QStringLiteral("1"));
    EXPECT_EQ(readIni(QStringLiteral("PPT"), ppt_keys::Simplification), QStringLiteral("1"));
    frmPPT* window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000);
    // Twenty tasks, the first answered wrongly. With simplification, no cube has its front turned.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(window->task());
        const PptTask& task = *window->task();
        EXPECT_TRUE(task.netType == 10 || task.netType == 11) << task.netType;
        for (const PptCube& cube : task.cubes)
            EXPECT_EQ(cube.frontTurn, 0);
        answerAndWait(window, i != 0);
    }
    EXPECT_TRUE(messages.isEmpty()) << "no feedback";
    timers->advance(300000);
    ASSERT_TRUE(window->runEnded());
    // 19 of 20 right in 300 s: 15 s a task; (2 x 95 + 100) / 3 x 0.8.
    EXPECT_EQ(resultWindow()->lblGesamtergebnis->text(), QStringLiteral("77.33 %"));
}

TEST_F(PptRoad, DialogChecksAndInstructorConfigurations)
{
    startFromList(PPT);
    frmPPTStart* start = dialog();
    // An emptied duration field is refused on OK.
    start->txtDauer->clear();
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("You have to input something."));
    // A non-digit is refused as soon as it is typed, and the field is emptied.
    QTest::keyClicks(start->txtDauer, QStringLiteral("1."));
    EXPECT_EQ(messages.last(), QStringLiteral("There are only numbers allowed for input."));
    EXPECT_TRUE(start->txtDauer->text().isEmpty());
    // Zero minutes are below the one-minute floor.
    QTest::keyClicks(start->txtDauer, QStringLiteral("000"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("The test must take at least 1 minute."));
    // 101 minutes are over the 100-minute cap.
    QTest::keyClicks(start->txtDauer, QStringLiteral("101"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), QStringLiteral("The duration is only allowed to be maximal 100 minutes."));

    // No category: refused, the first category to hand, nothing stored.
    QTest::keyClicks(start->txtDauer, QStringLiteral("10"));
    // Clears every category box, leaving a valid duration but no category.
    QTest::mouseClick(start->cmdEntfernen, Qt::LeftButton);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages.last(), PptNoCategoryMessage());
    // Focus goes to the first category box, no run window opens and no duration is written to the
    // settings file.
    EXPECT_EQ(start->focusWidget(), start->chkArt[0]);
    EXPECT_FALSE(runWindow());
    EXPECT_TRUE(readIni(QStringLiteral("PPT"), ppt_keys::Duration).isEmpty());
    // Checks every category box again.
    QTest::mouseClick(start->cmdSetzen, Qt::LeftButton);
    for (QCheckBox* box : start->chkArt)
        EXPECT_TRUE(box->isChecked());

    // Restore defaults, then the close box: no run, the main window back.
    QTest::mouseClick(start->chkGleicheLage, Qt::LeftButton);
    // Restores the defaults, undoing the simplification click.
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("5"));
    EXPECT_FALSE(start->chkGleicheLage->isChecked());
    EXPECT_TRUE(start->chkLoesungAnzeigen->isChecked());
    // Closing the dialog starts no run and gives the main window back once.
    start->close();
    flushDeletes();
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);

    // The instructor edits a configuration: 10 minutes, category 2 off, simplification
    // on, feedback off.
    program().flags.ACServerMode = true;
    // With server mode on, the start form edits a configuration instead of starting a run.
    auto* edit = static_cast<frmPPTStart*>(pptModule().GetStartForm());
    // Splitting on ';' leaves an empty entry after the trailing separator; mid(0, 12) keeps the 12
    // fields.
    edit->SetACConfig(QStringLiteral("300;1;1;1;1;1;1;1;1;1;0;1;").split(QLatin1Char(';')).mid(0, 12));
    edit->txtDauer->setText(QStringLiteral("10"));
    QTest::mouseClick(edit->chkArt[1], Qt::LeftButton);
    QTest::mouseClick(edit->chkGleicheLage, Qt::LeftButton);
    QTest::mouseClick(edit->chkLoesungAnzeigen, Qt::LeftButton);
    QTest::mouseClick(edit->cmdOK, Qt::LeftButton);
    // Ten minutes become 600 s, category 1 goes to 0, simplification to 1 and feedback to 0. The
    // configuration is handed on and no run starts.
    EXPECT_EQ(configs, QStringList { QStringLiteral("600;1;0;1;1;1;1;1;1;1;1;0;") });
    EXPECT_FALSE(runWindow());
    flushDeletes();

    auto* view = static_cast<frmPPTStart*>(pptModule().GetStartForm());
    // With the second argument true the configuration is only shown: 120 s appear as 2 minutes,
    // and no control can be changed.
    view->SetACConfig(QStringLiteral("120;0;1;0;0;0;0;0;0;1;1;0;").split(QLatin1Char(';')).mid(0, 12), true);
    EXPECT_EQ(view->txtDauer->text(), QStringLiteral("2"));
    EXPECT_TRUE(view->txtDauer->isReadOnly());
    EXPECT_TRUE(view->chkArt[1]->isChecked());
    EXPECT_FALSE(view->chkArt[0]->isChecked());
    for (QCheckBox* box : view->chkArt)
        EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(view->chkGleicheLage->isEnabled());
    EXPECT_FALSE(view->chkLoesungAnzeigen->isEnabled());
    // In this mode OK hands on no configuration.
    QTest::mouseClick(view->cmdOK, Qt::LeftButton);
    EXPECT_EQ(configs.size(), 1) << "view only: OK only closes";
}

// The run aborted while the solution is on show: nothing of it goes on afterwards.
TEST_F(PptRoad, AbortWhileTheSolutionIsShownResumesNothing)
{
    startFromList(PPT);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmPPT* window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000);
    // The message box aborts the test from inside the feedback, before the answer's handling has
    // returned.
    context.messageBox = [&](QWidget*, BoxIcon icon, const QString& text) {
        recordMessage(icon, text);
        testRunner().AbortTest(PPT);
    };
    // Copied before answering so its patterns can be compared afterwards.
    const PptTask answered = *window->task();
    answer(window, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(program().flags.TestRunning);
    // Before the event loop's next pass unloads the window: nothing of the run goes on.
    ASSERT_TRUE(window->task());
    // The task answered is still on show, so no next task was drawn.
    EXPECT_EQ(window->task()->facePattern, answered.facePattern) << "no next task";
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("5:00")) << "the clock stays stopped";
    // The abort leaves no timer running.
    EXPECT_EQ(timers->activeCount(), 0) << "a timer of the aborted run runs";
    // Even after 400 s of fake time, no run is booked.
    timers->advance(400000);
    EXPECT_EQ(resultStore().StatRunCount(PPT), 0);
    flushDeletes();
    // Once pending deletions run, the window is gone.
    EXPECT_FALSE(runWindow());
}
