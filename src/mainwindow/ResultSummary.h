#pragma once
// The two figures beside every aptitude link: the overall result in percent with its
// colour band, and the total training time. Pure functions over the result store.
#include "core/Types.h"

#include <QString>

#include <optional>
#include <vector>

namespace cv {

class ResultStore;

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Overall result of the runs (oldest first): their mean when smoothing is 0, else the
// exponentially smoothed value with the factor (the newest run weighs most). 0 without
// runs. Single precision as the store keeps it.
float OverallResult(const std::vector<float>& results, int16 smoothing, float factor);

// Whole number nearest to the value; an exact half goes to the even neighbour.
int RoundHalfEven(double value);

// The text colour of a rounded result: eleven bands from red (0 to 9) to green (95 to
// 100). Outside 0 to 100 there is none and the label keeps its colour.
std::optional<Rgb> ResultBandColour(int rounded);

// "mm:ss" below one hour, "hh:mm:ss" from one hour on (more hour digits from 100 hours).
QString TrainingTimeText(int32 seconds);

struct ResultSummary {
    int rounded = 0;            // the overall result, rounded
    QString percentText;        // "84 %"
    std::optional<Rgb> colour; // band colour of `rounded`
    QString timeText;           // "01:02:05"
};

// The summary of one test from the store and the statistics settings.
ResultSummary SummariseTest(const ResultStore& store, int16 testId, int16 smoothing, float factor);

} // namespace cv
