/*
 * Runs a run's clock in three phases: start() arms a countdown and the seconds to run,
 * countdownTick() steps the countdown until the run starts, clockTick() counts the running seconds
 * down to time-up, and end() closes the run once.
 */
#include "RunClock.h"

#include "NumberText.h"

namespace cv {

void RunClock::start(int seconds)
{
    m_phase = Phase::CountingDown;
    m_countdown = CountdownStart;
    m_duration = seconds;
    m_remaining = seconds;
}

RunClock::Step RunClock::countdownTick()
{
    if (m_phase != Phase::CountingDown)
        return Step::Nothing;
    // The last countdown step switches to Running instead of showing a digit, so one more tick is
    // needed after the lowest digit.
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
    --m_remaining;
    // With start(60), ticks 1 to 59 leave 59 down to 1 and report ClockStep; tick 60 leaves 0 and
    // reports TimeUp.
    return m_remaining < 1 ? Step::TimeUp : Step::ClockStep;
}

bool RunClock::end()
{
    if (m_phase == Phase::Ended)
        return false;
    m_phase = Phase::Ended;
    return true;
}

QString RunClock::clockText() const
{
    return ClockText(m_remaining);
}

} // namespace cv
