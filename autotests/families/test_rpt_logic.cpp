// The relative dot position test's logic: settings and configuration checks, the task
// draw and the dot geometry, the typed and keyboard entry, and the scoring with its texts.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/common/KeyState.h"
#include "families/rpt/RptScoring.h"
#include "families/rpt/RptSettings.h"
#include "families/rpt/RptTasks.h"

#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// Builds one dialog entry from the three given texts, keyed by duration, positions and input mode;
// the mode defaults to "0", as in the default configuration "900;12;0;".
DialogInputs inputs(const char* dauer, const char* punkte, const char* eingabe = "0")
{
    return { { rpt_keys::Duration, QString::fromLatin1(dauer) }, { rpt_keys::Positions, QString::fromLatin1(punkte) },
        { rpt_keys::InputMode, QString::fromLatin1(eingabe) } };
}

// r for outcome n of `count` equal outcomes.
float pick(int n, int count)
{
    // Returns the midpoint of slot n when [0, 1) is cut into `count` equal slots, e.g. pick(3, 12)
    // = 3.5 / 12, so scaling by 12 gives 3.5 and float error cannot tip it into a neighbouring
    // slot.
    return (n + 0.5f) / count;
}

} // namespace

TEST(RptSettings, DefaultsKeysAndConfigurationString)
{
    const SettingsTable& table = rptSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    table.load(ini, values);
    // Loading from a file that holds nothing gives the defaults, and the configuration string ends
    // each field with a semicolon.
    EXPECT_EQ(table.configString(values), QStringLiteral("900;12;0;"));
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("RPT"), rpt_keys::Positions), QStringLiteral("12"));

    // Fields are taken in the same order the string shows them: duration, positions, input mode.
    table.applyConfigFields({ QStringLiteral("600"), QStringLiteral("7"), QStringLiteral("3") }, values);
    EXPECT_EQ(table.configString(values), QStringLiteral("600;7;3;"));

    // A section without the positions key leaves that value as it was.
    SettingValues fresh(table);
    IniFile onlyDuration(dir.filePath(QStringLiteral("other.ini")));
    onlyDuration.write(QStringLiteral("RPT"), rpt_keys::Duration, QStringLiteral("600"));
    table.load(onlyDuration, fresh);
    EXPECT_EQ(fresh.number(rpt_keys::Duration), 600);
    // The file above gave 12 for the positions, but here the key is missing and the fresh value 0
    // stays.
    EXPECT_EQ(fresh.number(rpt_keys::Positions), 0);
}

TEST(RptSettings, DialogAndReceivedConfigurationChecks)
{
    const QString invalid = rptPositionsMessage();
    // Every case either passes with no message, or expects the shown message on the shown key.
    // Positions must be one or two digits and not zero, so "07" passes while "007" fails, and the
    // dialog duration tops out at 100.
    cv::test::expectInputChecks(rptSettingsTable(),
        {
            { "limits pass", inputs("100", "99", "3"), {}, {} },
            { "one position", inputs("1", "1"), {}, {} },
            { "leading zero", inputs("15", "07"), {}, {} },
            { "empty positions", inputs("15", ""), invalid, rpt_keys::Positions, true },
            { "three digits", inputs("15", "123"), invalid, rpt_keys::Positions, true },
            { "three digits of a small number", inputs("15", "007"), invalid, rpt_keys::Positions, true },
            { "no position", inputs("15", "0"), invalid, rpt_keys::Positions, true },
            { "101 minutes", inputs("101", "12"),
                QStringLiteral("The duration is only allowed to be maximal 100 minutes."), rpt_keys::Duration, true },
        });
    const SettingsTable& table = rptSettingsTable();
    EXPECT_TRUE(cv::test::checkConfig(table, "900;12;0;", 3).isEmpty());
    EXPECT_TRUE(cv::test::checkConfig(table, "600;7;1;", 3).isEmpty()); // any combination of count and mode
    // Positions of 0 or 100 fail, a mode of 4 fails, a duration of 0 fails, and two fields fail
    // when three are expected.
    EXPECT_FALSE(cv::test::checkConfig(table, "900;0;0;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "900;100;3;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "900;12;4;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "0;12;0;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "900;12;", 2).isEmpty());
}

