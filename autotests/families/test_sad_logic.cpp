// The symbol addition test's logic: settings table and configuration string, the
// dialog's and the participant's checks, the search box, the task lines, the answers and
// line change, and the scoring with its texts.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/common/NumberText.h"
#include "families/common/RunOutcome.h"
#include "families/sad/SadScoring.h"
#include "families/sad/SadSettings.h"
#include "families/sad/SadTasks.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// Builds the dialog's four inputs from the given duration and symbol count, with set 1 and
// rearranging on as fixed values, so each case varies only the first two.
DialogInputs inputs(const char* dauer, const char* symbole)
{
    return { { sad_keys::Dauer, QString::fromLatin1(dauer) },
        { sad_keys::Symbole, QString::fromLatin1(symbole) }, { sad_keys::Symbolsatz, QStringLiteral("1") },
        { sad_keys::NeuAnordnen, QStringLiteral("1") } };
}

// Counts how often each digit stands at box positions from `from` up to, but not including, `to`.
// The map is keyed by digit, so its size is the number of different digits.
std::map<int, int> digitCounts(const SadSearchBox& box, int from, int to)
{
    std::map<int, int> counts;
    // The size bound stops boxes of 9 or 12 pairs from being read past their end when `to` is 18.
    for (int i = from; i < to && i < int(box.size()); ++i)
        ++counts[box[std::size_t(i)].digit];
    return counts;
}

} // namespace

