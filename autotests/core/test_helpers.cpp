/*
 * Tests general helpers: field extraction from semicolon text, file-name checks, text-to-number
 * conversion that accepts a comma as decimal mark, resizing nested vectors, drawing random numbers
 * and angle and sum arithmetic. The random tests replace the global RandomSource through setRng.
 * Scripted sources then fix each draw, so the tests can count how many draws a call uses and which
 * draw decides the result. RandomFixture restores a source in TearDown.
 */
#include "core/Helpers.h"
#include "core/Random.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

using namespace cv;

TEST(Helpers, GetFieldTable)
{
    struct Case {
        const char* text;
        int index;
        const char* field;
        const char* textAfter;
    };
    // Per the table, GetField appends a ';' when the text lacks a trailing one and takes the field
    // at a zero-based index. It returns "0" past the last field or for a negative index. For
    // example, in "12;30;87.5;x|y|", index 3 gives "x|y|" and index 4 gives "0".
    const Case cases[] = {
        { "a;;b", 1, "", "a;;b;" },
        { "12;30;87.5;x|y|", 3, "x|y|", "12;30;87.5;x|y|;" },
        { "12;30;87.5;x|y|", 4, "0", "12;30;87.5;x|y|;" },
        { "", 0, "", ";" },
        { "a;b;", -1, "0", "a;b;" },
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(GetField(text, QStringLiteral(";x"), c.index), QString::fromLatin1(c.field)) << c.text << c.index;
        EXPECT_EQ(text, QString::fromLatin1(c.textAfter));
    }
}

TEST(Helpers, FileNamesAndDigits)
{
    EXPECT_FALSE(IsInvalidFileName(QStringLiteral("Run 1")));
    EXPECT_TRUE(IsInvalidFileName(QString()));
    // 255 characters are allowed and 256 are not.
    EXPECT_FALSE(IsInvalidFileName(QString(255, QLatin1Char('n'))));
    EXPECT_TRUE(IsInvalidFileName(QString(256, QLatin1Char('n'))));
    for (const char* bad : { "a:b", "x?y", "a/b", "a\\b", "q\"", "<", ">", "|", "*" })
        EXPECT_TRUE(IsInvalidFileName(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(StartsWithDigit(QStringLiteral("7 km")));
    EXPECT_FALSE(StartsWithDigit(QString()));
    EXPECT_FALSE(StartsWithDigit(QStringLiteral("x7")));
    EXPECT_EQ(DotToComma(QStringLiteral("1.000.5")), QStringLiteral("1,000,5"));
    EXPECT_EQ(BoolToCheck(true), 1);
    EXPECT_EQ(BoolToCheck(false), 0);
    // Only 1 converts to true; any other check value, such as 2, gives false.
    EXPECT_FALSE(CheckToBool(2));
    EXPECT_TRUE(CheckToBool(1));
}

TEST(Helpers, FileAndFolderChecks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_TRUE(DirectoryExists(dir.path()));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_FALSE(FileExists(QString()));
    // A wildcard is checked as a literal name, not matched against f.txt.
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("*.txt"))));
}

TEST(Helpers, NumberConversion)
{
    EXPECT_EQ(ToInt16(QStringLiteral(" 17 ")), int16(17));
    // A comma works as decimal mark, and ties round to even: 2.5 gives 2, and 3,5 gives 4.
    EXPECT_EQ(ToInt16(QStringLiteral("2.5")), int16(2)) << "half to even";
    EXPECT_EQ(ToInt16(QStringLiteral("3,5")), int16(4));
    // 32768 is one past the int16 maximum, so there is no value.
    EXPECT_FALSE(ToInt16(QStringLiteral("32768")));
    EXPECT_FALSE(ToInt16(QStringLiteral("")));
    EXPECT_FALSE(ToInt16(QStringLiteral("12abc")));
    EXPECT_FALSE(ToInt16(QStringLiteral("nan")));
    // Text that mixes a comma and a dot is rejected.
    EXPECT_FALSE(ToDouble(QStringLiteral("1,000.5")));
    EXPECT_EQ(SingleToText(0.5f), QStringLiteral("0.5"));
    EXPECT_EQ(SingleToText(0.3f), QStringLiteral("0.3"));
    EXPECT_EQ(ToSingle(SingleToText(0.1f)), 0.1f);
}

