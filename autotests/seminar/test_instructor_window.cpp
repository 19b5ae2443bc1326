// The instructor window offscreen: editing a run with a fake family's settings dialog,
// running it for a participant over 127.0.0.1, viewing the stored results in the
// family's own windows, the settings page and the close; screenshots of every page.
#include "MessageBoxCapture.h"
#include "SeminarFakes.h"
#include "core/Addons.h"
#include "core/ExternalPrograms.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/StartupWindows.h"
#include "registry/TestFamily.h"
#include "registry/TestTable.h"
#include "seminar/InstructorData.h"
#include "seminar/InstructorHooks.h"
#include "seminar/ResultFile.h"
#include "seminar/TestRun.h"
#include "seminar/ui/ConfigPage.h"
#include "seminar/ui/InstructorPrompts.h"
#include "seminar/ui/ResultsPage.h"
#include "seminar/ui/RunPage.h"
#include "seminar/ui/StatusTable.h"
#include "seminar/ui/frmACServer.h"
#include "seminar/ui/frmACServer_ResultDetails.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Turns the event loop until the condition holds or the time runs out, and says which happened.
// Participant sessions and the server talk over real sockets, so nothing arrives without these
// turns.
bool waitFor(const std::function<bool()>& condition, int ms = 30000) { return QTest::qWaitFor(condition, ms); }

// The settings dialog and result window of a family, as the instructor uses them.
class FakeDialog : public QWidget, public TestSettingsDialog {
public:
    // The fields of the last SetACConfig call: the stored "120;1;" arrives as {"120", "1"}, with
    // no empty field for the trailing separator.
    QStringList configs;
    bool viewOnly = false;
    QWidget* window() override { return this; }
    // Stands in for the dialog's OK button. It sends the fixed configuration "120;1;" only when
    // editing, then calls Enable, after which the test expects the instructor window to be enabled
    // again.
    void cmdOK_Click() override
    {
        // When the dialog only shows a stored result's configuration, nothing is sent, so viewing
        // cannot change the run being edited.
        if (!viewOnly && instructorHooks().ChangeTestConfig)
            instructorHooks().ChangeTestConfig(QStringLiteral("120;1;"));
        if (instructorHooks().Enable)
            instructorHooks().Enable();
        hide();
    }
    void SetACConfig(const QStringList& c, bool onlyView) override
    {
        configs = c;
        viewOnly = onlyView;
    }
};

// Records the values the instructor hands over for one stored result, so the test can compare them
// with what the participant sent.
class FakeResults : public QWidget, public TestResultWindow {
public:
    QStringList values;
    QWidget* window() override { return this; }
    void SetResultValues(const QStringList& results) override { values = results; }
};

// Registered under test_ids::Kur in SetUp, so adding, configuring or viewing that test opens these
// two member widgets. The other calls do nothing.
class FakeFamily : public TestFamily {
public:
    FakeDialog dialog;
    FakeResults results;
    QString code() const override { return QStringLiteral("Kur"); }
    void OpenTest() override { }
    void CloseTest() override { }
    void LoadConfig() override { }
    void SaveConfig() override { }
    TestSettingsDialog* GetStartForm() override { return &dialog; }
    TestResultWindow* GetResultForm() override { return &results; }
    void stopRunTimers() override { }
};

