// The seminar as the program runs it: started through its own start-up and wiring, the
// participant and instructor windows opened from the main window's seminar page, talking
// over 127.0.0.1.
#include "ProgramStarted.h"
#include "app/Startup.h"
#include "core/ProgramState.h"
#include "core/ui/ButtonDispatcher.h"
#include "core/ui/DrawnButton.h"
#include "mainwindow/frmMenu.h"
#include "seminar/ParticipantSession.h"
#include "seminar/ResultFile.h"
#include "seminar/RunControl.h"
#include "seminar/TestRun.h"
#include "seminar/ui/RunPage.h"
#include "seminar/ui/StatusTable.h"
#include "seminar/ui/frmACClient.h"
#include "seminar/ui/frmACServer.h"
#include "families/abq/frmABQ.h"
#include "families/abq/modABQ.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace cv;

namespace {

bool waitFor(const std::function<bool()>& condition, int ms = 30000) { return QTest::qWaitFor(condition, ms); }

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void clickCentre(QWidget* widget)
{
    ASSERT_TRUE(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The program started as main starts it, its start-up steps driven by hand.
class SeminarProgram : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<ProgramStart> start;
    QStringList boxes; // texts of the message boxes the program showed
    bool answerYes = false; // a question is answered Yes instead of being closed
    QTimer boxCloser;

    void SetUp() override
    {
        // A message box would wait for a user: note its text and close it.
        boxCloser.setInterval(20);
        QObject::connect(&boxCloser, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (box)
                    boxes << box->text();
                if (box && answerYes && box->button(QMessageBox::Yes))
                    box->button(QMessageBox::Yes)->click();
                else
                    modal->close();
            }
        });
        boxCloser.start();
    }

    void TearDown() override
    {
        if (frmACClient* participant = frmACClient::instance())
            delete participant;
        if (frmACServer* instructor = frmACServer::instance())
            delete instructor;
        start.reset();
        program().flags = RunFlags {};
    }

    frmMenu* startProgram()
    {
        start = test::startedProgram(dir.path());
        return start ? start->menu() : nullptr;
    }

    // The seminar page is reached only through the tab switch; button 7 is clicked there.
    static frmACClient* openParticipantWindow(frmMenu* menu)
    {
        menu->imgTab_Click(2);
        DrawnButton* participantEntry = FindButton(menu, 7);
        if (!participantEntry || !participantEntry->isVisible())
            return nullptr;
        QTest::mouseClick(participantEntry, Qt::LeftButton, {}, participantEntry->rect().center());
        return frmACClient::instance();
    }

    // Types the user name and the instructor's port and presses "Verbindung herstellen".
    static void connectParticipant(frmACClient* participant, const QString& userName, quint16 port)
    {
        QTest::keyClicks(participant->txtUserName, userName);
        participant->txtIP->selectAll();
        QTest::keyClicks(participant->txtIP, QStringLiteral("127.0.0.1"));
        participant->txtPort->selectAll();
        QTest::keyClicks(participant->txtPort, QString::number(port));
        DrawnButton* connectButton = FindButton(participant, 2102);
        ASSERT_TRUE(connectButton);
        QTest::mouseClick(connectButton, Qt::LeftButton, {}, connectButton->rect().center());
    }

    // Clicks the line of `name` in the run page's choice of test runs.
    static void chooseRun(RunPage& runPage, const QString& name)
    {
        const auto runs = runPage.lstTestlaufauswahl->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(runs.size(), 1);
        const QRect line = runPage.lstTestlaufauswahl->visualItemRect(runs.first());
        QTest::mouseClick(runPage.lstTestlaufauswahl->viewport(), Qt::LeftButton, {}, line.center());
        ASSERT_EQ(runPage.lstTestlaufauswahl->currentItem(), runs.first());
    }
};

// A run file as another program or a hand edit leaves it: its entries were never
// checked by a settings dialog.
void writeRunFile(const QString& folder, const QString& name, const QStringList& entries)
{
    QByteArray bytes;
    ASSERT_TRUE(EncodeRunFile(entries, bytes));
    ASSERT_TRUE(QDir().mkpath(folder));
    test::writeAll(folder + QLatin1Char('/') + name + QStringLiteral(".run"), bytes);
}

