/*
 * Paints the main window's fixed pictures into a new pixmap on each call, keeping no state between
 * calls. Each function sizes its pixmap, fills it flat or with a gradient, then draws shapes and
 * text with a local painter. The shared bar blue and page colour make the banner, bottom bar,
 * frame and tabs match.
 */
#include "MainWindowArt.h"

#include "core/ui/StartupWindows.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace cv::main_art {

namespace {
const QColor kBarBlue(3, 48, 152);
const QColor kPageColour(208, 208, 255);

// Sizes are set in pixels rather than points, so the text fits the fixed pixmap sizes below
// whatever the screen's dots per inch.
QFont arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

const char* const kTabTitles[] = { "Information", "Aptitude tests", "Seminar", "Training plan", "Knowledge" };
} // namespace

QPixmap banner()
{
    QPixmap pixmap(1024, 98);
    QPainter p(&pixmap);
    // A horizontal gradient runs from dark on the left to lighter blue on the right, with the
    // shared bar blue at 60 percent of the width.
    QLinearGradient g(0, 0, 1024, 0);
    g.setColorAt(0, QColor(0, 20, 90));
    g.setColorAt(0.6, kBarBlue);
    g.setColorAt(1, QColor(40, 90, 200));
    p.fillRect(pixmap.rect(), g);
    // Antialiasing is switched on only after the fill; it matters for the trail line and the
    // rotated aircraft outline.
    p.setRenderHint(QPainter::Antialiasing);
    // A climbing aircraft with its trail.
    p.setPen(QPen(QColor(255, 255, 255, 70), 3));
    p.drawLine(QPointF(20, 84), QPointF(86, 34));
    // The outline is in its own coordinates, nose at (0, -14) and centred on the origin, so the
    // transform below turns and scales it about its centre.
    QPainterPath plane;
    plane.moveTo(0, -14);
    plane.lineTo(3, -4);
    plane.lineTo(16, 4);
    plane.lineTo(16, 7);
    plane.lineTo(3, 3);
    plane.lineTo(2, 11);
    plane.lineTo(6, 14);
    plane.lineTo(-6, 14);
    plane.lineTo(-2, 11);
    plane.lineTo(-3, 3);
    plane.lineTo(-16, 7);
    plane.lineTo(-16, 4);
    plane.lineTo(-3, -4);
    plane.closeSubpath();
    // save and restore keep the translate, rotate and scale from reaching the text drawn
    // afterwards.
    p.save();
    p.translate(96, 28);
    p.rotate(52);
    p.scale(1.4, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(plane);
    p.restore();
    p.setPen(Qt::white);
    p.setFont(arial(34, true));
    p.drawText(QRect(140, 14, 700, 44), Qt::AlignLeft | Qt::AlignVCenter, applicationTitle());
    p.setPen(QColor(255, 204, 0));
    p.setFont(arial(16, false));
    p.drawText(QRect(142, 58, 700, 26), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Aptitude and knowledge tests for the pilot selection"));
    return pixmap;
}

QPixmap bottomBar()
{
    QPixmap pixmap(1024, 33);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 1024, 0);
    g.setColorAt(0, QColor(0, 20, 90));
    g.setColorAt(1, kBarBlue);
    p.fillRect(pixmap.rect(), g);
    return pixmap;
}

QPixmap pageBackground()
{
    QPixmap pixmap(967, 634);
    pixmap.fill(kPageColour);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 196, 245), 1));
    // Faint ruled lines every 24 pixels from y 80, the last at 632.
    for (int y = 80; y < 634; y += 24)
        p.drawLine(0, y, 967, y);
    return pixmap;
}

QPixmap descriptionFrame()
{
    QPixmap pixmap(521, 257);
    pixmap.fill(QColor(232, 232, 255));
    QPainter p(&pixmap);
    // The frame's title (white text at the top) sits on a band of the bar colour.
    QLinearGradient band(0, 0, 521, 0);
    band.setColorAt(0, kBarBlue);
    band.setColorAt(1, QColor(60, 100, 200));
    p.fillRect(QRect(0, 0, 521, 24), band);
    p.setPen(QColor(120, 120, 180));
    // A one-pixel pen makes a rectangle one pixel wider and taller than given, so 520 x 256 puts
    // the border on the pixmap's last column and row.
    p.drawRect(0, 0, 520, 256);
    return pixmap;
}

QPixmap tab(int index, TabLook look)
{
    QPixmap pixmap(56, 158);
    QColor face, text;
    switch (look) {
    case TabLook::Active:
        face = kPageColour;
        text = QColor(0, 0, 0);
        break;
    case TabLook::Hover:
        face = QColor(90, 130, 220);
        text = QColor(255, 255, 255);
        break;
    case TabLook::Inactive:
        face = kBarBlue;
        text = QColor(220, 220, 255);
        break;
    }
    // The grey shows where the rounded shape leaves the pixmap uncovered, at its corners.
    pixmap.fill(QColor(128, 128, 128));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(4, 3, 60, 152), 9, 9);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(face);
    p.drawPath(shape);
    p.save();
    // Turning by -90 degrees about (28, 79) makes the text run from bottom to top; the 150 x 28
    // box is centred on that point, so the caption is centred on the tab.
    p.translate(28, 79);
    p.rotate(-90);
    p.setPen(text);
    // The caption is bold only in the active look.
    p.setFont(arial(14, look == TabLook::Active));
    // index % 5 wraps indices past the five titles back onto them.
    p.drawText(QRect(-75, -14, 150, 28), Qt::AlignCenter, QString::fromLatin1(kTabTitles[index % 5]));
    p.restore();
    return pixmap;
}

QPixmap testCard(const QString& name)
{
    QPixmap pixmap(200, 150);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, 150);
    g.setColorAt(0, QColor(40, 70, 160));
    g.setColorAt(1, QColor(10, 25, 80));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QColor(255, 204, 0));
    p.drawRect(0, 0, 199, 149);
    p.setPen(Qt::white);
    p.setFont(arial(15, true));
    // The 10-pixel margin and word wrap keep a long test name inside the card's border.
    p.drawText(pixmap.rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, name);
    return pixmap;
}

} // namespace cv::main_art
