/*
 * Scores an Rpt run from its right and wrong answer counts. The average seconds per answer is
 * rounded to tenths and mapped to a speed factor. The score is the right share times that factor
 * times positions / 12, at most 1. RptOutcome then formats the percent and the three detail texts.
 */
#include "RptScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>

namespace cv {

float RptSpeedFactor(float roundedSeconds)
{
    // Example: 2.0 s gives 20 tenths and a factor of 1 - 5/30 = 0.833. Times of 1.5 s or less give
    // 1, and times of 4.5 s or more give 0.
    const int tenths = int(RoundHalfEven(double(roundedSeconds) * 10.0));
    if (tenths <= 15)
        return 1.0f;
    if (tenths >= 45)
        return 0.0f;
    // One thirtieth less for every tenth above 1.5 s, to three decimals.
    return float(RoundHalfEven(1.0 - (tenths - 15) / 30.0, 3));
}

RptScore ScoreRpt(const RptCounters& counters, int positions, int durationSeconds, int usedSeconds)
{
    RptScore score;
    const int answers = counters.right + counters.wrong;
    // With no answers, the average is the whole duration and the share is 0, so the score is 0.
    if (answers == 0) {
        score.averageSeconds = float(durationSeconds);
        score.share = 0;
    } else {
        score.averageSeconds = float(double(usedSeconds) / answers);
        score.share = float(double(counters.right) / answers);
    }
    // Example: 60 seconds over 25 answers gives 2.4 s and a factor of 1 - 9/30 = 0.7. With 20
    // right answers the share is 0.8, and with 12 positions the score is 0.56.
    score.roundedSeconds = float(RoundHalfEven(double(score.averageSeconds) * 10.0) / 10.0);
    score.speedFactor = RptSpeedFactor(score.roundedSeconds);
    // More than twelve positions would lift the score above 100 %; the booking, like
    // the instructor's list, takes 100 % as the most.
    score.score = std::min(1.0, double(score.share) * double(score.speedFactor) * (positions / 12.0));
    return score;
}

RunOutcome RptOutcome(const RptCounters& counters, int positions, int durationSeconds, int remainingSeconds)
{
    // The seconds used are the duration minus the remaining seconds, converted to int16 before
    // scoring.
    const int used = int16(durationSeconds - remainingSeconds);
    const RptScore score = ScoreRpt(counters, positions, durationSeconds, used);
    const QString open = QStringLiteral("  (");
    const QString close = QStringLiteral(" %)");
    RunOutcome outcome;
    outcome.bookedSeconds = int16(used);
    outcome.messageSeconds = durationSeconds;
    // The booked percent stays unrounded; only the text is rounded to one decimal.
    outcome.percent = score.score * 100.0;
    outcome.overallText = StandardNumberText(RoundHalfEven(score.score * 100.0, 1)) + QStringLiteral(" %");
    // The details are: right answers with their share, wrong answers with the rest of 100 %, and
    // the rounded time with the speed factor as a whole percent.
    outcome.details = {
        QString::number(counters.right) + open
            + StandardNumberText(RoundHalfEven(double(float(score.share * 100.0f)), 1)) + close,
        QString::number(counters.wrong) + open
            + StandardNumberText(RoundHalfEven(double(float((1.0f - score.share) * 100.0f)), 1)) + close,
        StandardNumberText(RoundHalfEven(double(score.roundedSeconds), 1)) + QStringLiteral(" s (")
            + StandardNumberText(RoundHalfEven(double(float(score.speedFactor * 100.0f)))) + close,
    };
    return outcome;
}

} // namespace cv
