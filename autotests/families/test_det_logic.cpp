// The triangle test's logic: settings table and configuration string, the dialog's and
// the participant's checks, the rules, the triangle sequence, the judging of inputs, the
// rule blocks with their answer times, and the scoring with its texts.
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/det/DetScoring.h"
#include "families/det/DetSettings.h"
#include "families/det/DetTriangles.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace cv;

namespace {

// Builds the dialog's seven text fields keyed by det_keys. The three trailing fields default to
// "8", "8" and "40", so most cases only spell out the duration and the three property boxes. The
// duration is typed in minutes while the file and configuration string hold seconds: 8 minutes is
// the 480 of the defaults.
DialogInputs inputs(const char* dauer, const char* ausrichtung, const char* farbe, const char* punkte,
    const char* anzeige = "8", const char* max = "8", const char* neu = "40")
{
    // Every field text is plain Latin-1, so fromLatin1 is enough to build the QStrings.
    auto s = [](const char* text) { return QString::fromLatin1(text); };
    return { { det_keys::Duration, s(dauer) }, { det_keys::PropAlignment, s(ausrichtung) },
        { det_keys::PropColor, s(farbe) }, { det_keys::PropDots, s(punkte) },
        { det_keys::ShowDuration, s(anzeige) }, { det_keys::MaxShowTime, s(max) },
        { det_keys::NewRules, s(neu) } };
}

// Packs the eight judged counters into one tuple, so a single EXPECT_EQ compares them all and
// prints both sides. eingaben and arbeitszeitTenths are not part of it and are checked on their
// own where a test needs them.
auto tie(const DetCounters& c)
{
    return std::make_tuple(c.richtigFarbe, c.richtigAusrichtung, c.richtigPunkte, c.richtigRechts,
        c.falschGesamt, c.falschFarbe, c.falschAusrichtung, c.falschPunkte);
}

// The answer the rules ask for on the triangle shown.
DetInput rightAnswer(const DetRun& run)
{
    // Rule 1's feature is tested first, so it would win if both features repeated. DetSequence
    // shows the next triangle never repeats both, so the order never decides the answer.
    if (DetRepeats(run.akt(), run.vor(), run.rules().merkmal[0]))
        return DetInput::Oben;
    if (DetRepeats(run.akt(), run.vor(), run.rules().merkmal[1]))
        return DetInput::Unten;
    return DetInput::Rechts;
}

} // namespace

// A table load with no [DET] section fills every value from its default.
TEST(DetSettings, DefaultsFileKeysAndConfigurationString)
{
    const SettingsTable& table = detSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));

    SettingValues values(table);
    table.load(ini, values); // no section: every default
    // The string lists the seven values in table order (duration, the three property flags, then
    // ShowDuration, MaxShowTime and NewRules), each followed by ';', the last one included.
    EXPECT_EQ(table.configString(values), QStringLiteral("480;1;1;1;8;8;40;"));

    // Three values are changed so the saved file differs from the defaults in both a number and a
    // flag; the flag is written as 0.
    values.setNumber(det_keys::NewRules, 25);
    values.setNumber(det_keys::MaxShowTime, 12);
    values.setFlag(det_keys::PropAlignment, false);
    ASSERT_TRUE(table.save(ini, values));
    const QString file = QString::fromLatin1(test::readAll(ini.path()));
    const QStringList expectedOrder { QStringLiteral("[DET]"), QStringLiteral("DETDuration=480"),
        QStringLiteral("DETPropAlignment=0"), QStringLiteral("DETPropColor=1"),
        QStringLiteral("DETPropDots=1"), QStringLiteral("DETShowDuration=8"),
        QStringLiteral("DETMaxShowTime=12"), QStringLiteral("DETNewRules=25") };
    // Each expected line is searched from where the previous one was found. The test therefore
    // fails unless the section header comes first and the keys follow in table order, though other
    // lines may sit between them.
    qsizetype at = 0;
    for (const QString& line : expectedOrder) {
        const qsizetype found = file.indexOf(line, at);
        ASSERT_GE(found, 0) << line.toStdString() << " in\n" << file.toStdString();
        at = found;
    }

    // With the probe key present a property is on only for 1; missing or unreadable: off.
    IniFile partial(dir.filePath(QStringLiteral("partial.ini")));
    partial.write(QStringLiteral("DET"), det_keys::Duration, QStringLiteral("600"));
    partial.write(QStringLiteral("DET"), det_keys::PropColor, QStringLiteral("1"));
    partial.write(QStringLiteral("DET"), det_keys::PropDots, QStringLiteral("2"));
    partial.write(QStringLiteral("DET"), det_keys::ShowDuration, QStringLiteral("many"));
    SettingValues loaded(table);
    // The values are seeded before the load to show what it does with keys it cannot use.
    // ShowDuration holds "many" in the file and keeps its 5, unlike a flag, which ends up off.
    loaded.setNumber(det_keys::ShowDuration, 5);
    loaded.setFlag(det_keys::PropAlignment, true);
    table.load(partial, loaded);
    EXPECT_EQ(loaded.number(det_keys::Duration), 600);
    EXPECT_FALSE(loaded.flag(det_keys::PropAlignment)) << "missing";
    EXPECT_TRUE(loaded.flag(det_keys::PropColor));
    EXPECT_FALSE(loaded.flag(det_keys::PropDots)) << "2 is not 1";
    EXPECT_EQ(loaded.number(det_keys::ShowDuration), 5) << "a value that is no number stays";
}

