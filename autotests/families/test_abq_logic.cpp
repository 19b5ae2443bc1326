// The a/b/q test's logic: settings table and configuration string, the dialog's and the
// participant's checks, the letter sheet and the scoring.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/abq/AbqScoring.h"
#include "families/abq/AbqSettings.h"
#include "families/abq/AbqSheet.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// The three target letters the settings default to, as the default configuration string
// "480;0;14;a;b;q;" shows; the sheet and scoring tests reuse them.
const AbqTargets kDefaultTargets { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("q") };

// Builds the dialog's inputs from the texts typed into each box. ZeitAnzeigen is always "0", so
// the checks below vary only the minutes, Abstand and the letters.
DialogInputs inputs(
    const char* dauer, const char* abstand, const char* b1 = "a", const char* b2 = "b", const char* b3 = "q")
{
    return { { abq_keys::Dauer, QString::fromUtf8(dauer) }, { abq_keys::Abstand, QString::fromUtf8(abstand) },
        { abq_keys::Buchstabe1, QString::fromUtf8(b1) }, { abq_keys::Buchstabe2, QString::fromUtf8(b2) },
        { abq_keys::Buchstabe3, QString::fromUtf8(b3) }, { abq_keys::ZeitAnzeigen, QStringLiteral("0") } };
}

} // namespace

TEST(AbqSettings, DefaultsConfigurationStringAndSavedKeys)
{
    const SettingsTable& table = abqSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));

    SettingValues values(table);
    values.zero();
    table.load(ini, values); // no section: the defaults, the clock stays off
    // The defaults in the string's field order: 480 seconds for Dauer, 0 for the clock flag, 14
    // for Abstand, then the three letters, each field ended by a semicolon.
    EXPECT_EQ(table.configString(values), QStringLiteral("480;0;14;a;b;q;"));

    values.setFlag(abq_keys::ZeitAnzeigen, true);
    values.setNumber(abq_keys::Dauer, 300);
    ASSERT_TRUE(table.save(ini, values));
    const QString file = QString::fromLatin1(test::readAll(ini.path()));
    const QStringList expectedOrder { QStringLiteral("[ABQ]"), QStringLiteral("Dauer=300"),
        QStringLiteral("Abstand=14"), QStringLiteral("Buchstabe1=a"), QStringLiteral("Buchstabe2=b"),
        QStringLiteral("Buchstabe3=q"), QStringLiteral("ZeitAnzeigen=1") };
    // Each expected line is searched from where the previous one was found, so the save must write
    // the keys in this order under the [ABQ] header, not merely write them all.
    qsizetype at = 0;
    for (const QString& line : expectedOrder) {
        const qsizetype found = file.indexOf(line, at);
        ASSERT_GE(found, 0) << line.toStdString() << " in\n" << file.toStdString();
        at = found;
    }

    SettingValues reloaded(table);
    reloaded.zero();
    table.load(IniFile(ini.path()), reloaded);
    // The reloaded values give 300 seconds and the flag set, the same as before the save.
    EXPECT_EQ(table.configString(reloaded), QStringLiteral("300;1;14;a;b;q;"));
}

TEST(AbqSettings, LoadWithProbeKeyReadsEachKeyOnItsOwn)
{
    const SettingsTable& table = abqSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    ini.write(QStringLiteral("ABQ"), abq_keys::Dauer, QStringLiteral("600"));
    ini.write(QStringLiteral("ABQ"), abq_keys::Abstand, QStringLiteral("many"));
    ini.write(QStringLiteral("ABQ"), abq_keys::Buchstabe1, QStringLiteral("X"));

    struct Case {
        const char* zeit;
        bool shown;
    } const cases[] = { { "1", true }, { "0", false }, { "2", false }, { "", true }, { "yes", true } };
    for (const Case& c : cases) {
        ini.write(QStringLiteral("ABQ"), abq_keys::ZeitAnzeigen, QString::fromLatin1(c.zeit));
        SettingValues values(table);
        values.zero();
        table.load(ini, values);
        EXPECT_EQ(values.flag(abq_keys::ZeitAnzeigen), c.shown) << c.zeit;
        // Each key is read on its own: the bad Abstand text and the changing ZeitAnzeigen value
        // leave Dauer at 600 and Buchstabe1 at "X" in every case.
        EXPECT_EQ(values.number(abq_keys::Dauer), 600);
        EXPECT_EQ(values.number(abq_keys::Abstand), 0) << "a value that is no number stays as it was";
        EXPECT_EQ(values.text(abq_keys::Buchstabe1), QStringLiteral("X"));
        EXPECT_EQ(values.text(abq_keys::Buchstabe2), QString()) << "a missing letter key is empty";
    }
}

