/*
 * Turns a run's counts into a SadScore, formats its detail lines and packs both into a RunOutcome;
 * SadOutcome reads the fields ScoreSad filled.
 */
#include "SadScoring.h"

#include "families/common/NumberText.h"

namespace cv {

double SadDifficultyFactor(int symbols)
{
    // From 16 upward, even past the 20-symbol maximum, the factor is full.
    if (symbols >= 16)
        return 1.0;
    switch (symbols) {
    case 15:
        return 0.92;
    case 14:
        return 0.84;
    case 13:
        return 0.76;
    case 12:
        return 0.68;
    case 11:
        return 0.60;
    case 10:
        return 0.52;
    case 9:
        return 0.46;
    // Below 9 the factor is 0, so the overall percent is 0 whatever the answers.
    default:
        return 0.0;
    }
}

SadScore ScoreSad(int32 right, int32 wrong, int32 unanswered, int symbols)
{
    SadScore s;
    s.right = right;
    s.unanswered = unanswered;
    // Example: wrong 2 and unanswered 4 give 2 + 2 = 4 wrong, while unanswered stays 4.
    s.wrong = int32(RoundHalfEven(double(wrong) + 0.5 * double(unanswered)));
    if (s.right + s.wrong + s.unanswered == 0)
        s.wrong = 1;
    s.groups = s.right + s.wrong + s.unanswered;
    const int32 answered = s.right + s.wrong;
    s.overall
        = answered == 0 ? 0.0 : double(s.right) / double(answered) * 100.0 * SadDifficultyFactor(symbols);
    s.lines = double(s.groups) / 8.0;
    // Example: 66 groups make 8.25 lines, and 66 answered groups give 8 per line.
    s.perLine = s.lines == 0 ? 0.0 : double(answered) / s.lines;
    return s;
}

namespace {
QString withShare(const QString& value, double percent)
{
    return value + QStringLiteral("  (") + StandardNumberText(RoundHalfEven(percent, 1))
        + QStringLiteral(" %)");
}
} // namespace

QStringList SadDetails(const SadScore& score)
{
    // Each share divides by groups, which ScoreSad keeps above 0 for counts of 0 or more.
    const double groups = double(score.groups);
    return { StandardNumberText(score.lines),
        withShare(StandardNumberText(RoundHalfEven(score.perLine, 1)), score.perLine / 8.0 * 100.0),
        withShare(QString::number(score.right), double(score.right) / groups * 100.0),
        withShare(QString::number(score.wrong), double(score.wrong) / groups * 100.0),
        withShare(QString::number(score.unanswered), double(score.unanswered) / groups * 100.0) };
}

RunOutcome SadOutcome(const SadScore& score, int bookedSeconds, int messageSeconds)
{
    RunOutcome outcome;
    outcome.bookedSeconds = int16(bookedSeconds);
    outcome.messageSeconds = messageSeconds;
    outcome.percent = score.overall;
    outcome.overallText = PercentText(score.overall);
    outcome.details = SadDetails(score);
    return outcome;
}

} // namespace cv
