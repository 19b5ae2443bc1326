#pragma once
// Scoring of a symbols memory run: the right share of all answer windows, weighted by
// the levels used (2 back x 0.7, 3 back x 0.85, 5 back x 1.2, each once), by the display
// time and by the answer time, at most 100 %.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QStringList>

#include <array>

namespace cv {

struct SgtCounts {
    int32 right = 0;
    int32 wrong = 0;
    int32 none = 0; // answer windows without an answer
    std::array<bool, 4> levelsUsed {}; // 2, 3, 4 and 5 back
    float displaySeconds = 1;
    float inputSeconds = 2;
};

double SgtDisplayFactor(float seconds);
double SgtInputFactor(float seconds);
double ScoreSgt(const SgtCounts& counts);

// The result window's values: each count with its share to two decimals, "0 (0%)" when
// no answer window opened.
QStringList SgtWindowDetails(const SgtCounts& counts);
// The result message's details: shares to whole percents, "0 (0 %)" when none opened.
QStringList SgtMessageDetails(const SgtCounts& counts);
// Booked: the seconds used; sent: the configured seconds. The result window shows the
// window details, the message carries the message details.
RunOutcome SgtOutcome(const SgtCounts& counts, int bookedSeconds, int messageSeconds, bool forMessage);

} // namespace cv