TEST(AbqSettings, DialogChecksInOrder)
{
    const SettingsTable& table = abqSettingsTable();
    const QString nothing = QStringLiteral("You have to input something.");
    const QString atLeast = QStringLiteral("The test must take at least 1 minute.");
    const QString atMost = QStringLiteral("The duration is only allowed to be maximal 100 minutes.");
    const QString tooClose
        = QStringLiteral("The distance between two appropriate characters must be bigger than 3.");
    const QString tooFar = QStringLiteral("The distance between two appropriate characters must not be "
                                          "bigger than 1680, the number of characters on the sheet.");
    const QString letters
        = QStringLiteral("You didn't enter every three letters or the entered letters are forbidden.");

    // Each row gives the expected box message, the key it names and whether the box is cleared.
    // Empty boxes are reported before any range, the Dauer range before Abstand, and both ranges
    // before the letters. Range failures clear the box, while empty and letter failures do not.
    const std::vector<test::InputCheckCase> cases = {
        { "defaults", inputs("8", "14"), {}, {}, false },
        { "empty duration", inputs("", ""), nothing, abq_keys::Dauer, false },
        { "empty distance before duration range", inputs("0", ""), nothing, abq_keys::Abstand, false },
        { "zero minutes", inputs("0", "3"), atLeast, abq_keys::Dauer, true },
        { "101 minutes", inputs("101", "14"), atMost, abq_keys::Dauer, true },
        { "a huge duration", inputs("99999999999999999999", "14"), atMost, abq_keys::Dauer, true },
        { "100 minutes", inputs("100", "14"), {}, {}, false },
        { "distance 3", inputs("8", "3"), tooClose, abq_keys::Abstand, true },
        { "distance 4", inputs("8", "4"), {}, {}, false },
        { "distance 1680", inputs("8", "1680"), {}, {}, false },
        { "distance 1681", inputs("8", "1681"), tooFar, abq_keys::Abstand, true },
        { "distance beyond 16 bits", inputs("8", "40000"), tooFar, abq_keys::Abstand, true },
        { "letters A _ z", inputs("8", "14", "A", "_", "z"), {}, {}, false },
        { "two characters", inputs("8", "14", "ab"), letters, abq_keys::Buchstabe1, false },
        { "empty letter", inputs("8", "14", "a", ""), letters, abq_keys::Buchstabe2, false },
        { "digit", inputs("8", "14", "a", "b", "0"), letters, abq_keys::Buchstabe3, false },
        { "umlaut", inputs("8", "14", "ä"), letters, abq_keys::Buchstabe1, false },
        { "range before letters", inputs("0", "14", "ab"), atLeast, abq_keys::Dauer, true },
    };
    // The cases pin the edges: 1 to 100 minutes and Abstand 4 to 1680 pass. A 20-digit Dauer still
    // gets the maximum message and Abstand 40000 the too-far one. A letter box passes with one
    // ASCII letter or "_", but not with a digit, an umlaut, two characters or nothing.
    test::expectInputChecks(table, cases);
}

