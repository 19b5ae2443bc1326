// The timing of the run window of every registered family (registeredFamilies()), started
// as from the list (StartTest, the settings dialog's OK with its stored settings; the
// knowledge tests open their run window with the dialog over it) with the program's run
// context (precise Qt timers, the steady clock, the program's random source and sound
// output, which has started SDL's audio and read every voice and tone ahead before the
// first case, as the program does while its title shows: no run pays for the process's
// first sound). Offscreen and without sound, in a real event loop; a user answers every
// 400 ms (a click on an answer button or a digit key, the a/b/q sheet, the triangle
// test's buttons and the symbol addition's ovals as the user gives them).
//
// The context's timer factory is wrapped by a measuring one: every tick of every timer a
// window registers is stamped, and the main thread's CPU time of its handler measured
// (CLOCK_THREAD_CPUTIME_ID); besides, every event the main thread dispatches while the
// window runs (paints, input, timers; from the end of the dialog's OK, whose loading of
// the window is not counted) is measured the same way at the application's notify(). No
// family code is touched.
//
// Each case, idle and with every other core busy (spinning threads, `/idle`, `/busy`):
//   1. the window's fastest timer is found: the window is opened, its countdown stepped
//      through by hand, the run left to go on for 1 s (2.1 s when no timer ticked twice
//      in it) with the user answering; the smallest interval that ticked twice (or
//      once; or of the registered timers, when none ticked); the run is aborted;
//   2. the baseline: a bare precise QTimer at that interval, alone in the loop, for the
//      phase's length;
//   3. the window runs from the dialog's OK (after 300 ms in which the user reads the
//      dialog) through the countdown and the phase, then the run is aborted. The phase
//      lasts --ticks (default 200) ticks of the fastest timer, at least --min-phase and
//      at most --max-phase seconds (default 3 and 20).
// Prints per case:
//   fastest_ms        the fastest timer's interval (the baseline's)
//   ticks             ticks of the window's timers of that interval, from the OK on
//   jitter_p50_ms, jitter_p99_ms   |actual interval - nominal| of those ticks (a tick's
//                     interval runs from the timer's previous tick or from its start; a
//                     timer resumed after a wait that held it is measured against the due
//                     time it was resumed with, so a tick held over the wait is not jitter)
//   bare_p50_ms, bare_p99_ms, bare_ticks   the same for the bare timer
//   ratio             jitter_p99_ms / bare_p99_ms (goal RunWindowJitterRatio in
//                     Goals.h); fewer than 10 ticks of the window's timer or of the bare
//                     one, or no bare jitter: not measured, jitter_measured 0, ratio 0
//   longest_handler_ms  the longest main-thread CPU time of one event dispatched during
//                     the run, after the countdown (goal RunWindowHandlerMs); the label
//                     names it; run_events counts the events measured (none: not
//                     measured, handler_measured 0)
//   longest_tick_handler_ms  the longest of the window's own timer handlers alone
//   longest_wall_ms   the longest wall time one event held the loop during the run (it
//                     counts waits and preemption too), for information; the label names it
//   countdown_longest_ms  the longest event during the countdown (the window's first
//                     show), for information
//   jitter_measured, jitter_meets, handler_measured, handler_meets   1 or 0 (a verdict
//                     meets only when measured)
// and at the end a table of all cases.
#include "../Goals.h"
#include "../Percentile.h"
#include "families/Registration.h"
#include "families/abq/AbqSheetView.h"
#include "families/abq/frmABQ.h"
#include "families/abq/modABQ.h"
#include "families/common/RunContext.h"
#include "app/ProgramRunContext.h"
#include "families/common/RunWindowBase.h"
#include "families/common/SettingsDialogBase.h"
#include "families/common/TestModuleBase.h"
#include "families/det/frmDET.h"
#include "families/det/frmDETStart.h"
#include "families/det/modDET.h"
#include "families/sad/SadViews.h"
#include "families/sad/frmSAd.h"
#include "families/sad/modSAd.h"

#include "core/ProgramState.h"
#include "core/ui/frmTools.h"
#include "platform/AudioPlayer.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <time.h>
#include <typeinfo>
#include <vector>

using namespace cv;

