// Percentage calculation: the percentage value, rate and base value, increases and
// decreases, and nine stories. Rounded answers send halves to the even neighbour.
#include "families/ta/TaGenerator.h"

#include <cmath>

namespace cv {

namespace {

using Ranges = std::array<TaRange, 3>;

// Unlike TaTaskSetup::setRanges, this replaces the whole stage, step included. Each triple is min,
// max, step, for the degrees easy, normal, difficult.
void setRanges(TaTaskSetup& setup, int index, Ranges ranges) { setup.params[std::size_t(index)].stage = ranges; }

// The single-precision value rounded to `decimals` places, halves to even.
float roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The value is narrowed to float first, then rounded half to even: 37.5 gives 38, 22.5 gives
    // 22.
    return float(std::nearbyint(double(float(value)) * scale) / scale);
}

} // namespace

// The degree is not used here: all three degrees' ranges are stored and the engine picks one. No
// solution limit is set, so no answer is redrawn for its size.
bool TaSetupPercentage(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16)
{
    const QString percent = QStringLiteral("%");
    if (setup.type == TaCalculation) {
        // Variants 0..4 map to task ids 60..64. Ids 60..62 share the rate and base ranges, while
        // 63 and 64 draw a base value in tens and a percent.
        setup.variant = TaRandomInteger(random, 0, 4);
        setup.taskId = 60 + setup.variant;
        if (setup.taskId <= 62) {
            // For task 60 at the easy degree, "$1" is 5, 10 … 50 and "$2" is 40, 50 … 90.
            setRanges(setup, 0, { { { 5, 50, 5 }, { 4, 96, 2 }, { 4, 96, 1 } } });
            setRanges(setup, 1, { { { 40, 90, 10 }, { 20, 80, 10 }, { 60, 200, 1 } } });
        } else {
            setRanges(setup, 0, { { { 100, 300, 10 }, { 100, 600, 10 }, { 100, 600, 10 } } });
            setRanges(setup, 1, { { { 10, 90, 10 }, { 10, 90, 5 }, { 10, 90, 1 } } });
        }
        switch (setup.taskId) {
        case 60:
            texts.question = QStringLiteral("What is $1% of $2?");
            break;
        case 61:
            texts.question = QStringLiteral("What percent of $2 is $1?");
            texts.after[0] = percent;
            break;
        case 62:
            texts.question = QStringLiteral("$1% of what is $2?");
            break;
        case 63:
            texts.question = QStringLiteral("Increase $1 by $2%!");
            break;
        default:
            texts.question = QStringLiteral("Decrease $1 by $2%!");
            break;
        }
        return true;
    }
    // Any type other than calculation or story makes no task.
    if (setup.type != TaStory)
        return false;
    setup.variant = TaRandomInteger(random, 0, 8);
    // Story ids by variant; the nine entries match the draw of 0..8.
    static const int32 ids[] = { 56, 57, 58, 59, 65, 66, 67, 68, 69 };
    setup.taskId = ids[setup.variant];
    switch (setup.taskId) {
    case 56:
        setRanges(setup, 0, { { { 20, 60, 10 }, { 60, 140, 2 }, { 80, 220, 1 } } });
        setRanges(setup, 1, { { { 5, 40, 5 }, { 10, 40, 5 }, { 10, 50, 1 } } });
        setup.params[0].asCurrency = true;
        texts.question = QStringLiteral(
            "A technic component costs $1 euros if you get a $2% reduction. How much is it without reduction?");
        texts.after[0] = QStringLiteral("euros");
        break;
    case 57:
        setRanges(setup, 0, { { { 5, 30, 5 }, { 6, 36, 2 }, { 6, 36, 2 } } });
        setRanges(setup, 1, { { { 5, 30, 5 }, { 6, 36, 2 }, { 6, 36, 2 } } });
        setRanges(setup, 2, { { { 60, 80, 10 }, { 55, 85, 5 }, { 54, 86, 2 } } });
        texts.question = QStringLiteral("At the written ATPL test $1% of the male candidates and $2% of the female "
                                        "candidates achieve above-average results. What percent of all persons "
                                        "achieve above-average results if $3% of the candidates are male?");
        texts.after[0] = percent;
        break;
    case 58:
        // There is no step here and no setup step, so the ticket counts are whole numbers drawn
        // directly.
        setRanges(setup, 0, { { { 2, 4 }, { 3, 9 }, { 6, 20 } } });
        setRanges(setup, 1, { { { 3, 6 }, { 4, 12 }, { 8, 30 } } });
        texts.question = QStringLiteral("A travel agency sells $1 air tickets for the price it paid for $2 tickets. "
                                        "What percent does it earn? (Round if necessary.)");
        texts.after[0] = percent;
        break;
    case 59:
        setRanges(setup, 0, { { { 6000, 12000, 1000 }, { 6000, 14000, 500 }, { 6000, 14000, 100 } } });
        setRanges(setup, 1, { { { 20, 60, 20 }, { 10, 50, 10 }, { 10, 50, 2 } } });
        // Both "$1" occurrences show the same altitude, because the engine replaces every
        // occurrence.
        texts.question = QStringLiteral("An aircraft descends from its cruising altitude of $1 m by $2%. By what "
                                        "percent must it climb from the new altitude to reach $1 m again? (Round "
                                        "if necessary.)");
        texts.after[0] = percent;
        break;
    case 65:
        setRanges(setup, 0, { { { 5, 25, 5 }, { 10, 58, 2 }, { 10, 110, 1 } } });
        setRanges(setup, 1, { { { 30, 50, 10 }, { 60, 100, 2 }, { 120, 200, 1 } } });
        texts.question = QStringLiteral("A student solved $1 of $2 exam tasks correctly. What percent of the tasks "
                                        "is that? (Round if necessary.)");
        texts.after[0] = percent;
        break;
    case 66:
        setRanges(setup, 0, { { { 10, 40, 10 }, { 10, 40, 5 }, { 10, 40, 1 } } });
        setRanges(setup, 1, { { { 80, 120, 10 }, { 80, 200, 5 }, { 80, 200, 1 } } });
        texts.question = QStringLiteral("A striker has a strike rate of $1%. How many goals does he score from $2 "
                                        "chances? (Round if necessary.)");
        break;
    case 67:
        setRanges(setup, 0, { { { 20, 50, 10 }, { 30, 75, 5 }, { 40, 99, 1 } } });
        setRanges(setup, 1, { { { 10, 40, 10 }, { 10, 48, 2 }, { 10, 48, 1 } } });
        setRanges(setup, 2, { { { 20, 50, 10 }, { 10, 48, 2 }, { 10, 48, 1 } } });
        texts.question = QStringLiteral("A boy gets $1 euros pocket money a month. He spends $2% of it on magazines "
                                        "and $3% on admission to the swimming pool. How many euros go into his "
                                        "piggy bank?");
        break;
    case 68:
        setRanges(setup, 0, { { { 5, 30, 5 }, { 4, 32, 2 }, { 4, 32, 1 } } });
        setRanges(setup, 1, { { { 1100, 1900, 100 }, { 1100, 2500, 50 }, { 1400, 2900, 10 } } });
        texts.question = QStringLiteral("$1% of the $2 employees of an airline work on board. How many of them do "
                                        "not work on board? (Round if necessary.)");
        break;
    default:
        setRanges(setup, 0, { { { 20, 60, 5 }, { 20, 70, 2 }, { 20, 70, 1 } } });
        setRanges(setup, 1, { { { 60, 80, 10 }, { 55, 90, 5 }, { 55, 95, 1 } } });
        texts.question = QStringLiteral("A trunk of $1 m length is sawn at $2% of its length. How long is the small "
                                        "part?");
        texts.after[0] = QStringLiteral("m");
        break;
    }
    return true;
}

