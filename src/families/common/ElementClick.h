#pragma once
// Clicks on the elements of a drawn area, as a control's click comes: the left button
// pressed over an element and released over the same element. A press dragged off its
// element and released elsewhere clicks nothing. The second press of a double click is
// a press like the first (Qt's default double-click handler passes it on as one), so two
// quick clicks are two clicks.
class QMouseEvent;

namespace cv {

// The area numbers its elements; -1 is no element.
class ElementClick {
public:
    // A press (or the second press of a double click) over `element`.
    void press(const QMouseEvent& event, int element);
    // A release over `element`: true when it completes a click on that element.
    bool release(const QMouseEvent& event, int element);

private:
    int m_pressed = -1;
};

} // namespace cv
