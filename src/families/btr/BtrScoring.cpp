/*
 * Sums right and wrong answers over the configured levels, turns them and the tracking points into
 * percentages, and formats the outcome texts, rounding half to even.
 */
#include "BtrScoring.h"

#include "families/common/NumberText.h"

namespace cv {

BtrScore ScoreBtr(const BtrLevelAnswers& answers, int first, int last, bool trackingRunning,
    int32 targetPoints, int32 penaltyPoints)
{
    BtrScore score;
    // The range is clamped to 1..16 so the array index stays valid; a reversed range adds nothing.
    for (int level = qMax(first, 1); level <= qMin(last, 16); ++level) {
        const BtrAnswers& a = answers[size_t(level - 1)];
        score.right += a.yesYes + a.noNo;
        score.wrong += a.yesNo + a.noYes;
    }
    const int32 answered = score.right + score.wrong;
    // With no answers the share is 0 instead of a division by zero, so the wrong share then reads
    // 100 %.
    score.rightShare = answered > 0 ? double(score.right) / answered * 100 : 0;
    score.trackingCounted = trackingRunning;
    const double points = double(targetPoints) + double(penaltyPoints);
    if (trackingRunning && points > 0)
        score.trackingShare = double(targetPoints) / points * 100;
    // Example: 80 % right and 50 % tracking give (720 + 50) / 10 = 77 %; without tracking the same
    // run gives 72 %.
    score.overall = (9 * score.rightShare + score.trackingShare) / 10;
    return score;
}

RunOutcome BtrOutcome(
    const BtrScore& score, int first, int last, int secondsUsed, int32 configuredSeconds, bool forMessage)
{
    RunOutcome outcome;
    const bool whole = first == 1 && last == 16;
    // The seconds are bounded to 0..32767 to fit the int16 field.
    outcome.bookedSeconds = int16(qBound(0, secondsUsed, 32767));
    outcome.messageSeconds = configuredSeconds;
    outcome.percent = score.overall;
    outcome.book = whole;
    outcome.overallText = whole ? StandardNumberText(RoundHalfEven(score.overall, 2)) + QStringLiteral(" %")
                                : QStringLiteral("---");
    const auto whole0 = [](double v) { return StandardNumberText(RoundHalfEven(v, 0)); };
    outcome.details = {
        QString::number(score.right) + QStringLiteral(" (") + whole0(score.rightShare) + QStringLiteral(" %)"),
        QString::number(score.wrong) + QStringLiteral(" (") + whole0(100 - score.rightShare) + QStringLiteral(" %)"),
        forMessage || score.trackingCounted ? whole0(score.trackingShare) + QStringLiteral(" %")
                                            : QStringLiteral("0"),
    };
    return outcome;
}

} // namespace cv
