/*
 * Only left-button events count: a press records its element, and a release clicks only over that
 * same element.
 */
#include "ElementClick.h"

#include <QMouseEvent>

#include <utility>

namespace cv {

void ElementClick::press(const QMouseEvent& event, int element)
{
    if (event.button() == Qt::LeftButton)
        m_pressed = element;
}

bool ElementClick::release(const QMouseEvent& event, int element)
{
    if (event.button() != Qt::LeftButton)
        return false;
    // Clearing the press here means a second release without a new press clicks nothing.
    const int pressed = std::exchange(m_pressed, -1);
    return element >= 0 && pressed == element;
}

} // namespace cv
