// The acoustical memory test's logic: settings table and configuration string, series
// and variants, the spoken round with its pauses, row judging and scoring.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/akm/AkmScoring.h"
#include "families/akm/AkmSeries.h"
#include "families/akm/AkmSettings.h"
#include "core/RunClock.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// The draw r that makes Int(n * r + low) give `value`.
float drawFor(int value, int low, int high)
{
    // The draw sits half a step into its value's bucket, so float rounding cannot push Int() into
    // the neighbouring value. For example, drawFor(4, 1, 7) = 3.5 / 7 = 0.5, and 7 * 0.5 + 1 = 4.5
    // truncates to 4.
    return (float(value - low) + 0.5f) / float(high - low + 1);
}

bool isVowel(QChar c)
{
    // The character is upper-cased first, so lower-case vowels count as well; Y is not a vowel
    // here.
    return QStringLiteral("AEIOU").contains(c.toUpper());
}

} // namespace

TEST(AkmSettings, DefaultsProbeKeyAndConfigurationString)
{
    const SettingsTable& table = akmSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    // Without a duration every default applies, whatever the other keys hold.
    ini.write(QStringLiteral("AkM"), akm_keys::Groesse, QStringLiteral("0"));
    // With Ziffern at 0 as well, both written keys differ from their defaults, yet the string
    // below still shows 3 and 1.
    ini.write(QStringLiteral("AkM"), akm_keys::Ziffern, QStringLiteral("0"));
    // The values are sized from the table, and the same object is reloaded below after the
    // duration key is written.
    SettingValues values(table);
    table.load(ini, values);
    // Fields follow Dauer, Groesse, Ziffern, KeineVokale and Geschwindigkeit in that order, each
    // ending with a semicolon; the duration is in seconds.
    EXPECT_EQ(table.configString(values), QStringLiteral("600;3;1;1;2;"));

    ini.write(QStringLiteral("AkM"), akm_keys::Dauer, QStringLiteral("120"));
    ini.write(QStringLiteral("AkM"), akm_keys::KeineVokale, QStringLiteral("2"));
    ini.write(QStringLiteral("AkM"), akm_keys::Geschwindigkeit, QStringLiteral("3"));
    table.load(ini, values);
    // Once a duration is present, the file's keys take effect: Groesse and Ziffern give 0, the
    // stored 2 for KeineVokale shows as 0, and the speed is 3.
    EXPECT_EQ(table.configString(values), QStringLiteral("120;0;0;0;3;"));

    // Saving writes back what was loaded, so Ziffern stays 0 and the duration stays in seconds,
    // not in the minutes the dialog shows.
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("AkM"), akm_keys::Ziffern), QStringLiteral("0"));
    EXPECT_EQ(ini.read(QStringLiteral("AkM"), akm_keys::Dauer), QStringLiteral("120"));

    // A duration of 90 s shows 2 minutes, 150 s also 2, 30 s shows 0.
    const SettingSpec& dauer = *table.setting(akm_keys::Dauer);
    // Halves go to the even minute here: 1.5 minutes gives 2, 2.5 gives 2, and 0.5 gives 0.
    EXPECT_EQ(SettingsTable::boxTextOfNumber(dauer, 90), QStringLiteral("2"));
    EXPECT_EQ(SettingsTable::boxTextOfNumber(dauer, 150), QStringLiteral("2"));
    EXPECT_EQ(SettingsTable::boxTextOfNumber(dauer, 30), QStringLiteral("0"));
}

