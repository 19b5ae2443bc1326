#pragma once
// The relative dot position tasks: an aircraft seen from above at a heading in 5-degree
// steps and a dot on a circle of 200 pixels around it at one of N positions, numbered
// clockwise from the nose (position N straight ahead). Angles are degrees clockwise
// from straight up; y grows downwards.
#include "core/Types.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace cv {

class KeyState;
class RandomSource;

inline constexpr int RptHeadingStep = 5;
inline constexpr int RptDotRadius = 200;

struct RptTask {
    int heading = 0; // 0..355, a multiple of 5
    int position = 1; // the right answer, 1..N
    float dotAngle = 0; // 360 / N * position, from the nose
};

// Two draws: the heading (73 equal chances over 0, 5, ..., 360, where 360 shows as 0)
// and the position (1..N, a draw of 0 standing for N). N is at least 1.
RptTask GenerateRptTask(int positions, RandomSource& random);

// A heading in whole 5-degree steps, 360 and more taken back once by a full turn.
int RptNormalHeading(float heading);

// The dot's centre for an aircraft centred on `centre`.
QPoint RptDotCentre(QPoint centre, int heading, float dotAngle);

// The typed field's answer: one or two digits ("07" is 7); nothing for anything else.
std::optional<int> RptTypedAnswer(const QString& text);

// The keyboard entry: the digits typed so far (at most two), Enter to answer, Backspace
// to take the last digit back. A key is taken once: after any taken key no key counts
// until a poll finds the digits, Enter and Backspace all released.
class RptKeyboard {
public:
    // One poll (every 40 ms). A key counts as pressed when it is down now or went down
    // since the last read. Gives the answer when Enter was taken with digits shown.
    std::optional<int> poll(KeyState& keys);
    // Throws away every press that came before (a new task).
    static void forgetPresses(KeyState& keys);

    const QString& caption() const { return m_caption; }
    bool keyHeld() const { return m_keyHeld; }

private:
    QString m_caption;
    bool m_keyHeld = false;
};

} // namespace cv
