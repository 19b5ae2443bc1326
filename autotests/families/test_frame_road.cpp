// The run-window frame's road parts for the coming families, on a probe window of the
// frame alone: the clock's tick hook and unlimited time, key state from the window's own
// key events, and a wait that holds exactly the running timers.
#include "RoadFixture.h"

#include "families/abq/AbqSettings.h"
#include "families/common/TestModuleBase.h"

#include "core/MainSettings.h"
#include "core/ui/DrawnButton.h"
#include "joystick/PelJoystick.h"
#include "registry/ResultStore.h"

#include "registry/TestTable.h"
#include "seminar/ConfigValidation.h"

#include <QLabel>
#include <QTest>

namespace cv::test {

namespace {

// A run window made of the frame alone. It registers a repeating 250 ms level timer, started when
// the run starts, and a single-shot 8 s info timer that only the test starts, so both take part in
// holding, resuming and stopping the run's timers. It records the seconds used at each clock tick,
// lets the test decide whether a details picture is staged, and scores nothing.
class ProbeWindow : public RunWindowBase {
public:
    ProbeWindow(TestModuleBase& module, bool unlimited)
        : RunWindowBase(module)
    {
        setUnlimitedTime(unlimited);
        tmrLevel.setInterval(250);
        registerTimer(&tmrLevel);
        tmrInfo.setInterval(8000);
        tmrInfo.setSingleShot(true);
        registerTimer(&tmrInfo);
    }
    // Exposes the protected useJoystick so begin() can ask for a joystick before beginRun.
    void withJoystick() { useJoystick(); }
    bool staged = false;
    RunTimer tmrLevel;
    RunTimer tmrInfo;
    QList<int> ticks; // seconds used at each clock tick

protected:
    void onRunStarted() override { tmrLevel.start(); }
    void onClockTick() override { ticks << clock().secondsUsed(); }
    bool stageDetailsPicture() override { return staged; }
    RunOutcome scoreRun() override { return {}; }
};

// A family of the frame alone, in the mental arithmetic test's place (window 20).
class ProbeModule : public TestModuleBase {
public:
    // Registers under the KRe id but borrows ABQ's duration key and settings table. With no
    // settings dialog and no result window of its own, the result place alone decides where the
    // outcome goes.
    explicit ProbeModule(ResultPlace place)
        : TestModuleBase(test_ids::KRe, abq_keys::Dauer, abqSettingsTable())
    {
        setResultPlace(place);
    }
    bool stacked = false;
    // Every outcome a ReviewWindow hands to showOutcome is appended here, so a test can count how
    // often the run window showed results.
    QList<RunOutcome> shownInWindow;

protected:
    SettingsDialogBase* createStartForm() override { return nullptr; }
    ResultWindowBase* createResultWindow() override { return nullptr; }
    RunWindowBase* createRunWindow() override;
};

// The probe module's run window. It takes the stacked menu strip when the module asks for it,
// scores a fixed 50 percent with the seconds actually used, and passes shown outcomes back to the
// module.
class ReviewWindow : public ProbeWindow {
public:
    explicit ReviewWindow(ProbeModule& module)
        : ProbeWindow(module, false)
        , m_probe(module)
    {
        if (module.stacked)
            setMenuStripShape(MenuStripShape::stacked());
    }
    void showOutcome(const RunOutcome& outcome) override { m_probe.shownInWindow << outcome; }

protected:
    RunOutcome scoreRun() override
    {
        RunOutcome outcome;
        // secondsUsed is narrowed to the int16 the booking takes; the runs here last at most 60
        // seconds.
        outcome.bookedSeconds = int16(clock().secondsUsed());
        outcome.percent = 50;
        return outcome;
    }

private:
    ProbeModule& m_probe;
};

RunWindowBase* ProbeModule::createRunWindow()
{
    return new ReviewWindow(*this);
}

} // namespace

class FrameRoad : public RoadFixture {
protected:
    FrameRoad()
        : RoadFixture(99)
    {
    }
    // Nothing to close here, because TearDown unregisters the probe family instead.
    void closeFamilies() override { }
    int finished = 0;
    QList<int16> booked; // seconds of each booking
    ProbeWindow* probeWindow = nullptr;

