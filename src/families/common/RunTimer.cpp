/*
 * Backs a RunTimer with a precise QTimer and gives it hold and resume. hold() records when the
 * next tick was due and stops the timer. resume() restarts it so the ticks keep their old beat,
 * and fire() walks the queued resume steps before the plain interval takes over.
 */
#include "RunTimer.h"

#include <QTimer>

#include <algorithm>

namespace cv {

namespace {

class QtTimerBackend : public TimerBackend {
public:
    explicit QtTimerBackend(std::function<void()> fire)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // The QTimer is the connection's context, so the slot goes away together with the backend.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    // QTimer reports -1 when inactive; it is clamped to 0.
    qint64 remainingMs() const override { return qMax(0, m_timer.remainingTime()); }

private:
    QTimer m_timer;
};

} // namespace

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
    // The old backend is replaced; a timer that was running starts a whole interval again on the
    // new one.
    m_backend = factory.create([this] { fire(); });
    if (m_active)
        m_backend->start(m_interval);
}

void RunTimer::ensureBackend()
{
    if (!m_backend) {
        // Without a registered factory the timer falls back to one shared Qt factory.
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
    // stop() clears m_held, so the held state is set after it.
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
        // The rest of the old interval is run first, then a step of one full interval.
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
    // A single shot stops before emitting, so a slot that restarts it starts cleanly.
    if (m_singleShot) {
        stop();
    } else if (!m_resumeSteps.empty()) {
        const int next = m_resumeSteps.front();
        m_resumeSteps.pop_front();
        // Each queued step restarts the backend with the next delay; once the queue is empty, the
        // backend keeps its last period.
        m_backend->start(next);
    }
    emit timeout();
}

} // namespace cv
