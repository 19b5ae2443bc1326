// The aircraft positioning test's logic: settings table and configuration string, the
// dialog's and the participant's checks, the task generator and the scoring with its
// texts and result message.
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/fpt/FptScoring.h"
#include "families/fpt/FptSettings.h"
#include "families/fpt/FptTasks.h"

#include "core/Random.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace cv;
using cv::test::InputCheckCase;

namespace {

// Builds the dialog's two field texts, keyed by the duration and rotation keys, exactly as typed;
// Latin-1 conversion is enough because every case here is ASCII digits or empty.
DialogInputs inputs(const char* dauer, const char* drehungen)
{
    return { { fpt_keys::Duration, QString::fromLatin1(dauer) },
        { fpt_keys::Rotations, QString::fromLatin1(drehungen) } };
}

// Hands out the given numbers in turn.
class ListRandom : public RandomSource {
public:
    explicit ListRandom(std::vector<float> values)
        : m_values(std::move(values))
    {
    }
    // Each call consumes the next value. at() throws std::out_of_range once the list runs out, so
    // a generator that asks for more numbers than a test supplies fails loudly instead of reading
    // past the end.
    float next() override { return m_values.at(m_next++); }

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
};

// r for the whole number n of `count` outcomes.
float pick(int n, int count)
{
    // This is the centre of the n-th of `count` equal slices of [0, 1). For example, pick(3, 4) =
    // 3.5 / 4 = 0.875, half a slice away from either edge.
    return (n + 0.5f) / count;
}

} // namespace

TEST(FptSettings, DefaultsFileKeysAndConfigurationString)
{
    const SettingsTable& table = fptSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));

    SettingValues values(table);
    // The temporary directory starts empty, so loading finds no FPT section and every value keeps
    // its table default.
    table.load(ini, values); // no section: the defaults
    // The string holds the duration in seconds, then the rotations, each followed by ';'.
    EXPECT_EQ(table.configString(values), QStringLiteral("300;5;"));
    // The box shows minutes while the file and the string keep seconds, so 300 s shows as 5.
    EXPECT_EQ(table.boxText(*table.setting(fpt_keys::Duration), values), QStringLiteral("5"));
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("FPT"), fpt_keys::Duration), QStringLiteral("300"));
    EXPECT_EQ(ini.read(QStringLiteral("FPT"), fpt_keys::Rotations), QStringLiteral("5"));

    // Fields are applied in the configuration string's order, duration first; 600 s then shows as
    // 10 minutes in the box.
    table.applyConfigFields({ QStringLiteral("600"), QStringLiteral("3") }, values);
    EXPECT_EQ(table.configString(values), QStringLiteral("600;3;"));
    EXPECT_EQ(table.boxText(*table.setting(fpt_keys::Duration), values), QStringLiteral("10"));
}

TEST(FptSettings, DialogChecksInOrderWithTheirMessages)
{
    const QString least = QStringLiteral("The test must take at least 1 minute.");
    const QString most = QStringLiteral("The duration is only allowed to be maximal 100 minutes.");
    const QString rotLeast = QStringLiteral("The number of rotations per round must be at least 1.");
    const QString rotMost = QStringLiteral("The number of rotations per round may be at most 7.");
    // Each case gives a name, the typed texts, the expected message, the field it names and a
    // flag; cases with no message expect the inputs to pass. "duration first" has both fields out
    // of range but only the duration's message, so the duration is checked before the rotations.
    // An empty duration has its own message, while empty rotations get the same message as 0.
    cv::test::expectInputChecks(fptSettingsTable(),
        {
            { "limits pass", inputs("100", "7"), {}, {} },
            { "leading zeros", inputs("007", "1"), {}, {} },
            { "empty duration", inputs("", "5"), QStringLiteral("You have to input something."), fpt_keys::Duration,
                false },
            { "zero minutes", inputs("0", "5"), least, fpt_keys::Duration, true },
            { "101 minutes", inputs("101", "5"), most, fpt_keys::Duration, true },
            { "huge duration", inputs("250000", "5"), most, fpt_keys::Duration, true },
            { "empty rotations", inputs("5", ""), rotLeast, fpt_keys::Rotations, true },
            { "no rotation", inputs("5", "0"), rotLeast, fpt_keys::Rotations, true },
            { "eight rotations", inputs("5", "8"), rotMost, fpt_keys::Rotations, true },
            { "duration first", inputs("0", "8"), least, fpt_keys::Duration, true },
        });
}

