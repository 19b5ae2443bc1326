#pragma once
// Scoring of an optical perception run: the hit rate weighted by how hard the run was
// (fewer visible digits, a shorter display and a zero point per instrument weigh more),
// scaled so that 3 digits, 1.75 s and a zero point per instrument score the hit rate;
// at most 100 %.
#include "families/common/RunOutcome.h"

namespace cv {

struct OwtRunFacts {
    int32 right = 0;
    int32 wrong = 0; // "Not seen" included
    int visibleDigits = 3;
    bool zeroPerInstrument = true;
    int displayMs = 1750;
};

// The hit rate in percent (0 without an answer).
double OwtHitRate(const OwtRunFacts& facts);
double OwtScore(const OwtRunFacts& facts);

// Result window texts and message details: "12 (75 %)", "4 (25 %)", the score to one
// decimal.
RunOutcome OwtOutcome(const OwtRunFacts& facts, int bookedSeconds, int messageSeconds);

} // namespace cv
