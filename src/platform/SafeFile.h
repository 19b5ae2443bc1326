#pragma once
// Whole-file replacement and keeping unreadable files aside.
#include <QByteArray>
#include <QString>

namespace cv {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it
// over `path`. A crash or a full disk never leaves a half-written `path`.
// On failure returns false, leaves the old file as it was and sets `error`.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Renames an unreadable file out of the way ("<name>.damaged-<stamp>", unique) so that
// the program never overwrites it. Returns the new path, or an empty text on failure.
QString keepFileAside(const QString& path);

} // namespace cv