    // Registers a probe family in the mental arithmetic test's place for one test.
    std::unique_ptr<ProbeModule> probe(TestModuleBase::ResultPlace place, bool stacked = false)
    {
        auto module = std::make_unique<ProbeModule>(place);
        module->stacked = stacked;
        // Both callbacks are wrapped before registerWith hands the context to the module.
        // testFinished counts each finish, then forwards to the runner.
        context.testFinished = [this] {
            ++finished;
            testRunner().TestFinished();
        };
        // The previous book is captured by value, so the wrapper records the seconds and then
        // calls the old callback rather than itself.
        context.book = [this, book = context.book](int16 id, int16 seconds, float percent) {
            booked << seconds;
            book(id, seconds, percent);
        };
        module->registerWith(familyTable(), configValidators(), context);
        // The run is marked as running with the probe selected, as it would be once the test is
        // chosen.
        program().flags.TestRunning = true;
        program().SelectedTest = test_ids::KRe;
        return module;
    }
    void TearDown() override
    {
        // The probe's place is freed before the base fixture tears down.
        familyTable().unregisterFamily(test_ids::KRe);
        RoadFixture::TearDown();
    }

    TestModuleBase& module() const
    {
        // The windows from begin() belong to the ABQ family's module, not to a probe.
        return *static_cast<TestModuleBase*>(familyTable().family(test_ids::ABQ));
    }
    std::unique_ptr<ProbeWindow> begin(bool unlimited, int seconds, bool joystick = false)
    {
        program().flags.TestRunning = true;
        auto window = std::make_unique<ProbeWindow>(module(), unlimited);
        if (joystick)
            window->withJoystick();
        // beginRun must accept the duration. Its 3000 ms countdown comes before the clock runs,
        // which is why each test first advances 3000.
        EXPECT_TRUE(window->beginRun(seconds));
        return window;
    }
};

TEST_F(FrameRoad, ClockTickHookAndUnlimitedTimeForTheInstrumentCoordinationRun)
{
    auto window = begin(true, 0);
    // An unlimited run, started with duration 0, hides the clock label.
    EXPECT_FALSE(window->lblZeit->isVisibleTo(window.get())) << "no clock on an unlimited run";
    timers->advance(3000 + 90 * 1000);
    // After the countdown, 90 seconds give 90 ticks, the last one with 90 seconds used, and the
    // run goes on until the exit click.
    EXPECT_EQ(window->ticks.size(), 90);
    EXPECT_EQ(window->ticks.last(), 90);
    EXPECT_FALSE(window->runEnded());
    EXPECT_TRUE(window->tmrZeitgeber.isActive());
    window->cmdBeenden_Click();
    EXPECT_TRUE(window->runEnded());
    EXPECT_EQ(window->clock().secondsUsed(), 90);

    // A limited run calls the hook on every step but the last, which evaluates.
    auto limited = begin(false, 5);
    timers->advance(3000 + 10 * 1000);
    // In a 5-second run, ticks 1 to 4 reach the hook and the fifth step ends the run; the
    // remaining 5000 ms add nothing.
    EXPECT_EQ(limited->ticks, (QList<int> { 1, 2, 3, 4 }));
    EXPECT_TRUE(limited->runEnded());
}

TEST_F(FrameRoad, KeyStateFromTheRunWindowsKeyEventsForTheKeyboardTasks)
{
    auto window = begin(false, 60);
    // The window is shown so key events reach it, and after the countdown input must no longer be
    // blocked.
    window->show();
    timers->advance(3000);
    ASSERT_FALSE(window->inputBlocked());
    QTest::keyPress(window.get(), Qt::Key_Space);
    EXPECT_TRUE(window->keys().isDown(Qt::Key_Space));
    QTest::keyRelease(window.get(), Qt::Key_Space);
    EXPECT_FALSE(window->keys().isDown(Qt::Key_Space));
    // isDown follows press and release, while pressedSinceLastRead keeps a press until it is read
    // once and then clears.
    EXPECT_TRUE(window->keys().pressedSinceLastRead(Qt::Key_Space));
    EXPECT_FALSE(window->keys().pressedSinceLastRead(Qt::Key_Space));
    window->hide();
}

TEST_F(FrameRoad, JoystickSlotPollsFromTheCountdownsEndToTheRunsEndForTheTrackingTasks)
{
    mainSettings().JoystickOn = true;
    mainSettings().JoystickID = 1;
    joystick.plug(1);
    joystick.setAxes(1, 100, 200);
    bool pollingDuringPause = true;
    // The pause-screen callback records whether polling was on at the moment the pause shows.
    // probeWindow is set right after begin(), before any pause.
    context.showPauseScreen = [&] { pollingDuringPause = probeWindow->joystickPolling(); };

    auto window = begin(false, 60, true);
    probeWindow = window.get();
    ASSERT_TRUE(window->joyJoystick);
    EXPECT_EQ(window->joyJoystick->JoystickID(), 1);
    EXPECT_TRUE(window->joyJoystick->CorrectlyConnected());
    // The stick is opened and connected at once, but polled only after the countdown.
    EXPECT_FALSE(window->joystickPolling()) << "not during the countdown";
    timers->advance(3000);
    EXPECT_TRUE(window->joystickPolling());
    window->joyJoystick->PollJoystick();
    EXPECT_EQ(window->joyJoystick->X(), 100);
    EXPECT_EQ(window->joyJoystick->Y(), 200);

    window->cmdPause_Click();
    // Polling stops while the pause screen shows, restarts after it, and ends with the exit.
    EXPECT_FALSE(pollingDuringPause);
    EXPECT_TRUE(window->joystickPolling()) << "again after the pause";
    window->cmdBeenden_Click();
    EXPECT_FALSE(window->joystickPolling()) << "the run has ended";

    // JoystickOn off: the number is still set, the stick never polled.
    mainSettings().JoystickOn = false;
    mainSettings().JoystickID = 2;
    auto off = begin(false, 60, true);
    timers->advance(3000);
    // With JoystickOn off, the window still takes the stick number from the settings but never
    // polls.
    EXPECT_EQ(off->joyJoystick->JoystickID(), 2);
    EXPECT_FALSE(off->joystickPolling());

    // An abort stops it with the timers.
    mainSettings().JoystickOn = true;
    auto aborted = begin(false, 60, true);
    timers->advance(3000);
    ASSERT_TRUE(aborted->joystickPolling());
    // stopAllTimers stops the joystick polling as well.
    aborted->stopAllTimers();
    EXPECT_FALSE(aborted->joystickPolling());
}

TEST_F(FrameRoad, DetailsPictureOfARunWindowComesFromTheFrameForEveryFamily)
{
    // A family that stages nothing shows no picture of its own (the panel's card).
    EXPECT_TRUE(module().detailsPicture().isNull());

    ProbeWindow window(module(), false);
    window.staged = true;
    // The picture is rendered without a run: 480 seconds show as 8:00, the countdown picture is
    // hidden, and the window comes out at RunWindowBase::MinimumArea.
    const QPixmap picture = window.renderPicture(480);
    EXPECT_EQ(picture.size(), RunWindowBase::MinimumArea);
    EXPECT_EQ(window.lblZeit->text(), QStringLiteral("8:00"));
    EXPECT_FALSE(window.picCountdown->isVisibleTo(&window));
    DrawnButton* pause = FindButton(&window, window.pauseButtonId());
    ASSERT_TRUE(pause);
    // The pause button lives on picMenu, whose top right corner lies at x = 1023.
    EXPECT_EQ(pause->parentWidget(), window.picMenu);
    EXPECT_EQ(window.picMenu->geometry().topRight(), QPoint(1023, 0));
    EXPECT_FALSE(window.runEnded()) << "no run behind the picture";
    // Rendering the picture started no timer.
    EXPECT_EQ(timers->activeCount(), 0);
}

TEST_F(FrameRoad, InformationPanelHoldsAndResumesExactlyTheRunningTimersOfTheLevelSequence)
{
    auto window = begin(false, 60);
    // 1000 ms into the run, the clock has ticked once and the level timer runs; the info timer has
    // not been started.
    timers->advance(3000 + 1000);
    ASSERT_TRUE(window->tmrLevel.isActive());
    ASSERT_FALSE(window->tmrInfo.isActive());
    const QList<RunTimer*> held = window->holdRunningTimers();
    // Holding returns only the running timers, clock first, and stops them all, so nothing remains
    // active.
    EXPECT_EQ(held, (QList<RunTimer*> { &window->tmrZeitgeber, &window->tmrLevel }));
    EXPECT_EQ(timers->activeCount(), 0);
    window->tmrInfo.start(); // the panel's own wait
    timers->advance(8000);
    // The held clock does not tick during the 8000 ms wait.
    EXPECT_EQ(window->clock().secondsUsed(), 1) << "no tick during the wait";
    window->resumeTimers(held);
    EXPECT_TRUE(window->tmrZeitgeber.isActive());
    EXPECT_TRUE(window->tmrLevel.isActive());
    EXPECT_FALSE(window->tmrCountdown.isActive()) << "a timer that was not running stays off";
    // The clock's tick fell in the wait: it comes once, right after, and the clock then
    // goes on in whole seconds from there.
    timers->advance(0);
    // The tick due at 5000 ms fell inside the wait, so it fires at once on resume (advance(0));
    // the next one follows a full 1000 ms later.
    EXPECT_EQ(window->clock().secondsUsed(), 2);
    timers->advance(999);
    EXPECT_EQ(window->clock().secondsUsed(), 2);
    timers->advance(1);
    EXPECT_EQ(window->clock().secondsUsed(), 3);
}

TEST_F(FrameRoad, AHeldTimerKeepsTheMomentOfItsNextTick)
{
    auto window = begin(false, 60);
    // The hold comes at 3300 ms, 300 ms after the countdown's end.
    timers->advance(3000 + 300);
    // A wait of 400 ms, 300 ms into a clock second: the next step still comes 1 s after
    // the last, not a whole second after the wait.
    const QList<RunTimer*> held = window->holdRunningTimers();
    timers->advance(400);
    window->resumeTimers(held);
    // 3300 + 400 + 300 = 4000: the tick comes when it would have without the hold, because the
    // wait used up 400 of the 700 ms that were left.
    timers->advance(299);
    EXPECT_EQ(window->clock().secondsUsed(), 0);
    timers->advance(1);
    EXPECT_EQ(window->clock().secondsUsed(), 1);
    timers->advance(1000);
    EXPECT_EQ(window->clock().secondsUsed(), 2);
}

TEST_F(FrameRoad, StackedMenuStripWithItsOwnButtonsForTheMentalArithmeticRunWindow)
{
    // The probe's window uses the stacked menu strip: a 113 × 116 menu flush with the window's
    // right edge, the clock label at its top, and the pause and exit buttons (ids 2001 and 2002)
    // stacked below.
    auto module = probe(TestModuleBase::ResultPlace::RunWindow, true);
    RunWindowBase* window = module->startRun(60);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->picMenu->size(), QSize(113, 116));
    EXPECT_EQ(window->picMenu->geometry().right(), window->width() - 1);
    EXPECT_EQ(window->lblZeit->geometry(), QRect(0, 20, 97, 33));
    DrawnButton* pause = FindButton(window, 2001);
    DrawnButton* exit = FindButton(window, 2002);
    ASSERT_TRUE(pause && exit);
    EXPECT_EQ(pause->geometry(), QRect(0, 47, 100, 26));
    EXPECT_EQ(exit->geometry(), QRect(0, 78, 100, 26));
    timers->advance(3000 + 5000);
    // Clicking exit 5 seconds into the run ends it, and CloseTest then closes the module's run.
    ButtonClick(window, 2002);
    EXPECT_TRUE(window->runEnded());
    module->CloseTest();
}