TEST_F(SeminarProgram, InstructorRunsTheABQTestOnAParticipantAndReceivesItsResult)
{
    const quint16 port = freePort();
    ASSERT_GT(port, 1023);
    // The instructor's own settings: the port it listens on.
    test::writeAll(dir.filePath(QStringLiteral("settings.ini")),
        QStringLiteral("[ACServer]\nACConnectionServerPort=%1\nACSyncRunnings=1\nACDelayBetweenTests=5\n")
            .arg(port)
            .toLatin1());
    // A test run of the a/b/q test for 31 seconds (not whole minutes), as the run page
    // stores it.
    TestRun seminarRun(dir.filePath(QStringLiteral("AC_Runnings")));
    seminarRun.TestlaufName = QStringLiteral("Seminar");
    ASSERT_TRUE(seminarRun.NewTestlauf().ok);
    ASSERT_TRUE(seminarRun.AddTestlaufTest(modABQ::TestId, QStringLiteral("31;0;14;a;b;q;")).ok);

    frmMenu* menu = startProgram();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->isEnabled());

    frmACClient* participant = openParticipantWindow(menu);
    ASSERT_TRUE(participant);
    EXPECT_TRUE(participant->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    // The instructor's copy of the program: its button 8 is clicked there. Here the main
    // window lies disabled under the participant window, so the click goes through the
    // button dispatcher, as the real click does.
    ButtonClick(menu, 8);
    frmACServer* instructor = frmACServer::instance();
    ASSERT_TRUE(instructor);
    ASSERT_TRUE(instructor->runControl().isListening());
    EXPECT_EQ(instructor->runControl().serverPort(), port);

    connectParticipant(participant, QStringLiteral("anna"), port);
    clickCentre(instructor->optTab[1]);
    RunPage& runPage = *instructor->runPage;
    ASSERT_TRUE(waitFor([&] { return runPage.lstClients->count() == 1; }));
    EXPECT_FALSE(participant->picLogin->isVisible());

    // The run is chosen, the participant ticked, and the run started.
    const auto runs = runPage.lstTestlaufauswahl->findItems(QStringLiteral("Seminar"), Qt::MatchExactly);
    ASSERT_EQ(runs.size(), 1);
    const QRect runLine = runPage.lstTestlaufauswahl->visualItemRect(runs.first());
    QTest::mouseClick(runPage.lstTestlaufauswahl->viewport(), Qt::LeftButton, {}, runLine.center());
    QListWidgetItem* anna = runPage.lstClients->item(0);
    const QRect annaLine = runPage.lstClients->visualItemRect(anna);
    QTest::mouseClick(runPage.lstClients->viewport(), Qt::LeftButton, {}, QPoint(annaLine.left() + 10, annaLine.center().y()));
    ASSERT_EQ(anna->checkState(), Qt::Checked);
    QSignalSpy stored(&instructor->runControl(), &RunControl::resultStored);
    clickCentre(runPage.cmdTestlaufStarten);
    ASSERT_EQ(instructor->runControl().sequenceState(), RunControl::SequenceState::Running);

    // The participant's program starts the run when the 0002 arrives (about a second
    // later); its clock is driven here.
    ASSERT_TRUE(waitFor([] { return abqModule().runWindowABQ() && abqModule().runWindowABQ()->isVisible(); }))
        << boxes.join(QLatin1Char('\n')).toStdString();
    frmABQ* window = abqModule().runWindowABQ();
    while (window->tmrCountdown.isActive())
        window->tmrCountdown_Timer();
    int seconds = 0;
    while (!window->runEnded() && seconds < 200) {
        window->tmrZeitgeber_Timer();
        ++seconds;
    }
    EXPECT_EQ(seconds, 31);

    // What the instructor received: the result of test 0 after 31 seconds.
    ASSERT_TRUE(waitFor([&] { return stored.count() == 1; }));
    const auto record = stored.first().at(1).value<ResultRecord>();
    EXPECT_EQ(stored.first().at(0).toString(), QStringLiteral("anna"));
    EXPECT_EQ(record.testId, 0);
    EXPECT_EQ(record.duration, 31);
    EXPECT_EQ(record.config, QStringLiteral("31;0;14;a;b;q;"));
    EXPECT_EQ(instructor->runControl().sequenceState(), RunControl::SequenceState::Finished);
    ASSERT_TRUE(waitFor([&] { return participant->lblTestName->text() == QStringLiteral("End"); }));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SeminarProgram, MainWindowStaysDisabledUnderTheParticipantWindowWhenAStartComesToNothing)
{
    frmMenu* menu = startProgram();
    ASSERT_TRUE(menu);
    frmACClient* participant = openParticipantWindow(menu);
    ASSERT_TRUE(participant);
    EXPECT_FALSE(menu->isEnabled());

    // An instructor that starts a test this program has no module for (the seminar-only
    // knowledge entry).
    QTcpServer instructor;
    ASSERT_TRUE(instructor.listen(QHostAddress::LocalHost, 0));
    connectParticipant(participant, QStringLiteral("ben"), instructor.serverPort());
    ASSERT_TRUE(waitFor([&] { return instructor.hasPendingConnections(); }));
    QTcpSocket* connection = instructor.nextPendingConnection();
    ASSERT_TRUE(waitFor([&] { return connection->canReadLine(); }));
    EXPECT_EQ(connection->readLine(), QByteArray("0001:ben\n"));
    connection->write("0002:23;\n");
    ASSERT_TRUE(waitFor([&] { return !program().flags.TestRunning && participant->lblTestName->text().isEmpty(); }));

    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(participant->isVisible());
    EXPECT_TRUE(program().flags.ACClientMode);

    // Closing the participant window gives the main window back.
    clickCentre(FindButton(participant, 2101));
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(SeminarProgram, InstructorRefusesARunWithAnEntryTheParticipantWouldNotStart)
{
    const quint16 port = freePort();
    ASSERT_GT(port, 1023);
    test::writeAll(dir.filePath(QStringLiteral("settings.ini")),
        QStringLiteral("[ACServer]\nACConnectionServerPort=%1\nACSyncRunnings=1\nACDelayBetweenTests=5\n")
            .arg(port)
            .toLatin1());
    // The second a/b/q entry asks for a distance of 2 between appropriate characters,
    // which the test's settings refuse.
    const QString runs = dir.filePath(QStringLiteral("AC_Runnings"));
    writeRunFile(
        runs, QStringLiteral("Fremd"), { QStringLiteral("0;31;0;14;a;b;q;"), QStringLiteral("0;31;0;2;a;b;q;") });
    writeRunFile(runs, QStringLiteral("Seminar"), { QStringLiteral("0;31;0;14;a;b;q;") });

    frmMenu* menu = startProgram();
    ASSERT_TRUE(menu);
    frmACClient* participant = openParticipantWindow(menu);
    ASSERT_TRUE(participant);
    ButtonClick(menu, 8);
    frmACServer* instructor = frmACServer::instance();
    ASSERT_TRUE(instructor);
    RunControl& control = instructor->runControl();
    ASSERT_TRUE(control.isListening());
    QSignalSpy announced(participant->session(), &ParticipantSession::nextTestAnnounced);
    QSignalSpy refusedByParticipant(participant->session(), &ParticipantSession::startRefused);
    QSignalSpy aborted(participant->session(), &ParticipantSession::aborted);

    connectParticipant(participant, QStringLiteral("anna"), port);
    clickCentre(instructor->optTab[1]);
    RunPage& runPage = *instructor->runPage;
    ASSERT_TRUE(waitFor([&] { return runPage.lstClients->count() == 1; }));

    chooseRun(runPage, QStringLiteral("Fremd"));
    QListWidgetItem* anna = runPage.lstClients->item(0);
    const QRect annaLine = runPage.lstClients->visualItemRect(anna);
    QTest::mouseClick(runPage.lstClients->viewport(), Qt::LeftButton, {}, QPoint(annaLine.left() + 10, annaLine.center().y()));
    ASSERT_EQ(anna->checkState(), Qt::Checked);
    clickCentre(runPage.cmdTestlaufStarten);

    // The box names the entry and why; nothing has started.
    const QString abq = RunControl::testName(modABQ::TestId);
    ASSERT_FALSE(abq.isEmpty());
    EXPECT_EQ(boxes,
        QStringList { QStringLiteral("Der Testlauf kann nicht gestartet werden: Die Einstellungen des 2. Tests ('%1') "
                                     "sind ungültig.\nThe distance between two appropriate characters must be "
                                     "bigger than 3.")
                          .arg(abq) });
    EXPECT_EQ(control.sequenceState(), RunControl::SequenceState::Idle);
    EXPECT_FALSE(control.hasRecords());
    ASSERT_FALSE(runPage.picStatus->lblStatus.isEmpty());
    EXPECT_EQ(runPage.picStatus->lblStatus[0]->text(), QStringLiteral("Ready"));
    EXPECT_TRUE(runPage.cmdTestlaufStarten->isEnabled());
    EXPECT_FALSE(runPage.cmdTestlaufAbbrechen->isEnabled());
    EXPECT_TRUE(runPage.lstClients->isEnabled());

    // A run without such an entry starts from the same page. The first message the
    // participant gets is that run's announcement: the refused start sent nothing.
    boxes.clear();
    chooseRun(runPage, QStringLiteral("Seminar"));
    clickCentre(runPage.cmdTestlaufStarten);
    ASSERT_EQ(control.sequenceState(), RunControl::SequenceState::Running);
    ASSERT_TRUE(waitFor([&] { return announced.count() == 1; }));
    EXPECT_EQ(announced.first().at(0).toString(), abq);
    EXPECT_EQ(runPage.picStatus->lblStatus[0]->text(), QStringLiteral("Ready - Next test: ") + abq);
    EXPECT_EQ(refusedByParticipant.count(), 0);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

    // Ended before its first test goes out.
    answerYes = true;
    clickCentre(runPage.cmdTestlaufAbbrechen);
    EXPECT_EQ(control.sequenceState(), RunControl::SequenceState::Idle);
    ASSERT_TRUE(waitFor([&] { return aborted.count() == 1; }));
    EXPECT_EQ(announced.count(), 1);
}

} // namespace
