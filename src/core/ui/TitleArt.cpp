/*
 * Paints the title window's pictures with QPainter into new RGB32 images; nothing is cached, so
 * each call paints afresh. drawPhoto paints one of the scenes chosen by index and uses
 * drawAircraft for the planes. photo() wraps a scene with optional darkening and a frame.
 * textLine() paints one line of white text on the title blue. background() lays out the
 * application title, a rule and the five bright photographs on a 764 x 346 image, calling photo()
 * once per index.
 */
#include "TitleArt.h"

#include "StartupWindows.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace cv::title_art {

namespace {

const QColor kTitleBlue(0, 0, 128);

// Builds the silhouette in a local frame around the origin (the body runs from x -30 to 30, so
// scale 1.1 gives about 66 pixels) and then translates, rotates by `angle` degrees and scales it.
// save/restore keep these transforms and the brush from leaking into the rest of the scene.
void drawAircraft(QPainter& p, QPointF c, double scale, double angle, QColor colour)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(scale, scale);
    QPainterPath body;
    body.moveTo(-30, 0);
    body.cubicTo(-28, -4, 24, -4, 30, 0);
    body.cubicTo(24, 4, -28, 4, -30, 0);
    QPainterPath wings;
    wings.moveTo(-4, 0);
    wings.lineTo(-12, -28);
    wings.lineTo(-4, -28);
    wings.lineTo(10, 0);
    wings.lineTo(-4, 28);
    wings.lineTo(-12, 28);
    wings.closeSubpath();
    QPainterPath tail;
    tail.moveTo(-26, 0);
    tail.lineTo(-32, -11);
    tail.lineTo(-27, -11);
    tail.lineTo(-20, 0);
    tail.lineTo(-27, 11);
    tail.lineTo(-32, 11);
    tail.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Wings and tail go first so that the body is painted over their roots.
    p.drawPath(wings);
    p.drawPath(tail);
    p.drawPath(body);
    p.restore();
}

