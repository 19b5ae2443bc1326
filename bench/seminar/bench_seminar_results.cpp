// Reading and writing a participant's result file of 10,000 records, in memory and
// through the store (read, append one record, atomic rewrite). Every stored result
// rewrites the whole file, so the append is what the instructor pays per result.
#include "seminar/ResultFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

constexpr int kRecords = 10000;

UserResultTable bigTable()
{
    UserResultTable table;
    table.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        ResultRecord r;
        r.testId = int16(i % 24);
        r.config = QStringLiteral("300;1;0;%1;").arg(i % 7);
        r.duration = int16(60 + i % 600);
        r.result = float(i % 10000) / 100.0f;
        r.time = QStringLiteral("240601%1").arg(i % 1000000, 6, 10, QLatin1Char('0'));
        r.runningId = 10000000 + i / 20;
        r.runName = QStringLiteral("Morning session");
        r.details = QStringLiteral("%1|%2|%3|").arg(i % 40).arg(i % 13).arg(i % 5);
        table.push_back(std::move(r));
    }
    return table;
}

void BM_EncodeResultFile(benchmark::State& state)
{
    const UserResultTable table = bigTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeResultFile(table));
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_EncodeResultFile)->Unit(benchmark::kMillisecond);

void BM_DecodeResultFile(benchmark::State& state)
{
    const QByteArray bytes = EncodeResultFile(bigTable());
    for (auto _ : state) {
        UserResultTable table;
        if (!DecodeResultFile(bytes, table))
            state.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeResultFile)->Unit(benchmark::kMillisecond);

void BM_AppendClientResult(benchmark::State& state)
{
    QTemporaryDir dir;
    const ResultFileStore store(dir.path() + QStringLiteral("/AC_Results"));
    QDir().mkpath(store.folder());
    const UserResultTable table = bigTable();
    const QByteArray bytes = EncodeResultFile(table);
    const ResultRecord next = table.front();
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(store.filePath(QStringLiteral("Anna")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            state.SkipWithError("could not prepare the file");
        file.close();
        state.ResumeTiming();
        UserResultTable loaded;
        if (!store.AppendClientResult(QStringLiteral("Anna"), next, loaded).ok)
            state.SkipWithError("the result was not stored");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendClientResult)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
