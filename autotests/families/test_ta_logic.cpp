// The word-problem task generator: number texts and helpers, the answer check, the
// engine's drawing and redraw rules, the topic rules on their worked examples, and
// property runs over many generated tasks per topic, degree and type.
#include "families/ta/TaAnswerCheck.h"
#include "families/ta/TaGenerator.h"
#include "families/ta/TaNumbers.h"
#include "families/ta/TaPickers.h"
#include "families/ta/TaSettings.h"
#include "families/ta/TaStore.h"
#include "families/ta/TaUnits.h"

#include "testsupport.h"
#include "core/Random.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <QRegularExpression>
#include <set>

using namespace cv;
using namespace Qt::StringLiterals;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Property runs generate this many tasks per level and task type with the point separator, and a
// tenth as many with the comma; a build with AddressSanitizer, detected by the GCC macro here,
// runs 1000.
constexpr int kTasksPerCase = 1000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports AddressSanitizer through __has_feature rather than the GCC macro, so that case is
// checked separately with the same count.
constexpr int kTasksPerCase = 1000;
#else
constexpr int kTasksPerCase = 10000;
#endif
#else
constexpr int kTasksPerCase = 10000;
#endif

// The two decimal separators that the formatting helpers, the answer check and the generator take
// as an argument.
const QChar kPoint = QLatin1Char('.');
const QChar kComma = QLatin1Char(',');

// Every whole number written in `text`, in order.
std::vector<double> numbersIn(const QString& text)
{
    // Either separator between digits is a decimal separator.
    std::vector<double> numbers;
    // Holds the digits, and any separator already turned into '.', of the number being read.
    QString digits;
    // The appended space is a non-digit, so a number that ends the text is still pushed by the
    // last loop step.
    const QString t = text + QLatin1Char(' ');
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // A separator counts only between digits: in "costs 12.5 km." the '.' after "km" is
        // skipped. A minus sign is never collected, so "-5" reads as 5.
        const bool separator = (c == QLatin1Char('.') || c == QLatin1Char(',')) && !digits.isEmpty()
            && i + 1 < t.size() && t[i + 1].isDigit();
        if (c.isDigit()) {
            digits += c;
        } else if (separator) {
            digits += QLatin1Char('.');
        } else if (!digits.isEmpty()) {
            // Any other character ends the current number; a run of non-digits pushes nothing.
            numbers.push_back(digits.toDouble());
            digits.clear();
        }
    }
    return numbers;
}

// Only the question is set; the other texts keep their defaults, which is all the engine tests
// need.
TaTexts textsOf(const QString& question)
{
    TaTexts texts;
    texts.question = question;
    return texts;
}

} // namespace

TEST(TaNumbers, DisplaySteps)
{
    // With TaUnset as the count the float is written as it is; a given count rounds or pads with
    // zeros, so 7 with two places becomes "7.00".
    EXPECT_EQ(TaWithDecimals(7, TaUnset, kPoint), u"7"_s);
    EXPECT_EQ(TaWithDecimals(7.25f, TaUnset, kPoint), u"7.25"_s);
    EXPECT_EQ(TaWithDecimals(7.25f, TaUnset, kComma), u"7,25"_s);
    EXPECT_EQ(TaWithDecimals(7, 2, kPoint), u"7.00"_s);
    EXPECT_EQ(TaWithDecimals(2.5f, 0, kPoint), u"3"_s); // halves away from zero
    EXPECT_EQ(TaWithDecimals(-2.5f, 0, kPoint), u"-3"_s);
    // Rounding to one place: 0.456 becomes 0.5.
    EXPECT_EQ(TaWithDecimals(0.456f, 1, kPoint), u"0.5"_s);
    EXPECT_EQ(TaWithDecimals(-1.5f, 2, kComma), u"-1,50"_s);

    // The whole part is padded with zeros to the given digit count and the fraction is untouched;
    // a longer whole part and TaUnset leave the text as it is.
    EXPECT_EQ(TaWithLeadingDigits(u"7"_s, 2), u"07"_s);
    EXPECT_EQ(TaWithLeadingDigits(u"7.5"_s, 3), u"007.5"_s);
    EXPECT_EQ(TaWithLeadingDigits(u"7,5"_s, 3), u"007,5"_s);
    EXPECT_EQ(TaWithLeadingDigits(u"123"_s, 2), u"123"_s);
    EXPECT_EQ(TaWithLeadingDigits(u"7"_s, TaUnset), u"7"_s);

    // With the flag set, the text gets two decimals and a leading zero is dropped, so "0.75"
    // becomes ".75"; with it cleared the text is returned unchanged.
    EXPECT_EQ(TaAsCurrency(u"4.5"_s, true, kPoint), u"4.50"_s);
    EXPECT_EQ(TaAsCurrency(u"0.75"_s, true, kPoint), u".75"_s);
    EXPECT_EQ(TaAsCurrency(u"0,5"_s, true, kComma), u",50"_s);
    EXPECT_EQ(TaAsCurrency(u"3"_s, true, kPoint), u"3.00"_s);
    EXPECT_EQ(TaAsCurrency(u"4.5"_s, false, kPoint), u"4.5"_s);

    // Minutes become hh:mm, e.g. 485 = 8 × 60 + 5 gives 08:05. Above 1439 the hours keep counting
    // (1440 is 24:00, 1500 is 25:00), while a negative count wraps back from midnight: -5 gives
    // 23:55.
    const std::pair<QString, QString> clock[] = { { u"60"_s, u"01:00"_s }, { u"1439"_s, u"23:59"_s },
        { u"1440"_s, u"24:00"_s }, { u"485"_s, u"08:05"_s }, { u"0"_s, u"00:00"_s }, { u"-5"_s, u"23:55"_s }, { u"1500"_s, u"25:00"_s } };
    for (const auto& [minutes, text] : clock)
        EXPECT_EQ(TaMinutesAsClock(minutes, true, kPoint), text) << minutes.toStdString();
    // A cleared flag returns the minute text unchanged.
    EXPECT_EQ(TaMinutesAsClock(u"60"_s, false, kPoint), u"60"_s);

    // Unlike the clock text, these wrap into one day: 1500 minutes are hour 1 of the next day, and
    // -1 is 23:59, hence hour 23 and minute 59.
    EXPECT_EQ(TaHourOfMinutes(1500), 1);
    EXPECT_EQ(TaHourOfMinutes(1440), 0);
    EXPECT_EQ(TaHourOfMinutes(-1), 23);
    EXPECT_EQ(TaMinuteOfMinutes(485), 5);
    EXPECT_EQ(TaMinuteOfMinutes(1440), 0);
    EXPECT_EQ(TaMinuteOfMinutes(-1), 59);
}

TEST(TaNumbers, NumberTextFormHasSevenDigitsAndNoExponent)
{
    // Numbers are written with at most seven significant digits and no trailing zeros, in the
    // given separator.
    EXPECT_EQ(TaNumberText(2.5f, kPoint), u"2.5"_s);
    EXPECT_EQ(TaNumberText(2.5f, kComma), u"2,5"_s);
    EXPECT_EQ(TaNumberText(-0.125f, kPoint), u"-0.125"_s);
    // Seven significant digits: 1/3 keeps seven threes, and 123.456789 keeps 123.4568.
    EXPECT_EQ(TaNumberText(1.0f / 3.0f, kPoint), u"0.3333333"_s);
    EXPECT_EQ(TaNumberText(123.456789f, kPoint), u"123.4568"_s);
    // The unset marker prints as -32766, the text the answer check and the store use for an unused
    // box.
    EXPECT_EQ(TaNumberText(float(TaUnset), kPoint), u"-32766"_s);
    // Large whole numbers are written in plain digits, never in an exponent form, with
    // zeros where the Single holds no more digits: 999 x 10^10 is 9990000000000.
    EXPECT_EQ(TaNumberText(12345678.0f, kPoint), u"12345678"_s);
    EXPECT_EQ(TaNumberText(float(999 * 1e10), kPoint), u"9990000000000"_s);
    // The plain-digit form keeps the sign and uses the comma separator when asked.
    EXPECT_EQ(TaNumberText(float(-980 * 1e10), kComma), u"-9800000000000"_s);
    EXPECT_EQ(TaNumberText(1.0e15f, kPoint), u"1000000000000000"_s);
}

TEST(TaNumbers, CommonFactorAndMultiple)
{
    struct Case {
        double a, b;
        int32 gcd, lcm;
    };
    // Rows with edge cases: a negative input keeps the sign in the multiple (-4 and 6 give 2 and
    // -12), a zero or a non-whole input gives 0 for both, and 100000 × 99999 is beyond int32, so
    // the multiple is 0 while the factor is still 1.
    const Case cases[] = { { 12, 18, 6, 36 }, { -4, 6, 2, -12 }, { 7, 1, 1, 7 }, { 4, 6, 2, 12 }, { 0, 5, 0, 0 },
        { 2.5, 5, 0, 0 }, { 10, 15, 5, 30 }, { 100000, 99999, 1, 0 } };
    for (const Case& c : cases) {
        EXPECT_EQ(TaGcd(c.a, c.b), c.gcd) << c.a << " " << c.b;
        EXPECT_EQ(TaLcm(c.a, c.b), c.lcm) << c.a << " " << c.b;
    }
}

TEST(TaAnswerCheck, CharactersFormsAndExactText)
{
    struct Case {
        QChar point;
        QString input;
        QString solution;
        TaAnswerVerdict verdict;
    };
    using V = TaAnswerVerdict;
    // Verdicts as the rows show them: any character other than digits, the minus sign and the
    // locale's separator is BadCharacter; a minus not in front or a separator at either end is
    // InvalidInput; otherwise the text is compared exactly, so "2.50" and "02.5" are Wrong against
    // "2.5".
    const Case cases[] = {
        { kPoint, u"-5"_s, u"-5"_s, V::Right },
        { kPoint, u"0.5"_s, u"0.5"_s, V::Right },
        { kPoint, u"12"_s, u"12"_s, V::Right },
        { kPoint, u"1,5"_s, u"1.5"_s, V::BadCharacter },
        { kPoint, u"12 "_s, u"12"_s, V::BadCharacter },
        { kPoint, u"1a"_s, u"1"_s, V::BadCharacter },
        { kPoint, u"5-"_s, u"5"_s, V::InvalidInput },
        { kPoint, u".5"_s, u"0.5"_s, V::InvalidInput },
        { kPoint, u"5."_s, u"5"_s, V::InvalidInput },
        { kPoint, u"2.50"_s, u"2.5"_s, V::Wrong },
        { kPoint, u"02.5"_s, u"2.5"_s, V::Wrong },
        { kPoint, u""_s, u"0"_s, V::Right }, // an empty box counts as 0
        { kPoint, u"1.2.3"_s, u"7"_s, V::Wrong }, // several separators pass the checks
        { kComma, u"2,5"_s, u"2,5"_s, V::Right },
        { kComma, u"2.5"_s, u"2,5"_s, V::BadCharacter },
        { kComma, u",5"_s, u"0,5"_s, V::InvalidInput },
    };
    for (const Case& c : cases) {
        // Only box 0 gets the input; boxes 1–4 stay empty, and their solutions are the unset text,
        // so they are not compared.
        std::array<QString, 5> inputs { c.input };
        std::array<QString, 5> solutions { c.solution, u"-32766"_s, u"-32766"_s, u"-32766"_s, u"-32766"_s };
        EXPECT_EQ(TaCheckAnswer(inputs, solutions, c.point), c.verdict) << c.input.toStdString();
    }

    // Every box in use must match; unused boxes are not compared.
    std::array<QString, 5> solutions { u"4"_s, u"3"_s, u"2"_s, u"-32766"_s, u"-32766"_s };
    // Box 3 is empty and box 4 holds a stray 9; neither is judged against the unset solutions, yet
    // the check still writes "0" into box 3, so the inputs array is changed by the call.
    std::array<QString, 5> right { u"4"_s, u"3"_s, u"2"_s, u""_s, u"9"_s };
    EXPECT_EQ(TaCheckAnswer(right, solutions, kPoint), TaAnswerVerdict::Right);
    EXPECT_EQ(right[3], u"0"_s);
    // Boxes 3 and 4 are default-constructed empty; the 4 in box 1 alone makes the verdict Wrong.
    std::array<QString, 5> secondWrong { u"4"_s, u"4"_s, u"2"_s };
    EXPECT_EQ(TaCheckAnswer(secondWrong, solutions, kPoint), TaAnswerVerdict::Wrong);
}

