/*
 * Builds and drives the instructor's configuration page, which has a list of run files in the run
 * folder, a list of the tests in the shared current test run, and a list of all seminar tests that
 * have a name. The run-file commands (new, copy, rename, delete) check the name with acceptName,
 * act on the folder, refill the run list and select the result, which lstTestlaeufe_Click then
 * loads into currentTestRun(). The test commands call TestRun methods that save at once, report
 * any error and redraw the test list. Configuring opens the family's settings dialog and remembers
 * the entry and run, so that ChangeTestConfig later writes the returned configuration to the right
 * place.
 */
#include "ConfigPage.h"

#include "core/ui/AlphabeticalListItem.h"

#include "frmACServer.h"
#include "core/Helpers.h"
#include "core/ProgramState.h"
#include "registry/TestFamily.h"
#include "registry/TestTable.h"
#include "seminar/InstructorData.h"
#include "seminar/ParticipantSession.h"
#include "seminar/SeminarProtocol.h"
#include "seminar/TestRun.h"

#include <QListWidget>
#include <QPushButton>

namespace cv {

namespace {
// Creates a button on `page`, which owns it as its Qt parent, with the given fixed geometry and
// the instructor font.
QPushButton* button(QWidget* page, const QString& text, QRect geometry)
{
    auto* b = new QPushButton(text, page);
    b->setGeometry(geometry);
    b->setFont(instructorFont(9));
    return b;
}

// Creates a list widget the same way. With `sorted` set, Qt's own sorting places items added later
// in sort order rather than at the end.
QListWidget* list(QWidget* page, QRect geometry, bool sorted)
{
    auto* l = new QListWidget(page);
    l->setGeometry(geometry);
    l->setFont(instructorFont(9));
    l->setSortingEnabled(sorted);
    return l;
}
} // namespace

ConfigPage::ConfigPage(frmACServer* window, QWidget* page)
    : QObject(window)
    , m_window(window)
{
    const QFont bold = instructorFont(9, true);
    instructorLabel(page, QStringLiteral("Alle definierten Testläufe:"), QRect(16, 56, 0, 0), bold);
    lstTestlaeufe = list(page, QRect(16, 72, 217, 212), false);
    cmdNeuerTestlauf = button(page, QStringLiteral("Neuen Testlauf anlegen"), QRect(16, 312, 217, 33));
    cmdTestlaufKopieren = button(page, QStringLiteral("Markierten Testlauf kopieren"), QRect(16, 352, 217, 33));
    cmdTestlaufUmbenennen = button(page, QStringLiteral("Markierten Testlauf umbenennen"), QRect(16, 392, 217, 33));
    cmdTestlaufEntfernen = button(page, QStringLiteral("Markierten Testlauf entfernen"), QRect(16, 432, 217, 33));
    instructorLabel(page, QStringLiteral("Im Testlauf enthaltene Tests:"), QRect(264, 56, 0, 0), bold);
    lstTestlaufTests = list(page, QRect(264, 72, 217, 302), false);
    cmdTestKonfigurieren = button(page, QStringLiteral("Markierten Test konfigurieren"), QRect(264, 392, 217, 33));
    cmdTestEntfernen = button(page, QStringLiteral("Markierten Test entfernen"), QRect(264, 432, 217, 33));
    cmdTestHinzufuegen = button(page, QStringLiteral("<<   Test hinzufügen   <<"), QRect(496, 176, 169, 33));
    cmdTestNachOben = button(page, QStringLiteral("nach oben"), QRect(496, 304, 81, 33));
    cmdTestNachUnten = button(page, QStringLiteral("nach unten"), QRect(496, 344, 81, 33));
    instructorLabel(page, QStringLiteral("Alle verfügbaren Tests:"), QRect(680, 56, 0, 0), bold);
    lstTests = list(page, QRect(680, 72, 217, 347), true);

    connect(cmdNeuerTestlauf, &QPushButton::clicked, this, &ConfigPage::cmdNeuerTestlauf_Click);
    connect(cmdTestlaufKopieren, &QPushButton::clicked, this, &ConfigPage::cmdTestlaufKopieren_Click);
    connect(cmdTestlaufUmbenennen, &QPushButton::clicked, this, &ConfigPage::cmdTestlaufUmbenennen_Click);
    connect(cmdTestlaufEntfernen, &QPushButton::clicked, this, &ConfigPage::cmdTestlaufEntfernen_Click);
    connect(lstTestlaeufe, &QListWidget::itemClicked, this, &ConfigPage::lstTestlaeufe_Click);
    // currentRowChanged reports -1 when the list is cleared or loses its current row, and only
    // real rows load a run. Together with itemClicked, both keyboard moves and clicks on the item
    // that is already current load a run.
    connect(lstTestlaeufe, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstTestlaeufe_Click();
    });
    connect(cmdTestHinzufuegen, &QPushButton::clicked, this, &ConfigPage::cmdTestHinzufuegen_Click);
    connect(lstTests, &QListWidget::itemDoubleClicked, this, &ConfigPage::cmdTestHinzufuegen_Click);
    connect(cmdTestEntfernen, &QPushButton::clicked, this, &ConfigPage::cmdTestEntfernen_Click);
    connect(cmdTestKonfigurieren, &QPushButton::clicked, this, &ConfigPage::cmdTestKonfigurieren_Click);
    connect(lstTestlaufTests, &QListWidget::itemDoubleClicked, this, &ConfigPage::cmdTestKonfigurieren_Click);
    connect(cmdTestNachOben, &QPushButton::clicked, this, &ConfigPage::cmdTestNachOben_Click);
    connect(cmdTestNachUnten, &QPushButton::clicked, this, &ConfigPage::cmdTestNachUnten_Click);
}

