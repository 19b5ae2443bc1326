// The instrument coordination test's logic: settings table and checks, the level plan,
// the model constants and steps, turbulence, the spoken-number task and the scoring with
// its texts and graphs.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/mic/MicAcoustics.h"
#include "families/mic/MicModel.h"
#include "families/mic/MicScoring.h"
#include "families/mic/MicSettings.h"

#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// Fills the four text fields from the arguments and fixes the mode at 0 and the four rates at 5,
// so each case varies only duration, heading, altitude or speed.
DialogInputs inputs(const char* minutes, const char* heading = "", const char* altitude = "", const char* speed = "")
{
    return { { mic_keys::Duration, QString::fromLatin1(minutes) }, { mic_keys::Direction, QString::fromLatin1(heading) },
        { mic_keys::Altitude, QString::fromLatin1(altitude) }, { mic_keys::Knots, QString::fromLatin1(speed) },
        { mic_keys::Mode, QStringLiteral("0") }, { mic_keys::TurbulencesRate, QStringLiteral("5") },
        { mic_keys::ClimbRate, QStringLiteral("5") }, { mic_keys::LazinessRate, QStringLiteral("5") },
        { mic_keys::GreenDotsRate, QStringLiteral("5") } };
}

// Builds a model at the given level with all three constant rates equal, by default 5, the middle
// row of the constants test.
MicFlightModel modelAt(int level, int rate = 5)
{
    MicFlightModel m;
    m.level = level;
    m.constants = MicConstantsOf(rate, rate, rate);
    return m;
}

} // namespace

TEST(MicSettings, FileDefaultsFlagsAndConfigurationString)
{
    const SettingsTable& table = micSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    table.load(ini, values);
    // With no file, the defaults are 180, mode 0, empty heading, altitude and speed texts, and all
    // four rates at 5, in 14 fields.
    EXPECT_EQ(table.configString(values), QStringLiteral("180;0;0;0;;;;1;5;5;5;5;0;0;"));

    // The probe key alone: every flag reads as on, the texts become empty, numbers stay.
    values.setNumber(mic_keys::Mode, 4);
    // Mode 4 and the heading text "90" are set first to show what a reload keeps: the text turns
    // empty and the number stays 4.
    values.setText(mic_keys::Direction, QStringLiteral("90"));
    // Writing one key creates the file holding only the duration, 300.
    ini.write(QStringLiteral("MIC"), mic_keys::Duration, QStringLiteral("300"));
    table.load(ini, values);
    EXPECT_EQ(table.configString(values), QStringLiteral("300;1;1;4;;;;1;5;5;5;5;1;1;"));

    // -1 is no "1": the flag is off; letters in a number key leave it.
    ini.write(QStringLiteral("MIC"), mic_keys::Acoustics, QStringLiteral("-1"));
    ini.write(QStringLiteral("MIC"), mic_keys::Mode, QStringLiteral("abc"));
    table.load(ini, values);
    // Only the exact text "1" turns a flag on, so "-1" reads as off. "abc" is not a number, so the
    // mode keeps its earlier 4.
    EXPECT_FALSE(values.flag(mic_keys::Acoustics));
    EXPECT_EQ(values.number(mic_keys::Mode), 4);

    // Saving writes the keys in table order and reads back the same.
    values.setText(mic_keys::Knots, QStringLiteral("150"));
    ASSERT_TRUE(table.save(ini, values));
    SettingValues again(table);
    table.load(ini, again);
    // A saved and reloaded table must give the same 14-field string.
    EXPECT_EQ(table.configString(again), table.configString(values));
    EXPECT_EQ(ini.read(QStringLiteral("MIC"), mic_keys::Knots), QStringLiteral("150"));

    // A thirteen-field configuration leaves the automatic parameters as they are.
    values.setFlag(mic_keys::AutoParameters, true);
    // Thirteen fields fill the first thirteen values. The fourteenth, set on just before, stays
    // on, so the string ends "1;1;".
    table.applyConfigFields(QStringLiteral("600;0;0;6;0;;170;0;3;7;2;9;1").split(QLatin1Char(';')), values);
    EXPECT_EQ(table.configString(values), QStringLiteral("600;0;0;6;0;;170;0;3;7;2;9;1;1;"));
}

