#include "joystick/SdlJoystickBackend.h"

#include <SDL.h>

#include <algorithm>

namespace cv {

SdlJoystickBackend::~SdlJoystickBackend()
{
    // After an SDL_Quit elsewhere the handles are gone already.
    if (!m_started || !SDL_WasInit(SDL_INIT_JOYSTICK))
        return;
    for (auto& [id, joystick] : m_open)
        SDL_JoystickClose(joystick);
    m_open.clear();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

SdlJoystickBackend& SdlJoystickBackend::instance()
{
    static SdlJoystickBackend backend;
    return backend;
}

bool SdlJoystickBackend::ensureStarted()
{
    if (m_started && !SDL_WasInit(SDL_INIT_JOYSTICK)) {
        // Someone shut SDL down under us: SDL freed the handles already; start afresh.
        m_open.clear();
        m_started = false;
        m_startTried = false;
    }
    if (m_startTried)
        return m_started;
    m_startTried = true;
    // The program owns Ctrl+C and its windows' focus; SDL must not take either.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        return false;
    // Polled, not event driven: keep joystick events out of SDL's queue.
    SDL_JoystickEventState(SDL_IGNORE);
    m_started = true;
    return true;
}

int SdlJoystickBackend::deviceCount()
{
    if (!ensureStarted())
        return 0;
    SDL_JoystickUpdate();
    return std::max(0, SDL_NumJoysticks());
}

void SdlJoystickBackend::close(int id)
{
    auto it = m_open.find(id);
    if (it == m_open.end())
        return;
    SDL_JoystickClose(it->second);
    m_open.erase(it);
}

SDL_Joystick* SdlJoystickBackend::device(int id)
{
    if (id < 0 || !ensureStarted())
        return nullptr;
    // Reads device states and notices joysticks plugged in or pulled out.
    SDL_JoystickUpdate();
    if (id >= SDL_NumJoysticks()) {
        close(id);
        return nullptr;
    }
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(id);
    auto it = m_open.find(id);
    if (it != m_open.end()) {
        if (SDL_JoystickGetAttached(it->second) && SDL_JoystickInstanceID(it->second) == instance)
            return it->second;
        // Numbers shift when devices come and go: this number is another device now.
        close(id);
    }
    SDL_Joystick* joystick = SDL_JoystickOpen(id);
    if (!joystick)
        return nullptr;
    m_open[id] = joystick;
    return joystick;
}

int32 SdlJoystickBackend::axisFromSdl(int value)
{
    return std::clamp(value, -32768, 32767) + 32768;
}

std::uint32_t SdlJoystickBackend::povFromSdlHat(std::uint8_t hat)
{
    switch (hat) {
    case SDL_HAT_UP:
        return 0;
    case SDL_HAT_RIGHTUP:
        return 4500;
    case SDL_HAT_RIGHT:
        return 9000;
    case SDL_HAT_RIGHTDOWN:
        return 13500;
    case SDL_HAT_DOWN:
        return 18000;
    case SDL_HAT_LEFTDOWN:
        return 22500;
    case SDL_HAT_LEFT:
        return 27000;
    case SDL_HAT_LEFTUP:
        return 31500;
    default:
        return PovCentred;
    }
}

bool SdlJoystickBackend::readPosition(int id, JoystickPosition& pos)
{
    SDL_Joystick* joystick = device(id);
    if (!joystick)
        return false;
    JoystickPosition read;
    const int axes = SDL_JoystickNumAxes(joystick);
    int32* targets[] = { &read.x, &read.y, &read.z, &read.r };
    for (int i = 0; i < 4 && i < axes; ++i)
        *targets[i] = axisFromSdl(SDL_JoystickGetAxis(joystick, i));
    if (SDL_JoystickNumHats(joystick) > 0)
        read.pov = povFromSdlHat(SDL_JoystickGetHat(joystick, 0));
    const int buttons = std::min(SDL_JoystickNumButtons(joystick), 32);
    for (int i = 0; i < buttons; ++i) {
        if (SDL_JoystickGetButton(joystick, i))
            read.buttons |= std::uint32_t(1) << i;
    }
    pos = read;
    return true;
}

bool SdlJoystickBackend::readCaps(int id, JoystickCaps& caps)
{
    SDL_Joystick* joystick = device(id);
    if (!joystick)
        return false;
    JoystickCaps read;
    read.productName = QString::fromUtf8(SDL_JoystickName(joystick));
    // SDL serves every stick through its own joystick layer and names no driver per
    // device, so the driver is that layer on this platform.
    read.driver = QStringLiteral("SDL %1").arg(QString::fromUtf8(SDL_GetPlatform()));
    read.numberOfButtons = int16(std::clamp(SDL_JoystickNumButtons(joystick), 0, 32767));
    const int axes = SDL_JoystickNumAxes(joystick);
    read.hasZ = axes >= 3;
    read.hasR = axes >= 4;
    read.hasPov = SDL_JoystickNumHats(joystick) > 0;
    caps = read;
    return true;
}

} // namespace cv
