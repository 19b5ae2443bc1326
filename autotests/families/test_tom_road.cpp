// Whole operative multitasking runs through the shared road: settings dialog, the two
// tracking boxes steered with keys and the joystick, the lamps answered with F keys, the
// problems typed on the keyboard, evaluation, result window and booking.
#include "FamilyRoadFixture.h"

#include "families/common/NumberText.h"
#include "families/tom/TomKeys.h"
#include "families/tom/TomScoring.h"
#include "families/tom/frmTOM.h"
#include "families/tom/frmTOMAuswertung.h"
#include "families/tom/frmTOMStart.h"
#include "families/tom/modTOM.h"

#include "core/MainSettings.h"
#include "core/ui/DrawnButton.h"
#include "joystick/PelJoystick.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::test;

namespace {

frmTOMStart* dialog()
{
    return tomModule().startWindow();
}
frmTOM* runWindow()
{
    return tomModule().runWindowTOM();
}
frmTOMAuswertung* resultWindow()
{
    return tomModule().resultWindowTOM();
}

class TomRoad : public FamilyRoad {
protected:
    void closeFamilies() override
    {
        FamilyRoad::closeFamilies();
        tomModule().CloseTest();
    }

    // From the list to the running window of a run of `minutes` (empty: as stored).
    frmTOM* startRun(const QString& minutes = {})
    {
        startFromList(test_ids::TOM);
        frmTOMStart* start = dialog();
        if (!start)
            return nullptr;
        if (!minutes.isEmpty()) {
            start->txtDauer->clear();
            QTest::keyClicks(start->txtDauer, minutes);
        }
        QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        return runWindow();
    }

    // Moves time on in motion ticks until `done` holds; false when it never does.
    bool advanceUntil(const std::function<bool()>& done, qint64 limitMs = 120000)
    {
        for (qint64 ms = 0; ms < limitMs; ms += 50) {
            if (done())
                return true;
            timers->advance(50);
        }
        return done();
    }

    void exitAndClose(frmTOM* window)
    {
        QTest::mouseClick(FindButton(window, 1402), Qt::LeftButton);
        ASSERT_TRUE(resultWindow());
        QTest::mouseClick(resultWindow()->cmdSchliessen, Qt::LeftButton);
        flushDeletes();
    }
};

// A key event as the X11 platform delivers it: Qt's key and modifiers with the
// physical key's scan code.
void sendKey(
    QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods, quint32 scan, bool autoRepeat = false)
{
    QKeyEvent event(type, key, mods, scan, 0, 0, QString(), autoRepeat);
    QApplication::sendEvent(w, &event);
}

// A candidate who plays well: keeps each reticle's centre on its cross, answers every
// lamp with its key and types every problem's result.
class GoodPlayer {
public:
    explicit GoodPlayer(frmTOM* window)
        : m_w(window)
    {
    }

    void act()
    {
        const TomRun& run = m_w->run();
        steer(m_left, run.richtungVisierLinks, run.visierLinksTop + 34 - (run.kreuzLinksTop + 12.5),
            Qt::Key_A, Qt::Key_Q);
        steer(m_x, run.richtungXVisierRechts, run.visierRechtsLeft + 32 - (run.kreuzRechtsLeft + 12.5),
            Qt::Key_Right, Qt::Key_Left);
        // The up arrow steers down.
        steer(m_y, run.richtungYVisierRechts, run.visierRechtsTop + 34 - (run.kreuzRechtsTop + 12.5),
            Qt::Key_Up, Qt::Key_Down);
        if (run.litLamp() != 0)
            QTest::keyClick(m_w, Qt::Key(Qt::Key_F1 + run.litLamp() - 1));
        if (run.problemShown() && run.answer().isEmpty())
            QTest::keyClicks(m_w, QString::number(run.problem().result));
    }

private:
    // Holds the key that brings the reticle back when it is more than 3 pixels off; presses
    // it again when the release of another key stopped the reticle (an F key, a digit).
    void steer(int& held, const QString& direction, double offset, int towardsHigher, int towardsLower)
    {
        const int want = offset < -3 ? towardsHigher : offset > 3 ? towardsLower : 0;
        if (want == held && (want == 0 || !direction.isEmpty()))
            return;
        if (held)
            QTest::keyRelease(m_w, Qt::Key(held));
        if (want)
            QTest::keyPress(m_w, Qt::Key(want));
        held = want;
    }

