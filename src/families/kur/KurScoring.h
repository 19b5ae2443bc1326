#pragma once
// Scoring of a bend counting run: the share of right answers times speed, the bends
// handled per second times 100 (at most 100).
#include "core/Types.h"
#include "families/common/RunOutcome.h"

namespace cv {

struct KurCounters {
    int32 rounds = 0;
    int32 correct = 0;
};

struct KurScore {
    double speed = 0;
    double overall = 0;
};

// `elapsedSeconds`: configured duration minus the seconds left.
KurScore ScoreKur(const KurCounters& counters, int bends, int elapsedSeconds);

// Books the elapsed seconds, sends the configured duration; details: rounds, right and
// wrong answers with their shares, right answers per configured minute.
RunOutcome KurOutcome(const KurCounters& counters, int bends, int durationSeconds, int remainingSeconds);

} // namespace cv
