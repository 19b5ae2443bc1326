// Every task generator of the test families, over many seeds: each case makes its tasks
// from a fresh seeded generator per seed (10^5 seeds unless --seeds=N says otherwise) at
// the hardest sizes the settings allow, and prints
//   tasks_per_s       tasks generated a second (generation time only, no set-up)
//   worst_us          the longest one task took, as measured
//   goal_us           the goal for the worst task (TaskWorstUs in Goals.h)
//   worst_seed        the seed of that task
//   retimed_best_us   for information: the slowest seeds (by time and by draws) run up to
//                     five more times, the slowest of their best times; far below
//                     worst_us, the worst was a moment the machine took the processor away
//   draws_per_task    random draws a task takes on average
//   worst_draws       the most draws one task took
//   bare_draws_per_s  the baseline: the bare random generator drawing as many values
//   seeds             the seeds the case got through, of seeds_requested
//   measured_seeds    the seeds the figures count: those whose tasks were all made
//   given_up_seeds    seeds on whose tasks the generator gave up (failed: the tasks);
//                     given_up_worst_us the longest one took before it gave up
//   measured, meets   1 or 0 (meets only when measured)
// and, as its label, "meets" or "misses" beside the goal, or "not measured" when every
// seed was given up. A case that runs longer than its share of the time
// (--case-seconds=S, 20 by default) stops early and says so in its label, with the seeds
// it reached.
//
// A "task" is what the run window makes in one go on the user-interface thread: a
// mental arithmetic chain, a slice of a gear train, a character memory set with its probe, a dice
// task, a sheet, a round, and so on (each case says).
//
// Times are the thread's own CPU time, so that the moments a busy machine gives the
// thread no processor count as little as they can; in a virtual machine the time the
// host takes away still counts as the thread's, so run it on an idle machine.
#include "../Goals.h"
#include "core/Random.h"
#include "families/abq/AbqSheet.h"
#include "families/akm/AkmSeries.h"
#include "families/bgt/BgtSets.h"
#include "families/btr/BtrTasks.h"
#include "families/det/DetTriangles.h"
#include "families/fpt/FptTasks.h"
#include "families/ins/InsTasks.h"
#include "families/kre/KreProblems.h"
#include "families/kur/KurPath.h"
#include "families/mtc/MtcCallSign.h"
#include "families/owt/OwtRounds.h"
#include "families/ppt/PptTasks.h"
#include "families/rms/RmsRounds.h"
#include "families/rpt/RptTasks.h"
#include "families/sad/SadTasks.h"
#include "families/sgt/SgtRun.h"
#include "families/ta/TaGenerator.h"
#include "families/tom/TomTasks.h"
#include "families/vim/VimRounds.h"
#include "families/wro/WroRounds.h"
#include "families/wsu/WsuTasks.h"
#include "families/zr/ZrGears.h"

#include <QElapsedTimer>

#include <time.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace cv;

namespace {

int g_seeds = 100000;
double g_caseSeconds = 20;
using bench::TaskWorstUs;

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

// The calling thread's CPU time in nanoseconds.
qint64 cpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Times the tasks of one seed; set-up between them is not counted.
class TaskClock {
public:
    explicit TaskClock(const CountingRandom& random)
        : m_random(random)
    {
    }
    template <class F> void task(F&& make)
    {
        const qint64 before = m_random.draws;
        const qint64 start = cpuNs();
        make();
        const double us = double(cpuNs() - start) / 1e3;
        seconds += us / 1e6;
        worstUs = std::max(worstUs, us);
        worstDraws = std::max(worstDraws, m_random.draws - before);
        ++tasks;
    }
    // A task that gave nothing (the generator gave up).
    void failed() { ++failures; }

