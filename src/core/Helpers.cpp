#include "Helpers.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace cv {

std::optional<double> ToDouble(const QString& text)
{
    QString t = text.trimmed();
    // Trimmed text longer than 64 characters is rejected before parsing, whatever it holds.
    if (t.isEmpty() || t.size() > 64)
        return std::nullopt;
    // Text with both separators, such as "1.000,5", is refused rather than read one way or the
    // other.
    if (t.contains(QLatin1Char('.')) && t.contains(QLatin1Char(',')))
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale reads a fixed format whatever the user's settings, so " 2,5 " becomes "2.5" and
    // gives 2.5.
    const double v = QLocale::c().toDouble(t, &ok);
    // Rejects "inf", "nan" and values too large for a double.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

template <typename Int>
static std::optional<Int> toWhole(const QString& text)
{
    const auto v = ToDouble(text);
    if (!v)
        return std::nullopt;
    // Under the default rounding mode nearbyint ties to even: "2.5" gives 2 and "3.5" gives 4.
    const double r = std::nearbyint(*v);
    // The range is checked on the rounded double before the cast, so "40000" gives nothing for
    // int16 while "32767.4" rounds to 32767 and fits.
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

std::optional<int16> ToInt16(const QString& text) { return toWhole<int16>(text); }
std::optional<int32> ToInt32(const QString& text) { return toWhole<int32>(text); }

std::optional<float> ToSingle(const QString& text)
{
    // Halfway between the largest single and 2^128: from here on a value rounds (the tie
    // to even) to infinity; below it, also above the largest single, to a finite single.
    constexpr double Overflow = 0x1.ffffffp+127;
    constexpr double Largest = std::numeric_limits<float>::max();
    const auto v = ToDouble(text);
    if (!v || std::fabs(*v) >= Overflow)
        return std::nullopt;
    // The clamp turns a value that lies above the largest single but below Overflow into the
    // largest single instead of leaving that rounding to the cast.
    return static_cast<float>(std::clamp(*v, -Largest, Largest));
}

QString SingleToText(float value)
{
    char buffer[64];
    // The shortest round-trip text of a float is far below 64 characters, and it is plain ASCII,
    // so Latin-1 reads it as it stands.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString DotToComma(QString text)
{
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

bool DecimalSeparatorIsNotComma()
{
    return QLocale::system().decimalPoint() != QStringLiteral(",");
}

QString GetField(QString& text, const QString& separator, int index)
{
    // An empty separator gives "0" and leaves `text` untouched, unlike every other path through
    // this function.
    if (separator.isEmpty())
        return QStringLiteral("0");
    const QChar sep = separator.front();
    // The appended separator closes the last field, so "a;b" with index 1 becomes "a;b;" and gives
    // "b". This also happens for a negative index. Empty fields count: "a;;b" with index 1 gives
    // "".
    if (!text.endsWith(sep))
        text.append(sep);
    if (index < 0)
        return QStringLiteral("0");
    qsizetype start = 0;
    int field = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != sep)
            continue;
        if (field == index)
            return text.mid(start, i - start);
        ++field;
        start = i + 1;
    }
    return QStringLiteral("0");
}

bool StartsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9');
}

bool IsInvalidFileName(const QString& name)
{
    if (name.isEmpty() || name.size() >= 256)
        return true;
    // The only characters checked; control characters and reserved names pass.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : name) {
        if (forbidden.contains(c))
            return true;
    }
    return false;
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A directory at the path does not count as a file.
    return info.exists() && !info.isDir();
}

bool DirectoryExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

} // namespace cv
