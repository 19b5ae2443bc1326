/*
 * Turns a bend counting run's counters into its score and result texts. ScoreKur derives speed and
 * the overall percent. KurOutcome feeds ScoreKur the elapsed seconds, then fills a RunOutcome with
 * the rounded overall and four detail texts built by the two helpers.
 */
#include "KurScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>

namespace cv {

namespace {
QString rounded(double value)
{
    return StandardNumberText(RoundHalfEven(value, 1));
}

// "24   (80 %)"; a count of 0 stands alone.
QString countWithShare(int32 count, int32 rounds)
{
    QString text = QString::number(count);
    // Example: 24 right of 30 rounds give 100.0 / 30 * 24 = 80, so the text reads "24   (80 %)".
    if (count != 0)
        text += QStringLiteral("   (") + rounded(100.0 / rounds * count) + QStringLiteral(" %)");
    return text;
}
} // namespace

KurScore ScoreKur(const KurCounters& counters, int bends, int elapsedSeconds)
{
    KurScore score;
    // Zero elapsed seconds leave speed, and so overall, at 0. Example: 8 bends and 20 rounds in
    // 300 s give 8 * 20 / 300 * 100 = 53.3; 16 right answers then give 16 / 20 * 53.3 = 42.7.
    if (elapsedSeconds != 0)
        score.speed = std::min(100.0, static_cast<double>(bends) * counters.rounds / elapsedSeconds * 100.0);
    if (counters.rounds != 0)
        score.overall = static_cast<double>(counters.correct) / counters.rounds * score.speed;
    return score;
}

RunOutcome KurOutcome(const KurCounters& counters, int bends, int durationSeconds, int remainingSeconds)
{
    const int elapsed = static_cast<int16>(durationSeconds - remainingSeconds);
    const KurScore score = ScoreKur(counters, bends, elapsed);
    RunOutcome outcome;
    outcome.bookedSeconds = static_cast<int16>(elapsed);
    outcome.messageSeconds = durationSeconds;
    outcome.percent = score.overall;
    outcome.overallText = rounded(score.overall) + QStringLiteral(" %");
    // The last detail divides by the configured minutes, not the elapsed ones: 16 right answers in
    // a 300 s run give 16 / 5 = 3.2.
    outcome.details = { QString::number(counters.rounds), countWithShare(counters.correct, counters.rounds),
        countWithShare(counters.rounds - counters.correct, counters.rounds),
        durationSeconds == 0 ? QStringLiteral("0") : rounded(counters.correct / (durationSeconds / 60.0)) };
    return outcome;
}

} // namespace cv
