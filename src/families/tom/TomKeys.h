#pragma once
// The keys of an operative multitasking run as its dispatcher knows them: the virtual-key
// codes of the classic keyboard (8 Backspace, 37-40 arrows, 48-57 top-row digits, 65 A,
// 81 Q, 96-105 keypad digits, 112-115 F1-F4). Digits are told by the physical key, so
// Shift, NumLock and the keyboard layout do not change which digit a key types.
#include <Qt>

namespace cv {

namespace tom_vk {
constexpr int None = 0;
constexpr int Back = 8;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Digit0 = 48;
constexpr int A = 65;
constexpr int Q = 81;
constexpr int Numpad0 = 96;
constexpr int F1 = 112;
constexpr int F4 = 115;
} // namespace tom_vk

// The code of a key event: Qt's key, its modifiers and the platform's scan code (0 when
// the platform gives none; on X11 the evdev code plus 8). Keys outside the map give
// tom_vk::None.
int TomKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, unsigned scanCode);

inline bool TomIsArrow(int code)
{
    return code >= tom_vk::Left && code <= tom_vk::Down;
}

} // namespace cv
