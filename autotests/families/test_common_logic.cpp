// The road's plain logic: number texts, the run clock and the participant's message.
#include "families/common/NumberText.h"
#include "core/RunClock.h"
#include "families/common/RunOutcome.h"
#include "families/common/KeyState.h"
#include "families/common/PlaySequence.h"
#include "core/RunTimer.h"
#include "families/common/SettingsTable.h"
#include "VirtualTimers.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>

using namespace cv;

TEST(NumberText, StandardFormatAndHalfEvenRounding)
{
    struct Case {
        double value;
        const char* text;
    } const cases[] = {
        { 480, "480" },
        { 90.0 / 105.0 * 100.0, "85.7142857142857" },
        { 0.5, "0.5" },
        { -0.0, "0" },
        { std::numeric_limits<double>::quiet_NaN(), "0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StandardNumberText(c.value), QString::fromLatin1(c.text)) << c.value;

    EXPECT_EQ(RoundHalfEven(0.25, 1), 0.2);
    EXPECT_EQ(RoundHalfEven(0.35, 1), 0.4);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(7.5), 8);
    EXPECT_EQ(CountText(90, 90.0 / 105 * 100), QStringLiteral("90 (85.7 %)"));
    EXPECT_EQ(CountText(0, 0), QStringLiteral("0 (0 %)"));
    EXPECT_EQ(PercentText(100), QStringLiteral("100 %"));
}

TEST(NumberText, ClockAndBoxNumbers)
{
    EXPECT_EQ(ClockText(480), QStringLiteral("8:00"));
    EXPECT_EQ(ClockText(479), QStringLiteral("7:59"));
    EXPECT_EQ(ClockText(65), QStringLiteral("1:05"));
    EXPECT_EQ(ClockText(0), QStringLiteral("0:00"));
    EXPECT_EQ(ClockText(6000), QStringLiteral("100:00"));

    EXPECT_EQ(BoxNumber(QStringLiteral("100")), 100);
    EXPECT_EQ(BoxNumber(QStringLiteral("007")), 7);
    EXPECT_EQ(BoxNumber(QStringLiteral("99999999999999999999")), std::numeric_limits<int32>::max());
    EXPECT_FALSE(BoxNumber(QString()));
    EXPECT_FALSE(BoxNumber(QStringLiteral("1a")));
    EXPECT_FALSE(BoxNumber(QStringLiteral("-1")));
}

TEST(RunClock, OneMinuteRunCountsDownThenEndsOnTheSixtiethStep)
{
    RunClock clock;
    clock.start(60);
    EXPECT_EQ(clock.countdownText(), QStringLiteral("3"));
    EXPECT_EQ(clock.clockText(), QStringLiteral("1:00"));
    EXPECT_FALSE(clock.inputAllowed());
    // The clock does not run during the countdown.
    EXPECT_EQ(clock.clockTick(), RunClock::Step::Nothing);

    EXPECT_EQ(clock.countdownTick(), RunClock::Step::CountdownDigit);
    EXPECT_EQ(clock.countdownText(), QStringLiteral("2"));
    EXPECT_EQ(clock.countdownTick(), RunClock::Step::CountdownDigit);
    EXPECT_EQ(clock.countdownText(), QStringLiteral("1"));
    EXPECT_EQ(clock.clockText(), QStringLiteral("1:00"));
    EXPECT_EQ(clock.countdownTick(), RunClock::Step::RunStarted);
    EXPECT_TRUE(clock.inputAllowed());
    EXPECT_EQ(clock.countdownTick(), RunClock::Step::Nothing);
    EXPECT_EQ(clock.clockText(), QStringLiteral("1:00"));

    EXPECT_EQ(clock.clockTick(), RunClock::Step::ClockStep);
    EXPECT_EQ(clock.clockText(), QStringLiteral("0:59"));
    EXPECT_EQ(clock.secondsUsed(), 1);
    for (int step = 2; step < 60; ++step)
        ASSERT_EQ(clock.clockTick(), RunClock::Step::ClockStep) << step;
    EXPECT_EQ(clock.clockTick(), RunClock::Step::TimeUp);
    EXPECT_EQ(clock.clockText(), QStringLiteral("0:00"));
    EXPECT_EQ(clock.secondsUsed(), 60);

    EXPECT_TRUE(clock.end());
    EXPECT_FALSE(clock.end());
    EXPECT_EQ(clock.clockTick(), RunClock::Step::Nothing);
    EXPECT_EQ(clock.remaining(), 0);
}

TEST(RunOutcome, ParticipantMessageKeepsItsFields)
{
    RunOutcome outcome;
    outcome.messageSeconds = 480;
    outcome.percent = 90.0 / 105.0 * 100.0;
    outcome.details
        = { QStringLiteral("90 (85.7 %)"), QStringLiteral("10 (9.5 %)"), QStringLiteral("5 (4.8 %)") };
    EXPECT_EQ(ParticipantResultMessage(0, outcome),
        QStringLiteral("0003:0;480;85.7142857142857;90 (85.7 %)|10 (9.5 %)|5 (4.8 %)|"));

    // A result that is no number is sent as 0; separators inside a detail cannot split it.
    outcome.percent = std::numeric_limits<double>::quiet_NaN();
    outcome.details = { QStringLiteral("a;b|c") };
    EXPECT_EQ(ParticipantResultMessage(12, outcome), QStringLiteral("0003:12;480;0;a,b/c|"));
}

TEST(VirtualTimers, AdvanceFiresDueTimersInOrderAndMovesTheClock)
{
    VirtualTimers timers;
    RunTimer clock;
    RunTimer quick;
    RunTimer once;
    for (RunTimer* t : { &clock, &quick, &once })
        t->attach(timers);
    once.setSingleShot(true);
    QStringList fired;
    QList<qint64> at;
    auto record = [&](const char* name) {
        fired << QString::fromLatin1(name);
        at << timers.clock()->nowMs();
    };
    QObject::connect(&clock, &RunTimer::timeout, [&] { record("clock"); });
    QObject::connect(&quick, &RunTimer::timeout, [&] {
        record("quick");
        if (fired.count(QStringLiteral("quick")) == 3)
            quick.stop(); // a handler may stop its own timer
    });
    QObject::connect(&once, &RunTimer::timeout, [&] { record("once"); });
    const qint64 start = timers.clock()->nowMs();
    clock.start(1000);
    quick.start(400);
    once.start(1000);

    timers.advance(2500);
    EXPECT_EQ(fired,
        (QStringList { QStringLiteral("quick"), QStringLiteral("quick"), QStringLiteral("clock"),
            QStringLiteral("once"), QStringLiteral("quick"), QStringLiteral("clock") }));
    EXPECT_EQ(at, (QList<qint64> { start + 400, start + 800, start + 1000, start + 1000, start + 1200, start + 2000 }));
    EXPECT_EQ(timers.clock()->nowMs(), start + 2500);
    EXPECT_FALSE(once.isActive());
    EXPECT_FALSE(quick.isActive());
    EXPECT_EQ(timers.activeCount(), 1);

    // Starting again counts a whole interval from now; a stopped timer never fires.
    clock.start();
    timers.advance(999);
    EXPECT_EQ(fired.size(), 6);
    timers.advance(1);
    EXPECT_EQ(fired.size(), 7);
    clock.stop();
    timers.advance(10000);
    EXPECT_EQ(fired.size(), 7);
}

TEST(TickDeadlines, LateTicksDoNotMoveTheBeatAndATickMissedWholeCountsOnce)
{
    constexpr qint64 ms = 1000000;
    TickDeadlines beat;
    const qint64 start = 5 * ms + 300000; // a start between two milliseconds
    beat.begin(start, 40 * ms);
    EXPECT_EQ(beat.dueNs(), start + 40 * ms);
    EXPECT_EQ(beat.delayMs(start), 40);
    EXPECT_EQ(beat.delayMs(start + 100000), 40) << "rounded up: never armed early";

    // Taken 7 ms late: the next tick is still due 80 ms after the start, 33 ms on.
    beat.taken(start + 47 * ms);
    EXPECT_EQ(beat.dueNs(), start + 80 * ms);
    EXPECT_EQ(beat.delayMs(start + 47 * ms), 33);
    // Late ticks in a row add nothing up.
    for (int k = 2; k < 50; ++k) {
        beat.taken(start + (40 * k + 9) * ms);
        ASSERT_EQ(beat.dueNs(), start + 40 * (k + 1) * ms) << k;
    }
    // Taken 95 ms late (the ticks at 2040 and 2080 ms fell in the wait): counted once,
    // the next one due is the first of the beat after now.
    beat.taken(start + 2095 * ms);
    EXPECT_EQ(beat.dueNs(), start + 2120 * ms);
    // A tick taken exactly at a later deadline skips that one too.
    beat.taken(start + 2160 * ms);
    EXPECT_EQ(beat.dueNs(), start + 2200 * ms);
    EXPECT_EQ(beat.delayMs(start + 2201 * ms), 0) << "overdue: at once";

    // A new start counts from then; a zero interval is due at once every time.
    beat.begin(start + 3000 * ms, 0);
    beat.taken(start + 3001 * ms);
    EXPECT_EQ(beat.delayMs(start + 3001 * ms), 0);
}

namespace {

// The program's precise Qt timers on a scripted clock: the test body runs in a thread whose
// event dispatcher runs no loop but keeps the Qt timers registered on it with their
// deadlines as Qt keeps a precise timer's (each one interval after the one before, or one
// interval after a tick that came later than that). deliver() stalls the thread until the
// next deadline plus `lateMs`, then hands the tick over.
class ScriptedDispatcher : public QAbstractEventDispatcher {
public:
    explicit ScriptedDispatcher(qint64& nowNs)
        : m_now(nowNs)
    {
    }

    // The one timer registered: its tick `lateMs` after its deadline.
    void deliver(double lateMs)
    {
        ASSERT_EQ(m_timers.size(), 1u);
        const int id = m_timers.begin()->first;
        Timer& t = m_timers.begin()->second;
        m_now = std::max(m_now, t.deadlineNs + qint64(lateMs * 1e6));
        t.deadlineNs += t.intervalNs;
        if (t.deadlineNs < m_now)
            t.deadlineNs = m_now + t.intervalNs;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(t.object, &event);
    }
    // Moves the clock on without a tick (a wait while the timer is held).
    void pass(qint64 ms) { m_now += ms * 1000000; }
    std::size_t registered() const { return m_timers.size(); }

    bool processEvents(QEventLoop::ProcessEventsFlags) override { return false; }
    void registerSocketNotifier(QSocketNotifier*) override { }
    void unregisterSocketNotifier(QSocketNotifier*) override { }
    void registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) override
    {
        m_timers[id] = { interval * 1000000, m_now + interval * 1000000, type, object };
    }
    bool unregisterTimer(int id) override { return m_timers.erase(id) > 0; }
    bool unregisterTimers(QObject* object) override
    {
        return std::erase_if(m_timers, [object](const auto& t) { return t.second.object == object; }) > 0;
    }
    QList<TimerInfo> registeredTimers(QObject* object) const override
    {
        QList<TimerInfo> list;
        for (const auto& [id, t] : m_timers)
            if (t.object == object)
                list.append({ id, int(t.intervalNs / 1000000), t.type });
        return list;
    }
    int remainingTime(int) override { return -1; }
    void wakeUp() override { }
    void interrupt() override { }

private:
    struct Timer {
        qint64 intervalNs;
        qint64 deadlineNs;
        Qt::TimerType type;
        QObject* object;
    };
    qint64& m_now;
    std::map<int, Timer> m_timers;
};

// Runs `body` in a thread with a scripted dispatcher and clock (which starts between two
// milliseconds); the program's Qt timer factory reads that clock.
void WithScriptedQtTimers(const std::function<void(ScriptedDispatcher&, QtTimerFactory&, const qint64& nowNs)>& body)
{
    qint64 nowNs = 7000 * qint64(1000000) + 300000;
    auto* dispatcher = new ScriptedDispatcher(nowNs);
    std::unique_ptr<QThread> thread(QThread::create([&] {
        QtTimerFactory factory([&nowNs] { return nowNs; });
        body(*dispatcher, factory, nowNs);
    }));
    thread->setEventDispatcher(dispatcher);
    thread->start();
    thread->wait();
}

} // namespace

