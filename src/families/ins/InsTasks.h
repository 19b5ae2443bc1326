#pragma once
// The instruments concentration test without its window: a task of N dials whose hands
// stand on M positions (a group of k hands on one common position, every other hand on
// a position of its own), the layout of dials and answer buttons, the answer keys with
// their press-edge rule, and the run's answers timed on a monotonic clock.
#include "InsSettings.h"

#include "core/Types.h"

#include <QPoint>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

namespace cv {

class RandomSource;

// A whole number from lo to hi, both included, from one draw.
int InsDraw(int lo, int hi, RandomSource& random);

struct InsTask {
    // The right answer: 0 when no two hands stand together, else the size of the group.
    int equalHands = 0;
    // Per dial the hand's position, 0 to M - 1.
    std::vector<int> hands;
};

// One task of `n` dials with `m` positions each (m >= n). The answer is 0 or each of 2..n
// with probability 1/n; the group's dials are drawn first, then the other hands in dial
// order, each on a position no other hand shows.
InsTask GenerateInsTask(int n, int m, RandomSource& random);

// The hand's angle in degrees, clockwise from the top: position p of m at p * 360 / m.
float InsHandAngle(int position, int m);

inline constexpr int InsDialSize = 170;
inline constexpr int InsButtonSize = 70;

// Where the dials and the answer buttons stand on a window of `width` x `height`: one
// centred row for up to four dials, two rows (four above) from five on, the row of n
// buttons centred 50 below the lowest dials.
struct InsLayout {
    std::vector<QPoint> dials;
    std::vector<QPoint> buttons;
};
InsLayout InsLayoutFor(int n, int width, int height);

// The answers of the buttons in order: "0", "2", "3" ... "8".
int InsButtonValue(int index);

// The answer keys: the digits 0 and 2 to 8 (main row or keypad) and the key left of the
// 1 key (backslash on a US keyboard, circumflex on a German one) for "0". The button a key answers with `n` dials,
// or -1: "1" never answers, nor a digit above n.
int InsButtonForKey(int qtKey, int n);

// The keyboard poll: an answer key answers on its press edge only (read as not pressed
// at one poll and as pressed at a later one); of several keys newly pressed within one
// poll the first in polling order answers and the others are only marked as down.
class InsKeyPoll {
public:
    // The answer keys in polling order.
    static const std::vector<int>& keys();
    // One poll with `pressed` reading each key (down now or pressed since its last
    // read); the button index that answers, or -1. Keys are only answered while the
    // buttons are shown.
    int poll(const std::function<bool(int key)>& pressed, int n, bool buttonsShown);
    // The key that answered at the last poll that answered.
    int answeredKey() const { return m_answeredKey; }
    // Every key seen up again (a new run).
    void reset() { m_down = {}; }

private:
    std::array<bool, 16> m_down {};
    int m_answeredKey = 0;
};

// The answers of a run: the start of the task on screen and, per answer, right or wrong
// and the seconds from the task's start (on the monotonic clock, in milliseconds).
class InsRun {
public:
    // A new task on screen from `nowMs`.
    void showTask(const InsTask& task, qint64 nowMs);
    // The answer `value` to the task on screen, given at `atMs` (a key pressed before the
    // task appeared counts from the task's start). True when it is right.
    bool answer(int value, qint64 atMs);
    // Time that stood still (the pause program) is not the candidate's: the task on
    // screen starts that much later.
    void holdTask(qint64 ms);

    const InsTask& task() const { return m_task; }
    bool taskOnScreen() const { return m_onScreen; }
    int answerCount() const { return int(m_correct.size()); }
    int right() const { return m_right; }
    int wrong() const { return m_wrong; }
    const std::vector<bool>& correct() const { return m_correct; }
    const std::vector<float>& answerSeconds() const { return m_seconds; }
    // The start of each task shown, the answered ones first.
    const std::vector<qint64>& taskStarts() const { return m_starts; }

private:
    InsTask m_task;
    bool m_onScreen = false;
    int m_right = 0;
    int m_wrong = 0;
    std::vector<bool> m_correct;
    std::vector<float> m_seconds;
    std::vector<qint64> m_starts;
};

} // namespace cv