namespace {

using bench::RunWindowHandlerMs;
using bench::RunWindowJitterRatio;
// Fewer ticks than this give no p99 worth a verdict.
constexpr int MinTicksForVerdict = 10;

int g_ticks = 200;
double g_minPhaseSeconds = 3;
double g_maxPhaseSeconds = 20;
int g_answerMs = 400;

QElapsedTimer& since()
{
    static QElapsedTimer t;
    return t;
}

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

using cv::bench::percentile;

// Keeps every core but this one busy while it lives.
class BusyCores {
public:
    explicit BusyCores(bool on)
    {
        if (!on)
            return;
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i + 1 < cores; ++i)
            m_threads.emplace_back([this] {
                volatile unsigned long long sink = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    sink = sink + 1;
            });
    }
    ~BusyCores()
    {
        m_stop = true;
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop { false };
    std::vector<std::thread> m_threads;
};

// What the window's timers did while a log was set.
struct TickLog {
    std::map<int, std::vector<double>> jitterByInterval; // ms of jitter per nominal interval
    double longestTickHandlerMs = 0;
};
TickLog* g_tickLog = nullptr;

// The program's precise Qt timers, each tick stamped and its handler's CPU time measured.
class MeasuringTimerFactory : public TimerFactory {
    class Backend : public TimerBackend {
    public:
        Backend(QtTimerFactory& qt, std::function<void()> fire)
            : m_fire(std::move(fire))
        {
            m_inner = qt.create([this] { tick(); });
        }
        void start(int ms) override
        {
            m_interval = ms;
            m_mark = since().nsecsElapsed();
            m_markAfterNext = -1;
            m_inner->start(ms);
        }
        void startOnBeat(int ms, qint64 dueInMs) override
        {
            // Resumed after a wait that held it: the next tick is due at the kept moment, or
            // at once when that fell in the wait, and the one after it on the kept beat; the
            // mark is set so that each is measured against its own due time.
            m_interval = ms;
            const qint64 now = since().nsecsElapsed();
            const qint64 interval = qint64(ms) * 1000000;
            m_mark = now + std::max<qint64>(dueInMs, 0) * 1000000 - interval;
            m_markAfterNext = -1;
            if (dueInMs <= 0 && ms > 0) {
                const qint64 beat = now + dueInMs * 1000000;
                m_markAfterNext = beat + ((now - beat) / interval + 1) * interval - interval;
            }
            m_inner->startOnBeat(ms, dueInMs);
        }
        void stop() override { m_inner->stop(); }
        qint64 remainingMs() const override { return m_inner->remainingMs(); }

    private:
        void tick()
        {
            const qint64 now = since().nsecsElapsed();
            if (g_tickLog && m_interval > 0)
                g_tickLog->jitterByInterval[m_interval].push_back(std::abs(double(now - m_mark) / 1e6 - m_interval));
            // A start inside the handler sets the mark again.
            m_mark = m_markAfterNext >= 0 ? m_markAfterNext : now;
            m_markAfterNext = -1;
            const double cpu = threadCpuMs();
            m_fire();
            if (g_tickLog)
                g_tickLog->longestTickHandlerMs = std::max(g_tickLog->longestTickHandlerMs, threadCpuMs() - cpu);
        }

        std::unique_ptr<TimerBackend> m_inner;
        std::function<void()> m_fire;
        int m_interval = 0;
        qint64 m_mark = 0;
        // After a tick that came at once on a resume: the mark of the beat's next tick.
        qint64 m_markAfterNext = -1;
    };

public:
    std::unique_ptr<TimerBackend> create(std::function<void()> fire) override
    {
        return std::make_unique<Backend>(m_qt, std::move(fire));
    }

private:
    QtTimerFactory m_qt { SteadyNowNs };
};

// The longest events the main thread dispatched: by its CPU time, and by the wall time
// it held the loop (which also counts waits and the thread's being preempted).
struct EventLog {
    int events = 0;
    double longestMs = 0;
    QString longestWhat;
    double longestWallMs = 0;
    QString longestWallWhat;
};
// The countdown's and the run's.
EventLog g_countdownEvents, g_runEvents;
EventLog* g_events = nullptr;

class BenchApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!g_events || m_depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        // Taken before the dispatch: the event and the receiver may be gone after it.
        const QEvent::Type type = event->type();
        const char* receiverClass = receiver->metaObject()->className();
        const QPointer<QObject> guard(receiver);
        const double cpu = threadCpuMs();
        const qint64 wall = since().nsecsElapsed();
        ++m_depth;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        const double ms = threadCpuMs() - cpu;
        const double wallMs = double(since().nsecsElapsed() - wall) / 1e6;
        if (g_events)
            ++g_events->events;
        if (g_events && ms > g_events->longestMs) {
            g_events->longestMs = ms;
            g_events->longestWhat = describe(type, receiverClass, guard);
        }
        if (g_events && wallMs > g_events->longestWallMs) {
            g_events->longestWallMs = wallMs;
            g_events->longestWallWhat = describe(type, receiverClass, guard);
        }
        return result;
    }

