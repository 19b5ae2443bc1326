/*
 * Keeps a 10 x 12 grid of tick flags and paints them over a cached picture of the empty sheet. All
 * geometry comes from static rectangle functions built on cellRect, so painting, hit testing and
 * partial repaints use the same pixels. Changing a tick or the current row only asks Qt to repaint
 * the rectangles involved. paintEvent then copies those areas from the cached picture and redraws
 * the ticks and the marker that reach them. A press and a release are paired through m_click, and
 * cellClicked reports the cell as a row and a column.
 */
#include "AkmSheetView.h"

#include "families/common/FrameFonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace cv {

AkmSheetView::AkmSheetView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picHintergrund"));
    setFixedSize(Size);
}

QRect AkmSheetView::cellRect(int row, int column)
{
    // Each column is 38 wide plus a 5-pixel gap from x 100, and an extra 43 follows every third
    // column to part the groups; column 3 starts at 186 and column 4 at 100 + 129 + 43 = 272.
    const int left = (column - 1) * (38 + 5) + 100 + 43 * ((column - 1) / 3);
    // Rows are 49 apart (19 high, 30 gap) from y 65, so row 2 starts at 114.
    const int top = (row - 1) * (19 + 30) + 65;
    return { left, top, 38, 19 };
}

QRect AkmSheetView::labelRect(int row, int variant)
{
    // The label sits left of the group's first column: for variant 2 that is column 4 at x 272,
    // which puts the label at 252, 15 wide.
    const QRect first = cellRect(row, (variant - 1) * 3 + 1);
    return { first.left() - 15 - 5, first.top() + 1, 15, 18 };
}

bool AkmSheetView::ticked(int row, int column) const
{
    // Row and column are 1-based and are not range checked; callers keep them within 1 to 10 and 1
    // to 12.
    return m_ticks[std::size_t(row - 1)][std::size_t(column - 1)];
}

void AkmSheetView::setTicked(int row, int column, bool ticked)
{
    m_ticks[std::size_t(row - 1)][std::size_t(column - 1)] = ticked;
    // Only this cell's rectangle is repainted, and paintEvent redraws the tick from the flag.
    update(cellRect(row, column));
}

std::array<bool, AkmSheetView::Columns> AkmSheetView::rowTicks(int row) const
{
    return m_ticks[std::size_t(row - 1)];
}

void AkmSheetView::clear()
{
    for (int row = 1; row <= Rows; ++row)
        for (int column = 1; column <= Columns; ++column)
            if (ticked(row, column))
                setTicked(row, column, false);
}

void AkmSheetView::setCurrentRow(int row)
{
    // Setting the same row again would repaint for nothing.
    if (row == m_currentRow)
        return;
    // The old frame's area is repainted so it is erased and the new one's so it is drawn; row 0
    // has no frame and asks for nothing.
    if (m_currentRow > 0)
        update(markerRect(m_currentRow));
    m_currentRow = row;
    if (m_currentRow > 0)
        update(markerRect(m_currentRow));
}

QRect AkmSheetView::markerRect(int row)
{
    // The frame's pen and its smoothed edge reach 2 pixels beyond its line.
    return markerLine(row).toAlignedRect().adjusted(-2, -2, 2, 2);
}

QRectF AkmSheetView::markerLine(int row)
{
    // The frame starts at x 54, 14 pixels above the row's top, and is 700 x 49; for row 1 its top
    // is 51.
    return { 54, double(cellRect(row, 1).top() - 14), 700, 49 };
}

int AkmSheetView::cellAt(QPoint pos) const
{
    for (int row = 1; row <= Rows; ++row) {
        // While a row is current, only that row's cells are hit-tested.
        if (m_currentRow != 0 && row != m_currentRow)
            continue;
        for (int column = 1; column <= Columns; ++column)
            if (cellRect(row, column).contains(pos))
                return row * 100 + column;
    }
    return -1;
}

void AkmSheetView::mousePressEvent(QMouseEvent* event)
{
    // The press records the cell under the point, or -1; on release, m_click decides from both
    // cells whether this is a click.
    m_click.press(*event, cellAt(event->position().toPoint()));
}

void AkmSheetView::mouseReleaseEvent(QMouseEvent* event)
{
    const int cell = cellAt(event->position().toPoint());
    // Nothing is reported while no callback is set.
    if (m_click.release(*event, cell) && cellClicked)
        cellClicked(cell / 100, cell % 100);
}

void AkmSheetView::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    // The picture is rebuilt when it is missing or the device pixel ratio has changed, for example
    // on another screen, so it matches the physical pixels.
    if (m_blank.isNull() || m_blank.devicePixelRatio() != ratio)
        m_blank = blankSheet(ratio);
    QPainter p(this);
    const QRegion& region = event->region();
    // The picture's pixels are physical, so the source rectangle is scaled: at ratio 2 the area
    // (10, 10, 20 x 20) is read from (20, 20, 40 x 40).
    for (const QRect& r : region)
        p.drawPixmap(r, m_blank, QRectF(r.topLeft() * ratio, r.size() * ratio));

    // The ticks and the marker that reach into the region asked for (a tick asks for its
    // box, the marker for its old and new frame); a tick stays inside its box.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5));
    p.setBrush(Qt::NoBrush);
    for (int row = 1; row <= Rows; ++row)
        for (int column = 1; column <= Columns; ++column) {
            // Ticks outside the repainted region are skipped, since the copied picture there is
            // already correct.
            if (!ticked(row, column) || !region.intersects(cellRect(row, column)))
                continue;
            const QRectF box = boxRect(row, column);
            QPainterPath tick;
            // The tick starts 3.5 in from the box's left edge at mid-height, dips to near the
            // bottom and rises to the top right.
            tick.moveTo(box.left() + 3.5, box.center().y());
            tick.lineTo(box.left() + 7.5, box.bottom() - 3.5);
            tick.lineTo(box.right() - 3, box.top() + 3);
            p.drawPath(tick);
        }
    // The marker is drawn only when the region reaches its frame, which markerRect widens by the
    // pen's reach.
    if (m_currentRow > 0 && region.intersects(markerRect(m_currentRow))) {
        p.setPen(QPen(QColor(0, 0, 192), 2));
        p.drawRoundedRect(markerLine(m_currentRow), 10, 10);
    }
}

QRectF AkmSheetView::boxRect(int row, int column)
{
    // A 17 x 17 box in the middle of the 38 x 19 cell.
    const QRect cell = cellRect(row, column);
    return { cell.left() + 10.0, cell.top() + 1.0, 17, 17 };
}

QPixmap AkmSheetView::blankSheet(qreal ratio)
{
    // The pixmap is sized in physical pixels, and its ratio lets the painter below work in the
    // widget's logical coordinates.
    QPixmap blank(Size * ratio);
    blank.setDevicePixelRatio(ratio);
    QPainter p(&blank);
    const QRect all(QPoint(), Size);
    // The grey fill stays visible only in the corners outside the white rounded rectangle.
    p.fillRect(all, QColor(224, 224, 224));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(all), 12, 12);

    p.setFont(ArialPixelFont(12, true));
    for (int row = 1; row <= Rows; ++row) {
        p.setPen(Qt::black);
        for (int v = 1; v <= 4; ++v)
            p.drawText(labelRect(row, v), Qt::AlignCenter, QString(QChar('a' + v - 1)) + QLatin1Char(')'));
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        for (int column = 1; column <= Columns; ++column)
            p.drawRect(boxRect(row, column));
    }
    return blank;
}

} // namespace cv
