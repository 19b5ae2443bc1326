// Whole triangle runs through the shared road: settings dialog, rule blocks, answers,
// evaluation, result window, booking and the seminar modes.
#include "FamilyRoadFixture.h"
#include "families/det/DetTriangleArt.h"

#include "families/det/DetScoring.h"
#include "families/det/frmDET.h"
#include "families/det/frmDETAuswertung.h"
#include "families/det/frmDETStart.h"

#include "core/ui/DrawnButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

using namespace cv;
using namespace cv::test;

namespace {

// Each accessor returns the module's current window of that kind. Once the window is deleted it
// returns null, which the tests check with EXPECT_FALSE.
frmDETStart* dialog()
{
    return detModule().startWindow();
}
frmDET* runWindow()
{
    return detModule().runWindowDET();
}
frmDETAuswertung* resultWindow()
{
    return detModule().resultWindowDET();
}

// The button the rules ask for on the triangle shown.
QPushButton* rightButton(frmDET* window)
{
    // Makes the same choice as rightAnswer in the logic tests. A repeat of rule 1's feature picks
    // the button above, a repeat of rule 2's the button below, and anything else the right button.
    const DetRun& run = window->run();
    if (DetRepeats(run.akt(), run.vor(), run.rules().merkmal[0]))
        return window->cmdOben;
    if (DetRepeats(run.akt(), run.vor(), run.rules().merkmal[1]))
        return window->cmdUnten;
    return window->cmdRechts;
}

} // namespace