TEST(MicSettings, DialogChecksAndReceivedConfigurations)
{
    const QString atLeast = QStringLiteral("The test must take at least 1 minute.");
    const QString atMost = QStringLiteral("The duration is only allowed to be maximal 100 minutes.");
    const QString heading = QStringLiteral("Only heading values between 0 and 359 are allowed.");
    const QString altitude = QStringLiteral("Only altitude values between 0 and 99999 are allowed.");
    const QString speed = QStringLiteral("Only speed values between 130 and 170 are allowed.");
    // The messages here are English. Limits are 1 to 100 minutes, heading 0 to 359, altitude 0 to
    // 99999 and speed 130 to 170. Empty heading, altitude and speed texts pass, and 40000 minutes
    // gets the upper-limit message.
    cv::test::expectInputChecks(micSettingsTable(),
        {
            { "defaults", inputs("3"), {}, {} },
            { "empty duration", inputs(""), QStringLiteral("You have to input something."), mic_keys::Duration, false },
            { "zero minutes", inputs("0"), atLeast, mic_keys::Duration, true },
            { "101 minutes", inputs("101"), atMost, mic_keys::Duration, true },
            { "40000 minutes", inputs("40000"), atMost, mic_keys::Duration, true },
            { "edges pass", inputs("100", "0", "0", "130"), {}, {} },
            { "upper edges pass", inputs("1", "359", "99999", "170"), {}, {} },
            { "heading 360", inputs("3", "360"), heading, mic_keys::Direction, true },
            { "altitude 100000", inputs("3", "", "100000"), altitude, mic_keys::Altitude, true },
            { "speed 129", inputs("3", "", "", "129"), speed, mic_keys::Knots, true },
            { "speed 171", inputs("3", "", "", "171"), speed, mic_keys::Knots, true },
        });

    // A received configuration outside the dialog's ranges is refused.
    const SettingsTable& table = micSettingsTable();
    // Configurations of 14 and of 13 fields both pass. The refused ones have mode 9, a rate of 11,
    // 200 in the seventh field or a zero duration.
    EXPECT_TRUE(cv::test::checkConfig(table, "180;0;0;0;;;;1;5;5;5;5;0;0", 14).isEmpty());
    EXPECT_TRUE(cv::test::checkConfig(table, "180;0;0;0;;;;1;5;5;5;5;0", 13).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "180;0;0;9;;;;1;5;5;5;5;0;0", 14).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "180;0;0;0;;;;1;11;5;5;5;0;0", 14).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "180;0;0;0;;;200;1;5;5;5;5;0;0", 14).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "0;0;0;0;;;;1;5;5;5;5;0;0", 14).isEmpty());
}

