/*
 * Computes everything a results chart shows, without drawing anything. LayoutChart turns a request
 * and the result store into plot bounds, grid lines, labels and one point per matching run.
 * ChartHitIndex orders those points by integer x column and then by y, so that pointsUnder answers
 * a hover without scanning every point. ChartPointInfoLines and ChartInfoBoxPos build and place
 * the hover box for one point. The hit index keeps a pointer to the layout's points, so that
 * vector must outlive the index and stay unchanged once the index is built.
 */
#include "ChartGeometry.h"

#include "registry/ResultStore.h"
#include "registry/TestTable.h"
#include "registry/TimeStamps.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>

namespace cv {

namespace {

// Indexed by a test's position modulo ChartColourCount; the legend labels store the same index.
constexpr std::array<ChartRgb, ChartColourCount> kColours{{
    {192, 0, 0},     // dark red
    {192, 128, 0},   // ochre
    {0, 0, 192},     // dark blue
    {0, 192, 0},     // green
    {0, 192, 192},   // teal
    {128, 128, 0},   // olive
    {192, 0, 192},   // purple
    {128, 128, 128}, // grey
    {255, 128, 128}, // light red
    {255, 128, 0},   // orange
    {255, 255, 0},   // yellow
    {0, 255, 0},     // light green
    {128, 128, 255}, // light blue
    {255, 128, 255}, // pink
}};

QDateTime runDateTime(const ResultStore& store, int testId, int run)
{
    QString twelve = UnpackTimestamp(store.StatRunTime(testId, run));
    return TimestampToDate(twelve);
}

// Seconds on a plain calendar clock (no time zone, no daylight saving shifts), so that
// the seconds between two runs are the difference of their wall-clock times.
qint64 wallSeconds(const QDate& date, const QTime& time)
{
    // For example, runs at 23:00 on one day and 01:00 on the next are 7200 s apart here, whatever
    // the local zone did in between.
    return date.toJulianDay() * 86400 + time.msecsSinceStartOfDay() / 1000;
}

qint64 wallSeconds(const QDateTime& when)
{
    return wallSeconds(when.date(), when.time());
}

// A run's time stamp on that clock. A well-formed six-character stamp is read directly;
// anything else goes the long way through its twelve-digit form.
qint64 runSeconds(const ResultStore& store, int testId, int run)
{
    const QString stamp = store.StatRunTime(testId, run);
    // Each character carries one field as its code value: years since 2000, month, day, hour,
    // minute, second. For example, code values 24, 3, 15, 9, 30, 0 give 15 March 2024 at 09:30:00.
    if (stamp.size() == 6) {
        int f[6];
        bool twoDigits = true;
        for (int i = 0; i < 6; ++i) {
            f[i] = stamp.at(i).unicode();
            twoDigits = twoDigits && f[i] < 100;
        }
        if (twoDigits) {
            const QDate date(2000 + f[0], f[1], f[2]);
            const QTime time(f[3], f[4], f[5]);
            if (date.isValid() && time.isValid())
                return wallSeconds(date, time);
            // Fields below 100 that form no real date or time, such as month 13, give the zero
            // date's seconds instead of taking the slow path.
            return wallSeconds(ZeroDateTime());
        }
    }
    // Stamps of any other length, or with a field of 100 or more, are parsed through the
    // twelve-digit text form.
    return wallSeconds(runDateTime(store, testId, run));
}

bool runMatches(const ResultStore& store, int testId, int run, const QString& planId)
{
    // An empty plan id matches every run.
    return planId.isEmpty() || store.StatRunPlanID(testId, run) == planId;
}

double labelWidth(const QString& text)
{
    // Uses a fixed width per character rather than font metrics, so a label's position depends
    // only on the length of its text.
    return double(chart_metrics::CharWidth) * double(text.size());
}

// Column of the hit index for an x position; far-off and undefined positions share the
// outermost columns, where no mouse position reaches them anyway.
int columnOf(double x)
{
    // The negated tests also send NaN to the low end, because NaN fails x > -1e9.
    if (!(x > -1e9))
        return -1000000000;
    if (!(x < 1e9))
        return 1000000000;
    // Uses floor rather than truncation, so negatives land in the right column: 12.7 goes to 12,
    // and -0.3 goes to -1.
    return int(std::floor(x));
}

} // namespace

ChartRgb ChartTestColour(int position)
{
    // The double modulo keeps negative positions in range; with a count of 14, position -1 gives
    // 13.
    const int n = ((position % ChartColourCount) + ChartColourCount) % ChartColourCount;
    return kColours[std::size_t(n)];
}

double ChartPlotBottom(int height, int testCount, bool showLegend)
{
    double bottom = double(height) - chart_metrics::BottomMargin;
    if (showLegend && testCount > 0) {
        // Uses ceiling division, so with three legend columns, seven tests take three rows.
        const int rows = (testCount + chart_metrics::LegendColumns - 1) / chart_metrics::LegendColumns;
        bottom -= chart_metrics::LegendFirstRow + chart_metrics::LegendNextRow * (rows - 1);
    }
    return bottom;
}

ChartLayout LayoutChart(const ChartRequest& request, const ResultStore& store, const TestTable& names)
{
    ChartLayout out;
    const std::vector<int16>& tests = request.tests;
    // Without tests, or with an empty canvas, nothing is laid out and drawn stays false.
    if (tests.empty() || request.width <= 0 || request.height <= 0)
        return out;
    out.drawn = true;

    const double left = chart_metrics::SideMargin;
    const double top = chart_metrics::TopMargin;
    const double right = double(request.width) - chart_metrics::SideMargin;
    const double bottom = ChartPlotBottom(request.height, int(tests.size()), request.showLegend);
    out.left = left;
    out.top = top;
    out.right = right;
    out.bottom = bottom;
    const double plotHeight = bottom - top;

    // Grid lines at every fifth of the plot height, and the percent labels beside them.
    for (int k = 0;; ++k) {
        // Stops at the first y below bottom, so a plot with negative height gets no grid lines.
        const double y = top + k * plotHeight / 5.0;
        if (y > bottom)
            break;
        out.gridY.push_back(int(std::lround(y)));
    }
    for (int k = 0; k <= 5; ++k) {
        const QString text = QString::number(100 - 20 * k) + QLatin1Char('%');
        // Labels run from 100% at the top to 0% at the bottom. Each is raised 5 units and placed 6
        // units outside the plot on both sides.
        const double y = top + k * plotHeight / 5.0 - 5;
        out.labels.push_back({text, left - labelWidth(text) - 6, y});
        out.labels.push_back({text, right + 6, y});
    }

    // Date range: the first and the last matching run of every test. The runs of a test
    // are booked in time order, so those two bound it.
    const QDateTime now = request.now.isValid() ? request.now : timeSource().currentDateTime();
    // first starts at now and last at the zero date, so every matching run can only narrow them.
    qint64 first = wallSeconds(now);
    qint64 last = wallSeconds(ZeroDateTime());
    // horAxis 1 places runs by time; any other value spaces a test's runs evenly.
    const bool byDate = request.horAxis == 1;
    if (byDate) {
        for (int16 id : tests) {
            if (!store.hasSlot(id))
                continue;
            const int count = store.StatRunCount(id);
            // Only the first matching run from the front and the last from the back are read,
            // which relies on the runs being in time order.
            for (int r = 0; r < count; ++r) {
                if (runMatches(store, id, r, request.planId)) {
                    first = std::min(first, runSeconds(store, id, r));
                    break;
                }
            }
            for (int r = count - 1; r >= 0; --r) {
                if (runMatches(store, id, r, request.planId)) {
                    last = std::max(last, runSeconds(store, id, r));
                    break;
                }
            }
        }
    }

    // Points, test by test.
    out.testPoints.assign(tests.size(), 0);
    bool axisLabelsDone = false;
    std::vector<int> included;
    for (std::size_t t = 0; t < tests.size(); ++t) {
        const int16 id = tests[t];
        // A test without a store slot keeps 0 in testPoints and adds no points.
        if (!store.hasSlot(id))
            continue;
        const int count = store.StatRunCount(id);
        included.clear();
        for (int r = 0; r < count; ++r) {
            if (runMatches(store, id, r, request.planId))
                included.push_back(r);
        }
        const int m = int(included.size());
        if (m == 0)
            continue;

        // The axis end labels are added once, for the first test with a matching run; a chart with
        // no matching run gets none.
        if (!axisLabelsDone) {
            axisLabelsDone = true;
            const double y = bottom + 5;
            if (byDate) {
                const QLocale locale;
                // Dividing by 86400 recovers the Julian day that wallSeconds multiplied in.
                const QString from = locale.toString(QDate::fromJulianDay(first / 86400), QLocale::ShortFormat);
                const QString to = locale.toString(QDate::fromJulianDay(last / 86400), QLocale::ShortFormat);
                out.labels.push_back({from, left, y});
                out.labels.push_back({to, right - labelWidth(to) + 5, y});
            } else {
                const QString to = QStringLiteral("Last training run");
                out.labels.push_back({QStringLiteral("First training run"), left, y});
                out.labels.push_back({to, right - labelWidth(to) + 16, y});
            }
        }

        qint64 span = byDate ? last - first : 0;
        // Clamping span to 1 puts a single run, or runs in the same second, at left instead of
        // dividing by zero.
        if (span == 0)
            span = 1;
        for (int i = 0; i < m; ++i) {
            const int r = included[std::size_t(i)];
            const double result = store.StatRunResult(id, r);
            // result is a percent, where 100 maps to top and 0 to bottom. For example, with top 20
            // and plotHeight 200, a result of 75 lands at y = 70.
            const double y = top + (1.0 - result / 100.0) * plotHeight;
            double x = left;
            if (byDate)
                x = left + double(runSeconds(store, id, r) - first) / double(span) * (right - left);
            else if (m > 1)
                x = left + double(i) / double(m - 1) * (right - left);
            // Records the test's position in the request, the run's index in the store, and its
            // rank among the matching runs.
            out.points.push_back({float(x), float(y), int(t), r, i});
        }
        // This is the total that the info box shows after "of": all of the test's runs without a
        // plan filter, and only the matching ones with a filter.
        out.testPoints[t] = request.planId.isEmpty() ? count : m;
    }

    if (request.showLegend) {
        out.labels.push_back({QStringLiteral("legend:"), left, bottom + 20, -1, true});
        for (std::size_t t = 0; t < tests.size(); ++t) {
            const int column = int(t % chart_metrics::LegendColumns);
            const int row = int(t / chart_metrics::LegendColumns);
            // Legend columns share the width that remains after a 60-unit lead-in, and each row
            // steps 10 units down.
            const double x = (left + 60) + double(column) / chart_metrics::LegendColumns * (right - left - 60);
            out.labels.push_back({names.name(tests[t]), x, bottom + 20 + 10.0 * row,
                int(t % ChartColourCount)});
        }
    }
    return out;
}

bool ChartPointUnder(const ChartPoint& point, float X, float Y)
{
    const float reach = chart_metrics::HitReach;
    // Y exactly reach above the point (the smaller y) is not a hit; every other edge is inclusive.
    return point.x - reach <= X && X <= point.x + reach && point.y - reach < Y && Y <= point.y + reach;
}

ChartHitIndex::ChartHitIndex(const std::vector<ChartPoint>& points)
    : m_points(&points)
{
    m_entries.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // A point with NaN y is left out of the index and so can never be hit.
        if (std::isnan(points[i].y))
            continue;
        m_entries.push_back({columnOf(points[i].x), points[i].y, int(i)});
    }
    // Sorting by column and then by y lets a hover visit a few short runs of entries instead of
    // all points.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.column != b.column ? a.column < b.column : a.y < b.y;
    });
}