TEST_F(FamilyRoad, TriangleRunFromTheListIsBookedAndItsWindowGoesAtTimeUp)
{
    // Opens the dialog for test 12, the number under which the run is booked further down.
    startFromList(12);
    frmDETStart* start = dialog();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("Triangle Test"));
    // The dialog defaults are 8 minutes, all three properties on, 8 s display, 8 s per triangle
    // and 40 inputs per block.
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("8"));
    EXPECT_TRUE(
        start->chkAusrichtung->isChecked() && start->chkFarbe->isChecked() && start->chkPunkte->isChecked());
    EXPECT_EQ(start->txtAnzeigedauer->text(), QStringLiteral("8"));
    EXPECT_EQ(start->txtMaxAnzeigezeit->text(), QStringLiteral("8"));
    EXPECT_EQ(start->txtNeueRegeln->text(), QStringLiteral("40"));

    // A 1-minute run with 3 inputs per block reaches a block end, a second banner and the time up
    // within this test.
    start->txtDauer->setText(QStringLiteral("1"));
    start->txtNeueRegeln->setText(QStringLiteral("3"));
    // OK saves the settings before the run begins, so NewRules is already 3 in the file. The run
    // window opens with its countdown blocking input.
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    frmDET* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(readIni(QStringLiteral("DET"), det_keys::NewRules), QStringLiteral("3"));
    ASSERT_TRUE(FindButton(window, 501));
    ASSERT_TRUE(FindButton(window, 502));
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));
    EXPECT_TRUE(window->inputBlocked());

    // Countdown, then the attention banner for 3 s, then the rules.
    timers->advance(3000);
    // The run's 60 s count from this moment, after the 3 s countdown; the time-up step further
    // down is aimed from here.
    const qint64 started = clock->nowMs();
    EXPECT_FALSE(window->inputBlocked());
    EXPECT_TRUE(window->lblAchtung->isVisible());
    EXPECT_EQ(window->lblAchtung->text(), QStringLiteral("Attention,\nmemorize rules!"));
    EXPECT_TRUE(window->tmrAchtung.isActive());
    EXPECT_EQ(window->tmrAchtung.interval(), 3000);
    timers->advance(3000);
    EXPECT_FALSE(window->lblAchtung->isVisible());
    EXPECT_TRUE(window->lblAufgabe[0]->isVisible() && window->lblAufgabe[1]->isVisible());
    EXPECT_TRUE(window->lblAufgabe[0]->text().startsWith(QStringLiteral("1. If two triangles")));
    EXPECT_TRUE(
        window->lblAufgabe[1]->text().endsWith(QStringLiteral("click the button below the triangle.")));
    // The rules stay on screen for ShowDuration, 8 s, before the first triangle appears.
    EXPECT_EQ(window->tmrAnzeigedauer.interval(), 8000);
    ASSERT_TRUE(window->tmrAnzeigedauer.isActive());

    // The block's first triangle: only the right button, no time limit.
    timers->advance(8000);
    EXPECT_FALSE(window->lblAufgabe[0]->isVisible());
    EXPECT_TRUE(window->imgDreieck->isVisible());
    EXPECT_FALSE(window->imgDreieck->pixmap().isNull());
    EXPECT_TRUE(window->cmdRechts->isVisible());
    EXPECT_FALSE(window->cmdOben->isVisible());
    EXPECT_FALSE(window->tmrMaxAnzeigezeit.isActive());
    QTest::mouseClick(window->cmdRechts, Qt::LeftButton);
    EXPECT_EQ(window->run().counters().eingaben, 1);
    EXPECT_TRUE(
        window->cmdOben->isVisible() && window->cmdUnten->isVisible() && window->cmdRechts->isVisible());
    // Once the first triangle is answered, all three buttons show and the 8 s limit runs for the
    // second triangle.
    EXPECT_TRUE(window->tmrMaxAnzeigezeit.isActive());
    EXPECT_EQ(window->tmrMaxAnzeigezeit.interval(), 8000);
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/det_run.png")));

    // A right answer after 0.73 s counts 0.7 s; the next triangle times out.
    timers->advance(730);
    QTest::mouseClick(rightButton(window), Qt::LeftButton);
    EXPECT_EQ(window->run().counters().richtigSumme(), 1);
    EXPECT_EQ(window->run().counters().arbeitszeitTenths, 7);
    // The third triangle gets no answer. Its timeout charges falschGesamt and the whole 80 tenths,
    // giving 7 + 80 = 87.
    timers->advance(8000);
    const DetCounters counters = window->run().counters();
    EXPECT_EQ(counters.falschGesamt, 1);
    EXPECT_EQ(counters.arbeitszeitTenths, 87);
    // Three inputs end the block: an empty field, then the banner after 2 s.
    EXPECT_FALSE(window->imgDreieck->isVisible());
    EXPECT_FALSE(window->cmdRechts->isVisible());
    // The third input ends the block: tmrNeueRegeln holds an empty field for 2 s before the next
    // banner.
    EXPECT_TRUE(window->tmrNeueRegeln.isActive());
    timers->advance(2000);
    EXPECT_TRUE(window->lblAchtung->isVisible());
    EXPECT_TRUE(window->tmrAchtung.isActive());

    // The clock's 60th step ends the run, while the next block's first triangle waits; the
    // window as that step leaves it, before the event loop's next pass deletes it.
    timers->advance(started + 60 * 1000 - 1 - clock->nowMs());
    EXPECT_FALSE(window->runEnded());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:01"));
    struct AtTheEnd {
        QString clock;
        bool ended = false;
        int activeTimers = -1;
        bool visible = true;
    } atTheEnd;
    // This handler is connected after the window's own, so it runs once the window has handled the
    // last step. It records the window's state there, before the window is deleted.
    QObject::connect(&window->tmrZeitgeber, &RunTimer::timeout, window, [&atTheEnd, window] {
        const QList<RunTimer*> live = window->timers();
        atTheEnd = { window->lblZeit->text(), window->runEnded(),
            int(std::count_if(live.begin(), live.end(), [](RunTimer* t) { return t->isActive(); })),
            window->isVisible() };
    });
    // The guarded pointer turns null when the window is deleted, so it shows whether the window
    // survived.
    const QPointer<frmDET> alive(window);
    timers->advance(1);
    EXPECT_EQ(atTheEnd.clock, QStringLiteral("0:00"));
    EXPECT_TRUE(atTheEnd.ended);
    EXPECT_EQ(atTheEnd.activeTimers, 0);
    // Only the result window stays.
    EXPECT_FALSE(atTheEnd.visible);
    EXPECT_FALSE(alive) << "the run window outlived the time up";
    frmDETAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    // The expected outcome is built from the counters as they stood before time up, with the run's
    // 60 s.
    const RunOutcome expected = DetOutcome(counters, detModule().properties(), 60, 60);
    EXPECT_EQ(result->lblGesamtergebnis->text(), QStringLiteral("40 %")) << "(50 + 50 + 20) / 3";
    EXPECT_EQ(result->lblRichtig->text(), QStringLiteral("1 (50 %)"));
    EXPECT_EQ(result->lblFalsch->text(), QStringLiteral("1 (50 %)"));
    EXPECT_EQ(result->lblFarbe->text(), expected.details.at(2));
    EXPECT_EQ(result->lblAusrichtung->text(), expected.details.at(3));
    EXPECT_EQ(result->lblPunktzahl->text(), expected.details.at(4));
    // 8.7 s over the 2 judged inputs is 4.35 s, shown as 4.4. The first triangle's input is not in
    // the divisor.
    EXPECT_EQ(result->lblZeitProEingabe->text(), QStringLiteral("4.4 sec"));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/det_result.png")));
    // Exactly one run is booked for test 12, with 60 s and the 40 % result, and the details are
    // updated once.
    ASSERT_EQ(resultStore().StatRunCount(12), 1);
    EXPECT_EQ(resultStore().StatRunDuration(12, 0), 60);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(12, 0), 40.0f);
    EXPECT_EQ(detailUpdates, 1);
    flushDeletes();
    EXPECT_FALSE(runWindow());

    // Closing the result window ends the test and counts one activation.
    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_EQ(activations, 1);
    flushDeletes();
    EXPECT_FALSE(resultWindow());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FamilyRoad, TriangleExitKeepsTheRunWindowAndEvaluatesOnce)
{
    startFromList(12);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmDET* window = runWindow();
    ASSERT_TRUE(window);
    // Uses the default settings; the 14 s pass the countdown, banner and rules to reach the first
    // triangle.
    timers->advance(3000 + 3000 + 8000); // countdown, banner, rules
    window->cmdRechts_Click();
    // The second triangle waits 1234 ms, then Exit (button 502) ends the run.
    timers->advance(1234);
    ButtonClick(window, 502);
    EXPECT_TRUE(window->runEnded());
    EXPECT_TRUE(window->isVisible()) << "after Exit the run window stays behind its result";
    EXPECT_TRUE(window->inputBlocked());
    // The waiting triangle's time counts, though it adds no input; an answer after the
    // end counts nothing.
    EXPECT_EQ(window->run().counters().arbeitszeitTenths, 12);
    window->cmdRechts_Click();
    EXPECT_EQ(window->run().counters().eingaben, 1);
    ASSERT_EQ(resultStore().StatRunCount(12), 1);
    // Booked seconds run from the end of the countdown: 3 s banner + 8 s rules + 1.234 s = 12.234
    // s, stored as 12.
    EXPECT_EQ(resultStore().StatRunDuration(12, 0), 12) << "the seconds used up to Exit";
    EXPECT_EQ(resultStore().StatRunResult(12, 0), 0.0f) << "no counted input scores nothing";
    EXPECT_EQ(resultWindow()->lblRichtig->text(), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(resultWindow()->lblZeitProEingabe->text(), QStringLiteral("0 sec"));

    resultWindow()->close();
    flushDeletes();
    EXPECT_FALSE(runWindow());
    EXPECT_FALSE(resultWindow());
}

TEST_F(FamilyRoad, TriangleDialogChecksSavesAndHandsConfigurations)
{
    startFromList(12);
    frmDETStart* start = dialog();
    ASSERT_TRUE(start->grab().save(shotsDir() + QStringLiteral("/det_start.png")));
    // Leaving only colour on fails the properties check. The dialog then turns all three boxes
    // back on and stays open.
    start->chkAusrichtung->setChecked(false);
    start->chkPunkte->setChecked(false);
    start->cmdOK_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.last(), detPropertiesMessage());
    EXPECT_TRUE(
        start->chkAusrichtung->isChecked() && start->chkFarbe->isChecked() && start->chkPunkte->isChecked());
    EXPECT_TRUE(start->isVisible());

    // A value below range shows that setting's below message and empties the box.
    start->txtAnzeigedauer->setText(QStringLiteral("0"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), detSettingsTable().setting(det_keys::ShowDuration)->belowMessage);
    EXPECT_TRUE(start->txtAnzeigedauer->text().isEmpty());
    start->txtAnzeigedauer->setText(QStringLiteral("30"));
    start->txtMaxAnzeigezeit->setText(QStringLiteral("31"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), detSettingsTable().setting(det_keys::MaxShowTime)->aboveMessage);
    start->txtMaxAnzeigezeit->setFocus();
    // A non-digit typed into a box shows the numbers-only message at once, without OK, and empties
    // the box.
    QTest::keyClicks(start->txtMaxAnzeigezeit, QStringLiteral("1x"));
    EXPECT_EQ(messages.last(), QStringLiteral("There are only numbers allowed for input."));
    EXPECT_TRUE(start->txtMaxAnzeigezeit->text().isEmpty());
    start->txtMaxAnzeigezeit->setText(QStringLiteral("12"));
    start->txtNeueRegeln->setText(QStringLiteral("1001"));
    start->cmdOK_Click();
    EXPECT_EQ(messages.last(), detSettingsTable().setting(det_keys::NewRules)->aboveMessage);
    // A failed check starts no run.
    EXPECT_FALSE(runWindow());
    start->txtNeueRegeln->setText(QStringLiteral("25"));
    // 100 minutes is saved as 6000 seconds. The two times become timer intervals in milliseconds:
    // 12 s gives 12000 and 30 s gives 30000.
    start->txtDauer->setText(QStringLiteral("100"));
    start->cmdOK_Click();
    ASSERT_TRUE(runWindow());
    EXPECT_EQ(runWindow()->tmrMaxAnzeigezeit.interval(), 12000);
    EXPECT_EQ(runWindow()->tmrAnzeigedauer.interval(), 30000);
    EXPECT_EQ(readIni(QStringLiteral("DET"), det_keys::Duration), QStringLiteral("6000"));
    EXPECT_EQ(readIni(QStringLiteral("DET"), det_keys::NewRules), QStringLiteral("25"));
    EXPECT_EQ(readIni(QStringLiteral("DET"), det_keys::MaxShowTime), QStringLiteral("12"));
    // Aborts the run so the dialog can be opened again and show the saved values.
    testRunner().AbortTest(12);
    flushDeletes();

    // The next opening shows what was saved.
    startFromList(12);
    EXPECT_EQ(dialog()->txtNeueRegeln->text(), QStringLiteral("25"));
    EXPECT_EQ(dialog()->txtMaxAnzeigezeit->text(), QStringLiteral("12"));
    dialog()->close();
    flushDeletes();

    // The instructor edits a configuration: the string comes back, nothing is saved.
    program().flags.ACServerMode = true;
    auto* edit = static_cast<frmDETStart*>(detModule().GetStartForm());
    // Splitting the string at its trailing ';' leaves an eighth, empty entry, which mid(0, 7)
    // drops.
    edit->SetACConfig(QStringLiteral("480;1;1;1;8;8;40;").split(QLatin1Char(';')).mid(0, 7));
    edit->txtDauer->setText(QStringLiteral("10"));
    edit->chkAusrichtung->setChecked(false);
    edit->txtAnzeigedauer->setText(QStringLiteral("5"));
    edit->txtMaxAnzeigezeit->setText(QStringLiteral("6"));
    edit->txtNeueRegeln->setText(QStringLiteral("30"));
    edit->cmdOK_Click();
    // 10 minutes goes out as 600 seconds. The INI still holds the 6000 saved earlier, and no run
    // starts.
    EXPECT_EQ(configs, QStringList { QStringLiteral("600;0;1;1;5;6;30;") });
    EXPECT_EQ(readIni(QStringLiteral("DET"), det_keys::Duration), QStringLiteral("6000"));
    EXPECT_FALSE(runWindow());
}

