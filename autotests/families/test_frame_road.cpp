// The run-window frame's road parts for the coming families, on a probe window of the
// frame alone: the clock's tick hook and unlimited time, key state from the window's own
// key events, and a wait that holds exactly the running timers.
#include "RoadFixture.h"

#include "families/common/TestModuleBase.h"

#include "registry/TestTable.h"

#include <QLabel>
#include <QTest>

namespace cv::test {

namespace {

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
    RunTimer tmrLevel;
    RunTimer tmrInfo;
    QList<int> ticks; // seconds used at each clock tick

protected:
    void onRunStarted() override { tmrLevel.start(); }
    void onClockTick() override { ticks << clock().secondsUsed(); }
    RunOutcome scoreRun() override { return {}; }
};

} // namespace

class FrameRoad : public RoadFixture {
protected:
    FrameRoad()
        : RoadFixture(99)
    {
    }
    void closeFamilies() override { }

    TestModuleBase& module() const
    {
        return *static_cast<TestModuleBase*>(familyTable().family(test_ids::ABQ));
    }
    std::unique_ptr<ProbeWindow> begin(bool unlimited, int seconds)
    {
        program().flags.TestRunning = true;
        auto window = std::make_unique<ProbeWindow>(module(), unlimited);
        EXPECT_TRUE(window->beginRun(seconds));
        return window;
    }
};

TEST_F(FrameRoad, ClockTickHookAndUnlimitedTimeForTheInstrumentCoordinationRun)
{
    auto window = begin(true, 0);
    EXPECT_FALSE(window->lblZeit->isVisibleTo(window.get())) << "no clock on an unlimited run";
    timers->advance(3000 + 90 * 1000);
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
    EXPECT_EQ(limited->ticks, (QList<int> { 1, 2, 3, 4 }));
    EXPECT_TRUE(limited->runEnded());
}

TEST_F(FrameRoad, KeyStateFromTheRunWindowsKeyEventsForTheKeyboardTasks)
{
    auto window = begin(false, 60);
    window->show();
    timers->advance(3000);
    ASSERT_FALSE(window->inputBlocked());
    QTest::keyPress(window.get(), Qt::Key_Space);
    EXPECT_TRUE(window->keys().isDown(Qt::Key_Space));
    QTest::keyRelease(window.get(), Qt::Key_Space);
    EXPECT_FALSE(window->keys().isDown(Qt::Key_Space));
    EXPECT_TRUE(window->keys().pressedSinceLastRead(Qt::Key_Space));
    EXPECT_FALSE(window->keys().pressedSinceLastRead(Qt::Key_Space));
    window->hide();
}

TEST_F(FrameRoad, InformationPanelHoldsAndResumesExactlyTheRunningTimersOfTheLevelSequence)
{
    auto window = begin(false, 60);
    timers->advance(3000 + 1000);
    ASSERT_TRUE(window->tmrLevel.isActive());
    ASSERT_FALSE(window->tmrInfo.isActive());
    const QList<RunTimer*> held = window->holdRunningTimers();
    EXPECT_EQ(held, (QList<RunTimer*> { &window->tmrZeitgeber, &window->tmrLevel }));
    EXPECT_EQ(timers->activeCount(), 0);
    window->tmrInfo.start(); // the panel's own wait
    timers->advance(8000);
    EXPECT_EQ(window->clock().secondsUsed(), 1) << "the clock stands during the wait";
    window->resumeTimers(held);
    EXPECT_TRUE(window->tmrZeitgeber.isActive());
    EXPECT_TRUE(window->tmrLevel.isActive());
    EXPECT_FALSE(window->tmrCountdown.isActive()) << "a timer that was not running stays off";
    timers->advance(1000);
    EXPECT_EQ(window->clock().secondsUsed(), 2);
}

} // namespace cv::test
