// Start-up to the enabled main window, in a real event loop (offscreen), with a small
// store (no runs) and with a full one (20 tests x 32767 runs, 15.7 MB). The title and its
// closing steps take 60 ticks of 100 ms, so the main window is due 6000 ms after the
// start. Prints:
//   enabled_ms   from the start to the enabled main window
//   due_ms       when it is due (the bare timer: 60 ticks of 100 ms)
//   late_ms      enabled_ms - due_ms (goal: the same for the full store as for the small)
//   longest_gap_ms  the longest gap between two ticks of a 5 ms probe timer running in
//                the same loop (how long one handler held the loop)
// Each run takes about 6 s.
#include "app/Startup.h"
#include "core/ProgramState.h"
#include "registry/ResultStore.h"

#include "FullStoreImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace cv;

namespace {

void BM_StartupToEnabledMainWindow(benchmark::State& state)
{
    const bool full = state.range(0) != 0;
    QTemporaryDir dir;
    if (full) {
        QFile f(dir.filePath(ResultStore::fileName()));
        if (!f.open(QIODevice::WriteOnly) || f.write(bench::fullStoreImage()) < 0)
            state.SkipWithError("could not write the store");
    }
    double enabledMs = 0, longestGap = 0;
    for (auto _ : state) {
        StartOptions options;
        options.programFolder = dir.path();
        options.isNormalDpi = [] { return true; };
        QElapsedTimer since;
        QEventLoop loop;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(5);
        qint64 lastProbe = 0;
        double gap = 0;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = since.nsecsElapsed();
            gap = std::max(gap, double(now - lastProbe) / 1e6);
            lastProbe = now;
        });
        auto start = std::make_unique<ProgramStart>(options);
        QObject::connect(start.get(), &ProgramStart::finished, &loop, [&] {
            enabledMs = double(since.nsecsElapsed()) / 1e6;
            loop.quit();
        });
        since.start();
        probe.start();
        if (!start->begin()) {
            state.SkipWithError("the start-up refused");
            break;
        }
        loop.exec();
        probe.stop();
        longestGap = gap;
        state.PauseTiming();
        start.reset();
        state.ResumeTiming();
    }
    const double due = (ProgramStart::TitleSteps + ProgramStart::ClosingSteps) * 100.0;
    state.counters["enabled_ms"] = enabledMs;
    state.counters["due_ms"] = due;
    state.counters["late_ms"] = enabledMs - due;
    state.counters["longest_gap_ms"] = longestGap;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_StartupToEnabledMainWindow", BM_StartupToEnabledMainWindow)
        ->ArgName("full_store")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