TEST_F(FamilyRoad, TriangleInstructorViewShowsTheFieldsAsReceived)
{
    program().flags.ACServerMode = true;
    auto* view = static_cast<frmDETStart*>(detModule().GetStartForm());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->windowType(), Qt::Tool) << "no task-bar entry";
    // Passing true opens the form view-only. "600" seconds shows as 10 minutes, while "05" and
    // "030" stay exactly as written.
    view->SetACConfig(
        { QStringLiteral("600"), QStringLiteral("0"), QStringLiteral("1.0"), QStringLiteral("x"),
            QStringLiteral("05"), QStringLiteral("6"), QStringLiteral("030") },
        true);
    EXPECT_EQ(view->txtDauer->text(), QStringLiteral("10"));
    EXPECT_FALSE(view->chkAusrichtung->isChecked());
    EXPECT_TRUE(view->chkFarbe->isChecked()) << "the field as a whole number";
    EXPECT_TRUE(view->chkPunkte->isChecked()) << "no number: the box stays as loaded";
    EXPECT_EQ(view->txtAnzeigedauer->text(), QStringLiteral("05"));
    EXPECT_EQ(view->txtNeueRegeln->text(), QStringLiteral("030"));
    // The duration is locked, the other three boxes and the properties disabled.
    EXPECT_TRUE(view->txtDauer->isReadOnly());
    EXPECT_TRUE(view->txtDauer->isEnabled());
    for (QLineEdit* box : { view->txtAnzeigedauer, view->txtMaxAnzeigezeit, view->txtNeueRegeln }) {
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isReadOnly());
    }
    EXPECT_FALSE(view->chkFarbe->isEnabled());
    QTest::mouseClick(view->cmdOK, Qt::LeftButton);
    EXPECT_TRUE(configs.isEmpty()) << "view only: OK only closes";
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FamilyRoad, TriangleParticipantRunSendsOneMessageAndBadConfigurationsNeverStart)
{
    // In client mode the test starts from the received configuration: 60 s, alignment and colour
    // on, dots off, 5 s display, 1 s per triangle and 40 inputs per block.
    program().flags.ACClientMode = true;
    participantTestNr = 12;
    participantConfig = QStringLiteral("60;1;1;0;5;1;40;");
    testRunner().StartTest(12);
    EXPECT_FALSE(dialog() && dialog()->isVisible());
    frmDET* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(FindButton(window, 501));
    EXPECT_EQ(window->tmrMaxAnzeigezeit.interval(), 1000);
    EXPECT_EQ(window->tmrAnzeigedauer.interval(), 5000);
    EXPECT_FALSE(window->run().features().punkte);
    // The countdown and 60 s pass with no answer, which ends the run.
    timers->advance(3000 + 60 * 1000);
    ASSERT_EQ(sent.size(), 1);
    // The result goes out as one message with duration 60 and result 0, as no input was judged.
    EXPECT_EQ(sent.first(), QStringLiteral("0003:12;60;0;0 (0 %)|0 (0 %)|---|---|---|0 sec|"));
    // A participant's run books nothing, shows no result window and leaves the INI untouched.
    EXPECT_EQ(resultStore().StatRunCount(12), 0);
    EXPECT_FALSE(resultWindow());
    EXPECT_EQ(readIni(QStringLiteral("DET"), det_keys::Duration), QString());
    // Running the unloader's tick is what removes the participant's run window.
    frmTools::instance().tmrFormUnloader_Timer();
    flushDeletes();
    EXPECT_FALSE(runWindow());

    // Fewer than two properties would hang the rule draw: the run never starts.
    program().flags.PlanRunActive = true;
    participantConfig = QStringLiteral("480;1;0;0;8;8;40;");
    testRunner().StartTest(12);
    EXPECT_FALSE(runWindow());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(detPropertiesMessage()));
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(program().flags.PlanRunActive);
    // Nothing more is sent; the one message is still the first run's.
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(FamilyRoad, TriangleAbortStopsEveryTimerAndResultViewHandsBack)
{
    startFromList(12);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmDET* window = runWindow();
    timers->advance(3000 + 3000 + 8000); // countdown, banner, rules
    window->cmdRechts_Click();
    // The second triangle's limit timer is running at the moment of the abort.
    ASSERT_TRUE(window->tmrMaxAnzeigezeit.isActive());
    testRunner().AbortTest(12);
    EXPECT_EQ(timers->activeCount(), 0) << "the triangle's own timer with the frame's";
    // An aborted run books nothing.
    EXPECT_EQ(resultStore().StatRunCount(12), 0);
    flushDeletes();

    program().flags.ACServerMode = true;
    auto* view = static_cast<frmDETAuswertung*>(detModule().GetResultForm());
    // The seven values come in order: overall, right, wrong, colour, direction, dots, time per
    // input.
    view->SetResultValues({ QStringLiteral("96.67 %"), QStringLiteral("45 (90 %)"),
        QStringLiteral("5 (10 %)"), QStringLiteral("91 %"), QStringLiteral("83 %"), QStringLiteral("---"),
        QStringLiteral("0.8 sec") });
    EXPECT_EQ(view->lblGesamtergebnis->text(), QStringLiteral("96.67 %"));
    EXPECT_EQ(view->lblAusrichtung->text(), QStringLiteral("83 %"));
    EXPECT_EQ(view->lblZeitProEingabe->text(), QStringLiteral("0.8 sec"));
    QTest::mouseClick(view->cmdSchliessen, Qt::LeftButton);
    // Closing the view hands back to the instructor once, while activations stays at the 1 from
    // the abort.
    EXPECT_EQ(instructorEnables, 1);
    EXPECT_EQ(activations, 1) << "only the abort's CloseTest";
}

