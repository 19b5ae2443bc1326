/*
 * Rounds and formats numbers for result and settings texts, and reads settings boxes' digit
 * strings. Count and percent texts round to one decimal, a half going to the even digit, before
 * formatting.
 */
#include "NumberText.h"

#include "core/Helpers.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace cv {

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, decimals);
    // Round the scaled value in its shortest decimal form, so 0.25 stays a half.
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    const int previous = std::fegetround();
    // Under to-nearest mode nearbyint sends a half to the even neighbour (2.5 to 2, 3.5 to 4), so
    // RoundHalfEven(0.25, 1) gives 0.2; the caller's mode is restored after.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(previous);
    return rounded / scale;
}

QString StandardNumberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        value = 0.0; // no "-0"
    QString text = QString::number(value, 'g', 15);
    // When the helper reports a comma separator, the point in Qt's text is swapped for a comma.
    if (!DecimalSeparatorIsNotComma())
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString CountText(int count, double percent)
{
    return QString::number(count) + QStringLiteral(" (") + StandardNumberText(RoundHalfEven(percent, 1))
        + QStringLiteral(" %)");
}

QString PercentText(double percent)
{
    return StandardNumberText(RoundHalfEven(percent, 1)) + QStringLiteral(" %");
}

std::optional<int32> BoxNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // Clamping at each digit keeps the value small enough that the next times-ten cannot
        // overflow qint64; "99999999999" gives 2147483647.
        if (value > std::numeric_limits<int32>::max())
            value = std::numeric_limits<int32>::max();
    }
    return int32(value);
}

} // namespace cv
