/*
 * Checks the pixel layout that LayoutChart computes from a ChartRequest and the runs booked in a
 * ChartStore. This includes the plot frame, points, grid, labels and legend rows, in both
 * even-spacing and date modes. It also checks the colour cycle, hit testing through
 * ChartPointUnder and the ChartHitIndex built from a layout's points, the info lines for a point,
 * and where the info box goes. Expected numbers are derived by hand from the request's width and
 * height.
 */
#include "registry/ChartGeometry.h"

#include "testsupport.h"
#include "ui_tests/chart_store_fixture.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <random>

using namespace cv;
using cv::test::ChartStore;

namespace {

// The aptitude page's preview (519 x 135) and the plan tab's chart (654 x 199).
constexpr int PreviewW = 519, PreviewH = 135;
// With a 40 px side margin and 33 px below the plot, the preview's plot spans x 40 to 479 and y 25
// to 102, which is 77 px high.
constexpr int PlanW = 654, PlanH = 199;

// Builds a request with a fixed "now", so that times derived from it do not depend on when the
// test runs.
ChartRequest request(int w, int h, std::vector<int16> tests, QString plan = QString(), bool legend = false,
    int16 axis = 0)
{
    ChartRequest r;
    r.width = w;
    r.height = h;
    r.tests = std::move(tests);
    r.planId = std::move(plan);
    r.showLegend = legend;
    r.horAxis = axis;
    r.now = QDateTime(QDate(2026, 4, 1), QTime(12, 0));
    return r;
}

// nth counts down only on matching labels, so nth = 1 returns the second label with that text,
// such as the right-hand "100%".
const ChartText* findLabel(const ChartLayout& l, const QString& text, int nth = 0)
{
    for (const ChartText& t : l.labels) {
        if (t.text == text && nth-- == 0)
            return &t;
    }
    return nullptr;
}

// Keeps number and date formats fixed while a test runs.
struct CLocale {
    // Initialised from the default locale before the constructor body replaces it with C, so the
    // destructor can put the old one back.
    QLocale previous;
    CLocale() { QLocale::setDefault(QLocale::c()); }
    ~CLocale() { QLocale::setDefault(previous); }
};

} // namespace

TEST(ChartGeometry, EvenModeSpacesRunsAcrossThePlotAndMapsResultsToHeight)
{
    ChartStore s;
    for (float result : {100.0f, 0.0f, 50.0f, 120.0f, -10.0f})
        s.book(0, result);
    const ChartLayout l = LayoutChart(request(PreviewW, PreviewH, {0}), s.store, s.names);

    ASSERT_TRUE(l.drawn);
    EXPECT_DOUBLE_EQ(l.left, 40);
    EXPECT_DOUBLE_EQ(l.top, 25);
    EXPECT_DOUBLE_EQ(l.right, 479);
    EXPECT_DOUBLE_EQ(l.bottom, 102);
    ASSERT_EQ(l.points.size(), 5u);
    // Even mode spreads five runs over 439 px in steps of 109.75.
    const float xs[] = {40.0f, 149.75f, 259.5f, 369.25f, 479.0f};
    // 100 on the top grid line, 0 on the bottom axis; results outside 0-100 outside the
    // plot area, not clipped.
    const float ys[] = {25.0f, 102.0f, 63.5f, 25.0f - 0.2f * 77.0f, 102.0f + 0.1f * 77.0f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(l.points[i].x, xs[i]);
        EXPECT_NEAR(l.points[i].y, ys[i], 1e-4);
        EXPECT_EQ(l.points[i].test, 0);
        EXPECT_EQ(l.points[i].run, i);
        EXPECT_EQ(l.points[i].nr, i);
    }
    // testPoints holds one count of plotted points per requested test.
    EXPECT_EQ(l.testPoints, std::vector<int>{5});
}

