/*
 * Collects deviations into one series per instrument and turns them into a run result. The run
 * window adds samples every 100 ms. At the end MicScoreRun maps each series' mean absolute
 * deviation onto 0..100 and takes in the acoustic counts, and MicOutcome and the label functions
 * turn the result into texts. MicGraphSegments draws a series as line segments inside a fixed
 * band.
 */
#include "MicScoring.h"

#include "MicAcoustics.h"

#include "families/common/NumberText.h"
#include "families/common/RunOutcome.h"

#include <algorithm>
#include <cmath>

namespace cv {

void MicSeries::clear()
{
    m_values.clear();
    m_first = m_last = 0;
}

void MicSeries::add(float deviation, int16 level)
{
    // A full series drops further samples silently, so the mean covers only the first 100001.
    if (count() >= Capacity)
        return;
    // Reserves once, on the first add; the vector still grows past 4096.
    if (m_values.capacity() == 0)
        m_values.reserve(4096);
    m_values.push_back(deviation);
    // The first level is stored with the first sample, 0 meaning none yet; the last level follows
    // every sample.
    if (m_first == 0)
        m_first = level;
    m_last = level;
}

double MicSeries::meanAbsolute() const
{
    if (m_values.empty())
        return 0;
    double sum = 0;
    for (float v : m_values)
        sum += std::fabs(double(v));
    return sum / double(m_values.size());
}

double MicInstrumentScore(MicInstrument instrument, double mean)
{
    // Bands per instrument: heading 9..38, altitude 22..94, speed 8..16. A heading mean of 20
    // scores 100 - 100 / 29 * 11 ≈ 62.1, and an empty series has mean 0 and scores 100.
    double low = 9, high = 38;
    if (instrument == MicInstrument::Altitude) {
        low = 22;
        high = 94;
    } else if (instrument == MicInstrument::Speed) {
        low = 8;
        high = 16;
    }
    const double m = std::clamp(mean, low, high);
    return 100.0 - (100.0 / (high - low)) * (m - low);
}

namespace {
bool inSet(int level, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), level) != set.end();
}
} // namespace

MicResult MicScoreRun(const MicSeries& heading, const MicSeries& altitude, const MicSeries& speed,
    const MicAcousticTask& acoustics, int level, bool allLevels)
{
    MicResult r;
    r.heading = MicInstrumentScore(MicInstrument::Heading, heading.meanAbsolute());
    r.altitude = MicInstrumentScore(MicInstrument::Altitude, altitude.meanAbsolute());
    r.speed = MicInstrumentScore(MicInstrument::Speed, speed.meanAbsolute());
    // Which scores count follows the level plan; an all-levels run counts all four.
    r.headingPart = allLevels || inSet(level, { 1, 3, 4, 6, 7, 8, 9, 10, 11, 12 });
    r.altitudePart = allLevels || inSet(level, { 2, 3, 5, 6, 7, 8, 9, 10, 11, 12 });
    r.speedPart = allLevels || (level >= 7 && level <= 12);
    r.overallPart = allLevels || (level >= 10 && level <= 12);
    r.right = acoustics.right;
    r.wrong = acoustics.wrong;
    r.missed = acoustics.missed;
    const double total = double(r.right) + double(r.wrong) + double(r.missed);
    // Without any acoustic answers the shares stay 0.
    if (total != 0) {
        r.rightPercent = double(r.right) / total * 100.0;
        r.wrongPercent = double(r.wrong) / total * 100.0;
        r.missedPercent = double(r.missed) / total * 100.0;
    }
    // Weights are 2, 2, 1 and 1 over 6: heading 80, altitude 70, speed 90 and right 60 % give (160
    // + 140 + 90 + 60) / 6 = 75. A single-level run outside levels 10..12 has overall 0.
    double overall = r.overallPart ? (2 * r.heading + 2 * r.altitude + r.speed + r.rightPercent) / 6.0 : 0.0;
    // The negated test also catches NaN, which fails every comparison.
    if (!(overall >= 0))
        overall = 0;
    r.overall = std::min(overall, 100.0);
    return r;
}

QString MicScoreLabel(double score, bool part)
{
    if (!part)
        return QStringLiteral("---");
    // With one decimal and a comma, 87.04 becomes " 87,0 %".
    return QStringLiteral(" ") + QString::number(RoundHalfEven(score, 1), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
        + QStringLiteral(" %");
}

QString MicCountLabel(int32 count, double percent)
{
    return QString::number(count) + QStringLiteral(" (") + StandardNumberText(RoundHalfEven(percent, 0))
        + QStringLiteral(" %)");
}

QString MicLevelLabel(const MicSeries& series)
{
    if (series.firstLevel() <= 0)
        return {};
    if (series.firstLevel() == series.lastLevel())
        return QStringLiteral("(level %1)").arg(series.firstLevel());
    return QStringLiteral("(levels %1 to %2)").arg(series.firstLevel()).arg(series.lastLevel());
}

QStringList MicDetails(const MicResult& result)
{
    const auto item = [](double score, bool part) {
        return part ? StandardNumberText(RoundHalfEven(score, 1)) + QStringLiteral(" %") : QStringLiteral("---");
    };
    return { item(result.heading, result.headingPart), item(result.altitude, result.altitudePart),
        item(result.speed, result.speedPart), QString::number(result.right), QString::number(result.wrong),
        QString::number(result.missed) };
}

RunOutcome MicOutcome(const MicResult& result, int32 seconds, bool allLevels)
{
    RunOutcome outcome;
    // Seconds beyond the int16 range are clamped for booking; the message keeps the full count.
    outcome.bookedSeconds = int16(std::clamp<int32>(seconds, -32768, 32767));
    outcome.messageSeconds = seconds;
    outcome.percent = RoundHalfEven(result.overall, 2);
    outcome.overallText = MicScoreLabel(result.overall, result.overallPart);
    outcome.details = MicDetails(result);
    outcome.book = allLevels;
    return outcome;
}

MicGraphBand MicGraphBandOf(MicInstrument instrument)
{
    switch (instrument) {
    // The bands are 90 px apart. Each scale puts the band's edge at 120 degrees of heading, 300
    // feet of altitude or 50 knots (30 px / scale).
    case MicInstrument::Heading: return { 26, 0.25 };
    case MicInstrument::Altitude: return { 116, 0.1 };
    case MicInstrument::Speed: return { 206, 0.6 };
    }
    return {};
}

std::vector<QLineF> MicGraphSegments(const MicSeries& series, MicGraphBand band, int width)
{
    std::vector<QLineF> lines;
    const int32 n = series.count();
    // Fewer than two samples give no segment.
    if (n < 2)
        return lines;
    // Zero sits 30 px below the top and values are clamped to top..top + 60, so a positive
    // deviation is drawn below the zero line. With width 620 and 600 samples each step is 1 px,
    // starting at x = 10.
    const double zero = band.top + 30;
    const double s = double(width - 20) / double(n);
    const auto y = [&](float v) { return std::clamp(zero + band.scale * double(v), double(band.top), zero + 30); };
    const auto& v = series.values();
    lines.reserve(std::size_t(n - 1));
    for (int32 i = 0; i + 1 < n; ++i)
        lines.emplace_back(10 + i * s, y(v[std::size_t(i)]), 10 + (i + 1) * s, y(v[std::size_t(i + 1)]));
    return lines;
}

} // namespace cv
