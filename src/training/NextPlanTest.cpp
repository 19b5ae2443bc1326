/*
 * Decides, from a plan's stored state and a given moment, which of its tests are due and which one
 * a run should take next. GetLastRunTimestamp reorders a test's stored run time for
 * TimestampToDate, IsRepetitionDue measures the gap to now, IsPlanTestDue combines that with
 * PassesLeft, and the two pickers scan or draw among the due tests. Nothing here changes the plan,
 * and the caller supplies the clock reading.
 */
#include "NextPlanTest.h"

#include "core/Random.h"
#include "registry/TimeStamps.h"

#include <cstdlib>
#include <vector>

namespace cv {

QString GetLastRunTimestamp(const PlanTest& test)
{
    const QString& s = test.LastRunTime;
    if (s.isEmpty())
        return QString();
    // Taken by position: the year's last two digits (6..7), the month (2..3), the day (0..1), then
    // hhmmss (8..13); the century digits at 4..5 are dropped.
    return s.mid(6, 2) + s.mid(2, 2) + s.mid(0, 2) + s.mid(8, 6);
}

bool IsRepetitionDue(const TrainingPlan& plan, int testIndex, const QDateTime& now)
{
    if (!plan.hasTest(testIndex))
        return false;
    QString stamp = GetLastRunTimestamp(plan.Tests[std::size_t(testIndex)]);
    if (stamp.isEmpty())
        return true;
    const QDateTime last = TimestampToDate(stamp);
    // Minute boundaries between the two wall-clock times, as the calendar counts them.
    const qint64 minutes = last.date().daysTo(now.date()) * 1440
        + (now.time().hour() * 60 + now.time().minute()) - (last.time().hour() * 60 + last.time().minute());
    // Seconds play no part: a last run at 23:50 and now at 00:10 of the next day give 1*1440 + 10
    // - 1430 = 20 minutes.
    return std::llabs(minutes) >= qint64(plan.RepeatMinutes);
}

bool IsPlanTestDue(const TrainingPlan& plan, int testIndex, const QDateTime& now)
{
    if (!plan.hasTest(testIndex))
        return false;
    const bool repetitionDue = IsRepetitionDue(plan, testIndex, now);
    const int16 passesLeft = plan.Tests[std::size_t(testIndex)].PassesLeft;
    // Any negative PassesLeft fails both tests, whatever the repetition gives.
    return passesLeft > 0 || (passesLeft == 0 && repetitionDue);
}

int16 GetNextPlanTestInOrder(const TrainingPlan& plan, const QDateTime& now)
{
    const int last = plan.lastTestIndex();
    if (last < 0)
        return -1;
    const int position = plan.CyclePosition;
    // With CyclePosition -1 the first scan starts at 0 and the second one is empty; with five
    // tests and position 2 the order is 3, 4, 0, 1, 2, so the test at the position itself comes
    // last.
    for (int i = std::max(position + 1, 0); i <= last; ++i)
        if (IsPlanTestDue(plan, i, now))
            return int16(i);
    for (int i = 0; i <= std::min(position, last); ++i)
        if (IsPlanTestDue(plan, i, now))
            return int16(i);
    return -1;
}

int16 GetRandomPlanTest(const TrainingPlan& plan, const QDateTime& now)
{
    std::vector<int16> candidates;
    for (int i = 0; i <= plan.lastTestIndex(); ++i)
        if (IsPlanTestDue(plan, i, now) && !plan.Tests[std::size_t(i)].DoneInCycle)
            candidates.push_back(int16(i));
    if (candidates.empty())
        return -1;
    const int16 pick = RandomInteger(0, int16(candidates.size() - 1));
    // A pick outside 0..size-1 falls back to the first candidate.
    return pick >= 0 && std::size_t(pick) < candidates.size() ? candidates[std::size_t(pick)]
                                                              : candidates.front();
}

} // namespace cv
