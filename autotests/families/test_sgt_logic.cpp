// The symbols memory test's logic: settings table and configuration string, the dialog's
// and the participant's checks, the kinds of a round, the round levels, the planted
// matches and the answers, and the scoring with its texts.
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/sgt/SgtRun.h"
#include "families/sgt/SgtScoring.h"
#include "families/sgt/SgtSettings.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace cv;

namespace {

// Builds a full set of dialog inputs in which only the test duration must be given. The level 3 to
// 5 flags, Random and Increase are fixed, so each case varies only the duration, symbols per
// round, kinds, display time, answer time or the level-2 flag. inputs("8") is the dialog's default
// state.
DialogInputs inputs(const char* dauer, const char* perRun = "30", const char* kinds = "12",
    const char* display = "1", const char* input = "2", const char* back2 = "1")
{
    return { { sgt_keys::Duration, QString::fromLatin1(dauer) }, { sgt_keys::Back2, QString::fromLatin1(back2) },
        { sgt_keys::Back3, QStringLiteral("0") }, { sgt_keys::Back4, QStringLiteral("0") },
        { sgt_keys::Back5, QStringLiteral("0") }, { sgt_keys::Random, QStringLiteral("1") },
        { sgt_keys::Increase, QStringLiteral("0") }, { sgt_keys::SymbolsPerRun, QString::fromLatin1(perRun) },
        { sgt_keys::NumberOfSymbols, QString::fromLatin1(kinds) },
        { sgt_keys::DisplayDuration, QString::fromLatin1(display) },
        { sgt_keys::InputDuration, QString::fromLatin1(input) } };
}

} // namespace

TEST(SgtSettings, DefaultsFlagsAndConfigurationString)
{
    const SettingsTable& table = sgtSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    // Only the symbols-per-round key is written before the first load, and its stored 9 is checked
    // at the end, after the reloads in the flag loop.
    ini.write(QStringLiteral("SGT"), sgt_keys::SymbolsPerRun, QStringLiteral("9"));
    SettingValues values(table);
    table.load(ini, values);
    // The defaults leave both mode flags off; the dialog then selects the random choice.
    EXPECT_EQ(table.configString(values), QStringLiteral("480;1;0;0;0;0;0;30;12;1;2;"));

    // A flag is on exactly when it reads as the number 1.
    ini.write(QStringLiteral("SGT"), sgt_keys::Duration, QStringLiteral("600"));
    // Each stored text is loaded in turn into the same values. -1 and 2 are nonzero and x does not
    // parse as a number, yet all three read as off, so neither nonzero nor an unparsable text
    // turns the flag on.
    for (const auto& [stored, on] : std::vector<std::pair<const char*, bool>> {
             { "1", true }, { "-1", false }, { "2", false }, { "0", false }, { "x", false } }) {
        ini.write(QStringLiteral("SGT"), sgt_keys::Back3, QString::fromLatin1(stored));
        table.load(ini, values);
        EXPECT_EQ(values.flag(sgt_keys::Back3), on) << stored;
    }
    EXPECT_EQ(values.number(sgt_keys::SymbolsPerRun), 9);

    // The eleven fields lack the empty twelfth that splitting a string ending in ';' would give.
    // configString puts the final semicolon back, and the display time 0.5 comes back unrounded.
    table.applyConfigFields(QStringLiteral("600;0;1;1;0;0;1;40;8;0.5;1.5").split(QLatin1Char(';')), values);
    EXPECT_EQ(table.configString(values), QStringLiteral("600;0;1;1;0;0;1;40;8;0.5;1.5;"));
    EXPECT_FLOAT_EQ(values.real(sgt_keys::DisplayDuration), 0.5f);
}

