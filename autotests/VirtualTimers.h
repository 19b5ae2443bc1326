#pragma once
// Time that moves only when told: a timer factory whose timers fire when advance() passes
// their due time, in order of due time (and of starting, for equal times), with the
// monotonic clock moved to each timer's moment before it fires. A run is driven by
// "advance 90 s" instead of calling tick handlers one by one.
#include "core/MonotonicClock.h"
#include "core/RunTimer.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace cv {

class VirtualClock : public MonotonicClock {
public:
    qint64 nowMs() const override { return m_now; }
    void set(qint64 ms) { m_now = ms; }

private:
    qint64 m_now = 1000;
};

class VirtualTimers : public TimerFactory {
public:
    explicit VirtualTimers(std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>());
    ~VirtualTimers() override;

    std::unique_ptr<TimerBackend> create(std::function<void()> fire) override;

    // Moves time on by `ms`, firing every timer that falls due meanwhile (a timer with an
    // interval of 0 fires once per call). Before each tick and at the end, what an event
    // loop takes between timers is taken (setBetweenTicks).
    void advance(qint64 ms);
    // What the event loop takes between timers: in the widgets tests, the window system's
    // queued input.
    static void setBetweenTicks(std::function<void()> take) { s_betweenTicks = std::move(take); }
    // Timers running now.
    int activeCount() const;

    const std::shared_ptr<VirtualClock>& clock() const { return m_clock; }

    struct Entry;

private:
    friend class VirtualBackend;
    std::shared_ptr<VirtualClock> m_clock;
    std::list<Entry*> m_entries;
    std::uint64_t m_nextOrder = 0;
    static inline std::function<void()> s_betweenTicks;
};

} // namespace cv
