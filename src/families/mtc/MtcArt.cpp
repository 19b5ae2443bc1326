/*
 * Draws the multitasking window's pictures with QPainter. The horizon is painted anew for each
 * picture from its bank angle and pitch, and its still overlay is built once and kept. The dial
 * faces, letter buttons and keypad digits are also built on first request and kept in statics.
 * MtcHorizonView keeps the last picture and repaints its pixmap only when show brings a different
 * one. MtcDialView asks for repaints only of the rectangles its pointer leaves and enters.
 */
#include "MtcArt.h"

#include "MtcInstruments.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace cv {

namespace {

constexpr double Pi = 3.14159265359;

void line(QPainter& p, const QColor& colour, double width, QPointF a, QPointF b)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

} // namespace

namespace {

// The parts of the horizon panel that never move: the pointer over the bank scale and
// the aircraft symbol, on a transparent ground.
const QPixmap& horizonOverlay()
{
    static QPixmap overlay;
    // After the first call the kept pixmap is returned without drawing.
    if (!overlay.isNull())
        return overlay;
    const double w = MtcHorizonSize;
    const double h = MtcHorizonSize;
    overlay = QPixmap(MtcHorizonSize, MtcHorizonSize);
    overlay.fill(Qt::transparent);
    QPainter p(&overlay);
    const QColor scale(128, 128, 255);
    // Eleven 1-pixel lines run from one point 86 px above the centre to points i = -5..5 on a row
    // 76 px above it, filling a small triangle.
    for (int i = -5; i <= 5; ++i)
        line(p, scale, 1, QPointF(w / 2, h / 2 - 86), QPointF(w / 2 + i, h / 2 - 76));
    const QColor yellow(255, 255, 0);
    line(p, yellow, 3, QPointF(58, w / 2), QPointF(118, w / 2));
    line(p, yellow, 3, QPointF(300, w / 2), QPointF(240, w / 2));
    // Fifteen lines per side fan out from 8 px either side of the centre to a row 15 px lower,
    // filling the two wedges of the aircraft symbol.
    for (int i = 46; i <= 60; ++i)
        line(p, yellow, 1, QPointF(w / 2 - 8, h / 2), QPointF(w / 2 - 8 - i, h / 2 + 15));
    for (int i = 46; i <= 60; ++i)
        line(p, yellow, 1, QPointF(w / 2 + 8, h / 2), QPointF(w / 2 + 8 + i, h / 2 + 15));
    return overlay;
}

} // namespace

void MtcPaintHorizon(QPainter& p, const MtcHorizonPicture& picture)
{
    const double w = MtcHorizonSize;
    const double h = MtcHorizonSize;
    const double cx = w / 2;
    const double cy = h / 2;
    // The end points lie a full panel width from the centre, farther out than any corner, so at
    // any bank the line reaches past the panel edges.
    const double r = w;
    const double a = double(picture.angle) * (Pi / 180);
    // Screen y grows downwards, so sin is subtracted. At angle 0 the line is level at cy + pitch,
    // and a positive pitch moves it down.
    const QPointF p1(cx + r * std::cos(a), cy + picture.pitch - r * std::sin(a));
    const QPointF p2(cx - r * std::cos(a), cy + picture.pitch + r * std::sin(a));

    p.fillRect(QRectF(0, 0, w, h), QColor(64, 64, 64));
    // Sky above and ground below the horizon line: each the band that 26 overlapping
    // 25-pixel strips, 38/3 pixels apart from the line on, would cover.
    const QPointF across(std::sin(a), std::cos(a));
    // The near edge comes to about 0.17 px from the line and the far edge to about 341.8 px.
    const double nearEdge = 38.0 / 3 - 12.5;
    const double farEdge = 26 * 38.0 / 3 + 12.5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 187));
    // At angle 0, across is (0, 1), which points down the screen. Subtracting it puts the blue
    // band above the line, and adding it puts the orange band below.
    p.drawPolygon(QPolygonF({ p2 - nearEdge * across, p1 - nearEdge * across, p1 - farEdge * across,
        p2 - farEdge * across }));
    p.setBrush(QColor(255, 128, 0));
    p.drawPolygon(QPolygonF({ p2 + nearEdge * across, p1 + nearEdge * across, p1 + farEdge * across,
        p2 + farEdge * across }));
    p.setBrush(Qt::NoBrush);
    line(p, Qt::white, 2, p2, p1);
    const QColor scale(128, 128, 255);
    // Seven ticks are spaced 0.2 rad apart around the line's perpendicular (a + π/2), so the scale
    // turns with the bank. They run from 0.54 to 0.6 of the half size, and i = 0, 3 and 6 are
    // drawn 3 px wide.
    for (int i = 0; i <= 6; ++i) {
        const double t = a + Pi / 2 - 0.6 + 0.2 * i;
        line(p, scale, (i % 3 == 0) ? 3 : 1, QPointF(cx + 0.6 * (h / 2) * std::cos(t), cy - 0.6 * (h / 2) * std::sin(t)),
            QPointF(cx + 0.54 * (h / 2) * std::cos(t), cy - 0.54 * (h / 2) * std::sin(t)));
    }
    // The overlay is drawn last so the pointer and aircraft symbol lie on top of the sky, ground
    // and scale.
    p.drawPixmap(0, 0, horizonOverlay());
}

QPixmap MtcHorizonPixmap(const MtcHorizonPicture& picture)
{
    // The pixmap is left unfilled because MtcPaintHorizon's first fillRect covers all of it.
    QPixmap pixmap(MtcHorizonSize, MtcHorizonSize);
    QPainter p(&pixmap);
    MtcPaintHorizon(p, picture);
    return pixmap;
}

