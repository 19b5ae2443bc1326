/*
 * Accepts participants' TCP connections, logs them in by name, runs one test sequence over the
 * selected participants and hands each result to a ResultFileWriter. Each accepted socket gets a
 * Participant whose position in m_participants is its connection number; the shown code only
 * appends, so a number keeps meaning the same participant. Incoming frames go onReadyRead →
 * handleMessage → handleLogin or handleResult. startSequence builds one ACClientRun per
 * participant and sends the first test name; timers then call dispatchDue to start each test.
 * handleResult records the outcome, queues it for writing and either sends the next test name or
 * marks the run finished, and checkFinished moves the sequence to Finished once every run is done.
 */
#include "RunControl.h"

#include "ConfigValidation.h"
#include "ParticipantSession.h"
#include "SeminarText.h"
#include "TestRun.h"
#include "registry/TestTable.h"
#include "registry/TimeStamps.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace cv {

namespace {

// A DispatchTimer on a single-shot QTimer of the thread's event loop; an unset onTimeout makes an
// expiry do nothing.
class EventLoopTimer : public DispatchTimer {
public:
    EventLoopTimer()
    {
        m_timer.setSingleShot(true);
        // The QTimer is a member, so this connection ends with the object and the captured this
        // cannot outlive it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (onTimeout)
                onTimeout();
        });
    }
    // A negative delay becomes 0, which fires on the next pass of the event loop.
    void start(int ms) override { m_timer.start(std::max(ms, 0)); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class EventLoopTimerFactory : public DispatchTimerFactory {
public:
    // Each call gives a new, independent timer owned by the caller.
    std::unique_ptr<DispatchTimer> create() override { return std::make_unique<EventLoopTimer>(); }
};

// Closes a connection after what was written to it has gone out (an abort's 0006 sent
// just before the close): the socket outlives its control until the peer has the data
// and the connection is closed, or CloseGraceMs have passed.
void closeGracefully(QTcpSocket* socket)
{
    constexpr int CloseGraceMs = 5000;
    // A socket accepted by the server is the server's child; reparenting it to the application
    // keeps it alive after the RunControl and its server are destroyed.
    socket->setParent(QCoreApplication::instance());
    QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    socket->flush();
    // disconnectFromHost waits for pending writes; when it closes at once the disconnected signal
    // may already be behind us, so the socket is deleted here.
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState) {
        socket->deleteLater();
        return;
    }
    // The socket is the context, so this timer is dropped when the socket is deleted first.
    QTimer::singleShot(CloseGraceMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

} // namespace

DispatchTimerFactory& eventLoopTimers()
{
    // A function-local static: built on first use and shared by every RunControl.
    static EventLoopTimerFactory factory;
    return factory;
}

RunControl::RunControl(QString resultFolder, QObject* parent)
    : QObject(parent)
    , m_store(resultFolder)
    , m_writer(std::make_unique<ResultFileWriter>(resultFolder, this))
    , m_timers(&eventLoopTimers())
{
}

RunControl::~RunControl()
{
    // Set before anything else so that onDisconnected ignores signals raised while the members are
    // torn down.
    m_closing = true;
    m_runs.clear();
    m_stepTimer.reset();
    // Sockets outlive this object through their parent chain until Qt deletes them; cutting their
    // connections keeps a late signal from reaching a destroyed RunControl.
    for (Participant& p : m_participants) {
        if (p.socket)
            p.socket->disconnect(this);
    }
}

bool RunControl::listen(const QHostAddress& address, quint16 port, QString* error)
{
    // The server is made once and reused; listening again first closes the old listening socket,
    // while accepted connections stay open.
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &RunControl::onNewConnection);
    }
    if (m_server->isListening())
        m_server->close();
    if (m_server->listen(address, port))
        return true;
    if (error)
        *error = m_server->errorString();
    return false;
}

bool RunControl::isListening() const { return m_server && m_server->isListening(); }

quint16 RunControl::serverPort() const { return m_server ? m_server->serverPort() : 0; }

void RunControl::closeAll()
{
    // Keeps onDisconnected from acting on the closes below; reset at the end so later disconnects
    // are handled again.
    m_closing = true;
    if (m_server)
        m_server->close();
    for (int c = 0; c < connectionCount(); ++c) {
        Participant& p = m_participants[std::size_t(c)];
        if (!p.socket)
            continue;
        // Cut first, so closeGracefully's disconnected signal only deletes the socket and leaves
        // the participant list alone.
        p.socket->disconnect(this);
        closeGracefully(p.socket);
        p.socket = nullptr;
        // The Participant stays, so connection numbers of the others keep their meaning.
        p.status = client_status::Gone;
    }
    m_closing = false;
}