TEST(AbqSettings, ReceivedConfigurationPassesTheDialogsChecks)
{
    const SettingsTable& table = abqSettingsTable();
    // Only the first six fields are checked, because splitting at ';' leaves an empty seventh
    // field after the trailing semicolon.
    auto check = [&](const char* config) {
        return test::checkConfig(table, config, 6);
    };
    EXPECT_EQ(check("480;0;14;a;b;q;"), QString());
    EXPECT_EQ(check("300;1;20;X;y;z;"), QString());
    // Received seconds are checked as the dialog's minutes: 6000 s are 100 minutes and pass, 6060
    // s are 101 and fail. Abstand 4 is the smallest that passes.
    EXPECT_EQ(check("6000;0;4;a;b;q;"), QString());
    EXPECT_EQ(check("480;0;20000;a;b;q;"), table.setting(abq_keys::Abstand)->aboveMessage);
    EXPECT_EQ(check("480;0;3;a;b;q;"), table.setting(abq_keys::Abstand)->belowMessage);
    EXPECT_EQ(check("29;0;14;a;b;q;"), table.setting(abq_keys::Dauer)->belowMessage) << "29 s show as 0 minutes";
    EXPECT_EQ(check("6060;0;14;a;b;q;"), table.setting(abq_keys::Dauer)->aboveMessage);
    EXPECT_EQ(check("480;0;14;a;bb;q;"), table.setting(abq_keys::Buchstabe2)->letterMessage);
    // A field that is no number fails with some message; only the presence of a message is
    // checked, as for five fields and for none.
    EXPECT_FALSE(check("eight;0;14;a;b;q;").isEmpty());
    EXPECT_FALSE(table
                     .checkConfigFields({ QStringLiteral("480"), QStringLiteral("0"), QStringLiteral("14"),
                         QStringLiteral("a"), QStringLiteral("b") })
                     .isEmpty())
        << "a missing letter";
    EXPECT_FALSE(table.checkConfigFields({}).isEmpty());

    SettingValues values(table);
    values.zero();
    // The six fields land in the values so that configString gives them back in the same order,
    // unchanged.
    table.applyConfigFields({ QStringLiteral("300"), QStringLiteral("1"), QStringLiteral("20"),
                                QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z") },
        values);
    EXPECT_EQ(table.configString(values), QStringLiteral("300;1;20;x;y;z;"));
    // Only two fields are given: the unparsable Dauer keeps 300, and a clock field of 2 clears the
    // flag.
    table.applyConfigFields({ QStringLiteral("abc"), QStringLiteral("2") }, values);
    EXPECT_EQ(values.number(abq_keys::Dauer), 300) << "a field that is no number leaves the value";
    EXPECT_FALSE(values.flag(abq_keys::ZeitAnzeigen)) << "the clock flag is true only for 1";
}

TEST(AbqSheet, DrawsMapToTargetsAndFillers)
{
    // The draw range is three times Abstand: 14 gives 42 and 4 gives 12.
    EXPECT_EQ(AbqDrawRange(14), 42);
    EXPECT_EQ(AbqDrawRange(4), 12);
    // N = 42: u in [1/42, 2/42) draws 2 -> "b"; u = 3.5/42 draws 4 -> a filler, whose own
    // draw 0.0 gives "a" (a target, drawn again) and then 3/26 gives "d".
    ScriptedRandom random({ 1.5f / 42, 3.5f / 42, 0.0f, 3.5f / 26 });
    // ScriptedRandom repeats its last value once the list runs out, so only the first two cells
    // follow the traced draws and only they are checked.
    const QStringList sheet = GenerateAbqSheet(14, kDefaultTargets, random);
    ASSERT_EQ(sheet.size(), AbqCellCount);
    EXPECT_EQ(sheet[0], QStringLiteral("b"));
    EXPECT_EQ(sheet[1], QStringLiteral("d"));

    // An empty target letter never matches a filler: its cells become fillers.
    ScriptedRandom first({ 0.0f, 0.5f });
    const AbqTargets withEmpty { QString(), QStringLiteral("b"), QStringLiteral("q") };
    // The draw 0.0 picks the first target, empty here, so a filler is drawn; 0.5 × 26 = 13 gives
    // index 13, "n".
    const QStringList fillers = GenerateAbqSheet(14, withEmpty, first);
    EXPECT_EQ(fillers[0], QStringLiteral("n"));
}

TEST(AbqSheet, InvariantsOverManySeeds)
{
    // Two equal targets and one that is no letter, at the smallest distance (N = 12).
    const AbqTargets odd { QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("_") };
    // The counts are kept apart: plain sheets at Abstand 14 with the default targets, and, every
    // fourth seed, an odd sheet at Abstand 4 with targets x, x and _.
    int targets = 0, cells = 0, oddCells = 0, xs = 0, underscores = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        const bool oddTargets = seed % 4 == 0;
        const AbqTargets& t = oddTargets ? odd : kDefaultTargets;
        const QStringList sheet = GenerateAbqSheet(oddTargets ? 4 : 14, t, random);
        ASSERT_EQ(sheet.size(), AbqCellCount) << seed;
        for (const QString& cell : sheet) {
            // Every cell is one character, and a non-target must be a lowercase ASCII letter, so
            // "_" can appear only where it was drawn as a target.
            ASSERT_EQ(cell.size(), 1) << seed;
            const bool isTarget = cell == t[0] || cell == t[1] || cell == t[2];
            if (!isTarget) {
                ASSERT_TRUE(cell.at(0) >= QLatin1Char('a') && cell.at(0) <= QLatin1Char('z')) << seed;
            }
            if (oddTargets) {
                ++oddCells;
                xs += cell == QLatin1String("x") ? 1 : 0;
                underscores += cell == QLatin1String("_") ? 1 : 0;
            } else {
                ++cells;
                targets += isTarget ? 1 : 0;
            }
        }
    }
    // About one cell in 14 holds a target letter (150 sheets, 252000 cells).
    EXPECT_NEAR(double(targets) / cells, 1.0 / 14, 0.004);
    // Fillers are never targets: "x" only where it was drawn as a target (2 in 12; a
    // filler "x" would add about 0.029), "_" 1 in 12.
    EXPECT_NEAR(double(xs) / oddCells, 2.0 / 12, 0.008);
    EXPECT_NEAR(double(underscores) / oddCells, 1.0 / 12, 0.006);
}