std::vector<int> ChartHitIndex::pointsUnder(float X, float Y) const
{
    std::vector<int> hits;
    if (m_entries.empty() || std::isnan(X) || std::isnan(Y))
        return hits;
    const float reach = chart_metrics::HitReach;
    // One column of slack on each side and a little in y keep float rounding at the
    // edges from losing a point; the exact test decides.
    const int firstColumn = columnOf(double(X) - reach) - 1;
    const int lastColumn = columnOf(double(X) + reach) + 1;
    const float yFrom = Y - reach - 0.01f;
    const float yTo = Y + reach + 0.01f;
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), firstColumn,
        [](const Entry& e, int column) { return e.column < column; });
    while (it != m_entries.end() && it->column <= lastColumn) {
        const int column = it->column;
        // Entries within a column are sorted by y. The comparator treats entries of later columns
        // as not less, which keeps this binary search inside the current column.
        auto from = std::lower_bound(it, m_entries.end(), yFrom, [column](const Entry& e, float y) {
            return e.column == column && e.y < y;
        });
        auto e = from;
        for (; e != m_entries.end() && e->column == column && e->y <= yTo; ++e) {
            if (ChartPointUnder((*m_points)[std::size_t(e->index)], X, Y))
                hits.push_back(e->index);
        }
        // Skip the rest of this column.
        it = std::upper_bound(e, m_entries.end(), column, [](int c, const Entry& en) { return c < en.column; });
    }
    // Hits are found in column order; sorting restores point-index order, which is the layout's
    // test-then-run order.
    std::sort(hits.begin(), hits.end());
    return hits;
}

