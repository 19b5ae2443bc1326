// Whole optical perception runs through the shared road: the settings dialog and its
// option rules, rounds of message, display and questions, the evaluation, the result
// window, the booking and the participant's run.
#include "FamilyRoadFixture.h"

#include "families/owt/OwtScoring.h"
#include "families/owt/frmOWT.h"
#include "families/owt/frmOWTAuswertung.h"
#include "families/owt/frmOWTStart.h"
#include "families/owt/modOWT.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace cv;
using namespace cv::test;

namespace {

// Closes the OWT module after the shared families, so no window or state from one test is left for
// the next.
class OwtRoad : public FamilyRoad {
protected:
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        owtModule().CloseTest();
    }
};

// Each helper returns the module's current window of that kind. The tests expect null once the
// windows are closed and deleted.
frmOWTStart* dialog()
{
    return owtModule().startWindow();
}
frmOWT* runWindow()
{
    return owtModule().runWindowOWT();
}
frmOWTAuswertung* resultWindow()
{
    return owtModule().resultWindowOWT();
}

// A click on a check box's indicator, as the user ticks it.
void tick(QCheckBox* box)
{
    // Clicks at x = 6, half the box's height down, so it lands on the indicator. The dialog reacts
    // as it does to a user's tick, and its option rules run.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Answers the four questions of the round on show: right ones first, then wrong ones
// ("Not seen").
void answer(frmOWT* window, int right)
{
    // cmdAntwort[0] is "Not seen", and value v sits on button v + 1. Questions follow
    // criticalValues, so the first `right` questions get their right value and the rest get "Not
    // seen".
    const std::array<int16, 4> values = window->round().criticalValues;
    for (int q = 0; q < 4; ++q) {
        QPushButton* button = q < right ? window->cmdAntwort[std::size_t(values[std::size_t(q)] + 1)]
                                        : window->cmdAntwort[0];
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

// The dialog shows the duration in minutes: 240 s reads "4", and "1" is stored as 60. Display step
// 5 shows "1,75", and OK starts the run with these settings.
TEST_F(OwtRoad, RunFromTheListShowsRoundsAndIsBookedWhenTheClockRunsOut)
{
    startFromList(test_ids::OWT);
    frmOWTStart* start = dialog();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Optical Perception Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("4"));
    EXPECT_EQ(start->lblAnzeigen->text(), QStringLiteral("1,75"));
    EXPECT_EQ(start->lblZiffern->text(), QStringLiteral("3"));
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/owt_start.png")));
    start->txtDauer->setText(QStringLiteral("1"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("OWT"), owt_keys::Duration), QStringLiteral("60"));

    frmOWT* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));
    EXPECT_TRUE(FindButton(window, 1001) && FindButton(window, 1002));
    // On screen, as the candidate sees it (the flash is timed from its first frame).
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Started from the visible dialog: no message during the countdown.
    EXPECT_FALSE(window->lblText->isVisible());
    EXPECT_TRUE(window->picVerdeck->isVisible());

    // The fake timers move only on advance. The 3 s countdown leaves the clock at 1:00 and brings
    // up the first message.
    timers->advance(3000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));
    ASSERT_TRUE(window->lblText->isVisible());
    EXPECT_TRUE(window->lblText->text().startsWith(QStringLiteral("Critical:\n")));
    EXPECT_TRUE(window->lblText->text().endsWith(QStringLiteral("\ninstruments")));
    EXPECT_TRUE(window->tmrWarten.isActive());
    EXPECT_FALSE(window->picAntwort->isVisible());

    // The message stands 3 s; then the instruments, for 1.75 s from their first frame.
    timers->advance(3000);
    EXPECT_FALSE(window->picVerdeck->isVisible());
    EXPECT_FALSE(window->lblText->isVisible());
    EXPECT_GT(window->uncoveredPaints(), 0) << "the instruments are on screen when their time starts";
    EXPECT_TRUE(window->tmrAnzeigen.isActive());
    EXPECT_EQ(window->tmrAnzeigen.interval(), 1750);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/owt_run.png")));
    // At the end of the display time the cover returns and the panel asks for the first critical
    // instrument.
    timers->advance(1750);
    EXPECT_TRUE(window->picVerdeck->isVisible());
    ASSERT_TRUE(window->picAntwort->isVisible());
    EXPECT_EQ(window->lblAbfrage->text(), QStringLiteral("Value of instrument\n1?"));
    EXPECT_EQ(window->cmdAntwort[0]->text(), QStringLiteral("Not seen"));

    // Every round asks four questions whatever the answers; the fourth starts the next.
    QTest::mouseClick(window->cmdAntwort[0], Qt::LeftButton);
    EXPECT_EQ(window->lblAbfrage->text(), QStringLiteral("Value of instrument\n2?"));
    EXPECT_EQ(window->WrongAnswers(), 1);
    const std::array<int16, 4> values = window->round().criticalValues;
    // The three remaining questions answered right give 3 right and 1 wrong. After the fourth
    // answer the panel hides and the next message starts.
    for (int q = 1; q < 4; ++q)
        QTest::mouseClick(window->cmdAntwort[std::size_t(values[std::size_t(q)] + 1)], Qt::LeftButton);
    EXPECT_EQ(window->RightAnswers(), 3);
    EXPECT_FALSE(window->picAntwort->isVisible());
    EXPECT_TRUE(window->lblText->isVisible());
    EXPECT_TRUE(window->tmrWarten.isActive());

    // All further rounds answered right until the clock runs out.
    while (!window->runEnded()) {
        timers->advance(3000 + 1750);
        if (window->picAntwort->isVisible())
            answer(window, 4);
    }
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:00"));
    // When the clock runs out, every run timer is stopped.
    for (RunTimer* timer : window->timers())
        EXPECT_FALSE(timer->isActive());
    frmOWTAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    const int right = window->RightAnswers();
    const int wrong = window->WrongAnswers();
    // The only wrong answer is the "Not seen" in the first round.
    EXPECT_EQ(wrong, 1);
    // One zero point per round (the default) divides the hit rate by 1.2.
    const double expected = double(right) / double(right + wrong) * 100.0 / 1.2;
    // Builds the expected texts from the same counts, with 60 s booked and 60 s in the message.
    const RunOutcome outcome = OwtOutcome({ right, wrong, 3, false, 1750 }, 60, 60);
    EXPECT_EQ(result->lblGesamtergebnis->text(), outcome.overallText);
    EXPECT_EQ(result->lblRichtig->text(), outcome.details.at(0));
    EXPECT_EQ(result->lblFalsch->text(), outcome.details.at(1));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/owt_result.png")));
    // Exactly one run is booked, lasting 60 s, with the computed score, and the details are
    // refreshed once.
    ASSERT_EQ(resultStore().StatRunCount(test_ids::OWT), 1);
    EXPECT_EQ(resultStore().StatRunDuration(test_ids::OWT, 0), 60);
    EXPECT_NEAR(resultStore().StatRunResult(test_ids::OWT, 0), expected, 1e-4);
    EXPECT_EQ(detailUpdates, 1);

    // Closing the result window ends the running test. flushDeletes then runs the deferred
    // deletions, so both windows are gone.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);
    flushDeletes();
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(resultWindow());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// Exit during the questions ends the run at once; input that reaches the window after
// the evaluation (a second Exit, an answer on the panel still shown) books nothing more.
TEST_F(OwtRoad, ExitScoresTheAnswersGivenAndLaterInputIsIgnored)
{
    // Duration is the probe key, so FreezeZero is read too.
    writeIni(QStringLiteral("OWT"), owt_keys::Duration, QStringLiteral("240"));
    writeIni(QStringLiteral("OWT"), owt_keys::FreezeZero, QStringLiteral("1"));
    startFromList(test_ids::OWT);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmOWT* window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000);
    // Four rounds of three right and one wrong give 12 right and 4 wrong.
    for (int round = 0; round < 4; ++round) {
        timers->advance(3000 + 1750);
        ASSERT_TRUE(window->picAntwort->isVisible());
        answer(window, 3);
    }
    timers->advance(3000 + 1750);
    QTest::mouseClick(window->cmdAntwort[0], Qt::LeftButton); // not counted: the round is left open
    QTest::mouseClick(FindButton(window, 1002), Qt::LeftButton);
    EXPECT_TRUE(window->runEnded());
    EXPECT_TRUE(window->isVisible()) << "the run window stays behind its result";
    ASSERT_EQ(resultStore().StatRunCount(test_ids::OWT), 1);
    // The countdown does not count. Four full rounds plus the fifth round's message and display
    // are 5 × 4.75 s = 23.75 s, which books as 23.
    EXPECT_EQ(resultStore().StatRunDuration(test_ids::OWT, 0), 23) << "the seconds used up to Exit";
    // The fifth round's "Not seen" makes 12 right and 5 wrong, 17 answers in all. 12 / 17 = 70.6 %
    // shows as 71, and 5 / 17 = 29.4 % as 29.
    EXPECT_EQ(resultWindow()->lblRichtig->text(), QStringLiteral("12 (71 %)"));
    EXPECT_EQ(resultWindow()->lblFalsch->text(), QStringLiteral("5 (29 %)"));

    // A second Exit, then four answer clicks. None of them change the counts, restart the message
    // timer or book a second run.
    QTest::mouseClick(FindButton(window, 1002), Qt::LeftButton);
    for (int q = 0; q < 4; ++q)
        window->cmdAntwort[1]->click();
    EXPECT_EQ(window->RightAnswers() + window->WrongAnswers(), 17);
    EXPECT_FALSE(window->tmrWarten.isActive());
    EXPECT_EQ(resultStore().StatRunCount(test_ids::OWT), 1);
    EXPECT_EQ(detailUpdates, 1);

    resultWindow()->close();
    flushDeletes();
    EXPECT_FALSE(runWindow());
}

