#pragma once
// Scoring of a multitasking coordination run: the horizon, instrument and call-sign
// results, their mean, which of them the level shows, and the road's outcome.
#include "MtcHorizon.h"
#include "MtcInstruments.h"

#include "families/common/RunOutcome.h"

namespace cv {

struct MtcCounters {
    MtcHorizonCounts horizon;
    MtcInstrumentCounts instruments;
    int16 rufzeichenRichtig = 0;
    int16 rufzeichenFalsch = 0;
};

struct MtcScore {
    double h = 0;
    double i = 0;
    double c = 0;
    double g = 0; // (H + I + C) / 3
};

MtcScore ScoreMtc(const MtcCounters& counters);

// The outcome of a run at `level`: details horizon, instruments, call signs ("87.5 %" or
// "---" for a task the level does not run), the overall text only at level 5, booked
// only at level 5. The result covers the tasks that ran: at levels 1 to 4 it is that
// task's result, not a mean with values of tasks that stood still.
RunOutcome MtcOutcome(const MtcCounters& counters, int level, int bookedSeconds, int messageSeconds);

} // namespace cv
