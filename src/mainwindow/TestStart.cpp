/*
 * Maps a list position to its start route and help page, and performs a start or opens a help page
 * only through TestStartServices. RunTest disables the main window and sets TestRunning before
 * dispatching. Every route re-enables the window on return, except a family that opened, whose
 * windows re-enable it.
 */
#include "TestStart.h"

#include "core/ProgramState.h"
#include "registry/TestTable.h"

namespace cv {

StartTarget StartTargetOf(int16 testType, int16 index, int16 testCount)
{
    if (testType == AptitudeList) {
        // Example: index 5 goes to family 5. A negative index, or one at or above
        // BuiltInAptitudeCount, goes to the add-on with that same id.
        if (index >= 0 && index < test_ids::BuiltInAptitudeCount)
            return { StartRoute::Family, index };
        return { StartRoute::Addon, index };
    }
    if (index >= 0 && index <= 2)
        return { StartRoute::Family, int16(test_ids::KRe + index) };
    // Example: with testCount 24, position 3 gives id 27.
    if (index == 3)
        return { StartRoute::ExternalProgram, int16(testCount + 3) };
    return { StartRoute::Addon, int16(testCount + index) };
}

int16 HelpPageOf(int16 testType, int16 index)
{
    // By test id, from the test table; the external knowledge program has none.
    const auto& tests = builtInTests();
    if (testType == AptitudeList)
        return index >= 0 && index < test_ids::BuiltInAptitudeCount ? tests[std::size_t(index)].helpPage : int16(0);
    if (testType == KnowledgeList)
        return index >= 0 && index < 3 ? tests[std::size_t(test_ids::KRe + index)].helpPage : int16(0);
    return 0;
}

void RunTest(ProgramState& state, const TestStartServices& services, int16 testType, int16 index)
{
    // A negative index means nothing is selected. A selection from the other list is refused as
    // well.
    if (index < 0 || state.SelectedTestType != testType) {
        services.notice(test_start_text::SelectFirst);
        return;
    }
    services.setMainWindowEnabled(false);
    state.flags.TestRunning = true;

    const StartTarget target = StartTargetOf(testType, index, state.TestCount);
    switch (target.route) {
    case StartRoute::Family:
        // The family's windows give the main window back when they close.
        if (services.openFamily(target.id))
            return;
        // The family could not be opened, so the run ends with nothing counted and the window is
        // re-enabled below.
        services.runEndedWithoutResult();
        break;
    case StartRoute::ExternalProgram:
        services.runExternalKnowledge();
        // The external program reports no result, so testFinished ends the run.
        services.testFinished();
        break;
    case StartRoute::Addon:
        services.runUpgradeTest(target.id);
        break;
    }
    services.setMainWindowEnabled(true);
}

void ShowTestDescription(const ProgramState& state, const TestStartServices& services, int16 testType,
    int16 testIndex, int16 pageType)
{
    // With pageType -1 only a negative index is refused. Otherwise the pressed page, the list and
    // the selection's list must all match.
    if (testIndex < 0 || (pageType >= 0 && (pageType != testType || state.SelectedTestType != pageType))) {
        services.notice(test_start_text::NoTestSelected);
        return;
    }
    const int16 page = HelpPageOf(testType, testIndex);
    // A page of 0 means the test has no help page.
    if (page == 0) {
        services.notice(test_start_text::NoDescription);
        return;
    }
    services.jumpToText(page);
}

} // namespace cv
