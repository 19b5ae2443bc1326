#include "frmMenu.h"

#include "core/ui/StartupWindows.h"

#include <QCloseEvent>

namespace cv {

frmMenu::frmMenu(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(applicationTitle());
    setWindowIcon(programIcon());
    setFixedSize(1024, 768);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(pal);
    setEnabled(false);
}

void frmMenu::closeEvent(QCloseEvent* event)
{
    // The program ends only through its orderly exit, which writes the settings.
    event->ignore();
    if (onEndRequested)
        onEndRequested();
}

} // namespace cv
