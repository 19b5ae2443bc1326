#pragma once
// Which tests of a plan are due and which one comes next.
//
// A test is due while it needs passes (PassesLeft > 0), and again once the plan's
// repetition interval has passed since its latest run in the plan (PassesLeft 0). A test
// with a negative PassesLeft is never due.
#include "core/Types.h"
#include "training/PlanTypes.h"

#include <QDateTime>
#include <QString>

namespace cv {

// The test's LastRunTime (DDMMYYYYhhmmss) as YYMMDDhhmmss; "" when it was never run.
QString GetLastRunTimestamp(const PlanTest& test);

// True when the test never ran in the plan, or when the minutes between its latest run
// and `now` (minute boundaries crossed, either direction) reach RepeatMinutes.
bool IsRepetitionDue(const TrainingPlan& plan, int testIndex, const QDateTime& now);
bool IsPlanTestDue(const TrainingPlan& plan, int testIndex, const QDateTime& now);

// The first due test after CyclePosition, then from the start up to CyclePosition;
// -1 when none is due.
int16 GetNextPlanTestInOrder(const TrainingPlan& plan, const QDateTime& now);
// A due test not yet drawn in this cycle, drawn with RandomInteger; -1 when none.
int16 GetRandomPlanTest(const TrainingPlan& plan, const QDateTime& now);

} // namespace cv