// The engine, on templates of its own (a topic without a rule leaves the solutions unset).
class TaEngine : public ::testing::Test {
protected:
    // A fixed seed gives the same draws on every run; each test gets a new fixture, so the
    // generator's list of recent questions starts empty.
    SeededRandom random { 7 };
    TaGenerator generator { random };
    TaTaskSetup setup;
    TaTexts texts;
};

TEST_F(TaEngine, PlaceholderCountAndHiddenValues)
{
    // A "$" not followed by a digit is plain text and not counted: "costs $ 5 and $1" has one
    // placeholder.
    EXPECT_EQ(TaPlaceholderCount(u"$1 : $2 = ? : $3"_s), 3);
    EXPECT_EQ(TaPlaceholderCount(u"costs $ 5 and $1"_s), 1);
    EXPECT_EQ(TaPlaceholderCount(u"$1 costs $"_s), 1);

    // The level passed to generate picks stage[level] of each parameter; with level 1 and a min
    // but no max, the three parameters are fixed at 3, 4 and 5.
    setup.setRanges(0, { { { 3, 3 }, { 3, 3 }, { 3, 3 } } });
    setup.params[1].stage[1].min = 4;
    setup.params[2].stage[1].min = 5;
    // paramCount, not the two placeholders in the text, sets placeholderCount: the third value is
    // drawn and kept in drawn but never appears in the question.
    setup.paramCount = 3;
    texts.question = u"What is the highest common factor of $1 and $2?"_s;
    const TaTask task = generator.generate(setup, texts, 1);
    EXPECT_EQ(task.placeholderCount, 3);
    EXPECT_EQ(task.drawn[2], 5); // drawn, seen by the rule only
    EXPECT_EQ(task.question, u"What is the highest common factor of 3 and 4?"_s);
    // The default topic has no solving rule, so no box is in use and each solution text is the
    // unset text.
    for (int k = 0; k < 5; ++k) {
        EXPECT_FALSE(task.boxUsed(k));
        EXPECT_EQ(task.solutionTexts[std::size_t(k)], u"-32766"_s);
    }
}

TEST_F(TaEngine, BoundsStepsFixedValuesAndDecimals)
{
    texts.question = u"$1 $2 $3"_s;
    setup.params[0].stage[0].min = 3; // max unset: always 3
    // Min 37, max 120, step 5: only multiples of 5 inside the range come out, so 37 itself is
    // never drawn and the lowest value is 40.
    setup.params[1].stage[0] = { 37, 120, 5 };
    // Range 1 to 9 with two decimals: each drawn value is a whole number of hundredths.
    setup.params[2].stage[0] = { 1, 9 };
    setup.params[2].decimals = 2;
    // Equal values are allowed here, so no attempt is redrawn because two of the three values
    // match.
    setup.equalValuesAllowed = true;
    std::set<float> stepped;
    for (int i = 0; i < 2000; ++i) {
        const TaTask task = generator.generate(setup, texts, 0);
        EXPECT_EQ(task.values[0], 3);
        stepped.insert(task.values[1]);
        const float d = task.values[2];
        EXPECT_NEAR(d * 100, std::round(d * 100), 1e-3);
        const QStringList parts = task.question.split(QLatin1Char(' '));
        EXPECT_EQ(parts[2], TaWithDecimals(d, 2, kPoint));
        // The text always shows exactly two decimals, so a whole value such as 3 is written
        // "3.00".
        EXPECT_EQ(parts[2].section(QLatin1Char('.'), 1).size(), 2);
    }
    // The seventeen multiples of 5 from 40 to 120; 2000 draws must hit every one of them and
    // nothing else.
    std::set<float> multiples;
    for (float v = 40; v <= 120; v += 5)
        multiples.insert(v);
    EXPECT_EQ(stepped, multiples);

    // With fixedValues the min is used without drawing, still snapped to the step: 37 with step 5
    // becomes 40, and 12.5 with one decimal stays 12.5. Level 2 reads stage[2].
    TaTaskSetup fixed;
    fixed.fixedValues = true;
    fixed.params[0].stage[2] = { 37, TaUnset, 5 };
    fixed.params[1].stage[2].min = 12.5f;
    fixed.params[1].decimals = 1;
    const TaTask task = generator.generate(fixed, textsOf(u"$1 and $2"_s), 2);
    EXPECT_EQ(task.question, u"40 and 12.5"_s);
}

// A source that always gives the same draw and counts them: every attempt draws equal
// values and repeats the question before.
class ConstantRandom : public RandomSource {
public:
    // Each call counts one draw and returns the middle of the unit range, so every drawn value
    // comes out the same.
    float next() override
    {
        ++draws;
        return 0.5f;
    }
    int draws = 0;
};

TEST_F(TaEngine, RedrawLimitsForEqualValuesRepeatsAndTheSolutionLimit)
{
    ConstantRandom constant;
    TaGenerator same { constant };
    // Two equal whole numbers: the second is redrawn ten times (three draws each), then
    // the equal values stand.
    texts.question = u"$1 $2"_s;
    // Both parameters share the range 1 to 9, so the constant draw gives both the same value on
    // every attempt.
    setup.params[0].stage[0] = { 1, 9 };
    setup.params[1].stage[0] = { 1, 9 };
    TaTask task = same.generate(setup, texts, 0);
    EXPECT_EQ(constant.draws, 3 * (1 + 1 + 10));
    EXPECT_EQ(task.values[0], task.values[1]);

    // The same question again: ten new attempts, then it is accepted.
    constant.draws = 0;
    const TaTask again = same.generate(setup, texts, 0);
    // The first attempt and ten redraws of the repeated question each cost the 36 draws counted
    // above: 11 × 36 = 396.
    EXPECT_EQ(constant.draws, 11 * 3 * 12);
    EXPECT_EQ(again.question, task.question);

    // Allowed equal values and a solution above the limit: a hundred new attempts.
    same.clearHistory();
    constant.draws = 0;
    // Lowest common multiple, template 1, with both values fixed at 10: the answers are 1 and 1,
    // above the limit of 0.5, so each attempt fails the limit.
    TaTaskSetup cogs;
    cogs.topic = TaLowestCommonMultiple;
    cogs.taskId = 1;
    cogs.equalValuesAllowed = true;
    cogs.setRanges(0, { { { 10, 10 }, { 10, 10 }, { 10, 10 } } });
    cogs.params[1].stage[0] = { 10, 10 };
    cogs.solutionLimit = { 0.5f, 0.5f, 0.5f };
    task = same.generate(cogs, textsOf(u"$1 $2"_s), 0);
    // The first attempt plus a hundred new ones, each drawing two values at three draws apiece:
    // 101 × 3 × 2 = 606. History was cleared, so no attempt counts as a repeat.
    EXPECT_EQ(constant.draws, 101 * 3 * 2);
    // After the last redraw the attempt stands even though its solution is still above the limit.
    EXPECT_EQ(task.solutions[0], 1);
}

TEST_F(TaEngine, NoQuestionRepeatsOneOfTheLastSeven)
{
    texts.question = u"$1"_s;
    // Sixty possible questions leave enough room for seven distinct recent ones on every draw.
    setup.params[0].stage[0] = { 1, 60 };
    QStringList shown;
    for (int i = 0; i < 500; ++i) {
        const TaTask task = generator.generate(setup, texts, 0);
        // Only the last seven questions are compared; an older one may come back.
        EXPECT_FALSE(shown.mid(std::max<qsizetype>(0, shown.size() - 7)).contains(task.question)) << i;
        shown << task.question;
    }
    // Five values from four cannot all differ: equal values remain.
    texts.question = u"$1 $2 $3 $4 $5"_s;
    // equalRanges applies one range to all five parameters; 3 to 6 holds only four whole numbers,
    // so at least two values must match.
    setup.equalRanges = true;
    setup.setRanges(0, { { { 3, 6 }, { 3, 6 }, { 3, 6 } } });
    const TaTask task = generator.generate(setup, texts, 0);
    EXPECT_LT(std::set<float>(task.values.begin(), task.values.end()).size(), 5u);
}

TEST_F(TaEngine, SolutionsAboveTheLimitAreDrawnAgain)
{
    // Three cyclists from 3 to 8 minutes: the limit keeps every answer at 16 rounds or
    // fewer, though many draws exceed it.
    TaTaskSetup cyclists;
    cyclists.topic = TaLowestCommonMultiple;
    cyclists.taskId = 2;
    cyclists.equalRanges = true;
    cyclists.setRanges(0, { { { 3, 8 }, { 3, 8 }, { 3, 8 } } });
    cyclists.solutionLimit = { 16, 16, 16 };
    // Worked draws: 3, 4, 6 have the multiple 12 and answers 4, 3, 2, which pass; 5, 7, 8 have 280
    // and answers 56, 40, 35, which are drawn again.
    for (int i = 0; i < 3000; ++i) {
        const TaTask task = generator.generate(cyclists, textsOf(u"$1 $2 $3"_s), 0);
        for (std::size_t k = 0; k < 3; ++k)
            ASSERT_LE(task.solutions[k], 16) << task.question.toStdString();
    }
}

TEST(TaTopicRules, WorkedExamples)
{
    struct Case {
        int16 topic;
        int32 id;
        int count;
        std::array<float, 5> drawn;
        std::array<float, 4> shown; // the values in the question
        std::array<float, 3> solutions;
    };
    // For the lowest multiple with id 72 the larger wheel is shown first: 40 and 60 appear as 60,
    // 40; the multiple is 120, and 3 and 2 are the turns of 40 and 60. With id 3 the factor 6 of
    // 12 and 18 gives 2 × 2 + 2 × 3 = 10.
    const Case cases[] = {
        // g = 3 with 4 and 6 shows 12 and 18, whose factor is 6.
        { TaHighestCommonFactor, TaUnset, 3, { 3, 4, 6 }, { 12, 18 }, { 6, TaUnset, TaUnset } },
        { TaHighestCommonFactor, 3, 3, { 3, 4, 6 }, { 12, 18 }, { 10, TaUnset, TaUnset } },
        { TaHighestCommonFactor, 4, 3, { 3, 4, 6 }, { 12, 18 }, { 6, TaUnset, TaUnset } },
        { TaHighestCommonFactor, 5, 3, { 3, 4, 6 }, { 12, 18 }, { 6, TaUnset, TaUnset } },
        { TaHighestCommonFactor, 6, 3, { 3, 4, 6 }, { 12, 18 }, { 6, TaUnset, TaUnset } },
        { TaHighestCommonFactor, TaUnset, 5, { 3, 4, 6, 8, 10 }, { 12, 18, 24, 30 }, { 6, TaUnset, TaUnset } },
        { TaLowestCommonMultiple, TaUnset, 2, { 12, 18 }, { 12, 18 }, { 36, TaUnset, TaUnset } },
        { TaLowestCommonMultiple, TaUnset, 4, { 4, 6, 10, 15 }, { 4, 6, 10, 15 }, { 60, TaUnset, TaUnset } },
        { TaLowestCommonMultiple, TaUnset, 4, { 2, 2, 3, 5 }, { 2, 2, 3, 5 }, { 30, TaUnset, TaUnset } },
        { TaLowestCommonMultiple, 1, 2, { 12, 18 }, { 12, 18 }, { 3, 2, TaUnset } },
        { TaLowestCommonMultiple, 72, 2, { 40, 60 }, { 60, 40 }, { 3, 2, TaUnset } },
        { TaLowestCommonMultiple, 72, 2, { 50, 50 }, { 50, 50 }, { 1, 1, TaUnset } },
        { TaLowestCommonMultiple, 2, 3, { 3, 4, 6 }, { 3, 4, 6 }, { 4, 3, 2 } },
        { TaLowestCommonMultiple, 73, 3, { 10, 15, 20 }, { 10, 15, 20 }, { 6, 4, 3 } },
    };
    for (const Case& c : cases) {
        TaTaskSetup setup;
        setup.topic = c.topic;
        setup.taskId = c.id;
        // The attempt is filled as if the engine had drawn these values; the solving rule is then
        // called directly, without a generator.
        TaAttempt attempt { setup, TaTexts {} };
        attempt.count = c.count;
        attempt.drawn = c.drawn;
        attempt.values = c.drawn;
        attempt.solutions.fill(TaUnset);
        // The rule returns whether the attempt is kept; every row here must be kept.
        const bool kept = c.topic == TaHighestCommonFactor ? TaSolveHighestCommonFactor(attempt)
                                                            : TaSolveLowestCommonMultiple(attempt);
        EXPECT_TRUE(kept);
        const std::string what = std::to_string(c.topic) + "/" + std::to_string(c.id);
        // The shown list ends at its first 0, so only as many values as the row names are
        // compared.
        for (std::size_t k = 0; k < 4 && c.shown[k] != 0; ++k)
            EXPECT_EQ(attempt.values[k], c.shown[k]) << what;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(attempt.solutions[k], c.solutions[k]) << what << " box " << k;
        // The attempt holds ten solution slots; a rule on these templates fills at most three, and
        // the rest must stay unset.
        for (std::size_t k = 3; k < 10; ++k)
            EXPECT_EQ(attempt.solutions[k], TaUnset) << what;
    }
}