TEST_F(FamilyRoad, TriangleDetailsPicture)
{
    // The run window's picture for 480 s is 1024 × 768, and the details picture is 200 × 150.
    const QPixmap window = frmDET(detModule()).renderPicture(480);
    EXPECT_EQ(window.size(), QSize(1024, 768));
    const QPixmap picture = detModule().detailsPicture();
    EXPECT_EQ(picture.size(), QSize(200, 150));
    ASSERT_TRUE(picture.save(shotsDir() + QStringLiteral("/det_screenshot.png")));
    // The triangle in the middle is drawn: the centre pixel is no background grey.
    const QImage image = window.toImage();
    // The pixel 40 below the centre must not be the background grey.
    EXPECT_NE(image.pixelColor(512, 384 + 40), QColor(224, 224, 224));
}

namespace {
// A family window whose own timers are members, as every family's are: they die before
// the frame's destructor runs.
class TimerMemberWindow : public RunWindowBase {
public:
    // Registers one member timer and one heap timer, on top of the frame's own two, tmrCountdown
    // and tmrZeitgeber.
    explicit TimerMemberWindow(TestModuleBase& module)
        : RunWindowBase(module)
    {
        registerTimer(&tmrOwn);
        registerTimer(heapTimer);
    }
    RunTimer tmrOwn;
    // The test deletes this timer itself, and the frame has to notice.
    RunTimer* heapTimer = new RunTimer;

protected:
    // Scoring is never reached here, so an empty outcome is enough.
    RunOutcome scoreRun() override { return {}; }
};
} // namespace

