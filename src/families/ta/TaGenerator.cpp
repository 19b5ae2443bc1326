/*
 * Turns a topic's template and placeholder settings into a finished task. next picks a topic and a
 * type, and generate(topic, …) lets the topic procedure fill a TaTaskSetup and TaTexts. The engine
 * overload then draws each placeholder through drawValue and hands the attempt to the topic's rule
 * via solve. It formats the values into the question, and retries when a rule rejects the draw,
 * the question is recent, or a solution is over the degree's limit. m_recent keeps the last seven
 * accepted questions across calls until clearHistory. Every draw uses the RandomSource given at
 * construction.
 */
#include "families/ta/TaGenerator.h"

#include "core/Random.h"

#include <cmath>
#include <limits>

namespace cv {

namespace {

// Retry caps of the engine: redraws per attempt for a value equal to an earlier one, attempts
// whose question is recent, and attempts with a solution over the limit. Past a cap the draw or
// task is accepted as it is.
constexpr int kMaxEqualRedraws = 10;
constexpr int kMaxRepeats = 10;
constexpr int kMaxOverLimit = 100;
constexpr int kRecentQuestions = 7;

// nearbyint follows the current rounding mode, which sends halves to even by default: 2.5 gives 2,
// 3.5 gives 4.
float roundHalfEven(float value) { return float(std::nearbyint(double(value))); }

int16 toInt16(float value)
{
    // Out of the int16 range the result is 0, not a clamped bound, so a bound of 40000 draws as 0.
    const double v = std::nearbyint(double(value));
    if (v < std::numeric_limits<int16>::min() || v > std::numeric_limits<int16>::max())
        return 0;
    return int16(v);
}

// The rule of the task's topic, chosen by topic and task id.
bool solve(TaAttempt& attempt)
{
    switch (attempt.setup.topic) {
    case TaLowestCommonMultiple:
        return TaSolveLowestCommonMultiple(attempt);
    case TaHighestCommonFactor:
        return TaSolveHighestCommonFactor(attempt);
    case TaRuleOfThree:
        return TaSolveRuleOfThree(attempt);
    case TaPercentage:
        return TaSolvePercentage(attempt);
    case TaArea:
        return TaSolveArea(attempt);
    case TaVolume:
        return TaSolveVolume(attempt);
    case TaSpeed:
        return TaSolveSpeed(attempt);
    case TaEquations:
        return TaSolveEquations(attempt);
    // A topic without a rule accepts the draw and leaves every solution unset.
    default:
        return true;
    }
}

} // namespace

void TaTaskSetup::setRanges(int index, std::array<std::array<float, 2>, 3> ranges)
{
    for (std::size_t d = 0; d < 3; ++d) {
        params[std::size_t(index)].stage[d].min = ranges[d][0];
        params[std::size_t(index)].stage[d].max = ranges[d][1];
    }
}

int16 TaRandomInteger(RandomSource& random, int16 low, int16 high)
{
    // The span counts both ends: 0..4 gives 5.
    const int span = int(high) - int(low) + 1;
    const bool fits = span >= std::numeric_limits<int16>::min() && span <= std::numeric_limits<int16>::max();
    int16 result = 0;
    // Three values are drawn and only the last is kept, so each call consumes three draws whether
    // or not the span fits. With low 0, high 4 and r of 0.5, floor(5 × 0.5 + 0) gives 2.
    for (int draw = 0; draw < 3; ++draw) {
        const double r = random.next();
        if (fits)
            result = static_cast<int16>(std::floor(double(float(span)) * r + double(float(low))));
    }
    return fits ? result : 0;
}

float TaRandomSingle(RandomSource& random, float low, float high, int16& decimals)
{
    // A count of 0 becomes 6 in the caller's variable too, so the display later uses six decimals.
    if (decimals == 0)
        decimals = 6;
    const float r = random.next();
    const float v = static_cast<float>(double(low) + (double(high) - double(low)) * r);
    // A negative count still consumes one draw before returning 0.
    if (decimals < 0)
        return 0.0f;
    const double scale = std::pow(10.0, decimals);
    // Rounded half to even at the chosen places: low 1, high 2, r 0.25 and 2 decimals give 1.25.
    return static_cast<float>(std::nearbyint(double(v) * scale) / scale);
}

int TaPlaceholderCount(const QString& text)
{
    int count = 0;
    // The last character is never examined, so a trailing "$" is not counted. "$1% of $2" counts
    // 2, and the result is capped at five.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('$') && text[i + 1] != QLatin1Char(' '))
            ++count;
    }
    return std::min(count, 5);
}

