// The 182 stored pictures: 26 objects, each in 7 treatments (white, light grey, dark
// grey, black, hatched, on the ground with its shadow, framed), drawn in black, grey and
// white on white.
#include "VimPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace cv {

namespace {

// 26 objects times 7 treatments; the static_assert stops the build if this no longer matches the
// number of pictures the header declares.
constexpr int Objects = 26;
constexpr int Treatments = 7;
static_assert(Objects * Treatments == VimStoredPictures);
// The one picture that is lower than square.
constexpr int ShortPicture = 83;

// Builds a star by alternating 2 * points vertices between the outer and the inner radius. The
// default turn of -90 degrees puts the first outer point straight above the centre, because y
// grows downwards.
QPainterPath star(QPointF centre, double outer, double inner, int points, double turn = -90)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Each step moves by 180/points degrees, so a 5-point star places a vertex every 36
        // degrees, starting at -90.
        const double a = (turn + 180.0 * i / points) * M_PI / 180.0;
        const double r = i % 2 ? inner : outer;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // The polygon is closed so that the fill and the outline also run back from the last point to
    // the first.
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Draws object `n` in a 135 x 135 square with the body brush `body`.
void drawObject(QPainter& p, int n, const QBrush& body)
{
    // Every object is drawn with the same 3 px black outline and round caps and joins. Parts that
    // are meant to stay white, black or unfilled change the brush only after the body has been
    // drawn.
    const QPen outline(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(body);
    switch (n) {
    case 0: // house
        p.drawRect(30, 60, 75, 55);
        p.drawPath(polygon({ { 22, 62 }, { 67, 20 }, { 113, 62 } }));
        // The door and the window are painted white over the roof and walls, so they stay white in
        // every treatment.
        p.setBrush(Qt::white);
        p.drawRect(58, 82, 20, 33);
        p.drawRect(38, 70, 14, 14);
        break;
    case 1: // fir tree
        p.drawPath(polygon({ { 67, 12 }, { 100, 55 }, { 85, 55 }, { 112, 92 }, { 22, 92 }, { 49, 55 }, { 34, 55 } }));
        p.setBrush(Qt::black);
        p.drawRect(60, 92, 14, 28);
        break;
    case 2: { // fish
        p.drawEllipse(QPointF(60, 67), 40, 24);
        p.drawPath(polygon({ { 96, 67 }, { 124, 45 }, { 124, 89 } }));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(38, 60), 4, 4);
        break;
    }
    case 3: // cup
        p.drawRect(30, 45, 55, 60);
        // The handle and the saucer line are drawn without a brush, so only their outline shows.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(80, 55, 28, 34));
        p.drawLine(22, 112, 93, 112);
        break;
    case 4: // key
        p.drawEllipse(QPointF(35, 67), 20, 20);
        p.drawRect(55, 62, 60, 10);
        p.drawRect(98, 72, 8, 16);
        p.drawRect(84, 72, 8, 12);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(35, 67), 7, 7);
        break;
    case 5: // star
        p.drawPath(star({ 67, 70 }, 55, 22, 5));
        break;
    case 6: { // bell
        QPainterPath bell;
        bell.moveTo(30, 100);
        bell.cubicTo(40, 90, 35, 25, 67, 25);
        bell.cubicTo(99, 25, 94, 90, 104, 100);
        bell.closeSubpath();
        p.drawPath(bell);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(67, 108), 8, 8);
        p.drawRect(62, 15, 10, 10);
        break;
    }
    case 7: { // umbrella
        QPainterPath top;
        top.moveTo(15, 65);
        // The arc begins at 180 degrees and sweeps -180, tracing the upper half of the ellipse
        // from left to right. closeSubpath then draws the flat lower edge at y 65.
        top.arcTo(QRectF(15, 15, 104, 100), 180, -180);
        top.closeSubpath();
        p.drawPath(top);
        p.setBrush(Qt::NoBrush);
        p.drawLine(67, 65, 67, 110);
        // QPainter::drawArc takes its angles in sixteenths of a degree: a lower half-circle that
        // forms the handle's hook.
        p.drawArc(QRectF(67, 100, 16, 18), 180 * 16, 180 * 16);
        break;
    }
    case 8: // car
        p.drawRect(15, 65, 105, 30);
        p.drawPath(polygon({ { 35, 65 }, { 48, 40 }, { 90, 40 }, { 103, 65 } }));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(40, 98), 12, 12);
        p.drawEllipse(QPointF(95, 98), 12, 12);
        break;
    case 9: // flower
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            p.drawEllipse(QPointF(67 + 24 * std::cos(a), 50 + 24 * std::sin(a)), 14, 14);
        }
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(67, 50), 10, 10);
        p.drawLine(67, 85, 67, 125);
        break;
    case 10: // sun
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.drawLine(QPointF(67 + 36 * std::cos(a), 67 + 36 * std::sin(a)),
                QPointF(67 + 58 * std::cos(a), 67 + 58 * std::sin(a)));
        }
        p.drawEllipse(QPointF(67, 67), 30, 30);
        break;
    case 11: { // crescent moon
        QPainterPath moon;
        moon.addEllipse(QPointF(62, 67), 48, 48);
        QPainterPath bite;
        bite.addEllipse(QPointF(86, 55), 42, 42);
        // The crescent is the large disc minus an offset disc, so the body brush fills only the
        // remaining sickle.
        p.drawPath(moon.subtracted(bite));
        break;
    }
    case 12: // sailing boat
        p.drawPath(polygon({ { 15, 92 }, { 120, 92 }, { 100, 115 }, { 35, 115 } }));
        p.drawPath(polygon({ { 64, 15 }, { 64, 85 }, { 20, 85 } }));
        p.drawPath(polygon({ { 72, 25 }, { 72, 85 }, { 108, 85 } }));
        break;
    case 13: // bird
        p.drawEllipse(QPointF(60, 75), 35, 22);
        p.drawEllipse(QPointF(95, 52), 15, 15);
        p.drawPath(polygon({ { 108, 48 }, { 126, 54 }, { 108, 58 } }));
        p.drawPath(polygon({ { 45, 70 }, { 20, 40 }, { 70, 62 } }));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(98, 49), 3, 3);
        p.drawLine(55, 97, 50, 118);
        p.drawLine(70, 97, 75, 118);
        break;
    case 14: // cat's face
        p.drawPath(polygon({ { 25, 55 }, { 30, 15 }, { 58, 38 } }));
        p.drawPath(polygon({ { 110, 55 }, { 105, 15 }, { 77, 38 } }));
        p.drawEllipse(QPointF(67, 72), 45, 40);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(50, 65), 5, 7);
        p.drawEllipse(QPointF(84, 65), 5, 7);
        p.drawPath(polygon({ { 61, 82 }, { 73, 82 }, { 67, 89 } }));
        p.drawLine(20, 85, 50, 88);
        p.drawLine(115, 85, 84, 88);
        break;
    case 15: // top hat
        p.drawRect(38, 25, 58, 70);
        p.drawEllipse(QRectF(15, 88, 104, 20));
        p.setBrush(Qt::black);
        p.drawRect(38, 78, 58, 10);
        break;
    case 16: // light bulb
        p.drawEllipse(QPointF(67, 50), 36, 36);
        p.drawRect(52, 84, 30, 12);
        p.setBrush(Qt::black);
        p.drawRect(55, 96, 24, 16);
        p.setBrush(Qt::NoBrush);
        // The filament is an unfilled polyline drawn over the glass.
        p.drawPolyline(QPolygonF({ { 57, 84 }, { 62, 55 }, { 67, 65 }, { 72, 55 }, { 77, 84 } }));
        break;
    case 17: // clock
        p.drawEllipse(QPointF(67, 67), 52, 52);
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.drawLine(QPointF(67 + 42 * std::cos(a), 67 + 42 * std::sin(a)),
                QPointF(67 + 48 * std::cos(a), 67 + 48 * std::sin(a)));
        }
        p.drawLine(67, 67, 67, 32);
        p.drawLine(67, 67, 92, 78);
        break;
    case 18: // bottle
        p.drawPath(polygon({ { 57, 12 }, { 77, 12 }, { 77, 42 }, { 95, 60 }, { 95, 122 }, { 39, 122 }, { 39, 60 },
            { 57, 42 } }));
        p.setBrush(Qt::white);
        p.drawRect(45, 75, 44, 28);
        break;
    case 19: { // leaf
        QPainterPath leaf;
        leaf.moveTo(20, 115);
        leaf.cubicTo(10, 50, 60, 15, 118, 15);
        leaf.cubicTo(118, 75, 80, 120, 20, 115);
        p.drawPath(leaf);
        p.drawLine(20, 115, 100, 35);
        p.drawLine(55, 80, 55, 55);
        p.drawLine(75, 60, 95, 62);
        break;
    }
    case 20: { // mushroom
        QPainterPath cap;
        cap.moveTo(15, 70);
        cap.arcTo(QRectF(15, 18, 104, 104), 180, -180);
        cap.closeSubpath();
        p.drawPath(cap);
        p.setBrush(Qt::white);
        p.drawRect(52, 70, 30, 45);
        p.drawEllipse(QPointF(45, 45), 8, 8);
        p.drawEllipse(QPointF(85, 40), 9, 9);
        break;
    }
    case 21: // anchor
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(67, 24), 10, 10);
        // The ring is drawn unfilled, and then the body brush is restored for the shank and the
        // stock.
        p.setBrush(body);
        p.drawRect(62, 34, 10, 80);
        p.drawRect(40, 46, 54, 9);
        p.setBrush(Qt::NoBrush);
        // The lower arc of the arms is drawn without fill, and the two barbs after it take the
        // body brush again.
        p.drawArc(QRectF(22, 58, 90, 64), 180 * 16, 180 * 16);
        p.setBrush(body);
        p.drawPath(polygon({ { 14, 88 }, { 30, 90 }, { 22, 76 } }));
        p.drawPath(polygon({ { 120, 88 }, { 104, 90 }, { 112, 76 } }));
        break;
    case 22: { // heart
        QPainterPath heart;
        heart.moveTo(67, 118);
        heart.cubicTo(10, 80, 10, 20, 45, 20);
        heart.cubicTo(58, 20, 67, 32, 67, 42);
        heart.cubicTo(67, 32, 76, 20, 89, 20);
        heart.cubicTo(124, 20, 124, 80, 67, 118);
        p.drawPath(heart);
        break;
    }
    case 23: // kite
        p.drawPath(polygon({ { 67, 10 }, { 105, 50 }, { 67, 100 }, { 29, 50 } }));
        p.drawLine(67, 10, 67, 100);
        p.drawLine(29, 50, 105, 50);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({ { 67, 100 }, { 58, 110 }, { 75, 118 }, { 62, 128 } }));
        break;
    case 24: { // apple
        QPainterPath apple;
        apple.moveTo(67, 40);
        apple.cubicTo(30, 20, 10, 70, 35, 105);
        apple.cubicTo(50, 125, 60, 115, 67, 112);
        apple.cubicTo(74, 115, 84, 125, 99, 105);
        apple.cubicTo(124, 70, 104, 20, 67, 40);
        p.drawPath(apple);
        p.drawLine(67, 40, 72, 18);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(86, 22), 12, 6);
        break;
    }
    // Every object number that has no case of its own draws the candle; from makePicture only 25
    // reaches this branch.
    default: // candle
        p.drawRect(50, 50, 34, 70);
        p.setBrush(Qt::black);
        p.drawLine(67, 50, 67, 40);
        p.setBrush(Qt::white);
        p.drawPath(polygon({ { 67, 12 }, { 77, 30 }, { 67, 40 }, { 57, 30 } }));
        p.setBrush(Qt::NoBrush);
        p.drawLine(40, 120, 94, 120);
        break;
    }
}

