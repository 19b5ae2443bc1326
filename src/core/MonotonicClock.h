#pragma once
// The monotonic clock that times reaction and answer times. A run window reads it when
// a task is shown and when the answer comes; tests put in a clock they advance by hand.
#include <QElapsedTimer>

#include <memory>

namespace cv {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Milliseconds since an arbitrary fixed point; never goes back.
    virtual qint64 nowMs() const = 0;
};

// The steady system clock.
class SteadyMonotonicClock : public MonotonicClock {
public:
    SteadyMonotonicClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace cv
