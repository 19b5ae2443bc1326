#pragma once
// The about box: the program's title with edition and version, the rights line, the
// legal notice and two links to the maker (web page and e-mail). OK, Esc or the close
// box close it; `closed` is emitted then, and the main window enables itself again.
#include "core/ui/ElementClick.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace cv {

class frmInfoCV : public QWidget {
    Q_OBJECT
public:
    explicit frmInfoCV(QWidget* parent = nullptr);

    // Hands a link to the desktop (OpenWithShell unless a test replaces it).
    using ShellOpener = std::function<int(const QString& target)>;
    void setShellOpener(ShellOpener opener) { m_openWithShell = std::move(opener); }

    void cmdOK_Click();
    void lblHomepage_Click();
    void lblEMail_Click();

    QLabel* Label1 = nullptr;
    QLabel* imgLogo = nullptr;
    QLabel* lblTitle1 = nullptr;
    QLabel* lblTitle2 = nullptr;
    QLabel* lblTitle3 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblTxtCopyright = nullptr;
    QLabel* lblTxtAllRightsReserved = nullptr;
    QLabel* lblTxtHinweis = nullptr;
    QLabel* lblTxtInternet = nullptr;
    QLabel* lblHomepage = nullptr;
    QLabel* lblTxtEMail = nullptr;
    QLabel* lblEMail = nullptr;
    QPushButton* cmdOK = nullptr;

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShellOpener m_openWithShell;
    bool m_closedSent = false;
    // Clicks on the links: 0 the web page, 1 the e-mail address.
    ElementClick m_linkClick;
};

// Opens the about box for `mainWindow` (or brings the open one to the front) and
// disables the main window; when the box closes the main window is enabled and brought
// to the front. The box deletes itself after closing.
frmInfoCV* ShowAboutBox(QWidget* mainWindow);

} // namespace cv
