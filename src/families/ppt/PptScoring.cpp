/*
 * Turns a dice folding run's answer counts and time into scores and result texts. ScorePpt
 * computes the raw shares, and PptOutcome derives the elapsed seconds from it (duration less
 * remaining), then rounds the results for the texts it builds.
 */
#include "PptScoring.h"

#include "families/common/NumberText.h"

namespace cv {

PptScore ScorePpt(int32 right, int32 wrong, int elapsedSeconds, bool turnsAllowed)
{
    PptScore score;
    const int32 answers = right + wrong;
    // With no answers at all, every field keeps its default 0, and the overall score is 0 too.
    if (answers != 0) {
        score.percentRight = double(right) / double(answers) * 100.0;
        score.secondsPerTask = double(elapsedSeconds) / double(answers);
    }
    if (score.secondsPerTask != 0)
        score.timeScore = 20.0 / score.secondsPerTask * 100.0;
    if (score.timeScore > 100)
        score.timeScore = 100;
    // For example, 80 % right with a time score of 50 gives (160 + 50) / 3 = 70, or 56 when turns
    // were not allowed.
    score.overall = (2.0 * score.percentRight + score.timeScore) / 3.0;
    if (!turnsAllowed)
        score.overall *= 0.8;
    return score;
}

RunOutcome PptOutcome(int32 right, int32 wrong, int durationSeconds, int remainingSeconds, bool turnsAllowed)
{
    const int elapsed = durationSeconds - remainingSeconds;
    const PptScore score = ScorePpt(right, wrong, elapsed, turnsAllowed);
    // The wrong share is shown as 100 minus this rounded value, so the two shown percentages
    // always add up to 100.
    const double shownRight = RoundHalfEven(score.percentRight, 1);
    RunOutcome outcome;
    outcome.bookedSeconds = int16(elapsed);
    outcome.messageSeconds = durationSeconds;
    outcome.percent = score.overall;
    outcome.overallText = StandardNumberText(RoundHalfEven(score.overall, 2)) + QStringLiteral(" %");
    outcome.details = {
        QString::number(right) + QStringLiteral(" (") + StandardNumberText(shownRight)
            + QStringLiteral(" %)"),
        QString::number(wrong) + QStringLiteral(" (") + StandardNumberText(100.0 - shownRight)
            + QStringLiteral(" %)"),
        StandardNumberText(RoundHalfEven(score.secondsPerTask, 0)) + QStringLiteral(" sec (")
            + StandardNumberText(RoundHalfEven(score.timeScore, 1)) + QStringLiteral(" %)"),
    };
    return outcome;
}

} // namespace cv