// A 40 ms timer stalled by 100 ms and at once by 50 ms more, and one stalled by 70 ms and
// then 30 ms: from the next tick on it ticks on its old beat again (a tick that was to
// bring it back and came late brings it back from there).
TEST(QtTimers, TheBeatIsKeptThroughStallsInARow)
{
    struct Case {
        const char* name;
        std::vector<double> lateMs; // each tick's lateness after its deadline
    } const cases[] = {
        { "100 then 50", { 0, 0.2, 100, 50, 0, 0, 0, 0 } },
        { "70 then 30", { 0, 70, 30, 0, 0, 0 } },
        { "three in a row", { 45, 60, 41, 0, 0 } },
        { "late less than a tick", { 25, 25, 0, 0 } },
    };
    for (const Case& c : cases) {
        std::vector<qint64> ticks;
        qint64 startNs = 0;
        WithScriptedQtTimers([&](ScriptedDispatcher& dispatcher, QtTimerFactory& factory, const qint64& nowNs) {
            std::unique_ptr<TimerBackend> timer = factory.create([&] { ticks.push_back(nowNs); });
            startNs = nowNs;
            timer->start(40);
            for (double late : c.lateMs)
                dispatcher.deliver(late);
        });
        ASSERT_EQ(ticks.size(), c.lateMs.size()) << c.name;
        // The ticks after the stalls fall on the beat (start + k * 40 ms), less than a
        // millisecond behind it: the arming is in whole milliseconds.
        const std::size_t onTime = ticks.size() - 2;
        for (std::size_t i = onTime; i < ticks.size(); ++i) {
            const qint64 sinceStart = ticks[i] - startNs;
            const qint64 offBeat = sinceStart % (40 * qint64(1000000));
            EXPECT_LT(offBeat, 1000000) << c.name << ": tick " << i << " is " << offBeat << " ns off the beat";
        }
    }
}

