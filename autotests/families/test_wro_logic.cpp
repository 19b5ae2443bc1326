// The cube rotation test's logic: settings and configuration checks, the face table and
// the round engine, and the scoring with its detail texts.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/wro/WroRounds.h"
#include "families/wro/WroScoring.h"
#include "families/wro/WroSettings.h"

#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// Dialog inputs for the five settings, with the optical flag always "0".
DialogInputs inputs(const char* dauer, const char* automatic, const char* wait, const char* rotations)
{
    return { { wro_keys::Dauer, QString::fromLatin1(dauer) }, { wro_keys::Automatisch, QString::fromLatin1(automatic) },
        { wro_keys::Wartezeit, QString::fromLatin1(wait) }, { wro_keys::Optisch, QStringLiteral("0") },
        { wro_keys::Rotationen, QString::fromLatin1(rotations) } };
}

// r for outcome n (from 1) of `count`.
float pick(int n, int count)
{
    // Lands in the middle of the n-th of count equal slices: pick(2, 6) = 1.5 / 6 = 0.25, which
    // lies inside [1/6, 2/6).
    return (n - 0.5f) / count;
}

} // namespace

TEST(WroSettings, DefaultsFlagsFromTheFileAndConfigurationString)
{
    const SettingsTable& table = wroSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    table.load(ini, values);
    // Fields in the order duration, automatic, wait, optical, rotations, each followed by ';'.
    EXPECT_EQ(table.configString(values), QStringLiteral("480;0;2.5;0;8;"));

    ini.write(QStringLiteral("WRo"), wro_keys::Dauer, QStringLiteral("300"));
    ini.write(QStringLiteral("WRo"), wro_keys::Automatisch, QStringLiteral("2"));
    // A wait written with a decimal comma still loads as 1.5.
    ini.write(QStringLiteral("WRo"), wro_keys::Wartezeit, QStringLiteral("1,5"));
    ini.write(QStringLiteral("WRo"), wro_keys::Optisch, QStringLiteral("x"));
    table.load(ini, values);
    EXPECT_TRUE(values.flag(wro_keys::Automatisch)); // any number but 0
    EXPECT_FALSE(values.flag(wro_keys::Optisch)); // no number
    EXPECT_FLOAT_EQ(values.real(wro_keys::Wartezeit), 1.5f);
    // The flag goes out as 1 although the file held 2, and the wait is shown here with a point.
    EXPECT_EQ(table.configString(values), QStringLiteral("300;1;1.5;0;8;"));

    // Splitting keeps the empty field after the last ';'; the comma form of the wait is accepted,
    // and the rotations become 12.
    table.applyConfigFields(QString::fromLatin1("300;1;1,5;0;12;").split(QLatin1Char(';')), values);
    EXPECT_EQ(values.number(wro_keys::Rotationen), 12);
}

// ctest runs this test a second time under a German number format (LC_ALL=de_DE.UTF-8,
// see CMakeLists.txt): there the wait time goes to the file and the configuration string
// with a decimal comma, elsewhere with a point; either form reads back.
TEST(WroSettingsLocale, WaitTimeIsWrittenWithTheUsersDecimalSeparator)
{
    // The locale is taken from the LC_ALL prefix, the same variable the second ctest run sets.
    const bool german = qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE"));
    const QString wait = german ? QStringLiteral("1,5") : QStringLiteral("1.5");
    const SettingsTable& table = wroSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    table.load(ini, values);
    values.setReal(wro_keys::Wartezeit, 1.5f);
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("WRo"), wro_keys::Wartezeit), wait);
    EXPECT_EQ(table.configString(values), QStringLiteral("480;0;") + wait + QStringLiteral(";0;8;"));

    // A fresh value set loading the saved file gets 1.5 back in either locale.
    SettingValues again(table);
    table.load(ini, again);
    EXPECT_FLOAT_EQ(again.real(wro_keys::Wartezeit), 1.5f);
}

