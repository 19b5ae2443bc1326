// The result store at its full size: 20 tests, every one holding 32767 runs, every run
// with its time stamp and a plan id. Each benchmark measures the store and its baseline
// in the same loop, one after the other, so both see the same machine:
//   BM_LoadFullStore   LoadStatistics   against reading the file's bytes into memory
//                      (both into memory fresh from the system, as at start-up);
//                      raw_bulk_ms and ratio_bulk: the same read into the huge-page
//                      memory the store's tables use, so the ratio is the parse alone
//   BM_SaveFullStore   SaveStatistics   against writing the same bytes and fsyncing them
// and prints store_ms, raw_ms and ratio (store / raw; the goal is at most 2).
//   BM_PeakMemoryFullStore  the growth of the process's peak resident memory while the
// full store loads and while it saves, against twice the file's size (the goal: at most
// that much above the process without a store).
#include "registry/BulkAllocator.h"
#include "registry/ResultStore.h"
#include "FullStoreImage.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

using namespace cv;

namespace {

using bench::fullStoreImage;
using bench::kRuns;
using bench::kSlots;

struct FullStore {
    QTemporaryDir dir;
    FixedTimeSource clock { QDateTime(QDate(2026, 3, 5), QTime(14, 22, 10)) };
    ResultStore store;
    qint64 fileBytes = 0;

    FullStore()
    {
        const QByteArray image = fullStoreImage();
        fileBytes = image.size();
        QFile f(dir.filePath(ResultStore::fileName()));
        if (f.open(QIODevice::WriteOnly))
            f.write(image);
        store.setFolder(dir.path());
        store.setTestCount(kSlots);
        store.setTimeSource(&clock);
    }
    bool load()
    {
        return store.LoadStatistics().kind == StoreLoadStatus::Loaded && store.StatRunCount(kSlots - 1) == kRuns;
    }
};

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

void report(benchmark::State& state, double storeMs, double rawMs, qint64 bytes)
{
    const double n = double(state.iterations());
    state.counters["store_ms"] = storeMs / n;
    state.counters["raw_ms"] = rawMs / n;
    state.counters["ratio"] = rawMs > 0 ? storeMs / rawMs : 0;
    state.counters["file_MB"] = double(bytes) / 1e6;
}

void BM_LoadFullStore(benchmark::State& state)
{
    FullStore full;
    const QString path = full.store.filePath();
    double storeMs = 0, rawMs = 0, bulkMs = 0;
    for (auto _ : state) {
        // Both reads get memory fresh from the system, as at start-up: what an earlier
        // iteration freed is handed back first.
        state.PauseTiming();
        full.store.ResetStatistics();
        malloc_trim(0);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                state.SkipWithError("the raw read failed");
            const QByteArray bytes = f.readAll();
            benchmark::DoNotOptimize(bytes.constData());
        }
        rawMs += msSince(t);
        malloc_trim(0);
        // The same read into the kind of memory the store's tables use.
        t.restart();
        {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                state.SkipWithError("the raw read failed");
            std::vector<char, BulkAllocator<char>> bytes(std::size_t(f.size()));
            benchmark::DoNotOptimize(f.read(bytes.data(), qint64(bytes.size())));
        }
        bulkMs += msSince(t);
        t.restart();
        if (!full.load())
            state.SkipWithError("the store did not load");
        storeMs += msSince(t);
        benchmark::DoNotOptimize(full.store.StatRunResult(0, kRuns - 1));
    }
    report(state, storeMs, rawMs, full.fileBytes);
    state.counters["raw_bulk_ms"] = bulkMs / double(state.iterations());
    state.counters["ratio_bulk"] = bulkMs > 0 ? storeMs / bulkMs : 0;
}
BENCHMARK(BM_LoadFullStore)->Unit(benchmark::kMillisecond);

// The in-memory part of a load: the tables from a file image already read.
void BM_ParseFullStore(benchmark::State& state)
{
    FullStore full;
    const QByteArray image = fullStoreImage();
    for (auto _ : state) {
        if (!full.store.fromBytes(image))
            state.SkipWithError("the image was refused");
        benchmark::DoNotOptimize(full.store.StatRunResult(0, kRuns - 1));
    }
}
BENCHMARK(BM_ParseFullStore)->Unit(benchmark::kMillisecond);

void BM_SaveFullStore(benchmark::State& state)
{
    FullStore full;
    if (!full.load()) {
        state.SkipWithError("the store did not load");
        return;
    }
    const QString rawPath = full.dir.filePath(QStringLiteral("raw.bin"));
    double storeMs = 0, rawMs = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray image = full.store.toBytes(); // the raw write's bytes, not timed
        bytes = image.size();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        {
            QFile f(rawPath);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(image) != image.size() || !f.flush()
                || ::fsync(f.handle()) != 0)
                state.SkipWithError("the raw write failed");
        }
        rawMs += msSince(t);
        t.restart();
        if (!full.store.SaveStatistics())
            state.SkipWithError("the save failed");
        storeMs += msSince(t);
    }
    report(state, storeMs, rawMs, bytes);
}
BENCHMARK(BM_SaveFullStore)->Unit(benchmark::kMillisecond);

// Resident set figures of this process, in bytes.
qint64 statusField(const char* name)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(name) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(key.size())) * 1024;
    return -1;
}

// Starts a new peak at the present resident size (Linux: "5" to clear_refs).
bool resetPeak()
{
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return bool(out);
}

void BM_PeakMemoryFullStore(benchmark::State& state)
{
    FullStore full;
    double loadPeak = 0, savePeak = 0, held = 0;
    for (auto _ : state) {
        full.store.ResetStatistics();
        malloc_trim(0);
        const qint64 before = statusField("VmRSS");
        if (!resetPeak()) {
            state.SkipWithError("the peak resident size cannot be reset here");
            return;
        }
        if (!full.load())
            state.SkipWithError("the store did not load");
        loadPeak = double(statusField("VmHWM") - before);
        held = double(statusField("VmRSS") - before);
        resetPeak();
        const qint64 beforeSave = statusField("VmRSS");
        if (!full.store.SaveStatistics())
            state.SkipWithError("the save failed");
        savePeak = double(statusField("VmHWM") - beforeSave) + double(beforeSave - before);
    }
    state.counters["load_peak_MB"] = loadPeak / 1e6;
    state.counters["held_MB"] = held / 1e6;
    state.counters["save_peak_MB"] = savePeak / 1e6;
    state.counters["budget_MB"] = 2.0 * double(full.fileBytes) / 1e6;
}
BENCHMARK(BM_PeakMemoryFullStore)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