// A held timer keeps the moment of its next tick through the wait and then its beat,
// also when the tick that resumes it comes late, and when its tick fell in the wait.
TEST(QtTimers, TheBeatIsKeptThroughHoldAndResume)
{
    for (const qint64 waitMs : { 15, 130 }) {
        std::vector<qint64> ticks;
        qint64 startNs = 0;
        WithScriptedQtTimers([&](ScriptedDispatcher& dispatcher, QtTimerFactory& factory, const qint64& nowNs) {
            RunTimer timer;
            timer.attach(factory);
            QObject::connect(&timer, &RunTimer::timeout, [&] { ticks.push_back(nowNs); });
            startNs = nowNs;
            timer.start(40);
            dispatcher.deliver(0);
            dispatcher.pass(10); // 10 ms into the second interval
            ASSERT_TRUE(timer.hold(nowNs / 1000000));
            EXPECT_EQ(dispatcher.registered(), 0u) << "no tick while held";
            dispatcher.pass(waitMs);
            timer.resume(nowNs / 1000000);
            dispatcher.deliver(waitMs > 30 ? 0 : 6); // the resuming tick, late when it was due after the wait
            for (double late : { 0.0, 12.0, 0.0, 0.0 })
                dispatcher.deliver(late);
        });
        ASSERT_EQ(ticks.size(), 6u) << waitMs;
        if (waitMs < 30) {
            // Its tick came after the wait, at its kept moment (6 ms late here).
            EXPECT_EQ((ticks[1] - startNs) / 1000000, 80 + 6) << waitMs;
        } else {
            // Its tick fell in the wait: once, right after it.
            EXPECT_EQ(ticks[1] - ticks[0], (10 + waitMs) * qint64(1000000)) << waitMs;
        }
        for (std::size_t i = 4; i < ticks.size(); ++i) {
            const qint64 offBeat = (ticks[i] - startNs) % (40 * qint64(1000000));
            EXPECT_LT(offBeat, 1000000) << waitMs << ": tick " << i << " is " << offBeat << " ns off the beat";
        }
    }
}

