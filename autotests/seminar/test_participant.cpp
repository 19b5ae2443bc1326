// The participant: what it does with each message (without a socket), the connection
// wait on a driven clock, and the whole conversation of its window with a test server on
// 127.0.0.1.
#include "MessageBoxCapture.h"
#include "core/ProgramState.h"
#include "core/ui/ButtonDispatcher.h"
#include "core/ui/DrawnButton.h"
#include "core/ui/StartupWindows.h"
#include "registry/TestFamily.h"
#include "registry/TestRunner.h"
#include "seminar/ConfigValidation.h"
#include "seminar/InstructorHooks.h"
#include "seminar/ParticipantSession.h"
#include "seminar/SeminarProtocol.h"
#include "seminar/ui/frmACClient.h"
#include "seminar/ui/frmACExternalStart.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Runs the Qt event loop until the condition holds or the time runs out (30 s by default). Socket
// and timer signals therefore keep arriving while a test waits. Returns whether the condition
// became true.
bool waitFor(const std::function<bool()>& condition, int ms = 30000)
{
    return QTest::qWaitFor(condition, ms);
}

// A clock the test moves by hand. ticks() returns whatever was last stored in now, so the
// connection wait's time limit can be crossed without really waiting.
class FakeTicks : public TickSource {
public:
    qint64 now = 0;
    qint64 ticks() const override { return now; }
};

// A test family that records what the registry asks of it.
class FakeFamily : public TestFamily {
public:
    // These count OpenTest, CloseTest and stopRunTimers calls. The conversation test uses them to
    // see that one start opens the family once, and that one abort closes it and stops its timers
    // once.
    int opened = 0;
    int closed = 0;
    int timersStopped = 0;
    // Holds the configuration that the active session had when OpenTest ran. It shows that the
    // session stores the 0002 configuration before it opens the test.
    QString configAtOpen;

    QString code() const override { return QStringLiteral("Kur"); }
    void OpenTest() override
    {
        ++opened;
        // active() is checked because OpenTest could run with no session; the configuration is
        // only read when one exists.
        if (ParticipantSession* s = ParticipantSession::active())
            configAtOpen = s->ACClientCurrTestConfig;
    }
    void CloseTest() override
    {
        ++closed;
        // Hands the end of the test back to the runner as part of closing, so the abort path in
        // the conversation test ends with the test finished.
        testRunner().TestFinished();
    }
    void LoadConfig() override { }
    void SaveConfig() override { }
    TestSettingsDialog* GetStartForm() override { return nullptr; }
    TestResultWindow* GetResultForm() override { return nullptr; }
    void stopRunTimers() override { ++timersStopped; }
};

// The session's handling of each message, with the test runner replaced.
class SessionFixture : public ::testing::Test {
protected:
    // The session under test and the ids it asked to start or abort, as recorded by the replaced
    // callbacks.
    ParticipantSession session;
    QList<int> started;
    QList<int> abortedIds;

    // Flags are reset so that a TestRunning left over from another test cannot make the session
    // refuse starts. startTest and abortTest are replaced so they record the id and set or clear
    // TestRunning as a real run would; later messages read that flag in the busy check.
    void SetUp() override
    {
        program().flags = RunFlags {};
        session.startTest = [this](int16 id) {
            started << id;
            program().flags.TestRunning = true;
        };
        session.abortTest = [this](int16 id) {
            abortedIds << id;
            program().flags.TestRunning = false;
        };
    }
    void TearDown() override
    {
        program().flags = RunFlags {};
        // Removes the validator for test 5 that one test registers, so the global registry does
        // not carry it into other tests.
        configValidators().unregisterValidator(5);
    }
};

