/*
 * Computes the figures for one test. OverallResult reduces the stored run results to one value,
 * RoundHalfEven turns it into a whole percent, ResultBandColour picks that percent's colour and
 * TrainingTimeText formats the total seconds. SummariseTest reads the runs and seconds from the
 * store and chains these steps in that order; nothing keeps state.
 */
#include "ResultSummary.h"

#include "registry/ResultStore.h"

#include <cfenv>
#include <cmath>

namespace cv {

float OverallResult(const std::vector<float>& results, int16 smoothing, float factor)
{
    const int n = int(results.size());
    if (n == 0)
        return 0.0f;
    // Any smoothing value other than 1 gives the plain mean.
    if (smoothing != 1) {
        float sum = 0.0f;
        for (float x : results)
            sum += x;
        return sum / float(n);
    }
    // The sum of the weighted runs equals the recursion s(j) = f x(j) + (1 - f) s(j - 1);
    // it is formed term by term so that the rounding matches the stored figures.
    const double keep = double(1.0f - factor);
    float r = 0.0f;
    for (int j = 0; j < n; ++j) {
        // The oldest run takes keep^(n-1) without the factor, so the weights add up to one. For
        // example, n 3 and factor 0.5 give weights 0.25, 0.25 and 0.5, and runs 40, 60, 80 give 10
        // + 15 + 40 = 65.
        const double weight = j == 0 ? std::pow(keep, n - 1) : double(factor) * std::pow(keep, n - 1 - j);
        r = float(double(r) + weight * double(results[std::size_t(j)]));
    }
    return r;
}

int RoundHalfEven(double value)
{
    // The caller's rounding mode is saved and put back, so only this call uses round-to-nearest,
    // which nearbyint follows with ties to even: 84.5 gives 84 and 85.5 gives 86.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return int(rounded);
}

std::optional<Rgb> ResultBandColour(int v)
{
    struct Band {
        int upTo;
        Rgb colour;
    };
    static const Band bands[] = {
        { 9, Rgb { 255, 0, 0 } },
        { 24, Rgb { 245, 42, 0 } },
        { 39, Rgb { 236, 83, 0 } },
        { 54, Rgb { 227, 124, 0 } },
        { 69, Rgb { 217, 166, 0 } },
        { 74, Rgb { 207, 208, 0 } },
        { 79, Rgb { 166, 217, 0 } },
        { 84, Rgb { 125, 226, 0 } },
        { 89, Rgb { 83, 236, 0 } },
        { 94, Rgb { 41, 246, 0 } },
        { 100, Rgb { 0, 255, 0 } },
    };
    if (v < 0)
        return std::nullopt;
    // The first band whose upper limit reaches v wins; for example, 72 falls in the band up to 74.
    // Above 100 no band matches.
    for (const Band& band : bands) {
        if (v <= band.upTo)
            return band.colour;
    }
    return std::nullopt;
}

QString TrainingTimeText(int32 t)
{
    const int32 hours = t / 3600;
    // For example, 3725 seconds give hours 1, minutes 62 - 60 = 2 and seconds 3725 - 3600 - 120 =
    // 5, so the text is "01:02:05"; 125 seconds give "02:05".
    const int32 minutes = t / 60 - 60 * hours;
    const int32 seconds = t - 3600 * hours - 60 * minutes;
    QString text;
    if (hours > 0)
        text = QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0'));
    text += QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
    return text;
}

ResultSummary SummariseTest(const ResultStore& store, int16 testId, int16 smoothing, float factor)
{
    std::vector<float> results;
    const int n = store.StatRunCount(testId);
    // A negative count reserves nothing and the loop does not run, so the overall result is 0.
    results.reserve(std::size_t(n > 0 ? n : 0));
    for (int j = 0; j < n; ++j)
        results.push_back(store.StatRunResult(testId, j));

    ResultSummary summary;
    summary.rounded = RoundHalfEven(double(OverallResult(results, smoothing, factor)));
    summary.percentText = QString::number(summary.rounded) + QStringLiteral(" %");
    summary.colour = ResultBandColour(summary.rounded);
    summary.timeText = TrainingTimeText(store.StatTotalSeconds(testId));
    return summary;
}

} // namespace cv
