/*
 * Builds a run context that reads the running program's flags, received configuration, selected
 * test and clock, but wires every output and device to objects that do nothing. The devices live
 * in a heap block owned by this object, and the context's callables reach them and the flags copy
 * through captured pointers, so the context serves only while this object lives.
 */
#include "PictureContext.h"

#include "core/Random.h"
#include "joystick/JoystickBackend.h"
#include "platform/AudioPlayer.h"

namespace cv {

namespace {

class SilentSound : public SoundOutput {
public:
    void play(const QString&) override { }
    void playPair(const QString&, const QString&) override { }
    void playSync(const QString&) override { }
    // A timed play reports a length of 0 ms and plays nothing.
    qint64 playTimed(const QString&) override { return 0; }
};

class StillTimer : public TimerBackend {
public:
    void start(int) override { }
    void startOnBeat(int, qint64) override { }
    void stop() override { }
    qint64 remainingMs() const override { return 0; }
};

class StillTimers : public TimerFactory {
public:
    // The timeout callback is dropped, so no timer made here can run its action.
    std::unique_ptr<TimerBackend> create(std::function<void()>) override { return std::make_unique<StillTimer>(); }
};

class NoJoystick : public JoystickBackend {
public:
    bool readPosition(int, JoystickPosition&) override { return false; }
    bool readCaps(int, JoystickCaps&) override { return false; }
};

} // namespace

struct PictureContext::Devices {
    SilentSound sound;
    NoJoystick joystick;
    // The same sample every time.
    SeededRandom random { 1 };
};

PictureContext::PictureContext(const RunContext& running)
    : m_devices(std::make_unique<Devices>())
    , m_flags(running.flags())
{
    Devices* devices = m_devices.get();
    RunContext& c = m_context;
    // The flags start as a copy of the running program's, and the lambda reads this object's copy,
    // so a write through the context changes only that copy.
    c.flags = [this]() -> RunFlags& { return m_flags; };
    c.seminar.receivedConfig = running.seminar.receivedConfig;
    c.seminar.receivedTestNr = running.seminar.receivedTestNr;
    c.seminar.resultLinkOpen = [] { return false; };
    c.seminar.sendResult = [](const QString&) { };
    c.seminar.returnConfig = [](const QString&) { };
    c.seminar.enableInstructorWindow = [] { };
    c.selectedTest = running.selectedTest;
    c.book = [](int16, int16, float) { };
    c.refreshDetails = [] { };
    c.runEndedWithoutResult = [] { };
    c.testFinished = [] { };
    c.activateMainWindow = [] { };
    c.messageBox = [](QWidget*, BoxIcon, const QString&) { };
    // Every question comes back as dismissed, since no box is shown.
    c.questionBox = [](QWidget*, BoxIcon, const QString&) { return BoxAnswer::Dismissed; };
    c.showPauseScreen = [] { };
    c.unloadLater = [](QWidget*) { };
    c.random = [devices]() -> RandomSource& { return devices->random; };
    c.sound = [devices]() -> SoundOutput& { return devices->sound; };
    // The clock is the running context's own, so the picture reads the same time.
    c.clock = running.clock;
    c.timers = std::make_shared<StillTimers>();
    c.joystick = [devices]() -> JoystickBackend& { return devices->joystick; };
    c.joystickOn = [] { return false; };
    c.joystickId = [] { return int16(0); };
}

PictureContext::~PictureContext() = default;

} // namespace cv
