#include "AbqSheetView.h"

#include "families/common/FrameFonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace cv {

// Displays an AbqSheet, caching the drawn sheet in a pixmap and, while the sheet is unchanged,
// redrawing only cells whose mark has changed. setSheet and showEvaluation invalidate the whole
// picture. paintEvent refreshes the cache and then copies the exposed parts. Presses and releases
// are mapped to cell indexes, and onCellClicked receives the index of an accepted click. The view
// stores only a pointer to the sheet, so the sheet must outlive its use here.
AbqSheetView::AbqSheetView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picHintergrund"));
    setFixedSize(OuterSize);
    m_font = ArialPixelFont(9);
}

void AbqSheetView::setSheet(const AbqSheet* sheet, const AbqTargets& targets)
{
    m_sheet = sheet;
    m_targets = targets;
    m_evaluated = false;
    m_pictureCurrent = false;
    update();
}

void AbqSheetView::showEvaluation()
{
    m_evaluated = true;
    m_pictureCurrent = false;
    update();
}

// Columns sit CellWidth apart, starting from c = 1. Rows step only 0.82 CellHeight while each cell
// is a full CellHeight tall, so neighbouring rows overlap. Example: index 41 gives row 2, column
// 2.
QRectF AbqSheetView::cellRect(int index)
{
    const int r = index / AbqColumns + 1;
    const int c = index % AbqColumns + 1;
    const double left = c * CellWidth + 20;
    const double top = 0.82 * r * CellHeight - CellHeight + 10;
    return QRectF(left + Border, top + Border, CellWidth, CellHeight);
}

int AbqSheetView::cellAt(QPointF pos)
{
    const QRectF first = cellRect(0);
    const double x = pos.x() - first.left();
    if (x < 0)
        return -1;
    // A point right of column 40 yields c >= AbqColumns and is rejected.
    const int c = int(x / CellWidth);
    if (c >= AbqColumns)
        return -1;
    // The lower of two overlapping rows lies on top and takes the click.
    for (int r = AbqRows - 1; r >= 0; --r) {
        const QRectF rect = cellRect(r * AbqColumns);
        if (pos.y() >= rect.top() && pos.y() < rect.bottom())
            return r * AbqColumns + c;
    }
    return -1;
}

void AbqSheetView::paintEvent(QPaintEvent* event)
{
    updatePicture();
    QPainter p(this);
    const qreal ratio = m_picture.devicePixelRatio();
    for (const QRect& r : event->region())
        p.drawPixmap(r, m_picture, QRectF(r.topLeft() * ratio, r.size() * ratio));
}

void AbqSheetView::updatePicture()
{
    const qreal ratio = devicePixelRatioF();
    QRegion stale;
    // A full redraw happens after invalidation or when the pixel ratio changes, for example on
    // another screen. Otherwise only cells whose mark differs from the last drawn state count as
    // stale.
    if (!m_pictureCurrent || m_picture.devicePixelRatio() != ratio) {
        m_picture = QPixmap(size() * ratio);
        m_picture.setDevicePixelRatio(ratio);
        stale = rect();
    } else if (m_sheet) {
        for (int i = 0; i < m_sheet->size(); ++i)
            if (m_sheet->isMarked(i) != m_drawnMarks[std::size_t(i)])
                stale += cellRect(i).toAlignedRect();
    }
    if (stale.isEmpty())
        return;
    QPainter p(&m_picture);
    p.setClipRegion(stale);
    drawSheet(p, stale);
    // After drawing, the current marks are snapshotted so the next update can compare against
    // them. A full redraw after setSheet resizes the snapshot to the new sheet.
    m_drawnMarks.assign(std::size_t(m_sheet ? m_sheet->size() : 0), false);
    for (std::size_t i = 0; i < m_drawnMarks.size(); ++i)
        m_drawnMarks[i] = m_sheet->isMarked(int(i));
    m_pictureCurrent = true;
}

void AbqSheetView::drawSheet(QPainter& p, const QRegion& region) const
{
    // The fill covers the whole widget, but the clip region set by updatePicture limits it to the
    // stale area.
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_sheet)
        return;
    // Only the cells that reach into the region are drawn, in the order of the whole
    // sheet, so that where rows overlap the lower one still lies on top. A caption stays
    // inside its cell; the margin keeps a glyph's edge all the same.
    QFont plain = m_font;
    QFont struck = m_font;
    struck.setStrikeOut(true);
    for (int i = 0; i < m_sheet->size(); ++i) {
        // The 2-pixel margin repaints cells whose glyph edges reach just into the region.
        if (!region.intersects(cellRect(i).toAlignedRect().adjusted(-2, -2, 2, 2)))
            continue;
        const bool marked = m_sheet->isMarked(i);
        QFont font = marked ? struck : plain;
        QColor colour = Qt::black;
        if (m_evaluated) {
            switch (ClassifyAbqCell(m_sheet->letter(i), marked, m_targets)) {
            case AbqCellResult::Hit:
                font.setBold(true);
                colour = QColor(0, 192, 0);
                break;
            case AbqCellResult::Miss:
                font.setBold(true);
                colour = QColor(192, 0, 0);
                break;
            case AbqCellResult::FalseMark:
                colour = QColor(192, 0, 0);
                break;
            case AbqCellResult::Other:
                break;
            }
        }
        const QString caption
            = marked ? QLatin1Char(' ') + m_sheet->letter(i) + QLatin1Char(' ') : m_sheet->letter(i);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(cellRect(i).toAlignedRect(), Qt::AlignHCenter | Qt::AlignTop, caption);
    }
}

void AbqSheetView::mousePressEvent(QMouseEvent* event)
{
    m_click.press(*event, m_sheet ? cellAt(event->position()) : -1);
}

void AbqSheetView::mouseReleaseEvent(QMouseEvent* event)
{
    const int index = m_sheet ? cellAt(event->position()) : -1;
    // m_click decides whether press and release make a click. The callback receives the cell under
    // the release point.
    if (m_click.release(*event, index) && onCellClicked)
        onCellClicked(index);
}

} // namespace cv
