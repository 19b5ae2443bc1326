// One poll step of the joystick control, and the options dialog's probe of 256
// joystick numbers on the real backend.
#include "joystick/FakeJoystickBackend.h"
#include "joystick/PelJoystick.h"
#include "joystick/SdlJoystickBackend.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace cv;

// A stick that moves, turns its hat and presses a button on every step, with one
// handler per event as a host connects them.
static void BM_PollStep(benchmark::State& state)
{
    FakeJoystickBackend fake;
    fake.plug(0);
    PelJoystick joy(fake);
    std::int64_t sum = 0;
    QObject::connect(&joy, &PelJoystick::PosChange, [&](int32 x, int32 y, int32, int32) { sum += x + y; });
    QObject::connect(&joy, &PelJoystick::CoolieChanged, [&](int16 c) { sum += c; });
    QObject::connect(&joy, &PelJoystick::ButtonPressed, [&](int16 id) { sum += id; });
    int step = 0;
    for (auto _ : state) {
        ++step;
        fake.setAxes(0, step & 0xFFFF, 65535 - (step & 0xFFFF));
        fake.setPov(0, (step & 1) ? 9000 : PovCentred);
        fake.setButtons(0, std::uint32_t(step & 3));
        joy.PollJoystick();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PollStep);

static void BM_ProbeAllNumbersSdl(benchmark::State& state)
{
    PelJoystick joy(SdlJoystickBackend::instance());
    for (auto _ : state) {
        int connected = 0;
        for (int id = 0; id < 256; ++id) {
            joy.setJoystickID(int16(id));
            connected += joy.CorrectlyConnected();
        }
        benchmark::DoNotOptimize(connected);
    }
}
BENCHMARK(BM_ProbeAllNumbersSdl)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