bool RunControl::isConnected(int connection) const
{
    if (connection < 0 || connection >= connectionCount())
        return false;
    const Participant& p = m_participants[std::size_t(connection)];
    return p.socket && p.socket->state() == QAbstractSocket::ConnectedState;
}

bool RunControl::isListed(int connection) const
{
    // Listed means connected, logged in and not marked Gone.
    return isConnected(connection) && m_participants[std::size_t(connection)].loggedIn
        && m_participants[std::size_t(connection)].status != client_status::Gone;
}

QList<int> RunControl::listedConnections() const
{
    QList<int> listed;
    for (int c = 0; c < connectionCount(); ++c) {
        if (isListed(c))
            listed << c;
    }
    return listed;
}

// Refused while a sequence runs; otherwise connections that are not listed and repeats are
// dropped, the given order kept.
bool RunControl::setSelection(const QList<int>& connections)
{
    if (m_state == SequenceState::Running)
        return false;
    m_selection.clear();
    for (int c : connections) {
        if (isListed(c) && !m_selection.contains(c))
            m_selection << c;
    }
    Q_EMIT statusChanged();
    return true;
}

void RunControl::onNewConnection()
{
    // The index is taken before the push, so it is the new entry's position; the lambdas capture
    // this number, not a reference that a later push_back could invalidate.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        const int c = connectionCount();
        Participant p;
        p.socket = socket;
        m_participants.push_back(std::move(p));
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { onReadyRead(c); });
        connect(socket, &QTcpSocket::disconnected, this, [this, c] { onDisconnected(c); });
        // Nothing is listed until the login arrives.
    }
}

void RunControl::onReadyRead(int connection)
{
    Participant& p = m_participants[std::size_t(connection)];
    if (!p.socket)
        return;
    // The framer keeps a partial frame for the next read and returns only complete messages.
    const QStringList messages = p.framer.append(p.socket->readAll());
    // A slot connected to a signal emitted while handling a message may destroy this object or
    // close the socket, so both are checked before every further message.
    QPointer<RunControl> self(this);
    for (const QString& message : messages) {
        if (!self || !m_participants[std::size_t(connection)].socket)
            return;
        handleMessage(connection, message);
    }
}

void RunControl::handleMessage(int connection, const QString& text)
{
    // Text that does not split into code and body is dropped without reply.
    const auto message = SplitMessage(text);
    if (!message)
        return;
    if (message->code == seminar_codes::Login)
        handleLogin(connection, message->body);
    else if (message->code == seminar_codes::Result)
        handleResult(connection, message->body);
    // Every other code is ignored.
}

void RunControl::handleLogin(int connection, const QString& name)
{
    Participant& p = m_participants[std::size_t(connection)];
    // An empty text means the name is acceptable.
    const QString problem = userNameProblem(name);
    if (!problem.isEmpty()) {
        // The name would become a file name: the connection is closed unacknowledged.
        Q_EMIT loginRefused(QStringLiteral("Anmeldung abgelehnt (%1): %2").arg(name.left(MaxUserNameLength), problem));
        if (p.socket)
            p.socket->disconnectFromHost();
        // Data still queued would keep the socket open, so it is aborted; the disconnected signal
        // then lets onDisconnected mark it Gone.
        if (p.socket && p.socket->state() != QAbstractSocket::UnconnectedState)
            p.socket->abort();
        return;
    }
    p.name = name;
    p.loggedIn = true;
    p.status = client_status::Ready;
    Q_EMIT participantsChanged();
    Q_EMIT statusChanged();
    // The acknowledgement goes out only after the window has been told of the new participant.
    send(connection, LoginAckMessage());
}

void RunControl::send(int connection, const QString& message)
{
    // A message to a closed or missing connection is dropped silently.
    if (!isConnected(connection))
        return;
    m_participants[std::size_t(connection)].socket->write(EncodeFrame(message));
}

QString RunControl::testName(int16 fixedId)
{
    // The fixed id is first mapped to the test's current id, then named from the test table.
    return testTable().name(CurrentIdOfSeminarTest(fixedId));
}

