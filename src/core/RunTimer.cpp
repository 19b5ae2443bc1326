#include "RunTimer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace cv {

namespace {

qint64 steadyNowNs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.nsecsElapsed();
}

class QtTimerBackend : public TimerBackend {
public:
    explicit QtTimerBackend(std::function<void()> fire)
        : m_fire(std::move(fire))
    {
        // A repeating precise Qt timer keeps its own deadlines (each one interval after
        // the one before, to the nanosecond), so a tick is not rounded to a whole
        // millisecond. Only after a tick missed by a whole interval, which Qt would count
        // from the late tick on, is it armed once for the next tick of our beat.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }
    void start(int ms) override
    {
        m_ms = qMax(0, ms);
        m_realign = false;
        m_beat.begin(steadyNowNs(), qint64(m_ms) * 1000000);
        m_timer.start(m_ms);
    }
    void stop() override { m_timer.stop(); }
    qint64 remainingMs() const override
    {
        return m_timer.isActive() ? m_beat.delayMs(steadyNowNs()) : 0;
    }

private:
    void tick()
    {
        // Armed for the next deadline before the tick runs, so a handler's stop() or
        // start() has the last word.
        const qint64 now = steadyNowNs();
        const qint64 intervalNs = qint64(m_ms) * 1000000;
        const bool missedWhole = intervalNs > 0 && now - m_beat.dueNs() >= intervalNs;
        m_beat.taken(now);
        if (m_realign) {
            m_realign = false;
            m_timer.start(m_ms);
        } else if (missedWhole) {
            m_realign = true;
            m_timer.start(m_beat.delayMs(now));
        }
        m_fire();
    }

    std::function<void()> m_fire;
    QTimer m_timer;
    TickDeadlines m_beat;
    int m_ms = 0;
    bool m_realign = false;
};

} // namespace

void TickDeadlines::begin(qint64 nowNs, qint64 intervalNs)
{
    m_start = nowNs;
    m_interval = qMax<qint64>(0, intervalNs);
    m_tick = 1;
}

void TickDeadlines::taken(qint64 nowNs)
{
    ++m_tick;
    if (m_interval > 0 && dueNs() <= nowNs)
        m_tick = (nowNs - m_start) / m_interval + 1;
}

int TickDeadlines::delayMs(qint64 nowNs) const
{
    const qint64 left = dueNs() - nowNs;
    if (left <= 0)
        return 0;
    return int((left + 999999) / 1000000);
}

std::unique_ptr<TimerBackend> QtTimerFactory::create(std::function<void()> fire)
{
    return std::make_unique<QtTimerBackend>(std::move(fire));
}

RunTimer::RunTimer(QObject* parent)
    : QObject(parent)
{
}

RunTimer::~RunTimer() = default;

void RunTimer::attach(TimerFactory& factory)
{
    m_backend = factory.create([this] { fire(); });
    if (m_active)
        m_backend->start(m_interval);
}

void RunTimer::ensureBackend()
{
    if (!m_backend) {
        static QtTimerFactory qtTimers;
        attach(qtTimers);
    }
}

void RunTimer::start()
{
    ensureBackend();
    m_held = false;
    m_resumeSteps.clear();
    m_active = true;
    m_backend->start(m_interval);
}

void RunTimer::start(int ms)
{
    m_interval = ms;
    start();
}

void RunTimer::stop()
{
    m_active = false;
    m_held = false;
    m_resumeSteps.clear();
    if (m_backend)
        m_backend->stop();
}

bool RunTimer::hold(qint64 nowMs)
{
    if (!m_active || !m_backend)
        return false;
    const qint64 due = nowMs + m_backend->remainingMs();
    stop();
    m_held = true;
    m_heldDue = due;
    return true;
}

void RunTimer::resume(qint64 nowMs)
{
    if (!m_held)
        return;
    ensureBackend();
    m_held = false;
    m_active = true;
    m_resumeSteps.clear();
    const qint64 interval = qMax(0, m_interval);
    if (m_heldDue > nowMs) {
        m_backend->start(int(std::min(m_heldDue - nowMs, interval)));
        m_resumeSteps = { int(interval) };
        return;
    }
    // Its tick fell in the wait: once now, then the next tick of its beat.
    qint64 next = m_heldDue + interval;
    if (interval > 0 && next <= nowMs)
        next += (nowMs - next) / interval * interval + interval;
    m_backend->start(0);
    m_resumeSteps = { int(next - nowMs), int(interval) };
}

void RunTimer::fire()
{
    if (!m_active)
        return;
    if (m_singleShot) {
        stop();
    } else if (!m_resumeSteps.empty()) {
        const int next = m_resumeSteps.front();
        m_resumeSteps.pop_front();
        m_backend->start(next);
    }
    emit timeout();
}

} // namespace cv
