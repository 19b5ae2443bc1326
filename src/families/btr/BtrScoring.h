#pragma once
// Scoring of a character tracking run: the share of right answers over the configured
// levels, the tracking share (when the tracking task was running at the end) and the
// overall result, nine parts memory to one part tracking. Only a run over all sixteen
// levels gets an overall result and is booked.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <array>

namespace cv {

// Answers of one level by right answer and given answer.
struct BtrAnswers {
    int32 yesYes = 0; // right yes, answered yes
    int32 yesNo = 0; // right yes, answered no
    int32 noYes = 0; // right no, answered yes
    int32 noNo = 0; // right no, answered no
};
using BtrLevelAnswers = std::array<BtrAnswers, 16>; // levels 1 to 16

struct BtrScore {
    int32 right = 0;
    int32 wrong = 0;
    double rightShare = 0; // percent
    double trackingShare = 0; // percent; 0 when tracking was not running at the end
    double overall = 0; // percent, unrounded
    bool trackingCounted = false;
};

BtrScore ScoreBtr(const BtrLevelAnswers& answers, int first, int last, bool trackingRunning,
    int32 targetPoints, int32 penaltyPoints);

// The run's outcome: the right and wrong answers with their whole-number shares and the
// tracking share as details; the overall result with two decimals, or "---" and nothing
// booked unless the run covered levels 1 to 16. The result message always carries the
// tracking share ("0 %" without tracking); the result window keeps its "0" when the
// tracking task was not running at the end.
RunOutcome BtrOutcome(
    const BtrScore& score, int first, int last, int secondsUsed, int32 configuredSeconds, bool forMessage);

} // namespace cv
