#pragma once
// A joystick backend without devices of its own: tests and previews plug joysticks
// in, move them and pull them out by number.
#include "joystick/JoystickBackend.h"

#include <map>

namespace cv {

class PELJOYSTICK_EXPORT FakeJoystickBackend : public JoystickBackend {
public:
    // A stick with throttle, rudder, hat and 8 buttons, at rest.
    static JoystickCaps standardCaps();

    void plug(int id, const JoystickCaps& caps = standardCaps());
    void unplug(int id);
    bool isPlugged(int id) const;

    // The position that the next reads of `id` report (plugs nothing in).
    JoystickPosition& position(int id);
    void setAxes(int id, int32 x, int32 y, int32 z = AxisCentre, int32 r = AxisCentre);
    void setPov(int id, std::uint32_t pov);
    void setButtons(int id, std::uint32_t mask);

    int positionReads() const { return m_positionReads; }
    int capsReads() const { return m_capsReads; }

    bool readPosition(int id, JoystickPosition& pos) override;
    bool readCaps(int id, JoystickCaps& caps) override;

private:
    std::map<int, JoystickCaps> m_plugged;
    std::map<int, JoystickPosition> m_positions;
    int m_positionReads = 0;
    int m_capsReads = 0;
};

} // namespace cv
