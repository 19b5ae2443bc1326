/*
 * Carries out the button look's colour changes and the face, bevel and caption arithmetic. Only
 * the DrawnButtonLook members change anything, and only the look they are called on.
 */
#include "core/DrawnButtonStyle.h"

#include <cmath>

namespace cv {

namespace {

// Floor division, so that a caption wider than its face still centres consistently.
int halfDown(int value)
{
    // Integer division truncates toward zero, so -3 / 2 would be -1; this gives -2.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

} // namespace

bool DrawnButtonLook::hover()
{
    // Only the face colour is checked: a pressed hover button keeps its swapped bevels, and
    // hover() returns false.
    if (isHoverFace())
        return false;
    face = ButtonColours::HoverFace;
    topLeft = ButtonColours::HoverLight;
    bottomRight = ButtonColours::HoverDark;
    return true;
}

bool DrawnButtonLook::reset()
{
    if (isNormalFace())
        return false;
    face = ButtonColours::NormalFace;
    topLeft = ButtonColours::NormalLight;
    bottomRight = ButtonColours::NormalShadow;
    return true;
}

void DrawnButtonLook::down()
{
    captionPressed = true;
    topLeft = ButtonColours::HoverDark;
    bottomRight = ButtonColours::HoverLight;
}

void DrawnButtonLook::up()
{
    captionPressed = false;
    topLeft = ButtonColours::HoverLight;
    bottomRight = ButtonColours::HoverDark;
}

QSize drawnButtonFaceSize(int width, int height, QSize captionSize)
{
    // Each side loses two pixels for the one-pixel bevels. A 50 x 16 caption with width and height
    // 0 gives a 72 x 28 face, so a 74 x 30 button.
    const int faceWidth = width == 0 ? captionSize.width() + AutoSizeExtraWidth - 2 : width - 2;
    const int faceHeight = height == 0 ? captionSize.height() + AutoSizeExtraHeight - 2 : height - 2;
    return { faceWidth, faceHeight };
}

DrawnButtonGeometry drawnButtonGeometry(int left, int top, QSize faceSize)
{
    const int w = faceSize.width() + 2;
    const int h = faceSize.height() + 2;
    DrawnButtonGeometry g;
    g.outer = QRect(left, top, w, h);
    g.face = QRect(left + 1, top + 1, faceSize.width(), faceSize.height());
    // The four bevel strips run the full outer length, so they overlap at the corners.
    g.top = QRect(left, top, w, 1);
    g.left = QRect(left, top, 1, h);
    g.right = QRect(left + w - 1, top, 1, h);
    g.bottom = QRect(left, top + h - 1, w, 1);
    return g;
}

QPoint drawnButtonCaptionPos(const QRect& face, QSize captionSize, bool pressed)
{
    const int shift = pressed ? 1 : 0;
    // A face 10 wide under a caption 13 wide puts the caption at face.left() - 2.
    return { face.left() + halfDown(face.width() - captionSize.width()) + shift,
        face.top() + halfDown(face.height() - captionSize.height()) + shift };
}

QString captionTemplateFamily()
{
    return drawnButtonFontFamily(QStringLiteral("Arial"));
}

QString drawnButtonFontFamily(const QString& requested)
{
    const QString name
        = requested.trimmed().isEmpty() ? QStringLiteral("MS Sans Serif") : requested.trimmed();
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return name;
}

int drawnButtonFontPoints(int16 requested)
{
    return requested == 0 ? 8 : requested;
}

int fontPixelsForPoints(double points)
{
    // 11.25 points give exactly 15 pixels; 8 points (10.67) round to 11.
    return int(std::lround(points * 96.0 / 72.0));
}

} // namespace cv
