// The progress chart of a test with 32,767 runs (the most a test can hold): laying it
// out, drawing it into a picture, and answering mouse moves over it. A mouse move asks
// the hit index; the full scan of every point is measured beside it for comparison.
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "registry/ChartGeometry.h"
#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "registry/ui/ChartInfoBox.h"
#include "registry/ui/ProgressChart.h"

#include <QApplication>
#include <QDataStream>
#include <QIODevice>

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

constexpr int kSlots = 20;
constexpr int kRuns = 32767;

// The file image of a store whose test 0 holds kRuns runs, one every ten minutes from
// 1 January 2020, results sweeping 20-99 %, every other run in plan "PLAN0001".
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
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0));
    for (int r = 0; r < kRuns; ++r) {
        const QString stamp = PackTimestamp(start.addSecs(qint64(r) * 600));
        ds << quint16(6);
        for (QChar c : stamp)
            ds << quint8(c.unicode());
        for (int t = 1; t < kSlots; ++t)
            ds << quint16(0);
    }
    for (int r = 0; r < kRuns; ++r)
        for (int t = 0; t < kSlots; ++t)
            ds << qint16(t == 0 ? 60 : 0);
    for (int r = 0; r < kRuns; ++r)
        for (int t = 0; t < kSlots; ++t)
            ds << float(t == 0 ? 20.0f + float((r * 37) % 80) : 0.0f);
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

struct BigChart {
    ResultStore store;
    TestTable names;

    BigChart()
    {
        store.setTestCount(kSlots);
        names.InitTestNames(AddonList(), kSlots, 4);
        QString error;
        if (!store.fromBytes(bigStoreImage(), &error))
            qFatal("the benchmark store did not load: %s", qPrintable(error));
    }

    ChartRequest request(int16 axis) const
    {
        ChartRequest r;
        r.width = 519;
        r.height = 135;
        r.tests = {0};
        r.horAxis = axis;
        r.now = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
        return r;
    }
};

BigChart& bigChart()
{
    static BigChart chart;
    return chart;
}

// Arg 0: runs evenly spaced; arg 1: by date and time.
void BM_LayoutChart32767Runs(benchmark::State& state)
{
    BigChart& big = bigChart();
    const ChartRequest request = big.request(int16(state.range(0)));
    for (auto _ : state) {
        const ChartLayout l = LayoutChart(request, big.store, big.names);
        if (l.points.size() != std::size_t(kRuns))
            state.SkipWithError("not every run was plotted");
        benchmark::DoNotOptimize(l.points.data());
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_LayoutChart32767Runs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Layout, hit index and painting into the picture's buffer.
void BM_DrawChart32767Runs(benchmark::State& state)
{
    BigChart& big = bigChart();
    mainSettings().StatisticsHorAxis = int16(state.range(0));
    ProgressChart chart;
    chart.resize(519, 135);
    chart.setResultStore(&big.store);
    chart.setTestTable(&big.names);
    for (auto _ : state) {
        chart.DrawStatisticsChart({0}, QString(), false);
        benchmark::DoNotOptimize(chart.image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kRuns);
}
BENCHMARK(BM_DrawChart32767Runs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One lookup per mouse move, the pointer sweeping the plot area.
template <typename Lookup>
void sweep(benchmark::State& state, Lookup lookup)
{
    std::size_t hits = 0;
    int step = 0;
    for (auto _ : state) {
        const float X = 38.0f + float(step % 445);
        const float Y = 20.0f + float((step * 7) % 90);
        ++step;
        hits += lookup(X, Y);
    }
    state.counters["hits/move"] = benchmark::Counter(double(hits) / double(state.iterations()));
}

void BM_HoverLookupWithIndex(benchmark::State& state)
{
    const ChartLayout l = LayoutChart(bigChart().request(0), bigChart().store, bigChart().names);
    const ChartHitIndex index(l.points);
    sweep(state, [&](float X, float Y) { return index.pointsUnder(X, Y).size(); });
}
BENCHMARK(BM_HoverLookupWithIndex);

void BM_HoverLookupFullScan(benchmark::State& state)
{
    const ChartLayout l = LayoutChart(bigChart().request(0), bigChart().store, bigChart().names);
    sweep(state, [&](float X, float Y) {
        std::size_t n = 0;
        for (const ChartPoint& p : l.points)
            n += ChartPointUnder(p, X, Y) ? 1 : 0;
        return n;
    });
}
BENCHMARK(BM_HoverLookupFullScan);

// A whole mouse move over the drawn picture: lookup, info text and box placement.
void BM_MouseMoveOverChart(benchmark::State& state)
{
    BigChart& big = bigChart();
    mainSettings().StatisticsHorAxis = 0;
    QWidget page;
    page.resize(1024, 768);
    QWidget frame(&page);
    frame.setGeometry(392, 352, 521, 161);
    ProgressChart chart(&frame);
    chart.setGeometry(1, 25, 519, 135);
    ChartInfoBox box(&page);
    chart.setInfoBox(&box, &frame);
    chart.setResultStore(&big.store);
    chart.setTestTable(&big.names);
    chart.DrawStatisticsChart({0}, QString(), false);
    sweep(state, [&](float X, float Y) {
        chart.ShowChartPointInfo(X, Y);
        return std::size_t(box.lines().size() / 5);
    });
}
BENCHMARK(BM_MouseMoveOverChart);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