TEST(MicLevels, StartLevelPlanLinesAndChanges)
{
    // With the second flag set, 6 and 8 become 10 and 12 while 0 still gives 1. The third flag
    // gives 1 even for 8.
    EXPECT_EQ(MicStartLevel(0, false, false), 1);
    EXPECT_EQ(MicStartLevel(6, true, false), 10);
    EXPECT_EQ(MicStartLevel(8, true, false), 12);
    EXPECT_EQ(MicStartLevel(0, true, false), 1);
    EXPECT_EQ(MicStartLevel(8, true, true), 1);

    // Heading, altitude, speed, moving heading, moving altitude for each level.
    const char* rows[] = { "10000", "01000", "11000", "10010", "01001", "11011", "11101", "11110", "11111",
        "11101", "11110", "11111" };
    // Each row reads heading, altitude, speed, moving heading, moving altitude. Levels 10 to 12
    // repeat 7 to 9, and level 13 falls outside the plan.
    for (int level = 1; level <= 12; ++level) {
        const MicLevelPlan p = MicPlanOf(level);
        const QString got = QStringLiteral("%1%2%3%4%5")
                                .arg(int(p.heading))
                                .arg(int(p.altitude))
                                .arg(int(p.speed))
                                .arg(int(p.movingHeading))
                                .arg(int(p.movingAltitude));
        EXPECT_EQ(got, QString::fromLatin1(rows[level - 1])) << level;
    }
    EXPECT_FALSE(MicPlanOf(13).heading);

    // Level 11 lists four tasks and level 0 lists none.
    EXPECT_EQ(MicLevelLines(1), QStringList { QStringLiteral("- only keep constant heading") });
    EXPECT_EQ(MicLevelLines(11),
        (QStringList { QStringLiteral("- follow change of heading"), QStringLiteral("- keep constant altitude"),
            QStringLiteral("- keep constant speed"), QStringLiteral("- do acoustic tasks") }));
    EXPECT_TRUE(MicLevelLines(0).isEmpty());

    // All levels: the acoustic task in 10 to 12 only; one level: whenever chosen.
    EXPECT_TRUE(MicAcousticLevel(10, true, false));
    EXPECT_FALSE(MicAcousticLevel(9, true, true));
    EXPECT_TRUE(MicAcousticLevel(1, false, true));
    EXPECT_FALSE(MicAcousticLevel(12, false, false));

    std::vector<int> changes;
    // Scans every remaining second from the last down to 0. Eleven changes lead through twelve
    // levels, the first at 990 seconds left and the last at 90.
    for (int remaining = MicAllLevelsSeconds - 1; remaining >= 0; --remaining)
        if (MicLevelChangeDue(remaining))
            changes.push_back(remaining);
    ASSERT_EQ(changes.size(), 11u);
    EXPECT_EQ(changes.front(), 990);
    EXPECT_EQ(changes.back(), 90);
}

TEST(MicModel, ConstantsAtRatesOneFiveTen)
{
    struct Row {
        int rate;
        float maxTurn, maxClimb, headingStep, altitudeStep;
        double turnGain, climbGain;
    };
    // At rate 5, turnGain 0.026665 and climbGain 0.0825 are the steps the key test sees, and
    // maxTurn 1.35 is the limit the stick reaches. Across the rows, gains fall and limits and
    // steps rise as the rate grows.
    const Row rows[] = {
        { 1, 0.83f, 1.475f, 0.185f, 0.535f, 0.045333, 0.1365 },
        { 5, 1.35f, 2.375f, 0.325f, 1.0083333f, 0.026665, 0.0825 },
        { 10, 2.0f, 3.5f, 0.5f, 1.6f, 0.00333, 0.015 },
    };
    for (const Row& r : rows) {
        const MicConstants c = MicConstantsOf(r.rate, r.rate, r.rate);
        EXPECT_FLOAT_EQ(c.maxTurnRate, r.maxTurn) << r.rate;
        EXPECT_FLOAT_EQ(c.maxClimbRate, r.maxClimb) << r.rate;
        EXPECT_FLOAT_EQ(c.headingTargetStep, r.headingStep) << r.rate;
        EXPECT_NEAR(c.altitudeTargetStep, r.altitudeStep, 1e-6) << r.rate;
        EXPECT_NEAR(c.turnGain, r.turnGain, 1e-6) << r.rate;
        EXPECT_NEAR(c.climbGain, r.climbGain, 1e-9) << r.rate;
    }
}

