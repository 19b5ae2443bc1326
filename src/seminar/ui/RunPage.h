#pragma once
// Page "Durchführung" of the instructor window: the choice of the test run, the
// participants to tick, the start and abort buttons and the status table. The run
// control does the work; the page shows its state.
#include <QObject>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

namespace cv {

class frmACServer;
class RunControl;
class StatusTable;

class RunPage : public QObject {
    Q_OBJECT

public:
    RunPage(frmACServer* window, QWidget* page);

    void fillRunChoice(const QStringList& names);
    void ShowClientList();
    void lstClients_Click();
    void lstTestlaufauswahl_Click();
    void cmdTestlaufStarten_Click();
    void setRunLocked(bool locked);
    // A result could not be stored, or a login was refused.
    void showNotice(const QString& text);

    QListWidget* lstTestlaufauswahl = nullptr;
    QListWidget* lstClients = nullptr;
    StatusTable* picStatus = nullptr;
    QPushButton* cmdTestlaufStarten = nullptr;
    QPushButton* cmdTestlaufAbbrechen = nullptr;
    QLabel* lblNotice = nullptr;

private:
    frmACServer* m_window;
    RunControl& m_control;
    QString m_loadNotice; // the notice of the chosen run that could not be loaded
};

} // namespace cv
