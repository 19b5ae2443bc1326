/*
 * A file-local override pointer decides whether controls get a backend installed by a test or the
 * SDL singleton.
 */
#include "joystick/JoystickBackend.h"

#include "joystick/SdlJoystickBackend.h"

namespace cv {

namespace {
    // Not owned; null means the SDL backend is used.
    JoystickBackend* g_override = nullptr;
}

JoystickBackend::~JoystickBackend() = default;

JoystickBackend& defaultJoystickBackend()
{
    if (g_override)
        return *g_override;
    return SdlJoystickBackend::instance();
}

JoystickBackend* setDefaultJoystickBackend(JoystickBackend* backend)
{
    JoystickBackend* previous = g_override;
    g_override = backend;
    return previous;
}

} // namespace cv
