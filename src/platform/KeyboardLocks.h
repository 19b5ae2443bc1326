#pragma once
// The keyboard's lock toggles. A test that uses Caps Lock as a key switches it off when
// it closes. Only an X display lets a program change the toggle (through XKB); on other
// platforms (offscreen, Wayland) the toggle is left as it is.
#include <QString>

namespace cv {

// The lock modifiers a close switches off: of `locked`, the bit `capsMask` when it is set.
unsigned CapsLockModifiersToClear(unsigned locked, unsigned capsMask);

// Switches Caps Lock off on an X display ("xcb" platform); true when a toggle was
// cleared. Does nothing elsewhere, or when the program was built without X11.
bool SwitchCapsLockOff(const QString& platformName);

} // namespace cv
