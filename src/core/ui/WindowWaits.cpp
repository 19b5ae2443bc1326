#include "WindowWaits.h"

#include <QDialog>
#include <QHash>

namespace cv {

namespace {

struct WaitState {
    int depth = 0;
    bool unloadPending = false;
    QPointer<QWidget> window;
};

// Keyed by the window's address; an entry lives only while a wait is open.
QHash<const QWidget*, WaitState>& waits()
{
    static QHash<const QWidget*, WaitState> table;
    return table;
}

void unloadNow(QWidget* window)
{
    window->hide();
    window->deleteLater();
}

void closeBoxesOf(QWidget* window)
{
    // The boxes of a window are dialogs parented to it; rejecting one returns its loop.
    for (QDialog* box : window->findChildren<QDialog*>()) {
        if (box->isVisible())
            box->reject();
    }
}

} // namespace

WindowWait::WindowWait(QWidget* window)
    : m_window(window)
    , m_key(window)
{
    if (window) {
        WaitState& state = waits()[window];
        ++state.depth;
        state.window = window;
    }
}

WindowWait::~WindowWait()
{
    auto it = waits().find(m_key);
    if (it == waits().end())
        return;
    if (--it->depth > 0 && m_window)
        return;
    const bool unload = it->unloadPending;
    waits().erase(it);
    // Back in the handler that opened the wait: a deletion asked for from here happens
    // once that handler has returned to the event loop.
    if (unload && m_window)
        unloadNow(m_window.data());
}

bool WindowWait::active(const QWidget* window)
{
    auto it = waits().constFind(window);
    return it != waits().constEnd() && it->depth > 0;
}

QList<QWidget*> WindowWait::waitingWindows()
{
    QList<QWidget*> windows;
    for (const WaitState& state : std::as_const(waits())) {
        if (state.depth > 0 && state.window)
            windows << state.window.data();
    }
    return windows;
}

void UnloadWhenFree(QWidget* window, OpenBoxes boxes)
{
    if (!window)
        return;
    auto it = waits().find(window);
    if (it == waits().end() || it->depth <= 0) {
        unloadNow(window);
        return;
    }
    it->unloadPending = true;
    if (boxes == OpenBoxes::Close)
        closeBoxesOf(window);
}

} // namespace cv
