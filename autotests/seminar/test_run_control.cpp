// The instructor's run control with three participants over 127.0.0.1: logins, whole
// sequences in step and free-running mode, results in the participants' files, abort,
// participants that leave mid-sequence, and refused or repeated logins.
#include "SeminarFakes.h"
#include "core/Addons.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "registry/TestTable.h"
#include "seminar/ConfigValidation.h"
#include "seminar/ResultFile.h"
#include "seminar/RunControl.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using cv::test::FakeParticipant;
using cv::test::ManualTimers;

namespace {

// qWaitFor keeps the event loop running, which the sockets need, until the condition holds or the
// time runs out; 30 s is the default.
bool waitFor(const std::function<bool()>& condition, int ms = 30000) { return QTest::qWaitFor(condition, ms); }

// The fixture serves every test: ManualTimers lets timers fire only through fireAll, and listening
// on port 0 lets the system pick a free port.
class RunControlFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ManualTimers timers;
    std::unique_ptr<RunControl> control;
    std::vector<std::unique_ptr<FakeParticipant>> people;

    void SetUp() override
    {
        // The program flags and the test table are process-wide. They are reset here so that
        // testTable().name(id) gives the names the tests expect.
        program().flags = RunFlags {};
        testTable().InitTestNames(AddonList {}, 20, 4);
        control = std::make_unique<RunControl>(dir.path() + QStringLiteral("/AC_Results"));
        control->setTimerFactory(&timers);
        ASSERT_TRUE(control->listen(QHostAddress::LocalHost, 0));
    }
    void TearDown() override
    {
        // Participants go first, so their connections close while the control still exists. The
        // validator for test 5 is process-wide too and is removed in case a test registered it.
        people.clear();
        control.reset();
        program().flags = RunFlags {};
        configValidators().unregisterValidator(5);
    }

    // Connects participants and waits until every one is listed.
    void join(const QStringList& names)
    {
        // Counting what is already listed lets join be called more than once per test.
        const int before = int(control->listedConnections().size());
        for (const QString& n : names) {
            people.push_back(std::make_unique<FakeParticipant>(n));
            people.back()->connectTo(control->serverPort());
        }
        // A connection is listed only after its login, so this waits for the logins and not just
        // the connects.
        ASSERT_TRUE(waitFor([&] { return control->listedConnections().size() == before + names.size(); }));
    }
    FakeParticipant& who(int i) { return *people[std::size_t(i)]; }
    // The instructor's side of a logged-in participant's connection.
    const RunControl::Participant& participantNamed(const QString& name) const
    {
        // The search is by name, over every connection index.
        for (int c = 0; c < control->connectionCount(); ++c)
            if (control->participant(c).name == name)
                return control->participant(c);
        // On a miss the failure is recorded, and connection 0 is returned only because a reference
        // must be returned.
        ADD_FAILURE() << "no participant " << name.toStdString();
        return control->participant(0);
    }

    UserResultTable results(const QString& user) const
    {
        UserResultTable table;
        // Results are written off the event loop, so the test waits for all pending file writes
        // before reading through a separate store on the same folder.
        control->waitForResultFiles();
        ResultFileStore(control->resultFolder()).LoadClientResults(user, table);
        return table;
    }
};

// Each entry is a test id, then that test's configuration: "3;60;1;" is test 3 with config
// "60;1;", and "12;" is test 12 with an empty config.
const QStringList TwoTests { QStringLiteral("3;60;1;"), QStringLiteral("12;") };

