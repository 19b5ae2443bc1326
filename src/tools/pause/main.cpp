// The pause screen. The running test waits, frozen, until this program ends: a window on
// top of everything says that the test is paused, and "Continue" (or Enter, Escape, the
// close box) ends it.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PauseEng"));

    QDialog window(nullptr,
        Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::CustomizeWindowHint);
    window.setWindowTitle(QStringLiteral("Pause"));

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(16);

    auto* title = new QLabel(QStringLiteral("The test is paused."), &window);
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    auto* hint = new QLabel(QStringLiteral("Click \"Continue\" when you are ready to go on."), &window);
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);

    auto* cmdContinue = new QPushButton(QStringLiteral("Continue"), &window);
    cmdContinue->setDefault(true);
    cmdContinue->setAutoDefault(true);
    cmdContinue->setMinimumWidth(120);
    layout->addWidget(cmdContinue, 0, Qt::AlignHCenter);
    // Enter presses the default button; Escape and the close box reject the dialog.
    QObject::connect(cmdContinue, &QPushButton::clicked, &window, &QDialog::accept);

    window.adjustSize();
    window.setFixedSize(window.sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    window.raise();
    window.activateWindow();
    cmdContinue->setFocus();

    QObject::connect(&window, &QDialog::finished, &app, &QApplication::quit);
    return app.exec();
}
