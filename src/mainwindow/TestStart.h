#pragma once
// Starting the test selected in one of the main window's two lists, and opening its
// help page. The dispatch tables are pure functions; RunTest and ShowTestDescription
// reach the rest of the program only through TestStartServices, so that they run
// without a window in tests.
#include "core/Types.h"

#include <QString>

#include <functional>

namespace cv {

struct ProgramState;

// The two lists: 0 the aptitude list (position = test id), 1 the knowledge list
// (position = test id - TestCount).
inline constexpr int16 AptitudeList = 0;
inline constexpr int16 KnowledgeList = 1;

enum class StartRoute {
    Family,          // OpenTest of the family with fixed id `id` (0 to 22)
    ExternalProgram, // the external knowledge program
    Addon,           // the add-on runner with test id `id`
};

struct StartTarget {
    StartRoute route = StartRoute::Addon;
    int16 id = -1;
    bool operator==(const StartTarget&) const = default;
};

// Where a start from position `index` of list `testType` goes. The aptitude list's 0 to
// 19 are families, every other position an add-on (even a negative one); the knowledge
// list's 0 to 2 are the families 20 to 22, 3 is the external program, every other
// position the add-on TestCount + index.
StartTarget StartTargetOf(int16 testType, int16 index, int16 testCount);

// The help page of a test, or 0 when it has none ("No detailed description available.").
int16 HelpPageOf(int16 testType, int16 index);

namespace test_start_text {
inline const QString SelectFirst = QStringLiteral("Please first select the test you want to run!");
inline const QString NoTestSelected = QStringLiteral("No test selected.");
inline const QString NoDescription = QStringLiteral("No detailed description available.");
} // namespace test_start_text

// What a start needs of the program. Every member must be set.
struct TestStartServices {
    std::function<void(bool enabled)> setMainWindowEnabled;
    // OpenTest of the family with that fixed id; false when the family is not built in.
    std::function<bool(int16 fixedId)> openFamily;
    // Runs the external knowledge program and returns when it has ended.
    std::function<void()> runExternalKnowledge;
    // The add-on runner (returns when the add-on has ended; ends the run itself).
    std::function<void(int16 testId)> runUpgradeTest;
    // Ends a run that has nothing to count (clears the run flags).
    std::function<void()> runEndedWithoutResult;
    // The end of a run that reports no result (clears TestRunning, hands a plan run on).
    std::function<void()> testFinished;
    // An information box with the program's title.
    std::function<void(const QString& text)> notice;
    // Shows a help page (switching to the help tab).
    std::function<void(int16 page)> jumpToText;
};

// Starts position `index` of list `testType`, pressed on that list's page. Only a test
// selected in that very list starts; otherwise the user is asked to select one.
void RunTest(ProgramState& state, const TestStartServices& services, int16 testType, int16 index);

// Opens the help page of the selected test. `pageType` is the list of the page whose
// button was pressed (-1 when no test page is shown): a selection from the other list
// counts as none.
void ShowTestDescription(const ProgramState& state, const TestStartServices& services, int16 testType,
    int16 testIndex, int16 pageType);

} // namespace cv
