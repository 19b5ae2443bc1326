#pragma once
// The message and input boxes of the instructor window. Every box goes through here so
// that tests answer them; the defaults are modal boxes whose text is plain text.
#include <QString>

#include <functional>

class QWidget;

namespace cv {

struct InstructorPrompts {
    // Information icon, OK.
    std::function<void(const QString& text)> info;
    // Exclamation icon, OK.
    std::function<void(const QString& text)> warn;
    // Question icon (exclamation with `warning`), Yes and No; true for Yes.
    std::function<bool(const QString& text, bool warning)> question;
    // Input box with a prompt, a title and a default text; Cancel gives the empty text.
    std::function<QString(const QString& prompt, const QString& title, const QString& text)> input;

    // Boxes owned by `parent`.
    static InstructorPrompts modalBoxes(QWidget* parent);
};

} // namespace cv
