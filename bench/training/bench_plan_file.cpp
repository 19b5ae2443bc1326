// Loading and saving a plan file of 100 plans with 20 tests each (about 250 kB). The load
// includes setting the test ids from the names; the save includes the backup copy, the
// temporary file, its sync and the rename. The record reader and writer alone show how
// much of that is the file system's.
#include "core/Addons.h"
#include "registry/TestTable.h"
#include "training/PlanModel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Builds 100 plans of 20 tests each, with plan ids made by appending the index to 1000 + index, so
// plan 5 gets "10055". Odd-numbered plans use random order.
std::vector<TrainingPlan> bigPlanTable(const TestTable& table)
{
    std::vector<TrainingPlan> plans;
    for (int p = 0; p < 100; ++p) {
        TrainingPlan plan;
        plan.PlanID = QString::number(1000 + p) + QString::number(p);
        plan.Name = QStringLiteral("Plan %1, mornings; evenings").arg(p);
        plan.Schedule = QStringLiteral("1;0,0800,1730;1;2,1200;3;4,0715;5;6,2100;");
        plan.RandomOrder = p % 2 == 1;
        plan.PassesRequired = 3;
        plan.RepeatMinutes = 4320;
        plan.LastTrainingTime = QStringLiteral("01022024103000");
        plan.NextDateIndex = 2;
        plan.CyclePosition = -1;
        for (int t = 0; t < 20; ++t) {
            PlanTest test;
            test.TestID = int16(t);
            test.Target = 66.5f + float(t);
            test.PassesLeft = int16(t % 4);
            test.DoneInCycle = t % 3 == 0;
            test.LastRunTime = QStringLiteral("01022024103000");
            test.LastDateIndex = 1;
            // Reads TestNames[0..19], so the table must already hold at least 20 names; Setup's
            // InitTestNames with a test count of 20 provides them.
            test.TestName = table.TestNames[t];
            plan.Tests.push_back(test);
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

// Members are built in declaration order (dir, then table, then model), so model is constructed
// after the table it is given. The body then fills the names, points the model at the temporary
// folder and saves once, so a plan file exists before any benchmark loop.
struct Setup {
    Setup()
    {
        table.InitTestNames(AddonList(), 20, 4);
        model.file().setFolder(dir.path());
        model.TrainingPlans = bigPlanTable(table);
        // The saved file is the one BM_LoadPlanFile reads back; the return value is not checked
        // here.
        model.SaveTrainingPlans();
    }
    QTemporaryDir dir;
    TestTable table;
    PlanModel model { table };
};

void BM_LoadPlanFile(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        // Each pass reads the same file from disk again, including setting the test ids from the
        // names.
        s.model.LoadTrainingPlans();
        benchmark::DoNotOptimize(s.model.TrainingPlans.data());
    }
    // Checked once after the loop: anything other than 100 plans means the file did not read back.
    if (s.model.TrainingPlans.size() != 100)
        state.SkipWithError("the plan file did not read back");
}
BENCHMARK(BM_LoadPlanFile)->Unit(benchmark::kMillisecond);

void BM_SavePlanFile(benchmark::State& state)
{
    Setup s;
    // Each pass rewrites the whole file with its backup, temporary file, sync and rename, and
    // fails the run on the first refused save.
    for (auto _ : state)
        if (!s.model.SaveTrainingPlans())
            state.SkipWithError("the plan file was not written");
}
BENCHMARK(BM_SavePlanFile)->Unit(benchmark::kMillisecond);

void BM_ReadPlanRecords(benchmark::State& state)
{
    Setup s;
    // Encoded once before the loop, so only the reader's parsing is timed, and the byte count
    // gives a throughput.
    const QByteArray bytes = writePlanRecords(s.model.TrainingPlans);
    for (auto _ : state)
        benchmark::DoNotOptimize(readPlanRecords(bytes).plans.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadPlanRecords)->Unit(benchmark::kMillisecond);

void BM_WritePlanRecords(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
        benchmark::DoNotOptimize(writePlanRecords(s.model.TrainingPlans).size());
}
BENCHMARK(BM_WritePlanRecords)->Unit(benchmark::kMillisecond);

} // namespace

// BENCHMARK_MAIN supplies main, so these benchmarks run without the QCoreApplication object the
// seminar benchmark creates.
BENCHMARK_MAIN();
