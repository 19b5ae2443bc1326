#pragma once
// Everything the road of a run needs from the rest of the program, handed to each
// family's module when it is registered; no module reaches a global for these.
//
// - the mode: the program's run flags (normal, plan, participant, instructor, view),
//   the configuration received from the instructor and the way the result goes back;
//   the seminar supplies this part;
// - booking and the main window's details refresh, the ends of a run's road;
// - the main window (enabled and put in front) and the road's message boxes; a box
//   opened for a window holds that window's unload until the box is closed;
// - the devices: random source, monotonic clock, sound output, timer factory, the
//   joystick backend with the main settings' JoystickOn and JoystickID;
// - the pause screen and the deferred unload of a window.
//
// The application builds the program's context (app/ProgramRunContext.h); a test builds
// its own the same way and replaces only the devices.
#include "core/ui/MessageBoxes.h"
#include "core/MonotonicClock.h"
#include "core/RunTimer.h"

#include "core/Types.h"
#include "seminar/RunModePart.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace cv {

class JoystickBackend;
class RandomSource;
class SoundOutput;
struct RunFlags;

enum class RunMode { Normal, Plan, Participant, Instructor, View };

class RunContext {
public:
    // Mode.
    std::function<RunFlags&()> flags;
    RunModePart seminar;
    // Booking and the ends of the road.
    std::function<int16()> selectedTest;
    std::function<void(int16 id, int16 seconds, float percent)> book;
    std::function<void()> refreshDetails;
    std::function<void()> runEndedWithoutResult;
    std::function<void()> testFinished;
    // Windows. The main window enabled and in front (the application sets it).
    std::function<void()> activateMainWindow;
    // The boxes themselves, modal to `parent`, with the application's title: a message
    // with OK, a question with Yes and No (Dismissed when the program closed it). Use
    // showMessage and askYesNo.
    std::function<void(QWidget* parent, BoxIcon icon, const QString& text)> messageBox;
    std::function<BoxAnswer(QWidget* parent, BoxIcon icon, const QString& text)> questionBox;
    std::function<void()> showPauseScreen;
    std::function<void(QWidget*)> unloadLater;
    // Devices.
    std::function<RandomSource&()> random;
    std::function<SoundOutput&()> sound;
    std::shared_ptr<MonotonicClock> clock;
    std::shared_ptr<TimerFactory> timers;
    std::function<JoystickBackend&()> joystick;
    std::function<bool()> joystickOn;
    std::function<int16()> joystickId;

    RunMode mode() const;
    // A message box or question over `parent`; its window is not unloaded while the box
    // is open (an unload asked for meanwhile follows when it closes). A question closed
    // without an answer (an abort) is Dismissed: callers treat it as cancel.
    void showMessage(QWidget* parent, BoxIcon icon, const QString& text) const;
    BoxAnswer askYesNo(QWidget* parent, BoxIcon icon, const QString& text) const;
    // The participant's result goes to the instructor while connected.
    void sendResult(const QString& message) const;
    void returnConfig(const QString& config) const;
    void enableInstructorWindow() const;
};

} // namespace cv
