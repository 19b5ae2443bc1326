#pragma once
// The symbols memory test's pictures, drawn in code: the five forms in the three colours
// (outlines 20 pixels wide; the triangle 160 x 136).
#include "SgtRun.h"

#include <QPixmap>

namespace cv {

QSize SgtSymbolSize(int form);
QPixmap SgtSymbolPicture(const SgtSymbol& symbol);

} // namespace cv
