#pragma once
// The two time-stamp forms of the result store and the seminar files:
//  - the packed stamp, six characters whose codes are year % 100, month, day, hour,
//    minute and second (codes 0 occur, so it is always handled with its length);
//  - the twelve-digit text YYMMDDhhmmss.
// "Now" comes from a TimeSource so that tests fix the local date and time.
#include <QDateTime>
#include <QString>

#include <memory>
#include <utility>

namespace cv {

// Local date and time for everything that stamps or compares with "now".
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual QDateTime currentDateTime() const = 0;
};

// The computer's local clock.
class SystemTimeSource : public TimeSource {
public:
    QDateTime currentDateTime() const override;
};

// A clock that stands still until it is set (tests).
class FixedTimeSource : public TimeSource {
public:
    explicit FixedTimeSource(QDateTime now)
        : m_now(std::move(now))
    {
    }
    QDateTime currentDateTime() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
};

// The program-wide clock (the system clock unless replaced).
TimeSource& timeSource();
// Replaces the program-wide clock (tests); returns the previous one.
std::unique_ptr<TimeSource> setTimeSource(std::unique_ptr<TimeSource> source);

// The zero date-time value: 30 December 1899, 00:00:00.
QDateTime ZeroDateTime();

// The packed and twelve-digit forms of a given local date and time.
QString PackTimestamp(const QDateTime& when);
QString FormatTimestamp(const QDateTime& when);

// The same for the current local date and time of timeSource().
QString GetPackedTimestamp();
QString GetTimestampString();

// Every character's code in decimal with at least two digits, joined: a packed stamp
// gives its twelve-digit form, an empty text an empty text.
QString UnpackTimestamp(const QString& Stamp);

// The date and time of a twelve-digit stamp. An empty stamp gives ZeroDateTime() and
// stays empty; a shorter one is padded in place with leading "0"s to twelve characters.
// Two-digit years stand for 2000-2099. Fields that form no valid date and time give
// ZeroDateTime().
QDateTime TimestampToDate(QString& Stamp);

} // namespace cv
