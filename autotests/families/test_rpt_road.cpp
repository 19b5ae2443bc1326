// Relative dot position runs through the shared road: the settings dialog and its option
// rules, tasks answered with the real buttons, the typed field and the keyboard, the
// clock running out, result window and booking.
#include "FamilyRoadFixture.h"

#include "families/rpt/frmRPT.h"
#include "families/rpt/frmRPTAuswertung.h"
#include "families/rpt/frmRPTStart.h"
#include "families/rpt/modRPT.h"

#include "core/ui/DrawnButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace cv;
using namespace cv::test;

namespace {

// The dialog with `minutes`, and the run past its countdown.
frmRPT* startRun(frmRPTStart* start, const char* minutes)
{
    // Selecting the whole text first makes the typed minutes replace the dialog's value. Without
    // it the keys would be added to what is already there, such as the default "15".
    start->txtDauer->selectAll();
    QTest::keyClicks(start->txtDauer, QString::fromLatin1(minutes));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    // This is null when the dialog refused its input and no run window opened, as the refused free
    // counts in the dialog test show.
    return rptModule().runWindowRPT();
}

void clickOption(QRadioButton* option)
{
    // The click lands 6 pixels in from the left edge at half height, instead of at the widget's
    // centre where QTest clicks by default.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

} // namespace

TEST_F(FamilyRoad, RelativeDotPositionRunWithSortedButtonsIsBooked)
{
    startFromList(test_ids::RPT);
    frmRPTStart* start = rptModule().startWindow();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Relative Dot Position"));
    // Fresh settings are 15 minutes, the fourth count option and the first input mode. The count
    // field stays disabled.
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("15"));
    EXPECT_TRUE(start->optPunkte[3]->isChecked());
    EXPECT_TRUE(start->optEingabe[0]->isChecked());
    EXPECT_FALSE(start->txtPunkte->isEnabled());
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/rpt_start.png")));
    frmRPT* window = startRun(start, "1");
    // One minute typed is stored as 60 seconds. The fourth count option is stored as 12 positions
    // and the first input mode as 0.
    EXPECT_EQ(readIni(QStringLiteral("RPT"), rpt_keys::Duration), QStringLiteral("60"));
    EXPECT_EQ(readIni(QStringLiteral("RPT"), rpt_keys::Positions), QStringLiteral("12"));
    EXPECT_EQ(readIni(QStringLiteral("RPT"), rpt_keys::InputMode), QStringLiteral("0"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(FindButton(window, 1101));
    ASSERT_TRUE(FindButton(window, 1102));
    EXPECT_EQ(FindButton(window, 1102)->caption(), QStringLiteral("Beenden"));
    // Input mode 0 shows the panel of 12 buttons and hides the clock panel.
    EXPECT_TRUE(window->picEingabefeld12->isVisible());
    EXPECT_FALSE(window->picEingabefeldUhr->isVisible());
    // The aircraft's 160 by 160 box at (192, 220) has its centre at (272, 300), the point the dot
    // offsets below are measured from.
    EXPECT_EQ(window->picFlugzeug->geometry(), QRect(192, 220, 160, 160));
    EXPECT_FALSE(window->shpPunkt->isVisible());

    QTest::mouseClick(window->cmdEingabe12[0], Qt::LeftButton); // the countdown takes no answer
    // After the 3000 ms countdown the first dot is shown. The earlier click was counted neither
    // right nor wrong.
    timers->advance(3000);
    EXPECT_TRUE(window->shpPunkt->isVisible());
    EXPECT_EQ(window->counters().right + window->counters().wrong, 0);

    // The first 15 tasks get the button of their position, index position − 1. The last 5 get the
    // next button round, index position % 12. Position 12 gives index 0, so that answer is always
    // one button off and wrong.
    for (int i = 0; i < 20; ++i) {
        // The dot stands 200 pixels from the aircraft's centre, 360 / 12 * position
        // degrees clockwise from the nose.
        const QPointF offset = QRectF(window->shpPunkt->geometry()).center() - QPointF(272, 300);
        EXPECT_NEAR(std::hypot(offset.x(), offset.y()), 200, 1.5);
        // atan2(x, −y) measures clockwise from straight up, since screen y grows downward: an
        // offset of (200, 0) gives 90° and (0, −200) gives 0°. Adding 720 before fmod keeps
        // negative angles inside 0 to 360.
        const double seen = std::fmod(std::atan2(offset.x(), -offset.y()) * 180 / M_PI + 720, 360);
        const double meant = std::fmod(window->task().heading + 30.0 * window->task().position, 360);
        // std::remainder folds the difference into −180 to 180, so angles on either side of 0°
        // compare as close: 359.8 against 0.2 gives −0.4.
        EXPECT_NEAR(std::remainder(seen - meant, 360), 0, 0.8) << i;
        const int right = window->task().position;
        QTest::mouseClick(window->cmdEingabe12[i < 15 ? right - 1 : right % 12], Qt::LeftButton);
    }
    EXPECT_EQ(window->counters().right, 15);
    EXPECT_EQ(window->counters().wrong, 5);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/rpt_run.png")));

    // Virtual time did not move during the 20 clicks, so advancing the full 60000 ms reaches the
    // end of the one-minute run.
    timers->advance(60000);
    EXPECT_TRUE(window->runEnded());
    frmRPTAuswertung* result = rptModule().resultWindowRPT();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    // 20 answers in 60 s: 3 s each, half speed, 75 % right.
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("15  (75 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("5  (25 %)"));
    EXPECT_EQ(result->lblEingabezeit->text(), QStringLiteral("3 s (50 %)"));
    // The expected 37.5 % equals the 75 % right times the 50 % input-time share.
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("37.5 %"));
    // The run is booked once under the test's id, with its 60 seconds and the overall percent.
    ASSERT_EQ(resultStore().StatRunCount(test_ids::RPT), 1);
    EXPECT_EQ(resultStore().StatRunDuration(test_ids::RPT, 0), 60);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(test_ids::RPT, 0), 37.5f);
    QTest::mouseClick(window->cmdEingabe12[0], Qt::LeftButton); // nothing after the evaluation
    EXPECT_EQ(window->counters().right + window->counters().wrong, 20);

    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    // Closing the result window clears the running flag. The empty message list shows that no
    // message was raised anywhere on the road.
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FamilyRoad, RelativeDotPositionDialogOffersOnlyTheModesThePositionsAllow)
{
    startFromList(test_ids::RPT);
    frmRPTStart* start = rptModule().startWindow();
    ASSERT_TRUE(start);
    // Under the default 12 positions the second input mode can be chosen.
    clickOption(start->optEingabe[1]);
    ASSERT_TRUE(start->optEingabe[1]->isChecked());
    clickOption(start->optPunkte[2]); // 8: no clock, back to the sorted buttons
    EXPECT_TRUE(start->optEingabe[0]->isChecked());
    EXPECT_FALSE(start->optEingabe[1]->isEnabled());
    // Going back to 12 positions leaves the mode on the sorted buttons rather than restoring the
    // earlier choice.
    clickOption(start->optPunkte[3]);
    EXPECT_TRUE(start->optEingabe[0]->isChecked());
    clickOption(start->optEingabe[1]);
    clickOption(start->optPunkte[4]); // free: no buttons at all, the keyboard
    // Only the fourth mode is left for a free count, and its count field becomes editable.
    EXPECT_TRUE(start->optEingabe[3]->isChecked());
    EXPECT_FALSE(start->optEingabe[0]->isEnabled());
    EXPECT_TRUE(start->txtPunkte->isEnabled());

    // A free count of 0 is refused; three digits too.
    for (const char* bad : { "0", "123", "" }) {
        start->txtPunkte->clear();
        QTest::keyClicks(start->txtPunkte, QString::fromLatin1(bad));
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        // Each refusal raises exactly one message. Taking it from the list keeps the size check
        // right for the next entry.
        ASSERT_EQ(messages.size(), 1) << bad;
        EXPECT_EQ(messages.takeFirst(), QStringLiteral("The number of possible dot positions are invalid.")) << bad;
        // The refused entry is emptied and no run window opens, so the loop's next keys start from
        // an empty field.
        EXPECT_TRUE(start->txtPunkte->text().isEmpty());
        EXPECT_FALSE(rptModule().runWindowRPT());
    }
    QTest::keyClicks(start->txtPunkte, QStringLiteral("7"));
    // With 7 accepted, 10 minutes starts the run. The free count is stored as typed and the mode
    // as 3.
    frmRPT* window = startRun(start, "10");
    ASSERT_TRUE(window);
    EXPECT_EQ(readIni(QStringLiteral("RPT"), rpt_keys::Positions), QStringLiteral("7"));
    EXPECT_EQ(readIni(QStringLiteral("RPT"), rpt_keys::InputMode), QStringLiteral("3"));
    EXPECT_TRUE(window->picEingabefeldTastatur->isVisible());
    // After the countdown the run is ended through cmdBeenden_Click, which opens the result window
    // at once.
    timers->advance(3000);
    window->cmdBeenden_Click();
    ASSERT_TRUE(rptModule().resultWindowRPT());
    QTest::mouseClick(rptModule().resultWindowRPT()->cmdSchliessen, Qt::LeftButton);

    // Stored: the free number comes back with the keyboard; "Restore defaults" gives
    // 12 positions and the sorted buttons.
    flushDeletes();
    startFromList(test_ids::RPT);
    start = rptModule().startWindow();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->optPunkte[4]->isChecked());
    EXPECT_EQ(start->txtPunkte->text(), QStringLiteral("7"));
    EXPECT_TRUE(start->optEingabe[3]->isChecked());
    // cmdPreSet resets both option groups and disables the count field again. The dialog is then
    // closed without a run.
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_TRUE(start->optPunkte[3]->isChecked());
    EXPECT_TRUE(start->optEingabe[0]->isChecked());
    EXPECT_FALSE(start->txtPunkte->isEnabled());
    start->close();
}

