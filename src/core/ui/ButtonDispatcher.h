#pragma once
// The one place that knows the command behind every drawn-button id. Windows forward a
// click with the id (ButtonClick); the dispatcher resets the window's buttons and runs
// the command on the single instance of the window that owns the id, whichever window
// the click came from.
//
// Ids: 1 to 25 belong to the main window; n * 100 + 1 and n * 100 + 2 are the Pause and
// Exit buttons of run window n (1 to 22), except n = 21, the participant window, whose
// pair is close (2101) and connect (2102). Every other id only resets.
//
// The windows behind the commands register themselves: the main window with
// setMainWindow, each run window with setRunWindow on load, the participant window with
// setParticipantWindow. An interface unregisters itself when it is destroyed. A command
// whose window is not registered does nothing.
#include "core/Types.h"

#include <QLatin1StringView>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace cv {

enum class ButtonCommand {
    ResetOnly, // nothing after the reset
    Options,
    About,
    End,
    RunAptitudeTest,
    AptitudeDescription,
    RunKnowledgeTest,
    ParticipantMode,
    InstructorMode,
    PlanTrain,
    PlanNew,
    PlanDelete,
    PlanErase,
    PlanCopy,
    PlanRename,
    PlanImport,
    PlanExport,
    PlanAddTest,
    PlanRemoveTest,
    PlanSchedule,
    PlanTestOrder,
    PlanPasses,
    PlanTestGoal,
    PlanAdjustDate,
    KnowledgeDescription,
    PlanHelp,
    RunWindowPause,
    RunWindowExit,
    ParticipantClose,
    ParticipantConnect,
};

struct ButtonRoute {
    int16 id = 0;
    ButtonCommand command = ButtonCommand::ResetOnly;
    int16 windowNumber = 0; // run or participant window number; 0 for the main window
};

// Window numbers of the ids n * 100 + 1 and n * 100 + 2.
inline constexpr int16 FirstRunWindowNumber = 1;
inline constexpr int16 LastRunWindowNumber = 22;
inline constexpr int16 ParticipantWindowNumber = 21;
inline constexpr int16 ParticipantCloseId = 2101;
inline constexpr int16 ParticipantConnectId = 2102;
// The training-plan help page that "Help" shows.
inline constexpr int16 PlanHelpPage = 1072;

constexpr int16 PauseButtonId(int16 windowNumber)
{
    return int16(windowNumber * 100 + 1);
}
constexpr int16 ExitButtonId(int16 windowNumber)
{
    return int16(windowNumber * 100 + 2);
}

// The routing table: every id that does more than reset, ordered by id.
const std::vector<ButtonRoute>& ButtonRoutes();
// The route of an id; ResetOnly for ids that have none.
ButtonRoute RouteOf(int16 id);
// Name of window n ("frmABQ" ... "frmSGT"), empty outside 1 to 22.
QLatin1StringView RunWindowName(int16 windowNumber);

// Commands of the main window, ids 1 to 25.
class MainWindowButtonCommands {
public:
    virtual ~MainWindowButtonCommands();
    // 1: load the options dialog, disable the main window, show the dialog in front.
    virtual void OpenOptions() { }
    // 2: load the about box, show it in front, then disable the main window.
    virtual void OpenAbout() { }
    // 3
    virtual void ExitProgram() { }
    // 4 and 6, only with a test selected.
    virtual void RunTest(int16 testType, int16 index) { (void)testType, (void)index; }
    // 5 and 24, unchecked.
    virtual void ShowTestDescription(int16 testType, int16 testIndex) { (void)testType, (void)testIndex; }
    virtual void cmdACClient_Click() { }
    virtual void cmdACServer_Click() { }
    virtual void cmdPlanTrainieren_Click() { }
    virtual void cmdPlanNeu_Click() { }
    virtual void cmdPlanEntfernen_Click() { }
    virtual void cmdPlanLeeren_Click() { }
    virtual void cmdPlanKopieren_Click() { }
    virtual void cmdUmbenennen_Click() { }
    virtual void cmdPlanImportieren_Click() { }
    virtual void cmdPlanExportieren_Click() { }
    virtual void cmdPlanTestNeu_Click() { }
    virtual void cmdPlanTestEntfernen_Click() { }
    virtual void cmdPlanSchedule_Click() { }
    virtual void cmdPlanTestfolge_Click() { }
    virtual void cmdPlanAnzBestehen_Click() { }
    virtual void cmdPlanTestZiel_Click() { }
    virtual void cmdPlanTerminAnpassen_Click() { }
    // 25: switches to the help pages and shows the page.
    virtual void JumpToText(int16 pictureBoxIndex, bool dontShowTexts)
    {
        (void)pictureBoxIndex, (void)dontShowTexts;
    }
};

// Pause and Exit of a run window.
class RunWindowButtonCommands {
public:
    virtual ~RunWindowButtonCommands();
    // Runs the pause screen; returns when it has ended.
    virtual void cmdPause_Click() { }
    // Ends the run early through the window's evaluation.
    virtual void cmdBeenden_Click() { }
};

// Close and connect of the participant window.
class ParticipantButtonCommands {
public:
    virtual ~ParticipantButtonCommands();
    virtual void cmdSchliessen_Click() { }
    // The connect command is enabled until a connection stands.
    virtual bool cmdConnectEnabled() const { return true; }
    virtual void cmdConnect_Click() { }
};

class ButtonDispatcher {
public:
    ButtonDispatcher();

    void setMainWindow(MainWindowButtonCommands* commands);
    // Registers run window n (1 to 22, not 21); nullptr unregisters.
    void setRunWindow(int16 windowNumber, RunWindowButtonCommands* commands);
    void setParticipantWindow(ParticipantButtonCommands* commands);
    // Drops every registration of the object.
    void forget(const void* commands);

    // Shows a notice (information icon, OK, the application's title). Tests replace it.
    using NoticeFunction = std::function<void(const QString& text)>;
    NoticeFunction setNotice(NoticeFunction notice);

    // Runs the command of the id (step 2 of ButtonClick; no reset).
    void dispatch(int16 id);

private:
    MainWindowButtonCommands* m_main = nullptr;
    std::map<int16, RunWindowButtonCommands*> m_runWindows;
    ParticipantButtonCommands* m_participant = nullptr;
    NoticeFunction m_notice;
};

// The program-wide dispatcher.
ButtonDispatcher& buttonDispatcher();

// Every drawn button of `window` back to the normal look, then the command of `id`.
void ButtonClick(QWidget* window, int16 id);

} // namespace cv