QString ChartResultText(float result)
{
    // For example, 12.25 gives 122.5 tenths, which rounds to 122 and shows as "12.2".
    const double tenths = std::nearbyint(double(result) * 10.0); // halves to even
    const double value = tenths / 10.0;
    const QLocale locale;
    // Whole values drop the decimal, so 12.0 shows as "12".
    if (std::fmod(tenths, 10.0) == 0.0)
        return locale.toString(value, 'f', 0);
    return locale.toString(value, 'f', 1);
}

QStringList ChartPointInfoLines(const ChartLayout& layout, const ChartPoint& point,
    const std::vector<int16>& tests, const ResultStore& store, const TestTable& names)
{
    const QLatin1Char blank(' ');
    // An out-of-range test position gives id -1 and a total of 0, rather than indexing past either
    // vector.
    const int16 id = point.test >= 0 && point.test < int(tests.size()) ? tests[std::size_t(point.test)] : int16(-1);
    const int total = point.test >= 0 && point.test < int(layout.testPoints.size())
        ? layout.testPoints[std::size_t(point.test)] : 0;

    const QLocale locale;
    const QDateTime when = runDateTime(store, id, point.run);
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // A short time format without seconds gains them after the minutes; for example, "HH:mm"
    // becomes "HH:mm:ss".
    if (!timeFormat.contains(QLatin1String("ss")))
        timeFormat.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    const QString dateTime = locale.toString(when.date(), QLocale::ShortFormat) + blank
        + locale.toString(when.time(), timeFormat);

    const int seconds = store.StatRunDuration(id, point.run);
    // Rounds down for both signs: 150 s gives 2 minutes, and -150 s gives -3.
    const int minutes = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);

    return {
        blank + names.name(id) + blank,
        blank + QStringLiteral("run") + blank + QString::number(point.nr + 1) + blank + QStringLiteral("of")
            + blank + QString::number(total),
        blank + QStringLiteral("time:") + blank + dateTime + blank,
        blank + QStringLiteral("duration:") + blank + QString::number(minutes) + blank + QStringLiteral("min.")
            + blank,
        blank + QStringLiteral("result:") + blank + ChartResultText(store.StatRunResult(id, point.run))
            + QStringLiteral(" %"),
    };
}

QPoint ChartInfoBoxPos(QPoint framePos, QSize frameSize, QPoint chartPos, QSize boxSize, float X, float Y)
{
    // The box sits 8 units right of and below the cursor. It flips left when it would pass the
    // frame's right edge, and flips above when it would come within 10 of the bottom. For example,
    // with frame width 400, chart x 0, X 350 and box width 100, 358 + 100 exceeds 400, so x
    // becomes 242.
    double x = chartPos.x() + double(X) + 8;
    if (x + boxSize.width() > frameSize.width())
        x = chartPos.x() + double(X) - boxSize.width() - 8;
    double y = chartPos.y() + double(Y) + 8;
    if (y + boxSize.height() > frameSize.height() - 10)
        y = chartPos.y() + double(Y) - boxSize.height() - 8;
    // The frame's own position is added only after the flip tests, which compare against the
    // frame's size alone.
    return {framePos.x() + int(std::lround(x)), framePos.y() + int(std::lround(y))};
}

} // namespace cv