TEST_F(RunControlFixture, WholeSequenceInBothModesStoresEveryResultOnce)
{
    // Each mode gets a new control and its own result folder, so the second pass does not find the
    // first pass's results.
    for (const bool step : { true, false }) {
        SCOPED_TRACE(step ? "step mode" : "free-running");
        people.clear();
        control = std::make_unique<RunControl>(dir.path() + (step ? QStringLiteral("/step") : QStringLiteral("/free")));
        control->setTimerFactory(&timers);
        ASSERT_TRUE(control->listen(QHostAddress::LocalHost, 0));
        join({ QStringLiteral("anna"), QStringLiteral("ben"), QStringLiteral("cem") });
        ASSERT_TRUE(control->setSelection(control->listedConnections()));

        timers.starts.clear();
        // The last argument is the pause in seconds after a result: 2 here becomes the 2000 ms
        // timer seen once Cem answers.
        ASSERT_EQ(control->startSequence(TwoTests, QStringLiteral("Kurs A"), step, 2), RunControl::StartProblem::None);
        // First dispatch one second after the start: one shared timer, or one per participant.
        EXPECT_EQ(timers.starts, QList<int>(step ? 1 : 3, 1000));
        ASSERT_TRUE(waitFor([&] { return who(2).announced.size() == 1; }));
        // Before anything starts, each participant gets the name of its next test, test 3.
        EXPECT_EQ(who(0).announced, QStringList { testTable().name(3) });
        EXPECT_EQ(control->statusText(control->selection()[0]), QStringLiteral("Ready - Next test: ") + testTable().name(3));

        // Cem keeps his first result back.
        who(2).hold = true;
        // Firing the timers sends test 3. Anna and Ben answer at once and get their second
        // announcement, while Cem's answer waits in held.
        EXPECT_EQ(timers.fireAll(), step ? 1 : 3);
        ASSERT_TRUE(waitFor([&] { return who(0).announced.size() == 2 && who(1).announced.size() == 2 && !who(2).held.isEmpty(); }));
        EXPECT_EQ(control->statusText(control->selection()[2]), QStringLiteral("Running test: ") + testTable().name(3));
        if (step) {
            // Nobody goes on while Cem still works.
            EXPECT_EQ(timers.activeCount(), 0);
        } else {
            // Anna and Ben go on after their own delay of 2 s.
            EXPECT_EQ(timers.activeCount(), 2);
            timers.fireAll();
            ASSERT_TRUE(waitFor([&] { return who(0).announced.size() == 3 && who(1).announced.size() == 3; }));
            // After the last test, the announcement is the end-of-run name.
            EXPECT_EQ(who(0).announced.last(), EndOfRunName());
            // Done early, but the sequence goes on until everybody is done.
            EXPECT_EQ(control->sequenceState(), RunControl::SequenceState::Running);
        }
        who(2).hold = false;
        // Cem's answer arms one 2000 ms timer in either mode: the shared timer in step mode, or
        // Cem's own in free-running mode.
        who(2).releaseHeld();
        ASSERT_TRUE(waitFor([&] { return who(2).announced.size() == 2; }));
        EXPECT_EQ(timers.starts.last(), 2000);
        EXPECT_EQ(timers.fireAll(), 1);
        ASSERT_TRUE(waitFor([&] { return control->sequenceState() == RunControl::SequenceState::Finished; }));
        ASSERT_TRUE(waitFor([&] {
            return who(0).announced.size() == 3 && who(1).announced.size() == 3 && who(2).announced.size() == 3;
        }));

        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(who(i).started, (QList<int16> { 3, 12 }));
            EXPECT_EQ(who(i).announced.last(), EndOfRunName());
            const UserResultTable table = results(who(i).name);
            ASSERT_EQ(table.size(), 2u) << who(i).name.toStdString();
            EXPECT_EQ(table[0].testId, 3);
            // The stored config is the entry without its leading test id.
            EXPECT_EQ(table[0].config, QStringLiteral("60;1;"));
            EXPECT_EQ(table[0].duration, 63);
            EXPECT_FLOAT_EQ(table[0].result, 53.25f);
            EXPECT_EQ(table[0].details, QStringLiteral("12|3|"));
            EXPECT_EQ(table[1].testId, 12);
            EXPECT_EQ(table[1].config, QString());
            EXPECT_EQ(table[0].runName, QStringLiteral("Kurs A"));
            EXPECT_EQ(table[1].runName, QStringLiteral("Kurs A"));
            // Both records of one pass share one running id and the run name given at the start.
            EXPECT_EQ(table[0].runningId, table[1].runningId);
            // The time has twelve characters, the same length as "240601093015".
            EXPECT_EQ(table[0].time.size(), 12);
            EXPECT_EQ(control->statusText(control->selection()[i]), QStringLiteral("Done"));
        }
    }
}

