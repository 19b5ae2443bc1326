/*
 * Builds the run page's controls and connects them to the run control. Choosing a run loads it
 * into the current test run. Ticking participants replaces the run control's selection and redraws
 * the status table, and the start button hands the loaded run to startSequence. Signals from the
 * run control redraw the client list and the status rows, unlock the window once a sequence is no
 * longer running, and put store failures and refused logins in the red notice label. The window is
 * locked here only after a successful start and unlocked only through sequenceStateChanged.
 */
#include "RunPage.h"

#include "StatusTable.h"
#include "frmACServer.h"
#include "core/Helpers.h"
#include "seminar/RunControl.h"
#include "seminar/TestRun.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace cv {

namespace {

// The box that names the entry of a run a participant would refuse.
QString refusedEntryMessage(const RunControl::RefusedEntry& refused)
{
    const QString start = QStringLiteral("Der Testlauf kann nicht gestartet werden: ");
    // An unknown test gets only its position and number. For example, position 3 and test 17 give
    // "… Der 3. Test (Testnummer 17) ist unbekannt."
    if (refused.unknownTest) {
        return start
            + QStringLiteral("Der %1. Test (Testnummer %2) ist unbekannt.")
                  .arg(QString::number(refused.position), QString::number(refused.testId));
    }
    // A known test without a name falls back to "Testnummer n". The refusal reason follows on its
    // own line.
    QString name = RunControl::testName(refused.testId);
    if (name.isEmpty())
        name = QStringLiteral("Testnummer %1").arg(refused.testId);
    return start
        + QStringLiteral("Die Einstellungen des %1. Tests ('%2') sind ungültig.")
              .arg(QString::number(refused.position), name)
        + QLatin1Char('\n') + refused.reason;
}

} // namespace

RunPage::RunPage(frmACServer* window, QWidget* page)
    : QObject(window)
    , m_window(window)
    , m_control(window->runControl())
{
    const QFont bold = instructorFont(9, true);
    const QFont plain = instructorFont(9);
    instructorLabel(page, QStringLiteral("Testlauf:"), QRect(16, 56, 0, 0), bold);
    lstTestlaufauswahl = new QListWidget(page);
    lstTestlaufauswahl->setGeometry(16, 72, 217, 160);
    lstTestlaufauswahl->setFont(plain);
    instructorLabel(page, QStringLiteral("Verbundene Benutzer (Clients):"), QRect(16, 248, 0, 0), bold);
    lstClients = new QListWidget(page);
    lstClients->setGeometry(16, 264, 217, 172);
    lstClients->setFont(plain);
    QLabel* hint = instructorLabel(page,
        QStringLiteral("Wählen Sie oben die Benutzer aus, die am Testlauf teilnehmen sollen."),
        QRect(16, 440, 215, 67), plain);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructorLabel(page, QStringLiteral("Aktueller Status:"), QRect(288, 56, 0, 0), bold);
    picStatus = new StatusTable(m_control, page);
    picStatus->setGeometry(288, 72, 609, 333);
    cmdTestlaufStarten = new QPushButton(QStringLiteral("Testlauf starten"), page);
    cmdTestlaufStarten->setGeometry(288, 416, 200, 33);
    cmdTestlaufAbbrechen = new QPushButton(QStringLiteral("Testlauf abbrechen"), page);
    cmdTestlaufAbbrechen->setGeometry(504, 416, 200, 33);
    cmdTestlaufAbbrechen->setEnabled(false);
    lblNotice = instructorLabel(page, QString(), QRect(288, 456, 609, 30), plain);
    lblNotice->setWordWrap(true);
    QPalette pal = lblNotice->palette();
    pal.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblNotice->setPalette(pal);

    connect(lstTestlaufauswahl, &QListWidget::currentRowChanged, this, &RunPage::lstTestlaufauswahl_Click);
    connect(lstClients, &QListWidget::itemChanged, this, &RunPage::lstClients_Click);
    connect(cmdTestlaufStarten, &QPushButton::clicked, this, &RunPage::cmdTestlaufStarten_Click);
    // Abort goes straight to the window's handler, not through the page.
    connect(cmdTestlaufAbbrechen, &QPushButton::clicked, window, &frmACServer::cmdTestlaufAbbrechen_Click);

    connect(&m_control, &RunControl::participantsChanged, this, &RunPage::ShowClientList);
    // ShowClientStati raises 0 to 1, so every status change redraws from the first participant.
    connect(&m_control, &RunControl::statusChanged, this, [this] { picStatus->ShowClientStati(0); });
    connect(&m_control, &RunControl::sequenceStateChanged, this, [this](RunControl::SequenceState state) {
        // Any state other than Running unlocks the window; locking happens only in
        // cmdTestlaufStarten_Click.
        if (state != RunControl::SequenceState::Running)
            m_window->setRunLocked(false);
    });
    connect(&m_control, &RunControl::storeFailed, this, [this](const QString& user, const QString& error) {
        showNotice(QStringLiteral("Das Ergebnis von %1 konnte nicht gespeichert werden: %2").arg(user, error));
    });
    connect(&m_control, &RunControl::loginRefused, this, &RunPage::showNotice);
}

