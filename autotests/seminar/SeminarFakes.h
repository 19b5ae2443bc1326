#pragma once
// Shared pieces of the instructor tests: dispatch timers the test fires itself, and a
// participant over loopback that answers every test it is sent.
#include "core/ProgramState.h"
#include "seminar/ParticipantSession.h"
#include "seminar/RunControl.h"
#include "seminar/SeminarProtocol.h"

#include <QList>
#include <QSet>
#include <QTimer>

#include <memory>

namespace cv::test {

// Timers that only fire when the test says so.
class ManualTimers : public DispatchTimerFactory {
public:
    class Timer : public DispatchTimer {
    public:
        explicit Timer(ManualTimers& owner)
            : m_owner(owner)
        {
            m_owner.m_timers.insert(this);
        }
        ~Timer() override { m_owner.m_timers.remove(this); }
        void start(int ms) override
        {
            active = true;
            interval = ms;
            m_owner.starts << ms;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        bool active = false;
        int interval = -1;

    private:
        ManualTimers& m_owner;
    };

    std::unique_ptr<DispatchTimer> create() override { return std::make_unique<Timer>(*this); }

    int activeCount() const
    {
        int n = 0;
        for (Timer* t : m_timers)
            n += t->active ? 1 : 0;
        return n;
    }
    // Fires every active timer once; returns how many fired.
    int fireAll()
    {
        QList<Timer*> due;
        for (Timer* t : m_timers) {
            if (t->active)
                due << t;
        }
        int fired = 0;
        for (Timer* t : due) {
            if (!m_timers.contains(t) || !t->active)
                continue;
            t->active = false;
            ++fired;
            if (t->onTimeout)
                t->onTimeout();
        }
        return fired;
    }

    QList<int> starts; // every interval a timer was started with

private:
    QSet<Timer*> m_timers;
};

// A participant's program: the real session, with a test run that ends by itself (after
// an event-loop turn) with a result, unless `hold` keeps the result back.
class FakeParticipant {
public:
    explicit FakeParticipant(QString userName)
        : name(std::move(userName))
    {
        session.startTest = [this](int16 id) {
            started << id;
            if (!hold)
                QTimer::singleShot(0, &session, [this, id] { answer(id); });
            else
                held << id;
        };
        session.abortTest = [this](int16 id) { aborted << id; };
        QObject::connect(&session, &ParticipantSession::nextTestAnnounced, &session,
            [this](const QString& n) { announced << n; });
    }
    void connectTo(quint16 port) { session.startConnectionWait(QStringLiteral("127.0.0.1"), port, name); }
    // The result message of test `id`: 60 + id seconds, result 50 + id, two details.
    void answer(int16 id)
    {
        session.sendToInstructor(ResultMessage(id, 60 + id, 50.0f + float(id) + 0.25f,
            { QStringLiteral("12"), QStringLiteral("3") }));
    }
    void releaseHeld()
    {
        const QList<int16> ids = held;
        held.clear();
        for (int16 id : ids)
            answer(id);
    }

    QString name;
    ParticipantSession session;
    bool hold = false;
    QList<int16> started;
    QList<int16> held;
    QList<int16> aborted;
    QStringList announced;
};

} // namespace cv::test