TEST(ChartGeometry, GridPercentAndAxisEndLabels)
{
    ChartStore s;
    s.book(0, 50);
    const ChartLayout l = LayoutChart(request(PreviewW, PreviewH, {0}), s.store, s.names);

    // Fifths of 25..102, rounded.
    EXPECT_EQ(l.gridY, (std::vector<int>{25, 40, 56, 71, 87, 102}));
    const ChartText* left100 = findLabel(l, QStringLiteral("100%"), 0);
    const ChartText* right100 = findLabel(l, QStringLiteral("100%"), 1);
    const ChartText* left0 = findLabel(l, QStringLiteral("0%"), 0);
    ASSERT_TRUE(left100 && right100 && left0);
    // Labels left of the axis are right-aligned with an estimated 5 px per character: "100%" has
    // four, so x = 40 − 20 − 6 = 14.
    EXPECT_DOUBLE_EQ(left100->x, 40 - 5 * 4 - 6);
    EXPECT_DOUBLE_EQ(left100->y, 20);
    EXPECT_DOUBLE_EQ(right100->x, 479 + 6);
    EXPECT_DOUBLE_EQ(left0->x, 40 - 5 * 2 - 6);
    EXPECT_DOUBLE_EQ(left0->y, 102 - 5);

    const ChartText* first = findLabel(l, QStringLiteral("First training run"));
    const ChartText* last = findLabel(l, QStringLiteral("Last training run"));
    ASSERT_TRUE(first && last);
    EXPECT_DOUBLE_EQ(first->x, 40);
    // The end label is right-aligned to the plot's right edge and sits 5 px below the bottom axis.
    EXPECT_DOUBLE_EQ(last->x, 479 - 69);
    EXPECT_DOUBLE_EQ(last->y, 107);
    // A single run sits on the left axis.
    ASSERT_EQ(l.points.size(), 1u);
    // With one run, there is no gap to divide, and the run goes to the left edge.
    EXPECT_FLOAT_EQ(l.points[0].x, 40);
}

TEST(ChartGeometry, NothingToPlot)
{
    ChartStore s;
    EXPECT_FALSE(LayoutChart(request(PreviewW, PreviewH, {}), s.store, s.names).drawn);

    // A test without runs, and an id the store has no slot for: grid and percent labels
    // only, no axis-end labels, no points; both keep a legend entry.
    const ChartLayout l = LayoutChart(request(PlanW, PlanH, {0, 99}, QString(), true), s.store, s.names);
    ASSERT_TRUE(l.drawn);
    EXPECT_TRUE(l.points.empty());
    EXPECT_EQ(l.gridY.size(), 6u);
    EXPECT_EQ(findLabel(l, QStringLiteral("First training run")), nullptr);
    EXPECT_NE(findLabel(l, s.names.name(0)), nullptr);
    // Test 99 has no slot, yet it still takes a position and a count of 0, like test 0 with no
    // runs.
    EXPECT_EQ(l.testPoints, (std::vector<int>{0, 0}));
    int legendEntries = 0;
    for (const ChartText& t : l.labels)
        legendEntries += t.colour >= 0 ? 1 : 0;
    EXPECT_EQ(legendEntries, 2);
}