TEST(Helpers, ToSingleTakesWhatRoundsToAFiniteSingle)
{
    constexpr float Largest = std::numeric_limits<float>::max();
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        { "2,5", 2.5f },
        { "3.4028234663852886e+38", Largest },
        // The largest single as it is written, a little above it as a double.
        { "3.4028235e+38", Largest },
        { "-3.4028235e+38", -Largest },
        { "3.40282356e38", Largest },
        // Halfway to 2^128 and beyond: infinity as a single.
        { "3.4028235677973366e38", std::nullopt },
        { "3.4028236e+38", std::nullopt },
        { "-1e39", std::nullopt },
        { "1e300", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToSingle(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(ToSingle(SingleToText(Largest)), Largest);
}

TEST(Helpers, Redim2DPreserveKeepsWhatFits)
{
    std::vector<std::vector<int>> t = { { 1, 2, 3 }, { 4, 5, 6 } };
    // Both bounds count as inclusive, so 3 and 1 give four rows of two. Values inside the old size
    // stay, and the new cells are 0.
    Redim2DPreserve(t, 3, 1);
    EXPECT_EQ(t, (std::vector<std::vector<int>> { { 1, 2 }, { 4, 5 }, { 0, 0 }, { 0, 0 } }));
}

namespace {
// Replays fixed draws.
struct ScriptedRandom : RandomSource {
    std::vector<float> values;
    std::size_t at = 0;
    int draws = 0;
    float next() override
    {
        ++draws;
        return values.empty() ? 0.0f : values[at++ % values.size()];
    }
};

struct RandomFixture : ::testing::Test {
    std::unique_ptr<RandomSource> previous;
    // Keeps the source that install replaced so TearDown can put it back.
    void install(std::unique_ptr<RandomSource> source) { previous = setRng(std::move(source)); }
    void TearDown() override { setRng(std::move(previous)); }
};
} // namespace

TEST_F(RandomFixture, RandomIntegerRangeAndThreeDraws)
{
    install(std::make_unique<SeededRandom>(42));
    std::map<int, int> seen;
    // Each of the six faces is expected 10000 times out of 60000, give or take 500.
    for (int i = 0; i < 60000; ++i)
        ++seen[RandomInteger(1, 6)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    for (const auto& [value, count] : seen)
        EXPECT_NEAR(count, 10000, 500) << value;

    auto scripted = std::make_unique<ScriptedRandom>();
    scripted->values = { 0.0f, 0.5f, 0.999f };
    ScriptedRandom* s = scripted.get();
    install(std::move(scripted));
    // RandomInteger takes three draws per call, and only the third (0.999) sets the result.
    EXPECT_EQ(RandomInteger(1, 6), 6) << "the third draw is the result";
    EXPECT_EQ(s->draws, 3);
    EXPECT_EQ(RandomInteger(-5, -5), -5);
    EXPECT_EQ(RandomInteger(-32768, 32767), 0) << "a span beyond 16 bits gives 0";
    // Nine draws means three per call, even for a one-value range and for the span of 65536 that
    // gives 0.
    EXPECT_EQ(s->draws, 9);
}

TEST_F(RandomFixture, RandomSingleDecimals)
{
    install(std::make_unique<SeededRandom>(7));
    for (int i = 0; i < 1000; ++i) {
        int16 decimals = 0;
        // A decimals argument of 0 comes back as 6.
        const float v = RandomSingle(0.0f, 359.9f, decimals);
        EXPECT_EQ(decimals, 6);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 359.9f);
        int16 one = 1;
        const float w = RandomSingle(-90.0f, 90.0f, one);
        // With one decimal, the result lies on a 0.1 grid: w * 10 must be within 0.001 of an
        // integer.
        EXPECT_NEAR(w * 10, std::round(w * 10), 1e-3);
        EXPECT_GE(w, -90.0f);
        EXPECT_LE(w, 90.0f);
    }
    int16 negative = -1;
    // Negative decimals give 0.
    EXPECT_EQ(RandomSingle(1.0f, 2.0f, negative), 0.0f);
}

TEST(MathHelpers, AnglesAndSums)
{
    // -90 becomes 4.712389 (3π/2), so negative angles are moved into the positive range, while 450
    // gives 7.853982 (5π/2) without being reduced.
    EXPECT_NEAR(DegToRad(-90), 4.712389f, 1e-5);
    EXPECT_NEAR(DegToRad(450), 7.853982f, 1e-5);
    EXPECT_EQ(DegToRad(0), 0.0f);
    EXPECT_NEAR(RadToDeg(3.14159265359f), 180.0f, 1e-4);
    EXPECT_NEAR(ArcCos(0), 1.570796f, 1e-6);
    EXPECT_NEAR(ArcCos(0.5f), 1.047198f, 1e-6);
    // Both ends and arguments outside [-1, 1] give 0, including -1, where the true value would be
    // π.
    EXPECT_EQ(ArcCos(1), 0.0f);
    EXPECT_EQ(ArcCos(-1), 0.0f);
    EXPECT_EQ(ArcCos(2), 0.0f);
    const std::vector<int16> v = { 3, 5, 2 };
    // The index is inclusive. A negative index or one past the end sums every element.
    EXPECT_EQ(SumUpTo(v, 0), 3);
    EXPECT_EQ(SumUpTo(v, 1), 8);
    EXPECT_EQ(SumUpTo(v, 2), 10);
    EXPECT_EQ(SumUpTo(v, -1), 10);
    EXPECT_EQ(SumUpTo(v, 7), 10);
    EXPECT_EQ(SumUpTo({}, 0), 0);
    // 32000 + 1000 would exceed 32767, so that term is skipped and 5 is added to 32000.
    EXPECT_EQ(SumUpTo({ 32000, 1000, 5 }, 2), 32005) << "an overflowing addition is skipped";
}
