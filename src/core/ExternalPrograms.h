#pragma once
// Starting programs and waiting for them, the pause screen, external knowledge and add-on
// programs, and the sound helpers the tests call.
//
// Programs are started with an argument list, never through a shell. A started program
// counts as "having its window" for as long as its process runs: the wait ends when the
// process has ended.
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace cv {

// Starts `program` with `arguments` and returns when it has ended; returns at once when
// it cannot be started. No time limit.
//  - ShortStart: the first 200 ms of the wait let no event through; otherwise the first
//    2 s let events through, whatever NoDoEvents says.
//  - NoDoEvents: after that start delay the wait lets nothing through: no timer fires,
//    no input or socket event is handled, nothing repaints. A Qt timer that fell due
//    meanwhile ticks once afterwards. Without it the wait runs a local event loop, so
//    timers, sockets and other windows keep working (handlers may be re-entered).
//  - NormalWindow: the program decides its own window state on this platform; kept so
//    that callers state what they want.
// The wait ends as soon as the program ends, also within the start delay.
void ShellAndWait(const QString& program, const QStringList& arguments, bool ShortStart, bool NoDoEvents,
    bool NormalWindow);

// Runs the pause program (program().paths.PauseProgramPath) and returns when it has
// ended; nothing else of this program runs meanwhile.
void ShowPauseScreen();

// Visibility and enabled state of the main window.
struct MainWindowState {
    bool visible = true;
    bool enabled = true;
};

// What RunExternalModule needs of the windows. The windows fill these in when they
// exist; an empty hook does nothing.
struct ExternalProgramHooks {
    std::function<MainWindowState()> mainWindowState;
    std::function<void(const MainWindowState&)> setMainWindowState;
    // After the program has ended and the main window has its state back (the seminar's
    // participant window reports the run).
    std::function<void()> externalRunEnded;
};

ExternalProgramHooks& externalProgramHooks();

// Runs an external program (the knowledge program) while the main window is hidden and
// disabled, then gives the main window back its former state and calls
// externalRunEnded. Changes no run-state flag.
void RunExternalModule(const QString& program, const QStringList& arguments = {});

// Starts two sounds together without waiting. One draw of the program-wide generator
// decides which is started first (r * 2 >= 1: FirstFile first).
void PlaySoundPair(const QString& FirstFile, const QString& SecondFile);

// Plays a WAV file and returns when it has ended (a missing file returns at once).
void PlaySoundSync(const QString& path);
// Starts a WAV file and returns at once.
void PlaySoundAsync(const QString& path);
// Starts a WAV file, returns at once and tells how many milliseconds it plays (0 when
// missing, or when the sound output could only play it to its end before returning).
qint64 PlaySoundTimed(const QString& path);

} // namespace cv