TEST(AbqSheet, ToggleMarksAndUnmarks)
{
    AbqSheet sheet(QStringList(AbqCellCount, QStringLiteral("a")));
    sheet.toggle(5);
    EXPECT_TRUE(sheet.isMarked(5));
    sheet.toggle(5);
    EXPECT_FALSE(sheet.isMarked(5));
    // -1 and AbqCellCount lie outside the sheet and change nothing, as the scan of every cell
    // afterwards shows.
    sheet.toggle(-1);
    sheet.toggle(AbqCellCount);
    for (int i = 0; i < sheet.size(); ++i)
        ASSERT_FALSE(sheet.isMarked(i));
}

TEST(AbqScoring, CountsAndCellColours)
{
    QStringList letters(AbqCellCount, QStringLiteral("c"));
    letters[0] = QStringLiteral("a");
    letters[1] = QStringLiteral("q");
    letters[2] = QStringLiteral("b");
    AbqSheet sheet(letters);
    sheet.toggle(0); // hit
    sheet.toggle(3); // false mark
    sheet.toggle(4); // false mark
    // Targets a, q and b sit in cells 0 to 2, and only cell 0 is marked. That gives 1 hit, the
    // unmarked q and b as 2 misses, and the marked plain cells 3 and 4 as 2 false marks.
    const AbqCounts counts = CountAbqSheet(sheet, kDefaultTargets);
    EXPECT_EQ(counts.hits, 1);
    EXPECT_EQ(counts.misses, 2);
    EXPECT_EQ(counts.falseMarks, 2);
    // ClassifyAbqCell takes the letter, whether it is marked and the targets; the four
    // combinations give the four results.
    EXPECT_EQ(ClassifyAbqCell(QStringLiteral("a"), true, kDefaultTargets), AbqCellResult::Hit);
    EXPECT_EQ(ClassifyAbqCell(QStringLiteral("q"), false, kDefaultTargets), AbqCellResult::Miss);
    EXPECT_EQ(ClassifyAbqCell(QStringLiteral("c"), true, kDefaultTargets), AbqCellResult::FalseMark);
    EXPECT_EQ(ClassifyAbqCell(QStringLiteral("c"), false, kDefaultTargets), AbqCellResult::Other);
}

