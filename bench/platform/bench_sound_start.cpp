// What starting a sound costs the calling (user-interface) thread once the program's
// voices and tones have been read ahead: the player as the program prepares it at
// start-up (device opened and snd/voice1e/{char,num,op,stereo,wrd} and snd/tones read on
// its own thread), then play() / playPair() of those sounds in turn. Goal: SoundStartP99Us
// in Goals.h, for the 99th percentile of a start (the worst is printed too). Baseline: a bare memcpy of the
// same samples, the least a hand-over of them could cost. For information, reading and
// decoding one of the files, which each first play cost before the sounds were read
// ahead.
//
//   bench_sound_start [--program=<program folder>] [benchmark options]
#include "../Goals.h"
#include "../Percentile.h"
#include "../TakeFlag.h"
#include "platform/AudioPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace cv;

namespace {

using bench::SoundStartP99Us;

struct Prepared {
    AudioPlayer player;
    QStringList files; // every WAV of the folders, in folder and name order
    std::vector<std::vector<std::int16_t>> samples; // the same sounds, for the baseline
    double preloadMs = 0;
};

QString g_programFolder = QStringLiteral(CORVANA_BENCH_PROGRAM_FOLDER);
Prepared* g_prepared = nullptr;

QStringList soundFolders()
{
    QStringList folders;
    for (const char* sub : { "voice1e/char", "voice1e/num", "voice1e/op", "voice1e/stereo", "voice1e/wrd", "tones" })
        folders.append(g_programFolder + QStringLiteral("/snd/") + QLatin1String(sub) + QLatin1Char('/'));
    return folders;
}

using cv::bench::percentile;

// Runs `start` on each iteration, timing each call; sets the counters and the verdict.
template <typename Start>
void timeStarts(benchmark::State& state, const char* what, Start start)
{
    Prepared& p = *g_prepared;
    if (p.files.isEmpty()) {
        state.SkipWithError("no sound files under the program folder's snd/ (build first, or --program=)");
        return;
    }
    std::vector<double> us;
    us.reserve(1 << 16);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        start(next);
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        next = (next + 1) % static_cast<std::size_t>(p.files.size());
    }
    p.player.stopAll();
    const double p99 = percentile(us, 0.99);
    const double worst = us.empty() ? 0 : *std::max_element(us.begin(), us.end());
    double sum = 0;
    for (double v : us)
        sum += v;
    const double mean = us.empty() ? 0 : sum / static_cast<double>(us.size());
    const bool meets = SoundStartP99Us.met(p99);
    state.counters["mean_us"] = mean;
    state.counters["p99_us"] = p99;
    state.counters["worst_us"] = worst;
    state.counters["meets"] = meets ? 1 : 0;
    state.counters["starts"] = double(us.size());
    state.SetLabel(std::string(what) + "; goal: " + SoundStartP99Us.text() + " (p99); " + (meets ? "meets" : "misses"));
}

} // namespace

static void BM_StartCachedSound(benchmark::State& state)
{
    timeStarts(state, "play() of a sound read ahead", [](std::size_t i) {
        g_prepared->player.play(g_prepared->files[static_cast<qsizetype>(i)]);
    });
}
BENCHMARK(BM_StartCachedSound)->Iterations(20000);

static void BM_StartCachedPair(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(std::max<qsizetype>(g_prepared->files.size(), 1));
    timeStarts(state, "playPair() of two sounds read ahead", [n](std::size_t i) {
        g_prepared->player.playPair(g_prepared->files[static_cast<qsizetype>(i)],
            g_prepared->files[static_cast<qsizetype>((i + 1) % n)]);
    });
}
BENCHMARK(BM_StartCachedPair)->Iterations(20000);

// Baseline: copying the samples of each sound in turn.
static void BM_BareMemcpyOfTheSamples(benchmark::State& state)
{
    Prepared& p = *g_prepared;
    if (p.samples.empty()) {
        state.SkipWithError("no sound files under the program folder's snd/");
        return;
    }
    std::size_t largest = 0;
    for (const auto& s : p.samples)
        largest = std::max(largest, s.size());
    std::vector<std::int16_t> out(largest);
    std::size_t next = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto& s = p.samples[next];
        std::memcpy(out.data(), s.data(), s.size() * sizeof(std::int16_t));
        benchmark::ClobberMemory();
        bytes += s.size() * sizeof(std::int16_t);
        next = (next + 1) % p.samples.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.SetLabel("baseline: bare memcpy of the same samples");
}
BENCHMARK(BM_BareMemcpyOfTheSamples)->Iterations(20000);

// For information: a sound read from disk and decoded, as a first play did before.
static void BM_ReadAndDecodeOneFile(benchmark::State& state)
{
    Prepared& p = *g_prepared;
    if (p.files.isEmpty()) {
        state.SkipWithError("no sound files under the program folder's snd/");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        PcmBuffer pcm = loadWavFile(p.files[static_cast<qsizetype>(next)], p.player.outputRate());
        benchmark::DoNotOptimize(pcm.samples.data());
        next = (next + 1) % static_cast<std::size_t>(p.files.size());
    }
    state.SetLabel("for information: read and decode one file");
}
BENCHMARK(BM_ReadAndDecodeOneFile)->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv)
{
    if (const char* folder = bench::takeFlag(argc, argv, "--program="))
        g_programFolder = QDir::cleanPath(QString::fromLocal8Bit(folder));
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Prepared prepared;
    g_prepared = &prepared;
    const QStringList folders = soundFolders();
    QElapsedTimer elapsed;
    elapsed.start();
    prepared.player.prepare(folders);
    prepared.player.waitForPreload();
    prepared.preloadMs = static_cast<double>(elapsed.nsecsElapsed()) / 1e6;
    for (const QString& folder : folders) {
        const QStringList names = QDir(folder).entryList({ QStringLiteral("*.wav") }, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            prepared.files.append(folder + name);
            prepared.samples.push_back(loadWavFile(folder + name, prepared.player.outputRate()).samples);
        }
    }
    std::printf("read ahead: %d sounds of %lld files in %s/snd, %.1f MB kept (16-bit stereo at %d Hz), "
                "%.0f ms on the preparing thread (device opened first)\n",
        prepared.player.keptCount(), static_cast<long long>(prepared.files.size()), qPrintable(g_programFolder),
        static_cast<double>(prepared.player.keptBytes()) / (1024.0 * 1024.0), prepared.player.outputRate(),
        prepared.preloadMs);
    std::fflush(stdout);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
