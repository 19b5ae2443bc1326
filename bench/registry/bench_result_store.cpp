// Loading and booking into a large result store, against a plain write of the same bytes.
// The save (serialise, write, sync, rename) should run at no less than half the speed of
// the plain write with sync; the plain write without sync shows the cost of the sync.
#include "registry/ResultStore.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace cv;

namespace {

constexpr int kSlots = 20;
constexpr int kRuns = 32767;

// The file image of a store whose test 0 holds kRuns runs, built from the file layout.
QByteArray bigStoreImage()
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setByteOrder(QDataStream::LittleEndian);
    ds.setFloatingPointPrecision(QDataStream::SinglePrecision);
    ds << qint16(kSlots - 1);
    for (int i = 0; i < 4; ++i)
        ds << qint16(kRuns - 1);
    for (int t = 0; t < kSlots; ++t)
        ds << quint16(0);
    for (int t = 0; t < kSlots; ++t)
        ds << qint32(t == 0 ? kRuns * 60 : 0);
    for (int t = 0; t < kSlots; ++t)
        ds << qint16(t == 0 ? kRuns : 0);
    const char stamp[6] = { 26, 3, 5, 14, 22, 10 };
    for (int r = 0; r < kRuns; ++r) {
        ds << quint16(6);
        ds.writeRawData(stamp, 6);
        for (int t = 1; t < kSlots; ++t)
            ds << quint16(0);
    }
    for (int r = 0; r < kRuns; ++r)
        for (int t = 0; t < kSlots; ++t)
            ds << qint16(t == 0 ? 60 : 0);
    for (int r = 0; r < kRuns; ++r)
        for (int t = 0; t < kSlots; ++t)
            ds << float(t == 0 ? 50.0f + r % 50 : 0.0f);
    for (int r = 0; r < kRuns; ++r) {
        for (int t = 0; t < kSlots; ++t) {
            if (t == 0 && r % 2 == 0) {
                ds << quint16(8);
                ds.writeRawData("PLAN0001", 8);
            } else {
                ds << quint16(0);
            }
        }
    }
    return out;
}

struct BigStore {
    QTemporaryDir dir;
    FixedTimeSource clock { QDateTime(QDate(2026, 3, 5), QTime(14, 22, 10)) };
    ResultStore store;

    BigStore()
    {
        QFile f(dir.filePath(ResultStore::fileName()));
        if (f.open(QIODevice::WriteOnly))
            f.write(bigStoreImage());
        store.setFolder(dir.path());
        store.setTestCount(kSlots);
        store.setTimeSource(&clock);
    }
};

void BM_LoadStore32767Runs(benchmark::State& state)
{
    BigStore big;
    for (auto _ : state) {
        const StoreLoadStatus status = big.store.LoadStatistics();
        if (status.kind != StoreLoadStatus::Loaded || big.store.StatRunCount(0) != kRuns)
            state.SkipWithError("the store did not load");
        benchmark::DoNotOptimize(big.store.StatRunResult(0, kRuns - 1));
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(big.store.filePath()).size());
}
BENCHMARK(BM_LoadStore32767Runs)->Unit(benchmark::kMillisecond);

void BM_BookOneRunIntoStoreOf32767Runs(benchmark::State& state)
{
    BigStore big;
    big.store.LoadStatistics();
    const qint64 bytes = QFileInfo(big.store.filePath()).size();
    for (auto _ : state) {
        if (big.store.StatRunCount(1) == kRuns) {
            state.PauseTiming();
            big.store.LoadStatistics();
            state.ResumeTiming();
        }
        if (!big.store.AddTestResult(1, 60, 75.0f))
            state.SkipWithError("the booking was not saved");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_BookOneRunIntoStoreOf32767Runs)->Unit(benchmark::kMillisecond);

void BM_SaveStatistics(benchmark::State& state)
{
    BigStore big;
    big.store.LoadStatistics();
    const qint64 bytes = QFileInfo(big.store.filePath()).size();
    for (auto _ : state) {
        if (!big.store.SaveStatistics())
            state.SkipWithError("the save failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_SaveStatistics)->Unit(benchmark::kMillisecond);

// The in-memory part of a save: the file image of the tables.
void BM_StoreToBytes(benchmark::State& state)
{
    BigStore big;
    big.store.LoadStatistics();
    for (auto _ : state)
        benchmark::DoNotOptimize(big.store.toBytes());
}
BENCHMARK(BM_StoreToBytes)->Unit(benchmark::kMillisecond);

// The same number of bytes as the store file, written with one write and a flush.
void plainWrite(benchmark::State& state, bool sync)
{
    QTemporaryDir dir;
    const QByteArray image = bigStoreImage();
    const QString path = dir.filePath(QStringLiteral("plain.bin"));
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(image) != image.size()
            || !f.flush())
            state.SkipWithError("the plain write failed");
        if (sync)
            ::fsync(f.handle());
    }
    state.SetBytesProcessed(state.iterations() * image.size());
}

void BM_PlainWriteAndFlush(benchmark::State& state)
{
    plainWrite(state, false);
}
BENCHMARK(BM_PlainWriteAndFlush)->Unit(benchmark::kMillisecond);

void BM_PlainWriteFlushAndSync(benchmark::State& state)
{
    plainWrite(state, true);
}
BENCHMARK(BM_PlainWriteFlushAndSync)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
