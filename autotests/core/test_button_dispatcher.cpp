// The button dispatcher: its routing table and what a click on each kind of id does.
#include "MessageBoxCapture.h"
#include "core/ProgramState.h"
#include "core/ui/ButtonDispatcher.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/StartupWindows.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using namespace cv;

namespace {

using C = ButtonCommand;

// Ids 1 to 25 map one to one onto the main-window commands in this order, all with window number
// 0; expected[id - 1] lines them up.
TEST(ButtonRoutes, MainWindowIds)
{
    const C expected[] = {
        C::Options,
        C::About,
        C::End,
        C::RunAptitudeTest,
        C::AptitudeDescription,
        C::RunKnowledgeTest,
        C::ParticipantMode,
        C::InstructorMode,
        C::PlanTrain,
        C::PlanNew,
        C::PlanDelete,
        C::PlanErase,
        C::PlanCopy,
        C::PlanRename,
        C::PlanImport,
        C::PlanExport,
        C::PlanAddTest,
        C::PlanRemoveTest,
        C::PlanSchedule,
        C::PlanTestOrder,
        C::PlanPasses,
        C::PlanTestGoal,
        C::PlanAdjustDate,
        C::KnowledgeDescription,
        C::PlanHelp,
    };
    for (int16 id = 1; id <= 25; ++id) {
        const ButtonRoute route = RouteOf(id);
        EXPECT_EQ(route.command, expected[id - 1]) << id;
        EXPECT_EQ(route.windowNumber, 0) << id;
    }
}

// For each window number n from 1 to 22, id n*100+1 is the pause and n*100+2 the exit, so 2002 is
// window 20's exit. Window 21 routes to close and connect instead. Every other id, including
// n*100+3 and the ids just outside these ranges, only resets buttons.
TEST(ButtonRoutes, WindowPairsAndResetOnlyIds)
{
    for (int16 n = 1; n <= 22; ++n) {
        const ButtonRoute pause = RouteOf(int16(n * 100 + 1));
        const ButtonRoute exit = RouteOf(int16(n * 100 + 2));
        EXPECT_EQ(pause.windowNumber, n);
        EXPECT_EQ(exit.windowNumber, n);
        EXPECT_EQ(pause.command, n == 21 ? C::ParticipantClose : C::RunWindowPause) << n;
        EXPECT_EQ(exit.command, n == 21 ? C::ParticipantConnect : C::RunWindowExit) << n;
        EXPECT_EQ(RouteOf(int16(n * 100 + 3)).command, C::ResetOnly) << n;
    }
    for (int16 id : { 0, -1, 26, 99, 100, 103, 150, 200, 2203, 2301, 2302, 32767 })
        EXPECT_EQ(RouteOf(id).command, C::ResetOnly) << id;

    // The table holds each routed id once, in order: 25 main-window ids and 22 pairs.
    const auto& routes = ButtonRoutes();
    EXPECT_EQ(routes.size(), 25u + 44u);
    std::set<int16> ids;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        EXPECT_NE(routes[i].command, C::ResetOnly);
        EXPECT_TRUE(ids.insert(routes[i].id).second);
        if (i > 0) {
            EXPECT_LT(routes[i - 1].id, routes[i].id);
        }
    }

    EXPECT_EQ(RunWindowName(1), QLatin1String("frmABQ"));
    EXPECT_EQ(RunWindowName(20), QLatin1String("frmKRe"));
    EXPECT_EQ(RunWindowName(21), QLatin1String("frmACClient"));
    EXPECT_EQ(RunWindowName(22), QLatin1String("frmSGT"));
    // Numbers past 22 have no name.
    EXPECT_TRUE(RunWindowName(23).isEmpty());
}

// Records every command the dispatcher runs.
struct Log {
    QStringList calls;
};

// Each override logs a short word instead of doing the work, so a test can compare the whole
// sequence of commands a run of clicks produced.
struct MainRecorder : MainWindowButtonCommands {
    explicit MainRecorder(Log& log)
        : m_log(log)
    {
    }
    void add(const QString& call) { m_log.calls.append(call); }
    void OpenOptions() override { add(QStringLiteral("options")); }
    void OpenAbout() override { add(QStringLiteral("about")); }
    void ExitProgram() override { add(QStringLiteral("exit")); }
    void RunTest(int16 type, int16 index) override { add(QStringLiteral("run %1 %2").arg(type).arg(index)); }
    void ShowTestDescription(int16 type, int16 index) override
    {
        add(QStringLiteral("describe %1 %2").arg(type).arg(index));
    }
    void cmdACClient_Click() override { add(QStringLiteral("client")); }
    void cmdACServer_Click() override { add(QStringLiteral("server")); }
    void cmdPlanTrainieren_Click() override { add(QStringLiteral("train")); }
    void cmdPlanNeu_Click() override { add(QStringLiteral("new")); }
    void cmdPlanEntfernen_Click() override { add(QStringLiteral("delete")); }
    void cmdPlanLeeren_Click() override { add(QStringLiteral("erase")); }
    void cmdPlanKopieren_Click() override { add(QStringLiteral("copy")); }
    void cmdUmbenennen_Click() override { add(QStringLiteral("rename")); }
    void cmdPlanImportieren_Click() override { add(QStringLiteral("import")); }
    void cmdPlanExportieren_Click() override { add(QStringLiteral("export")); }
    void cmdPlanTestNeu_Click() override { add(QStringLiteral("addtest")); }
    void cmdPlanTestEntfernen_Click() override { add(QStringLiteral("removetest")); }
    void cmdPlanSchedule_Click() override { add(QStringLiteral("schedule")); }
    void cmdPlanTestfolge_Click() override { add(QStringLiteral("order")); }
    void cmdPlanAnzBestehen_Click() override { add(QStringLiteral("passes")); }
    void cmdPlanTestZiel_Click() override { add(QStringLiteral("goal")); }
    void cmdPlanTerminAnpassen_Click() override { add(QStringLiteral("date")); }
    void JumpToText(int16 page, bool dontShow) override
    {
        // dontShow is logged as 1 or 0 so the jump's flag shows in the string.
        add(QStringLiteral("jump %1 %2").arg(page).arg(dontShow ? 1 : 0));
    }
    Log& m_log;
};