TaGenerator::TaGenerator(RandomSource& random, QChar decimalPoint)
    : m_random(random)
    , m_decimalPoint(decimalPoint)
{
}

TaTask TaGenerator::next(const std::vector<int16>& topics, int16 typeSetting, int16 level)
{
    if (topics.empty())
        return TaTask {};
    // Only the first twenty topics can be drawn; the clamp keeps k inside the vector.
    const int16 k = TaRandomInteger(m_random, 0, int16(std::min<std::size_t>(topics.size(), 20) - 1));
    const int16 topic = topics[std::size_t(std::clamp<int16>(k, 0, int16(topics.size() - 1)))];
    // Any setting other than 0 or 1 draws the type anew on each call.
    const int16 type = (typeSetting == 0 || typeSetting == 1) ? typeSetting : TaRandomInteger(m_random, 0, 1);
    return generate(topic, type, level);
}

TaTask TaGenerator::generate(int16 topic, int16 type, int16 level)
{
    TaTaskSetup setup;
    setup.topic = topic;
    setup.type = type;
    TaTexts texts;
    bool made = false;
    // The topic procedure may return false for the type, and an unknown topic leaves made false.
    // Either way the empty task with topic -1 comes back.
    switch (topic) {
    case TaLowestCommonMultiple:
        made = TaSetupLowestCommonMultiple(setup, texts, m_random, level);
        break;
    case TaHighestCommonFactor:
        made = TaSetupHighestCommonFactor(setup, texts, m_random, level);
        break;
    case TaRuleOfThree:
        made = TaSetupRuleOfThree(setup, texts, m_random, level);
        break;
    case TaPercentage:
        made = TaSetupPercentage(setup, texts, m_random, level);
        break;
    case TaArea:
        made = TaSetupArea(setup, texts, m_random, level);
        break;
    case TaVolume:
        made = TaSetupVolume(setup, texts, m_random, level);
        break;
    case TaSpeed:
        made = TaSetupSpeed(setup, texts, m_random, level);
        break;
    case TaEquations:
        made = TaSetupEquations(setup, texts, m_random, level);
        break;
    default:
        break;
    }
    if (!made)
        return TaTask {};
    return generate(setup, texts, level);
}

bool TaGenerator::drawValue(TaAttempt& attempt, const TaTaskSetup& setup, int i, int16 level)
{
    // A level outside 0..2 is clamped, so -1 uses the easy bounds and 5 the difficult ones.
    const TaRange& range = setup.params[std::size_t(i)].stage[std::size_t(std::clamp<int16>(level, 0, 2))];
    float lo = range.min, hi = range.max;
    // A missing bound takes the other one, which gives a fixed value.
    if (!TaIsSet(hi))
        hi = lo;
    if (!TaIsSet(lo))
        lo = hi;
    // The placeholder's own step wins over the setup-wide step; with neither, values are
    // unstepped.
    float step = TaIsSet(range.step) ? range.step : (TaIsSet(setup.paramStep) ? setup.paramStep : 0.0f);
    const bool stepped = step != 0.0f;
    if (stepped) {
        // With a step the bounds become step counts: 5..50 step 5 gives 1..10, and a draw of 7
        // becomes 35 below.
        lo = std::ceil(lo / step);
        hi = std::floor(hi / step);
    }
    int16& decimals = attempt.decimals[std::size_t(i)];
    float v;
    // Fixed values take the lower bound, scaled by the step when there is one.
    if (setup.fixedValues)
        v = lo;
    else if (!TaIsSet(decimals))
        v = TaRandomInteger(m_random, toInt16(roundHalfEven(lo)), toInt16(roundHalfEven(hi)));
    else
        v = TaRandomSingle(m_random, lo, hi, decimals);
    if (stepped)
        v = v * step;
    // The value is stored even when it repeats an earlier one; false only tells the caller to draw
    // again.
    attempt.values[std::size_t(i)] = v;
    for (int m = 0; m < i; ++m) {
        if (attempt.values[std::size_t(m)] == v)
            return false;
    }
    return true;
}