    qint64 tasks = 0;
    qint64 failures = 0;
    qint64 worstDraws = 0;
    double seconds = 0;
    double worstUs = 0;

private:
    const CountingRandom& m_random;
};

// Runs `perSeed(random, clock)` for every seed and prints the counters. A seed on whose
// tasks the generator gave up counts apart: a task given up is no task, its time is only
// shown (given_up_worst_us). The slowest seeds, and those whose tasks took the most draws,
// are run again up to five times for information (retimed_best_us); the figure and its
// verdict stay the worst measured.
template <class PerSeed> void measure(benchmark::State& state, PerSeed perSeed)
{
    constexpr int kRetimedSeeds = 10;
    constexpr int kRepeats = 5;
    qint64 tasks = 0, draws = 0, worstDraws = 0, failures = 0;
    double seconds = 0, worstUs = 0, givenUpWorstUs = 0, bareSeconds = 0;
    int worstSeed = 0;
    std::vector<std::pair<double, int>> slowest; // (worst task us, seed)
    std::vector<std::pair<double, int>> mostDraws; // (worst task draws, seed)
    int seeds = 0, givenUpSeeds = 0;
    bool cut = false;
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        for (int seed = 1; seed <= g_seeds; ++seed) {
            CountingRandom random { std::uint64_t(seed) };
            TaskClock clock { random };
            perSeed(random, clock);
            ++seeds;
            if (clock.failures > 0) {
                ++givenUpSeeds;
                failures += clock.failures;
                givenUpWorstUs = std::max(givenUpWorstUs, clock.worstUs);
            } else {
                tasks += clock.tasks;
                seconds += clock.seconds;
                if (clock.worstUs > worstUs) {
                    worstUs = clock.worstUs;
                    worstSeed = seed;
                }
                worstDraws = std::max(worstDraws, clock.worstDraws);
                slowest.emplace_back(clock.worstUs, seed);
                mostDraws.emplace_back(double(clock.worstDraws), seed);
                for (auto* list : { &slowest, &mostDraws })
                    if (int(list->size()) > 4 * kRetimedSeeds) {
                        std::partial_sort(
                            list->begin(), list->begin() + kRetimedSeeds, list->end(), std::greater<>());
                        list->resize(kRetimedSeeds);
                    }
                // The baseline: the same number of bare draws.
                const qint64 used = random.draws;
                draws += used;
                SeededRandom bare { std::uint64_t(seed) };
                const qint64 start = cpuNs();
                float sum = 0;
                for (qint64 d = 0; d < used; ++d)
                    sum += bare.next();
                benchmark::DoNotOptimize(sum);
                bareSeconds += double(cpuNs() - start) / 1e9;
            }
            if (seed < g_seeds && double(wall.elapsed()) / 1e3 > g_caseSeconds) {
                cut = true;
                break;
            }
        }
    }
    // For information: the seeds timed again, the slowest as measured and those whose
    // tasks took the most draws, each at its best time.
    std::vector<int> retimed;
    for (auto* list : { &slowest, &mostDraws }) {
        std::sort(list->begin(), list->end(), std::greater<>());
        for (std::size_t i = 0; i < list->size() && i < std::size_t(kRetimedSeeds); ++i)
            if (std::find(retimed.begin(), retimed.end(), (*list)[i].second) == retimed.end())
                retimed.push_back((*list)[i].second);
    }
    double retimedBestUs = 0;
    QElapsedTimer retiming;
    retiming.start();
    for (const int seed : retimed) {
        double best = std::numeric_limits<double>::max();
        // Slow cases get fewer repeats once a quarter of their share is used up.
        for (int repeat = 0; repeat < kRepeats && (repeat == 0 || retiming.elapsed() < g_caseSeconds * 250);
             ++repeat) {
            CountingRandom random { std::uint64_t(seed) };
            TaskClock clock { random };
            perSeed(random, clock);
            best = std::min(best, clock.worstUs);
        }
        retimedBestUs = std::max(retimedBestUs, best);
    }
    const int measuredSeeds = seeds - givenUpSeeds;
    const bool measured = measuredSeeds > 0 && tasks > 0;
    state.counters["tasks_per_s"] = seconds > 0 ? double(tasks) / seconds : 0;
    state.counters["worst_us"] = worstUs;
    state.counters["worst_seed"] = worstSeed;
    state.counters["retimed_best_us"] = retimedBestUs;
    state.counters["goal_us"] = TaskWorstUs.value;
    state.counters["draws_per_task"] = tasks > 0 ? double(draws) / double(tasks) : 0;
    state.counters["worst_draws"] = double(worstDraws);
    state.counters["bare_draws_per_s"] = bareSeconds > 0 ? double(draws) / bareSeconds : 0;
    state.counters["seeds"] = seeds;
    state.counters["seeds_requested"] = g_seeds;
    state.counters["measured_seeds"] = measuredSeeds;
    state.counters["given_up_seeds"] = givenUpSeeds;
    state.counters["failed"] = double(failures);
    state.counters["given_up_worst_us"] = givenUpWorstUs;
    state.counters["measured"] = measured ? 1 : 0;
    if (measured)
        state.counters["meets"] = TaskWorstUs.met(worstUs) ? 1 : 0;
    std::string label;
    if (measuredSeeds == 0)
        label = "not measured: every seed given up (" + std::to_string(givenUpSeeds) + " of " + std::to_string(seeds)
            + ")";
    else if (!measured)
        label = "not measured: no task made";
    else
        label = (TaskWorstUs.met(worstUs) ? "meets goal " : "misses goal ") + TaskWorstUs.text();
    if (givenUpSeeds > 0 && measuredSeeds > 0)
        label += "; " + std::to_string(givenUpSeeds) + " of " + std::to_string(seeds) + " seeds given up";
    if (cut)
        label += "; stopped after " + std::to_string(seeds) + " of " + std::to_string(g_seeds)
            + " seeds (time share used up)";
    state.SetLabel(label);
}