TEST(ChartGeometry, LegendRoomAndPlacement)
{
    ChartStore s;
    struct Case {
        int tests;
        bool legend;
        double bottom;
    };
    // Without a legend, the bottom is height − 33. A legend takes 39 px plus 10 px for each row of
    // three names: 1 to 3 tests take 49, 4 to 6 take 59, and 7 take 69.
    const Case cases[] = {
        {1, false, PlanH - 33}, {3, false, PlanH - 33}, {1, true, PlanH - 49}, {3, true, PlanH - 49},
        {4, true, PlanH - 59}, {7, true, PlanH - 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tests << " tests, legend " << c.legend);
        std::vector<int16> ids;
        for (int i = 0; i < c.tests; ++i)
            ids.push_back(int16(i));
        const ChartLayout l = LayoutChart(request(PlanW, PlanH, ids, QString(), c.legend), s.store, s.names);
        EXPECT_DOUBLE_EQ(l.bottom, c.bottom);
        EXPECT_EQ(findLabel(l, QStringLiteral("legend:")) != nullptr, c.legend);
    }

    const ChartLayout l = LayoutChart(request(PlanW, PlanH, {0, 1, 2, 3}, QString(), true), s.store, s.names);
    const double left = 40, right = PlanW - 40, bottom = PlanH - 59;
    const ChartText* head = findLabel(l, QStringLiteral("legend:"));
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->bold);
    EXPECT_DOUBLE_EQ(head->x, left);
    EXPECT_DOUBLE_EQ(head->y, bottom + 20);
    // The names share the plot width minus the 60 px after "legend:" in three equal columns.
    const double column = (right - left - 60) / 3;
    const double expected[4][2] = {
        {left + 60, bottom + 20}, {left + 60 + column, bottom + 20}, {left + 60 + 2 * column, bottom + 20},
        {left + 60, bottom + 30}, // the fourth name opens the second row
    };
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const ChartText* name = findLabel(l, s.names.name(int16(t)));
        ASSERT_NE(name, nullptr);
        EXPECT_NEAR(name->x, expected[t][0], 1e-9);
        EXPECT_DOUBLE_EQ(name->y, expected[t][1]);
        EXPECT_EQ(name->colour, t);
        EXPECT_FALSE(name->bold);
    }
}

TEST(ChartGeometry, ColoursWrapAfterFourteenTests)
{
    EXPECT_EQ(ChartTestColour(0), (ChartRgb{192, 0, 0}));
    EXPECT_EQ(ChartTestColour(7), (ChartRgb{128, 128, 128}));
    EXPECT_EQ(ChartTestColour(13), (ChartRgb{255, 128, 255}));
    EXPECT_EQ(ChartTestColour(14), ChartTestColour(0));
    EXPECT_EQ(ChartTestColour(29), ChartTestColour(1));

    // Fifteen tests: the fifteenth (position 14) gets colour 0 in the legend and its
    // points carry position 14, which paints in colour 0.
    ChartStore s;
    std::vector<int16> ids;
    for (int i = 0; i < 15; ++i)
        ids.push_back(int16(i));
    s.book(14, 70);
    // The chart is made 300 px high so that five legend rows still leave room to plot.
    const ChartLayout l = LayoutChart(request(PlanW, 300, ids, QString(), true), s.store, s.names);
    const ChartText* name = findLabel(l, s.names.name(14));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->colour, 0);
    // Position 14 is in row 14 / 3 = 4, so it sits 4 × 10 px below the first row.
    EXPECT_DOUBLE_EQ(name->y, l.bottom + 20 + 10 * 4);
    ASSERT_EQ(l.points.size(), 1u);
    // A point's test field is the test's position in the request, not its id, and that is why the
    // colour wraps to 0.
    EXPECT_EQ(l.points[0].test, 14);
    EXPECT_EQ(ChartTestColour(l.points[0].test), ChartTestColour(0));
}

TEST(ChartGeometry, PlanLimitKeepsRunIndexesAndCountsPlottedPoints)
{
    ChartStore s;
    const QString p1 = QStringLiteral("P1");
    s.book(0, 10, 0, p1);
    s.book(0, 20, 1);
    s.book(0, 30, 2, p1);
    s.book(3, 40, 3);
    s.book(3, 50, 4, QStringLiteral("P10")); // plan ids match exactly, not by prefix
    s.book(3, 60, 5, p1);
    s.book(3, 70, 6, p1);
    s.book(5, 80, 7); // only outside the plan

    // With plan P1, test 5 has no runs. Test 0 keeps its runs 0 and 2, and test 3 keeps its runs 2
    // and 3. run is the index among all of the test's runs, and nr is the index among the plotted
    // ones.
    const ChartLayout l = LayoutChart(request(PlanW, PlanH, {5, 0, 3}, p1, true), s.store, s.names);
    struct Expected {
        int test, run, nr;
    };
    const Expected expected[] = {{1, 0, 0}, {1, 2, 1}, {2, 2, 0}, {2, 3, 1}};
    ASSERT_EQ(l.points.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.points[i].test, expected[i].test);
        EXPECT_EQ(l.points[i].run, expected[i].run);
        EXPECT_EQ(l.points[i].nr, expected[i].nr);
    }
    // Even spacing runs over each test's own plotted points.
    EXPECT_FLOAT_EQ(l.points[1].x, float(PlanW - 40));
    EXPECT_FLOAT_EQ(l.points[2].x, 40.0f);
    EXPECT_EQ(l.testPoints, (std::vector<int>{0, 2, 2}));

    // Without a plan the total is the test's run count.
    const ChartLayout all = LayoutChart(request(PlanW, PlanH, {5, 0, 3}), s.store, s.names);
    EXPECT_EQ(all.points.size(), 8u);
    EXPECT_EQ(all.testPoints, (std::vector<int>{1, 3, 4}));
}