TaTask TaGenerator::generate(const TaTaskSetup& given, const TaTexts& texts, int16 level)
{
    TaTaskSetup setup = given;
    const std::size_t degree = std::size_t(std::clamp<int16>(level, 0, 2));
    // An explicit count is clamped to the five placeholder slots.
    const int count = TaIsSet(setup.paramCount) ? std::clamp<int>(setup.paramCount, 0, 5)
                                                : TaPlaceholderCount(texts.question);
    // Only min and max of each degree are copied from "$1"; each placeholder keeps its own step.
    if (setup.equalRanges) {
        for (int i = 1; i < count; ++i) {
            for (std::size_t d = 0; d < 3; ++d) {
                setup.params[std::size_t(i)].stage[d].min = setup.params[0].stage[d].min;
                setup.params[std::size_t(i)].stage[d].max = setup.params[0].stage[d].max;
            }
        }
    }

    int repeats = 0, overLimit = 0;
    for (;;) {
        // Each attempt starts from the copied setup and texts, so a rule's edits to texts or
        // values never carry over.
        TaAttempt attempt { setup, texts };
        attempt.count = count;
        attempt.random = &m_random;
        // Decimals are reset on every attempt because TaRandomSingle may have written 6 back for a
        // count of 0.
        for (std::size_t i = 0; i < 5; ++i)
            attempt.decimals[i] = setup.params[i].decimals;
        // The redraw budget is shared by all placeholders of the attempt. When equal values are
        // allowed, each placeholder is drawn once.
        int redraws = 0;
        for (int i = 0; i < count; ++i) {
            while (!drawValue(attempt, setup, i, level) && !setup.equalValuesAllowed && redraws < kMaxEqualRedraws)
                ++redraws;
        }
        attempt.solutions.fill(TaUnset);
        // drawn keeps the raw values before the rule, which may rewrite values for display.
        attempt.drawn = attempt.values;
        if (!solve(attempt)) {
            // The rule rejected the draw: start over with fresh counters.
            repeats = overLimit = 0;
            continue;
        }

        QString question = attempt.texts.question;
        for (int i = 0; i < count; ++i) {
            const TaPlaceholder& p = setup.params[std::size_t(i)];
            // The display steps run in this order: decimals, zero padding, currency, clock. Each
            // step reads the previous text, and currency or clock give an empty text for one they
            // cannot read.
            QString shown = TaWithDecimals(attempt.values[std::size_t(i)], attempt.decimals[std::size_t(i)], m_decimalPoint);
            shown = TaWithLeadingDigits(shown, p.leadingDigits);
            shown = TaAsCurrency(shown, p.asCurrency, m_decimalPoint);
            shown = TaMinutesAsClock(shown, p.asClockTime, m_decimalPoint);
            // Every occurrence of the marker is replaced, so a template may show one placeholder
            // twice.
            question.replace(QLatin1Char('$') + QString::number(i + 1), shown);
        }

        // A question among the last seven is redrawn up to ten times. The counter spans the
        // attempts of this call and resets only when a rule rejects a draw.
        if (m_recent.contains(question) && repeats < kMaxRepeats) {
            ++repeats;
            continue;
        }
        // An unset limit for the degree disables the check, and only set solutions are compared.
        const float limit = setup.solutionLimit[degree];
        bool over = false;
        for (std::size_t k = 0; k < 5; ++k) {
            if (TaIsSet(attempt.solutions[k]) && TaIsSet(limit) && attempt.solutions[k] > limit)
                over = true;
        }
        if (over && overLimit < kMaxOverLimit) {
            ++overLimit;
            continue;
        }

        TaTask task;
        task.topic = setup.topic;
        task.type = setup.type;
        task.variant = setup.variant;
        task.taskId = setup.taskId;
        task.question = question;
        task.before = attempt.texts.before;
        task.after = attempt.texts.after;
        task.solutions = attempt.solutions;
        task.drawn = attempt.drawn;
        task.values = attempt.values;
        task.placeholderCount = count;
        for (std::size_t k = 0; k < 5; ++k)
            task.solutionTexts[k] = TaNumberText(task.solutions[k], m_decimalPoint);
        // Only accepted tasks enter the history, and the oldest is dropped first.
        m_recent.append(question);
        while (m_recent.size() > kRecentQuestions)
            m_recent.removeFirst();
        return task;
    }
}

} // namespace cv