// Builds one stored picture from its index. Example: index 83 gives object 83 / 7 = 11 and
// treatment 83 % 7 = 6.
QImage makePicture(int index)
{
    const int object = index / Treatments;
    const int treatment = index % Treatments;
    // Only ShortPicture is 108 px high. The vertical scale below squeezes its 135-unit drawing
    // into that height.
    const QSize size(135, index == ShortPicture ? 108 : 135);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (index == ShortPicture)
        p.scale(1.0, 108.0 / 135.0);
    QBrush body(Qt::white);
    // Treatment 0 keeps the white body. Treatments 1 to 4 only change the body brush. Treatments 5
    // and 6 also draw something before the object.
    switch (treatment) {
    case 1: body = QColor(200, 200, 200); break;
    case 2: body = QColor(110, 110, 110); break;
    case 3: body = Qt::black; break;
    case 4: body = QBrush(Qt::black, Qt::BDiagPattern); break;
    // The ground and the shadow are painted first, so the light grey object is drawn over them.
    // drawObject sets its own pen and brush afterwards.
    case 5:
        body = QColor(200, 200, 200);
        // The ground and the object's shadow.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(67, 126), 50, 6);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(0, 132, 134, 132);
        break;
    // The frame is drawn in the full 135-unit square first. Then the object is shrunk and shifted:
    // a point (x, y) lands at (0.86 * (x + 11), 0.86 * (y + 11)), so 0 maps to about 9.5 and 135
    // to about 125.6, inside the frame.
    case 6:
        body = QColor(110, 110, 110);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(2, 2, 131, 131), 12, 12);
        p.scale(0.86, 0.86);
        p.translate(11, 11);
        break;
    default: break;
    }
    drawObject(p, object, body);
    return image;
}

} // namespace

// The first call builds all pictures once; the function-local static is initialised only on that
// call. Later calls return references into the same vector.
const QImage& VimStoredPicture(int index)
{
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> all;
        all.reserve(VimStoredPictures);
        for (int i = 0; i < VimStoredPictures; ++i)
            all.push_back(makePicture(i));
        return all;
    }();
    static const QImage none;
    // An index outside 0 to VimStoredPictures - 1 gets a null image instead of an out-of-range
    // access.
    if (index < 0 || index >= VimStoredPictures)
        return none;
    return pictures[std::size_t(index)];
}

} // namespace cv
