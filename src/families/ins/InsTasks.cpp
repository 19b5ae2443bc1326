/*
 * Generates random dial tasks, places dials and answer buttons, maps keys to buttons and records a
 * run's answers. GenerateInsTask draws through InsDraw from a RandomSource. InsKeyPoll keeps a
 * down flag per key between polls, so only press edges answer. InsRun holds parallel vectors of
 * task starts, answer times and correctness: showTask must come before answer, and holdTask shifts
 * only the task on screen.
 */
#include "InsTasks.h"

#include "families/common/NumberText.h"

#include "core/Random.h"

#include <algorithm>

namespace cv {

int InsDraw(int lo, int hi, RandomSource& random)
{
    // The draw is scaled and truncated, e.g. lo 1, hi 4 and a draw of 0.6 give int(4 * 0.6 + 1) =
    // int(3.4) = 3.
    return int(double(hi - lo + 1) * double(random.next()) + double(lo));
}

InsTask GenerateInsTask(int n, int m, RandomSource& random)
{
    // n is clamped to 2..8 so the vectors stay within the dial count; m is used as given.
    n = std::clamp(n, 2, InsMaxDials);
    InsTask task;
    int k = InsDraw(1, n, random);
    // A group of one hand is no group, so k ends up 0 or 2..n.
    if (k == 1)
        k = 0;
    std::vector<bool> inGroup(std::size_t(n), false);
    for (int pick = 0; pick < k; ++pick) {
        int dial = InsDraw(0, n - 1, random);
        // Redraws until it hits an unused dial; this ends because k never exceeds n.
        while (inGroup[std::size_t(dial)])
            dial = InsDraw(0, n - 1, random);
        inGroup[std::size_t(dial)] = true;
    }
    const int common = InsDraw(0, m - 1, random);
    // Hands that stand alone need a position each besides the group's.
    const int free = m - (k > 0 ? 1 : 0);
    const bool room = free >= n - k;
    task.hands.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        if (inGroup[std::size_t(i)]) {
            task.hands[std::size_t(i)] = common;
            continue;
        }
        for (;;) {
            const int p = InsDraw(0, m - 1, random);
            // Without room (a configuration the checks refuse) any draw is taken.
            if (!room || ((k == 0 || p != common)
                    && std::find(task.hands.begin(), task.hands.begin() + i, p) == task.hands.begin() + i)) {
                // A lone hand must avoid the group's position and every earlier dial's hand; later
                // dials are checked when their own turn comes.
                task.hands[std::size_t(i)] = p;
                break;
            }
        }
    }
    task.equalHands = k;
    return task;
}

float InsHandAngle(int position, int m)
{
    // Example: position 3 of 8 gives 135 degrees.
    return float(position) * 360.0f / float(m);
}

InsLayout InsLayoutFor(int n, int width, int height)
{
    n = std::clamp(n, 2, InsMaxDials);
    const double w = InsDialSize, h = InsDialSize, b = InsButtonSize, c = InsButtonSize;
    const double W = width, H = height;
    auto px = [](double v) { return int(RoundHalfEven(v)); };
    InsLayout layout;
    int lowestTop = 0;
    if (n <= 4) {
        // The row is centred vertically with the button row and its 50-pixel gap, e.g. H 768 gives
        // (768 - 170) / 2 - 60 = 239.
        const int top = px((H - h) / 2 - (b + 50) / 2);
        for (int i = 0; i < n; ++i)
            layout.dials.emplace_back(px((W - n * w - (16.0 * n - 16)) / 2 + i * (w + 16)), top);
        lowestTop = top;
    } else {
        const int upper = px((H - h) / 2 - (h + 16) / 2 - (b + 50) / 2);
        // The two rows sit h + 16 apart, centred on where a single row would stand.
        const int lower = px((H - h) / 2 + (h + 16) / 2 - (b + 50) / 2);
        for (int i = 0; i < 4; ++i)
            layout.dials.emplace_back(px((W - 4 * w - 48) / 2 + i * (w + 16)), upper);
        const int rest = n - 4;
        for (int i = 4; i < n; ++i)
            layout.dials.emplace_back(px((W - rest * w - (16.0 * rest - 16)) / 2 + (i - 4) * (w + 16)), lower);
        lowestTop = lower;
    }
    const int buttonTop = lowestTop + InsDialSize + 50;
    for (int i = 0; i < n; ++i)
        layout.buttons.emplace_back(px((W - ((c + 26) * n - 26)) / 2 + i * (c + 26)), buttonTop);
    return layout;
}

int InsButtonValue(int index)
{
    // Index 0 answers 0 and index i answers i + 1; 1 is skipped because a group has at least two
    // hands.
    return index == 0 ? 0 : index + 1;
}

int InsButtonForKey(int qtKey, int n)
{
    if (qtKey == Qt::Key_0 || qtKey == Qt::Key_Backslash || qtKey == Qt::Key_AsciiCircum
        || qtKey == Qt::Key_Dead_Circumflex)
        return 0;
    if (qtKey >= Qt::Key_2 && qtKey <= Qt::Key_8) {
        const int digit = qtKey - Qt::Key_0;
        // Digit d selects button d - 1, since that button shows d; with n 4, key 5 gives -1.
        return digit <= n ? digit - 1 : -1;
    }
    return -1;
}

const std::vector<int>& InsKeyPoll::keys()
{
    // 12 keys, each indexed into m_down by its position here.
    static const std::vector<int> list { Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6,
        Qt::Key_7, Qt::Key_8, Qt::Key_Backslash, Qt::Key_AsciiCircum, Qt::Key_Dead_Circumflex };
    return list;
}

int InsKeyPoll::poll(const std::function<bool(int key)>& pressed, int n, bool buttonsShown)
{
    int answered = -1;
    const auto& list = keys();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!pressed(list[i])) {
            // A released key clears its flag, so its next press is a new edge.
            m_down[i] = false;
            continue;
        }
        if (!m_down[i] && buttonsShown && answered < 0) {
            answered = InsButtonForKey(list[i], n);
            // A newly pressed "1" maps to -1, so answered stays -1 and a later key in the same
            // poll can still answer.
            if (answered >= 0)
                m_answeredKey = list[i];
        }
        // Set for every pressed key, so a key held down cannot answer again at a later poll.
        m_down[i] = true;
    }
    return answered;
}

void InsRun::showTask(const InsTask& task, qint64 nowMs)
{
    m_task = task;
    m_onScreen = true;
    // Drops the start of any task left unanswered, so start i pairs with answer i and the new
    // start is last.
    m_starts.resize(m_correct.size());
    m_starts.push_back(nowMs);
}

bool InsRun::answer(int value, qint64 atMs)
{
    if (!m_onScreen)
        return false;
    m_onScreen = false;
    const qint64 start = m_starts.back();
    // An answer time before the start is clamped to 0 s.
    m_seconds.push_back(float(double(std::max(atMs, start) - start) / 1000.0));
    // Right when value equals the group size, or 0 when no two hands match.
    const bool right = value == m_task.equalHands;
    m_correct.push_back(right);
    ++(right ? m_right : m_wrong);
    return right;
}

void InsRun::holdTask(qint64 ms)
{
    // Moving the start later takes the paused time off the measured answer time.
    if (m_onScreen && ms > 0)
        m_starts.back() += ms;
}

} // namespace cv
