#include "InstructorPrompts.h"

#include "core/ui/StartupWindows.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace cv {

namespace {
int showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, applicationTitle(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}
} // namespace

InstructorPrompts InstructorPrompts::modalBoxes(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    InstructorPrompts p;
    p.info = [owner](const QString& text) {
        showBox(owner, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
    };
    p.warn = [owner](const QString& text) {
        showBox(owner, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
    };
    p.question = [owner](const QString& text, bool warning) {
        return showBox(owner, warning ? QMessageBox::Warning : QMessageBox::Question, text,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes;
    };
    p.input = [owner](const QString& prompt, const QString& title, const QString& text) {
        bool ok = false;
        const QString typed = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, text, &ok);
        return ok ? typed : QString();
    };
    return p;
}

} // namespace cv
