// The two factor topics: highest common factor (a hidden common factor g times further
// values) and lowest common multiple (the drawn values shown as they are).
#include "families/ta/TaGenerator.h"

namespace cv {

// Accepts only calculation and story types and returns false otherwise. Calculation variants 0 and
// 1 ask about two numbers, 2 about three and 3 about four. paramCount is one more than the shown
// count, because the solver uses the first drawn value as a common factor. Story variants map to
// tasks 3 to 6, each with two shown numbers.
bool TaSetupHighestCommonFactor(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16)
{
    if (setup.type != TaCalculation && setup.type != TaStory)
        return false;
    setup.variant = TaRandomInteger(random, 0, 3);
    setup.equalRanges = true;
    if (setup.type == TaCalculation) {
        switch (setup.variant) {
        case 0:
        case 1:
            setup.setRanges(0, { { { 3, 10 }, { 3, 30 }, { 3, 50 } } });
            setup.paramCount = 3;
            texts.question = QStringLiteral("What is the highest common factor of $1 and $2?");
            break;
        case 2:
            setup.setRanges(0, { { { 3, 8 }, { 3, 24 }, { 3, 40 } } });
            setup.paramCount = 4;
            texts.question = QStringLiteral("What is the highest common factor of $1, $2 and $3?");
            break;
        default:
            setup.setRanges(0, { { { 3, 6 }, { 3, 18 }, { 3, 30 } } });
            setup.paramCount = 5;
            texts.question = QStringLiteral("What is the highest common factor of $1, $2, $3 and $4?");
            break;
        }
        return true;
    }
    setup.setRanges(0, { { { 3, 8 }, { 5, 20 }, { 7, 32 } } });
    setup.paramCount = 3;
    switch (setup.variant) {
    case 0:
        setup.taskId = 3;
        texts.question = QStringLiteral("A garden on the scale of $1 x $2 meters will get a fence which parts are "
                                        "equal. How many of them are required if they should be as long as possible?");
        break;
    case 1:
        setup.taskId = 4;
        texts.question = QStringLiteral("A farmer wants to cover a field of $1 x $2 meters with square sheets of foil. "
                                        "The sheets should be as big as possible and must not be cut. How many meters "
                                        "long is the side of the biggest sheet he can take?");
        break;
    case 2:
        setup.taskId = 5;
        texts.question = QStringLiteral("A farmer wants to cover a field of $1 x $2 meters with square sheets of foil. "
                                        "The sheets should be as big as possible and must not be cut. How many square "
                                        "pieces does he need?");
        break;
    default:
        setup.taskId = 6;
        texts.question = QStringLiteral("A group of foresters wants to cut two trunks into pieces of equal size which "
                                        "should be as long as possible. It is no remainder desired. How long will such "
                                        "a piece get if the trunks are $1 and $2 meters long.");
        break;
    }
    return true;
}

// Builds each shown number as g times its own drawn value, then takes the highest common factor of
// the shown ones. h can exceed g when the other draws share a factor: g = 4 with 6 and 9 shows 24
// and 36, so h = 12.
bool TaSolveHighestCommonFactor(TaAttempt& a)
{
    const float g = a.drawn[0];
    const int32 id = a.setup.taskId;
    const bool story = id == 3 || id == 4 || id == 5 || id == 6;
    // Calculation tasks show count - 1 numbers, so paramCount 3, 4 or 5 gives 2, 3 or 4; story
    // tasks always show two. The loop still fills four values for calculation, so drawn needs at
    // least five entries.
    const int shown = story ? 2 : std::max(2, a.count - 1);
    for (int k = 0; k < (story ? 2 : 4); ++k)
        a.values[std::size_t(k)] = g * a.drawn[std::size_t(k + 1)];
    double h = TaGcd(a.values[0], a.values[1]);
    for (int k = 2; k < shown; ++k)
        h = TaGcd(h, a.values[std::size_t(k)]);
    const double first = a.values[0], second = a.values[1];
    double answer = h;
    // Task 3 counts fence parts around the rectangle, 2a/h + 2b/h, and task 5 counts sheets,
    // (a/h)*(b/h). Example: g = 4 with 5 and 3 shows 20 and 12, h = 4, giving 16 parts or 15
    // sheets. Tasks 4 and 6 and calculation take h itself. An h of 0 gives 0 instead of dividing.
    if (id == 3)
        answer = h != 0 ? 2 * first / h + 2 * second / h : 0;
    else if (id == 5)
        answer = h != 0 ? (first / h) * (second / h) : 0;
    a.solutions[0] = float(answer);
    return true;
}

// Uses the same type check as the highest common factor setup. Calculation variants 0 and 1 ask
// about two numbers, 2 about three and 3 about four. Story variants become tasks 1, 2, 72 and 73,
// each with its own per-level solutionLimit and answer labels.
bool TaSetupLowestCommonMultiple(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16)
{
    if (setup.type != TaCalculation && setup.type != TaStory)
        return false;
    setup.variant = TaRandomInteger(random, 0, 3);
    setup.equalRanges = true;
    if (setup.type == TaCalculation) {
        switch (setup.variant) {
        case 0:
        case 1:
            setup.setRanges(0, { { { 2, 9 }, { 2, 20 }, { 2, 40 } } });
            texts.question = QStringLiteral("What is the lowest common multiple of $1 and $2?");
            break;
        case 2:
            setup.setRanges(0, { { { 2, 6 }, { 2, 12 }, { 2, 20 } } });
            texts.question = QStringLiteral("What is the lowest common multiple of $1, $2 or $3?");
            break;
        default:
            setup.setRanges(0, { { { 2, 5 }, { 2, 9 }, { 2, 16 } } });
            texts.question = QStringLiteral("What is the lowest common multiple of $1, $2, $3 or $4?");
            break;
        }
        return true;
    }
    switch (setup.variant) {
    case 0:
        setup.taskId = 1;
        setup.setRanges(0, { { { 8, 20 }, { 16, 48 }, { 36, 100 } } });
        setup.solutionLimit = { 100, 250, 600 };
        texts.question = QStringLiteral("There are two cogwheels in a gear: The first one has $1 cogs, the other one $2 "
                                        "cogs. How often does each cogwheel rotate, until they are located in their "
                                        "primary position again?");
        texts.before[0] = QStringLiteral("cogwheel 1:");
        texts.before[1] = QStringLiteral("cogwheel 2:");
        break;
    case 1:
        setup.taskId = 2;
        setup.setRanges(0, { { { 3, 8 }, { 5, 15 }, { 7, 25 } } });
        setup.solutionLimit = { 16, 30, 50 };
        texts.question = QStringLiteral("Three racing cyclists start together on a circular course. They need $1, $2 "
                                        "and $3 minutes per round. How many rounds does each of them ride until all "
                                        "three cross the starting line at the same time again?");
        texts.before[0] = QStringLiteral("cyclist 1: ");
        texts.before[1] = QStringLiteral("cyclist 2: ");
        texts.before[2] = QStringLiteral("cyclist 3: ");
        break;
    case 2:
        setup.taskId = 72;
        setup.setRanges(0, { { { 30, 60 }, { 50, 130 }, { 70, 150 } } });
        setup.solutionLimit = { 300, 600, 900 };
        texts.question = QStringLiteral("A tractor which is going straight on has two small front wheels and two big "
                                        "back wheels. How many rotations are required until the front valve and the "
                                        "back valve are again at their primary positions if the big wheels have "
                                        "circumferences of $1 cm and the small ones of $2 cm?");
        texts.before[0] = QStringLiteral("small wheels:");
        texts.before[1] = QStringLiteral("big wheels:");
        break;
    default:
        setup.taskId = 73;
        setup.setRanges(0, { { { 10, 25 }, { 18, 40 }, { 36, 62 } } });
        setup.solutionLimit = { 50, 70, 110 };
        texts.question = QStringLiteral("At speed skating three athletes start together and need $1, $2 and $3 seconds "
                                        "per round. How many rounds does each of them have to go until they cross the "
                                        "starting line at the same time again?");
        texts.before[0] = QStringLiteral("athlete 1:");
        texts.before[1] = QStringLiteral("athlete 2:");
        texts.before[2] = QStringLiteral("athlete 3:");
        break;
    }
    return true;
}

// Each story answer is the common multiple divided by each value, which is how many turns or
// rounds each one makes before all line up again.
bool TaSolveLowestCommonMultiple(TaAttempt& a)
{
    auto& v = a.values;
    switch (a.setup.taskId) {
    // Cogs of 12 and 18 meet after 36 teeth, which is 3 turns and 2 turns.
    case 1: {
        const double l = TaLcm(v[0], v[1]);
        a.solutions[0] = float(l / v[0]);
        a.solutions[1] = float(l / v[1]);
        break;
    }
    case 2:
    // Riders needing 4, 6 and 10 minutes meet after 60 minutes, after 15, 10 and 6 rounds.
    case 73: {
        const double l = TaLcm(TaLcm(v[0], v[1]), v[2]);
        for (std::size_t k = 0; k < 3; ++k)
            a.solutions[k] = float(l / v[k]);
        break;
    }
    case 72: {
        // After the swap v[0] is the larger circumference; v refers to the attempt's own values,
        // so the stored values are swapped too. Example: 120 and 80 cm meet at 240 cm, so the
        // small wheels turn 3 times and the big ones 2.
        if (v[0] < v[1])
            std::swap(v[0], v[1]); // the big wheels get the larger circumference
        const double l = TaLcm(v[0], v[1]);
        a.solutions[0] = float(l / v[1]);
        a.solutions[1] = float(l / v[0]);
        break;
    }
    // Calculation tasks take the number of values from count and combine pairs first. Example: 4,
    // 6, 10 and 15 give lcm(12, 30) = 60. Counts above four use five values.
    default:
        if (a.count <= 2)
            a.solutions[0] = float(TaLcm(v[0], v[1]));
        else if (a.count == 3)
            a.solutions[0] = float(TaLcm(TaLcm(v[0], v[1]), v[2]));
        else if (a.count == 4)
            a.solutions[0] = float(TaLcm(TaLcm(v[0], v[1]), TaLcm(v[2], v[3])));
        else
            a.solutions[0] = float(TaLcm(TaLcm(TaLcm(v[0], v[1]), TaLcm(v[2], v[3])), v[4]));
        break;
    }
    return true;
}

} // namespace cv