// A task of `topic` with the template of task `id` and the given values preset.
TaTask exampleTask(int16 topic, int16 type, int32 id, std::array<float, 5> drawn, int16 level = 1)
{
    SeededRandom random { 1 };
    TaGenerator generator { random };
    TaTaskSetup setup;
    TaTexts texts;
    // Each setup call picks a template of the topic at random, so it is run afresh until the
    // wanted id comes up, giving up after 1000 tries; the check below reports a template that
    // never appeared.
    for (int tries = 0; setup.taskId != id && tries < 1000; ++tries) {
        setup = TaTaskSetup {};
        setup.topic = topic;
        setup.type = type;
        texts = TaTexts {};
        // Any topic other than the four named ones falls to the volume setup.
        if (topic == TaPercentage)
            TaSetupPercentage(setup, texts, random, level);
        else if (topic == TaArea)
            TaSetupArea(setup, texts, random, level);
        else if (topic == TaSpeed)
            TaSetupSpeed(setup, texts, random, level);
        else if (topic == TaEquations)
            TaSetupEquations(setup, texts, random, level);
        else
            TaSetupVolume(setup, texts, random, level);
    }
    EXPECT_EQ(setup.taskId, id);
    // Every stage of parameter k is set to drawn[k] with no max or step, so with fixedValues each
    // level yields exactly the preset value.
    for (std::size_t k = 0; k < 5; ++k) {
        for (TaRange& r : setup.params[k].stage)
            r = { drawn[k], TaUnset, TaUnset };
    }
    setup.fixedValues = true;
    // Equal values are allowed so presets such as 50 and 50 are not redrawn.
    setup.equalValuesAllowed = true;
    return generator.generate(setup, texts, level);
}

TEST(TaUnits, ConversionsAndUnitWords)
{
    // The third argument counts steps down the unit ladder mm², cm², dm², m², a, ha, km², each a
    // factor of 100: km² to m² is three steps, so 15 km² is 15 × 100³ = 15000000 m².
    const TaConversion hectare = TaAreaConvert(15, 6, 3);
    EXPECT_EQ(hectare.unit, u"km\u00b2"_s);
    EXPECT_EQ(hectare.targetUnit, u"m\u00b2"_s);
    EXPECT_EQ(hectare.resultText, u"15000000"_s);
    // From a, index 4, one step down is m²: 7 × 100 = 700.
    const TaConversion are = TaAreaConvert(7, 4, 1);
    EXPECT_EQ(are.unit, u"a"_s);
    EXPECT_EQ(are.targetUnit, u"m\u00b2"_s);
    EXPECT_EQ(are.result, 700);
    // Volume steps are factors of 1000 on mm³, cm³, dm³, m³: m³ two steps down is cm³, so 24 ×
    // 1000² = 24000000.
    const TaConversion volume = TaVolumeConvert(24, 3, 2);
    EXPECT_EQ(volume.unit, u"m\u00b3"_s);
    EXPECT_EQ(volume.targetUnit, u"cm\u00b3"_s);
    EXPECT_EQ(volume.resultText, u"24000000"_s);
    // The unit names are looked up by index; an index past the end of the ladder gives an empty
    // string.
    EXPECT_EQ(TaAreaUnitBase(4), u"a"_s);
    EXPECT_EQ(TaAreaUnitBase(7), QString());
    EXPECT_EQ(TaLengthUnitName(3), u"m"_s);
    EXPECT_EQ(TaLengthUnitName(4), QString());

    SeededRandom random { 5 };
    std::set<QString> pairs;
    for (int i = 0; i < 500; ++i) {
        // With a random start unit the step count still fixes the factor: two steps always give 9
        // × 100² = 90000.
        const TaConversion c = TaAreaConvertRandom(random, 9, 2);
        EXPECT_EQ(c.result, 90000);
        pairs.insert(c.unit + u"/"_s + c.targetUnit);
        // Six steps fit only from km² to mm², and three cubic steps only from m³ to mm³, so these
        // draws have no choice left.
        const TaConversion all = TaAreaConvertRandom(random, 3, 6);
        EXPECT_EQ(all.unit + all.targetUnit, u"km\u00b2mm\u00b2"_s);
        EXPECT_EQ(all.result, 3e12);
        const TaConversion cubic = TaVolumeConvertRandom(random, 2, 3);
        EXPECT_EQ(cubic.unit + cubic.targetUnit, u"m\u00b3mm\u00b3"_s);
        EXPECT_EQ(cubic.result, 2e9);
    }
    // Over 500 draws every start unit that has two steps below it appears: dm² up to km².
    EXPECT_EQ(pairs, (std::set<QString> { u"dm\u00b2/mm\u00b2"_s, u"m\u00b2/cm\u00b2"_s, u"a/dm\u00b2"_s,
                         u"ha/m\u00b2"_s, u"km\u00b2/a"_s }));
}

TEST(TaTopicRules, AreaExamples)
{
    struct Case {
        int32 id;
        std::array<float, 5> drawn;
        std::array<float, 2> answers;
        QString shown; // a part of the question
        int16 level = 1;
    };
    const float none = TaUnset;
    // Worked rows: id 34 tiles a 3 × 4 m floor with 50 cm tiles, 120000 / 2500 = 48; id 37 gives 2
    // × 8 × √(3² + 4²) = 80; id 81 gives 6 × (45² − 40²) = 2550 cm² for sides 40 and 45; id 78
    // covers 1220 × 840 cm with 20 × 40 tiles, 1024800 / 800 = 1281.
    const Case cases[] = {
        { 34, { 3, 4, 50 }, { 48, none }, u"3 x 4 meters"_s, 0 },
        { 34, { 6, 8, 20 }, { 1200, none }, {} },
        { 37, { 8, 11 }, { 80, none }, {} },
        { 37, { 16, 22 }, { 320, none }, {} },
        { 36, { 20, 4, 1 }, { 2, none }, u"within 00:32"_s },
        { 36, { 20, 5, 2 }, { 2, none }, u"within 00:12"_s },
        { 50, { 5, 3 }, { 5, none }, u"How long (m) is the side of a quadrat with 25 m\u00b2?"_s },
        { 48, { 3, 4, 1, 4 }, { 1200, none }, u"How much m\u00b2 has a rectangle which is 3 a long and 4 a wide?"_s },
        { 49, { 3, 4, 1, 3 }, { 4, none }, u"surface of 1200 dm\u00b2 and a length of 3 m?"_s },
        { 81, { 40, 5 }, { 40, 45 }, u"differ by 2550 cm"_s },
        { 84, { 5, 1, 3, 1, 0 }, { 5, 3 }, u"gets 4.5 cm\u00b2 bigger"_s },
        { 84, { 4, 1, 5, 1, 0 }, { 5, 4 }, u"gets 5 cm\u00b2 bigger. But if the height h would be 2 cm longer"_s },
        { 78, { 20, 40, 1220, 840 }, { 1281, none }, u"12.2 m long and 8.4 m wide"_s, 2 },
    };
    for (const Case& c : cases) {
        // Ids 46 to 50 are calculation templates, the rest story ones; exampleTask needs the type
        // to find the template.
        const int16 type = c.id >= 46 && c.id <= 50 ? TaCalculation : TaStory;
        const TaTask task = exampleTask(TaArea, type, c.id, c.drawn, c.level);
        EXPECT_EQ(task.solutions[0], c.answers[0]) << c.id << " " << task.question.toStdString();
        EXPECT_EQ(task.solutions[1], c.answers[1]) << c.id;
        if (!c.shown.isEmpty()) {
            EXPECT_TRUE(task.question.contains(c.shown)) << task.question.toStdString();
        }
    }
}

TEST(TaTopicRules, VolumeExamples)
{
    struct Case {
        int32 id;
        std::array<float, 5> drawn;
        float answer;
        QString question; // the question, or a part of it
        QString after = {};
        int16 level = 1;
    };
    // Worked rows: id 38 scales a 3 cm cube of 5 g to a 6 cm edge, 5 × 2³ = 40 g; id 40 stacks 1 +
    // 4 + 9 cubes of 2 cm, 8 × 14 = 112 cm³; id 77 is 90² × 60 / 3 = 162000 m³.
    const Case cases[] = {
        { 38, { 2, 3, 5 }, 5, u"edge length of 6 cm and has a weight of 40 g"_s },
        { 40, { 2, 3 }, 112, u"of 2 cm in 3 layers"_s, u"cm\u00b3"_s },
        { 53, { 3, 4, 0, 3, 5 }, 60, u"How much m\u00b3 has a cuboid which is 3 m long, 4 m wide and 5 m high?"_s },
        // The cuboid's width is asked from its volume, which the question names as such.
        { 54, { 4, 5, 1, 3, 6 }, 5,
            u"How wide (m) is a cuboid with a volume of 120000 dm\u00b3, a length of 4 m and a height of 6 m?"_s },
        { 55, { 3, 1 }, 3, u"How long (cm) is an edge of a dice with 27 cm\u00b3?"_s },
        { 74, { 4, 1 }, 64, u"measures 16 cm\u00b2."_s, u"cm\u00b3"_s },
        { 75, { 4, 1 }, 96, u"volume of 64 cm\u00b3."_s, u"cm\u00b2"_s },
        { 76, { 150, 80, 40, 20 }, 360, u"width of 15 dm, a height of 0.8 m and a deepness of 40 cm"_s, u"l"_s, 0 },
        { 76, { 120, 50, 45, 2 }, 259.2f, {}, u"l"_s },
        { 77, { 90, 60 }, 162000, u"side of 90 m and is 60 m high"_s, u"m\u00b3"_s, 0 },
    };
    for (const Case& c : cases) {
        // Ids 51 to 55 are calculation templates, the rest story ones.
        const int16 type = c.id >= 51 && c.id <= 55 ? TaCalculation : TaStory;
        const TaTask task = exampleTask(TaVolume, type, c.id, c.drawn, c.level);
        EXPECT_EQ(task.solutions[0], c.answer) << c.id << " " << task.question.toStdString();
        if (!c.question.isEmpty()) {
            EXPECT_TRUE(task.question.contains(c.question)) << task.question.toStdString();
        }
        if (!c.after.isEmpty()) {
            EXPECT_EQ(task.after[0], c.after) << c.id;
        }
    }
}

TEST(TaTopicRules, SpeedExamples)
{
    struct Case {
        int32 id;
        std::array<float, 5> drawn;
        std::array<float, 2> answers;
        QString question; // a part of the question
        int16 level = 1;
    };
    const float none = TaUnset;
    // Worked rows: id 41 gives 102 m/s × 3.6 = 367.2 km/h; id 31 goes 110 km out at 36.67 km/h in
    // 3 h and back in 2 h at 55 km/h, 220 km / 5 h = 44; id 33 meets at 20:00, when both cars have
    // gone 400 km; id 70 needs 68.75 / 55 = 1.25 h, shown as 1 h 15 min.
    const Case cases[] = {
        { 41, { 102 }, { 367.2f, none }, u"102 m/s"_s, 2 },
        { 41, { 330 }, { 1188, none }, {}, 2 },
        { 41, { 7 }, { 25.2f, none }, {}, 0 },
        { 42, { 7 }, { 7, none }, u"Conversion: 25.2 km/h in m/s?"_s, 0 },
        { 43, { 8, 12 }, { 8, none }, u"distance = 96 m,  time = 12 s\rCalculate:  speed (m/s)"_s },
        { 44, { 8, 12 }, { 12, none }, u"distance = 96 m,  speed = 8 m/s"_s },
        { 45, { 8, 12 }, { 96, none }, {} },
        { 29, { 250, 3 }, { 250, none }, u"3 sec"_s + u". How many meters does an aircraft, which has a speed of 300 km/h"_s },
        { 29, { 151, 3 }, { 151, none }, u"speed of 181.2 km/h"_s, 2 },
        { 30, { 725, 3, 18 }, { 1957.5f, none }, {}, 2 },
        { 31, { 3, 2, 44 }, { 44, none }, u"at 36.66667 km/h in 3 hours and back from B to A at 55 km/h"_s },
        { 32, { 10, 90, 40, 60 }, { 150, none }, u"at 11:30 o'clock"_s },
        { 32, { 10, 45, 50, 52 }, { 76, none }, u"at 10:45 o'clock"_s },
        { 33, { 80, 100, 1200, 1 }, { 20, 0 }, u"starts at 15:00 o'clock and has a constant speed of 80 km/h. The second car starts at 16:00"_s },
        { 33, { 100, 80, 1200, 1 }, { 20, 0 }, u"starts at 16:00 o'clock and has a constant speed of 100 km/h. The second car starts at 15:00"_s },
        { 70, { 55, 75 }, { 1, 15 }, u"68.75 km apart"_s },
        { 71, { 50, 100, 120 }, { 133, none }, u"It needs 02:00 hours"_s },
        { 71, { 50, 150, 120 }, { 150, none }, {} },
    };
    for (const Case& c : cases) {
        // Ids 41 to 45 are calculation templates, the rest story ones.
        const int16 type = c.id >= 41 && c.id <= 45 ? TaCalculation : TaStory;
        const TaTask task = exampleTask(TaSpeed, type, c.id, c.drawn, c.level);
        EXPECT_EQ(task.solutions[0], c.answers[0]) << c.id << " " << task.question.toStdString();
        EXPECT_EQ(task.solutions[1], c.answers[1]) << c.id;
        if (!c.question.isEmpty()) {
            EXPECT_TRUE(task.question.contains(c.question)) << task.question.toStdString();
        }
    }
    // Hours after a start hour: 10 o'clock plus 90 minutes is 11:30, so 11.
    EXPECT_EQ(TaHoursAfter(10, 90), 11);
    EXPECT_EQ(TaHoursAfter(16, 150), 18);
    // The rest keeps the sign of the minutes: -75 gives -15, not 45.
    EXPECT_EQ(TaMinutesRest(150), 30);
    EXPECT_EQ(TaMinutesRest(-75), -15);
}

