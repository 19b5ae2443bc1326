/*
 * Scores a marked a/b/q sheet. ClassifyAbqCell decides each cell against the three targets,
 * CountAbqSheet tallies hits, misses and false marks, and ScoreAbq turns the counts into shares
 * and applies the time factor. AbqOutcome packs the score into the run's outcome.
 */
#include "AbqScoring.h"

#include "families/common/NumberText.h"

#include <algorithm>
#include <limits>

namespace cv {

namespace {
bool isTarget(const QString& letter, const AbqTargets& targets)
{
    // The comparison is exact, so case must match.
    return std::find(targets.begin(), targets.end(), letter) != targets.end();
}
} // namespace

AbqCellResult ClassifyAbqCell(const QString& letter, bool marked, const AbqTargets& targets)
{
    if (isTarget(letter, targets))
        return marked ? AbqCellResult::Hit : AbqCellResult::Miss;
    return marked ? AbqCellResult::FalseMark : AbqCellResult::Other;
}

AbqCounts CountAbqSheet(const AbqSheet& sheet, const AbqTargets& targets)
{
    AbqCounts counts;
    for (int i = 0; i < sheet.size(); ++i) {
        switch (ClassifyAbqCell(sheet.letter(i), sheet.isMarked(i), targets)) {
        case AbqCellResult::Hit:
            ++counts.hits;
            break;
        case AbqCellResult::Miss:
            ++counts.misses;
            break;
        case AbqCellResult::FalseMark:
            ++counts.falseMarks;
            break;
        // Unmarked non-targets are not counted, so the total that shares are taken of is target
        // cells plus false marks, not all 1680 cells.
        case AbqCellResult::Other:
            break;
        }
    }
    return counts;
}

double AbqTimeFactor(int minutes)
{
    static constexpr double factors[] = { 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1 };
    if (minutes <= 8)
        return 1;
    if (minutes >= 18)
        return 0;
    // Minute 9 reads factors[0] = 0.9, minute 13 reads factors[4] = 0.5 and minute 17 reads
    // factors[8] = 0.1.
    return factors[minutes - 9];
}

AbqScore ScoreAbq(const AbqCounts& counts, int seconds)
{
    AbqScore score;
    score.counts = counts;
    const int total = counts.total();
    if (total > 0) {
        // Example: 90 hits, 10 misses and 5 false marks give a total of 105, so the hit share is
        // 85.7 % and the false-mark share 4.8 %.
        score.hitPercent = double(counts.hits) / double(total) * 100.0;
        score.missPercent = double(counts.misses) / double(total) * 100.0;
        score.falseMarkPercent = double(counts.falseMarks) / double(total) * 100.0;
    }
    // Integer division truncates, so 539 seconds count as 8 minutes (factor 1) and 540 seconds as
    // 9 (factor 0.9).
    score.minutes = seconds / 60;
    const double factor = AbqTimeFactor(score.minutes);
    score.overall = factor == 1 ? score.hitPercent : score.hitPercent * factor;
    return score;
}

RunOutcome AbqOutcome(const AbqScore& score, int seconds)
{
    RunOutcome outcome;
    // Only the booked value is clamped, to 0 .. 32767, to fit int16. The message keeps the raw
    // seconds.
    outcome.bookedSeconds = int16(std::clamp(seconds, 0, int(std::numeric_limits<int16>::max())));
    outcome.messageSeconds = seconds;
    outcome.percent = score.overall;
    outcome.overallText = PercentText(score.overall);
    outcome.details
        = { CountText(score.counts.hits, score.hitPercent), CountText(score.counts.misses, score.missPercent),
              CountText(score.counts.falseMarks, score.falseMarkPercent) };
    return outcome;
}

} // namespace cv
