/*
 * Turns the result store's runs into the plan tab's row figures and texts, checks the answers
 * typed into its input boxes, and converts schedules between their stored string and the editor's
 * per-weekday lists. The string has the form "1;0,0800,0930;1;2;...6;": the mode digit, then for
 * each weekday its digit and comma-separated hhmm times, each group ended by ";".
 * ScheduleStringFromLists writes that form and ScheduleListsFromString reads it back. The two
 * date-index functions then place a plan on the edited schedule through the schedule module's date
 * getters.
 */
#include "PlanTabLogic.h"

#include "core/Helpers.h"
#include "registry/ResultStore.h"
#include "training/Schedule.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cv {

namespace {

// The runs of a test booked under a plan, one call per run slot.
template <typename Visit>
void forEachPlanRun(const ResultStore& store, int16 testId, const QString& planId, Visit visit)
{
    // Nothing is visited for an empty plan id, so runs booked without a plan never count; nothing
    // is visited either for a test without a slot in the store.
    if (planId.isEmpty() || !store.hasSlot(testId))
        return;
    // Every run slot up to the store's capacity is checked, and slots booked under other plans are
    // skipped.
    for (int run = 0; run < store.runCapacity(); ++run) {
        const QString id = store.StatRunPlanID(testId, run);
        if (!id.isEmpty() && id == planId)
            visit(run);
    }
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(';');
}

// A date value for comparisons: the weekday's digits followed by the time as four
// digits, so Wednesday 08:30 is 20830 and a missing weekday (-1) gives a negative value.
int dateValue(int day, int time)
{
    // The time is zero-padded to four digits before joining. So 00:03 on Monday (0) gives "00003",
    // which is 3, and Tuesday 07:05 gives 10705; within one day the values keep time order.
    return (QString::number(day) + QStringLiteral("%1").arg(time, 4, 10, QLatin1Char('0'))).toInt();
}

int timeValue(const QString& time)
{
    // A time that does not convert counts as 0, that is midnight.
    return ToInt32(time).value_or(0);
}

// The four-digit time of a date entry "08:00 ".
QString entryTime(const QString& entry)
{
    // Drops the colon and the trailing space: "08:00 " gives "0800".
    return entry.mid(0, 2) + entry.mid(3, 2);
}

} // namespace

float PlanTestMeanResult(const ResultStore& store, int16 testId, const QString& planId)
{
    float sum = 0;
    int count = 0;
    forEachPlanRun(store, testId, planId, [&](int run) {
        sum += store.StatRunResult(testId, run);
        ++count;
    });
    // With no run under the plan the mean is 0 instead of a division by zero.
    return count > 0 ? sum / float(count) : 0.0f;
}

int32 PlanTestTotalTime(const ResultStore& store, int16 testId, const QString& planId)
{
    int32 total = 0;
    forEachPlanRun(store, testId, planId, [&](int run) { total += store.StatRunDuration(testId, run); });
    return total;
}

std::vector<int> PositionsByResult(const std::vector<float>& means)
{
    std::vector<int> positions(means.size());
    std::iota(positions.begin(), positions.end(), 0);
    // stable_sort keeps ties in plan order: means {50, 20, 50} give positions {1, 0, 2}.
    std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
        return means[std::size_t(a)] < means[std::size_t(b)];
    });
    return positions;
}

QString OneDecimalText(double value, QChar separator)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // nearbyint under the default rounding mode rounds halves to even; 66.666 becomes 667 tenths
    // and prints "66.7".
    const double tenths = std::nearbyint(value * 10.0);
    // Also catches -0.0 from small negative values such as -0.04, so the text is never "-0"; NaN
    // and infinities already gave "0" above.
    if (tenths == 0.0)
        return QStringLiteral("0");
    QString text = QString::number(tenths / 10.0, 'f', 1);
    // A whole value prints as "80.0" and is cut to "80".
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    // The decimal point is swapped for the caller's separator only after the chop, because the
    // chop looks for ".".
    text.replace(QLatin1Char('.'), separator);
    return text;
}

QString MeanResultText(float mean, QChar separator)
{
    return OneDecimalText(double(mean), separator) + QStringLiteral(" %");
}

