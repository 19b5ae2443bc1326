// The mental arithmetic test's logic: chain problems over every set of operations, the
// operand pickers, the multiplication-table draws, the spoken form of a problem, the
// answer record with its texts and the settings table with its checks.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/kre/KreAnswers.h"
#include "families/kre/KreProblems.h"
#include "families/kre/KreSettings.h"
#include "families/kre/KreSpeech.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// Bit k of mask turns on operation k. For example, mask 5 turns on operations 0 and 2, and mask 63
// turns on six operations.
KreSettings settingsWith(int mask, int n, int h)
{
    KreSettings s;
    s.numNumbers = n;
    s.highestNumber = h;
    for (int k = 0; k < KreOperationCount; ++k)
        s.operations[std::size_t(k)] = (mask >> k) & 1;
    return s;
}

// The bits come in pairs 0/1, 2/3 and 4/5, which the text and speech tests show to be
// addition/subtraction, multiplication/division and power/root. The function is true when each
// pair is all on or all off, so 15 passes and 5 fails.
bool closedUnderInversion(int mask)
{
    return ((mask & 1) != 0) == ((mask & 2) != 0) && ((mask & 4) != 0) == ((mask & 8) != 0)
        && ((mask & 16) != 0) == ((mask & 32) != 0);
}

} // namespace

// Every set of operations, every count of numbers and several ranges: a problem that
// comes out is worked out exactly from left to right, each value so far inside 1..H.
TEST(KreProblems, EveryProblemStaysWholeAndInsideTheRange)
{
    // A fixed seed makes the sweep repeat the same problems on every run.
    SeededRandom random(20);
    int made = 0;
    int mirrored = 0;
    for (int mask = 1; mask < 64; ++mask) {
        for (int n = 2; n <= 10; ++n) {
            for (int h : { 20, 300, 1200 }) {
                // These are the settings the dialog's feasibility check refuses, so the generator
                // is never asked to handle them.
                if (KreMinimumUpperBound(settingsWith(mask, n, h).operations, n) > h)
                    continue; // the dialog refuses these settings
                KreGenerator generator(settingsWith(mask, n, h), random);
                for (int round = 0; round < 1; ++round) {
                    const auto problem = generator.generate();
                    // A generator may give up and return nothing; such rounds are not counted in
                    // made.
                    if (!problem)
                        continue;
                    ++made;
                    const std::string where = "ops " + std::to_string(mask) + " n " + std::to_string(n) + " h "
                        + std::to_string(h) + ": " + problem->text.toStdString();
                    ASSERT_EQ(int(problem->numbers.size()), n) << where;
                    // The operators list has one slot per number. Slot k-1 holds the operation
                    // between numbers k-1 and k, and the last slot holds 0.
                    ASSERT_EQ(problem->operators.back(), 0) << where;
                    // qint64 keeps a product of two values up to 1200 from overflowing before the
                    // range check.
                    qint64 value = problem->numbers[0];
                    ASSERT_GE(value, 1) << where;
                    ASSERT_LE(value, h) << where;
                    for (int k = 1; k < n; ++k) {
                        const int op = problem->operators[std::size_t(k - 1)];
                        ASSERT_TRUE((mask >> op) & 1) << where;
                        const int number = problem->numbers[std::size_t(k)];
                        ASSERT_GE(number, 1) << where;
                        ASSERT_LE(number, h) << where;
                        if (op == kre_ops::Root)
                            ASSERT_LE(number, 12) << where << " (no sound file for that degree)";
                        // KreStep returns nothing when a step is not whole, as 7 / 2 or the square
                        // root of 10 shows below, so a problem that comes out must pass every
                        // step.
                        const auto next = KreStep(value, op, number);
                        ASSERT_TRUE(next) << where;
                        value = *next;
                        ASSERT_GE(value, 1) << where;
                        ASSERT_LE(value, h) << where;
                    }
                    EXPECT_EQ(problem->solution, value) << where;
                    if (problem->mirrored) {
                        ++mirrored;
                        EXPECT_TRUE(closedUnderInversion(mask)) << where;
                    }
                }
            }
        }
    }
    // These lower bounds keep a generator that keeps failing from passing by making no problems at
    // all.
    EXPECT_GT(made, 1000);
    EXPECT_GT(mirrored, 80);
}