TEST(AkmSettings, DialogAndReceivedConfigurationChecks)
{
    const SettingsTable& table = akmSettingsTable();
    // Only the minutes vary between cases; the other four inputs keep the default values.
    auto in = [](const char* minutes) {
        return DialogInputs { { akm_keys::Dauer, QString::fromLatin1(minutes) },
            { akm_keys::Groesse, QStringLiteral("3") }, { akm_keys::Ziffern, QStringLiteral("1") },
            { akm_keys::KeineVokale, QStringLiteral("1") }, { akm_keys::Geschwindigkeit, QStringLiteral("2") } };
    };
    const QString atLeast = QStringLiteral("The test must take at least 2 minutes.");
    const QString atMost = QStringLiteral("The test must take at most 100 minutes.");
    // Empty input gets its own message instead of the range message; both the empty case and the
    // out-of-range cases point at the Dauer field.
    test::expectInputChecks(table,
        {
            { "2 minutes", in("2"), {}, {}, false },
            { "100 minutes", in("100"), {}, {}, false },
            { "empty", in(""), QStringLiteral("You have to input something."), akm_keys::Dauer, false },
            { "1 minute", in("1"), atLeast, akm_keys::Dauer, true },
            { "101 minutes", in("101"), atMost, akm_keys::Dauer, true },
        });
    // Received configurations are checked with the same bounds as the dialog; an empty string
    // means the configuration is accepted.
    auto check = [&](const char* config) { return test::checkConfig(table, config, 5); };
    EXPECT_EQ(check("600;3;1;1;2;"), QString());
    EXPECT_EQ(check("120;0;0;0;1;"), QString());
    // 30 seconds falls below two minutes and gets the same text the dialog shows.
    EXPECT_EQ(check("30;3;1;1;2;"), atLeast);
    // Only block patterns 0 to 4 exist, so a size of 5 is above the range.
    EXPECT_EQ(check("600;5;1;1;2;"), table.setting(akm_keys::Groesse)->aboveMessage);
    // The speed runs from 1 to 3, so 4 is rejected with the setting's own above-range message.
    EXPECT_EQ(check("600;3;1;1;4;"), table.setting(akm_keys::Geschwindigkeit)->aboveMessage);
    // A configuration with only four fields fails, whatever the message says.
    EXPECT_FALSE(check("600;3;1;1;").isEmpty());
}