TEST(MicModel, StepSpeedFormulaWrapAndUnboundedHeading)
{
    MicFlightModel m = modelAt(7);
    m.targetSpeed = m.speed = 150;
    m.altitude = 5000;
    // With speed on target and no climb, one step leaves the speed at 150.
    m.step();
    EXPECT_FLOAT_EQ(m.speed, 150);
    m.climbRate = 1;
    m.thrust = 40;
    m.step();
    // At level 7 with climb 1 and thrust 40, the speed falls by 10 and 7.5 to 132.5, and the
    // altitude rises by the climb, one foot per step.
    EXPECT_FLOAT_EQ(m.speed, 150 - 10 - 7.5f);
    EXPECT_FLOAT_EQ(m.altitude, 5001);

    // Levels 1 to 6 keep the start speed, whatever the climb.
    MicFlightModel low = modelAt(3);
    low.targetSpeed = low.speed = 150;
    low.climbRate = 2;
    low.altitude = 5000;
    low.step();
    EXPECT_FLOAT_EQ(low.speed, 150);

    MicFlightModel wrap = modelAt(2);
    wrap.altitude = 0.4f;
    wrap.climbRate = -1;
    wrap.targetAltitude = 5000;
    wrap.step();
    // Dropping below zero (0.4 - 1) resets the altitude to 1000 and raises the target by 1000,
    // from 5000 to 6000. Passing 99999 (99999.5 + 1) resets it to 99000 and lowers the target by
    // 1000, back to 5000.
    EXPECT_FLOAT_EQ(wrap.altitude, 1000);
    EXPECT_FLOAT_EQ(wrap.targetAltitude, 6000);
    wrap.altitude = 99999.5f;
    wrap.climbRate = 1;
    wrap.step();
    EXPECT_FLOAT_EQ(wrap.altitude, 99000);
    EXPECT_FLOAT_EQ(wrap.targetAltitude, 5000);

    MicFlightModel turn = modelAt(1);
    turn.heading = 359.8f;
    turn.turnRate = 0.5f;
    turn.altitude = 1000;
    turn.step();
    // The heading is not wrapped: 359.8 + 0.5 gives 360.3.
    EXPECT_NEAR(turn.heading, 360.3f, 1e-4);
}

TEST(MicModel, ThrustPulseArrivesOnStepsFifteenToNineteen)
{
    MicFlightModel m = modelAt(9);
    m.altitude = 5000;
    // The pulse changes nothing for 14 steps. Over steps 15 to 19 it adds 0.6, 1.05, 1.7, 1.05 and
    // 0.6, 5 points in all, and the climb rate ends at 0.5.
    m.thrustPulse(true);
    std::vector<float> thrust;
    for (int i = 1; i <= 20; ++i) {
        m.step();
        thrust.push_back(m.thrust);
    }
    for (int i = 0; i < 14; ++i)
        EXPECT_FLOAT_EQ(thrust[std::size_t(i)], 50) << "step " << i + 1;
    EXPECT_NEAR(thrust[14], 50.6f, 1e-5); // step 15
    EXPECT_NEAR(thrust[15], 51.65f, 1e-5);
    EXPECT_NEAR(thrust[16], 53.35f, 1e-5);
    EXPECT_NEAR(thrust[17], 54.4f, 1e-5);
    EXPECT_NEAR(thrust[18], 55.0f, 1e-5); // step 19
    EXPECT_NEAR(thrust[19], 55.0f, 1e-5);
    EXPECT_NEAR(m.climbRate, 0.5f, 1e-5);

    // A second press one step later overwrites four parts of the first: 5.6 points.
    MicFlightModel twice = modelAt(9);
    twice.altitude = 5000;
    twice.thrustPulse(true);
    twice.step();
    twice.thrustPulse(true);
    for (int i = 0; i < 25; ++i)
        twice.step();
    EXPECT_NEAR(twice.thrust, 55.6f, 1e-4);

    // At 100 the thrust stays, the climb still gets its half foot.
    MicFlightModel full = modelAt(7);
    full.altitude = 5000;
    full.thrust = 100;
    full.thrustPulse(true);
    for (int i = 0; i < 20; ++i)
        full.step();
    // The thrust is capped at 100.
    EXPECT_FLOAT_EQ(full.thrust, 100);
    EXPECT_NEAR(full.climbRate, 0.5f, 1e-5);

    // Levels 1 to 6 take no thrust.
    MicFlightModel none = modelAt(6);
    none.altitude = 5000;
    none.thrustPulse(false);
    for (int i = 0; i < 20; ++i)
        none.step();
    EXPECT_FLOAT_EQ(none.thrust, 50);
}

