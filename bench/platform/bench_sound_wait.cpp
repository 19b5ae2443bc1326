// How long the user-interface thread's event loop goes without turning while a play waits
// for a sound the read-ahead has not come to yet. Each round, a fresh player reads a
// folder of two sounds that each take it a while (16 MB at 192 kHz), and the second is
// played on this thread while the first is being read: the play waits for both with the
// event loop running. A precise 5 ms ticker runs from the play's start to its end; the
// figure is its longest gap over all rounds, from the start to the first tick and from
// the last tick to the end included (longest_gap_ms; goal SoundWaitStallMs in Goals.h):
// a wait that held the loop leaves one gap as long as itself and no tick. Baseline: the
// same ticker alone in the loop for as long as each wait took (bare_gap_ms). A round whose
// sound the read-ahead had already read when the play began did not wait, and counts for
// nothing (waits: the rounds that did); when no play waited, the figure is "not
// measured".
//
//   bench_sound_wait [--rounds=N] [benchmark options]        (10 rounds by default)
#include "../Goals.h"
#include "../StallTicker.h"
#include "../TakeFlag.h"
#include "WavImages.h"
#include "platform/AudioPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

using namespace cv;

namespace {

int g_rounds = 10;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void runLoopFor(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

static void BM_LoopWhileAPlayWaitsForTheReadAhead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray slow = test::image(test::longestAtTheHighestRate());
    if (!dir.isValid() || !writeFile(dir.filePath(QStringLiteral("a.wav")), slow)
        || !writeFile(dir.filePath(QStringLiteral("x.wav")), slow)) {
        state.SkipWithError("cannot write the sound files");
        return;
    }
    const QString played = dir.filePath(QStringLiteral("x.wav"));
    for (auto _ : state) {
        double longest = 0;
        double bareLongest = 0;
        int ticks = 0;
        int bareTicks = 0;
        double waitedMs = 0;
        int waits = 0;
        for (int round = 0; round < g_rounds; ++round) {
            AudioPlayer player;
            if (!player.openDevice()) {
                state.SkipWithError("no sound device, not even the dummy one");
                return;
            }
            player.prepare({ dir.path() });
            // The read-ahead takes the files in name order, a.wav first: the played sound
            // is unread while fewer than both are kept.
            const bool waiting = player.keptCount() < 2;
            QElapsedTimer clock;
            clock.start();
            bench::StallTicker ticker;
            const qint64 length = player.playTimed(played);
            ticker.stop();
            const qint64 waited = clock.elapsed();
            player.waitForPreload();
            player.stopAll();
            if (length <= 0) {
                state.SkipWithError("the sound was not read");
                return;
            }
            if (!waiting)
                continue;
            ++waits;
            longest = std::max(longest, ticker.longestMs());
            ticks += ticker.ticks;
            waitedMs += double(waited);

            // The baseline, not in the benchmark's time.
            state.PauseTiming();
            bench::StallTicker bare;
            runLoopFor(waited);
            bare.stop();
            bareLongest = std::max(bareLongest, bare.longestMs());
            bareTicks += bare.ticks;
            state.ResumeTiming();
        }
        state.counters["longest_gap_ms"] = longest;
        state.counters["ticks"] = ticks;
        state.counters["bare_gap_ms"] = bareLongest;
        state.counters["bare_ticks"] = bareTicks;
        state.counters["wait_ms"] = waits > 0 ? waitedMs / waits : 0;
        state.counters["rounds"] = g_rounds;
        state.counters["waits"] = waits;
        const bool measured = waits > 0;
        const bool meets = measured && bench::SoundWaitStallMs.met(longest);
        state.counters["measured"] = measured ? 1 : 0;
        state.counters["meets"] = meets ? 1 : 0;
        state.SetLabel(!measured ? std::string("not measured (no play waited for the read-ahead)")
                                 : (meets ? "meets goal " : "misses goal ") + bench::SoundWaitStallMs.text());
    }
}
BENCHMARK(BM_LoopWhileAPlayWaitsForTheReadAhead)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (const char* rounds = bench::takeFlag(argc, argv, "--rounds="))
        g_rounds = std::max(1, std::atoi(rounds));
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