TEST_F(FrameRoad, ResultsInTheRunWindowForTheMentalArithmeticReview)
{
    auto module = probe(TestModuleBase::ResultPlace::RunWindow);
    RunWindowBase* window = module->startRun(60);
    ASSERT_TRUE(window);
    // The run ends at 60 seconds. The outcome with 60 booked seconds is shown in the window once,
    // booked once and the details updated once, with no result window.
    timers->advance(3000 + 60 * 1000);
    ASSERT_EQ(module->shownInWindow.size(), 1);
    EXPECT_EQ(module->shownInWindow.first().bookedSeconds, 60);
    EXPECT_EQ(booked, QList<int16> { 60 });
    EXPECT_EQ(detailUpdates, 1);
    EXPECT_FALSE(module->resultWindow());
    EXPECT_FALSE(window->inputBlocked()) << "the review takes input";
    EXPECT_EQ(finished, 0) << "the review stays until the family closes the road";
    module->CloseTest();
    EXPECT_EQ(finished, 1);
}

TEST_F(FrameRoad, NoResultsShownEndsTheRoadAfterTheBooking)
{
    auto module = probe(TestModuleBase::ResultPlace::None);
    ASSERT_TRUE(module->startRun(30));
    // With no place for results, the road ends right after the booking: nothing is shown, the
    // finish is reported once, the test stops running and the run window is gone.
    timers->advance(3000 + 30 * 1000);
    EXPECT_EQ(booked, QList<int16> { 30 });
    EXPECT_TRUE(module->shownInWindow.isEmpty());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(program().flags.TestRunning);
    EXPECT_FALSE(module->runWindow());
}

} // namespace cv::test

