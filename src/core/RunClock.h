#pragma once
// The start countdown and the clock of a run window, without the window: the window's
// timers forward their ticks here and show what comes back. The clock counts the
// remaining seconds down once per second; the run ends when they fall below 1.
//
// A run of unlimited time counts the seconds up instead and never ends by its clock.
//
// Phases: CountingDown (3, 2, 1; input blocked) -> Running -> Ended. end() is the
// "ended" flag of the run: it returns true once, and every later tick does nothing.
#include "core/Types.h"

#include <QString>

namespace cv {

// The clock text of a number of seconds: whole minutes, ":", two-digit seconds
// ("8:00", "1:05", "0:00"). Negative values show as "0:00".
QString ClockText(int seconds);

class RunClock {
public:
    enum class Phase { Idle, CountingDown, Running, Ended };
    enum class Step {
        Nothing, // the tick did nothing (wrong phase, run ended)
        CountdownDigit, // the countdown shows a new digit
        RunStarted, // the countdown is over: input on, clock on
        ClockStep, // the clock made a step and the run goes on
        TimeUp, // the clock made its last step: evaluate
    };

    static constexpr int CountdownStart = 3;

    // A new run of `seconds`: countdown at 3, the clock full.
    void start(int seconds);
    // A new run without a time limit: countdown at 3, the clock at 0 counting up.
    void startUnlimited();
    bool unlimited() const { return m_unlimited; }

    // The knowledge road's start: no countdown, the run is on at once. RunStarted, or
    // Nothing outside the countdown.
    Step skipCountdown();
    Step countdownTick();
    Step clockTick();
    // Marks the run ended; true only the first time.
    bool end();

    Phase phase() const { return m_phase; }
    bool ended() const { return m_phase == Phase::Ended; }
    bool inputAllowed() const { return m_phase == Phase::Running; }
    int countdownValue() const { return m_countdown; }
    int duration() const { return m_duration; }
    int remaining() const { return m_remaining; }
    // The seconds used so far: the duration less the remaining seconds (unlimited: the
    // seconds counted).
    int secondsUsed() const { return m_unlimited ? m_elapsed : m_duration - m_remaining; }
    QString countdownText() const { return QString::number(m_countdown); }
    QString clockText() const;

private:
    Phase m_phase = Phase::Idle;
    int m_countdown = 0;
    int m_duration = 0;
    int m_remaining = 0;
    int m_elapsed = 0;
    bool m_unlimited = false;
};

} // namespace cv
