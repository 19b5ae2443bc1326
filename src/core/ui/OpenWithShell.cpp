/*
 * Turns a target string into a URL through ShellTargetUrl and hands it to the desktop's handler,
 * giving callers a numeric result instead of a bool.
 */
#include "OpenWithShell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace cv {

namespace {

// 33 is the smallest value above 32, which callers test for success.
constexpr int shellSuccess = 33;
constexpr int shellFailure = 0;

} // namespace

QUrl ShellTargetUrl(const QString& target)
{
    const QString text = target.trimmed();
    if (text.isEmpty())
        return {};

    const auto startsWith
        = [&text](const char* prefix) { return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); };
    if (startsWith("http://") || startsWith("https://") || startsWith("mailto:"))
        return QUrl(text, QUrl::TolerantMode);
    if (startsWith("www."))
        return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
    // A relative path is resolved against the current working directory.
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

int OpenWithShell(const QString& target)
{
    const QUrl url = ShellTargetUrl(target);
    if (!url.isValid() || url.isEmpty())
        return shellFailure;
    return QDesktopServices::openUrl(url) ? shellSuccess : shellFailure;
}

} // namespace cv
