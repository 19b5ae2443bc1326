/*
 * Paints one visual-memory item into a picture box's image. Bild clears the image to white, then
 * copies a stored picture, draws the two letters in a large bold font, or hands a symbol kind to
 * drawSymbol. drawSymbol builds each symbol from the lines, boxes, circles and arcs of a
 * BoxPainter, whose pen width, fill flag and fill colour carry over from one call to the next
 * within a symbol. The item colour is parsed once; coloured steps run only when it parsed, while
 * white cut-outs are drawn either way.
 */
#include "VimPictures.h"

#include "core/DrawnButtonStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <optional>

namespace cv {

namespace {

constexpr double Pi = 3.14159265359;

// Yields no colour for text that is not an integer or that lies outside int32. The bytes are read
// lowest-first as red, green and blue, so 255 gives red 255, green 0, blue 0.
std::optional<QColor> itemColour(const QString& farbe)
{
    bool ok = false;
    const qint64 value = farbe.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int32>::min() || value > std::numeric_limits<int32>::max())
        return std::nullopt;
    // A negative value keeps its two's-complement bits, and its top byte is never read.
    const quint32 v = quint32(int32(value));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The drawing state of one call: pen width, fill style and fill colour, as every call
// sets them afresh.
class BoxPainter {
public:
    explicit BoxPainter(QImage& image)
        : p(&image)
    {
        // With antialiasing off, every shape gets hard pixel edges in the item colour and in
        // white.
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    void line(double x1, double y1, double x2, double y2, const QColor& colour)
    {
        QPen pen(colour, width);
        // Pens wider than 1 get round caps, so kind 6's 30-wide strokes end in half circles, while
        // 1-wide lines keep square ends.
        pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void box(int x1, int y1, int x2, int y2, const QColor& colour)
    {
        // The corners may come in either order, because min and max normalise them. A QRect built
        // from two points includes both corner pixels, so box(20, 50, 110, 80) fills 91 x 31
        // pixels.
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
            colour);
    }
    // Aspect above 1: r is the vertical semi-axis; below 1: the horizontal one.
    void circle(double x, double y, double r, const QColor& colour, double aspect = 1.0)
    {
        // For example, r 50 with aspect 3 gives semi-axes of about 16.7 across and 50 down, a tall
        // ellipse; aspect 0.333 gives 50 across and about 16.7 down. The brush comes from the
        // shared filled and fill members.
        double rx = r;
        double ry = r;
        if (aspect > 1.0)
            rx = r / aspect;
        else if (aspect < 1.0)
            ry = r * aspect;
        p.setPen(QPen(colour, width));
        p.setBrush(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(x, y), rx, ry);
    }
    // From `start` to `end` radians, counter-clockwise on the screen.
    void arc(double x, double y, double r, double start, double end, const QColor& colour)
    {
        // A span of zero or less wraps by a full turn, so arc(x, y, r, Pi, 0) sweeps from Pi to 2
        // Pi, the lower half. Qt takes the angles in sixteenths of a degree, hence the factor 16.
        double span = end - start;
        if (span <= 0)
            span += 2 * Pi;
        p.setPen(QPen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), int(std::lround(start * 180 / Pi * 16)),
            int(std::lround(span * 180 / Pi * 16)));
    }