TEST(TaTopicRules, EquationExamples)
{
    struct Case {
        int32 id;
        std::array<float, 5> drawn;
        std::array<QString, 4> answers;
        QString question; // a part of the question
        int16 level = 1;
    };
    // Worked rows: id 24 has 5 people, 5 × 6 + 11 = 41 = 5 × 9 − 4; id 28 fills 1600 l at 3 l/s
    // minus 20 l/min, 160 l/min for 10 minutes; id 85 adds rates 1/120 + 1/180 + 1/360 = 1/60, so
    // 1 h 0 min, while 60, 120, 180 minutes give 360/11 ≈ 32.7, rounded up to 33 minutes.
    const Case cases[] = {
        { 18, { 3, 15 }, { u"15"_s }, u"Max and Oliver are together 33 years old, besides Max is 3 years younger"_s },
        { 19, { 4, 16 }, { u"12"_s }, u"Sandra is 4 years older than her cousin. Both together are 28 years"_s },
        { 20, { 30, 800, 20000, 1.15f }, { u"69000"_s }, u"with 800 km/h to a destinatiion 2400 km away. It consumes 20000 l fuel per hour. How many liters must be fueled before departure if there must be a reserve of 15%?"_s },
        { 21, { 600, 3 }, { u"600"_s }, u"2400 bolts are portioned to two cartons. One carton holds 3 times"_s },
        { 22, { 2 }, { u"4"_s }, u"is 2.00 euros. How many euros are 2.00 Canadian"_s, 0 },
        { 23, { 20, 500 }, { u"240"_s }, {} },
        { 24, { 3, 5, 4, 6 }, { u"5"_s }, u"pays 6 euros, 11 euros are missing. If everybody pays 9 euros, 4 euros remain. How many people pay"_s },
        { 25, { 8, 4, 6, 12 }, { u"12"_s }, u"from 8 to 4 athletes. There were 6 teams"_s },
        { 26, { 3, 5, 4 }, { u"20"_s, u"5"_s }, u"B costs 1/4 of A, article C costs 3 times as much as B, and C costs 15 euros"_s },
        { 27, { 10 }, { u"3628800"_s }, {}, 2 },
        { 28, { 3, 20, 10 }, { u"10"_s }, u"A pool holding 1600 l is filled with 3 l per second, but it loses 20 l"_s },
        { 79, { 5, 2, 2, 2 }, { u"10"_s, u"20"_s, u"5"_s, u"10"_s }, u"names 45 persons"_s, 0 },
        { 80, { 200, 3, 2, 4 }, { u"200"_s, u"300"_s, u"600"_s, u"150"_s }, u"won 1250.00 euros"_s },
        { 82, { 30, 0, 60 }, { u"30"_s, u"60"_s, u"60"_s }, u"need 20 minutes, Armin and Kurt together 20 minutes, and Willi and Kurt together 30 minutes"_s },
        { 82, { 20, 0, 30 }, { u"20"_s, u"60"_s, u"30"_s }, u"need 12 minutes, Armin and Kurt together 15 minutes, and Willi and Kurt together 20 minutes"_s },
        { 83, { 2, 4, 6, 20 }, { u"240"_s }, u"school: one half students prepare for PPL, one quarter other students learn for ATPL and one sixth other students do a helicopter training. Furthermore 20 students"_s, 0 },
        { 85, { 120, 180, 360 }, { u"1"_s, u"0"_s }, u"need 02:00, 03:00 and 06:00 hours"_s },
        { 85, { 60, 120, 180 }, { u"0"_s, u"33"_s }, {}, 0 },
    };
    for (const Case& c : cases) {
        const TaTask task = exampleTask(TaEquations, TaStory, c.id, c.drawn, c.level);
        for (std::size_t k = 0; k < 4; ++k) {
            const QString expected = c.answers[k].isEmpty() ? u"-32766"_s : c.answers[k];
            EXPECT_EQ(task.solutionTexts[k], expected) << c.id << " box " << k << " " << task.question.toStdString();
        }
        if (!c.question.isEmpty()) {
            EXPECT_TRUE(task.question.contains(c.question)) << task.question.toStdString();
        }
    }
    // Zero and negative inputs give 1; 13! is beyond int32 and gives 0.
    EXPECT_EQ(TaFactorial(0), 1);
    EXPECT_EQ(TaFactorial(-5), 1);
    EXPECT_EQ(TaFactorial(12), 479001600);
    EXPECT_EQ(TaFactorial(13), 0);
    // Only unit fractions up to one twentieth have words; other fractions give an empty string.
    EXPECT_EQ(TaFractionInWords(u"1/4"_s), u"one quarter"_s);
    EXPECT_EQ(TaFractionInWords(u"1/20"_s), u"one twentieth"_s);
    EXPECT_EQ(TaFractionInWords(u"1/21"_s), QString());
    EXPECT_EQ(TaFractionInWords(u"2/3"_s), QString());

    // A repeated question is drawn again: the reserve keeps its two drawn decimals in
    // every new attempt, though it is shown as a whole percentage.
    {
        SeededRandom picker { 2 };
        TaTaskSetup setup;
        TaTexts texts;
        // Each pass rebuilds the setup and draws a template from the seeded picker until template
        // 20 comes up.
        while (setup.taskId != 20) {
            setup = TaTaskSetup {};
            setup.type = TaStory;
            texts = TaTexts {};
            TaSetupEquations(setup, texts, picker, 1);
        }
        // The topic is set only after the search, because each pass starts from a default setup.
        setup.topic = TaEquations;
        // Ten draws an attempt; the second call repeats the first question once, and
        // its second attempt draws another reserve.
        struct SecondAttemptDiffers : RandomSource {
            // Draw 30 is the only one that differs from the rest, so only the attempt that makes
            // it can show a new question.
            float next() override { return ++draws == 30 ? 0.37f : 0.5f; }
            int draws = 0;
        } source;
        TaGenerator same { source };
        const TaTask first = same.generate(setup, texts, 1);
        const TaTask again = same.generate(setup, texts, 1);
        // Thirty draws in all: the first call, the repeated first attempt of the second call, and
        // its second attempt, which is accepted.
        EXPECT_EQ(source.draws, 30);
        EXPECT_TRUE(first.question.endsWith(u"reserve of 20%?"_s)) << first.question.toStdString();
        EXPECT_TRUE(again.question.endsWith(u"reserve of 17%?"_s)) << again.question.toStdString();
        const std::vector<double> n = numbersIn(again.question);
        // The solution must match the shown numbers: distance / speed × litres per hour × (1 +
        // reserve / 100), compared as float.
        EXPECT_EQ(again.solutions[0], float(n[1] / n[0] * n[2] * (1 + n[3] / 100))) << again.question.toStdString();
    }

    // The topic has story problems only.
    SeededRandom random { 9 };
    TaGenerator generator { random };
    // Even with type 0 asked for, the generator gives this topic a story task.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(generator.next({ TaEquations }, 0, 1).type, TaStory);
}

TEST(TaTopicRules, PercentageExamples)
{
    struct Case {
        int32 id;
        std::array<float, 3> drawn;
        float answer;
        QString question; // with the shown values
    };
    // Worked rows: id 56 gives 34 / 0.85 = 40; id 57 gives 15 × 0.7 + 25 × 0.3 = 18; id 58 shows
    // the smaller count first either way and gives 5/3 − 1 ≈ 66.7 %, so 67; id 59 falls 20 % to
    // 8000 m and needs 25 % back; ids 65 and 66 land on halves, 37.5, 12.5, 22.5 and 38.5,
    // answered 38, 12, 22 and 38.
    const Case cases[] = {
        { 60, { 35, 70 }, 24.5f, u"What is 35% of 70?"_s },
        { 61, { 35, 70 }, 35, u"What percent of 70 is 24.5?"_s },
        { 62, { 35, 70 }, 70, u"35% of what is 24.5?"_s },
        { 63, { 250, 30 }, 325, u"Increase 250 by 30%!"_s },
        { 64, { 250, 30 }, 175, u"Decrease 250 by 30%!"_s },
        { 63, { 110, 7 }, 117.7f, u"Increase 110 by 7%!"_s },
        { 56, { 40, 15 }, 40, u"costs 34.00 euros if you get a 15% reduction"_s },
        { 56, { 137, 23 }, 137, u"costs 105.49 euros if you get a 23% reduction"_s },
        { 57, { 15, 25, 70 }, 18, {} },
        { 57, { 6, 8, 54 }, 6.92f, {} },
        { 58, { 3, 5 }, 67, u"sells 3 air tickets for the price it paid for 5 tickets"_s },
        { 58, { 5, 3 }, 67, u"sells 3 air tickets for the price it paid for 5 tickets"_s },
        { 58, { 8, 9 }, 12, {} },
        { 59, { 10000, 20 }, 25, u"altitude of 10000 m by 20%. By what percent must it climb from the new altitude to reach 10000 m"_s },
        { 59, { 10000, 40 }, 67, {} },
        { 59, { 10000, 10 }, 11, {} },
        { 65, { 15, 40 }, 38, {} },
        { 65, { 5, 40 }, 12, {} },
        { 66, { 25, 90 }, 22, {} },
        { 66, { 35, 110 }, 38, {} },
        { 67, { 40, 20, 30 }, 20, {} },
        { 67, { 57, 13, 29 }, 33.06f, {} },
        { 68, { 15, 1500 }, 1275, {} },
        { 68, { 6, 1150 }, 1081, {} },
        { 69, { 40, 70 }, 12, {} },
        { 69, { 37, 63 }, 13.69f, {} },
    };
    for (const Case& c : cases) {
        // Ids 60 to 64 are calculation templates, the rest story ones.
        const int16 type = (c.id >= 60 && c.id <= 64) ? TaCalculation : TaStory;
        const TaTask task = exampleTask(TaPercentage, type, c.id, { c.drawn[0], c.drawn[1], c.drawn[2] });
        EXPECT_EQ(task.solutions[0], c.answer) << c.id << " " << c.drawn[0];
        // The stored text is the answer in the seven-digit number form, so typing it back is
        // judged right.
        EXPECT_EQ(task.solutionTexts[0], TaNumberText(c.answer, kPoint));
        if (!c.question.isEmpty()) {
            EXPECT_TRUE(task.question.contains(c.question)) << task.question.toStdString();
        }
        EXPECT_FALSE(task.boxUsed(1));
    }
}

TEST(TaTopicChoice, EnabledTopicsAndTaskTypes)
{
    SeededRandom random { 11 };
    TaGenerator generator { random };
    // With no topic enabled the task's topic is -1.
    EXPECT_EQ(generator.next({}, 2, 0).topic, -1);

    std::array<int, 2> types {};
    std::set<int16> topics;
    for (int i = 0; i < 2000; ++i) {
        // Type 2 mixes both task types: about half of 2000 tasks, within 120, fall in slot 1, and
        // both topics appear.
        const TaTask task = generator.next({ TaLowestCommonMultiple, TaHighestCommonFactor }, 2, 1);
        topics.insert(task.topic);
        ++types[std::size_t(task.type)];
    }
    EXPECT_EQ(topics, (std::set<int16> { TaLowestCommonMultiple, TaHighestCommonFactor }));
    EXPECT_NEAR(types[1], 1000, 120);
    for (int i = 0; i < 100; ++i) {
        // Type 1 gives only story tasks, and a single enabled topic is always the one chosen.
        const TaTask task = generator.next({ TaHighestCommonFactor }, 1, 0);
        EXPECT_EQ(task.topic, TaHighestCommonFactor);
        EXPECT_EQ(task.type, TaStory);
    }
}

