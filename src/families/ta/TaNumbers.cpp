/*
 * Formats generator numbers as text and supplies the integer helpers the rules use. TaNumberText
 * gives the stored form of a solution. The display steps TaWithDecimals, TaWithLeadingDigits,
 * TaAsCurrency and TaMinutesAsClock are chained on a placeholder's text, and the later ones read
 * the earlier text back through readNumber. Numbers are written with '.', and withSeparator swaps
 * in the passed separator last.
 */
#include "families/ta/TaNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <limits>

namespace cv {

namespace {

double roundHalfAway(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // std::round sends halves away from zero: 2.5 gives 3, -2.5 gives -3.
    return std::round(value * scale) / scale;
}

QString withSeparator(QString text, QChar decimalPoint)
{
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

// Reads a text made by the display steps: either separator is taken.
double readNumber(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble(ok);
}

} // namespace

QString TaNumberText(float value, QChar decimalPoint)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double v = value;
    // Whole values below 9e15 go through the float's shortest round-trip text. The float nearest
    // 123456789 is 123456792, and its shortest form 1.2345679e+08 reads back as 123456790, which
    // is printed.
    if (v == std::floor(v) && std::fabs(v) < 9.0e15) {
        // The shortest decimal that reads back as this Single, in plain digits: beyond
        // the Single's precision the digits are zeros, not the binary value's noise.
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        const double shortest = std::strtod(std::string(buffer, end).c_str(), nullptr);
        return QString::number(qint64(shortest));
    }
    // Seven significant digits, written with decimals instead of an exponent.
    const int exponent = int(std::floor(std::log10(std::fabs(v))));
    const int decimals = std::max(0, 6 - exponent);
    QString text = QString::number(v, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative value prints as "-0.0000000" and trims to "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return withSeparator(text, decimalPoint);
}

QString TaWithDecimals(float value, int16 decimals, QChar decimalPoint)
{
    if (decimals == TaUnset)
        return TaNumberText(value, decimalPoint);
    const int places = std::max<int>(0, decimals);
    double rounded = roundHalfAway(value, places);
    // The comparison also matches -0, which is replaced by +0.
    if (rounded == 0)
        rounded = 0; // no "-0.00"
    return withSeparator(QString::number(rounded, 'f', places), decimalPoint);
}

QString TaWithLeadingDigits(const QString& text, int16 digits)
{
    if (digits == TaUnset)
        return text;
    qsizetype k = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(',') || text[i] == QLatin1Char('.')) {
            k = i;
            break;
        }
    }
    // The count before the separator includes a leading minus sign: "-5" with 2 digits stays "-5",
    // while "5.5" becomes "05.5".
    const qsizetype missing = digits - k;
    if (missing <= 0)
        return text;
    const qsizetype at = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    QString result = text;
    result.insert(at, QString(missing, QLatin1Char('0')));
    return result;
}

QString TaAsCurrency(const QString& text, bool on, QChar decimalPoint)
{
    if (!on)
        return text;
    bool ok = false;
    const double amount = readNumber(text, &ok);
    // An unreadable text gives an empty display.
    if (!ok)
        return QString();
    QString result = QString::number(roundHalfAway(amount, 2), 'f', 2);
    // Only the leading zero goes: "0.50" becomes ".50" and "-0.50" becomes "-.50".
    if (result.startsWith(QLatin1String("0.")))
        result.remove(0, 1);
    else if (result.startsWith(QLatin1String("-0.")))
        result.remove(1, 1);
    return withSeparator(result, decimalPoint);
}

QString TaMinutesAsClock(const QString& text, bool on, QChar decimalPoint)
{
    Q_UNUSED(decimalPoint);
    if (!on)
        return text;
    bool ok = false;
    const double read = readNumber(text, &ok);
    // Counts beyond the int16 range give an empty display.
    if (!ok || std::fabs(read) > 32767.5)
        return QString();
    const int m = int(std::nearbyint(read)); // halves to even
    // Hours use floor division and minutes the C++ remainder, and both are then wrapped positive.
    // -30 gives h -1, then 23, and r -30, then 30, so "23:30". Hours above 23 are not wrapped:
    // 1500 gives "25:00".
    int h = int(std::floor(m / 60.0));
    int r = m % 60; // the sign of m
    while (h < 0)
        h += 24;
    while (r < 0)
        r += 60;
    return TaWithLeadingDigits(QString::number(h), 2) + QLatin1Char(':')
        + TaWithLeadingDigits(QString::number(r), 2);
}

int16 TaHourOfMinutes(int16 minutes)
{
    int count = minutes;
    // Negative counts are shifted by whole days: -90 becomes 1350, which is hour 22.
    while (count < 0)
        count += 1440;
    return int16((count / 60) % 24);
}

int16 TaMinuteOfMinutes(int16 minutes)
{
    int count = minutes;
    while (count < 0)
        count += 1440;
    return int16(count % 60);
}

int32 TaGcd(double a, double b)
{
    // NaN already fails the whole-number test; zero and fractions give 0.
    if (a == 0 || b == 0 || a != std::floor(a) || b != std::floor(b) || !std::isfinite(a) || !std::isfinite(b))
        return 0;
    constexpr double limit = double(std::numeric_limits<int32>::max());
    if (std::fabs(a) > limit || std::fabs(b) > limit)
        return 0;
    qint64 x = qint64(std::fabs(a)), y = qint64(std::fabs(b));
    // Euclid on the absolute values: 12 and 18 give 6.
    while (y != 0) {
        const qint64 r = x % y;
        x = y;
        y = r;
    }
    return int32(x);
}

int32 TaLcm(double a, double b)
{
    const int32 g = TaGcd(a, b);
    if (g == 0)
        return 0;
    // The sign comes from a × b: -4 and 6 give g 2 and a result of -12.
    const double product = a * b / g;
    if (std::fabs(product) > double(std::numeric_limits<int32>::max()))
        return 0;
    return int32(product);
}

} // namespace cv