void RunPage::showNotice(const QString& text) { lblNotice->setText(text); }

void RunPage::fillRunChoice(const QStringList& names)
{
    // Without the blocker, refilling would emit currentRowChanged and load a run. Row -1 leaves
    // nothing chosen, so starting asks for a choice first.
    const QSignalBlocker block(lstTestlaufauswahl);
    lstTestlaufauswahl->clear();
    lstTestlaufauswahl->addItems(names);
    lstTestlaufauswahl->setCurrentRow(-1);
}

void RunPage::lstTestlaufauswahl_Click()
{
    // The notice of a run that could not be loaded belongs to that choice: another
    // choice takes it away (a notice of a result or a login stays).
    if (!m_loadNotice.isEmpty() && lblNotice->text() == m_loadNotice)
        lblNotice->clear();
    // Cleared before the early returns, so a vanished choice or a missing file leaves no stale
    // load notice.
    m_loadNotice.clear();
    const QListWidgetItem* item = lstTestlaufauswahl->currentItem();
    if (!item)
        return;
    TestRun& run = currentTestRun();
    // A name with no file on disk is skipped silently, and the current test run is not touched.
    if (!FileExists(run.filePath(item->text())))
        return;
    const TestRun::Outcome outcome = run.LoadTestlauf(item->text());
    if (!outcome.ok) {
        // Kept so the next choice can tell whether the label still shows this error or a later
        // notice.
        m_loadNotice = outcome.error;
        showNotice(outcome.error);
    }
}

void RunPage::ShowClientList()
{
    // Without the blocker, addItem and setCheckState would emit itemChanged, and lstClients_Click
    // would rewrite the selection from a half-built list.
    const QSignalBlocker block(lstClients);
    lstClients->clear();
    for (int c : m_control.listedConnections()) {
        auto* item = new QListWidgetItem(m_control.participant(c).name);
        // The connection number rides in UserRole and is read back by lstClients_Click.
        item->setData(Qt::UserRole, c);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m_control.selection().contains(c) ? Qt::Checked : Qt::Unchecked);
        lstClients->addItem(item);
    }
}

void RunPage::lstClients_Click()
{
    // The selection is rebuilt from every ticked row in list order and replaces the old one as a
    // whole.
    QList<int> ticked;
    for (int row = 0; row < lstClients->count(); ++row) {
        const QListWidgetItem* item = lstClients->item(row);
        if (item->checkState() == Qt::Checked)
            ticked << item->data(Qt::UserRole).toInt();
    }
    m_control.setSelection(ticked);
    // The bar is reset to 0 without firing scrStati_Change, then the table is drawn from row 1,
    // which matches value 0 plus 1.
    const QSignalBlocker block(picStatus->scrStati);
    picStatus->scrStati->setValue(0);
    picStatus->ShowClientStati(1);
}

void RunPage::cmdTestlaufStarten_Click()
{
    // These prechecks only prompt; nothing is started or locked.
    if (!lstTestlaufauswahl->currentItem()) {
        m_window->prompts.info(QStringLiteral("Please select a test run!"));
        return;
    }
    if (m_control.selection().isEmpty()) {
        m_window->prompts.info(QStringLiteral("There must be selected at least  one user."));
        return;
    }
    const TestRun& run = currentTestRun();
    RunControl::RefusedEntry refused;
    const auto problem = m_control.startSequence(
        run.Testlauf, run.TestlaufName, m_window->SyncRunnings, m_window->DelayBetweenTests, &refused);
    switch (problem) {
    case RunControl::StartProblem::None:
        lblNotice->clear();
        m_window->setRunLocked(true);
        break;
    // startSequence can still find no participants. The list is then redrawn from the run control
    // before the prompt.
    case RunControl::StartProblem::NoParticipants:
        ShowClientList();
        m_window->prompts.info(QStringLiteral("There must be selected at least  one user."));
        break;
    case RunControl::StartProblem::NoTests:
        m_window->prompts.info(QStringLiteral("Der gewählte Testlauf enthält keine Tests."));
        break;
    case RunControl::StartProblem::RefusedEntry:
        m_window->prompts.info(refusedEntryMessage(refused));
        break;
    case RunControl::StartProblem::AlreadyRunning:
        // An already running sequence needs no prompt; the page is already locked.
        break;
    }
}

void RunPage::setRunLocked(bool locked)
{
    // While locked, the start button and the participant ticks are disabled and only abort is
    // enabled.
    cmdTestlaufStarten->setEnabled(!locked);
    lstClients->setEnabled(!locked);
    cmdTestlaufAbbrechen->setEnabled(locked);
}

} // namespace cv