TEST(MicModel, StickAndArrowKeys)
{
    MicFlightModel m = modelAt(3);
    // Ten ticks of Right at rate 5: 0.26665 degrees per step; the rate is kept.
    for (int i = 0; i < 10; ++i) {
        m.rightKey = true;
        // Each tick with Right pending returns true and adds the rate-5 turn gain, so 10 ×
        // 0.026665 = 0.26665. The request is consumed, so the next call returns false and leaves
        // the rate.
        EXPECT_TRUE(m.applyKeyRequests());
    }
    EXPECT_NEAR(m.turnRate, 0.26665f, 1e-5);
    EXPECT_FALSE(m.applyKeyRequests());
    EXPECT_NEAR(m.turnRate, 0.26665f, 1e-5);
    // Up and Down together act as Down (climb); the other axis gets nothing.
    m.upKey = m.downKey = true;
    m.applyKeyRequests();
    // One step of the rate-5 climb gain, 0.0825; both keys are then cleared.
    EXPECT_NEAR(m.climbRate, 0.0825f, 1e-6);
    EXPECT_FALSE(m.upKey || m.downKey);
    EXPECT_NEAR(m.turnRate, 0.26665f, 1e-5);

    // A stick held full left reaches the limit and stays there.
    for (int i = 0; i < 200; ++i)
        m.stickInput(0, MicStickCentre);
    // The rate stops at -1.35, the rate-5 maximum turn rate.
    EXPECT_FLOAT_EQ(m.turnRate, -1.35f);
    // A centred stick changes nothing.
    m.stickInput(MicStickCentre, MicStickCentre);
    EXPECT_FLOAT_EQ(m.turnRate, -1.35f);

    // Level 1 has no altitude input.
    MicFlightModel one = modelAt(1);
    one.stickInput(MicStickCentre, 0);
    EXPECT_FLOAT_EQ(one.climbRate, 0);
}

TEST(MicModel, TurbulenceDriftSets)
{
    struct Case {
        int rate;
        std::set<float> heading, altitude;
    };
    const Case cases[] = {
        { 5, { 0.0f, 0.325f, -0.325f }, { 0.0f, 0.4f, -0.4f, 0.6f, -0.6f } },
        { 10, { 0.0f, 0.4f, -0.4f }, { 0.0f, 0.2f, -0.2f, 0.8f, -0.8f, 1.0f, -1.0f, 1.2f, -1.2f } },
    };
    for (const Case& c : cases) {
        MicFlightModel m = modelAt(9);
        // Each rate gets 20000 draws from seed 42.
        m.turbulenceRate = int16(c.rate);
        SeededRandom random(42);
        std::set<float> heading, altitude;
        for (int i = 0; i < 20000; ++i) {
            m.turbulence(random);
            // Drifts are rounded to three decimals so that equal values from different draws match
            // in the sets.
            heading.insert(std::round(m.turbulenceHeadingDrift * 1000) / 1000);
            altitude.insert(std::round(m.turbulenceAltitudeDrift * 1000) / 1000);
        }
        // The heading drift set must match exactly. The altitude drifts need only come from the
        // allowed set and show at least three distinct values.
        EXPECT_EQ(heading, c.heading) << c.rate;
        for (float a : altitude)
            EXPECT_TRUE(c.altitude.count(a)) << c.rate << " altitude drift " << a;
        EXPECT_GE(altitude.size(), 3u) << c.rate;
    }
    // Levels without altitude input get no altitude drift.
    MicFlightModel level1 = modelAt(1);
    level1.turbulenceRate = 5;
    // A draw of 0.99 gives the positive heading drift 0.325 at rate 5.
    ScriptedRandom high({ 0.99f });
    level1.turbulence(high);
    EXPECT_FLOAT_EQ(level1.turbulenceHeadingDrift, 0.325f);
    EXPECT_FLOAT_EQ(level1.turbulenceAltitudeDrift, 0);
}