    frmTOM* m_w;
    int m_left = 0;
    int m_x = 0;
    int m_y = 0;
};

} // namespace

TEST_F(TomRoad, RunPlayedWellIsScoredShownAndBooked)
{
    startFromList(test_ids::TOM);
    frmTOMStart* start = dialog();
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->windowTitle(), QStringLiteral("TOM Test"));
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    EXPECT_EQ(start->lblMinuten->text(), QStringLiteral("minute(s)"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("TOM"), QStringLiteral("TOMDuration")), QStringLiteral("600"));

    frmTOM* window = runWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(FindButton(window, 1401));
    ASSERT_TRUE(FindButton(window, 1402));
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("10:00"));
    EXPECT_EQ(
        window->picHintergrund->pos(), QPoint((window->width() - 800) / 2, (window->height() - 600) / 2));
    EXPECT_EQ(window->picLinkerRand->geometry(), QRect(40, 168, 100, 409));
    EXPECT_EQ(window->picRechterRand->geometry(), QRect(200, 168, 560, 409));
    EXPECT_EQ(window->picRechterKasten->geometry(), QRect(1, 1, 558, 407));
    EXPECT_EQ(window->imgButtonDis[1]->pos(), QPoint(95, 24));
    EXPECT_EQ(window->imgButtonDis[2]->pos(), QPoint(40, 80));
    EXPECT_EQ(window->lblRechnen1->geometry(), QRect(331, 25, 298, 43));
    EXPECT_EQ(window->lblRechnen2->geometry(), QRect(331, 81, 298, 43));
    EXPECT_EQ(window->imgVisierLinks->x(), 16);
    EXPECT_LE(window->imgVisierRechts->x(), 329);

    // The countdown: keys do nothing, the crosses stand, coverage is already sampled.
    const QPoint crossAt = window->imgKreuzRechts->pos();
    QTest::keyPress(window, Qt::Key_Q);
    timers->advance(2900);
    EXPECT_TRUE(window->run().richtungVisierLinks.isEmpty());
    EXPECT_EQ(window->imgKreuzRechts->pos(), crossAt);
    EXPECT_EQ(window->run().deckungLinksTreffer + window->run().deckungLinksFehler, 43);
    QTest::keyRelease(window, Qt::Key_Q);
    timers->advance(100);
    EXPECT_FALSE(window->picCountdown->isVisible());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("10:00"));

    // Q moves the left reticle up 6 pixels a tick until it is let go.
    const int top = window->imgVisierLinks->y();
    QTest::keyPress(window, Qt::Key_Q);
    timers->advance(100);
    EXPECT_EQ(window->imgVisierLinks->y(), top - 12);
    QTest::keyRelease(window, Qt::Key_Q);
    timers->advance(100);
    EXPECT_EQ(window->imgVisierLinks->y(), top - 12);

    GoodPlayer player(window);
    ASSERT_TRUE(advanceUntil(
        [&] {
            player.act();
            return window->run().lampenRichtig >= 3 && window->run().rechnenRichtig >= 2;
        },
        300000));
    ASSERT_TRUE(window->grab().save(shotsDir() + QStringLiteral("/tom_run.png")));
    const int secondsUsed = window->clock().secondsUsed();
    const TomRun counts = window->run();
    EXPECT_EQ(counts.lampenFalsch, 0);
    EXPECT_EQ(counts.rechnenFalsch, 0);
    EXPECT_GT(counts.deckungRechtsTreffer, 4 * counts.deckungRechtsFehler);
    EXPECT_GT(counts.deckungLinksTreffer, 4 * counts.deckungLinksFehler);

    QTest::mouseClick(FindButton(window, 1402), Qt::LeftButton);
    frmTOMAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(
        result->lblTxtDeckungRechts->text(), QStringLiteral("Overlap of right recticle with right cross:"));
    const int left = TomPercent(counts.deckungLinksTreffer, counts.deckungLinksFehler);
    const int right = TomPercent(counts.deckungRechtsTreffer, counts.deckungRechtsFehler);
    EXPECT_EQ(result->lblLinks->text(), QStringLiteral("%1 %").arg(left));
    EXPECT_EQ(result->lblRechts->text(), QStringLiteral("%1 %").arg(right));
    EXPECT_EQ(result->lblLampen->text(), QStringLiteral("100 %"));
    EXPECT_EQ(result->lblRechenaufgaben->text(), QStringLiteral("100 %"));
    const double overall = (left + right + 200) / 4.0;
    EXPECT_EQ(result->lblGesamtergebnis->text(), PercentText(overall));
    ASSERT_TRUE(result->grab().save(shotsDir() + QStringLiteral("/tom_result.png")));

    ASSERT_EQ(resultStore().StatRunCount(test_ids::TOM), 1);
    EXPECT_EQ(resultStore().StatRunDuration(test_ids::TOM, 0), secondsUsed);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(test_ids::TOM, 0), float(overall));
    EXPECT_GE(detailUpdates, 1);

    QTest::mouseClick(result->cmdSchliessen, Qt::LeftButton);
    flushDeletes();
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(runWindow());
    EXPECT_GE(activations, 1);
}

