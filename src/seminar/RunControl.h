#pragma once
// The instructor's run control without its window: the listening socket and the
// participants' connections, the logins, the selection of participants, a test sequence
// dispatched in step or free-running mode, the results stored in the participants'
// result files, the abort and the peers that close their connection.
//
// Participants are known by their connection id (0, 1, 2 ... in the order the
// connections were accepted; an id is never reused while the control lives). Two
// participants with one user name are two participants. A connection is listed, and can
// be selected, only once its login was accepted and while it is open.
//
// Sequence: idle -> running (startSequence) -> finished (every participant done) or
// back to idle (abortSequence, or the last selected participant left). A finished
// sequence keeps its records until the next start or an abort.
//
// The delay between a participant's result and its next test comes from DispatchTimer,
// so tests fire the timers themselves.
#include "core/Types.h"
#include "seminar/ResultFile.h"
#include "seminar/SeminarProtocol.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace cv {

// One dispatch timer (the window's tmrClientWait): single-shot, so a short or zero
// delay dispatches once and never spins.
class DispatchTimer {
public:
    virtual ~DispatchTimer() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    std::function<void()> onTimeout;
};

class DispatchTimerFactory {
public:
    virtual ~DispatchTimerFactory() = default;
    virtual std::unique_ptr<DispatchTimer> create() = 0;
};

// Timers on the event loop (QTimer).
DispatchTimerFactory& eventLoopTimers();

// Participant status codes (ClientStatus).
namespace client_status {
enum : int16 { Ready = 0, Running = 1, NextTest = 2, Done = 3, Gone = 4 };
}

// One participant's pass through the running sequence (ACClientRun).
struct ACClientRun {
    int connection = -1;
    std::vector<int16> TestIDs;
    QStringList Configs;
    int Position = 0;
    std::vector<int16> Durations;
    std::vector<float> Results;
    QStringList Details;
    QStringList Times;
    int32 RunningID = 0;
    bool Waiting = false;
    bool Finished = false;
    // Free-running mode: this participant's own timer.
    std::unique_ptr<DispatchTimer> timer;

    int lastIndex() const { return int(TestIDs.size()) - 1; }
};

class RunControl : public QObject {
    Q_OBJECT

public:
    // First dispatch of a sequence, one second after the start.
    static constexpr int FirstDispatchMs = 1000;

    struct Participant {
        QTcpSocket* socket = nullptr;
        MessageFramer framer;
        QString name;
        bool loggedIn = false;
        int16 status = client_status::Ready;
        QString nextTest; // body of the last 0004 sent
    };

    enum class SequenceState { Idle, Running, Finished };

    // Result files go to `resultFolder` ("<program folder>/AC_Results").
    explicit RunControl(QString resultFolder, QObject* parent = nullptr);
    ~RunControl() override;

    void setTimerFactory(DispatchTimerFactory* factory) { m_timers = factory ? factory : &eventLoopTimers(); }
    const QString& resultFolder() const { return m_store.folder(); }
    // Returns when every result received so far is in its file. Whoever reads or
    // deletes result files calls it first.
    void waitForResultFiles() { m_writer->waitIdle(); }

    // Starts listening; false (with `error`) when the port cannot be listened on.
    bool listen(const QHostAddress& address, quint16 port, QString* error = nullptr);
    bool isListening() const;
    quint16 serverPort() const;
    // Closes every connection and the listening socket.
    void closeAll();

    // Participants, by connection id.
    int connectionCount() const { return int(m_participants.size()); }
    const Participant& participant(int connection) const { return m_participants.at(std::size_t(connection)); }
    bool isConnected(int connection) const;
    // Logged in, connection open: may be listed and selected.
    bool isListed(int connection) const;
    // The listed connections in connection order.
    QList<int> listedConnections() const;

    // The ticked participants (SelectedClients); ids that are not listed are dropped.
    // Refused while a sequence runs.
    bool setSelection(const QList<int>& connections);
    const QList<int>& selection() const { return m_selection; }

    // Sequence.
    enum class StartProblem { None, AlreadyRunning, NoParticipants, NoTests, RefusedEntry };
    // An entry of a run that a participant would refuse to start: a test it does not
    // know, or a configuration that fails the test's own checks.
    struct RefusedEntry {
        int position = 0; // 1 for the run's first entry
        int16 testId = 0;
        bool unknownTest = false;
        QString reason; // the test's check, for a configuration it refuses
    };
    // The first entry of `entries` a participant would refuse, checked as the
    // participant checks a test it is sent.
    static std::optional<RefusedEntry> FindRefusedEntry(const QStringList& entries);
    // Starts the tests of `entries` ("<id>;<config>") for the selected participants.
    // `runName` is stored with every result of this sequence. A run with an entry a
    // participant would refuse starts nothing and sends nothing (RefusedEntry, with the
    // entry in `refused`).
    StartProblem startSequence(const QStringList& entries, const QString& runName, bool stepMode, int delaySeconds,
        RefusedEntry* refused = nullptr);
    SequenceState sequenceState() const { return m_state; }
    bool hasRecords() const { return !m_runs.empty(); }
    const std::vector<ACClientRun>& runs() const { return m_runs; }
    const QString& runName() const { return m_runName; }
    bool stepMode() const { return m_stepMode; }
    // Some participant runs the external knowledge program right now: it cannot be stopped.
    bool externalTestRunning() const;
    // Sends 0006 to every participant of the sequence that is still connected, sets them
    // Ready and drops the records.
    void abortSequence();

    // The status table's text of a connection.
    QString statusText(int connection) const;

    // Test names by fixed seminar id.
    static QString testName(int16 fixedId);

    // Drives the dispatch as the timers do (free-running: the slot of `connection`;
    // step mode: every slot). Public for tests that step the sequence themselves.
    void dispatchDue(int connection);

Q_SIGNALS:
    // A participant logged in or left: the list of participants changes.
    void participantsChanged();
    // A participant's status changed.
    void statusChanged();
    // The sequence started, finished or was aborted.
    void sequenceStateChanged(cv::RunControl::SequenceState state);
    // A result was appended to the participant's file.
    void resultStored(const QString& userName, const cv::ResultRecord& record);
    // A result could not be stored.
    void storeFailed(const QString& userName, const QString& error);
    // A login was refused and its connection closed.
    void loginRefused(const QString& why);

private:
    void onNewConnection();
    void onReadyRead(int connection);
    void onDisconnected(int connection);
    void handleMessage(int connection, const QString& text);
    void handleLogin(int connection, const QString& name);
    void handleResult(int connection, const QString& body);
    void send(int connection, const QString& message);
    void dispatchSlot(ACClientRun& run);
    void armDispatch(ACClientRun& run);
    void armStepTimer();
    void checkFinished();
    void setState(SequenceState state);
    ACClientRun* slotOf(int connection);
    bool anyWaiting() const;
    void removeFromSequence(int connection);

    ResultFileStore m_store;
    std::unique_ptr<ResultFileWriter> m_writer; // appends results off the window's thread
    DispatchTimerFactory* m_timers;
    QTcpServer* m_server = nullptr;
    std::vector<Participant> m_participants;
    QList<int> m_selection;
    std::vector<ACClientRun> m_runs;
    std::unique_ptr<DispatchTimer> m_stepTimer;
    SequenceState m_state = SequenceState::Idle;
    QString m_runName;
    bool m_stepMode = true;
    int m_delayMs = 0;
    bool m_closing = false;
};

} // namespace cv