#define TASK_BENCHMARK(name) BENCHMARK(name)->Iterations(1)->Unit(benchmark::kMillisecond)

// --- mental arithmetic: one chain ---------------------------------------------------------

// All six operations, ten numbers, the range up to 5000 (the hardest settings); the four
// basic operations, and power with root alone, at the same sizes; and division with root,
// which the dialog allows but which makes no chain of ten numbers: every call runs all
// 1,001 attempts and gives up (the run then ends with its message), so this case
// measures no task ("not measured"), shows the cost of the restart bound
// (given_up_worst_us) and stops at its time share.
void BM_KreChain(benchmark::State& state)
{
    KreSettings s;
    s.numNumbers = 10;
    s.highestNumber = 5000;
    const int mask = int(state.range(0));
    for (int k = 0; k < KreOperationCount; ++k)
        s.operations[std::size_t(k)] = (mask >> k) & 1;
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        KreGenerator generator(s, random);
        bool made = true;
        clock.task([&] { made = generator.generate().has_value(); });
        if (!made)
            clock.failed();
    });
}
TASK_BENCHMARK(BM_KreChain)->ArgName("ops")->Arg(63)->Arg(15)->Arg(48)->Arg(40);

// --- gear trains: one slice of a task -----------------------------------------------------

// The run window makes a gear train in slices of zr::SliceWork and lets its event loop run
// between them, so a "task" here is one slice (a chain of the three levels is made in
// one); tasks_per_s counts slices, most_slices is the most one gear train took.
template <class Params> void gearSlices(benchmark::State& state, const Params& params)
{
    const std::vector<int16> types { 0, 1, 3, 4, 5 };
    qint64 mostSlices = 0;
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        zr::GearGenerator generator(random);
        generator.begin(params, types);
        zr::GearGenerator::Progress progress = zr::GearGenerator::Progress::Working;
        qint64 slices = 0;
        while (progress == zr::GearGenerator::Progress::Working) {
            clock.task([&] { progress = generator.resume(zr::SliceWork); });
            ++slices;
        }
        mostSlices = std::max(mostSlices, slices);
        if (progress != zr::GearGenerator::Progress::Ready)
            clock.failed();
    });
    state.counters["most_slices"] = double(mostSlices);
}

