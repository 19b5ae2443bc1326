/*
 * Checks the schedule string and the week-time arithmetic built on it. A schedule is an activation
 * flag followed by seven day fields, Monday as 0, each with optional four-digit HHMM times after
 * commas. Dates are numbered in string order across the days. The tests go from reading single
 * dates and their texts, through the date a plan's cycle points at next and the stamp of a test's
 * last date, to whether the next date has been reached and whether a moment lies between two week
 * times.
 */
#include "training/Schedule.h"

#include "PlanTestSupport.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::test;

namespace {

// A plan holding the given number of tests, ids 0 upward, each with three passes left, at the
// given next date and cycle position.
TrainingPlan scheduledPlan(const QString& schedule, int tests, int16 nextDate, int16 cyclePosition)
{
    TrainingPlan p;
    p.Schedule = schedule;
    p.NextDateIndex = nextDate;
    p.CyclePosition = cyclePosition;
    for (int i = 0; i < tests; ++i)
        p.Tests.push_back(planTest(int16(i), QStringLiteral("T"), 3));
    return p;
}

} // namespace

TEST(Schedule, DatesAreReadInStringOrder)
{
    // n is the date's number in string order. In the first schedule, Monday 08:00 and 17:30 are 0
    // and 1 and Wednesday 12:00 is 2; 3 and -1 lie outside and give day -1 with an empty time. A
    // time that is not four characters long does not count as a date, so in the last case date 0
    // is Wednesday's. The activation flag plays no part here.
    const struct {
        const char* schedule;
        int n;
        int day;
        const char* time;
    } cases[] = {
        { "1;0,0800,1730;1;2,1200;3;4;5;6;", 0, 0, "0800" },
        { "1;0,0800,1730;1;2,1200;3;4;5;6;", 1, 0, "1730" },
        { "1;0,0800,1730;1;2,1200;3;4;5;6;", 2, 2, "1200" },
        { "1;0,0800,1730;1;2,1200;3;4;5;6;", 3, -1, "" },
        { "1;0,0800,1730;1;2,1200;3;4;5;6;", -1, -1, "" },
        { "0;0,0800;1;2;3;4;5;6;", 0, 0, "0800" },
        { "1;0;1;2;3;4;5;6,2100;", 0, 6, "2100" },
        { "1;0;1;2;3;4;5;6;", 0, -1, "" },
        { "", 0, -1, "" },
        { "1;0,930;1;2;3;4;5;6;", 0, -1, "" }, // three-character time: no date
        { "1;0,09300;1;2,1200;3;4;5;6;", 0, 2, "1200" },
    };
    for (const auto& c : cases) {
        const QString s = QString::fromLatin1(c.schedule);
        EXPECT_EQ(GetScheduleDateDay(s, c.n), c.day) << c.schedule << " " << c.n;
        EXPECT_EQ(GetScheduleDateTime(s, c.n), QString::fromLatin1(c.time)) << c.schedule << " " << c.n;
    }
    // Three dates: both Monday times and the Wednesday one.
    EXPECT_EQ(ScheduleDateCount(QStringLiteral("1;0,0800,1730;1;2,1200;3;4;5;6;")), 3);
    EXPECT_EQ(ScheduleDateCount(QString()), 0);
}

TEST(Schedule, DateTexts)
{
    // The hour loses its leading zero and the text ends in a space. A time with a non-digit, or no
    // time at all, gives ERROR after the day name; days 8 and -1 give an empty string.
    EXPECT_EQ(ScheduleDateText(0, QStringLiteral("0930")), QStringLiteral("Monday, 9:30 "));
    EXPECT_EQ(ScheduleDateText(6, QStringLiteral("0000")), QStringLiteral("Sunday, 0:00 "));
    EXPECT_EQ(ScheduleDateText(1, QStringLiteral("1405")), QStringLiteral("Tuesday, 14:05 "));
    EXPECT_EQ(ScheduleDateText(0, QStringLiteral("09x0")), QStringLiteral("Monday, ERROR "));
    EXPECT_EQ(ScheduleDateText(0, QString()), QStringLiteral("Monday, ERROR "));
    EXPECT_EQ(ScheduleDateText(8, QStringLiteral("0930")), QString());
    EXPECT_EQ(ScheduleDateText(-1, QStringLiteral("0930")), QString());
}

