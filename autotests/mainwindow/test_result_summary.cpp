// The result figures beside the aptitude links: overall result, colour band and time.
#include "mainwindow/ResultSummary.h"
#include "registry/ResultStore.h"
#include "registry/TimeStamps.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using namespace cv;

namespace cv {
// Lets gtest print an Rgb as (r, g, b) in failure messages; gtest finds PrintTo in the type's
// namespace.
void PrintTo(const Rgb& c, std::ostream* os) { *os << '(' << c.red << ", " << c.green << ", " << c.blue << ')'; }
} // namespace cv

// The text is mm:ss below one hour and h:mm:ss from 3600 seconds on, and the hours are not capped
// at two digits. For example, 2200000 seconds = 611 × 3600 + 400, which gives 611:06:40.
TEST(ResultSummary, TrainingTimeText)
{
    const std::pair<int32, const char*> cases[] = { { 0, "00:00" }, { 59, "00:59" }, { 75, "01:15" },
        { 3599, "59:59" }, { 3600, "01:00:00" }, { 3725, "01:02:05" }, { 36000, "10:00:00" },
        { 360000, "100:00:00" }, { 2200000, "611:06:40" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TrainingTimeText(seconds), QString::fromLatin1(text)) << seconds;
}

// The pairs sit on band edges, so 9/10, 24/25, 54/55, 69/70, 84/85 and 94/95 each fall in
// neighbouring bands. Values outside 0 to 100 get no colour.
TEST(ResultSummary, ColourBandsAndTheirBounds)
{
    const std::pair<int, Rgb> cases[] = { { 0, Rgb { 255, 0, 0 } }, { 9, Rgb { 255, 0, 0 } }, { 10, Rgb { 245, 42, 0 } },
        { 24, Rgb { 245, 42, 0 } }, { 25, Rgb { 236, 83, 0 } }, { 54, Rgb { 227, 124, 0 } }, { 55, Rgb { 217, 166, 0 } },
        { 69, Rgb { 217, 166, 0 } }, { 70, Rgb { 207, 208, 0 } }, { 75, Rgb { 166, 217, 0 } }, { 84, Rgb { 125, 226, 0 } },
        { 85, Rgb { 83, 236, 0 } }, { 94, Rgb { 41, 246, 0 } }, { 95, Rgb { 0, 255, 0 } }, { 100, Rgb { 0, 255, 0 } } };
    for (const auto& [v, colour] : cases) {
        ASSERT_TRUE(ResultBandColour(v).has_value()) << v;
        EXPECT_EQ(*ResultBandColour(v), colour) << v;
    }
    EXPECT_FALSE(ResultBandColour(101).has_value()) << "outside every band the label keeps its colour";
    EXPECT_FALSE(ResultBandColour(-1).has_value());
}

TEST(ResultSummary, MeanAndSmoothing)
{
    const std::vector<float> runs = { 40, 80, 100 };
    EXPECT_NEAR(OverallResult(runs, 0, 0.5f), 73.333f, 0.001f);
    EXPECT_FLOAT_EQ(OverallResult(runs, 1, 0.5f), 80.0f) << "0.25 * 40 + 0.25 * 80 + 0.5 * 100";
    EXPECT_FLOAT_EQ(OverallResult(runs, 1, 1.0f), 100.0f) << "factor 1: the newest run";
    EXPECT_NEAR(OverallResult(runs, 1, 0.2f), 0.64 * 40 + 0.16 * 80 + 0.2 * 100, 1e-4);
    for (float f : { 0.0f, 0.3f, 0.9f })
        EXPECT_FLOAT_EQ(OverallResult({ 62.5f }, 1, f), 62.5f) << "one run is the result whatever the factor";
    EXPECT_EQ(OverallResult({}, 0, 0.5f), 0.0f);
    EXPECT_EQ(OverallResult({}, 1, 0.5f), 0.0f);

    // Halves round to the even neighbour: 84.5 goes to 84 and 85.5 goes to 86.
    EXPECT_EQ(RoundHalfEven(84.5), 84);
    EXPECT_EQ(RoundHalfEven(85.5), 86);
    EXPECT_EQ(RoundHalfEven(73.33), 73);
}

// A test with no runs shows 0 %, red and 00:00. Test 3's runs 84 and 85 average 84.5, shown as 84
// %, with 1800 + 1800 seconds shown as 01:00:00. Adding 86 makes the mean exactly 85, which moves
// it into the next band. Test 5 averages 73 % but smooths to 80 %, and its 3725 seconds show as
// 01:02:05.
TEST(ResultSummary, SummariesFromAStore)
{
    QTemporaryDir dir;
    // Gives the store a fixed clock, so the test does not depend on the current time.
    FixedTimeSource clock { QDateTime(QDate(2026, 3, 5), QTime(8, 0)) };
    ResultStore store;
    store.setFolder(dir.path());
    store.setTestCount(20);
    store.setTimeSource(&clock);
    store.ResetStatistics();
    store.AddTestResult(3, 1800, 84);
    store.AddTestResult(3, 1800, 85);
    store.AddTestResult(5, 3725, 40);
    store.AddTestResult(5, 0, 80);
    store.AddTestResult(5, 0, 100);

    ResultSummary none = SummariseTest(store, 0, 0, 0.5f);
    EXPECT_EQ(none.percentText, QStringLiteral("0 %"));
    EXPECT_EQ(*none.colour, (Rgb { 255, 0, 0 }));
    EXPECT_EQ(none.timeText, QStringLiteral("00:00"));

    ResultSummary two = SummariseTest(store, 3, 0, 0.5f);
    EXPECT_EQ(two.percentText, QStringLiteral("84 %")) << "84.5 goes to the even neighbour";
    EXPECT_EQ(*two.colour, (Rgb { 125, 226, 0 }));
    EXPECT_EQ(two.timeText, QStringLiteral("01:00:00"));
    store.AddTestResult(3, 0, 86);
    two = SummariseTest(store, 3, 0, 0.5f);
    EXPECT_EQ(two.percentText, QStringLiteral("85 %"));
    EXPECT_EQ(*two.colour, (Rgb { 83, 236, 0 }));

    const ResultSummary mean = SummariseTest(store, 5, 0, 0.5f);
    EXPECT_EQ(mean.percentText, QStringLiteral("73 %"));
    EXPECT_EQ(*mean.colour, (Rgb { 207, 208, 0 }));
    const ResultSummary smoothed = SummariseTest(store, 5, 1, 0.5f);
    EXPECT_EQ(smoothed.percentText, QStringLiteral("80 %"));
    EXPECT_EQ(*smoothed.colour, (Rgb { 125, 226, 0 }));
    EXPECT_EQ(smoothed.timeText, QStringLiteral("01:02:05"));
}