QString TotalTimeText(int32 seconds)
{
    // Negative totals show as "00:00"; 75 seconds give "01:15", and 6000 give "100:00".
    const int32 s = std::max<int32>(0, seconds);
    return QStringLiteral("%1:%2")
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString PassStatusText(int passesLeft)
{
    if (passesLeft <= 0)
        return QStringLiteral("passed");
    // The leading space is part of the text: 3 gives " 3 times to pass".
    return QStringLiteral(" ") + QString::number(passesLeft) + QStringLiteral(" times to pass");
}

std::optional<int16> PassesFromAnswer(const QString& answer)
{
    // The numeric check and the three-character limit come first, so "1000" is refused by its
    // length before any conversion.
    if (!ToDouble(answer) || answer.size() > 3)
        return std::nullopt;
    const auto n = ToInt16(answer);
    // Negative values and values past 999 ask again, as does anything ToInt16 does not accept.
    if (!n || *n < 0 || *n > 999)
        return std::nullopt;
    return n;
}

std::optional<float> TargetFromAnswer(const QString& answer)
{
    // Up to six characters, so "72.5" or "100" fit; the range is then 0 to 100 inclusive.
    if (answer.size() > 6)
        return std::nullopt;
    const auto v = ToSingle(answer);
    if (!v || *v < 0.0f || *v > 100.0f)
        return std::nullopt;
    return v;
}

QString NumberDefaultText(float value, QChar separator)
{
    QString text = SingleToText(value);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

bool ScheduleLists::empty() const
{
    // Only the dates count: an active schedule with no dates is empty.
    return std::all_of(days.begin(), days.end(), [](const QStringList& d) { return d.isEmpty(); });
}

void ScheduleLists::sort()
{
    // Entries are fixed-width "hh:mm ", so text order is time order.
    for (QStringList& d : days)
        d.sort(Qt::CaseSensitive);
}

ScheduleLists ScheduleListsFromString(const QString& s)
{
    ScheduleLists lists;
    // Without any ";" the result is the default, inactive and without dates, which covers the
    // empty string.
    const qsizetype first = s.indexOf(QLatin1Char(';'));
    if (first < 0)
        return lists;
    // The mode is the character just before the first ";"; anything but "1" there, or nothing at
    // all, means inactive.
    lists.active = first > 0 && s[first - 1] == QLatin1Char('1');
    int day = 0;
    qsizetype start = first + 1;
    for (qsizetype i = first + 1; i < s.size(); ++i) {
        if (!isSeparator(s[i]))
            continue;
        // A one-character token right after a ";" is a weekday digit; a non-digit there keeps the
        // previous day.
        if (i - 2 >= 0 && s[i - 2] == QLatin1Char(';')) {
            if (s[i - 1].isDigit())
                day = s[i - 1].digitValue();
        } else {
            // Any longer token is a time hhmm for the current day: "0930" becomes "09:30 ".
            const QString t = s.mid(start, i - start);
            // Times of a day outside 0..6 are dropped.
            if (day >= 0 && day <= 6)
                lists.days[std::size_t(day)].append(t.mid(0, 2) + QStringLiteral(":") + t.mid(2, 2)
                    + QStringLiteral(" "));
        }
        start = i + 1;
    }
    // Sorting restores time order whatever order the string held.
    lists.sort();
    return lists;
}

QString ScheduleStringFromLists(const ScheduleLists& lists)
{
    // All seven day groups are written even when empty, so an inactive schedule without dates is
    // "0;0;1;2;3;4;5;6;".
    QString s = lists.active ? QStringLiteral("1;") : QStringLiteral("0;");
    for (int d = 0; d < 7; ++d) {
        s += QString::number(d);
        for (const QString& entry : lists.days[std::size_t(d)])
            s += QStringLiteral(",") + entryTime(entry);
        s += QStringLiteral(";");
    }
    return s;
}

int IndexOfTimeInSchedule(const QString& schedule, int weekday, const QString& time, bool last)
{
    const int count = ScheduleDateCount(schedule);
    // With last, the count alone decides: -1 for a schedule without dates.
    if (last)
        return count - 1;
    // The first date whose weekday and hhmm text both match wins.
    for (int k = 0; k < count; ++k)
        if (GetScheduleDateDay(schedule, k) == weekday && GetScheduleDateTime(schedule, k) == time)
            return k;
    return -1;
}

int16 FreshNextDateIndex(const QString& oldSchedule, const ScheduleLists& lists, const QDateTime& now)
{
    const QString schedule = ScheduleStringFromLists(lists);
    // An unchanged schedule gives -1, so the index is left untouched.
    if (oldSchedule == schedule)
        return -1;
    const int today = WeekdayNumber(now.date());
    // The present as hhmm, so 14:05 gives 1405, the same form timeValue gives for entries.
    const int nowTime = now.time().hour() * 100 + now.time().minute();
    const int lastIndex = IndexOfTimeInSchedule(schedule, 0, QString(), true);
    // lastIndex is -1 when there are no dates; then the loops find no entry and -1 is returned.
    const int dateCount = lastIndex + 1;

    for (int d = 0; d < 7; ++d) {
        const QStringList& entries = lists.days[std::size_t(d)];
        for (int e = 0; e < entries.size(); ++e) {
            const int t = timeValue(entryTime(entries[e]));
            // An entry on today or a later weekday whose time of day is at or after the present
            // time of day returns the last date. Entries are visited in week order, so this is the
            // first such entry after all earlier spans were checked.
            if (d >= today && t >= nowTime)
                return int16(lastIndex);
            // The date that follows in the week, if any.
            int d2 = -1;
            QString next;
            if (e + 1 < entries.size()) {
                d2 = d;
                next = entries[e + 1];
            } else {
                // For a day's last entry, the next date is the first entry of the next weekday
                // that has any; none is looked for past the week's end.
                for (int k = d + 1; k < 7 && d2 < 0; ++k) {
                    if (!lists.days[std::size_t(k)].isEmpty()) {
                        d2 = k;
                        next = lists.days[std::size_t(k)].first();
                    }
                }
            }
            if (d2 >= 0) {
                // When the present lies between this date and the next one, the plan is put at
                // this date, found by its weekday and hhmm in the new string.
                if (IsNowBetweenDates(d, t, d2, timeValue(entryTime(next)), now))
                    return int16(IndexOfTimeInSchedule(schedule, d, entryTime(entries[e]), false));
                continue;
            }
            // This is a date with no later date in the week. The last date is chosen when this
            // date lies on or before today and either it is the only date or its time is not after
            // the present time.
            if (d <= today && (dateCount == 1 || t <= nowTime))
                return int16(lastIndex);
        }
    }
    return -1;
}

int16 KeptNextDateIndex(const QString& newSchedule, ScheduleMark mark, int16 current)
{
    auto valueOf = [&](int i) {
        return dateValue(GetScheduleDateDay(newSchedule, i), timeValue(GetScheduleDateTime(newSchedule, i)));
    };
    // Example: with dates Monday 08:00 (800) and Wednesday 09:30 (20930), the mark Tuesday 10:00
    // (11000) returns 0, and the mark Wednesday 09:30 itself returns 1.
    const int b = dateValue(mark.day, mark.time);
    int i = 0;
    // The loop stops when date i+1 does not exist, leaving i at the last index (0 for one date or
    // none).
    for (; GetScheduleDateDay(newSchedule, i + 1) >= 0; ++i) {
        const int a = valueOf(i);
        const int c = valueOf(i + 1);
        if (a <= b && b <= c)
            return int16(b == c ? i + 1 : i);
    }
    // A mark at or before both the last and the first date goes to the last date; a schedule
    // without dates keeps current.
    if (GetScheduleDateDay(newSchedule, 0) >= 0 && b <= valueOf(i) && b <= valueOf(0))
        return int16(i);
    return current;
}

RepeatBoxes RepeatBoxesFromMinutes(int32 minutes)
{
    const int32 days = minutes / 60 / 24;
    // Example: 1530 minutes give days "1", hours 25 - 24 = "1" and minutes "30".
    return { QString::number(days), QString::number(minutes / 60 - 24 * days), QString::number(minutes % 60) };
}

std::optional<int32> RepeatMinutesFromBoxes(RepeatBoxes& boxes)
{
    // Days must be numeric; only hours and minutes are defaulted.
    if (!ToDouble(boxes.days))
        return std::nullopt;
    if (!ToDouble(boxes.hours))
        boxes.hours = QStringLiteral("0");
    if (!ToDouble(boxes.minutes))
        boxes.minutes = QStringLiteral("0");
    const auto days = ToInt32(boxes.days);
    const auto hours = ToInt32(boxes.hours);
    const auto minutes = ToInt32(boxes.minutes);
    if (!days || !hours || !minutes || *days < 0 || *days > 365 || *hours < 0 || *hours > 23 || *minutes < 0
        || *minutes > 59)
        return std::nullopt;
    // Example: 2 days, 3 hours and 5 minutes give 2*1440 + 180 + 5 = 3065; the largest accepted
    // value, 365 days 23:59, gives 527039.
    return *days * 1440 + *hours * 60 + *minutes;
}

std::optional<QString> DateEntryFromTime(const QString& hours, const QString& minutes)
{
    // The length limit keeps each field to two characters.
    if (!ToDouble(hours) || !ToDouble(minutes) || hours.size() > 2 || minutes.size() > 2)
        return std::nullopt;
    const auto h = ToInt16(hours);
    const auto m = ToInt16(minutes);
    if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59)
        return std::nullopt;
    // Pads each field to two digits: 7 and 5 give "07:05 ", with the trailing space the lists use.
    return QStringLiteral("%1:%2 ").arg(*h, 2, 10, QLatin1Char('0')).arg(*m, 2, 10, QLatin1Char('0'));
}

QString ProposedExportFileName(const QString& planName)
{
    QString name = planName;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return name + QStringLiteral(".pln");
}

bool IsPlainFileName(const QString& name)
{
    // The empty name and the dot names would point at the folder itself or at its parent.
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

} // namespace cv
