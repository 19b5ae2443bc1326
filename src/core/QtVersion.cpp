/*
 * Compares the running Qt version with the build's version by major and minor number only, and
 * builds the error text when they differ.
 */
#include "QtVersion.h"

#include <QStringList>

namespace cv {

namespace {

// "6.4.2" -> "6.4"; an unreadable version gives itself, so that it differs from any other.
QString majorMinor(const QString& version)
{
    // "6.4" and "6.4.2" both reduce to "6.4". toInt also makes "06" equal to "6".
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    if (parts.size() < 2)
        return version;
    bool majorOk = false;
    bool minorOk = false;
    const int major = parts[0].toInt(&majorOk);
    const int minor = parts[1].toInt(&minorOk);
    if (!majorOk || !minorOk)
        return version;
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

} // namespace

std::optional<QString> QtVersionMismatch(const QString& running, const QString& builtAgainst)
{
    if (majorMinor(running) == majorMinor(builtAgainst))
        return std::nullopt;
    // %1 is the build version and %2 the running one, the reverse of the parameter order.
    return QStringLiteral("This program was built against Qt %1 and cannot run with the installed Qt %2: "
                          "it uses parts of Qt that change from one minor version to the next. "
                          "Rebuild it against the installed Qt: remove the build folder and run ./run.sh again "
                          "(your results stay in your own program folder).")
        .arg(builtAgainst, running);
}

} // namespace cv
