#pragma once
// The weekly schedule of a plan and the date logic built on it.
//
// Schedule string: a mode character and ";" ("1;" by schedule, "0;" on demand), then
// seven day groups for Monday (0) to Sunday (6): the day digit, "," and hhmm for each
// training date of the day, and ";". Example: "1;0,0800,1730;1;2,1200;3;4;5;6;". The
// empty text of a new plan is on demand without dates. The dates are numbered from 0
// in string order. Weekdays are 0 = Monday ... 6 = Sunday.
//
// Everything here reads the plan it is given and the moment `now` it is given; nothing
// changes the plan.
#include "core/Types.h"
#include "training/PlanTypes.h"

#include <QDateTime>
#include <QString>

namespace cv {

// Weekday 0..6 of date n, or -1 when the schedule has no date n.
int16 GetScheduleDateDay(const QString& schedule, int n);
// The four-character time text of date n, or "" when there is no date n.
QString GetScheduleDateTime(const QString& schedule, int n);
// The number of dates in the schedule.
int ScheduleDateCount(const QString& schedule);
// True when the plan trains by schedule (the first character is "1").
bool IsScheduleActive(const QString& schedule);

// "Monday" ... "Sunday"; "" outside 0..6.
QString WeekdayName(int day);
// "9:30" for "0930"; "ERROR" when the time is not a number.
QString ScheduleTimeText(const QString& time);
// "Monday, 9:30 " (with the trailing blank); "" for a weekday outside 0..6.
QString ScheduleDateText(int day, const QString& time);

// Weekday of a date, 0 = Monday.
int WeekdayNumber(const QDate& date);

// The schedule date the plan's next test belongs to; -1 when the plan has no tests.
int16 GetNextTrainingDateIndex(const TrainingPlan& plan);
// The next training date as the properties panel shows it: "(none)" for a plan on
// demand, "" when there is no such date.
QString NextTrainingDateCaption(const TrainingPlan& plan);

// YYMMDDhhmm00 of the latest day (today included) with the weekday of the test's last
// training date, with that date's time; "" when the test has none.
QString GetLastDateTimestamp(const TrainingPlan& plan, int testIndex, const QDateTime& now);

// True when the test may start without asking: always for a plan on demand; for a plan
// by schedule when, going forward through the week from the test's last training date,
// the next training date lies before `now`.
bool IsTrainingDateReached(const TrainingPlan& plan, int testIndex, const QDateTime& now);

// True when now's weekday and time hhmm lie from (day1, time1) to (day2, time2), both
// included. The window never wraps over the end of the week.
bool IsNowBetweenDates(int day1, int time1, int day2, int time2, const QDateTime& now);

} // namespace cv
