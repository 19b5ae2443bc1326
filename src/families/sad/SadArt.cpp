/*
 * Draws the symbol addition test's pictures with QPainter on first request and keeps each in a
 * static cache, so every later call returns a reference to the same pixmap. SadSymbolPicture picks
 * by set: set 0 renders a letter from a font, and sets 1 and 2 combine the paren helper with the
 * mark or sign helper at fixed x positions in a 19-pixel square. Ovals and arrows have their own
 * two-slot caches.
 */
#include "SadArt.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace cv {

namespace {

constexpr double Mid = 9.5; // vertical middle of a 19-pixel picture

QPixmap blank(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    return pixmap;
}

// Round caps and joins soften the ends of the short strokes; with no brush, paths stay outlines.
void setupPen(QPainter& p, double width = 1.3)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

// A parenthesis around x = cx, top to bottom of the picture.
void paren(QPainter& p, double cx, bool opening)
{
    // bow is negative for an opening parenthesis, which puts the ends right of cx and the control
    // point left of it: with cx 12.5 the ends sit at x 14.25 and the control at 8.65, so the curve
    // bulges left.
    QPainterPath path;
    const double bow = opening ? -3.5 : 3.5;
    path.moveTo(cx - bow / 2, 2.5);
    path.quadTo(cx + bow * 1.1, Mid, cx - bow / 2, 16.5);
    p.drawPath(path);
}

// The five marks of set 1 around x = cx: high double stroke, low double stroke, high
// single stroke, low single stroke, short dash.
void mark(QPainter& p, int kind, double cx)
{
    // Kinds 0 to 3 draw near the top (y 2.5 to 6) or the bottom (y 13 to 16.5); any other kind
    // falls to the dash at Mid.
    switch (kind) {
    case 0:
        p.drawLine(QPointF(cx - 1.5, 2.5), QPointF(cx - 1.5, 6));
        p.drawLine(QPointF(cx + 1.5, 2.5), QPointF(cx + 1.5, 6));
        break;
    case 1:
        p.drawLine(QPointF(cx - 1.5, 13), QPointF(cx - 2, 16.5));
        p.drawLine(QPointF(cx + 1.5, 13), QPointF(cx + 1, 16.5));
        break;
    case 2:
        p.drawLine(QPointF(cx, 2.5), QPointF(cx, 6));
        break;
    case 3:
        p.drawLine(QPointF(cx, 13), QPointF(cx - 0.7, 16.5));
        break;
    default:
        p.drawLine(QPointF(cx - 2, Mid), QPointF(cx + 2, Mid));
        break;
    }
}

// The four signs of set 2 around x = cx: plus, colon, asterisk, equals.
void sign(QPainter& p, int kind, double cx)
{
    const double r = 3;
    switch (kind) {
    case 0:
        p.drawLine(QPointF(cx - r, Mid), QPointF(cx + r, Mid));
        p.drawLine(QPointF(cx, Mid - r), QPointF(cx, Mid + r));
        break;
    case 1:
        // save and restore limit the no-pen fill to the two dots.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(cx, Mid - 3), 1.2, 1.2);
        p.drawEllipse(QPointF(cx, Mid + 3), 1.2, 1.2);
        p.restore();
        break;
    case 2:
        p.drawLine(QPointF(cx, Mid - r), QPointF(cx, Mid + r));
        p.drawLine(QPointF(cx - 2.6, Mid - 1.5), QPointF(cx + 2.6, Mid + 1.5));
        p.drawLine(QPointF(cx - 2.6, Mid + 1.5), QPointF(cx + 2.6, Mid - 1.5));
        break;
    default:
        p.drawLine(QPointF(cx - r, Mid - 1.5), QPointF(cx + r, Mid - 1.5));
        p.drawLine(QPointF(cx - r, Mid + 1.5), QPointF(cx + r, Mid + 1.5));
        break;
    }
}

QPixmap greekLetter(int index)
{
    // Index 0 is alpha and each next index is the next code point; index 16 gets a picture one
    // pixel wider.
    const int width = index == 16 ? 18 : 17;
    QPixmap pixmap = blank(width, 17);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, -1, width, 17), Qt::AlignCenter, QString(QChar(char16_t(0x03B1 + index))));
    return pixmap;
}

