#pragma once
// The answer sheet of the acoustical memory test (picHintergrund): 10 rows of four
// groups a) to d) of three tick boxes, the row marker around the current row. A click
// on a box of an enabled row (pressed and released over that box) goes to the window,
// which toggles its tick.
//
// What never changes (the sheet, its labels and empty boxes) is kept as a picture; a
// repaint copies what it asks for from it and draws the ticks and the marker there.
#include "core/ui/ElementClick.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

namespace cv {

class AkmSheetView : public QWidget {
public:
    static constexpr QSize Size { 817, 585 };
    static constexpr int Rows = 10;
    static constexpr int Columns = 12;

    explicit AkmSheetView(QWidget* parent);

    // The box of row r (1 to 10) and column c (1 to 12), 38 x 19.
    static QRect cellRect(int row, int column);
    // The label "a)" ... "d)" of variant v (1 to 4) in row r.
    static QRect labelRect(int row, int variant);

    bool ticked(int row, int column) const;
    void setTicked(int row, int column, bool ticked);
    std::array<bool, Columns> rowTicks(int row) const;
    // Every tick erased.
    void clear();
    // Only this row takes clicks (0: every row); the marker frames it (0: out of sight).
    void setCurrentRow(int row);
    int currentRow() const { return m_currentRow; }
    void toggle(int row, int column) { setTicked(row, column, !ticked(row, column)); }
    // A click on a box that takes clicks (one of the current row, any while there is
    // none); the window toggles the box.
    std::function<void(int row, int column)> cellClicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The box under a point that takes clicks, as row x 100 + column; -1 for none.
    int cellAt(QPoint pos) const;
    // The row marker's frame around row r, and the pixels it covers.
    static QRectF markerLine(int row);
    static QRect markerRect(int row);
    // The drawn box of a cell.
    static QRectF boxRect(int row, int column);
    // The sheet with its labels and every box empty.
    static QPixmap blankSheet(qreal ratio);

    ElementClick m_click;
    std::array<std::array<bool, Columns>, Rows> m_ticks {};
    int m_currentRow = 0;
    QPixmap m_blank;
};

} // namespace cv