TEST(MicModel, LevelStartPresetsRandomTargetsAndSigns)
{
    MicFlightModel m = modelAt(4);
    m.heading = 77;
    // reset returns the heading to 0 and the thrust to 50.
    m.reset();
    EXPECT_FLOAT_EQ(m.heading, 0);
    EXPECT_FLOAT_EQ(m.thrust, 50);
    // Heading 0 preset; random altitude and speed at u = 0.5; both signs flipped.
    ScriptedRandom random({ 0.5f, 0.5f, 0.9f, 0.9f });
    // The 0.5 draws put the altitude at 8500 and the speed at 150, the middle of 130 to 170. The
    // 0.9 draws make both target steps negative.
    m.startLevel(0, -1, -1, random);
    EXPECT_FLOAT_EQ(m.targetHeading, 0);
    EXPECT_FLOAT_EQ(m.altitude, 8500);
    EXPECT_FLOAT_EQ(m.targetSpeed, 150);
    EXPECT_FLOAT_EQ(m.speed, 150);
    EXPECT_FLOAT_EQ(m.constants.headingTargetStep, -0.325f);
    EXPECT_LT(m.constants.altitudeTargetStep, 0);
    // Following targets move by their (signed) steps.
    m.moveHeadingTarget();
    // From target 0, one move gives -0.325; the target is not wrapped to 359.675.
    EXPECT_FLOAT_EQ(m.targetHeading, -0.325f);
}

TEST(MicAcoustics, TriplesAnswersAndMisses)
{
    // u for the numbers 1..10: floor(10u + 1).
    const auto number = [](int n) { return float(n - 1) / 10.0f + 0.01f; };
    struct Case {
        const char* name;
        std::vector<int> numbers;
        int green, red; // presses after the third number
        int right, wrong, missed;
        bool answeredAfter;
    };
    const Case cases[] = {
        { "2 4 10 and green", { 2, 4, 10 }, 1, 0, 1, 0, 0, false },
        { "3 5 7 unanswered", { 3, 5, 7 }, 0, 0, 0, 0, 1, false },
        { "2 4 5 and green", { 2, 4, 5 }, 1, 0, 0, 1, 0, true },
        { "red for 2 4 6", { 2, 4, 6 }, 0, 1, 0, 1, 0, false },
        { "green twice for 2 4 6", { 2, 4, 6 }, 2, 0, 2, 0, 0, false },
    };
    for (const Case& c : cases) {
        std::deque<float> draws;
        for (int n : c.numbers)
            draws.push_back(number(n));
        // A final 1 feeds the tick that judges the presses made after the third number.
        draws.push_back(number(1));
        ScriptedRandom random(draws);
        MicAcousticTask task;
        task.startRun();
        for (std::size_t i = 0; i < c.numbers.size(); ++i) {
            // No triple before the third number: presses count nothing.
            task.answerGreen();
            EXPECT_EQ(task.tick(random), c.numbers[i]) << c.name;
        }
        for (int i = 0; i < c.green; ++i)
            task.answerGreen();
        for (int i = 0; i < c.red; ++i)
            task.answerRed();
        // This tick judges the triple. All-even 2 4 10 and 2 4 6 count right for each green press
        // and wrong for red; 2 4 5 counts wrong for green, and an unanswered 3 5 7 counts as
        // missed.
        task.tick(random);
        EXPECT_EQ(task.right, c.right) << c.name;
        EXPECT_EQ(task.wrong, c.wrong) << c.name;
        EXPECT_EQ(task.missed, c.missed) << c.name;
        EXPECT_EQ(task.answered, c.answeredAfter) << c.name;
    }
    // An evaluated triple starts afresh: the next one needs three new numbers.
    ScriptedRandom odd({ 0.21f, 0.41f, 0.61f, 0.01f });
    MicAcousticTask task;
    task.startRun();
    for (int i = 0; i < 4; ++i)
        task.tick(odd);
    EXPECT_EQ(task.missed, 1);
    EXPECT_FALSE(task.hasTriple());
    EXPECT_EQ(task.lastDigits[0], 1);

    // Gerade is true for 0 and 10 but false for -1 and for 12, which is even, so only values from
    // 0 to 10 pass.
    EXPECT_TRUE(Gerade(10));
    EXPECT_TRUE(Gerade(0));
    EXPECT_FALSE(Gerade(-1));
    EXPECT_FALSE(Gerade(12));
    // Sound files are found by number under /snd/voice1e/num.
    EXPECT_EQ(MicNumberSoundPath(7), QStringLiteral("/snd/voice1e/num/7.wav"));
}

