#include "RunTimer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace cv {

namespace {

class QtTimerBackend : public TimerBackend {
public:
    QtTimerBackend(NanoClock now, std::function<void()> fire)
        : m_now(std::move(now))
        , m_fire(std::move(fire))
    {
        // A repeating precise Qt timer keeps its own deadlines (each one interval after
        // the one before, to the nanosecond), so a tick is not rounded to a whole
        // millisecond. Only while it is off our beat (Qt counts on from a tick missed by
        // a whole interval) is it armed once for the next tick of the beat.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }
    void start(int ms) override
    {
        m_ms = qMax(0, ms);
        m_realign = false;
        m_beat.begin(m_now(), qint64(m_ms) * 1000000);
        m_timer.start(m_ms);
    }
    void startOnBeat(int ms, qint64 dueInMs) override
    {
        m_ms = qMax(0, ms);
        const qint64 now = m_now();
        // The beat whose tick is due at now + dueInMs began one interval before it.
        m_beat.begin(now + (dueInMs - m_ms) * 1000000, qint64(m_ms) * 1000000);
        m_realign = true;
        m_timer.start(m_beat.delayMs(now));
    }
    void stop() override { m_timer.stop(); }
    qint64 remainingMs() const override { return m_timer.isActive() ? m_beat.delayMs(m_now()) : 0; }

private:
    void tick()
    {
        // Armed for the next deadline before the tick runs, so a handler's stop() or
        // start() has the last word.
        const qint64 now = m_now();
        const qint64 intervalNs = qint64(m_ms) * 1000000;
        // Checked before anything else: a tick missed by a whole interval puts the timer
        // off the beat, also the one that was to bring it back.
        const bool missedWhole = intervalNs > 0 && now - m_beat.dueNs() >= intervalNs;
        m_beat.taken(now);
        if (missedWhole || m_realign) {
            // Back on the beat when the next tick is a whole interval away.
            const int delay = m_beat.delayMs(now);
            m_realign = delay != m_ms;
            m_timer.start(delay);
        }
        m_fire();
    }

    NanoClock m_now;
    std::function<void()> m_fire;
    QTimer m_timer;
    TickDeadlines m_beat;
    int m_ms = 0;
    bool m_realign = false;
};

} // namespace

qint64 SteadyNowNs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.nsecsElapsed();
}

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

QtTimerFactory::QtTimerFactory(NanoClock now)
    : m_now(std::move(now))
{
}

std::unique_ptr<TimerBackend> QtTimerFactory::create(std::function<void()> fire)
{
    return std::make_unique<QtTimerBackend>(m_now, std::move(fire));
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
        static QtTimerFactory qtTimers(SteadyNowNs);
        attach(qtTimers);
    }
}

void RunTimer::start()
{
    ensureBackend();
    m_held = false;
    m_active = true;
    m_backend->start(m_interval);
    emit started();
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
    const int interval = qMax(0, m_interval);
    // Its next tick at the kept moment, or at once when that fell in the wait; then on
    // its own beat.
    m_backend->startOnBeat(interval, std::min<qint64>(m_heldDue - nowMs, interval));
}

void RunTimer::fire()
{
    if (!m_active)
        return;
    if (m_singleShot)
        stop();
    emit timeout();
}

} // namespace cv
