#pragma once
// The joystick picture of the control and its about box, drawn rather than loaded.
#include "joystick/PelJoystickExport.h"

#include <QPixmap>

namespace cv {

// A 32 x 32 joystick: base, stick, knob and fire button.
PELJOYSTICK_EXPORT QPixmap JoystickIcon();

} // namespace cv