TEST(MicScoring, BandEdgesOfTheInstruments)
{
    struct Row {
        MicInstrument instrument;
        double mean, score;
    };
    // Each band scores 100 up to its lower edge, 0 from its upper edge and 50 at its midpoint:
    // heading 9 and 38 around 23.5, altitude 22 and 94 around 58, speed 8 and 16 around 12. Means
    // far past the band, such as 500, stay 0.
    const Row rows[] = {
        { MicInstrument::Heading, 0, 100 }, { MicInstrument::Heading, 9, 100 }, { MicInstrument::Heading, 23.5, 50 },
        { MicInstrument::Heading, 38, 0 }, { MicInstrument::Heading, 500, 0 }, { MicInstrument::Altitude, 22, 100 },
        { MicInstrument::Altitude, 58, 50 }, { MicInstrument::Altitude, 94, 0 }, { MicInstrument::Speed, 8, 100 },
        { MicInstrument::Speed, 12, 50 }, { MicInstrument::Speed, 16, 0 },
    };
    for (const Row& r : rows)
        EXPECT_NEAR(MicInstrumentScore(r.instrument, r.mean), r.score, 1e-9) << r.mean;
}

TEST(MicScoring, RunResultsTextsAndMessage)
{
    // Level 1 alone: only the heading is part of the run.
    MicSeries heading, altitude, speed;
    for (int i = 0; i < 10; ++i)
        heading.add(i % 2 ? 23.5f : -23.5f, 1);
    MicAcousticTask none;
    // With level 1 alone in a single-level run, altitude and speed show "---" and the three
    // acoustic counts are 0.
    MicResult one = MicScoreRun(heading, altitude, speed, none, 1, false);
    EXPECT_EQ(MicDetails(one),
        (QStringList { QStringLiteral("50 %"), QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("0"),
            QStringLiteral("0"), QStringLiteral("0") }));
    const RunOutcome outcome = MicOutcome(one, 180, false);
    // This single-level run is neither booked nor given an overall percent.
    EXPECT_FALSE(outcome.book);
    EXPECT_EQ(outcome.percent, 0);
    EXPECT_EQ(outcome.overallText, QStringLiteral("---"));
    // Score labels use a comma decimal and a leading space.
    EXPECT_EQ(MicScoreLabel(one.heading, one.headingPart), QStringLiteral(" 50,0 %"));
    EXPECT_EQ(MicScoreLabel(100, true), QStringLiteral(" 100,0 %"));
    EXPECT_EQ(MicLevelLabel(heading), QStringLiteral("(level 1)"));
    EXPECT_EQ(MicLevelLabel(altitude), QString());

    // All levels ended in level 2: airspeed empty scores 100, no acoustic answers.
    altitude.add(58, 2);
    MicResult all = MicScoreRun(heading, altitude, speed, none, 2, true);
    // Heading and altitude each score 50 and count twice, the empty airspeed series scores 100,
    // and the acoustic part 0: 300 / 6 = 50.
    EXPECT_NEAR(all.overall, (2 * 50 + 2 * 50 + 100 + 0) / 6.0, 1e-9);
    const RunOutcome booked = MicOutcome(all, 95, true);
    EXPECT_TRUE(booked.book);
    EXPECT_EQ(booked.bookedSeconds, 95);
    // The message carries participant 14, the booked 95 seconds, 50 overall and six details.
    EXPECT_EQ(ParticipantResultMessage(14, booked), QStringLiteral("0003:14;95;50;50 %|50 %|100 %|0|0|0|"));

    MicSeries spread;
    spread.add(1, 3);
    spread.add(2, 12);
    // A series spanning several levels names its first and last level.
    EXPECT_EQ(MicLevelLabel(spread), QStringLiteral("(levels 3 to 12)"));

    MicAcousticTask counts;
    counts.right = 20;
    counts.wrong = 3;
    counts.missed = 4;
    const MicResult acoustic = MicScoreRun(heading, altitude, speed, counts, 12, false);
    // 20 of the 27 judged triples (20 + 3 + 4) are right: 74.07 %, shown as 74 %.
    EXPECT_EQ(MicCountLabel(acoustic.right, acoustic.rightPercent), QStringLiteral("20 (74 %)"));
    EXPECT_TRUE(acoustic.overallPart);
}

