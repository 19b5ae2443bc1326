/*
 * Builds the default prompt set: four lambdas that show modal message, question and input boxes
 * parented to one widget.
 */
#include "InstructorPrompts.h"

#include "core/ui/MessageBoxes.h"
#include "core/ui/StartupWindows.h"

#include <QInputDialog>
#include <QPointer>

namespace cv {

InstructorPrompts InstructorPrompts::modalBoxes(QWidget* parent)
{
    // The QPointer becomes null when the parent widget is destroyed, so boxes shown later get no
    // parent instead of a dangling one.
    QPointer<QWidget> owner(parent);
    InstructorPrompts p;
    p.info = [owner](const QString& text) {
        ShowMessageBox(owner, BoxIcon::Information, text);
    };
    p.warn = [owner](const QString& text) {
        ShowMessageBox(owner, BoxIcon::Warning, text);
    };
    p.question = [owner](const QString& text, bool warning) {
        return AskYesNoBox(owner, warning ? BoxIcon::Warning : BoxIcon::Question, text) == BoxAnswer::Yes;
    };
    p.input = [owner](const QString& prompt, const QString& title, const QString& text) {
        bool ok = false;
        const QString typed = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, text, &ok);
        // Cancel and an empty typed text both come back as the empty text, so callers cannot tell
        // them apart.
        return ok ? typed : QString();
    };
    return p;
}

} // namespace cv
