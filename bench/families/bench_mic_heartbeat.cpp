// One heartbeat of the instrument coordination run: a model step plus a full redraw of
// the five instruments (compass, altimeter, clock, airspeed indicator, thrust gauge),
// measured against the 40 ms tick. Offscreen, with the program's fonts. Prints per
// iteration time, and as counters the tick (tick_ms) and the share of it the heartbeat
// takes (share_of_tick_percent).
#include "families/mic/MicInstruments.h"
#include "families/mic/MicModel.h"

#include "core/Random.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace cv;

static void BM_MicHeartbeat(benchmark::State& state)
{
    MicInstrumentPainter painter;
    MicFlightModel model;
    model.level = 12;
    model.constants = MicConstantsOf(5, 5, 5);
    model.turbulenceRate = 5;
    SeededRandom random(7);
    model.startLevel(-1, -1, -1, random);
    QImage compass, altimeter, clock, airspeed, thrust;
    int minutes = 0, seconds = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        model.turbulence(random);
        model.moveHeadingTarget();
        model.moveAltitudeTarget();
        model.step();
        painter.drawCompass(compass, model.heading, model.targetHeading, true);
        painter.drawAltimeter(altimeter, model.altitude, model.targetAltitude, true);
        painter.drawClock(clock, minutes, seconds);
        painter.drawAirspeed(airspeed, model.speed, model.targetSpeed, true);
        painter.drawThrust(thrust, model.thrust);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        seconds = (seconds + 1) % 60;
        benchmark::DoNotOptimize(compass.constBits());
    }
    const double mean = total / double(state.iterations());
    state.counters["tick_ms"] = MicStepMs;
    state.counters["heartbeat_ms"] = mean;
    state.counters["share_of_tick_percent"] = mean / MicStepMs * 100.0;
}
BENCHMARK(BM_MicHeartbeat)->Unit(benchmark::kMillisecond)->Iterations(500);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
