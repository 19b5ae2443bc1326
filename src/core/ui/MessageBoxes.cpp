#include "MessageBoxes.h"

#include "StartupWindows.h"
#include "WindowWaits.h"

#include <QCloseEvent>
#include <QKeyEvent>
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

// A box that the user leaves only through its buttons: Escape and the window's close
// do nothing. The program still closes it by rejecting it.
class ButtonsOnlyBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool buttonsOnly = false;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (buttonsOnly && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (buttonsOnly) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// The button the user chose; NoButton when the box was closed without one.
QMessageBox::StandardButton execBox(QWidget* parent, BoxIcon icon, const QString& text, const QString& title,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    WindowWait wait(parent ? parent->window() : nullptr);
    ButtonsOnlyBox box(qtIcon(icon), title.isNull() ? applicationTitle() : title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // A question is answered Yes or No: it has no answer for Escape or the close box.
    box.buttonsOnly = buttons == (QMessageBox::Yes | QMessageBox::No);
    box.exec();
    // The program closes a box by rejecting it, which clicks no button; on an OK box the
    // user's Escape and close box click OK.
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
