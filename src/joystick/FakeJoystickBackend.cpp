/*
 * Keeps plugged capability records and positions in two separate maps keyed by joystick number. A
 * position can be set for a number that is not plugged in. Reads count every call, including
 * failed ones.
 */
#include "joystick/FakeJoystickBackend.h"

namespace cv {

JoystickCaps FakeJoystickBackend::standardCaps()
{
    JoystickCaps caps;
    caps.productName = QStringLiteral("Fake Flight Stick");
    caps.driver = QStringLiteral("Fake joystick driver");
    caps.numberOfButtons = 8;
    caps.hasZ = true;
    caps.hasR = true;
    caps.hasPov = true;
    return caps;
}

void FakeJoystickBackend::plug(int id, const JoystickCaps& caps)
{
    m_plugged[id] = caps;
}

void FakeJoystickBackend::unplug(int id)
{
    m_plugged.erase(id);
}

bool FakeJoystickBackend::isPlugged(int id) const
{
    return m_plugged.count(id) != 0;
}

JoystickPosition& FakeJoystickBackend::position(int id)
{
    // operator[] creates an at-rest position for a number not seen before.
    return m_positions[id];
}

void FakeJoystickBackend::setAxes(int id, int32 x, int32 y, int32 z, int32 r)
{
    JoystickPosition& pos = position(id);
    pos.x = x;
    pos.y = y;
    pos.z = z;
    pos.r = r;
}

void FakeJoystickBackend::setPov(int id, std::uint32_t pov)
{
    position(id).pov = pov;
}

void FakeJoystickBackend::setButtons(int id, std::uint32_t mask)
{
    position(id).buttons = mask;
}

bool FakeJoystickBackend::readPosition(int id, JoystickPosition& pos)
{
    // The counter rises before the plug check, so failed reads are counted too.
    ++m_positionReads;
    if (!isPlugged(id))
        return false;
    // A plugged stick whose position was never set reads at rest.
    pos = m_positions[id];
    return true;
}

bool FakeJoystickBackend::readCaps(int id, JoystickCaps& caps)
{
    ++m_capsReads;
    auto it = m_plugged.find(id);
    if (it == m_plugged.end())
        return false;
    caps = it->second;
    return true;
}

} // namespace cv
