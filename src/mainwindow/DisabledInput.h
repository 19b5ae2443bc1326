#pragma once
// A disabled widget ignores the user's input, but the event filters installed on it see
// that input before the widget does. Filters that act on clicks, keys or moves ask this
// first, so a disabled main window (at start-up, while a test runs) takes no input at all.
#include <QEvent>
#include <QWidget>

namespace cv {

inline bool isInputToDisabledWidget(const QObject* watched, const QEvent* event)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && event->isInputEvent() && !widget->isEnabled();
}

} // namespace cv