TEST(Schedule, NextTrainingDateFollowsTheCycle)
{
    const QString two = QStringLiteral("1;0,0800;1;2,1200;3;4;5;6;");
    const QString one = QStringLiteral("1;0,0800;1;2;3;4;5;6;");
    // With three tests, the next date stays put while the position is -1, 0 or 1 and moves on at
    // the last position, 2. It goes to date 1 with two dates and wraps to 0 with one. A
    // NextDateIndex of -1 starts at 0, and a plan with no tests gives -1.
    const struct {
        QString schedule;
        int tests;
        int16 next;
        int16 cycle;
        int16 expected;
    } cases[] = {
        { two, 3, 0, -1, 0 },
        { two, 3, 0, 0, 0 },
        { two, 3, 0, 1, 0 },
        { two, 3, 0, 2, 1 },
        { one, 3, 0, 2, 0 },
        { two, 3, -1, -1, 0 },
        { two, 0, 0, -1, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNextTrainingDateIndex(scheduledPlan(c.schedule, c.tests, c.next, c.cycle)), c.expected)
            << c.next << " " << c.cycle;

    // The caption is the text of the next date. An on-demand schedule shows (none), and no
    // schedule gives an empty string.
    EXPECT_EQ(NextTrainingDateCaption(scheduledPlan(two, 3, 1, -1)), QStringLiteral("Wednesday, 12:00 "));
    EXPECT_EQ(NextTrainingDateCaption(scheduledPlan(QStringLiteral("0;0,0800;1;2;3;4;5;6;"), 3, 0, -1)),
        QStringLiteral("(none)"));
    EXPECT_EQ(NextTrainingDateCaption(scheduledPlan(QString(), 3, 0, -1)), QString());
}

TEST(Schedule, LastDateTimestampIsTheLatestSuchWeekday)
{
    // Monday 18:00 is date 0 and Wednesday 12:00 is date 1; stamps are yyMMddHHmmss, with weekTime
    // day 0 on 1 January 2024.
    TrainingPlan p = scheduledPlan(QStringLiteral("1;0,1800;1;2,1200;3;4;5;6;"), 1, 1, -1);
    EXPECT_EQ(GetLastDateTimestamp(p, 0, weekTime(2, 9, 0)), QString()); // never run
    p.Tests[0].LastDateIndex = 0; // Monday 18:00
    // The stamp is the latest day with the date's weekday, counting today even when its time is
    // still ahead. From Monday 09:00 that is the same Monday at 18:00; from Sunday it is still
    // that Monday.
    EXPECT_EQ(GetLastDateTimestamp(p, 0, weekTime(2, 9, 0)), QStringLiteral("240101180000"));
    EXPECT_EQ(
        GetLastDateTimestamp(p, 0, weekTime(0, 9, 0)), QStringLiteral("240101180000")); // today, though ahead
    EXPECT_EQ(GetLastDateTimestamp(p, 0, weekTime(6, 9, 0)), QStringLiteral("240101180000"));
    p.Tests[0].LastDateIndex = 1; // Wednesday 12:00, seen from Tuesday: the week before
    EXPECT_EQ(GetLastDateTimestamp(p, 0, weekTime(1, 9, 0)), QStringLiteral("231227120000"));
    p.Tests[0].LastDateIndex = 5; // a date the schedule no longer has
    // When LastDateIndex lies outside the schedule, the result has only eight characters.
    EXPECT_EQ(GetLastDateTimestamp(p, 0, weekTime(1, 9, 0)).size(), 8);
}

TEST(Schedule, TrainingDateReached)
{
    const QString wednesdayOnly = QStringLiteral("1;0;1;2,1200;3;4;5;6;");
    const QString mondayAndWednesday = QStringLiteral("1;0,1800;1;2,1200;3;4;5;6;");
    const QString mondayTwice = QStringLiteral("1;0,0800,1800;1;2;3;4;5;6;");
    // A date counts as reached only once now is past it, to the second: 12:00:00 is not past,
    // 12:00:01 is. A never-run test is held back only on Wednesday up to that moment, so Tuesday
    // 23:00 already counts as reached. From last Monday 18:00, Monday and Tuesday are held back
    // until Wednesday 12:00 has passed. When the next date comes earlier in the week than the last
    // one, Monday 10:00 is past it, but Monday 20:00 and Tuesday are not.
    const struct {
        const char* name;
        QString schedule;
        int16 lastDate; // the test's LastDateIndex
        int16 nextDate; // the plan's NextDateIndex; with CyclePosition -1 it is the next date
        QDateTime now;
        bool reached;
    } cases[] = {
        // Never run, next date Wednesday 12:00.
        { "never/Tue", wednesdayOnly, -1, -1, weekTime(1, 23, 0), true },
        { "never/Thu", wednesdayOnly, -1, -1, weekTime(3, 0, 0), true },
        { "never/Wed 11:59", wednesdayOnly, -1, -1, weekTime(2, 11, 59, 59), false },
        { "never/Wed 12:00:00", wednesdayOnly, -1, -1, weekTime(2, 12, 0, 0), false },
        { "never/Wed 12:00:01", wednesdayOnly, -1, -1, weekTime(2, 12, 0, 1), true },
        // Last Monday 18:00 (date 0), next Wednesday 12:00 (date 1).
        { "Mon->Wed/Mon 08:00", mondayAndWednesday, 0, 1, weekTime(0, 8, 0), false },
        { "Mon->Wed/Mon 20:00", mondayAndWednesday, 0, 1, weekTime(0, 20, 0), false },
        { "Mon->Wed/Tue", mondayAndWednesday, 0, 1, weekTime(1, 12, 0), false },
        { "Mon->Wed/Wed 12:00", mondayAndWednesday, 0, 1, weekTime(2, 12, 0), false },
        { "Mon->Wed/Wed 12:00:01", mondayAndWednesday, 0, 1, weekTime(2, 12, 0, 1), true },
        { "Mon->Wed/Thu", mondayAndWednesday, 0, 1, weekTime(3, 0, 0), true },
        { "Mon->Wed/Sun", mondayAndWednesday, 0, 1, weekTime(6, 23, 59), true },
        // Last Monday 18:00 (date 1), next Monday 08:00 (date 0, after the wrap).
        { "Mon18->Mon08/Mon 10:00", mondayTwice, 1, 0, weekTime(0, 10, 0), true },
        { "Mon18->Mon08/Mon 20:00", mondayTwice, 1, 0, weekTime(0, 20, 0), false },
        { "Mon18->Mon08/Tue", mondayTwice, 1, 0, weekTime(1, 10, 0), false },
        // On demand, or no schedule: always.
        { "on demand", QStringLiteral("0;0;1;2,1200;3;4;5;6;"), -1, -1, weekTime(2, 11, 0), true },
        { "empty", QString(), 0, 0, weekTime(2, 11, 0), true },
    };
    for (const auto& c : cases) {
        TrainingPlan p = scheduledPlan(c.schedule, 2, c.nextDate, -1);
        p.Tests[0].LastDateIndex = c.lastDate;
        EXPECT_EQ(IsTrainingDateReached(p, 0, c.now), c.reached) << c.name;
    }
}

TEST(Schedule, NowBetweenDates)
{
    // Times are HHMM integers. The start minute is included, and the end minute counts whole: up
    // to 17:00:59 but not 17:01. Thursday 10:00 to 10:00 still matches that moment.
    const struct {
        int d1, t1, d2, t2;
        QDateTime now;
        bool between;
    } cases[] = {
        { 0, 900, 0, 1700, weekTime(0, 8, 59), false },
        { 0, 900, 0, 1700, weekTime(0, 9, 0), true },
        { 0, 900, 0, 1700, weekTime(0, 17, 0, 59), true },
        { 0, 900, 0, 1700, weekTime(0, 17, 1), false },
        { 0, 900, 0, 1700, weekTime(1, 12, 0), false },
        { 1, 1200, 5, 800, weekTime(3, 10, 0), true },
        { 3, 1000, 3, 1000, weekTime(3, 10, 0), true },
        { 3, 1001, 4, 0, weekTime(3, 10, 0), false },
        { 2, 1200, 3, 1000, weekTime(2, 12, 0), true },
        { 2, 1200, 3, 1000, weekTime(3, 10, 1), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNowBetweenDates(c.d1, c.t1, c.d2, c.t2, c.now), c.between)
            << c.d1 << "," << c.t1 << " " << c.d2 << "," << c.t2 << " at " << c.now.toString().toStdString();
    // Friday 18:00 to Monday 08:00 ends before it begins in the week, and no day at 20:00 falls
    // between, so a range does not wrap around the week's end.
    for (int day = 0; day < 7; ++day)
        EXPECT_FALSE(IsNowBetweenDates(4, 1800, 0, 800, weekTime(day, 20, 0))) << day;
}
