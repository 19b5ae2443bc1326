/*
 * Turns a Qt key event into the dispatcher's virtual-key code. The scan code is tried first, so a
 * digit key's physical place decides both its digit and whether it counts as keypad or top row.
 * Only a missing or non-digit scan code falls back on Qt's key and its KeypadModifier; there, a
 * keypad key that reports its navigation meaning is turned back into its digit. Everything else
 * goes through a fixed switch, and unlisted keys give tom_vk::None.
 */
#include "TomKeys.h"

namespace cv {

namespace {

// X11 key codes of the keypad digits 0 to 9 and of the top row "1" to "0".
constexpr unsigned KeypadScan[10] = { 90, 87, 88, 89, 83, 84, 85, 79, 80, 81 };
constexpr unsigned TopRowFirst = 10; // "1"; "0" is 19

// Returns the digit and sets keypad, or returns -1 and leaves keypad as it was. Top-row trace:
// scan 10 gives (10 - 10 + 1) % 10 = 1, and scan 19 gives 10 % 10 = 0.
int digitOfScan(unsigned scanCode, bool& keypad)
{
    for (int d = 0; d < 10; ++d) {
        if (KeypadScan[d] == scanCode) {
            keypad = true;
            return d;
        }
    }
    if (scanCode >= TopRowFirst && scanCode < TopRowFirst + 10) {
        keypad = false;
        return int((scanCode - TopRowFirst + 1) % 10);
    }
    return -1;
}

// A keypad key without NumLock reports its navigation meaning; its digit is its place.
int keypadDigitOfNavigation(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Insert:
        return 0;
    case Qt::Key_End:
        return 1;
    case Qt::Key_Down:
        return 2;
    case Qt::Key_PageDown:
        return 3;
    case Qt::Key_Left:
        return 4;
    case Qt::Key_Clear:
        return 5;
    case Qt::Key_Right:
        return 6;
    case Qt::Key_Home:
        return 7;
    case Qt::Key_Up:
        return 8;
    case Qt::Key_PageUp:
        return 9;
    default:
        return -1;
    }
}

} // namespace

int TomKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, unsigned scanCode)
{
    if (scanCode != 0) {
        bool keypad = false;
        const int digit = digitOfScan(scanCode, keypad);
        if (digit >= 0)
            return (keypad ? tom_vk::Numpad0 : tom_vk::Digit0) + digit;
    }
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? tom_vk::Numpad0 : tom_vk::Digit0) + (qtKey - Qt::Key_0);
    // Checked before the switch below, so keypad 4 without NumLock (reported as Key_Left with
    // KeypadModifier) becomes Numpad0 + 4 = 100 and not Left.
    if (keypad) {
        const int digit = keypadDigitOfNavigation(qtKey);
        if (digit >= 0)
            return tom_vk::Numpad0 + digit;
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        return tom_vk::Back;
    case Qt::Key_Left:
        return tom_vk::Left;
    case Qt::Key_Up:
        return tom_vk::Up;
    case Qt::Key_Right:
        return tom_vk::Right;
    case Qt::Key_Down:
        return tom_vk::Down;
    case Qt::Key_Q:
        return tom_vk::Q;
    case Qt::Key_A:
        return tom_vk::A;
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        return tom_vk::F1 + (qtKey - Qt::Key_F1);
    default:
        return tom_vk::None;
    }
}

} // namespace cv
