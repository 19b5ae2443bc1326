/*
 * Turns the counters into horizon, instrument and call-sign percentages and their mean, and picks
 * which of them a level reports and whether it is booked.
 */
#include "MtcScoring.h"

#include "MtcSettings.h"

#include "families/common/NumberText.h"

namespace cv {

namespace {

double share(double right, double wrong)
{
    // Zero when nothing was counted, so there is no division by zero: 3 right and 1 wrong give
    // 0.75.
    return right + wrong == 0 ? 0 : right / (right + wrong);
}

} // namespace

MtcScore ScoreMtc(const MtcCounters& counters)
{
    MtcScore s;
    const MtcHorizonCounts& h = counters.horizon;
    // The horizon result stays 0 unless bank and pitch both have samples.
    if (h.querlageGut + h.querlageSchlecht != 0 && h.nicklageGut + h.nicklageSchlecht != 0)
        s.h = (share(h.querlageGut, h.querlageSchlecht) + share(h.nicklageGut, h.nicklageSchlecht)) / 2 * 100;

    const MtcInstrumentCounts& in = counters.instruments;
    // Yellow and red states weigh three times: 6 normal, 1 gelb and 1 rot give 6 / 12.
    const double states = double(in.normal) + 3.0 * (double(in.gelb) + double(in.rot));
    const double judged = double(in.richtig) + double(in.falsch);
    if (states != 0 && judged != 0)
        s.i = (in.normal / states + in.richtig / judged) / 2 * 100;

    s.c = share(counters.rufzeichenRichtig, counters.rufzeichenFalsch) * 100;
    // The mean includes the zeros of tasks the level did not run.
    s.g = (s.h + s.i + s.c) / 3;
    return s;
}

RunOutcome MtcOutcome(const MtcCounters& counters, int level, int bookedSeconds, int messageSeconds)
{
    const MtcScore s = ScoreMtc(counters);
    const QString none = QStringLiteral("---");
    const bool horizon = level == 1 || level == 2 || level == MtcSimultaneousLevel;
    const bool instruments = level == 3 || level == MtcSimultaneousLevel;
    const bool callSigns = level == 4 || level == MtcSimultaneousLevel;
    const bool all = level == MtcSimultaneousLevel;

    RunOutcome outcome;
    outcome.bookedSeconds = int16(bookedSeconds);
    outcome.messageSeconds = messageSeconds;
    outcome.details = { horizon ? PercentText(s.h) : none, instruments ? PercentText(s.i) : none,
        callSigns ? PercentText(s.c) : none };
    outcome.overallText = all ? PercentText(s.g) : none;
    // Levels 1 and 2 report h, 3 reports i, 4 reports c; any other level gives 0.
    outcome.percent = all ? s.g : horizon ? s.h : instruments ? s.i : callSigns ? s.c : 0;
    outcome.book = all;
    outcome.refreshDetails = all;
    return outcome;
}

} // namespace cv