// grab renders the widget without showing it on a screen, so screenshots work offscreen.
void shoot(QWidget* w, const QString& name)
{
    w->grab().save(test::shotsDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// What the message of a refused file must say: the reason, then the new name of a file in
// `folder` that holds the refused bytes, while `fileName` is gone. The kept file is then
// removed.
void expectKeptAs(const QString& message, const QString& reason, const QString& folder,
    const QString& fileName, const QByteArray& bytes)
{
    const QString kept = QStringLiteral(" It has been kept as \"");
    const qsizetype at = message.indexOf(kept);
    // A failed ASSERT here returns only from this helper; the calling test goes on to its next
    // line.
    ASSERT_GE(at, 0) << message.toStdString();
    EXPECT_TRUE(message.left(at).endsWith(reason)) << message.toStdString();
    ASSERT_TRUE(message.endsWith(QStringLiteral("\"."))) << message.toStdString();
    // The name is the text between the quotes: the part after the marker, without the closing
    // quote and full stop that chopped(2) removes.
    const QString name = message.mid(at + kept.size()).chopped(2);
    // The kept file carries the refused file's whole name plus a suffix, e.g. "berta.res.damaged-"
    // followed by whatever the store adds.
    EXPECT_TRUE(name.startsWith(fileName + QStringLiteral(".damaged-"))) << name.toStdString();
    EXPECT_EQ(test::readAll(folder + QLatin1Char('/') + name), bytes) << name.toStdString();
    EXPECT_FALSE(QFile::exists(folder + QLatin1Char('/') + fileName));
    // Removed so that a loop that writes the same file name again sees only its own kept file.
    QFile::remove(folder + QLatin1Char('/') + name);
}

// Each test gets a fresh temporary program folder, the fake family, manual dispatch timers and
// prompts that record their texts instead of opening boxes.
class InstructorWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString savedFolder, savedSettings;
    FakeFamily family;
    test::ManualTimers timers;
    QStringList infos, warnings;
    QStringList questions; // "question: " or, with the exclamation icon, "exclamation: " and the text
    // What every question prompt answers. It is Yes by default, so closing during a run agrees to
    // the abort.
    bool answerYes = true;
    // The parent of the instructor window. It is disabled, like the instructor window, while a
    // stored configuration is being viewed.
    QWidget mainWindow;
    int closedCalls = 0;

    void SetUp() override
    {
        // The window sets the server flags when it opens and clears them when it closes; a clean
        // start lets the tests check both.
        program().flags = RunFlags {};
        savedFolder = program().paths.ProgramFolder;
        savedSettings = program().paths.SettingsFile;
        // Run and result files are kept under the program folder, so every test writes only inside
        // its own temporary directory.
        program().paths.ProgramFolder = dir.path();
        program().paths.SettingsFile = dir.path() + QStringLiteral("/settings.ini");
        testTable().InitTestNames(AddonList {}, 20, 4);
        // The fixture owns the family, so TearDown must unregister it before the member is
        // destroyed.
        familyTable().registerFamily(test_ids::Kur, &family);
        // Keeps the instructor's server on loopback during tests; TearDown sets it back to any
        // address.
        frmACServer::listenAddress() = QHostAddress(QHostAddress::LocalHost);
        // The window creates its dispatch timers here, so a run moves to its next step only when
        // the test calls fireAll.
        frmACServer::timerFactory() = &timers;
        frmACServer::closedCallback() = [this] { ++closedCalls; };
    }
    void TearDown() override
    {
        // Tests that do not close the window leave it open; it is deleted so the next test's open
        // starts a new one.
        if (frmACServer* w = frmACServer::instance())
            delete w;
        familyTable().unregisterFamily(test_ids::Kur);
        frmACServer::listenAddress() = QHostAddress(QHostAddress::Any);
        frmACServer::timerFactory() = nullptr;
        frmACServer::closedCallback() = nullptr;
        program().paths.ProgramFolder = savedFolder;
        program().paths.SettingsFile = savedSettings;
        program().flags = RunFlags {};
    }

    // Port 0 lets the system pick a free port. The probe stops listening when it is destroyed on
    // return, so the window can take that port.
    quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

    frmACServer* openWindow(quint16 port)
    {
        // The settings are written before the window opens because it reads port, sync and delay
        // as it opens; the first test checks all three in the window's fields.
        test::writeAll(program().paths.SettingsFile,
            QStringLiteral("[ACServer]\r\nACConnectionServerPort=%1\r\nACSyncRunnings=0\r\nACDelayBetweenTests=3\r\n")
                .arg(port)
                .toLatin1());
        settingsFile(); // reopened for the new path
        frmACServer* w = frmACServer::open(&mainWindow);
        // Every prompt is replaced right after opening, so no modal box stops the test and every
        // text can be compared.
        w->prompts.info = [this](const QString& t) { infos << t; };
        w->prompts.warn = [this](const QString& t) { warnings << t; };
        w->prompts.question = [this](const QString& t, bool warning) {
            questions << (warning ? QStringLiteral("exclamation: ") : QStringLiteral("question: ")) + t;
            return answerYes;
        };
        return w;
    }

    // A failed ASSERT returns only from this helper; the item then stays unselected and the
    // caller's own checks fail.
    static void select(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        list->setCurrentItem(items.first());
    }
};

TEST_F(InstructorWindowTest, EditRunTakeItWithAParticipantAndViewTheResults)
{
    const quint16 port = freePort();
    frmACServer* w = openWindow(port);
    // Opening the window puts the program into server mode and starts listening on the port from
    // the settings file.
    EXPECT_TRUE(program().flags.ACServerMode);
    EXPECT_TRUE(program().flags.ACServerActive);
    EXPECT_TRUE(w->runControl().isListening());
    EXPECT_EQ(w->runControl().serverPort(), port);
    EXPECT_EQ(w->txtPort->text(), QString::number(port));
    EXPECT_FALSE(w->chkSyncRunnings->isChecked());
    EXPECT_EQ(w->txtDelayBetweenTests->text(), QStringLiteral("3"));

    // Page 0: a new run, a configured test of the fake family and one not built yet.
    ConfigPage& config = *w->configPage;
    EXPECT_EQ(config.lstTests->count(), 24);
    // The name prompt answers "Kurs A", so the new run gets that name without a dialog.
    w->prompts.input = [](const QString&, const QString&, const QString&) { return QStringLiteral("Kurs A"); };
    config.cmdNeuerTestlauf_Click();
    EXPECT_EQ(currentTestRun().TestlaufName, QStringLiteral("Kurs A"));
    select(config.lstTests, testTable().name(test_ids::Kur));
    config.cmdTestHinzufuegen_Click();
    // The family's settings dialog is open and the instructor window stays disabled until OK calls
    // Enable.
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(family.dialog.isVisible());
    family.dialog.cmdOK_Click();
    EXPECT_TRUE(w->isEnabled());
    // The a/b/q test has no family registered here, so adding it shows an info message and stores
    // it without configuration.
    select(config.lstTests, testTable().name(test_ids::ABQ));
    config.cmdTestHinzufuegen_Click();
    EXPECT_TRUE(w->isEnabled()); // nothing to configure yet: a message instead of a dialog
    EXPECT_EQ(infos.size(), 1);
    // The Kur entry ends with the "120;1;" the fake dialog sent; the a/b/q entry carries no
    // configuration fields.
    EXPECT_EQ(currentTestRun().Testlauf, (QStringList { QStringLiteral("5;120;1;"), QStringLiteral("0;") }));
    // Configuring opens the dialog with the stored fields, editable.
    config.lstTestlaufTests->setCurrentRow(0);
    config.cmdTestKonfigurieren_Click();
    EXPECT_EQ(family.dialog.configs, (QStringList { QStringLiteral("120"), QStringLiteral("1") }));
    EXPECT_FALSE(family.dialog.viewOnly);
    family.dialog.cmdOK_Click();
    // Moving keeps the moved test selected.
    config.lstTestlaufTests->setCurrentRow(1);
    // Moving the second test up swaps the two entries and keeps the moved one selected; moving it
    // down restores the first order.
    config.cmdTestNachOben_Click();
    EXPECT_EQ(currentTestRun().Testlauf.first(), QStringLiteral("0;"));
    EXPECT_EQ(config.lstTestlaufTests->currentRow(), 0);
    config.cmdTestNachUnten_Click();
    ASSERT_EQ(config.lstTestlaufTests->count(), 2);
    // Entries of the run list are numbered from 1 in front of the test name.
    EXPECT_EQ(config.lstTestlaufTests->item(0)->text(), QStringLiteral("1. ") + testTable().name(test_ids::Kur));
    shoot(w, QStringLiteral("instructor_page0_configuration"));

    // Page 1: a participant logs in, is ticked and takes the run.
    test::FakeParticipant anna(QStringLiteral("anna"));
    anna.connectTo(port);
    w->optTab_Click(1);
    RunPage& run = *w->runPage;
    // The participant shows up in the client list only after the connection and its login have
    // crossed the socket.
    ASSERT_TRUE(waitFor([&] { return run.lstClients->count() == 1; }));
    EXPECT_EQ(run.lstTestlaufauswahl->count(), 1);
    // Starting without a chosen run, then without a ticked user, gives two different infos; the
    // second text is compared exactly as the window writes it.
    run.cmdTestlaufStarten_Click();
    EXPECT_EQ(infos.last(), QStringLiteral("Please select a test run!"));
    select(run.lstTestlaufauswahl, QStringLiteral("Kurs A"));
    run.cmdTestlaufStarten_Click();
    EXPECT_EQ(infos.last(), QStringLiteral("There must be selected at least  one user."));
    // Ticking the box is what puts the participant into the run control's selection.
    run.lstClients->item(0)->setCheckState(Qt::Checked);
    ASSERT_EQ(w->runControl().selection().size(), 1);
    // With hold set, anna records the test she was sent and keeps its result back, so the running
    // state can be looked at.
    anna.hold = true;
    run.cmdTestlaufStarten_Click();
    EXPECT_FALSE(run.cmdTestlaufStarten->isEnabled());
    EXPECT_TRUE(run.cmdTestlaufAbbrechen->isEnabled());
    EXPECT_FALSE(w->optTab[0]->isEnabled());
    // The run sends nothing until its dispatch timer fires.
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return anna.held.size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return run.picStatus->lblStatus[0]->text().startsWith(QStringLiteral("Running test:")); }));
    EXPECT_EQ(run.picStatus->lblBenutzername[0]->text(), QStringLiteral("anna"));
    shoot(w, QStringLiteral("instructor_page1_running"));
    // Picking another run meanwhile does not change the name stored with the results.
    currentTestRun().TestlaufName = QStringLiteral("Other");
    anna.hold = false;
    // The answer carries 60 + id seconds and 50.25 + id as result, so the 01:05 and the 55.25
    // checked below come from the same test id.
    anna.releaseHeld();
    // After the first result one timer waits: the delay of 3 from the settings file, in
    // milliseconds 3000.
    ASSERT_TRUE(waitFor([&] { return timers.activeCount() == 1; }));
    EXPECT_EQ(timers.starts.last(), 3000);
    // Firing the delay sends the second test; anna no longer holds, so she answers it herself and
    // the sequence finishes.
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return w->runControl().sequenceState() == RunControl::SequenceState::Finished; }));
    EXPECT_TRUE(run.cmdTestlaufStarten->isEnabled());
    EXPECT_FALSE(run.cmdTestlaufAbbrechen->isEnabled());
    EXPECT_EQ(run.picStatus->lblStatus[0]->text(), QStringLiteral("Done"));

    // Page 2: the stored results in the family's own windows.
    w->optTab_Click(2);
    ResultsPage& results = *w->resultsPage;
    ASSERT_EQ(results.lstResultUser->count(), 1);
    results.lstResultUser->setCurrentRow(0);
    // The pass list has one entry more than there are passes: with no results at all it still
    // holds one, as the last test shows.
    ASSERT_EQ(results.lstResultRunnings->count(), 2);
    EXPECT_TRUE(results.lstResultRunnings->item(1)->text().startsWith(QStringLiteral("Kurs A (")));
    ASSERT_EQ(results.rowIndex().size(), 2);
    EXPECT_EQ(results.lblResultTest[0]->text(), testTable().name(test_ids::Kur));
    EXPECT_EQ(results.lblResultRunning[0]->text(), QStringLiteral("Kurs A"));
    EXPECT_EQ(results.lblResultDuration[0]->text(), QStringLiteral("01:05"));
    // Two rows fit on the page, so there is nothing to scroll.
    EXPECT_FALSE(results.scrTests->isEnabled());
    shoot(w, QStringLiteral("instructor_page2_results"));

    // Kur's stored result goes to the family's own result window: the percent text with two
    // decimals, then the stored details split into separate values.
    results.cmdResultDetails_Click(0);
    EXPECT_TRUE(program().flags.ACResultViewMode);
    EXPECT_EQ(family.results.values, (QStringList { ResultPercentText(55.25f, 2), QStringLiteral("12"), QStringLiteral("3") }));
    EXPECT_TRUE(w->isEnabled());
    // The a/b/q family is not built: a generic view shows what was stored.
    results.cmdResultDetails_Click(1);
    GenericResultWindow* generic = GenericResultWindow::instance();
    EXPECT_TRUE(generic->isVisible());
    EXPECT_TRUE(generic->txtValues->toPlainText().contains(QStringLiteral("12")));
    shoot(generic, QStringLiteral("instructor_generic_result"));
    generic->close();
    EXPECT_TRUE(program().flags.ACResultViewMode); // cleared 100 ms after Enable, not at once
    ASSERT_TRUE(waitFor([] { return !program().flags.ACResultViewMode; }));

    // Viewing a stored configuration opens the family dialog read-only and disables the instructor
    // window and its parent until OK.
    results.cmdResultConfig_Click(0);
    EXPECT_TRUE(family.dialog.viewOnly);
    EXPECT_EQ(family.dialog.configs, (QStringList { QStringLiteral("120"), QStringLiteral("1") }));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(mainWindow.isEnabled());
    family.dialog.cmdOK_Click();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(mainWindow.isEnabled());
    // The view did not change the run being edited.
    EXPECT_EQ(currentTestRun().GetTestlaufTestConfig(0), QStringLiteral("120;1;"));

    // Page 3.
    w->optTab_Click(3);
    EXPECT_FALSE(w->lblIP->text().isEmpty());
    shoot(w, QStringLiteral("instructor_page3_settings"));

    // Close: nothing to ask about a finished sequence but the abort question (answered Yes).
    w->cmdACServerClose_Click();
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(program().flags.ACServerMode);
    EXPECT_FALSE(program().flags.ACServerActive);
    // Anna either receives the abort or only sees her connection close; either shows that the
    // close reached her.
    ASSERT_TRUE(waitFor([&] { return anna.aborted.size() == 1 || !anna.session.isConnected(); }));
    // The window is removed only after further event-loop turns, not inside the close handler.
    ASSERT_TRUE(waitFor([] { return frmACServer::instance() == nullptr; }));

    // Both results were written under the name the run had when it started, before it was renamed.
    UserResultTable table;
    ResultFileStore(dir.path() + QStringLiteral("/AC_Results")).LoadClientResults(QStringLiteral("anna"), table);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].runName, QStringLiteral("Kurs A"));
    EXPECT_EQ(table[1].runName, QStringLiteral("Kurs A"));
}

