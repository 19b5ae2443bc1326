#pragma once
// A window that waits inside one of its own handlers (a message box it opened runs its
// own event loop meanwhile) must outlive that wait: the box's loop returns into the
// window's handler. Whoever opens such a wait holds a WindowWait on the window for its
// length; an unload asked for meanwhile is carried out when the last wait is over.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace cv {

class WindowWait {
public:
    explicit WindowWait(QWidget* window);
    ~WindowWait();
    WindowWait(const WindowWait&) = delete;
    WindowWait& operator=(const WindowWait&) = delete;

    // True while some handler of `window` waits.
    static bool active(const QWidget* window);
    // Every window one of whose handlers waits right now.
    static QList<QWidget*> waitingWindows();

private:
    QPointer<QWidget> m_window;
    const QWidget* m_key = nullptr;
};

enum class OpenBoxes { Keep, Close };

// Unloads `window`: hides it and deletes it from the event loop, at once when none of
// its handlers waits, otherwise as soon as the last wait is over (the window stays as it
// is until then). OpenBoxes::Close first closes the message boxes it has open, so an
// abort does not wait for the user.
void UnloadWhenFree(QWidget* window, OpenBoxes boxes = OpenBoxes::Keep);

} // namespace cv