    QPainter p;
    // This state is shared between calls: each call reads width, filled and fill as they were last
    // set, and drawSymbol changes them before the steps that need them.
    double width = 1;
    bool filled = true;
    QColor fill = Qt::black;
};

// The triangle lines of kinds 3, 9 and 10: line i of orientation `o`, parallel to the
// hypotenuse.
bool triangleLine(int o, double i, QLineF& line)
{
    switch (o) {
    case 0: line = QLineF(20 + i, 20, 110, 110 - i); return true;
    case 1: line = QLineF(110, 20 + i, 20 + i, 110); return true;
    case 2: line = QLineF(20, 20 + i, 110 - i, 110); return true;
    case 3: line = QLineF(110 - i, 20, 20, 110 - i); return true;
    default: return false;
    }
}

// The white inside of kind 10 on line i.
QLineF hollowLine(int o, double i)
{
    // Each white line keeps the slope of the matching triangle line, with both ends pulled 15 in
    // from the box edges at 20 and 110.
    const double w = 15;
    switch (o) {
    case 0: return QLineF(20 + i, 20 + w, 110 - w, 110 - i);
    case 1: return QLineF(110 - w, 20 + i, 20 + i, 110 - w);
    case 2: return QLineF(20 + w, 20 + i, 110 - i, 110 - w);
    default: return QLineF(110 - i, 20 + w, 20 + w, 110 - i);
    }
}

void drawSymbol(BoxPainter& d, int typ, int o, const std::optional<QColor>& c)
{
    const QColor white = Qt::white;
    const bool twoForms = o == 1 || o == 3; // kinds with two forms
    // Wraps each coloured step so that it is skipped when the colour did not parse. Steps in white
    // lie outside this wrapper and still run.
    auto coloured = [&](const std::function<void(const QColor&)>& step) {
        if (c)
            step(*c);
    };
    switch (typ) {
    case 2: // block arrow
        if (o < 0 || o > 3)
            return;
        coloured([&](const QColor& col) {
            // The arrowhead is 40 lines whose half-width 1.25 i grows from 0 at the tip to about
            // 49 at i 39. Orientation 0 puts the tip at y 16 and points up.
            for (int i = 0; i <= 39; ++i) {
                const double s = 1.25 * i;
                switch (o) {
                case 0: d.line(65 - s, 16 + i, 65 + s, 16 + i, col); break;
                case 1: d.line(110 - i, 65 - s, 110 - i, 65 + s, col); break;
                case 2: d.line(65 - s, 110 - i, 65 + s, 110 - i, col); break;
                default: d.line(20 + i, 65 - s, 20 + i, 65 + s, col); break;
                }
            }
            // The 43-pixel-wide shaft overlaps the head's base and reaches the far edge at 20 or
            // 110.
            switch (o) {
            case 0: d.box(44, 50, 86, 110, col); break;
            case 1: d.box(20, 44, 80, 86, col); break;
            case 2: d.box(44, 20, 86, 80, col); break;
            default: d.box(50, 44, 110, 86, col); break;
            }
        });
        return;
    case 3: // corner arrowhead
    case 9: // corner triangle
    case 10: { // hollow corner triangle
        QLineF l;
        // An orientation outside 0 to 3 draws nothing; this first line serves only as the check.
        if (!triangleLine(o, 0, l))
            return;
        for (int i = 0; i <= 89; ++i) {
            triangleLine(o, i, l);
            coloured([&](const QColor& col) { d.line(l.x1(), l.y1(), l.x2(), l.y2(), col); });
            if (typ == 10 && i >= 35 && i <= 74) {
                const QLineF h = hollowLine(o, i);
                d.line(h.x1(), h.y1(), h.x2(), h.y2(), white);
            }
        }
        if (typ == 3) {
            d.width = 2;
            const double depth = 30;
            for (int i = 0; i <= 29; ++i) {
                if (o == 0 || o == 2) {
                    const QPointF m(20 + depth + i, 110 - depth - i);
                    d.line(20, 20, m.x(), m.y(), white);
                    d.line(110, 110, m.x(), m.y(), white);
                } else {
                    const QPointF m(110 - depth - i, 110 - depth - i);
                    d.line(110, 20, m.x(), m.y(), white);
                    d.line(20, 110, m.x(), m.y(), white);
                }
            }
        }
        return;
    }
    case 4:
        coloured([&](const QColor& col) {
            // A plus sign: two 31-pixel bars crossing in the middle of the 20 to 110 square.
            d.box(20, 50, 110, 80, col);
            d.box(50, 20, 80, 110, col);
        });
        return;
    case 5:
        coloured([&](const QColor& col) {
            // Two parallel bars with a 29-pixel gap between them, upright for orientations 1 and 3
            // and lying for 0 and 2.
            if (twoForms) {
                d.box(20, 20, 50, 110, col);
                d.box(80, 20, 110, 110, col);
            } else {
                d.box(20, 20, 110, 50, col);
                d.box(20, 80, 110, 110, col);
            }
        });
        return;
    case 6:
        // The width is set outside the colour wrapper, so it changes even when no colour parsed.
        d.width = 30;
        coloured([&](const QColor& col) {
            d.line(30, 30, 100, 100, col);
            d.line(30, 100, 100, 30, col);
        });
        return;
    case 7:
        coloured([&](const QColor& col) {
            // A single bar through the middle, upright for orientations 1 and 3 and lying for 0
            // and 2.
            if (twoForms)
                d.box(50, 20, 80, 110, col);
            else
                d.box(20, 50, 110, 80, col);
        });
        return;
    case 8:
        coloured([&](const QColor& col) { d.box(20, 20, 110, 110, col); });
        return;
    case 11:
        // A ring: with no fill and a 20-wide pen centred on radius 40, it covers radius 30 to 50.
        d.filled = false;
        d.width = 20;
        coloured([&](const QColor& col) { d.circle(65, 65, 40, col); });
        return;
    case 12:
        d.width = 20;
        coloured([&](const QColor& col) {
            d.fill = col;
            // A filled ellipse with a 20-wide outline in the same colour, tall for orientations 1
            // and 3 (semi-axes about 17 and 50) and wide for 0 and 2.
            d.circle(65, 65, 50, col, twoForms ? 3.0 : 0.333);
        });
        return;
    case 13:
        coloured([&](const QColor& col) {
            d.fill = col;
            d.width = 10;
            // A filled disc of radius 45 whose 10-wide outline takes it out to 50.
            d.circle(65, 65, 45, col);
        });
        return;
    case 14:
        d.width = 2;
        if (o < 0 || o > 3)
            return;
        coloured([&](const QColor& col) {
            // A filled half disc made of 45 arcs of radius 1 to 45, drawn 2 wide: orientation 0
            // the upper half, 1 the right half (0 to Pi/2 and 3 Pi/2 to 2 Pi), 2 the lower half
            // and 3 the left half.
            for (int r = 1; r <= 45; ++r) {
                switch (o) {
                case 0: d.arc(65, 65, r, 0, Pi, col); break;
                case 1:
                    d.arc(65, 65, r, 0, Pi / 2, col);
                    d.arc(65, 65, r, 1.5 * Pi, 2 * Pi, col);
                    break;
                case 2: d.arc(65, 65, r, Pi, 0, col); break;
                default: d.arc(65, 65, r, Pi / 2, 1.5 * Pi, col); break;
                }
            }
        });
        return;
    case 15: {
        d.width = 10;
        coloured([&](const QColor& col) {
            d.fill = col;
            d.circle(65, 65, 45, col);
        });
        d.fill = white;
        // A white disc of the same radius, set 35 off-centre, covers all of the coloured disc
        // except a crescent. For orientation 0 the white disc lies below, leaving the crescent at
        // the top.
        const QPointF centres[] = { { 65, 100 }, { 30, 65 }, { 65, 30 }, { 100, 65 } };
        if (o >= 0 && o <= 3)
            d.circle(centres[o].x(), centres[o].y(), 45, white);
        return;
    }
    case 16:
        d.width = 10;
        coloured([&](const QColor& col) {
            d.fill = col;
            d.circle(65, 65, 45, col);
        });
        d.width = 24;
        // A white stroke 24 wide runs corner to corner across the whole 130 box, rising for
        // orientations 1 and 3 and falling for 0 and 2.
        if (twoForms)
            d.line(0, 130, 130, 0, white);
        else
            d.line(0, 0, 130, 130, white);
        return;
    case 17:
        coloured([&](const QColor& col) {
            // A diamond: 55 widening lines from the tip at y 10 down to y 64, then 55 narrowing
            // lines from y 65 down to the tip at y 119.
            for (int i = 0; i <= 54; ++i)
                d.line(65 - i, 10 + i, 65 + i, 10 + i, col);
            for (int j = 54; j >= 0; --j)
                d.line(65 - j, 119 - j, 65 + j, 119 - j, col);
        });
        return;
    default:
        return;
    }
}

QFont letterFont()
{
    // The font is bold, sized from 51.75 points through fontPixelsForPoints, in whatever family
    // drawnButtonFontFamily gives for Verdana.
    QFont font(drawnButtonFontFamily(QStringLiteral("Verdana")));
    font.setPixelSize(fontPixelsForPoints(51.75));
    font.setBold(true);
    return font;
}

} // namespace

void Bild(QImage& box, const VimPicture& picture)
{
    box.fill(Qt::white);
    const int typ = picture.typ;
    if (typ == 0) {
        // The stored picture is drawn at the top-left corner; a null image leaves the box white.
        const QImage& stored = VimStoredPicture(picture.grafikIndex);
        if (!stored.isNull()) {
            QPainter p(&box);
            p.drawImage(0, 0, stored);
        }
        return;
    }
    if (typ == 1) {
        QPainter p(&box);
        p.setFont(letterFont());
        p.setPen(Qt::black);
        // TextDontClip lets the letters run past the rectangle instead of being cut off at its
        // edge.
        p.drawText(QRect(6, 20, box.width() - 6, box.height() - 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
            picture.text);
        return;
    }
    if (typ < VimFirstSymbolKind || typ > VimLastSymbolKind)
        return;
    // A fresh BoxPainter for each call starts at width 1, filled, with a black fill, so nothing
    // carries over from the previous picture.
    BoxPainter d(box);
    drawSymbol(d, typ, picture.ausrichtung, itemColour(picture.farbe));
}

} // namespace cv
