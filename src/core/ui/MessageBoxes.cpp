#include "MessageBoxes.h"

#include "StartupWindows.h"
#include "WindowWaits.h"

#include <QMessageBox>
#include <QPushButton>

namespace cv {

namespace {

QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The button the user chose; NoButton when the box was closed without one.
QMessageBox::StandardButton execBox(QWidget* parent, BoxIcon icon, const QString& text, const QString& title,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    WindowWait wait(parent ? parent->window() : nullptr);
    QMessageBox box(qtIcon(icon), title.isNull() ? applicationTitle() : title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    box.exec();
    // The program closes a box by rejecting it, which clicks no button; the user's Escape
    // and close box click the box's escape button.
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

} // namespace

void ShowMessageBox(QWidget* parent, BoxIcon icon, const QString& text, const QString& title)
{
    execBox(parent, icon, text, title, QMessageBox::Ok, QMessageBox::Ok);
}

BoxAnswer AskYesNoBox(QWidget* parent, BoxIcon icon, const QString& text, const QString& title, bool yesIsDefault)
{
    switch (execBox(parent, icon, text, title, QMessageBox::Yes | QMessageBox::No,
        yesIsDefault ? QMessageBox::Yes : QMessageBox::No)) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:
        return BoxAnswer::Dismissed;
    }
}

} // namespace cv
