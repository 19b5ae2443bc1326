#pragma once
// The boxes through which the training-plan tab and its dialogs talk to the user:
// message boxes and Yes/No questions (shared with the plan logic) and input boxes.
// The program uses QtPlanTabPrompts; tests install their own answers.
#include "training/PlanServices.h"

#include <QString>

class QWidget;

namespace cv {

class PlanTabPrompts : public PlanPrompts {
public:
    // An input box with an OK and a Cancel button; the empty text for Cancel. An empty
    // title means the program's title.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

// Modal message and input boxes over the active window. Texts are shown as plain text.
class QtPlanTabPrompts : public PlanTabPrompts {
public:
    void showMessage(const QString& text, const QString& title, Icon icon) override;
    bool askYesNo(const QString& text, const QString& title, bool yesIsDefault) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

} // namespace cv
