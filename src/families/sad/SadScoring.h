#pragma once
// Scoring of a symbol addition run: the right share of the answered groups times a
// difficulty factor of the number of symbols; half the unanswered groups count as wrong.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QStringList>

namespace cv {

// 1 from 16 symbols, 0.92 for 15 ... 0.52 for 10, 0.46 for 9, 0 below 9.
double SadDifficultyFactor(int symbols);

struct SadScore {
    int32 right = 0; // r
    int32 wrong = 0; // w, raised by half the unanswered groups (a half to the even number)
    int32 unanswered = 0; // u
    double overall = 0; // G, percent
    int32 groups = 0; // S = r + w + u
    double lines = 0; // L = S / 8
    double perLine = 0; // T = (r + w) / L
};

// With nothing scored the wrong count becomes 1, so every share stays defined.
SadScore ScoreSad(int32 right, int32 wrong, int32 unanswered, int symbols);

// Finished lines; tasks per line; right, wrong and unanswered groups, each with its
// share: "6.9  (86.9 %)".
QStringList SadDetails(const SadScore& score);

// The road's outcome: `bookedSeconds` booked, `messageSeconds` sent, G; overall text G
// to one decimal.
RunOutcome SadOutcome(const SadScore& score, int bookedSeconds, int messageSeconds);

} // namespace cv
