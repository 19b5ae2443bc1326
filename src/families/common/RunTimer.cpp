#include "RunTimer.h"

#include <QTimer>

namespace cv {

namespace {

class QtTimerBackend : public TimerBackend {
public:
    explicit QtTimerBackend(std::function<void()> fire)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }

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
    if (m_backend)
        m_backend->stop();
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
