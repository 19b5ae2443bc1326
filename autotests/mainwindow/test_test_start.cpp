// Starting the selected test and opening its help page, with the program replaced by
// a recording of the calls.
#include "core/ProgramState.h"
#include "mainwindow/TestStart.h"
#include "testsupport.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace cv;

// Each case gives the type and index handed to StartTargetOf together with the test count and the
// route and id it must return. For example, type 1 index 2 gives Family 22, and type 1 index 3
// gives the external program with id 23.
TEST(TestStart, DispatchTables)
{
    struct Case {
        int16 type, index, testCount;
        StartTarget target;
    };
    const Case cases[] = {
        { 0, 0, 20, { StartRoute::Family, 0 } },
        { 0, 7, 20, { StartRoute::Family, 7 } },
        { 0, 19, 20, { StartRoute::Family, 19 } },
        { 0, 20, 21, { StartRoute::Addon, 20 } },
        { 0, -1, 20, { StartRoute::Addon, -1 } },
        { 1, 0, 20, { StartRoute::Family, 20 } }, // mental arithmetic, not the first link shown
        { 1, 1, 21, { StartRoute::Family, 21 } },
        { 1, 2, 21, { StartRoute::Family, 22 } },
        { 1, 3, 20, { StartRoute::ExternalProgram, 23 } },
        { 1, 4, 21, { StartRoute::Addon, 25 } },
    };
    // The streamed type and index name the failing row, since the cases carry no names.
    for (const Case& c : cases)
        EXPECT_EQ(StartTargetOf(c.type, c.index, c.testCount), c.target) << c.type << "/" << c.index;
}

// A result of 0 means the test has no help page; DetailedDescription below shows such a test
// reporting NoDescription instead of jumping.
TEST(TestStart, HelpPages)
{
    EXPECT_EQ(HelpPageOf(0, 0), 1014);
    EXPECT_EQ(HelpPageOf(0, 7), 1013) << "optical perception has a page of its own";
    EXPECT_EQ(HelpPageOf(0, 10), 1028);
    EXPECT_EQ(HelpPageOf(0, 19), 1040);
    EXPECT_EQ(HelpPageOf(0, 20), 0);
    EXPECT_EQ(HelpPageOf(1, 0), 1030);
    EXPECT_EQ(HelpPageOf(1, 2), 1053);
    EXPECT_EQ(HelpPageOf(1, 3), 0);
}

namespace {
// Every service is a lambda that appends a line to log, so each test compares the whole order of
// calls. openFamily succeeds only for the ids in builtFamilies; any other id returns false without
// logging.
struct Starts : ::testing::Test {
    ProgramState state;
    QStringList log;
    bool mainEnabled = true;
    std::vector<int16> builtFamilies = { 0, 20 };
    TestStartServices services;

    void SetUp() override
    {
        services.setMainWindowEnabled = [this](bool on) {
            mainEnabled = on;
            log << (on ? QStringLiteral("enable") : QStringLiteral("disable"));
        };
        services.openFamily = [this](int16 id) {
            if (std::find(builtFamilies.begin(), builtFamilies.end(), id) == builtFamilies.end())
                return false;
            // The line records TestRunning at the moment the family opens, so "running=1" shows
            // the flag was already set before openFamily ran.
            log << QStringLiteral("open %1 running=%2").arg(id).arg(state.flags.TestRunning);
            return true;
        };
        services.runExternalKnowledge = [this] { log << QStringLiteral("external"); };
        services.runUpgradeTest = [this](int16 id) {
            log << QStringLiteral("addon %1").arg(id);
            state.flags.TestRunning = false;
        };
        services.runEndedWithoutResult = [this] {
            log << QStringLiteral("nothing");
            // The tests expect TestRunning to be false after this runs.
            state.flags.endRun();
        };
        services.testFinished = [this] {
            log << QStringLiteral("finished");
            state.flags.TestRunning = false;
        };
        services.notice = [this](const QString& text) { log << text; };
        services.jumpToText = [this](int16 page) { log << QStringLiteral("page %1").arg(page); };
    }
    // RunTest and ShowTestDescription also take a type and index as arguments, so a test can make
    // them differ from the stored selection.
    void select(int16 type, int16 index)
    {
        state.SelectedTestType = type;
        state.SelectedTest = index;
    }
};
} // namespace