TEST(DetSettings, DialogChecksInOrder)
{
    const SettingsTable& table = detSettingsTable();
    const QString nothing = QStringLiteral("You have to input something.");
    const QString duration = QStringLiteral("The duration of the test must be between 0 and 100 minutes.");
    // Each case gives a name, the seven inputs, the message of the first failing check (empty when
    // all pass) and the key that check names. The cases fix the order: an empty field is reported
    // before any range, so it wins even over a 0-minute duration; the duration range comes before
    // the properties, and the properties come before the display time. Values that pass: 1 to 100
    // minutes, 1 to 30 for both times, 1 to 1000 new rules.
    const std::vector<test::InputCheckCase> cases = {
        { "defaults", inputs("8", "1", "1", "1"), {}, {} },
        { "any two properties", inputs("8", "0", "1", "1"), {}, {} },
        { "limits", inputs("100", "1", "0", "1", "30", "30", "1000"), {}, {} },
        { "lower limits", inputs("1", "1", "1", "0", "1", "1", "1"), {}, {} },
        { "empty duration", inputs("", "1", "1", "1", ""), nothing, det_keys::Duration },
        { "empty display time before ranges", inputs("0", "1", "1", "1", ""), nothing,
            det_keys::ShowDuration },
        { "empty new rules", inputs("8", "1", "1", "1", "8", "8", ""), nothing, det_keys::NewRules },
        { "0 minutes", inputs("0", "1", "1", "1"), duration, det_keys::Duration },
        { "101 minutes", inputs("101", "1", "1", "1"), duration, det_keys::Duration },
        { "only colour", inputs("8", "0", "1", "0"), detPropertiesMessage(), det_keys::PropDots },
        { "duration before properties", inputs("0", "0", "1", "0"), duration, det_keys::Duration },
        { "properties before times", inputs("8", "0", "0", "1", "0"), detPropertiesMessage(),
            det_keys::PropDots },
        { "display 0", inputs("8", "1", "1", "1", "0"), table.setting(det_keys::ShowDuration)->belowMessage,
            det_keys::ShowDuration },
        { "display 31", inputs("8", "1", "1", "1", "31"), table.setting(det_keys::ShowDuration)->aboveMessage,
            det_keys::ShowDuration },
        { "triangle 31", inputs("8", "1", "1", "1", "8", "31"),
            table.setting(det_keys::MaxShowTime)->aboveMessage, det_keys::MaxShowTime },
        { "new rules 1001", inputs("8", "1", "1", "1", "8", "8", "1001"),
            table.setting(det_keys::NewRules)->aboveMessage, det_keys::NewRules },
        { "new rules huge", inputs("8", "1", "1", "1", "8", "8", "99999999999"),
            table.setting(det_keys::NewRules)->aboveMessage, det_keys::NewRules },
    };
    // "99999999999" does not fit a 32-bit int, yet it must still give the above-range message
    // rather than slip through.
    test::expectInputChecks(table, cases);
}