TEST(SadSettings, DefaultsFlagsAndConfigurationString)
{
    const SettingsTable& table = sadSettingsTable();
    QTemporaryDir dir;
    // Each test gets its own empty ini file in a temporary folder, which is removed with the
    // QTemporaryDir.
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    // An empty probe key applies every default, whatever the other keys hold.
    ini.write(QStringLiteral("SAd"), sad_keys::Symbole, QStringLiteral("9"));
    ini.write(QStringLiteral("SAd"), sad_keys::NeuAnordnen, QStringLiteral("0"));
    SettingValues values(table);
    table.load(ini, values);
    // The defaults are 480 seconds, 16 symbols, set 1 and rearranging on, even though 9 and 0 were
    // stored.
    EXPECT_EQ(table.configString(values), QStringLiteral("480;16;1;1;"));

    struct Case {
        const char* stored;
        bool rearrange;
    } const cases[]
        = { { "1", true }, { "2", true }, { "-1", true }, { "0", false }, { "yes", false }, { "", false } };
    // Once Dauer is stored, the other keys are read: the symbol count comes back as 9 in every
    // case.
    ini.write(QStringLiteral("SAd"), sad_keys::Dauer, QStringLiteral("300"));
    // A stored flag counts as on for any nonzero number, including 2 and −1. It counts as off for
    // 0, for text that is no number, and for an empty value.
    for (const Case& c : cases) {
        ini.write(QStringLiteral("SAd"), sad_keys::NeuAnordnen, QString::fromLatin1(c.stored));
        table.load(ini, values);
        EXPECT_EQ(values.flag(sad_keys::NeuAnordnen), c.rearrange) << c.stored;
        EXPECT_EQ(values.number(sad_keys::Symbole), 9);
    }

    // In a configuration string only "1" turns rearranging on.
    table.applyConfigFields(
        { QStringLiteral("300"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("2") }, values);
    // Unlike the stored "2", which loaded as on, a configuration field of "2" gives rearranging
    // off and is written back as 0.
    EXPECT_EQ(table.configString(values), QStringLiteral("300;9;0;0;"));
}

TEST(SadSettings, DialogChecksInOrder)
{
    const SettingsTable& table = sadSettingsTable();
    const QString atLeast9 = QStringLiteral("The number of the symbols must be at least 9.");
    const QString atMost20 = QStringLiteral("The number of the symbols must be at most 20.");
    // Each case names its inputs, the message expected (none for accepted inputs) and the key that
    // message belongs to. An empty duration with empty symbols reports the duration, so the
    // duration is checked first. An empty symbol count counts as below 9.
    const std::vector<test::InputCheckCase> cases = {
        { "defaults", inputs("8", "16"), {}, {}, false },
        { "limits", inputs("100", "9"), {}, {}, false },
        { "20 symbols", inputs("1", "20"), {}, {}, false },
        { "empty duration", inputs("", ""), QStringLiteral("You have to input something."), sad_keys::Dauer,
            false },
        { "0 minutes", inputs("0", "16"), QStringLiteral("The test must take at least 1 minute."),
            sad_keys::Dauer, true },
        { "101 minutes", inputs("101", "16"),
            QStringLiteral("The duration is only allowed to be maximal 100 minutes."), sad_keys::Dauer,
            true },
        { "empty symbol count", inputs("8", ""), atLeast9, sad_keys::Symbole, true },
        { "8 symbols", inputs("8", "8"), atLeast9, sad_keys::Symbole, true },
        { "21 symbols", inputs("8", "21"), atMost20, sad_keys::Symbole, true },
        { "99999 symbols", inputs("8", "99999"), atMost20, sad_keys::Symbole, true },
    };
    test::expectInputChecks(table, cases);
}

// Symbol counts or sets that no search box can be built from never start a run.
TEST(SadSettings, ReceivedConfigurationPassesTheDialogsChecks)
{
    const SettingsTable& table = sadSettingsTable();
    auto check = [&](const char* config) {
        // Each string is checked as four fields. An empty result means the configuration would be
        // accepted.
        return test::checkConfig(table, config, 4);
    };
    EXPECT_EQ(check("480;16;1;1;"), QString());
    EXPECT_EQ(check("300;9;0;0;"), QString());
    // 6000 seconds is 100 minutes, the dialog's upper duration limit, so this string passes with
    // 20 symbols and set 2.
    EXPECT_EQ(check("6000;20;2;1;"), QString());
    EXPECT_EQ(check("480;8;1;1;"), table.setting(sad_keys::Symbole)->belowMessage);
    EXPECT_EQ(check("480;21;1;1;"), table.setting(sad_keys::Symbole)->aboveMessage);
    // Set 3 and set −1 both get the set setting's belowMessage.
    EXPECT_EQ(check("480;16;3;1;"), table.setting(sad_keys::Symbolsatz)->belowMessage);
    EXPECT_EQ(check("480;16;-1;1;"), table.setting(sad_keys::Symbolsatz)->belowMessage);
    // A count that is no number is refused with some message.
    EXPECT_FALSE(check("480;many;1;1;").isEmpty());
}

TEST(SadSearchBox, DigitRulesForEachSize)
{
    // A fixed seed makes the 40 boxes per size the same on every run.
    SeededRandom random(5);
    for (int n : { 9, 12, 16, 18, 20 }) {
        for (int round = 0; round < 40; ++round) {
            const SadSearchBox box = GenerateSadSearchBox(n, random);
            ASSERT_EQ(int(box.size()), n);
            std::vector<int> symbols;
            for (const SadPair& p : box) {
                symbols.push_back(p.symbol);
                ASSERT_TRUE(p.digit >= 1 && p.digit <= 9);
            }
            std::sort(symbols.begin(), symbols.end());
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(symbols[std::size_t(i)], i) << "pictures 0 to N - 1, each once";
            // Positions 0 to 8: every digit once; 9 to 17: different digits again.
            const auto first = digitCounts(box, 0, 9);
            // Nine different digits among nine positions means each digit from 1 to 9 stands
            // exactly once in the first nine.
            ASSERT_EQ(first.size(), 9u);
            const auto second = digitCounts(box, 9, 18);
            for (const auto& [digit, count] : second)
                ASSERT_EQ(count, 1) << "n " << n << " digit " << digit;
            // Over the first 18 positions a digit stands at most twice, once in each block of
            // nine.
            const auto upTo18 = digitCounts(box, 0, 18);
            for (const auto& [digit, count] : upTo18)
                ASSERT_LE(count, 2);
            // With 12 pairs the second block has three positions, so exactly three digits appear
            // twice.
            if (n == 12) {
                int twice = 0;
                for (const auto& [digit, count] : upTo18)
                    twice += count == 2;
                ASSERT_EQ(twice, 3);
            }
            // From 18 pairs on, both blocks are full and each digit appears exactly twice.
            // Positions 18 and 19 of a 20-pair box are not checked here.
            if (n >= 18)
                for (int d = 1; d <= 9; ++d)
                    ASSERT_EQ(upTo18.at(d), 2) << "n " << n;
        }
    }
}

TEST(SadSearchBox, RearrangingKeepsEveryPairTogether)
{
    SeededRandom random(8);
    SadSearchBox box = GenerateSadSearchBox(16, random);
    const SadSearchBox before = box;
    bool moved = false;
    for (int round = 0; round < 5; ++round) {
        // Each of the five rearrangements must leave every symbol with its digit, and at least one
        // must change the order.
        RearrangeSadSearchBox(box, random);
        moved = moved || box != before;
        for (const SadPair& p : before)
            ASSERT_EQ(SadDigitOf(box, p.symbol), p.digit);
    }
    EXPECT_TRUE(moved);
    // The 16-pair box holds symbols 0 to 15, so looking up 19 finds nothing and gives 0.
    EXPECT_EQ(SadDigitOf(box, 19), 0) << "a symbol outside the box";
}

TEST(SadSheet, NeighboursDifferAndNumbersFollowTheirCase)
{
    // Case bounds with a chosen r.
    struct Case {
        // The case number, the pair's sum, the box size and the scripted random value fix the
        // number shown for a group. The rows pin values at the edges of each case.
        int taskCase, sum, symbols;
        float r;
        int number;
    } const cases[] = {
        { 1, 2, 16, 0.99f, 1 },
        { 1, 3, 16, 0.0f, 1 },
        { 1, 3, 16, 0.99f, 2 },
        { 1, 12, 16, 0.0f, 7 },
        { 2, 9, 16, 0.7f, 9 },
        { 3, 17, 16, 0.5f, 18 },
        { 3, 18, 16, 0.5f, 18 },
        { 3, 18, 16, 0.0f, 19 },
        { 3, 10, 9, 0.9f, 11 },
        { 3, 11, 9, 0.3f, 11 },
        { 3, 12, 9, 0.3f, 12 },
        { 3, 12, 9, 0.7f, 11 },
        { 3, 4, 16, 0.99f, 9 },
    };
    for (const Case& c : cases) {
        // ScriptedRandom hands the call the case's r as its random value, so each expected number
        // is exact.
        ScriptedRandom r({ c.r });
        EXPECT_EQ(SadGroupNumber(c.taskCase, c.sum, c.symbols, r), c.number)
            << "case " << c.taskCase << " sum " << c.sum << " r " << c.r;
    }

    SeededRandom random(6);
    for (int n : { 9, 16, 20 }) {
        const SadSearchBox box = GenerateSadSearchBox(n, random);
        const SadSheet sheet = GenerateSadSheet(box, random);
        for (int line = 0; line < SadSheet::Lines; ++line) {
            for (int pos = 1; pos < SadSheet::Positions; ++pos)
                ASSERT_NE(sheet.symbols[line][pos], sheet.symbols[line][pos - 1]);
            for (int g = 0; g < SadSheet::Groups; ++g) {
                // Group g is made of the adjacent symbols g and g + 1, so neighbouring groups
                // share a symbol.
                const int sum
                    = SadDigitOf(box, sheet.symbols[line][g]) + SadDigitOf(box, sheet.symbols[line][g + 1]);
                const int number = sheet.numbers[line][g];
                // Shown numbers stay between 1 and 21 and within 5 of the pair's sum. Every group
                // starts unanswered, at 0.
                ASSERT_TRUE(number >= 1 && number <= 21);
                ASSERT_LE(std::abs(number - sum), 5);
                ASSERT_EQ(sheet.answers[line][g], 0);
            }
        }
    }
}

TEST(SadAnswers, JudgingAndClicks)
{
    // Oval 1 answers "sum below the number", 2 answers "equal" and 3 answers "above". So 7 against
    // 9 takes 1, 9 against 9 takes 2 and 12 against 9 takes 3. An answer of 0 means no answer.
    struct Case {
        int answer, sum, number;
        SadGroupResult result;
    } const cases[] = {
        { 1, 7, 9, SadGroupResult::Right },
        { 1, 9, 9, SadGroupResult::Wrong },
        { 2, 9, 9, SadGroupResult::Right },
        { 3, 9, 9, SadGroupResult::Wrong },
        { 3, 12, 9, SadGroupResult::Right },
        { 2, 12, 9, SadGroupResult::Wrong },
        { 0, 9, 9, SadGroupResult::Unanswered },
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeSadGroup(c.answer, c.sum, c.number), c.result)
            << c.answer << " " << c.sum << " " << c.number;

    SeededRandom random(4);
    SadRun run(16, false);
    run.start(random);
    EXPECT_TRUE(run.clickOval(1, 3, 1));
    EXPECT_EQ(run.sheet().answers[0][2], 1);
    EXPECT_TRUE(run.clickOval(1, 3, 2)); // the middle one: only it stays filled
    EXPECT_EQ(run.sheet().answers[0][2], 2);
    EXPECT_TRUE(run.clickOval(1, 3, 2)); // clicked again: the group is empty
    EXPECT_EQ(run.sheet().answers[0][2], 0);
    EXPECT_FALSE(run.clickOval(2, 1, 1)) << "only the current line takes clicks";
}

TEST(SadLines, ChangeOnThe101stTickAndNewSheetAfterLine8)
{
    SeededRandom random(10);
    SadRun run(16, false);
    run.start(random);
    const SadSearchBox firstBox = run.searchBox();
    // Line 1 all right, line 2 left empty.
    for (int g = 1; g <= 8; ++g) {
        const int sum = run.groupSum(1, g);
        const int number = run.sheet().numbers[0][std::size_t(g - 1)];
        run.clickOval(1, g, sum < number ? 1 : sum == number ? 2 : 3);
    }
    // tick returns true only on the 101st call, the line change. zeilenTakt is then back at 0.
    for (int tick = 1; tick <= 100; ++tick)
        ASSERT_FALSE(run.tick()) << tick;
    ASSERT_TRUE(run.tick()) << "the 101st tick";
    EXPECT_EQ(run.zeilenTakt(), 0);
    // The line is scored before nextLine is called. Scoring and moving on are separate steps.
    run.scoreCurrentLine();
    EXPECT_EQ(run.anzahlRichtig(), 8);
    EXPECT_EQ(run.nextLine(random), SadRun::Change::NextLine);
    EXPECT_EQ(run.aktuelleZeile(), 2);
    EXPECT_EQ(run.searchBox(), firstBox) << "no rearranging when it is off";
    EXPECT_FALSE(run.clickOval(1, 1, 1)) << "a scored line takes no more clicks";
    for (int line = 2; line <= 8; ++line) {
        for (int tick = 0; tick < 100; ++tick)
            ASSERT_FALSE(run.tick());
        ASSERT_TRUE(run.tick());
        run.scoreCurrentLine();
        const SadRun::Change change = run.nextLine(random);
        EXPECT_EQ(change, line == 8 ? SadRun::Change::NewSheet : SadRun::Change::NextLine);
        if (line < 8)
            EXPECT_EQ(run.searchBox(), firstBox);
    }
    EXPECT_EQ(run.anzahlNichtBearbeitet(), 56);
    EXPECT_EQ(run.anzahlFalsch(), 0);
    EXPECT_EQ(run.aktuelleZeile(), 1);
    EXPECT_EQ(run.sheetsBuilt(), 2);
    EXPECT_NE(run.searchBox(), firstBox) << "a new sheet brings a new search box";
    for (const auto& line : run.sheet().answers)
        for (int answer : line)
            ASSERT_EQ(answer, 0);

    // Rearranging on: within a sheet the pairs move, their digits stay.
    SadRun moving(20, true);
    moving.start(random);
    const SadSearchBox start = moving.searchBox();
    moving.nextLine(random);
    EXPECT_NE(moving.searchBox(), start);
    for (const SadPair& p : start)
        EXPECT_EQ(SadDigitOf(moving.searchBox(), p.symbol), p.digit);
}

TEST(SadScoring, WorkedExampleAndEdgeCases)
{
    // The score uses 100 right, 10 wrong and 18 unanswered with 16 symbols. Wrong is raised by
    // half the unanswered: 10 + 18 / 2 = 19. Lines are (100 + 19 + 18) / 8 = 137 / 8 = 17.125.
    const SadScore score = ScoreSad(100, 10, 18, 16);
    EXPECT_EQ(score.wrong, 19);
    EXPECT_DOUBLE_EQ(score.lines, 17.125);
    const RunOutcome outcome = SadOutcome(score, 480, 480);
    // The overall result is right over right plus raised wrong: 100 / 119 = 84.03 %, shown rounded
    // as "84 %".
    EXPECT_EQ(outcome.overallText, QStringLiteral("84 %"));
    // The details are: lines; answered per line, (100 + 19) / 17.125 = 6.95, shown as 6.9 and as
    // 86.9 % of 8; then right, wrong and unanswered, each as a share of 137: 73 %, 13.9 % and 13.1
    // %.
    EXPECT_EQ(outcome.details,
        (QStringList { QStringLiteral("17.125"), QStringLiteral("6.9  (86.9 %)"),
            QStringLiteral("100  (73 %)"), QStringLiteral("19  (13.9 %)"), QStringLiteral("18  (13.1 %)") }));
    // The message carries the first argument 9, the seconds, the unrounded percent and the
    // details, joined by '|'.
    EXPECT_EQ(ParticipantResultMessage(9, outcome),
        QStringLiteral(
            "0003:9;480;84.0336134453782;17.125|6.9  (86.9 %)|100  (73 %)|19  (13.9 %)|18  (13.1 %)|"));

    // With 12 symbols the same counts give the same details but 57.1 % overall, about 0.68 of the
    // 84.03 %.
    const RunOutcome twelve = SadOutcome(ScoreSad(100, 10, 18, 12), 480, 480);
    EXPECT_EQ(twelve.overallText, QStringLiteral("57.1 %"));
    EXPECT_EQ(twelve.details, outcome.details);

    // With every count at zero the score still yields 0 % overall and the detail texts listed, not
    // a failure.
    const RunOutcome nothing = SadOutcome(ScoreSad(0, 0, 0, 16), 20, 480);
    EXPECT_EQ(nothing.percent, 0);
    EXPECT_EQ(nothing.overallText, QStringLiteral("0 %"));
    EXPECT_EQ(nothing.details,
        (QStringList { QStringLiteral("0.125"), QStringLiteral("8  (100 %)"), QStringLiteral("0  (0 %)"),
            QStringLiteral("1  (100 %)"), QStringLiteral("0  (0 %)") }));

    // Raising rounds half to even: 2 + 3 / 2 = 3.5 becomes 4, and 1 + 3 / 2 = 2.5 becomes 2.
    EXPECT_EQ(ScoreSad(3, 2, 3, 16).wrong, 4) << "3.5 rounds to 4";
    const SadScore even = ScoreSad(4, 1, 3, 16);
    EXPECT_EQ(even.wrong, 2) << "2.5 rounds to 2";
    // With 4 right and 2 wrong, 4 / 6 shows as 66.7 %.
    EXPECT_EQ(PercentText(even.overall), QStringLiteral("66.7 %"));
    EXPECT_EQ(ScoreSad(0, 0, 8, 16).wrong, 4) << "an empty line adds 4 wrong";
    // The difficulty factor is 0.46 at 9 symbols and 1.0 at 20. Below 9 symbols the overall result
    // is 0 whatever the answers.
    EXPECT_DOUBLE_EQ(SadDifficultyFactor(9), 0.46);
    EXPECT_DOUBLE_EQ(SadDifficultyFactor(20), 1.0);
    EXPECT_EQ(ScoreSad(8, 0, 0, 8).overall, 0) << "below 9 symbols";
}