TEST_F(TomRoad, UntouchedMinuteEndsOnTheClockWithLampsAndProblemsWrong)
{
    frmTOM* window = startRun(QStringLiteral("1"));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("1:00"));
    timers->advance(3000 + 1000);
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:59"));
    timers->advance(58000);
    ASSERT_FALSE(resultWindow());
    const TomRun before = window->run();
    timers->advance(1000);
    ASSERT_TRUE(resultWindow());
    EXPECT_EQ(window->lblZeit->text(), QStringLiteral("0:00"));

    // Every lamp went out unanswered and every problem went unanswered; a lamp still lit
    // or a problem still shown at the end counts neither way.
    const TomRun& run = window->run();
    EXPECT_EQ(run.lampenRichtig, 0);
    EXPECT_GT(run.lampenFalsch, 0);
    EXPECT_EQ(run.rechnenRichtig, 0);
    EXPECT_GT(run.rechnenFalsch, 0);
    EXPECT_EQ(run.lampenFalsch, before.lampenFalsch);
    EXPECT_EQ(run.rechnenFalsch, before.rechnenFalsch);
    EXPECT_EQ(resultWindow()->lblLampen->text(), QStringLiteral("0 %"));
    EXPECT_EQ(resultWindow()->lblRechenaufgaben->text(), QStringLiteral("0 %"));
    ASSERT_EQ(resultStore().StatRunCount(test_ids::TOM), 1);
    EXPECT_EQ(resultStore().StatRunDuration(test_ids::TOM, 0), 60);
    const double overall = (TomPercent(run.deckungLinksTreffer, run.deckungLinksFehler)
                               + TomPercent(run.deckungRechtsTreffer, run.deckungRechtsFehler))
        / 4.0;
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(test_ids::TOM, 0), float(overall));
    EXPECT_EQ(readIni(QStringLiteral("TOM"), QStringLiteral("TOMDuration")), QStringLiteral("60"));
}