// A received configuration that would hang the rule draw or the timers never starts.
TEST(DetSettings, ReceivedConfigurationPassesTheDialogsChecks)
{
    const SettingsTable& table = detSettingsTable();
    // Each configuration string carries the same fields as configString, with the duration in
    // seconds. check returns the first failing check's message, or an empty string when all pass.
    auto check = [&](const char* config) {
        return test::checkConfig(table, config, 7);
    };
    EXPECT_EQ(check("480;1;1;1;8;8;40;"), QString());
    EXPECT_EQ(check("600;0;1;1;5;6;30;"), QString());
    // Fewer than two properties on gives the properties message, whether one or none is on.
    EXPECT_EQ(check("480;1;0;0;8;8;40;"), detPropertiesMessage());
    EXPECT_EQ(check("480;0;0;0;8;8;40;"), detPropertiesMessage());
    EXPECT_EQ(check("480;2;1;0;8;8;40;"), detPropertiesMessage()) << "only 1 turns a property on";
    EXPECT_EQ(check("480;1;1;1;0;8;40;"), table.setting(det_keys::ShowDuration)->belowMessage);
    EXPECT_EQ(check("480;1;1;1;8;31;40;"), table.setting(det_keys::MaxShowTime)->aboveMessage);
    // 0 new rules is below range, as the dialog's lower limit is 1.
    EXPECT_EQ(check("480;1;1;1;8;8;0;"), table.setting(det_keys::NewRules)->belowMessage);
    // 6060 seconds is 101 minutes, one over the dialog's limit of 100.
    EXPECT_EQ(check("6060;1;1;1;8;8;40;"), table.setting(det_keys::Duration)->aboveMessage);
    EXPECT_FALSE(check("480;1;1;1;8;8;").isEmpty()) << "a missing field";
}

TEST(DetRules, TwoDifferentActiveFeaturesWithEvenChances)
{
    SeededRandom random(7);
    const int draws = 3000;
    std::map<int, int> first;
    std::map<int, int> leftOut;
    for (int i = 0; i < draws; ++i) {
        // DetFeatures {} turns all three features on, as the loop expects each feature 1 to 3 to
        // come first about a third of the time.
        const DetRules rules = DrawDetRules(DetFeatures {}, random);
        ASSERT_NE(rules.merkmal[0], rules.merkmal[1]);
        ++first[rules.merkmal[0]];
        // The features are numbered 1 to 3, so 6 minus the two drawn is the one left out: drawing
        // 1 and 3 leaves 2.
        ++leftOut[6 - rules.merkmal[0] - rules.merkmal[1]];
    }
    for (int f = 1; f <= 3; ++f) {
        // With 3000 draws, each share may stray by 0.04 from the even chance of one third.
        EXPECT_NEAR(first[f] / double(draws), 1.0 / 3, 0.04) << f;
        EXPECT_NEAR(leftOut[f] / double(draws), 1.0 / 3, 0.04) << f;
    }

    // The middle feature is off, leaving colour and dots. Both must be drawn every time, and only
    // their order is left to chance.
    const DetFeatures colourAndDots { true, false, true };
    int colourFirst = 0;
    for (int i = 0; i < draws; ++i) {
        const DetRules rules = DrawDetRules(colourAndDots, random);
        ASSERT_EQ(std::set<int>(rules.merkmal.begin(), rules.merkmal.end()),
            (std::set<int> { DetColour, DetDots }));
        colourFirst += rules.merkmal[0] == DetColour;
    }
    EXPECT_NEAR(colourFirst / double(draws), 0.5, 0.04);

    // The rule number starts the text, rule 1 asks for the button above and rule 2 for the one
    // below, and the line breaks after "follow each other,".
    EXPECT_EQ(DetRuleText(1, DetColour),
        QStringLiteral(
            "1. If two triangles with same color follow each other,\nclick the button above the triangle."));
    EXPECT_EQ(DetRuleText(2, DetDots),
        QStringLiteral("2. If two triangles with same number of dots follow each "
                       "other,\nclick the button below the triangle."));
    EXPECT_EQ(DetRuleText(2, DetDirection),
        QStringLiteral("2. If two triangles with same direction follow each "
                       "other,\nclick the button below the triangle."));
}

