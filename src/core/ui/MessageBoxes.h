#pragma once
// The program's message boxes, one service for every window: a box is modal over the
// window of `parent`, carries the application's title unless another is given, and
// shows its text as plain text. While a box is open its window is not unloaded: an
// unload asked for meanwhile follows once the box has closed (WindowWaits.h), so the
// box's loop always returns into a window that still lives.
#include "core/BoxIcon.h"

#include <QString>

class QWidget;

namespace cv {

// The answer to a question. Dismissed: the box was closed without an answer, by the
// program (its window was aborted); every caller treats it as cancel, never as No.
enum class BoxAnswer { Yes, No, Dismissed };

// A message with OK.
void ShowMessageBox(QWidget* parent, BoxIcon icon, const QString& text, const QString& title = QString());
// A question with Yes and No; Enter answers Yes, or No when `yesIsDefault` is false.
// Escape and the window's close box do nothing: the user answers Yes or No.
BoxAnswer AskYesNoBox(QWidget* parent, BoxIcon icon, const QString& text, const QString& title = QString(),
    bool yesIsDefault = true);

} // namespace cv
