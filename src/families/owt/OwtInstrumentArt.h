#pragma once
// Paints the instruments of the optical perception test from their geometry.
#include "OwtInstrumentGeometry.h"

#include <QPixmap>

class QPainter;

namespace cv {

// One instrument with its top-left corner at `topLeft`.
void OwtPaintInstrument(QPainter& painter, const OwtInstrumentPicture& picture, const QPointF& topLeft);

// The dialog's small sample of a round or square instrument (32 x 32).
QPixmap OwtSamplePicture(int16 shape);

} // namespace cv
