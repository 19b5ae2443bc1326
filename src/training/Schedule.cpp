/*
 * Reads the weekly schedule string as numbered training dates and answers date questions for
 * plans. forEachDate scans the separators; dateAt and ScheduleDateCount are built on it, and the
 * other functions build on them. GetNextTrainingDateIndex takes the same date step as
 * PlanRunner::AdvancePlanPosition. IsTrainingDateReached orders the last, next and current
 * weekday-and-time in the circular week.
 */
#include "Schedule.h"

#include "core/Helpers.h"
#include "registry/TimeStamps.h"

#include <optional>

namespace cv {

namespace {

// One date of the schedule string.
struct ScheduleDate {
    // -1 until a day digit has been read.
    int day = -1;
    QString time;
};

// Walks the dates in string order and stops at the first for which `visit` returns
// true. A day counts only as the one character right behind a ";"; a time only when it
// has exactly four characters between its separators.
template <typename Visit> void forEachDate(const QString& s, Visit visit)
{
    const qsizetype first = s.indexOf(QLatin1Char(';'));
    if (first < 0)
        return;
    auto at = [&](qsizetype i) { return i >= 0 && i < s.size() ? s[i] : QChar(); };
    auto isSep = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char(';'); };
    int day = 0;
    // For "1;0,0800,1730;1;2,1200;" the scan sets day 0 at the first comma and then visits
    // (0,"0800") and (0,"1730"). It passes day 1, which has no times, and visits (2,"1200"),
    // giving dates 0, 1 and 2.
    for (qsizetype i = first + 1; i < s.size(); ++i) {
        if (!isSep(s[i]))
            continue;
        if (at(i - 2) == QLatin1Char(';')) {
            const QChar d = at(i - 1);
            if (d.isDigit())
                day = d.digitValue();
            continue;
        }
        if (isSep(at(i - 5))) {
            if (visit(ScheduleDate { day, s.mid(i - 4, 4) }))
                return;
        }
    }
}

std::optional<ScheduleDate> dateAt(const QString& schedule, int n)
{
    std::optional<ScheduleDate> found;
    // A negative index finds nothing; so does an index past the last date.
    if (n < 0)
        return found;
    int k = 0;
    forEachDate(schedule, [&](const ScheduleDate& d) {
        if (k++ == n) {
            found = d;
            return true;
        }
        return false;
    });
    return found;
}

// The whole number of a digit text; 0 when it is none.
int numberOf(const QString& text)
{
    return ToInt32(text).value_or(0);
}

} // namespace

int16 GetScheduleDateDay(const QString& schedule, int n)
{
    const auto d = dateAt(schedule, n);
    return d ? int16(d->day) : int16(-1);
}

QString GetScheduleDateTime(const QString& schedule, int n)
{
    const auto d = dateAt(schedule, n);
    return d ? d->time : QString();
}

int ScheduleDateCount(const QString& schedule)
{
    int count = 0;
    forEachDate(schedule, [&](const ScheduleDate&) {
        ++count;
        return false;
    });
    return count;
}

bool IsScheduleActive(const QString& schedule)
{
    return schedule.startsWith(QLatin1Char('1'));
}

QString WeekdayName(int day)
{
    static const char* const names[]
        = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" };
    return day >= 0 && day <= 6 ? QString::fromLatin1(names[day]) : QString();
}

QString ScheduleTimeText(const QString& time)
{
    // The whole text must be a number and its first two characters a whole number. "0930" gives
    // hours 9, so the text is "9:30".
    const auto hours = ToInt16(time.left(2));
    if (!ToDouble(time) || !hours)
        return QStringLiteral("ERROR");
    return QString::number(*hours) + QLatin1Char(':') + time.mid(2, 2);
}

QString ScheduleDateText(int day, const QString& time)
{
    if (day < 0 || day > 6)
        return QString();
    return WeekdayName(day) + QStringLiteral(", ") + ScheduleTimeText(time) + QLatin1Char(' ');
}

int WeekdayNumber(const QDate& date)
{
    // Qt numbers Monday to Sunday as 1 to 7.
    return date.dayOfWeek() - 1;
}

