/*
 * Shows stored test results on the instructor's results page. Choosing a user loads that user's
 * result file into m_table. The passes found there fill a filter list whose first row shows all of
 * them, and the filter decides which records fill a fixed grid of ResultRowsShown rows, scrolled
 * with scrTests. m_rowIndex maps each visible row to its record in m_table, which the Konfig. and
 * Details buttons use to open the family's settings or result window. Before listing, loading or
 * deleting result files, the page waits on runControl for result files still being written.
 */
#include "ResultsPage.h"

#include "frmACServer.h"
#include "frmACServer_ResultDetails.h"
#include "core/ProgramState.h"
#include "registry/TestFamily.h"
#include "registry/TestTable.h"
#include "seminar/InstructorData.h"
#include "seminar/RunControl.h"
#include "seminar/TestRun.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace cv {

ResultsPage::ResultsPage(frmACServer* window, QWidget* page)
    : QObject(window)
    , m_window(window)
{
    const QFont bold = instructorFont(9, true);
    const QFont plain = instructorFont(9);
    instructorLabel(page, QStringLiteral("Benutzer:"), QRect(16, 56, 0, 0), bold);
    lstResultUser = new QListWidget(page);
    lstResultUser->setGeometry(16, 72, 217, 167);
    lstResultUser->setFont(plain);
    cmdAuswertungLoeschen = new QPushButton(QStringLiteral("Markierte Benutzerdaten löschen"), page);
    cmdAuswertungLoeschen->setGeometry(16, 244, 217, 22);
    instructorLabel(page, QStringLiteral("Filter der anzuzeigende Testläufe:"), QRect(16, 280, 0, 0), bold);
    lstResultRunnings = new QListWidget(page);
    lstResultRunnings->setGeometry(16, 296, 217, 167);
    lstResultRunnings->setFont(plain);
    instructorLabel(page, QStringLiteral("Durchgeführte Tests:"), QRect(264, 56, 0, 0), bold);
    Picture1 = new QWidget(page);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(264, 72, 609, 391);
    const QStringList heads { QStringLiteral("Testlauf"), QStringLiteral("Test"), QStringLiteral("Ergebnis"),
        QStringLiteral("Zeitpunkt"), QStringLiteral("Dauer") };
    // Left edges of the five column heads, matching the left edges of the row labels below.
    const int headLeft[] = { 8, 120, 288, 344, 424 };
    for (int i = 0; i < 5; ++i)
        instructorLabel(Picture1, heads[i], QRect(headLeft[i], 8, 0, 0), bold);
    for (int r = 0; r < ResultRowsShown; ++r) {
        // Rows are 17 pixels apart below the heads; for example, row 2 starts at 32 + 34 = 66.
        const int top = 32 + 17 * r;
        lblResultRunning << instructorLabel(Picture1, QString(), QRect(8, top, 112, 15), plain);
        lblResultTest << instructorLabel(Picture1, QString(), QRect(120, top, 160, 15), plain);
        lblResultValue << instructorLabel(Picture1, QString(), QRect(288, top, 100, 15), plain);
        lblResultTime << instructorLabel(Picture1, QString(), QRect(344, top, 100, 15), plain);
        lblResultDuration << instructorLabel(Picture1, QString(), QRect(424, top, 100, 15), plain);
        // The labels overlap each other and the row's buttons; clicks go through them.
        for (QLabel* label : { lblResultRunning.last(), lblResultTest.last(), lblResultValue.last(),
                 lblResultTime.last(), lblResultDuration.last() })
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* config = new QPushButton(QStringLiteral("Konfig."), Picture1);
        config->setGeometry(480, top, 50, 17);
        auto* details = new QPushButton(QStringLiteral("Details"), Picture1);
        details->setGeometry(532, top, 49, 17);
        // Each button keeps its grid row r. The record it acts on is looked up through m_rowIndex
        // at click time.
        connect(config, &QPushButton::clicked, this, [this, r] { cmdResultConfig_Click(r); });
        connect(details, &QPushButton::clicked, this, [this, r] { cmdResultDetails_Click(r); });
        cmdResultConfig << config;
        cmdResultDetails << details;
    }
    scrTests = new QScrollBar(Qt::Vertical, Picture1);
    scrTests->setGeometry(590, 0, 17, 389);
    // The scroll bar stays disabled with an empty range until a user's results fill the grid.
    scrTests->setEnabled(false);
    scrTests->setRange(0, 0);
    // The grid starts hidden until a user is chosen.
    MakeUserResultListInvisible();

    // Rows of -1, which come from clearing the lists, load nothing.
    connect(lstResultUser, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstResultUser_Click();
    });
    connect(lstResultRunnings, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstResultRunnings_Click();
    });
    connect(scrTests, &QScrollBar::valueChanged, this, &ResultsPage::scrTests_Change);
    connect(cmdAuswertungLoeschen, &QPushButton::clicked, this, &ResultsPage::cmdAuswertungLoeschen_Click);
}

