// A participant's result file: encoding and decoding 10,000 records in memory, the
// rereading append (read, append one record, atomic rewrite), and what the run control
// pays per result with the records kept in memory, at 0, 1,000 and 10,000 earlier
// records and for 200 participants at once, each beside a bare atomic write.
#include "platform/SafeFile.h"
#include "seminar/ResultFile.h"

#include <QElapsedTimer>
#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

constexpr int kRecords = 10000;

QByteArray test_readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

// One stored result of a participant who already has state.range(0) records, through
// the instructor's store as the run control uses it (the records stay in memory between
// results). Prints p50/p99/max per result (goal: p99 under 5 ms, the same for 0, 1,000
// and 10,000 records) beside the baseline: writing the same number of bytes atomically
// (temporary file, fsync, rename) with nothing else.
void BM_StoreResultAfterRecords(benchmark::State& state)
{
    QTemporaryDir dir;
    ResultFileStore store(dir.path() + QStringLiteral("/AC_Results"));
    QDir().mkpath(store.folder());
    UserResultTable table = bigTable();
    table.resize(std::size_t(state.range(0)));
    const QString user = QStringLiteral("Anna");
    {
        QFile file(store.filePath(user));
        if (!file.open(QIODevice::WriteOnly) || file.write(EncodeResultFile(table)) < 0)
            state.SkipWithError("could not prepare the file");
    }
    const ResultRecord next = bigTable().front();
    store.AppendClientResult(user, next); // the first result reads the file once
    std::vector<double> ms, rawMs;
    const QString rawPath = dir.filePath(QStringLiteral("raw.res"));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!store.AppendClientResult(user, next).ok)
            state.SkipWithError("the result was not stored");
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        const QByteArray same = test_readAll(store.filePath(user));
        QElapsedTimer r;
        r.start();
        writeFileAtomically(rawPath, same);
        rawMs.push_back(double(r.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    const auto pct = [](std::vector<double> v, double q) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
    };
    state.counters["p50_ms"] = pct(ms, 0.5);
    state.counters["p99_ms"] = pct(ms, 0.99);
    state.counters["max_ms"] = pct(ms, 1.0);
    state.counters["raw_p50_ms"] = pct(rawMs, 0.5);
    state.counters["raw_p99_ms"] = pct(rawMs, 0.99);
}
BENCHMARK(BM_StoreResultAfterRecords)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 200 participants, each with state.range(0) earlier records, answering at once: one
// result each, stored back to back as the window's loop would when all 200 messages are
// waiting in one pass. Prints the longest single result (what one handler holds the
// loop) and the sum over all 200 (the stall when they all fall in one pass; goal 50 ms)
// beside the baseline of 200 bare atomic writes of the same sizes.
void BM_TwoHundredAtOnce(benchmark::State& state)
{
    constexpr int kUsers = 200;
    QTemporaryDir dir;
    ResultFileStore store(dir.path() + QStringLiteral("/AC_Results"));
    QDir().mkpath(store.folder());
    UserResultTable table = bigTable();
    table.resize(std::size_t(state.range(0)));
    const QByteArray bytes = EncodeResultFile(table);
    const ResultRecord next = bigTable().front();
    for (int u = 0; u < kUsers; ++u) {
        QFile file(store.filePath(QStringLiteral("user%1").arg(u)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
            state.SkipWithError("could not prepare the files");
        file.close();
        store.AppendClientResult(QStringLiteral("user%1").arg(u), next);
    }
    double longest = 0, sum = 0, rawSum = 0;
    for (auto _ : state) {
        double total = 0;
        for (int u = 0; u < kUsers; ++u) {
            QElapsedTimer t;
            t.start();
            if (!store.AppendClientResult(QStringLiteral("user%1").arg(u), next).ok)
                state.SkipWithError("a result was not stored");
            const double one = double(t.nsecsElapsed()) / 1e6;
            longest = std::max(longest, one);
            total += one;
        }
        sum = std::max(sum, total);
        state.PauseTiming();
        QElapsedTimer r;
        r.start();
        for (int u = 0; u < kUsers; ++u)
            writeFileAtomically(dir.filePath(QStringLiteral("raw%1").arg(u)), bytes);
        rawSum = std::max(rawSum, double(r.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    state.counters["longest_one_ms"] = longest;
    state.counters["all_200_ms"] = sum;
    state.counters["raw_200_ms"] = rawSum;
}
BENCHMARK(BM_TwoHundredAtOnce)->Arg(0)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
