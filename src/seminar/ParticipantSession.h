#pragma once
// The participant's side of the seminar without its window: the one client socket, the
// connection wait, the login, and what the participant does with each message.
//
// The window shows what the session reports through its signals; the test families
// reach the running session through ParticipantSession::active() to read the current
// test's number and configuration and to send their result.
//
// Connection wait: a cycle starts a connection attempt whenever the socket is closed and
// comes back after one second; the wait ends as soon as the socket is connected, when
// more than 40 s have passed since it began, or when the exit button was pressed.
#include "core/Types.h"
#include "seminar/SeminarProtocol.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QTcpSocket;

namespace cv {

// A millisecond count that only moves forward (the system's tick count).
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual qint64 ticks() const = 0;
};
// The process's monotonic clock.
const TickSource& steadyTicks();

class ParticipantSession : public QObject {
    Q_OBJECT

public:
    static constexpr int WaitCycleMs = 1000;
    static constexpr qint64 WaitLimitMs = 40000;

    explicit ParticipantSession(QObject* parent = nullptr);
    ~ParticipantSession() override;

    // The session the test families talk to (the participant window's); null when the
    // participant window is not loaded.
    static ParticipantSession* active();
    void makeActive();
    // Stops being the active session (the window unloads).
    void deactivate();

    // The test the instructor started last and its configuration string.
    int16 ACClientCurrTestNr = 0;
    QString ACClientCurrTestConfig;
    // Set by the close action; the connection wait ends once it is set.
    bool ExitButtonPressed = false;

    // How a test is started and aborted; by default through the program's test runner
    // (start by the id of the current id space, abort by the fixed id).
    std::function<void(int16 fixedId)> startTest;
    std::function<void(int16 fixedId)> abortTest;

    void setTickSource(const TickSource* ticks) { m_ticks = ticks; }

    // Starts the connection wait; the login "0001:<userName>" goes out once connected.
    void startConnectionWait(const QString& host, int32 port, const QString& userName);
    bool isWaiting() const { return m_waiting; }
    // One step of the wait: ends it when due, else starts an attempt if the socket is
    // closed and comes back after WaitCycleMs (public so tests can drive it).
    void connectionWaitCycle();

    bool isConnected() const;
    // Closes the socket without reporting a lost connection.
    void closeSocket();

    // Sends one message; false (and `sendFailed`) when the socket is not connected.
    bool sendToInstructor(const QString& message);

    // Handles one received message (without its line feed).
    void handleMessage(const QString& text);
    // Handles received bytes as the socket delivers them.
    void receive(const QByteArray& bytes);

    QTcpSocket* socket() const { return m_socket; }

Q_SIGNALS:
    // The wait ended: connected or not. Not emitted when the exit button ended it.
    void waitFinished(bool connected);
    // The exit button ended the wait.
    void waitCancelled();
    // 0004: the next test's name, or "End".
    void nextTestAnnounced(const QString& name);
    // 0002 accepted: the test with this fixed id was started.
    void testStarted(cv::int16 fixedId);
    // 0002 refused: why the test was not started.
    void startRefused(const QString& why);
    // 0006 handled.
    void aborted();
    // The instructor closed the connection, or it broke.
    void connectionLost();
    // A message could not be sent because the socket is not connected.
    void sendFailed(const QString& message);

private:
    void onConnected();
    void onDisconnected();
    void onReadyRead();
    void finishWait(bool connected);
    void handleStartTest(const QString& body);
    void handleAbort();

    QTcpSocket* m_socket = nullptr;
    QTimer m_cycleTimer;
    const TickSource* m_ticks;
    MessageFramer m_framer;
    QStringList m_pending;
    QString m_host;
    int32 m_port = 0;
    QString m_userName;
    qint64 m_waitStart = 0;
    bool m_waiting = false;
    bool m_loggedIn = false; // connected at least once since the wait
    bool m_closing = false;
    bool m_lossReported = false;
};

// The current id space's id of a seminar test id (20-23 follow the aptitude add-ons).
int16 CurrentIdOfSeminarTest(int16 fixedId);

} // namespace cv
