/*
 * Builds the RunContext handed to test families. Nearly every member is a lambda that looks up the
 * program-wide state, test runner, settings or singleton when it is called, so a family sees their
 * current values instead of a copy taken here. Only the clock and timer factory are new objects
 * for each call.
 */
#include "ProgramRunContext.h"

#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/MessageBoxes.h"
#include "core/ui/StartupWindows.h"
#include "core/ui/frmTools.h"
#include "joystick/JoystickBackend.h"
#include "platform/AudioPlayer.h"
#include "registry/TestRunner.h"

namespace cv {

RunContext ProgramRunContext()
{
    RunContext c;
    c.flags = []() -> RunFlags& { return program().flags; };
    // The seminar supplies the mode part from its windows while they are loaded.
    c.seminar = SeminarRunModePart();
    c.selectedTest = [] { return program().SelectedTest; };
    c.book = [](int16 id, int16 seconds, float percent) { testRunner().BookResult(id, seconds, percent); };
    c.refreshDetails = [] {
        // The details hook may be unset, so it is tested before being called.
        if (testRunner().hooks.UpdateTestDetails)
            testRunner().hooks.UpdateTestDetails();
    };
    c.runEndedWithoutResult = [] { testRunner().RunEndedWithoutResult(); };
    c.testFinished = [] { testRunner().TestFinished(); };
    // Deliberately does nothing when a run asks to activate the main window.
    c.activateMainWindow = [] { };
    c.messageBox = [](QWidget* parent, BoxIcon icon, const QString& text) { ShowMessageBox(parent, icon, text); };
    c.questionBox = [](QWidget* parent, BoxIcon icon, const QString& text) { return AskYesNoBox(parent, icon, text); };
    c.showPauseScreen = [] { ShowPauseScreen(); };
    c.unloadLater = [](QWidget* window) { frmTools::instance().unloadLater(window); };
    c.random = []() -> RandomSource& { return rng(); };
    c.sound = []() -> SoundOutput& { return soundOutput(); };
    // These are the same clock and precise-timer factory types that ProgramStart uses when its
    // options give none.
    c.clock = std::make_shared<SteadyMonotonicClock>();
    c.timers = std::make_shared<QtTimerFactory>(SteadyNowNs);
    c.joystick = []() -> JoystickBackend& { return defaultJoystickBackend(); };
    c.joystickOn = [] { return mainSettings().JoystickOn; };
    c.joystickId = [] { return mainSettings().JoystickID; };
    return c;
}

} // namespace cv