// Each case names the field the dialog must report and the message it must show. An empty field
// gives the input-something message before any range is checked. In "empty symbols first" four
// fields are empty and symbols per round is reported, so it is checked ahead of kinds, display and
// answer time. "no level" clears the only set level flag and is reported on the level-2 field.
TEST(SgtSettings, DialogChecksInOrder)
{
    const QString nothing = QStringLiteral("You have to input something.");
    const QString duration = QStringLiteral("The test duration must be between 1 and 120 minutes.");
    const QString perRound = QStringLiteral("The number of symbols per round must be between 6 and 10000.");
    const QString kinds = QStringLiteral("The number of different symbols per round must be between 2 and 15.");
    const QString display = QStringLiteral("The display duration of the symbols must be between 0.2 and 60 seconds.");
    const QString input = QStringLiteral("The maximal input time must be between 0.2 and 60 seconds.");
    // The two limit rows put each field at or next to its bounds and must pass with no message.
    // Each later row steps just outside one bound, as 5 and 10001 do for the range 6 to 10000
    // symbols per round.
    const std::vector<test::InputCheckCase> cases = {
        { "defaults", inputs("8"), {}, {} },
        { "limits", inputs("120", "10000", "15", "0.2", "60.5"), {}, {} },
        { "low limits", inputs("1", "6", "2", "60", "0.2"), {}, {} },
        { "empty duration", inputs(""), nothing, sgt_keys::Duration, false },
        { "empty symbols first", inputs("8", "", "", "", ""), nothing, sgt_keys::SymbolsPerRun, false },
        { "empty display", inputs("8", "30", "12", "", "2"), nothing, sgt_keys::DisplayDuration, false },
        { "no level", inputs("8", "30", "12", "1", "2", "0"), nothing, sgt_keys::Back2, false },
        { "0 minutes", inputs("0"), duration, sgt_keys::Duration, true },
        { "121 minutes", inputs("121"), duration, sgt_keys::Duration, true },
        { "99999 minutes", inputs("99999"), duration, sgt_keys::Duration, true },
        { "5 per round", inputs("8", "5"), perRound, sgt_keys::SymbolsPerRun, true },
        { "10001 per round", inputs("8", "10001"), perRound, sgt_keys::SymbolsPerRun, true },
        { "16 kinds", inputs("8", "30", "16"), kinds, sgt_keys::NumberOfSymbols, true },
        { "1 kind", inputs("8", "30", "1"), kinds, sgt_keys::NumberOfSymbols, true },
        { "display 0.1", inputs("8", "30", "12", "0.1"), display, sgt_keys::DisplayDuration, true },
        { "display 60.6", inputs("8", "30", "12", "60.6"), display, sgt_keys::DisplayDuration, true },
        { "answer 0 s", inputs("8", "30", "12", "1", "0"), input, sgt_keys::InputDuration, true },
        { "answer 500 s", inputs("8", "30", "12", "1", "500"), input, sgt_keys::InputDuration, true },
    };
    test::expectInputChecks(sgtSettingsTable(), cases);
}

// Configurations that would make the generator loop or never close an answer window are
// refused before a participant's run starts.
TEST(SgtSettings, ReceivedConfigurationPassesTheDialogsChecks)
{
    const SettingsTable& table = sgtSettingsTable();
    // checkConfig gets the table, a configuration string and the count 11, and returns an empty
    // text when the string passes. The last case, with only ten fields, is refused.
    auto check = [&](const char* config) { return test::checkConfig(table, config, 11); };
    EXPECT_EQ(check("480;1;0;0;0;1;0;30;12;1;2;"), QString());
    EXPECT_EQ(check("600;0;1;1;0;0;1;40;8;0.5;1.5;"), QString());
    // There are 5 forms times 3 colours, giving 15 distinct pairs, so a round of 16 different
    // kinds could not be drawn.
    EXPECT_FALSE(check("480;1;0;0;0;1;0;30;16;1;2;").isEmpty()) << "16 kinds of 15";
    EXPECT_FALSE(check("480;1;0;0;0;1;0;0;12;1;2;").isEmpty()) << "no symbol per round";
    EXPECT_FALSE(check("480;0;0;0;0;1;0;30;12;1;2;").isEmpty()) << "no level";
    EXPECT_FALSE(check("480;1;0;0;0;1;0;30;12;1;0;").isEmpty()) << "answer time 0";
    EXPECT_FALSE(check("480;1;0;0;0;1;0;30;12;1;").isEmpty()) << "a field missing";
}

// Forms run 0 to 4 and colours 0 to 2, giving 15 pairs, so a count of 15 must use every pair. A
// set as large as the count proves that no pair repeats within a round. Every draw comes from one
// seeded source, so the 600 rounds are the same on every run.
TEST(SgtRun, KindsOfARoundAreDifferentPairs)
{
    SeededRandom random(7);
    for (int count : { 2, 12, 15 }) {
        for (int round = 0; round < 200; ++round) {
            const std::vector<SgtSymbol> kinds = DrawSgtKinds(count, random);
            ASSERT_EQ(int(kinds.size()), count);
            std::set<std::pair<int, int>> seen;
            for (const SgtSymbol& k : kinds) {
                ASSERT_TRUE(k.form >= 0 && k.form <= 4 && k.colour >= 0 && k.colour <= 2);
                seen.insert({ k.form, k.colour });
            }
            ASSERT_EQ(int(seen.size()), count);
        }
    }
}

