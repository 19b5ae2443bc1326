/*
 * Converts between QDateTime and the packed and twelve-digit stamps, reading "now" from a
 * replaceable clock. A single static slot holds the program-wide TimeSource; setTimeSource swaps
 * it and hands back the old one, so a caller can restore it. Both writers share stampFields, so
 * the two forms always carry the same six values. UnpackTimestamp turns a packed stamp into the
 * text that TimestampToDate parses.
 */
#include "TimeStamps.h"

#include "platform/TextCodec.h"

#include <array>

namespace cv {

QDateTime SystemTimeSource::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

namespace {
std::unique_ptr<TimeSource>& timeSourceSlot()
{
    static std::unique_ptr<TimeSource> source = std::make_unique<SystemTimeSource>();
    return source;
}

// The six numbers of both stamp forms, in stamp order.
std::array<int, 6> stampFields(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // A year before 1 AD would give a negative remainder; the stamp only knows 0-99.
    const int year = ((d.year() % 100) + 100) % 100;
    return { year, d.month(), d.day(), t.hour(), t.minute(), t.second() };
}

// Two decimal digits at `pos` of `text`, or -1 when they are not both digits.
int twoDigits(const QString& text, qsizetype pos)
{
    // at() needs pos + 1 inside the text; TimestampToDate pads to twelve characters first, so
    // positions 0-11 exist.
    const QChar hi = text.at(pos);
    const QChar lo = text.at(pos + 1);
    if (hi < QLatin1Char('0') || hi > QLatin1Char('9') || lo < QLatin1Char('0') || lo > QLatin1Char('9'))
        return -1;
    return (hi.unicode() - '0') * 10 + (lo.unicode() - '0');
}
} // namespace

TimeSource& timeSource()
{
    return *timeSourceSlot();
}

std::unique_ptr<TimeSource> setTimeSource(std::unique_ptr<TimeSource> source)
{
    // A null argument puts the system clock back, so the slot never holds null and timeSource()
    // can always dereference it.
    if (!source)
        source = std::make_unique<SystemTimeSource>();
    std::swap(source, timeSourceSlot());
    return source;
}

QDateTime ZeroDateTime()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QString PackTimestamp(const QDateTime& when)
{
    QString out;
    out.reserve(6);
    for (int value : stampFields(when))
        out.append(QChar(char16_t(value)));
    return out;
}

QString FormatTimestamp(const QDateTime& when)
{
    QString out;
    out.reserve(12);
    for (int value : stampFields(when))
        out.append(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    return out;
}

QString GetPackedTimestamp()
{
    return PackTimestamp(timeSource().currentDateTime());
}

QString GetTimestampString()
{
    return FormatTimestamp(timeSource().currentDateTime());
}

QString UnpackTimestamp(const QString& Stamp)
{
    // Character codes are those of the 8-bit text the stamp was stored as.
    const QByteArray bytes = cp1252::encode(Stamp);
    QString out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes)
        out.append(QStringLiteral("%1").arg(int(static_cast<unsigned char>(c)), 2, 10, QLatin1Char('0')));
    return out;
}

QDateTime TimestampToDate(QString& Stamp)
{
    if (Stamp.isEmpty())
        return ZeroDateTime();
    if (Stamp.size() < 12)
        Stamp.prepend(QString(12 - Stamp.size(), QLatin1Char('0')));

    const int year = twoDigits(Stamp, 0);
    const int month = twoDigits(Stamp, 2);
    const int day = twoDigits(Stamp, 4);
    const int hour = twoDigits(Stamp, 6);
    const int minute = twoDigits(Stamp, 8);
    const int second = twoDigits(Stamp, 10);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return ZeroDateTime();

    const QDate date(2000 + year, month, day);
    const QTime time(hour, minute, second);
    // QDate and QTime reject values such as month 13 or hour 25, which then also yield the zero
    // value.
    if (!date.isValid() || !time.isValid())
        return ZeroDateTime();
    return QDateTime(date, time);
}

} // namespace cv
