// Rule of three: a proportion or product equation with one number missing, and stories
// on direct and inverse proportions. The numbers come from the proportion pickers and
// are preset as fixed placeholder values.
#include "families/ta/TaGenerator.h"
#include "families/ta/TaPickers.h"

namespace cv {

namespace {

// One degree's range for the ratio picker: lower bound, upper bound and step.
struct StoryRange {
    float from, to, step;
};

// A story with its picker ranges. `direct` asks TaPickRatio for q[0] < q[2] and q[1] < q[3], and
// each range array is indexed by the clamped degree 0..2.
struct Story {
    int32 id;
    bool direct;
    std::array<StoryRange, 3> range1; // by degree
    std::array<StoryRange, 3> range2;
    const char* text;
};

// The stories by variant; the picker's values are scaled when they are written.
const Story kStories[] = {
    { 7, false, { { { 100, 1000, 40 }, { 1000, 2000, 40 }, { 1000, 2000, 4 } } },
        { { { 25, 150, 25 }, { 25, 150, 25 }, { 25, 150, 25 } } },
        "A tank holds enough water to fill $2 bottles of $3 l each. How many bottles of $1 l each can "
        "be filled with it instead?" },
    { 8, true, { { { 32, 80, 4 }, { 60, 152, 4 }, { 60, 200, 2 } } }, { { { 5, 12, 1 }, { 5, 15, 1 }, { 4, 16, 1 } } },
        "While a car needs $4 l of gas, a motorbike needs $2 l for the same distance. How many liters does the "
        "car need if both together have a total consumption of $5 l." },
    { 9, false, { { { 10, 40, 2 }, { 20, 80, 2 }, { 24, 84, 1 } } }, { { { 6, 22, 2 }, { 10, 32, 2 }, { 14, 36, 1 } } },
        "The $2 survivors of a plane crash have water for $1 days. How many days would the water last for $4 "
        "persons?" },
    { 10, false, { { { 20, 60, 4 }, { 30, 80, 2 }, { 40, 140, 1 } } }, { { { 2, 8, 2 }, { 4, 12, 1 }, { 4, 16, 1 } } },
        "An alloy consists of $2 parts titanium and $4 parts aluminium. How many kilograms of titanium are in $5 "
        "kg of the alloy?" },
    { 11, true, { { { 8, 36, 2 }, { 12, 48, 2 }, { 12, 60, 1 } } }, { { { 6, 34, 2 }, { 18, 42, 2 }, { 16, 48, 1 } } },
        "For unloading and reloading of a cargo plane are $1 hours available. $4 workers can do it in exactly "
        "that time. How many workers could be saved if they have $3 hours for doing their job?" },
    { 12, false, { { { 8, 30, 2 }, { 12, 80, 2 }, { 30, 100, 1 } } },
        { { { 20, 100, 5 }, { 30, 120, 5 }, { 30, 150, 2.5f } } },
        "A carton of $3 bolts costs $2 euros. How many euros do $1 bolts cost?" },
    { 13, true, { { { 30, 120, 5 }, { 40, 140, 2 }, { 40, 160, 1 } } }, { { { 4, 16, 2 }, { 4, 20, 2 }, { 4, 24, 1 } } },
        "A workpiece is drawn on a plan at the scale 1:$4, where it is $1 cm long. How many centimeters long is "
        "a model of it built at the scale 1:$2?" },
    { 14, false, { { { 10, 100, 20 }, { 20, 200, 5 }, { 60, 260, 2.5f } } },
        { { { 20, 100, 20 }, { 30, 160, 10 }, { 60, 200, 10 } } },
        "A wheel turns $1 times. How often does a second wheel turn that is driven by it at the ratio $4:$2?" },
    { 15, true, { { { 500, 4000, 500 }, { 400, 6000, 100 }, { 1000, 5000, 50 } } },
        { { { 30, 90, 10 }, { 30, 120, 5 }, { 60, 120, 4 } } },
        "Of two gear wheels the small one turns $2 times while the big one turns $4 times. How often does the "
        "small wheel turn while the big one turns $3 times?" },
    { 16, false, { { { 20, 80, 5 }, { 20, 80, 2 }, { 46, 90, 1 } } }, { { { 6, 30, 2 }, { 6, 30, 1 }, { 22, 44, 1 } } },
        "$3 kg of fruit cost $2 euros. How many kilograms of the fruit do you get for $4 euros?" },
    { 17, false, { { { 2, 10, 1 }, { 3, 20, 1 }, { 5, 50, 1 } } }, { { { 20, 60, 10 }, { 15, 100, 5 }, { 25, 200, 5 } } },
        "$1 labourers build three walls in $2 workdays. How many labourers are needed for the same work in $4 "
        "days?" },
};

// Writes the value as the lower bound of one placeholder's range at this degree. Both setups pair
// this with fixedValues.
void fix(TaTaskSetup& setup, int index, int16 level, double value)
{
    setup.params[std::size_t(index)].stage[std::size_t(level)].min = float(value);
}

} // namespace

bool TaSetupRuleOfThree(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level)
{
    // Clamped so that the per-degree arrays below are always indexed within 0..2.
    level = std::clamp<int16>(level, 0, 2);
    if (setup.type == TaCalculation) {
        // Variant 0..7 picks one template and one row of `order`. Variants 0..3 are proportions
        // and 4..7 are products.
        setup.variant = TaRandomInteger(random, 0, 7);
        const std::array<int32, 3> to { 20, 90, 150 };
        int32 upper = to[std::size_t(level)];
        // The ranges by degree are 8..20, 16..90 and 70..150, all under 1000 numbers wide, so the
        // picker does not cut them.
        const TaQuadruple p = TaPickProductPairs(random, std::array<int32, 3> { 8, 16, 70 }[std::size_t(level)], upper);
        // Which picked value each placeholder shows, by variant; $4 replaces the "?".
        static const std::array<std::array<int, 4>, 8> order { { { 1, 2, 3, 0 }, { 1, 2, 0, 3 }, { 2, 1, 3, 0 },
            { 0, 1, 2, 3 }, { 3, 2, 1, 0 }, { 1, 0, 2, 3 }, { 2, 1, 0, 3 }, { 1, 3, 2, 0 } } };
        static const char* const templates[] = { "$1 : $2 = $3 : ?", "$1 : $2 = ? : $3", "$1 : ? = $2 : $3",
            "? : $1 = $2 : $3", "$1 \u00d7 $2 = $3 \u00d7 ?", "$1 \u00d7 $2 = ? \u00d7 $3", "$1 \u00d7 ? = $2 \u00d7 $3",
            "? \u00d7 $1 = $2 \u00d7 $3" };
        // Placeholder n gets p[order[variant][n]], and the fourth is the hidden answer. Example p
        // = {15, 8, 12, 10}, variant 0: $1 8, $2 12, $3 10, so "8 : 12 = 10 : ?" has answer 15.
        // Variant 4 shows "10 × 12 = 8 × ?", also 15.
        for (int n = 0; n < 4; ++n)
            fix(setup, n, level, p[std::size_t(order[std::size_t(setup.variant)][std::size_t(n)])]);
        setup.fixedValues = true;
        // Four values are fixed although the template shows three. The fourth is read back as the
        // solution.
        setup.paramCount = 4;
        texts.question = QString::fromUtf8(templates[setup.variant]);
        return true;
    }
    if (setup.type != TaStory)
        return false;
    // One of the eleven stories, ids 7 to 17 in table order.
    setup.variant = TaRandomInteger(random, 0, 10);
    const Story& story = kStories[setup.variant];
    setup.taskId = story.id;
    const StoryRange r1 = story.range1[std::size_t(level)], r2 = story.range2[std::size_t(level)];
    float to1 = r1.to, to2 = r2.to;
    // For direct stories the picker orders the values so that q[0] : q[2] = q[1] : q[3]. Otherwise
    // the quadruple only keeps q[0] x q[1] = q[2] x q[3], an inverse proportion.
    const TaQuadruple p = TaPickRatio(random, r1.from, to1, r2.from, to2, r1.step, r2.step, story.direct);
    // By default $1..$4 show p[0]..p[3]. The switch rescales picker values where a story needs
    // decimals or other units.
    std::array<double, 5> shown { p[0], p[1], p[2], p[3], 0 };
    setup.paramCount = 4;
    switch (story.id) {
    case 7:
        shown = { p[1] / 100, p[2], p[3] / 100, p[0], 0 };
        break;
    case 8:
    case 10:
        // Stories 8 and 10 also show $5 = p[0] + p[2], a total split in proportion. Example p =
        // {12, 8, 15, 10} in story 8: car and motorbike use $4 : $2 = 10 : 8, the total $5 is 27,
        // and the car's share is $3 = 15.
        shown[4] = p[0] + p[2];
        setup.paramCount = 5;
        break;
    case 12:
        shown = { p[0], p[1] / 10, p[2], p[3] / 10, 0 };
        // p[1] / 10 and p[3] / 10 can carry two decimals; at the hardest degree, 32.5 / 10 gives
        // 3.25.
        setup.params[1].decimals = 2;
        setup.params[3].decimals = 2;
        break;
    case 14:
        shown = { p[0] * 100, p[1] / 10, p[2] * 100, p[3] / 10, 0 };
        break;
    case 16:
        shown = { p[0] / 10, p[1], p[2] / 10, p[3], 0 };
        break;
    case 17:
        shown = { p[0], p[1] / 10, p[2], p[3] / 10, 0 };
        break;
    default:
        break;
    }
    // Only paramCount placeholders are fixed: four, or five for stories 8 and 10.
    for (int n = 0; n < setup.paramCount; ++n)
        fix(setup, n, level, shown[std::size_t(n)]);
    setup.fixedValues = true;
    texts.question = QString::fromLatin1(story.text);
    return true;
}

bool TaSolveRuleOfThree(TaAttempt& a)
{
    // z[n] stands for placeholder $(n+1). Except for story 11, each answer is the one placeholder
    // that the story text does not show.
    const auto& z = a.drawn;
    switch (a.setup.taskId) {
    case 8:
    case 9:
    case 10:
    case 13:
    case 14:
    case 17:
        a.solutions[0] = z[2];
        break;
    case 11:
        // $4 workers finish in $1 hours. With $3 hours, $4 x $1 / $3 = $2 workers are needed, so
        // $4 - $2 are saved.
        a.solutions[0] = z[3] - z[1];
        break;
    case 15:
    case 16:
        a.solutions[0] = z[0];
        break;
    default: // 7, 12 and the calculation problems
        a.solutions[0] = z[3];
        break;
    }
    return true;
}

} // namespace cv
