#pragma once
// The modal message box that a call opens, as the user sees it: its icon, title, text,
// buttons and default button are noted as soon as it shows, and it is answered at once.
// Widget tests only.
#include <QAbstractButton>
#include <QList>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace cv::test {

struct SeenBox {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* over = nullptr; // the window it is modal to
};

// Notes `box` as the user sees it and answers it with `answer` (closes it when it has no
// such button).
inline SeenBox answerMessageBox(QMessageBox* box, QMessageBox::StandardButton answer)
{
    SeenBox seen;
    seen.shown = true;
    seen.icon = box->icon();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.buttons = box->standardButtons();
    if (QPushButton* preset = box->defaultButton())
        seen.defaultButton = box->standardButton(preset);
    seen.over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (QAbstractButton* button = box->button(answer))
        button->click();
    else
        box->close();
    return seen;
}

// Runs `open` and notes and answers every modal message box that opens meanwhile.
inline QList<SeenBox> captureMessageBoxes(
    const std::function<void()>& open, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            seen.append(answerMessageBox(box, answer));
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

// Runs `open`, which is expected to open one modal message box, and answers that box
// with `answer` (closes it when it has no such button).
inline SeenBox captureMessageBox(
    const std::function<void()>& open, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    SeenBox seen;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        seen = answerMessageBox(box, answer);
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

} // namespace cv::test