TEST_F(FamilyRoad, TheFrameForgetsFamilyTimersThatAreGone)
{
    auto* window = new TimerMemberWindow(detModule());
    // The frame's two timers plus the two registered in the constructor.
    ASSERT_EQ(window->timers().size(), 4);
    window->tmrOwn.start(1000);
    // Deleting the heap timer while the window lives must drop it from the frame's list.
    delete window->heapTimer;
    // A timer that is gone is neither listed nor stopped by the frame.
    EXPECT_EQ(window->timers(), (QList<RunTimer*> { &window->tmrCountdown, &window->tmrZeitgeber, &window->tmrOwn }));
    // stopAllTimers must still reach the member timer and skip the deleted one.
    window->stopAllTimers();
    EXPECT_FALSE(window->tmrOwn.isActive());
    // The frame's destructor runs after tmrOwn's: it must not reach it (the sanitizer
    // build reports a call on a destroyed timer).
    delete window;
}

namespace cv::test {

TEST(DetTriangleArt, EveryTriangleOfTheSequenceHasItsPicture)
{
    // Covers every combination the sequence can draw: colours and directions 1 to 4, dots 0 to 4.
    for (int16 farbe = 1; farbe <= 4; ++farbe)
        for (int16 ausrichtung = 1; ausrichtung <= 4; ++ausrichtung)
            for (int16 punkte = 0; punkte <= 4; ++punkte)
                ASSERT_EQ(DetTrianglePicture({ farbe, ausrichtung, punkte }).size(), QSize(180, 180))
                    << farbe << ausrichtung << punkte;
    // A colour of 5 lies outside the sequence's range and gives a null pixmap.
    EXPECT_TRUE(DetTrianglePicture({ 5, 1, 0 }).isNull());
}

} // namespace cv::test