private:
    static QString describe(QEvent::Type type, const char* receiverClass, const QPointer<QObject>& receiver)
    {
        const char* typeName = QMetaEnum::fromType<QEvent::Type>().valueToKey(int(type));
        QString text = QStringLiteral("%1 to %2").arg(
            typeName ? QString::fromLatin1(typeName) : QString::number(int(type)), QString::fromLatin1(receiverClass));
        if (receiver && !receiver->objectName().isEmpty()
            && !QString::fromLatin1(receiverClass).endsWith(QStringLiteral("::") + receiver->objectName()))
            text += QStringLiteral(" (%1)").arg(receiver->objectName());
        return text;
    }

    int m_depth = 0;
};

// Runs the event loop for `ms`.
void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A bare precise timer at `intervalMs`, alone in the loop for `ms`: its jitter.
std::vector<double> bareTimerJitter(int intervalMs, int ms)
{
    std::vector<double> jitter;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    qint64 mark = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = since().nsecsElapsed();
        jitter.push_back(std::abs(double(now - mark) / 1e6 - intervalMs));
        mark = now;
    });
    mark = since().nsecsElapsed();
    timer.start();
    runLoopFor(ms);
    return jitter;
}

// How the bench gives a family's settings dialog and answers in its window; families
// without an entry take the stored settings and the generic user.
struct FamilyHand {
    std::function<void(SettingsDialogBase*)> prepareDialog;
    std::function<void(RunWindowBase*, int n)> answer;

    static const FamilyHand& none()
    {
        static const FamilyHand hand;
        return hand;
    }
};

void clickWindowAt(QWidget* window, QPoint pos)
{
    QWidget* target = window->childAt(pos);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

// The generic user: every other time a click on one of the window's visible answer
// buttons (never one that ends, restarts or leaves the run), otherwise a digit key.
void genericAnswer(RunWindowBase* window, int n)
{
    static const QStringList leaving { QStringLiteral("exit"), QStringLiteral("cancel"), QStringLiteral("end"),
        QStringLiteral("restart"), QStringLiteral("re-start"), QStringLiteral("beenden"), QStringLiteral("pause") };
    if (n % 2 == 0) {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            const QString text = b->text().remove(QLatin1Char('&')).trimmed().toLower();
            if (b->isVisible() && b->isEnabled() && !leaving.contains(text))
                buttons.push_back(b);
        }
        if (!buttons.empty()) {
            QTest::mouseClick(buttons[std::size_t(n / 2) % buttons.size()], Qt::LeftButton);
            return;
        }
    }
    QWidget* focus = window->focusWidget();
    QWidget* target = focus && window->isAncestorOf(focus) ? focus : window;
    QTest::keyClick(target, Qt::Key(Qt::Key_1 + (n / 2) % 9));
}

std::map<int16, FamilyHand> familyHands()
{
    std::map<int16, FamilyHand> hands;
    hands[modABQ::TestId].answer = [](RunWindowBase* run, int n) {
        auto* w = static_cast<frmABQ*>(run);
        clickWindowAt(w,
            w->picHintergrund->mapTo(w, AbqSheetView::cellRect((n * 37) % AbqCellCount).center().toPoint()));
    };
    // The triangle test's rules stay 1 s rather than 8, so that triangles come soon.
    hands[modDET::TestId].prepareDialog = [](SettingsDialogBase* d) {
        static_cast<frmDETStart*>(d)->txtAnzeigedauer->setText(QStringLiteral("1"));
    };
    hands[modDET::TestId].answer = [](RunWindowBase* run, int n) {
        auto* w = static_cast<frmDET*>(run);
        QPushButton* buttons[] = { w->cmdRechts, w->cmdOben, w->cmdUnten };
        std::vector<QPushButton*> shown;
        for (QPushButton* b : buttons)
            if (b->isVisible())
                shown.push_back(b);
        if (!shown.empty())
            QTest::mouseClick(shown[std::size_t(n) % shown.size()], Qt::LeftButton);
    };
    hands[modSAd::TestId].answer = [](RunWindowBase* run, int n) {
        auto* w = static_cast<frmSAd*>(run);
        const int line = w->run().aktuelleZeile();
        QTest::mouseClick(w->picBearbeitungsbereich, Qt::LeftButton, {},
            SadWorkArea::ovalRect(line, 1 + n % 8, 1 + n % 3).center());
    };
    return hands;
}