TEST(AkmSeries, PatternsCharacterSetsAndVowels)
{
    // Patterns 0 to 4 hold 5 to 9 characters, one more per pattern.
    const int counts[] = { 5, 6, 7, 8, 9 };
    SeededRandom random(5);
    for (int pattern = 0; pattern < 5; ++pattern) {
        EXPECT_EQ(AkmPattern::of(pattern).characters(), counts[pattern]);
        EXPECT_EQ(AkmSeries(random, AkmPattern::of(pattern), true, false).size(), counts[pattern]);
    }
    EXPECT_EQ(AkmBlockText(0), QStringLiteral("AB-CD-E"));
    EXPECT_EQ(AkmBlockText(4), QStringLiteral("ABC-DEF-GHJ"));
    // A pattern past the last one has no block text.
    EXPECT_EQ(AkmBlockText(5), QString());

    struct Case {
        bool digits;
        bool noVowels;
        int expectedSymbols;
    } const cases[] = { { true, false, 36 }, { false, false, 26 }, { false, true, 21 }, { true, true, 31 } };
    for (const Case& c : cases) {
        std::map<QChar, int> seen;
        // 600 series of 9 characters give 5400 draws, enough for every allowed symbol to appear.
        for (int i = 0; i < 600; ++i)
            for (QChar ch : AkmSeries(random, AkmPattern::of(4), c.digits, c.noVowels))
                ++seen[ch];
        EXPECT_EQ(int(seen.size()), c.expectedSymbols) << c.digits << c.noVowels;
        for (const auto& [ch, n] : seen) {
            // A digit may appear only when digits are allowed; every other symbol must be a
            // capital from A to Z.
            EXPECT_TRUE(ch.isDigit() ? c.digits : (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')));
            if (c.noVowels) {
                EXPECT_FALSE(isVowel(ch)) << QString(ch).toStdString();
            }
        }
    }
    // The lowest and the highest draw with digits: "0" and "Z".
    ScriptedRandom edges({ 0.0f, 0.9999f, 0.0f, 0.9999f, 0.5f });
    // The lowest draw gives "0" and the highest gives "Z", so digits come before letters; 0.5 of
    // 36 symbols is index 18, which is "I".
    EXPECT_EQ(AkmSeries(edges, AkmPattern::of(0), true, false), QStringLiteral("0Z0ZI"));
}

TEST(AkmVariants, KindFrequencies)
{
    SeededRandom random(11);
    std::map<int, int> kinds;
    const int draws = 70000;
    for (int i = 0; i < draws; ++i)
        ++kinds[AkmDrawVariantType(random)];
    // count() is checked before the operator[] calls below, which would insert the keys.
    EXPECT_EQ(kinds.count(4) + kinds.count(5), 0u);
    // Kinds 1 and 2 are each drawn twice as often as 3, 6 and 7.
    EXPECT_NEAR(kinds[1] / double(draws), 2.0 / 7, 0.01);
    EXPECT_NEAR(kinds[2] / double(draws), 2.0 / 7, 0.01);
    for (int kind : { 3, 6, 7 })
        EXPECT_NEAR(kinds[kind] / double(draws), 1.0 / 7, 0.01);

    // Swaps alter one, two or three blocks with 3/7, 3/7, 1/7.
    std::map<int, int> altered;
    const AkmPattern pattern = AkmPattern::of(4);
    const QString series = QStringLiteral("BCDFGHKLM");
    int swaps = 0;
    // Draws that are not swaps are skipped, so the shares below are taken over swaps only.
    while (swaps < 20000) {
        AkmVariantKind kind;
        const QString v = AkmVariant(random, series, pattern, true, &kind);
        if (kind != AkmVariantKind::Swap)
            continue;
        ++swaps;
        int changed = 0;
        // The series letters are all different, so any swap changes each block it touches.
        for (int block = 1; block <= 3; ++block)
            changed += AkmBlockEqual(series, v, pattern, block) ? 0 : 1;
        ++altered[changed];
    }
    EXPECT_NEAR(altered[1] / double(swaps), 3.0 / 7, 0.015);
    EXPECT_NEAR(altered[2] / double(swaps), 3.0 / 7, 0.015);
    EXPECT_NEAR(altered[3] / double(swaps), 1.0 / 7, 0.015);
}

TEST(AkmVariants, PatternZeroNeverSwapsAndBlocksExchange)
{
    // "AB-CD-E": a drawn 1 or 4 is drawn again, never a swap; an exchange gives CD AB E.
    const AkmPattern zero = AkmPattern::of(0);
    // Pattern zero is drawn 3000 times and never yields a swap.
    SeededRandom random(3);
    for (int i = 0; i < 3000; ++i) {
        AkmVariantKind kind;
        AkmVariant(random, QStringLiteral("BCDFG"), zero, true, &kind);
        EXPECT_NE(kind, AkmVariantKind::Swap);
    }
    // The draws from 1 to 7 are 1, then 4, both drawn again for pattern zero, then 3, which yields
    // the block exchange.
    ScriptedRandom firstSwapThenExchange({ drawFor(1, 1, 7), drawFor(4, 1, 7), drawFor(3, 1, 7) });
    AkmVariantKind kind;
    EXPECT_EQ(AkmVariant(firstSwapThenExchange, QStringLiteral("BCDFG"), zero, true, &kind), QStringLiteral("DFBCG"));
    EXPECT_EQ(kind, AkmVariantKind::BlockExchange);

    struct Case {
        int pattern;
        const char* series;
        const char* exchanged;
    } const fixed[] = {
        { 2, "BCDFGHK", "BCDHKFG" }, // blocks 2 and 3
        { 3, "BCDFGHKL", "FGHBCDKL" }, // blocks 1 and 2
    };
    // Each of these patterns has only one pair of equal-length blocks, so the exchange needs no
    // draw and any seed gives the same result.
    for (const Case& c : fixed) {
        QString v = QString::fromLatin1(c.series);
        SeededRandom any(1);
        AkmExchangeBlocks(any, v, AkmPattern::of(c.pattern));
        EXPECT_EQ(v, QString::fromLatin1(c.exchanged)) << c.pattern;
    }
    // Equal lengths: two different blocks drawn, again until they differ.
    QString v = QStringLiteral("BCDFGHKLM");
    // From 1 to 3 the draws are 2 and 2, which are equal and drawn again, then 3 and 1, so the
    // first and last blocks trade places.
    ScriptedRandom blocks({ drawFor(2, 1, 3), drawFor(2, 1, 3), drawFor(3, 1, 3), drawFor(1, 1, 3) });
    AkmExchangeBlocks(blocks, v, AkmPattern::of(4));
    EXPECT_EQ(v, QStringLiteral("KLMFGHBCD"));
}

TEST(AkmVariants, SoundAlikeReplacementsAndSwaps)
{
    const AkmPattern pattern = AkmPattern::of(1); // 2, 2, 2
    SeededRandom random(7);
    // Without vowels "J" becomes only "Y" from its group, "Q" only "K"; letters without a
    // group become any letter, never a vowel.
    struct Case {
        QChar letter;
        QString allowedFromGroup;
    } const cases[] = { { QLatin1Char('J'), QStringLiteral("Y") }, { QLatin1Char('Q'), QStringLiteral("K") },
        { QLatin1Char('M'), QStringLiteral("N") } };
    for (const Case& c : cases) {
        std::map<QChar, int> seen;
        // In pattern 1, block 1 is positions 0 and 1, so the tail must stay "CDFG" and neither
        // changed position may become a vowel.
        for (int i = 0; i < 2000; ++i) {
            QString v = QString(c.letter) + QStringLiteral("BCDFG");
            AkmReplaceSoundAlike(random, v, pattern, 1, true);
            EXPECT_EQ(v.mid(2), QStringLiteral("CDFG"));
            for (int p = 0; p < 2; ++p)
                EXPECT_FALSE(isVowel(v[p]));
            // Only runs where position 1 still reads "B" are counted, so the tally is what
            // position 0 became.
            if (v[1] == QLatin1Char('B'))
                ++seen[v[0]];
        }
        // About half of the changes come from the group.
        int fromGroup = 0;
        for (QChar g : c.allowedFromGroup)
            fromGroup += seen[g];
        // At least 400 of the 2000 runs must land on the group's letters.
        EXPECT_GT(fromGroup, 400) << QString(c.letter).toStdString();
    }
    // A digit becomes any digit, itself included.
    std::map<QChar, int> digits;
    for (int i = 0; i < 1000; ++i) {
        QString v = QStringLiteral("77BCDF");
        AkmReplaceSoundAlike(random, v, pattern, 1, true);
        // Whichever position no longer reads "7" is counted; if both still read "7", then 7 itself
        // was drawn, so all ten digits must appear.
        ++digits[v[0] == QLatin1Char('7') ? v[1] : v[0]];
    }
    EXPECT_EQ(digits.size(), 10u);

    // A swap exchanges two different positions inside its block only.
    for (int i = 0; i < 200; ++i) {
        QString v = QStringLiteral("BCDFGHKLM");
        // Pattern 4 has three blocks of three, so only positions 3 to 5 may move.
        AkmSwapInBlock(random, v, AkmPattern::of(4), 2);
        EXPECT_EQ(v.left(3), QStringLiteral("BCD"));
        EXPECT_EQ(v.mid(6), QStringLiteral("KLM"));
        // Block 2 holds three different letters, so a swap of two different positions always
        // alters it.
        EXPECT_NE(v.mid(3, 3), QStringLiteral("FGH"));
    }
}

TEST(AkmRound, EffectivePauseTable)
{
    struct Case {
        int tempo;
        int imBlock, nachReihe, nachBlock, nachD;
    } const cases[] = {
        { 1, 600, 2700, 1100, 1700 },
        { 2, 800, 4200, 1700, 3200 },
        { 3, 1000, 5700, 2300, 4700 },
        { 7, 800, 5000, 2000, 4000 },
    };
    for (const Case& c : cases) {
        // Tempo 7 is outside the range 1 to 3 and still has its own row in the table.
        const AkmPauses p = AkmPausesFor(c.tempo);
        EXPECT_EQ(AkmWaitMs(p.imBlock), c.imBlock) << c.tempo;
        EXPECT_EQ(AkmWaitMs(p.nachReihe), c.nachReihe) << c.tempo;
        EXPECT_EQ(AkmWaitMs(p.nachBlock), c.nachBlock) << c.tempo;
        // The after-variants pause less 1000 is compared with the pause that follows variant D.
        EXPECT_EQ(AkmWaitMs(p.nachVarianten - 1000), c.nachD) << c.tempo;
    }
    // The raw in-block pause at tempo 3 is 1080 and waits 1000 ms, and a raw 99 waits nothing.
    EXPECT_EQ(AkmPausesFor(3).imBlock, 1080);
    EXPECT_EQ(AkmWaitMs(99), 0);
}

TEST(AkmRound, StepsOfARoundAtNormalSpeed)
{
    AkmRound round { QStringLiteral("BC7FG"), { QStringLiteral("BC7FG"), QStringLiteral("7FBCG"),
                                                  QStringLiteral("CB7FG"), QStringLiteral("BC7FH") } };
    // The series is said once, followed by the four variants, each of 5 characters in pattern 0.
    const auto steps = AkmRoundSteps(round, AkmPattern::of(0), AkmPausesFor(2));
    // 1000 ms; series: inside, end, inside, end, end; 4200 ms; variants with one more
    // block-end pause between them; after D one block-end pause, then 3200 ms.
    QString said;
    std::vector<int> pauses;
    // A step with a null character is a pause; any other step is a character to be said.
    for (const AkmStep& s : steps) {
        if (s.character.isNull())
            pauses.push_back(s.ms);
        else
            said.append(s.character);
    }
    EXPECT_EQ(said, QStringLiteral("BC7FGBC7FG7FBCGCB7FGBC7FH"));
    // In "AB-CD-E" the pauses are 800 inside a block and 1700 after each block end, the last
    // character included.
    const std::vector<int> series = { 800, 1700, 800, 1700, 1700 };
    std::vector<int> expected = { 1000 };
    expected.insert(expected.end(), series.begin(), series.end());
    expected.push_back(4200);
    // Variants are separated by one more block-end pause, but none follows the last, which gets
    // the 3200 after D.
    for (int v = 0; v < 4; ++v) {
        expected.insert(expected.end(), series.begin(), series.end());
        if (v != 3)
            expected.push_back(1700);
    }
    expected.push_back(3200);
    EXPECT_EQ(pauses, expected);
    // The round opens with its 1000 ms pause before the first character.
    EXPECT_TRUE(steps[0].character.isNull());
    EXPECT_EQ(steps[1].character, QLatin1Char('B'));

    // Digits and letters come from separate folders of the same voice.
    EXPECT_EQ(AkmVoiceFile(QLatin1Char('7')), QStringLiteral("/snd/voice1e/num/7.wav"));
    EXPECT_EQ(AkmVoiceFile(QLatin1Char('K')), QStringLiteral("/snd/voice1e/char/K.wav"));
}

TEST(AkmJudging, RowCellsAgainstTheCharacters)
{
    // Variant A unchanged, B blocks 1 and 2 exchanged, C a swap in block 1, D a
    // replacement that drew the same letter (equal).
    const AkmRound round { QStringLiteral("BCDFG"), { QStringLiteral("BCDFG"), QStringLiteral("DFBCG"),
                                                        QStringLiteral("CBDFG"), QStringLiteral("BCDFG") } };
    const AkmPattern pattern = AkmPattern::of(0);
    // The 12 cells are 4 variants times 3 blocks, and true marks a block equal to the series. B
    // differs in blocks 1 and 2, C in block 1, and A and D match throughout.
    std::array<bool, 12> perfect { true, true, true, false, false, true, false, true, true, true, true, true };
    auto j = AkmJudgeRow(round, pattern, perfect);
    EXPECT_EQ(j.right, 12);
    EXPECT_EQ(j.wrong, 0);
    // Nothing marked: every changed block right (3), every unchanged block wrong (9).
    j = AkmJudgeRow(round, pattern, {});
    EXPECT_EQ(j.right, 3);
    EXPECT_EQ(j.wrong, 9);
    // Case matters in the comparison.
    EXPECT_FALSE(AkmBlockEqual(QStringLiteral("BC"), QStringLiteral("bC"), AkmPattern::of(0), 1));
}

TEST(AkmScoring, WorkedExamplesAndDetails)
{
    struct Case {
        int right, wrong, pattern, tempo;
        const char* overall;
    } const cases[] = {
        { 90, 18, 3, 2, "83.3 %" },
        { 90, 18, 0, 3, "46.7 %" },
        { 108, 0, 4, 1, "100 %" },
        { 0, 0, 3, 2, "0 %" },
    };
    for (const Case& c : cases) {
        const AkmScore s = ScoreAkm(c.right, c.wrong, c.pattern, c.tempo);
        EXPECT_EQ(AkmOutcome(s, 599, 600, c.pattern, c.tempo).overallText, QString::fromLatin1(c.overall))
            << c.pattern << c.tempo;
    }
    const AkmScore s = ScoreAkm(90, 18, 0, 3);
    EXPECT_NEAR(s.overall, 46.6667, 1e-3);
    const RunOutcome o = AkmOutcome(s, 599, 600, 3, 2);
    // The details use the pattern and tempo passed to AkmOutcome, here 3 and 2, not the ones
    // scored. 108 blocks at 12 per row make 9 rows, and right and wrong show their shares of the
    // 108.
    EXPECT_EQ(o.details,
        QStringList({ QStringLiteral("9 Min."), QStringLiteral("ABC-DEF-GH"), QStringLiteral("normal"),
            QStringLiteral("9"), QStringLiteral("90  (83.3 %)"), QStringLiteral("18  (16.7 %)") }));
    EXPECT_EQ(o.bookedSeconds, 599);
    EXPECT_EQ(o.messageSeconds, 600);
    // Out-of-range pattern and tempo give empty texts, and zero counts show 0 %.
    EXPECT_EQ(AkmDetails(ScoreAkm(0, 0, 9, 9), 0, 9, 9),
        QStringList({ QStringLiteral("0 Min."), QString(), QString(), QStringLiteral("0"),
            QStringLiteral("0  (0 %)"), QStringLiteral("0  (0 %)") }));
}

// A run of no whole minute (a received 30 s) ends at its first clock step.
TEST(AkmClock, ARunOfNoSecondsEndsAtTheFirstStep)
{
    RunClock clock;
    // The run starts with zero seconds, and the three countdown ticks pass before the clock step
    // is taken.
    clock.start(0);
    for (int i = 0; i < 3; ++i)
        clock.countdownTick();
    EXPECT_EQ(clock.clockTick(), RunClock::Step::TimeUp);
}