TEST_F(RunControlFixture, RunNameIsTheStartedRunsAndStaleOrRepeatedResultsAreDropped)
{
    join({ QStringLiteral("anna") });
    control->setSelection(control->listedConnections());
    who(0).hold = true;
    // Anna holds her answers and only dispatches test 3. Free-running mode with a pause of 1 s.
    control->startSequence(TwoTests, QStringLiteral("Started"), false, 1);
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return who(0).held.size() == 1; }));

    // A result of another test than the one sent is not taken, but the wait is over.
    who(0).answer(7);
    ASSERT_TRUE(waitFor([&] { return !control->runs()[0].Waiting; }));
    EXPECT_EQ(control->runs()[0].Position, 0);
    EXPECT_EQ(control->statusText(control->selection()[0]), QStringLiteral("Running test: ") + RunControl::testName(3));
    EXPECT_TRUE(results(QStringLiteral("anna")).empty());
    // The awaited result, sent twice: stored once.
    who(0).answer(3);
    // The same result sent twice must be stored once.
    who(0).answer(3);
    ASSERT_TRUE(waitFor([&] { return who(0).announced.size() == 2; }));
    // The next test's result comes after the repeated one on the same connection: once
    // the sequence has ended on it, the repeat has been seen too.
    EXPECT_EQ(control->runs()[0].Position, 1);
    // Anna's answer for test 12 reaches the control after the repeated result on the same
    // connection, so once the sequence has finished, the repeat was handled too and the table can
    // show whether it was dropped.
    who(0).answer(12);
    ASSERT_TRUE(waitFor([&] { return control->sequenceState() == RunControl::SequenceState::Finished; }));
    const UserResultTable table = results(QStringLiteral("anna"));
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].testId, 3);
    EXPECT_EQ(table[1].testId, 12);
    for (const auto& row : table)
        EXPECT_EQ(row.runName, QStringLiteral("Started"));
}

TEST_F(RunControlFixture, NewPassesNeverTakeARunIdOfTheUsersStoredResults)
{
    join({ QStringLiteral("anna") });
    control->setSelection(control->listedConnections());
    // The id the generator would draw first is already one of anna's passes.
    constexpr std::uint64_t seed = 77;
    auto previous = setRng(std::make_unique<SeededRandom>(seed));
    // Drawing once from seed 77 gives the id that the control will draw first after reseeding.
    const int32 firstDraw = getNewRunningID().toInt();
    ResultRecord old;
    old.testId = 3;
    old.runningId = firstDraw;
    UserResultTable table;
    // The old pass is written through a separate store on the control's folder, as if it came from
    // an earlier session.
    ASSERT_TRUE(ResultFileStore(control->resultFolder()).AppendClientResult(QStringLiteral("anna"), old, table).ok);

    // After reseeding, the control's first draw would be firstDraw, so a different id proves that
    // it excluded anna's stored ids.
    setRng(std::make_unique<SeededRandom>(seed));
    ASSERT_EQ(control->startSequence(TwoTests, QStringLiteral("Kurs"), true, 1), RunControl::StartProblem::None);
    setRng(std::move(previous));
    ASSERT_EQ(control->runs().size(), 1u);
    EXPECT_NE(control->runs()[0].RunningID, firstDraw);
}

TEST_F(RunControlFixture, AbortSendsAbortToEveryoneAndDropsLaterResults)
{
    join({ QStringLiteral("anna"), QStringLiteral("ben"), QStringLiteral("cem") });
    control->setSelection(control->listedConnections());
    // All three hold their answers, so each of them is mid-test when the abort comes.
    for (int i = 0; i < 3; ++i)
        who(i).hold = true;
    control->startSequence(TwoTests, QStringLiteral("Kurs"), true, 1);
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return who(0).held.size() == 1 && who(1).held.size() == 1 && who(2).held.size() == 1; }));

    control->abortSequence();
    ASSERT_TRUE(waitFor([&] { return who(0).aborted.size() == 1 && who(1).aborted.size() == 1 && who(2).aborted.size() == 1; }));
    // The abort names the test that was running, test 3.
    EXPECT_EQ(who(0).aborted, QList<int16> { 3 });
    EXPECT_EQ(control->sequenceState(), RunControl::SequenceState::Idle);
    // Aborting clears the run records, returns the state to Idle and sets every status back to
    // Ready.
    EXPECT_FALSE(control->hasRecords());
    for (int c : control->selection())
        EXPECT_EQ(control->statusText(c), QStringLiteral("Ready"));

    // A result that was under way is not stored; nothing is dispatched any more.
    const RunControl::Participant& anna = participantNamed(QStringLiteral("anna"));
    // Connected after the run control's own reader: when it fires, the result was handled.
    QSignalSpy annaRead(anna.socket, &QTcpSocket::readyRead);
    who(0).releaseHeld();
    ASSERT_TRUE(waitFor([&] {
        return !annaRead.isEmpty() && anna.socket->bytesAvailable() == 0 && anna.framer.pendingBytes() == 0;
    })) << "anna's result reached the instructor";
    EXPECT_TRUE(results(QStringLiteral("anna")).empty());
    // No timer is armed after the abort, so nothing more is sent.
    EXPECT_EQ(timers.fireAll(), 0);
}

