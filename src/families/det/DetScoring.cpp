/*
 * Turns a triangle run's counters into its score and its outcome texts: ScoreDet derives the right
 * share and the average answer time, DetSpeedPoints maps that time to points, and DetOutcome packs
 * the rounded overall result and the detail texts into a RunOutcome.
 */
#include "DetScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>

namespace cv {

int DetSpeedPoints(double t)
{
    if (t < 0.5)
        return 150;
    struct Band {
        double upTo;
        int points;
    };
    // Scanned in ascending order, the first bound the time does not exceed gives the points: 0.65
    // s gives 130, and exactly 0.7 s gives 130 as well.
    static constexpr Band bands[] = { { 0.6, 140 }, { 0.7, 130 }, { 0.8, 120 }, { 0.9, 110 }, { 1.0, 100 },
        { 1.1, 90 }, { 1.2, 80 }, { 1.3, 70 }, { 1.4, 60 }, { 1.5, 50 }, { 1.6, 45 }, { 1.7, 40 },
        { 1.8, 35 }, { 1.9, 30 }, { 2.0, 25 } };
    for (const Band& band : bands)
        if (t <= band.upTo)
            return band.points;
    // Only times above 2.0 s get here.
    return 20;
}

DetScore ScoreDet(const DetCounters& counters)
{
    DetScore score;
    score.right = counters.richtigSumme();
    score.wrong = counters.falschGesamt;
    score.counted = score.right + score.wrong;
    if (score.counted == 0) {
        // Nothing answered, nothing earned: no speed points for a time of 0.
        score.speedPoints = DetSpeedPoints(0);
        score.overall = 0;
        return score;
    }
    // Example: 45 right and 5 wrong give 50 counted and 90 %; 600 tenths give 600 / 500 = 1.2 s
    // and 80 points.
    score.rightPercent = double(score.right) / double(score.counted) * 100.0;
    // Whole tenths over ten times the count: the exact quotient, so a band's bound is met
    // exactly when the average lies on it.
    score.averageTime = double(counters.arbeitszeitTenths) / (10.0 * double(score.counted));
    score.speedPoints = DetSpeedPoints(score.averageTime);
    // The right share counts twice and the speed points once, capped at 100: the example gives
    // (180 + 80) / 3 = 86.67.
    score.overall = std::min(100.0, (2.0 * score.rightPercent + score.speedPoints) / 3.0);
    return score;
}

QString DetInputText(int32 count, int32 counted)
{
    // A zero count of inputs gives a share of 0 instead of dividing by zero.
    const double share = counted == 0 ? 0.0 : double(count) / double(counted) * 100.0;
    return QString::number(count) + QStringLiteral(" (") + StandardNumberText(RoundHalfEven(share))
        + QStringLiteral(" %)");
}

QString DetFeatureText(const DetCounters& counters, const DetFeatures& features, int feature)
{
    const int32 right = counters.richtig(feature);
    const int32 wrong = counters.falsch(feature);
    if (!features.active(feature) || right + wrong == 0)
        return QStringLiteral("---");
    return StandardNumberText(RoundHalfEven(double(right) / double(right + wrong) * 100.0))
        + QStringLiteral(" %");
}

RunOutcome DetOutcome(
    const DetCounters& counters, const DetFeatures& features, int bookedSeconds, int messageSeconds)
{
    const DetScore score = ScoreDet(counters);
    RunOutcome outcome;
    outcome.bookedSeconds = int16(bookedSeconds);
    outcome.messageSeconds = messageSeconds;
    outcome.percent = score.overall;
    // The percent keeps the unrounded overall; only its text is rounded to two decimals.
    outcome.overallText = StandardNumberText(RoundHalfEven(score.overall, 2)) + QStringLiteral(" %");
    outcome.details = { DetInputText(score.right, score.counted), DetInputText(score.wrong, score.counted),
        DetFeatureText(counters, features, DetColour), DetFeatureText(counters, features, DetDirection),
        DetFeatureText(counters, features, DetDots),
        StandardNumberText(RoundHalfEven(score.averageTime, 1)) + QStringLiteral(" sec") };
    return outcome;
}

} // namespace cv
