// Whole dice arithmetic runs through the shared road: settings dialog, dice tasks and
// their circles clicked on the screen, feedback, the dice-count policies, evaluation,
// result window with its chart, booking and the seminar modes.
#include "FamilyRoadFixture.h"

#include "families/common/NumberText.h"

#include "families/wsu/WsuScoring.h"
#include "families/wsu/frmWSu.h"
#include "families/wsu/frmWSuAuswertung.h"
#include "families/wsu/frmWSuStart.h"
#include "families/wsu/modWSu.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace cv;
using namespace cv::test;

namespace {

// Each accessor asks the WSu module for the window it holds right now. After a run is closed and
// deletions are flushed, the tests expect these to return null, so the tests call them again
// instead of keeping the pointer.
frmWSuStart* dialog()
{
    return wsuModule().startWindow();
}
frmWSu* runWindow()
{
    return wsuModule().runWindowWSu();
}
frmWSuAuswertung* resultWindow()
{
    return wsuModule().resultWindowWSu();
}

class WsuRoad : public FamilyRoad {
protected:
    // Runs the shared closing first and then closes the WSu module's test as well.
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        wsuModule().CloseTest();
    }
};

// The circle of the current task that is right (`right`) or wrong.
int circleOf(const frmWSu* window, bool right)
{
    // A task with n dice offers n + 1 circles (three dice show four, as the first run checks),
    // hence the inclusive bound. The first circle whose rightness matches is returned, and -1 when
    // none does.
    const WsuTask& task = window->task();
    for (int i = 0; i <= task.dice; ++i)
        if (task.rightCircle(i) == right)
            return i;
    return -1;
}

// Clicks, on the screen, a right or a wrong circle of the task shown.
void answer(frmWSu* window, bool right)
{
    // The index is asserted before it picks a button, so a task without a matching circle fails
    // the test instead of indexing with -1.
    const int index = circleOf(window, right);
    ASSERT_GE(index, 0);
    QTest::mouseClick(window->imgButton[std::size_t(index)], Qt::LeftButton);
}

} // namespace

