#pragma once
// The tracking task: an arrow on a horizontal scale (boundary lines at 50 and 690, centre
// mark at 370) that a random drift pushes away from the centre. Every tick scores the
// arrow's distance from the centre; the arrow keys and the joystick's X axis steer it.
#include "core/Types.h"

#include <optional>

namespace cv {

inline constexpr int BtrScaleLeft = 50;
inline constexpr int BtrScaleRight = 690;
inline constexpr int BtrScaleCentre = 370;

// The points one tick adds at `position`: target points (2 within 350 to 390) or penalty
// points (1 to 7 by 40-pixel bands on either side).
struct BtrBand {
    int target = 0;
    int penalty = 0;
};
BtrBand BtrBandAt(int position);

// The joystick's step for an X reading of 0 to 65535: -6 to +6 pixels by seven bands on
// either side of a dead zone. A reading that could not be taken counts as the centre.
int BtrJoystickStep(std::optional<int> x);

class BtrTracking {
public:
    // Arrow to the centre, no drift: each start of the task.
    void start();

    // One tick (60 ms): re-centres an arrow at or beyond a boundary line, scores, and
    // unless an arrow key is held moves the arrow by the current drift episode.
    void tick(bool keyHeld);

    // One key move of 18 pixels in six 3-pixel steps; the caller redraws after each.
    void keyStep(int direction) { m_position += 3 * direction; }
    // After a key move: the arrow is kept on the scale.
    void clamp();

    // One joystick poll (40 ms); the position is not clamped here.
    void joystick(std::optional<int> x) { m_position += BtrJoystickStep(x); }

    int position() const { return m_position; }
    void setPosition(int position) { m_position = position; }
    int drift() const { return m_drift; }
    int phase() const { return m_phase; }
    int32 targetPoints() const { return m_target; }
    int32 penaltyPoints() const { return m_penalty; }

private:
    int m_position = BtrScaleCentre;
    int m_drift = 0;
    int m_phase = 0;
    int32 m_target = 0;
    int32 m_penalty = 0;
};

} // namespace cv