// SgtRoundLevel takes the level flags, the run's progress as a fraction, the current level and the
// random source. Flag index i means i + 2 back, so index 2 is level 4. Without random choice the
// used levels split the progress into equal parts: with 3, 4 and 5 used, 0.33329 still gives 3
// while 0.3333 already gives 4.
TEST(SgtRun, RoundLevels)
{
    SeededRandom random(3);
    auto levels = [](std::array<bool, 4> used, bool randomChoice) { return SgtLevels { used, randomChoice }; };
    // One level: always that one, in either mode.
    for (double p : { 0.0, 0.9 }) {
        EXPECT_EQ(SgtRoundLevel(levels({ false, false, true, false }, false), p, 0, random), 4);
        EXPECT_EQ(SgtRoundLevel(levels({ false, false, true, false }, true), p, 0, random), 4);
    }
    // Increase with 2 and 4: the half of the run is the boundary.
    EXPECT_EQ(SgtRoundLevel(levels({ true, false, true, false }, false), 0.4999, 0, random), 2);
    EXPECT_EQ(SgtRoundLevel(levels({ true, false, true, false }, false), 0.5, 0, random), 4);
    // 3, 4 and 5: the constants 0.3333 and 0.6666.
    const SgtLevels three = levels({ false, true, true, true }, false);
    EXPECT_EQ(SgtRoundLevel(three, 0.33329, 0, random), 3);
    EXPECT_EQ(SgtRoundLevel(three, 0.3333, 0, random), 4);
    EXPECT_EQ(SgtRoundLevel(three, 0.6666, 0, random), 5);
    // All four by quarters.
    const SgtLevels all = levels({ true, true, true, true }, false);
    EXPECT_EQ(SgtRoundLevel(all, 0.24, 0, random), 2);
    EXPECT_EQ(SgtRoundLevel(all, 0.25, 0, random), 3);
    EXPECT_EQ(SgtRoundLevel(all, 0.5, 0, random), 4);
    EXPECT_EQ(SgtRoundLevel(all, 0.75, 0, random), 5);
    // Random among the used levels only.
    std::set<int> seen;
    // Over 500 draws with only levels 2 and 5 set, both turn up and 3 and 4 never do.
    for (int i = 0; i < 500; ++i)
        seen.insert(SgtRoundLevel(levels({ true, false, false, true }, true), 0.1, 0, random));
    EXPECT_EQ(seen, (std::set<int> { 2, 5 }));
    // None used: the level stays.
    EXPECT_EQ(SgtRoundLevel(levels({ false, false, false, false }, false), 0.1, 3, random), 3);
}

// Each level runs alone for 400 rounds of 30 symbols. The position is read before the round may
// start and the symbol is drawn, so p is the position of the symbol just added. At level 2 there
// are 400 × 28 = 11200 answer windows, and about a quarter of them must hold a planted match.
TEST(SgtRun, PlantedMatchesAndAnswerWindowsOfEachRound)
{
    SeededRandom random(2026);
    for (int level = 2; level <= 5; ++level) {
        std::array<bool, 4> used {};
        used[std::size_t(level - 2)] = true;
        SgtRun run(30, 12, SgtLevels { used, false });
        int answerWindows = 0;
        int planted = 0;
        for (int i = 0; i < 30 * 400; ++i) {
            const int p = run.position();
            if (run.roundStarts())
                run.startRound(0.0, random);
            run.nextSymbol(random);
            // This is the index of the newest symbol in the whole run's sequence, which planted()
            // is indexed by as well.
            const std::size_t at = run.sequence().size() - 1;
            ASSERT_EQ(run.answerDue(), p >= level) << "position " << p;
            if (p < level) {
                ASSERT_FALSE(run.planted()[at]) << "nothing to compare with";
                continue;
            }
            ++answerWindows;
            // A symbol equals the one n places back exactly when it was planted.
            ASSERT_EQ(run.isMatch(), bool(run.planted()[at]));
            planted += run.planted()[at];
        }
        EXPECT_EQ(answerWindows, 400 * (30 - level));
        EXPECT_NEAR(double(planted) / answerWindows, 0.25, 0.015) << level << " back";
        EXPECT_EQ(run.levelsUsed()[std::size_t(level - 2)], true);
    }

    // Six per round at level 5: only the sixth symbol of each round is answered.
    SgtRun six(6, 2, SgtLevels { { false, false, false, true }, false });
    std::vector<bool> due;
    for (int i = 0; i < 12; ++i) {
        if (six.roundStarts())
            six.startRound(0, random);
        six.nextSymbol(random);
        due.push_back(six.answerDue());
    }
    EXPECT_EQ(due, (std::vector<bool> { false, false, false, false, false, true, false, false, false, false, false,
                       true }));
}

