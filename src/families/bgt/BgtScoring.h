#pragma once
// Scoring of a character memory run: the weighted right answers per minute of the
// configured duration against 45 (capped at 1), times the share of right answers.
// A probe of one letter weighs 1, a longer probe half its letters.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QStringList>

namespace cv {

struct BgtScore {
    int16 right = 0;
    int16 wrong = 0;
    double accuracy = 0; // right / answers, 0 without answers
    double wrongShare = 0;
    double rateFactor = 0; // 0 to 1
    double overall = 0; // percent
};

float BgtProbeWeight(int probeLetters);
BgtScore ScoreBgt(int16 right, int16 wrong, int probeLetters, int configuredSeconds);

// "300 (93.8 %)" and "20 (6.2 %)".
QStringList BgtDetails(const BgtScore& score);
// "93.75 %": the overall result rounded to two decimals.
QString BgtOverallText(double percent);

// The road's outcome: the seconds used booked, the configured seconds sent.
RunOutcome BgtOutcome(const BgtScore& score, int secondsUsed, int configuredSeconds);

} // namespace cv