TEST_F(SessionFixture, StartTestSetsTheCurrentTestAndStartsIt)
{
    QSignalSpy startedSpy(&session, &ParticipantSession::testStarted);
    // The body "14;300;1;" splits at its first ";" into id 14 and configuration "300;1;". Both are
    // stored, and testStarted fires once.
    session.handleMessage(QStringLiteral("0002:14;300;1;"));
    EXPECT_EQ(started, QList<int> { 14 });
    EXPECT_EQ(session.ACClientCurrTestNr, 14);
    EXPECT_EQ(session.ACClientCurrTestConfig, QStringLiteral("300;1;"));
    EXPECT_EQ(startedSpy.count(), 1);

    // No ";": nothing happens at all.
    program().flags.TestRunning = false;
    // TestRunning was cleared just before this line, so a busy refusal cannot be the reason
    // 0002:15 fails; only the missing ";" can stop it, and the number stays 14.
    session.handleMessage(QStringLiteral("0002:15"));
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(session.ACClientCurrTestNr, 14);
}

TEST_F(SessionFixture, RefusesUnknownTestsBusyProgramAndInvalidConfigurations)
{
    QSignalSpy refused(&session, &ParticipantSession::startRefused);
    configValidators().registerValidator(5, [](const QStringList& fields) {
        return fields.value(0).toInt() >= 60 ? QString() : QStringLiteral("The test time must be at least 60 seconds.");
    });

    // These lines give three refusals in order: 42 is no known test, -1 is none either, and test 5
    // with "30;" fails the validator.
    session.handleMessage(QStringLiteral("0002:42;"));
    session.handleMessage(QStringLiteral("0002:-1;"));
    session.handleMessage(QStringLiteral("0002:5;30;"));
    ASSERT_EQ(refused.count(), 3);
    // refused[i][0] is the first argument of the i-th startRefused signal, the text shown to the
    // participant.
    EXPECT_TRUE(refused[0][0].toString().contains(QStringLiteral("42")));
    EXPECT_TRUE(refused[2][0].toString().contains(QStringLiteral("at least 60 seconds")));
    EXPECT_TRUE(started.isEmpty());

    session.handleMessage(QStringLiteral("0002:5;300;"));
    EXPECT_EQ(started, QList<int> { 5 });
    // A second start while the first test runs is refused; the current test stays.
    session.handleMessage(QStringLiteral("0002:7;"));
    EXPECT_EQ(refused.count(), 4);
    EXPECT_EQ(started, QList<int> { 5 });
    EXPECT_EQ(session.ACClientCurrTestNr, 5);
    EXPECT_EQ(session.ACClientCurrTestConfig, QStringLiteral("300;"));
}

TEST_F(SessionFixture, AnnouncementAcknowledgementAndAbort)
{
    QSignalSpy names(&session, &ParticipantSession::nextTestAnnounced);
    QSignalSpy aborted(&session, &ParticipantSession::aborted);
    QSignalSpy refused(&session, &ParticipantSession::startRefused);

    // 0005 is the login acknowledgement. 0009 is a code the session does not handle. "00" is too
    // short to split into a code and a body.
    session.handleMessage(QStringLiteral("0005"));
    session.handleMessage(QStringLiteral("0009:x"));
    session.handleMessage(QStringLiteral("00"));
    EXPECT_EQ(names.count() + aborted.count() + refused.count(), 0) << "0005 and unknown codes change nothing";

    // The 0004 body is the next test's name, passed on unchanged in nextTestAnnounced.
    session.handleMessage(QStringLiteral("0004:End"));
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names[0][0].toString(), QStringLiteral("End"));

    // Test 9 is started so that the first 0006 has something to abort. After it, the number is 0
    // and the configuration empty, which is what the second abort sees.
    session.handleMessage(QStringLiteral("0002:9;1;"));
    session.handleMessage(QStringLiteral("0006"));
    session.handleMessage(QStringLiteral("0006")); // no test runs: still aborts the current number, now 0
    EXPECT_EQ(abortedIds, (QList<int> { 9, 0 }));
    EXPECT_EQ(aborted.count(), 2);
    EXPECT_EQ(session.ACClientCurrTestNr, 0);
    EXPECT_TRUE(session.ACClientCurrTestConfig.isEmpty());
}

TEST_F(SessionFixture, KnowledgeTestsFollowTheAddOnsInTheCurrentIdSpace)
{
    const int16 before = program().TestCount;
    // With TestCount set to 22, id 20 becomes 22 and id 23 becomes 25, each shifted by 2, while 5
    // is unchanged. With the count restored, 23 maps to itself.
    program().TestCount = 22;
    EXPECT_EQ(CurrentIdOfSeminarTest(5), 5);
    EXPECT_EQ(CurrentIdOfSeminarTest(20), 22);
    EXPECT_EQ(CurrentIdOfSeminarTest(23), 25);
    program().TestCount = before;
    EXPECT_EQ(CurrentIdOfSeminarTest(23), 23);
}

