// Equations: story problems built backwards from the values to be found, so that the
// answers come out whole (or in cents where the story says so).
#include "families/ta/TaGenerator.h"
#include "families/ta/TaPickers.h"

#include <cmath>

namespace cv {

namespace {

using Ranges = std::array<TaRange, 3>;

// Replaces all three per-level ranges of one parameter at once. The array position is the level,
// which TaSetupEquations clamps to 0..2 before anything indexes by it.
void setRanges(TaTaskSetup& setup, int index, Ranges ranges) { setup.params[std::size_t(index)].stage = ranges; }

// Compares exactly with the floor, so a division result such as 19.999999 counts as not whole.
// Cases 79 and 82 use this to turn down draws whose people or minutes would not come out whole.
bool isWhole(double value) { return value == std::floor(value); }

float roundedTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The value is narrowed to float first, so rounding acts on the single-precision number the
    // answer is stored as, not on the extra digits of the double.
    return float(std::nearbyint(double(float(value)) * scale) / scale);
}

} // namespace

// Returns 0 for any value whose magnitude is above 12, because 13! (6227020800) no longer fits a
// signed 32-bit result. The values 0 and 1, and negatives down to -12, skip the loop and give 1.
// Example: 5 multiplies 2*3*4*5 to 120.
int32 TaFactorial(int16 value)
{
    if (std::abs(int(value)) > 12)
        return 0;
    int32 product = 1;
    for (int k = 2; k <= value; ++k)
        product *= k;
    return product;
}

// Recognises only the exact strings 1/2 through 1/20. The table starts at halves, hence words[d -
// 2]: 1/4 gives index 2, one quarter. Anything else, such as 2/3, 1/21 or text with spaces, gives
// an empty string.
QString TaFractionInWords(const QString& fraction)
{
    static const char* const words[] = { "one half", "one third", "one quarter", "one fifth", "one sixth",
        "one seventh", "one eighth", "one ninth", "one tenth", "one eleventh", "one twelfth", "one thirteenth",
        "one fourteenth", "one fifteenth", "one sixteenth", "one seventeenth", "one eighteenth", "one nineteenth",
        "one twentieth" };
    for (int d = 2; d <= 20; ++d) {
        if (fraction == QStringLiteral("1/") + QString::number(d))
            return QString::fromLatin1(words[d - 2]);
    }
    return QString();
}