// SgtLevels {} sets no level and no random choice. The loop runs until at least one match window
// and one other window have been answered. Each call counts on its own: a second, contrary answer
// in a match window counts wrong, and noAnswer counts none even after answers. So right = matches
// + others, wrong = matches, and none equals the number of windows.
TEST(SgtRun, AnswersAreJudgedAgainstTheSymbolNBack)
{
    SeededRandom random(11);
    SgtRun run(30, 12, SgtLevels {});
    run.startRound(0, random);
    int matches = 0;
    int others = 0;
    while (matches == 0 || others == 0) {
        run.nextSymbol(random);
        if (!run.answerDue())
            continue;
        if (run.isMatch()) {
            run.answer(true); // right
            run.answer(false); // wrong
            ++matches;
        } else {
            run.answer(false); // right
            ++others;
        }
        run.noAnswer();
    }
    EXPECT_EQ(run.right(), matches + others);
    EXPECT_EQ(run.wrong(), matches);
    EXPECT_EQ(run.none(), matches + others);
}

TEST(SgtScoring, WorkedTableAndMessage)
{
    // The arguments are the right, wrong and unanswered counts, the level flags, then the display
    // and answer times, which default to 1 and 2.
    auto counts = [](int r, int f, int k, std::array<bool, 4> levels, float d = 1, float a = 2) {
        return SgtCounts { r, f, k, levels, d, a };
    };
    // Texts show at most two decimals with trailing zeros dropped: 34.272 becomes "34.27 %" and
    // 42.5 stays "42.5 %". Adding level 3 to the first row's counts lowers 50 to 42.5, and a row
    // with no windows at all gives 0.
    struct Case {
        SgtCounts counts;
        double result;
        const char* text;
    } const cases[] = {
        { counts(20, 5, 3, { true, false, false, false }), 50, "50 %" },
        { counts(20, 5, 3, { true, true, false, false }), 42.5, "42.5 %" },
        { counts(30, 10, 0, { false, false, true, false }), 75, "75 %" },
        { counts(30, 10, 0, { true, true, true, true }, 1.5f, 3), 34.272, "34.27 %" },
        { counts(40, 0, 0, { false, false, false, true }, 0.5f, 0.5f), 100, "100 %" },
        { counts(0, 0, 0, { true, true, true, true }, 0.5f, 0.5f), 0, "0 %" },
    };
    for (const Case& c : cases) {
        const RunOutcome outcome = SgtOutcome(c.counts, 100, 480, false);
        EXPECT_NEAR(outcome.percent, c.result, 1e-9) << c.text;
        EXPECT_EQ(outcome.overallText, QString::fromLatin1(c.text));
    }
    // Each count is shown with its share of all windows to two decimals: 20, 5 and 3 of 28 are
    // 71.43, 17.86 and 10.71 percent.
    EXPECT_EQ(SgtWindowDetails(cases[0].counts),
        (QStringList { QStringLiteral("20 (71.43 %)"), QStringLiteral("5 (17.86 %)"), QStringLiteral("3 (10.71 %)") }));
    // With no windows every share is 0, written "0%" without a space in the window details but "0
    // %" in the message details.
    EXPECT_EQ(SgtWindowDetails(cases[5].counts),
        (QStringList { QStringLiteral("0 (0%)"), QStringLiteral("0 (0%)"), QStringLiteral("0 (0%)") }));
    EXPECT_EQ(SgtMessageDetails(cases[5].counts),
        (QStringList { QStringLiteral("0 (0 %)"), QStringLiteral("0 (0 %)"), QStringLiteral("0 (0 %)") }));
    // The participant message starts with 0003, then participant 19, 480 and the overall 50. The
    // three details follow, rounded to whole percents and each closed by a bar.
    EXPECT_EQ(ParticipantResultMessage(19, SgtOutcome(cases[0].counts, 480, 480, true)),
        QStringLiteral("0003:19;480;50;20 (71 %)|5 (18 %)|3 (11 %)|"));
}

TEST(SgtScoring, TimeFactorsAtTheirBounds)
{
    // Each pair of values straddles a step: display 1.25 still gives 0.9 while 1.26 gives 0.8, and
    // input 2.0 gives 1.0 while 2.1 gives 0.9. In both tables longer times give smaller factors.
    EXPECT_DOUBLE_EQ(SgtDisplayFactor(0.9f), 1.1);
    EXPECT_DOUBLE_EQ(SgtDisplayFactor(1.0f), 1.0);
    EXPECT_DOUBLE_EQ(SgtDisplayFactor(1.25f), 0.9);
    EXPECT_DOUBLE_EQ(SgtDisplayFactor(1.26f), 0.8);
    EXPECT_DOUBLE_EQ(SgtDisplayFactor(2.0f), 0.6);
    EXPECT_DOUBLE_EQ(SgtDisplayFactor(2.1f), 0.5);
    EXPECT_DOUBLE_EQ(SgtInputFactor(0.5f), 1.3);
    EXPECT_DOUBLE_EQ(SgtInputFactor(2.0f), 1.0);
    EXPECT_DOUBLE_EQ(SgtInputFactor(2.1f), 0.9);
    EXPECT_DOUBLE_EQ(SgtInputFactor(3.6f), 0.6);
}
