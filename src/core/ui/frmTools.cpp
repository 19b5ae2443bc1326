#include "frmTools.h"

#include "WindowWaits.h"

namespace cv {

frmTools& frmTools::instance()
{
    static frmTools* tools = new frmTools; // lives until the program ends
    return *tools;
}

frmTools::frmTools()
{
    tmrFormUnloader.setInterval(50);
    tmrFormUnloader.setSingleShot(false);
    connect(&tmrFormUnloader, &QTimer::timeout, this, &frmTools::tmrFormUnloader_Timer);
}

void frmTools::unloadLater(QWidget* window)
{
    FormToUnload = window;
    if (window && !m_pending.contains(window))
        m_pending.append(window);
    tmrFormUnloader.start();
}

void frmTools::tmrFormUnloader_Timer()
{
    const auto pending = std::exchange(m_pending, {});
    for (const QPointer<QWidget>& window : pending) {
        if (!window)
            continue;
        // A window whose handler still waits (a box it opened) goes when the wait is over.
        if (WindowWait::active(window)) {
            UnloadWhenFree(window);
            continue;
        }
        window->close();
        window->deleteLater();
    }
    tmrFormUnloader.stop();
}

} // namespace cv
