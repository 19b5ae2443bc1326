#pragma once
// The aircraft positioning tasks: a start arrow, a row of turn symbols and a target
// arrow. The answer is the turn that still takes the aircraft from its heading after all
// turns to the target heading. Headings are degrees clockwise from straight up.
#include "core/Types.h"

#include <QString>

#include <vector>

namespace cv {

class RandomSource;

// The arrow pictures, in the order of the start and target draw.
enum class FptArrow { Up, Down, Left, Right };
// The turn symbols, in the order of the turn draw.
enum class FptTurn { Left90, Right90, Turn180, Left270, Right270 };

int FptArrowHeading(FptArrow arrow);
// The clockwise change of heading a turn symbol stands for.
int FptTurnDegrees(FptTurn turn);
// The symbol's text as the picture shows it ("90L", "270R" ...).
QString FptTurnText(FptTurn turn);

// The answer buttons' texts by index: "0", "90R", "180", "90L".
inline constexpr int FptAnswerCount = 4;
QString FptAnswerText(int index);

struct FptTask {
    FptArrow start = FptArrow::Up;
    std::vector<FptTurn> turns;
    FptArrow target = FptArrow::Up;
    // The heading after every turn, 0..359.
    int finalHeading = 0;
    // One of the four answer texts.
    QString expected;
};

// The expected answer for a heading and a target heading.
QString FptExpectedAnswer(int heading, int targetHeading);

// A new task with `rotations` turn symbols (none for a count below 1). Each draw takes
// one number of `random`.
FptTask GenerateFptTask(int rotations, RandomSource& random);

// The counts of a run: every answer is right or wrong; the task still on screen at the
// end counts as neither.
struct FptCounters {
    int32 right = 0;
    int32 wrong = 0;
    void answer(const QString& given, const QString& expected)
    {
        if (given == expected)
            ++right;
        else
            ++wrong;
    }
};

} // namespace cv