TEST(FptSettings, ReceivedConfigurationsOutsideTheDialogsRangesAreRefused)
{
    const SettingsTable& table = fptSettingsTable();
    // An empty result means the configuration is accepted. A received string is held to the same
    // limits as the dialog (1 to 7 rotations, a nonzero duration), and a non-numeric field is
    // refused too.
    EXPECT_TRUE(cv::test::checkConfig(table, "120;7;", 2).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "120;8;", 2).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "120;0;", 2).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "0;5;", 2).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "120;x;", 2).isEmpty());
}

TEST(FptTasks, ExpectedAnswerFromStartTurnsAndTarget)
{
    // Start right (90), turns 90L (+270) and 180 (+180): heading 180; target up (0):
    // another 180.
    ListRandom random({ pick(3, 4), pick(0, 5), pick(2, 5), pick(0, 4) });
    // The four numbers are drawn in this order: start arrow (one of 4), first turn (one of 5),
    // second turn (one of 5), target (one of 4). By the checks below, turn slot 0 is 90L and slot
    // 2 is 180.
    const FptTask task = GenerateFptTask(2, random);
    EXPECT_EQ(task.start, FptArrow::Right);
    ASSERT_EQ(task.turns.size(), 2u);
    EXPECT_EQ(FptTurnText(task.turns[0]), QStringLiteral("90L"));
    EXPECT_EQ(FptTurnText(task.turns[1]), QStringLiteral("180"));
    EXPECT_EQ(task.target, FptArrow::Up);
    EXPECT_EQ(task.finalHeading, 180);
    EXPECT_EQ(task.expected, QStringLiteral("180"));

    // 270L turns right by 90, 270R left by 90.
    EXPECT_EQ(FptTurnDegrees(FptTurn::Left270), 90);
    EXPECT_EQ(FptTurnDegrees(FptTurn::Right270), 270);
    // FptExpectedAnswer takes the heading reached and the target's heading, and names the button
    // turn that leads from one to the other.
    EXPECT_EQ(FptExpectedAnswer(0, 90), QStringLiteral("90R"));
    EXPECT_EQ(FptExpectedAnswer(90, 0), QStringLiteral("90L"));
    EXPECT_EQ(FptExpectedAnswer(270, 270), QStringLiteral("0"));
    // Headings above 360 are reduced first: 630 is 270, and 270 + 90 reaches 0, so the answer is
    // 90R.
    EXPECT_EQ(FptExpectedAnswer(630, 0), QStringLiteral("90R"));
}

TEST(FptTasks, EveryTaskHasExactlyOneRightAnswerOverTenThousandTasks)
{
    SeededRandom random(26);
    std::map<QString, int> seen;
    for (int i = 0; i < 10000; ++i) {
        // Rotation counts cycle through 1 to 7, the dialog's whole range.
        const int rotations = 1 + i % 7;
        const FptTask task = GenerateFptTask(rotations, random);
        ASSERT_EQ(static_cast<int>(task.turns.size()), rotations);
        int heading = FptArrowHeading(task.start);
        for (FptTurn t : task.turns)
            heading += FptTurnDegrees(t);
        // Turn degrees are all non-negative (Left270 gives 90), so the sum never goes below zero
        // and % 360 gives a heading in [0, 360).
        ASSERT_EQ(task.finalHeading, heading % 360);
        int right = 0;
        for (int b = 0; b < FptAnswerCount; ++b) {
            const int turn = b == 3 ? 270 : b * 90; // "0", "90R", "180", "90L"
            // Button b turns clockwise by b quarters, except button 3, whose 270 equals a left
            // quarter turn. The answer text must equal the expected text exactly when that turn
            // lands on the target's heading.
            const bool reaches = (heading + turn) % 360 == FptArrowHeading(task.target);
            EXPECT_EQ(reaches, FptAnswerText(b) == task.expected);
            right += reaches;
        }
        // Four buttons that differ by distinct quarter turns can reach a given heading at most
        // once, so exactly one match also proves the headings stay on multiples of 90.
        ASSERT_EQ(right, 1);
        ++seen[task.expected];
    }
    // The fixed seed makes the run repeatable; the check shows that no answer is left out
    // entirely.
    EXPECT_EQ(seen.size(), 4u); // all four answers occur
}