QString ResultsPage::resultFolder() const { return m_window->runControl().resultFolder(); }

// Empties the filter list without signals and reads the user list again; no user is selected
// afterwards.
void ResultsPage::enterPage()
{
    const QSignalBlocker block(lstResultRunnings);
    lstResultRunnings->clear();
    ShowResultList();
}

void ResultsPage::ShowResultList()
{
    const QSignalBlocker block(lstResultUser);
    lstResultUser->clear();
    // Pending result files are written before the folder is listed, so that new users appear.
    m_window->runControl().waitForResultFiles();
    lstResultUser->addItems(ListResultUsers(resultFolder()));
    lstResultUser->setCurrentRow(-1);
}

void ResultsPage::lstResultUser_Click()
{
    const QListWidgetItem* item = lstResultUser->currentItem();
    if (!item)
        return;
    // The table is emptied first, so a load that fails leaves no records from the user picked
    // before.
    m_table.clear();
    m_window->runControl().waitForResultFiles();
    const ResultFileStore::Outcome outcome = ResultFileStore(resultFolder()).LoadClientResults(item->text(), m_table);
    if (!outcome.ok)
        m_window->prompts.warn(outcome.error);
    ShowUserRunnings();
}

void ResultsPage::ShowUserRunnings()
{
    {
        // Signals are blocked while the list is filled. m_runListIds holds one running id per
        // pass, in the same order as the list rows from row 1 on.
        const QSignalBlocker block(lstResultRunnings);
        lstResultRunnings->clear();
        m_runListIds.clear();
        lstResultRunnings->addItem(QStringLiteral("-- All --"));
        for (const ResultPass& pass : ResultPasses(m_table)) {
            m_runListIds << pass.runningId;
            lstResultRunnings->addItem(pass.label);
        }
    }
    // Afterwards "-- All --" is chosen and its results are shown.
    lstResultRunnings->setCurrentRow(0);
    lstResultRunnings_Click();
}

// Row 0 ("-- All --") or no current row gives 0. Row k gives m_runListIds[k - 1]; for example, row
// 2 gives the second pass's id.
int32 ResultsPage::chosenRunningId() const
{
    const int row = lstResultRunnings->currentRow();
    return row >= 1 && row - 1 < m_runListIds.size() ? m_runListIds[row - 1] : 0;
}

void ResultsPage::lstResultRunnings_Click()
{
    {
        // The scroll bar goes back to its start without firing scrTests_Change, so the results are
        // drawn only once, starting from row 0.
        const QSignalBlocker block(scrTests);
        scrTests->setValue(scrTests->minimum());
    }
    ShowUserResults(chosenRunningId(), 0);
}

void ResultsPage::scrTests_Change() { ShowUserResults(chosenRunningId(), scrTests->value() + 1); }

// Also clears m_rowIndex, so the row buttons do nothing until rows are shown again.
void ResultsPage::MakeUserResultListInvisible()
{
    for (int r = 0; r < ResultRowsShown; ++r) {
        lblResultRunning[r]->hide();
        lblResultTest[r]->hide();
        lblResultValue[r]->hide();
        lblResultTime[r]->hide();
        lblResultDuration[r]->hide();
        cmdResultConfig[r]->hide();
        cmdResultDetails[r]->hide();
    }
    m_rowIndex.clear();
}

void ResultsPage::ShowUserResults(int32 runningId, int firstVisibleRow)
{
    MakeUserResultListInvisible();
    // SelectResultRows picks the records of `runningId` for the visible window. rows.rows holds
    // their indices in m_table, and rows.matching is the count of all matching records.
    const ResultRows rows = SelectResultRows(m_table, runningId, firstVisibleRow);
    m_rowIndex = rows.rows;
    for (int r = 0; r < m_rowIndex.size(); ++r) {
        const ResultRecord& record = m_table[std::size_t(m_rowIndex[r])];
        lblResultRunning[r]->setText(record.runName);
        lblResultTest[r]->setText(RunControl::testName(record.testId));
        lblResultValue[r]->setText(ResultPercentText(record.result, 1));
        lblResultTime[r]->setText(ResultTimeText(record.time));
        lblResultDuration[r]->setText(ResultDurationText(record.duration));
        for (QWidget* w : { static_cast<QWidget*>(lblResultRunning[r]), static_cast<QWidget*>(lblResultTest[r]),
                 static_cast<QWidget*>(lblResultValue[r]), static_cast<QWidget*>(lblResultTime[r]),
                 static_cast<QWidget*>(lblResultDuration[r]), static_cast<QWidget*>(cmdResultConfig[r]),
                 static_cast<QWidget*>(cmdResultDetails[r]) })
            w->show();
    }
    const QSignalBlocker block(scrTests);
    // The scroll bar moves only when the matching records at least fill the grid. Its range is the
    // number of records that do not fit; for example, 25 matches in a 20-row grid give a range of
    // 0..5.
    if (rows.matching < ResultRowsShown) {
        scrTests->setEnabled(false);
    } else {
        scrTests->setEnabled(true);
        scrTests->setRange(0, rows.matching - ResultRowsShown);
    }
}

