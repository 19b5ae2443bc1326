// The visual memory test's logic: settings table and configuration checks, the rounds
// with their items, questions and typed answers, and scoring.
#include "SettingsCheckCases.h"
#include "families/vim/VimRounds.h"
#include "families/vim/VimScoring.h"
#include "families/vim/VimSettings.h"

#include "core/Random.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace cv;

// The pairs sit on both sides of each band edge the table pins down: 30 s still gives 1 but 31 s
// gives 0.8, 35 and 36 give 0.8 and 0.6, 45 and 46 give 0.4 and 0.2, 50 and 51 give 0.2 and 0, so
// moving any edge by one second fails a case.
TEST(VimScoring, SpeedFactorByTimePerRound)
{
    const std::pair<int, double> cases[] = { { 20, 1 }, { 30, 1 }, { 31, 0.8 }, { 35, 0.8 }, { 36, 0.6 },
        { 40, 0.6 }, { 45, 0.4 }, { 46, 0.2 }, { 50, 0.2 }, { 51, 0 }, { 60, 0 } };
    for (const auto& [seconds, factor] : cases)
        EXPECT_DOUBLE_EQ(VimSpeedFactor(seconds), factor) << seconds;
    // 60 s per round scores nothing, whatever the answers.
    EXPECT_EQ(ScoreVim(40, 0, 0, 60).overall, 0);
}

TEST(VimScoring, ExamplesDetailsAndMessage)
{
    // In these examples the first count's share of all counts, times the speed factor, gives the
    // overall result: 30 of 30 + 10 + 10 = 50 is 60 %, and 30 s per round has factor 1, so the
    // overall result is 60.
    const VimScore full = ScoreVim(30, 10, 10, 30);
    EXPECT_DOUBLE_EQ(full.overall, 60);
    // The detail part shows 480 seconds as "8 min.", then the seconds per round, the next argument
    // (2) as it stands, and each count with its share of the 50.
    EXPECT_EQ(ParticipantResultMessage(16, VimOutcome(full, 480, 480, 30, 2)),
        QStringLiteral("0003:16;480;60;8 min.|30 sec.|2|30 (60 %)|10 (20 %)|10 (20 %)|"));

    const VimScore none = ScoreVim(0, 0, 0, 20);
    EXPECT_EQ(none.overall, 0);
    // With every count at zero each share comes out as 0 %. The 150 seconds show as "2 min." and
    // 479 as "7 min.", so whole minutes are rounded down.
    EXPECT_EQ(VimDetails(none, 150, 20, 0),
        QString::fromLatin1("2 min.;20 sec.;0;0 (0 %);0 (0 %);0 (0 %)").split(QLatin1Char(';')));
    EXPECT_EQ(VimDetails(none, 479, 20, 0).first(), QStringLiteral("7 min."));

    const VimScore third = ScoreVim(1, 2, 0, 20);
    // The booked seconds (150) and the 480 in the message are separate arguments. The shown text
    // rounds 1/3 to one decimal, while the message carries the full value.
    const RunOutcome outcome = VimOutcome(third, 150, 480, 20, 0);
    EXPECT_EQ(outcome.overallText, QStringLiteral("33.3 %"));
    EXPECT_EQ(outcome.bookedSeconds, 150);
    EXPECT_TRUE(ParticipantResultMessage(16, outcome).startsWith(QStringLiteral("0003:16;480;33.3333333333333;")));
}

// ---------------------------------------------------------------------------------------
// Settings


TEST(VimSettings, DefaultsScoreInFullAndStoredValuesAreRead)
{
    const SettingsTable& table = vimSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    // Without a duration every default applies and nothing else is read.
    ini.write(QStringLiteral("ViM"), vim_keys::Speed, QStringLiteral("45"));
    table.load(ini, values);
    // Only the speed was written, so it is not read: 30 is the default speed, and it gives factor
    // 1 where 45 would give 0.4.
    EXPECT_EQ(table.configString(values), QStringLiteral("480;30;0;0;"));
    EXPECT_DOUBLE_EQ(VimSpeedFactor(values.number(vim_keys::Speed)), 1.0);

    // Once a duration is stored, every key is read, including the speed of 45 written before.
    ini.write(QStringLiteral("ViM"), vim_keys::Duration, QStringLiteral("600"));
    ini.write(QStringLiteral("ViM"), vim_keys::ImageTypes, QStringLiteral("7"));
    ini.write(QStringLiteral("ViM"), vim_keys::Level, QStringLiteral("3"));
    table.load(ini, values);
    EXPECT_EQ(table.configString(values), QStringLiteral("600;45;7;3;"));
}