// Finds the first entry a participant would refuse. position is 1-based and counts empty entries
// too: for ["", "A", "B"] with B refused it is 3.
std::optional<RunControl::RefusedEntry> RunControl::FindRefusedEntry(const QStringList& entries)
{
    for (int j = 0; j < entries.size(); ++j) {
        const QString& entry = entries[j];
        if (entry.isEmpty())
            continue;
        RefusedEntry refused;
        refused.position = j + 1;
        refused.testId = EntryTestID(entry);
        if (!IsSeminarTestId(refused.testId)) {
            refused.unknownTest = true;
            return refused;
        }
        refused.reason = configValidators().check(refused.testId, EntryTestConfig(entry));
        if (!refused.reason.isEmpty())
            return refused;
    }
    return std::nullopt;
}

// Checks in this order: already running, no listed participant, no test, a refused entry;
// m_selection is pruned even when a later check fails, but the previous runs are cleared only
// after all checks pass.
RunControl::StartProblem RunControl::startSequence(
    const QStringList& entries, const QString& runName, bool stepMode, int delaySeconds, RefusedEntry* refused)
{
    if (m_state == SequenceState::Running)
        return StartProblem::AlreadyRunning;
    // Only participants still logged in and connected take part.
    QList<int> participants;
    for (int c : std::as_const(m_selection)) {
        if (isListed(c))
            participants << c;
    }
    m_selection = participants;
    if (participants.isEmpty())
        return StartProblem::NoParticipants;
    std::vector<int16> ids;
    QStringList configs;
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            continue; // the empty run's placeholder holds no test
        ids.push_back(EntryTestID(entry));
        configs << EntryTestConfig(entry);
    }
    if (ids.empty())
        return StartProblem::NoTests;
    // A participant would not start such an entry and would send no result for it:
    // the sequence would stand still there.
    if (const auto entry = FindRefusedEntry(entries)) {
        if (refused)
            *refused = *entry;
        return StartProblem::RefusedEntry;
    }

    m_runs.clear();
    m_stepTimer.reset();
    m_runName = runName;
    m_stepMode = stepMode;
    // Seconds are clamped to 0..32767 before turning into milliseconds: 40000 gives 32767000 ms,
    // -5 gives 0; the product fits in an int.
    m_delayMs = std::clamp(delaySeconds, 0, int(std::numeric_limits<int16>::max())) * 1000;

    // A pass never takes an id that its user's results already hold, nor one drawn for
    // another participant of this start.
    QSet<int32> drawn;
    // Results still queued would not yet be in the files, and their run ids could be drawn again.
    m_writer->waitIdle(); // the run ids below are read from the result files
    for (int c : std::as_const(participants)) {
        ACClientRun run;
        run.connection = c;
        run.TestIDs = ids;
        run.Configs = configs;
        run.Durations.assign(ids.size(), 0);
        run.Results.assign(ids.size(), 0.0f);
        for (std::size_t j = 0; j < ids.size(); ++j) {
            run.Details << QString();
            run.Times << QString();
        }
        // For example, with 12345 drawn for the first participant and 777 in the second one's
        // file, the second draw avoids both.
        const QSet<int32> inUse = drawn + m_store.UsedRunningIDs(m_participants[std::size_t(c)].name);
        // The id text has at most eight digits, so toInt cannot overflow.
        run.RunningID = getNewRunningID(inUse).toInt();
        drawn.insert(run.RunningID);
        m_runs.push_back(std::move(run));
    }
    setState(SequenceState::Running);
    const QString first = testName(ids.front());
    for (ACClientRun& run : m_runs) {
        Participant& p = m_participants[std::size_t(run.connection)];
        p.status = client_status::NextTest;
        p.nextTest = first;
        send(run.connection, NextTestMessage(first));
    }
    // Step mode uses one shared timer for everyone; otherwise each run gets its own timer, found
    // again by connection number when it fires.
    if (m_stepMode) {
        armStepTimer();
        m_stepTimer->start(FirstDispatchMs);
    } else {
        for (ACClientRun& run : m_runs) {
            run.timer = m_timers->create();
            const int c = run.connection;
            // The connection number is captured rather than the run, since removeFromSequence may
            // erase runs and move the others in m_runs.
            run.timer->onTimeout = [this, c] { dispatchDue(c); };
            run.timer->start(FirstDispatchMs);
        }
    }
    Q_EMIT statusChanged();
    return StartProblem::None;
}