// The answer time runs from the frame that shows the triangle to the click, the release
// over the button: not from before the paint, nor to the press.
TEST_F(FamilyRoad, TriangleAnswerTimeRunsFromThePaintToTheClick)
{
    startFromList(12);
    QTest::mouseClick(dialog()->cmdOK, Qt::LeftButton);
    frmDET* window = runWindow();
    ASSERT_TRUE(window);
    timers->advance(3000 + 3000 + 8000); // countdown, banner, rules
    // Answers the first triangle; the second is then shown but waits for a paint.
    QTest::mouseClick(window->cmdRechts, Qt::LeftButton);
    ASSERT_TRUE(window->cmdOben->isVisible()) << "the second triangle is shown, not painted yet";

    // A busy machine: the event loop's next pass, which paints the triangle, comes 300 ms
    // later.
    clock->set(clock->nowMs() + 300);
    timers->advance(0);
    timers->advance(730); // the candidate presses ...
    QTest::mousePress(rightButton(window), Qt::LeftButton);
    timers->advance(2000); // ... holds for 2 s and lets go
    EXPECT_EQ(window->run().counters().eingaben, 1) << "nothing happens before the release";
    QTest::mouseRelease(rightButton(window), Qt::LeftButton);
    EXPECT_EQ(window->run().counters().eingaben, 2);
    // Counted from the paint: 730 ms + 2000 ms held = 2730 ms, or 27 tenths. The 300 ms before the
    // paint do not count.
    EXPECT_EQ(window->run().counters().arbeitszeitTenths, 27);

    // A press released beside its button is no answer; the next click answers.
    window->grab();
    QTest::mousePress(window->cmdOben, Qt::LeftButton);
    timers->advance(2000);
    QTest::mouseRelease(window->cmdOben, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(window->run().counters().eingaben, 2);
    timers->advance(400);
    QTest::mouseClick(window->cmdUnten, Qt::LeftButton);
    EXPECT_EQ(window->run().counters().eingaben, 3);
    // 2000 + 400 ms from the paint to the click make 24 tenths.
    EXPECT_EQ(window->run().counters().arbeitszeitTenths, 27 + 24);

    // A press held over the 8 s limit: the timeout counts, and the release answers the
    // next triangle with the time from its show.
    window->grab();
    timers->advance(1000);
    QPushButton* held = window->cmdOben;
    QTest::mousePress(held, Qt::LeftButton);
    timers->advance(7000);
    // 1000 + 7000 ms since the paint reach the 8 s limit. The timeout becomes the fourth input and
    // charges 80 tenths.
    EXPECT_EQ(window->run().counters().eingaben, 4) << "the time limit";
    EXPECT_EQ(window->run().counters().arbeitszeitTenths, 27 + 24 + 80);
    window->grab();
    timers->advance(1700);
    // The release, still over the button, answers the triangle the timeout brought, 1700 ms after
    // its paint: 17 tenths.
    QTest::mouseRelease(held, Qt::LeftButton);
    EXPECT_EQ(window->run().counters().eingaben, 5);
    EXPECT_EQ(window->run().counters().arbeitszeitTenths, 27 + 24 + 80 + 17);

    // Exit ends the run and opens the result window with the averaged time.
    QTest::mouseClick(FindButton(window, 502), Qt::LeftButton);
    ASSERT_TRUE(resultWindow());
    EXPECT_EQ(resultWindow()->lblZeitProEingabe->text(), QStringLiteral("3.7 sec")) << "14.8 s over 4 inputs";
}
