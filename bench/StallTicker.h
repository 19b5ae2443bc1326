#pragma once
// A precise 5 ms timer on the calling thread's event loop: the longest time between its
// start, its ticks and its stop, which is the longest the loop went without turning.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace cv::bench {

class StallTicker {
public:
    StallTicker()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            passed();
            ++ticks;
        });
        m_clock.start();
        m_timer.start(5);
    }
    void stop()
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        passed();
    }
    double longestMs() const { return double(m_longest) / 1e6; }
    int ticks = 0;

private:
    void passed()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0, m_longest = 0;
};

} // namespace cv::bench
