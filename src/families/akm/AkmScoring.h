#pragma once
// Scoring of an acoustical memory run: the share of right answer cells, weighted by the
// block pattern (0.7 for "AB-CD-E" up to 1.1 for "ABC-DEF-GHJ") and the announcement
// speed (1.2 fast, 0.8 slow), at most 100 %.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QStringList>

namespace cv {

struct AkmScore {
    int32 right = 0;
    int32 wrong = 0;
    double overall = 0; // percent, weighted and capped
    double percentRight = 0; // unweighted
    double percentWrong = 0;
    int32 rows = 0; // judged rows, 12 cells each
};

AkmScore ScoreAkm(int32 right, int32 wrong, int blockmuster, int ansagetempo);

// "fast", "normal", "slow" for 1 to 3; empty for any other.
QString AkmTempoText(int geschwindigkeit);

// Worked minutes ("10 Min."), block size, speed, judged rows, right and wrong cells with
// their shares ("90  (83.3 %)").
QStringList AkmDetails(const AkmScore& score, int secondsUsed, int groesse, int geschwindigkeit);

// The road's outcome: the seconds used booked, the configured seconds sent.
RunOutcome AkmOutcome(
    const AkmScore& score, int secondsUsed, int configuredSeconds, int groesse, int geschwindigkeit);

} // namespace cv
