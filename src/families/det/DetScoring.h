#pragma once
// Scoring of a triangle run: the share of right inputs among all counted inputs (twice)
// and speed points from the average answer time (once), and the texts of the result
// window and the result message.
#include "DetTriangles.h"

#include "families/common/RunOutcome.h"

namespace cv {

// Points by average time t in seconds: 150 below 0.5 s, 140 up to 0.6 s, then 10 fewer
// per 0.1 s down to 50 at 1.5 s, then 5 fewer per 0.1 s down to 25 at 2.0 s, 20 above.
// Every upper bound belongs to its own band.
int DetSpeedPoints(double t);

struct DetScore {
    int32 right = 0;
    int32 wrong = 0;
    int32 counted = 0; // right + wrong
    double rightPercent = 0;
    double averageTime = 0; // seconds per counted input
    int speedPoints = 0;
    double overall = 0; // percent, at most 100
};

// A run without a counted input scores 0.
DetScore ScoreDet(const DetCounters& counters);

// "45 (90 %)": a count with its share of the counted inputs, a whole number.
QString DetInputText(int32 count, int32 counted);
// "91 %", or "---" for a feature that takes no part or never decided an answer.
QString DetFeatureText(const DetCounters& counters, const DetFeatures& features, int feature);

// The road's outcome: `bookedSeconds` booked, `messageSeconds` sent, the overall result;
// details: right and wrong inputs, colour, direction, dots, average time.
RunOutcome DetOutcome(
    const DetCounters& counters, const DetFeatures& features, int bookedSeconds, int messageSeconds);

} // namespace cv