TEST(ChartGeometry, DateModePlacesRunsByTheirTimeAcrossAllTests)
{
    CLocale locale;
    ChartStore s;
    s.book(0, 50, 0);  // 08:00, the earliest run of all
    s.book(0, 60, 60); // 09:00
    s.book(3, 70, 30); // 08:30
    s.book(3, 80, 120); // 10:00, the latest
    const ChartLayout l = LayoutChart(request(PreviewW, PreviewH, {0, 3}, QString(), false, 1), s.store, s.names);
    ASSERT_EQ(l.points.size(), 4u);
    // The span runs from the earliest to the latest run over all tests, 08:00 to 10:00. So 09:00
    // lies at 0.5 and 08:30 at 0.25 of the 439 px.
    const double width = 479 - 40;
    EXPECT_FLOAT_EQ(l.points[0].x, 40.0f);
    EXPECT_FLOAT_EQ(l.points[1].x, float(40 + width * 0.5));
    EXPECT_FLOAT_EQ(l.points[2].x, float(40 + width * 0.25));
    EXPECT_FLOAT_EQ(l.points[3].x, 479.0f);

    const QString day = QLocale().toString(QDate(2026, 3, 5), QLocale::ShortFormat);
    const ChartText* from = findLabel(l, day, 0);
    const ChartText* to = findLabel(l, day, 1);
    ASSERT_TRUE(from && to);
    EXPECT_DOUBLE_EQ(from->x, 40);
    // The end date is placed at right − 5 × characters + 5, the same width estimate as the axis
    // labels.
    EXPECT_DOUBLE_EQ(to->x, 479 - 5.0 * day.size() + 5);

    // One run in date mode: the span is one second and the run sits on the left axis.
    ChartStore one;
    one.book(0, 50, 10);
    const ChartLayout single = LayoutChart(request(PreviewW, PreviewH, {0}, QString(), false, 1), one.store, one.names);
    ASSERT_EQ(single.points.size(), 1u);
    EXPECT_FLOAT_EQ(single.points[0].x, 40.0f);
}