TEST(VimSettings, FreeEntriesShareOneMessage)
{
    const QString bad = VimInvalidInputMessage();
    EXPECT_EQ(bad, QStringLiteral("At least one input is invalid."));
    const QString d = vim_keys::Duration;
    const QString s = vim_keys::Speed;
    // Builds the dialog's box texts from key and text pairs; boxes left out of a case are not in
    // the inputs.
    auto in = [](std::initializer_list<std::pair<QString, const char*>> boxes) {
        DialogInputs inputs;
        for (const auto& [key, text] : boxes)
            inputs[key] = QString::fromLatin1(text);
        return inputs;
    };
    // Each case has a label, the typed boxes, the expected message and the key of the box it
    // blames; an empty message means the input is accepted. 546 minutes is 32760 s, the same value
    // as the largest configuration accepted below, while 547 minutes is 32820 s and is refused.
    test::expectInputChecks(vimSettingsTable(),
        {
            { "fixed choices only", in({ { vim_keys::ImageTypes, "0" }, { vim_keys::Level, "0" } }), {}, {} },
            { "free 5 minutes, 60 s", in({ { d, "5" }, { s, "60" } }), {}, {} },
            { "longest free duration", in({ { d, "546" } }), {}, {} },
            { "0 minutes", in({ { d, "0" } }), bad, d },
            { "too long for the clock", in({ { d, "547" } }), bad, d },
            { "far too long", in({ { d, "99999" } }), bad, d },
            { "fraction", in({ { d, "1.5" } }), bad, d },
            { "negative", in({ { d, "-3" } }), bad, d },
            { "blank inside", in({ { d, "1 0" } }), bad, d },
            { "0 seconds", in({ { s, "0" } }), bad, s },
            { "61 seconds", in({ { s, "61" } }), bad, s },
        });
}

TEST(VimSettings, ReceivedConfigurationOutsideTheDialogsRangesIsRefused)
{
    const SettingsTable& table = vimSettingsTable();
    auto check = [&](const char* config) { return test::checkConfig(table, config, 4); };
    // The fields are duration in seconds, speed, image types and level. These strings cover the
    // edges: 120 s, speed 1 and 60, types 0 to 2 and level 0 to 6.
    for (const char* valid : { "480;60;0;0;", "120;20;2;6;", "32760;1;1;1;" })
        EXPECT_TRUE(check(valid).isEmpty()) << valid;
    // Refused: 30 s (under a minute), 40000 s, speeds 0 and 61, types 3, levels 7 and -1, a field
    // that is not a number, and a string one field short.
    for (const char* invalid : { "30;30;0;0;", "40000;30;0;0;", "480;0;0;0;", "480;61;0;0;", "480;30;3;0;",
             "480;30;0;7;", "480;30;0;-1;", "480;x;0;0;", "480;30;0;" })
        EXPECT_FALSE(check(invalid).isEmpty()) << invalid;
}

// ---------------------------------------------------------------------------------------
// Rounds

namespace {

bool isLetters(const VimPicture& p)
{
    // Used to tell the letter row from the other row, which holds symbols or stored pictures.
    return p.typ == 1 && p.text.size() == 2 && p.text.at(0) >= QLatin1Char('A') && p.text.at(1) <= QLatin1Char('Z');
}

// Types the keys of `keys` ('R' Return, 'B' Backspace, '.' clear) into the run.
void type(VimRun& run, const char* keys)
{
    // Only 'R' and 'B' are mapped to special keys. Digits and '.' reach Taste as plain characters,
    // so '.' clears only because the run handles that character.
    for (const char* k = keys; *k; ++k) {
        if (*k == 'R')
            run.Taste(VimConfirm);
        else if (*k == 'B')
            run.Taste(VimBack);
        else
            run.Taste(QLatin1Char(*k));
    }
}

QString number(const VimRun& run, int box)
{
    // The remembered number of the item asked in a box, as text, so a test can type the right
    // answer.
    return QString::number(run.history()[std::size_t(run.abfrageIndex(box))].number);
}

} // namespace