// With H = 300, only-addition problems keep every number at most 150, and only-subtraction
// problems keep their inner numbers at most 75. Mirrored problems are left out.
TEST(KreProblems, OnlyAdditionAndOnlySubtractionKeepTheirNumbersSmall)
{
    SeededRandom random(3);
    // The two generators draw from one shared random source.
    KreGenerator add(settingsWith(1, 4, 300), random);
    KreGenerator sub(settingsWith(2, 4, 300), random);
    for (int i = 0; i < 200; ++i) {
        const auto a = add.generate();
        ASSERT_TRUE(a);
        if (!a->mirrored)
            for (int x : a->numbers)
                EXPECT_LE(x, 150) << a->text.toStdString();
        const auto s = sub.generate();
        ASSERT_TRUE(s);
        if (!s->mirrored)
            for (std::size_t k = 1; k + 1 < s->numbers.size(); ++k) // the last one comes from the addition picker
                EXPECT_LE(s->numbers[k], 75) << s->text.toStdString();
    }
}

TEST(KreProblems, TextWritesARootsDegreeBeforeTheRootSign)
{
    // The root's degree 2 comes after its radicand 9 and before the root sign.
    const QString text = KreProblemText({ 9, 2, 1 }, { kre_ops::Root, kre_ops::Subtraction, 0 });
    EXPECT_EQ(text, QStringLiteral("9  2\u00AC/\u00AF  - 1 = ?"));
    EXPECT_EQ(KreProblemText({ 12, 7, 3 }, { 0, 1, 0 }), QStringLiteral("12 + 7 - 3 = ?"));
    // 9 root 2 gives 3, and 3 - 1 gives 2.
    EXPECT_EQ(KreStep(*KreStep(9, kre_ops::Root, 2), kre_ops::Subtraction, 1), 2);
    EXPECT_FALSE(KreStep(7, kre_ops::Division, 2));
    EXPECT_FALSE(KreStep(10, kre_ops::Root, 2));
}

TEST(KreProblems, MaxPotence)
{
    // Zero, negative values and 1 all give 1. For the other values the table fixes exact results
    // rather than following a formula.
    const std::pair<int, int> cases[] = { { 300, 8 }, { 1, 1 }, { -5, 1 }, { 8, 1 }, { 5000, 12 }, { 16, 4 } };
    for (auto [value, expected] : cases)
        EXPECT_EQ(KreMaxPotence(value), expected) << value;
}

// The root picker's table of perfect powers gives, for every value of the widest range,
// exactly the degrees the single-precision test passes: 64 is a square and a sixth power
// but its cube root comes out just below 4, and 125 passes no degree at all.
TEST(KrePickers, PerfectPowerTableAgreesWithTheTestForEveryValue)
{
    SeededRandom random(1);
    // All six operations and H = 5000 build the widest table. Degrees 2 to 31 each become one bit
    // of the mask, so bits 0 and 1 are always clear.
    KreGenerator g(settingsWith(63, 10, 5000), random);
    for (int v = 0; v <= 5000; ++v) {
        std::uint32_t expected = 0;
        for (int d = 2; d <= 31; ++d)
            if (KrePerfectPower(v, d))
                expected |= std::uint32_t(1) << d;
        ASSERT_EQ(g.perfectPowerDegrees(v), expected) << v;
    }
    EXPECT_EQ(g.perfectPowerDegrees(64), (1u << 2) | (1u << 6));
    EXPECT_EQ(g.perfectPowerDegrees(125), 0u);
    EXPECT_EQ(g.perfectPowerDegrees(6561), 0u); // 3^8, above the range
}