TEST(TaPickers, ProductPairs)
{
    int32 to = 20;
    // Quadruples a, b, c, d with a × b = c × d, b below a and d below c, all four different, from
    // 8 up to to: eleven of them, the first being 15 × 8 = 12 × 10 = 120.
    const std::vector<TaQuadruple> easy = TaProductPairCandidates(8, to);
    ASSERT_EQ(easy.size(), 11u);
    EXPECT_EQ(easy.front(), (TaQuadruple { 15, 8, 12, 10 }));
    for (const TaQuadruple& q : easy) {
        EXPECT_EQ(q[0] * q[1], q[2] * q[3]);
        EXPECT_LT(q[1], q[0]);
        EXPECT_LT(q[3], q[2]);
        EXPECT_EQ(std::set<double>(q.begin(), q.end()).size(), 4u);
    }
    to = 90;
    EXPECT_EQ(TaProductPairCandidates(16, to).size(), 1377u);
    to = 150;
    EXPECT_EQ(TaProductPairCandidates(70, to).size(), 793u);

    // The upper bound is taken by reference and cut to 1000; every candidate then stays at or
    // below it.
    to = 2000;
    const std::vector<TaQuadruple> wide = TaProductPairCandidates(1, to);
    EXPECT_EQ(to, 1000);
    for (const TaQuadruple& q : wide)
        ASSERT_LE(q[0], 1000);

    SeededRandom random { 3 };
    to = 5;
    // From 1 to 5 there is no such quadruple, and the pick returns all zeros.
    EXPECT_EQ(TaPickProductPairs(random, 1, to), (TaQuadruple { 0, 0, 0, 0 }));
}

TEST(TaPickers, RatiosAndTheirCandidateCounts)
{
    float to1 = 12, to2 = 12;
    // 8 × 3 = 6 × 4 = 24 is among the candidates from 3 to 12 with step 1.
    const std::vector<TaQuadruple> small = TaRatioCandidates(3, to1, 3, to2, 1, 1);
    EXPECT_NE(std::find(small.begin(), small.end(), TaQuadruple { 8, 3, 6, 4 }), small.end());
    // The direct order of that candidate: 6 : 8 = 3 : 4.
    struct FirstOf : RandomSource {
        // A draw of 0 picks the first candidate on every call.
        float next() override { return 0; }
    } first;
    const TaQuadruple direct = TaPickRatio(first, 3, to1, 3, to2, 1, 1, true);
    EXPECT_LT(direct[0], direct[2]);
    EXPECT_LT(direct[1], direct[3]);
    EXPECT_EQ(direct[0] * direct[3], direct[1] * direct[2]);

    to1 = 6000, to2 = 120;
    // The first upper bound is rewritten by the call, here to 5398; no candidate's first or third
    // value then exceeds 5300.
    const std::vector<TaQuadruple> cut = TaRatioCandidates(400, to1, 30, to2, 100, 5);
    EXPECT_EQ(to1, 5398);
    for (const TaQuadruple& q : cut) {
        ASSERT_LE(std::max(q[0], q[2]), 5300);
        // No pair whose values lie at the same offset from their lower bounds.
        ASSERT_NE(q[0] - 400, q[1] - 30);
    }

    // The candidate counts of the story ranges, easy / normal / difficult.
    struct Ranges {
        int id;
        std::array<std::array<float, 6>, 3> byDegree; // from1, to1, step1, from2, to2, step2
        std::array<std::size_t, 3> counts;
    };
    // Each row holds the ranges of one story template by degree and the candidate count each must
    // give; the counts grow from easy to difficult, e.g. 35, 44 and 392 for template 7.
    const Ranges stories[] = {
        { 7, { { { 100, 1000, 40, 25, 150, 25 }, { 1000, 2000, 40, 25, 150, 25 }, { 1000, 2000, 4, 25, 150, 25 } } },
            { 35, 44, 392 } },
        { 12, { { { 8, 30, 2, 20, 100, 5 }, { 12, 80, 2, 30, 120, 5 }, { 30, 100, 1, 30, 150, 2.5f } } },
            { 151, 508, 2500 } },
        { 14, { { { 10, 100, 20, 20, 100, 20 }, { 20, 200, 5, 30, 160, 10 }, { 60, 260, 2.5f, 60, 200, 10 } } },
            { 6, 336, 704 } },
        { 15, { { { 500, 4000, 500, 30, 90, 10 }, { 400, 6000, 100, 30, 120, 5 }, { 1000, 5000, 50, 60, 120, 4 } } },
            { 42, 708, 766 } },
        { 17, { { { 2, 10, 1, 20, 60, 10 }, { 3, 20, 1, 15, 100, 5 }, { 5, 50, 1, 25, 200, 5 } } },
            { 30, 303, 1414 } },
    };
    for (const Ranges& r : stories) {
        for (std::size_t d = 0; d < 3; ++d) {
            const auto& b = r.byDegree[d];
            float t1 = b[1], t2 = b[4];
            const std::vector<TaQuadruple> found = TaRatioCandidates(b[0], t1, b[3], t2, b[2], b[5]);
            EXPECT_EQ(found.size(), r.counts[d]) << r.id << " degree " << d;
            // The two products are compared as float to match how the picker's values are later
            // used.
            for (const TaQuadruple& q : found)
                ASSERT_EQ(float(q[0]) * float(q[1]), float(q[2]) * float(q[3])) << r.id;
        }
    }
}

// Many tasks per topic, degree and type: the stored solutions typed into the boxes are
// judged right, and each topic's invariants hold.
struct TaPropertyCase {
    // The test name printed by the instantiation below.
    const char* name;
    int16 topic;
    // The topic's own invariant check, run on every generated task with its level.
    std::function<void(const TaTask&, int16 level)> check;
};
// A failing case names its topic.
void PrintTo(const TaPropertyCase& c, std::ostream* os) { *os << c.name << " (topic " << c.topic << ')'; }

// Each parameter value is one topic with its check; the same loop runs for all of them.
class TaProperties : public ::testing::TestWithParam<TaPropertyCase> { };

TEST_P(TaProperties, TypedSolutionsAreRightAndInvariantsHold)
{
    const TaPropertyCase& c = GetParam();
    for (const QChar point : { kPoint, kComma }) {
        // A fresh generator per separator with a seed derived from the topic, so both runs start
        // from the same draws and the comma run repeats the first tasks of the point run.
        SeededRandom random { 2026 + std::uint64_t(c.topic) };
        TaGenerator generator { random, point };
        const int count = point == kPoint ? kTasksPerCase : kTasksPerCase / 10;
        for (int16 level = 0; level < 3; ++level) {
            for (int16 type = 0; type < 2; ++type) {
                for (int i = 0; i < count; ++i) {
                    // This overload picks a template of the topic itself, for the given type and
                    // level.
                    const TaTask task = generator.generate(c.topic, type, level);
                    ASSERT_EQ(task.topic, c.topic);
                    ASSERT_TRUE(task.boxUsed(0)) << task.question.toStdString();
                    std::array<QString, 5> typed;
                    for (std::size_t k = 0; k < 5; ++k)
                        typed[k] = task.boxUsed(int(k)) ? task.solutionTexts[k] : QString();
                    ASSERT_EQ(TaCheckAnswer(typed, task.solutionTexts, point), TaAnswerVerdict::Right)
                        << task.question.toStdString() << " / " << task.solutionTexts[0].toStdString();
                    // No "$" may remain, so every placeholder in the template was filled.
                    EXPECT_FALSE(task.question.contains(QLatin1Char('$'))) << task.question.toStdString();
                    c.check(task, level);
                    // The first failure ends the case, so one broken rule reports once rather than
                    // once per task.
                    if (::testing::Test::HasFailure())
                        return;
                }
            }
        }
    }
}