TEST(RunClock, UnlimitedTimeForTheInstrumentCoordinationRunCountsOnAndNeverEnds)
{
    RunClock clock;
    clock.startUnlimited();
    for (int i = 0; i < 3; ++i)
        clock.countdownTick();
    ASSERT_EQ(clock.phase(), RunClock::Phase::Running);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(clock.clockTick(), RunClock::Step::ClockStep);
    EXPECT_EQ(clock.secondsUsed(), 5000);
    EXPECT_EQ(clock.clockText(), QStringLiteral("83:20"));
    EXPECT_TRUE(clock.end());
    EXPECT_EQ(clock.clockTick(), RunClock::Step::Nothing);
    // A limited run after it counts down again.
    clock.start(2);
    for (int i = 0; i < 3; ++i)
        clock.countdownTick();
    EXPECT_EQ(clock.clockTick(), RunClock::Step::ClockStep);
    EXPECT_EQ(clock.clockTick(), RunClock::Step::TimeUp);
}

TEST(KeyState, KeyLatchAndCapsLockForTheKeyboardTasks)
{
    KeyState keys;
    keys.press(Qt::Key_Space);
    keys.press(Qt::Key_Space, true); // auto-repeat: no second press
    EXPECT_TRUE(keys.isDown(Qt::Key_Space));
    EXPECT_TRUE(keys.pressedSinceLastRead(Qt::Key_Space));
    EXPECT_FALSE(keys.pressedSinceLastRead(Qt::Key_Space)) << "the read clears the latch";
    // A press and release between two reads is still seen once.
    keys.release(Qt::Key_Space);
    keys.press(Qt::Key_Left);
    keys.release(Qt::Key_Left);
    EXPECT_FALSE(keys.isDown(Qt::Key_Left));
    EXPECT_TRUE(keys.pressedSinceLastRead(Qt::Key_Left));
    // Losing the focus lets every key up but keeps a latched press.
    keys.press(Qt::Key_Up);
    keys.releaseAll();
    EXPECT_FALSE(keys.isDown(Qt::Key_Up));
    EXPECT_TRUE(keys.pressedSinceLastRead(Qt::Key_Up));

    EXPECT_FALSE(keys.capsLock());
    keys.press(Qt::Key_CapsLock);
    keys.release(Qt::Key_CapsLock);
    EXPECT_TRUE(keys.capsLock());
    keys.press(Qt::Key_CapsLock);
    EXPECT_FALSE(keys.capsLock());
    keys.setCapsLock(true);
    EXPECT_TRUE(keys.capsLock());
}

