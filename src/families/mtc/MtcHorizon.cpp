/*
 * Models the artificial horizon's bank and pitch. While no steering input is set, disturbanceTick
 * drifts them, and key and joystick move them by the level's steps. Each move goes through drehen,
 * which clamps near ±90°, builds the picture and counts good and bad samples. If the horizon
 * line's centre leaves the panel, both values reset to level and the call returns false.
 */
#include "MtcHorizon.h"

#include "core/Random.h"

#include <cmath>

namespace cv {

namespace {

int drawInt(double span, double lo, RandomSource& random)
{
    return int(std::floor(span * double(random.next()) + lo));
}

} // namespace

void MtcHorizon::setLevel(float driftschritt, float steuerfaktor)
{
    m_driftschritt = driftschritt;
    // Bank and pitch steps are both three times the steering factor.
    m_querschritt = 3 * steuerfaktor;
    m_nickschritt = 3 * steuerfaktor;
}

bool MtcHorizon::drehen(float& angle)
{
    m_querlage = angle;
    // For example, a bank of 90 stays 90 in m_querlage while angle becomes 89.5. Because the two
    // now differ, the picture draws -89.5.
    if (angle > 89.5f && angle < 90.5f)
        angle = 89.5f;
    else if (angle > -90.5f && angle < -89.5f)
        angle = -89.5f;
    // Only a temporary clamped above differs from the stored bank: it is drawn mirrored.
    float drawn = angle;
    if (m_querlage != drawn)
        drawn = -drawn;

    const double half = MtcHorizonSize / 2.0;
    const double midY = half + double(m_nicklage);
    // midY is the height of the horizon line's centre. Outside 0..MtcHorizonSize it has left the
    // panel, and no sample is counted.
    if (midY < 0 || midY > MtcHorizonSize) {
        m_querlage = 0;
        m_nicklage = 0;
        return false;
    }
    m_picture = { drawn, m_nicklage };
    sample();
    return true;
}

void MtcHorizon::drawLevel()
{
    float level = 0;
    drehen(level);
}

void MtcHorizon::sample()
{
    // A bank strictly within ±6 and a pitch strictly within ±10 count as good.
    if (m_querlage > -6 && m_querlage < 6)
        ++m_counts.querlageGut;
    else
        ++m_counts.querlageSchlecht;
    if (m_nicklage > -10 && m_nicklage < 10)
        ++m_counts.nicklageGut;
    else
        ++m_counts.nicklageSchlecht;
}

bool MtcHorizon::disturbanceTick(RandomSource& random)
{
    if (m_steuereingriff)
        return true;
    // A new direction once in two seconds on average (2 s / 75 ms draws).
    if (drawInt(2.0 / (75.0 / 1000.0), 1, random) == 1)
        m_driftrichtung = 0;
    if (m_driftrichtung == 0)
        m_driftrichtung = int16(drawInt(8, 1, random));

    const float s = m_driftschritt;
    const auto kick = [](float& member, float value) {
        if (member == 0)
            member = value;
    };
    // kick moves a member that sits exactly at 0 to ±1 before the step, so drift never starts from
    // dead level. The diagonal cases move both axes by 0.7 of the step.
    switch (m_driftrichtung) {
    case 1: kick(m_nicklage, 1); m_nicklage += s; break;
    case 2: kick(m_querlage, 1); m_querlage -= s; break;
    case 3: kick(m_nicklage, -1); m_nicklage -= s; break;
    case 4: kick(m_querlage, -1); m_querlage += s; break;
    case 5: kick(m_nicklage, 1); m_querlage -= 0.7f * s; m_nicklage += 0.7f * s; break;
    case 6: kick(m_nicklage, 1); m_querlage -= 0.7f * s; m_nicklage -= 0.7f * s; break;
    case 7: kick(m_nicklage, 1); m_querlage += 0.7f * s; m_nicklage -= 0.7f * s; break;
    case 8: kick(m_nicklage, 1); m_querlage += 0.7f * s; m_nicklage += 0.7f * s; break;
    default: break;
    }
    // Because the member itself is passed, a clamp near ±90° is written into the stored bank, and
    // the picture is not mirrored.
    return drehen(m_querlage);
}

bool MtcHorizon::key(MtcSteer steer)
{
    // While steering is off, keys do nothing and report the horizon as inside.
    if (!m_steering)
        return true;
    bool inside = true;
    switch (steer) {
    case MtcSteer::Left: {
        // A local bank is passed, so a clamp near ±90° stays out of m_querlage and the picture is
        // mirrored.
        float bank = m_querlage - m_querschritt * m_ausschlagX;
        inside = drehen(bank);
        break;
    }
    case MtcSteer::Right: {
        float bank = m_querlage + m_querschritt * m_ausschlagX;
        inside = drehen(bank);
        break;
    }
    case MtcSteer::Up:
        // m_swop reverses which key raises the pitch.
        m_nicklage += (m_swop ? 1 : -1) * m_nickschritt * m_ausschlagY;
        inside = drehen(m_querlage);
        break;
    case MtcSteer::Down:
        m_nicklage += (m_swop ? -1 : 1) * m_nickschritt * m_ausschlagY;
        inside = drehen(m_querlage);
        break;
    case MtcSteer::Other:
        break;
    }
    // Clearing the direction makes the next drift draw a new one, and setting m_steuereingriff
    // stops disturbanceTick from drifting.
    m_driftrichtung = 0;
    m_steuereingriff = true;
    return inside;
}

bool MtcHorizon::joystick(int32 x, int32 y)
{
    // The centre is 32767.5. With nearbyint, x = 0 gives dx = -32768 and a deflection just over 2.
    constexpr double centre = 65535.0 / 2;
    // std::nearbyint rounds a half to the even neighbour (the default rounding mode).
    const double dx = std::nearbyint(double(x) - centre);
    const double dy = std::nearbyint(double(y) - centre);
    m_ausschlagX = float(std::abs(dx) / centre * 2);
    m_ausschlagY = float(std::abs(dy) / centre * 2);
    const bool first = key(dx < 0 ? MtcSteer::Left : MtcSteer::Right);
    const bool second = key(dy < 0 ? MtcSteer::Up : MtcSteer::Down);
    // Both key calls have already run, so each axis moves even when the first one left the panel.
    return first && second;
}

} // namespace cv
