#include "BtrTracking.h"

#include "core/Random.h"

#include <cmath>

namespace cv {

namespace {

// CInt: to the nearest whole number, a half to the even one.
int roundEven(double value)
{
    return int(std::nearbyint(value));
}

} // namespace

BtrBand BtrBandAt(int position)
{
    const int distance = std::abs(position - BtrScaleCentre);
    if (distance <= 20)
        return {2, 0};
    const int band = (distance - 21) / 40 + 1;
    return {0, band > 7 ? 7 : band};
}

int BtrJoystickStep(std::optional<int> x)
{
    if (!x)
        return 0;
    const long centred = std::lround(std::nearbyint(*x - 65535.0 / 2));
    // Band limits k / 7 of the half range for k = -7..-1 and 1..7; the band between two
    // neighbouring limits gives the step, the first band that holds the reading wins.
    long limits[14];
    int n = 0;
    for (int k = -7; k <= 7; ++k)
        if (k != 0)
            limits[n++] = std::lround(std::nearbyint(k / 7.0 * 65535 / 2));
    for (int band = 0; band < 13; ++band)
        if (centred >= limits[band] && centred <= limits[band + 1])
            return band - 6;
    return 0;
}

void BtrTracking::start()
{
    m_position = BtrScaleCentre;
    m_drift = 0;
    m_phase = 0;
}

void BtrTracking::clamp()
{
    if (m_position < BtrScaleLeft)
        m_position = BtrScaleLeft;
    if (m_position > BtrScaleRight)
        m_position = BtrScaleRight;
}

void BtrTracking::tick(bool keyHeld)
{
    if (m_position <= BtrScaleLeft || m_position >= BtrScaleRight) {
        m_position = BtrScaleCentre;
        m_phase = 0;
    }
    const BtrBand band = BtrBandAt(m_position);
    m_target += band.target;
    m_penalty += band.penalty;
    if (keyHeld)
        return;
    if (m_phase == 0) {
        const int magnitude = int(71.0f * rng().next()) + 50;
        int sign = int(2.0f * rng().next());
        if (sign == 0)
            sign = -1;
        m_drift = roundEven(sign * magnitude * 1.5);
        m_phase = 1;
    }
    const int p = m_phase;
    const int weight = p < 50 ? p : 100 - p;
    m_position = roundEven(m_position + weight * m_drift * 0.001);
    if (++m_phase == 100)
        m_phase = 0;
}

} // namespace cv
