/*
 * A hidden, fixed-size widget keeps a list of text lines and paints them top to bottom in the
 * chart's info font. clear and addLines only change the list and schedule a repaint; its owner
 * shows, moves and hides it.
 */
#include "ChartInfoBox.h"

#include "core/DrawnButtonStyle.h"
#include "registry/ChartGeometry.h"

#include <QPainter>

namespace cv {

ChartInfoBox::ChartInfoBox(QWidget* parent)
    : QWidget(parent)
{
    resize(158, 72);
    QPalette pal = palette();
    pal.setColor(QPalette::Window,
        QColor(ChartInfoBackground.red, ChartInfoBackground.green, ChartInfoBackground.blue));
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(drawnButtonFontFamily(QStringLiteral("Arial")));
    f.setPixelSize(fontPixelsForPoints(chart_metrics::InfoPoints));
    setFont(f);
    hide();
}

void ChartInfoBox::clear()
{
    m_lines.clear();
    update();
}

void ChartInfoBox::addLines(const QStringList& lines)
{
    m_lines += lines;
    update();
}

void ChartInfoBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString& line : m_lines) {
        // Lines that would start below the bottom edge stay in the list but are not painted.
        if (y >= height())
            break;
        p.drawText(0, y + fm.ascent(), line);
        y += fm.height();
    }
}

} // namespace cv