// Any index other than 0 to 3 falls to the horizon scene, so index 4 and out-of-range values look
// the same. Antialiasing stays switched on in the caller's painter afterwards.
void drawPhoto(QPainter& p, int index)
{
    const QRectF r(0, 0, PhotoWidth, PhotoHeight);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: { // aircraft climbing into a blue sky
        QLinearGradient sky(0, 0, 0, PhotoHeight);
        sky.setColorAt(0, QColor(40, 90, 190));
        sky.setColorAt(1, QColor(170, 205, 240));
        p.fillRect(r, sky);
        // Alpha 200 keeps the two overlapping cloud ellipses slightly see-through against the sky
        // gradient.
        p.setBrush(QColor(255, 255, 255, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(10, 70, 60, 18));
        p.drawEllipse(QRectF(40, 64, 50, 20));
        drawAircraft(p, { 85, 45 }, 1.1, -20, QColor(235, 235, 240));
        break;
    }
    case 1: { // runway at dusk
        QLinearGradient sky(0, 0, 0, 60);
        sky.setColorAt(0, QColor(60, 40, 110));
        sky.setColorAt(1, QColor(240, 150, 80));
        p.fillRect(QRectF(0, 0, PhotoWidth, 60), sky);
        p.fillRect(QRectF(0, 60, PhotoWidth, PhotoHeight - 60), QColor(40, 60, 40));
        // The trapezoid narrows from 132 pixels at the bottom edge (8 to 140) to 20 at the horizon
        // (64 to 84). Both spans are centred on x 74, where the dashed centre line runs.
        QPolygonF runway({ QPointF(64, 60), QPointF(84, 60), QPointF(140, 111), QPointF(8, 111) });
        p.setBrush(QColor(70, 70, 75));
        p.setPen(Qt::NoPen);
        p.drawPolygon(runway);
        p.setPen(QPen(QColor(250, 250, 250), 2, Qt::DashLine));
        p.drawLine(QPointF(74, 62), QPointF(74, 111));
        for (int i = 0; i < 6; ++i) {
            p.setBrush(QColor(255, 220, 120));
            p.setPen(Qt::NoPen);
            // Each step moves the lights 9.5 pixels outwards and 9 down, following the runway
            // edges. For example, i = 5 puts them at x 12.5 and 135.5, y 109.
            p.drawEllipse(QPointF(60 - i * 9.5, 64 + i * 9), 1.5, 1.5);
            p.drawEllipse(QPointF(88 + i * 9.5, 64 + i * 9), 1.5, 1.5);
        }
        break;
    }
    case 2: { // cockpit instruments
        p.fillRect(r, QColor(30, 32, 36));
        // Six dials in two rows of three. Each dial gets 12 ticks 30 degrees apart and a needle
        // turned 35 + 50k degrees, so the needles point 35, 85 ... 285 degrees and no two dials
        // match.
        const QPointF centres[] = { { 30, 34 }, { 74, 34 }, { 118, 34 }, { 30, 80 }, { 74, 80 }, { 118, 80 } };
        int k = 0;
        for (const QPointF& c : centres) {
            p.setPen(QPen(QColor(160, 160, 165), 2));
            p.setBrush(QColor(10, 10, 12));
            p.drawEllipse(c, 19, 19);
            p.setPen(QPen(Qt::white, 1));
            for (int t = 0; t < 12; ++t) {
                p.save();
                p.translate(c);
                p.rotate(t * 30);
                p.drawLine(QPointF(0, -17), QPointF(0, -14));
                p.restore();
            }
            p.save();
            p.translate(c);
            p.rotate(35 + k * 50);
            p.setPen(QPen(QColor(255, 200, 40), 2));
            p.drawLine(QPointF(0, 3), QPointF(0, -13));
            p.restore();
            ++k;
        }
        break;
    }
    case 3: { // above the clouds
        QLinearGradient sky(0, 0, 0, PhotoHeight);
        sky.setColorAt(0, QColor(20, 60, 150));
        sky.setColorAt(1, QColor(120, 170, 230));
        p.fillRect(r, sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 252));
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QRectF(-20 + i * 20, 78 - (i % 3) * 5, 44, 30));
        p.setBrush(QColor(255, 240, 180));
        p.drawEllipse(QPointF(120, 22), 10, 10);
        drawAircraft(p, { 50, 40 }, 0.7, 8, QColor(60, 60, 70));
        break;
    }
    default: { // horizon seen from the cockpit
        p.fillRect(QRectF(0, 0, PhotoWidth, 55), QColor(90, 150, 220));
        p.fillRect(QRectF(0, 55, PhotoWidth, PhotoHeight - 55), QColor(120, 90, 50));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(0, 55), QPointF(PhotoWidth, 55));
        p.setPen(QPen(QColor(255, 200, 0), 3));
        // Both yellow bars and the dot are centred on x 74, on the horizon line at 55. The ladder
        // lines below sit 12, 24 and 36 pixels above and below it.
        p.drawLine(QPointF(44, 58), QPointF(64, 58));
        p.drawLine(QPointF(84, 58), QPointF(104, 58));
        p.drawEllipse(QPointF(74, 58), 3, 3);
        p.setPen(QPen(Qt::white, 1));
        for (int i = 1; i <= 3; ++i) {
            p.drawLine(QPointF(62, 55 - i * 12), QPointF(86, 55 - i * 12));
            p.drawLine(QPointF(62, 55 + i * 12), QPointF(86, 55 + i * 12));
        }
        break;
    }
    }
}

} // namespace

QImage photo(int index, bool darkened)
{
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    QPainter p(&image);
    drawPhoto(p, index);
    if (darkened)
        p.fillRect(image.rect(), QColor(0, 0, 0, 170));
    p.setPen(QColor(200, 200, 200));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after the darkening so it stays light on a dark photo. The -1 adjustment
    // keeps the 1-pixel outline inside the 148 x 111 image (0,0 to 147,110).
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage textLine(const QString& text, int width, int height, int pixelSize, bool bold)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fill comes first so that every pixel the text leaves untouched matches the title
    // window's blue.
    image.fill(kTitleBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

QImage background()
{
    QImage image(764, 346, QImage::Format_RGB32);
    image.fill(kTitleBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 204, 0));
    p.drawText(QRect(43, 40, 680, 50), Qt::AlignLeft | Qt::AlignVCenter, applicationTitle());
    p.setPen(QPen(QColor(255, 204, 0), 2));
    p.drawLine(43, 98, 720, 98);
    // Each left edge is 151 pixels after the previous one: a photo width of 148 plus a 3-pixel
    // gap. The last photo ends at 758, which leaves 6 pixels on the right, the same as on the
    // left.
    const int lefts[PhotoCount] = { 6, 157, 308, 459, 610 };
    for (int i = 0; i < PhotoCount; ++i)
        p.drawImage(lefts[i], 204, photo(i, false));
    return image;
}

} // namespace cv::title_art
