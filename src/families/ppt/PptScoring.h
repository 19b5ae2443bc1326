#pragma once
// Scoring of a dice folding run: the share of right answers (twice) and a time score
// (once), full marks for 20 seconds a task or less; four fifths of it when the cubes'
// front faces were never turned.
#include "families/common/RunOutcome.h"

namespace cv {

struct PptScore {
    double percentRight = 0;
    double secondsPerTask = 0;
    double timeScore = 0;
    double overall = 0;
};

// `elapsedSeconds` counts whole clock ticks; no answer scores 0 without dividing.
PptScore ScorePpt(int32 right, int32 wrong, int elapsedSeconds, bool turnsAllowed);

// Booked with the elapsed seconds, sent with the configured duration; details: right
// answers, wrong answers, seconds per task with the time score.
RunOutcome PptOutcome(int32 right, int32 wrong, int durationSeconds, int remainingSeconds, bool turnsAllowed);

} // namespace cv