TEST_F(RunControlFixture, RunWithAnEntryAParticipantWouldRefuseStartsNothing)
{
    // Test 5 takes at least 60 seconds, as its settings would say.
    configValidators().registerValidator(5, [](const QStringList& fields) {
        return fields.value(0).toInt() >= 60 ? QString() : QStringLiteral("The test time must be at least 60 seconds.");
    });
    struct Case {
        const char* what;
        QStringList entries;
        int position;
        int16 testId;
        bool unknownTest;
        QString reason;
    };
    // Positions count from 1. In the first case the third entry, "5;30;", fails the check. In the
    // second, test 42 is the second entry and has no reason text because it is unknown, not
    // refused.
    const Case cases[] = {
        { "configuration refused by the test's checks",
            { QStringLiteral("5;60;"), QStringLiteral("12;"), QStringLiteral("5;30;") }, 3, 5, false,
            QStringLiteral("The test time must be at least 60 seconds.") },
        { "test unknown to the participant", { QStringLiteral("3;60;1;"), QStringLiteral("42;") }, 2, 42, true, {} },
    };
    join({ QStringLiteral("anna") });
    ASSERT_TRUE(control->setSelection(control->listedConnections()));
    const int c = control->selection().first();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RunControl::RefusedEntry refused;
        ASSERT_EQ(control->startSequence(k.entries, QStringLiteral("Fremd"), true, 1, &refused),
            RunControl::StartProblem::RefusedEntry);
        EXPECT_EQ(refused.position, k.position);
        EXPECT_EQ(refused.testId, k.testId);
        EXPECT_EQ(refused.unknownTest, k.unknownTest);
        EXPECT_EQ(refused.reason, k.reason);
        EXPECT_EQ(control->sequenceState(), RunControl::SequenceState::Idle);
        EXPECT_FALSE(control->hasRecords());
        EXPECT_EQ(control->statusText(c), QStringLiteral("Ready"));
        // A refused run arms no timer and sends nothing, so the run that follows is the first
        // thing anna hears of.
        EXPECT_TRUE(timers.starts.isEmpty());
    }

    // The first message the participant gets is the announcement of a run it can start.
    ASSERT_EQ(control->startSequence(TwoTests, QStringLiteral("Kurs"), true, 1), RunControl::StartProblem::None);
    ASSERT_TRUE(waitFor([&] { return who(0).announced.size() == 1; }));
    EXPECT_EQ(who(0).announced, QStringList { testTable().name(3) });
    // Nothing has started, because no timer fired.
    EXPECT_TRUE(who(0).started.isEmpty());
}