TEST_F(FamilyRoad, RelativeDotPositionTypedFieldAnswersOnlyOneOrTwoDigits)
{
    // The settings are written before the dialog opens, so it loads input mode 2, the typed field.
    // The stored duration is then replaced by the 2 minutes typed in startRun.
    writeIni(QStringLiteral("RPT"), rpt_keys::Duration, QStringLiteral("120"));
    writeIni(QStringLiteral("RPT"), rpt_keys::Positions, QStringLiteral("12"));
    writeIni(QStringLiteral("RPT"), rpt_keys::InputMode, QStringLiteral("2"));
    startFromList(test_ids::RPT);
    frmRPTStart* start = rptModule().startWindow();
    EXPECT_TRUE(start->optEingabe[2]->isChecked());
    frmRPT* window = startRun(start, "2");
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_TRUE(window->picEingabefeldFeld->isVisible());

    // Empty input, three digits and a letter are each refused with one message. The field is
    // emptied and nothing is counted, so the next bad entry starts from an empty field.
    for (const char* bad : { "", "123", "1a" }) {
        QTest::keyClicks(window->txtEingabefeldFeld, QString::fromLatin1(bad));
        QTest::mouseClick(window->cmdEingabeFeld, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1) << bad;
        EXPECT_EQ(messages.takeFirst(), QStringLiteral("Eingabefehler"));
        EXPECT_TRUE(window->txtEingabefeldFeld->text().isEmpty());
    }
    EXPECT_EQ(window->counters().right + window->counters().wrong, 0);

    const int position = window->task().position;
    // The position is padded to two digits with a leading zero: 7 becomes "07" and 12 stays "12".
    QTest::keyClicks(window->txtEingabefeldFeld, QStringLiteral("%1").arg(position, 2, 10, QLatin1Char('0')));
    QTest::mouseClick(window->cmdEingabeFeld, Qt::LeftButton); // "07" answers 7
    EXPECT_EQ(window->counters().right, 1);
    EXPECT_TRUE(window->txtEingabefeldFeld->text().isEmpty());
    // "0" passes the digit check but names no position, so it counts as a wrong answer.
    QTest::keyClicks(window->txtEingabefeldFeld, QStringLiteral("0"));
    QTest::mouseClick(window->cmdEingabeFeld, Qt::LeftButton); // no position at all
    EXPECT_EQ(window->counters().wrong, 1);
    window->cmdBeenden_Click();
    QTest::mouseClick(rptModule().resultWindowRPT()->cmdSchliessen, Qt::LeftButton);
}

