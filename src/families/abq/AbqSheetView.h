#pragma once
// The letter sheet on screen (picHintergrund): one painted surface of 800 x 600 with a
// thin flat border, holding the 1680 cells as 18 x 17 pixel labels would: column c at
// left c * 18 + 20, row r at top 0.82 * r * 17 - 17 + 10 inside the border (rows
// overlap by about 3 pixels; there the lower row takes the click). A marked cell shows
// " x " struck through; after the evaluation target letters are bold, hits green,
// misses and false marks red.
//
// The sheet is kept as a picture, drawn whole for a new sheet and for the evaluation;
// a mark redraws its cell there (the window asks for that cell's repaint), and a repaint
// copies what it asks for from the picture, so that a window uncovered over the sheet
// costs no more than a copy.
#include "AbqScoring.h"

#include "core/ui/ElementClick.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <vector>

namespace cv {

class AbqSheetView : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellWidth = 18;
    static constexpr int CellHeight = 17;
    static constexpr QSize OuterSize { 800, 600 };
    static constexpr int Border = 1;

    explicit AbqSheetView(QWidget* parent = nullptr);

    void setSheet(const AbqSheet* sheet, const AbqTargets& targets);
    // Shows the evaluation's colours from now on.
    void showEvaluation();
    bool evaluationShown() const { return m_evaluated; }

    // The cell's rectangle in the view's pixels (border included).
    static QRectF cellRect(int index);
    // The cell under a point of the view, or -1.
    static int cellAt(QPointF pos);

    // A click on a cell (pressed and released over it), with its index.
    std::function<void(int index)> onCellClicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Brings the picture up to the sheet: whole when it is not current, otherwise the
    // cells whose mark changed since it was drawn.
    void updatePicture();
    // The sheet as it is now where `region` asks, on a painter clipped to it.
    void drawSheet(QPainter& p, const QRegion& region) const;

    ElementClick m_click;
    const AbqSheet* m_sheet = nullptr;
    AbqTargets m_targets;
    bool m_evaluated = false;
    QFont m_font;
    QPixmap m_picture;
    bool m_pictureCurrent = false;
    std::vector<bool> m_drawnMarks; // the marks the picture shows
};

} // namespace cv