// The pickers' rules at the values the range makes interesting (H = 300, LB = 1).
TEST(KrePickers, RulesAtTheEdges)
{
    // r and last are passed on to pickBefore. In these cases they are the value so far and the
    // operation before the number, with 0 for the first number. When ok is false, low and high are
    // not checked.
    struct Case {
        const char* name;
        int op; // the operation after the number
        int r;
        int last;
        int mask = 15;
        int h = 300;
        int n = 2;
        float draw = 0.5f;
        bool ok = true;
        int low = 0; // the chosen number's bounds when ok
        int high = 0;
    };
    const Case cases[] = {
        { "first before addition", kre_ops::Addition, 0, 0, 15, 300, 2, 0.999f, true, 300, 300 },
        { "only addition bounds the first number", kre_ops::Addition, 0, 0, 1, 300, 4, 0.999f, true, 150, 150 },
        { "first before division is a product", kre_ops::Division, 0, 0, 15, 10, 2, 0.999f, true, 10, 10 },
        { "multiplication after 100", kre_ops::Addition, 100, kre_ops::Multiplication, 15, 300, 2, 0.9f, true, 2, 2 },
        { "multiplication after 100 (division picker)", kre_ops::Division, 100, kre_ops::Multiplication, 15, 300, 2,
            0.9f, true, 3, 3 },
        { "multiplication after 160 fails", kre_ops::Subtraction, 160, kre_ops::Multiplication, 15, 300, 2, 0.5f,
            false },
        { "multiplication after 160 fails (division)", kre_ops::Division, 160, kre_ops::Multiplication, 15, 300, 2,
            0.5f, false },
        { "division after a prime fails", kre_ops::Addition, 97, kre_ops::Division, 15, 300, 2, 0.5f, false },
        { "division after 1 fails", kre_ops::Multiplication, 1, kre_ops::Division, 15, 300, 2, 0.5f, false },
        { "subtraction after LB fails", kre_ops::Multiplication, 1, kre_ops::Subtraction, 15, 300, 2, 0.5f, false },
        { "subtraction after LB + 1 takes 1", kre_ops::Addition, 2, kre_ops::Subtraction, 15, 300, 2, 0.9f, true, 1,
            1 },
        { "power before division takes 2", kre_ops::Division, 5, kre_ops::Power, 63, 300, 2, 0.9f, true, 2, 2 },
        { "first before a power", kre_ops::Power, 0, 0, 63, 300, 2, 0.999f, true, 17, 17 },
    };
    for (const Case& c : cases) {
        // One scripted draw fixes the choice. For example, 0.999 takes the top of the allowed
        // range, so the first number before an addition becomes 300.
        ScriptedRandom random({ c.draw });
        KreGenerator g(settingsWith(c.mask, c.n, c.h), random);
        // pickBefore reports whether a number fits and leaves the number in picked[0].
        EXPECT_EQ(g.pickBefore(c.op, c.r, c.last), c.ok) << c.name;
        if (c.ok) {
            EXPECT_GE(g.picked[0], c.low) << c.name;
            EXPECT_LE(g.picked[0], c.high) << c.name;
        }
    }
}

TEST(KrePickers, FirstNumberBeforeADivisionIsAProductOfTwoFactorsAtLeastTwo)
{
    SeededRandom random(5);
    KreGenerator g(settingsWith(15, 2, 10), random);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(g.getNumBeforeDivision(0, 0));
        seen.insert(g.picked[0]);
    }
    // With H = 10, the products of two factors of at least 2 are exactly 4, 6, 8, 9 and 10; 300
    // draws reach all five.
    EXPECT_EQ(seen, (std::set<int> { 4, 6, 8, 9, 10 }));
}

// A power in front of an addition whose base is so small that every exponent up to
// sqrt(H - 1) fits: the exponent comes from the range that fits, never from an old pick.
TEST(KrePickers, AdditionPickerChoosesAFittingExponentForASmallBase)
{
    SeededRandom random(8);
    KreGenerator g(settingsWith(63, 3, 20), random);
    for (int i = 0; i < 50; ++i) {
        // picked[0] is set to 99 first, so an exponent left over from an earlier pick would fail
        // the bounds.
        g.picked[0] = 99;
        ASSERT_TRUE(g.getNumBeforeAddition(2, kre_ops::Power));
        EXPECT_GE(g.picked[0], 2);
        EXPECT_LE(g.picked[0], 4); // 2^4 = 16 <= 19
    }
    g.picked[0] = 99;
    // Base 1 raised to any power stays 1, and the picker refuses it.
    EXPECT_FALSE(g.getNumBeforeAddition(1, kre_ops::Power));
}

TEST(KrePickers, RootAfterAnAdditionAndAfterARoot)
{
    SeededRandom random(11);
    KreGenerator g(settingsWith(63, 3, 300), random);
    std::set<std::pair<int, int>> successes;
    for (int i = 0; i < 400; ++i)
        if (g.getNumBeforeWurzel(20, kre_ops::Addition))
            successes.insert({ g.picked[0], g.picked[1] });
    // picked[0] is the addend and picked[1] the degree: 20 + 5 = 25 has square root 5, and 20 + 7
    // = 27 has cube root 3. No other pair comes out in 400 tries.
    EXPECT_EQ(successes, (std::set<std::pair<int, int>> { { 5, 2 }, { 7, 3 } }));

    // 16, root 2 (the degree 2 is fixed), then another root: the 4 it leaves is 2 squared.
    g.pendingRoot = 2;
    ASSERT_TRUE(g.getNumBeforeWurzel(16, kre_ops::Root));
    EXPECT_EQ(g.picked[0], 2);
    EXPECT_EQ(g.picked[1], 2);
    // 16 root 4 gives 2, and no root of degree 2 or more of 2 is whole, so the picker has to fail.
    g.pendingRoot = 4; // 16 root 4 leaves 2, which is no perfect power
    EXPECT_FALSE(g.getNumBeforeWurzel(16, kre_ops::Root));
}

