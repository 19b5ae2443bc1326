#pragma once
// Scoring of a relative dot position run: the share of right answers, a speed factor
// from the average seconds per answer (full up to 1.5 s, none from 4.5 s), and the
// number of dot positions against the twelve of a clock face.
#include "families/common/RunOutcome.h"

namespace cv {

struct RptCounters {
    int32 right = 0;
    int32 wrong = 0;
};

struct RptScore {
    float averageSeconds = 0; // t
    float share = 0; // s, right answers 0..1
    float roundedSeconds = 0; // r, t to one decimal
    float speedFactor = 0; // f
    double score = 0; // S, 1 is 100 %, at most 1
};

// The speed factor of an average rounded to one decimal.
float RptSpeedFactor(float roundedSeconds);

// `usedSeconds`: configured duration minus the seconds left. A run without answers
// counts the configured duration as its average.
RptScore ScoreRpt(const RptCounters& counters, int positions, int durationSeconds, int usedSeconds);

// Books the seconds used, sends the configured duration; details: right, wrong, time.
RunOutcome RptOutcome(const RptCounters& counters, int positions, int durationSeconds, int remainingSeconds);

} // namespace cv