TEST_F(RunControlFixture, StepModeGoesOnWhenTheAwaitedParticipantLeaves)
{
    join({ QStringLiteral("anna"), QStringLiteral("ben"), QStringLiteral("cem") });
    control->setSelection(control->listedConnections());
    who(2).hold = true;
    control->startSequence(TwoTests, QStringLiteral("Kurs"), true, 1);
    timers.fireAll();
    // Anna and Ben have answered, while Cem holds his, so in step mode the shared timer is not
    // armed yet.
    ASSERT_TRUE(waitFor([&] { return who(0).announced.size() == 2 && who(1).announced.size() == 2 && who(2).held.size() == 1; }));
    EXPECT_EQ(timers.activeCount(), 0);

    const int cem = control->selection()[2];
    // Closing Cem's socket drops him from the selection and from the list. His status becomes
    // empty, and since he was the one awaited, the shared timer is armed for the others.
    who(2).session.closeSocket();
    ASSERT_TRUE(waitFor([&] { return control->selection().size() == 2; }));
    EXPECT_FALSE(control->isListed(cem));
    EXPECT_EQ(control->statusText(cem), QString());
    EXPECT_EQ(control->listedConnections().size(), 2);
    // The others get their next test.
    EXPECT_EQ(timers.fireAll(), 1);
    ASSERT_TRUE(waitFor([&] { return control->sequenceState() == RunControl::SequenceState::Finished; }));
    EXPECT_EQ(results(QStringLiteral("anna")).size(), 2u);
    EXPECT_EQ(results(QStringLiteral("ben")).size(), 2u);
    EXPECT_TRUE(results(QStringLiteral("cem")).empty());
}

TEST_F(RunControlFixture, FreeRunningSlotsSurviveALeaverAndTheLastLeaverEndsTheSequence)
{
    join({ QStringLiteral("anna"), QStringLiteral("ben"), QStringLiteral("cem") });
    control->setSelection(control->listedConnections());
    control->startSequence(TwoTests, QStringLiteral("Kurs"), false, 1);
    who(1).hold = true;
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return who(0).announced.size() == 2 && who(2).announced.size() == 2; }));
    // Ben (slot 1) leaves: Cem keeps his record and his armed timer.
    who(1).session.closeSocket();
    ASSERT_TRUE(waitFor([&] { return control->runs().size() == 2; }));
    EXPECT_EQ(control->runs()[1].connection, control->selection()[1]);
    EXPECT_EQ(control->runs()[1].Position, 1);
    EXPECT_EQ(timers.activeCount(), 2);
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return control->sequenceState() == RunControl::SequenceState::Finished; }));

    // A new sequence; when its last participant leaves, it ends without anyone to ask.
    control->setSelection({ control->selection()[0] });
    who(0).hold = true;
    control->startSequence(TwoTests, QStringLiteral("Kurs"), false, 1);
    timers.fireAll();
    ASSERT_TRUE(waitFor([&] { return who(0).held.size() == 1; }));
    QSignalSpy state(control.get(), &RunControl::sequenceStateChanged);
    who(0).session.closeSocket();
    // The last participant leaving ends the sequence in Idle rather than Finished. It also clears
    // the run records and empties the selection.
    ASSERT_TRUE(waitFor([&] { return control->sequenceState() == RunControl::SequenceState::Idle; }));
    EXPECT_FALSE(control->hasRecords());
    EXPECT_TRUE(control->selection().isEmpty());
}

// A raw participant: sends what it is told and collects what the instructor sends.
struct RawPeer {
    QTcpSocket socket;
    MessageFramer framer;
    QStringList received;
    // The framer collects bytes across reads and returns only complete messages.
    RawPeer() { QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received << framer.append(socket.readAll()); }); }
    // Blocks for up to 3 s until the connection is made.
    bool open(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(3000);
    }
    void send(const QString& message) { socket.write(EncodeFrame(message)); }
};