// The table's draws and lookups, which count hits arithmetically, against a scan of the
// whole table (a outer, b inner, entries (a x b, b, a)): every range, single products
// among them, with and without 1 as a factor, and a draw at each end and in between.
TEST(KreMultTable, DrawsAndLookupsAgreeWithAScanOfTheWholeTable)
{
    for (int lowerBound : { 1, 2 }) {
        for (int h : { 10, 37, 60 }) {
            const KreMultTable table(lowerBound, h);
            for (bool avoid1 : { false, true }) {
                // avoid1 raises the smallest factor to 2 whenever the lower bound is 1.
                const int lo = avoid1 ? std::max(lowerBound, 2) : lowerBound;
                // Every min is tried up to 2H, then every seventh. Each max list also includes min
                // - 1, an empty range.
                for (int min = -3; min <= h * h + 2; min += (min < 2 * h ? 1 : 7)) {
                    for (int max : { min, min + 1, min + 5, min + h, h * h, h * h + 9, min - 1 }) {
                        std::vector<KreMultTable::Draw> hits;
                        for (int a = lo; a <= h; ++a)
                            for (int b = lo; b <= h; ++b)
                                if (min <= a * b && a * b <= max)
                                    hits.push_back({ a * b, b, a });
                        for (float u : { 0.0f, 0.37f, 0.999f }) {
                            ScriptedRandom random({ u });
                            const KreMultTable::Draw d = table.draw(min, max, avoid1, random);
                            const std::string where = "LB " + std::to_string(lowerBound) + " H "
                                + std::to_string(h) + " avoid1 " + std::to_string(avoid1) + " "
                                + std::to_string(min) + ".." + std::to_string(max) + " u " + std::to_string(u);
                            if (hits.empty()) {
                                // A range with no hits yields a product of 0.
                                ASSERT_EQ(d.product, 0) << where;
                                continue;
                            }
                            // The hit KreDraw picks with this draw.
                            const auto& e = hits[std::size_t(double(u) * double(hits.size()))];
                            ASSERT_EQ(d.product, e.product) << where;
                            ASSERT_EQ(d.first, e.first) << where;
                            ASSERT_EQ(d.second, e.second) << where;
                        }
                    }
                }
            }
            for (int num = -1; num <= h * h + 1; ++num) {
                int entries = 0;
                for (int a = std::max(lowerBound, 1); a <= h; ++a)
                    for (int b = lowerBound; b <= h; ++b)
                        entries += a * b == num ? 1 : 0;
                // contains(num, true) needs at least two table entries; 100 at H = 10 has only 10
                // × 10 and so fails.
                ASSERT_EQ(table.contains(num, false), entries >= 1) << h << " " << num;
                ASSERT_EQ(table.contains(num, true), entries >= 2) << h << " " << num;
            }
        }
    }
}

// Wide draws (more than 32,768 hits at H = 5000) reach every hit, not only the first.
TEST(KreMultTable, DrawsAreUniformOverWideRanges)
{
    const KreMultTable table(1, 5000);
    // The largest float below 1 picks the last hit, 2500 outer by 2 inner, and a draw of 0 picks
    // the first, 2 × 2.
    ScriptedRandom last({ 0.99999994f });
    const auto d = table.draw(1, 5000, true, last);
    EXPECT_EQ(d.product, 5000);
    EXPECT_EQ(d.first, 2);
    EXPECT_EQ(d.second, 2500);
    ScriptedRandom first({ 0.0f });
    EXPECT_EQ(table.draw(1, 5000, true, first).product, 4);

    SeededRandom random(2);
    std::map<int, int> firstFactors;
    for (int i = 0; i < 4000; ++i)
        ++firstFactors[table.draw(4, 5000, true, random).second];
    // Hits with the first factor 2 make 2499 of 33,377: about 7.5 %.
    EXPECT_NEAR(firstFactors[2] / 4000.0, 2499.0 / 33377.0, 0.015);
    // 1 × 4999 and 4999 × 1 make two entries, so both forms of contains hold.
    EXPECT_TRUE(table.contains(4999, false)); // 1 x 4999
    EXPECT_TRUE(table.contains(4999, true));
    EXPECT_FALSE(KreMultTable(1, 10).contains(11, false));
    EXPECT_FALSE(KreMultTable(1, 10).contains(10 * 10 + 1, false));
    EXPECT_FALSE(KreMultTable(1, 10).contains(100, true)); // only 10 x 10
}