TEST(PlaySequence, SpokenProblemPlaysItsStepsInTurnAndStopsWithTheRun)
{
    VirtualTimers timers;
    QStringList played;
    QList<qint64> at;
    PlaySequence sequence(timers, [&](const QString& path) {
        played << path;
        at << timers.clock()->nowMs();
        return path == QStringLiteral("missing.wav") ? 0 : 700;
    });
    // The end of each sound is told before the next step begins.
    QList<qint64> ended;
    sequence.setSoundEnded([&] {
        ended << timers.clock()->nowMs();
        EXPECT_TRUE(sequence.soundPlaying());
    });
    const qint64 start = timers.clock()->nowMs();
    int finished = 0;
    sequence.start({ PlayStep::play(QStringLiteral("3.wav")), PlayStep::pause(250),
                       PlayStep::play(QStringLiteral("missing.wav")), PlayStep::play(QStringLiteral("plus.wav")) },
        [&] {
            ++finished;
            EXPECT_EQ(ended.size(), 3);
        });
    EXPECT_EQ(played, QStringList { QStringLiteral("3.wav") });
    EXPECT_TRUE(sequence.running());
    EXPECT_TRUE(sequence.soundPlaying());
    timers.advance(800);
    EXPECT_FALSE(sequence.soundPlaying()) << "in the pause";
    timers.advance(5000 - 800);
    EXPECT_EQ(played,
        (QStringList { QStringLiteral("3.wav"), QStringLiteral("missing.wav"), QStringLiteral("plus.wav") }));
    EXPECT_EQ(at, (QList<qint64> { start, start + 950, start + 950 }));
    EXPECT_EQ(ended, (QList<qint64> { start + 700, start + 950, start + 1650 }));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(sequence.running());

    // The run ends in the middle of a sound: nothing more plays, ends or finishes.
    sequence.start({ PlayStep::play(QStringLiteral("7.wav")), PlayStep::pause(100),
                       PlayStep::play(QStringLiteral("minus.wav")) },
        [&] { ++finished; });
    timers.advance(300);
    sequence.stop();
    EXPECT_FALSE(sequence.soundPlaying());
    timers.advance(5000);
    EXPECT_EQ(played.last(), QStringLiteral("7.wav"));
    EXPECT_EQ(ended.size(), 3) << "no end of a sound after the stop";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timers.activeCount(), 0);
}