// Levels easy, normal and difficult (6, 12 and 20 wheels), every wheel kind and every
// task type.
void BM_ZrGearTask(benchmark::State& state)
{
    const int level = int(state.range(0));
    const int raeder[] = { 6, 12, 20 }, radius[] = { 70, 80, 80 }, radiusVar[] = { 50, 60, 60 },
              zaehne[] = { 50, 54, 54 };
    gearSlices(state,
        zr::ChainParams { raeder[level], 0, radius[level], radiusVar[level], zaehne[level], 0, { true, true, true } });
}
TASK_BENCHMARK(BM_ZrGearTask)->ArgName("level")->Arg(0)->Arg(1)->Arg(2);

// The user-defined level at the edges its dialog allows (2 to 60 wheels, radii 20 to 150,
// 4 to 160 teeth), every wheel kind: 60 wheels over the whole radius and tooth ranges,
// which never fit the area (every call runs all 200 attempts and gives up: "not
// measured", the cost of giving up in given_up_worst_us), and 60
// wheels of one radius of 20 with 4 teeth (up to 16 million draws a task).
void BM_ZrGearTaskUserDefined(benchmark::State& state)
{
    const int radius = int(state.range(0));
    gearSlices(state,
        radius == 85 ? zr::ChainParams { 60, 0, 85, 65, 82, 78, { true, true, true } }
                     : zr::ChainParams { 60, 0, 20, 0, 4, 0, { true, true, true } });
}
TASK_BENCHMARK(BM_ZrGearTaskUserDefined)->ArgName("radius")->Arg(85)->Arg(20);

// --- character memory: a memory set and its probe -----------------------------------------

// The four modes (5/1, 5/5, 7/5, 7/7) and free sizes, without vowels: 10 and 11 (a no
// probe is one arrangement of the 11 letters left), 20 and 1, 1 and 20.
void BM_BgtSetAndProbe(benchmark::State& state)
{
    const int given = int(state.range(0));
    const int quest = int(state.range(1));
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] {
            const QStringList set = BgtDrawGroup(given, false, random);
            benchmark::DoNotOptimize(BgtDrawProbe(set, quest, false, random));
        });
    });
}
TASK_BENCHMARK(BM_BgtSetAndProbe)
    ->ArgNames({ "given", "quest" })
    ->Args({ 5, 1 })
    ->Args({ 5, 5 })
    ->Args({ 7, 5 })
    ->Args({ 7, 7 })
    ->Args({ 10, 11 })
    ->Args({ 20, 1 })
    ->Args({ 1, 20 });

// --- dice arithmetic: one task ----------------------------------------------------------

void BM_WsuTask(benchmark::State& state)
{
    const int dice = int(state.range(0));
    const bool backSide = state.range(1) != 0;
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(GenerateWsuTask(dice, backSide, random)); });
    });
}
TASK_BENCHMARK(BM_WsuTask)
    ->ArgNames({ "dice", "back" })
    ->Args({ 2, 0 })
    ->Args({ 3, 0 })
    ->Args({ 4, 1 })
    ->Args({ 5, 0 })
    ->Args({ 5, 1 });

// --- a/b/q: one sheet of 1,680 cells --------------------------------------------------------

void BM_AbqSheet(benchmark::State& state)
{
    const AbqTargets targets { QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("q") };
    const int distance = int(state.range(0));
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(GenerateAbqSheet(distance, targets, random)); });
    });
}
TASK_BENCHMARK(BM_AbqSheet)->ArgName("distance")->Arg(4)->Arg(1680);

// --- triangles: a block's rules, its first triangle and the next one ------------------------

