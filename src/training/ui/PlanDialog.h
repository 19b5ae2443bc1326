#pragma once
// The frame of the plan dialogs: a fixed-size tool window with a title bar and a close
// box, centred on the screen. It is not modal: while it is open its opener (the main
// window, or the schedule editor for the add-date dialog) is disabled, and closing it,
// by its own command or by the close box, enables the opener again and gives it the
// focus. A closed dialog deletes itself later.
#include <QFont>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace cv {

class PlanTabPrompts;

class PlanDialog : public QWidget {
    Q_OBJECT
public:
    PlanDialog(QWidget* opener, PlanTabPrompts& prompts, const QString& title, QSize clientSize);

    // Shows the dialog and disables the opener.
    void open();
    QWidget* opener() const { return m_opener; }

    // Fonts of the dialogs, "Arial" at a size in points.
    static QFont arial(double points, bool bold = false);

protected:
    void closeEvent(QCloseEvent* event) override;
    QLabel* label(const QString& text, QRect geometry, bool bold = false);
    QPushButton* button(const QString& text, QRect geometry, bool bold = false);

    PlanTabPrompts& m_prompts;

private:
    QPointer<QWidget> m_opener;
};

} // namespace cv