TEST(RptTasks, HeadingZeroComesTwiceAsOftenAsEveryOtherHeading)
{
    std::map<int, int> seen;
    // Seventy-three equal slots fall on 72 headings in 5 degree steps, so exactly one heading must
    // be hit twice, and the checks below require that heading to be 0.
    for (int n = 0; n < 73; ++n) {
        ScriptedRandom random({ pick(n, 73), 0.5f });
        const RptTask task = GenerateRptTask(12, random);
        ASSERT_EQ(task.heading % 5, 0);
        ASSERT_LT(task.heading, 360);
        ++seen[task.heading];
    }
    ASSERT_EQ(seen.size(), 72u);
    EXPECT_EQ(seen[0], 2);
    for (int heading = 5; heading < 360; heading += 5)
        EXPECT_EQ(seen[heading], 1) << heading;
    // 362.5 is 72.5 steps of 5; rounding half to even gives 72 steps, which is 360 and wraps to 0.
    // For 367.5, the 73.5 steps round to 74, giving 370, which wraps to 10.
    EXPECT_EQ(RptNormalHeading(362.5f), 0); // a half goes to the even step
    EXPECT_EQ(RptNormalHeading(367.5f), 10);
}

TEST(RptTasks, PositionsAreOneToNWithADrawOfZeroStandingForN)
{
    // The angle is position * 360 / n, so a draw of 0 gives position n at 360 rather than 0, and 1
    // of 7 gives about 51.43.
    struct Case {
        int n, draw, position;
        float angle;
    } cases[] = { { 12, 0, 12, 360 }, { 12, 3, 3, 90 }, { 4, 2, 2, 180 }, { 8, 6, 6, 270 }, { 1, 0, 1, 360 },
        { 7, 1, 1, float(360.0 / 7) } };
    for (const Case& c : cases) {
        // The heading is drawn first and the position second, as in the test above, which scripts
        // the heading draw first.
        ScriptedRandom random({ 0.0f, pick(c.draw, c.n) });
        const RptTask task = GenerateRptTask(c.n, random);
        EXPECT_EQ(task.position, c.position) << c.n << "/" << c.draw;
        EXPECT_FLOAT_EQ(task.dotAngle, c.angle) << c.n << "/" << c.draw;
    }
}

TEST(RptTasks, DotLiesOnTheCircleClockwiseFromTheNose)
{
    // The cases trace centre + 200 * (sin(heading + angle), -cos(heading + angle)) rounded to
    // whole pixels, with y growing downward. For 45 + 0, that is 272 + 141.42 and 300 - 141.42,
    // giving (413, 159).
    const QPoint centre(272, 300);
    struct Case {
        int heading;
        float angle;
        QPoint dot;
    } cases[] = {
        { 0, 360, { 272, 100 } }, // ahead of a nose pointing up
        { 0, 90, { 472, 300 } }, // right of it
        { 90, 90, { 272, 500 } }, // nose right, dot to its right: below
        { 270, 180, { 472, 300 } }, // nose left, dot behind: right
        { 45, 0, { 413, 159 } }, // 200 * sin 45 = 141.42
        { 355, 30, { 357, 119 } }, // 385 degrees: sin 25 = 0.4226, cos 25 = 0.9063
    };
    for (const Case& c : cases)
        EXPECT_EQ(RptDotCentre(centre, c.heading, c.angle), c.dot) << c.heading << "+" << c.angle;
}

TEST(RptInput, TypedFieldTakesOneOrTwoDigits)
{
    // The result tells 0 apart from no answer, since "00" yields 0 while the bad texts below yield
    // nothing.
    EXPECT_EQ(RptTypedAnswer(QStringLiteral("07")), 7);
    EXPECT_EQ(RptTypedAnswer(QStringLiteral("12")), 12);
    EXPECT_EQ(RptTypedAnswer(QStringLiteral("00")), 0);
    for (const char* bad : { "", "123", "1a", " 1", "-1" })
        EXPECT_FALSE(RptTypedAnswer(QString::fromLatin1(bad))) << bad;
}

