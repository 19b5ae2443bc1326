#include "PlanTabPrompts.h"

#include "core/ui/StartupWindows.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace cv {

namespace {

QString titleOr(const QString& title)
{
    return title.isEmpty() ? applicationTitle() : title;
}

QMessageBox::Icon boxIcon(PlanPrompts::Icon icon)
{
    switch (icon) {
    case PlanPrompts::Icon::Question:
        return QMessageBox::Question;
    case PlanPrompts::Icon::Exclamation:
        return QMessageBox::Warning;
    case PlanPrompts::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void QtPlanTabPrompts::showMessage(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtPlanTabPrompts::askYesNo(const QString& text, const QString& title, bool yesIsDefault)
{
    QMessageBox box(QMessageBox::Question, titleOr(title), text, QMessageBox::Yes | QMessageBox::No,
        QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtPlanTabPrompts::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(
        QApplication::activeWindow(), titleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? answer : QString();
}

} // namespace cv