TEST_F(InstructorWindowTest, SettingsRefusedAreNotSavedAndABusyPortIsReported)
{
    // A local server holds the port, so the window's listen fails and it reports this by a warning
    // after the open.
    QTcpServer busy;
    ASSERT_TRUE(busy.listen(QHostAddress::LocalHost, 0));
    frmACServer* w = openWindow(busy.serverPort());
    ASSERT_TRUE(waitFor([&] { return !warnings.isEmpty(); }));
    EXPECT_FALSE(w->runControl().isListening());
    EXPECT_TRUE(w->lblListenState->text().contains(QString::number(busy.serverPort())));

    // Each refused input must leave the settings file byte for byte as it was.
    const QByteArray before = test::readAll(program().paths.SettingsFile);
    struct Case {
        const char* port;
        const char* delay;
    };
    // Refused are a port that is no number, one above 65535, port 0, a negative delay and a delay
    // that is no number; each gives exactly one warning and no info.
    for (const Case c : { Case { "abc", "5" }, Case { "70000", "5" }, Case { "0", "5" }, Case { "800", "-1" },
             Case { "800", "x" } }) {
        SCOPED_TRACE(std::string(c.port) + " / " + c.delay);
        warnings.clear();
        infos.clear();
        w->txtPort->setText(QString::fromLatin1(c.port));
        w->txtDelayBetweenTests->setText(QString::fromLatin1(c.delay));
        w->cmdApplySettings_Click();
        EXPECT_EQ(warnings.size(), 1);
        EXPECT_TRUE(infos.isEmpty());
        EXPECT_EQ(test::readAll(program().paths.SettingsFile), before);
    }
    // A delay of 0 is accepted, together with a new port and synchronized runs; all three are then
    // found in the file.
    w->txtPort->setText(QStringLiteral("5747"));
    w->txtDelayBetweenTests->setText(QStringLiteral("0"));
    w->chkSyncRunnings->setChecked(true);
    w->cmdApplySettings_Click();
    EXPECT_EQ(infos, QStringList { QStringLiteral("Einstellungen gespeichert.") });
    const QString saved = QString::fromLatin1(test::readAll(program().paths.SettingsFile));
    EXPECT_TRUE(saved.contains(QStringLiteral("ACConnectionServerPort=5747")));
    EXPECT_TRUE(saved.contains(QStringLiteral("ACSyncRunnings=1")));
    EXPECT_TRUE(saved.contains(QStringLiteral("ACDelayBetweenTests=0")));
}