TEST(VimRounds, TwoRoundsOfFourNewItemsThenTwoNewItemsAndTwoQuestions)
{
    SeededRandom random(7);
    VimRun run(0, 0, random);
    for (int round = 1; round <= 2; ++round) {
        // Each of the first two rounds adds four items and asks nothing, so antwortstatus stays 0.
        run.nextRound();
        EXPECT_EQ(run.antwortstatus(), 0);
        EXPECT_EQ(int(run.history().size()), 4 * round);
        // One row letters, the other symbols or stored pictures.
        const bool topLetters = isLetters(run.box(0).picture);
        EXPECT_EQ(isLetters(run.box(2).picture), topLetters);
        EXPECT_NE(isLetters(run.box(1).picture), topLetters);
        EXPECT_EQ(isLetters(run.box(3).picture), !topLetters);
        for (int b = 0; b < 4; ++b) {
            const int n = run.box(b).numberText.toInt();
            EXPECT_TRUE(n >= 10 && n <= 99) << n;
        }
    }
    // Keys before the first questions change nothing.
    type(run, "12R");
    EXPECT_EQ(run.anzahlFalsch() + run.anzahlRichtig(), 0);

    // Here endRound brings on round 3. Two new items fill boxes 0 and 1, one letters and one not,
    // which makes 8 + 2 = 10 items in the history, and boxes 2 and 3 ask for older items.
    run.endRound();
    EXPECT_EQ(run.history().size(), 10u);
    EXPECT_EQ(run.antwortstatus(), 1);
    EXPECT_NE(isLetters(run.box(0).picture), isLetters(run.box(1).picture));
    for (int q = 2; q <= 3; ++q) {
        EXPECT_EQ(run.box(q).numberText, QStringLiteral("?"));
        const VimItem& asked = run.history()[std::size_t(run.abfrageIndex(q))];
        EXPECT_EQ(run.box(q).picture, asked.picture);
        EXPECT_TRUE(asked.abgefragt);
    }
}

TEST(VimRounds, QuestionsAskEachItemOnceAndNeverTheRoundsOwnItems)
{
    // For every level, 300 rounds are run, and across them no item index is asked twice.
    for (int level = 0; level <= 6; ++level) {
        SeededRandom random(100 + level);
        VimRun run(0, level, random);
        std::set<int> asked;
        for (int round = 1; round <= 300; ++round) {
            run.nextRound();
            // The first two rounds ask nothing, so abfrageIndex names no item there.
            if (round <= 2)
                continue;
            const int n = int(run.history().size());
            for (int q = 2; q <= 3; ++q) {
                const int k = run.abfrageIndex(q);
                ASSERT_GE(k, 0) << level << " " << round;
                EXPECT_TRUE(asked.insert(k).second) << "asked twice: " << k;
                // The upper end of the range: never the round's two new items.
                EXPECT_LE(k, n - q - std::max(1, level)) << level;
            }
        }
    }
}

TEST(VimRounds, NewItemsDoNotRepeatRecentOnesAndFollowThePictureKinds)
{
    // Image-type settings 0, 1, 2 and 5 are each run for 400 rounds to check which picture kinds
    // appear.
    for (int types : { 0, 1, 2, 5 }) {
        SeededRandom random(31 + types);
        VimRun run(types, 0, random);
        for (int round = 0; round < 400; ++round)
            run.nextRound();
        const auto& h = run.history();
        int symbols = 0;
        int stored = 0;
        for (std::size_t i = 0; i < h.size(); ++i) {
            const VimPicture& p = h[i].picture;
            symbols += p.typ >= 2;
            stored += p.typ == 0;
            // Each item is compared with up to the 50 items before it; near the start the window
            // begins at index 0.
            for (std::size_t j = i >= 50 ? i - 50 : 0; j < i; ++j) {
                const VimPicture& o = h[j].picture;
                if (p.typ == 1)
                    EXPECT_NE(p.text, o.text) << i << " " << j;
                if (p.typ == 0)
                    EXPECT_NE(p.grafikIndex, o.grafikIndex) << i << " " << j;
                // Symbols only need to differ in typ, colour or orientation from the 20 items
                // before them.
                if (p.typ >= 2 && i - j <= 20)
                    EXPECT_FALSE(p.typ == o.typ && p.farbe == o.farbe && p.ausrichtung == o.ausrichtung) << i << " " << j;
            }
            if (p.typ >= 2) {
                EXPECT_TRUE(std::find(VimColours.begin(), VimColours.end(), p.farbe.toInt()) != VimColours.end());
                EXPECT_TRUE(p.typ <= 17 && p.ausrichtung >= 0 && p.ausrichtung <= 3);
            }
            // Stored picture 0 only as the first item: later ones always see a 0 index.
            if (i > 0 && p.typ == 0)
                EXPECT_NE(p.grafikIndex, 0);
        }
        // Stored pictures are missing exactly under settings 1 and 5, and symbols exactly under
        // setting 2.
        EXPECT_EQ(stored == 0, types == 1 || types == 5) << types;
        EXPECT_EQ(symbols == 0, types == 2) << types;
    }
}

