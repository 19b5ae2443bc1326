#include "RunContext.h"

#include "RunRoad.h"

#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/frmTools.h"
#include "joystick/JoystickBackend.h"
#include "platform/AudioPlayer.h"
#include "registry/TestRunner.h"

namespace cv {

RunMode RunContext::mode() const
{
    const RunFlags& f = flags();
    if (f.ACClientMode)
        return RunMode::Participant;
    if (f.ACConfigViewMode)
        return RunMode::View;
    if (f.ACServerMode)
        return RunMode::Instructor;
    if (f.PlanRunActive)
        return RunMode::Plan;
    return RunMode::Normal;
}

void RunContext::sendResult(const QString& message) const
{
    if (seminar.resultLinkOpen && seminar.resultLinkOpen() && seminar.sendResult)
        seminar.sendResult(message);
}

void RunContext::returnConfig(const QString& config) const
{
    if (seminar.returnConfig)
        seminar.returnConfig(config);
}

void RunContext::enableInstructorWindow() const
{
    if (seminar.enableInstructorWindow)
        seminar.enableInstructorWindow();
}

RunContext ProgramRunContext()
{
    RunContext c;
    c.flags = []() -> RunFlags& { return program().flags; };
    // The seminar supplies the mode part from its windows while they are loaded.
    c.seminar = SeminarRunModePart();
    c.selectedTest = [] { return program().SelectedTest; };
    c.book = [](int16 id, int16 seconds, float percent) { testRunner().BookResult(id, seconds, percent); };
    c.refreshDetails = [] {
        if (testRunner().hooks.UpdateTestDetails)
            testRunner().hooks.UpdateTestDetails();
    };
    c.runEndedWithoutResult = [] { testRunner().RunEndedWithoutResult(); };
    c.testFinished = [] { testRunner().TestFinished(); };
    c.activateMainWindow = [] { ActivateMainWindow(); };
    c.showMessage = [](QWidget* parent, const QString& text) { ShowRoadMessage(parent, text); };
    c.askYesNo = [](QWidget* parent, const QString& text) { return AskRoadQuestion(parent, text); };
    c.showPauseScreen = [] { ShowPauseScreen(); };
    c.unloadLater = [](QWidget* window) { frmTools::instance().unloadLater(window); };
    c.random = []() -> RandomSource& { return rng(); };
    c.sound = []() -> SoundOutput& { return soundOutput(); };
    c.clock = std::make_shared<SteadyMonotonicClock>();
    c.timers = std::make_shared<QtTimerFactory>();
    c.joystick = []() -> JoystickBackend& { return defaultJoystickBackend(); };
    c.joystickOn = [] { return mainSettings().JoystickOn; };
    c.joystickId = [] { return mainSettings().JoystickID; };
    return c;
}

} // namespace cv
