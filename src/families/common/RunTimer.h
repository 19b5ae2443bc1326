#pragma once
// The timers of a run window. A RunTimer behaves like a QTimer (interval, start, stop,
// single shot, timeout) but ticks through a TimerFactory: the program's factory uses
// precise Qt timers, a test's factory ticks when the test moves its virtual time on.
// A timer takes its factory when the window registers it; until then it uses Qt timers.
#include <QObject>

#include <functional>
#include <memory>

namespace cv {

// One running source of ticks: fires `fire` every `ms` milliseconds while started.
class TimerBackend {
public:
    virtual ~TimerBackend() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    virtual std::unique_ptr<TimerBackend> create(std::function<void()> fire) = 0;
};

// Qt::PreciseTimer timers on the event loop.
class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<TimerBackend> create(std::function<void()> fire) override;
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

signals:
    void timeout();

private:
    void fire();
    void ensureBackend();

    std::unique_ptr<TimerBackend> m_backend;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
};

} // namespace cv