void closeEverything(TestModuleBase& module)
{
    if (program().flags.TestRunning || module.runWindow() || module.startForm())
        testRunner().AbortTest(module.fixedId());
    module.CloseTest();
    frmTools::instance().tmrFormUnloader_Timer();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("cv::SettingsDialogBase") || w->inherits("cv::RunWindowBase")
            || w->inherits("cv::ResultWindowBase"))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program().flags = RunFlags {};
}

// Starts the family as from the list: the settings dialog's OK. Null when no run window
// opened.
RunWindowBase* startAsFromTheList(TestModuleBase& module, const FamilyHand& hand, bool readDialog = true)
{
    program().SelectedTest = module.fixedId();
    testRunner().StartTest(module.fixedId());
    SettingsDialogBase* dialog = module.startForm();
    if (!dialog)
        return nullptr;
    if (hand.prepareDialog)
        hand.prepareDialog(dialog);
    // The user reads the dialog for a moment: it (and a knowledge test's run window
    // under it) is on show before the OK.
    if (readDialog)
        runLoopFor(300);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
    RunWindowBase* run = module.runWindow();
    return run && run->isVisible() ? run : nullptr;
}

bool countingDown(RunWindowBase* run) { return run->tmrCountdown.isActive(); }

// The user: an answer every --answer-ms while the run goes on.
class User {
public:
    User(TestModuleBase& module, const FamilyHand& hand)
    {
        m_timer.setObjectName(QStringLiteral("the user's answer"));
        m_timer.setInterval(g_answerMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &module, &hand] {
            if (RunWindowBase* w = module.runWindow(); w && w->isVisible() && !w->runEnded())
                (hand.answer ? hand.answer : genericAnswer)(w, m_answers++);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    int m_answers = 0;
};

// The window's fastest timer: the window is opened, its countdown stepped through by
// hand, and the run goes on for 1 s with the user answering (2.1 s when no timer ticked
// twice in it); the smallest interval that ticked twice (or once, or of the registered
// timers). 0 when the window did not open.
int fastestInterval(TestModuleBase& module, const FamilyHand& hand)
{
    RunWindowBase* run = startAsFromTheList(module, hand, false);
    int fastest = 0;
    if (run) {
        for (int step = 0; step < 5 && countingDown(run); ++step)
            run->tmrCountdown_Timer();
        for (RunTimer* timer : run->timers())
            if (timer->interval() > 0 && (fastest == 0 || timer->interval() < fastest))
                fastest = timer->interval();
        TickLog ticks;
        g_tickLog = &ticks;
        const auto tickedTwice = [&ticks] {
            return std::any_of(ticks.jitterByInterval.begin(), ticks.jitterByInterval.end(),
                [](const auto& entry) { return entry.second.size() >= 2; });
        };
        {
            User user(module, hand);
            runLoopFor(1000);
            // A window whose fastest repeating timer is its 1 s clock: long enough for two.
            if (!tickedTwice())
                runLoopFor(1100);
        }
        g_tickLog = nullptr;
        for (std::size_t atLeast : { 2, 1 }) {
            const auto ticked = std::find_if(ticks.jitterByInterval.begin(), ticks.jitterByInterval.end(),
                [&](const auto& entry) { return entry.second.size() >= atLeast; });
            if (ticked != ticks.jitterByInterval.end()) {
                fastest = ticked->first;
                break;
            }
        }
    }
    closeEverything(module);
    return fastest;
}

struct CaseResult {
    std::string name;
    bool busy = false;
    bool failed = false;
    int fastestMs = 0, ticks = 0, bareTicks = 0;
    double p50 = 0, p99 = 0, bareP50 = 0, bareP99 = 0, ratio = 0;
    EventLog countdown, run;
    double longestTickMs = 0;

    // A ratio needs enough ticks of the window's timer and of the bare one alone.
    bool jitterMeasured() const
    {
        return ticks >= MinTicksForVerdict && bareTicks >= MinTicksForVerdict && bareP99 > 0;
    }
    bool jitterMeets() const { return jitterMeasured() && RunWindowJitterRatio.met(ratio); }
    bool handlerMeasured() const { return run.events > 0; }
    bool handlerMeets() const { return handlerMeasured() && RunWindowHandlerMs.met(run.longestMs); }
    QString jitterVerdict() const
    {
        if (ticks < MinTicksForVerdict)
            return QStringLiteral("not measured (%1 ticks)").arg(ticks);
        if (!jitterMeasured())
            return QStringLiteral("not measured (no baseline: %1 bare ticks)").arg(bareTicks);
        return jitterMeets() ? QStringLiteral("meets") : QStringLiteral("misses");
    }
    QString handlerVerdict() const
    {
        if (!handlerMeasured())
            return QStringLiteral("not measured (no event)");
        return handlerMeets() ? QStringLiteral("meets") : QStringLiteral("misses");
    }
};
std::vector<CaseResult> g_results;

void BM_RunWindow(benchmark::State& state, TestModuleBase* module, bool busyCores)
{
    static const std::map<int16, FamilyHand> hands = familyHands();
    const auto found = hands.find(module->fixedId());
    const FamilyHand& hand = found == hands.end() ? FamilyHand::none() : found->second;
    CaseResult result;
    result.name = module->code().toStdString();
    result.busy = busyCores;
    BusyCores busy(busyCores);
    for (auto _ : state) {
        result.fastestMs = fastestInterval(*module, hand);
        if (result.fastestMs <= 0) {
            result.failed = true;
            g_results.push_back(result);
            state.SkipWithError("the run window did not open");
            return;
        }
        const int phaseMs = int(std::clamp(double(g_ticks) * result.fastestMs, g_minPhaseSeconds * 1000,
            std::max(g_minPhaseSeconds, g_maxPhaseSeconds) * 1000));

        // The baseline, alone just before the window.
        const std::vector<double> bare = bareTimerJitter(result.fastestMs, phaseMs);

        TickLog ticks;
        g_tickLog = &ticks;
        g_countdownEvents = EventLog {};
        g_runEvents = EventLog {};
        RunWindowBase* run = startAsFromTheList(*module, hand);
        if (!run) {
            g_tickLog = nullptr;
            closeEverything(*module);
            result.failed = true;
            g_results.push_back(result);
            state.SkipWithError("the run window did not open");
            return;
        }
        // The events from the dialog's OK on: the countdown's (the window's first show),
        // then the run's, with the user answering.
        g_events = &g_countdownEvents;
        for (int waited = 0; countingDown(run) && waited < 5000; waited += 10)
            runLoopFor(10);
        g_events = &g_runEvents;
        {
            User user(*module, hand);
            runLoopFor(phaseMs);
        }
        g_events = nullptr;
        g_tickLog = nullptr;
        closeEverything(*module);

        const std::vector<double>& measured = ticks.jitterByInterval[result.fastestMs];
        result.ticks = int(measured.size());
        result.p50 = percentile(measured, 0.5);
        result.p99 = percentile(measured, 0.99);
        result.bareTicks = int(bare.size());
        result.bareP50 = percentile(bare, 0.5);
        result.bareP99 = percentile(bare, 0.99);
        result.ratio = result.jitterMeasured() ? result.p99 / result.bareP99 : 0;
        result.countdown = g_countdownEvents;
        result.run = g_runEvents;
        result.longestTickMs = ticks.longestTickHandlerMs;
    }
    state.counters["fastest_ms"] = result.fastestMs;
    state.counters["ticks"] = result.ticks;
    state.counters["jitter_p50_ms"] = result.p50;
    state.counters["jitter_p99_ms"] = result.p99;
    state.counters["bare_ticks"] = result.bareTicks;
    state.counters["bare_p50_ms"] = result.bareP50;
    state.counters["bare_p99_ms"] = result.bareP99;
    state.counters["ratio"] = result.ratio;
    state.counters["longest_handler_ms"] = result.run.longestMs;
    state.counters["longest_tick_handler_ms"] = result.longestTickMs;
    state.counters["countdown_longest_ms"] = result.countdown.longestMs;
    state.counters["longest_wall_ms"] = result.run.longestWallMs;
    state.counters["jitter_measured"] = result.jitterMeasured() ? 1 : 0;
    state.counters["jitter_meets"] = result.jitterMeets() ? 1 : 0;
    state.counters["run_events"] = result.run.events;
    state.counters["handler_measured"] = result.handlerMeasured() ? 1 : 0;
    state.counters["handler_meets"] = result.handlerMeets() ? 1 : 0;
    state.SetLabel(QStringLiteral("jitter %1, handler %2; longest: %3; longest wall: %4")
                       .arg(result.jitterVerdict(), result.handlerVerdict(), result.run.longestWhat,
                           result.run.longestWallWhat)
                       .toStdString());
    g_results.push_back(result);
}

void printTable()
{
    const std::string jitterGoal = RunWindowJitterRatio.text(), handlerGoal = RunWindowHandlerMs.text();
    std::printf("\n%-15s %-4s %8s %6s %8s %8s %8s %8s %7s %-7s %9s %-7s %-40s %-50s %s\n", "family", "load",
        "fastest", "ticks", "p50", "p99", "bare p50", "bare p99", "ratio", jitterGoal.c_str(), "handler",
        handlerGoal.c_str(),
        "longest event (CPU)", "longest event (wall, for information)", "countdown's longest (CPU)");
    for (const CaseResult& r : g_results) {
        const char* load = r.busy ? "busy" : "idle";
        if (r.failed) {
            std::printf("%-15s %-4s the run window did not open: failed\n", r.name.c_str(), load);
            continue;
        }
        const QString wall = QStringLiteral("%1 ms %2").arg(r.run.longestWallMs, 0, 'f', 2).arg(r.run.longestWallWhat);
        std::printf("%-15s %-4s %5d ms %6d %8.2f %8.2f %8.2f %8.2f %6.2fx %-7s %6.2f ms %-7s %-40s %-50s %.2f ms %s\n",
            r.name.c_str(), load, r.fastestMs, r.ticks, r.p50, r.p99, r.bareP50, r.bareP99, r.ratio,
            qPrintable(r.jitterVerdict()), r.run.longestMs, qPrintable(r.handlerVerdict()),
            qPrintable(r.run.longestWhat), qPrintable(wall), r.countdown.longestMs,
            qPrintable(r.countdown.longestWhat));
    }
    std::printf("ticks: of the fastest timer (p50/p99 in ms, |interval - nominal|); fewer than %d: not measured\n",
        MinTicksForVerdict);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--ticks=", 8) == 0)
            g_ticks = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--min-phase=", 12) == 0)
            g_minPhaseSeconds = std::max(0.5, std::atof(argv[i] + 12));
        else if (std::strncmp(argv[i], "--max-phase=", 12) == 0)
            g_maxPhaseSeconds = std::max(0.5, std::atof(argv[i] + 12));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    // The offscreen platform's note on every window raised says nothing here.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& where, const QString& text) {
        if (text.contains(QLatin1String("does not support raise()")))
            return;
        if (previous)
            previous(type, where, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    BenchApplication app(count, args.data());
    since().start();

    // The program's ground: its run context (its timers measured), a settings file and
    // result store of the bench's own, the program's sounds where the build put them.
    QTemporaryDir dir;
    ProgramState& state = program();
    state.paths.ProgramFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../../program");
    state.paths.SettingsFile = dir.filePath(QStringLiteral("settings.ini"));
    state.TestCount = 20;
    state.KnowledgeTestCount = 4;
    resultStore().setFolder(dir.path());
    resultStore().setTestCount(20);
    resultStore().ResetStatistics();
    // The sound output as the program's start-up leaves it.
    SetVoicePaths(state.paths);
    QStringList soundFolders;
    for (const QString& voices : std::as_const(state.paths.VoicePaths))
        soundFolders.append(state.paths.resolve(voices));
    soundFolders.append(state.paths.resolve(QStringLiteral("/snd/tones/")));
    soundOutput().prepare(soundFolders);
    if (auto* player = dynamic_cast<AudioPlayer*>(&soundOutput()))
        player->waitForPreload();
    static RunContext context = ProgramRunContext();
    context.timers = std::make_shared<MeasuringTimerFactory>();
    registerBuiltInFamilies(context);
    // No main window here, and no message box may wait for a click.
    context.messageBox = [](QWidget*, BoxIcon, const QString&) { };
    context.questionBox = [](QWidget*, BoxIcon, const QString&) { return BoxAnswer::No; };

    for (TestModuleBase* module : registeredFamilies())
        for (bool busy : { false, true })
            benchmark::RegisterBenchmark(
                (std::string("BM_RunWindow/") + module->code().toStdString() + (busy ? "/busy" : "/idle")).c_str(),
                [module, busy](benchmark::State& s) { BM_RunWindow(s, module, busy); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
