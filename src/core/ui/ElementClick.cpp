#include "ElementClick.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <utility>

namespace cv {

ElementClick::Press ElementClick::press(const QMouseEvent& event, int element)
{
    if (event.button() != Qt::LeftButton)
        return Press::MouseDown;
    // Qt takes two presses close together anywhere in the window for a double click; it is
    // this control's double click only when the first press went to the same element.
    const quint64 since = event.timestamp() - m_lastPressAt;
    const bool second = event.type() == QEvent::MouseButtonDblClick && element == m_lastPressed
        && since <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_lastPressed = element;
    m_lastPressAt = event.timestamp();
    m_pressed = second ? -1 : element;
    return second ? Press::DblClick : Press::MouseDown;
}

bool ElementClick::release(const QMouseEvent& event, int element)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const int pressed = std::exchange(m_pressed, -1);
    return element >= 0 && pressed == element;
}

} // namespace cv
