// Reading and writing a settings file with every section the program uses (about 300 keys).
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {
constexpr int kSections = 26;
constexpr int kKeysPerSection = 12;

QString section(int s) { return QStringLiteral("Family%1").arg(s); }
QString key(int k) { return QStringLiteral("Setting%1").arg(k); }

void fill(IniFile& ini)
{
    IniFile::Batch batch(ini);
    for (int s = 0; s < kSections; ++s)
        for (int k = 0; k < kKeysPerSection; ++k)
            ini.write(section(s), key(k), QString::number(s * 100 + k));
    SaveMainSettings(ini, mainSettings(), addons());
}
} // namespace

static void BM_ReadAllKeys(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        IniFile ini(path);
        fill(ini);
    }
    for (auto _ : state) {
        IniFile ini(path); // a fresh object reads the file from disk
        MainSettings settings;
        AddonList list;
        LoadMainSettings(ini, settings, list);
        // The summed lengths go to DoNotOptimize, so the compiler cannot drop the 312 reads as
        // unused.
        int sum = 0;
        for (int s = 0; s < kSections; ++s)
            for (int k = 0; k < kKeysPerSection; ++k)
                sum += ini.read(section(s), key(k)).size();
        benchmark::DoNotOptimize(sum);
    }
    // Each iteration counts 26 * 12 + 10 = 322 items: the raw keys plus ten more for the
    // main-settings pass.
    state.SetItemsProcessed(state.iterations() * (kSections * kKeysPerSection + 10));
}
BENCHMARK(BM_ReadAllKeys);

// Every section saved as the dialogs save it: one file write per section.
static void BM_WriteAllSections(benchmark::State& state)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    fill(ini);
    int round = 0;
    for (auto _ : state) {
        // The round number changes every value each iteration (round 1, key 0 gives "1"), so no
        // write repeats the stored text.
        ++round;
        for (int s = 0; s < kSections; ++s) {
            // The batch lives for one section only, giving 26 grouped writes per iteration.
            IniFile::Batch batch(ini);
            for (int k = 0; k < kKeysPerSection; ++k)
                ini.write(section(s), key(k), QString::number(round + k));
        }
        SaveMainSettings(ini, mainSettings(), addons());
    }
    state.SetItemsProcessed(state.iterations() * (kSections * kKeysPerSection + 10));
}
BENCHMARK(BM_WriteAllSections)->Unit(benchmark::kMillisecond);

// The worst case: every key written through on its own.
static void BM_WriteThroughEveryKey(benchmark::State& state)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    fill(ini);
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int s = 0; s < kSections; ++s)
            for (int k = 0; k < kKeysPerSection; ++k)
                ini.write(section(s), key(k), QString::number(round + k));
    }
    // There is no main-settings save here, so only the 312 raw keys are counted.
    state.SetItemsProcessed(state.iterations() * kSections * kKeysPerSection);
}
BENCHMARK(BM_WriteThroughEveryKey)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
