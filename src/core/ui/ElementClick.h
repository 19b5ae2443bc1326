#pragma once
// Clicks as the controls of a window take them. A click is the left button pressed over
// a control and released over the same control; a press dragged off its control and
// released elsewhere clicks nothing.
//
// This is the rule of the controls that have a double-click event of their own: labels,
// images, picture boxes (and the elements a drawn area paints in place of them), option
// buttons and forms. The second press of a double click on the control its first press
// went to is the double click: it raises neither the control's mouse-down nor its click,
// while its release still raises the mouse-up. A double click thus clicks once and a
// triple click twice. Command buttons have no double-click event; they are push buttons,
// which take every press as a press.
//
// Qt gives the second press of a double click as a MouseButtonDblClick event, which a
// widget's default mouseDoubleClickEvent passes on to its mousePressEvent; both kinds of
// press come to `press`.
#include <QtGlobal>

class QMouseEvent;

namespace cv {

// A drawn area numbers its elements; a control on its own is element 0; -1 is no element.
class ElementClick {
public:
    // What a press raises: the control's mouse-down, or its double click in place of
    // the mouse-down and the click.
    enum class Press { MouseDown, DblClick };

    // A press of any mouse button over `element`.
    Press press(const QMouseEvent& event, int element);
    // A release over `element`: true when it completes a click on that element.
    bool release(const QMouseEvent& event, int element);

private:
    int m_pressed = -1;
    // The element and time of the last left press, whose double click may follow.
    int m_lastPressed = -1;
    quint64 m_lastPressAt = 0;
};

} // namespace cv
