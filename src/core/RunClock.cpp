/*
 * Keeps the countdown and the clock of a run as plain numbers that the window's timers step
 * forward. Each tick method acts only in its own phase and returns Nothing outside it. clockTick
 * reports TimeUp but does not change the phase; only end() moves the run to Ended.
 */
#include "RunClock.h"


namespace cv {

void RunClock::start(int seconds)
{
    m_phase = Phase::CountingDown;
    m_countdown = CountdownStart;
    m_duration = seconds;
    m_remaining = seconds;
    m_elapsed = 0;
    m_unlimited = false;
}

void RunClock::startUnlimited()
{
    start(0);
    // Set after start(0), because start clears the flag.
    m_unlimited = true;
}

RunClock::Step RunClock::skipCountdown()
{
    if (m_phase != Phase::CountingDown)
        return Step::Nothing;
    m_countdown = 0;
    m_phase = Phase::Running;
    return Step::RunStarted;
}

RunClock::Step RunClock::countdownTick()
{
    if (m_phase != Phase::CountingDown)
        return Step::Nothing;
    // From 3 the ticks give Digit (2), Digit (1), then RunStarted, which leaves the count at 1.
    if (m_countdown <= 1) {
        m_phase = Phase::Running;
        return Step::RunStarted;
    }
    --m_countdown;
    return Step::CountdownDigit;
}

RunClock::Step RunClock::clockTick()
{
    if (m_phase != Phase::Running)
        return Step::Nothing;
    if (m_unlimited) {
        ++m_elapsed;
        return Step::ClockStep;
    }
    --m_remaining;
    // start(60) gives TimeUp on the 60th tick. Until end() is called, later ticks keep counting
    // down and return TimeUp again.
    return m_remaining < 1 ? Step::TimeUp : Step::ClockStep;
}

bool RunClock::end()
{
    if (m_phase == Phase::Ended)
        return false;
    m_phase = Phase::Ended;
    return true;
}

QString ClockText(int seconds)
{
    if (seconds < 0)
        seconds = 0;
    // 65 seconds give "1:05".
    return QString::number(seconds / 60) + QLatin1Char(':')
        + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString RunClock::clockText() const
{
    return ClockText(m_unlimited ? m_elapsed : m_remaining);
}

} // namespace cv