namespace cv::test {

TEST_F(FrameRoad, SpokenProblemPlaysOnTheRunsSoundAndEndsWithTheRunForTheMentalArithmeticTest)
{
    // Every timed sound lasts 600 ms.
    sound->timedMs = 600;
    auto window = begin(false, 60);
    timers->advance(3000);
    const qint64 start = clock->nowMs();
    int finishedSteps = 0;
    window->sequence().start({ PlayStep::play(QStringLiteral("snd/3.wav")), PlayStep::pause(200),
                                 PlayStep::play(QStringLiteral("snd/plus.wav")) },
        [&] { ++finishedSteps; });
    // The first sound plays as soon as the sequence starts.
    EXPECT_EQ(sound->playedTimed, QStringList { QStringLiteral("snd/3.wav") });
    timers->advance(799);
    // The 200 ms pause starts only when the 600 ms sound has ended, so the second sound comes at
    // 800 ms and not before.
    EXPECT_EQ(sound->playedTimed.size(), 1) << "the pause follows the sound's whole length";
    timers->advance(1);
    EXPECT_EQ(sound->playedTimed.last(), QStringLiteral("snd/plus.wav"));
    EXPECT_EQ(clock->nowMs() - start, 800);
    timers->advance(600);
    // The callback runs once the last sound's 600 ms are over, 1400 ms after the start.
    EXPECT_EQ(finishedSteps, 1);

    // Exit in the middle of a sequence: nothing more plays, nothing finishes.
    window->sequence().start({ PlayStep::play(QStringLiteral("snd/7.wav")), PlayStep::play(QStringLiteral("snd/minus.wav")) },
        [&] { ++finishedSteps; });
    // Exiting while the first sound plays stops the sequence: the second sound never plays and the
    // callback is not called, even 5000 ms later.
    window->cmdBeenden_Click();
    EXPECT_FALSE(window->sequence().running());
    timers->advance(5000);
    EXPECT_EQ(sound->playedTimed.last(), QStringLiteral("snd/7.wav"));
    EXPECT_EQ(finishedSteps, 1);
}

} // namespace cv::test
