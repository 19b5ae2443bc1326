/*
 * Runs the selected training plan one test at a time and books each run's outcome into the plan.
 * StartNextPlanTest picks the test, asks before starting one whose training date has not come, and
 * notes the result count before starting it through the test runner. The runner's hooks then end
 * the run with HandlePlanTestResult or EndPlanRunWithoutResult. HandlePlanTestResult rates the
 * run, changes PassesLeft, calls AdvancePlanPosition, stamps the times and saves. m_open, m_testId
 * and m_bookedBefore tie a start to its end, and closeRun resets them together with PlanRunActive
 * and PlanRunTestIndex.
 */
#include "PlanRunner.h"

#include "core/ProgramState.h"
#include "registry/ResultStore.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"
#include "training/PlanModel.h"
#include "training/Schedule.h"

namespace cv {

PlanRunner& planRunner()
{
    // A function-local static, built on the first call and bound for good to the other
    // program-wide objects.
    static PlanRunner runner(planModel(), program(), testRunner(), resultStore());
    return runner;
}

void installTrainingPlans()
{
    planRunner().installHooks();
    // The lambda reads CurrentPlanID each time the store books, so it gives the id as it is then,
    // not as it was here.
    resultStore().setPlanIdSource([] { return planModel().CurrentPlanID; });
}

PlanRunner::PlanRunner(PlanModel& model, ProgramState& state, TestRunner& runner, const ResultStore& store)
    : m_model(model)
    , m_state(state)
    , m_runner(runner)
    , m_store(store)
{
}

void PlanRunner::installHooks()
{
    // Replaces any earlier HandlePlanTestResult hook; only RunEndedWithoutResult is chained.
    m_runner.hooks.HandlePlanTestResult = [this] { HandlePlanTestResult(); };
    // The earlier hook is copied into the new lambda, so it is kept when the hook is overwritten,
    // and it runs after this runner's.
    std::function<void()> earlier = m_runner.hooks.RunEndedWithoutResult;
    m_runner.hooks.RunEndedWithoutResult = [this, earlier] {
        EndPlanRunWithoutResult();
        if (earlier)
            earlier();
    };
}

void PlanRunner::StartNextPlanTest()
{
    TrainingPlan* plan = m_model.selectedPlan();
    if (!plan || plan->Tests.empty())
        return;

    // -1 means that no test is due in the current cycle.
    m_model.PlanRunTestIndex
        = plan->RandomOrder ? m_model.GetRandomPlanTest() : m_model.GetNextPlanTestInOrder();
    if (m_model.PlanRunTestIndex == -1) {
        if (PlanPrompts* prompts = m_model.prompts())
            prompts->showMessage(
                QStringLiteral("At the moment there are no tests to practice because all tests have "
                               "been passed or the time till the next repetition hasn't past yet."),
                QString(), PlanPrompts::Icon::Information);
        return;
    }
    const PlanTest& test = plan->Tests[std::size_t(m_model.PlanRunTestIndex)];

    // The question defaults to No, and without prompts the run does not start. Nothing has been
    // changed yet at this point.
    if (!m_model.IsTrainingDateReached(m_model.PlanRunTestIndex)) {
        const QString question = QStringLiteral("The training date (") + NextTrainingDateCaption(*plan)
            + QStringLiteral(") for the next test (") + m_model.tests().name(test.TestID)
            + QStringLiteral(") hasn't occured yet. Would you like to continue anyway?");
        PlanPrompts* prompts = m_model.prompts();
        if (!prompts || !prompts->askYesNo(question, QString(), false))
            return;
    }

    m_model.CurrentPlanID = plan->PlanID;
    m_state.SelectedTest = test.TestID;
    // External tests leave the main window enabled; closeRun enables it again in every case.
    if (!m_model.tests().IsExternalTest(test.TestID))
        if (PlanView* view = m_model.view())
            view->setMainWindowEnabled(false);

    // Only a booking made by this run counts for it.
    m_open = true;
    m_testId = test.TestID;
    // The count before the run; HandlePlanTestResult rates the run only if this count has grown.
    m_bookedBefore = m_store.StatRunCount(test.TestID);
    // Set before the call: an add-on runs to its end, TestFinished included, inside it.
    m_state.flags.PlanRunActive = true;
    m_runner.StartTest(m_state.SelectedTest);
}

void PlanRunner::HandlePlanTestResult()
{
    // A TestFinished for a test not started here only clears PlanRunActive.
    if (!m_open) {
        EndPlanRunWithoutResult();
        return;
    }
    TrainingPlan* plan = m_model.selectedPlan();
    if (!plan) {
        EndPlanRunWithoutResult();
        return;
    }
    const int runIndex = m_model.PlanRunTestIndex;
    // If the run's index is no longer valid, the plan still advances and is stamped, but no test
    // is rated.
    PlanTest* test = plan->hasTest(runIndex) ? &plan->Tests[std::size_t(runIndex)] : nullptr;

    if (test) {
        bool passed = false;
        if (m_model.tests().isKnowledge(test->TestID)) {
            // Knowledge tests book nothing: the user rates the run.
            const QString question = QStringLiteral("There will be no statistics for the test '")
                + m_model.tests().name(test->TestID) + QStringLiteral("'.\n\n")
                + QStringLiteral(
                    "Are you satisfied by your result, so that the current test run shall< be rated as "
                    "successfully done?");
            PlanPrompts* prompts = m_model.prompts();
            // Without prompts, the run is rated as passed.
            passed = prompts ? prompts->askYesNo(question, QString(), true) : true;
        } else {
            const int booked = m_store.StatRunCount(test->TestID);
            if (test->TestID != m_testId || booked <= m_bookedBefore) {
                // Nothing new was booked (an incomplete run): an older result must not
                // be rated in its place.
                EndPlanRunWithoutResult();
                return;
            }
            // booked - 1 is the newest result. With Target 80, a result of 80 passes.
            passed = m_store.StatRunResult(test->TestID, booked - 1) >= test->Target;
        }
        // Example with PassesRequired 3 and PassesLeft 1: a pass gives 0 (it never goes below 0),
        // a fail gives 2 (it never goes above 3).
        if (passed) {
            if (test->PassesLeft > 0)
                --test->PassesLeft;
        } else if (test->PassesLeft < plan->PassesRequired) {
            ++test->PassesLeft;
        }
    }

    // Runs before DoneInCycle is set, so its count of free tests still includes this test.
    AdvancePlanPosition();
    if (plan->RandomOrder && test)
        test->DoneInCycle = true;
    // When a new cycle starts, every flag is cleared, including the one just set.
    if (plan->RandomOrder && plan->CyclePosition == -1)
        for (PlanTest& t : plan->Tests)
            t.DoneInCycle = false;

    plan->LastTrainingTime = m_model.now().toString(QStringLiteral("ddMMyyyyHHmmss"));
    if (test) {
        test->LastRunTime = plan->LastTrainingTime;
        // PlanRunDateIndex was set by AdvancePlanPosition to the date index before any step, so
        // this is the date the run belonged to.
        test->LastDateIndex = m_model.PlanRunDateIndex;
    }

    closeRun();
    m_model.SaveTrainingPlans();
    if (PlanView* view = m_model.view()) {
        view->ShowPlanTests();
        view->ShowPlanProperties();
    }
}

void PlanRunner::AdvancePlanPosition()
{
    TrainingPlan* plan = m_model.selectedPlan();
    if (!plan)
        return;
    // Counts the passed tests that have not been drawn yet; a random-order cycle ends that many
    // tests early.
    int passedAndFree = 0;
    for (const PlanTest& t : plan->Tests)
        if (t.PassesLeft == 0 && !t.DoneInCycle)
            ++passedAndFree;

    const int last = plan->lastTestIndex();
    const int position = plan->CyclePosition;
    const int runIndex = m_model.PlanRunTestIndex;
    // In order, with 4 tests (last 3) and position 0: run index 2 gives 2, and run index 3 gives
    // -1.
    if (!plan->RandomOrder) {
        if (position >= last)
            plan->CyclePosition = -1;
        else if (runIndex < last && runIndex > position)
            plan->CyclePosition = int16(runIndex);
        else
            plan->CyclePosition = -1;
    } else {
        // Random order, with 5 tests (last 4) and one passed free test: position 2 reaches 4-1-1=2
        // and gives -1, while position 1 gives 2.
        if (position >= last - 1 - passedAndFree)
            plan->CyclePosition = -1;
        else
            plan->CyclePosition = int16(position + 1);
    }

    m_model.PlanRunDateIndex = plan->NextDateIndex;
    if (plan->CyclePosition == -1) {
        const int next = int(plan->NextDateIndex) + 1;
        // Goes back to date 0 after the schedule's last date or beyond the int16 range.
        plan->NextDateIndex
            = (next > 32767 || GetScheduleDateDay(plan->Schedule, next) == -1) ? int16(0) : int16(next);
    }
}

void PlanRunner::EndPlanRunWithoutResult()
{
    // With neither a run nor the flag set, the views are not refreshed.
    if (!m_open && !m_state.flags.PlanRunActive)
        return;
    closeRun();
    if (PlanView* view = m_model.view()) {
        view->ShowPlanTests();
        view->ShowPlanProperties();
    }
}

void PlanRunner::closeRun()
{
    // The only place where all run state is reset together.
    m_open = false;
    m_testId = -1;
    m_state.flags.PlanRunActive = false;
    m_model.PlanRunTestIndex = -1;
    if (PlanView* view = m_model.view())
        view->setMainWindowEnabled(true);
}

} // namespace cv
