#pragma once
// The participant window: covers the main window, logs the participant in with a user
// name, connects to the instructor and shows the next test's name between the runs.
// While it is loaded the program is in participant mode (ACClientMode), and the test
// families read the current test's number and configuration and send their results
// through the participant hooks it installs (externalProgramHooks()), which lead to its
// session.
//
// One instance at a time (load()); it is deleted after it closes.
#include "core/ui/ButtonDispatcher.h"
#include "seminar/ParticipantSession.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cv {

class frmACClient : public QWidget, public ParticipantButtonCommands {
    Q_OBJECT

public:
    // The loaded window, created on first use. `mainWindow` is the window it covers and
    // disables (may be null: a 1024 x 768 window at 0, 0).
    static frmACClient* load(QWidget* mainWindow);
    // The loaded window, or null.
    static frmACClient* instance();

    ~frmACClient() override;

    // The main window's participant entry: load, show, disable the main window, focus.
    static frmACClient* open(QWidget* mainWindow);

    ParticipantSession* session() const { return m_session; }
    int16 ACClientCurrTestNr() const { return m_session->ACClientCurrTestNr; }
    QString ACClientCurrTestConfig() const { return m_session->ACClientCurrTestConfig; }

    // Drawn button 2102 (only while cmdConnect is enabled) and 2101.
    void cmdConnect_Click() override;
    void cmdSchliessen_Click() override;
    bool cmdConnectEnabled() const override;
    void cmdDisconnect_Click();

    void LoadSettings();
    void SaveSettings();

    // Shows a message box (exclamation icon, OK). Tests replace it.
    std::function<void(const QString& text)> messageBox;

    // Controls, named as the window's design names them.
    QLabel* picBackground = nullptr;
    QWidget* picLogin = nullptr;
    QLabel* lblTxtLoginTitle = nullptr;
    QLabel* lblTxtUserName = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLabel* lblTxtServerSettings = nullptr;
    QLabel* lblTxtIP = nullptr;
    QLineEdit* txtIP = nullptr;
    QLabel* lblTxtPort = nullptr;
    QLineEdit* txtPort = nullptr;
    QLabel* lblTxtConnecting = nullptr;
    QLabel* lblTxtUserName2 = nullptr;
    QLabel* lblUserName = nullptr;
    QLabel* lblTxtNextTest = nullptr;
    QLabel* lblTestName = nullptr;
    // Refused tests and a lost connection are reported here.
    QLabel* lblNotice = nullptr;
    QPushButton* cmdConnect = nullptr;
    QPushButton* cmdDisconnect = nullptr;
    QPushButton* cmdSchliessen = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmACClient(QWidget* mainWindow);
    void Form_Load();
    void Form_Unload();
    void onWaitFinished(bool connected);
    void showNotice(const QString& text);
    void setBoxesEnabled(bool enabled);
    void coverMainWindow();

    QPointer<QWidget> m_mainWindow;
    ParticipantSession* m_session = nullptr;
    bool m_unloaded = false;
};

} // namespace cv