TEST(WroSettings, DialogAndReceivedConfigurationChecks)
{
    const QString something = QStringLiteral("You have to input something.");
    const QString distance
        = QStringLiteral("The time distance between two commands must be at least 0.1 and at most 10 seconds.");
    const QString least = QStringLiteral("The number of the rotations must be at least 1.");
    const QString most = QStringLiteral("The number of roations must be at most 50.");
    // Manual runs never check the wait (empty and 20 both pass), while automatic runs require one
    // between 0.1 and 10 inclusive; 50 rotations pass and 51 fail.
    cv::test::expectInputChecks(wroSettingsTable(),
        {
            { "limits pass", inputs("100", "1", "0.1", "50"), {}, {} },
            { "ten seconds", inputs("8", "1", "10", "8"), {}, {} },
            { "manual, empty wait", inputs("8", "0", "", "8"), {}, {} },
            { "manual, wait not checked", inputs("8", "0", "20", "8"), {}, {} },
            { "automatic, empty wait", inputs("8", "1", "", "8"), something, wro_keys::Wartezeit, false },
            { "too short", inputs("8", "1", "0.09", "8"), distance, wro_keys::Wartezeit, true },
            { "too long", inputs("8", "1", "10.4", "8"), distance, wro_keys::Wartezeit, true },
            { "two separators", inputs("8", "1", "1.2.3", "8"), distance, wro_keys::Wartezeit, true },
            { "empty rotations", inputs("8", "0", "2.5", ""), least, wro_keys::Rotationen, true },
            { "51 rotations", inputs("8", "0", "2.5", "51"), most, wro_keys::Rotationen, true },
            { "huge rotations", inputs("8", "0", "2.5", "99999"), most, wro_keys::Rotationen, true },
            { "0 minutes", inputs("0", "0", "2.5", "8"), QStringLiteral("The test must take at least 1 minute."),
                wro_keys::Dauer, true },
        });
    const SettingsTable& table = wroSettingsTable();
    // The comma form passes, and a wait of 0 is accepted when the run is manual.
    EXPECT_TRUE(cv::test::checkConfig(table, "480;1;2,5;0;8;", 5).isEmpty());
    EXPECT_TRUE(cv::test::checkConfig(table, "480;0;0;1;8;", 5).isEmpty());
    // A wait of 0 or less cannot reach an automatic run.
    EXPECT_FALSE(cv::test::checkConfig(table, "480;1;0;0;8;", 5).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "480;1;-1;0;8;", 5).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "480;0;2,5;0;51;", 5).isEmpty());
    // A string that lacks the rotations field is rejected.
    EXPECT_FALSE(cv::test::checkConfig(table, "480;0;2,5;0;", 4).isEmpty());
}

TEST(WroRounds, FaceTableTipsTheTopFaceToTheNamedSide)
{
    using namespace wro_words;
    // For each starting face, the face the mark lands on after left, right, forward and backward.
    struct Row {
        QString face, left, right, forward, backward;
    } rows[] = {
        { Left, Bottom, Top, Left, Left },
        { Right, Top, Bottom, Right, Right },
        { Top, Left, Right, Front, Back },
        { Bottom, Right, Left, Back, Front },
        { Front, Front, Front, Bottom, Top },
        { Back, Back, Back, Top, Bottom },
    };
    for (const Row& r : rows) {
        EXPECT_EQ(WroTurn(r.face, Left), r.left) << r.face.toStdString();
        EXPECT_EQ(WroTurn(r.face, Right), r.right) << r.face.toStdString();
        EXPECT_EQ(WroTurn(r.face, Forward), r.forward) << r.face.toStdString();
        EXPECT_EQ(WroTurn(r.face, Backward), r.backward) << r.face.toStdString();
        // Opposite commands undo each other, four equal ones come back.
        EXPECT_EQ(WroTurn(WroTurn(r.face, Left), Right), r.face);
        EXPECT_EQ(WroTurn(WroTurn(r.face, Forward), Backward), r.face);
        QString f = r.face;
        for (int i = 0; i < 4; ++i)
            f = WroTurn(f, Forward);
        EXPECT_EQ(f, r.face);
    }
    // Sound words are looked up from the display words.
    EXPECT_EQ(WroSoundWord(QStringLiteral("in front")), QStringLiteral("vorne"));
    EXPECT_EQ(WroSoundWord(Backward), QStringLiteral("hinten"));
    EXPECT_EQ(WroSoundWord(Left), QStringLiteral("links"));
    EXPECT_EQ(WroSoundWord(StartSound), QStringLiteral("ausgang"));
}