TEST_F(TomRoad, KeysActByThePhysicalKeyAndHeldKeysRepeatRightly)
{
    frmTOM* window = startRun(QStringLiteral("5"));
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_TRUE(advanceUntil([&] { return window->run().problemShown(); }));

    // Shift with the top-row 1, the keypad 1 and the keypad 8 with NumLock off all type
    // their digits; the keypad 8 does not steer.
    sendKey(window, QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, 10);
    sendKey(window, QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier, 87);
    sendKey(window, QEvent::KeyPress, Qt::Key_Up, Qt::KeypadModifier, 80);
    EXPECT_EQ(window->lblRechnen2->text(), QStringLiteral("118"));
    EXPECT_TRUE(window->run().richtungYVisierRechts.isEmpty());
    for (int i = 0; i < 4; ++i)
        sendKey(window, QEvent::KeyPress, Qt::Key_Backspace, {}, 22);
    EXPECT_EQ(window->lblRechnen2->text(), QString());
    // Enter does nothing; its release stops the left reticle.
    sendKey(window, QEvent::KeyPress, Qt::Key_A, {}, 38);
    sendKey(window, QEvent::KeyPress, Qt::Key_Return, {}, 36);
    EXPECT_EQ(window->run().richtungVisierLinks, QStringLiteral("S"));
    sendKey(window, QEvent::KeyRelease, Qt::Key_Return, {}, 36);
    EXPECT_TRUE(window->run().richtungVisierLinks.isEmpty());

    // Q held: the auto-repeat's releases do not stop the reticle between its presses.
    sendKey(window, QEvent::KeyPress, Qt::Key_A, {}, 38);
    timers->advance(300);
    sendKey(window, QEvent::KeyRelease, Qt::Key_A, {}, 38);
    const int top = window->imgVisierLinks->y();
    sendKey(window, QEvent::KeyPress, Qt::Key_Q, {}, 24);
    for (int i = 0; i < 3; ++i) {
        sendKey(window, QEvent::KeyRelease, Qt::Key_Q, {}, 24, true);
        sendKey(window, QEvent::KeyPress, Qt::Key_Q, {}, 24, true);
        timers->advance(50);
    }
    EXPECT_EQ(window->imgVisierLinks->y(), top - 18);
    sendKey(window, QEvent::KeyRelease, Qt::Key_Q, {}, 24);
    timers->advance(100);
    EXPECT_EQ(window->imgVisierLinks->y(), top - 18);

    // A lamp answered with its key, which is then held: every repetition of the held
    // key is judged anew and, with every lamp dark, counts right; so does F4.
    ASSERT_TRUE(advanceUntil([&] { return window->run().litLamp() != 0; }));
    const int lamp = window->run().litLamp();
    const int16 rightBefore = window->run().lampenRichtig;
    const int16 wrongBefore = window->run().lampenFalsch;
    const int key = Qt::Key_F1 + lamp - 1;
    const quint32 scan = quint32(67 + lamp - 1);
    EXPECT_TRUE(window->imgButtonEn[std::size_t(lamp - 1)]->isVisible());
    sendKey(window, QEvent::KeyPress, key, {}, scan);
    EXPECT_EQ(window->run().lampenRichtig, rightBefore + 1);
    EXPECT_FALSE(window->imgButtonEn[std::size_t(lamp - 1)]->isVisible());
    EXPECT_TRUE(window->imgButtonDis[std::size_t(lamp - 1)]->isVisible());
    for (int i = 0; i < 5; ++i) {
        sendKey(window, QEvent::KeyRelease, key, {}, scan, true);
        sendKey(window, QEvent::KeyPress, key, {}, scan, true);
    }
    sendKey(window, QEvent::KeyRelease, key, {}, scan);
    EXPECT_EQ(window->run().lampenRichtig, rightBefore + 6);
    sendKey(window, QEvent::KeyPress, Qt::Key_F4, {}, 70);
    EXPECT_EQ(window->run().lampenRichtig, rightBefore + 7);
    EXPECT_EQ(window->run().lampenFalsch, wrongBefore);
    timers->advance(5000);
    EXPECT_EQ(window->run().lampenFalsch, wrongBefore) << "no time-out after the answer";
}