// Fills ranges, flags and question text for one of sixteen equation tasks picked at random. It
// returns false for any type other than calculation or story, and calculation is turned into story
// first. Each case also sets how many parameters and answer labels the task needs.
bool TaSetupEquations(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level)
{
    // Clamping keeps level a valid index into the three-entry range arrays; case 25 indexes them
    // directly with it.
    level = std::clamp<int16>(level, 0, 2);
    if (setup.type == TaCalculation)
        setup.type = TaStory; // the topic has story problems only
    if (setup.type != TaStory)
        return false;
    // The variant indexes the 16-entry id table below, so the drawn number has to stay within
    // 0..15.
    setup.variant = TaRandomInteger(random, 0, 15);
    static const int32 ids[] = { 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 79, 80, 82, 83, 85 };
    setup.taskId = ids[setup.variant];
    // In tasks 18 and 19, ages1 is the age gap and ages2 the age of Max or Sandra. The smallest
    // ages2 minus the largest ages1 stays positive at each level (9, 6 and 6), so the cousin in
    // task 19 is never younger than six.
    const Ranges ages1 { { { 2, 5 }, { 6, 12 }, { 8, 18 } } };
    const Ranges ages2 { { { 14, 20 }, { 18, 26 }, { 24, 56 } } };
    switch (setup.taskId) {
    case 18:
        setRanges(setup, 0, ages1);
        setRanges(setup, 1, ages2);
        texts.question = QStringLiteral("Max and Oliver are together $1 years old, besides Max is $2 years younger "
                                        "than Oliver. How old is Max?");
        break;
    case 19:
        setRanges(setup, 0, ages1);
        setRanges(setup, 1, ages2);
        texts.question = QStringLiteral("Sandra is $1 years older than her cousin. Both together are $2 years old. How "
                                        "old is the cousin?");
        break;
    case 20:
        setRanges(setup, 0, { { { 20, 40, 10 }, { 15, 35, 5 }, { 14, 48, 2 } } });
        setRanges(setup, 1, { { { 600, 900, 100 }, { 760, 980, 20 }, { 760, 980, 10 } } });
        setRanges(setup, 2, { { { 10000, 30000, 5000 }, { 10000, 30000, 2000 }, { 10000, 30000, 1000 } } });
        setRanges(setup, 3, { { { 1.1f, 1.3f }, { 1.1f, 1.3f }, { 1.1f, 1.3f } } });
        // Two decimals let the reserve factor be drawn as, say, 1.15, which the solver turns into
        // a whole 15 percent.
        setup.params[3].decimals = 2;
        texts.question = QStringLiteral("An aircraft will fly with $1 km/h to a destinatiion $2 km away. It consumes "
                                        "$3 l fuel per hour. How many liters must be fueled before departure if there "
                                        "must be a reserve of $4%?");
        break;
    case 21:
        setRanges(setup, 0, { { { 500, 2500, 100 }, { 1050, 1950, 50 }, { 1010, 2990, 10 } } });
        setRanges(setup, 1, { { { 2, 4 }, { 3, 6 }, { 3, 12 } } });
        setup.paramCount = 3;
        texts.question = QStringLiteral("$3 bolts are portioned to two cartons. One carton holds $2 times as many "
                                        "bolts as the other. How many bolts are in the smaller carton?");
        break;
    case 22:
        setRanges(setup, 0, { { { 1.1f, 2.4f }, { 2.1f, 3.9f }, { 3.1f, 4.9f } } });
        setup.params[0].asCurrency = true;
        texts.question = QStringLiteral("One Canadian dollar is $1 euros. How many euros are $1 Canadian dollars?");
        break;
    case 23:
        setRanges(setup, 0, { { { 10, 50 }, { 30, 80 }, { 60, 300 } } });
        setRanges(setup, 1, { { { 400, 600 }, { 500, 1000 }, { 600, 2500 } } });
        setup.paramStep = 2;
        texts.question = QStringLiteral("A TV set costs $1 euros more than its cabinet. Both together cost $2 euros. "
                                        "How many euros does the cabinet cost?");
        break;
    case 24:
        setRanges(setup, 0, { { { 2, 5 }, { 3, 6 }, { 5, 12 } } });
        setRanges(setup, 1, { { { 2, 6 }, { 6, 11 }, { 6, 20 } } });
        setRanges(setup, 2, { { { 3, 6 }, { 6, 9 }, { 6, 24 } } });
        setRanges(setup, 3, { { { 3, 8 }, { 7, 11 }, { 10, 30 } } });
        // The answer counts everybody who pays, Sven included.
        texts.question = QStringLiteral("Sven and his friends buy a rubber dinghy together. If everybody pays $2 "
                                        "euros, $1 euros are missing. If everybody pays $3 euros, $4 euros remain. "
                                        "How many people pay, Sven included?");
        break;
    case 25: {
        static const std::array<std::array<float, 4>, 3> ranges { { { 3, 12, 3, 12 }, { 4, 16, 8, 28 },
            { 11, 24, 18, 66 } } };
        // This case sets its values here instead of leaving them to the ranges. The four picked
        // ratio values become the minimum of the current level's ranges, reordered so that
        // parameters 0..3 get p[2], p[0], p[1] and p[3]. fixedValues is set alongside.
        const auto& r = ranges[std::size_t(level)];
        float to1 = r[1], to2 = r[3];
        const TaQuadruple p = TaPickRatio(random, r[0], to1, r[2], to2, 1, 1, true);
        const std::array<double, 4> preset { p[2], p[0], p[1], p[3] };
        for (std::size_t k = 0; k < 4; ++k)
            setup.params[k].stage[std::size_t(level)].min = float(preset[k]);
        setup.fixedValues = true;
        setup.paramCount = 4;
        texts.question = QStringLiteral("A swimming club reduces the size of its teams from $1 to $2 athletes. There "
                                        "were $3 teams before. How many teams are there now?");
        break;
    }
    case 26:
        setRanges(setup, 0, { { { 2, 6 }, { 3, 15 }, { 5, 30 } } });
        setRanges(setup, 1, { { { 2, 10 }, { 5, 30 }, { 12, 60 } } });
        setRanges(setup, 2, { { { 2, 4 }, { 2, 8 }, { 3, 12 } } });
        setup.paramCount = 3;
        texts.question = QStringLiteral("The prices of the articles A and B are not known. B costs 1/$1 of A, article "
                                        "C costs $2 times as much as B, and C costs $3 euros. How many euros do A and "
                                        "B cost?");
        // Task 26 asks for two prices, so two answer labels are filled.
        texts.before[0] = QStringLiteral("A:");
        texts.before[1] = QStringLiteral("B:");
        break;
    case 27:
        setRanges(setup, 0, { { { 2, 5 }, { 4, 7 }, { 6, 10 } } });
        setup.paramCount = 1;
        texts.question = QStringLiteral("$1 passengers queue in front of the security check. In how many different "
                                        "orders can they stand?");
        break;
    case 28:
        // Inflow is in litres per second and the leak in litres per minute. At each level, 60
        // times the smallest inflow (120, 180, 300) exceeds the largest leak (40, 140, 280), so
        // the net filling rate is always positive.
        setRanges(setup, 0, { { { 2, 5 }, { 3, 8 }, { 5, 15 } } });
        setRanges(setup, 1, { { { 10, 40, 10 }, { 40, 140, 5 }, { 60, 280, 1 } } });
        setRanges(setup, 2, { { { 5, 20, 5 }, { 14, 30, 2 }, { 16, 46, 2 } } });
        setup.paramCount = 4;
        texts.question = QStringLiteral("A pool holding $4 l is filled with $1 l per second, but it loses $2 l per "
                                        "minute through a leak. How many minutes does it take until the pool is "
                                        "full?");
        break;
    case 79:
        setRanges(setup, 0, { { { 4, 9 }, { 7, 14 }, { 10, 20 } } });
        // All three ratios share one range; at level 0 it is 2..2, which makes them equal, hence
        // equalValuesAllowed.
        for (int k = 1; k <= 3; ++k)
            setRanges(setup, k, { { { 2, 2 }, { 2, 4 }, { 2, 6 } } });
        setup.equalValuesAllowed = true;
        texts.question = QStringLiteral("A passenger list names $1 persons. There are $4 times as many men as women, "
                                        "the children and teenagers together are 1/$3 of the adults, and there are $2 "
                                        "times as many teenagers as children. How many women, men, children and "
                                        "teenagers are on the list?");
        texts.before = { QStringLiteral("women:"), QStringLiteral("men:"), QStringLiteral("children:"),
            QStringLiteral("teenagers:"), QString() };
        break;
    case 80:
        setRanges(setup, 0, { { { 100, 300, 100 }, { 300, 600, 50 }, { 300, 700, 10 } } });
        setRanges(setup, 1, { { { 2, 4 }, { 2, 8 }, { 2, 12 } } });
        setRanges(setup, 2, { { { 2, 4 }, { 2, 8 }, { 2, 12 } } });
        setRanges(setup, 3, { { { 2, 4, 2 }, { 2, 4, 2 }, { 2, 12, 2 } } });
        setup.params[0].asCurrency = true;
        texts.question = QStringLiteral("A betting pool of four members won $1 euros. Werner gets $2 times as much as "
                                        "Sandra, Frank $3 times as much as Wolfgang, and Wolfgang gets 1/$4 of "
                                        "Werner's share. How many euros does each member get? (Round to whole cents "
                                        "if necessary.)");
        texts.before = { QStringLiteral("Sandra:"), QStringLiteral("Frank:"), QStringLiteral("Werner:"),
            QStringLiteral("Wolfgang:"), QString() };
        break;
    case 82:
        // Only the first and third parameters get ranges, because the solver replaces the second
        // (Kurt's time) with the lowest common multiple of the other two.
        setRanges(setup, 0, { { { 20, 80, 10 }, { 10, 120, 5 }, { 10, 150, 1 } } });
        setRanges(setup, 2, { { { 20, 80, 10 }, { 10, 120, 5 }, { 10, 150, 1 } } });
        setup.paramCount = 3;
        texts.question = QStringLiteral("Three workers clean an aircraft. Armin and Willi together need $1 minutes, "
                                        "Armin and Kurt together $2 minutes, and Willi and Kurt together $3 minutes.");
        texts.before = { QStringLiteral("Armin:"), QStringLiteral("Kurt:"), QStringLiteral("Willi:"), QString(),
            QString() };
        texts.after = { QStringLiteral("minutes"), QStringLiteral("minutes"), QStringLiteral("minutes"), QString(),
            QString() };
        break;
    case 83:
        setRanges(setup, 0, { { { 2, 6, 2 }, { 2, 4, 1 }, { 2, 6, 1 } } });
        setRanges(setup, 1, { { { 2, 6, 2 }, { 3, 6, 1 }, { 4, 10, 1 } } });
        setRanges(setup, 2, { { { 2, 6, 2 }, { 6, 10, 2 }, { 4, 10, 1 } } });
        setRanges(setup, 3, { { { 10, 50, 10 }, { 40, 120, 10 }, { 40, 140, 1 } } });
        texts.question = QStringLiteral("There are known the followings facts about a flight school: $1 students "
                                        "prepare for PPL, $2 other students learn for ATPL and $3 other students do a "
                                        "helicopter training. Furthermore $4 students learn for another license. How "
                                        "many students has the flight school?");
        break;
    default: // 85
        for (int k = 0; k < 3; ++k) {
            // All three times are clock times measured in minutes: 60 to 240 at level 0 and 60 to
            // 360 above.
            setRanges(setup, k, { { { 60, 240, 60 }, { 60, 360, 30 }, { 60, 360, 5 } } });
            setup.params[std::size_t(k)].asClockTime = true;
        }
        texts.question = QStringLiteral("The airport workers J\u00fcrgen, Manfred and Philipp need $1, $2 and $3 "
                                        "hours alone to load the luggage of an aircraft. How long do they need if "
                                        "they work together? (Round up to whole minutes if necessary.)");
        // The combined time is entered as hours and minutes in two fields.
        texts.before[0] = QStringLiteral("hours:");
        texts.before[1] = QStringLiteral("minutes:");
        break;
    }
    return true;
}