// A step begins at its play, before the play may wait for its sound with the event loop
// running; a timer may stop the sequence or start it again meanwhile: the step of that
// play is then over. It ends there (unless a step of the sequence that overtook it plays),
// its sound starts no step of its own, and the sequence that goes on is the one that
// started last, on its own time.
TEST(PlaySequence, APlayOvertakenByAStopOrAStartLeavesNoStepBehind)
{
    for (const bool restart : { false, true }) {
        SCOPED_TRACE(restart ? "started again during the play" : "stopped during the play");
        VirtualTimers timers;
        QStringList played;
        PlaySequence* self = nullptr;
        int finished = 0;
        int started = 0;
        int ended = 0;
        QList<int> startedAtThePlay;
        PlaySequence sequence(timers, [&](const QString& path) {
            played << path;
            startedAtThePlay << started;
            // The first play waits, and a timer acts meanwhile.
            if (path == QStringLiteral("slow.wav")) {
                if (restart)
                    self->start({ PlayStep::pause(300), PlayStep::play(QStringLiteral("next.wav")) }, [&] { ++finished; });
                else
                    self->stop();
            }
            return 700;
        });
        self = &sequence;
        sequence.setSoundStarted([&] { ++started; });
        sequence.setSoundEnded([&] { ++ended; });
        sequence.start({ PlayStep::play(QStringLiteral("slow.wav")), PlayStep::play(QStringLiteral("after.wav")) },
            [&] { finished += 100; });
        EXPECT_EQ(startedAtThePlay, QList<int> { 1 }) << "the step began after its play";
        EXPECT_EQ(started, 1);
        EXPECT_EQ(ended, 1) << "the overtaken step did not end";
        EXPECT_EQ(sequence.running(), restart);
        if (!restart) {
            EXPECT_EQ(timers.activeCount(), 0) << "a stopped sequence left a step running";
            timers.advance(5000);
            EXPECT_EQ(played, QStringList { QStringLiteral("slow.wav") });
            EXPECT_EQ(ended, 1);
            EXPECT_EQ(finished, 0);
            continue;
        }
        // The new sequence's pause, then its sound, then its end.
        timers.advance(299);
        EXPECT_EQ(played.size(), 1) << "a step of the overtaken play came early";
        timers.advance(1);
        EXPECT_EQ(played, (QStringList { QStringLiteral("slow.wav"), QStringLiteral("next.wav") }));
        EXPECT_EQ(started, 2);
        timers.advance(700);
        EXPECT_EQ(ended, 2);
        EXPECT_EQ(finished, 1) << "only the sequence started last finishes";
        timers.advance(5000);
        EXPECT_EQ(played.size(), 2);
    }
}

namespace {

SettingSpec entry(const QString& key, SettingType type, const char* defaultValue, int field)
{
    SettingSpec s;
    s.key = key;
    s.type = type;
    if (defaultValue)
        s.defaultValue = QString::fromLatin1(defaultValue);
    s.configField = field;
    return s;
}

QString sectionText(const IniFile& ini, const QString& section, const QStringList& keys)
{
    QStringList values;
    for (const QString& key : keys)
        values << key + QLatin1Char('=') + ini.read(section, key);
    return values.join(QLatin1Char(' '));
}

} // namespace

