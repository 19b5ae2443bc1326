/*
 * Maps drawn-button ids to commands and runs each command on whichever window object has
 * registered for it. A routing table sorted by id is built once, and RouteOf binary-searches it.
 * dispatch switches on the command: first over the run-window, participant and run-test commands,
 * then over the main-window commands, which need a registered main window. Registrations are raw
 * pointers; they are replaced by a later registration, removed by setRunWindow(nullptr), or
 * removed by the interfaces' destructors through forget. ButtonClick resets the window's buttons
 * before it dispatches.
 */
#include "core/ui/ButtonDispatcher.h"

#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/MessageBoxes.h"

#include <QApplication>

#include <algorithm>
#include <array>

namespace cv {

namespace {

// Indexed by window number minus 1: entry 0 is window 1 and entry 21 is window 22.
constexpr std::array<const char*, 22> RunWindowNames = {
    "frmABQ",
    "frmAkM",
    "frmBTr",
    "frmBGT",
    "frmDET",
    "frmFPT",
    "frmKur",
    "frmMIC",
    "frmMTC",
    "frmOWT",
    "frmRPT",
    "frmRMS",
    "frmSAd",
    "frmTOM",
    "frmViM",
    "frmPPT",
    "frmWRo",
    "frmWSu",
    "frmInS",
    "frmKRe",
    "frmACClient",
    "frmSGT",
};

std::vector<ButtonRoute> buildRoutes()
{
    using C = ButtonCommand;
    // These must stay in ascending id order, because RouteOf's binary search relies on the whole
    // table being sorted.
    std::vector<ButtonRoute> routes = {
        { 1, C::Options },
        { 2, C::About },
        { 3, C::End },
        { 4, C::RunAptitudeTest },
        { 5, C::AptitudeDescription },
        { 6, C::RunKnowledgeTest },
        { 7, C::ParticipantMode },
        { 8, C::InstructorMode },
        { 9, C::PlanTrain },
        { 10, C::PlanNew },
        { 11, C::PlanDelete },
        { 12, C::PlanErase },
        { 13, C::PlanCopy },
        { 14, C::PlanRename },
        { 15, C::PlanImport },
        { 16, C::PlanExport },
        { 17, C::PlanAddTest },
        { 18, C::PlanRemoveTest },
        { 19, C::PlanSchedule },
        { 20, C::PlanTestOrder },
        { 21, C::PlanPasses },
        { 22, C::PlanTestGoal },
        { 23, C::PlanAdjustDate },
        { 24, C::KnowledgeDescription },
        { 25, C::PlanHelp },
    };
    // Appends 101, 102, 201, 202 up to 2201, 2202, which carries the ascending order on after 25.
    // Window 21 gets the participant commands on 2101 and 2102 instead of Pause and Exit.
    for (int16 n = FirstRunWindowNumber; n <= LastRunWindowNumber; ++n) {
        if (n == ParticipantWindowNumber) {
            routes.push_back({ PauseButtonId(n), C::ParticipantClose, n });
            routes.push_back({ ExitButtonId(n), C::ParticipantConnect, n });
        } else {
            routes.push_back({ PauseButtonId(n), C::RunWindowPause, n });
            routes.push_back({ ExitButtonId(n), C::RunWindowExit, n });
        }
    }
    return routes;
}

void defaultNotice(const QString& text)
{
    // QApplication::activeWindow is null when no window of the application is active.
    ShowMessageBox(QApplication::activeWindow(), BoxIcon::Information, text);
}

} // namespace

const std::vector<ButtonRoute>& ButtonRoutes()
{
    // Built on the first call and kept for the rest of the program.
    static const std::vector<ButtonRoute> routes = buildRoutes();
    return routes;
}

ButtonRoute RouteOf(int16 id)
{
    const auto& routes = ButtonRoutes();
    // Finds the first route whose id is not less than id. For example, 301 finds {301,
    // RunWindowPause, 3}, while 26 lands on 101 and then fails the equality check.
    const auto it = std::lower_bound(routes.begin(), routes.end(), id,
        [](const ButtonRoute& route, int16 value) { return route.id < value; });
    if (it != routes.end() && it->id == id)
        return *it;
    // Unknown ids get ResetOnly with window number 0, so dispatch does nothing with them.
    return { id, ButtonCommand::ResetOnly, 0 };
}

QLatin1StringView RunWindowName(int16 windowNumber)
{
    if (windowNumber < FirstRunWindowNumber || windowNumber > LastRunWindowNumber)
        return {};
    // The range was checked above, so windowNumber - 1 lies in 0 to 21.
    return QLatin1StringView(RunWindowNames[std::size_t(windowNumber - 1)]);
}

MainWindowButtonCommands::~MainWindowButtonCommands()
{
    // The dispatcher holds raw pointers, so unregistering here keeps dispatch from calling a
    // destroyed object. The pointer compared is this base-class subobject, which is the pointer
    // that was registered.
    buttonDispatcher().forget(this);
}

RunWindowButtonCommands::~RunWindowButtonCommands()
{
    buttonDispatcher().forget(this);
}

ParticipantButtonCommands::~ParticipantButtonCommands()
{
    buttonDispatcher().forget(this);
}

ButtonDispatcher::ButtonDispatcher()
    : m_notice(defaultNotice)
{
}

void ButtonDispatcher::setMainWindow(MainWindowButtonCommands* commands)
{
    m_main = commands;
}

void ButtonDispatcher::setRunWindow(int16 windowNumber, RunWindowButtonCommands* commands)
{
    // Window 21 has its own slot (setParticipantWindow), so registering it here is ignored, as is
    // any number outside 1 to 22.
    if (windowNumber < FirstRunWindowNumber || windowNumber > LastRunWindowNumber
        || windowNumber == ParticipantWindowNumber)
        return;
    // A later registration of the same number replaces the earlier one.
    if (commands)
        m_runWindows[windowNumber] = commands;
    else
        m_runWindows.erase(windowNumber);
}

void ButtonDispatcher::setParticipantWindow(ParticipantButtonCommands* commands)
{
    m_participant = commands;
}

void ButtonDispatcher::forget(const void* commands)
{
    if (m_main == commands)
        m_main = nullptr;
    if (m_participant == commands)
        m_participant = nullptr;
    // Also removes the object from every run-window number it was registered under.
    std::erase_if(m_runWindows, [commands](const auto& entry) { return entry.second == commands; });
}

ButtonDispatcher::NoticeFunction ButtonDispatcher::setNotice(NoticeFunction notice)
{
    NoticeFunction previous = std::move(m_notice);
    // An empty function brings back the default message box. The previous function is returned so
    // a test can put it back.
    m_notice = notice ? std::move(notice) : NoticeFunction(defaultNotice);
    return previous;
}

void ButtonDispatcher::dispatch(int16 id)
{
    const ButtonRoute route = RouteOf(id);
    const ProgramState& state = program();
    using C = ButtonCommand;

    switch (route.command) {
    case C::ResetOnly:
        return;
    case C::RunWindowPause:
    case C::RunWindowExit: {
        const auto it = m_runWindows.find(route.windowNumber);
        // A run window that has not registered ignores its Pause and Exit ids.
        if (it == m_runWindows.end())
            return;
        if (route.command == C::RunWindowPause)
            it->second->cmdPause_Click();
        else
            it->second->cmdBeenden_Click();
        return;
    }
    case C::ParticipantClose:
        if (m_participant)
            m_participant->cmdSchliessen_Click();
        return;
    case C::ParticipantConnect:
        // Connect runs only while the participant window reports it as enabled; otherwise the
        // click is dropped.
        if (m_participant && m_participant->cmdConnectEnabled())
            m_participant->cmdConnect_Click();
        return;
    case C::RunAptitudeTest:
    case C::RunKnowledgeTest:
        // A negative SelectedTest means no test is chosen, and the notice is shown even with no
        // main window registered. RunTest receives test type 0 for the aptitude button and 1 for
        // the knowledge button.
        if (state.SelectedTest < 0) {
            m_notice(QStringLiteral("Please first select the test you want to run!"));
            return;
        }
        if (m_main)
            m_main->RunTest(route.command == C::RunAptitudeTest ? 0 : 1, state.SelectedTest);
        return;
    default:
        break;
    }

    // Every remaining command runs on the main window, and is dropped when there is none.
    MainWindowButtonCommands* main = m_main;
    if (!main)
        return;
    switch (route.command) {
    case C::Options:
        main->OpenOptions();
        break;
    case C::About:
        main->OpenAbout();
        break;
    case C::End:
        main->ExitProgram();
        break;
    case C::AptitudeDescription:
    case C::KnowledgeDescription:
        // Both description buttons pass the selected type and index unchanged, even when no test
        // is selected.
        main->ShowTestDescription(state.SelectedTestType, state.SelectedTest);
        break;
    case C::ParticipantMode:
        main->cmdACClient_Click();
        break;
    case C::InstructorMode:
        main->cmdACServer_Click();
        break;
    case C::PlanTrain:
        main->cmdPlanTrainieren_Click();
        break;
    case C::PlanNew:
        main->cmdPlanNeu_Click();
        break;
    case C::PlanDelete:
        main->cmdPlanEntfernen_Click();
        break;
    case C::PlanErase:
        main->cmdPlanLeeren_Click();
        break;
    case C::PlanCopy:
        main->cmdPlanKopieren_Click();
        break;
    case C::PlanRename:
        main->cmdUmbenennen_Click();
        break;
    case C::PlanImport:
        main->cmdPlanImportieren_Click();
        break;
    case C::PlanExport:
        main->cmdPlanExportieren_Click();
        break;
    case C::PlanAddTest:
        main->cmdPlanTestNeu_Click();
        break;
    case C::PlanRemoveTest:
        main->cmdPlanTestEntfernen_Click();
        break;
    case C::PlanSchedule:
        main->cmdPlanSchedule_Click();
        break;
    case C::PlanTestOrder:
        main->cmdPlanTestfolge_Click();
        break;
    case C::PlanPasses:
        main->cmdPlanAnzBestehen_Click();
        break;
    case C::PlanTestGoal:
        main->cmdPlanTestZiel_Click();
        break;
    case C::PlanAdjustDate:
        main->cmdPlanTerminAnpassen_Click();
        break;
    case C::PlanHelp:
        main->JumpToText(PlanHelpPage, false);
        break;
    default:
        break;
    }
}

ButtonDispatcher& buttonDispatcher()
{
    // One instance, created on first use.
    static ButtonDispatcher dispatcher;
    return dispatcher;
}

void ButtonClick(QWidget* window, int16 id)
{
    // Exception id 0 resets every button, the clicked one included, before the command runs. A
    // command such as the pause screen returns only when it ends, so the normal look holds
    // throughout.
    ResetButtons(window, 0);
    buttonDispatcher().dispatch(id);
}

} // namespace cv