TEST(FptScoring, ResultMessageAndLabels)
{
    FptCounters c;
    for (int i = 0; i < 20; ++i)
        c.answer(QStringLiteral("90R"), QStringLiteral("90R"));
    for (int i = 0; i < 5; ++i)
        c.answer(QStringLiteral("0"), QStringLiteral("90L"));
    // Scores 20 right and 5 wrong with 5 rotations over 300 seconds. The fourth argument is 0
    // here; the exit case below passes 300 and books nothing.
    const RunOutcome o = FptOutcome(c, 5, 300, 0);
    // The first argument appears padded to four digits before the colon, followed by the booked
    // 300 seconds, the overall 64 and each detail ending in '|'. 64 equals 80 % right times the 80
    // % last detail times the factor 1.0 for five rotations.
    EXPECT_EQ(ParticipantResultMessage(3, o), QStringLiteral("0003:3;300;64;5|20  (80 %)|5  (20 %)|80 %|"));
    EXPECT_EQ(o.overallText, QStringLiteral("64 %"));
    EXPECT_EQ(o.bookedSeconds, 300);
}

TEST(FptScoring, FactorsSpeedCapAndEmptyRuns)
{
    // 4 rotations, 30 right, 10 wrong in 5 minutes: speed capped at 100, 75 * 0.9.
    FptScore s = ScoreFpt({ 30, 10 }, 4, 300);
    // 30 of 40 answers right is 75 %.
    EXPECT_DOUBLE_EQ(s.rightPercent, 75);
    EXPECT_DOUBLE_EQ(s.speed, 100);
    // 75 × 0.9 (the factor for four rotations) × 100 % speed = 67.5.
    EXPECT_DOUBLE_EQ(s.overall, 67.5);
    RunOutcome o = FptOutcome({ 30, 10 }, 4, 300, 0);
    // details[0] is the rotation count; the next two are the right and wrong counts, each with its
    // share.
    EXPECT_EQ(o.details.at(1), QStringLiteral("30  (75 %)"));
    EXPECT_EQ(o.details.at(2), QStringLiteral("10  (25 %)"));

    // Nothing answered.
    o = FptOutcome({}, 5, 300, 0);
    // With no answers, the right share is 0 % and the wrong share shows as 100 %, so the two
    // shares still add up to 100.
    EXPECT_EQ(o.details, QStringList({ QStringLiteral("5"), QStringLiteral("0  (0 %)"),
                             QStringLiteral("0  (100 %)"), QStringLiteral("0 %") }));
    EXPECT_EQ(o.overallText, QStringLiteral("0 %"));

    // Exit while no second has passed: no speed, nothing booked.
    o = FptOutcome({ 3, 0 }, 5, 300, 300);
    EXPECT_EQ(o.percent, 0);
    EXPECT_EQ(o.bookedSeconds, 0);

    // Two right, one wrong: shares rounded to one decimal.
    o = FptOutcome({ 2, 1 }, 5, 60, 0);
    // 2 / 3 = 66.666… rounds to 66.7, and 1 / 3 rounds to 33.3.
    EXPECT_EQ(o.details.at(1), QStringLiteral("2  (66.7 %)"));
    EXPECT_EQ(o.details.at(2), QStringLiteral("1  (33.3 %)"));

    // The factor is 0 for no rotation and rises by 0.1 per rotation from 0.6 at one to 1.0 at
    // five. It stays at 1.0 for six and seven.
    const double factors[] = { 0, 0.6, 0.7, 0.8, 0.9, 1.0, 1.0, 1.0 };
    for (int r = 0; r <= 7; ++r)
        EXPECT_DOUBLE_EQ(FptRotationFactor(r), factors[r]) << r;
}
