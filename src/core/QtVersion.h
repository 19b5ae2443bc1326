#pragma once
// The program hands input to Qt through Qt's private API, which Qt keeps only within one
// minor version: it runs only with the Qt major and minor version it was built against.
#include <QString>

#include <optional>

namespace cv {

// Why the program cannot run with the Qt library `running` (its version, as qVersion()
// gives it) when it was built against `builtAgainst` (QT_VERSION_STR): a message naming
// both and the remedy; nothing when their major and minor versions agree.
std::optional<QString> QtVersionMismatch(const QString& running, const QString& builtAgainst);

} // namespace cv