TEST(DetSequence, NextTriangleNeverRepeatsBothRuleFeaturesAndKeepsInactiveOnes)
{
    SeededRandom random(11);
    // Cycled by i % 4: all three features on, then each of the three pairs.
    const DetFeatures featureSets[]
        = { { true, true, true }, { true, true, false }, { false, true, true }, { true, false, true } };
    std::set<int> firstPictures;
    for (int i = 0; i < 4000; ++i) {
        const DetFeatures& features = featureSets[i % 4];
        const DetRules rules = DrawDetRules(features, random);
        // The first triangle is drawn without the features or rules, so any picture can come up.
        const DetTriangle first = DrawDetFirstTriangle(random);
        firstPictures.insert(first.pictureIndex());
        const DetTriangle next = DrawDetNextTriangle(first, features, rules, random);
        // If both rule features repeated, the buttons above and below would both be right; the
        // draw must rule that out.
        ASSERT_FALSE(DetRepeats(next, first, rules.merkmal[0]) && DetRepeats(next, first, rules.merkmal[1]));
        // A feature that is off is carried over unchanged from the triangle before, so only active
        // features ever change.
        for (int f = 1; f <= 3; ++f)
            if (!features.active(f))
                ASSERT_EQ(next.value(f), first.value(f)) << "feature " << f;
        // Colour and direction take 1 to 4 and dots 0 to 4, which gives 4 × 4 × 5 = 80
        // combinations.
        ASSERT_TRUE(next.farbe >= 1 && next.farbe <= 4 && next.ausrichtung >= 1 && next.ausrichtung <= 4
            && next.punkte >= 0 && next.punkte <= 4);
    }
    // 4000 first draws must hit every one of those 80 picture indices.
    EXPECT_EQ(firstPictures.size(), 80u) << "the first triangle comes from all 80 pictures";
}