// The folder comes from the shared current run rather than from a copy kept on this page.
QString ConfigPage::runFolder() const { return currentTestRun().folder(); }

// Returns the run names in list order, as they are currently shown, without reading the folder
// again.
QStringList ConfigPage::runNames() const
{
    QStringList names;
    for (int i = 0; i < lstTestlaeufe->count(); ++i)
        names << lstTestlaeufe->item(i)->text();
    return names;
}

void ConfigPage::ShowTestlaufList()
{
    // Without the blocker, clearing and refilling would fire currentRowChanged and load runs.
    // Afterwards no row is current or selected, so selectedRun() gives the empty text until the
    // user picks a run.
    QSignalBlocker block(lstTestlaeufe);
    lstTestlaeufe->clear();
    lstTestlaeufe->addItems(ListRunNames(runFolder()));
    lstTestlaeufe->setCurrentRow(-1);
    lstTestlaeufe->clearSelection();
}

void ConfigPage::ShowTestlaufTests()
{
    lstTestlaufTests->clear();
    const TestRun& run = currentTestRun();
    for (int i = 0; i < run.Testlauf.size(); ++i) {
        const QString& entry = run.Testlauf[i];
        // An entry gets a line only when it starts with at least one digit followed by something
        // else, its id is a seminar test id, and that test has a name. Example: "14;300;1;" gives
        // 2 digits and id 14. The empty run's "" (0 digits) and a bare "14" (the digits reach the
        // end) are skipped.
        qsizetype digits = 0;
        while (digits < entry.size() && entry[digits] >= QLatin1Char('0') && entry[digits] <= QLatin1Char('9'))
            ++digits;
        if (digits == 0 || digits == entry.size())
            continue;
        const int id = entry.left(digits).toInt();
        if (!IsSeminarTestId(id))
            continue;
        const QString name = RunControl::testName(int16(id));
        if (name.isEmpty())
            continue;
        // The number shown is the entry's position plus one, and the item stores the entry index.
        // Skipped entries therefore leave gaps ("1.", "3."), and a line's row and its entry index
        // can differ.
        auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(name));
        item->setData(Qt::UserRole, i);
        lstTestlaufTests->addItem(item);
    }
    lstTestlaufTests->setCurrentRow(-1);
}

// Walks the ids from FirstSeminarTestId to LastSeminarTestId inclusive and leaves out ids without
// a name.
void ConfigPage::fillTests()
{
    lstTests->clear();
    for (int16 id = FirstSeminarTestId; id <= LastSeminarTestId; ++id) {
        const QString name = RunControl::testName(id);
        if (!name.isEmpty())
            lstTests->addItem(new AlphabeticalListItem(name));
    }
}