bool TaSolvePercentage(TaAttempt& a)
{
    // Answers come from the raw drawn values, even where the rule rewrites the shown ones.
    const double d1 = a.drawn[0], d2 = a.drawn[1], d3 = a.drawn[2];
    double answer = 0;
    switch (a.setup.taskId) {
    case 60:
        answer = d1 / 100 * d2;
        break;
    case 61:
        // The computed part replaces "$1" and the drawn rate becomes the answer: 20 and 50 show
        // "What percent of 50 is 10?" with answer 20.
        a.values[0] = float(d1 / 100 * d2);
        answer = d1;
        break;
    case 62:
        // 20 and 80 show "20% of what is 16?" with answer 80.
        a.values[1] = float(d1 / 100 * d2);
        answer = d2;
        break;
    case 63:
        // 200 increased by 10% gives 220; case 64 decreases the same way.
        answer = (d2 / 100 + 1) * d1;
        break;
    case 64:
        answer = (1 - d2 / 100) * d1;
        break;
    case 56:
        // The shown price is the reduced one and the drawn price is the answer: 100 at 20% shows
        // 80 and expects 100.
        a.values[0] = float((1 - d2 / 100) * d1);
        answer = d1;
        break;
    case 57:
        // The answer is the mean of the two rates, weighted by the share of men: 10, 20 and 60
        // give 0.06 + 0.08, so 14.
        answer = (d1 / 100 * (d3 / 100) + d2 / 100 * (1 - d3 / 100)) * 100;
        break;
    case 58:
        // After the swap the answer reads the shown values: 6 and 4 become 4 and 6, and (6/4 - 1)
        // × 100 gives 50.
        if (d1 > d2)
            std::swap(a.values[0], a.values[1]); // the smaller number of tickets first
        answer = roundedTo((double(a.values[1]) / a.values[0] - 1) * 100, 0);
        break;
    case 59:
        // 10000 m down 20% is 8000 m; 10000/8000 - 1 gives 25.
        answer = roundedTo((d1 / (d1 - d1 * (d2 / 100)) - 1) * 100, 0);
        break;
    case 65:
        // This equals d1/d2 × 100: 15 of 40 gives 37.5, rounded to 38.
        answer = roundedTo((1 - (d2 - d1) / d2) * 100, 0);
        break;
    case 66:
        // 25% of 90 chances gives 22.5, rounded to 22.
        answer = roundedTo(d1 / 100 * d2, 0);
        break;
    case 67:
        // The money left is rounded to the cent: 40 euros with 10% and 20% spent leaves 28.
        answer = roundedTo((1 - d2 / 100 - d3 / 100) * d1, 2);
        break;
    case 68:
        answer = roundedTo((1 - d1 / 100) * d2, 0);
        break;
    case 69:
        // d2 is at least 55 in every degree, so the rest after the cut is the smaller part.
        answer = roundedTo((1 - d2 / 100) * d1, 2);
        break;
    default:
        // An unknown id leaves every solution unset.
        return true;
    }
    // Only box 0 is ever answered.
    a.solutions[0] = float(answer);
    return true;
}

} // namespace cv
