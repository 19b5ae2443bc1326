/*
 * Backs each timer the factory creates with an Entry that its backend owns and registers in the
 * owner's list for its whole lifetime; start and startOnBeat set the entry's due time from the
 * shared virtual clock, and advance repeatedly picks the earliest active entry due by its target,
 * moves the clock there, reschedules the entry and then fires it. Order numbers come from one
 * counter, bumped on each start and each reschedule, and break ties between equal due times. A
 * backend holds a reference to its VirtualTimers and unregisters itself in its destructor, so it
 * must not outlive them.
 */
#include "VirtualTimers.h"

#include <algorithm>
#include <utility>

namespace cv {

struct VirtualTimers::Entry {
    std::function<void()> fire;
    bool active = false;
    qint64 interval = 0;
    // Absolute virtual clock time in ms at which the entry fires next.
    qint64 due = 0;
    // After a start on a beat whose tick was already due: the beat's next tick (-1: none).
    qint64 dueAfterFirst = -1;
    // Tie-break among equal due times: the lower number, taken at the latest start or reschedule,
    // fires first.
    std::uint64_t order = 0;
};

class VirtualBackend : public TimerBackend {
public:
    VirtualBackend(VirtualTimers& owner, std::function<void()> fire)
        : m_owner(owner)
    {
        m_entry.fire = std::move(fire);
        m_owner.m_entries.push_back(&m_entry);
    }
    ~VirtualBackend() override { m_owner.m_entries.remove(&m_entry); }

    void start(int ms) override
    {
        m_entry.active = true;
        // Negative intervals count as 0, which advance treats as fire-once-per-call.
        m_entry.interval = std::max(ms, 0);
        m_entry.due = m_owner.m_clock->nowMs() + m_entry.interval;
        m_entry.dueAfterFirst = -1;
        m_entry.order = m_owner.m_nextOrder++;
    }
    void startOnBeat(int ms, qint64 dueInMs) override
    {
        start(ms);
        const qint64 now = m_owner.m_clock->nowMs();
        // A beat tick still ahead: the first tick comes at that moment and later ticks count their
        // interval from it.
        if (dueInMs > 0) {
            m_entry.due = now + dueInMs;
            return;
        }
        m_entry.due = now;
        if (m_entry.interval > 0) {
            const qint64 beat = now + dueInMs;
            // Finds the first beat tick after now. Example: now 1000, dueInMs -250, interval 100:
            // beat 750, (1000 - 750) / 100 + 1 = 3, so 750 + 300 = 1050; the entry fires at once
            // (due = now) and next at 1050. With dueInMs 0 this gives now + interval.
            m_entry.dueAfterFirst = beat + ((now - beat) / m_entry.interval + 1) * m_entry.interval;
        }
    }
    void stop() override { m_entry.active = false; }
    qint64 remainingMs() const override { return std::max<qint64>(0, m_entry.due - m_owner.m_clock->nowMs()); }

private:
    VirtualTimers& m_owner;
    VirtualTimers::Entry m_entry;
};

VirtualTimers::VirtualTimers(std::shared_ptr<VirtualClock> clock)
    : m_clock(std::move(clock))
{
}

VirtualTimers::~VirtualTimers() = default;

std::unique_ptr<TimerBackend> VirtualTimers::create(std::function<void()> fire)
{
    return std::make_unique<VirtualBackend>(*this, std::move(fire));
}

void VirtualTimers::advance(qint64 ms)
{
    const qint64 target = m_clock->nowMs() + std::max<qint64>(ms, 0);
    for (;;) {
        // Taken before every pick, so that input it delivers can start or stop timers before the
        // next due one is chosen.
        if (s_betweenTicks)
            s_betweenTicks();
        Entry* next = nullptr;
        // The list is scanned afresh each round because the previous handler may have added,
        // stopped or removed entries.
        for (Entry* entry : m_entries) {
            if (!entry->active || entry->due > target)
                continue;
            if (!next || entry->due < next->due || (entry->due == next->due && entry->order < next->order))
                next = entry;
        }
        if (!next)
            break;
        // The clock never moves back, even when the entry's due time lies behind a clock a nested
        // wait already moved on.
        m_clock->set(std::max(m_clock->nowMs(), next->due));
        // The next interval counts from this tick; a zero interval fires once per call.
        if (next->dueAfterFirst >= 0) {
            next->due = std::exchange(next->dueAfterFirst, -1);
            next->order = m_nextOrder++;
        } else if (next->interval > 0) {
            next->due += next->interval;
            next->order = m_nextOrder++;
        } else {
            // Past this call's target, so the loop does not pick it again; a later advance whose
            // target reaches target + 1 fires it.
            next->due = target + 1;
        }
        // Rescheduling happens before this call so that a restart inside the handler wins; `next`
        // is not touched afterwards because the handler may have deleted it.
        next->fire(); // may stop, start or delete any timer, this one included
    }
    // A timer's handler may have moved time on further itself (a wait nested in it).
    m_clock->set(std::max(m_clock->nowMs(), target));
    if (s_betweenTicks)
        s_betweenTicks();
}

int VirtualTimers::activeCount() const
{
    // Counts entries whose start has not been followed by a stop.
    return int(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry* e) { return e->active; }));
}

} // namespace cv
