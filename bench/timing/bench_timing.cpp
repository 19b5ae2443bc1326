// The timing the run windows rely on, in a real event loop:
//  - a precise 40 ms timer and the 1 s clock: jitter of the tick intervals (median and
//    99th percentile, ms) and the drift of the last tick from its due time (ms);
//  - the latency from a posted key event to the timestamp its handler records (us).
// Each runs with the other cores idle and with them busy (spinning threads).
//
// Every timer benchmark runs for --duration=SECONDS of real time (default 60; e.g.
// --duration=3 for a quick run). Other arguments go to Google Benchmark.
#include "../Percentile.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

int g_durationSeconds = 60;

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

using cv::bench::percentile;

struct TickFigures {
    double medianJitterMs = 0;
    double p99JitterMs = 0;
    double driftMs = 0;
    int ticks = 0;
};

// Runs a precise timer of `intervalMs` for `ticks` ticks and measures each tick.
TickFigures measureTimer(int intervalMs, int ticks)
{
    std::vector<qint64> times;
    times.reserve(std::size_t(ticks));
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(intervalMs);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        times.push_back(clock.nsecsElapsed());
        if (int(times.size()) >= ticks) {
            timer.stop();
            loop.quit();
        }
    });
    clock.start();
    timer.start();
    loop.exec();

    TickFigures figures;
    figures.ticks = int(times.size());
    std::vector<double> jitter;
    qint64 previous = 0;
    for (qint64 t : times) {
        jitter.push_back(std::abs(double(t - previous) / 1e6 - intervalMs));
        previous = t;
    }
    figures.medianJitterMs = percentile(jitter, 0.5);
    figures.p99JitterMs = percentile(jitter, 0.99);
    if (!times.empty())
        figures.driftMs = double(times.back()) / 1e6 - double(times.size()) * intervalMs;
    return figures;
}

void reportTicks(benchmark::State& state, const TickFigures& f)
{
    state.counters["jitter_median_ms"] = f.medianJitterMs;
    state.counters["jitter_p99_ms"] = f.p99JitterMs;
    state.counters["drift_ms"] = f.driftMs;
    state.counters["ticks"] = f.ticks;
}

// The 40 ms timer of the tests' task steps. Arguments: seconds, busy cores.
void BM_PreciseTimer40ms(benchmark::State& state)
{
    const int ticks = int(state.range(0)) * 1000 / 40;
    BusyCores busy(state.range(1) != 0);
    TickFigures figures;
    for (auto _ : state)
        figures = measureTimer(40, ticks);
    reportTicks(state, figures);
}

// The run windows' clock: 1 s steps; the drift is that of the last step.
void BM_ClockTimer1s(benchmark::State& state)
{
    const int ticks = int(state.range(0));
    BusyCores busy(state.range(1) != 0);
    TickFigures figures;
    for (auto _ : state)
        figures = measureTimer(1000, ticks);
    reportTicks(state, figures);
}

// A window that records when each key press reaches its handler.
class KeyTarget : public QWidget {
public:
    QElapsedTimer clock;
    qint64 posted = 0;
    std::vector<double> latenciesUs;
    QEventLoop* loop = nullptr;

protected:
    void keyPressEvent(QKeyEvent*) override
    {
        latenciesUs.push_back(double(clock.nsecsElapsed() - posted) / 1e3);
        if (loop)
            loop->quit();
    }
};

// Latency from posting a key event to its handler's timestamp. Argument: busy cores.
void BM_KeyEventLatency(benchmark::State& state)
{
    BusyCores busy(state.range(0) != 0);
    KeyTarget target;
    target.clock.start();
    QEventLoop loop;
    target.loop = &loop;
    for (auto _ : state) {
        target.posted = target.clock.nsecsElapsed();
        QCoreApplication::postEvent(
            &target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        loop.exec();
    }
    state.counters["latency_median_us"] = percentile(target.latenciesUs, 0.5);
    state.counters["latency_p99_us"] = percentile(target.latenciesUs, 0.99);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--duration=", 11) == 0)
            g_durationSeconds = std::max(1, std::atoi(argv[i] + 11));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QApplication app(count, args.data());

    for (int busy : { 0, 1 }) {
        benchmark::RegisterBenchmark("BM_PreciseTimer40ms", BM_PreciseTimer40ms)
            ->Args({ g_durationSeconds, busy })
            ->ArgNames({ "seconds", "busy" })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_ClockTimer1s", BM_ClockTimer1s)
            ->Args({ g_durationSeconds, busy })
            ->ArgNames({ "seconds", "busy" })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_KeyEventLatency", BM_KeyEventLatency)
            ->Arg(busy)
            ->ArgName("busy")
            ->Iterations(5000)
            ->UseRealTime();
    }
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
