#include "ProgramRunContext.h"

#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/ui/StartupWindows.h"
#include "core/ui/frmTools.h"
#include "joystick/JoystickBackend.h"
#include "platform/AudioPlayer.h"
#include "registry/TestRunner.h"

#include <QMessageBox>
#include <QWidget>

namespace cv {

namespace {

QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int execBox(QWidget* parent, BoxIcon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(qtIcon(icon), applicationTitle(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

} // namespace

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
    c.activateMainWindow = [] { };
    c.messageBox = [](QWidget* parent, BoxIcon icon, const QString& text) {
        execBox(parent, icon, text, QMessageBox::Ok);
    };
    c.questionBox = [](QWidget* parent, BoxIcon icon, const QString& text) {
        return execBox(parent, icon, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    c.showPauseScreen = [] { ShowPauseScreen(); };
    c.unloadLater = [](QWidget* window) { frmTools::instance().unloadLater(window); };
    c.random = []() -> RandomSource& { return rng(); };
    c.sound = []() -> SoundOutput& { return soundOutput(); };
    c.clock = std::make_shared<SteadyMonotonicClock>();
    c.timers = std::make_shared<QtTimerFactory>(SteadyNowNs);
    c.joystick = []() -> JoystickBackend& { return defaultJoystickBackend(); };
    c.joystickOn = [] { return mainSettings().JoystickOn; };
    c.joystickId = [] { return mainSettings().JoystickID; };
    return c;
}

} // namespace cv
