#pragma once
// A hidden window that only carries popup menus; it is never shown. It is loaded on
// first use and stays loaded until the program quits.
#include <QWidget>

class QAction;
class QMenu;

namespace cv {

class frmPopupMenus : public QWidget {
    Q_OBJECT
public:
    explicit frmPopupMenus(QWidget* parent = nullptr);

    // The progress chart's menu with its one item, "Remove training run".
    QMenu* mnuStatisticsPopUp = nullptr;
    QAction* mnuRemoveRun = nullptr;

private:
    void Form_Load();
};

// The popup menu window, loaded on first use.
frmPopupMenus& popupMenus();

} // namespace cv