void RunControl::armStepTimer()
{
    // Created once and reused; a later start restarts it.
    if (!m_stepTimer) {
        m_stepTimer = m_timers->create();
        m_stepTimer->onTimeout = [this] { dispatchDue(-1); };
    }
}

ACClientRun* RunControl::slotOf(int connection)
{
    for (ACClientRun& run : m_runs) {
        if (run.connection == connection)
            return &run;
    }
    // Null when the connection has no run in the current sequence.
    return nullptr;
}

bool RunControl::anyWaiting() const
{
    return std::any_of(m_runs.begin(), m_runs.end(), [](const ACClientRun& r) { return r.Waiting; });
}

void RunControl::dispatchSlot(ACClientRun& run)
{
    // Guards against a second StartTest for the same test when a timer fires again before the
    // result arrives.
    if (run.Finished || run.Waiting)
        return;
    run.Waiting = true;
    const int p = run.Position;
    send(run.connection, StartTestMessage(run.TestIDs[std::size_t(p)], run.Configs[p]));
    m_participants[std::size_t(run.connection)].status = client_status::Running;
}

// The step timer passes -1, which step mode ignores; a timeout left over after an abort finds the
// state Idle and does nothing.
void RunControl::dispatchDue(int connection)
{
    if (m_state == SequenceState::Idle)
        return;
    if (m_stepMode) {
        // Everybody gets the next test together, once nobody is still busy.
        if (anyWaiting())
            return;
        for (ACClientRun& run : m_runs)
            dispatchSlot(run);
    } else if (ACClientRun* run = slotOf(connection)) {
        dispatchSlot(*run);
    }
    Q_EMIT statusChanged();
}

void RunControl::armDispatch(ACClientRun& run)
{
    // In step mode only the last of the waiting participants to report starts the shared timer, so
    // everybody gets the next test after the same delay.
    if (m_stepMode) {
        if (anyWaiting())
            return;
        armStepTimer();
        m_stepTimer->start(m_delayMs);
    } else if (run.timer) {
        run.timer->start(m_delayMs);
    }
}

void RunControl::handleResult(int connection, const QString& body)
{
    ACClientRun* run = slotOf(connection);
    // No sequence, not a participant of it, or its last result is already in: dropped.
    if (!run || run->Finished)
        return;
    // Any result ends the wait, also one that is then dropped: that participant gets no
    // further test and holds up nobody (only an abort ends its pass).
    run->Waiting = false;
    const ResultReport report = ReadResult(body);
    const int p = run->Position;
    // A result of another test than the current one is not stored.
    if (report.testId != run->TestIDs[std::size_t(p)])
        return;
    // A duration outside the int16 range is stored as 0, for example 40000 seconds.
    const bool fits = report.seconds >= std::numeric_limits<int16>::min()
        && report.seconds <= std::numeric_limits<int16>::max();
    run->Durations[std::size_t(p)] = fits ? int16(report.seconds) : int16(0);
    run->Results[std::size_t(p)] = report.result;
    run->Details[p] = report.details;
    // The time is when the instructor received the result, not when the participant ran the test.
    run->Times[p] = GetTimestampString();

    // SaveLastClientResult: appended to the participant's file.
    Participant& who = m_participants[std::size_t(connection)];
    ResultRecord record;
    record.testId = run->TestIDs[std::size_t(p)];
    record.config = run->Configs[p];
    record.duration = run->Durations[std::size_t(p)];
    record.result = run->Results[std::size_t(p)];
    record.time = run->Times[p];
    record.runningId = run->RunningID;
    record.runName = m_runName;
    record.details = run->Details[p];
    // Written on the writer's thread, in the order received; the window goes on at once.
    m_writer->append(who.name, record, [this, name = who.name, record](const ResultFileStore::Outcome& outcome) {
        if (outcome.ok)
            Q_EMIT resultStored(name, record);
        else
            Q_EMIT storeFailed(name, outcome.error);
    });

    run = slotOf(connection); // still there: nothing above lets events through
    if (!run)
        return;
    Participant& p2 = m_participants[std::size_t(connection)];
    // After the last test the participant is told the end-of-run name in place of a next test.
    if (p >= run->lastIndex()) {
        run->Finished = true;
        p2.nextTest = EndOfRunName();
        send(connection, NextTestMessage(EndOfRunName()));
        p2.status = client_status::Done;
        checkFinished();
    } else {
        const QString next = testName(run->TestIDs[std::size_t(p + 1)]);
        p2.nextTest = next;
        send(connection, NextTestMessage(next));
        // Position moves before armDispatch, so the dispatch it schedules starts the new test.
        run->Position = p + 1;
        p2.status = client_status::NextTest;
        armDispatch(*run);
    }
    Q_EMIT statusChanged();
}