TEST_F(SessionFixture, ConnectionWaitEndsAfterFortySecondsOrOnExit)
{
    // A port where nothing listens.
    QTcpServer probe;
    // Port 0 makes the system pick a free port. Closing the server at once leaves a local port
    // that refuses connections, so the wait cannot succeed.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();

    FakeTicks ticks;
    // The session reads elapsed time from ticks, so only the assignments to ticks.now below move
    // the clock.
    session.setTickSource(&ticks);
    QSignalSpy finished(&session, &ParticipantSession::waitFinished);
    QSignalSpy cancelled(&session, &ParticipantSession::waitCancelled);

    session.startConnectionWait(QStringLiteral("127.0.0.1"), port, QStringLiteral("Anna"));
    EXPECT_TRUE(session.isWaiting());
    ticks.now = 40000;
    // Each manual call to connectionWaitCycle is one step of the wait. Here exactly 40,000 ticks
    // have passed since the start at 0.
    session.connectionWaitCycle();
    EXPECT_TRUE(session.isWaiting()) << "40,000 ms are not yet more than 40,000";
    ticks.now = 40001;
    session.connectionWaitCycle();
    EXPECT_FALSE(session.isWaiting());
    ASSERT_EQ(finished.count(), 1);
    // The first argument false means the wait ended without a connection; the socket is left
    // unconnected.
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(session.socket()->state(), QAbstractSocket::UnconnectedState);

    // A port the socket cannot take starts no attempt; the exit button ends the wait.
    ticks.now = 0;
    // 70000 is beyond the 16-bit port range.
    session.startConnectionWait(QStringLiteral("127.0.0.1"), 70000, QStringLiteral("Anna"));
    EXPECT_EQ(session.socket()->state(), QAbstractSocket::UnconnectedState);
    // The exit flag makes the next cycle end the wait as cancelled: waitCancelled fires once and
    // waitFinished stays at its earlier count of 1.
    session.ExitButtonPressed = true;
    session.connectionWaitCycle();
    EXPECT_FALSE(session.isWaiting());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(finished.count(), 1);
}

// The participant window with a settings file of its own.
class WindowFixture : public ::testing::Test {
protected:
    // The temporary directory holds a private settings file and is removed with the fixture.
    // mainWindow stands in for the window the participant window disables and covers. boxes
    // collects message-box texts, and savedSettings restores the real path afterwards.
    QTemporaryDir dir;
    QWidget mainWindow;
    QStringList boxes;
    QString savedSettings;

    void SetUp() override
    {
        program().flags = RunFlags {};
        savedSettings = program().paths.SettingsFile;
        // The settings file is redirected into the temporary directory, so the saved port at the
        // end of the conversation test does not touch the real settings.
        program().paths.SettingsFile = dir.path() + QStringLiteral("/settings.ini");
        mainWindow.setGeometry(0, 0, 1024, 768);
        mainWindow.show();
    }
    void TearDown() override
    {
        if (frmACClient* w = frmACClient::instance())
            w->close();
        // The tests wait in the event loop for the instance to vanish rather than checking at
        // once, so the next test can open a fresh window.
        waitFor([] { return frmACClient::instance() == nullptr; });
        program().paths.SettingsFile = savedSettings;
        program().flags = RunFlags {};
    }
    frmACClient* open()
    {
        frmACClient* w = frmACClient::open(&mainWindow);
        // Replacing messageBox makes refusals append their text to boxes instead of showing a
        // modal box, so tests can count and compare them.
        w->messageBox = [this](const QString& text) { boxes << text; };
        return w;
    }
};