namespace {

void checkHighestCommonFactor(const TaTask& task, int16 level)
{
    // The highest common factor of every shown number, folded pairwise.
    const std::vector<double> shown = numbersIn(task.question);
    ASSERT_GE(shown.size(), 2u);
    double h = TaGcd(shown[0], shown[1]);
    for (std::size_t k = 2; k < shown.size(); ++k)
        h = TaGcd(h, shown[k]);
    // drawn[0] is the hidden factor; the shown numbers are multiples of it, so their factor h is a
    // multiple of it too.
    const float g = task.drawn[0];
    // The hidden factor divides every shown number.
    EXPECT_GE(h, 3);
    EXPECT_EQ(std::fmod(h, g), 0) << task.question.toStdString();
    if (task.type == TaStory) {
        // A story task's hidden factor is at least 3, 5 or 7 on levels 0, 1 and 2.
        EXPECT_GE(g, (std::array<float, 3> { 3, 5, 7 })[std::size_t(level)]);
    }
    double expected = h;
    // Template 3 asks for 2a/h + 2b/h and template 5 for (a/h) × (b/h): 12 and 18 with h = 6 give
    // 10 and 6; every other template asks for h itself.
    if (task.taskId == 3)
        expected = 2 * shown[0] / h + 2 * shown[1] / h;
    else if (task.taskId == 5)
        expected = shown[0] / h * (shown[1] / h);
    EXPECT_EQ(task.solutions[0], float(expected)) << task.question.toStdString();
    for (int k = 1; k < 5; ++k)
        EXPECT_FALSE(task.boxUsed(k));
}

void checkLowestCommonMultiple(const TaTask& task, int16 level)
{
    const std::vector<double> shown = numbersIn(task.question);
    // A calculation task asks for the lowest multiple of all shown numbers, in one box.
    if (task.type == TaCalculation) {
        double l = shown[0];
        for (std::size_t k = 1; k < shown.size(); ++k)
            l = TaLcm(l, shown[k]);
        EXPECT_EQ(task.solutions[0], float(l)) << task.question.toStdString();
        EXPECT_FALSE(task.boxUsed(1));
        return;
    }
    // Each answer times its number is the same common multiple, and no smaller one
    // works: the answers share no factor.
    std::vector<double> numbers = shown;
    // Template 72 shows the larger wheel first; reversing pairs each answer with its number, so
    // 60, 40 become 40, 60 with answers 3 and 2.
    if (task.taskId == 72) {
        EXPECT_GE(shown[0], shown[1]); // big wheels first
        numbers = { shown[1], shown[0] };
    }
    // Template 1 uses only its first two numbers; any further number in its text is not part of
    // the answer.
    if (task.taskId == 1)
        numbers = { shown[0], shown[1] };
    const std::size_t boxes = numbers.size();
    ASSERT_TRUE(boxes == 2 || boxes == 3) << task.question.toStdString();
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(task.boxUsed(int(k)), k < boxes);
    const double l = task.solutions[0] * numbers[0];
    double common = 0;
    for (std::size_t k = 0; k < boxes; ++k) {
        EXPECT_EQ(task.solutions[k] * numbers[k], l) << task.question.toStdString();
        // The answers' common factor must be 1, otherwise a smaller multiple works: 12 and 18 with
        // answers 6 and 4 reach 72, but their factor 2 shows 36 is enough.
        common = k == 0 ? task.solutions[0] : TaGcd(common, task.solutions[k]);
        // Each used box needs a label in front of it.
        EXPECT_FALSE(task.before[k].isEmpty());
    }
    EXPECT_EQ(common, 1) << task.question.toStdString();
    Q_UNUSED(level);
}

void checkRuleOfThree(const TaTask& task, int16 level)
{
    Q_UNUSED(level);
    const auto& v = task.values;
    const double answer = task.solutions[0];
    if (task.type == TaCalculation) {
        // The number in place of "?" completes the proportion or the product equation.
        const std::vector<double> shown = numbersIn(task.question);
        ASSERT_EQ(shown.size(), 3u) << task.question.toStdString();
        // A "×" marks the product form a × b = c × d; otherwise the task is a proportion a : b = c
        // : d, checked as a × d = b × c.
        const bool product = task.question.contains(QChar(0x00d7));
        const QStringList sides = task.question.split(u" = "_s);
        ASSERT_EQ(sides.size(), 2);
        QString full = task.question;
        // The answer is written with a point even in the comma run; numbersIn reads both
        // separators, so the four numbers still parse.
        full.replace(u"?"_s, TaNumberText(float(answer), kPoint));
        const std::vector<double> n = numbersIn(full);
        if (product)
            EXPECT_EQ(n[0] * n[1], n[2] * n[3]) << full.toStdString();
        else
            EXPECT_EQ(n[0] * n[3], n[1] * n[2]) << full.toStdString();
        // The answer is the fourth value and always a whole number.
        EXPECT_EQ(answer, v[3]);
        EXPECT_EQ(answer, std::floor(answer));
        return;
    }
    double expected = 0;
    switch (task.taskId) {
    // Each story template has its own rule of three on the values, e.g. template 7 is v1 × v2 /
    // v0.
    case 7: expected = double(v[1]) * v[2] / v[0]; break;
    case 8: expected = double(v[4]) * v[3] / (double(v[1]) + v[3]); break;
    case 9: expected = double(v[0]) * v[1] / v[3]; break;
    case 10: expected = double(v[4]) * v[1] / (double(v[1]) + v[3]); break;
    case 11: expected = double(v[3]) - double(v[3]) * v[0] / v[2]; break;
    case 12: expected = double(v[0]) * v[1] / v[2]; break;
    case 13: expected = double(v[0]) * v[3] / v[1]; break;
    case 14: expected = double(v[0]) * v[1] / v[3]; break;
    case 15: expected = double(v[2]) * v[1] / v[3]; break;
    case 16: expected = double(v[2]) * v[3] / v[1]; break;
    case 17: expected = double(v[0]) * v[1] / v[3]; break;
    default: FAIL() << task.taskId;
    }
    EXPECT_NEAR(answer, expected, 1e-4 * std::max(1.0, expected)) << task.question.toStdString();
    EXPECT_GT(answer, 0) << task.question.toStdString();
    // Template 16, and template 12 below level 2, may have one decimal; the other templates must
    // give whole answers, and template 12 on level 2 is not checked for places.
    const bool oneDecimal = task.taskId == 16 || (task.taskId == 12 && level < 2);
    const double places = task.taskId == 12 ? 100 : oneDecimal ? 10 : 1;
    if (task.taskId != 12 || level < 2) {
        const double scaled = answer * (oneDecimal ? 10 : places);
        EXPECT_NEAR(scaled, std::round(scaled), 1e-3) << task.question.toStdString();
    }
    // Template 15 keeps its two large values within the cut of the ratio candidates.
    if (task.taskId == 15) {
        EXPECT_LE(v[3], 5300);
        EXPECT_LE(v[2], 5300);
    }
}

void checkPercentage(const TaTask& task, int16 level)
{
    Q_UNUSED(level);
    const std::vector<double> n = numbersIn(task.question);
    const double answer = task.solutions[0];
    // By default a small relative tolerance; whole and cents are the rounding steps of answers
    // rounded to whole numbers or to cents.
    double exact = 0, tolerance = 1e-4 * std::max(1.0, std::fabs(answer));
    const double whole = 0.5, cents = 0.005;
    switch (task.taskId) {
    case 60: exact = n[0] / 100 * n[1]; break;
    case 61: exact = n[1] / n[0] * 100; break; // "What percent of $2 is $1?"
    case 62: exact = n[1] / n[0] * 100; break;
    case 63: exact = n[0] * (1 + n[1] / 100); break;
    case 64: exact = n[0] * (1 - n[1] / 100); break;
    // The price is shown rounded to cents, so the original is only known to 0.01 / (1 − p): 105.49
    // at 23 % gives 137 within about 0.013.
    case 56: exact = n[0] / (1 - n[1] / 100); tolerance = 0.01 / (1 - n[1] / 100); break;
    case 57: exact = n[0] * n[2] / 100 + n[1] * (100 - n[2]) / 100; break;
    // The smaller ticket count is shown first, so the markup is positive.
    case 58: exact = (n[1] / n[0] - 1) * 100; tolerance = whole; EXPECT_LT(n[0], n[1]); break;
    // The starting altitude appears twice in the question and must be the same number.
    case 59: exact = (1 / (1 - n[1] / 100) - 1) * 100; tolerance = whole; EXPECT_EQ(n[0], n[2]); break;
    case 65: exact = n[0] / n[1] * 100; tolerance = whole; break;
    case 66: exact = n[0] / 100 * n[1]; tolerance = whole; break;
    case 67: exact = n[0] * (1 - n[1] / 100 - n[2] / 100); tolerance = cents; break;
    case 68: exact = n[1] * (1 - n[0] / 100); tolerance = whole; break;
    case 69: exact = n[0] * (1 - n[1] / 100); tolerance = cents; break;
    default: FAIL() << task.taskId;
    }
    EXPECT_LE(std::fabs(answer - exact), tolerance + 1e-6) << task.question.toStdString();
    if (tolerance == whole) {
        // Answers rounded to whole percent or units must be whole numbers.
        EXPECT_EQ(answer, std::floor(answer));
    }
    EXPECT_GT(answer, 0);
}

int areaUnitIndex(const QString& unit)
{
    const QStringList units { u"mm\u00b2"_s, u"cm\u00b2"_s, u"dm\u00b2"_s, u"m\u00b2"_s, u"a"_s, u"ha"_s, u"km\u00b2"_s };
    const qsizetype exact = units.indexOf(unit);
    // A length word such as "dm" gets the index of its square unit by adding ², so lengths and
    // areas share one ladder; an unknown unit gives -1.
    return int(exact >= 0 ? exact : units.indexOf(unit + QChar(0x00b2)));
}

void checkArea(const TaTask& task, int16 level)
{
    Q_UNUSED(level);
    const std::vector<double> n = numbersIn(task.question);
    const double s0 = task.solutions[0], s1 = task.solutions[1];
    const std::string q = task.question.toStdString();
    auto match = [&](const char* pattern) {
        // The match must succeed; the captured unit words give the step count between units.
        const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(pattern)).match(task.question);
        EXPECT_TRUE(m.hasMatch()) << q;
        return m;
    };
    switch (task.taskId) {
    case 46: {
        const auto m = match("^How much (\\S+) are \\S+ (\\S+)\\?$");
        // Template 46 converts down to a smaller unit: the value times 100 per step.
        const int steps = areaUnitIndex(m.captured(2)) - areaUnitIndex(m.captured(1));
        EXPECT_GE(steps, 1) << q;
        EXPECT_EQ(s0, float(n[0] * std::pow(100.0, steps))) << q;
        break;
    }
    case 47: {
        const auto m = match("^How much (\\S+) are \\S+ (\\S+)\\?$");
        // Template 47 converts up, so the answer times 100 per step gives the shown value back.
        const int steps = areaUnitIndex(m.captured(1)) - areaUnitIndex(m.captured(2));
        EXPECT_GE(steps, 1) << q;
        EXPECT_EQ(float(s0 * std::pow(100.0, steps)), float(n[0])) << q;
        break;
    }
    case 48: {
        const auto m = match("^How much (\\S+) has a rectangle which is \\S+ (\\S+) long and \\S+ (\\S+) wide\\?$");
        EXPECT_EQ(m.captured(2), m.captured(3));
        // Template 48: 3 a by 4 a asked in m² is one step, 3 × 4 × 100 = 1200.
        const int steps = areaUnitIndex(m.captured(2)) - areaUnitIndex(m.captured(1));
        EXPECT_GE(steps, 1) << q;
        EXPECT_EQ(s0, float(n[0] * n[1] * std::pow(100.0, steps))) << q;
        break;
    }
    case 49: {
        const auto m = match("^How wide \\((\\S+)\\) is a rectangle with a surface of \\S+ (\\S+) and a length of \\S+ (\\S+)\\?$");
        EXPECT_EQ(m.captured(1), m.captured(3));
        // Template 49: a surface of 1200 dm² and a length of 3 m give the width in m over one
        // step, 3 × 4 × 100 = 1200.
        const int steps = areaUnitIndex(m.captured(1)) - areaUnitIndex(m.captured(2));
        EXPECT_GE(steps, 1) << q;
        EXPECT_EQ(float(n[1] * s0 * std::pow(100.0, steps)), float(n[0])) << q;
        break;
    }
    case 50:
        // The side is a whole length whose square is the shown area.
        match("^How long \\((mm|cm|dm|m)\\) is the side of a quadrat with \\d+ (mm|cm|dm|m)\\x{00b2}\\?$");
        EXPECT_EQ(s0 * s0, n[0]) << q;
        break;
    case 34:
        // The count of tiles is rounded up; the 1e-4 keeps an exact whole count from rising by one
        // through float error.
        EXPECT_EQ(s0, std::ceil(n[0] * n[1] * 10000 / (n[2] * n[2]) - 1e-4)) << q;
        break;
    case 35:
        EXPECT_EQ(s0, n[0] * n[0]) << q;
        break;
    case 36: // diameter, hours, minutes, diameter
        // The time scales with the square of the diameter ratio and is whole minutes within half a
        // minute.
        EXPECT_LE(std::fabs(n[1] * 60 + n[2] - s0 * std::pow(n[3] / n[0], 2)), 0.5) << q;
        EXPECT_EQ(s0, std::floor(s0));
        break;
    case 37:
        // Two times the first value times the slant √((b − a)² + (a/2)²), rounded to the nearest
        // whole.
        EXPECT_EQ(s0, std::nearbyint(2 * n[0] * std::sqrt(std::pow(n[1] - n[0], 2) + std::pow(n[0] / 2, 2)))) << q;
        break;
    case 78: // lounge length and width in m, then the tile
        // The lengths are shown in metres with decimals, so they are rounded to whole centimetres
        // before the product, and the count is rounded up.
        EXPECT_EQ(s0, std::ceil(std::round(n[0] * 100) * std::round(n[1] * 100) / (n[2] * n[3]) - 1e-4)) << q;
        break;
    case 81:
        EXPECT_EQ(6 * (s1 * s1 - s0 * s0), n[0]) << q;
        EXPECT_EQ(s1 - s0, n[1]) << q;
        break;
    case 84: // $2, $4, $1, $5, $2, $3 in the order they stand
        EXPECT_GE(s0, s1);
        // Both changes are halved products, i.e. triangle areas: the first grows both sides, the
        // second shortens one and lengthens the other, and the second length change is twice the
        // first.
        EXPECT_EQ(((s0 + n[0]) * (s1 + n[1]) - s0 * s1) / 2, n[2]) << q;
        EXPECT_EQ(((s0 - n[4]) * (s1 + n[3]) - s0 * s1) / 2, n[5]) << q;
        EXPECT_EQ(n[3], 2 * n[1]) << q;
        EXPECT_GT(n[5], 0) << q;
        break;
    default:
        FAIL() << task.taskId;
    }
    // Every area answer is whole.
    EXPECT_EQ(s0, std::floor(s0)) << q;
    // Only templates 81 and 84 use a second box.
    EXPECT_EQ(task.boxUsed(1), task.taskId == 81 || task.taskId == 84);
}

int volumeUnitIndex(const QString& unit)
{
    const QStringList units { u"mm"_s, u"cm"_s, u"dm"_s, u"m"_s };
    QString base = unit;
    if (base.endsWith(QChar(0x00b3)))
        base.chop(1);
    // The cubed sign is stripped so volume and length words share the index mm, cm, dm, m; any
    // other word, such as l, gives -1.
    return int(units.indexOf(base));
}

