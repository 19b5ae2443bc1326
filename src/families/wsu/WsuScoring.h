#pragma once
// Scoring of a dice arithmetic run: the right share times a speed factor of the answers
// per minute, weighted by the average number of dice over three (no upper limit); the
// busiest minute and the chart of right answers per minute.
#include "families/common/RunOutcome.h"

#include "core/Types.h"

#include <QLineF>
#include <QString>
#include <QStringList>

#include <vector>

namespace cv {

// Minute slots of a run: slot k holds the right answers given with Int(remaining / 60) = k.
inline constexpr int WsuMinuteSlots = 181;

struct WsuCounts {
    int32 right = 0;
    int32 wrong = 0;
    int32 diceShown = 0; // the dice of every task shown, the last one included
    int32 runSeconds = 0; // configured
    int32 remainingSeconds = 0;
};

struct WsuScore {
    double averageDice = 0; // rounded to one decimal
    double rightShare = 0;
    double wrongShare = 0;
    double inputsPerMinute = 0;
    double speedFactor = 0;
    double overall = 0; // percent, unclamped
};

// 0 for none, 0.15 more for each answer per minute (rounded, a half to even), 1 from 7.
double WsuSpeedFactor(double inputsPerMinute);
WsuScore ScoreWsu(const WsuCounts& counts);

// Average dice; right and wrong answers with their shares; answers per minute.
QStringList WsuDetails(const WsuCounts& counts, const WsuScore& score);
// Booked: the seconds used; sent: the configured seconds.
RunOutcome WsuOutcome(const WsuCounts& counts, const WsuScore& score);

struct WsuChart {
    int busiestMinute = 1;
    int busiestCount = 0;
    QString busiestText; // "In minute 3 there were done most of the inputs ( 5 )."
    // One horizontal line per minute, first minute left, in twips of a `width` x `height`
    // area; empty when no minute has a right answer.
    std::vector<QLineF> lines;
};
// `perMinute` holds the slots; slot k is minute `minutes` - k. A tie goes to the later
// minute.
WsuChart WsuMinuteChart(const std::vector<int>& perMinute, int minutes, double width, double height);

} // namespace cv