TEST(SettingsTable, RealDisplayTimeAndOptionalTrailingFieldForTheOpticalPerceptionSettings)
{
    // Duration, display time (a single), the freeze flag as field 11 and the trailing
    // successive-values flag as field 13, which older configurations lack.
    SettingSpec duration = StandardDurationSetting(QStringLiteral("OWTDuration"));
    duration.defaultValue = QStringLiteral("240");
    SettingSpec trailing = entry(QStringLiteral("OWTTwoTargetInstrumentsNotSame"), SettingType::Flag, "0", 13);
    trailing.optionalField = true;
    const SettingsTable table(QStringLiteral("OWT"),
        { duration, entry(QStringLiteral("OWTShowDuration"), SettingType::Real, "5", 1),
            entry(QStringLiteral("OWTFreezeZero"), SettingType::Flag, "1", 11), trailing });
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);

    table.load(ini, values);
    EXPECT_EQ(values.real(QStringLiteral("OWTShowDuration")), 5.0f);
    ini.write(QStringLiteral("OWT"), QStringLiteral("OWTDuration"), QStringLiteral("300"));
    ini.write(QStringLiteral("OWT"), QStringLiteral("OWTShowDuration"), QStringLiteral("2,5"));
    table.load(ini, values);
    EXPECT_EQ(values.real(QStringLiteral("OWTShowDuration")), 2.5f) << "either decimal separator";
    ini.write(QStringLiteral("OWT"), QStringLiteral("OWTShowDuration"), QStringLiteral("slow"));
    table.load(ini, values);
    EXPECT_EQ(values.real(QStringLiteral("OWTShowDuration")), 2.5f) << "no number: unchanged";

    values.setReal(QStringLiteral("OWTShowDuration"), 5);
    values.setFlag(QStringLiteral("OWTTwoTargetInstrumentsNotSame"), true);
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(sectionText(ini, QStringLiteral("OWT"),
                  { QStringLiteral("OWTDuration"), QStringLiteral("OWTShowDuration"),
                      QStringLiteral("OWTTwoTargetInstrumentsNotSame") }),
        QStringLiteral("OWTDuration=300 OWTShowDuration=5 OWTTwoTargetInstrumentsNotSame=1"));
    // Fields 2 to 10 and 12 belong to entries this table leaves out.
    EXPECT_EQ(table.configString(values), QStringLiteral("300;5;;;;;;;;;;1;;1;"));

    // Thirteen fields: valid, and the trailing flag keeps its value; fourteen decide it.
    const QStringList thirteen = QStringLiteral("240;7;0;0;1;0;0;0;0;0;3;0;1").split(QLatin1Char(';'));
    EXPECT_EQ(table.checkConfigFields(thirteen), QString());
    table.applyConfigFields(thirteen, values);
    EXPECT_TRUE(values.flag(QStringLiteral("OWTTwoTargetInstrumentsNotSame")));
    EXPECT_EQ(values.real(QStringLiteral("OWTShowDuration")), 7.0f);
    EXPECT_FALSE(values.flag(QStringLiteral("OWTFreezeZero")));
    table.applyConfigFields(QStringList(thirteen) << QStringLiteral("0"), values);
    EXPECT_FALSE(values.flag(QStringLiteral("OWTTwoTargetInstrumentsNotSame")));
    // A missing display time is still a fault of the configuration.
    EXPECT_FALSE(table.checkConfigFields({ QStringLiteral("240") }).isEmpty());
}

TEST(SettingsTable, FreeTextWhereEmptyMeansRandomForTheInstrumentCoordinationSettings)
{
    SettingSpec duration = StandardDurationSetting(QStringLiteral("MICDuration"));
    duration.defaultValue = QStringLiteral("180");
    SettingSpec heading = entry(QStringLiteral("MICDirection"), SettingType::Text, "", 1);
    heading.digitsOnly = true;
    const SettingsTable table(QStringLiteral("MIC"),
        { duration, heading, entry(QStringLiteral("MICAltitude"), SettingType::Text, "", 2) });
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    values.zero();
    EXPECT_EQ(values.text(QStringLiteral("MICDirection")), QString()) << "a text is empty, not \"0\"";

    ini.write(QStringLiteral("MIC"), QStringLiteral("MICDuration"), QStringLiteral("300"));
    ini.write(QStringLiteral("MIC"), QStringLiteral("MICDirection"), QStringLiteral("270"));
    table.load(ini, values);
    EXPECT_EQ(values.text(QStringLiteral("MICDirection")), QStringLiteral("270"));
    EXPECT_EQ(values.text(QStringLiteral("MICAltitude")), QString()) << "a missing key reads as random";

    values.setText(QStringLiteral("MICDirection"), QString());
    values.setText(QStringLiteral("MICAltitude"), QStringLiteral("5000"));
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(sectionText(ini, QStringLiteral("MIC"), { QStringLiteral("MICDirection"), QStringLiteral("MICAltitude") }),
        QStringLiteral("MICDirection= MICAltitude=5000"));
    EXPECT_EQ(table.configString(values), QStringLiteral("300;;5000;"));
    EXPECT_EQ(table.checkConfigFields(QStringLiteral("300;;5000").split(QLatin1Char(';'))), QString())
        << "an empty text is a value";
    table.applyConfigFields({ QStringLiteral("300"), QStringLiteral("90"), QString() }, values);
    EXPECT_EQ(values.text(QStringLiteral("MICDirection")), QStringLiteral("90"));
    EXPECT_EQ(values.text(QStringLiteral("MICAltitude")), QString());
}