void RunControl::checkFinished()
{
    if (m_state != SequenceState::Running || m_runs.empty())
        return;
    // Runs are kept after the sequence finishes, so statusText can still name each participant's
    // last test.
    const bool allDone = std::all_of(m_runs.begin(), m_runs.end(), [](const ACClientRun& r) { return r.Finished; });
    if (!allDone)
        return;
    m_stepTimer.reset();
    for (ACClientRun& run : m_runs)
        run.timer.reset();
    setState(SequenceState::Finished);
}

void RunControl::setState(SequenceState state)
{
    m_state = state;
    Q_EMIT sequenceStateChanged(state);
}

bool RunControl::externalTestRunning() const
{
    return std::any_of(m_runs.begin(), m_runs.end(), [](const ACClientRun& r) {
        // True while some participant has been sent the ExternalKnowledge test and has not yet
        // reported.
        return r.Waiting && !r.Finished && r.TestIDs[std::size_t(r.Position)] == test_ids::ExternalKnowledge;
    });
}

void RunControl::abortSequence()
{
    for (const ACClientRun& run : m_runs) {
        // Disconnected participants are skipped by send; results already queued for writing are
        // still written.
        send(run.connection, AbortMessage());
        Participant& p = m_participants[std::size_t(run.connection)];
        if (p.status != client_status::Gone)
            p.status = client_status::Ready;
    }
    m_stepTimer.reset();
    m_runs.clear();
    const bool changed = m_state != SequenceState::Idle;
    // Set directly rather than through setState, so sequenceStateChanged is emitted only when the
    // state actually changed.
    m_state = SequenceState::Idle;
    if (changed)
        Q_EMIT sequenceStateChanged(m_state);
    Q_EMIT statusChanged();
}

void RunControl::removeFromSequence(int connection)
{
    const auto it = std::find_if(m_runs.begin(), m_runs.end(), [connection](const ACClientRun& r) {
        return r.connection == connection;
    });
    if (it == m_runs.end())
        return;
    m_runs.erase(it);
    // With no run left the state is not touched here.
    if (m_runs.empty())
        return;
    if (m_state != SequenceState::Running)
        return;
    // Step mode: when the participant everybody waited for left, the others go on.
    if (m_stepMode && !anyWaiting()
        && std::any_of(m_runs.begin(), m_runs.end(), [](const ACClientRun& r) { return !r.Finished; })) {
        armStepTimer();
        if (!m_stepTimer->isActive())
            m_stepTimer->start(m_delayMs);
    }
    checkFinished();
}

void RunControl::onDisconnected(int connection)
{
    if (m_closing)
        return;
    Participant& p = m_participants[std::size_t(connection)];
    // A null socket means this disconnect was already handled.
    if (!p.socket)
        return;
    QTcpSocket* socket = p.socket;
    p.socket = nullptr;
    socket->disconnect(this);
    // Deferred because this runs inside the socket's own disconnected signal.
    socket->deleteLater();
    p.status = client_status::Gone;
    const bool wasSelected = m_selection.removeAll(connection) > 0;
    removeFromSequence(connection);
    // Only the departure of the last selected participant aborts the sequence.
    if (wasSelected && m_selection.isEmpty() && m_state != SequenceState::Idle)
        abortSequence(); // nobody is left: nothing to ask, nothing to send
    Q_EMIT participantsChanged();
    Q_EMIT statusChanged();
}

QString RunControl::statusText(int connection) const
{
    if (connection < 0 || connection >= connectionCount())
        return {};
    const Participant& p = m_participants[std::size_t(connection)];
    QString name;
    // The current test's name, when the connection has a run; statuses that do not show a test
    // ignore it.
    for (const ACClientRun& run : m_runs) {
        if (run.connection == connection)
            name = testName(run.TestIDs[std::size_t(run.Position)]);
    }
    switch (p.status) {
    case client_status::Ready:
        return QStringLiteral("Ready");
    case client_status::Running:
        return QStringLiteral("Running test: ") + name;
    case client_status::NextTest:
        return QStringLiteral("Ready - Next test: ") + name;
    case client_status::Done:
        return QStringLiteral("Done");
    default:
        // Gone and every other status give an empty text.
        return {};
    }
}

} // namespace cv
