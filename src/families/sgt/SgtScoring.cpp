/*
 * Turns a symbols-memory run's counts into a percent and texts. ScoreSgt takes the right share of
 * all answer windows, applies the level weights and the display and input time factors, and caps
 * the result at 100. details formats each count with its share, and SgtOutcome bundles the score,
 * texts and seconds.
 */
#include "SgtScoring.h"

#include "families/common/NumberText.h"

namespace cv {

double SgtDisplayFactor(float d)
{
    // Shorter display times weigh more: under 1 s gives 1.1, 1.5 s gives 0.8, and over 2 s gives
    // 0.5.
    if (d < 1.0f)
        return 1.1;
    if (d == 1.0f)
        return 1.0;
    if (d <= 1.25f)
        return 0.9;
    if (d <= 1.5f)
        return 0.8;
    if (d <= 1.75f)
        return 0.7;
    if (d <= 2.0f)
        return 0.6;
    return 0.5;
}

double SgtInputFactor(float a)
{
    // Faster answer times weigh more: 0.5 s or less gives 1.3, 2 s gives 1.0, and over 3.5 s gives
    // 0.6.
    if (a <= 0.5f)
        return 1.3;
    if (a <= 1.0f)
        return 1.2;
    if (a <= 1.5f)
        return 1.1;
    if (a <= 2.0f)
        return 1.0;
    if (a <= 2.5f)
        return 0.9;
    if (a <= 3.0f)
        return 0.8;
    if (a <= 3.5f)
        return 0.7;
    return 0.6;
}

double ScoreSgt(const SgtCounts& c)
{
    const double total = double(c.right) + double(c.wrong) + double(c.none);
    // With no answer window, the score is 0 instead of a division by zero.
    if (total == 0)
        return 0;
    // Example: 20 right of 25 gives 80, and 2 back used gives 56 at 1 s display and 2 s input.
    // With only 5 back, 0.8 s display and 0.5 s input, 80 x 1.2 x 1.1 x 1.3 = 137.28 is capped to
    // 100. 4 back has no weight.
    double result = double(c.right) / total * 100;
    if (c.levelsUsed[0])
        result *= 0.7;
    if (c.levelsUsed[1])
        result *= 0.85;
    if (c.levelsUsed[3])
        result *= 1.2;
    result *= SgtDisplayFactor(c.displaySeconds);
    result *= SgtInputFactor(c.inputSeconds);
    return result > 100 ? 100 : result;
}

namespace {
QStringList details(const SgtCounts& c, int decimals, const QString& empty)
{
    const double total = double(c.right) + double(c.wrong) + double(c.none);
    QStringList list;
    // Right, wrong and none in that order; e.g. 20 of 25 shows 20 with share 80.
    for (int32 n : { c.right, c.wrong, c.none }) {
        if (total == 0)
            list << empty;
        else
            list << QString::number(n) + QStringLiteral(" (")
                    + StandardNumberText(RoundHalfEven(double(n) / total * 100, decimals)) + QStringLiteral(" %)");
    }
    return list;
}
} // namespace

QStringList SgtWindowDetails(const SgtCounts& counts)
{
    return details(counts, 2, QStringLiteral("0 (0%)"));
}

QStringList SgtMessageDetails(const SgtCounts& counts)
{
    return details(counts, 0, QStringLiteral("0 (0 %)"));
}

RunOutcome SgtOutcome(const SgtCounts& counts, int bookedSeconds, int messageSeconds, bool forMessage)
{
    RunOutcome outcome;
    // The booked seconds are narrowed to int16.
    outcome.bookedSeconds = int16(bookedSeconds);
    outcome.messageSeconds = messageSeconds;
    outcome.percent = ScoreSgt(counts);
    // The overall text is the capped percent rounded half-even to two decimals.
    outcome.overallText = StandardNumberText(RoundHalfEven(outcome.percent, 2)) + QStringLiteral(" %");
    outcome.details = forMessage ? SgtMessageDetails(counts) : SgtWindowDetails(counts);
    return outcome;
}

} // namespace cv