TEST(WroRounds, RoundIsStartFaceCommandsAnswersAndTheAnswerCountsWithTheNextRound)
{
    using namespace wro_words;
    // Start "top" (2 of 6); commands forward (2 of 4), left (1 of 4): "in front" twice.
    ScriptedRandom random({ pick(2, 6), pick(2, 4), pick(1, 4), pick(6, 6) });
    WroRounds rounds(2);
    WroStep step = rounds.next(random);
    EXPECT_EQ(step.kind, WroStep::Kind::StartPosition);
    EXPECT_EQ(step.word, Top);
    EXPECT_EQ(rounds.roundCount(), 1);
    step = rounds.next(random);
    EXPECT_EQ(step.kind, WroStep::Kind::Command);
    EXPECT_EQ(step.word, Forward);
    EXPECT_EQ(rounds.markedFace(), Front);
    step = rounds.next(random);
    EXPECT_EQ(step.word, Left);
    EXPECT_EQ(rounds.markedFace(), Front);
    // After two commands the answer step follows, and the step count starts again at 0.
    EXPECT_EQ(rounds.next(random).kind, WroStep::Kind::Answers);
    EXPECT_EQ(rounds.stepCount(), 0);

    // An answer is stored but only judged when the next step is taken.
    rounds.answer(Front);
    EXPECT_EQ(rounds.right(), 0); // not yet
    step = rounds.next(random);
    EXPECT_TRUE(step.answerCounted);
    EXPECT_EQ(rounds.right(), 1);
    EXPECT_EQ(step.kind, WroStep::Kind::StartPosition);
    EXPECT_EQ(step.word, Right);
    EXPECT_EQ(rounds.roundCount(), 2);

    // No rotations: the answer buttons follow the start face, which is the answer.
    WroRounds none(0);
    ScriptedRandom five({ pick(5, 6) });
    EXPECT_EQ(none.next(five).word, Back);
    EXPECT_EQ(none.next(five).kind, WroStep::Kind::Answers);
    none.answer(QStringLiteral("Behind")); // compared exactly
    none.next(five);
    // The wrong answer is counted only by the next call to next().
    EXPECT_EQ(none.wrong(), 1);

    // One rotation: start, one command, answers.
    WroRounds one(1);
    EXPECT_EQ(one.next(five).kind, WroStep::Kind::StartPosition);
    EXPECT_EQ(one.next(five).kind, WroStep::Kind::Command);
    EXPECT_EQ(one.next(five).kind, WroStep::Kind::Answers);
}

TEST(WroScoring, ExamplesOfTheScoringRules)
{
    // Counters are right, wrong and a third value; the expected texts are rotation points, right,
    // wrong, speed and overall.
    struct Case {
        const char* name;
        WroCounters counters;
        int rotations, duration, remaining;
        const char *rot, *right, *wrong, *speed, *overall;
        double percent;
    } cases[] = {
        { "capped at 100", { 20, 0, 21 }, 8, 300, 0, "8 (128.6 %)", "20 (100 %)", "0 (0 %)", "4 (100 %)", "100 %",
            100 },
        { "six rotations: the share right", { 15, 5, 21 }, 6, 300, 0, "6 (100 %)", "15 (75 %)", "5 (25 %)",
            "4 (100 %)", "75 %", 75 },
        { "12 right, 4 wrong in 5 minutes", { 12, 4, 17 }, 8, 300, 0, "8 (128.6 %)", "12 (75 %)", "4 (25 %)",
            "3 (100 %)", "85.7 %", (100 + 128.5714) / 200 * 75 },
        { "two a minute", { 10, 0, 11 }, 6, 300, 0, "6 (100 %)", "10 (100 %)", "0 (0 %)", "2 (75 %)", "87.5 %",
            87.5 },
        { "no speed", { 3, 1, 5 }, 8, 300, 0, "8 (128.6 %)", "3 (75 %)", "1 (25 %)", "0 (0 %)", "48.2 %",
            128.5714 / 200 * 75 },
        { "no answer", { 0, 0, 1 }, 10, 480, 0, "10 (157.1 %)", "0 (0 %)", "1 (100 %)", "0 (0 %)", "0 %", 0 },
        { "no second used", { 0, 0, 0 }, 8, 480, 480, "8 (128.6 %)", "0 (0 %)", "1 (100 %)", "0 (0 %)", "0 %", 0 },
    };
    for (const Case& c : cases) {
        const RunOutcome outcome = WroOutcome(c.counters, c.rotations, c.duration, c.remaining);
        ASSERT_EQ(outcome.details.size(), 4) << c.name;
        EXPECT_EQ(outcome.details[0], QString::fromLatin1(c.rot)) << c.name;
        EXPECT_EQ(outcome.details[1], QString::fromLatin1(c.right)) << c.name;
        EXPECT_EQ(outcome.details[2], QString::fromLatin1(c.wrong)) << c.name;
        EXPECT_EQ(outcome.details[3], QString::fromLatin1(c.speed)) << c.name;
        EXPECT_EQ(outcome.overallText, QString::fromLatin1(c.overall)) << c.name;
        EXPECT_NEAR(outcome.percent, c.percent, 1e-6) << c.name;
        EXPECT_EQ(outcome.bookedSeconds, c.duration - c.remaining) << c.name;
        EXPECT_EQ(outcome.messageSeconds, c.duration) << c.name;
    }
    // Rotation points grow by 100 / 7 per rotation around 100 at six: 3 gives 57.14, 8 gives
    // 128.57, 10 gives 157.14; 50 stays at the value for 10, and -1 gives 0.
    EXPECT_EQ(WroRotationPoints(-1), 0);
    EXPECT_EQ(WroRotationPoints(3), 57.1429);
    EXPECT_EQ(WroRotationPoints(50), 157.1428);
}
