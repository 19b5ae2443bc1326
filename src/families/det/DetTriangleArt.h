#pragma once
// The 80 triangle pictures of the triangle test, drawn in code and kept once drawn:
// 180 x 180, transparent around a triangle filled with its colour and outlined in black,
// its apex pointing in its direction, with black dots near its corners (one: at the
// apex; two: at the base corners; three: at all corners; four: all corners and the middle
// of the base).
#include "DetTriangles.h"

#include <QColor>
#include <QPixmap>

namespace cv {

inline constexpr int DetPictureSize = 180;

QColor DetTriangleColour(int farbe);
// The picture of a triangle; a null pixmap for values outside the 80 combinations.
const QPixmap& DetTrianglePicture(const DetTriangle& triangle);

} // namespace cv