TEST(SettingsTable, EntriesWithoutFileKeyForTheMentalArithmeticAndGearTrainSettings)
{
    // The mental arithmetic lower bound is set on every load; the gear-train seminar
    // duration only when the defaults apply. Neither is written.
    SettingSpec lower = entry(QStringLiteral("KReLowerBound"), SettingType::Number, "1", 1);
    lower.inFile = false;
    lower.resetOnEveryLoad = true;
    SettingSpec seminarDuration = entry(QStringLiteral("ZRDauer"), SettingType::Number, "300", 2);
    seminarDuration.inFile = false;
    const SettingsTable table(QStringLiteral("KRe"),
        { entry(QStringLiteral("KReDuration"), SettingType::Number, "600", 0), lower, seminarDuration });
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);

    table.load(ini, values);
    EXPECT_EQ(values.number(QStringLiteral("KReLowerBound")), 1);
    EXPECT_EQ(values.number(QStringLiteral("ZRDauer")), 300);

    values.setNumber(QStringLiteral("KReLowerBound"), 7);
    values.setNumber(QStringLiteral("ZRDauer"), 0);
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("KRe"), QStringLiteral("KReLowerBound")), QString());
    EXPECT_EQ(ini.read(QStringLiteral("KRe"), QStringLiteral("ZRDauer")), QString());
    EXPECT_EQ(table.configString(values), QStringLiteral("600;7;0;")) << "carried in the configuration";

    ini.write(QStringLiteral("KRe"), QStringLiteral("KReLowerBound"), QStringLiteral("9")); // never read
    table.load(ini, values);
    EXPECT_EQ(values.number(QStringLiteral("KReLowerBound")), 1);
    EXPECT_EQ(values.number(QStringLiteral("ZRDauer")), 0) << "kept when the keys are read";
}

TEST(SettingsTable, EntryCheckedOnlyWhileItsOptionIsSelected)
{
    SettingSpec mode;
    mode.key = QStringLiteral("Mode");
    mode.max = 1;
    mode.configField = 0;
    SettingSpec time;
    time.key = QStringLiteral("Time");
    time.min = 1;
    time.max = 8;
    time.belowMessage = QStringLiteral("The display duration is invalid!");
    time.configField = 1;
    time.checkedWhen = [](const DialogInputs& in) { return in.at(QStringLiteral("Mode")) == QStringLiteral("1"); };
    const SettingsTable table(QStringLiteral("T"), { mode, time });
    auto check = [&](const char* m, const char* t) {
        const auto problem
            = table.checkInputs({ { QStringLiteral("Mode"), QString::fromLatin1(m) }, { QStringLiteral("Time"), QString::fromLatin1(t) } });
        return problem ? problem->message : QString();
    };
    EXPECT_EQ(check("0", ""), QString()) << "not even the empty-box check";
    EXPECT_EQ(check("0", "99"), QString());
    EXPECT_EQ(check("1", "9"), time.belowMessage);
    EXPECT_EQ(check("1", "0"), time.belowMessage);
    EXPECT_EQ(check("1", ""), QStringLiteral("You have to input something."));
    EXPECT_EQ(check("1", "8"), QString());
    EXPECT_EQ(table.checkConfigFields({ QStringLiteral("0"), QStringLiteral("40") }), QString());
    EXPECT_EQ(table.checkConfigFields({ QStringLiteral("1"), QStringLiteral("40") }), time.belowMessage);
}
