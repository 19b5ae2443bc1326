#pragma once
// The fonts of the families' windows, sized in pixels (points x 96 / 72) under the
// program's font mapping.
#include <QFont>

namespace cv {

// "Arial" at `points`, as the run and result windows use it.
QFont ArialPixelFont(double points, bool bold = false);

} // namespace cv