TEST(DetJudging, EveryInputAgainstTheTwoRules)
{
    // Colour is rule 1 (button above) and direction rule 2 (button below); dots take part in no
    // rule.
    const DetRules rules { { DetColour, DetDirection } };
    // Triangles are written { farbe, ausrichtung, punkte }. Against vor {1,1,0}: {1,2,3} repeats
    // only colour, {2,1,4} only direction, {2,3,0} only dots, and {2,3,1} nothing.
    const DetTriangle vor { 1, 1, 0 };
    struct Case {
        const char* name;
        DetTriangle vor;
        DetTriangle akt;
        DetInput input;
        DetCounters expected;
    };
    // Builds counters from pairs of pointer-to-member and value, leaving every other counter at
    // zero, so each case names only what it expects to change.
    auto counts = [](std::initializer_list<std::pair<int32 DetCounters::*, int32>> fields) {
        DetCounters c;
        for (const auto& [field, value] : fields)
            c.*field = value;
        return c;
    };
    using C = DetCounters;
    // The cases pin down the charges. A wrong button charges falschGesamt plus the feature of each
    // rule involved: the one that repeated and the one of the button pressed. Rechts while a rule
    // repeats, or a timeout while it repeats, charges that rule's feature. A timeout with nothing
    // repeating charges only falschGesamt, and an empty vor counts nothing at all.
    const Case cases[] = {
        { "above, rule 1 repeats", vor, { 1, 2, 3 }, DetInput::Oben, counts({ { &C::richtigFarbe, 1 } }) },
        { "below, rule 2 repeats", vor, { 2, 1, 4 }, DetInput::Unten,
            counts({ { &C::richtigAusrichtung, 1 } }) },
        { "below when rule 1 repeats charges both", vor, { 1, 2, 3 }, DetInput::Unten,
            counts({ { &C::falschGesamt, 1 }, { &C::falschAusrichtung, 1 }, { &C::falschFarbe, 1 } }) },
        { "above when rule 2 repeats charges both", vor, { 2, 1, 4 }, DetInput::Oben,
            counts({ { &C::falschGesamt, 1 }, { &C::falschFarbe, 1 }, { &C::falschAusrichtung, 1 } }) },
        { "above when nothing repeats", vor, { 2, 3, 1 }, DetInput::Oben,
            counts({ { &C::falschGesamt, 1 }, { &C::falschFarbe, 1 } }) },
        { "right when a rule repeats", vor, { 1, 2, 3 }, DetInput::Rechts,
            counts({ { &C::falschGesamt, 1 }, { &C::falschFarbe, 1 } }) },
        { "right when only the other feature repeats", vor, { 2, 3, 0 }, DetInput::Rechts,
            counts({ { &C::richtigRechts, 1 } }) },
        { "right when nothing repeats", vor, { 2, 3, 1 }, DetInput::Rechts,
            counts({ { &C::richtigRechts, 1 } }) },
        { "right on a block's first triangle", DetTriangle {}, { 2, 3, 1 }, DetInput::Rechts, C {} },
        { "timeout when nothing repeats", vor, { 2, 3, 1 }, DetInput::Timeout,
            counts({ { &C::falschGesamt, 1 } }) },
        { "timeout when rule 1 repeats", vor, { 1, 3, 1 }, DetInput::Timeout,
            counts({ { &C::falschGesamt, 1 }, { &C::falschFarbe, 1 } }) },
    };
    for (const Case& c : cases) {
        DetCounters counters;
        // Each case starts from zeroed counters, so the comparison sees only what this one input
        // added.
        JudgeDetInput(c.input, c.akt, c.vor, rules, counters);
        EXPECT_EQ(tie(counters), tie(c.expected)) << c.name;
    }
}