TEST_F(WsuRoad, DiceRunWithFeedbackIsScoredChartedAndBooked)
{
    // List entry 15 opens the settings dialog on its defaults: 8 minutes, 3 dice, the first side
    // option and feedback on.
    startFromList(15);
    frmWSuStart* start = dialog();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Dice Arithmetic Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_EQ(start->selectedAnzahl(), 3);
    EXPECT_EQ(start->selectedMarkieren(), 0);
    EXPECT_TRUE(start->chkFeedback->isChecked());
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/wsu_start.png")));
    // OK writes the chosen values to the WSu section of the settings file, where the dice count
    // and the feedback flag are read back as text.
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("WSu"), wsu_keys::Anzahl), QStringLiteral("3"));
    EXPECT_EQ(readIni(QStringLiteral("WSu"), wsu_keys::Feedback), QStringLiteral("1"));

    frmWSu* window = runWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(FindButton(window, 1801));
    ASSERT_TRUE(FindButton(window, 1802));
    // The 1000 by 600 background is centred in the run window.
    EXPECT_EQ(window->picHintergrund->pos(),
        QPoint((window->width() - 1000) / 2, (window->height() - 600) / 2));
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("8:00"));
    EXPECT_FALSE(window->imgButton[0]->isVisible()) << "no task during the countdown";
    // The first 3000 ms are the countdown; only after them is the first task drawn and its circles
    // shown.
    timers->advance(3000);
    ASSERT_EQ(window->task().dice, 3);
    EXPECT_EQ(window->testminuten(), 8);
    // Three dice and four circles at their places.
    EXPECT_EQ(window->imgWuerfel[0]->pos(), QPoint(211, 202));
    EXPECT_EQ(window->imgWuerfel[2]->pos(), QPoint(515, 202));
    EXPECT_EQ(window->imgButton[3]->pos(), QPoint(706, 354));
    EXPECT_TRUE(window->imgButton[3]->isVisible());
    EXPECT_FALSE(window->imgButton[4]->isVisible());
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/wsu_run.png")));

    // A wrong answer shows the right circles in red while its message is open.
    std::vector<WsuCircleLook> looksAtMessage;
    // The hook records each feedback text and also snapshots the look of every circle of the
    // current task while the message is open, which is how the reveal is observed.
    context.messageBox = [&](QWidget*, BoxIcon icon, const QString& text) {
        recordMessage(icon, text);
        for (int i = 0; i <= window->task().dice; ++i)
            looksAtMessage.push_back(window->imgButton[std::size_t(i)]->look());
    };

    // Answers from here fall in the run's first minute, which the per-minute table keeps at index
    // 7, as checked below.
    timers->advance(1000); // minute 1
    for (int i = 0; i < 36; ++i)
        answer(window, true);
    EXPECT_EQ(messages.last(), QStringLiteral("Input is right."));
    // The task is copied first, because answering replaces it and the reveal must be checked
    // against the circles of the task that was answered.
    const WsuTask before = window->task();
    looksAtMessage.clear();
    answer(window, false);
    EXPECT_EQ(messages.last(), QStringLiteral("Input is wrong."));
    for (int i = 0; i <= before.dice; ++i)
        if (before.rightCircle(i)) {
            EXPECT_EQ(looksAtMessage[std::size_t(i)], WsuCircleLook::Revealed) << i;
        }
    for (int i = 0; i < 3; ++i)
        answer(window, false);
    // 36 right and 4 wrong answers give 40 feedback messages.
    EXPECT_EQ(messages.size(), 40);
    EXPECT_EQ(window->richtigeEingaben(), 36);
    EXPECT_EQ(window->falscheEingaben(), 4);
    EXPECT_EQ(window->wuerfelGesamt(), 123) << "41 tasks of 3 dice";
    EXPECT_EQ(window->richtigeProMinute()[7], 36);

    // The 1 s and 479 s together make the 480 s of 8 minutes, so the run is over; a later click
    // changes nothing.
    timers->advance(479000);
    ASSERT_TRUE(window->runEnded());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:00"));
    answer(window, true);
    EXPECT_EQ(window->richtigeEingaben(), 36) << "no answer after the end";

    frmWSuAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->lblWuerfelanzahl->text(), QStringLiteral("3"));
    // The shares are of the 40 inputs: 36 is 90 % and 4 is 10 %. 40 inputs over 8 minutes are 5
    // per minute.
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("36 (90 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("4 (10 %)"));
    EXPECT_EQ(result->lblEingabenProMinute->text(), QStringLiteral("5"));
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("67.5 %"));
    EXPECT_EQ(result->lblMaxEingaben->text(), QStringLiteral("In minute 1 there were done most of the inputs ( 36 )."));
    // The chart has one line per minute of the 8-minute run.
    ASSERT_EQ(result->picGraph->lines().size(), 8u);
    EXPECT_DOUBLE_EQ(result->picGraph->lines()[0].y1(), 30);
    EXPECT_DOUBLE_EQ(result->picGraph->lines()[1].y1(), 1455 - 30);
    EXPECT_FALSE(result->lblGraphAC->isVisible());
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/wsu_result.png")));
    // The run is booked once under test 15 with its full 480 seconds and its overall result, and
    // the details view is refreshed once.
    ASSERT_EQ(resultStore().StatRunCount(15), 1);
    EXPECT_EQ(resultStore().StatRunDuration(15, 0), 480);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(15, 0), 67.5f);
    EXPECT_EQ(detailUpdates, 1);

    // Closing the result window ends the test and reactivates the caller once. After the deferred
    // deletions run, neither window is left.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);
    flushDeletes();
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(resultWindow());
}

