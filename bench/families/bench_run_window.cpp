// The timing of a real run window of each built test (a/b/q, triangle, symbol addition),
// started as the program starts it (the list's start, the settings dialog's OK) with the
// program's run context: precise Qt timers, the steady clock, the program's random
// source and sound output. Offscreen and without sound, in a real event loop; a user
// clicks an answer every 400 ms. Each case runs with the other cores idle and with them
// busy (spinning threads). The triangle test shows its rules for 1 s (the shortest), so
// that its first triangle comes 4 s after the countdown. Prints:
//   clock_jitter_median_ms, clock_jitter_p99_ms  |interval - 1000 ms| of the window's
//                clock steps (tmrZeitgeber)
//   clock_drift_ms   how far the last clock step lies from the first plus whole seconds
//   bare_clock_*     the same for a bare precise 1 s timer started in the same loop at
//                the end of the countdown (the baseline)
//   probe_jitter_p99_ms, probe_longest_gap_ms  a precise 5 ms probe timer in the same
//                loop while the window runs: how long a handler held the loop
//   bare_probe_*     the same probe in the same loop, without a window, just before
//                (the baseline)
//   clock_steps      the window's clock steps measured
// Each case takes the countdown (3 s) and twice --duration=SECONDS (default 5). The
// symbol addition test changes its line every 30.3 s: --duration=35 measures one change.
#include "families/Registration.h"
#include "families/abq/AbqSheetView.h"
#include "families/abq/frmABQ.h"
#include "families/abq/frmABQStart.h"
#include "families/abq/modABQ.h"
#include "families/common/RunContext.h"
#include "families/det/frmDET.h"
#include "families/det/frmDETStart.h"
#include "families/det/modDET.h"
#include "families/sad/SadViews.h"
#include "families/sad/frmSAd.h"
#include "families/sad/frmSAdStart.h"
#include "families/sad/modSAd.h"

#include "core/ProgramState.h"
#include "core/ui/frmTools.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

using namespace cv;

namespace {

int g_durationSeconds = 5;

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

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// The moments (ns) a timer ticked, and what they say about a timer of `intervalMs`.
struct Ticks {
    int intervalMs = 0;
    std::vector<qint64> at;

    std::vector<double> jitter() const
    {
        std::vector<double> out;
        for (std::size_t i = 1; i < at.size(); ++i)
            out.push_back(std::abs(double(at[i] - at[i - 1]) / 1e6 - intervalMs));
        return out;
    }
    double longestGapMs() const
    {
        double gap = 0;
        for (std::size_t i = 1; i < at.size(); ++i)
            gap = std::max(gap, double(at[i] - at[i - 1]) / 1e6);
        return gap;
    }
    // The last tick against the first plus whole intervals.
    double driftMs() const
    {
        if (at.size() < 2)
            return 0;
        return double(at.back() - at.front()) / 1e6 - double(at.size() - 1) * intervalMs;
    }
};

// Runs the event loop for `ms`.
void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A precise timer that notes its ticks while it lives.
class Probe {
public:
    Probe(const QElapsedTimer& since, int intervalMs)
    {
        m_ticks.intervalMs = intervalMs;
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &since] { m_ticks.at.push_back(since.nsecsElapsed()); });
        m_timer.start();
    }
    const Ticks& ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    Ticks m_ticks;
};

// One built test: how the bench starts it and how its user answers.
struct BuiltTest {
    const char* name;
    int16 id;
    std::function<void(const QString& minutes)> confirmDialog; // sets the length, clicks OK
    std::function<RunWindowBase*()> runWindow;
    std::function<void(int n)> answer; // the user's n-th click
    std::function<void()> close;
};

void clickWindowAt(QWidget* window, QPoint pos)
{
    QWidget* target = window->childAt(pos);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

template <class Dialog> void confirm(Dialog* dialog, const QString& minutes)
{
    if (!dialog)
        return;
    dialog->txtDauer->setText(minutes);
    QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
}

std::vector<BuiltTest> builtTests()
{
    return {
        { "abq", modABQ::TestId,
            [](const QString& m) { confirm(abqModule().startWindow(), m); },
            [] { return static_cast<RunWindowBase*>(abqModule().runWindowABQ()); },
            [](int n) {
                if (frmABQ* w = abqModule().runWindowABQ())
                    clickWindowAt(w,
                        w->picHintergrund->mapTo(
                            w, AbqSheetView::cellRect((n * 37) % AbqCellCount).center().toPoint()));
            },
            [] { abqModule().CloseTest(); } },
        { "triangle", modDET::TestId,
            [](const QString& m) {
                // The rules stay 1 s rather than 8, so that triangles come within a short case.
                if (frmDETStart* d = detModule().startWindow())
                    d->txtAnzeigedauer->setText(QStringLiteral("1"));
                confirm(detModule().startWindow(), m);
            },
            [] { return static_cast<RunWindowBase*>(detModule().runWindowDET()); },
            [](int n) {
                frmDET* w = detModule().runWindowDET();
                if (!w)
                    return;
                QPushButton* buttons[] = { w->cmdRechts, w->cmdOben, w->cmdUnten };
                std::vector<QPushButton*> shown;
                for (QPushButton* b : buttons)
                    if (b->isVisible())
                        shown.push_back(b);
                if (!shown.empty())
                    QTest::mouseClick(shown[std::size_t(n) % shown.size()], Qt::LeftButton);
            },
            [] { detModule().CloseTest(); } },
        { "symbol_addition", modSAd::TestId,
            [](const QString& m) { confirm(sadModule().startWindow(), m); },
            [] { return static_cast<RunWindowBase*>(sadModule().runWindowSAd()); },
            [](int n) {
                frmSAd* w = sadModule().runWindowSAd();
                if (!w)
                    return;
                const int line = w->run().aktuelleZeile();
                QTest::mouseClick(w->picBearbeitungsbereich, Qt::LeftButton, {},
                    SadWorkArea::ovalRect(line, 1 + n % 8, 1 + n % 3).center());
            },
            [] { sadModule().CloseTest(); } },
    };
}

void closeEverything(const BuiltTest& test)
{
    test.close();
    frmTools::instance().tmrFormUnloader_Timer();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("cv::SettingsDialogBase") || w->inherits("cv::RunWindowBase")
            || w->inherits("cv::ResultWindowBase"))
            w->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program().flags = RunFlags {};
}