TEST_F(InstructorWindowTest, ClosingDuringARunAbortsEveryParticipantBeforeTheConnectionsClose)
{
    const quint16 port = freePort();
    // The run file is written before the window opens, so the run page lists it.
    TestRun run(dir.path() + QStringLiteral("/AC_Runnings"));
    run.TestlaufName = QStringLiteral("Kurs");
    ASSERT_TRUE(run.NewTestlauf().ok);
    ASSERT_TRUE(run.AddTestlaufTest(test_ids::Kur, QStringLiteral("120;1;")).ok);
    frmACServer* w = openWindow(port);
    test::FakeParticipant anna(QStringLiteral("anna"));
    test::FakeParticipant ben(QStringLiteral("ben"));
    // Both keep their results back, so both are still inside their test when the window closes.
    anna.hold = ben.hold = true;
    anna.connectTo(port);
    ben.connectTo(port);
    // Real clicks go through the buttons' own click handling, as a user's would.
    QTest::mouseClick(w->optTab[1], Qt::LeftButton);
    RunPage& page = *w->runPage;
    ASSERT_TRUE(waitFor([&] { return page.lstClients->count() == 2; }));
    select(page.lstTestlaufauswahl, QStringLiteral("Kurs"));
    for (int i = 0; i < 2; ++i)
        page.lstClients->item(i)->setCheckState(Qt::Checked);
    QTest::mouseClick(page.cmdTestlaufStarten, Qt::LeftButton);
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return anna.held.size() == 1 && ben.held.size() == 1; }));

    // The close asks (Yes), aborts, and only then closes the connections.
    QTest::mouseClick(w->cmdACServerClose, Qt::LeftButton);
    EXPECT_EQ(closedCalls, 1);
    ASSERT_TRUE(waitFor([&] { return !anna.session.isConnected() && !ben.session.isConnected(); }));
    EXPECT_EQ(anna.aborted, QList<int16> { test_ids::Kur });
    EXPECT_EQ(ben.aborted, QList<int16> { test_ids::Kur });
}