TEST_F(WsuRoad, RisingDiceAndExitBooksTheSecondsUsed)
{
    startFromList(15);
    // The first dice-count option makes the count rise as time is used; feedback off means no
    // message appears.
    QTest::mouseClick(dialog()->optAnzahlWuerfel[0], Qt::LeftButton);
    dialog()->chkFeedback->setChecked(false);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmWSu* window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000);
    EXPECT_EQ(window->task().dice, 2);
    // After the countdown and 119 s, 361 of the 480 s are left and tasks still have 2 dice. One
    // second later, at 360 s left, the next task has 3.
    timers->advance(119000); // 361 s left
    answer(window, true);
    EXPECT_EQ(window->task().dice, 2);
    timers->advance(1000); // 360 s left
    answer(window, false);
    EXPECT_EQ(window->task().dice, 3);
    EXPECT_FALSE(window->imgButton[4]->isVisible());
    EXPECT_TRUE(window->imgButton[3]->isVisible());
    // From 120 s left, the count rises by one with each new task: 3, then 4, then 5.
    timers->advance(240000); // 120 s left: one step per task
    answer(window, true);
    EXPECT_EQ(window->task().dice, 4);
    answer(window, true);
    EXPECT_EQ(window->task().dice, 5);
    EXPECT_TRUE(messages.isEmpty()) << "no feedback";
    EXPECT_EQ(window->wuerfelGesamt(), 2 + 2 + 3 + 4 + 5);

    // Button 1802 ends the run early. The booking holds the seconds used, 119 + 1 + 240 = 360, not
    // the 480 set, and 3 right of 4 answers are 75 %.
    ButtonClick(window, 1802);
    EXPECT_TRUE(window->runEnded());
    ASSERT_EQ(resultStore().StatRunCount(15), 1);
    EXPECT_EQ(resultStore().StatRunDuration(15, 0), 360);
    EXPECT_EQ(resultWindow()->lblRichtig->text(), QStringLiteral("3 (75 %)"));
}

