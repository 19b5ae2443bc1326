/*
 * Answers the run's mode from the program's flags and wraps the context's message boxes and
 * seminar hooks so an unset hook is skipped, not called.
 */
#include "RunContext.h"

#include "core/ProgramState.h"
#include "core/ui/WindowWaits.h"

#include <QWidget>

namespace cv {

RunMode RunContext::mode() const
{
    // The flags are checked in a fixed order, so the participant flag wins over view, view over
    // instructor, and instructor over a plan run.
    const RunFlags& f = flags();
    if (f.ACClientMode)
        return RunMode::Participant;
    if (f.ACConfigViewMode)
        return RunMode::View;
    if (f.ACServerMode)
        return RunMode::Instructor;
    if (f.PlanRunActive)
        return RunMode::Plan;
    return RunMode::Normal;
}

void RunContext::showMessage(QWidget* parent, BoxIcon icon, const QString& text) const
{
    // The wait lives as long as the box, so the window under it is not unloaded before the box
    // returns.
    WindowWait wait(parent ? parent->window() : nullptr);
    if (messageBox)
        messageBox(parent, icon, text);
}

BoxAnswer RunContext::askYesNo(QWidget* parent, BoxIcon icon, const QString& text) const
{
    WindowWait wait(parent ? parent->window() : nullptr);
    // With no question hook set, the answer is Dismissed, which callers take as cancel.
    return questionBox ? questionBox(parent, icon, text) : BoxAnswer::Dismissed;
}

void RunContext::sendResult(const QString& message) const
{
    // The message is sent only while the link hook exists and reports open; otherwise it is
    // dropped without notice.
    if (seminar.resultLinkOpen && seminar.resultLinkOpen() && seminar.sendResult)
        seminar.sendResult(message);
}

void RunContext::returnConfig(const QString& config) const
{
    if (seminar.returnConfig)
        seminar.returnConfig(config);
}

void RunContext::enableInstructorWindow() const
{
    if (seminar.enableInstructorWindow)
        seminar.enableInstructorWindow();
}

} // namespace cv
