// Areas: unit conversions, rectangles and squares, and stories on tiles, pipes, a roof,
// two cubes and a triangle.
#include "families/ta/TaGenerator.h"
#include "families/ta/TaUnits.h"

#include <cmath>

namespace cv {

namespace {

using Ranges = std::array<TaRange, 3>;

// Sets the three stage ranges of parameter `index`.
void setRanges(TaTaskSetup& setup, int index, Ranges ranges) { setup.params[std::size_t(index)].stage = ranges; }

// Rounds up unless the quotient lies less than 0.0001 above a whole number.
double roundUp(double quotient) { return std::floor(quotient + 0.9999); }

} // namespace

// For a calculation task, picks one of five conversion or rectangle tasks; for a story task, one
// of seven. In both cases it sets the parameter ranges, the question with its $n places and any
// answer labels. Any other task type returns false and changes nothing.
bool TaSetupArea(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16)
{
    const Ranges steps12 { { { 1, 2 }, { 2, 3 }, { 2, 5 } } };
    if (setup.type == TaCalculation) {
        setup.variant = TaRandomInteger(random, 0, 4);
        // Task ids run from the variant plus 46; the default case covers id 50.
        setup.taskId = 46 + setup.variant;
        switch (setup.taskId) {
        case 46:
            setRanges(setup, 0, { { { 1, 9 }, { 10, 99 }, { 10, 999 } } });
            setRanges(setup, 1, steps12);
            texts.question = QStringLiteral("How much $3 are $1 $2?");
            break;
        case 47:
            setRanges(setup, 0, { { { 1, 100 }, { 10, 100, 5 }, { 100, 980, 20 } } });
            setRanges(setup, 1, steps12);
            texts.question = QStringLiteral("How much $2 are $1 $3?");
            break;
        case 48:
            setRanges(setup, 0, { { { 2, 10 }, { 4, 30 }, { 8, 60 } } });
            setRanges(setup, 1, { { { 2, 10 }, { 4, 30 }, { 8, 60 } } });
            setRanges(setup, 2, { { { 1, 2 }, { 1, 2 }, { 2, 3 } } });
            setRanges(setup, 3, { { { 2, 3 }, { 2, 6 }, { 3, 6 } } });
            texts.question = QStringLiteral("How much $4 has a rectangle which is $1 $3 long and $2 $3 wide?");
            break;
        case 49:
            setRanges(setup, 0, { { { 2, 10 }, { 4, 20 }, { 8, 31 } } });
            setRanges(setup, 1, { { { 2, 10 }, { 4, 20 }, { 8, 31 } } });
            setRanges(setup, 2, { { { 1, 2 }, { 1, 2 }, { 1, 2 } } });
            setRanges(setup, 3, { { { 2, 3 }, { 2, 6 }, { 2, 6 } } });
            texts.question = QStringLiteral("How wide ($3) is a rectangle with a surface of $2 $4 and a length of $1 $3?");
            break;
        default:
            setRanges(setup, 0, { { { 3, 10 }, { 6, 20 }, { 11, 30 } } });
            setRanges(setup, 1, { { { 0, 3 }, { 0, 3 }, { 0, 3 } } });
            texts.question = QStringLiteral("How long ($2) is the side of a quadrat with $1 $2\u00b2?");
            break;
        }
        return true;
    }
    if (setup.type != TaStory)
        return false;
    setup.variant = TaRandomInteger(random, 0, 6);
    // The story variant indexes this table of seven ids; the default case covers 84.
    static const int32 ids[] = { 34, 35, 36, 37, 78, 81, 84 };
    setup.taskId = ids[setup.variant];
    const QString cm = QStringLiteral("cm");
    switch (setup.taskId) {
    case 34:
        setRanges(setup, 0, { { { 3, 9 }, { 6, 24 }, { 6, 32 } } });
        setRanges(setup, 1, { { { 3, 9 }, { 6, 24 }, { 6, 32 } } });
        setRanges(setup, 2, { { { 50 }, { 20, 80, 20 }, { 30, 90, 10 } } });
        // This task uses three parameters.
        setup.paramCount = 3;
        texts.question = QStringLiteral("An area having a size of $1 x $2 meters has to be tiled. The tiles are "
                                        "quadratic and have a length of $3 cm. How many tiles are required?   "
                                        "(round up if necessary)");
        break;
    case 35:
        setRanges(setup, 0, { { { 3, 6 }, { 5, 20 }, { 15, 30 } } });
        texts.question = QStringLiteral("A pool is filled through a pipe. How many times faster could it be filled "
                                        "if the radius of the pipe were $1 times as big?");
        texts.after[0] = QStringLiteral("times faster");
        break;
    case 36:
        setRanges(setup, 0, { { { 20, 40, 10 }, { 20, 100, 10 }, { 60, 200, 10 } } });
        setRanges(setup, 1, { { { 4, 6, 1 }, { 4, 8, 2 }, { 10, 16, 2 } } });
        setRanges(setup, 2, { { { 1, 2 }, { 2, 4, 2 }, { 2, 8, 2 } } });
        // The first parameter is shown as a clock time, as the question asks for hours:minutes.
        setup.params[0].asClockTime = true;
        texts.question = QStringLiteral("A pipe with a diameter of $3 cm fills a pool within $1 (hours:minutes). How "
                                        "many minutes would a pipe with a diameter of $2 cm need? (Round if "
                                        "necessary.)");
        texts.after[0] = QStringLiteral("min.");
        break;
    case 37:
        setRanges(setup, 0, { { { 8 }, { 16 }, { 12, 22, 2 } } });
        setRanges(setup, 1, { { { 11 }, { 22 }, { 22, 28 } } });
        texts.question = QStringLiteral("A house has the shape of a cube with an edge of $1 m. It carries a saddle "
                                        "roof whose ridge is $2 m above the ground. How big is the surface of the "
                                        "roof? (Round if necessary.)");
        texts.after[0] = QStringLiteral("m\u00b2");
        break;
    case 78:
        setRanges(setup, 0, { { { 25, 100, 25 }, { 20, 100, 10 }, { 20, 100, 2 } } });
        setRanges(setup, 1, { { { 50, 150, 25 }, { 40, 150, 10 }, { 40, 150, 2 } } });
        setRanges(setup, 2, { { { 1200, 2400, 200 }, { 1200, 2600, 100 }, { 1200, 2800, 20 } } });
        setRanges(setup, 3, { { { 800, 1600, 200 }, { 800, 1800, 100 }, { 800, 2000, 20 } } });
        texts.question = QStringLiteral("The floor of the pilots' lounge of an airport is $3 m long and $4 m wide. It "
                                        "is covered with tiles of $1 x $2 cm. How many tiles are needed? (Round up "
                                        "if necessary.)");
        break;
    case 81:
        setRanges(setup, 0, { { { 40, 80, 10 }, { 50, 120, 2 }, { 50, 150, 1 } } });
        setRanges(setup, 1, { { { 5, 20, 5 }, { 4, 12, 2 }, { 4, 16, 1 } } });
        texts.question = QStringLiteral("The surfaces of two cubes differ by $1 cm\u00b2 and their edges by $2 cm. How "
                                        "long are the edges of the two cubes?");
        texts.before[0] = QStringLiteral("small dice:");
        texts.after[0] = cm;
        texts.before[1] = QStringLiteral("big size:");
        texts.after[1] = cm;
        break;
    default:
        setRanges(setup, 0, { { { 4, 6 }, { 4, 10 }, { 8, 20 } } });
        setRanges(setup, 1, { { { 1 }, { 1, 3 }, { 2, 6 } } });
        setRanges(setup, 2, { { { 3, 5 }, { 3, 8 }, { 6, 16 } } });
        setRanges(setup, 3, { { { 1 }, { 1, 3 }, { 2, 5 } } });
        // This task uses five parameters; the fifth value is set when the task is solved.
        setup.paramCount = 5;
        texts.question = QStringLiteral(
            "There is a triangle with the side length a and the height h which is perpendicular to a. If side a would "
            "be $2 cm longer and height h $4 cm longer, the surface of the triangle gets $1 cm\u00b2 bigger. But if "
            "the height h would be $5 cm longer and the side a would be $2 cm shorter, the surface gets $3 cm\u00b2 "
            "bigger. How long are the side a and the height h?");
        texts.before[0] = QStringLiteral("side a:");
        texts.after[0] = cm;
        texts.before[1] = QStringLiteral("height h:");
        texts.after[1] = cm;
        break;
    }
    return true;
}

// Works out the solutions and derived shown values of the task from the drawn numbers, replacing
// unit placeholders in the question where needed. It returns false only when a triangle draw gives
// no growing area.
bool TaSolveArea(TaAttempt& a)
{
    const double w1 = a.drawn[0], w2 = a.drawn[1], w3 = a.drawn[2], w4 = a.drawn[3];
    QString& question = a.texts.question;
    switch (a.setup.taskId) {
    case 34:
        // Tiles come from the area in square metres over the tile side in metres, squared. 4 x 6 m
        // with 50 cm tiles gives 24 / 0.25 = 96; with 30 cm tiles, 24 / 0.09 = 266.7 rounds up to
        // 267.
        a.solutions[0] = float(roundUp(w1 * w2 / std::pow(w3 / 100, 2)));
        break;
    case 35:
        // The flow grows with the radius squared, so a radius 3 times as big fills 9 times faster.
        a.solutions[0] = float(w1 * w1);
        break;
    case 36: {
        // The answer is the first draw over ten. The first value is worked back from it, since
        // time grows as one over the diameter squared. With w1 = 30, w2 = 4 and w3 = 2: answer 3,
        // first value 3 x 4 / 1 = 12.
        const double t = w1 / 10;
        a.values[0] = float(t * std::pow(w2 / 2, 2) / std::pow(w3 / 2, 2));
        a.solutions[0] = float(t);
        break;
    }
    case 37: {
        // Each roof face has a slope of sqrt((ridge - edge)^2 + (edge/2)^2) and is an edge long.
        // Edge 8 and ridge 11 give sqrt(9 + 16) = 5, so the roof is 2 x 5 x 8 = 80.
        const double face = std::sqrt(std::pow(w2 - w1, 2) + std::pow(w1 / 2, 2));
        a.solutions[0] = float(std::nearbyint(2 * face * w1));
        break;
    }
    case 46:
    case 47: {
        // Without a random source the task is left unsolved but still counts as done.
        if (!a.random)
            return true;
        const TaConversion c = TaAreaConvertRandom(*a.random, int32(w1), int32(w2));
        question.replace(QStringLiteral("$2"), c.unit);
        question.replace(QStringLiteral("$3"), c.targetUnit);
        if (a.setup.taskId == 46) {
            a.solutions[0] = float(c.result);
        } else {
            a.values[0] = float(c.result);
            a.solutions[0] = float(c.value);
        }
        break;
    }
    case 48:
    case 49: {
        // The product of the two sides is converted between the drawn units. The trailing square
        // sign is removed so $3 reads as a length unit.
        const TaConversion c = TaAreaConvert(int32(w1 * w2), int16(w4), int16(w3));
        QString unit = c.unit;
        if (unit.endsWith(QChar(0x00b2)))
            unit.chop(1);
        question.replace(QStringLiteral("$3"), unit);
        question.replace(QStringLiteral("$4"), c.targetUnit);
        // Case 48 asks for the area; case 49 shows the area as the second value and asks for the
        // drawn width.
        const float area = c.resultText.toFloat();
        if (a.setup.taskId == 48) {
            a.solutions[0] = area;
        } else {
            a.values[1] = area;
            a.solutions[0] = float(w2);
        }
        break;
    }
    case 50:
        // The square's area is shown and its side is the answer, in the unit drawn as the second
        // parameter.
        a.values[0] = float(w1 * w1);
        question.replace(QStringLiteral("$2"), TaAreaUnitBase(int16(w2)));
        a.solutions[0] = float(w1);
        break;
    case 78:
        a.values[2] = float(w3 / 100);
        a.values[3] = float(w4 / 100);
        // The floor sizes are drawn in centimetres and shown in metres. 1200 x 800 cm with 25 x 50
        // cm tiles gives 960000 / 1250 = 768.
        a.solutions[0] = float(roundUp(w3 * w4 / (w1 * w2)));
        break;
    case 81:
        // The surface difference is 6((w1 + w2)^2 - w1^2). w1 = 40 and w2 = 5 give 6 x (2025 -
        // 1600) = 2550, with answers 40 and 45.
        a.values[0] = float(6 * (std::pow(w1 + w2, 2) - w1 * w1));
        a.solutions[0] = float(w1);
        a.solutions[1] = float(w1 + w2);
        break;
    case 84: {
        // The larger draw becomes side a. Side 4, height 3, w2 = 3 and w4 = 1 give a second area
        // of 1 x 5 / 2 = 2.5, below 6, so the draw is rejected; the fifth shown value is twice w4.
        const double side = std::max(w1, w3), height = std::min(w1, w3);
        const double a0 = side * height / 2;
        const double a1 = (side + w2) * (height + w4) / 2;
        const double a2 = (side - w2) * (height + 2 * w4) / 2;
        if (a1 - a0 <= 0 || a2 - a0 <= 0)
            return false; // draw the whole task again
        a.values[0] = float(a1 - a0);
        a.values[2] = float(a2 - a0);
        a.values[4] = float(2 * w4);
        a.solutions[0] = float(side);
        a.solutions[1] = float(height);
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace cv
