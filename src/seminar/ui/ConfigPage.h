#pragma once
// Page "Konfiguration" of the instructor window: the run files (new, copy, rename,
// delete) and the tests of the current test run (add, remove, move, configure in the
// family's own settings dialog). Every change is written to the run file at once.
#include "core/Types.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;
class QWidget;

namespace cv {

class frmACServer;

class ConfigPage : public QObject {
    Q_OBJECT

public:
    ConfigPage(frmACServer* window, QWidget* page);

    QString runFolder() const;
    QStringList runNames() const;

    void ShowTestlaufList();
    void ShowTestlaufTests();
    // Fills the list of all tests (once, when the window opens).
    void fillTests();
    void ChangeTestConfig(const QString& config);

    void cmdNeuerTestlauf_Click();
    void cmdTestlaufKopieren_Click();
    void cmdTestlaufUmbenennen_Click();
    void cmdTestlaufEntfernen_Click();
    void lstTestlaeufe_Click();
    void cmdTestHinzufuegen_Click();
    void cmdTestEntfernen_Click();
    void cmdTestKonfigurieren_Click();
    void cmdTestNachOben_Click();
    void cmdTestNachUnten_Click();

    QListWidget* lstTestlaeufe = nullptr;
    QListWidget* lstTestlaufTests = nullptr;
    QListWidget* lstTests = nullptr;
    QPushButton* cmdNeuerTestlauf = nullptr;
    QPushButton* cmdTestlaufKopieren = nullptr;
    QPushButton* cmdTestlaufUmbenennen = nullptr;
    QPushButton* cmdTestlaufEntfernen = nullptr;
    QPushButton* cmdTestKonfigurieren = nullptr;
    QPushButton* cmdTestEntfernen = nullptr;
    QPushButton* cmdTestHinzufuegen = nullptr;
    QPushButton* cmdTestNachOben = nullptr;
    QPushButton* cmdTestNachUnten = nullptr;

private:
    // The name check of new, copy and rename; false ends the command.
    bool acceptName(const QString& name, bool offerReplace);
    void selectRun(const QString& name);
    QString selectedRun() const;
    int selectedEntry() const;
    void selectEntryLine(int entry);
    void openSettingsDialog(int16 testId, int entry, const QStringList& fields);
    void reportRunProblem(const QString& error);

    frmACServer* m_window;
    // The entry whose settings dialog is open, and its run.
    int m_configEntry = -1;
    QString m_configRun;
};

} // namespace cv
