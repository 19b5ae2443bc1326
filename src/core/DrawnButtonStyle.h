#pragma once
// The look and the layout of a drawn button, without widgets: its colours, the changes
// that hover, press, release and reset make to them, where its face, bevels and caption
// lie, and how its caption font is chosen. The widget in core/ui paints what this says.
#include "core/Types.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace cv {

struct ButtonRgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend constexpr bool operator==(const ButtonRgb&, const ButtonRgb&) = default;
};

namespace ButtonColours {
inline constexpr ButtonRgb NormalFace { 89, 135, 214 }; // #5987D6
inline constexpr ButtonRgb NormalLight { 118, 164, 243 }; // #76A4F3, top and left bevels
inline constexpr ButtonRgb NormalShadow { 58, 104, 183 }; // #3A68B7, right and bottom bevels
inline constexpr ButtonRgb HoverFace { 255, 192, 128 }; // #FFC080
inline constexpr ButtonRgb HoverLight { 255, 224, 192 }; // #FFE0C0
inline constexpr ButtonRgb HoverDark { 255, 128, 0 }; // #FF8000
} // namespace ButtonColours

// The state of one button is nothing but its look. Face colour, bevel colours and the
// caption offset change independently: a reset recolours but leaves the caption where it
// is, a press or release rebevels but keeps the face.
struct DrawnButtonLook {
    ButtonRgb face = ButtonColours::NormalFace; // face fill, face border and caption background
    ButtonRgb topLeft = ButtonColours::NormalLight;
    ButtonRgb bottomRight = ButtonColours::NormalShadow;
    bool captionPressed = false; // caption one pixel right and down of centre

    // Hover look, unless the face already is hover-coloured. True when anything changed.
    bool hover();
    // Normal colours, unless the face already is normal-coloured. The caption stays.
    bool reset();
    // Pressed look: caption offset, bevels swapped to dark above, light below.
    void down();
    // Released look: caption centred, hover bevels.
    void up();

    bool isNormalFace() const { return face == ButtonColours::NormalFace; }
    bool isHoverFace() const { return face == ButtonColours::HoverFace; }
    friend bool operator==(const DrawnButtonLook&, const DrawnButtonLook&) = default;
};

// Where each element of a button lies, in pixels of its container.
struct DrawnButtonGeometry {
    QRect outer; // also the cover, which takes all mouse input
    QRect face;
    QRect top;
    QRect right;
    QRect bottom;
    QRect left;
};

// Extra width and height of an automatically sized button over its caption.
inline constexpr int AutoSizeExtraWidth = 24;
inline constexpr int AutoSizeExtraHeight = 14;

// Face size for a requested outer size; 0 for a side means caption size plus the extra.
// `captionSize` is the caption measured in the template font.
QSize drawnButtonFaceSize(int width, int height, QSize captionSize);

// Layout from the outer rectangle's left and top and the face's size.
DrawnButtonGeometry drawnButtonGeometry(int left, int top, QSize faceSize);

// Top-left corner of the caption centred on the face (halves round down), one pixel
// further right and down when pressed.
QPoint drawnButtonCaptionPos(const QRect& face, QSize captionSize, bool pressed);

// The caption template's font: Arial 11.25 pt bold, used to measure automatic sizes.
inline constexpr double CaptionTemplatePoints = 11.25;
QString captionTemplateFamily();

// Outline font family for a requested one: empty means "MS Sans Serif"; Arial and
// MS Sans Serif are drawn as Liberation Sans, Verdana as DejaVu Sans. The regular
// 8-point MS Sans Serif has a font of its own: programFont() in core/ui/ProgramFonts.h.
QString drawnButtonFontFamily(const QString& requested);
// Point size the caption uses: 0 means 8.
int drawnButtonFontPoints(int16 requested);
// Points to whole device pixels at 96 dpi.
int fontPixelsForPoints(double points);

} // namespace cv
