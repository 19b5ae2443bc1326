/*
 * Runs external programs and waits for them, either blocking or through a local event loop, and
 * passes sound playback on to soundOutput(). RunExternalModule wraps the wait: it sets the main
 * window state to {false, false} through the hooks, restores the earlier state afterwards, then
 * reports that the run ended.
 */
#include "ExternalPrograms.h"

#include "core/ProgramState.h"
#include "core/Random.h"
#include "platform/AudioPlayer.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace cv {

namespace {

constexpr int shortStartMs = 200;
constexpr int longStartMs = 2000;

// Runs a local event loop until the process has ended or `timeoutMs` has passed
// (negative: no limit). True when the process has ended.
bool waitLettingEventsThrough(QProcess& process, int timeoutMs)
{
    // Checked first because a process that has already ended emits no further stateChanged, and
    // the loop would otherwise run until the timeout or forever.
    if (process.state() == QProcess::NotRunning)
        return true;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::stateChanged, &loop, [&loop](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            loop.quit();
    });
    QTimer limit;
    if (timeoutMs >= 0) {
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(timeoutMs);
    }
    loop.exec();
    return process.state() == QProcess::NotRunning;
}

} // namespace

void ShellAndWait(
    const QString& program, const QStringList& arguments, bool ShortStart, bool NoDoEvents, bool NormalWindow)
{
    Q_UNUSED(NormalWindow);
    if (program.isEmpty())
        return;

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // A program that fails to start returns at once, without any waiting.
    if (!process.waitForStarted(-1))
        return;

    // The first wait depends on ShortStart. A short start blocks for 200 ms with no events
    // handled, while a long one lets events through for up to 2 s; either returns early when the
    // program ends. The rest of the wait then blocks when NoDoEvents is set and otherwise handles
    // events.
    if (ShortStart) {
        if (process.waitForFinished(shortStartMs))
            return;
    } else if (waitLettingEventsThrough(process, longStartMs)) {
        return;
    }

    if (NoDoEvents)
        process.waitForFinished(-1);
    else
        waitLettingEventsThrough(process, -1);
    // Should the wait have been cut short (the application is quitting), the process
    // object ends the program when it goes out of scope.
}

void ShowPauseScreen()
{
    // Waits with no events handled, so the program's windows do not respond until the pause
    // program exits.
    ShellAndWait(program().paths.PauseProgramPath, {}, true, true, true);
}

ExternalProgramHooks& externalProgramHooks()
{
    static ExternalProgramHooks hooks;
    return hooks;
}

void RunExternalModule(const QString& program, const QStringList& arguments)
{
    ExternalProgramHooks& hooks = externalProgramHooks();
    // Without a getter, the state restored afterwards is a default MainWindowState.
    const MainWindowState before = hooks.mainWindowState ? hooks.mainWindowState() : MainWindowState {};
    if (hooks.setMainWindowState)
        hooks.setMainWindowState({ false, false });

    ShellAndWait(program, arguments, false, false, false);

    if (hooks.setMainWindowState)
        hooks.setMainWindowState(before);

    if (hooks.externalRunEnded)
        hooks.externalRunEnded();
}

void PlaySoundPair(const QString& FirstFile, const QString& SecondFile)
{
    const float r = rng().next();
    // Picks the order at random: the given order when r * 2 truncates to 1, the swapped order
    // otherwise.
    if (static_cast<int>(r * 2.0f) == 1)
        soundOutput().playPair(FirstFile, SecondFile);
    else
        soundOutput().playPair(SecondFile, FirstFile);
}

void PlaySoundSync(const QString& path)
{
    soundOutput().playSync(path);
}

void PlaySoundAsync(const QString& path)
{
    soundOutput().play(path);
}

qint64 PlaySoundTimed(const QString& path)
{
    return soundOutput().playTimed(path);
}

} // namespace cv