void BM_RunWindowTiming(benchmark::State& state, const BuiltTest& test, bool busyCores)
{
    const int durationMs = g_durationSeconds * 1000;
    BusyCores busy(busyCores);
    Ticks window, bareClock, probe, bareProbe;
    for (auto _ : state) {
        QElapsedTimer since;
        since.start();
        {
            Probe bare(since, 5);
            runLoopFor(durationMs);
            bareProbe = bare.ticks();
        }

        program().SelectedTest = test.id;
        testRunner().StartTest(test.id);
        test.confirmDialog(QString::number(std::clamp(g_durationSeconds / 60 + 1, 1, 60)));
        RunWindowBase* run = test.runWindow();
        if (!run) {
            state.SkipWithError("the run window did not open");
            closeEverything(test);
            return;
        }
        window.intervalMs = 1000;
        QObject::connect(&run->tmrZeitgeber, &RunTimer::timeout, [&] { window.at.push_back(since.nsecsElapsed()); });
        // The countdown: 3 steps of a second, then the clock starts.
        for (int waited = 0; !run->tmrZeitgeber.isActive() && waited < 5000; waited += 10)
            runLoopFor(10);
        {
            Probe bare(since, 1000);
            Probe loopProbe(since, 5);
            int clicks = 0;
            QTimer user;
            user.setInterval(400);
            QObject::connect(&user, &QTimer::timeout, [&] { test.answer(clicks++); });
            user.start();
            runLoopFor(durationMs);
            bareClock = bare.ticks();
            probe = loopProbe.ticks();
        }
        if (test.runWindow())
            run->cmdBeenden_Click();
        closeEverything(test);
    }
    const std::vector<double> clockJitter = window.jitter();
    const std::vector<double> bareJitter = bareClock.jitter();
    state.counters["clock_jitter_median_ms"] = percentile(clockJitter, 0.5);
    state.counters["clock_jitter_p99_ms"] = percentile(clockJitter, 0.99);
    state.counters["clock_drift_ms"] = window.driftMs();
    state.counters["clock_steps"] = double(window.at.size());
    state.counters["bare_clock_jitter_median_ms"] = percentile(bareJitter, 0.5);
    state.counters["bare_clock_jitter_p99_ms"] = percentile(bareJitter, 0.99);
    state.counters["bare_clock_drift_ms"] = bareClock.driftMs();
    state.counters["probe_jitter_p99_ms"] = percentile(probe.jitter(), 0.99);
    state.counters["probe_longest_gap_ms"] = probe.longestGapMs();
    state.counters["bare_probe_jitter_p99_ms"] = percentile(bareProbe.jitter(), 0.99);
    state.counters["bare_probe_longest_gap_ms"] = bareProbe.longestGapMs();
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
        if (std::strncmp(argv[i], "--duration=", 11) == 0)
            g_durationSeconds = std::max(1, std::atoi(argv[i] + 11));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QApplication app(count, args.data());

    // The program's ground: its run context, a settings file and result store of the
    // bench's own, the program's sounds where the build put them.
    QTemporaryDir dir;
    ProgramState& state = program();
    state.paths.ProgramFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../../program");
    state.paths.SettingsFile = dir.filePath(QStringLiteral("settings.ini"));
    state.TestCount = 20;
    state.KnowledgeTestCount = 4;
    resultStore().setFolder(dir.path());
    resultStore().setTestCount(20);
    resultStore().ResetStatistics();
    static RunContext context = ProgramRunContext();
    registerBuiltInFamilies(context);
    // No main window here, and no message box may wait for a click.
    context.messageBox = [](QWidget*, BoxIcon, const QString&) { };

    static const std::vector<BuiltTest> tests = builtTests();
    for (const BuiltTest& test : tests)
        for (bool busy : { false, true })
            benchmark::RegisterBenchmark((std::string("BM_RunWindowTiming/") + test.name + (busy ? "/busy" : "/idle")).c_str(),
                [&test, busy](benchmark::State& s) { BM_RunWindowTiming(s, test, busy); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
