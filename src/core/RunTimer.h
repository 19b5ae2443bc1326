#pragma once
// The timers of a run window. A RunTimer behaves like a QTimer (interval, start, stop,
// single shot, timeout) but ticks through a TimerFactory: the program's factory uses
// precise Qt timers, a test's factory ticks when the test moves its virtual time on.
// A timer takes its factory when the window registers it; until then it uses Qt timers.
#include <QObject>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace cv {

// One running source of ticks: fires `fire` every `ms` milliseconds while started.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    virtual void start(int ms) = 0;
    // Ticks every `ms` on a beat whose next tick is due `dueInMs` from now; a tick already
    // due (`dueInMs` <= 0) comes at once, once, and the beat goes on with its next tick
    // after now.
    virtual void startOnBeat(int ms, qint64 dueInMs) = 0;
    virtual void stop() = 0;
    // Milliseconds until the next tick of a started source (0 when it is due).
    virtual qint64 remainingMs() const = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<TimerBackend> create(std::function<void()> fire) = 0;
};

// The beat of a periodic source on a steady clock (nanoseconds): tick k is due at
// start + k * interval, so a late tick does not move the ticks after it. A tick taken
// more than one interval late counts once; the next one due is the next in the future.
class TickDeadlines {
public:
    void begin(qint64 nowNs, qint64 intervalNs);
    // The tick due has been taken at `nowNs`: moves on to the next one due after it.
    void taken(qint64 nowNs);
    qint64 dueNs() const { return m_start + m_tick * m_interval; }
    // Whole milliseconds from `nowNs` to the tick due, rounded up (0 when it is due).
    int delayMs(qint64 nowNs) const;

private:
    qint64 m_start = 0;
    qint64 m_interval = 0;
    qint64 m_tick = 1;
};

// A steady clock in nanoseconds.
using NanoClock = std::function<qint64()>;
// The system's steady clock.
qint64 SteadyNowNs();

// Precise Qt timers on the event loop that keep their ticks on their deadlines: a
// repeating Qt::PreciseTimer (whose deadlines are kept to the nanosecond); while a tick
// is off the beat (one missed by a whole interval, or one that was to bring the timer
// back and came late itself) it is armed once for the next tick of the steady beat.
// `now` is the clock the beat is kept on.
class QtTimerFactory : public TimerFactory {
public:
    explicit QtTimerFactory(NanoClock now);
    std::unique_ptr<TimerBackend> create(std::function<void()> fire) override;

private:
    NanoClock m_now;
};

class RunTimer : public QObject {
    Q_OBJECT
public:
    explicit RunTimer(QObject* parent = nullptr);
    ~RunTimer() override;

    // Ticks from now on through `factory` (a running timer starts again there).
    void attach(TimerFactory& factory);

    void setInterval(int ms) { m_interval = ms; }
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }

    // Starts, or starts again, a whole interval from now.
    void start();
    void start(int ms);
    void stop();

    // A wait that lets no tick through (the loop blocked by a sound or a panel), from
    // `nowMs` on: a running timer stops and keeps its next tick's moment; false when it
    // was not running.
    bool hold(qint64 nowMs);
    // The wait is over at `nowMs`: a held timer ticks at its kept moment, or at once when
    // that has passed meanwhile (once, however many ticks fell in the wait), and then
    // goes on on its own beat, as if it had never been held.
    void resume(qint64 nowMs);
    bool isHeld() const { return m_held; }

signals:
    void timeout();
    // start() was called (not a resume after a hold).
    void started();

private:
    void fire();
    void ensureBackend();

    std::unique_ptr<TimerBackend> m_backend;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    bool m_held = false;
    qint64 m_heldDue = 0;
};

} // namespace cv
