#pragma once
// The joystick control's reads and the conversions of its poll step.
#include "joystick/JoystickBackend.h"

namespace cv {

// Position of joystick `id`; false (and `pos` untouched) when it does not answer.
PELJOYSTICK_EXPORT bool ReadJoystickPos(JoystickBackend& backend, int16 id, JoystickPosition& pos);

// Capabilities of joystick `id`; a joystick that does not answer gives the empty
// record (no names, no buttons, no throttle, rudder or hat).
PELJOYSTICK_EXPORT JoystickCaps ReadDeviceCaps(JoystickBackend& backend, int16 id);

// Length of each text field of the capabilities record.
inline constexpr int CapsTextLength = 32;

// A name as a text field of the capabilities record holds it: at most 31 characters and
// its terminating zero, padded with zero characters to 32. An empty name (a failed read)
// gives 32 zero characters.
PELJOYSTICK_EXPORT QString CapsText(const QString& name);

// Hat reading in hundredths of a degree to the hat position: 0 centred, 1 forward,
// then clockwise in 45-degree steps up to 8 (forward left).
PELJOYSTICK_EXPORT int16 CoolieFromPov(std::uint32_t pov);

// The hat position in words ("centred", "forward", "forward right", ...).
PELJOYSTICK_EXPORT QString CoolieName(int16 coolie);

} // namespace cv
