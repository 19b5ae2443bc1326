/*
 * Shows the plan prompts as the program's modal boxes over whichever window is active, using the
 * application title when a prompt gives none and mapping plan icons onto box icons.
 */
#include "PlanTabPrompts.h"

#include "core/ui/MessageBoxes.h"
#include "core/ui/StartupWindows.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace cv {

namespace {

QString titleOr(const QString& title)
{
    return title.isEmpty() ? applicationTitle() : title;
}

BoxIcon boxIcon(PlanPrompts::Icon icon)
{
    // Question and Exclamation map directly; Information and any other value fall through to the
    // information icon.
    switch (icon) {
    case PlanPrompts::Icon::Question:
        return BoxIcon::Question;
    case PlanPrompts::Icon::Exclamation:
        return BoxIcon::Warning;
    case PlanPrompts::Icon::Information:
        break;
    }
    return BoxIcon::Information;
}

} // namespace

void QtPlanTabPrompts::showMessage(const QString& text, const QString& title, Icon icon)
{
    ShowMessageBox(QApplication::activeWindow(), boxIcon(icon), text, titleOr(title));
}

bool QtPlanTabPrompts::askYesNo(const QString& text, const QString& title, bool yesIsDefault)
{
    return AskYesNoBox(QApplication::activeWindow(), BoxIcon::Question, text, titleOr(title), yesIsDefault)
        == BoxAnswer::Yes;
}

QString QtPlanTabPrompts::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(
        QApplication::activeWindow(), titleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancel returns the null string, which callers cannot tell apart from an empty answer.
    return ok ? answer : QString();
}

} // namespace cv
