#pragma once
// Finding sound and picture files whose names differ from the request only in case.
#include <QString>

namespace cv {

// The path of an existing file for `path`: `path` itself when that file exists, otherwise
// the file in the same folder whose name equals the requested one ignoring case (the
// first in name order when several do). Only the file name is matched this way, not
// the folders above it. Empty when there is no such file.
QString findFileNoCase(const QString& path);

} // namespace cv