TEST(VimRounds, TypedAnswersFollowTheBoxRules)
{
    struct Case {
        const char* keys;
        const char* box2; // "" for the asked number itself
        int right, wrong, status;
    };
    // Status 1 means box 2 awaits an answer, 2 means box 3 does, and 0 means both are confirmed.
    // '.' and Backspace bring an emptied box back to "?".
    const Case cases[] = {
        { "R", "?", 0, 0, 1 }, // Return on "?" confirms nothing
        { "5", "5", 0, 0, 1 },
        { "5R", "5", 0, 1, 2 }, // one digit is always wrong
        { "123", "12", 0, 0, 1 }, // a third digit is ignored
        { "1B", "?", 0, 0, 1 },
        { "12B", "1", 0, 0, 1 },
        { "12.", "?", 0, 0, 1 },
        { "1.R", "?", 0, 0, 1 },
        { "1B3", "3", 0, 0, 1 },
    };
    for (const Case& c : cases) {
        SeededRandom random(3);
        VimRun run(0, 0, random);
        // Three rounds are run so that round 3's questions stand in boxes 2 and 3.
        for (int i = 0; i < 3; ++i)
            run.nextRound();
        type(run, c.keys);
        EXPECT_EQ(run.box(2).numberText, QString::fromLatin1(c.box2)) << c.keys;
        EXPECT_EQ(run.anzahlRichtig(), c.right) << c.keys;
        EXPECT_EQ(run.anzahlFalsch(), c.wrong) << c.keys;
        EXPECT_EQ(run.antwortstatus(), c.status) << c.keys;
    }

    // The right numbers: box 2, then box 3; afterwards keys change nothing.
    SeededRandom random(3);
    VimRun run(0, 0, random);
    for (int i = 0; i < 3; ++i)
        run.nextRound();
    const QString second = number(run, 2);
    type(run, qPrintable(second + QLatin1Char('R')));
    EXPECT_EQ(run.anzahlRichtig(), 1);
    EXPECT_EQ(run.antwortstatus(), 2);
    EXPECT_EQ(run.box(2).numberText, second);
    type(run, qPrintable(number(run, 3) + QLatin1Char('R')));
    EXPECT_EQ(run.anzahlRichtig(), 2);
    EXPECT_EQ(run.antwortstatus(), 0);
    const QString third = run.box(3).numberText;
    type(run, "9R");
    EXPECT_EQ(run.box(3).numberText, third);
    EXPECT_EQ(run.anzahlRichtig() + run.anzahlFalsch(), 2);
}

TEST(VimRounds, UnconfirmedQuestionsCountAsUnansweredAtTheRoundsEnd)
{
    SeededRandom random(11);
    // Level 2 is used here; the counts below do not depend on the asked numbers.
    VimRun run(0, 2, random);
    run.nextRound();
    run.endRound();
    run.endRound(); // the first two rounds asked nothing
    EXPECT_EQ(run.anzahlUnbeantwortet(), 0);
    // endRound both counts the questions left unconfirmed and brings on the next round's
    // questions.
    run.endRound(); // neither question answered
    EXPECT_EQ(run.anzahlUnbeantwortet(), 2);
    // "10" is typed without knowing the asked number; it is judged either right or wrong, so only
    // the sum is checked.
    type(run, "10R");
    run.endRound(); // box 3 left open
    EXPECT_EQ(run.anzahlUnbeantwortet(), 3);
    EXPECT_EQ(run.anzahlRichtig() + run.anzahlFalsch(), 1);
}

TEST(VimRounds, ReturnAfterTheNextRoundIsNotJudgedAgainstThePreviousQuestion)
{
    SeededRandom random(5);
    VimRun run(0, 0, random);
    for (int i = 0; i < 3; ++i)
        run.nextRound();
    // The right number typed but not confirmed when the round ends.
    type(run, qPrintable(number(run, 2)));
    // The round's end replaces the typed digits with the new question's "?", so the Return below
    // finds nothing to confirm and the status stays 1.
    run.endRound();
    EXPECT_EQ(run.box(2).numberText, QStringLiteral("?"));
    run.Taste(VimConfirm);
    EXPECT_EQ(run.anzahlRichtig() + run.anzahlFalsch(), 0);
    EXPECT_EQ(run.antwortstatus(), 1);
}