TEST_F(WindowFixture, ConversationWithTheInstructor)
{
    FakeFamily family;
    // Registered as family 5, so a 0002 for id 5 opens this fake.
    familyTable().registerFamily(5, &family);
    QTcpServer server;
    // A local server on a free port plays the instructor.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));

    frmACClient* w = open();
    EXPECT_TRUE(program().flags.ACClientMode);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(w->txtIP->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w->txtPort->text(), QStringLiteral("747"));
    EXPECT_EQ(w->geometry(), mainWindow.geometry());
    w->grab().save(test::shotsDir() + QStringLiteral("/frmACClient_login.png"));

    w->txtUserName->setText(QStringLiteral("Anna Berta"));
    w->txtPort->setText(QString::number(server.serverPort()));
    // Dispatching ParticipantConnectId takes the same path as pressing the drawn connect button.
    buttonDispatcher().dispatch(ParticipantConnectId);
    EXPECT_EQ(w->lblTxtConnecting->text(), QStringLiteral("Please wait until connection has been established..."));
    EXPECT_FALSE(w->txtUserName->isEnabled());

    ASSERT_TRUE(waitFor([&] { return server.hasPendingConnections(); }));
    QTcpSocket* peer = server.nextPendingConnection();
    MessageFramer framer;
    QStringList received;
    const auto receivedSoFar = [&] {
        received += framer.append(peer->readAll());
        return received;
    };
    // The participant logs in with "0001:" followed by the whole name, and then the login panel is
    // hidden.
    ASSERT_TRUE(waitFor([&] { return receivedSoFar().contains(QStringLiteral("0001:Anna Berta")); }));
    ASSERT_TRUE(waitFor([&] { return w->picLogin->isHidden(); }));
    EXPECT_FALSE(w->cmdConnectEnabled());
    EXPECT_EQ(w->lblUserName->text(), QStringLiteral("Anna Berta"));
    EXPECT_EQ(w->lblTestName->text(), QStringLiteral("n/a"));
    EXPECT_TRUE(w->lblTestName->isVisible());

    // Two messages in one segment.
    peer->write(EncodeFrame(LoginAckMessage()) + EncodeFrame(NextTestMessage(QStringLiteral("Dice <b>arithmetic</b>"))));
    // The name is shown as plain text, so the markup appears literally instead of being rendered.
    ASSERT_TRUE(waitFor([&] { return w->lblTestName->text() == QStringLiteral("Dice <b>arithmetic</b>"); }));
    EXPECT_EQ(w->lblTestName->textFormat(), Qt::PlainText);
    w->grab().save(test::shotsDir() + QStringLiteral("/frmACClient_waiting.png"));

    // One message in two segments.
    const QByteArray start = EncodeFrame(StartTestMessage(5, QStringLiteral("300;1;")));
    QTcpSocket* own = ParticipantSession::active()->socket();
    // Connected after the session's own reader: when it fires, the session has read.
    QSignalSpy ownRead(own, &QTcpSocket::readyRead);
    // The first six bytes cannot form a line, so the family must stay unopened until the rest
    // arrives.
    peer->write(start.left(6));
    peer->flush();
    // The session has taken the first segment once its socket's readyRead has fired and no unread
    // bytes remain.
    ASSERT_TRUE(waitFor([&] { return !ownRead.isEmpty() && own->bytesAvailable() == 0; }))
        << "the first segment reached the participant";
    EXPECT_EQ(family.opened, 0);
    // The rest ends the line and completes "0002:5;300;1;".
    peer->write(start.mid(6));
    ASSERT_TRUE(waitFor([&] { return family.opened == 1; }));
    EXPECT_EQ(family.configAtOpen, QStringLiteral("300;1;"));
    EXPECT_EQ(w->ACClientCurrTestNr(), 5);
    EXPECT_TRUE(program().flags.TestRunning);
    EXPECT_TRUE(w->lblTestName->text().isEmpty());

    // A start while the test runs is refused and shown.
    peer->write(EncodeFrame(StartTestMessage(7, QString())));
    ASSERT_TRUE(waitFor([&] { return w->lblNotice->isVisible(); }));
    EXPECT_EQ(family.opened, 1);

    // The run ends; the family sends its result.
    program().flags.endRun();
    ASSERT_TRUE(ParticipantSession::active()->sendToInstructor(
        ResultMessage(5, 120, 87.5f, { QStringLiteral("12"), QStringLiteral("3") })));
    // received is searched first because an earlier call to receivedSoFar may already have read
    // the 0003 message; otherwise more bytes are read.
    ASSERT_TRUE(waitFor([&] {
        return std::any_of(received.begin(), received.end(), [](const QString& m) { return m.startsWith(QStringLiteral("0003:")); })
            || std::ranges::any_of(receivedSoFar(), [](const QString& m) { return m.startsWith(QStringLiteral("0003:")); });
    }));
    const auto result = std::ranges::find_if(received, [](const QString& m) { return m.startsWith(QStringLiteral("0003:")); });
    // The details come back joined with "|" plus a trailing "|": {"12","3"} gives "12|3|".
    const ResultReport report = ReadResult(SplitMessage(*result)->body);
    EXPECT_EQ(report.testId, 5);
    EXPECT_EQ(report.seconds, 120);
    EXPECT_FLOAT_EQ(report.result, 87.5f);
    EXPECT_EQ(report.details, QStringLiteral("12|3|"));

    // Abort: the family's run is stopped, the window comes back with "n/a".
    peer->write(EncodeFrame(NextTestMessage(QStringLiteral("a/b/q Test"))) + EncodeFrame(AbortMessage()));
    ASSERT_TRUE(waitFor([&] { return family.closed == 1; }));
    EXPECT_EQ(family.timersStopped, 1);
    EXPECT_EQ(w->lblTestName->text(), QStringLiteral("n/a"));
    EXPECT_EQ(w->ACClientCurrTestNr(), 0);
    // The main window stays disabled because the participant window is still open.
    EXPECT_FALSE(mainWindow.isEnabled());

    // The instructor goes away: the window says so, and a later result is not lost silently.
    peer->close();
    ASSERT_TRUE(waitFor([&] { return w->lblNotice->text().contains(QStringLiteral("lost")); }));
    // With the connection gone the send fails, and the notice says so instead of dropping the
    // result.
    EXPECT_FALSE(ParticipantSession::active()->sendToInstructor(ResultMessage(5, 60, 50, {})));
    EXPECT_TRUE(w->lblNotice->text().contains(QStringLiteral("could not be sent")));
    w->grab().save(test::shotsDir() + QStringLiteral("/frmACClient_lost.png"));

    // Closing leaves client mode, enables the main window, clears the active session and writes
    // the port used into the settings file.
    buttonDispatcher().dispatch(ParticipantCloseId);
    ASSERT_TRUE(waitFor([] { return frmACClient::instance() == nullptr; }));
    EXPECT_FALSE(program().flags.ACClientMode);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(ParticipantSession::active(), nullptr);
    EXPECT_TRUE(test::readAll(program().paths.SettingsFile)
                    .contains("ACConnectionServerPort=" + QByteArray::number(server.serverPort())));
    EXPECT_TRUE(boxes.isEmpty());
    // The family is unregistered so that later tests do not see it.
    familyTable().unregisterFamily(5);
}