// The notice of a run file that cannot be read belongs to that choice: choosing a valid
// run next takes it away, and the valid run is the one that starts.
TEST_F(InstructorWindowTest, ChoosingAValidRunTakesAwayTheNoticeOfABrokenOne)
{
    TestRun run(dir.path() + QStringLiteral("/AC_Runnings"));
    run.TestlaufName = QStringLiteral("Kurs");
    ASSERT_TRUE(run.NewTestlauf().ok);
    ASSERT_TRUE(run.AddTestlaufTest(test_ids::Kur, QStringLiteral("120;1;")).ok);
    // Claims 65,535 tests: more than a run holds. A file that cannot be read is put aside
    // when it is chosen, so it is written again for each choice.
    const auto writeBroken = [&] {
        // Six bytes of an opening that claims more tests than a run may hold.
        test::writeAll(run.filePath(QStringLiteral("Beschädigt")), QByteArray("\xfe\xff\0\0\0\0", 6));
    };
    writeBroken();
    frmACServer* w = openWindow(freePort());
    QTest::mouseClick(w->optTab[1], Qt::LeftButton);
    RunPage& page = *w->runPage;
    // Clicks the item's centre in the viewport, so selection goes through the same signals as a
    // user's click. A failed ASSERT returns only from the lambda.
    const auto click = [&](const QString& name) {
        const auto items = page.lstTestlaufauswahl->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QRect row = page.lstTestlaufauswahl->visualItemRect(items.first());
        QTest::mouseClick(page.lstTestlaufauswahl->viewport(), Qt::LeftButton, {}, row.center());
        ASSERT_EQ(page.lstTestlaufauswahl->currentItem(), items.first());
    };

    click(QStringLiteral("Beschädigt"));
    EXPECT_TRUE(page.lblNotice->text().contains(QStringLiteral("at most 32767 tests")))
        << page.lblNotice->text().toStdString();
    // Choosing the valid run clears the notice and makes it the current run.
    click(QStringLiteral("Kurs"));
    EXPECT_TRUE(page.lblNotice->text().isEmpty()) << page.lblNotice->text().toStdString();
    EXPECT_EQ(currentTestRun().TestlaufName, QStringLiteral("Kurs"));

    // By keys as well; a notice of another kind is not the choice's to take away.
    writeBroken();
    click(QStringLiteral("Beschädigt"));
    ASSERT_FALSE(page.lblNotice->text().isEmpty());
    // Moving down with the keys changes the current item like a click and clears the notice in the
    // same way.
    QTest::keyClick(page.lstTestlaufauswahl, Qt::Key_Down);
    EXPECT_EQ(page.lstTestlaufauswahl->currentItem()->text(), QStringLiteral("Kurs"));
    EXPECT_TRUE(page.lblNotice->text().isEmpty());
    // This notice is not about a chosen run file, so moving through the list leaves it in place.
    page.showNotice(QStringLiteral("Das Ergebnis von anna konnte nicht gespeichert werden"));
    QTest::keyClick(page.lstTestlaufauswahl, Qt::Key_Up);
    QTest::keyClick(page.lstTestlaufauswahl, Qt::Key_Down);
    EXPECT_FALSE(page.lblNotice->text().isEmpty());
}

// A run file that cannot be read is moved aside when it is chosen, on either page, and
// the message says under which name it is kept.
TEST_F(InstructorWindowTest, ARefusedRunFileIsNamedUnderItsNewName)
{
    const QString folder = dir.path() + QStringLiteral("/AC_Runnings");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Beschädigt.run");
    // Claims 65,535 tests: more than a run holds.
    const QByteArray broken("\xfe\xff\0\0\0\0", 6);
    test::writeAll(path, broken);
    frmACServer* w = openWindow(freePort());
    const auto click = [](QListWidget* list, const QString& name) {
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    };
    // The message first gives the reason, then the name under which the refused bytes are kept.
    const auto expectNamed = [&](const QString& message) {
        expectKeptAs(message, QStringLiteral("A test run holds at most 32767 tests."), folder,
            QStringLiteral("Beschädigt.run"), broken);
    };

    // On the configuration page the refusal arrives as a warning box.
    QTest::mouseClick(w->optTab[0], Qt::LeftButton);
    click(w->configPage->lstTestlaeufe, QStringLiteral("Beschädigt"));
    ASSERT_EQ(warnings.size(), 1);
    expectNamed(warnings.first());

    // The first choice moved the file aside, so it is written again for the run page.
    test::writeAll(path, broken);
    QTest::mouseClick(w->optTab[1], Qt::LeftButton);
    // On the run page the same refusal appears in the notice, and no second warning box opens.
    click(w->runPage->lstTestlaufauswahl, QStringLiteral("Beschädigt"));
    expectNamed(w->runPage->lblNotice->text());
    EXPECT_EQ(warnings.size(), 1) << "the run page tells it in its notice";
}

