#pragma once
// Handing a document or link to the desktop's own handler.
#include <QString>
#include <QUrl>

namespace cv {

// The URL the desktop is asked to open for `target`: a web address ("http://",
// "https://", "www.") or a "mailto:" link as it stands, anything else as a local file.
// Invalid for an empty target.
QUrl ShellTargetUrl(const QString& target);

// Opens `target` with the desktop's handler and does not wait. Returns 33 when the
// desktop accepted it and 0 when not, so that callers testing "above 32" keep working.
int OpenWithShell(const QString& target);

} // namespace cv