TEST_F(WindowFixture, TheWindowsOwnRefusalIsAnExclamationBox)
{
    // messageBox is not replaced here, so a real QMessageBox appears; captureMessageBox records
    // its icon, title, text and buttons.
    frmACClient* w = frmACClient::open(&mainWindow); // with the window's own box
    w->txtUserName->setText(QStringLiteral("Anna"));
    w->txtPort->setText(QStringLiteral("abc"));
    const test::SeenBox box = test::captureMessageBox([w] { w->cmdConnect_Click(); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.title, applicationTitle());
    EXPECT_EQ(box.text, QStringLiteral("The port number may only consists of numbers."));
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_FALSE(w->session()->isWaiting());
}

TEST_F(WindowFixture, LoginChecksRefuseBeforeConnecting)
{
    frmACClient* w = open();
    // Empty and non-numeric ports give the port message. A path-like name, an empty name and a
    // leading dot give a different message. Every case must show exactly one box and leave no
    // wait, an enabled name field and an unconnected socket.
    const struct {
        QString name;
        QString port;
        bool portMessage;
    } cases[] = {
        { QStringLiteral("Anna"), QString(), true },
        { QStringLiteral("Anna"), QStringLiteral("abc"), true },
        { QStringLiteral("../../etc/x"), QStringLiteral("747"), false },
        { QString(), QStringLiteral("747"), false },
        { QStringLiteral(".hidden"), QStringLiteral("747"), false },
    };
    for (const auto& c : cases) {
        // boxes is cleared for each case, so a size of 1 means this case alone produced one
        // message.
        boxes.clear();
        w->txtUserName->setText(c.name);
        w->txtPort->setText(c.port);
        w->cmdConnect_Click();
        ASSERT_EQ(boxes.size(), 1) << c.name.toStdString();
        EXPECT_EQ(boxes[0] == QStringLiteral("The port number may only consists of numbers."), c.portMessage);
        EXPECT_FALSE(w->session()->isWaiting());
        EXPECT_TRUE(w->txtUserName->isEnabled());
        EXPECT_EQ(w->session()->socket()->state(), QAbstractSocket::UnconnectedState);
    }
}

TEST_F(WindowFixture, FailedWaitReturnsToLoginAndCloseDuringWaitShowsNothing)
{
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(probe.serverPort());
    probe.close();

    FakeTicks ticks;
    frmACClient* w = open();
    // The tick source is set after opening and before connecting, so the wait started by the click
    // reads the test's clock.
    w->session()->setTickSource(&ticks);
    w->txtUserName->setText(QStringLiteral("Carla"));
    w->txtPort->setText(port);
    w->cmdConnect_Click();
    ASSERT_TRUE(w->session()->isWaiting());
    EXPECT_FALSE(FindButton(w, ParticipantConnectId)->isVisible());
    // 40001 is past the 40,000 limit, so the next cycle ends the wait. A box is shown, and the
    // connect button, the enabled fields and the login picture come back.
    ticks.now = 40001;
    w->session()->connectionWaitCycle();
    EXPECT_EQ(boxes, QStringList { QStringLiteral("Connection couldn't be established.") });
    EXPECT_TRUE(FindButton(w, ParticipantConnectId)->isVisible());
    EXPECT_TRUE(w->txtPort->isEnabled());
    EXPECT_TRUE(w->picLogin->isVisible());

    // The name typed is offered again when the window is opened anew.
    w->close();
    ASSERT_TRUE(waitFor([] { return frmACClient::instance() == nullptr; }));
    // The reopened window offers the name typed earlier, already selected.
    w = open();
    EXPECT_EQ(w->txtUserName->text(), QStringLiteral("Carla"));
    EXPECT_EQ(w->txtUserName->selectedText(), QStringLiteral("Carla"));

    boxes.clear();
    w->txtPort->setText(port);
    w->cmdConnect_Click();
    ASSERT_TRUE(w->session()->isWaiting());
    // Closing while the wait is still running ends it without the failure box.
    buttonDispatcher().dispatch(ParticipantCloseId);
    ASSERT_TRUE(waitFor([] { return frmACClient::instance() == nullptr; }));
    EXPECT_TRUE(boxes.isEmpty()) << "closing during the wait shows no failure";
    EXPECT_FALSE(program().flags.ACClientMode);
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST(ExternalPlaceholder, StandsInForId23AndHandsControlBack)
{
    registerExternalPlaceholder();
    int enabled = 0;
    // Counts calls to the Enable hook, which both the button and the close box must trigger.
    instructorHooks().Enable = [&] { ++enabled; };
    TestSettingsDialog* dialog = familyTable().GetStartForm(23);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(static_cast<QWidget*>(familyTable().GetResultForm(23)->window()), dialog->window());
    dialog->window()->show();
    dialog->window()->grab().save(test::shotsDir() + QStringLiteral("/frmACExternalStart.png"));
    frmACExternalStart::instance()->cmdSchliessen->click();
    EXPECT_EQ(enabled, 1);
    // The close box does the same as the button.
    familyTable().GetStartForm(23)->window()->close();
    EXPECT_EQ(enabled, 2);
    // The hook captures the local enabled by reference, so it is cleared before that variable goes
    // out of scope.
    instructorHooks().Enable = nullptr;
}

} // namespace
