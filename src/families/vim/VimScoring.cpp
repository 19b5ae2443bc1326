/*
 * Turns a run's counts of right, wrong and unanswered questions into a score and into the texts
 * the result window shows. ScoreVim divides each count by their sum and multiplies the right share
 * by the factor from VimSpeedFactor to get a percent. VimOutcome then packs that percent, its
 * text, the detail rows from VimDetails and the seconds into a RunOutcome.
 */
#include "VimScoring.h"

#include "families/common/NumberText.h"

namespace cv {

double VimSpeedFactor(int secondsPerRound)
{
    // Bands of 5 s with the upper bound included: 35 s gives 0.8, 36 s gives 0.6, and 51 s or more
    // gives 0.
    if (secondsPerRound <= 30)
        return 1.0;
    if (secondsPerRound <= 35)
        return 0.8;
    if (secondsPerRound <= 40)
        return 0.6;
    if (secondsPerRound <= 45)
        return 0.4;
    if (secondsPerRound <= 50)
        return 0.2;
    return 0.0;
}

VimScore ScoreVim(int16 right, int16 wrong, int16 unanswered, int secondsPerRound)
{
    VimScore s;
    s.right = right;
    s.wrong = wrong;
    s.unanswered = unanswered;
    // The counts are summed as int so that three int16 values cannot overflow. With no question at
    // all, the shares keep their default 0, and so does the overall result.
    const int questions = int(right) + int(wrong) + int(unanswered);
    if (questions > 0) {
        s.rightShare = double(right) / double(questions);
        s.wrongShare = double(wrong) / double(questions);
        s.unansweredShare = double(unanswered) / double(questions);
    }
    s.speedFactor = VimSpeedFactor(secondsPerRound);
    // Example: 12 right out of 20 at 40 s per round gives 0.6 * 0.6 * 100 = 36 percent.
    s.overall = s.speedFactor * s.rightShare * 100.0;
    return s;
}

namespace {
QString withShare(int count, double share)
{
    return QString::number(count) + QStringLiteral(" (") + StandardNumberText(RoundHalfEven(share * 100.0, 1))
        + QStringLiteral(" %)");
}
} // namespace

QStringList VimDetails(const VimScore& score, int secondsUsed, int secondsPerRound, int level)
{
    // Negative seconds count as 0, and the minutes are truncated, so 479 s shows "7 min.".
    return { QString::number(qMax(0, secondsUsed) / 60) + QStringLiteral(" min."),
        QString::number(secondsPerRound) + QStringLiteral(" sec."), QString::number(level),
        withShare(score.right, score.rightShare), withShare(score.wrong, score.wrongShare),
        withShare(score.unanswered, score.unansweredShare) };
}

QString VimOverallText(double percent)
{
    return StandardNumberText(RoundHalfEven(percent, 1)) + QStringLiteral(" %");
}

RunOutcome VimOutcome(const VimScore& score, int secondsUsed, int configuredSeconds, int secondsPerRound, int level)
{
    RunOutcome outcome;
    outcome.bookedSeconds = int16(secondsUsed);
    outcome.messageSeconds = configuredSeconds;
    outcome.percent = score.overall;
    outcome.overallText = VimOverallText(score.overall);
    outcome.details = VimDetails(score, secondsUsed, secondsPerRound, level);
    return outcome;
}

} // namespace cv
