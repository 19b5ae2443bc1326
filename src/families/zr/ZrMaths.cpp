#include "ZrMaths.h"

#include "families/common/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace cv::zr {

float Umfang(float r)
{
    return static_cast<float>(2.0 * double(r) * Pi);
}

float RestWert(float wert, float& teiler)
{
    teiler = std::fabs(teiler);
    if (!(teiler > 0.0f) || !std::isfinite(teiler) || !std::isfinite(wert))
        return 0.0f;
    float rest = std::fabs(wert);
    // Far more subtractions than a tooth angle ever needs, or a step too small to change
    // the value: take the remainder at once.
    if (rest / teiler > 1.0e6f)
        rest = std::fmod(rest, teiler);
    while (rest >= teiler) {
        const float next = rest - teiler;
        if (next == rest) {
            rest = std::fmod(rest, teiler);
            break;
        }
        rest = next;
    }
    return rest;
}

QString AlsBruch(double wert, bool ganzOhneNenner)
{
    if (!std::isfinite(wert))
        return QStringLiteral("0");
    if (ganzOhneNenner && std::floor(wert) == wert && std::fabs(wert) < 9.0e15)
        return QString::number(static_cast<qint64>(wert));

    constexpr double limit = double(std::numeric_limits<std::int32_t>::max());
    constexpr int maxPasses = 64;
    double a = std::floor(wert);
    double rp = 1.0;
    double r = wert - a;
    std::int32_t h = 1, hp = 0, k = 0, kp = 1;
    for (int pass = 0; pass < maxPasses; ++pass) {
        const double nh = a * double(h) + double(hp);
        const double nk = a * double(k) + double(kp);
        // A term beyond 32 bits: the convergent reached so far stands.
        if (std::fabs(nh) > limit || std::fabs(nk) > limit) {
            if (k == 0)
                return QStringLiteral("0");
            break;
        }
        hp = h;
        h = static_cast<std::int32_t>(nh);
        kp = k;
        k = static_cast<std::int32_t>(nk);
        if (r != 0.0)
            a = std::floor(rp / r);
        const double next = rp - r * a;
        rp = r;
        r = next;
        if (k == 0)
            break;
        if (double(h) / double(k) == wert)
            break;
    }
    if (k == 0)
        return QStringLiteral("0");
    if (k < 0) {
        h = -h;
        k = -k;
    }
    return QString::number(h) + QLatin1Char('/') + QString::number(k);
}

double ZrRoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 15)
        return RoundHalfEven(value, decimals);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double below = std::floor(scaled);
    const double offHalf = std::fabs(scaled - below - 0.5);
    // The 15-digit form differs from the value by less than 5e-15 of it; away from a
    // half by more than that (with room), both round to the same whole number.
    if (!(offHalf > std::fabs(scaled) * 1e-13 + 1e-300) || std::fabs(scaled) > 1e15)
        return RoundHalfEven(value, decimals);
    double rounded = scaled - below > 0.5 ? below + 1 : below;
    if (rounded == 0)
        rounded = std::copysign(0.0, scaled); // as nearbyint: -0.3 gives -0
    return rounded / scale;
}

bool NurZiffern(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace cv::zr
