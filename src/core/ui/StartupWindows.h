#pragma once
// The windows that only start-up and shutdown use: the title window, the full-screen
// backdrop and the off-screen window that carries the program's task-bar entry.
#include <QLabel>
#include <QWidget>

#include <array>

namespace cv {

// The application title, caption of the main and task-bar windows and of message boxes.
QString applicationTitle();

// Top left corner that centres a window of `size` on the primary screen: half of the
// room left over on each side (a window as large as the screen lies at its corner).
QPoint screenCentredPosition(QSize size);

class frmTitleCV : public QWidget {
    Q_OBJECT
public:
    explicit frmTitleCV(const QString& programTitle, QWidget* parent = nullptr);

    QLabel* imgTitelEnglisch1 = nullptr;
    QLabel* imgTitelEnglisch2 = nullptr;
    std::array<QLabel*, 5> picLife {};

    // Centres the window on the screen that holds it.
    void centreOnScreen();

    // True once the window system has put the window on the screen.
    bool isOnScreen() const { return m_onScreen; }

signals:
    // The window system has put the window on the screen and it has been drawn there (its
    // first expose); emitted once.
    void shownOnScreen();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_onScreen = false;
};

class frmBackground : public QWidget {
    Q_OBJECT
public:
    explicit frmBackground(QWidget* parent = nullptr);
    // Takes the size of the screen.
    void fitToScreen();
};

class frmIcon : public QWidget {
    Q_OBJECT
public:
    explicit frmIcon(QWidget* parent = nullptr);
    // Moves the window off the screen, above and left of it, at the bottom of the order.
    void placeOffScreen();
};

// The program icon (16 x 16 and larger sizes), drawn in code.
QIcon programIcon();

} // namespace cv