// m_n goes into each logged call, so the expected strings show which registered window received a
// pair's click.
struct RunRecorder : RunWindowButtonCommands {
    RunRecorder(Log& log, int16 n)
        : m_log(log)
        , m_n(n)
    {
    }
    void cmdPause_Click() override { m_log.calls.append(QStringLiteral("pause %1").arg(m_n)); }
    void cmdBeenden_Click() override { m_log.calls.append(QStringLiteral("end %1").arg(m_n)); }
    Log& m_log;
    int16 m_n;
};

struct ParticipantRecorder : ParticipantButtonCommands {
    explicit ParticipantRecorder(Log& log)
        : m_log(log)
    {
    }
    void cmdSchliessen_Click() override { m_log.calls.append(QStringLiteral("close")); }
    // The dispatcher checks this before running connect; ConnectOnlyWhileEnabled flips the field
    // to test both cases.
    bool cmdConnectEnabled() const override { return m_connectEnabled; }
    void cmdConnect_Click() override { m_log.calls.append(QStringLiteral("connect")); }
    Log& m_log;
    bool m_connectEnabled = true;
};

// The dispatcher and the program state are shared by the whole process. SetUp saves the selected
// test and type and swaps in a notice function that logs, and TearDown puts all three back.
// Otherwise a notice would open a real message box and one test's selection would leak into the
// next.
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedTest = program().SelectedTest;
        m_savedType = program().SelectedTestType;
        m_previousNotice = buttonDispatcher().setNotice(
            [this](const QString& text) { m_log.calls.append(QStringLiteral("notice: ") + text); });
        buttonDispatcher().setMainWindow(&m_main);
        buttonDispatcher().setParticipantWindow(&m_participant);
    }
    void TearDown() override
    {
        buttonDispatcher().setNotice(m_previousNotice);
        program().SelectedTest = m_savedTest;
        program().SelectedTestType = m_savedType;
    }
    QStringList clickAll(std::initializer_list<int16> ids)
    {
        // Clearing first means the result holds only these clicks' commands, in click order.
        m_log.calls.clear();
        for (int16 id : ids)
            ButtonClick(&m_window, id);
        return m_log.calls;
    }

    Log m_log;
    MainRecorder m_main { m_log };
    ParticipantRecorder m_participant { m_log };
    QWidget m_window;
    int16 m_savedTest = -1;
    int16 m_savedType = 0;
    ButtonDispatcher::NoticeFunction m_previousNotice;
};

// With test 7 of type 1 selected, id 4 runs it as type 0 and id 6 as type 1, both with the
// selected index. Ids 5 and 24 describe it with the selected type. Id 25 jumps to page 1072 with
// dontShow false.
TEST_F(Dispatcher, MainWindowCommands)
{
    program().SelectedTest = 7;
    program().SelectedTestType = 1;
    const QStringList expected = {
        QStringLiteral("options"),
        QStringLiteral("about"),
        QStringLiteral("exit"),
        QStringLiteral("run 0 7"),
        QStringLiteral("describe 1 7"),
        QStringLiteral("run 1 7"),
        QStringLiteral("client"),
        QStringLiteral("server"),
        QStringLiteral("train"),
        QStringLiteral("new"),
        QStringLiteral("delete"),
        QStringLiteral("erase"),
        QStringLiteral("copy"),
        QStringLiteral("rename"),
        QStringLiteral("import"),
        QStringLiteral("export"),
        QStringLiteral("addtest"),
        QStringLiteral("removetest"),
        QStringLiteral("schedule"),
        QStringLiteral("order"),
        QStringLiteral("passes"),
        QStringLiteral("goal"),
        QStringLiteral("date"),
        QStringLiteral("describe 1 7"),
        QStringLiteral("jump 1072 0"),
    };
    EXPECT_EQ(clickAll({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                  24, 25 }),
        expected);
}

