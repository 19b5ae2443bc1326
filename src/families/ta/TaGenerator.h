#pragma once
// The word-problem task generator. A topic procedure picks a template and fills the
// placeholder settings of a task (TaTaskSetup); the engine draws the placeholder values,
// runs the topic's solution rule, writes the question and the solutions, and draws
// again when the question repeats one of the last seven or a solution exceeds the
// topic's limit. Randomness comes from the source passed in.
#include "families/ta/TaNumbers.h"

#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace cv {

class RandomSource;

// Topic numbers, the index of each topic's check box in the settings dialog.
enum TaTopic : int16 {
    TaLowestCommonMultiple = 0,
    TaHighestCommonFactor = 1,
    TaRuleOfThree = 2,
    TaEquations = 3,
    TaSpeed = 4,
    TaArea = 5,
    TaVolume = 6,
    TaPercentage = 7,
};
inline constexpr int TaTopicCount = 8;
// Task types.
inline constexpr int16 TaCalculation = 0;
inline constexpr int16 TaStory = 1;

// Bounds and step of one placeholder at one degree of difficulty.
struct TaRange {
    float min = TaUnset;
    float max = TaUnset;
    float step = TaUnset;
};

// The settings of one placeholder "$1".."$5".
struct TaPlaceholder {
    std::array<TaRange, 3> stage; // by degree: 0 easy, 1 normal, 2 difficult
    int16 decimals = TaUnset; // unset: drawn as a whole number
    int16 leadingDigits = TaUnset; // display padded with zeros to this many digits
    bool asClockTime = false; // minutes after midnight shown as "hh:mm"
    bool asCurrency = false; // shown with two decimals
};

// What a topic procedure sets before the engine runs.
struct TaTaskSetup {
    int16 topic = -1;
    int16 type = TaCalculation;
    int16 variant = 0;
    int32 taskId = TaUnset; // selects the topic's rule; unset is the default rule
    std::array<TaPlaceholder, 5> params;
    float paramStep = TaUnset; // step of every placeholder without its own
    bool equalValuesAllowed = false;
    bool equalRanges = false; // every placeholder takes the bounds of "$1"
    std::array<float, 3> solutionLimit { TaUnset, TaUnset, TaUnset }; // by degree
    int16 paramCount = TaUnset; // unset: count the placeholders in the template
    bool fixedValues = false; // every placeholder takes its lower bound

    // Sets min and max of placeholder `index` for the three degrees.
    void setRanges(int index, std::array<std::array<float, 2>, 3> ranges);
};

// The eleven texts of a task: the question template and the texts before and after
// each answer box.
struct TaTexts {
    QString question;
    std::array<QString, 5> before;
    std::array<QString, 5> after;
};

// One generated task as it is shown and stored.
struct TaTask {
    int16 topic = -1;
    int16 type = TaCalculation;
    int16 variant = 0;
    int32 taskId = TaUnset;
    QString question;
    std::array<QString, 5> before;
    std::array<QString, 5> after;
    std::array<float, 10> solutions {};
    // Solutions 0..4 in the number text form; "-32766" for a box the task does not use.
    std::array<QString, 5> solutionTexts;
    // The values drawn for the placeholders, before a rule changed them.
    std::array<float, 5> drawn {};
    // The numbers shown for the placeholders.
    std::array<float, 5> values {};
    int placeholderCount = 0;

    bool boxUsed(int box) const { return TaIsSet(solutions[std::size_t(box)]); }
};

// One attempt of the engine as a solution rule sees it.
struct TaAttempt {
    const TaTaskSetup& setup;
    TaTexts texts; // the rule may put words in place of placeholders
    std::array<float, 5> values {}; // shown in place of "$1".."$5"; a rule may change them
    std::array<float, 5> drawn {}; // the drawn values, which the rules compute from
    std::array<int16, 5> decimals {}; // display decimals of each placeholder
    std::array<float, 10> solutions {};
    int count = 0; // placeholders drawn
    RandomSource* random = nullptr; // for rules that draw a unit
};

// Draws of the generator, on the source passed in.
// A whole number from low to high (three draws); 0 when the span does not fit 16 bits.
int16 TaRandomInteger(RandomSource& random, int16 low, int16 high);
// A number from low to high rounded to `decimals` places (half to even); 0 means 6
// and is written back.
float TaRandomSingle(RandomSource& random, float low, float high, int16& decimals);

// The number of placeholders a template draws: every "$" followed by a character other
// than a blank.
int TaPlaceholderCount(const QString& text);

class TaGenerator {
public:
    explicit TaGenerator(RandomSource& random, QChar decimalPoint = QLatin1Char('.'));

    // One task for the settings: a topic drawn from `topics` (the enabled ones), the
    // task type 0, 1 or both (2), the degree 0..2. No topic enabled makes no task
    // (topic -1).
    TaTask next(const std::vector<int16>& topics, int16 typeSetting, int16 level);
    // One task of the given topic, type and degree. A topic that is not built yet
    // makes no task (topic -1).
    TaTask generate(int16 topic, int16 type, int16 level);
    // The engine on its own: draws, solves and writes one task for a prepared setup.
    TaTask generate(const TaTaskSetup& setup, const TaTexts& texts, int16 level);

    // A new run: the questions of earlier tasks no longer count as repeats.
    void clearHistory() { m_recent.clear(); }
    QChar decimalPoint() const { return m_decimalPoint; }

private:
    RandomSource& m_random;
    QChar m_decimalPoint;
    QStringList m_recent; // the last seven questions, newest last

    bool drawValue(TaAttempt& attempt, const TaTaskSetup& setup, int index, int16 level);
};

// Topic procedures: fill `setup` and `texts` for the drawn variant. False when the
// topic makes nothing for this type.
bool TaSetupHighestCommonFactor(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);
bool TaSetupLowestCommonMultiple(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);
bool TaSetupRuleOfThree(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);
bool TaSetupPercentage(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);
bool TaSetupArea(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);
bool TaSetupVolume(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);
bool TaSetupSpeed(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);
bool TaSetupEquations(TaTaskSetup& setup, TaTexts& texts, RandomSource& random, int16 level);

// The solution rules of the topics. False asks the engine for a complete restart.
bool TaSolveHighestCommonFactor(TaAttempt& attempt);
bool TaSolveLowestCommonMultiple(TaAttempt& attempt);
bool TaSolveRuleOfThree(TaAttempt& attempt);
bool TaSolvePercentage(TaAttempt& attempt);
bool TaSolveArea(TaAttempt& attempt);
bool TaSolveVolume(TaAttempt& attempt);
bool TaSolveSpeed(TaAttempt& attempt);
bool TaSolveEquations(TaAttempt& attempt);

// n! for |n| up to 12 (1 for n of 1 or less), 0 beyond.
int32 TaFactorial(int16 value);
// "one half" .. "one twentieth" for "1/2" .. "1/20"; empty for any other text.
QString TaFractionInWords(const QString& fraction);

// The clock helpers of the speed tasks: the hour `minutes` after `hours` o'clock (no
// wrap at 24), and the minutes past the hour with the sign of the count.
int16 TaHoursAfter(int16 hours, int16 minutes);
int16 TaMinutesRest(int16 minutes);

} // namespace cv
