#pragma once
// Sampling and scoring of an instrument coordination run: every 100 ms the deviations of
// the instruments the level uses, one bounded series per instrument over the whole run;
// at the end a score per instrument from its mean absolute deviation, the acoustic
// shares, the overall score, the result texts and the deviation graphs.
#include "core/Types.h"

#include <QLineF>
#include <QString>
#include <QStringList>

#include <vector>

namespace cv {

class MicAcousticTask;
struct RunOutcome;

inline constexpr int MicSampleMs = 100;

class MicSeries {
public:
    // 10,000 s of sampling; later samples are not stored (nor counted).
    static constexpr int32 Capacity = 100001;

    void clear();
    void add(float deviation, int16 level);
    int32 count() const { return int32(m_values.size()); }
    const std::vector<float>& values() const { return m_values; }
    int16 firstLevel() const { return m_first; }
    int16 lastLevel() const { return m_last; }
    // Mean absolute deviation; 0 without samples.
    double meanAbsolute() const;

private:
    std::vector<float> m_values;
    int16 m_first = 0;
    int16 m_last = 0;
};

enum class MicInstrument { Heading, Altitude, Speed };

// 100 at or below the band's lower bound, 0 at or above its upper bound, linear between.
double MicInstrumentScore(MicInstrument instrument, double mean);

struct MicResult {
    double heading = 100;
    double altitude = 100;
    double speed = 100;
    double rightPercent = 0;
    double wrongPercent = 0;
    double missedPercent = 0;
    double overall = 0; // clamped to 0..100
    bool headingPart = false;
    bool altitudePart = false;
    bool speedPart = false;
    bool overallPart = false;
    int32 right = 0;
    int32 wrong = 0;
    int32 missed = 0;
};

MicResult MicScoreRun(const MicSeries& heading, const MicSeries& altitude, const MicSeries& speed,
    const MicAcousticTask& acoustics, int level, bool allLevels);

// A score label: " 87,0 %" (decimal comma, one decimal), "---" outside the run.
QString MicScoreLabel(double score, bool part);
// "12 (40 %)": a count with its share rounded to a whole number.
QString MicCountLabel(int32 count, double percent);
// "(level 3)" or "(levels 1 to 12)"; empty without samples.
QString MicLevelLabel(const MicSeries& series);
// The six detail items of the result message: three scores ("81,2 %" in the locale's
// form, "---" outside the run) and the three acoustic counts.
QStringList MicDetails(const MicResult& result);
// The run's outcome: booked (all levels only) with `seconds` used.
RunOutcome MicOutcome(const MicResult& result, int32 seconds, bool allLevels);

// One deviation graph: its band's top line `top`, `scale` pixels per unit, in a box
// `width` pixels wide; one segment per pair of samples, each end within the band.
struct MicGraphBand {
    int top = 0;
    double scale = 0;
};
MicGraphBand MicGraphBandOf(MicInstrument instrument);
std::vector<QLineF> MicGraphSegments(const MicSeries& series, MicGraphBand band, int width);

} // namespace cv