TEST(KreSpeech, NumbersAreSpokenFromTheirParts)
{
    // A number is split into thousands, hundreds and a rest below 100, and zero parts are dropped:
    // 2345 is 2000, 300, 45, and 1030 is 1000, 30.
    const std::pair<int, const char*> cases[] = {
        { 7, "7" },
        { 42, "42" },
        { 300, "300" },
        { 305, "300 5" },
        { 310, "300 10" },
        { 999, "900 99" },
        { 1000, "1000" },
        { 1005, "1000 5" },
        { 1030, "1000 30" },
        { 1204, "1000 200 4" },
        { 2345, "2000 300 45" },
        { 5000, "5000" },
    };
    for (const auto& [number, files] : cases)
        EXPECT_EQ(KreNumberFiles(number).join(QLatin1Char(' ')), QString::fromLatin1(files)) << number;
}

TEST(KreSpeech, AProblemIsSpokenPartByPartWithItsPauses)
{
    auto spoken = [](const std::vector<KreSpoken>& steps) {
        QStringList out;
        for (const KreSpoken& s : steps)
            out << (s.kind == KreSpoken::Kind::Pause ? QStringLiteral("|%1").arg(s.ms) : s.name);
        return out.join(QLatin1Char(' '));
    };
    // Each spoken part is followed by a pause, and one more pause closes the problem. Speed 2
    // gives 1100 ms, speed 3 gives 200 and speed 1 gives 2000. The closing 0 operator is not
    // spoken.
    EXPECT_EQ(spoken(KreSpeechSteps({ 345, 12, 3 }, { 0, 2, 0 }, 2)),
        QStringLiteral("300 45 |1100 plus |1100 12 |1100 mal |1100 3 |1100 |1100"));
    EXPECT_EQ(spoken(KreSpeechSteps({ 16, 2, 5 }, { 5, 0, 0 }, 3)),
        QStringLiteral("16 |200 root2 |200 plus |200 5 |200 |200"));
    EXPECT_EQ(spoken(KreSpeechSteps({ 16, 2 }, { 5, 0 }, 1)), QStringLiteral("16 |2000 root2 |2000 |2000"));
    // Speed 7, outside the dialog's 1 to 3, gives the 2000 of speed 1.
    EXPECT_EQ(KrePauseMs(7), 2000);
}

TEST(KreAnswers, RecordCountsAndTexts)
{
    KreAnswers answers;
    // "042" reads as 42 and is right. Empty input and the too-long "99999" are both stored as
    // input 0 and count as wrong, yet every problem is counted as solved.
    EXPECT_TRUE(answers.record(QStringLiteral("40 + 2 = ?"), 42, QStringLiteral("042")));
    EXPECT_FALSE(answers.record(QStringLiteral("5 + 2 = ?"), 7, QString()));
    EXPECT_FALSE(answers.record(QStringLiteral("9 - 2 = ?"), 7, QStringLiteral("99999")));
    EXPECT_TRUE(answers.record(QStringLiteral("3 + 4 = ?"), 7, QStringLiteral("007")));
    ASSERT_EQ(answers.solvedCount(), 4);
    EXPECT_EQ(answers.answers()[1].input, 0);
    EXPECT_EQ(answers.answers()[2].input, 0);
    EXPECT_EQ(answers.answers()[3].input, 7);
    EXPECT_EQ(answers.entries(2), (QStringList { QStringLiteral("2.  5 + 2 = ?"), QStringLiteral("3.  9 - 2 = ?") }));
    // The entry's number before the period, less 1, is its index. Text without a period gives 0.
    EXPECT_EQ(KreAnswers::indexOfEntry(QStringLiteral("12.  1 + 1 = ?")), 11);
    EXPECT_EQ(KreAnswers::indexOfEntry(QStringLiteral("no period")), 0);

    // Shares show one decimal place, and whole ones show none. These cases fix the roundings: 1/16
    // gives 6.2, 3/16 gives 18.8, 13/16 gives 81.2 and 15/16 gives 93.8. No answers at all give an
    // empty summary.
    const std::tuple<int, int, QString> shares[] = {
        { 10, 7, QStringLiteral("Right: 7 (70 %) ,  Wrong: 3 (30 %)") },
        { 3, 1, QStringLiteral("Right: 1 (33.3 %) ,  Wrong: 2 (66.7 %)") },
        { 16, 1, QStringLiteral("Right: 1 (6.2 %) ,  Wrong: 15 (93.8 %)") },
        { 16, 3, QStringLiteral("Right: 3 (18.8 %) ,  Wrong: 13 (81.2 %)") },
        { 5, 5, QStringLiteral("Right: 5 (100 %) ,  Wrong: 0 (0 %)") },
        { 0, 0, QString() },
    };
    for (const auto& [solved, right, summary] : shares) {
        KreAnswers a;
        for (int i = 0; i < solved; ++i)
            a.record(QStringLiteral("1 + 1 = ?"), 2, i < right ? QStringLiteral("2") : QStringLiteral("3"));
        EXPECT_EQ(a.summary(), summary) << solved << "/" << right;
    }
}

