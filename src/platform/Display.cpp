/*
 * Switches the screen resolution by running xrandr -s WIDTHxHEIGHT, only in what looks like an X11
 * session.
 */
#include "Display.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace cv {

static bool onX11()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // A platform set to anything but xcb rules out X11; when it is unset, the display variables
    // decide.
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool SetDisplayResolution(int width, int height)
{
    if (width <= 0 || height <= 0 || !onX11())
        return false;
    const QString xrandr = QStandardPaths::findExecutable(QStringLiteral("xrandr"));
    if (xrandr.isEmpty())
        return false;
    QProcess process;
    process.start(xrandr, { QStringLiteral("-s"), QStringLiteral("%1x%2").arg(width).arg(height) });
    // An xrandr run that hangs is killed after five seconds and counts as a failure.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace cv
