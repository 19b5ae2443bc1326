#pragma once
// The two records of a training plan. Every field starts empty or 0, which is also what
// the plan file's reader starts from; NewPlan and NewPlanTest give the defaults of a
// plan or test the user creates.
#include "core/Types.h"

#include <QString>

#include <vector>

namespace cv {

struct PlanTest {
    int16 TestID = 0; // menu test id; set again from TestName at every load
    int16 Reserved1 = 0; // kept in memory and in the file, used by nothing
    QString ReservedText;
    int16 Reserved2 = 0;
    float Target = 0; // goal result in percent
    int16 PassesLeft = 0; // passes still needed; 0 = passed
    bool DoneInCycle = false; // already drawn in the current cycle of a random-order plan
    QString LastRunTime; // DDMMYYYYhhmmss of the latest run within the plan; "" = never
    int16 LastDateIndex = 0; // schedule date of the latest run; -1 = never
    QString TestName; // the test's English name

    bool operator==(const PlanTest&) const = default;
};

struct TrainingPlan {
    std::vector<PlanTest> Tests;
    QString PlanID;
    QString Name;
    QString Schedule; // schedule string, see Schedule.h
    bool RandomOrder = false;
    int16 PassesRequired = 0;
    int32 RepeatMinutes = 0; // a passed test is due again after this many minutes
    QString LastTrainingTime; // DDMMYYYYhhmmss of the latest plan-run result; "" = never
    int16 NextDateIndex = 0; // schedule date the plan is at; -1 = none yet
    int16 CyclePosition = 0; // progress through the current cycle; -1 = a new cycle starts

    bool operator==(const TrainingPlan&) const = default;

    int lastTestIndex() const { return int(Tests.size()) - 1; }
    bool hasTest(int index) const { return index >= 0 && index < int(Tests.size()); }
};

// Defaults of a plan the user creates (without its id and name).
inline constexpr int16 DefaultPassesRequired = 3;
inline constexpr int32 DefaultRepeatMinutes = 4320;
// Goal of a new aptitude test; knowledge tests get 0.
inline constexpr float DefaultAptitudeTarget = 80.0f;

} // namespace cv
