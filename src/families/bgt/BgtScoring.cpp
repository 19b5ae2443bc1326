/*
 * Turns a character memory run's right and wrong counts into shares, a rate factor and an overall
 * percent, and formats them into the run's outcome.
 */
#include "BgtScoring.h"

#include "families/common/NumberText.h"

namespace cv {

float BgtProbeWeight(int probeLetters)
{
    // 0 letters weigh 0, 1 weighs 1, and 5 letters weigh 2.5.
    return probeLetters < 2 ? float(probeLetters) : float(probeLetters) / 2.0f;
}

BgtScore ScoreBgt(int16 right, int16 wrong, int probeLetters, int configuredSeconds)
{
    BgtScore s;
    s.right = right;
    s.wrong = wrong;
    const int answers = int(right) + int(wrong);
    if (answers > 0) {
        s.accuracy = double(right) / double(answers);
        s.wrongShare = double(wrong) / double(answers);
    }
    // A duration of zero or less leaves the rate factor at 0, so the overall result is 0.
    if (configuredSeconds > 0) {
        const float perSecond = float(right) * BgtProbeWeight(probeLetters) / float(configuredSeconds);
        // For example, 300 right answers on one-letter probes in 600 seconds give 0.5 per second,
        // which is 30 per minute, / 45 = 0.667; with 20 wrong the accuracy is 0.9375, so the
        // overall result is 62.5.
        s.rateFactor = double(perSecond) * 60.0 / 45.0;
    }
    if (s.rateFactor > 1)
        s.rateFactor = 1;
    s.overall = s.rateFactor * s.accuracy * 100.0;
    return s;
}

namespace {
QString withShare(int count, double share)
{
    // The share is turned into a percent and rounded half to even to one decimal.
    return QString::number(count) + QStringLiteral(" (") + StandardNumberText(RoundHalfEven(share * 100.0, 1))
        + QStringLiteral(" %)");
}
} // namespace

QStringList BgtDetails(const BgtScore& score)
{
    return { withShare(score.right, score.accuracy), withShare(score.wrong, score.wrongShare) };
}

QString BgtOverallText(double percent)
{
    return StandardNumberText(RoundHalfEven(percent, 2)) + QStringLiteral(" %");
}

RunOutcome BgtOutcome(const BgtScore& score, int secondsUsed, int configuredSeconds)
{
    RunOutcome outcome;
    outcome.bookedSeconds = int16(secondsUsed);
    outcome.messageSeconds = configuredSeconds;
    outcome.percent = score.overall;
    outcome.overallText = BgtOverallText(score.overall);
    outcome.details = BgtDetails(score);
    return outcome;
}

} // namespace cv
