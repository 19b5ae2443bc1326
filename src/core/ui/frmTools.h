#pragma once
// The deferred window unloader: a window that must disappear as the last step of one of
// its own handlers is handed over here and closed and deleted from a timer tick shortly
// after that handler has returned to the event loop.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace cv {

class frmTools : public QObject {
    Q_OBJECT
public:
    static frmTools& instance();

    // Hands `window` over: it is closed and deleted at the next tick, 50 ms or more later.
    // Every window handed over before the tick is unloaded.
    void unloadLater(QWidget* window);

    // The window handed over last (kept after its unload, as a plain reference).
    QPointer<QWidget> FormToUnload;
    QTimer tmrFormUnloader;

    // The timer's tick; public so tests can drive it.
    void tmrFormUnloader_Timer();

private:
    frmTools();
    QList<QPointer<QWidget>> m_pending;
};

} // namespace cv
