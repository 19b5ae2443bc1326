/*
 * Turns an aircraft positioning run's counters into scores and a result record. The share of right
 * answers, a factor for the turn count and a speed value capped at 100 are multiplied into the
 * overall percentage. Every shown figure is rounded half to even to one decimal.
 */
#include "FptScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>

namespace cv {

namespace {
QString rounded(double value)
{
    return StandardNumberText(RoundHalfEven(value, 1));
}
} // namespace

// A count below 1 gives 0, counts 1 to 4 give 0.6 to 0.9, and 5 or more give 1.0.
double FptRotationFactor(int rotations)
{
    if (rotations < 1)
        return 0;
    switch (rotations) {
    case 1:
        return 0.6;
    case 2:
        return 0.7;
    case 3:
        return 0.8;
    case 4:
        return 0.9;
    default:
        return 1.0;
    }
}

FptScore ScoreFpt(const FptCounters& counters, int rotations, int usedSeconds)
{
    FptScore score;
    // The sum is taken in double so that right / answered is not integer division. With no
    // answers, rightPercent stays 0.
    const double answered = static_cast<double>(counters.right) + counters.wrong;
    if (answered > 0)
        score.rightPercent = counters.right / answered * 100.0;
    score.rotationFactor = FptRotationFactor(rotations);
    // Right answers per minute times 20. For example, 4 right in 60 seconds gives 80, and 6 right
    // gives 120, capped to 100. Zero used seconds leaves the speed at 0.
    if (usedSeconds != 0)
        score.speed = std::min(100.0, counters.right / (usedSeconds / 60.0) * 20.0);
    // For example, 80 % right, 4 rotations (factor 0.9) and speed 80 give 80 × 0.9 × 0.8 = 57.6.
    score.overall = score.rightPercent * score.rotationFactor * (score.speed / 100.0);
    return score;
}

RunOutcome FptOutcome(const FptCounters& counters, int rotations, int durationSeconds, int remainingSeconds)
{
    // The seconds used are narrowed to int16 before scoring and booking.
    const int used = static_cast<int16>(durationSeconds - remainingSeconds);
    const FptScore score = ScoreFpt(counters, rotations, used);
    RunOutcome outcome;
    outcome.bookedSeconds = static_cast<int16>(used);
    outcome.messageSeconds = durationSeconds;
    outcome.percent = score.overall;
    outcome.overallText = rounded(score.overall) + QStringLiteral(" %");
    outcome.details = { QString::number(rotations),
        QString::number(counters.right) + QStringLiteral("  (") + rounded(score.rightPercent) + QStringLiteral(" %)"),
        QString::number(counters.wrong) + QStringLiteral("  (") + rounded(100.0 - score.rightPercent)
            + QStringLiteral(" %)"),
        rounded(score.speed) + QStringLiteral(" %") };
    return outcome;
}

} // namespace cv
