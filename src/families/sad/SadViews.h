#pragma once
// The painted surfaces of the symbol addition run window, all reading a SadRun:
// - SadBackdrop (picHintergrund): 800 x 580 dark grey with the two white line arrows;
// - SadWorkArea (picBearbeitungsbereich): 660 x 580 white with a thin flat border, the
//   "Search box" heading and the sheet: symbol cells at left (j - 1) * 74 + 25, top
//   (i - 1) * 59 + 116, numbers between them, three 19 x 19 ovals under each number;
// - SadSearchBoxView (picSuchfeld): (N + 2) * 29 wide, each symbol at (i + 1) * 29 with
//   its digit below it.
#include "SadTasks.h"

#include "core/ui/ElementClick.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace cv {

class SadBackdrop : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize Size { 800, 580 };
    static constexpr int ArrowInset = 34;
    explicit SadBackdrop(QWidget* parent = nullptr);
    // Top of both arrows (the sheet's coordinates: the two areas share their top edge).
    void setArrowTop(int top);
    int arrowTop() const { return m_arrowTop; }
    QPoint leftArrowPos() const { return { ArrowInset, m_arrowTop }; }
    QPoint rightArrowPos() const { return { Size.width() - 26 - ArrowInset - 1, m_arrowTop }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_arrowTop = 116;
};

class SadSearchBoxView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Cell = 19;
    static constexpr int Step = Cell + 10;
    explicit SadSearchBoxView(QWidget* parent = nullptr);
    void setRun(const SadRun* run, int symbolSet);
    static int widthFor(int symbols) { return (symbols + 2) * Step; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const SadRun* m_run = nullptr;
    int m_set = 1;
};

class SadWorkArea : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize Size { 660, 580 };
    static constexpr int Cell = 19;
    static constexpr int LineStep = Cell + 40; // 59
    static constexpr int ColumnStep = Cell + 55; // 74

    explicit SadWorkArea(QWidget* parent = nullptr);
    void setRun(const SadRun* run, int symbolSet);

    // Cells of line i, position or group j (both from 1).
    static QRect symbolRect(int line, int position);
    static QRect numberRect(int line, int group);
    // Oval m (1 left, 2 middle, 3 right) of a group.
    static QRect ovalRect(int line, int group, int oval);
    struct OvalHit {
        int line = 0;
        int group = 0;
        int oval = 0;
    };
    // The oval under a point, or line 0.
    static OvalHit ovalAt(QPoint pos);

    QLabel* lblSuchfeld = nullptr;
    SadSearchBoxView* picSuchfeld = nullptr;
    // A click on an oval (pressed and released over it).
    std::function<void(int oval, int index)> onOvalClicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The oval under a point as oval x 100 + line x 10 + group; -1 for none.
    static int ovalNumberAt(QPoint pos);

    ElementClick m_click;
    const SadRun* m_run = nullptr;
    int m_set = 1;
};

} // namespace cv