TEST_F(InstructorWindowTest, TestListIsSortedAlphabeticallyAndRunNamesMustMakeVisibleFiles)
{
    frmACServer* w = openWindow(freePort());
    ConfigPage& config = *w->configPage;
    QStringList shown;
    for (int i = 0; i < config.lstTests->count(); ++i)
        shown << config.lstTests->item(i)->text();
    ASSERT_EQ(shown.size(), 24);
    // Letters without regard to case: "a/b/q Test" stands under A.
    QStringList sorted = shown;
    // The shown order must equal a sort that ignores case, so "a/b/q Test" comes before
    // "Acoustical Memory Test".
    std::sort(sorted.begin(), sorted.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(shown, sorted);
    EXPECT_EQ(shown.first(), QStringLiteral("a/b/q Test"));
    EXPECT_EQ(shown.at(1), QStringLiteral("Acoustical Memory Test"));

    // A hidden file and a file name over 255 bytes (with ".run", in UTF-8) are refused
    // with the page's own message, and no file is written.
    const QString invalid = QStringLiteral("Die eingegebene Testlaufbezeichnung enthält ungültige Zeichen!");
    const QString longest = QString(251, QLatin1Char('x')); // 255 bytes with ".run"
    struct Case {
        QString name;
        bool refused;
    };
    // UTF-8 lengths with ".run": 252 x make 256 bytes and 126 ä (two bytes each) make 256, both
    // refused; 125 ä make 254 and 251 x make 255, both accepted. The leading dot would make a
    // hidden file.
    for (const Case& c : { Case { QStringLiteral(".Kurs"), true }, Case { longest + QLatin1Char('x'), true },
             Case { QString(126, QChar(0x00E4)), true }, Case { QString(125, QChar(0x00E4)), false },
             Case { longest, false } }) {
        SCOPED_TRACE(c.name.toStdString());
        warnings.clear();
        // The lambda holds c by reference; it is used only during this iteration's click.
        w->prompts.input = [&c](const QString&, const QString&, const QString&) { return c.name; };
        QTest::mouseClick(config.cmdNeuerTestlauf, Qt::LeftButton);
        EXPECT_EQ(warnings, c.refused ? QStringList { invalid } : QStringList {});
        EXPECT_EQ(QFile::exists(dir.path() + QStringLiteral("/AC_Runnings/") + c.name + QStringLiteral(".run")),
            !c.refused);
        // A refused name does not appear among the page's runs, an accepted one does.
        EXPECT_EQ(config.runNames().contains(c.name), !c.refused);
    }
}

TEST_F(InstructorWindowTest, ResultRowLabelsAreWideAndLeaveTheRowButtonsClickable)
{
    ResultRecord r;
    r.testId = test_ids::Kur;
    r.config = QStringLiteral("120;1;");
    r.duration = 65;
    r.result = 55.25f;
    r.time = QStringLiteral("240305140759");
    r.runningId = 4711;
    r.runName = QStringLiteral("Kurs");
    r.details = QStringLiteral("12|3|");
    UserResultTable table;
    // The result file is written before the window opens, so the results page finds anna at once.
    ASSERT_TRUE(ResultFileStore(dir.path() + QStringLiteral("/AC_Results")).AppendClientResult(QStringLiteral("anna"), r, table).ok);
    frmACServer* w = openWindow(freePort());
    QTest::mouseClick(w->optTab[2], Qt::LeftButton);
    ResultsPage& results = *w->resultsPage;
    ASSERT_EQ(results.lstResultUser->count(), 1);
    results.lstResultUser->setCurrentRow(0);
    ASSERT_TRUE(results.lblResultValue[0]->isVisible());
    // The value, time and duration labels of a row are each 100 pixels wide.
    for (const QLabel* label : { results.lblResultValue[0], results.lblResultTime[0], results.lblResultDuration[0] })
        EXPECT_EQ(label->width(), 100);

    // The duration label reaches over "Konfig.": a click there still opens the stored
    // configuration.
    QWidget* table1 = results.Picture1;
    // A point in the middle of row 0's "Konfig." button, in the coordinates of the table widget,
    // where the duration label also lies.
    const QPoint onConfig = results.cmdResultConfig[0]->geometry().center();
    ASSERT_TRUE(results.lblResultDuration[0]->geometry().contains(onConfig));
    // childAt gives the widget that receives a click there; whichever it is, the click must open
    // the stored configuration.
    QWidget* target = table1->childAt(onConfig);
    ASSERT_TRUE(target);
    // QTest expects the point in the target's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(table1, onConfig));
    EXPECT_TRUE(family.dialog.viewOnly);
    EXPECT_EQ(family.dialog.configs, (QStringList { QStringLiteral("120"), QStringLiteral("1") }));
    // OK closes the view and enables the windows again.
    family.dialog.cmdOK_Click();
}

// A result file written by hand or by another program may hold an empty line where a
// value is empty: here the configuration. It reads as that empty value, the result shows
// in its row, and the file stays where it is.
TEST_F(InstructorWindowTest, AnEmptyLineInAResultFileIsAnEmptyValue)
{
    const QString folder = dir.path() + QStringLiteral("/AC_Results");
    QDir().mkpath(folder);
    // A count of 1, then one record whose configuration line is empty instead of a quoted value.
    const QByteArray file = "\"1\"\r\n\"" + QByteArray::number(test_ids::Kur)
        + "\"\r\n\r\n\"65\"\r\n\"55.25\"\r\n\"240305140759\"\r\n\"4711\"\r\n\"Kurs\"\r\n\"12|3|\"\r\n";
    test::writeAll(folder + QStringLiteral("/anna.res"), file);

    frmACServer* w = openWindow(freePort());
    QTest::mouseClick(w->optTab[2], Qt::LeftButton);
    ResultsPage& results = *w->resultsPage;
    QListWidget* users = results.lstResultUser;
    ASSERT_EQ(users->count(), 1);
    QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, users->visualItemRect(users->item(0)).center());
    ASSERT_EQ(users->currentRow(), 0);

    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(results.rowIndex().size(), 1);
    EXPECT_EQ(results.lblResultTest[0]->text(), testTable().name(test_ids::Kur));
    EXPECT_EQ(results.lblResultDuration[0]->text(), QStringLiteral("01:05"));
    EXPECT_EQ(results.lblResultRunning[0]->text(), QStringLiteral("Kurs"));
    // The file was read, not moved aside, and its bytes are unchanged.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList { QStringLiteral("anna.res") });
    EXPECT_EQ(test::readAll(folder + QStringLiteral("/anna.res")), file);

    // The stored configuration is the empty one: "Konfig." says so and opens no dialog.
    QTest::mouseClick(results.cmdResultConfig[0], Qt::LeftButton);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_TRUE(infos[0].startsWith(QStringLiteral("Für dieses Ergebnis wurde keine Konfiguration gespeichert")));
    EXPECT_FALSE(family.dialog.isVisible());
}