TEST(KreAnswers, ParticipantMessage)
{
    KreAnswers answers;
    for (int i = 0; i < 10; ++i)
        answers.record(QStringLiteral("1 + 1 = ?"), 2, i < 7 ? QStringLiteral("2") : QStringLiteral("0"));
    // 7 right out of 10 gives the share 70, and the two summary halves are split by "|".
    EXPECT_EQ(ParticipantResultMessage(20, answers.outcome(600)),
        QStringLiteral("0003:20;600;70;Right: |7 (70 %)|Wrong: |3 (30 %)|"));
    EXPECT_FALSE(answers.outcome(600).book);
    // An empty record gives shares of 0, not a division by zero.
    EXPECT_EQ(ParticipantResultMessage(20, KreAnswers().outcome(60)),
        QStringLiteral("0003:20;60;0;Right: |0 (0 %)|Wrong: |0 (0 %)|"));
}

namespace {

// The defaults turn on operations 0 to 3; each change then overwrites one key.
DialogInputs kreInputs(std::initializer_list<std::pair<QString, const char*>> changes)
{
    DialogInputs in { { kre_keys::Duration, QStringLiteral("10") }, { kre_keys::Output, QStringLiteral("0") },
        { kre_keys::NumNumbers, QStringLiteral("2") }, { kre_keys::LowerBound, QStringLiteral("1") },
        { kre_keys::HighestNumber, QStringLiteral("300") }, { kre_keys::InputTime, QStringLiteral("15") },
        { kre_keys::Feedback, QStringLiteral("1") }, { kre_keys::SignalTime, QStringLiteral("5") },
        { kre_keys::Speed, QStringLiteral("2") } };
    for (int k = 0; k < KreOperationCount; ++k)
        in[kre_keys::Operation(k)] = QString::fromLatin1(k < 4 ? "1" : "0");
    for (const auto& [key, value] : changes)
        in[key] = QString::fromLatin1(value);
    return in;
}

QString feasibility(int minimum)
{
    // The text must match the table's message character for character, including its spelling.
    return QStringLiteral("This range of numbers doesn't allow or only allows in a limited way the generation of "
                          "arithmetic problems including the seleced operations. Please increase the upper bound at "
                          "least to %1.")
        .arg(minimum);
}

} // namespace