TEST_F(TomRoad, WrongLampKeyThenKeysWhileAllLampsAreDarkAreScoredAndBooked)
{
    frmTOM* window = startRun(QStringLiteral("1"));
    ASSERT_TRUE(window);
    timers->advance(3000);
    ASSERT_TRUE(advanceUntil([&] { return window->run().litLamp() != 0; }, 50000));
    ASSERT_EQ(window->run().lampenRichtig + window->run().lampenFalsch, 0);
    const int lamp = window->run().litLamp();
    // Another lamp's key: wrong, and the lamp goes dark with no time-out count later.
    QTest::keyClick(window, lamp == 1 ? Qt::Key_F2 : Qt::Key_F1);
    EXPECT_EQ(window->run().lampenFalsch, 1);
    EXPECT_FALSE(window->imgButtonEn[std::size_t(lamp - 1)]->isVisible());
    // With every lamp dark, the lamp's own key and F4 count right.
    QTest::keyClick(window, Qt::Key(Qt::Key_F1 + lamp - 1));
    QTest::keyClick(window, Qt::Key_F4);
    EXPECT_EQ(window->run().lampenRichtig, 2);
    EXPECT_EQ(window->run().lampenFalsch, 1);

    QTest::mouseClick(FindButton(window, 1402), Qt::LeftButton);
    frmTOMAuswertung* result = resultWindow();
    ASSERT_TRUE(result);
    const TomRun& run = window->run();
    EXPECT_EQ(run.lampenRichtig, 2);
    EXPECT_EQ(run.lampenFalsch, 1);
    EXPECT_EQ(result->lblLampen->text(), QStringLiteral("67 %"));
    TomScore score;
    score.links = TomPercent(run.deckungLinksTreffer, run.deckungLinksFehler);
    score.rechts = TomPercent(run.deckungRechtsTreffer, run.deckungRechtsFehler);
    score.lampen = 67;
    score.rechnen = TomPercent(run.rechnenRichtig, run.rechnenFalsch);
    EXPECT_EQ(result->lblGesamtergebnis->text(), PercentText(score.overall()));
    ASSERT_EQ(resultStore().StatRunCount(test_ids::TOM), 1);
    EXPECT_FLOAT_EQ(resultStore().StatRunResult(test_ids::TOM, 0), float(score.overall()));
}

TEST_F(TomRoad, ANewRunStartsWithItsReticlesStanding)
{
    frmTOM* first = startRun(QStringLiteral("1"));
    ASSERT_TRUE(first);
    timers->advance(3000);
    // Q and the right arrow still held when the run ends.
    QTest::keyPress(first, Qt::Key_A);
    QTest::keyPress(first, Qt::Key_Right);
    timers->advance(200);
    exitAndClose(first);
    ASSERT_FALSE(runWindow());

    frmTOM* second = startRun();
    ASSERT_TRUE(second);
    timers->advance(3000);
    const QPoint left = second->imgVisierLinks->pos();
    const QPoint right = second->imgVisierRechts->pos();
    timers->advance(1000);
    EXPECT_EQ(second->imgVisierLinks->pos(), left);
    EXPECT_EQ(second->imgVisierRechts->pos(), right);
}

TEST_F(TomRoad, JoystickDrivesTheRightReticleOutsideItsDeadZone)
{
    mainSettings().JoystickOn = true;
    joystick.plug(0);
    joystick.setAxes(0, 0, 32767 + 4000);
    frmTOM* window = startRun(QStringLiteral("1"));
    ASSERT_TRUE(window);
    const QPoint before = window->imgVisierRechts->pos();
    timers->advance(3000);
    ASSERT_TRUE(window->joystickPolling());
    // The stick control's own poll (a timer of the device, not of the run).
    window->joyJoystick->PollJoystick();
    // The poll sets the directions after the first motion tick, so the second one moves.
    timers->advance(100);
    // Full deflection left moves it 12 pixels a tick; the small vertical deflection lies
    // in the dead zone.
    EXPECT_EQ(window->imgVisierRechts->x(), before.x() - 12);
    EXPECT_EQ(window->imgVisierRechts->y(), before.y());
    EXPECT_EQ(window->run().richtungYVisierRechts, QStringLiteral("N"));
}

