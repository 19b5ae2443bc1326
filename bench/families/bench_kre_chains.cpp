// Mental arithmetic chains at the hardest settings (all six operations, ten numbers, the
// range up to 5000): 1,000 chains per iteration. Prints
//   chains_per_s     chains generated a second
//   failed           chains given up after every attempt
//   worst_ms         the longest one chain took
// beside the baseline bare_draws_per_s: the random generator alone, drawing as many
// values as the chains took.
#include "core/Random.h"
#include "families/kre/KreProblems.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace cv;

namespace {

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

void BM_KreHardestChains(benchmark::State& state)
{
    KreSettings hardest;
    hardest.numNumbers = 10;
    hardest.highestNumber = 5000;
    hardest.operations = { true, true, true, true, true, true };
    qint64 chains = 0, failed = 0, draws = 0;
    double seconds = 0, worstMs = 0, bareSeconds = 0;
    for (auto _ : state) {
        CountingRandom random(7);
        KreGenerator generator(hardest, random);
        for (int i = 0; i < 1000; ++i) {
            QElapsedTimer t;
            t.start();
            const auto problem = generator.generate();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            benchmark::DoNotOptimize(problem);
            seconds += ms / 1e3;
            worstMs = std::max(worstMs, ms);
            ++chains;
            failed += problem ? 0 : 1;
        }
        draws += random.draws;
        SeededRandom bare(7);
        QElapsedTimer t;
        t.start();
        float sum = 0;
        for (qint64 i = 0; i < random.draws; ++i)
            sum += bare.next();
        benchmark::DoNotOptimize(sum);
        bareSeconds += double(t.nsecsElapsed()) / 1e9;
    }
    state.counters["chains_per_s"] = seconds > 0 ? double(chains) / seconds : 0;
    state.counters["failed"] = double(failed);
    state.counters["worst_ms"] = worstMs;
    state.counters["bare_draws_per_s"] = bareSeconds > 0 ? double(draws) / bareSeconds : 0;
}
BENCHMARK(BM_KreHardestChains)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
