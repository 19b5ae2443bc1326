#pragma once
// Starting a test by id, aborting it, the end-of-run bookkeeping and the runs of add-on
// test modules. Every road that ends a run clears TestRunning and PlanRunActive; a plan
// run hands its result to the plan exactly once.
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace cv {

class FamilyTable;
class ResultStore;
struct AddonList;
struct ProgramState;

struct RunHooks {
    // The main window refreshes the selected test's details and chart.
    std::function<void()> UpdateTestDetails;
    // The training plan counts the run just ended against its target (and clears
    // PlanRunActive, enables the main window, saves the plans).
    std::function<void()> HandlePlanTestResult;
    // A run ended with nothing to count (no result from an add-on, a settings dialog
    // closed by its close box): the main window must become usable again.
    std::function<void()> RunEndedWithoutResult;
    // Runs an add-on program and returns when it has ended.
    std::function<void(const QString& program, const QStringList& arguments)> runAddon;
    // Runs the external knowledge program and returns when it has ended.
    std::function<void(const QString& program)> runExternalKnowledge;
    // Tells the user about a problem (a booked run that could not be written to disk).
    std::function<void(const QString& text)> notice;
};

// The kind of test behind an id of the current id space (with add-ons).
enum class TestKind { BuiltInAptitude, AptitudeAddon, BuiltInKnowledge, ExternalKnowledge, KnowledgeAddon, None };

class TestRunner {
public:
    TestRunner(ProgramState& state, FamilyTable& families, const AddonList& addons, ResultStore& store);

    RunHooks hooks;

    TestKind kindOf(int16 id) const;
    // The fixed id (the ids without add-ons) of a built-in test of the current id space;
    // -1 for add-ons and unknown ids.
    int16 fixedIdOf(int16 id) const;
    // The external knowledge program, in the program folder.
    QString externalKnowledgeProgram() const;

    // Sets TestRunning and starts the test: a family's OpenTest, an add-on, or the
    // external knowledge program. An unknown id starts nothing.
    void StartTest(int16 id);
    // Clears TestRunning, stops every timer of the run window and closes the family's
    // windows (fixed ids 0 to 22); nothing more for other ids.
    void AbortTest(int16 fixedId);
    // The end-of-run bookkeeping, the last step of every CloseTest.
    void TestFinished();
    // Ends a run that has nothing to count: clears both run flags and lets the main
    // window be used again.
    void RunEndedWithoutResult();
    // Runs an add-on, reads the result it leaves in its description file and books it.
    void RunUpgradeTest(int16 id);
    // Books a run into the result store; when the store cannot be written the user is
    // told (the run stays in memory and reaches the disk with the next save).
    bool BookResult(int16 id, int16 seconds, float percent);

private:
    ProgramState& m_state;
    FamilyTable& m_families;
    const AddonList& m_addons;
    ResultStore& m_store;
};

// Parses an add-on's "Result" value: percent ";" seconds (both "." and "," decimals;
// a field that does not convert is 0; seconds round half to even). Empty: no result.
struct AddonResult {
    float percent = 0;
    int16 seconds = 0;
};
bool ParseAddonResult(const QString& value, AddonResult& result);

// The program's runner, wired to the program-wide state, family table, add-ons and store.
TestRunner& testRunner();

} // namespace cv
