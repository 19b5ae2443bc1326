#pragma once
// The instructor window: a borderless window over the main window's seminar page with
// four pages chosen by a strip of toggle buttons: "Konfiguration" (test runs and their
// tests), "Durchführung" (participants, start and abort, status table), "Auswertung"
// (stored results) and "Weitere Einstellungen" (port, step mode, delay).
//
// While it is loaded the program is in instructor mode (ACServerMode, ACServerActive):
// the families' settings dialogs hand their configuration back through ChangeTestConfig,
// and every window it opens for a test hands control back through Enable. The
// connections, logins, dispatch and results are the RunControl's; the pages only show
// them. One instance at a time (open()); it is deleted after it closes.
#include "seminar/RunControl.h"
#include "seminar/ui/InstructorPrompts.h"

#include <QColor>
#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv {

class ConfigPage;
class RunPage;
class ResultsPage;

class frmACServer : public QWidget {
    Q_OBJECT

public:
    // The main window's instructor entry: loads the window over the seminar page of
    // `mainWindow` (top-left corner `pageTopLeft` on the screen, the page's colour) and
    // shows it.
    static frmACServer* open(QWidget* mainWindow, QPoint pageTopLeft = {},
        QColor pageColour = QColor(0xC0, 0xFF, 0xC0));
    // The loaded window, or null.
    static frmACServer* instance();
    // Called when the close button has closed the window: the main window shows its
    // seminar page again and enables its tab images.
    static std::function<void()>& closedCallback();
    // Where the window listens (tests: 127.0.0.1); any address by default.
    static QHostAddress& listenAddress();
    // Dispatch timers for the next opened window (tests); null for the event loop's.
    static DispatchTimerFactory*& timerFactory();

    ~frmACServer() override;

    RunControl& runControl() { return *m_control; }
    InstructorPrompts prompts;

    // Hands control back after a window opened for a test closed.
    void Enable();
    // Stores a configuration confirmed in a family's settings dialog.
    void ChangeTestConfig(const QString& config);
    void optTab_Click(int index);
    int currentTab() const { return m_tab; }
    void cmdApplySettings_Click();
    void cmdACServerClose_Click();
    // The run page's abort; also run by the close button.
    void cmdTestlaufAbbrechen_Click();
    bool AbortConfirmed = false;

    // Settings as loaded or applied (ACServer section).
    int32 ServerPort = 0;
    bool SyncRunnings = true;
    int16 DelayBetweenTests = 0;

    QLabel* lblTitle = nullptr;
    QPushButton* cmdACServerClose = nullptr;
    QWidget* picOptions = nullptr;
    std::array<QPushButton*, 4> optTab {};
    std::array<QWidget*, 4> picTab {};
    std::array<QLabel*, 4> lblTabTitle {};
    ConfigPage* configPage = nullptr;
    RunPage* runPage = nullptr;
    ResultsPage* resultsPage = nullptr;
    // Settings page.
    QLabel* lblIP = nullptr;
    QLineEdit* txtPort = nullptr;
    QCheckBox* chkSyncRunnings = nullptr;
    QLineEdit* txtDelayBetweenTests = nullptr;
    QPushButton* cmdApplySettings = nullptr;
    QLabel* lblListenState = nullptr;

    // The main window it was opened over (may be null).
    QWidget* mainWindow() const { return m_mainWindow; }

    // The sequence runs: the other pages and the participant list are locked.
    void setRunLocked(bool locked);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmACServer(QWidget* mainWindow, QPoint topLeft, QColor colour);
    void Form_Load();
    void Form_Unload();
    void buildSettingsPage(QWidget* page);
    void showSettings();
    void startListening();

    QPointer<QWidget> m_mainWindow;
    RunControl* m_control = nullptr;
    QTimer m_tmrDisableACModeViewResult;
    int m_tab = -1;
    bool m_unloaded = false;
    bool m_closing = false;
};

// Font "Arial" of the given points in pixels, as the seminar windows use it.
QFont instructorFont(double points, bool bold = false);
// A plain-text label with a transparent background.
QLabel* instructorLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font);

} // namespace cv
