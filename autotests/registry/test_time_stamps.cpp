/*
 * Tests the TimeStamps helpers. They pack the clock into six characters whose codes are the
 * two-digit year, month, day, hour, minute and second, unpack those codes into twelve digits, and
 * parse twelve digits back into a QDateTime. setTimeSource swaps in a FixedTimeSource and returns
 * the previous source, which each case puts back. Empty input, or fields that form no valid date,
 * give ZeroDateTime.
 */
#include "registry/TimeStamps.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Builds a string whose characters carry the given UTF-16 code values, the form a packed stamp
// takes.
QString codes(std::initializer_list<int> values)
{
    QString out;
    for (int v : values)
        out.append(QChar(char16_t(v)));
    return out;
}

QDateTime at(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

TEST(TimeStamps, PackedAndTwelveDigitFormsOfTheClock)
{
    struct Case {
        const char* name;
        QDateTime when;
        QString packed;
        const char* digits;
    };
    const Case cases[] = {
        { "afternoon 2026", at(2026, 3, 5, 14, 22, 10), codes({ 26, 3, 5, 14, 22, 10 }), "260305142210" },
        { "midnight 2000", at(2000, 1, 1, 0, 0, 0), codes({ 0, 1, 1, 0, 0, 0 }), "000101000000" },
        { "last second 2099", at(2099, 12, 31, 23, 59, 59), codes({ 99, 12, 31, 23, 59, 59 }),
            "991231235959" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto previous = setTimeSource(std::make_unique<FixedTimeSource>(c.when));
        const QString packed = GetPackedTimestamp();
        const QString digits = GetTimestampString();
        // Puts the previous clock back before any checks, so later tests do not run on the fixed
        // time.
        setTimeSource(std::move(previous));

        EXPECT_EQ(packed, c.packed);
        EXPECT_EQ(packed.size(), 6);
        EXPECT_EQ(digits, QLatin1String(c.digits));
        EXPECT_EQ(UnpackTimestamp(packed), QLatin1String(c.digits));
        // TimestampToDate takes a modifiable string, so it gets a copy.
        QString stamp = digits;
        EXPECT_EQ(TimestampToDate(stamp), c.when);
    }
}

TEST(TimeStamps, UnpackWritesEveryCodeWithAtLeastTwoDigits)
{
    EXPECT_EQ(UnpackTimestamp(QString()), QString());
    EXPECT_EQ(UnpackTimestamp(codes({ 7 })), QStringLiteral("07"));
    // Codes of 100 and more are not stamps, but are written whole.
    EXPECT_EQ(UnpackTimestamp(codes({ 0, 100, 42 })), QStringLiteral("0010042"));
}

TEST(TimeStamps, TimestampToDatePadsTheCallersTextInPlace)
{
    // An 11-digit stamp is padded with a leading zero in the caller's own string: "50305142210"
    // becomes "050305142210", which reads as 2005-03-05 14:22:10.
    QString shortStamp = QStringLiteral("50305142210");
    EXPECT_EQ(TimestampToDate(shortStamp), at(2005, 3, 5, 14, 22, 10));
    EXPECT_EQ(shortStamp, QStringLiteral("050305142210"));

    QString empty;
    EXPECT_EQ(TimestampToDate(empty), ZeroDateTime());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(ZeroDateTime(), at(1899, 12, 30, 0, 0, 0));
}

TEST(TimeStamps, TwoDigitYearsAreThisCentury)
{
    // 30-99 must not fall back to the 1900s: a 2035 run sorts after a 2029 run.
    const struct {
        const char* stamp;
        QDateTime when;
    } cases[] = {
        { "291231235959", at(2029, 12, 31, 23, 59, 59) },
        { "300101000000", at(2030, 1, 1, 0, 0, 0) },
        { "990615120000", at(2099, 6, 15, 12, 0, 0) },
    };
    for (const auto& c : cases) {
        QString stamp = QLatin1String(c.stamp);
        EXPECT_EQ(TimestampToDate(stamp), c.when) << c.stamp;
    }
}

TEST(TimeStamps, FieldsThatFormNoDateGiveTheZeroValue)
{
    // In order: month 13, 30 February, hour 24, minute 60, a letter among the digits, a dash among
    // the digits.
    for (const char* bad :
        { "261305000000", "260230120000", "260305240000", "260305146000", "2603051422x0", "26-305142210" }) {
        QString stamp = QLatin1String(bad);
        EXPECT_EQ(TimestampToDate(stamp), ZeroDateTime()) << bad;
    }
}