// With no test selected (-1), ids 4 and 6 show the notice and start nothing. Ids 5 and 24 describe
// anyway, passing type 0 and index -1 through unchanged. Button 4 is hovered first, so its face
// shows the window's buttons were reset even though the command was refused.
TEST_F(Dispatcher, RunTestNeedsASelectionDescriptionDoesNot)
{
    CreateButton(4, 392, 546, QStringLiteral("Run test"), &m_window, &m_window, 180, 46);
    CreateButton(5, 600, 546, QStringLiteral("Detailed description"), &m_window, &m_window, 313, 46);
    ButtonHover(&m_window, 4);

    program().SelectedTest = -1;
    program().SelectedTestType = 0;
    const QString notice = QStringLiteral("notice: Please first select the test you want to run!");
    EXPECT_EQ(clickAll({ 4 }), QStringList { notice });
    EXPECT_EQ(FindButton(&m_window, 4)->faceColour(), QColor(89, 135, 214)) << "reset before the command";
    EXPECT_EQ(clickAll({ 6, 5, 24 }),
        (QStringList { notice, QStringLiteral("describe 0 -1"), QStringLiteral("describe 0 -1") }));
}

TEST_F(Dispatcher, TheProgramsNoticeIsAnInformationBox)
{
    buttonDispatcher().setNotice(m_previousNotice); // the program's own box
    program().SelectedTest = -1;
    // Id 6 with no selection is the refused case, so the only visible effect is the program's box.
    const test::SeenBox box = test::captureMessageBox([this] { ButtonClick(&m_window, 6); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.title, applicationTitle());
    EXPECT_EQ(box.text, QStringLiteral("Please first select the test you want to run!"));
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(m_log.calls.isEmpty()) << "nothing starts";
}

// Registering number 21 as a run window changes nothing: 2101 still reaches the participant
// recorder's close. 501 finds no window 5 and does nothing; an unregistered number does not fall
// back to another window.
TEST_F(Dispatcher, RunWindowPairsGoToTheirOwnWindow)
{
    RunRecorder abq(m_log, 1);
    RunRecorder mentalArithmetic(m_log, 20);
    buttonDispatcher().setRunWindow(1, &abq);
    buttonDispatcher().setRunWindow(20, &mentalArithmetic);
    buttonDispatcher().setRunWindow(21, &abq); // the participant window's number is not a run window

    EXPECT_EQ(clickAll({ 101, 2002, 102, 2001, 501, 2101 }),
        (QStringList { QStringLiteral("pause 1"), QStringLiteral("end 20"), QStringLiteral("end 1"),
            QStringLiteral("pause 20"), QStringLiteral("close") }));

    // Passing nullptr unregisters window 1, so its pair then does nothing.
    buttonDispatcher().setRunWindow(1, nullptr);
    EXPECT_TRUE(clickAll({ 101, 102 }).isEmpty());
    {
        RunRecorder shortLived(m_log, 5);
        buttonDispatcher().setRunWindow(5, &shortLived);
    }
    EXPECT_TRUE(clickAll({ 501, 502 }).isEmpty()) << "a destroyed window unregisters itself";
    // Window 20 is unregistered before mentalArithmetic goes out of scope.
    buttonDispatcher().setRunWindow(20, nullptr);
}

TEST_F(Dispatcher, ConnectOnlyWhileEnabled)
{
    EXPECT_EQ(clickAll({ 2102 }), QStringList { QStringLiteral("connect") });
    m_participant.m_connectEnabled = false;
    EXPECT_TRUE(clickAll({ 2102 }).isEmpty());
    EXPECT_EQ(clickAll({ 2101 }), QStringList { QStringLiteral("close") });
}

// Unrouted ids, including 150, which is itself a button here, run no command but still return
// every hovered button of the window to the normal face. Both buttons are hovered again before
// each click because the previous click reset them.
TEST_F(Dispatcher, UnroutedIdsOnlyReset)
{
    CreateButton(9, 0, 0, QStringLiteral("A"), &m_window, &m_window, 50, 20);
    CreateButton(150, 60, 0, QStringLiteral("B"), &m_window, &m_window, 50, 20);
    for (int16 id : { 0, 26, 100, 103, 150 }) {
        ButtonHover(&m_window, 9);
        ButtonHover(&m_window, 150);
        EXPECT_TRUE(clickAll({ id }).isEmpty()) << id;
        EXPECT_EQ(FindButton(&m_window, 9)->faceColour(), QColor(89, 135, 214)) << id;
        EXPECT_EQ(FindButton(&m_window, 150)->faceColour(), QColor(89, 135, 214)) << id;
    }
}

// With neither the main nor the participant window registered, a selected test still produces no
// command. This fixture never registers run window 1, so 101 does nothing either.
TEST_F(Dispatcher, NothingRegisteredDoesNothing)
{
    buttonDispatcher().setMainWindow(nullptr);
    buttonDispatcher().setParticipantWindow(nullptr);
    program().SelectedTest = 3;
    EXPECT_TRUE(clickAll({ 1, 3, 4, 25, 101, 2101, 2102 }).isEmpty());
}

} // namespace