// A current item that is not selected counts as no choice, for example after clearSelection.
QString ConfigPage::selectedRun() const
{
    const QListWidgetItem* item = lstTestlaeufe->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Returns the entry index stored on the line, not the line's row, or -1 when no line is selected.
int ConfigPage::selectedEntry() const
{
    const QListWidgetItem* item = lstTestlaufTests->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

// Finds the line that carries entry index `entry`. When that entry has no line, the current row
// stays as it is.
void ConfigPage::selectEntryLine(int entry)
{
    for (int row = 0; row < lstTestlaufTests->count(); ++row) {
        if (lstTestlaufTests->item(row)->data(Qt::UserRole).toInt() == entry) {
            lstTestlaufTests->setCurrentRow(row);
            return;
        }
    }
}

// An empty error means the call succeeded, and nothing is shown.
void ConfigPage::reportRunProblem(const QString& error)
{
    if (!error.isEmpty())
        m_window->prompts.warn(error);
}

// Empty text, which includes Cancel in the input box, ends the command silently. For rename, an
// existing name ends the command with a warning. For new and copy, an existing name brings up a
// question with a warning icon, and only Yes lets the command overwrite.
bool ConfigPage::acceptName(const QString& name, bool offerReplace)
{
    switch (CheckRunName(runFolder(), name)) {
    case RunNameCheck::Empty:
        return false;
    case RunNameCheck::Invalid:
        m_window->prompts.warn(QStringLiteral("Die eingegebene Testlaufbezeichnung enthält ungültige Zeichen!"));
        return false;
    case RunNameCheck::Exists:
        if (!offerReplace) {
            m_window->prompts.warn(QStringLiteral("Die eingegebene Testlaufbezeichnung existiert bereits."));
            return false;
        }
        return m_window->prompts.question(QStringLiteral("Die eingegebene Testlaufbezeichnung existiert bereits. Soll "
                                                         "dieser Testlauf überschrieben werden?"),
            true);
    case RunNameCheck::Ok:
        return true;
    }
    // Reached only for a value outside the four cases handled above.
    return false;
}

// Setting the row fires currentRowChanged, which loads the run when the row actually changes. The
// explicit call also loads the run when that row was already current.
void ConfigPage::selectRun(const QString& name)
{
    for (int row = 0; row < lstTestlaeufe->count(); ++row) {
        if (lstTestlaeufe->item(row)->text() == name) {
            lstTestlaeufe->setCurrentRow(row);
            lstTestlaeufe_Click();
        }
    }
}

// Loads only a selected name whose file exists, and warns about a load error. The test list is
// then redrawn from whatever the run holds afterwards, which is the empty run when the file could
// not be read.
void ConfigPage::lstTestlaeufe_Click()
{
    const QString name = selectedRun();
    if (name.isEmpty() || !FileExists(currentTestRun().filePath(name)))
        return;
    TestRun& run = currentTestRun();
    const TestRun::Outcome outcome = run.LoadTestlauf(name);
    if (!outcome.ok)
        reportRunProblem(outcome.error);
    ShowTestlaufTests();
}

void ConfigPage::cmdNeuerTestlauf_Click()
{
    const QString name = m_window->prompts.input(
        QStringLiteral("Bezeichnung für den neuen Testlauf:"), QStringLiteral("Neuen Testlauf anlegen"), QString());
    if (!acceptName(name, true))
        return;
    TestRun& run = currentTestRun();
    // The name must be set first, because NewTestlauf saves the empty run under TestlaufName.
    run.TestlaufName = name;
    reportRunProblem(run.NewTestlauf().error);
    // The list is refilled from the folder so that the new file appears; selecting it then loads
    // it as the current run.
    ShowTestlaufList();
    selectRun(name);
}

void ConfigPage::cmdTestlaufKopieren_Click()
{
    const QString from = selectedRun();
    if (from.isEmpty())
        return;
    const QString name = m_window->prompts.input(QStringLiteral("Bezeichnung für den neuen Testlauf:"),
        QStringLiteral("Testlauf kopieren"), QStringLiteral("Kopie von ") + from);
    if (!acceptName(name, true))
        return;
    // The copy is made from the file on disk, not from the run in memory. The proposed name is
    // "Kopie von <name>".
    CopyRunFile(runFolder(), from, name);
    ShowTestlaufList();
    selectRun(name);
}

void ConfigPage::cmdTestlaufUmbenennen_Click()
{
    const QString from = selectedRun();
    if (from.isEmpty())
        return;
    const QString name = m_window->prompts.input(
        QStringLiteral("Neue Bezeichnung für den Testlauf:"), QStringLiteral("Testlauf umbenennen"), from);
    if (!acceptName(name, false))
        return;
    // acceptName was called without the replace offer, so an existing target name never reaches
    // this rename.
    RenameRunFile(runFolder(), from, name);
    ShowTestlaufList();
    selectRun(name);
}

void ConfigPage::cmdTestlaufEntfernen_Click()
{
    const QString name = selectedRun();
    if (name.isEmpty())
        return;
    if (!m_window->prompts.question(
            QStringLiteral("Möchten Sie den Testlauf '") + name + QStringLiteral("' wirklich löschen?"), false))
        return;
    DeleteRunFile(runFolder(), name);
    ShowTestlaufList();
    // The deleted run is no longer shown as the run being edited.
    if (currentTestRun().TestlaufName == name)
        lstTestlaufTests->clear();
}

// A run must be selected in the list. The test goes into currentTestRun(), which is the run that
// was last loaded.
void ConfigPage::cmdTestHinzufuegen_Click()
{
    if (selectedRun().isEmpty()) {
        m_window->prompts.info(QStringLiteral("Es muss ein Testlauf ausgewählt werden."));
        return;
    }
    const QListWidgetItem* test = lstTests->currentItem();
    if (!test || !test->isSelected()) {
        m_window->prompts.info(QStringLiteral("Es muss ein Test ausgewählt werden."));
        return;
    }
    // The id is found by comparing the shown name with each seminar test's name. The first id
    // whose name matches wins, and a name with no match ends the command.
    int16 id = -1;
    for (int16 i = FirstSeminarTestId; i <= LastSeminarTestId; ++i) {
        if (RunControl::testName(i) == test->text()) {
            id = i;
            break;
        }
    }
    if (id < 0)
        return;
    TestRun& run = currentTestRun();
    // The new entry is "<id>;" with an empty configuration. In the empty run it takes the place of
    // the empty entry, so its index is still lastIndex() afterwards.
    reportRunProblem(run.AddTestlaufTest(id, QString()).error);
    ShowTestlaufTests();
    const int entry = run.lastIndex();
    selectEntryLine(entry);
    // No fields are passed, so the dialog opens without a configuration for this new entry. If the
    // family has no dialog, the entry keeps its empty configuration.
    openSettingsDialog(id, entry, {});
}

void ConfigPage::openSettingsDialog(int16 testId, int entry, const QStringList& fields)
{
    TestSettingsDialog* dialog = familyTable().GetStartForm(testId);
    if (!dialog) {
        m_window->prompts.info(QStringLiteral("Dieser Test kann noch nicht konfiguriert werden. Er wird mit seinen "
                                              "Standardeinstellungen gesendet."));
        return;
    }
    // The entry and run name are remembered for ChangeTestConfig, which writes the dialog's
    // configuration back only into this entry of this run.
    m_configEntry = entry;
    m_configRun = currentTestRun().TestlaufName;
    if (!fields.isEmpty())
        dialog->SetACConfig(fields);
    // The instructor window stays disabled while the dialog is shown, and the dialog itself is
    // shown non-modally.
    m_window->setEnabled(false);
    QWidget* w = dialog->window();
    w->show();
    w->raise();
    w->activateWindow();
}

void ConfigPage::ChangeTestConfig(const QString& config)
{
    TestRun& run = currentTestRun();
    const int entry = m_configEntry;
    // The remembered entry is cleared before any check, so each dialog result is applied at most
    // once. A result that arrives after another run was loaded is dropped, because the entry index
    // would then point into a different run.
    m_configEntry = -1;
    if (entry < 0 || run.TestlaufName != m_configRun)
        return;
    reportRunProblem(run.SetTestlaufTestConfig(int16(entry), config).error);
}

void ConfigPage::cmdTestEntfernen_Click()
{
    const int entry = selectedEntry();
    if (entry < 0)
        return;
    TestRun::Outcome outcome;
    // A false return means the entry was the run's only one and stays in place. The run is saved
    // in either case, so a save error is reported after the message.
    if (!currentTestRun().RemoveTestlaufTest(int16(entry), &outcome))
        m_window->prompts.info(LastTestMessage());
    reportRunProblem(outcome.error);
    ShowTestlaufTests();
}

void ConfigPage::cmdTestKonfigurieren_Click()
{
    const int entry = selectedEntry();
    if (entry < 0)
        return;
    const TestRun& run = currentTestRun();
    // The stored configuration is split into fields for the dialog. For example, entry "14;300;1;"
    // gives id 14 and the configuration "300;1;", which is two fields.
    openSettingsDialog(run.GetTestlaufTestID(int16(entry)), entry, SplitACConfig(run.GetTestlaufTestConfig(int16(entry))));
}

void ConfigPage::cmdTestNachOben_Click()
{
    const int entry = selectedEntry();
    const int row = lstTestlaufTests->currentRow();
    if (entry < 0 || row <= 0)
        return;
    // The swap partner is the entry of the line above, not entry - 1, because skipped entries may
    // lie in between. Example: lines exist for entries 0 and 2, and entry 2 is selected at row 1.
    // Entries 0 and 2 are swapped, and entry 0, which now holds the moved test, is selected.
    const int other = lstTestlaufTests->item(row - 1)->data(Qt::UserRole).toInt();
    reportRunProblem(currentTestRun().SwapTestlaufTests(int16(other), int16(entry)).error);
    ShowTestlaufTests();
    selectEntryLine(other);
}

void ConfigPage::cmdTestNachUnten_Click()
{
    const int entry = selectedEntry();
    const int row = lstTestlaufTests->currentRow();
    // The last line (row count - 1) cannot move down. As with moving up, the partner is the next
    // line's entry index, not entry + 1.
    if (entry < 0 || row < 0 || row >= lstTestlaufTests->count() - 1)
        return;
    const int other = lstTestlaufTests->item(row + 1)->data(Qt::UserRole).toInt();
    reportRunProblem(currentTestRun().SwapTestlaufTests(int16(entry), int16(other)).error);
    ShowTestlaufTests();
    // After the swap, the moved test sits at index `other`, so that line is selected again.
    selectEntryLine(other);
}

} // namespace cv
