#include "RunRoad.h"

#include "core/ui/StartupWindows.h"

#include <QMessageBox>

namespace cv {

RunRoadHooks& runRoadHooks()
{
    static RunRoadHooks hooks;
    return hooks;
}

void ShowRoadMessage(QWidget* parent, const QString& text)
{
    if (runRoadHooks().showMessage) {
        runRoadHooks().showMessage(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ActivateMainWindow()
{
    if (runRoadHooks().activateMainWindow)
        runRoadHooks().activateMainWindow();
}

} // namespace cv