TEST(KreSettingsTable, DialogRules)
{
    using namespace kre_keys;
    const QString nothing = QStringLiteral("You have to input something.");
    const QString signal = QStringLiteral("The time, how long before expiration of the input time a signal will "
                                          "sound, must be smaller than the permitted input time.");
    const QString perTask = QStringLiteral("At these settings the time per task is bigger than 60 seconds. This is "
                                           "not allowed. Please reduce the permitted input time per operation or the "
                                           "count of numbers, or increase the value for the sound before expiration "
                                           "of input time.");
    const QString speed = QStringLiteral("The speed of the acoustical announcement must be between 1 and 3.");
    const auto only = [](int op) {
        std::initializer_list<std::pair<QString, const char*>> none {};
        DialogInputs in = kreInputs(none);
        for (int k = 0; k < KreOperationCount; ++k)
            in[Operation(k)] = QString::fromLatin1(k == op ? "1" : "0");
        return in;
    };
    // Ten numbers with only addition need an upper bound of 100, so 99 is refused. Three numbers
    // with only multiplication need 81, and nine need 6561, which is above the 5000 limit, so no
    // upper bound passes.
    DialogInputs onlyAdd10 = only(0);
    onlyAdd10[NumNumbers] = QStringLiteral("10");
    onlyAdd10[HighestNumber] = QStringLiteral("99");
    onlyAdd10[InputTime] = QStringLiteral("5");
    DialogInputs onlyAdd10ok = onlyAdd10;
    onlyAdd10ok[HighestNumber] = QStringLiteral("100");
    DialogInputs onlyMul3 = only(2);
    onlyMul3[NumNumbers] = QStringLiteral("3");
    onlyMul3[HighestNumber] = QStringLiteral("80");
    DialogInputs onlyMul3ok = onlyMul3;
    onlyMul3ok[HighestNumber] = QStringLiteral("81");
    DialogInputs onlyMul9 = only(2);
    onlyMul9[NumNumbers] = QStringLiteral("9");
    onlyMul9[HighestNumber] = QStringLiteral("5000");
    onlyMul9[InputTime] = QStringLiteral("5");
    DialogInputs noOperation = only(-1);
    // Addition with subtraction at a tiny range and 1-second input has no feasibility rule, so it
    // passes.
    DialogInputs addSub = only(0);
    addSub[Operation(1)] = QStringLiteral("1");
    addSub[HighestNumber] = QStringLiteral("10");
    addSub[NumNumbers] = QStringLiteral("10");
    addSub[InputTime] = QStringLiteral("1");
    addSub[SignalTime] = QStringLiteral("0");

    // The per-task cases fit InputTime × (NumNumbers − 1) − SignalTime ≤ 60: 30 × 2 − 0 = 60
    // passes, 30 × 3 − 29 = 61 fails and 30 × 3 − 30 = 60 passes. Speed is checked only when
    // Output is 1.
    cv::test::expectInputChecks(kreSettingsTable(), {
        { "defaults", kreInputs({}), QString(), QString() },
        { "180 minutes", kreInputs({ { Duration, "180" } }), QString(), QString() },
        { "181 minutes", kreInputs({ { Duration, "181" } }),
            QStringLiteral("The duration is only allowed to be maximal 180 minutes."), Duration, true },
        { "0 minutes", kreInputs({ { Duration, "0" } }), QStringLiteral("The test must take at least 1 minute."),
            Duration, true },
        { "40000 minutes", kreInputs({ { Duration, "40000" } }),
            QStringLiteral("The duration is only allowed to be maximal 180 minutes."), Duration },
        { "empty numbers", kreInputs({ { NumNumbers, "" } }), nothing, NumNumbers, false },
        { "11 numbers", kreInputs({ { NumNumbers, "11" } }), QStringLiteral("The numbers must be between 2 an 10."),
            NumNumbers },
        { "upper bound 5001", kreInputs({ { HighestNumber, "5001" } }),
            QStringLiteral("The upper bound of the range of numbers must be between 10 and 5000. "), HighestNumber },
        { "upper bound 9", kreInputs({ { HighestNumber, "9" } }),
            QStringLiteral("The upper bound of the range of numbers must be between 10 and 5000. "), HighestNumber },
        { "input time 31", kreInputs({ { InputTime, "31" } }),
            QStringLiteral("The permitted input time must be between 1 and 30 seconds."), InputTime },
        { "signal equal to the input time", kreInputs({ { SignalTime, "15" } }), QString(), QString() },
        { "signal 16", kreInputs({ { SignalTime, "16" } }), signal, SignalTime, true },
        { "speed 4 while spoken", kreInputs({ { Output, "1" }, { Speed, "4" } }), speed, Speed, true },
        { "empty speed while spoken", kreInputs({ { Output, "1" }, { Speed, "" } }), speed, Speed },
        { "speed 4 on screen", kreInputs({ { Speed, "4" } }), QString(), QString() },
        { "exactly 60 s per task", kreInputs({ { InputTime, "30" }, { NumNumbers, "3" }, { SignalTime, "0" } }),
            QString(), QString() },
        { "90 s per task", kreInputs({ { InputTime, "30" }, { NumNumbers, "4" }, { SignalTime, "29" } }), perTask,
            InputTime },
        { "90 s less 30", kreInputs({ { InputTime, "30" }, { NumNumbers, "4" }, { SignalTime, "30" } }), QString(),
            QString() },
        { "only addition, 10 numbers up to 99", onlyAdd10, feasibility(100), HighestNumber, false },
        { "only addition, 10 numbers up to 100", onlyAdd10ok, QString(), QString() },
        { "only multiplication, 3 numbers up to 80", onlyMul3, feasibility(81), HighestNumber },
        { "only multiplication, 3 numbers up to 81", onlyMul3ok, QString(), QString() },
        { "only multiplication, 9 numbers", onlyMul9, feasibility(6561), HighestNumber },
        { "addition with subtraction has no rule", addSub, QString(), QString() },
        { "no operation", noOperation, QStringLiteral("There is no operation selected!"), QString() },
    });
}