TEST(MicScoring, SeriesAreBoundedAndGraphsClamped)
{
    MicSeries series;
    for (int32 i = 0; i < MicSeries::Capacity + 50; ++i)
        series.add(1, 5);
    // Adding past capacity keeps the count at Capacity, and the mean of equal values stays 1.
    EXPECT_EQ(series.count(), MicSeries::Capacity);
    EXPECT_DOUBLE_EQ(series.meanAbsolute(), 1);

    MicSeries heading;
    heading.add(200, 1);
    heading.add(-200, 1);
    heading.add(0, 1);
    const auto lines = MicGraphSegments(heading, MicGraphBandOf(MicInstrument::Heading), 569);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].y1(), 86); // +200 degrees on the bottom line
    EXPECT_DOUBLE_EQ(lines[0].y2(), 26); // -200 on the top line
    EXPECT_DOUBLE_EQ(lines[1].y2(), 56);
    EXPECT_DOUBLE_EQ(lines[0].x1(), 10);
    // Points start at x = 10 and are spaced by 549 (20 less than the width 569) divided by the
    // point count, 3. The third point therefore lands at 10 + 2 × 183.
    EXPECT_DOUBLE_EQ(lines[1].x2(), 10 + 2 * (549.0 / 3));

    MicSeries single;
    single.add(3, 1);
    // A single value gives no segment to draw.
    EXPECT_TRUE(MicGraphSegments(single, MicGraphBandOf(MicInstrument::Speed), 569).empty());
}

TEST(MicModel, AltimeterCounterAndNeedle)
{
    struct Row {
        float altitude;
        const char* counter;
        int needle;
    };
    // The counter shows the rounded altitude as two thousands digits, a space and three more
    // digits, and the needle shows it modulo 1000. Ties go to the even foot: 7524.5 gives 524 and
    // 7525.5 gives 526. 999.6 rounds to 1000, so the needle shows 0.
    const Row rows[] = { { 5, "00 005", 5 }, { 57, "00 057", 57 }, { 500, "00 500", 500 },
        { 7524.5f, "07 524", 524 }, { 7525.5f, "07 526", 526 }, { 12345, "12 345", 345 }, { 999.6f, "01 000", 0 },
        { 0.3f, "00 000", 0 } };
    for (const Row& r : rows) {
        EXPECT_EQ(MicAltimeterCounter(r.altitude), QString::fromLatin1(r.counter)) << r.altitude;
        EXPECT_EQ(MicAltimeterNeedle(r.altitude), r.needle) << r.altitude;
    }
}