const QPixmap& MtcDialFace(int instrument)
{
    static QPixmap faces[2];
    // Every instrument number other than 0 gets the second face and the second pair of limits.
    QPixmap& face = faces[instrument == 0 ? 0 : 1];
    if (!face.isNull())
        return face;
    face = QPixmap(200, 200);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(100, 100), 96, 96);
    // Value v sits at 225 - 22.5 v degrees (counter-clockwise from the right).
    const auto angleOf = [](double v) { return 225 - 22.5 * v; };
    const double normal = MtcNormalLimit[instrument == 0 ? 0 : 1];
    const double yellow = MtcYellowLimit[instrument == 0 ? 0 : 1];
    const struct {
        double from, to;
        QColor colour;
    } bands[] = { { 0, normal, QColor(0, 170, 0) }, { normal, yellow, QColor(240, 200, 0) },
        { yellow, 12, QColor(220, 0, 0) } };
    const QRectF arc(100 - 88, 100 - 88, 176, 176);
    for (const auto& band : bands) {
        p.setPen(QPen(band.colour, 8, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        const double start = angleOf(band.from);
        // drawArc takes sixteenths of a degree. Because angleOf falls as v rises, the span is
        // negative and each band runs clockwise. For example, a band from 0 to 4 starts at 225°
        // with a span of -90°. The whole scale from 0 to 12 sweeps from 225° to -45°.
        p.drawArc(arc, int(start * 16), int((angleOf(band.to) - start) * 16));
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // There are thirteen marks for 0 to 12. Each tick runs from radius 84 to 76, and its numeral
    // is centred at radius 64.
    for (int v = 0; v <= 12; ++v) {
        const double t = angleOf(v) * Pi / 180;
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(100 + 84 * std::cos(t), 100 - 84 * std::sin(t)),
            QPointF(100 + 76 * std::cos(t), 100 - 76 * std::sin(t)));
        const QPointF c(100 + 64 * std::cos(t), 100 - 64 * std::sin(t));
        p.drawText(QRectF(c.x() - 12, c.y() - 8, 24, 16), Qt::AlignCenter, QString::number(v));
    }
    return face;
}

namespace {

QPixmap framedText(const QString& text, bool frame)
{
    QPixmap pixmap(55, 55);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    if (frame) {
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(1, 1, 53, 53));
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 55, 55), Qt::AlignCenter, text);
    return pixmap;
}

} // namespace

const QPixmap& MtcLetterButton(char letter)
{
    static QPixmap c = framedText(QStringLiteral("C"), true);
    static QPixmap d = framedText(QStringLiteral("D"), true);
    static QPixmap f = framedText(QStringLiteral("F"), true);
    // Any letter other than 'C' or 'D' gets the F picture.
    return letter == 'C' ? c : letter == 'D' ? d : f;
}

const QPixmap& MtcDigitPicture(int digit)
{
    static QPixmap digits[10];
    // digit indexes the array without a check, so it must be 0 to 9.
    QPixmap& picture = digits[digit];
    if (picture.isNull())
        picture = framedText(QString::number(digit), true);
    return picture;
}

MtcHorizonView::MtcHorizonView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MtcHorizonView::show(const MtcHorizonPicture& picture)
{
    // An unchanged picture causes neither a redraw nor an update.
    if (m_shown && *m_shown == picture)
        return;
    m_shown = picture;
    m_stale = true;
    update();
}

void MtcHorizonView::paintEvent(QPaintEvent*)
{
    // The picture is drawn once per change, when it is painted, into the kept pixmap.
    if (m_shown && m_stale) {
        if (m_pixmap.isNull())
            m_pixmap = QPixmap(MtcHorizonSize, MtcHorizonSize);
        QPainter art(&m_pixmap);
        MtcPaintHorizon(art, *m_shown);
        m_stale = false;
        ++m_renders;
    }
    QPainter p(this);
    // Until the first show the panel is plain grey.
    if (m_pixmap.isNull())
        p.fillRect(rect(), QColor(64, 64, 64));
    else
        p.drawPixmap(0, 0, m_pixmap);
    p.setPen(Qt::black);
    // Shrinking the rectangle by one keeps the 1-pixel frame inside the widget's last row and
    // column.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

MtcDialView::MtcDialView(int instrument, QWidget* parent)
    : QWidget(parent)
    , m_instrument(instrument)
{
}

void MtcDialView::setTip(QPoint tip)
{
    // A negative x is ignored, and an unchanged tip asks for no repaint.
    if (tip.x() < 0 || tip == m_tip)
        return;
    // Only where the pointer was and where it is now (its 6-pixel pen, round caps).
    const auto pointer = [](QPoint end) { return QRect(end, MtcDialCentre).normalized().adjusted(-4, -4, 4, 4); };
    // Both the old and the new region are invalidated before the new tip is stored, so the old
    // pointer is erased and the new one drawn.
    update(pointer(m_tip));
    update(pointer(tip));
    m_tip = tip;
}

void MtcDialView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, MtcDialFace(m_instrument));
    p.setPen(QPen(palette().color(QPalette::WindowText), 6, Qt::SolidLine, Qt::RoundCap));
    // A wide line in the text colour, overdrawn by a 1-pixel grey line along the same path, gives
    // the pointer a light core.
    p.drawLine(m_tip, MtcDialCentre);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    p.drawLine(m_tip, MtcDialCentre);
}

} // namespace cv
