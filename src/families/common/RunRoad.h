#pragma once
// What the road of a run needs of windows outside the test families: the main window
// (enabled and brought to the front when a run or a settings dialog ends) and the
// message boxes of the settings dialogs. The application fills these at start-up;
// tests replace the message box so nothing modal opens.
#include <QString>

#include <functional>

class QWidget;

namespace cv {

struct RunRoadHooks {
    // Enables the main window, brings it to the front and gives it the focus.
    std::function<void()> activateMainWindow;
    // Shows a message with an OK button only, no icon and the application title as
    // caption, modal to `parent`. Empty: a QMessageBox.
    std::function<void(QWidget* parent, const QString& text)> showMessage;
    // Asks a question with Yes and No, the information icon and the application title
    // as caption, modal to `parent`; true for Yes. Empty: a QMessageBox.
    std::function<bool(QWidget* parent, const QString& text)> askYesNo;
};

RunRoadHooks& runRoadHooks();

// The road's message box (runRoadHooks().showMessage or a QMessageBox).
void ShowRoadMessage(QWidget* parent, const QString& text);
// The road's Yes/No question (runRoadHooks().askYesNo or a QMessageBox); true for Yes.
bool AskRoadQuestion(QWidget* parent, const QString& text);
// The main window back in front (when the hook is set).
void ActivateMainWindow();

} // namespace cv
