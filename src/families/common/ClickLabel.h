#pragma once
// A picture or text label that takes the mouse as a control does: `mouseDown` and
// `mouseUp` for every button, in that order, and after the release that completes it
// `clicked`: the left button pressed and released over the label. The second press of a
// double click is the label's double click, which no window of the program handles: it
// raises no `mouseDown` and its release no `clicked`, only `mouseUp` (ElementClick).
#include "core/ui/ElementClick.h"

#include <QLabel>

namespace cv {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ElementClick m_click;
};

} // namespace cv
