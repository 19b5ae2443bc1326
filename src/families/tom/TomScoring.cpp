/*
 * Turns right and wrong counts into whole percentages and packs the four task shares and their
 * mean into a run outcome.
 */
#include "TomScoring.h"

#include "families/common/NumberText.h"

namespace cv {

int TomPercent(int32 right, int32 wrong)
{
    // Summed as doubles so two large counts cannot overflow; 1 right and 7 wrong give 12.5, which
    // rounds to 12.
    const double events = double(right) + double(wrong);
    if (events <= 0)
        return 0;
    return int(RoundHalfEven(double(right) / events * 100.0));
}

RunOutcome TomOutcome(const TomScore& score, int bookedSeconds, int messageSeconds)
{
    RunOutcome outcome;
    outcome.bookedSeconds = int16(bookedSeconds);
    outcome.messageSeconds = messageSeconds;
    outcome.percent = score.overall();
    outcome.overallText = PercentText(score.overall());
    for (int share : { score.links, score.rechts, score.lampen, score.rechnen })
        outcome.details << QStringLiteral("%1 %").arg(share);
    return outcome;
}

} // namespace cv
