#pragma once
// Scoring of a cube rotation run: the share of right answers weighted by speed points
// (rounds a minute) and rotation points (commands per round), at most 100 %.
#include "families/common/RunOutcome.h"

namespace cv {

struct WroCounters {
    int32 right = 0;
    int32 wrong = 0;
    int32 roundsStarted = 0; // the round under way at the end does not count
};

double WroRotationPoints(int rotationsPerRound);
double WroSpeedPoints(int roundsPerMinute);

struct WroScore {
    int32 right = 0;
    int32 wrong = 0; // at least one answer: a run without any counts one wrong
    double percentRight = 0;
    int roundsPerMinute = 0;
    double speedPoints = 0;
    double rotationPoints = 0;
    double overall = 0;
};

WroScore ScoreWro(const WroCounters& counters, int rotationsPerRound, int usedSeconds);

// Books the seconds used, sends the configured duration; details: rotations, right,
// wrong, rounds a minute, each with its points or share.
RunOutcome WroOutcome(const WroCounters& counters, int rotationsPerRound, int durationSeconds, int remainingSeconds);

} // namespace cv
