/*
 * Draws relative dot position tasks from a random source, turns a heading and dot angle into a
 * screen point, reads a typed answer and runs the keyboard entry. RptKeyboard keeps its caption
 * and held flag between polls. Each poll reads every watched key through pressed, which also
 * clears that key's latch.
 */
#include "RptTasks.h"

#include "families/common/KeyState.h"
#include "families/common/NumberText.h"

#include "core/Random.h"

#include <QtGlobal>

#include <cmath>

namespace cv {

namespace {
// Int((upper - lower + 1) * r + lower), in single precision.
int draw(RandomSource& random, int lower, int upper)
{
    const float value = float(upper - lower + 1) * random.next() + float(lower);
    // The min keeps the result at or below upper, even when the product lands on upper + 1.
    return std::min(int(std::floor(value)), upper);
}

bool pressed(KeyState& keys, int key)
{
    // Both are read, so that the latch is cleared either way.
    const bool latched = keys.pressedSinceLastRead(key);
    return keys.isDown(key) || latched;
}

// The watched keys: the digits, Enter (both keys) and Backspace.
const int kEnterKeys[] = { Qt::Key_Return, Qt::Key_Enter };
} // namespace

RptTask GenerateRptTask(int positions, RandomSource& random)
{
    const int n = std::max(1, positions);
    RptTask task;
    // 359 / 5 rounds to 72: 73 outcomes, the last one a full turn.
    task.heading = RptNormalHeading(float(draw(random, 0, 72) * RptHeadingStep));
    const int position = draw(random, 0, n - 1);
    // With N = 8, a draw of 0 gives position 8 and a draw of 3 gives 3; dotAngle is then 360 / 8 *
    // 3 = 135.
    task.position = position == 0 ? n : position;
    task.dotAngle = float(360.0 / n * task.position);
    return task;
}

int RptNormalHeading(float heading)
{
    int normal = int(RoundHalfEven(double(heading) / RptHeadingStep)) * RptHeadingStep;
    if (normal >= 360)
        normal -= 360;
    return normal;
}

QPoint RptDotCentre(QPoint centre, int heading, float dotAngle)
{
    const double w = double(DegToRad(float(heading) + dotAngle));
    // x grows with the sine and y falls with the cosine, since y grows downwards: heading 90 with
    // dot angle 0 puts the dot 200 pixels right of the centre.
    return { centre.x() + int(RoundHalfEven(RptDotRadius * std::sin(w))),
        centre.y() - int(RoundHalfEven(RptDotRadius * std::cos(w))) };
}

std::optional<int> RptTypedAnswer(const QString& text)
{
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    // Only digits reach toInt, so an answer is always 0..99.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toInt();
}

std::optional<int> RptKeyboard::poll(KeyState& keys)
{
    if (m_keyHeld) {
        bool any = false;
        for (int d = 0; d <= 9; ++d)
            any = pressed(keys, Qt::Key_0 + d) || any;
        for (int key : kEnterKeys)
            any = pressed(keys, key) || any;
        any = pressed(keys, Qt::Key_Backspace) || any;
        if (any)
            return std::nullopt;
        m_keyHeld = false;
    }
    std::optional<int> answer;
    for (int d = 0; d <= 9; ++d) {
        if (pressed(keys, Qt::Key_0 + d)) {
            if (m_caption.size() < 2)
                m_caption += QChar(QLatin1Char('0' + d));
            // Digits down in the same poll are added in ascending order until two are shown.
            m_keyHeld = true;
        }
    }
    bool enter = false;
    for (int key : kEnterKeys)
        enter = pressed(keys, key) || enter;
    if (enter) {
        // Enter in the same poll as a digit answers with that digit included: caption "1" with 2
        // and Enter down gives 12. Enter with no digits only holds the keys.
        if (!m_caption.isEmpty()) {
            answer = m_caption.toInt();
            m_caption.clear();
        }
        m_keyHeld = true;
    }
    if (pressed(keys, Qt::Key_Backspace)) {
        if (!m_caption.isEmpty())
            m_caption.chop(1);
        m_keyHeld = true;
    }
    return answer;
}

void RptKeyboard::forgetPresses(KeyState& keys)
{
    keys.clearLatches();
}

} // namespace cv
