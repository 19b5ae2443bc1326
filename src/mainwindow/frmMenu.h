#pragma once
// The main window: 1024 x 768, loaded disabled at start-up and enabled when the title
// window has gone.
#include <QWidget>

#include <functional>

namespace cv {

class frmMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);

    // Called when the user asks to end the program (the close box for now).
    std::function<void()> onEndRequested;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace cv
