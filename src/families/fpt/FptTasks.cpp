/*
 * Builds aircraft positioning tasks from random draws and maps headings, turns and answers to
 * degrees and texts. A task's final heading is the start arrow's heading plus every turn's
 * clockwise degrees. The expected answer is the clockwise quarter turns from there to the target
 * arrow.
 */
#include "FptTasks.h"

#include "core/Random.h"

namespace cv {

namespace {
// The whole part of count * r, r in [0, 1).
int draw(RandomSource& random, int count)
{
    // The clamp keeps the result below `count` even if the product reaches it. For example, count
    // 4 and r = 0.5 give 2.
    const int n = static_cast<int>(static_cast<double>(count) * random.next());
    return n < count ? n : count - 1;
}
} // namespace

int FptArrowHeading(FptArrow arrow)
{
    switch (arrow) {
    case FptArrow::Up:
        return 0;
    case FptArrow::Down:
        return 180;
    case FptArrow::Left:
        return 270;
    case FptArrow::Right:
        return 90;
    }
    return 0;
}

// A left 90 is 270 clockwise, and a left 270 is 90 clockwise.
int FptTurnDegrees(FptTurn turn)
{
    switch (turn) {
    case FptTurn::Left90:
    case FptTurn::Right270:
        return 270;
    case FptTurn::Right90:
    case FptTurn::Left270:
        return 90;
    case FptTurn::Turn180:
        return 180;
    }
    return 0;
}

QString FptTurnText(FptTurn turn)
{
    switch (turn) {
    case FptTurn::Left90:
        return QStringLiteral("90L");
    case FptTurn::Right90:
        return QStringLiteral("90R");
    case FptTurn::Turn180:
        return QStringLiteral("180");
    case FptTurn::Left270:
        return QStringLiteral("270L");
    case FptTurn::Right270:
        return QStringLiteral("270R");
    }
    return {};
}

QString FptAnswerText(int index)
{
    // Each index is a count of clockwise quarter turns, so 3 (270 clockwise) reads "90L".
    static const char* const texts[FptAnswerCount] = { "0", "90R", "180", "90L" };
    return index >= 0 && index < FptAnswerCount ? QString::fromLatin1(texts[index]) : QString();
}

QString FptExpectedAnswer(int heading, int targetHeading)
{
    // Adding 360 before the second modulo keeps negative differences in 0..359. For example,
    // heading 270 and target 0 give -270, then 90, which is index 1, "90R".
    const int difference = ((targetHeading - heading) % 360 + 360) % 360;
    return FptAnswerText(difference / 90);
}

FptTask GenerateFptTask(int rotations, RandomSource& random)
{
    FptTask task;
    // The draws come in a fixed order (start, each turn, target), so the same random sequence
    // always gives the same task.
    task.start = static_cast<FptArrow>(draw(random, 4));
    int heading = FptArrowHeading(task.start);
    for (int i = 0; i < rotations; ++i) {
        const auto turn = static_cast<FptTurn>(draw(random, 5));
        task.turns.push_back(turn);
        heading += FptTurnDegrees(turn);
    }
    task.target = static_cast<FptArrow>(draw(random, 4));
    // The start heading and every turn add non-negative multiples of 90, so the result is 0, 90,
    // 180 or 270.
    task.finalHeading = heading % 360;
    task.expected = FptExpectedAnswer(task.finalHeading, FptArrowHeading(task.target));
    return task;
}

} // namespace cv