// A result file that cannot be read is moved aside when its user is chosen: the message
// says why and under which name the file is kept, and the user's results leave the page.
TEST_F(InstructorWindowTest, ARefusedResultFileIsNamedUnderItsNewName)
{
    const QString folder = dir.path() + QStringLiteral("/AC_Results");
    QDir().mkpath(folder);
    // One complete record of eight quoted values; the files below put a count line in front of it.
    const QByteArray record = "\"" + QByteArray::number(test_ids::Kur)
        + "\"\r\n\"120;1;\"\r\n\"65\"\r\n\"55.25\"\r\n\"240305140759\"\r\n\"4711\"\r\n"
          "\"Kurs\"\r\n\"12|3|\"\r\n";
    test::writeAll(folder + QStringLiteral("/anna.res"), "\"1\"\r\n" + record);

    frmACServer* w = openWindow(freePort());
    QWindow* handle = w->windowHandle();
    ASSERT_TRUE(handle);
    ResultsPage& results = *w->resultsPage;
    QListWidget* users = results.lstResultUser;
    // The click goes to the native window at the point mapped into the instructor window, so it
    // reaches whichever widget lies there, as a real click would.
    const auto click = [&](QWidget* widget, QPoint at) {
        QTest::mouseClick(handle, Qt::LeftButton, {}, widget->mapTo(w, at));
    };
    const auto chooseUser = [&](const QString& name) {
        const auto items = users->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        click(users->viewport(), users->visualItemRect(items.first()).center());
        ASSERT_EQ(users->currentItem(), items.first());
    };

    // The first file has one whole record and breaks off inside the next, so it ends inside result
    // 2 of 3; with a count of 2 and one record it ends inside result 2 of 2; a first value of x
    // gives no count at all.
    struct Case {
        const char* name;
        QByteArray file;
        QString reason;
    } cases[] = {
        { "count 3, the data ends inside a record", "\"3\"\r\n" + record + "\"5\"\r\n\"120;1;\"\r\n\"6",
            QStringLiteral("The result file ends inside result 2 of 3.") },
        { "first value x", "\"x\"\r\n" + record,
            QStringLiteral("The result file does not begin with its number of results.") },
        { "count 2, one record", "\"2\"\r\n" + record,
            QStringLiteral("The result file ends inside result 2 of 2.") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for every case, because the previous case's file was moved aside and its
        // kept copy removed.
        test::writeAll(folder + QStringLiteral("/berta.res"), c.file);
        warnings.clear();
        click(w->optTab[2], w->optTab[2]->rect().center());
        // Choosing anna first fills a row, so the check after berta shows that the refusal also
        // removed rows already shown.
        chooseUser(QStringLiteral("anna"));
        ASSERT_EQ(results.rowIndex().size(), 1);
        ASSERT_TRUE(results.lblResultTest[0]->isVisible());

        chooseUser(QStringLiteral("berta"));
        ASSERT_EQ(warnings.size(), 1);
        expectKeptAs(warnings.first(), c.reason, folder, QStringLiteral("berta.res"), c.file);
        // Nothing of anna's or berta's is shown any more.
        EXPECT_TRUE(results.rowIndex().isEmpty());
        EXPECT_FALSE(results.lblResultTest[0]->isVisible());
        // Only the pass-list entry that exists without any result remains.
        EXPECT_EQ(results.lstResultRunnings->count(), 1);
    }
}

TEST(InstructorData, ResultRowsPassesAndTexts)
{
    UserResultTable table;
    // Ten records of run 111 named A and fifteen of run 222 named B, all with the same time.
    for (int i = 0; i < 25; ++i) {
        ResultRecord r;
        r.testId = 5;
        r.runningId = i < 10 ? 111 : 222;
        r.runName = i < 10 ? QStringLiteral("A") : QStringLiteral("B");
        r.time = QStringLiteral("240305140759");
        table.push_back(r);
    }
    // Running id 0 matches all 25 records; the page holds at most 20 rows, starting at index 0.
    const ResultRows all = SelectResultRows(table, 0, 0);
    EXPECT_EQ(all.matching, 25);
    EXPECT_EQ(all.rows.first(), 0);
    EXPECT_EQ(all.rows.size(), 20);
    // Here the third argument acts as a one-based start among the matches: 6 gives rows 5 to 24,
    // and with 222 a start of 1 gives its first match, index 10.
    EXPECT_EQ(SelectResultRows(table, 0, 6).rows.first(), 5);
    EXPECT_EQ(SelectResultRows(table, 0, 6).rows.last(), 24);
    const ResultRows b = SelectResultRows(table, 222, 1);
    EXPECT_EQ(b.matching, 15);
    EXPECT_EQ(b.rows.first(), 10);
    const QList<ResultPass> passes = ResultPasses(table);
    ASSERT_EQ(passes.size(), 2);
    // One pass per running id; the label is the run name with the day, month, hour and minute
    // taken from the time 240305140759.
    EXPECT_EQ(passes[0].label, QStringLiteral("A (05.03. 14:07)"));
    EXPECT_EQ(passes[1].runningId, 222);

    EXPECT_EQ(ResultDurationText(59), QStringLiteral("00:59"));
    EXPECT_EQ(ResultDurationText(75), QStringLiteral("01:15"));
    // Minutes are not limited to two digits: 6000 seconds are 100 minutes.
    EXPECT_EQ(ResultDurationText(6000), QStringLiteral("100:00"));
    ResultRecord r;
    r.result = 87.46f;
    r.details = QStringLiteral("12|3|x");
    // The percent text comes first, then the details split at "|"; the trailing "x" after the last
    // "|" is not among the values.
    const QStringList values = ResultWindowValues(r);
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values.mid(1), (QStringList { QStringLiteral("12"), QStringLiteral("3") }));
    // The decimal separator follows the locale, so both forms are accepted.
    EXPECT_TRUE(values[0] == QStringLiteral("87.46 %") || values[0] == QStringLiteral("87,46 %"));
    const QString one = ResultPercentText(87.46f, 1);
    EXPECT_TRUE(one == QStringLiteral("87.5 %") || one == QStringLiteral("87,5 %"));

    // Spaces around the port are ignored; a port that is not a whole number is refused.
    EXPECT_EQ(ParseServerPort(QStringLiteral(" 747 ")), 747);
    EXPECT_FALSE(ParseServerPort(QStringLiteral("7.5")));
    EXPECT_EQ(ParseDelayBetweenTests(QStringLiteral("0")), 0);
    // A delay of 0 is valid and a negative one is refused.
    EXPECT_FALSE(ParseDelayBetweenTests(QStringLiteral("-2")));
}

} // namespace

