#pragma once
// Scoring of a visual memory run: the share of questions answered with the right number,
// weighted by the time per round (1 up to 30 s, 0.2 less for every further 5 s begun,
// 0 above 50 s).
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QStringList>

namespace cv {

struct VimScore {
    int16 right = 0;
    int16 wrong = 0;
    int16 unanswered = 0;
    double rightShare = 0; // each 0 when there was no question
    double wrongShare = 0;
    double unansweredShare = 0;
    double speedFactor = 0;
    double overall = 0; // percent
};

double VimSpeedFactor(int secondsPerRound);
VimScore ScoreVim(int16 right, int16 wrong, int16 unanswered, int secondsPerRound);

// "8 min.", "30 sec.", the degree of difficulty, then right, wrong and unanswered
// questions with their shares ("30 (60 %)").
QStringList VimDetails(const VimScore& score, int secondsUsed, int secondsPerRound, int level);
// "33.3 %": the overall result rounded to one decimal.
QString VimOverallText(double percent);

// The road's outcome: the seconds used booked, the configured seconds sent.
RunOutcome VimOutcome(const VimScore& score, int secondsUsed, int configuredSeconds, int secondsPerRound, int level);

} // namespace cv
