/*
 * Builds an Arial font under the program's font mapping, sized in pixels from points and bold on
 * request.
 */
#include "FrameFonts.h"

#include "core/DrawnButtonStyle.h"

namespace cv {

QFont ArialPixelFont(double points, bool bold)
{
    QFont font(drawnButtonFontFamily(QStringLiteral("Arial")));
    font.setPixelSize(fontPixelsForPoints(points));
    font.setBold(bold);
    return font;
}

} // namespace cv
