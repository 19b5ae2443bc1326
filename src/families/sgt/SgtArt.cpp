/*
 * Paints one symbols-memory symbol into a transparent pixmap sized by its form. The outline is 20
 * pixels wide in black, red or blue: an ellipse for form 0, a triangle for form 4, a rectangle for
 * the others.
 */
#include "SgtArt.h"

#include <QPainter>
#include <QPainterPath>

namespace cv {

QSize SgtSymbolSize(int form)
{
    switch (form) {
    case 2:
        return { 168, 84 };
    case 3:
        return { 84, 168 };
    case 4:
        return { 160, 136 };
    default:
        return { 140, 140 };
    }
}

QPixmap SgtSymbolPicture(const SgtSymbol& symbol)
{
    static const QColor colours[3] = { Qt::black, QColor(255, 0, 0), QColor(0, 0, 255) };
    const QSize size = SgtSymbolSize(symbol.form);
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A colour outside 0 to 2 is drawn black.
    const QColor colour = colours[symbol.colour >= 0 && symbol.colour < 3 ? symbol.colour : 0];
    p.setPen(QPen(colour, 20, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // The inset of 10 is half the pen width, so the stroke's outer edge meets the pixmap's edge; a
    // 140 x 140 circle is drawn on a 120 x 120 rectangle.
    const QRectF inner = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(10, 10, -10, -10);
    if (symbol.form == 0) {
        p.drawEllipse(inner);
    } else if (symbol.form == 4) {
        QPainterPath triangle;
        // Inset so that the mitred corners stay inside the picture.
        triangle.moveTo(size.width() / 2.0, 30);
        // For the 160 x 136 triangle, the apex is at (80, 30) and the base runs along y 125 from x
        // 28 to 132.
        triangle.lineTo(size.width() - 28, size.height() - 11);
        triangle.lineTo(28, size.height() - 11);
        triangle.closeSubpath();
        p.drawPath(triangle);
    } else {
        p.drawRect(inner);
    }
    return picture;
}

} // namespace cv