TEST(RptInput, KeyboardTakesEachKeyOnceAndBlocksUntilAllAreReleased)
{
    KeyState keys;
    RptKeyboard board;
    auto tap = [&](int key) {
        keys.press(key);
        keys.release(key);
    };

    // A held key enters one digit however long it is held.
    keys.press(Qt::Key_3);
    // While a key stays down, polls return no answer and the digit is entered only once.
    for (int i = 0; i < 25; ++i)
        EXPECT_FALSE(board.poll(keys));
    EXPECT_EQ(board.caption(), QStringLiteral("3"));
    keys.release(Qt::Key_3);
    board.poll(keys); // all released
    EXPECT_FALSE(board.keyHeld());

    // A third digit is dropped; a press and release between two polls counts.
    tap(Qt::Key_1);
    // After each tap, one poll takes the key and a second sees every key up, which must happen
    // before another key counts.
    board.poll(keys);
    board.poll(keys);
    tap(Qt::Key_2);
    board.poll(keys);
    board.poll(keys);
    // "2" would make a third digit, so the caption stays "31".
    EXPECT_EQ(board.caption(), QStringLiteral("31"));
    tap(Qt::Key_Backspace);
    board.poll(keys);
    board.poll(keys);
    EXPECT_EQ(board.caption(), QStringLiteral("3"));
    tap(Qt::Key_Enter); // the number pad's Enter
    // Enter returns the typed number and empties the caption for the next task.
    EXPECT_EQ(board.poll(keys), 3);
    EXPECT_EQ(board.caption(), QString());

    // Enter or Backspace on an empty caption does nothing but block until released.
    board.poll(keys);
    keys.press(Qt::Key_Return);
    EXPECT_FALSE(board.poll(keys));
    EXPECT_TRUE(board.keyHeld());
    // The 5 pressed and released while Return is still down leaves no trace, even after Return's
    // release.
    tap(Qt::Key_5); // taken while Enter is still down? no: blocked
    EXPECT_FALSE(board.poll(keys));
    keys.release(Qt::Key_Return);
    board.poll(keys);
    EXPECT_EQ(board.caption(), QString());

    // Keys found pressed in one poll: digits ascending, then Enter.
    keys.press(Qt::Key_0);
    // Qt's digit key codes are consecutive, so this is Key_9. Keys found down together are taken
    // with digits in ascending order and Enter last, so "09" is entered and 9 is answered.
    keys.press(Qt::Key_0 + 9);
    keys.press(Qt::Key_Return);
    EXPECT_EQ(board.poll(keys), 9);
    keys.releaseAll();
    board.poll(keys);

    // "00" and Enter answer 0.
    for (int key : { int(Qt::Key_0), int(Qt::Key_0), int(Qt::Key_Return) }) {
        tap(key);
        const auto answer = board.poll(keys);
        if (key == Qt::Key_Return)
            EXPECT_EQ(answer, 0);
        board.poll(keys);
    }

    // A press before a new task does not count for it.
    tap(Qt::Key_4);
    // Clears presses still pending in the key state, so the tap of 4 made before the task is not
    // entered.
    RptKeyboard::forgetPresses(keys);
    board.poll(keys);
    EXPECT_EQ(board.caption(), QString());
}