int16 GetNextTrainingDateIndex(const TrainingPlan& plan)
{
    if (plan.Tests.empty())
        return -1;
    // Before the last test the plan stays on its current date (-1 counts as 0). At or past the
    // last test it moves to the next date, going back to 0 after the last one.
    if (plan.CyclePosition < plan.lastTestIndex())
        return plan.NextDateIndex == -1 ? int16(0) : plan.NextDateIndex;
    const int next = int(plan.NextDateIndex) + 1;
    if (next > 32767 || GetScheduleDateDay(plan.Schedule, next) == -1)
        return 0;
    return int16(next);
}

QString NextTrainingDateCaption(const TrainingPlan& plan)
{
    // An empty schedule passes this check; it has no date, so the caption is "".
    if (plan.Schedule.startsWith(QLatin1Char('0')))
        return QStringLiteral("(none)");
    const int k = GetNextTrainingDateIndex(plan);
    return ScheduleDateText(GetScheduleDateDay(plan.Schedule, k), GetScheduleDateTime(plan.Schedule, k));
}

QString GetLastDateTimestamp(const TrainingPlan& plan, int testIndex, const QDateTime& now)
{
    if (!plan.hasTest(testIndex))
        return QString();
    const int j = plan.Tests[std::size_t(testIndex)].LastDateIndex;
    if (j < 0)
        return QString();
    const QString t = GetScheduleDateTime(plan.Schedule, j) + QStringLiteral("00");
    const int d = GetScheduleDateDay(plan.Schedule, j);
    // Steps back to the latest day with weekday d, today included. On a Wednesday (2), Friday (4)
    // gives 2-7 = -5 days, and Monday (0) gives -2.
    int diff = d - WeekdayNumber(now.date());
    if (diff > 0)
        diff -= 7;
    const QDate date = now.date().addDays(diff);
    return date.toString(QStringLiteral("yyMMdd")) + t;
}

bool IsTrainingDateReached(const TrainingPlan& plan, int testIndex, const QDateTime& now)
{
    if (!IsScheduleActive(plan.Schedule))
        return true;
    QString last = GetLastDateTimestamp(plan, testIndex, now);
    const int k = GetNextTrainingDateIndex(plan);
    // N and L use Qt's 1..7 weekdays and NT and LT use hhmmss, so they compare directly with W and
    // WT. Without a date k, N is 0 and NT is 0.
    const int N = GetScheduleDateDay(plan.Schedule, k) + 1;
    const int NT = numberOf(GetScheduleDateTime(plan.Schedule, k) + QStringLiteral("00"));

    // Without a last run, L equals N and LT is just below NT. The date then counts as reached
    // unless it falls today at a time still to come.
    int L = N;
    int LT = NT - 1;
    if (!last.isEmpty()) {
        const QDateTime lastDate = TimestampToDate(last); // pads `last` to twelve digits
        L = lastDate.date().dayOfWeek();
        LT = numberOf(last.mid(6, 6));
    }
    const int W = now.date().dayOfWeek();
    const QTime t = now.time();
    const int WT = t.hour() * 10000 + t.minute() * 100 + t.second();

    // The first three terms cover the circular orders last, next, now on different weekdays. The
    // last two cover a next date on the same weekday as the last run or as now, decided by the
    // times.
    return (L < N && N < W) || (N < W && W < L) || (W < L && L < N)
        || (L == N && LT < NT && (N != W || NT < WT)) || (N == W && NT < WT && (W != L || WT < LT));
}

bool IsNowBetweenDates(int day1, int time1, int day2, int time2, const QDateTime& now)
{
    const int nowDay = WeekdayNumber(now.date());
    // hhmm, to match time1 and time2.
    const int nowTime = now.time().hour() * 100 + now.time().minute();
    return (day1 < nowDay && nowDay < day2) || (day1 == nowDay && nowDay < day2 && time1 <= nowTime)
        || (day1 < nowDay && nowDay == day2 && nowTime <= time2)
        || (day1 == nowDay && nowDay == day2 && time1 <= nowTime && nowTime <= time2);
}

} // namespace cv