TEST(DetBlocks, InputsTimesAndBlockEnds)
{
    SeededRandom random(3);
    // Three inputs per block and an 8 s limit: the timeout below charges 80 tenths.
    DetRun run(DetFeatures {}, 3, 8);
    // Before a block takes input, beginAttention, drawRules and showFirstTriangle are called in
    // this order.
    run.beginAttention();
    run.drawRules(random);
    run.showFirstTriangle(random);
    ASSERT_EQ(run.phase(), DetRun::Phase::FirstTriangle);
    EXPECT_TRUE(run.vor().isNone());
    // Only the right button is shown on a block's first triangle, and no limit runs.
    EXPECT_EQ(run.input(DetInput::Oben, 100, random), DetRun::After::Ignored);
    EXPECT_EQ(run.input(DetInput::Timeout, 100, random), DetRun::After::Ignored);
    const DetTriangle first = run.akt();
    // The right button on the first triangle counts as an input and moves on, but judges nothing,
    // as there is no earlier triangle to compare.
    EXPECT_EQ(run.input(DetInput::Rechts, 5000, random), DetRun::After::NextTriangle);
    EXPECT_EQ(run.counters().eingaben, 1);
    EXPECT_EQ(run.counters().richtigSumme() + run.counters().falschGesamt, 0);
    EXPECT_EQ(run.counters().arbeitszeitTenths, 0) << "the first triangle's time is not taken";
    EXPECT_EQ(run.vor(), first);

    // 899 ms is cut down to 8 tenths, not rounded up to 9.
    EXPECT_EQ(run.input(rightAnswer(run), 899, random), DetRun::After::NextTriangle);
    EXPECT_EQ(run.counters().richtigSumme(), 1);
    EXPECT_EQ(run.counters().arbeitszeitTenths, 8) << "whole 0.1 s steps";
    // The timeout comes at 8003 ms but is charged as the limit's 80 tenths, giving 8 + 80 = 88. As
    // the block's third input, it ends the block.
    EXPECT_EQ(run.input(DetInput::Timeout, 8003, random), DetRun::After::BlockEnded);
    EXPECT_EQ(run.counters().falschGesamt, 1);
    EXPECT_EQ(run.counters().arbeitszeitTenths, 88) << "a timeout counts the whole limit";
    // The pause clears both triangles, so the next block starts with an empty vor.
    EXPECT_EQ(run.phase(), DetRun::Phase::Pause);
    EXPECT_TRUE(run.akt().isNone());
    EXPECT_TRUE(run.vor().isNone());
    EXPECT_EQ(run.input(DetInput::Rechts, 100, random), DetRun::After::Ignored) << "nothing shown";

    // Blocks end at every multiple of the block size over the whole run.
    run.beginAttention();
    run.drawRules(random);
    run.showFirstTriangle(random);
    EXPECT_EQ(run.input(DetInput::Rechts, 0, random), DetRun::After::NextTriangle);
    EXPECT_EQ(run.input(rightAnswer(run), 50, random), DetRun::After::NextTriangle);
    // 50 ms is under one tenth, so the total stays at 88.
    EXPECT_EQ(run.counters().arbeitszeitTenths, 88) << "an answer before the first step adds nothing";
    // The run ends while a triangle waits: its time counts, it adds no input.
    run.end(450);
    // The 450 ms waited add 4 tenths (88 + 4 = 92), while eingaben stays at 5.
    EXPECT_EQ(run.counters().arbeitszeitTenths, 92);
    EXPECT_EQ(run.counters().eingaben, 5);
    EXPECT_EQ(run.input(DetInput::Rechts, 0, random), DetRun::After::Ignored);

    // One input per block: nothing is ever counted or timed.
    DetRun single(DetFeatures {}, 1, 8);
    for (int block = 0; block < 3; ++block) {
        single.beginAttention();
        single.drawRules(random);
        single.showFirstTriangle(random);
        EXPECT_EQ(single.input(DetInput::Rechts, 3000, random), DetRun::After::BlockEnded);
    }
    EXPECT_EQ(single.counters().eingaben, 3);
    EXPECT_EQ(tie(single.counters()), tie(DetCounters {}));
    EXPECT_EQ(single.counters().arbeitszeitTenths, 0);
}

TEST(DetScoring, SpeedBands)
{
    // Each case pairs an average answer time in seconds with its speed points. The values near
    // 0.5, 0.6 and 2.0 fix which band a bound itself belongs to: 0.5 already earns 140, 0.6 still
    // earns 140 and a hair above it 130, and 2.0 earns 25 while anything above earns 20.
    struct Case {
        double t;
        int points;
    } const cases[] = { { 0.0, 150 }, { 0.49, 150 }, { 0.5, 140 }, { 0.6, 140 }, { 0.6000001, 130 },
        { 0.7, 130 }, { 0.84, 110 }, { 1.0, 100 }, { 1.05, 90 }, { 1.5, 50 }, { 1.55, 45 }, { 2.0, 25 },
        { 2.0000001, 20 }, { 7.9, 20 } };
    for (const Case& c : cases)
        EXPECT_EQ(DetSpeedPoints(c.t), c.points) << c.t;

    // Averages of whole tenths land exactly on a band's bound: 2.1 s over 3 inputs is 0.7.
    DetCounters counters;
    // Three judged inputs, all on the right button; the average divides the tenths by their count.
    counters.richtigRechts = 3;
    counters.arbeitszeitTenths = 21;
    EXPECT_EQ(ScoreDet(counters).speedPoints, 130);
    counters.arbeitszeitTenths = 18;
    // 1.8 s over 3 inputs is 0.6, which must come out exactly on the bound to earn 140; a result a
    // hair above would give 130.
    EXPECT_EQ(ScoreDet(counters).speedPoints, 140) << "0.6 s";
}

