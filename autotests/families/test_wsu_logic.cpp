// The dice arithmetic test's logic: settings table and configuration string, the
// dialog's and the participant's checks, the dice generator and its invariants, the
// dice-count policies, the layout, and the scoring with its chart.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/common/NumberText.h"
#include "families/common/RunOutcome.h"
#include "families/wsu/WsuScoring.h"
#include "families/wsu/WsuSettings.h"
#include "families/wsu/WsuTasks.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <set>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// The draw that makes Int(6 * Rnd + 1) give `face`.
float faceDraw(int face)
{
    return (float(face) - 0.5f) / 6.0f;
}

std::array<int, WsuMaxDice> faces(std::initializer_list<int> list)
{
    std::array<int, WsuMaxDice> result {};
    std::copy(list.begin(), list.end(), result.begin());
    return result;
}

DialogInputs inputs(const char* dauer, const char* anzahl = "3", const char* markieren = "0")
{
    return { { wsu_keys::Dauer, QString::fromLatin1(dauer) }, { wsu_keys::Feedback, QStringLiteral("1") },
        { wsu_keys::Anzahl, QString::fromLatin1(anzahl) },
        { wsu_keys::Markieren, QString::fromLatin1(markieren) } };
}

} // namespace

TEST(WsuSettings, DefaultsFeedbackAndConfigurationString)
{
    const SettingsTable& table = wsuSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    // Without the probe key every default applies, whatever the other keys hold.
    ini.write(QStringLiteral("WSu"), wsu_keys::Anzahl, QStringLiteral("5"));
    ini.write(QStringLiteral("WSu"), wsu_keys::Markieren, QStringLiteral("1"));
    ini.write(QStringLiteral("WSu"), wsu_keys::Feedback, QStringLiteral("0"));
    SettingValues values(table);
    table.load(ini, values);
    EXPECT_EQ(table.configString(values), QStringLiteral("480;1;3;0;"));

    // With the probe key present, a missing or unreadable feedback value turns it off.
    ini.write(QStringLiteral("WSu"), wsu_keys::Dauer, QStringLiteral("600"));
    struct Case {
        const char* stored;
        bool feedback;
    } const cases[] = { { "1", true }, { "-1", true }, { "2", true }, { "0", false }, { "on", false }, { "", false } };
    for (const Case& c : cases) {
        ini.write(QStringLiteral("WSu"), wsu_keys::Feedback, QString::fromLatin1(c.stored));
        table.load(ini, values);
        EXPECT_EQ(values.flag(wsu_keys::Feedback), c.feedback) << c.stored;
    }
    EXPECT_EQ(values.number(wsu_keys::Dauer), 600);
    EXPECT_EQ(values.number(wsu_keys::Anzahl), 5);

    // Rising from 2 to 5, 10 minutes, feedback off, the back side.
    table.applyConfigFields(
        { QStringLiteral("600"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1") }, values);
    EXPECT_EQ(table.configString(values), QStringLiteral("600;0;0;1;"));

    // Saved in the order Dauer, Feedback, Anzahl, Markieren.
    IniFile saved(dir.filePath(QStringLiteral("saved.ini")));
    ASSERT_TRUE(table.save(saved, values));
    EXPECT_EQ(saved.read(QStringLiteral("WSu"), wsu_keys::Feedback), QStringLiteral("0"));
    EXPECT_EQ(saved.read(QStringLiteral("WSu"), wsu_keys::Markieren), QStringLiteral("1"));
}

TEST(WsuSettings, DialogChecks)
{
    const std::vector<test::InputCheckCase> cases = {
        { "defaults", inputs("8"), {}, {}, false },
        { "100 minutes", inputs("100"), {}, {}, false },
        { "empty", inputs(""), QStringLiteral("You have to input something."), wsu_keys::Dauer, false },
        { "0 minutes", inputs("0"), QStringLiteral("The test must take at least 1 minute."), wsu_keys::Dauer,
            true },
        { "101 minutes", inputs("101"),
            QStringLiteral("The duration is only allowed to be maximal 100 minutes."), wsu_keys::Dauer, true },
        { "too large to convert", inputs("99999999999"),
            QStringLiteral("The duration is only allowed to be maximal 100 minutes."), wsu_keys::Dauer, true },
    };
    test::expectInputChecks(wsuSettingsTable(), cases);
}

// Options the generator has no policy for never start a run.
TEST(WsuSettings, ReceivedConfigurationPassesTheDialogsChecks)
{
    const SettingsTable& table = wsuSettingsTable();
    auto check = [&](const char* config) { return test::checkConfig(table, config, 4); };
    EXPECT_EQ(check("480;1;3;0;"), QString());
    EXPECT_EQ(check("60;0;0;1;"), QString());
    EXPECT_EQ(check("6000;1;5;1;"), QString());
    EXPECT_EQ(check("480;1;6;0;"), table.setting(wsu_keys::Anzahl)->belowMessage);
    EXPECT_EQ(check("480;1;-1;0;"), table.setting(wsu_keys::Anzahl)->belowMessage);
    EXPECT_EQ(check("480;1;3;2;"), table.setting(wsu_keys::Markieren)->belowMessage);
    EXPECT_FALSE(check("480;1;x;0;").isEmpty());
    EXPECT_FALSE(check("0;1;3;0;").isEmpty());
    // 90 seconds shows as 2 whole minutes in the (hidden) box: it runs as received.
    EXPECT_EQ(check("90;1;3;0;"), QString());
}

TEST(WsuTasks, RightCirclesOfWorkedDice)
{
    struct Case {
        const char* name;
        std::array<int, WsuMaxDice> faces;
        int n;
        bool backSide;
        int difference;
        std::vector<int> right;
    } const cases[] = {
        { "2 and 6", faces({ 2, 6 }), 2, false, 2, { 0 } },
        { "3 4 3 4", faces({ 3, 4, 3, 4 }), 4, false, 0, { 4 } },
        { "1 2 4", faces({ 1, 2, 4 }), 3, false, 7, { 3 } },
        { "2 3 6 front", faces({ 2, 3, 6 }), 3, false, 1, { 3 } },
        { "2 3 6 back", faces({ 2, 3, 6 }), 3, true, 1, { 2 } },
        { "5 5 3", faces({ 5, 5, 3 }), 3, false, 5, { 0, 1 } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WsuDifference(c.faces, c.n), c.difference) << c.name;
        const auto right = WsuRightCircles(c.faces, c.n, c.backSide);
        std::vector<int> got;
        for (int i = 0; i <= WsuMaxDice; ++i)
            if (right[std::size_t(i)])
                got.push_back(i);
        EXPECT_EQ(got, c.right) << c.name;
    }
    EXPECT_EQ(WsuDifference(faces({ 1, 2, 3 }), 3), 9);
}

TEST(WsuTasks, DrawsUntilTheTaskIsOfItsKind)
{
    // A die task: 1 2 3 (D = 9) and 1 2 4 (D = 7, none) are drawn again, 5 5 3 is taken.
    ScriptedRandom random({ 0.75f, faceDraw(1), faceDraw(2), faceDraw(3), faceDraw(1), faceDraw(2), faceDraw(4),
        faceDraw(5), faceDraw(5), faceDraw(3) });
    const WsuTask task = GenerateWsuTask(3, false, random);
    EXPECT_EQ(task.faces, faces({ 5, 5, 3 }));
    EXPECT_TRUE(task.rightCircle(0));
    EXPECT_TRUE(task.rightCircle(1));
    EXPECT_FALSE(task.rightCircle(3));

    // A none task: 2 and 6 (D = 2, a die shows it) is drawn again, 3 and 4 is taken.
    ScriptedRandom none({ 0.25f, faceDraw(2), faceDraw(6), faceDraw(3), faceDraw(4) });
    const WsuTask noneTask = GenerateWsuTask(2, false, none);
    EXPECT_EQ(noneTask.faces, faces({ 3, 4 }));
    EXPECT_TRUE(noneTask.rightCircle(2));
    EXPECT_FALSE(noneTask.rightCircle(3)) << "no circle beyond the none circle";
}

// A die task of a single die cannot exist (its D is 5, 3 or 1 and its face is none of
// them, on either side), and used to be redrawn for ever; a generator stuck on one value
// never yields an acceptable draw. Both end with a task of a kind that exists.
TEST(WsuTasks, ImpossibleKindsAndStuckDrawsEndWithATask)
{
    for (bool backSide : { false, true }) {
        std::set<int> seenFaces;
        for (int seed = 1; seed <= 60; ++seed) {
            for (int n : { 1, 0, -3 }) {
                SeededRandom random(std::uint64_t(seed * 10 + (n + 3)));
                const WsuTask task = GenerateWsuTask(n, backSide, random);
                ASSERT_EQ(task.dice, 1);
                ASSERT_TRUE(task.rightCircle(1)) << "the none circle";
                ASSERT_FALSE(task.rightCircle(0));
                ASSERT_EQ(task.difference, std::abs(2 * task.faces[0] - 7));
                seenFaces.insert(task.faces[0]);
            }
        }
        EXPECT_EQ(seenFaces, (std::set<int> { 1, 2, 3, 4, 5, 6 })) << "any face, as the redraws would give";
    }

    // Five ones (D = 25) for ever, a none task wanted; five sixes for ever, a die task.
    for (const float stuck : { 0.0f, 0.99f }) {
        ScriptedRandom random({ stuck });
        const WsuTask task = GenerateWsuTask(5, false, random);
        ASSERT_LE(task.difference, 7);
        EXPECT_EQ(task.difference, WsuDifference(task.faces, 5));
        bool shows = false;
        for (int i = 0; i < 5; ++i)
            shows = shows || task.faces[std::size_t(i)] == task.difference;
        EXPECT_EQ(shows, stuck > 0.5f) << stuck;
        EXPECT_EQ(task.rightCircle(5), !shows);
    }
}

TEST(WsuTasks, InvariantsOverTenThousandTasks)
{
    SeededRandom random(20261212);
    for (bool backSide : { false, true }) {
        for (int n = 2; n <= 5; ++n) {
            int noneTasks = 0;
            const int count = 10000;
            std::set<int> differences;
            for (int t = 0; t < count; ++t) {
                const WsuTask task = GenerateWsuTask(n, backSide, random);
                ASSERT_EQ(task.dice, n);
                ASSERT_LE(task.difference, 7);
                ASSERT_EQ(task.difference % 2, n % 2) << "D is even for 2 and 4 dice, odd for 3 and 5";
                differences.insert(task.difference);
                int right = 0;
                for (int i = 0; i < n; ++i) {
                    const int face = task.faces[std::size_t(i)];
                    ASSERT_GE(face, 1);
                    ASSERT_LE(face, 6);
                    const bool shows = (backSide ? 7 - face : face) == task.difference;
                    ASSERT_EQ(task.rightCircle(i), shows);
                    right += shows;
                }
                // The none circle is right exactly when no die shows D.
                ASSERT_EQ(task.rightCircle(n), right == 0);
                if (right == 0)
                    ++noneTasks;
                else
                    ASSERT_TRUE(task.difference >= 1 && task.difference <= 6);
            }
            EXPECT_NEAR(double(noneTasks) / count, 0.5, 0.03) << n << " dice";
            EXPECT_GE(differences.size(), 3u) << n << " dice";
        }
    }
}

TEST(WsuTasks, DiceCountPolicies)
{
    EXPECT_EQ(WsuPolicyOf(0), WsuPolicy::Rising);
    EXPECT_EQ(WsuPolicyOf(1), WsuPolicy::Varying);
    EXPECT_EQ(WsuPolicyOf(4), WsuPolicy::Fixed);
    EXPECT_EQ(WsuInitialDice(0), 2);
    EXPECT_EQ(WsuInitialDice(5), 5);

    // Rising over 480 seconds: 2 dice above 360 s left, then one step at each quarter.
    SeededRandom random(1);
    struct Step {
        int remaining;
        int dice;
    } const steps[] = { { 480, 2 }, { 361, 2 }, { 360, 3 }, { 300, 3 }, { 241, 3 }, { 240, 4 }, { 121, 4 },
        { 120, 5 }, { 1, 5 } };
    int dice = 2;
    for (const Step& s : steps) {
        dice = WsuNextDice(WsuPolicy::Rising, dice, s.remaining, 480, random);
        EXPECT_EQ(dice, s.dice) << s.remaining;
    }
    // A task that spans two thresholds raises the count by one step only.
    EXPECT_EQ(WsuNextDice(WsuPolicy::Rising, 2, 100, 480, random), 3);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(WsuNextDice(WsuPolicy::Varying, 5, 100, 480, random));
    EXPECT_EQ(seen, (std::set<int> { 2, 3, 4 }));
    EXPECT_EQ(WsuNextDice(WsuPolicy::Fixed, 4, 100, 480, random), 4);
}

TEST(WsuTasks, LayoutPositions)
{
    const WsuLayout three = LayOutWsuTask(3);
    EXPECT_EQ(three.diePos[0], QPointF(211, 202.5));
    EXPECT_EQ(three.diePos[1], QPointF(363, 202.5));
    EXPECT_EQ(three.diePos[2], QPointF(515, 202.5));
    // Circles centred under their dice, the none circle under the free slot at 667.
    EXPECT_EQ(three.circlePos[0], QPointF(211 + 61 - 21.5, 354.5));
    EXPECT_EQ(three.circlePos[3], QPointF(667 + 61 - 21.5, 354.5));

    // The dice with the free slot are centred across the area, for every count.
    for (int n = 2; n <= 5; ++n) {
        const WsuLayout layout = LayOutWsuTask(n);
        const double right = layout.diePos[std::size_t(n - 1)].x() + 2 * 122 + 30;
        EXPECT_DOUBLE_EQ(layout.diePos[0].x(), 1000 - right) << n;
    }
}

TEST(WsuScoring, WorkedEvaluationAndMessage)
{
    // 480 s, 36 right, 4 wrong, 123 dice in 41 tasks.
    const WsuCounts counts { 36, 4, 123, 480, 0 };
    const WsuScore score = ScoreWsu(counts);
    EXPECT_DOUBLE_EQ(score.averageDice, 3);
    EXPECT_DOUBLE_EQ(score.rightShare, 90);
    EXPECT_DOUBLE_EQ(score.inputsPerMinute, 5);
    EXPECT_DOUBLE_EQ(score.speedFactor, 0.75);
    EXPECT_DOUBLE_EQ(score.overall, 67.5);
    const RunOutcome outcome = WsuOutcome(counts, score);
    EXPECT_EQ(outcome.overallText, QStringLiteral("67.5 %"));
    EXPECT_EQ(outcome.bookedSeconds, 480);
    EXPECT_EQ(ParticipantResultMessage(15, outcome), QStringLiteral("0003:15;480;67.5;3|36 (90 %)|4 (10 %)|5|"));
}

TEST(WsuScoring, SpeedFactorsAndEdgeCases)
{
    struct Case {
        double perMinute;
        double factor;
    } const cases[] = { { 0, 0 }, { 0.4, 0 }, { 1, 0.15 }, { 2.5, 0.3 }, { 3.5, 0.6 }, { 6.5, 0.9 }, { 7.5, 1 },
        { 40, 1 } };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(WsuSpeedFactor(c.perMinute), c.factor) << c.perMinute;

    // No answer: the average is the dice of the one task shown; nothing else.
    const WsuCounts none { 0, 0, 4, 480, 0 };
    const RunOutcome nothing = WsuOutcome(none, ScoreWsu(none));
    EXPECT_EQ(nothing.details, (QStringList { QStringLiteral("4"), QStringLiteral("0 (0 %)"), QStringLiteral("0 (0 %)"), QStringLiteral("0") }));
    EXPECT_EQ(nothing.overallText, QStringLiteral("0 %"));

    // Exit before the first clock step: no rate, no score, nothing elapsed.
    const WsuCounts early { 3, 0, 8, 480, 480 };
    const RunOutcome exitEarly = WsuOutcome(early, ScoreWsu(early));
    EXPECT_EQ(exitEarly.percent, 0);
    EXPECT_EQ(exitEarly.bookedSeconds, 0);
    EXPECT_EQ(exitEarly.messageSeconds, 480);

    // Five dice always, all right, fast: above 100 and unclamped.
    const WsuCounts fast { 80, 0, 405, 480, 0 };
    const WsuScore top = ScoreWsu(fast);
    EXPECT_NEAR(top.overall, 166.67, 0.01);
    EXPECT_EQ(PercentText(top.overall), QStringLiteral("166.7 %"));
}

TEST(WsuScoring, MinuteChart)
{
    // An 8-minute run: slot k is minute 8 - k. Minutes 2 and 6 tie at 5; the later wins.
    std::vector<int> perMinute(WsuMinuteSlots, 0);
    perMinute[6] = 5; // minute 2
    perMinute[2] = 5; // minute 6
    perMinute[7] = 1; // minute 1
    perMinute[8] = 9; // before the first clock step: in no minute
    const WsuChart chart = WsuMinuteChart(perMinute, 8, 4575, 1455);
    EXPECT_EQ(chart.busiestMinute, 6);
    EXPECT_EQ(chart.busiestCount, 5);
    EXPECT_EQ(chart.busiestText, QStringLiteral("In minute 6 there were done most of the inputs ( 5 )."));
    ASSERT_EQ(chart.lines.size(), 8u);
    EXPECT_DOUBLE_EQ(chart.lines[0].x1(), 0);
    EXPECT_DOUBLE_EQ(chart.lines[0].x2(), 4575.0 / 8);
    EXPECT_DOUBLE_EQ(chart.lines[7].x2(), 4575);
    EXPECT_DOUBLE_EQ(chart.lines[5].y1(), 30) << "the busiest minute at the top";
    EXPECT_DOUBLE_EQ(chart.lines[2].y1(), 1455 - 30) << "a minute without right answers at the bottom";
    EXPECT_DOUBLE_EQ(chart.lines[0].y1(), 30 + 1395 - 1395 / 5.0);

    const WsuChart empty = WsuMinuteChart(std::vector<int>(WsuMinuteSlots, 0), 8, 4575, 1455);
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.busiestText, QStringLiteral("In minute 1 there were done most of the inputs ( 0 )."));
}