void BM_DetNextTriangle(benchmark::State& state)
{
    DetFeatures features;
    features.punkte = state.range(0) == 3;
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] {
            const DetRules rules = DrawDetRules(features, random);
            const DetTriangle first = DrawDetFirstTriangle(random);
            benchmark::DoNotOptimize(DrawDetNextTriangle(first, features, rules, random));
        });
    });
}
TASK_BENCHMARK(BM_DetNextTriangle)->ArgName("features")->Arg(2)->Arg(3);

// --- symbol addition: the search box with its sheet ------------------------------------------

void BM_SadSearchBoxAndSheet(benchmark::State& state)
{
    const int symbols = int(state.range(0));
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] {
            const SadSearchBox box = GenerateSadSearchBox(symbols, random);
            benchmark::DoNotOptimize(GenerateSadSheet(box, random));
        });
    });
}
TASK_BENCHMARK(BM_SadSearchBoxAndSheet)->ArgName("symbols")->Arg(9)->Arg(20);

// --- word problems: a task of each degree over the eight topics and both types ------------

void BM_TaWordProblem(benchmark::State& state)
{
    const std::vector<int16> topics { TaLowestCommonMultiple, TaHighestCommonFactor, TaRuleOfThree, TaEquations,
        TaSpeed, TaArea, TaVolume, TaPercentage };
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        TaGenerator generator { random };
        for (int16 degree = 0; degree < 3; ++degree)
            clock.task([&] { benchmark::DoNotOptimize(generator.next(topics, 2, degree)); });
    });
}
TASK_BENCHMARK(BM_TaWordProblem);

// --- acoustical memory: a round (series of nine and its four variants) ----------------------

void BM_AkmRound(benchmark::State& state)
{
    const bool digits = state.range(0) != 0;
    const AkmPattern pattern = AkmPattern::of(4);
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(AkmNewRound(random, pattern, digits, true)); });
    });
}
TASK_BENCHMARK(BM_AkmRound)->ArgName("digits")->Arg(0)->Arg(1);

// --- character tracking: a memory set of seven and a query of each kind ---------------------

// The program-wide generator: the case installs its counting one for every seed.
void BM_BtrSetAndQueries(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        struct Borrowed : RandomSource {
            explicit Borrowed(RandomSource& r)
                : inner(r)
            {
            }
            float next() override { return inner.next(); }
            RandomSource& inner;
        };
        auto previous = setRng(std::make_unique<Borrowed>(random));
        clock.task([&] {
            const QString set = BtrMemorySet(7, false);
            const BtrQuery written = BtrWrittenQuery(8, set, false, QString());
            const BtrQuery spoken = BtrSpokenQuery(5, set, false, written.letters);
            benchmark::DoNotOptimize(BtrStereoChannels(5, false));
            benchmark::DoNotOptimize(spoken);
        });
        setRng(std::move(previous));
    });
}
TASK_BENCHMARK(BM_BtrSetAndQueries);

// --- aircraft positioning: a task of seven turns ---------------------------------------------

void BM_FptTask(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(GenerateFptTask(7, random)); });
    });
}
TASK_BENCHMARK(BM_FptTask);

// --- instruments concentration: eight dials on 8 and on 16 positions -------------------------

void BM_InsTask(benchmark::State& state)
{
    const int positions = int(state.range(0));
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(GenerateInsTask(8, positions, random)); });
    });
}
TASK_BENCHMARK(BM_InsTask)->ArgName("positions")->Arg(8)->Arg(16);

// --- bend counting: a path of twelve bends -----------------------------------------------------

void BM_KurPath(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(GenerateKurPath(12, KurBendKind::Random, random)); });
    });
}
TASK_BENCHMARK(BM_KurPath);

// --- multitasking coordination: an event and its keypad -----------------------------------------

void BM_MtcEvent(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        MtcCallSign callSign;
        clock.task([&] { callSign.drawOwnCallSign(random); });
        clock.task([&] {
            benchmark::DoNotOptimize(callSign.beginEvent(random));
            callSign.refreshKeypad(random);
        });
    });
}
TASK_BENCHMARK(BM_MtcEvent);

// --- optical perception: one round of nine instruments ----------------------------------------

