/*
 * Drives one TCP link from participant to instructor. A single-shot timer cycle retries the
 * connection until it is up, cancelled or timed out, and onConnected then sends the login.
 * Received bytes pass through the framer into a queue that handleMessage works off in order. Start
 * and abort messages set or clear the current test number and configuration, which the families
 * read through the active session.
 */
#include "ParticipantSession.h"

#include "ConfigValidation.h"
#include "core/ProgramState.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>

namespace cv {

namespace {

class SteadyTicks : public TickSource {
public:
    SteadyTicks() { m_timer.start(); }
    qint64 ticks() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

QPointer<ParticipantSession>& activeSession()
{
    // QPointer clears itself when the session is destroyed, so active() never returns a deleted
    // session.
    static QPointer<ParticipantSession> session;
    return session;
}

} // namespace

const TickSource& steadyTicks()
{
    static SteadyTicks ticks;
    return ticks;
}

int16 CurrentIdOfSeminarTest(int16 fixedId)
{
    // Seminar ids KRe to ExternalKnowledge move to just after the program's own tests: KRe maps to
    // TestCount and the next id to TestCount + 1. Every other id passes through unchanged.
    if (fixedId >= test_ids::KRe && fixedId <= test_ids::ExternalKnowledge)
        return int16(program().TestCount + (fixedId - test_ids::KRe));
    return fixedId;
}

ParticipantSession::ParticipantSession(QObject* parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
    , m_ticks(&steadyTicks())
{
    // Starting maps the fixed id into the current id space, while aborting passes the fixed id
    // unchanged.
    startTest = [](int16 fixedId) { testRunner().StartTest(CurrentIdOfSeminarTest(fixedId)); };
    abortTest = [](int16 fixedId) { testRunner().AbortTest(fixedId); };

    m_cycleTimer.setSingleShot(true);
    connect(&m_cycleTimer, &QTimer::timeout, this, &ParticipantSession::connectionWaitCycle);
    connect(m_socket, &QTcpSocket::connected, this, &ParticipantSession::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &ParticipantSession::onDisconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &ParticipantSession::onReadyRead);
}

ParticipantSession::~ParticipantSession()
{
    // Set before detaching, so no signal from the socket, which is destroyed afterward as a child,
    // reaches a half-destroyed session.
    m_closing = true;
    m_socket->disconnect(this);
}

ParticipantSession* ParticipantSession::active()
{
    return activeSession().data();
}

void ParticipantSession::makeActive()
{
    activeSession() = this;
}

void ParticipantSession::deactivate()
{
    if (activeSession() == this)
        activeSession() = nullptr;
}

void ParticipantSession::startConnectionWait(const QString& host, int32 port, const QString& userName)
{
    m_host = host;
    m_port = port;
    m_userName = userName;
    ExitButtonPressed = false;
    m_waitStart = m_ticks->ticks();
    m_waiting = true;
    connectionWaitCycle();
}

void ParticipantSession::connectionWaitCycle()
{
    if (!m_waiting)
        return;
    // The checks run in this order: exit, then an established connection, then the 40 s limit. A
    // connection made just before the limit therefore still counts as success.
    if (ExitButtonPressed) {
        m_waiting = false;
        m_cycleTimer.stop();
        Q_EMIT waitCancelled();
        return;
    }
    if (isConnected()) {
        finishWait(true);
        return;
    }
    if (m_ticks->ticks() - m_waitStart > WaitLimitMs) {
        finishWait(false);
        return;
    }
    // A port the socket cannot take starts nothing; the wait then runs out.
    if (m_socket->state() == QAbstractSocket::UnconnectedState && m_port >= 1 && m_port <= 65535)
        m_socket->connectToHost(m_host, quint16(m_port));
    // The single-shot timer is rearmed once per cycle, so cycles never overlap.
    m_cycleTimer.start(WaitCycleMs);
}

void ParticipantSession::finishWait(bool connected)
{
    m_waiting = false;
    m_cycleTimer.stop();
    // A failed wait aborts any pending attempt, so a late connect cannot log in after
    // waitFinished(false).
    if (!connected)
        closeSocket();
    Q_EMIT waitFinished(connected);
}

bool ParticipantSession::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void ParticipantSession::closeSocket()
{
    // abort() may emit disconnected at once; m_closing makes onDisconnected ignore it, so closing
    // never reports a lost connection.
    m_closing = true;
    m_socket->abort();
    m_framer.clear();
    m_closing = false;
    m_loggedIn = false;
}

bool ParticipantSession::sendToInstructor(const QString& message)
{
    if (!isConnected()) {
        Q_EMIT sendFailed(message);
        return false;
    }
    m_socket->write(EncodeFrame(message));
    return true;
}

void ParticipantSession::onConnected()
{
    m_loggedIn = true;
    m_lossReported = false;
    m_framer.clear();
    sendToInstructor(LoginMessage(m_userName));
    // A connection that arrives between cycles ends the wait here rather than at the next cycle.
    if (m_waiting)
        finishWait(true);
}

void ParticipantSession::onDisconnected()
{
    // Loss is reported at most once, and only after a login; onConnected resets the flag.
    if (m_closing || !m_loggedIn || m_lossReported)
        return;
    m_loggedIn = false;
    m_lossReported = true;
    Q_EMIT connectionLost();
}

void ParticipantSession::onReadyRead()
{
    receive(m_socket->readAll());
}

void ParticipantSession::receive(const QByteArray& bytes)
{
    m_pending.append(m_framer.append(bytes));
    // A handler may wait with events let through (the external knowledge program), so
    // this can run again meanwhile; the shared queue keeps the messages in order.
    QPointer<ParticipantSession> self(this);
    while (self && !m_pending.isEmpty())
        handleMessage(m_pending.takeFirst());
}

void ParticipantSession::handleMessage(const QString& text)
{
    const auto message = SplitMessage(text);
    if (!message)
        return;
    if (message->code == seminar_codes::StartTest)
        handleStartTest(message->body);
    else if (message->code == seminar_codes::NextTest)
        Q_EMIT nextTestAnnounced(message->body);
    else if (message->code == seminar_codes::Abort)
        handleAbort();
    // 0005 and every other code: nothing.
}

void ParticipantSession::handleStartTest(const QString& body)
{
    const auto request = ReadStartTest(body);
    if (!request)
        return;
    const int16 id = request->testId;
    // Refusals are checked in order: unknown id, a test already running, then the family's
    // configuration check. Each refusal emits startRefused and starts nothing.
    if (!IsSeminarTestId(id)) {
        Q_EMIT startRefused(QStringLiteral("The instructor sent a test this program does not know (test number %1).").arg(id));
        return;
    }
    const QString name = testTable().name(CurrentIdOfSeminarTest(id));
    const QString shown = name.isEmpty() ? QString::number(id) : name;
    if (program().flags.TestRunning) {
        Q_EMIT startRefused(
            QStringLiteral("The test \"%1\" was not started because another test is still running.").arg(shown));
        return;
    }
    const QString problem = configValidators().check(id, request->config);
    if (!problem.isEmpty()) {
        Q_EMIT startRefused(
            QStringLiteral("The test \"%1\" was not started because its settings are not valid: %2").arg(shown, problem));
        return;
    }
    // Stored before startTest, because the started family reads the number and configuration
    // through the active session.
    ACClientCurrTestNr = id;
    ACClientCurrTestConfig = request->config;
    QPointer<ParticipantSession> self(this);
    if (startTest)
        startTest(id);
    // Starting a test may destroy this session, in which case testStarted is not emitted.
    if (self)
        Q_EMIT testStarted(id);
}

void ParticipantSession::handleAbort()
{
    QPointer<ParticipantSession> self(this);
    // Aborts by the stored number before clearing it, so the test stopped is the one last started.
    if (abortTest)
        abortTest(ACClientCurrTestNr);
    if (!self)
        return;
    ACClientCurrTestNr = 0;
    ACClientCurrTestConfig.clear();
    Q_EMIT aborted();
}

} // namespace cv
