#pragma once
// The device side of the joystick control: position and capability reads by joystick
// number, in the units the control works in.
//
// Contract:
// - Joystick numbers count from 0; a negative or unknown number fails.
// - Axes run from 0 to 65535 with AxisCentre (32768) at rest; an axis the device
//   does not have reads as AxisCentre.
// - The hat reads in hundredths of a degree clockwise from forward (0 to 35999),
//   PovCentred when centred or missing.
// - Buttons: bit i of the mask is button i + 1.
// - Reads never block and never need a device to be present.
#include "core/Types.h"
#include "joystick/PelJoystickExport.h"

#include <QString>
#include <cstdint>

namespace cv {

inline constexpr int32 AxisCentre = 32768;
inline constexpr std::uint32_t PovCentred = 65535;

struct JoystickPosition {
    int32 x = AxisCentre;
    int32 y = AxisCentre;
    int32 z = AxisCentre; // throttle
    int32 r = AxisCentre; // rudder
    std::uint32_t pov = PovCentred;
    std::uint32_t buttons = 0;
};

// An all-default record is what a failed capability read leaves behind.
struct JoystickCaps {
    QString productName; // the device's name
    QString driver; // the name of the driver that serves it
    int16 numberOfButtons = 0;
    bool hasZ = false; // throttle
    bool hasR = false; // rudder
    bool hasPov = false; // hat

    bool operator==(const JoystickCaps&) const = default;
};

class PELJOYSTICK_EXPORT JoystickBackend {
public:
    virtual ~JoystickBackend();
    // True and `pos` filled when joystick `id` answers; false and `pos` untouched otherwise.
    virtual bool readPosition(int id, JoystickPosition& pos) = 0;
    // True and `caps` filled when joystick `id` answers; false and `caps` untouched otherwise.
    virtual bool readCaps(int id, JoystickCaps& caps) = 0;
};

// The backend that new controls use: the SDL one unless a test installed another.
PELJOYSTICK_EXPORT JoystickBackend& defaultJoystickBackend();
// Installs `backend` (not owned; it must outlive every control created meanwhile) as
// the default; nullptr puts the SDL backend back. Returns the previous override.
PELJOYSTICK_EXPORT JoystickBackend* setDefaultJoystickBackend(JoystickBackend* backend);

} // namespace cv