TEST_F(TomRoad, JoystickOnWithoutAStickDrivesTheRightReticleLeftAndDown)
{
    // The joystick setting is on but no stick answers: the control's position stays at
    // 0, 0, full deflection left and up, and the poll drives the reticle left and down.
    mainSettings().JoystickOn = true;
    frmTOM* window = startRun(QStringLiteral("1"));
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->joyJoystick->CorrectlyConnected());
    timers->advance(3000);
    const QPoint before = window->imgVisierRechts->pos();
    timers->advance(100);
    EXPECT_EQ(window->imgVisierRechts->pos(), before + QPoint(-12, 12));
    EXPECT_EQ(window->run().richtungXVisierRechts, QStringLiteral("W"));
    EXPECT_EQ(window->run().richtungYVisierRechts, QStringLiteral("S"));

    // A held arrow key is overruled by the next poll.
    QTest::keyPress(window, Qt::Key_Right);
    QTest::keyPress(window, Qt::Key_Down);
    const QPoint held = window->imgVisierRechts->pos();
    timers->advance(500);
    EXPECT_LT(window->imgVisierRechts->x(), held.x());
    EXPECT_GT(window->imgVisierRechts->y(), held.y());

    // It comes to rest beyond the box's left and bottom edges.
    timers->advance(10000);
    EXPECT_LE(window->imgVisierRechts->x(), -4);
    EXPECT_GT(window->imgVisierRechts->x(), -16);
    EXPECT_GE(window->imgVisierRechts->y() + TomRun::ReticleHeight, TomRun::BoxHeight + 10);
    QTest::keyRelease(window, Qt::Key_Right);
    QTest::keyRelease(window, Qt::Key_Down);
}

TEST_F(TomRoad, DialogRefusesWhatItCannotRun)
{
    startFromList(test_ids::TOM);
    frmTOMStart* start = dialog();
    ASSERT_TRUE(start);
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        { "1a", "There are only numbers allowed for input." },
        { "0", "The test must take at least 1 minute." },
        { "101", "The duration is only allowed to be maximal 100 minutes." },
        { "99999", "The duration is only allowed to be maximal 100 minutes." },
    };
    for (const Case& c : cases) {
        messages.clear();
        start->txtDauer->clear();
        QTest::keyClicks(start->txtDauer, QString::fromLatin1(c.typed));
        if (messages.isEmpty())
            QTest::mouseClick(start->cmdOK, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1) << c.typed;
        EXPECT_EQ(messages.first(), QString::fromLatin1(c.message)) << c.typed;
        EXPECT_TRUE(start->txtDauer->text().isEmpty()) << c.typed;
        EXPECT_FALSE(runWindow());
    }
    messages.clear();
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList { QStringLiteral("You have to input something.") });
    QTest::mouseClick(start->cmdPreSet, Qt::LeftButton);
    EXPECT_EQ(start->txtDauer->text(), QStringLiteral("10"));
    start->txtDauer->clear();
    QTest::keyClicks(start->txtDauer, QStringLiteral("100"));
    QTest::mouseClick(start->cmdOK, Qt::LeftButton);
    EXPECT_EQ(readIni(QStringLiteral("TOM"), QStringLiteral("TOMDuration")), QStringLiteral("6000"));
    ASSERT_TRUE(runWindow());
    EXPECT_EQ(runWindow()->lblZeit->text(), QStringLiteral("100:00"));
}
