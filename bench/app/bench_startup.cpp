// Start-up to the enabled main window, in a real event loop (offscreen), with a small
// store (no runs) and with a full one (20 tests x 32767 runs, 15.7 MB). Each case runs in
// a fresh process (the benchmark starts itself again with --startup-case=small|full), so
// that no case finds the program's globals, fonts, families or sound device made ready by
// another. The title and its closing steps take 60 steps of 100 ms from the moment the title
// is on the screen, so the main window is due 6000 ms after that. Prints:
//   title_ms     from the start to the title on the screen (building it, the sound device
//                and the window system's mapping)
//   enabled_ms   from the title on the screen to the enabled main window
//   due_ms       when it is due (60 steps of 100 ms)
//   late_ms      enabled_ms - due_ms; the goal is at most goal_late_ms (StartupLateMs in
//                Goals.h), and the label says "meets" or "misses"
//   longest_gap_ms  the longest gap between two ticks of a 5 ms probe timer running in
//                the same loop (how long one handler held the loop)
// Each case takes about 6 s.
#include "../Goals.h"
#include "app/Startup.h"
#include "core/ProgramState.h"
#include "registry/ResultStore.h"

#include "FullStoreImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

using namespace cv;

namespace {

using cv::bench::StartupLateMs;
const char caseArgument[] = "--startup-case=";

// One start-up in this process; prints "name value" lines. The exit code tells success.
int runCase(bool full)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    if (full) {
        QFile f(dir.filePath(ResultStore::fileName()));
        if (!f.open(QIODevice::WriteOnly) || f.write(::bench::fullStoreImage()) < 0)
            return 1;
    }
    StartOptions options;
    options.programFolder = dir.path();
    options.isNormalDpi = [] { return true; };
    QElapsedTimer since;
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(5);
    qint64 lastProbe = 0;
    double gap = 0, enabledMs = 0, titleMs = -1;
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
    if (!start->begin())
        return 1;
    const auto titleShown = [&] {
        if (titleMs < 0)
            titleMs = double(since.nsecsElapsed()) / 1e6;
    };
    if (start->title()->isOnScreen())
        titleShown();
    QObject::connect(start->title(), &frmTitleCV::shownOnScreen, &loop, titleShown);
    loop.exec();
    probe.stop();
    if (titleMs < 0)
        return 1;
    std::printf("title_ms %.3f\nenabled_ms %.3f\nlongest_gap_ms %.3f\n", titleMs, enabledMs - titleMs, gap);
    std::fflush(stdout);
    return 0;
}

void BM_StartupToEnabledMainWindow(benchmark::State& state)
{
    const bool full = state.range(0) != 0;
    std::map<std::string, double> figures;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { QString::fromLatin1(caseArgument) + (full ? QStringLiteral("full") : QStringLiteral("small")) });
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the start-up process failed");
            break;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.trimmed().split(' ');
            if (parts.size() == 2)
                figures[parts[0].toStdString()] = parts[1].toDouble();
        }
        if (!figures.count("enabled_ms")) {
            state.SkipWithError("the start-up process printed no figures");
            break;
        }
        state.SetIterationTime((figures["title_ms"] + figures["enabled_ms"]) / 1000.0);
    }
    const double due = (ProgramStart::TitleSteps + ProgramStart::ClosingSteps) * double(ProgramStart::StepMs);
    const double late = figures["enabled_ms"] - due;
    state.counters["title_ms"] = figures["title_ms"];
    state.counters["enabled_ms"] = figures["enabled_ms"];
    state.counters["due_ms"] = due;
    state.counters["late_ms"] = late;
    state.counters["goal_late_ms"] = StartupLateMs.value;
    state.counters["longest_gap_ms"] = figures["longest_gap_ms"];
    state.counters["meets"] = StartupLateMs.met(late) ? 1 : 0;
    state.SetLabel((StartupLateMs.met(late) ? "meets goal " : "misses goal ") + StartupLateMs.text());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], caseArgument, std::strlen(caseArgument)) == 0) {
            QApplication app(argc, argv);
            return runCase(std::strcmp(argv[i] + std::strlen(caseArgument), "full") == 0);
        }
    }
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_StartupToEnabledMainWindow", BM_StartupToEnabledMainWindow)
        ->ArgName("full_store")
        ->Arg(0)
        ->Arg(1)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