TEST(RptScoring, ExamplesOfTheScoringRules)
{
    // The rows trace: right and wrong shares of all answers, with no answers showing 100 % wrong;
    // seconds per answer as elapsed / answers, where 120 s over 40 answers gives 3 s; a speed
    // factor of (4.5 - t) / 3 rounded to three decimals and kept within 0 to 1; and an overall
    // value of right share * factor * positions / 12, capped at 100. So 75 % * 0.5 = 37.5, scaled
    // by 4 / 12 gives 12.5. A time of 2.25 s shows as 2.2 by rounding half to even, giving 0.767
    // and 76.7.
    struct Case {
        const char* name;
        RptCounters counters;
        int positions, duration, remaining;
        const char *right, *wrong, *time, *overall;
        double percent;
    } cases[] = {
        { "no answer to the end", { 0, 0 }, 12, 900, 0, "0  (0 %)", "0  (100 %)", "900 s (0 %)", "0 %", 0 },
        { "no answer, Exit after 20 s", { 0, 0 }, 12, 900, 880, "0  (0 %)", "0  (100 %)", "900 s (0 %)", "0 %", 0 },
        { "all right, fast", { 20, 0 }, 12, 900, 870, "20  (100 %)", "0  (0 %)", "1.5 s (100 %)", "100 %", 100 },
        { "three seconds", { 30, 10 }, 12, 900, 780, "30  (75 %)", "10  (25 %)", "3 s (50 %)", "37.5 %", 37.5 },
        { "four positions", { 30, 10 }, 4, 900, 780, "30  (75 %)", "10  (25 %)", "3 s (50 %)", "12.5 %", 12.5 },
        { "24 positions", { 30, 10 }, 24, 900, 780, "30  (75 %)", "10  (25 %)", "3 s (50 %)", "75 %", 75 },
        { "half to even", { 20, 0 }, 12, 900, 855, "20  (100 %)", "0  (0 %)", "2.2 s (77 %)", "76.7 %", 76.7 },
        { "eight positions", { 30, 0 }, 8, 900, 864, "30  (100 %)", "0  (0 %)", "1.2 s (100 %)", "66.7 %",
            200.0 / 3 },
        // 99 positions, all right and fast: the booking's most is 100 %.
        { "capped", { 30, 0 }, 99, 900, 870, "30  (100 %)", "0  (0 %)", "1 s (100 %)", "100 %", 100 },
    };
    for (const Case& c : cases) {
        const RunOutcome outcome = RptOutcome(c.counters, c.positions, c.duration, c.remaining);
        ASSERT_EQ(outcome.details.size(), 3) << c.name;
        EXPECT_EQ(outcome.details[0], QString::fromLatin1(c.right)) << c.name;
        EXPECT_EQ(outcome.details[1], QString::fromLatin1(c.wrong)) << c.name;
        EXPECT_EQ(outcome.details[2], QString::fromLatin1(c.time)) << c.name;
        EXPECT_EQ(outcome.overallText, QString::fromLatin1(c.overall)) << c.name;
        EXPECT_NEAR(outcome.percent, c.percent, 1e-3) << c.name;
        // Booked seconds are the time actually used, so Exit after 20 s books 20, while the
        // message always gives the full duration.
        EXPECT_EQ(outcome.bookedSeconds, c.duration - c.remaining) << c.name;
        EXPECT_EQ(outcome.messageSeconds, c.duration) << c.name;
    }
    // The stored percent keeps full precision (200 / 3); only the text rounds it to 66.7.
    EXPECT_FLOAT_EQ(float(RptOutcome({ 30, 0 }, 8, 900, 864).percent), 66.66667f);
    // 4.46 s rounds to 4.5 (no speed), 4.44 to 4.4 (3 %).
    EXPECT_EQ(RptSpeedFactor(4.5f), 0.0f);
    EXPECT_FLOAT_EQ(RptSpeedFactor(4.4f), 0.033f);
    EXPECT_EQ(ScoreRpt({ 50, 0 }, 12, 900, 223).roundedSeconds, 4.5f); // 4.46 s
    // Here 222 s are used over 50 answers, giving 4.44 s, which rounds to 4.4; (4.5 - 4.4) / 3
    // gives 0.033, shown as 3 %.
    EXPECT_EQ(RptOutcome({ 50, 0 }, 12, 900, 678).details[2], QStringLiteral("4.4 s (3 %)")); // 4.44 s
    // (4.5 - 2.5) / 3 = 0.667 and (4.5 - 1.6) / 3 = 0.967, both rounded to three decimals.
    EXPECT_FLOAT_EQ(RptSpeedFactor(2.5f), 0.667f);
    EXPECT_FLOAT_EQ(RptSpeedFactor(1.6f), 0.967f);
}
