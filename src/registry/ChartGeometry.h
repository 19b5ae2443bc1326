#pragma once
// Layout of the progress chart: where every grid line, label, legend entry and run
// point of a chart goes, computed from the result store without any drawing. The
// window that paints the chart (registry/ui/ProgressChart) only walks a ChartLayout.
//
// Units are the picture's pixels, origin at its top left. The chart plots the raw
// result of every run; the smoothed overall result of the test lists is not used here.
#include "core/Types.h"

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace cv {

class ResultStore;
class TestTable;

// The fourteen test colours; the test at list position t is drawn in colour t % 14.
inline constexpr int ChartColourCount = 14;
struct ChartRgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const ChartRgb&, const ChartRgb&) = default;
};
ChartRgb ChartTestColour(int position);

// Background of the chart pictures and of the info box.
inline constexpr ChartRgb ChartBackground{196, 218, 250};
inline constexpr ChartRgb ChartInfoBackground{255, 255, 128};

// Fixed margins and sizes of the layout.
namespace chart_metrics {
inline constexpr int SideMargin = 40;     // Left, and picture width - Right
inline constexpr int TopMargin = 25;      // Top
inline constexpr int BottomMargin = 33;   // picture height - Bottom without a legend
inline constexpr int LegendFirstRow = 16; // room for the first legend row
inline constexpr int LegendNextRow = 10;  // room for every further row
inline constexpr int LegendColumns = 3;
inline constexpr int CharWidth = 5;       // estimated width of one label character
inline constexpr double LabelPoints = 7;  // grid, axis and legend labels (Arial)
inline constexpr double InfoPoints = 8;   // info box text (Arial)
inline constexpr float PointRadius = 2;
inline constexpr float HitReach = 2;      // a point is hit within 2 units each way
} // namespace chart_metrics

// What to draw: the picture's size, the test ids in the caller's order, the plan the
// runs are limited to (empty: all runs), the legend flag, the StatisticsHorAxis setting
// (1: runs placed by date and time, anything else: evenly) and "now", where the search
// for the earliest run starts.
struct ChartRequest {
    int width = 0;
    int height = 0;
    std::vector<int16> tests;
    QString planId;
    bool showLegend = false;
    int16 horAxis = 0;
    QDateTime now;
};

// One text of the chart with its top left corner. colour is a test colour number, or
// -1 for the picture's text colour (black).
struct ChartText {
    QString text;
    double x = 0;
    double y = 0;
    int colour = -1;
    bool bold = false;
};

// One plotted run.
struct ChartPoint {
    float x = 0;
    float y = 0;
    int test = 0; // position of the run's test in ChartRequest::tests (not the test id)
    int run = 0;  // run index in the result store
    int nr = 0;   // number among the plotted points of its test, from 0
};

struct ChartLayout {
    bool drawn = false; // false when there is nothing to draw (no test ids, no size)
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    std::vector<int> gridY;        // dotted horizontal lines from left to right
    std::vector<ChartText> labels; // percent labels, axis-end labels, legend
    // In plotting order: tests in list order, each test's runs in run order. A point
    // with nr > 0 is joined by a line to the point before it.
    std::vector<ChartPoint> points;
    // Per test position: the total shown in the info box ("run n of total"): the run
    // count without a plan limit, the number of plotted points with one; 0 for a test
    // without plotted points.
    std::vector<int> testPoints;
};

// The plot area's bottom edge for a picture height, test count and legend flag.
double ChartPlotBottom(int height, int testCount, bool showLegend);

// Lays out a chart from the store's runs and the table's test names.
ChartLayout LayoutChart(const ChartRequest& request, const ResultStore& store, const TestTable& names);

// True when a point is under the mouse position (X, Y):
// x - 2 <= X <= x + 2 and y - 2 < Y <= y + 2.
bool ChartPointUnder(const ChartPoint& point, float X, float Y);

// Finds the points under a mouse position without walking the whole table: the points
// are kept in one-unit columns by x, sorted by y inside a column.
class ChartHitIndex {
public:
    ChartHitIndex() = default;
    explicit ChartHitIndex(const std::vector<ChartPoint>& points);
    // Indexes into the point table, ascending (the table's order).
    std::vector<int> pointsUnder(float X, float Y) const;
    bool isEmpty() const { return m_entries.empty(); }

private:
    struct Entry {
        int column;
        float y;
        int index;
    };
    std::vector<Entry> m_entries; // sorted by column, then y
    const std::vector<ChartPoint>* m_points = nullptr;
};

// The five lines the info box shows for one point:
// " name ", " run n of total", " time: date-time ", " duration: m min. ", " result: v %".
QStringList ChartPointInfoLines(const ChartLayout& layout, const ChartPoint& point,
    const std::vector<int16>& tests, const ResultStore& store, const TestTable& names);

// A run's result as the info box writes it: rounded to one decimal (halves to even),
// in the locale's number format, without decimals when whole.
QString ChartResultText(float result);

// Top left corner of the info box for a point at chart position (X, Y). Positions are in
// the coordinates of the window holding the frame; chart is the chart picture's position
// inside the frame. The box goes right of and below the point unless it would pass the
// frame's right edge, or come within 10 units of its bottom edge.
QPoint ChartInfoBoxPos(QPoint framePos, QSize frameSize, QPoint chartPos, QSize boxSize, float X, float Y);

} // namespace cv
