#include "ClickLabel.h"

#include <QMouseEvent>
#include <QPointer>

namespace cv {

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_click.press(*event, 0) == ElementClick::Press::MouseDown)
        Q_EMIT mouseDown();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release comes to the label its press went to, over it or not.
    const bool click = m_click.release(*event, rect().contains(event->position().toPoint()) ? 0 : -1);
    const QPointer<ClickLabel> self(this);
    Q_EMIT mouseUp();
    if (click && self)
        Q_EMIT clicked();
}

} // namespace cv
