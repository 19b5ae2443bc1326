// The task generators of the built tests, over many seeds: the a/b/q sheet (1,680 cells),
// the triangle test's rules with a block's first two triangles (all three features, and
// two, where the next triangle is redrawn more often),
// the symbol addition search box with its sheet, and the word problems (10,000 tasks
// over the eight topics, both task types and the three degrees). Each prints
//   tasks_per_s     tasks generated a second
//   draws_per_task  random draws a task takes on average
//   worst_draws     the most draws one task took over all seeds
//   worst_us        the longest one task took
// beside the baseline bare_draws_per_s: the random generator alone, drawing as many
// values in the same loop.
#include "core/Random.h"
#include "families/abq/AbqSheet.h"
#include "families/det/DetTriangles.h"
#include "families/sad/SadTasks.h"
#include "families/ta/TaGenerator.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace cv;

namespace {

constexpr int kSeeds = 2000;

class CountingRandom : public RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed)
        : m_inner(seed)
    {
    }
    float next() override
    {
        ++draws;
        return m_inner.next();
    }
    qint64 draws = 0;

private:
    SeededRandom m_inner;
};

// Runs `task` `perSeed` times for every seed and prints the counters.
template <class Task> void measure(benchmark::State& state, int perSeed, Task task)
{
    qint64 tasks = 0, draws = 0, worstDraws = 0;
    double seconds = 0, worstUs = 0, bareSeconds = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            CountingRandom random { std::uint64_t(seed) };
            for (int i = 0; i < perSeed; ++i) {
                const qint64 before = random.draws;
                QElapsedTimer t;
                t.start();
                task(random);
                const double us = double(t.nsecsElapsed()) / 1e3;
                seconds += us / 1e6;
                worstUs = std::max(worstUs, us);
                worstDraws = std::max(worstDraws, random.draws - before);
            }
            tasks += perSeed;
            // The baseline: the same number of bare draws.
            const qint64 used = random.draws;
            draws += used;
            SeededRandom bare { std::uint64_t(seed) };
            QElapsedTimer t;
            t.start();
            float sum = 0;
            for (qint64 d = 0; d < used; ++d)
                sum += bare.next();
            benchmark::DoNotOptimize(sum);
            bareSeconds += double(t.nsecsElapsed()) / 1e9;
        }
    }
    state.counters["tasks_per_s"] = seconds > 0 ? double(tasks) / seconds : 0;
    state.counters["draws_per_task"] = tasks > 0 ? double(draws) / double(tasks) : 0;
    state.counters["worst_draws"] = double(worstDraws);
    state.counters["worst_us"] = worstUs;
    state.counters["bare_draws_per_s"] = bareSeconds > 0 ? double(draws) / bareSeconds : 0;
}

void BM_AbqSheet(benchmark::State& state)
{
    const AbqTargets targets { QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("q") };
    const int distance = int(state.range(0));
    measure(state, 1, [&](RandomSource& random) { benchmark::DoNotOptimize(GenerateAbqSheet(distance, targets, random)); });
}
BENCHMARK(BM_AbqSheet)->ArgName("distance")->Arg(1)->Arg(14)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DetNextTriangle(benchmark::State& state)
{
    DetFeatures features;
    features.punkte = state.range(0) == 3;
    // A task: a block's rules, its first triangle and the triangle after it.
    measure(state, 100, [&](RandomSource& random) {
        const DetRules rules = DrawDetRules(features, random);
        const DetTriangle first = DrawDetFirstTriangle(random);
        benchmark::DoNotOptimize(DrawDetNextTriangle(first, features, rules, random));
    });
}
BENCHMARK(BM_DetNextTriangle)->ArgName("features")->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SadSearchBoxAndSheet(benchmark::State& state)
{
    const int symbols = int(state.range(0));
    measure(state, 1, [&](RandomSource& random) {
        const SadSearchBox box = GenerateSadSearchBox(symbols, random);
        benchmark::DoNotOptimize(GenerateSadSheet(box, random));
    });
}
BENCHMARK(BM_SadSearchBoxAndSheet)->ArgName("symbols")->Arg(10)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TaWordProblems(benchmark::State& state)
{
    const std::vector<int16> topics { TaLowestCommonMultiple, TaHighestCommonFactor, TaRuleOfThree, TaEquations,
        TaSpeed, TaArea, TaVolume, TaPercentage };
    int task = 0;
    // Five tasks a seed, 10,000 in all, each from a fresh generator.
    measure(state, 5, [&](RandomSource& random) {
        TaGenerator generator { random };
        benchmark::DoNotOptimize(generator.next(topics, 2, int16(task++ % 3)));
    });
}
BENCHMARK(BM_TaWordProblems)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