void checkVolume(const TaTask& task, int16 level)
{
    Q_UNUSED(level);
    const std::vector<double> n = numbersIn(task.question);
    const double s0 = task.solutions[0];
    const std::string q = task.question.toStdString();
    auto match = [&](const char* pattern) {
        const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(pattern)).match(task.question);
        EXPECT_TRUE(m.hasMatch()) << q;
        return m;
    };
    switch (task.taskId) {
    case 51:
    case 52: {
        const auto m = match("^How much (\\S+) are \\S+ (\\S+)\\?$");
        // The absolute step count fits both directions; the template decides whether to multiply
        // or divide by 1000 per step.
        const int steps = std::abs(volumeUnitIndex(m.captured(2)) - volumeUnitIndex(m.captured(1)));
        EXPECT_GE(steps, 1) << q;
        if (task.taskId == 51)
            EXPECT_EQ(s0, float(n[0] * std::pow(1000.0, steps))) << q;
        else
            EXPECT_EQ(float(s0 * std::pow(1000.0, steps)), float(n[0])) << q;
        break;
    }
    case 53: {
        const auto m = match("^How much (\\S+) has a cuboid which is \\d+ (\\S+) long, \\d+ (\\S+) wide and \\d+ (\\S+) high\\?$");
        // Template 53: 3 m × 4 m × 5 m asked in m³ is zero steps, 60.
        const int steps = volumeUnitIndex(m.captured(2)) - volumeUnitIndex(m.captured(1));
        EXPECT_GE(steps, 0) << q;
        EXPECT_EQ(s0, float(n[0] * n[1] * n[2] * std::pow(1000.0, steps))) << q;
        break;
    }
    case 54: {
        const auto m = match("^How wide \\((\\S+)\\) is a cuboid with a volume of \\d+ (\\S+), a length of \\d+ (\\S+) and a height of \\d+ (\\S+)\\?$");
        // Template 54: 120000 dm³, a length of 4 m and a height of 6 m give a width of 5 m, since
        // 4 × 5 × 6 × 1000 = 120000.
        const int steps = volumeUnitIndex(m.captured(1)) - volumeUnitIndex(m.captured(2));
        EXPECT_GE(steps, 0) << q;
        EXPECT_EQ(float(n[1] * s0 * n[2] * std::pow(1000.0, steps)), float(n[0])) << q;
        break;
    }
    case 55:
        EXPECT_EQ(s0 * s0 * s0, n[0]) << q;
        break;
    case 38: // edge, weight, edge
        EXPECT_EQ(s0 * std::pow(n[0] / n[2], 3), n[1]) << q;
        break;
    case 39:
        EXPECT_EQ(s0, n[0] * n[1]) << q;
        break;
    case 40: {
        double cubes = 0;
        // Layer k holds k² cubes, so 3 layers of 2 cm cubes hold 8 × (1 + 4 + 9) = 112 cm³.
        for (int k = 1; k <= int(n[1]); ++k)
            cubes += k * k;
        EXPECT_EQ(s0, std::pow(n[0], 3) * cubes) << q;
        break;
    }
    case 74:
    case 75: {
        const auto m = match("(\\d+) (mm|cm|dm|m)[\\x{00b2}\\x{00b3}]\\.");
        // The label names the same length word as the question.
        EXPECT_EQ(task.after[0].left(task.after[0].size() - 1), m.captured(2)) << q;
        // Template 74 goes from a face of 16 cm² to an edge of 4 cm and a volume of 64; template
        // 75 goes from 64 cm³ to a surface of 6 × 16 = 96.
        if (task.taskId == 74)
            EXPECT_EQ(s0, std::pow(std::round(std::sqrt(n[0])), 3)) << q;
        else
            EXPECT_EQ(s0, 6 * std::pow(std::round(std::cbrt(n[0])), 2)) << q;
        break;
    }
    case 76: // dm, m, cm, cm
        // The height less the gap, times width and depth, in litres: (80 − 20) × 150 × 40 / 1000 =
        // 360.
        EXPECT_NEAR(s0, (n[1] * 100 - n[3]) * n[0] * 10 * n[2] / 1000, 1e-3) << q;
        EXPECT_NEAR(s0 * 10, std::round(s0 * 10), 1e-3) << q; // at most one decimal
        break;
    case 77:
        // A pyramid with a square base: side² × height / 3.
        EXPECT_EQ(s0, n[0] * n[0] * n[1] / 3) << q;
        break;
    default:
        FAIL() << task.taskId;
    }
    EXPECT_FALSE(task.boxUsed(1));
}

void checkSpeed(const TaTask& task, int16 level)
{
    Q_UNUSED(level);
    const std::vector<double> n = numbersIn(task.question);
    const double s0 = task.solutions[0], s1 = task.solutions[1];
    const std::string q = task.question.toStdString();
    // A small tolerance relative to the answer, for the products with 3.6.
    const double rel = 1e-5 * std::max(1.0, std::fabs(s0));
    switch (task.taskId) {
    case 41: EXPECT_NEAR(s0, n[0] * 3.6, rel) << q; break;
    case 42:
        EXPECT_TRUE(task.question.startsWith(u"Conversion:"_s));
        EXPECT_NEAR(s0 * 3.6, n[0], 1e-3) << q;
        break;
    case 43: EXPECT_EQ(s0 * n[1], n[0]) << q; break;
    case 44: EXPECT_EQ(s0 * n[1], n[0]) << q; break;
    case 45: EXPECT_EQ(s0, n[0] * n[1]) << q; break;
    // 300 km/h for 3 s is 300 / 3.6 × 3 = 250 m.
    case 29: EXPECT_NEAR(s0, n[1] / 3.6 * n[0], 1e-3) << q; break; // time, speed
    case 30: EXPECT_NEAR(s0, (n[1] - n[2] / 60) * n[0], rel) << q; break;
    case 31: { // out speed, hours, back speed
        const double distance = n[0] * n[1];
        // The same distance out and back, e.g. 110 km at 36.67 km/h in 3 h and back at 55 km/h in
        // 2 h: 220 / 5 = 44 km/h on average.
        EXPECT_NEAR(s0, 2 * distance / (n[1] + distance / n[2]), 1e-3) << q;
        break;
    }
    case 32: { // hour, speed, speed, later hour, minutes
        EXPECT_TRUE(QRegularExpression(u"at \\d\\d:\\d\\d o'clock"_s).match(task.question).hasMatch()) << q;
        // Both speeds add over the minutes between the two times, within half a kilometre.
        const double minutes = (n[3] - n[0]) * 60 + n[4];
        EXPECT_LE(std::fabs(s0 - (n[1] + n[2]) * minutes / 60), 0.5 + 1e-6) << q;
        break;
    }
    case 33: { // start, speed, start, speed
        const double start1 = n[0] * 60 + n[1], start2 = n[3] * 60 + n[4];
        // The answer is a meeting time in hours and minutes; both cars must have gone the same
        // distance by then, after both have started.
        const double level = s0 * 60 + s1;
        EXPECT_GT(level, std::max(start1, start2)) << q;
        EXPECT_NEAR(n[2] * (level - start1), n[5] * (level - start2), 1e-6) << q;
        break;
    }
    // The answer in hours and minutes is the distance over the speed, within half a minute.
    case 70: EXPECT_LE(std::fabs(s0 * 60 + s1 - n[0] / n[1] * 60), 0.5) << q; break;
    case 71: { // speeds, hours, minutes
        const double hours = (n[2] * 60 + n[3]) / 60;
        // The average of two speeds over equal distances is 2 / (1/v1 + 1/v2): 50 and 100 km/h for
        // 2 h give 133.3, answered 133.
        EXPECT_LE(std::fabs(s0 - 2 * hours / (1 / n[0] + 1 / n[1])), 0.5 + 1e-6) << q;
        break;
    }
    default: FAIL() << task.taskId;
    }
    EXPECT_EQ(task.boxUsed(1), task.taskId == 33 || task.taskId == 70);
}

void checkEquations(const TaTask& task, int16 level)
{
    const std::vector<double> n = numbersIn(task.question);
    const auto& s = task.solutions;
    const double s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3];
    const std::string q = task.question.toStdString();
    EXPECT_EQ(task.type, TaStory);
    switch (task.taskId) {
    // 2 × 15 + 3 = 33 for the example ages.
    case 18: EXPECT_EQ(2 * s0 + n[1], n[0]) << q; break;
    case 19: EXPECT_EQ(2 * s0 + n[0], n[1]) << q; break;
    case 20: // speed, distance, fuel per hour, reserve
        // 2400 km at 800 km/h is 3 h, × 20000 l × 1.15 gives 69000 l; the reserve lies between 10
        // and 30 %.
        EXPECT_NEAR(s0, n[1] / n[0] * n[2] * (1 + n[3] / 100), 0.01) << q;
        EXPECT_GE(n[3], 10) << q;
        EXPECT_LE(n[3], 30) << q;
        EXPECT_EQ(s0, std::floor(s0)) << q; // whole litres
        break;
    case 21: EXPECT_EQ(s0 * (n[1] + 1), n[0]) << q; break;
    case 22: EXPECT_EQ(s0, n[0] * n[1]) << q; break;
    case 23: EXPECT_EQ(2 * s0 + n[0], n[1]) << q; break;
    case 24: EXPECT_EQ(s0 * n[0] + n[1], s0 * n[2] - n[3]) << q; break;
    case 25:
        EXPECT_EQ(s0 * n[1], n[0] * n[2]) << q;
        EXPECT_LT(n[1], n[0]) << q;
        break;
    case 26: // 1/d, times, C
        EXPECT_EQ(s1 * n[1], s0) << q;
        // "1/4" reads as the numbers 1 and 4, so n[1] is the divisor: A = 4 × 5 = 20 and C = 3 × 5
        // = 15.
        EXPECT_EQ(n[2] * s1, n[3]) << q;
        break;
    case 27: EXPECT_EQ(s0, TaFactorial(int16(n[0]))) << q; break;
    // 3 l/s is 180 l/min; less 20 l/min out leaves 160, so 1600 l take 10 minutes.
    case 28: EXPECT_EQ((60 * n[1] - n[2]) * s0, n[0]) << q; break; // volume, in, out
    case 79: // total, men per woman, 1/adults share, teenagers per child
        // For 45 persons: 10 women, 20 men, 5 children and 10 teenagers; adults are twice the
        // young, 30 = 2 × 15.
        EXPECT_EQ(s0 + s1 + s2 + s3, n[0]) << q;
        EXPECT_EQ(s1, n[1] * s0) << q;
        EXPECT_EQ((s2 + s3) * n[3], s0 + s1) << q;
        EXPECT_EQ(s3, n[4] * s2) << q;
        break;
    case 80: // total, Werner per Sandra, Frank per Wolfgang, 1/Werner
        EXPECT_NEAR(s0 + s1 + s2 + s3, n[0], 0.021) << q;
        EXPECT_EQ(s2, n[1] * s0) << q;
        EXPECT_NEAR(s3, s2 / n[4], 0.0051) << q;
        EXPECT_NEAR(s1, s2 / n[4] * n[2], 0.0051) << q;
        break;
    case 82:
        // Each pair's joint time is the product over the sum: 30 and 60 minutes give 20.
        EXPECT_EQ(s0 * s2 / (s0 + s2), n[0]) << q;
        EXPECT_EQ(s0 * s1 / (s0 + s1), n[1]) << q;
        EXPECT_EQ(s2 * s1 / (s2 + s1), n[2]) << q;
        break;
    case 83: {
        const QStringList words { u"half"_s, u"third"_s, u"quarter"_s, u"fifth"_s, u"sixth"_s, u"seventh"_s,
            u"eighth"_s, u"ninth"_s, u"tenth"_s };
        double share = 0;
        const QRegularExpression one(u"one (\\w+)"_s);
        for (auto it = one.globalMatch(task.question); it.hasNext();)
            share += 1.0 / (words.indexOf(it.next().captured(1)) + 2);
        ASSERT_EQ(n.size(), 1u) << q;
        EXPECT_NEAR(n[0], s0 * (1 - share), 1e-6) << q;
        EXPECT_GE(n[0], 1) << q;
        break;
    }
    case 85: { // three clock times
        const double together = 1 / (1 / (n[0] * 60 + n[1]) + 1 / (n[2] * 60 + n[3]) + 1 / (n[4] * 60 + n[5]));
        // The joint time is rounded up to whole minutes: 32.7 becomes 33 and an exact 60 stays 60.
        EXPECT_EQ(s0 * 60 + s1, std::floor(together + 0.9999)) << q;
        break;
    }
    default: FAIL() << task.taskId;
    }
    Q_UNUSED(level);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Topics, TaProperties,
    ::testing::Values(TaPropertyCase { "LowestCommonMultiple", TaLowestCommonMultiple, checkLowestCommonMultiple },
        TaPropertyCase { "HighestCommonFactor", TaHighestCommonFactor, checkHighestCommonFactor },
        TaPropertyCase { "RuleOfThree", TaRuleOfThree, checkRuleOfThree },
        TaPropertyCase { "Percentage", TaPercentage, checkPercentage }, TaPropertyCase { "Area", TaArea, checkArea },
        TaPropertyCase { "Volume", TaVolume, checkVolume }, TaPropertyCase { "Speed", TaSpeed, checkSpeed },
        TaPropertyCase { "Equations", TaEquations, checkEquations }),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Settings and the configuration string

namespace {
// Each field is followed by ';', so the string ends with one.
QString taConfig(std::initializer_list<int> fields)
{
    QString text;
    for (int f : fields)
        text += QString::number(f) + u';';
    return text;
}
// Mode, type, level and seconds, then twenty topic slots, with -1 in every slot past the given
// topics.
QString topicsConfig(int mode, int type, int level, int seconds, std::vector<int> topics)
{
    QString text = taConfig({ mode, type, level, seconds });
    for (int i = 0; i < 20; ++i)
        text += QString::number(i < int(topics.size()) ? topics[std::size_t(i)] : -1) + u';';
    return text;
}
} // namespace

