// A participant's result file: encoding and decoding 10,000 records in memory, the
// rereading append (read, append one record, atomic rewrite), and what the instructor
// window pays per result through the result writer at 0, 1,000 and 10,000 earlier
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

// What the instructor window pays for one result of a participant who already has
// state.range(0) records: handing it to the result writer, which appends it to the file
// on its own thread (records kept in memory, the whole file written atomically). Prints
// p50/p99/max of the window's cost per result (goal: p99 under 5 ms, the same for 0,
// 1,000 and 10,000 records), write_p50_ms (the writer's time per result until the file
// is on disk) and, as the baseline, raw_p50_ms / raw_p99_ms: writing the same bytes
// atomically (temporary file, fsync, rename) with nothing else.
void BM_StoreResultAfterRecords(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/AC_Results");
    QDir().mkpath(folder);
    UserResultTable table = bigTable();
    table.resize(std::size_t(state.range(0)));
    const QString user = QStringLiteral("Anna");
    const ResultFileStore paths(folder);
    {
        QFile file(paths.filePath(user));
        if (!file.open(QIODevice::WriteOnly) || file.write(EncodeResultFile(table)) < 0)
            state.SkipWithError("could not prepare the file");
    }
    const ResultRecord next = bigTable().front();
    QObject context;
    ResultFileWriter writer(folder, &context);
    writer.append(user, next, {}); // the first result reads the file once
    writer.waitIdle();
    std::vector<double> ms, writeMs, rawMs;
    const QString rawPath = dir.filePath(QStringLiteral("raw.res"));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        writer.append(user, next, [](const ResultFileStore::Outcome&) { });
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        writer.waitIdle();
        writeMs.push_back(double(t.nsecsElapsed()) / 1e6);
        QCoreApplication::sendPostedEvents(&context);
        const QByteArray same = test_readAll(paths.filePath(user));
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
    state.counters["write_p50_ms"] = pct(writeMs, 0.5);
    state.counters["raw_p50_ms"] = pct(rawMs, 0.5);
    state.counters["raw_p99_ms"] = pct(rawMs, 0.99);
}
BENCHMARK(BM_StoreResultAfterRecords)->Arg(0)->Arg(1000)->Arg(10000)->Iterations(200)->Unit(benchmark::kMillisecond);

// 200 participants, each with state.range(0) earlier records, answering at once: the
// window hands in one result each, back to back, as its loop would when all 200 messages
// wait in one pass. Prints the window's longest single hand-in and its sum over all 200
// (the stall of the loop; goal 50 ms), the time until all 200 files are written
// (all_written_ms), and the baseline: 200 bare atomic writes of the same sizes.
void BM_TwoHundredAtOnce(benchmark::State& state)
{
    constexpr int kUsers = 200;
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/AC_Results");
    QDir().mkpath(folder);
    const ResultFileStore paths(folder);
    UserResultTable table = bigTable();
    table.resize(std::size_t(state.range(0)));
    const QByteArray bytes = EncodeResultFile(table);
    const ResultRecord next = bigTable().front();
    QObject context;
    ResultFileWriter writer(folder, &context);
    for (int u = 0; u < kUsers; ++u) {
        QFile file(paths.filePath(QStringLiteral("user%1").arg(u)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0)
            state.SkipWithError("could not prepare the files");
        file.close();
        writer.append(QStringLiteral("user%1").arg(u), next, {});
    }
    writer.waitIdle();
    double longest = 0, stall = 0, written = 0, rawSum = 0;
    for (auto _ : state) {
        QElapsedTimer all;
        all.start();
        for (int u = 0; u < kUsers; ++u) {
            QElapsedTimer t;
            t.start();
            writer.append(QStringLiteral("user%1").arg(u), next, [](const ResultFileStore::Outcome&) { });
            longest = std::max(longest, double(t.nsecsElapsed()) / 1e6);
        }
        stall = std::max(stall, double(all.nsecsElapsed()) / 1e6);
        writer.waitIdle();
        written = std::max(written, double(all.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(&context);
        QElapsedTimer r;
        r.start();
        for (int u = 0; u < kUsers; ++u)
            writeFileAtomically(dir.filePath(QStringLiteral("raw%1").arg(u)), bytes);
        rawSum = std::max(rawSum, double(r.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    state.counters["longest_one_ms"] = longest;
    state.counters["all_200_ms"] = stall;
    state.counters["all_written_ms"] = written;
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
