/*
 * Provides two painted widgets. InsDialView draws a white square face with a border and a ring of
 * tick marks, caches it in a pixmap, and draws the hand over it on every paint. The face is
 * redrawn only when the size, the pixel ratio or the mark count changes. InsChartView draws two
 * polylines in fixed colours on white.
 */
#include "InsDialView.h"

#include "core/Random.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace cv {

namespace {
// The point at `radius` along `degrees` (0 up, clockwise) from `centre`.
QPointF along(QPointF centre, double radius, float degrees)
{
    // x uses sin and y uses minus cos because screen y grows downward. For example, 90 degrees
    // gives (centre.x + radius, centre.y), to the right.
    const double a = double(DegToRad(degrees));
    return { centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a) };
}
} // namespace

InsDialView::InsDialView(QWidget* parent)
    : QWidget(parent)
{
    resize(170, 170);
}

void InsDialView::setDial(float angle, int marks)
{
    // An unchanged dial does not schedule a repaint.
    if (angle == m_angle && marks == m_marks)
        return;
    m_angle = angle;
    m_marks = marks;
    update();
}

void InsDialView::paintEvent(QPaintEvent*)
{
    const double w = width();
    const double h = height();
    const QPointF centre(w / 2, h / 2);
    const qreal ratio = devicePixelRatioF();
    // These three values are the cache key for the face pixmap.
    if (m_face.deviceIndependentSize() != QSizeF(size()) || m_face.devicePixelRatio() != ratio
        || m_faceMarks != m_marks) {
        m_face = QPixmap(size() * ratio);
        m_face.setDevicePixelRatio(ratio);
        m_faceMarks = m_marks;
        QPainter p(&m_face);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // Four nested one-pixel rectangles make a 4-pixel border.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRect(i, i, width() - 2 * i - 1, height() - 2 * i - 1));

        p.setRenderHint(QPainter::Antialiasing);
        // At a width of 170, the ticks run from radius 64.6 to 79.05.
        const double inner = 0.38 * w;
        const double outer = inner + 0.085 * w;
        p.setPen(QPen(Qt::black, 2));
        // The max with 1 keeps zero or negative counts from dividing by zero. The bound 359.999
        // stops float drift from adding a tick at 360 on top of the one at 0. For example, 12
        // marks give a step of 30 and 12 ticks.
        const float step = 360.0f / float(std::max(1, m_marks));
        for (float grad = 0; grad <= 359.999f; grad += step)
            p.drawLine(along(centre, inner, grad), along(centre, outer, grad));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));

    // The hand: a narrow triangle from a base across the centre to its tip.
    const double half = 0.035 * w;
    // The base corners lie half a hub width either side of the centre, and the tip is at 0.32 of
    // the width (54.4 at 170).
    const QPolygonF hand { along(centre, half, m_angle - 90), along(centre, 0.32 * w, m_angle),
        along(centre, half, m_angle + 90) };
    p.setBrush(Qt::black);
    p.drawPolygon(hand);
    p.setPen(Qt::NoPen);
    // The disc is 1 pixel smaller than the base and hides where the hand meets the centre.
    p.drawEllipse(centre, half - 1, half - 1);
}

InsChartView::InsChartView(QWidget* parent)
    : QWidget(parent)
{
}

void InsChartView::setLines(InsChartLines lines)
{
    m_lines = std::move(lines);
    update();
}

void InsChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // A line with fewer than two points draws nothing.
    auto polyline = [&p](const std::vector<QPointF>& points, const QColor& colour) {
        p.setPen(QPen(colour, 1));
        for (std::size_t i = 1; i < points.size(); ++i)
            p.drawLine(points[i - 1], points[i]);
    };
    // Progress is drawn second, so it lies over the seconds line where they cross.
    polyline(m_lines.seconds, QColor(0, 0, 192));
    polyline(m_lines.progress, QColor(0, 192, 0));
}

} // namespace cv