TEST_F(InstructorWindowTest, RunListBoxesShowTheirIcons)
{
    TestRun run(dir.path() + QStringLiteral("/AC_Runnings"));
    run.TestlaufName = QStringLiteral("Kurs");
    ASSERT_TRUE(run.NewTestlauf().ok);
    frmACServer* w = openWindow(freePort());
    ConfigPage& config = *w->configPage;
    // Every question is answered No, so neither the overwrite nor the removal happens.
    answerYes = false;
    w->prompts.input = [](const QString&, const QString&, const QString&) { return QStringLiteral("Kurs"); };

    struct Case {
        const char* name;
        QPushButton* button;
        bool selectRun;
        QStringList infos, warnings, questions;
    } cases[] = {
        { "new with an existing name", config.cmdNeuerTestlauf, false, {}, {},
            { QStringLiteral(
                "exclamation: Die eingegebene Testlaufbezeichnung existiert bereits. Soll dieser "
                "Testlauf überschrieben werden?") } },
        { "rename to an existing name", config.cmdTestlaufUmbenennen, true, {},
            { QStringLiteral("Die eingegebene Testlaufbezeichnung existiert bereits.") }, {} },
        { "remove", config.cmdTestlaufEntfernen, true, {}, {},
            { QStringLiteral("question: Möchten Sie den Testlauf 'Kurs' wirklich löschen?") } },
        { "add without a run", config.cmdTestHinzufuegen, false,
            { QStringLiteral("Es muss ein Testlauf ausgewählt werden.") }, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is selected unless the case selects the run itself, so "add without a run"
        // really has none.
        config.lstTestlaeufe->clearSelection();
        config.lstTestlaeufe->setCurrentRow(-1);
        if (c.selectRun)
            select(config.lstTestlaeufe, QStringLiteral("Kurs"));
        infos.clear();
        warnings.clear();
        questions.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(infos, c.infos);
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(questions, c.questions);
        // After every declined or refused action the run file is still there.
        EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/AC_Runnings/Kurs.run")));
    }
}

TEST(InstructorBoxes, EachKindShowsItsIconUnderTheProgramsTitle)
{
    // Real modal message boxes with no parent, in place of the recording prompts used above.
    const InstructorPrompts prompts = InstructorPrompts::modalBoxes(nullptr);
    const QString text = QStringLiteral("Es muss ein Test ausgewählt werden.");
    struct Case {
        const char* name;
        std::function<void()> open;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        { "info", [&] { prompts.info(text); }, QMessageBox::Information, QMessageBox::Ok },
        { "warn", [&] { prompts.warn(text); }, QMessageBox::Warning, QMessageBox::Ok },
        { "question", [&] { prompts.question(text, false); }, QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No },
        { "question with a warning", [&] { prompts.question(text, true); }, QMessageBox::Warning,
            QMessageBox::Yes | QMessageBox::No },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box is captured while open and answered No; its icon, buttons, title and text are
        // recorded.
        const test::SeenBox box = test::captureMessageBox(c.open, QMessageBox::No);
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.title, applicationTitle());
        EXPECT_EQ(box.text, text);
    }
    bool answer = false;
    // A question answered Yes returns true.
    test::captureMessageBox([&] { answer = prompts.question(text, false); }, QMessageBox::Yes);
    EXPECT_TRUE(answer);
}
