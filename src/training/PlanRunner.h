#pragma once
// Plan runs: "Resume training" starts the next due test of the selected plan through the
// test registry; the end of that run counts it against the test's goal, moves the plan
// through its cycles and training dates, stamps the times and saves the plans.
//
// A run counts only when it booked a new result (aptitude tests) or the user rates it
// (knowledge tests). A run that ends with nothing booked, or through the registry's
// RunEndedWithoutResult, ends the plan run without counting anything, so PlanRunActive
// never outlives its run.
#include "core/Types.h"

#include <functional>

namespace cv {

class PlanModel;
class ResultStore;
class TestRunner;
struct ProgramState;

class PlanRunner {
public:
    PlanRunner(PlanModel& model, ProgramState& state, TestRunner& runner, const ResultStore& store);

    // Installs HandlePlanTestResult and RunEndedWithoutResult on the registry's hooks
    // (an earlier RunEndedWithoutResult hook is still called after this one's).
    void installHooks();

    void StartNextPlanTest();
    // The end of a plan-test run; the registry's TestFinished calls it while
    // PlanRunActive is set.
    void HandlePlanTestResult();
    // Moves CyclePosition on and, at the end of a cycle, NextDateIndex.
    void AdvancePlanPosition();
    // The run ended without anything to count: the plan run ends, nothing changes.
    void EndPlanRunWithoutResult();

    bool planRunOpen() const { return m_open; }

private:
    // Clears the run state and gives the main window back.
    void closeRun();

    PlanModel& m_model;
    ProgramState& m_state;
    TestRunner& m_runner;
    const ResultStore& m_store;

    bool m_open = false; // a plan test was started and its end not yet handled
    int16 m_testId = -1; // the test id that was started
    int m_bookedBefore = 0; // its booked runs when it started
};

// The program's plan runner, on planModel(), program(), testRunner() and resultStore().
PlanRunner& planRunner();

// Wires the training plans into the program: the plan runner's hooks on the test runner,
// and CurrentPlanID as the plan id the result store books with every run.
void installTrainingPlans();

} // namespace cv