TEST(DetScoring, WorkedExampleAndItsMessage)
{
    DetCounters counters;
    counters.richtigFarbe = 20;
    counters.richtigAusrichtung = 15;
    counters.richtigRechts = 10;
    counters.falschGesamt = 5;
    counters.falschFarbe = 2;
    counters.falschAusrichtung = 3;
    counters.arbeitszeitTenths = 420;
    const DetFeatures features { true, true, false };
    const DetScore score = ScoreDet(counters);
    // 45 right (20 + 15 + 10) and 5 wrong make 50 judged inputs, so 90 % right. 42.0 s over 50
    // inputs is 0.84 s, worth 110 speed points.
    EXPECT_DOUBLE_EQ(score.rightPercent, 90);
    EXPECT_DOUBLE_EQ(score.averageTime, 0.84);
    EXPECT_EQ(score.speedPoints, 110);
    // The overall is the mean of three terms, here (90 + 90 + 110) / 3, following the road test's
    // (50 + 50 + 20) / 3.
    EXPECT_NEAR(score.overall, 96.6666666666667, 1e-12);

    const RunOutcome outcome = DetOutcome(counters, features, 480, 480);
    EXPECT_EQ(outcome.overallText, QStringLiteral("96.67 %"));
    // The details come in this order: right count and share, wrong count and share, colour,
    // direction, dots, average time. Colour has 20 right against 2 wrong (20/22 = 91 %), direction
    // 15/18 = 83 %, and dots decided nothing so show "---". The time shows one decimal, so 0.84
    // becomes 0.8.
    EXPECT_EQ(outcome.details,
        (QStringList { QStringLiteral("45 (90 %)"), QStringLiteral("5 (10 %)"), QStringLiteral("91 %"),
            QStringLiteral("83 %"), QStringLiteral("---"), QStringLiteral("0.8 sec") }));
    // The message for test 12 carries the duration, the overall at full precision and the details,
    // each detail followed by '|'.
    EXPECT_EQ(ParticipantResultMessage(12, outcome),
        QStringLiteral("0003:12;480;96.6666666666667;45 (90 %)|5 (10 %)|91 %|83 %|---|0.8 sec|"));
}

TEST(DetScoring, EdgeResults)
{
    // Nothing counted scores nothing (not the 50 % that 150 speed points for a time of 0
    // would give).
    const RunOutcome empty = DetOutcome(DetCounters {}, DetFeatures {}, 20, 480);
    EXPECT_EQ(empty.percent, 0);
    EXPECT_EQ(empty.overallText, QStringLiteral("0 %"));
    // With no inputs, both counts show 0 (0 %), every feature share is "---" and the time is "0
    // sec".
    EXPECT_EQ(empty.details,
        (QStringList { QStringLiteral("0 (0 %)"), QStringLiteral("0 (0 %)"), QStringLiteral("---"),
            QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("0 sec") }));

    DetCounters allRight;
    allRight.richtigPunkte = 20;
    allRight.arbeitszeitTenths = 200; // 1.0 s
    // 20 right at a 1.0 s average earn 100 speed points, so (100 + 100 + 100) / 3 = 100.
    EXPECT_DOUBLE_EQ(ScoreDet(allRight).overall, 100);
    allRight.arbeitszeitTenths = 210; // 1.05 s
    // At 1.05 s the speed points drop to 90, so (100 + 100 + 90) / 3 = 96.67 %.
    EXPECT_EQ(DetOutcome(allRight, DetFeatures {}, 1, 1).overallText, QStringLiteral("96.67 %"));

    DetCounters noneRight;
    noneRight.falschGesamt = 4;
    noneRight.falschPunkte = 1;
    noneRight.arbeitszeitTenths = 81;
    // 4 wrong in 8.1 s average 2.025 s, beyond 2.0, so 20 speed points: 20 / 3 = 6.67 %.
    const RunOutcome slow = DetOutcome(noneRight, DetFeatures {}, 1, 1);
    EXPECT_EQ(slow.overallText, QStringLiteral("6.67 %"));
    // Dots decided one answer, wrongly: 0 right of 1 is 0 %, unlike colour's "---".
    EXPECT_EQ(slow.details.at(4), QStringLiteral("0 %"));
    EXPECT_EQ(slow.details.at(2), QStringLiteral("---")) << "a feature that never decided an answer";
}
