#pragma once
// Joystick reads through SDL2's joystick API, polled: SDL's joystick events are
// switched off and every read updates the device state itself, so nothing depends
// on an event loop. SDL's joystick subsystem starts at start() or else on the first
// read, once.
#include "joystick/JoystickBackend.h"

#include <cstdint>
#include <map>

struct _SDL_Joystick;

namespace cv {

class PELJOYSTICK_EXPORT SdlJoystickBackend : public JoystickBackend {
public:
    SdlJoystickBackend() = default;
    ~SdlJoystickBackend() override;
    SdlJoystickBackend(const SdlJoystickBackend&) = delete;
    SdlJoystickBackend& operator=(const SdlJoystickBackend&) = delete;

    // The one backend the program shares.
    static SdlJoystickBackend& instance();

    bool readPosition(int id, JoystickPosition& pos) override;
    bool readCaps(int id, JoystickCaps& caps) override;

    // Starts SDL's joystick subsystem when it is not up; true when it is. SDL's subsystems
    // are all started on the user-interface thread: the program calls this at start-up,
    // before the sound player's thread starts.
    bool start() { return ensureStarted(); }

    // Number of joysticks attached now (0 when SDL could not start its joysticks).
    int deviceCount();

    // SDL's axis range -32768..32767 to 0..65535 with 32768 at rest.
    static int32 axisFromSdl(int value);
    // An SDL hat bit set to hundredths of a degree clockwise from forward.
    static std::uint32_t povFromSdlHat(std::uint8_t hat);

private:
    bool ensureStarted();
    // The open device at number `id` after an update, or nullptr.
    _SDL_Joystick* device(int id);
    void close(int id);

    bool m_startTried = false;
    bool m_started = false;
    std::map<int, _SDL_Joystick*> m_open;
};

} // namespace cv
