/*
 * Turns the right and wrong answer cells of an acoustical memory run into a weighted percentage,
 * and into the text rows and outcome the result road needs. ScoreAkm is computed first; AkmDetails
 * and AkmOutcome only format its fields.
 */
#include "AkmScoring.h"

#include "AkmSeries.h"

#include "families/common/NumberText.h"

namespace cv {

AkmScore ScoreAkm(int32 right, int32 wrong, int blockmuster, int ansagetempo)
{
    AkmScore s;
    s.right = right;
    s.wrong = wrong;
    // Summed as doubles so the shares below are computed in floating point.
    const double judged = double(right) + double(wrong);
    // Integer division: 90 right and 18 wrong give 108 / 12 = 9 rows.
    s.rows = int32((right + wrong) / 12);
    // With nothing judged, every share stays 0, and so does the weighted result.
    if (judged != 0) {
        s.overall = double(right) / judged * 100.0;
        s.percentRight = s.overall;
        s.percentWrong = double(wrong) / judged * 100.0;
    }
    // Pattern 3 and any value outside 0 to 4 keep the plain share. For example, 90 right and 18
    // wrong give 83.33; pattern 4 raises that to 91.67, a fast tempo to 110, and the cap brings it
    // to 100.
    switch (blockmuster) {
    case 0:
        s.overall *= 0.7;
        break;
    case 1:
        s.overall *= 0.8;
        break;
    case 2:
        s.overall *= 0.9;
        break;
    case 4:
        s.overall *= 1.1;
        break;
    default:
        break;
    }
    if (ansagetempo == 1)
        s.overall *= 1.2;
    else if (ansagetempo == 3)
        s.overall *= 0.8;
    if (s.overall > 100)
        s.overall = 100;
    return s;
}

QString AkmTempoText(int geschwindigkeit)
{
    switch (geschwindigkeit) {
    case 1:
        return QStringLiteral("fast");
    case 2:
        return QStringLiteral("normal");
    case 3:
        return QStringLiteral("slow");
    default:
        return {};
    }
}

namespace {
QString withShare(int32 count, double percent)
{
    // The share is rounded half to even at one decimal, giving "90  (83.3 %)".
    return QString::number(count) + QStringLiteral("  (") + StandardNumberText(RoundHalfEven(percent, 1))
        + QStringLiteral(" %)");
}
} // namespace

QStringList AkmDetails(const AkmScore& score, int secondsUsed, int groesse, int geschwindigkeit)
{
    // Whole minutes are truncated, so 599 seconds show as "9 Min.".
    return { QString::number(secondsUsed / 60) + QStringLiteral(" Min."), AkmBlockText(groesse),
        AkmTempoText(geschwindigkeit), QString::number(score.rows), withShare(score.right, score.percentRight),
        withShare(score.wrong, score.percentWrong) };
}

RunOutcome AkmOutcome(
    const AkmScore& score, int secondsUsed, int configuredSeconds, int groesse, int geschwindigkeit)
{
    RunOutcome outcome;
    outcome.bookedSeconds = int16(secondsUsed);
    outcome.messageSeconds = configuredSeconds;
    outcome.percent = score.overall;
    outcome.overallText = PercentText(score.overall);
    outcome.details = AkmDetails(score, secondsUsed, groesse, geschwindigkeit);
    return outcome;
}

} // namespace cv