// The clock goes on while a feedback message is open; an answer whose message outlasts
// the run is not counted and brings no new task.
TEST_F(WsuRoad, AnswerWhoseMessageOutlastsTheRunIsNotCounted)
{
    // The settings are written before the list entry opens, so the dialog starts from these stored
    // values, among them a 60-second duration and feedback on.
    writeIni(QStringLiteral("WSu"), wsu_keys::Dauer, QStringLiteral("60"));
    writeIni(QStringLiteral("WSu"), wsu_keys::Feedback, QStringLiteral("1"));
    writeIni(QStringLiteral("WSu"), wsu_keys::Anzahl, QStringLiteral("2"));
    writeIni(QStringLiteral("WSu"), wsu_keys::Markieren, QStringLiteral("0"));
    startFromList(15);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmWSu* window = runWindow();
    timers->advance(3000);
    // This hook moves the clock a full minute while the message is open, so the run ends before
    // the answer returns.
    context.messageBox = [&](QWidget*, BoxIcon icon, const QString& text) {
        recordMessage(icon, text);
        timers->advance(60000);
    };
    // The task is copied so the test can show that no new task came: the faces stay the same.
    const WsuTask task = window->task();
    answer(window, true);
    ASSERT_TRUE(window->runEnded());
    EXPECT_EQ(window->richtigeEingaben(), 0);
    EXPECT_EQ(window->task().faces, task.faces);
    EXPECT_EQ(resultWindow()->lblRichtig->text(), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(resultStore().StatRunCount(15), 1);
}

TEST_F(WsuRoad, DialogChecksAndInstructorConfigurations)
{
    // 90 seconds is not a whole number of minutes; the dialog shows it as 1.5 in the program's
    // number format. With no Feedback key, the box starts unchecked.
    writeIni(QStringLiteral("WSu"), wsu_keys::Dauer, QStringLiteral("90"));
    startFromList(15);
    frmWSuStart* start = dialog();
    // 90 seconds shows as the minutes they make, without a message.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(start->txtDauer->text(), StandardNumberText(1.5));
    EXPECT_FALSE(start->chkFeedback->isChecked()) << "Dauer present, Feedback missing: off";
    // The checks come in order: empty, non-digits, below 1 minute, above 100 minutes. Non-digits
    // are refused while typing and the box is cleared, and no check opens a run.
    start->txtDauer->clear();
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), QStringLiteral("You have to input something."));
    start->txtDauer->setFocus();
    QTest::keyClicks(start->txtDauer, QStringLiteral("1x"));
    EXPECT_EQ(messages.last(), QStringLiteral("There are only numbers allowed for input."));
    EXPECT_TRUE(start->txtDauer->text().isEmpty());
    start->txtDauer->setText(QStringLiteral("0"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), QStringLiteral("The test must take at least 1 minute."));
    start->txtDauer->setText(QStringLiteral("101"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), QStringLiteral("The duration is only allowed to be maximal 100 minutes."));
    EXPECT_FALSE(runWindow());

    // Restore defaults selects the front side; then 100 minutes, 5 dice, back side.
    QTest::mouseClick(start->optMarkieren[1], Qt::LeftButton);
    // Restore defaults resets all four choices, including the side chosen just before.
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_EQ(start->selectedAnzahl(), 3);
    EXPECT_EQ(start->selectedMarkieren(), 0);
    EXPECT_TRUE(start->chkFeedback->isChecked());
    start->txtDauer->setText(QStringLiteral("100"));
    QTest::mouseClick(start->optAnzahlWuerfel[5], Qt::LeftButton);
    QTest::mouseClick(start->optMarkieren[1], Qt::LeftButton);
    EXPECT_FALSE(start->optMarkieren[0]->isChecked()) << "the two groups are exclusive each";
    EXPECT_EQ(start->selectedAnzahl(), 5);
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    ASSERT_TRUE(runWindow());
    // The duration is stored in seconds: 100 minutes become 6000.
    EXPECT_EQ(readIni(QStringLiteral("WSu"), wsu_keys::Dauer), QStringLiteral("6000"));
    EXPECT_EQ(readIni(QStringLiteral("WSu"), wsu_keys::Markieren), QStringLiteral("1"));
    timers->advance(3000);
    EXPECT_EQ(runWindow()->task().dice, 5);
    // Aborting and flushing deletions clears the run before the instructor modes are tried.
    testRunner().AbortTest(15);
    flushDeletes();

    program().flags.ACServerMode = true;
    // In server mode the start form edits a configuration: the received 600 s shows as 10 minutes,
    // and OK records the string instead of starting a run.
    auto* edit = static_cast<frmWSuStart*>(wsuModule().GetStartForm());
    // The trailing separator leaves an empty fifth item, so only the first four fields are passed.
    edit->SetACConfig(QStringLiteral("600;0;0;1;").split(QLatin1Char(';')).mid(0, 4));
    EXPECT_EQ(edit->txtDauer->text(), QStringLiteral("10"));
    edit->cmdOK_Click();
    EXPECT_EQ(configs, QStringList { QStringLiteral("600;0;0;1;") });
    EXPECT_FALSE(runWindow());
    flushDeletes();

    auto* view = static_cast<frmWSuStart*>(wsuModule().GetStartForm());
    // The extra argument opens the form for viewing only: the choices are disabled, the duration
    // is read-only, and OK closes without recording another configuration.
    view->SetACConfig(QStringLiteral("300;1;1;0;").split(QLatin1Char(';')).mid(0, 4), true);
    EXPECT_EQ(view->selectedAnzahl(), 1);
    EXPECT_EQ(view->selectedMarkieren(), 0);
    EXPECT_TRUE(view->chkFeedback->isChecked());
    EXPECT_FALSE(view->optAnzahlWuerfel[5]->isEnabled());
    EXPECT_FALSE(view->optMarkieren[1]->isEnabled());
    EXPECT_TRUE(view->txtDauer->isReadOnly());
    view->cmdOK_Click();
    EXPECT_EQ(configs.size(), 1) << "view only: OK only closes";
}

