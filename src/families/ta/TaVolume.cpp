// Volumes: unit conversions, cuboids and cubes, and stories on cubes, rain, a pyramid of
// cubes, an aquarium and a pyramid.
#include "families/ta/TaGenerator.h"
#include "families/ta/TaUnits.h"

#include <cmath>

namespace cv {

namespace {

using Ranges = std::array<TaRange, 3>;

// Sets all three stage ranges of one parameter together; parameters are addressed by their
// zero-based slot.
void setRanges(TaTaskSetup& setup, int index, Ranges ranges) { setup.params[std::size_t(index)].stage = ranges; }

} // namespace

// Picks a variant, its task id, the parameter ranges and the question with its $n placeholders;
// TaSolveVolume later fills placeholders and solutions for the same id. Any type other than
// calculation or story returns false.
bool TaSetupVolume(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16)
{
    const Ranges lengths { { { 2, 10 }, { 4, 30 }, { 8, 60 } } };
    const Ranges edges { { { 3, 6 }, { 4, 15 }, { 20, 30 } } };
    // Indices into the length units mm, cm, dm, m.
    const Ranges lengthUnits { { { 0, 3 }, { 0, 3 }, { 0, 3 } } };
    if (setup.type == TaCalculation) {
        // Variants 0 to 4 map to ids 51 to 55; id 55 is handled by the default branch.
        setup.variant = TaRandomInteger(random, 0, 4);
        setup.taskId = 51 + setup.variant;
        switch (setup.taskId) {
        case 51:
            setRanges(setup, 0, { { { 1, 9 }, { 10, 99 }, { 10, 999 } } });
            // Parameter 1 is the step count handed to TaVolumeConvertRandom, which also draws the
            // starting unit.
            setRanges(setup, 1, { { { 1, 2 }, { 2, 3 }, { 2, 3 } } });
            texts.question = QStringLiteral("How much $3 are $1 $2?");
            break;
        case 52:
            setRanges(setup, 0, { { { 1, 100 }, { 10, 100, 5 }, { 100, 980, 20 } } });
            setRanges(setup, 1, { { { 1, 2 }, { 2, 3 }, { 2, 3 } } });
            texts.question = QStringLiteral("How much $2 are $1 $3?");
            break;
        case 53:
            setRanges(setup, 0, lengths);
            setRanges(setup, 1, lengths);
            // Parameter 2 is the number of conversion steps and parameter 3 the volume unit index
            // (2 dm³, 3 m³); at the last stage m³ is always converted two or three steps down, to
            // cm³ or mm³.
            setRanges(setup, 2, { { { 0, 1 }, { 1, 2 }, { 2, 3 } } });
            setRanges(setup, 3, { { { 2, 3 }, { 2, 3 }, { 3 } } });
            setRanges(setup, 4, lengths);
            // Five parameters here, since length, width, steps, unit and height are all drawn.
            setup.paramCount = 5;
            texts.question = QStringLiteral("How much $4 has a cuboid which is $1 $3 long, $2 $3 wide and $5 $3 high?");
            break;
        case 54:
            setRanges(setup, 0, lengths);
            setRanges(setup, 1, lengths);
            setRanges(setup, 2, { { { 0, 1 }, { 1, 2 }, { 1, 2 } } });
            setRanges(setup, 3, { { { 2, 3 }, { 2, 3 }, { 2, 3 } } });
            setRanges(setup, 4, lengths);
            setup.paramCount = 5;
            // The cuboid is given by its volume.
            texts.question = QStringLiteral(
                "How wide ($3) is a cuboid with a volume of $2 $4, a length of $1 $3 and a height of $5 $3?");
            break;
        default:
            setRanges(setup, 0, edges);
            setRanges(setup, 1, lengthUnits);
            // Id 55: parameter 0 is the edge, parameter 1 an index into the length units.
            texts.question = QStringLiteral("How long ($2) is an edge of a dice with $1 $2\u00b3?");
            break;
        }
        return true;
    }
    if (setup.type != TaStory)
        return false;
    // Variants 0 to 6 index the seven ids of the table.
    setup.variant = TaRandomInteger(random, 0, 6);
    static const int32 ids[] = { 38, 39, 40, 74, 75, 76, 77 };
    setup.taskId = ids[setup.variant];
    switch (setup.taskId) {
    case 38:
        setRanges(setup, 0, { { { 2, 3 }, { 2, 5 }, { 2, 6 } } });
        setRanges(setup, 1, { { { 1, 4 }, { 3, 7 }, { 4, 9 } } });
        setRanges(setup, 2, { { { 4, 8 }, { 6, 20 }, { 12, 32 } } });
        texts.question = QStringLiteral("A dice has an edge length of $1 cm and has a weight of $3 g. How many grams "
                                        "would have a dice made of same material with an edge length of $2 cm?");
        texts.after[0] = QStringLiteral("g");
        break;
    case 39:
        setRanges(setup, 0, { { { 2, 8 }, { 5, 20 }, { 11, 30 } } });
        setRanges(setup, 1, { { { 40, 100, 20 }, { 40, 160, 2 }, { 60, 300, 1 } } });
        texts.question = QStringLiteral("Rainfall is measured in millimeters. How many liters of water fall on an "
                                        "area of $2 m\u00b2 at a rainfall of $1 mm?");
        texts.after[0] = QStringLiteral("l");
        break;
    case 40:
        setRanges(setup, 0, { { { 1, 2 }, { 1, 5 }, { 2, 6 } } });
        setRanges(setup, 1, { { { 2, 5 }, { 4, 8 }, { 6, 12 } } });
        texts.question = QStringLiteral("A pyramid is built of cubes with a side length of $1 cm in $2 layers. The "
                                        "top layer is one cube, and each layer below has one cube more along each "
                                        "side. What is the volume of the pyramid?");
        texts.after[0] = QStringLiteral("cm\u00b3");
        break;
    case 74:
        setRanges(setup, 0, edges);
        setRanges(setup, 1, lengthUnits);
        texts.question = QStringLiteral("One face of a cube measures $1 $2\u00b2. What is the volume of the cube?");
        texts.after[0] = QStringLiteral("$2\u00b3");
        break;
    case 75:
        setRanges(setup, 0, edges);
        setRanges(setup, 1, lengthUnits);
        texts.question = QStringLiteral("A cube has a volume of $1 $2\u00b3. What is the surface of the cube?");
        texts.after[0] = QStringLiteral("$2\u00b2");
        break;
    case 76:
        setRanges(setup, 0, { { { 100, 200, 50 }, { 120, 240, 20 }, { 120, 240, 10 } } });
        setRanges(setup, 1, { { { 60, 100, 20 }, { 50, 150, 10 }, { 50, 150, 2 } } });
        setRanges(setup, 2, { { { 20, 60, 20 }, { 40, 80, 5 }, { 40, 80, 5 } } });
        setRanges(setup, 3, { { { 20 }, { 2, 20, 2 }, { 2, 20, 2 } } });
        texts.question = QStringLiteral("An aquarium has a width of $1 dm, a height of $2 m and a deepness of $3 cm. "
                                        "Now it is filled with water until there are still missing $4 cm to the "
                                        "top. How many liters are required?");
        texts.after[0] = QStringLiteral("l");
        break;
    default:
        setRanges(setup, 0, { { { 90, 210, 30 }, { 120, 240, 30 }, { 120, 240, 6 } } });
        setRanges(setup, 1, { { { 60, 150, 30 }, { 90, 180, 15 }, { 90, 180, 6 } } });
        texts.question = QStringLiteral("A pyramid stands on a square base with a side of $1 m and is $2 m high. What "
                                        "is its volume? (Round to whole cubic meters if necessary.)");
        texts.after[0] = QStringLiteral("m\u00b3");
        break;
    }
    return true;
}

bool TaSolveVolume(TaAttempt& a)
{
    // The drawn parameters in slot order: w1 is slot 0, up to w5 for slot 4.
    const double w1 = a.drawn[0], w2 = a.drawn[1], w3 = a.drawn[2], w4 = a.drawn[3], w5 = a.drawn[4];
    QString& question = a.texts.question;
    switch (a.setup.taskId) {
    case 38:
        // The first dice gets edge w1·w2 and weight w3·w1³, so the smaller dice with edge w2
        // weighs w3: with w1 2, w2 3 and w3 5, a 6 cm dice of 40 g gives 5 g for the 3 cm one.
        a.values[0] = float(w1 * w2);
        a.values[2] = float(w3 * std::pow(double(a.values[0]) / w2, 3));
        a.solutions[0] = float(w3);
        break;
    case 39:
        // One millimeter of rain on one square meter is one liter, so the liters are millimeters
        // times square meters: 5 mm on 60 m² give 300 l.
        a.solutions[0] = float(w1 * w2);
        break;
    case 40: {
        double sum = 0;
        // Layer k from the top holds k·k cubes of w1³ each: edge 2 cm and 3 layers give 8·(1+4+9)
        // = 112 cm³.
        for (int k = 1; k <= int(w2); ++k)
            sum += w1 * w1 * w1 * k * k;
        a.solutions[0] = float(sum);
        break;
    }
    case 51:
    case 52: {
        if (!a.random)
            return true;
        const TaConversion c = TaVolumeConvertRandom(*a.random, int32(w1), int32(w2));
        question.replace(QStringLiteral("$2"), c.unit);
        question.replace(QStringLiteral("$3"), c.targetUnit);
        // Id 51 asks for the converted amount; id 52 shows the converted result in slot 0 and asks
        // for the original value: 5 m³ two steps down is 5000000 cm³, so 52 asks how many m³ are
        // 5000000 cm³, answer 5.
        if (a.setup.taskId == 51) {
            a.solutions[0] = float(c.result);
        } else {
            a.values[0] = float(c.result);
            a.solutions[0] = float(c.value);
        }
        break;
    }
    case 53:
    case 54: {
        // The volume is length times width times height in the unit's cube, then converted w3
        // steps down from unit w4: 2, 3 and 4 dm with one step give 24 dm³, that is 24000 cm³.
        const TaConversion c = TaVolumeConvert(int32(int32(w1 * w2) * w5), int16(w4), int16(w3));
        QString unit = c.unit;
        // The volume unit's name ends in ³; without it the same name serves as the length unit in
        // $3.
        if (unit.endsWith(QChar(0x00b3)))
            unit.chop(1);
        question.replace(QStringLiteral("$3"), unit);
        question.replace(QStringLiteral("$4"), c.targetUnit);
        const float volume = c.resultText.toFloat();
        if (a.setup.taskId == 53) {
            a.solutions[0] = volume;
        } else {
            // Id 54 shows the volume in slot 1 and asks for the width w2.
            a.values[1] = volume;
            a.solutions[0] = float(w2);
        }
        break;
    }
    case 55:
        // Id 55 shows the volume w1³ and asks for the edge w1.
        a.values[0] = float(w1 * w1 * w1);
        question.replace(QStringLiteral("$2"), TaLengthUnitName(int16(w2)));
        a.solutions[0] = float(w1);
        break;
    case 74:
    case 75: {
        const QString length = TaLengthUnitName(int16(w2));
        question.replace(QStringLiteral("$2"), length);
        // The answer label ("$2³" or "$2²") gets the same length unit as the question.
        a.texts.after[0].replace(QStringLiteral("$2"), length);
        if (a.setup.taskId == 74) {
            a.values[0] = float(w1 * w1);
            a.solutions[0] = float(w1 * w1 * w1);
        } else {
            a.values[0] = float(w1 * w1 * w1);
            a.solutions[0] = float(6 * w1 * w1);
        }
        break;
    }
    case 76:
        // Width and height are drawn in centimeters and shown in dm and m; the water height is the
        // height minus the gap w4, and cm³ divided by 1000 give liters: 120, 60, 40 and 20 give
        // 40·120·40/1000 = 192 l.
        a.values[0] = float(w1 / 10);
        a.values[1] = float(w2 / 100);
        a.solutions[0] = float((w2 - w4) * w1 * w3 / 1000);
        break;
    case 77:
        // Pyramid volume: a third of the base area times the height.
        a.solutions[0] = float(1.0 / 3 * w1 * w1 * w2);
        break;
    // Any other id leaves the solutions as they are.
    default:
        break;
    }
    return true;
}

} // namespace cv
