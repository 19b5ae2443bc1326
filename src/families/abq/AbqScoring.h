#pragma once
// Scoring of an a/b/q sheet: hits, misses and false marks, their shares of all counted
// cells, and the overall result, the hit share times a factor of the run's whole minutes.
#include "AbqSheet.h"

#include "families/common/RunOutcome.h"

namespace cv {

enum class AbqCellResult {
    Hit, // a target letter, marked: bold green
    Miss, // a target letter, not marked: bold red
    FalseMark, // another letter, marked: red
    Other, // another letter, not marked: unchanged
};

AbqCellResult ClassifyAbqCell(const QString& letter, bool marked, const AbqTargets& targets);

struct AbqCounts {
    int hits = 0;
    int misses = 0;
    int falseMarks = 0;
    int total() const { return hits + misses + falseMarks; }
};

AbqCounts CountAbqSheet(const AbqSheet& sheet, const AbqTargets& targets);

// 1 up to 8 minutes, 0.9 for 9 ... 0.1 for 17, 0 from 18.
double AbqTimeFactor(int minutes);

struct AbqScore {
    AbqCounts counts;
    double hitPercent = 0;
    double missPercent = 0;
    double falseMarkPercent = 0;
    int minutes = 0;
    double overall = 0;
};

// With nothing counted every share and the result are 0.
AbqScore ScoreAbq(const AbqCounts& counts, int seconds);

// The road's outcome: `seconds` booked and sent, the overall result, the count texts
// ("90 (85.7 %)") of hits, misses and false marks.
RunOutcome AbqOutcome(const AbqScore& score, int seconds);

} // namespace cv
