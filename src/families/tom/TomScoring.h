#pragma once
// Scoring of an operative multitasking run: each task's share of right events as a whole
// percentage (a half to the even number, 0 when it had no event), and their mean.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

namespace cv {

int TomPercent(int32 right, int32 wrong);

struct TomScore {
    int links = 0; // L: left reticle on its cross
    int rechts = 0; // R: right reticle on its cross
    int lampen = 0; // W: warning lamps
    int rechnen = 0; // A: arithmetic
    double overall() const { return (links + rechts + lampen + rechnen) / 4.0; }
};

// The road's outcome: `bookedSeconds` booked, `messageSeconds` sent, the mean unrounded;
// the overall text to one decimal and the four shares as "75 %".
RunOutcome TomOutcome(const TomScore& score, int bookedSeconds, int messageSeconds);

} // namespace cv