// Defaults with one zero point per round: 12 / 16 = 75 %, and 75 / 1.2 = 62.5 %.
TEST_F(OwtRoad, TwelveRightAndFourWrongWithOneZeroPointPerRoundScore62Point5)
{
    startFromList(test_ids::OWT);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmOWT* window = runWindow();
    timers->advance(3000);
    for (int round = 0; round < 4; ++round) {
        timers->advance(3000 + 1750);
        answer(window, 3);
    }
    QTest::mouseClick(FindButton(window, 1002), Qt::LeftButton);
    EXPECT_EQ(resultWindow()->lblGesamtergebnis->text(), QStringLiteral("62.5 %"));
    EXPECT_EQ(resultWindow()->lblRichtig->text(), QStringLiteral("12 (75 %)"));
    EXPECT_EQ(resultWindow()->lblFalsch->text(), QStringLiteral("4 (25 %)"));
}

// The three critical boxes act as a group where at most one is ticked. While one is ticked, the
// shape options are disabled and set to both shapes (optForm[2]). With none ticked, the shape
// options are enabled again and keep their selection.
TEST_F(OwtRoad, CriticalFeatureAndDigitRulesFollowTheClicks)
{
    startFromList(test_ids::OWT);
    frmOWTStart* d = dialog();
    auto shapesEnabled = [d] {
        return d->optForm[0]->isEnabled() && d->optForm[1]->isEnabled() && d->optForm[2]->isEnabled();
    };
    auto shapesDisabled = [d] {
        return !d->optForm[0]->isEnabled() && !d->optForm[1]->isEnabled() && !d->optForm[2]->isEnabled();
    };
    auto critical = [d] {
        return std::array<bool, 3> { d->chkNurForm->isChecked(), d->chkNurFarbe->isChecked(),
            d->chkFormUndFarbe->isChecked() };
    };
    EXPECT_EQ(critical(), (std::array<bool, 3> { false, false, true }));
    EXPECT_TRUE(shapesDisabled());
    EXPECT_TRUE(d->optForm[2]->isChecked());

    tick(d->chkNurFarbe);
    EXPECT_EQ(critical(), (std::array<bool, 3> { false, true, false }));
    EXPECT_TRUE(shapesDisabled());
    EXPECT_TRUE(d->optForm[2]->isChecked());
    tick(d->chkNurFarbe);
    EXPECT_EQ(critical(), (std::array<bool, 3> { false, false, false }));
    EXPECT_TRUE(shapesEnabled());
    EXPECT_TRUE(d->optForm[2]->isChecked());
    // Selects the round shape while the shapes are free, to show that ticking a critical box
    // resets the selection.
    QTest::mouseClick(d->optForm[0], Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(d->optForm[0]->isChecked());
    tick(d->chkNurForm);
    EXPECT_EQ(critical(), (std::array<bool, 3> { true, false, false }));
    EXPECT_TRUE(d->optForm[2]->isChecked());
    EXPECT_FALSE(d->optForm[0]->isChecked());
    EXPECT_TRUE(shapesDisabled());
    // Ticks each box in turn. The ticked box always ends checked, and the others clear, leaving at
    // most one ticked.
    for (QCheckBox* box : { d->chkFormUndFarbe, d->chkNurForm, d->chkNurFarbe, d->chkFormUndFarbe }) {
        tick(box);
        const auto now = critical();
        EXPECT_LE(int(now[0]) + int(now[1]) + int(now[2]), 1);
        EXPECT_TRUE(box->isChecked());
    }

    // Digit positions: 1, 2, 3 digits as the boxes are ticked; back to 1 on a free bar.
    auto digits = [d] { return std::make_pair(d->scrZiffern->value(), d->lblZiffern->text()); };
    // The digit count equals the number of ticked two-away and opposite boxes. Any two-away box
    // locks the bar and enables the opposite box.
    tick(d->chk2Dahinter);
    EXPECT_EQ(digits(), std::make_pair(1, QStringLiteral("1")));
    EXPECT_FALSE(d->scrZiffern->isEnabled());
    EXPECT_TRUE(d->chkGegenueber->isEnabled());
    EXPECT_FALSE(d->chkGegenueber->isChecked());
    tick(d->chkGegenueber);
    EXPECT_EQ(digits(), std::make_pair(2, QStringLiteral("2")));
    tick(d->chk2Davor);
    EXPECT_EQ(digits(), std::make_pair(3, QStringLiteral("3")));
    tick(d->chk2Dahinter);
    EXPECT_EQ(digits(), std::make_pair(2, QStringLiteral("2")));
    EXPECT_FALSE(d->scrZiffern->isEnabled());
    // With both two-away boxes cleared, the bar is freed and drops to 1, and the opposite box is
    // disabled and cleared.
    tick(d->chk2Davor);
    EXPECT_EQ(digits(), std::make_pair(1, QStringLiteral("1")));
    EXPECT_TRUE(d->scrZiffern->isEnabled());
    EXPECT_FALSE(d->chkGegenueber->isEnabled());
    EXPECT_FALSE(d->chkGegenueber->isChecked());

    // The display time follows the bar to its ends.
    d->scrAnzeigen->setFocus();
    // Home and End move the bar to steps 0 and 10: 500 ms ("0,50") and 3000 ms ("3,00"). The digit
    // bar's end is 8.
    QTest::keyClick(d->scrAnzeigen, Qt::Key_Home);
    EXPECT_EQ(d->lblAnzeigen->text(), QStringLiteral("0,50"));
    QTest::keyClick(d->scrAnzeigen, Qt::Key_End);
    EXPECT_EQ(d->lblAnzeigen->text(), QStringLiteral("3,00"));
    QTest::keyClick(d->scrZiffern, Qt::Key_End);
    EXPECT_EQ(d->lblZiffern->text(), QStringLiteral("8"));

    // Resets to the defaults of the settings table: both features critical, display step 5
    // ("1,75"), 3 digits and chkNullpunkt ticked.
    QTest::mouseClick(d->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(critical(), (std::array<bool, 3> { false, false, true }));
    EXPECT_TRUE(shapesDisabled());
    EXPECT_TRUE(d->optForm[2]->isChecked());
    EXPECT_EQ(d->lblAnzeigen->text(), QStringLiteral("1,75"));
    EXPECT_EQ(digits(), std::make_pair(3, QStringLiteral("3")));
    EXPECT_TRUE(d->chkNullpunkt->isChecked());
    EXPECT_FALSE(d->chkOWTTwoTargetInstrumentsNotSame->isChecked());
}

// Settings are loaded from the file. OnlyShape and OnlyColor are both 1, and OnlyColor, loaded
// later, stands. It fixes both shapes over the stored round one. NumDigits 5 with DigitAdditional
// shows the opposite box ticked but disabled, because no two-away box is ticked.
TEST_F(OwtRoad, LoadingAndConfigurationsRunTheRules)
{
    // Several critical boxes stored: the last one loaded stands and fixes "both shapes".
    writeIni(QStringLiteral("OWT"), owt_keys::Duration, QStringLiteral("120"));
    writeIni(QStringLiteral("OWT"), owt_keys::OnlyShape, QStringLiteral("1"));
    writeIni(QStringLiteral("OWT"), owt_keys::OnlyColor, QStringLiteral("1"));
    writeIni(QStringLiteral("OWT"), owt_keys::ShapeAndColor, QStringLiteral("0"));
    writeIni(QStringLiteral("OWT"), owt_keys::ShapeRounded, QStringLiteral("1"));
    writeIni(QStringLiteral("OWT"), owt_keys::ShapeBoth, QStringLiteral("0"));
    writeIni(QStringLiteral("OWT"), owt_keys::NumDigits, QStringLiteral("5"));
    writeIni(QStringLiteral("OWT"), owt_keys::DigitAdditional, QStringLiteral("1"));
    startFromList(test_ids::OWT);
    frmOWTStart* d = dialog();
    EXPECT_FALSE(d->chkNurForm->isChecked());
    EXPECT_TRUE(d->chkNurFarbe->isChecked());
    EXPECT_FALSE(d->chkFormUndFarbe->isChecked());
    EXPECT_TRUE(d->optForm[2]->isChecked());
    EXPECT_FALSE(d->optForm[0]->isEnabled());
    EXPECT_EQ(d->lblZiffern->text(), QStringLiteral("5"));
    EXPECT_TRUE(d->scrZiffern->isEnabled());
    EXPECT_TRUE(d->chkGegenueber->isChecked());
    EXPECT_FALSE(d->chkGegenueber->isEnabled());

    // A configuration: a greyed critical box ends cleared with the shapes free; the
    // string of 13 fields leaves the successive-values box alone.
    d->chkOWTTwoTargetInstrumentsNotSame->setChecked(true);
    // 300 s shows as "5" minutes, and step 2 as 500 + 500 = 1000 ms. Field 7 is 2, and the colour
    // box ends cleared with the shapes free. Field 4 picks optForm[1], and field 8 ticks
    // chk2Dahinter. Field 11 gives 4 digits, and field 13 (0) clears chkNullpunkt.
    d->SetACConfig(QStringLiteral("300;2;0;1;0;0;2;1;0;0;4;0;0").split(QLatin1Char(';')));
    EXPECT_EQ(d->txtDauer->text(), QStringLiteral("5"));
    EXPECT_EQ(d->lblAnzeigen->text(), QStringLiteral("1,00"));
    EXPECT_FALSE(d->chkNurFarbe->isChecked() || d->chkNurForm->isChecked() || d->chkFormUndFarbe->isChecked());
    EXPECT_TRUE(d->optForm[1]->isEnabled());
    EXPECT_TRUE(d->optForm[1]->isChecked());
    EXPECT_TRUE(d->chk2Dahinter->isChecked());
    EXPECT_EQ(d->lblZiffern->text(), QStringLiteral("4"));
    EXPECT_TRUE(d->chkOWTTwoTargetInstrumentsNotSame->isChecked());
    EXPECT_FALSE(d->chkNullpunkt->isChecked());

    // Viewing a stored configuration: set first, then every option locked; OK only closes.
    d->SetACConfig(QStringLiteral("240;5;0;0;1;0;0;0;0;0;3;1;1;0;").split(QLatin1Char(';')), true);
    EXPECT_EQ(d->lblZiffern->text(), QStringLiteral("3"));
    EXPECT_TRUE(d->chkFormUndFarbe->isChecked());
    EXPECT_TRUE(d->txtDauer->isReadOnly());
    for (QWidget* control : std::initializer_list<QWidget*> { d->scrAnzeigen, d->optForm[0], d->optForm[1],
             d->optForm[2], d->chkNurForm, d->chkNurFarbe, d->chkFormUndFarbe, d->chk2Dahinter, d->chk2Davor,
             d->chkGegenueber, d->scrZiffern, d->chkNullpunkt, d->chkOWTTwoTargetInstrumentsNotSame })
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    EXPECT_TRUE(d->cmdOK->isEnabled() && d->cmdPreSet->isEnabled());
    // OK here only closes: no run window starts, and the stored duration stays 120.
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(runWindow());
    EXPECT_EQ(readIni(QStringLiteral("OWT"), owt_keys::Duration), QStringLiteral("120"));
}

// An edited file may store a critical feature beside a fixed shape; the dialog then
// shows "round" (no box changes while loading, so no rule runs), but every round still
// asks exactly the four critical instruments.
TEST_F(OwtRoad, AFixedShapeStoredBesideACriticalFeatureStillAsksFourInstruments)
{
    // Duration is the probe key, so ShapeAndColor, ShapeRounded and ShapeBoth are read from the
    // file.
    writeIni(QStringLiteral("OWT"), owt_keys::Duration, QStringLiteral("240"));
    writeIni(QStringLiteral("OWT"), owt_keys::ShapeAndColor, QStringLiteral("1"));
    writeIni(QStringLiteral("OWT"), owt_keys::ShapeRounded, QStringLiteral("1"));
    writeIni(QStringLiteral("OWT"), owt_keys::ShapeBoth, QStringLiteral("0"));
    startFromList(test_ids::OWT);
    EXPECT_TRUE(dialog()->optForm[0]->isChecked());
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmOWT* window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000);
    int byShape = 0;
    // Over twelve rounds at least one is decided by shape. Every round, whatever decides it, still
    // records four critical instruments, all of them answered right.
    for (int round = 0; round < 12; ++round) {
        EXPECT_EQ(window->round().recorded, 4);
        byShape += window->round().shapeDecides ? 1 : 0;
        timers->advance(3000 + 1750);
        answer(window, 4);
    }
    EXPECT_GT(byShape, 0);
    EXPECT_EQ(window->WrongAnswers(), 0);
}

TEST_F(OwtRoad, ParticipantSeesTheFirstMessageDuringTheCountdownAndSendsOneResult)
{
    // The participant run takes its configuration from participantConfig, not from the dialog. The
    // dialog never shows, and button 1001 is absent.
    program().flags.ACClientMode = true;
    participantTestNr = test_ids::OWT;
    // Field 2 is 0, so the display time is 500 ms. Field 7 is 1, so colour alone is critical, and
    // the message names black or white.
    participantConfig = QStringLiteral("60;0;0;1;0;0;1;0;1;0;5;0;0;1;");
    testRunner().StartTest(test_ids::OWT);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    frmOWT* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(FindButton(window, 1001));
    EXPECT_EQ(window->tmrAnzeigen.interval(), 500);
    ASSERT_TRUE(window->lblText->isVisible());
    const QString message = window->lblText->text();
    EXPECT_TRUE(message == QStringLiteral("Critical:\nblack\ninstruments")
        || message == QStringLiteral("Critical:\nwhite\ninstruments"))
        << message.toStdString();
    // Advances past the countdown and the full 60 s with no answers given, which ends the run.
    timers->advance(3000 + 60 * 1000);
    ASSERT_EQ(sent.size(), 1);
    // A single message with 60 s, a score of 0, and details "0 (0 %)" and "0 (100 %)".
    EXPECT_EQ(sent.first(), QStringLiteral("0003:7;60;0;0 (0 %)|0 (100 %)|"));
    // A participant run is not booked locally, opens no result window and writes no settings.
    EXPECT_EQ(resultStore().StatRunCount(test_ids::OWT), 0);
    EXPECT_FALSE(resultWindow());
    EXPECT_EQ(readIni(QStringLiteral("OWT"), owt_keys::Duration), QString());
}

TEST_F(OwtRoad, DetailsPictureShowsARoundOfInstruments)
{
    // Renders a whole 1024 × 768 screen for a 240 s run. The details picture is 200 × 150.
    const QPixmap window = frmOWT(owtModule()).renderPicture(240);
    EXPECT_EQ(window.size(), QSize(1024, 768));
    const QPixmap picture = owtModule().detailsPicture();
    EXPECT_EQ(picture.size(), QSize(200, 150));
    ASSERT_TRUE(picture.save(shotsDir() + QStringLiteral("/owt_screenshot.png")));
    // The centre instrument's dot lies in the middle of the screen, black or white.
    const QColor centre = window.toImage().pixelColor(512, 384);
    EXPECT_TRUE(centre == QColor(Qt::black) || centre == QColor(Qt::white)) << centre.name().toStdString();
}