TEST_F(RunControlFixture, LoginsAreCheckedAndParticipantsKeptByConnection)
{
    // first and twin log in with the same name, bad logs in with a name that leaves the folder,
    // and silent never logs in.
    RawPeer first, twin, bad, silent;
    ASSERT_TRUE(first.open(control->serverPort()));
    ASSERT_TRUE(twin.open(control->serverPort()));
    ASSERT_TRUE(bad.open(control->serverPort()));
    ASSERT_TRUE(silent.open(control->serverPort()));
    first.send(LoginMessage(QStringLiteral("Max")));
    twin.send(LoginMessage(QStringLiteral("Max")));
    bad.send(LoginMessage(QStringLiteral("../etc/passwd")));
    // The bad login is closed without an acknowledgement, while both Max connections are listed.
    ASSERT_TRUE(waitFor([&] { return control->listedConnections().size() == 2 && bad.socket.state() == QAbstractSocket::UnconnectedState; }));
    ASSERT_TRUE(waitFor([&] { return first.received == QStringList { LoginAckMessage() }; }));
    EXPECT_TRUE(bad.received.isEmpty()); // no acknowledgement
    // The silent connection (no login yet) is listed nowhere.
    EXPECT_EQ(control->connectionCount(), 4);

    // Two participants of one name are two participants.
    const QList<int> listed = control->listedConnections();
    // Selection works by connection index, so it picks one of the two Maxes.
    control->setSelection({ listed[0] });
    EXPECT_EQ(control->selection(), QList<int> { listed[0] });

    // A second login on a connection replaces its name and sets it Ready.
    first.received.clear();
    // A second login on the same connection keeps its place in the list and is acknowledged again.
    first.send(LoginMessage(QStringLiteral("Moritz")));
    ASSERT_TRUE(waitFor([&] { return control->participant(listed[0]).name == QStringLiteral("Moritz"); }));
    EXPECT_EQ(control->listedConnections(), listed);
    EXPECT_EQ(control->statusText(listed[0]), QStringLiteral("Ready"));
    ASSERT_TRUE(waitFor([&] { return first.received == QStringList { LoginAckMessage() }; }));

    // A sequence stores under the current name; the twin named Max gets nothing.
    control->startSequence({ QStringLiteral("5;") }, QStringLiteral("K"), true, 0);
    timers.fireAll();
    // After the cleared list, first receives the ack for Moritz, then the announcement, then the
    // start message for test 5 with an empty config.
    ASSERT_TRUE(waitFor([&] { return first.received.size() == 3; }));
    EXPECT_EQ(first.received[2], StartTestMessage(5, QString()));
    first.send(ResultMessage(5, 30, 80.0f, {}));
    ASSERT_TRUE(waitFor([&] { return control->sequenceState() == RunControl::SequenceState::Finished; }));
    EXPECT_EQ(results(QStringLiteral("Moritz")).size(), 1u);
    EXPECT_TRUE(results(QStringLiteral("Max")).empty());
    EXPECT_EQ(twin.received, QStringList { LoginAckMessage() });

    // A closed connection cannot be selected.
    twin.socket.disconnectFromHost();
    ASSERT_TRUE(waitFor([&] { return control->listedConnections().size() == 1; }));
    control->setSelection({ listed[1] });
    EXPECT_TRUE(control->selection().isEmpty());
    EXPECT_EQ(control->startSequence(TwoTests, QStringLiteral("K"), true, 0), RunControl::StartProblem::NoParticipants);
    control->setSelection({ listed[0] });
    // A sequence whose only entry is empty has no tests to run.
    EXPECT_EQ(control->startSequence({ QString() }, QStringLiteral("K"), true, 0), RunControl::StartProblem::NoTests);
}

TEST(RunControlTimers, ZeroDelayRunsTheSequenceOnRealTimersWithoutSpinning)
{
    QTemporaryDir dir;
    testTable().InitTestNames(AddonList {}, 20, 4);
    // Real timers are used here: without setTimerFactory, the control's own timers must fire.
    RunControl control(dir.path());
    ASSERT_TRUE(control.listen(QHostAddress::LocalHost, 0));
    FakeParticipant anna(QStringLiteral("anna"));
    anna.connectTo(control.serverPort());
    ASSERT_TRUE(waitFor([&] { return control.listedConnections().size() == 1; }));
    control.setSelection(control.listedConnections());
    const QStringList three { QStringLiteral("1;"), QStringLiteral("2;"), QStringLiteral("4;") };
    // A delay of 0 in step mode and of -5 in free-running mode must both run the three tests in
    // order and finish within the wait.
    for (const int delay : { 0, -5 }) {
        anna.started.clear();
        ASSERT_EQ(control.startSequence(three, QStringLiteral("K"), delay == 0, delay), RunControl::StartProblem::None);
        ASSERT_TRUE(waitFor([&] { return control.sequenceState() == RunControl::SequenceState::Finished; }));
        EXPECT_EQ(anna.started, (QList<int16> { 1, 2, 4 }));
    }
    EXPECT_EQ(UserResultTable().size(), 0u);
    UserResultTable table;
    control.waitForResultFiles();
    ResultFileStore(dir.path()).LoadClientResults(QStringLiteral("anna"), table);
    // Two passes of three tests each leave six records in anna's file.
    EXPECT_EQ(table.size(), 6u);
}

} // namespace
