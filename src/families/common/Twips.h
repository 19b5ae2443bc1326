#pragma once
// Places of the windows' design, given in twips (15 to a pixel at 96 dpi), in pixels.
#include <QRect>

namespace cv {

constexpr int TwipsToPixels(int twips)
{
    return twips / 15;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return { left / 15, top / 15, width / 15, height / 15 };
}

} // namespace cv
