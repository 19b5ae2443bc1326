/*
 * Holds the road's hooks in one function-local static and falls back to a plain-text QMessageBox
 * with the application title when a box hook is empty.
 */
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
    // Plain text keeps the message from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool AskRoadQuestion(QWidget* parent, const QString& text)
{
    if (runRoadHooks().askYesNo)
        return runRoadHooks().askYesNo(parent, text);
    QMessageBox box(QMessageBox::Information, applicationTitle(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    // Only Yes gives true, so closing the box counts as No.
    return box.exec() == QMessageBox::Yes;
}

void ActivateMainWindow()
{
    if (runRoadHooks().activateMainWindow)
        runRoadHooks().activateMainWindow();
}

} // namespace cv
