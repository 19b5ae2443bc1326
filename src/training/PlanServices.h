#pragma once
// What the plan logic needs of the windows: message boxes, and the refreshes and the
// enabled state of the training-plan tab. The tab installs its own implementations;
// tests install recording fakes. Without them, questions take their default answer
// and refreshes are skipped.
#include <QString>

namespace cv {

class PlanPrompts {
public:
    enum class Icon { Information, Question, Exclamation };

    virtual ~PlanPrompts() = default;
    // A message box with an OK button. An empty title means the program's title.
    virtual void showMessage(const QString& text, const QString& title, Icon icon) = 0;
    // A Yes/No question with the question icon; true for Yes.
    virtual bool askYesNo(const QString& text, const QString& title, bool yesIsDefault) = 0;
};

class PlanView {
public:
    virtual ~PlanView() = default;
    // Refills the plan list; with selectFirst its first entry is selected.
    virtual void ShowPlanList(bool selectFirst) { (void)selectFirst; }
    // Rebuilds the rows of the selected plan's tests.
    virtual void ShowPlanTests() { }
    // Refreshes the properties panel.
    virtual void ShowPlanProperties() { }
    // Enables or disables the main window while a plan test runs.
    virtual void setMainWindowEnabled(bool enabled) { (void)enabled; }
};

} // namespace cv
