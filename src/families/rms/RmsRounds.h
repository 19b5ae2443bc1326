#pragma once
// The running memory span test's rounds and scoring: the length of a round's series,
// its digits, the backward questions and the result of a run.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QString>

namespace cv {

class RandomSource;

// The seconds a round's series lasts: 10 to 30 (the lower bound raised to 8 x the
// interval when that is greater).
int RmsRoundSeconds(RandomSource& random, float wartezeit);
// The digits of a series of `seconds` at `wartezeit` seconds each; 0 for no interval.
int RmsDigitCount(int seconds, float wartezeit);
// A digit 0 to 9, or 1 to 9 with `noNull`.
int RmsDrawDigit(RandomSource& random, bool noNull);
// The pause after a digit in ms: whole 50-ms steps of the interval.
int RmsPauseMs(float wartezeit);
// "Number 3 from behind?"
QString RmsQuestionText(int fromBehind);

struct RmsScore {
    int32 rounds = 0; // rounds counted: the one under way at the end is not
    int32 right = 0;
    double roundRate = 0; // right digits per round x 12.5, not capped
    double overall = 0; // percent, at most 100
};

// `roundsStarted` includes the round under way at the end.
RmsScore ScoreRms(int32 right, int32 roundsStarted, float wartezeit);

// The road's outcome: seconds used booked, configured seconds sent. The participant's
// detail text counts at least one round; the result window shows the counted rounds.
RunOutcome RmsOutcome(const RmsScore& score, float wartezeit, int secondsUsed, int configuredSeconds,
    bool participant);

} // namespace cv
