#pragma once
// A plan file with one plan that has a schedule and an aptitude test, so that the plan
// tab shows all its buttons.
#include "training/PlanRecords.h"

#include <QByteArray>

namespace cv::test {

inline QByteArray samplePlanFile()
{
    TrainingPlan plan;
    plan.PlanID = QStringLiteral("12345678");
    plan.Name = QStringLiteral("A plan with a rather long name");
    plan.Schedule = QStringLiteral("1;0;1;2,1800;3;4;5;6;");
    plan.PassesRequired = 3;
    plan.RepeatMinutes = 4320;
    plan.NextDateIndex = -1;
    plan.CyclePosition = -1;
    PlanTest test;
    test.TestName = QStringLiteral("Acoustical Memory Test");
    test.TestID = 1;
    test.Target = 80;
    test.PassesLeft = 3;
    test.LastDateIndex = -1;
    plan.Tests = { test };
    return writePlanRecords({ plan });
}

} // namespace cv::test