// Works backwards from the drawn values, computing for each task the numbers shown in the question
// (often not the drawn ones) and the answers. It returns false when tasks 79 or 82 give no whole
// result, or when task 83 leaves no other students.
bool TaSolveEquations(TaAttempt& a)
{
    // Reading the drawn floats into doubles keeps all intermediate arithmetic in double; only the
    // stored values and answers are narrowed back to float.
    const double z1 = a.drawn[0], z2 = a.drawn[1], z3 = a.drawn[2], z4 = a.drawn[3];
    auto& v = a.values;
    auto& s = a.solutions;
    switch (a.setup.taskId) {
    // z1 is the age gap and z2 Max's age, so the sum shown is 2*z2 + z1. Example: gap 4 and Max 16
    // show 36 together and give the answer 16.
    case 18:
        v[0] = float(2 * z2 + z1);
        v[1] = float(z1);
        s[0] = float(z2);
        break;
    // z2 is Sandra's age, so both together are 2*z2 - z1 and the cousin is z2 - z1. Sandra 20 with
    // gap 5 shows 35 and gives 15.
    case 19:
        v[1] = float(2 * z2 - z1);
        s[0] = float(z2 - z1);
        break;
    // z1 is the flight time in tenths of an hour, z2 the speed, z3 the hourly fuel and z4 the
    // reserve factor. Example: 30, 800, 20000 and 1.15 show 800 km/h, 2400 km, 20000 l and 15%,
    // and the fuel is 3 * 20000 * 115 / 100 = 69000 l.
    case 20:
        v[0] = float(z2);
        v[1] = float(z1 / 10 * z2);
        v[2] = float(z3);
        v[3] = float((z4 - 1) * 100);
        // Shown as a whole percentage; the next attempt draws with two decimals again.
        a.decimals[3] = 0;
        // The fuel from the percentage as shown: the factor held as a Single would leave
        // a few hundredths of a litre on an answer that is whole.
        s[0] = float(z1 / 10 * z3 * (100 + std::round(double(v[3]))) / 100);
        break;
    // The larger carton holds z2 times the smaller one's z1, so the total is z1*(z2 + 1). For 1200
    // and 3 that is 4800 bolts, with the answer 1200.
    case 21:
        v[2] = float(z1 * (z2 + 1));
        s[0] = float(z1);
        break;
    case 22:
        // The rate and the amount are the same drawn number, so the answer is its square: 2.5
        // gives 6.25 euros.
        s[0] = float(z1 * z1);
        break;
    case 23:
        // z1 is the price difference and z2 the total. The cabinet costs (z2 - z1)/2, which is
        // whole only when both have the same parity; 40 and 500 give 230.
        s[0] = float((z2 - z1) / 2);
        break;
    // With z2 people paying z4 each, z1*z2 - z3 is missing; paying z4 + z1 each leaves z3 over.
    // Example: z1 = 3, z2 = 8, z3 = 4, z4 = 10 gives 20 missing at 10 euros and 4 left at 13
    // euros, a price of 100 and the answer 8.
    case 24:
        v[0] = float(z1 * z2 - z3);
        v[1] = float(z4);
        v[2] = float(z1 + z4);
        v[3] = float(z3);
        s[0] = float(z2);
        break;
    case 25:
        // The answer is the fourth of the values preset during setup.
        s[0] = float(z4);
        break;
    // z1 is C's multiple of B, z2 is B's price and z3 the denominator of the fraction, so A =
    // z3*z2 and B = z2. Example: z1 = 4, z2 = 6, z3 = 3 show 1/3, 4 and 24, and give A = 18 and B
    // = 6.
    case 26:
        v[0] = float(z3);
        v[1] = float(z1);
        v[2] = float(z1 * z2);
        s[0] = float(double(v[0]) * v[2] / v[1]);
        s[1] = float(double(v[2]) / v[1]);
        break;
    case 27:
        // The float is rounded to the nearest integer before the factorial. The largest level-2
        // count, 10, gives 3628800.
        s[0] = float(TaFactorial(int16(std::nearbyint(z1))));
        break;
    case 28:
        // The net filling is 60*z1 - z2 litres per minute over z3 minutes. For 3 l/s, 20 l/min and
        // 10 minutes the pool holds 1600 l, and the answer is 10.
        v[3] = float((60 * z1 - z2) * z3);
        s[0] = float(z3);
        break;
    case 79: {
        // Built from the children up: teens are z2 times the children, adults z3 times both, and
        // adults split into women and z4 times as many men. Example: 4, 2, 3, 2 give 8 teens, 36
        // adults, 12 women, 24 men and 48 listed.
        const double children = z1, teens = z1 * z2, adults = (children + teens) * z3;
        const double women = adults / (z4 + 1), men = adults - women;
        if (!isWhole(women) || !isWhole(men) || !isWhole(children) || !isWhole(teens))
            return false;
        v[0] = float(women + men + children + teens);
        s[0] = float(women);
        s[1] = float(men);
        s[2] = float(children);
        s[3] = float(teens);
        break;
    }
    case 80: {
        // All shares derive from Sandra's. Example: 300 with ratios 3, 2 and 4 gives Werner 900,
        // Wolfgang 225, Frank 450 and a pool of 1875. The division by z4 can leave fractions,
        // hence the rounding to cents.
        const double sandra = z1, werner = sandra * z2, wolfgang = werner / z4, frank = wolfgang * z3;
        v[0] = float(sandra + sandra * z2 + sandra * (z2 * z3 / z4) + sandra * (z2 / z4));
        s[0] = roundedTo(sandra, 2);
        s[1] = roundedTo(frank, 2);
        s[2] = roundedTo(werner, 2);
        s[3] = roundedTo(wolfgang, 2);
        break;
    }
    case 82: {
        // Kurt's time becomes the lowest common multiple of the other two and is written back into
        // drawn[1]. Each pair's time is x*y/(x + y). Example: 30 and 60 give Kurt 60 and pair
        // times of 20, 20 and 30 minutes.
        const double armin = z1, willi = z3, kurt = TaLcm(armin, willi);
        a.drawn[1] = float(kurt);
        const double p1 = armin * willi / (armin + willi), p2 = armin * kurt / (armin + kurt),
                     p3 = willi * kurt / (willi + kurt);
        if (!isWhole(p1) || !isWhole(p2) || !isWhole(p3))
            return false;
        v[0] = float(p1);
        v[1] = float(p2);
        v[2] = float(p3);
        s[0] = float(armin);
        s[1] = float(kurt);
        s[2] = float(willi);
        break;
    }
    case 83: {
        // The school size is z4 times the lowest common multiple of the three denominators, so
        // each fraction of it is whole. Example: 2, 4, 5 and 10 give 200 students with 10 others.
        // Fewer than one other student, allowing a small rounding tolerance, returns false.
        const double total = z4 * TaLcm(TaLcm(z1, z2), z3);
        const double others = total * (1 - 1 / z1 - 1 / z2 - 1 / z3);
        if (others < 1 - 1e-9)
            return false;
        v[3] = float(std::nearbyint(others));
        // The first three placeholders are replaced by words such as one half directly in the
        // question text, while values[3] carries the count of other students.
        for (int k = 0; k < 3; ++k) {
            a.texts.question.replace(QLatin1Char('$') + QString::number(k + 1),
                TaFractionInWords(QStringLiteral("1/") + QString::number(qint64(a.drawn[std::size_t(k)]))));
        }
        s[0] = float(total);
        break;
    }
    case 85: {
        // The combined time is the reciprocal of the summed rates, in minutes. Adding 0.9999
        // before the floor rounds up any fraction above 0.0001. Example: 60, 120 and 240 give
        // 240/7 = 34.29, so 35 minutes.
        const double together = 1 / (1 / z1 + 1 / z2 + 1 / z3);
        const int16 minutes = int16(std::floor(together + 0.9999));
        s[0] = TaHourOfMinutes(minutes);
        s[1] = TaMinuteOfMinutes(minutes);
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace cv