TEST_F(FamilyRoad, RelativeDotPositionKeyboardTakesEachKeyOnce)
{
    // The settings are five positions with input mode 3, the keyboard. positionCount confirms that
    // the window took the stored count.
    writeIni(QStringLiteral("RPT"), rpt_keys::Duration, QStringLiteral("120"));
    writeIni(QStringLiteral("RPT"), rpt_keys::Positions, QStringLiteral("5"));
    writeIni(QStringLiteral("RPT"), rpt_keys::InputMode, QStringLiteral("3"));
    startFromList(test_ids::RPT);
    frmRPT* window = startRun(rptModule().startWindow(), "2");
    ASSERT_TRUE(window);
    ASSERT_EQ(window->positionCount(), 5);
    QTest::keyClick(window, Qt::Key_1); // during the countdown: not for the first task
    timers->advance(3000);
    ASSERT_TRUE(window->picEingabefeldTastatur->isVisible());
    // Each key step below is followed by a short advance of virtual time before the label or
    // counters are read. The checks are made only after those advances.
    timers->advance(40);
    EXPECT_TRUE(window->lblEingabeTastatur->text().isEmpty());

    // A digit held for a second enters once.
    const int position = window->task().position;
    // Qt's digit keys are consecutive, so Key_0 plus the position gives that position's key: 3
    // gives Key_3. With 5 positions the answer is always a single digit.
    const Qt::Key digit = Qt::Key(Qt::Key_0 + position);
    QTest::keyPress(window, digit);
    timers->advance(1000);
    QTest::keyRelease(window, digit);
    timers->advance(40);
    EXPECT_EQ(window->lblEingabeTastatur->text(), QString::number(position));
    // Return takes the shown digits as the answer. It is counted right and the label is emptied
    // for the next task.
    QTest::keyClick(window, Qt::Key_Return);
    timers->advance(40);
    EXPECT_EQ(window->counters().right, 1);
    EXPECT_TRUE(window->lblEingabeTastatur->text().isEmpty());

    // "00", Enter: a wrong answer; a third digit is dropped.
    for (Qt::Key key : { Qt::Key_0, Qt::Key_0, Qt::Key_0 }) {
        // KeypadModifier sends the number-pad keys, which are taken like the top-row digits.
        QTest::keyClick(window, key, Qt::KeypadModifier);
        timers->advance(80);
    }
    EXPECT_EQ(window->lblEingabeTastatur->text(), QStringLiteral("00"));
    // Keypad Enter submits like Return.
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    timers->advance(80);
    EXPECT_EQ(window->counters().wrong, 1);

    window->cmdBeenden_Click();
    // Ending the run stops tmrTastatur.
    EXPECT_FALSE(window->tmrTastatur.isActive());
    QTest::mouseClick(rptModule().resultWindowRPT()->cmdSchliessen, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FamilyRoad, RelativeDotPositionParticipantWithEightClockButtons)
{
    // In client mode the configuration comes from participantConfig instead of the dialog: 300
    // seconds, 8 positions and input mode 1, the clock buttons. The run window opens at once.
    program().flags.ACClientMode = true;
    participantTestNr = test_ids::RPT;
    participantConfig = QStringLiteral("300;8;1;");
    startFromList(test_ids::RPT);
    frmRPT* window = rptModule().runWindowRPT();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->picEingabefeldUhr->isVisible());
    // Of the 12 clock buttons, only the first 8, one per position, are enabled.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(window->cmdEingabeUhr[i - 1]->isEnabled(), i <= 8) << i;
    timers->advance(3000);
    QTest::mouseClick(window->cmdEingabeUhr[window->task().position - 1], Qt::LeftButton);
    // 300000 ms covers the whole 300-second run. Its result is sent once and is not booked
    // locally.
    timers->advance(300000);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().startsWith(QStringLiteral("0003:18;300;"))) << sent.first().toStdString();
    // The sent details end with one right answer of one (100 %), none wrong, and 300 s per answer.
    EXPECT_TRUE(sent.first().endsWith(QStringLiteral(";1  (100 %)|0  (0 %)|300 s (0 %)|")))
        << sent.first().toStdString();
    EXPECT_EQ(resultStore().StatRunCount(test_ids::RPT), 0);
}

TEST_F(FamilyRoad, RelativeDotPositionInstructorViewComparesThePositionsAsText)
{
    // In server mode with the view flag set, the received fields are only shown, not edited.
    program().flags.ACServerMode = true;
    startFromList(test_ids::RPT);
    frmRPTStart* start = rptModule().startWindow();
    ASSERT_TRUE(start);
    start->SetACConfig({ QStringLiteral("900"), QStringLiteral("08"), QStringLiteral("2") }, true);
    // 900 seconds are shown as 15 minutes.
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("15"));
    EXPECT_TRUE(start->optPunkte[4]->isChecked()); // "08" is no fixed count
    EXPECT_EQ(start->txtPunkte->text(), QStringLiteral("08"));
    EXPECT_TRUE(start->optEingabe[2]->isChecked());
    EXPECT_TRUE(start->txtPunkte->isReadOnly());
    // In view mode the count field is read-only and the keyboard option is disabled.
    EXPECT_FALSE(start->optEingabe[3]->isEnabled());
    QTest::mouseClick(start->cmdOK, Qt::LeftButton); // only closes
    // OK sends no configuration and starts no run.
    EXPECT_TRUE(configs.isEmpty());
    EXPECT_FALSE(rptModule().runWindowRPT());
}