TEST(KreSettingsTable, ConfigurationStringAndReceivedChecks)
{
    SettingValues values(kreSettingsTable());
    kreSettingsTable().applyDefaults(values);
    // The default values in the order of the config string's fields.
    EXPECT_EQ(kreSettingsTable().configString(values), QStringLiteral("600;0;2;1;300;1;1;1;1;0;0;15;1;5;2;"));
    EXPECT_EQ(cv::test::checkConfig(kreSettingsTable(), "600;1;3;1;500;1;1;0;0;0;0;10;0;0;3;", 15), QString());
    // Outside the dialog's ranges: refused before anything is built from them.
    for (const char* bad : { "600;0;2;1;30000;1;1;1;1;0;0;15;1;5;2;", "600;0;40;1;300;1;1;1;1;0;0;15;1;5;2;",
             "600;0;2;1;300;1;1;1;1;0;0;40;1;5;2;", "600;0;2;1;300;0;0;0;0;0;0;15;1;5;2;",
             "600;0;2;7;300;1;1;1;1;0;0;15;1;5;2;", "600;1;2;1;300;1;1;1;1;0;0;15;1;5;9;" })
        EXPECT_FALSE(cv::test::checkConfig(kreSettingsTable(), bad, 15).isEmpty()) << bad;
}

TEST(KreSettingsTable, SectionLoadAndSave)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    const SettingsTable& table = kreSettingsTable();
    SettingValues values(table);
    values.setNumber(kre_keys::InputTime, 9);
    values.setNumber(kre_keys::LowerBound, 0);
    // With no section, load applies the defaults, so LowerBound goes back to 1 after being set to
    // 0.
    table.load(ini, values); // no section: the defaults
    EXPECT_EQ(values.number(kre_keys::Duration), 600);
    EXPECT_EQ(values.number(kre_keys::LowerBound), 1);
    EXPECT_FALSE(values.flag(kre_keys::Operation(4)));
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(IniFile(dir.filePath(QStringLiteral("settings.ini"))).read(QStringLiteral("KRe"), kre_keys::Speed),
        QStringLiteral("2"));
    // LowerBound is not written to the file; only the other keys are saved.
    EXPECT_TRUE(IniFile(dir.filePath(QStringLiteral("settings.ini")))
                    .read(QStringLiteral("KRe"), kre_keys::LowerBound)
                    .isEmpty());

    // Only 1 turns a flag on; a missing number keeps its value, a missing flag is off.
    QTemporaryDir other;
    IniFile partial(other.filePath(QStringLiteral("settings.ini")));
    partial.write(QStringLiteral("KRe"), kre_keys::Duration, QStringLiteral("1200"));
    // "2" does not count as on, because only "1" turns a flag on.
    partial.write(QStringLiteral("KRe"), kre_keys::Operation(2), QStringLiteral("2"));
    partial.write(QStringLiteral("KRe"), kre_keys::Operation(0), QStringLiteral("1"));
    values.setNumber(kre_keys::InputTime, 9);
    table.load(partial, values);
    EXPECT_EQ(values.number(kre_keys::Duration), 1200);
    EXPECT_TRUE(values.flag(kre_keys::Operation(0)));
    EXPECT_FALSE(values.flag(kre_keys::Operation(2)));
    EXPECT_FALSE(values.flag(kre_keys::Operation(4)));
    // InputTime is missing from the partial section, so it keeps the 9 set just before the load.
    EXPECT_EQ(values.number(kre_keys::InputTime), 9);
}
