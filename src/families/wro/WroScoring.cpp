/*
 * Turns a run's counters into points. The share of right answers is weighted by speed points from
 * rounds a minute and rotation points from commands per round, capped at 100. WroOutcome packs
 * that score into the run outcome's texts.
 */
#include "WroScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace cv {

double WroRotationPoints(int rotationsPerRound)
{
    static const double points[] = { 14.2857, 28.5714, 42.8571, 57.1429, 71.4286, 85.7143, 100, 114.2857,
        128.5714, 142.8571, 157.1428 };
    if (rotationsPerRound < 0)
        return 0;
    // Counts above 10 take the last entry; negative counts give 0.
    return points[std::min(rotationsPerRound, 10)];
}

double WroSpeedPoints(int roundsPerMinute)
{
    if (roundsPerMinute >= 3)
        return 100;
    if (roundsPerMinute == 2)
        return 75;
    if (roundsPerMinute == 1)
        return 50;
    return 0;
}

WroScore ScoreWro(const WroCounters& counters, int rotationsPerRound, int usedSeconds)
{
    WroScore score;
    score.right = counters.right;
    score.wrong = counters.wrong;
    // Counting one wrong answer when none was given keeps the divisor here and in WroOutcome above
    // zero.
    if (score.right + score.wrong == 0)
        score.wrong = 1;
    // The round under way is dropped; e.g. 7 rounds started in 120 s give 6 / 2.0 = 3 a minute, so
    // 100 speed points. A used time of 0 leaves 0 a minute and 0 points.
    const int rounds = counters.roundsStarted - 1;
    score.percentRight = double(score.right) / (score.right + score.wrong) * 100.0;
    if (usedSeconds != 0)
        score.roundsPerMinute = int(std::trunc(rounds / (usedSeconds / 60.0)));
    score.speedPoints = WroSpeedPoints(score.roundsPerMinute);
    score.rotationPoints = WroRotationPoints(rotationsPerRound);
    score.overall = std::min(100.0, (score.speedPoints + score.rotationPoints) / 200.0 * score.percentRight);
    return score;
}

RunOutcome WroOutcome(const WroCounters& counters, int rotationsPerRound, int durationSeconds, int remainingSeconds)
{
    const int used = int16(durationSeconds - remainingSeconds);
    const WroScore score = ScoreWro(counters, rotationsPerRound, used);
    const double answers = double(score.right) + score.wrong;
    RunOutcome outcome;
    outcome.bookedSeconds = int16(used);
    outcome.messageSeconds = durationSeconds;
    outcome.percent = score.overall;
    outcome.overallText = PercentText(score.overall);
    outcome.details = { CountText(rotationsPerRound, score.rotationPoints),
        CountText(score.right, score.right * 100.0 / answers), CountText(score.wrong, score.wrong * 100.0 / answers),
        CountText(score.roundsPerMinute, score.speedPoints) };
    return outcome;
}

} // namespace cv