void ResultsPage::cmdResultConfig_Click(int row)
{
    // Rows outside m_rowIndex are hidden rows, so a click on them is ignored.
    if (row < 0 || row >= m_rowIndex.size())
        return;
    const ResultRecord& record = m_table[std::size_t(m_rowIndex[row])];
    // External-knowledge results open their dialog without a configuration, while other results
    // need stored fields.
    const bool external = record.testId == test_ids::ExternalKnowledge;
    const QStringList fields = SplitACConfig(record.config);
    if (!external && fields.isEmpty()) {
        // Nothing to show, and a dialog without a configuration would edit the run.
        m_window->prompts.info(QStringLiteral("Für dieses Ergebnis wurde keine Konfiguration gespeichert: der Test "
                                              "lief mit den Einstellungen des Teilnehmers."));
        return;
    }
    TestSettingsDialog* dialog = familyTable().GetStartForm(record.testId);
    if (!dialog) {
        m_window->prompts.info(QStringLiteral("Für diesen Test ist keine Konfigurationsansicht verfügbar.\n")
            + QStringLiteral("Gespeicherte Konfiguration: ") + record.config);
        return;
    }
    if (!external)
        dialog->SetACConfig(fields, true);
    // Both the instructor window and, if there is one, the main window are disabled while the
    // dialog is open.
    m_window->setEnabled(false);
    if (QWidget* main = m_window->mainWindow())
        main->setEnabled(false);
    QWidget* w = dialog->window();
    w->show();
    w->raise();
    w->activateWindow();
}

void ResultsPage::cmdResultDetails_Click(int row)
{
    if (row < 0 || row >= m_rowIndex.size())
        return;
    const ResultRecord& record = m_table[std::size_t(m_rowIndex[row])];
    // Families without their own result window use the shared generic one, which gets the test
    // name.
    TestResultWindow* window = familyTable().GetResultForm(record.testId);
    if (!window) {
        GenericResultWindow* generic = GenericResultWindow::instance();
        generic->setTestName(RunControl::testName(record.testId));
        window = generic;
    }
    // The flag is set program-wide before the window is shown. External-knowledge results get no
    // values.
    program().flags.ACResultViewMode = true;
    if (record.testId != test_ids::ExternalKnowledge)
        window->SetResultValues(ResultWindowValues(record));
    QWidget* w = window->window();
    w->show();
    w->raise();
    w->activateWindow();
}

void ResultsPage::cmdAuswertungLoeschen_Click()
{
    const QListWidgetItem* item = lstResultUser->currentItem();
    if (!item)
        return;
    const QString user = item->text();
    if (!m_window->prompts.question(QStringLiteral("Möchten Sie die Auswertungen des Benutzers '") + user
                + QStringLiteral("' wirklich löschen?"),
            false))
        return;
    // Results that came in up to the answer are written first and go with the file.
    m_window->runControl().waitForResultFiles();
    const QString path = ResultFileStore(resultFolder()).filePath(user);
    // Deletion is tried only when the store gives a path and the file exists. A failed removal is
    // warned about, and the page is refreshed anyway.
    if (!path.isEmpty() && QFile::exists(path) && !QFile::remove(path))
        m_window->prompts.warn(QStringLiteral("Die Datei %1 konnte nicht gelöscht werden.").arg(path));
    // The user list, filter list, grid and table are reset.
    ShowResultList();
    {
        const QSignalBlocker block(lstResultRunnings);
        lstResultRunnings->clear();
    }
    MakeUserResultListInvisible();
    m_table.clear();
    // Selecting the first remaining user here fires currentRowChanged, which loads that user's
    // results.
    if (lstResultUser->count() > 0)
        lstResultUser->setCurrentRow(0);
}

} // namespace cv