TEST(TaSettings, DefaultsFileOrderAndConfigurationString)
{
    const SettingsTable& table = taSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(u"settings.ini"_s));
    SettingValues v(table);
    // A topic set before loading a file without the section; the expected string shows it replaced
    // by the default 0.
    v.setNumber(ta_keys::thema(4), 6);
    table.load(ini, v);
    // No section: training, calculation, easy, every topic position 0, five minutes.
    EXPECT_EQ(table.configString(v), topicsConfig(0, 0, 0, 300, std::vector<int>(20, 0)));
    // All twenty default topics are 0, and taTopics keeps each of them, duplicates included.
    EXPECT_EQ(taTopics(v), std::vector<int16>(20, 0));

    // The instructor's example: exam, both, difficult, 20 minutes, three topics.
    SettingValues e(table);
    for (auto [key, value] : std::initializer_list<std::pair<QString, int>> {
             { ta_keys::Modus, 1 }, { ta_keys::Typ, 2 }, { ta_keys::Level, 2 }, { ta_keys::Dauer, 1200 } })
        e.setNumber(key, value);
    const int topics[] = { 0, 6, 7 };
    for (int i = 0; i < 20; ++i)
        e.setNumber(ta_keys::thema(i), i < 3 ? topics[i] : -1);
    EXPECT_EQ(table.configString(e), u"1;2;2;1200;0;6;7;"_s + QString(u"-1;"_s).repeated(17));
    // The -1 slots are left out of the topic list.
    EXPECT_EQ(taTopics(e), (std::vector<int16> { 0, 6, 7 }));

    // Saved in the order Modus, Typ, Thema0..19, Level; the duration has no key.
    ASSERT_TRUE(table.save(ini, e));
    QFile file(ini.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList keys;
    // Every line with "=" contributes its key, in file order.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains('='))
            keys << QString::fromLatin1(line.left(line.indexOf('='))).trimmed();
    QStringList expected { u"Modus"_s, u"Typ"_s };
    for (int i = 0; i < 20; ++i)
        expected << u"Thema%1"_s.arg(i);
    expected << u"Level"_s;
    EXPECT_EQ(keys, expected);

    // With the probe key present, a missing topic key keeps its value.
    ini.write(u"TA"_s, u"Thema4"_s, QString());
    SettingValues kept(table);
    kept.setNumber(ta_keys::thema(4), 5);
    table.load(ini, kept);
    EXPECT_EQ(kept.number(ta_keys::thema(4)), 5);
    EXPECT_EQ(kept.number(ta_keys::thema(2)), 7);
}

TEST(TaSettings, ReceivedConfigurationsAreChecked)
{
    const SettingsTable& table = taSettingsTable();
    struct Case {
        QString config;
        QString message; // empty: valid
    } cases[] = {
        { topicsConfig(0, 1, 1, 600, { 2, 5 }), {} },
        { topicsConfig(1, 1, 0, 60, { 3 }), {} },
        { topicsConfig(0, 0, 0, 60, { 3 }), ta_messages::EquationsOnly },
        { topicsConfig(0, 0, 0, 60, { 3, 4 }), {} },
        { topicsConfig(0, 0, 0, 60, {}), ta_messages::NoTopic },
        { topicsConfig(0, 0, 0, 60, { 9 }), ta_messages::Topic },
        { topicsConfig(0, 0, 0, 60, { -2 }), ta_messages::Topic },
        { topicsConfig(2, 0, 0, 60, { 1 }), ta_messages::Mode },
        { topicsConfig(0, 3, 0, 60, { 1 }), ta_messages::Type },
        { topicsConfig(0, 0, 3, 60, { 1 }), ta_messages::Level },
        { topicsConfig(0, 0, 0, 20, { 1 }), u"The test must take at least 1 minute."_s },
        { topicsConfig(0, 0, 0, 546 * 60, { 1 }), {} },
        { topicsConfig(0, 0, 0, 547 * 60, { 1 }), u"The test must take at most 546 minutes."_s },
        { taConfig({ 0, 0, 0 }), u"The configuration has no valid value for \"Thema0\"."_s },
    };
    // Trailing empty parts are dropped, so the closing ';' adds no field. Rows: calculation with
    // only topic 3 is refused, as that topic has story tasks only; topics 9 and -2, mode 2, type 3
    // and level 3 are out of range; the duration must lie between 1 and 546 minutes.
    for (const Case& c : cases)
        EXPECT_EQ(table.checkConfigFields(c.config.split(u';', Qt::SkipEmptyParts)), c.message)
            << c.config.toStdString();
}

// ---------------------------------------------------------------------------------------
// The record of a run

namespace {
TaTask storedTask(QString question, std::array<float, 3> solutions, QChar point = kPoint)
{
    // A task with labels on box 0 and number texts for all five solutions, unset ones included.
    TaTask t;
    t.question = std::move(question);
    t.before[0] = u"x ="_s;
    t.after[0] = u"km"_s;
    t.solutions.fill(float(TaUnset));
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        t.solutions[i] = solutions[i];
    }
    for (std::size_t i = 0; i < 5; ++i)
        t.solutionTexts[i] = TaNumberText(t.solutions[i], point);
    return t;
}
} // namespace

TEST(TaStore, ResultLineInPointAndCommaLocales)
{
    // Both shares with one decimal and the given separator; 0 of 0 shows 0 % right and 100 %
    // wrong.
    EXPECT_EQ(TaResultLine(2, 3, kPoint), u"Right: 2 (66.7 %) ,  Wrong: 1 (33.3 %)"_s);
    EXPECT_EQ(TaResultLine(2, 3, kComma), u"Right: 2 (66,7 %) ,  Wrong: 1 (33,3 %)"_s);
    EXPECT_EQ(TaResultLine(0, 0, kPoint), u"Right: 0 (0 %) ,  Wrong: 0 (100 %)"_s);
    EXPECT_EQ(TaResultLine(3, 3, kComma), u"Right: 3 (100 %) ,  Wrong: 0 (0 %)"_s);
    // 1 of 8 is 12.5 %: the half goes to the even digit.
    EXPECT_EQ(TaResultLine(1, 8, kPoint), u"Right: 1 (12.5 %) ,  Wrong: 7 (87.5 %)"_s);
    // 1 of 16 is 6.25 %, written 6.2.
    EXPECT_EQ(TaResultLine(1, 16, kPoint), u"Right: 1 (6.2 %) ,  Wrong: 15 (93.8 %)"_s);
    EXPECT_DOUBLE_EQ(TaPercent(2, 3), 200.0 / 3.0);
    // TaPercent of zero tasks is 0 rather than a division by zero.
    EXPECT_EQ(TaPercent(0, 0), 0.0);
}

TEST(TaStore, TextFormOfTwoTasksAndItsRebuild)
{
    TaSolvedTasks store;
    // Each task counts only after recordAnswer; the flag marks it right or wrong.
    ASSERT_TRUE(store.add(storedTask(u"How far?"_s, { 12, float(TaUnset), float(TaUnset) })));
    store.recordAnswer({ u"12"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s }, true);
    ASSERT_TRUE(store.add(storedTask(u"Line one\rline two"_s, { 2.5f, -0.75f, float(TaUnset) })));
    store.recordAnswer({ u"2.50"_s, u"-0.75"_s, u"0"_s, u"0"_s, u"0"_s }, false);
    // The task on screen when the run ends is not part of it.
    ASSERT_TRUE(store.add(storedTask(u"Unanswered"_s, { 1, float(TaUnset), float(TaUnset) })));
    EXPECT_EQ(store.count(), 2);
    EXPECT_EQ(store.rightCount(), 1);

    // The field written for an unset solution, followed by the separator.
    const QString u = u"-32766~"_s;
    const QStringList details = store.details(kPoint);
    ASSERT_EQ(details.size(), 4);
    EXPECT_EQ(details[0], u"Right: 1 (50 %) ,  Wrong: 1 (50 %)"_s);
    EXPECT_EQ(details[1], u"2"_s);
    // A task string holds the question, five labels before, five solutions, five labels after,
    // five typed answers and the right flag, each ended by '~': 22 fields, hence 22 tildes. Typed
    // answers are kept as typed, e.g. "2.50".
    EXPECT_EQ(details[2], u"How far?~x =~~~~~12~"_s + u.repeated(4) + u"km~~~~~12~0~0~0~0~1~"_s);
    EXPECT_EQ(details[3],
        u"Line one\rline two~x =~~~~~2.5~-0.75~"_s + u.repeated(3) + u"km~~~~~2.50~-0.75~0~0~0~0~"_s);
    EXPECT_EQ(details[2].count(u'~'), 22);

    // The instructor's rebuild: element 0 the overall result, then the details.
    TaSolvedTasks rebuilt;
    // rebuild takes the overall result first and returns the result line it reads from the
    // details.
    EXPECT_EQ(rebuilt.rebuild(QStringList { u"50 %"_s } + details), details[0]);
    ASSERT_EQ(rebuilt.count(), 2);
    EXPECT_EQ(rebuilt.details(kPoint), details);
    EXPECT_TRUE(rebuilt.at(0).right);
    EXPECT_EQ(rebuilt.at(1).question, u"Line one\rline two"_s);

    // A short task string reads "0" for its missing fields; the count is clamped and
    // positions without a task string are empty.
    rebuilt.rebuild({ u"0 %"_s, u"line"_s, u"99999"_s, u"Short~a~"_s });
    EXPECT_EQ(rebuilt.count(), TaSolvedTasks::Capacity);
    EXPECT_EQ(rebuilt.at(0).question, u"Short"_s);
    EXPECT_EQ(rebuilt.at(0).solution[0], u"0"_s);
    EXPECT_FALSE(rebuilt.at(0).right);
    EXPECT_TRUE(rebuilt.at(5).question.isEmpty());
    // A negative count and a count that is not a number both give an empty run.
    rebuilt.rebuild({ u"0 %"_s, u"line"_s, u"-4"_s, u"Short~a~"_s });
    EXPECT_EQ(rebuilt.count(), 0);
    rebuilt.rebuild({ u"0 %"_s, u"line"_s, u"two"_s });
    EXPECT_EQ(rebuilt.count(), 0);
}

TEST(TaStore, FullStoreTakesNoFurtherTask)
{
    TaSolvedTasks store;
    const TaTask task = storedTask(u"Q"_s, { 1, float(TaUnset), float(TaUnset) });
    for (int i = 0; i < TaSolvedTasks::Capacity; ++i) {
        ASSERT_TRUE(store.add(task));
        EXPECT_FALSE(store.full());
        store.recordAnswer({ u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s }, true);
    }
    EXPECT_TRUE(store.full());
    // Once the capacity is reached add refuses the task and the counts stay as they were.
    EXPECT_FALSE(store.add(task));
    EXPECT_EQ(store.count(), TaSolvedTasks::Capacity);
    EXPECT_EQ(store.rightCount(), TaSolvedTasks::Capacity);
}

TEST(TaStore, ReviewTextsAndTheWrongAnswerMessage)
{
    // The index is zero-based and shown one-based, and each \r line break becomes ";  ".
    EXPECT_EQ(TaListEntry(2, u"A\rB"_s), u"3.  A;  B"_s);
    // TaEntryPosition reads the number back as the zero-based index; text without it gives -1.
    EXPECT_EQ(TaEntryPosition(TaListEntry(11, u"It costs 2.5 EUR."_s)), 11);
    EXPECT_EQ(TaEntryPosition(u"x"_s), -1);
    // Label, value and unit are joined with two spaces, and an empty part is left out with its
    // spaces.
    EXPECT_EQ(TaDetailLine(u"x ="_s, u"12"_s, u"km"_s), u"x =  12  km"_s);
    EXPECT_EQ(TaDetailLine({}, u"12"_s, {}), u"12"_s);
    EXPECT_EQ(TaDetailLine({}, u"12"_s, u"h"_s), u"12  h"_s);

    std::array<float, 10> solutions;
    solutions.fill(float(TaUnset));
    solutions[0] = 12;
    solutions[1] = 15;
    solutions[2] = 20;
    // The used solutions are listed with "; " between them; an unset one is not listed, so 12 and
    // 2,5 are all that show in the second message.
    EXPECT_EQ(TaWrongAnswerMessage(solutions, kPoint), u"Your input was wrong.\rThe right solution is 12; 15; 20."_s);
    solutions[1] = 2.5f;
    solutions[2] = float(TaUnset);
    EXPECT_EQ(TaWrongAnswerMessage(solutions, kComma), u"Your input was wrong.\rThe right solution is 12; 2,5."_s);
}
