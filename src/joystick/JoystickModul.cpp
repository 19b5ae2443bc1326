/*
 * Wraps backend reads and converts capability names and hat readings into the control's
 * fixed-length text fields and hat positions.
 */
#include "joystick/JoystickModul.h"

namespace cv {

bool ReadJoystickPos(JoystickBackend& backend, int16 id, JoystickPosition& pos)
{
    return backend.readPosition(id, pos);
}

JoystickCaps ReadDeviceCaps(JoystickBackend& backend, int16 id)
{
    JoystickCaps caps;
    // A failed read returns the all-default record.
    if (!backend.readCaps(id, caps))
        return JoystickCaps {};
    return caps;
}

QString CapsText(const QString& name)
{
    // Keeps at most 31 characters, leaving room for the terminating zero.
    QString text = name.left(CapsTextLength - 1);
    // Never half a character: a surrogate pair is kept whole or left out.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    // For example, "Stick" (5 characters) gets 27 zero characters, giving 32.
    text.append(QString(CapsTextLength - text.size(), QChar(0)));
    return text;
}

int16 CoolieFromPov(std::uint32_t pov)
{
    // For example, 9000 / 4500 + 1 = 3 (right), and 35999 gives 8. PovCentred (65535) gives 15,
    // which falls through to 0, centred.
    const std::uint32_t coolie = pov / 4500 + 1;
    return coolie > 8 ? int16(0) : int16(coolie);
}

QString CoolieName(int16 coolie)
{
    switch (coolie) {
    case 1:
        return QStringLiteral("forward");
    case 2:
        return QStringLiteral("forward right");
    case 3:
        return QStringLiteral("right");
    case 4:
        return QStringLiteral("back right");
    case 5:
        return QStringLiteral("back");
    case 6:
        return QStringLiteral("back left");
    case 7:
        return QStringLiteral("left");
    case 8:
        return QStringLiteral("forward left");
    default:
        return QStringLiteral("centred");
    }
}

} // namespace cv