QPixmap parenthesisMark(int index)
{
    QPixmap pixmap = blank(19, 19);
    QPainter p(&pixmap);
    setupPen(p);
    // kind = index / 4 picks the mark and index % 4 the layout: index 9 is kind 2, the single high
    // stroke, right of an opening parenthesis.
    const int kind = index / 4;
    switch (index % 4) {
    case 0: // mark left of an opening parenthesis
        mark(p, kind, 5);
        paren(p, 12.5, true);
        break;
    case 1: // mark right of an opening parenthesis
        paren(p, 6.5, true);
        mark(p, kind, 13.5);
        break;
    case 2: // mark left of a closing parenthesis
        mark(p, kind, 5.5);
        paren(p, 12.5, false);
        break;
    default: // mark right of a closing parenthesis
        paren(p, 6.5, false);
        mark(p, kind, 14);
        break;
    }
    return pixmap;
}

QPixmap parenthesisSign(int index)
{
    QPixmap pixmap = blank(19, 19);
    QPainter p(&pixmap);
    setupPen(p);
    // Indices 16 to 19 are the signs alone, centred at Mid, which is also the horizontal middle of
    // the square.
    if (index >= 16) {
        sign(p, index - 16, Mid);
        return pixmap;
    }
    const int kind = index / 4;
    // Index 6, for example, is kind 1, the colon, with a closing parenthesis left of it.
    switch (index % 4) {
    case 0: // sign left of a closing parenthesis
        sign(p, kind, 6);
        paren(p, 14, false);
        break;
    case 1: // opening parenthesis left of the sign
        paren(p, 5.5, true);
        sign(p, kind, 12.5);
        break;
    case 2: // closing parenthesis left of the sign
        paren(p, 4.5, false);
        sign(p, kind, 12.5);
        break;
    default: // sign left of an opening parenthesis
        sign(p, kind, 6);
        paren(p, 14.5, true);
        break;
    }
    return pixmap;
}

} // namespace

const QPixmap& SadSymbolPicture(int set, int index)
{
    static std::array<std::array<QPixmap, SadSymbolCount>, 3> cache;
    static const QPixmap none;
    // Out-of-range requests get the shared null pixmap instead of reaching past the cache.
    if (set < 0 || set > 2 || index < 0 || index >= SadSymbolCount)
        return none;
    QPixmap& picture = cache[std::size_t(set)][std::size_t(index)];
    // A null slot marks a picture not yet drawn; the assignment through the reference fills it for
    // later calls.
    if (picture.isNull()) {
        switch (set) {
        case 0:
            picture = greekLetter(index);
            break;
        case 1:
            picture = parenthesisMark(index);
            break;
        default:
            picture = parenthesisSign(index);
            break;
        }
    }
    return picture;
}

const QPixmap& SadOvalPicture(bool filled)
{
    static std::array<QPixmap, 2> cache;
    QPixmap& picture = cache[filled ? 1 : 0];
    if (picture.isNull()) {
        picture = blank(19, 19);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(filled ? QBrush(QColor(32, 32, 32)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QRectF(2.5, 5.5, 14, 8));
    }
    return picture;
}

const QPixmap& SadArrowPicture(bool leftArrow)
{
    static std::array<QPixmap, 2> cache;
    QPixmap& picture = cache[leftArrow ? 0 : 1];
    if (picture.isNull()) {
        // Transparent, not white, so only the arrow shape covers what it is drawn on.
        picture = QPixmap(26, 26);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        QPolygonF arrow { { 2, 10 }, { 13, 10 }, { 13, 3 }, { 24, 13 }, { 13, 23 }, { 13, 16 }, { 2, 16 } };
        // The polygon as written points right with its tip at x 24; mirroring about x 13 moves the
        // tip to x 2.
        if (!leftArrow)
            for (QPointF& point : arrow)
                point.setX(26 - point.x());
        p.drawPolygon(arrow);
    }
    return picture;
}

} // namespace cv