TEST_F(Starts, FamilyStartKeepsTheMainWindowDisabled)
{
    select(0, 0);
    // The expected log is "disable", then the family opening with the run flag set. No "enable"
    // follows because the family's windows take over.
    RunTest(state, services, 0, 0);
    EXPECT_EQ(log, QStringList({ QStringLiteral("disable"), QStringLiteral("open 0 running=1") }));
    EXPECT_FALSE(mainEnabled) << "the family's windows give it back";
    EXPECT_TRUE(state.flags.TestRunning);
}

TEST_F(Starts, MissingFamilyLeavesTheMainWindowUsable)
{
    select(0, 5);
    // Family 5 is not in builtFamilies, so openFamily fails. The run then ends through
    // runEndedWithoutResult and the main window is enabled again.
    RunTest(state, services, 0, 5);
    EXPECT_EQ(log, QStringList({ QStringLiteral("disable"), QStringLiteral("nothing"), QStringLiteral("enable") }));
    EXPECT_TRUE(mainEnabled);
    EXPECT_FALSE(state.flags.TestRunning);
}

TEST_F(Starts, ProgramsEndTheirRunAndEnableTheMainWindow)
{
    // With TestCount 21, the dispatch table routes type 0 index 20 to Addon 20 and not to a
    // family.
    state.TestCount = 21;
    select(0, 20);
    RunTest(state, services, 0, 20);
    EXPECT_EQ(log, QStringList({ QStringLiteral("disable"), QStringLiteral("addon 20"), QStringLiteral("enable") }));

    log.clear();
    select(1, 4);
    RunTest(state, services, 1, 4);
    EXPECT_EQ(log, QStringList({ QStringLiteral("disable"), QStringLiteral("addon 25"), QStringLiteral("enable") }));

    log.clear();
    select(1, 3);
    // The external program gives no result, so testFinished follows it and clears TestRunning
    // before the window is enabled.
    RunTest(state, services, 1, 3);
    EXPECT_EQ(log,
        QStringList({ QStringLiteral("disable"), QStringLiteral("external"), QStringLiteral("finished"),
            QStringLiteral("enable") }));
    EXPECT_FALSE(state.flags.TestRunning) << "the external program reports nothing: its run has ended";
    EXPECT_TRUE(mainEnabled);
}

TEST_F(Starts, OnlyASelectionOfTheSameListStarts)
{
    // An aptitude selection never starts from the knowledge page, and vice versa.
    select(0, 0);
    // Each of these three calls logs only the SelectFirst notice. Nothing is disabled, so
    // mainEnabled stays true.
    RunTest(state, services, 1, 0);
    select(1, 2);
    RunTest(state, services, 0, 2);
    select(0, -1);
    RunTest(state, services, 0, -1);
    EXPECT_EQ(log, QStringList(3, test_start_text::SelectFirst));
    EXPECT_TRUE(mainEnabled);
    EXPECT_FALSE(state.flags.TestRunning);
}

// The last argument names the page's list. Expected log: (0,7,0) jumps to 1013, (0,20,0) and
// (1,3,1) have no page, and a list mismatch or an index of -1 gives NoTestSelected.
TEST_F(Starts, DetailedDescription)
{
    select(0, 7);
    ShowTestDescription(state, services, 0, 7, 0);
    select(0, 20);
    ShowTestDescription(state, services, 0, 20, 0);
    select(1, 1);
    ShowTestDescription(state, services, 1, 1, 1);
    ShowTestDescription(state, services, 1, 3, 1);
    ShowTestDescription(state, services, 1, 1, 0); // knowledge selection, aptitude page
    select(0, -1);
    ShowTestDescription(state, services, 0, -1, 0);
    select(1, -1);
    ShowTestDescription(state, services, 1, -1, -1);
    EXPECT_EQ(log,
        QStringList({ QStringLiteral("page 1013"), test_start_text::NoDescription, QStringLiteral("page 1031"),
            test_start_text::NoDescription, test_start_text::NoTestSelected, test_start_text::NoTestSelected,
            test_start_text::NoTestSelected }));
}