TEST_F(WsuRoad, ParticipantRunAndRefusedConfigurations)
{
    // In client mode the test starts from the configuration received for participant test 15, and
    // the dialog stays hidden.
    program().flags.ACClientMode = true;
    participantTestNr = 15;
    // A configuration outside the dialog's ranges starts nothing and says why on the
    // participant's screen (no box of the hidden dialog).
    for (const char* config : { "480;1;6;0;", "480;1;3;2;", "480;1;3;x;" }) {
        messages.clear();
        participantConfig = QString::fromLatin1(config);
        testRunner().StartTest(15);
        EXPECT_FALSE(runWindow()) << config;
        EXPECT_FALSE(program().flags.TestRunning) << config;
        ASSERT_EQ(messages.size(), 1) << config;
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("The test cannot start"))) << config;
    }

    messages.clear();
    participantConfig = QStringLiteral("60;0;1;1;");
    testRunner().StartTest(15);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    frmWSu* window = runWindow();
    ASSERT_TRUE(window);
    // Participants get neither the 1801 nor the 1802 button.
    EXPECT_FALSE(FindButton(window, 1801));
    EXPECT_FALSE(FindButton(window, 1802));
    timers->advance(3000);
    // Thirty answers are given one second apart, each on a task of 2 to 4 dice; the 30 s after
    // them end the 60-second run.
    for (int i = 0; i < 30; ++i) {
        EXPECT_GE(window->task().dice, 2);
        EXPECT_LE(window->task().dice, 4);
        answer(window, true);
        timers->advance(1000);
    }
    timers->advance(30000);
    ASSERT_TRUE(window->runEnded());
    // The result goes out as one message starting with 0003, the test number and the duration in
    // seconds. It carries 30 right (100 %), 0 wrong and 30 inputs per minute. Nothing is booked
    // locally and no setting is written.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:15;60;"))) << sent.first().toStdString();
    EXPECT_TRUE(sent.first().contains(QStringLiteral("|30 (100 %)|0 (0 %)|30|"))) << sent.first().toStdString();
    EXPECT_TRUE(messages.isEmpty()) << "no feedback in this configuration";
    EXPECT_EQ(resultStore().StatRunCount(15), 0);
    EXPECT_FALSE(resultWindow());
    EXPECT_EQ(readIni(QStringLiteral("WSu"), wsu_keys::Dauer), QString());
    // The form unloader is fired by hand so the finished windows are released before the next
    // start.
    frmTools::instance().tmrFormUnloader_Timer();
    flushDeletes();

    // 90 seconds, not whole minutes: the run lasts 90 seconds and no box of the hidden
    // dialog shows.
    participantConfig = QStringLiteral("90;1;3;0;");
    testRunner().StartTest(15);
    window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(messages.isEmpty());
    // The clock shows the 90 s as 1:30, and the run ends right after the countdown plus 90 s.
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:30"));
    timers->advance(3000 + 90000);
    EXPECT_TRUE(window->runEnded());
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent.last().startsWith(QStringLiteral("0003:15;90;"))) << sent.last().toStdString();
}

TEST_F(WsuRoad, ResultViewShowsNoChart)
{
    program().flags.ACServerMode = true;
    // In server mode the result form only shows received values: the five texts fill the labels, a
    // note replaces the chart, and the most-inputs line stays empty.
    auto* view = static_cast<frmWSuAuswertung*>(wsuModule().GetResultForm());
    view->SetResultValues({ QStringLiteral("67.5 %"), QStringLiteral("3"), QStringLiteral("36 (90 %)"),
        QStringLiteral("4 (10 %)"), QStringLiteral("5") });
    EXPECT_EQ(view->lblWuerfelanzahl->text(), QStringLiteral("3"));
    EXPECT_EQ(view->lblEingabenProMinute->text(), QStringLiteral("5"));
    EXPECT_EQ(view->lblGraphAC->text(), QStringLiteral("(Chart in seminar mode not presentable)"));
    view->show();
    EXPECT_TRUE(view->lblGraphAC->isVisible());
    EXPECT_TRUE(view->lblMaxEingaben->text().isEmpty());
    EXPECT_TRUE(view->picGraph->lines().empty());
    // Closing this view re-enables the instructor's controls and closes no test.
    QTest::mouseClick(view->cmdSchliessen, Qt::LeftButton);
    EXPECT_EQ(instructorEnables, 1);
    EXPECT_EQ(activations, 0) << "no CloseTest in result view";
}

TEST_F(WsuRoad, DetailsPicture)
{
    // The details picture is a fixed 200 by 150 image, also saved for inspection.
    const QPixmap picture = wsuModule().detailsPicture();
    EXPECT_EQ(picture.size(), QSize(200, 150));
    ASSERT_TRUE(picture.save(shotsDir() + QStringLiteral("/wsu_screenshot.png")));
}
