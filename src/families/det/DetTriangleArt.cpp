/*
 * Draws triangle pictures with QPainter on demand and keeps each one in a cache keyed by the
 * triangle's picture index. A combination is therefore painted only the first time it is asked
 * for. Colour numbers map to fixed fill colours, with white for anything outside 1 to 4.
 */
#include "DetTriangleArt.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace cv {

namespace {

QPixmap drawTriangle(const DetTriangle& t)
{
    QPixmap pixmap(DetPictureSize, DetPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // Drawn apex up, then turned a quarter clockwise per direction step.
    const QPointF apex(90, 12);
    const QPointF baseLeft(10, 165);
    const QPointF baseRight(170, 165);
    QTransform turn;
    turn.translate(90, 90);
    // The turn is about the pixmap's centre (90, 90). Direction 1 gives 0 degrees, 2 gives 90 with
    // the apex to the right, 3 gives 180 and 4 gives 270.
    turn.rotate(90.0 * (t.ausrichtung - 1));
    turn.translate(-90, -90);
    p.setTransform(turn);

    QPainterPath outline;
    outline.moveTo(apex);
    outline.lineTo(baseRight);
    outline.lineTo(baseLeft);
    outline.closeSubpath();
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(DetTriangleColour(t.farbe));
    p.drawPath(outline);

    // The centroid is (90, 114). nearCorner moves a corner 30% of the way towards it, so before
    // the turn the apex dot sits at (90, 42.6) and the base-left dot at (34, 149.7).
    const QPointF centre = (apex + baseLeft + baseRight) / 3.0;
    auto nearCorner = [&](const QPointF& corner) { return corner + (centre - corner) * 0.3; };
    std::vector<QPointF> dots;
    switch (t.punkte) {
    case 1:
        dots = { nearCorner(apex) };
        break;
    case 2:
        dots = { nearCorner(baseLeft), nearCorner(baseRight) };
        break;
    case 3:
        dots = { nearCorner(apex), nearCorner(baseLeft), nearCorner(baseRight) };
        break;
    case 4:
        dots = { nearCorner(apex), nearCorner(baseLeft), nearCorner(baseRight),
            QPointF((baseLeft.x() + baseRight.x()) / 2, baseLeft.y() - 15) };
        break;
    default:
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF& dot : dots)
        p.drawEllipse(dot, 7, 7);
    return pixmap;
}

} // namespace

QColor DetTriangleColour(int farbe)
{
    switch (farbe) {
    case 1:
        return QColor(0, 198, 255); // light blue
    case 2:
        return QColor(255, 255, 0); // yellow
    case 3:
        return QColor(0, 255, 0); // green
    case 4:
        return QColor(255, 0, 0); // red
    default:
        return QColor(Qt::white);
    }
}

const QPixmap& DetTrianglePicture(const DetTriangle& triangle)
{
    static QHash<int, QPixmap> cache;
    static const QPixmap none;
    // Out-of-range values return the shared null pixmap and are never drawn or cached. Punkte 0 is
    // valid, which gives 4 x 4 x 5 = 80 pictures.
    if (triangle.farbe < 1 || triangle.farbe > 4 || triangle.ausrichtung < 1 || triangle.ausrichtung > 4
        || triangle.punkte < 0 || triangle.punkte > 4)
        return none;
    // Example: colour 2, direction 3 and no dots give index 230, so that picture is drawn once and
    // then found here.
    const int index = triangle.pictureIndex();
    auto it = cache.find(index);
    if (it == cache.end())
        it = cache.insert(index, drawTriangle(triangle));
    return *it;
}

} // namespace cv