void BM_OwtRound(benchmark::State& state)
{
    OwtRoundOptions options;
    options.zeroPerInstrument = true;
    options.successiveDiffer = true;
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        OwtArrangement arrangement(options);
        clock.task([&] { benchmark::DoNotOptimize(arrangement.arrange(random)); });
    });
}
TASK_BENCHMARK(BM_OwtRound);

// --- dice folding: one task, every net (and a single net) with turns ---------------------------

void BM_PptTask(benchmark::State& state)
{
    std::array<bool, PptNetTypes> nets {};
    if (state.range(0) == 0)
        nets.fill(true);
    else
        nets[PptNetTypes - 1] = true;
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(PptGenerate(random, nets, true)); });
    });
}
TASK_BENCHMARK(BM_PptTask)->ArgName("single_net")->Arg(0)->Arg(1);

// --- running memory span: a series at the shortest interval ------------------------------------

void BM_RmsSeries(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] {
            const int seconds = RmsRoundSeconds(random, 0.1f);
            int sum = 0;
            for (int i = RmsDigitCount(seconds, 0.1f); i > 0; --i)
                sum += RmsDrawDigit(random, true);
            benchmark::DoNotOptimize(sum);
        });
    });
}
TASK_BENCHMARK(BM_RmsSeries);

// --- relative dot position: a task of 99 positions ----------------------------------------------

void BM_RptTask(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        clock.task([&] { benchmark::DoNotOptimize(GenerateRptTask(99, random)); });
    });
}
TASK_BENCHMARK(BM_RptTask);

// --- symbols memory: a round's kinds (2 and all 15), then its 30 symbols together ------------
// (levels at random; a symbol comes one at a time, so its own time is below the figure)

void BM_SgtRound(benchmark::State& state)
{
    const int kinds = int(state.range(0));
    SgtLevels levels;
    levels.used = { true, true, true, true };
    levels.random = true;
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        SgtRun run(30, kinds, levels);
        clock.task([&] { run.startRound(0.5, random); });
        clock.task([&] {
            for (int i = 0; i < 30; ++i)
                benchmark::DoNotOptimize(run.nextSymbol(random));
        });
    });
}
TASK_BENCHMARK(BM_SgtRound)->ArgName("kinds")->Arg(2)->Arg(15);

// --- operative multitasking: a problem of each operation ------------------------------------------

void BM_TomProblems(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        for (int k = 1; k <= 4; ++k)
            clock.task([&] { benchmark::DoNotOptimize(TomMakeProblem(k, random)); });
    });
}
TASK_BENCHMARK(BM_TomProblems);

// --- visual memory: twelve rounds of a run (questions from the third), both picture kinds -------

void BM_VimRounds(benchmark::State& state)
{
    const int level = int(state.range(0));
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        VimRun run(0, level, random);
        for (int round = 0; round < 12; ++round)
            clock.task([&] { run.nextRound(); });
    });
}
TASK_BENCHMARK(BM_VimRounds)->ArgName("level")->Arg(0)->Arg(6);

// --- cube rotation: a whole round of 50 commands as one task --------------------------------------
// (its steps come one at a time, so a step's own time is below the figure)

void BM_WroRound(benchmark::State& state)
{
    measure(state, [&](CountingRandom& random, TaskClock& clock) {
        WroRounds rounds(50);
        clock.task([&] {
            for (int step = 0; step < 52; ++step)
                benchmark::DoNotOptimize(rounds.next(random));
        });
    });
}
TASK_BENCHMARK(BM_WroRound);

} // namespace

// --seeds=N and --case-seconds=S are this benchmark's own; the rest go to the library.
int main(int argc, char** argv)
{
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seeds=", 8) == 0)
            g_seeds = std::max(1, std::atoi(argv[i] + 8));
        else if (std::strncmp(argv[i], "--case-seconds=", 15) == 0)
            g_caseSeconds = std::max(0.1, std::atof(argv[i] + 15));
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