TEST(AbqScoring, TimeFactorTable)
{
    // AbqTimeFactor by whole minutes: 1 up to 8, then 0.1 less each minute from 0.9 at 9 down to
    // 0.1 at 17, and 0 from 18 on.
    const double expected[]
        = { 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0, 0, 0 };
    for (int minutes = 0; minutes <= 20; ++minutes)
        EXPECT_EQ(AbqTimeFactor(minutes), expected[minutes]) << minutes;
}

TEST(AbqScoring, WorkedExampleAndEmptySheet)
{
    // Counts are hits, misses and false marks: 90, 10 and 5. At 480 s the factor is 1, so the
    // result is 90 of 105, 85.714 %. Each detail line is a count with its share of 105, rounded to
    // one decimal.
    const AbqCounts counts { 90, 10, 5 };
    const RunOutcome eight = AbqOutcome(ScoreAbq(counts, 480), 480);
    EXPECT_EQ(eight.overallText, QStringLiteral("85.7 %"));
    EXPECT_EQ(eight.details,
        QStringList(
            { QStringLiteral("90 (85.7 %)"), QStringLiteral("10 (9.5 %)"), QStringLiteral("5 (4.8 %)") }));
    EXPECT_EQ(eight.bookedSeconds, 480);
    // The message holds the 480 booked seconds, the unrounded percent 85.7142857142857, and each
    // detail line ended by "|".
    EXPECT_EQ(ParticipantResultMessage(0, eight),
        QStringLiteral("0003:0;480;85.7142857142857;90 (85.7 %)|10 (9.5 %)|5 (4.8 %)|"));

    // 10 minutes 30 seconds: whole minutes 10, factor 0.8.
    const RunOutcome ten = AbqOutcome(ScoreAbq(counts, 630), 630);
    // 630 s are 10 whole minutes, factor 0.8: 85.714 × 0.8 = 68.571, shown rounded to 68.6 %.
    EXPECT_NEAR(ten.percent, 68.5714285714286, 1e-9);
    EXPECT_EQ(ten.overallText, QStringLiteral("68.6 %"));
    // Exit after 8:59 keeps factor 1, after 9:59 gives 0.9; 18 minutes score nothing.
    EXPECT_DOUBLE_EQ(ScoreAbq(counts, 539).overall, eight.percent);
    EXPECT_DOUBLE_EQ(ScoreAbq(counts, 599).overall, eight.percent * 0.9);
    EXPECT_EQ(ScoreAbq(counts, 1080).overall, 0);

    // Every target and nothing else: 100 %.
    const RunOutcome perfect = AbqOutcome(ScoreAbq({ 120, 0, 0 }, 480), 480);
    // Whole values are shown without a decimal: 120 hits alone give "100 %", and a zero share is
    // "0 %".
    EXPECT_EQ(perfect.overallText, QStringLiteral("100 %"));
    EXPECT_EQ(perfect.details.at(1), QStringLiteral("0 (0 %)"));

    // Nothing counted: every share and the result are 0, and the message says so.
    const RunOutcome empty = AbqOutcome(ScoreAbq({}, 480), 480);
    EXPECT_EQ(empty.overallText, QStringLiteral("0 %"));
    // The percent field of the message is a plain 0, and each detail line reads "0 (0 %)".
    EXPECT_EQ(ParticipantResultMessage(0, empty), QStringLiteral("0003:0;480;0;0 (0 %)|0 (0 %)|0 (0 %)|"));
}
