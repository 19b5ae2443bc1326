#pragma once
// Scoring of an aircraft positioning run: the share of right answers, a factor for the
// number of turn symbols, and speed (20 points per right answer a minute, at most 100).
#include "FptTasks.h"

#include "families/common/RunOutcome.h"

namespace cv {

struct FptScore {
    double rightPercent = 0;
    double rotationFactor = 0;
    double speed = 0;
    double overall = 0;
};

double FptRotationFactor(int rotations);

// `usedSeconds`: configured duration minus the seconds left.
FptScore ScoreFpt(const FptCounters& counters, int rotations, int usedSeconds);

// Books the seconds used, sends the configured duration; details: rotations, right and
// wrong answers with their shares, speed.
RunOutcome FptOutcome(const FptCounters& counters, int rotations, int durationSeconds, int remainingSeconds);

} // namespace cv