TEST(ChartGeometry, HitTestBounds)
{
    const ChartPoint p{100.0f, 50.0f, 0, 0, 0};
    struct Case {
        float x, y;
        bool hit;
    };
    // A point is hit in the closed range x ± 2 and in y from above y − 2 up to y + 2 inclusive.
    const Case cases[] = {
        {100, 50, true}, {98, 50, true}, {102, 50, true}, {97.9f, 50, false}, {102.1f, 50, false},
        {100, 48, false}, // the upper edge is open
        {100, 48.1f, true}, {100, 52, true}, {100, 52.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(ChartPointUnder(p, c.x, c.y), c.hit);
        const std::vector<ChartPoint> table{p};
        const ChartHitIndex index(table);
        EXPECT_EQ(index.pointsUnder(c.x, c.y).size(), c.hit ? 1u : 0u);
    }
}

TEST(ChartGeometry, HitIndexFindsExactlyWhatAFullScanFinds)
{
    // Dense clusters, exact duplicates, far-off and fractional positions.
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(30, 60), y(20, 40);
    std::vector<ChartPoint> points;
    // The 3000 points are packed into a 30 × 20 area, so many cells of the index hold several
    // points.
    for (int i = 0; i < 3000; ++i)
        points.push_back({x(rng), y(rng), i % 5, i, i});
    points.push_back({45, 30, 0, 0, 0});
    points.push_back({45, 30, 1, 0, 0});
    points.push_back({-5000, 1e7f, 2, 0, 0});
    const ChartHitIndex index(points);

    std::uniform_real_distribution<float> qx(25, 65), qy(15, 45);
    for (int q = 0; q < 2000; ++q) {
        // The first query hits the two exact duplicates, and later queries use quarter-pixel
        // positions that fall on the edges of the hit box.
        const float X = q == 0 ? 45 : std::round(qx(rng) * 4) / 4;
        const float Y = q == 0 ? 30 : std::round(qy(rng) * 4) / 4;
        std::vector<int> scan;
        for (int i = 0; i < int(points.size()); ++i) {
            if (ChartPointUnder(points[i], X, Y))
                scan.push_back(i);
        }
        // The index has to return the same indexes as the full scan, in the same ascending order.
        ASSERT_EQ(index.pointsUnder(X, Y), scan) << X << ", " << Y;
    }
}

TEST(ChartGeometry, InfoLinesDescribeTheRun)
{
    CLocale locale;
    ChartStore s;
    for (int i = 0; i < 5; ++i)
        s.book(0, 72.25f, i * 10, QString(), int16(150 + i));
    const ChartLayout l = LayoutChart(request(PreviewW, PreviewH, {0}), s.store, s.names);
    const QStringList lines = ChartPointInfoLines(l, l.points[2], {0}, s.store, s.names);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QLatin1Char(' ') + s.names.name(0) + QLatin1Char(' '));
    // points[2] is run index 2, shown counting from 1, out of the test's 5 runs.
    EXPECT_EQ(lines[1], QStringLiteral(" run 3 of 5"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" time: "))) << lines[2].toStdString();
    // The third run was booked 2 × 10 minutes after 08:00.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" 08:20:00 "))) << lines[2].toStdString();
    // The fifth booking argument for that run is 152, and it shows as 2 min.
    EXPECT_EQ(lines[3], QStringLiteral(" duration: 2 min. "));
    EXPECT_EQ(lines[4], QStringLiteral(" result: 72.2 %"));

    struct Case {
        float result;
        const char* text;
    };
    // Results get at most one decimal, with ties going to the even digit, and a trailing ".0" is
    // dropped, so 99.96 shows as 100.
    const Case cases[] = {
        {72.25f, "72.2"}, {72.75f, "72.8"}, {100.0f, "100"}, {0.0f, "0"}, {99.96f, "100"}, {33.3333f, "33.3"},
        {-4.5f, "-4.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartResultText(c.result), QLatin1String(c.text)) << c.result;
}

TEST(ChartGeometry, InfoBoxGoesBesideThePointAndFlipsAtTheFrameEdges)
{
    // The preview: frame at (392, 352), 521 x 161; chart at (1, 25); box 158 x 72.
    const QPoint frame(392, 352);
    const QSize frameSize(521, 161), box(158, 72);
    const QPoint chart(1, 25);
    struct Case {
        float x, y;
        QPoint at;
    };
    // The box goes 8 px right of and below the pointer in frame coordinates: 392 + 1 + 8 = 401 and
    // 352 + 25 + 8 = 385. At x 355 its right edge would reach 522, past the frame width of 521, so
    // it moves to 227 = 392 + 1 − 8 − 158. At y 47 it moves above, to 297 = 352 + 25 − 8 − 72.
    const Case cases[] = {
        {354, 46, {401 + 354, 385 + 46}}, // right of and below the pointer
        {355, 46, {227 + 355, 385 + 46}}, // would pass the right edge: left of it
        {10, 47, {401 + 10, 297 + 47}},   // would come near the bottom: above it
        {500, 130, {227 + 500, 297 + 130}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartInfoBoxPos(frame, frameSize, chart, box, c.x, c.y), c.at) << c.x << ", " << c.y;
}
