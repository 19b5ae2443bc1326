// The multitasking coordination test's logic: the artificial horizon's drawing, samples,
// disturbance, steering and joystick; the pointer instruments' walk, displays,
// judgements, counting and lamp; the call-sign draws, keypad and answer rules; the
// scoring and the settings checks.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/mtc/MtcCallSign.h"
#include "families/mtc/MtcHorizon.h"
#include "families/mtc/MtcInstruments.h"
#include "families/mtc/MtcScoring.h"
#include "families/mtc/MtcSettings.h"

#include "core/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// The draw u that gives Int(span * u + lo) == value.
float drawFor(int value, int lo, int hi)
{
    // Returns the middle of the value's slot so rounding cannot tip into a neighbour: for 6 in 2
    // to 10 the span is 9, u = 4.5 / 9 = 0.5, and Int(9 * 0.5 + 2) = Int(6.5) = 6.
    return (float(value - lo) + 0.5f) / float(hi - lo + 1);
}

// Turns Latin-1 literals into a QStringList so a run's detail lines can be compared in one
// expression.
QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* t : list)
        out << QString::fromLatin1(t);
    return out;
}

// A default horizon does not steer on keys, as the end of the keys test shows, so this one
// switches steering on; the drift argument sets the step size the disturbance tests trace.
MtcHorizon trackingHorizon(float drift = 0.5f)
{
    MtcHorizon h;
    h.setLevel(drift, 0.2f);
    h.setSteering(true);
    return h;
}

} // namespace

TEST(MtcHorizon, BankNearNinetyIsClampedOnlyThroughTheStoredBank)
{
    // A key with a temporary: the bank 90.4 is stored, drawn mirrored at the band limit,
    // sampled out of limits; the next press draws where it stands.
    MtcHorizon h = trackingHorizon();
    // 89.8 plus one 0.6 step to the right is stored as 90.4, drawn as -89.5 and sampled as a bad
    // bank.
    h.setAttitude(89.8f, 0);
    h.key(MtcSteer::Right);
    EXPECT_NEAR(h.querlage(), 90.4f, 1e-4);
    EXPECT_FLOAT_EQ(h.picture().angle, -89.5f);
    EXPECT_EQ(h.counts().querlageSchlecht, 1);
    // The second press starts from the stored 90.4, not from the drawn -89.5, so 91.0 is drawn.
    h.key(MtcSteer::Right);
    EXPECT_NEAR(h.picture().angle, 91.0f, 1e-4);

    // The disturbance passes the bank itself: it is stored and drawn at 89.5.
    MtcHorizon d = trackingHorizon(1.0f);
    d.setAttitude(89.2f, 0);
    d.setDriftrichtung(4);
    // The 0.9 draw keeps direction 4, so the tick only steps the stored bank from 89.2 to 89.5,
    // and the picture shows that same value.
    ScriptedRandom noNewDirection({ 0.9f });
    d.disturbanceTick(noNewDirection);
    EXPECT_FLOAT_EQ(d.querlage(), 89.5f);
    EXPECT_FLOAT_EQ(d.picture().angle, 89.5f);
}

TEST(MtcHorizon, PitchLeavingThePanelLevelsWithoutSampleAndTheNextTickKicksOff)
{
    MtcHorizon h = trackingHorizon(1.0f);
    h.drawLevel();
    h.setAttitude(3, 179.5f);
    h.setDriftrichtung(1);
    ScriptedRandom keep({ 0.9f });
    // Drift 1.0 in direction 1 takes the pitch from 179.5 to 180.5; the tick returns false and
    // resets bank, pitch and picture to 0 without taking a sample.
    EXPECT_FALSE(h.disturbanceTick(keep)); // 180.5: out of the panel, the beep
    EXPECT_EQ(h.querlage(), 0);
    EXPECT_EQ(h.nicklage(), 0);
    EXPECT_EQ(h.picture(), (MtcHorizonPicture { 0, 0 }));
    // The one sample comes from drawLevel; the step out of the panel adds none.
    EXPECT_EQ(h.counts().nicklageGut + h.counts().nicklageSchlecht, 1); // only the first picture
    // From level the next tick first kicks the pitch to 1, then adds the 1.0 step, giving 2.0, and
    // returns true.
    EXPECT_TRUE(h.disturbanceTick(keep)); // the kick to 1, then the step
    EXPECT_FLOAT_EQ(h.nicklage(), 2.0f);
}

TEST(MtcHorizon, SamplesCountTheLimitsAsOutside)
{
    struct Case {
        float bank, pitch;
        bool bankIn, pitchIn;
    };
    // A bank counts in only below 6 in size and a pitch only below 10, so 6, 10, -6 and -10 count
    // outside; 360 is counted outside, not wrapped to 0.
    const Case cases[] = { { 5.9f, 9.9f, true, true }, { 6, 10, false, false }, { -6, -10, false, false },
        { 360, 0, false, true }, { -5.9f, -9.9f, true, true } };
    for (const Case& c : cases) {
        MtcHorizon h;
        h.setAttitude(0, c.pitch);
        float bank = c.bank;
        // One drehen call turns the picture and takes one sample of each kind, so each good count
        // is 0 or 1.
        h.drehen(bank);
        EXPECT_EQ(h.counts().querlageGut, c.bankIn ? 1 : 0) << c.bank;
        EXPECT_EQ(h.counts().nicklageGut, c.pitchIn ? 1 : 0) << c.pitch;
    }
}

TEST(MtcHorizon, FirstDisturbanceStepsFromLevel)
{
    // Direction drawn anew (r = 1), then 2 or 3: the kick to +-1, then the step.
    for (const auto& [direction, bank, pitch] : { std::tuple { 2, 0.5f, 0.0f }, std::tuple { 3, 0.0f, -1.5f } }) {
        MtcHorizon h = trackingHorizon(0.5f);
        // The 0.0 draw makes the direction be drawn anew and drawFor picks 2 or 3 out of 1 to 8;
        // with drift 0.5, direction 2 ends at bank 0.5 and direction 3 at pitch -1.5.
        ScriptedRandom draws({ 0.0f, drawFor(direction, 1, 8) });
        h.disturbanceTick(draws);
        EXPECT_EQ(h.driftrichtung(), direction);
        EXPECT_FLOAT_EQ(h.querlage(), bank) << direction;
        EXPECT_FLOAT_EQ(h.nicklage(), pitch) << direction;
    }
}

TEST(MtcHorizon, KeysSteerOnlyInTrackingLevelsAndEveryKeyHoldsTheDisturbance)
{
    MtcHorizon h = trackingHorizon();
    h.setDriftrichtung(5);
    // A key that is no arrow still marks a steering input and sets the direction to 0 without
    // moving the horizon.
    h.key(MtcSteer::Other);
    EXPECT_TRUE(h.steuereingriff());
    EXPECT_EQ(h.driftrichtung(), 0);
    EXPECT_EQ(h.querlage(), 0);
    ScriptedRandom any({ 0.5f });
    // While the steering input stands, a tick leaves the bank where it is, whatever it draws.
    h.disturbanceTick(any);
    EXPECT_EQ(h.querlage(), 0); // held
    h.key(MtcSteer::Up);
    EXPECT_FLOAT_EQ(h.nicklage(), -0.6f);
    // With the swap the up arrow reverses: two presses take the pitch from -0.6 by +0.6 each to
    // 0.6.
    h.setSwop(true);
    h.key(MtcSteer::Up);
    h.key(MtcSteer::Up);
    EXPECT_FLOAT_EQ(h.nicklage(), 0.6f);

    MtcHorizon off; // levels 3 and 4
    off.key(MtcSteer::Left);
    EXPECT_FALSE(off.steuereingriff());
    EXPECT_EQ(off.querlage(), 0);
}

TEST(MtcHorizon, JoystickDeflectionScalesTheSteps)
{
    MtcHorizon h = trackingHorizon();
    // Raw 0 and 65535 are the axis ends; full deflection doubles the 0.6 key step to 1.2, moving
    // bank left and pitch down, and the two steps take two samples.
    h.joystick(0, 65535); // full left and down
    EXPECT_NEAR(h.ausschlagX(), 2.0, 1e-4);
    EXPECT_NEAR(h.querlage(), -1.2, 1e-3);
    EXPECT_NEAR(h.nicklage(), 1.2, 1e-3);
    EXPECT_EQ(h.counts().querlageGut, 2); // two keys, two samples

    // 0, 0 (what a stick that never answered reads): full left and up.
    MtcHorizon zero = trackingHorizon();
    // Both axes at 0 mean full left and full up, so the pitch goes to -1.2, and the call counts as
    // a steering input.
    zero.joystick(0, 0);
    EXPECT_NEAR(zero.querlage(), -1.2, 1e-3);
    EXPECT_NEAR(zero.nicklage(), -1.2, 1e-3);
    EXPECT_TRUE(zero.steuereingriff());
    // Both middle readings, 32767 and 32768, count as no deflection.
    for (int32 centre : { 32767, 32768 }) {
        MtcHorizon c = trackingHorizon();
        c.joystick(centre, centre);
        EXPECT_EQ(c.ausschlagX(), 0) << centre;
        EXPECT_EQ(c.querlage(), 0) << centre;
    }
}

TEST(MtcInstruments, TicksDrawTargetsWithinTheirRange)
{
    // First tick: target 0 draws again from 1 to 5 and the pointer stays.
    MtcInstruments in;
    // Instrument 0 draws again after its 0.0; 6 out of 2 to 10 gives target 3.0 while its pointer
    // stays at 0. Instrument 1 gets 0.99, the top target 4.0, and its pointer moves 0.5 toward it.
    ScriptedRandom zeroThenThree({ 0.0f, drawFor(6, 2, 10), 0.99f });
    in.tick(zeroThenThree);
    EXPECT_EQ(in.wert(0), 0);
    EXPECT_FLOAT_EQ(in.ziel(0), 3.0f);
    EXPECT_FLOAT_EQ(in.ziel(1), 4.0f); // the top of 0 to 4
    EXPECT_FLOAT_EQ(in.wert(1), 0.5f);

    // Range bounds at the edges: value 1 gives 0 to 5, value 10.5 gives 7.5 to 12.
    struct Case {
        float value;
        float low, high;
    };
    // The range depends on the current value: from 1 it is 0 to 5, from 10.5 it is 7.5 to 12, from
    // 5 it is 3 to 8; u = 0 must give the bottom and 0.9999 the top.
    for (const Case& c : { Case { 1, 0, 5 }, Case { 10.5f, 7.5f, 12 }, Case { 5, 3, 8 } }) {
        for (float u : { 0.0f, 0.9999f }) {
            MtcInstruments i;
            i.set(0, c.value, c.value);
            i.set(1, 1, 1);
            ScriptedRandom draw({ u });
            i.tick(draw);
            EXPECT_FLOAT_EQ(i.ziel(0), u == 0 ? c.low : c.high) << c.value;
        }
    }
}

TEST(MtcInstruments, DisplayTextsAndTips)
{
    MtcInstruments in;
    const struct {
        int i;
        float value;
        int16 offset;
        const char* text;
    } cases[] = { { 0, 7.5f, 0, "7,5" }, { 0, 10, 0, "10,0" }, { 0, 0.5f, -3, "-2,5" }, { 0, 0, -3, "-3,0" },
        { 1, 7.5f, 0, "75" }, { 1, 7.5f, 2, "95" }, { 1, 12, 3, "150" } };
    for (const auto& c : cases) {
        in.set(c.i, c.value, c.value);
        in.setVersatz(c.i, c.offset);
        EXPECT_EQ(in.displayText(c.i), QString::fromLatin1(c.text));
    }
    // The tips at 0, 6 and 12 are fixed pixel points; 3.25, no multiple of 0.5, gives (-1, -1).
    EXPECT_EQ(MtcPointerTip(0), QPoint(43, 156));
    EXPECT_EQ(MtcPointerTip(6), QPoint(100, 20));
    EXPECT_EQ(MtcPointerTip(12), QPoint(157, 157));
    EXPECT_EQ(MtcPointerTip(3.25f), QPoint(-1, -1));
}

TEST(MtcInstruments, OffsetDrawsFalsifyHalfTheDisplaysWithTheirChances)
{
    // Each of Draw(-6, 6): its offset, 0 drawing again.
    const std::map<int, int> offsetOf = { { -6, -3 }, { -5, -2 }, { -4, -2 }, { -3, -2 }, { -2, -1 }, { -1, 0 },
        { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 2 }, { 5, 2 }, { 6, 3 } };
    for (const auto& [x, offset] : offsetOf) {
        MtcInstruments in;
        // 0.75 falsifies the display and the second draw is x; when x maps to offset 0, the third
        // draw, 6, is used instead and gives offset 3.
        ScriptedRandom draws({ 0.75f, drawFor(x, -6, 6), drawFor(6, -6, 6) });
        in.showDisplay(0, draws);
        EXPECT_EQ(in.versatz(0), offset == 0 ? 3 : offset) << x;
    }

    SeededRandom random(99);
    std::map<int, int> seen;
    const int n = 40000;
    for (int k = 0; k < n; ++k) {
        MtcInstruments in;
        in.showDisplay(1, random);
        ++seen[in.versatz(1)];
    }
    // Half the displays stay true; the other half spread over the ten x whose offset is not 0, one
    // x each for -3, -1, 1 and 3 and three each for -2 and 2, so -2 comes up 3/10 of the falsified
    // half, 3/20 of all.
    EXPECT_NEAR(seen[0] / double(n), 0.5, 0.01);
    for (const auto& [offset, tenths] : std::map<int, int> { { -3, 1 }, { -2, 3 }, { -1, 1 }, { 1, 1 }, { 2, 3 }, { 3, 1 } })
        EXPECT_NEAR(seen[offset] / double(n), tenths / 20.0, 0.01) << offset;
}

TEST(MtcInstruments, JudgementsCountAtTheLimitAndAlwaysSendTheInstrumentBack)
{
    struct Case {
        const char* name;
        int i;
        float value;
        int16 offset;
        bool visible;
        bool saysCorrect;
        bool right;
    };
    // A C is right at 7 but wrong at 6.5 on the same true display, and wrong on a falsified
    // display or with none; an F is right on a falsified display.
    const Case cases[] = { { "C at 7 with a true display", 0, 7, 0, true, true, true },
        { "C at 6.5", 0, 6.5f, 0, true, true, false }, { "F on a falsified display", 0, 9, 2, true, false, true },
        { "C on a falsified display", 0, 9, 2, true, true, false },
        { "no display", 0, 9, 0, false, true, false }, { "right at 5", 1, 5, -1, true, false, true } };
    for (const Case& c : cases) {
        MtcInstruments in;
        in.set(c.i, c.value, 11);
        in.setVersatz(c.i, c.offset);
        in.setDisplayVisible(c.i, c.visible);
        // The 0.9999 draw picks the top of the range the judged instrument is sent back to: 5.0
        // for instrument 0, 3.0 for instrument 1, while its value stays.
        ScriptedRandom top({ 0.9999f });
        in.judge(c.i, c.saysCorrect, top);
        EXPECT_EQ(in.counts().richtig, c.right ? 1 : 0) << c.name;
        EXPECT_EQ(in.counts().falsch, c.right ? 0 : 1) << c.name;
        // Whatever the judgement, the display is hidden and the instrument marked as attended.
        EXPECT_FALSE(in.displayVisible(c.i));
        EXPECT_TRUE(in.quittiert(c.i));
        EXPECT_FLOAT_EQ(in.ziel(c.i), c.i == 0 ? 5.0f : 3.0f) << c.name;
        EXPECT_EQ(in.wert(c.i), c.value);
    }
}

TEST(MtcInstruments, StatesCountByRangeAndTarget)
{
    struct Case {
        int i;
        float value, target;
        int normal, gelb, rot;
    };
    // One zeigerPosition call counts at most one state: 7 heading to 9 on instrument 0 is normal,
    // 6.5 heading to 8 on instrument 1 gelb, 8.5 heading to 9 on it rot, 10.5 on instrument 0 rot,
    // and 8.5 heading to 3 counts nothing.
    const Case cases[] = { { 0, 7, 9, 1, 0, 0 }, { 0, 8.5f, 3, 0, 0, 0 }, { 1, 6.5f, 8, 0, 1, 0 },
        { 1, 8.5f, 9, 0, 0, 1 }, { 0, 10.5f, 12, 0, 0, 1 } };
    for (const Case& c : cases) {
        MtcInstruments in;
        in.set(c.i, c.value, c.target);
        in.zeigerPosition(c.i);
        EXPECT_EQ(in.counts().normal, c.normal) << c.value;
        EXPECT_EQ(in.counts().gelb, c.gelb) << c.value;
        EXPECT_EQ(in.counts().rot, c.rot) << c.value;
    }
}

TEST(MtcInstruments, LampLightsUnattendedAndGoesOutBackInRangeOrAttended)
{
    MtcInstruments in;
    // A fresh instrument starts no lamp timer; at 7.5 heading to 9 it does, and the next lampTick
    // lights the lamp.
    in.zeigerPosition(0);
    EXPECT_FALSE(in.lampTimerOn());
    in.set(0, 7.5f, 9);
    in.zeigerPosition(0);
    EXPECT_TRUE(in.lampTimerOn());
    in.lampTick();
    EXPECT_TRUE(in.lampVisible());

    // A D click on the right attends it: a lamp tick no longer lights an unlit lamp,
    // a lit one stays until both are attended or both are back in range.
    MtcInstruments d = in;
    ScriptedRandom trueDisplay({ 0.0f });
    d.showDisplay(1, trueDisplay);
    d.zeigerPosition(0);
    // With only the right attended and the left still out of range, the lit lamp stays.
    EXPECT_TRUE(d.lampVisible());
    d.setQuittiert(0, true);
    // Once the left is attended too, the lamp goes out but its timer keeps running.
    d.zeigerPosition(0);
    EXPECT_FALSE(d.lampVisible());
    EXPECT_TRUE(d.lampTimerOn());

    in.set(0, 7, 3);
    // At 7 heading to 3 the left is back in range, so the lamp goes out and its timer stops.
    in.zeigerPosition(0);
    EXPECT_FALSE(in.lampVisible());
    EXPECT_FALSE(in.lampTimerOn());
}

TEST(MtcCallSign, OwnCallSignHasTwoDifferentLetters)
{
    MtcCallSign task;
    // Letters come from 0 to 25; the second 10 repeats the first and is drawn again, so the second
    // letter comes from 22, and the caption puts a space between them.
    ScriptedRandom repeats({ drawFor(10, 0, 25), drawFor(10, 0, 25), drawFor(22, 0, 25) });
    task.drawOwnCallSign(repeats);
    EXPECT_EQ(task.ownCallSignCaption(), QStringLiteral("K W"));
}

TEST(MtcCallSign, KeypadShowsTheExpectedDigitOnceAmongSixDifferent)
{
    SeededRandom random(7);
    MtcCallSign task;
    task.drawOwnCallSign(random);
    std::set<int> places;
    for (int event = 0; event < 300; ++event) {
        task.beginEvent(random);
        task.refreshKeypad(random);
        std::set<int> digits;
        for (int k = 0; k < 6; ++k) {
            digits.insert(task.keyDigit(k));
            // Collects every key position that showed the expected digit over 300 seeded events.
            if (task.keyDigit(k) == task.aktuelleZahl())
                places.insert(k);
        }
        ASSERT_EQ(digits.size(), 6u);
        ASSERT_TRUE(digits.count(task.aktuelleZahl()));
    }
    EXPECT_EQ(places.size(), 6u); // the expected digit lands on every key
}

TEST(MtcCallSign, EventsAnnounceTheFirstEarAndNeverChangeRightAfterAChange)
{
    MtcCallSign task;
    // Zahl, ear 0 drawn, change draw r = 1 (blocked by the announcement), then own.
    ScriptedRandom first({ 0.3f, 0.0f, 0.0f, 0.1f, 0.1f, 0.1f, 0.0f });
    task.drawOwnCallSign(first);
    MtcEventPlan plan = task.beginEvent(first);
    ASSERT_EQ(plan.earSignals.size(), 1u);
    // The first event announces the right ear, which goes with aktivesOhr 1.
    EXPECT_EQ(plan.earSignals[0], QStringLiteral("snd/voice1e/stereo/signal_r.wav"));
    EXPECT_EQ(task.aktivesOhr(), 1);
    EXPECT_TRUE(plan.own);
    // The attended (right) ear hears the own call sign and the expected digit.
    EXPECT_EQ(plan.pairs[0].right, MtcStereoFile(1, task.ownLetter(0)));
    EXPECT_EQ(plan.pairs[1].right, MtcStereoFile(1, task.ownLetter(1)));
    EXPECT_EQ(plan.pairs[2].right, MtcStereoFile(1, QChar(char16_t('0' + task.aktuelleZahl()))));
    // The other ear gets a file from the left folder, whose name rests on the other-ear draws.
    EXPECT_EQ(plan.pairs[0].left.left(20), QStringLiteral("snd/voice1e/stereo/l"));

    // Each event: digit, ear-change draw (r = 1), three other-ear draws, foreign, its triple.
    const std::deque<float> foreignWithR1 { 0.3f, 0.0f, 0.1f, 0.1f, 0.1f, 0.5f, 0.2f, 0.3f, 0.4f };
    std::deque<float> draws;
    for (int e = 0; e < 3; ++e)
        draws.insert(draws.end(), foreignWithR1.begin(), foreignWithR1.end());
    ScriptedRandom change(draws);
    // On the second event the change draw moves the ear to 0 with one announcement, and the
    // foreign draw makes the event not own.
    plan = task.beginEvent(change); // the second event may change
    EXPECT_EQ(plan.earSignals.size(), 1u);
    EXPECT_EQ(task.aktivesOhr(), 0);
    EXPECT_FALSE(plan.own);
    // Right after a change the same r = 1 draw neither changes nor announces; one event later a
    // change is allowed again.
    plan = task.beginEvent(change); // not right after a change
    EXPECT_TRUE(plan.earSignals.empty());
    plan = task.beginEvent(change);
    EXPECT_EQ(plan.earSignals.size(), 1u);
}

TEST(MtcCallSign, AnswersAndMissedAnswers)
{
    ScriptedRandom keypad({ 0.0f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f });
    // Own call sign answered: right on the expected key, wrong elsewhere; two right
    // clicks count twice.
    MtcCallSign task;
    task.setZahlen(0, 9);
    // The current digit 9 is placed by the 0.0 draw on key 0.
    task.refreshKeypad(keypad); // key 0 shows 9
    task.ownCallSignSpoken();
    task.openAnswer();
    // Both clicks on the expected key count right; richtig is not limited to one per event.
    task.click(0);
    task.click(0);
    task.click(1);
    EXPECT_EQ(task.richtig(), 2);
    EXPECT_EQ(task.falsch(), 1);

    // A foreign event: every click is wrong; an empty key is wrong.
    MtcCallSign foreign;
    // A fresh task has no own call sign open, so any click counts wrong.
    foreign.click(3);
    EXPECT_EQ(foreign.falsch(), 1);

    struct Case {
        const char* name;
        bool vorigerEigenerRuf, beantwortet;
        int16 vorige, aktuelle, counted;
        int16 falsch;
    };
    // refreshKeypad adds one to falsch for a missed answer only when the previous event was own,
    // unanswered, the digit changed and falsch already holds at least one; every other row leaves
    // falsch as set.
    const Case missed[] = { { "missed", true, false, 3, 4, 1, 2 }, { "answered", true, true, 3, 4, 1, 1 },
        { "same digit again", true, false, 4, 4, 1, 1 }, { "nothing counted yet", true, false, 3, 4, 0, 0 },
        { "foreign before", false, false, 3, 4, 1, 1 } };
    for (const Case& c : missed) {
        MtcCallSign t;
        // The second argument is the falsch start, as the expected values show.
        t.setCounts(0, c.counted);
        t.setFlags(false, c.vorigerEigenerRuf, c.beantwortet);
        t.setZahlen(c.vorige, c.aktuelle);
        ScriptedRandom any({ 0.5f, 0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f });
        t.refreshKeypad(any);
        EXPECT_EQ(t.falsch(), c.falsch) << c.name;
    }

    MtcCallSign full;
    // falsch stops at 32767, the int16 maximum, instead of wrapping.
    full.setCounts(0, 32767);
    full.click(0);
    EXPECT_EQ(full.falsch(), 32767);
}

TEST(MtcScoring, TheWorkedExampleAndTheLevelsShowOnlyWhatRan)
{
    MtcCounters c;
    // The horizon score 87.5 is 7 of 8 samples, C is 8 of 10 answers, and the overall is the plain
    // mean: (87.5 + 75.9615 + 80) / 3 = 81.1538.
    c.horizon = { 3, 1, 4, 0 };
    c.instruments = { 100, 10, 0, 3, 1 };
    c.rufzeichenRichtig = 8;
    c.rufzeichenFalsch = 2;
    const MtcScore s = ScoreMtc(c);
    EXPECT_DOUBLE_EQ(s.h, 87.5);
    EXPECT_NEAR(s.i, 75.9615, 1e-4);
    EXPECT_DOUBLE_EQ(s.c, 80);
    EXPECT_NEAR(s.g, 81.1538, 1e-4);

    // Level 5 runs all three tasks: each shows its line, the overall is shown with one decimal,
    // and the run is booked for the 100 seconds passed first, not the 240 after it.
    const RunOutcome all = MtcOutcome(c, 5, 100, 240);
    EXPECT_EQ(all.details, texts({ "87.5 %", "76 %", "80 %" }));
    EXPECT_EQ(all.overallText, QStringLiteral("81.2 %"));
    EXPECT_TRUE(all.book);
    EXPECT_EQ(all.bookedSeconds, 100);

    // A single task: only its line, nothing booked, and the result is that task's alone.
    const struct {
        int level;
        std::initializer_list<const char*> details;
        double percent;
    } levels[] = { { 1, { "87.5 %", "---", "---" }, s.h }, { 3, { "---", "76 %", "---" }, s.i },
        { 4, { "---", "---", "80 %" }, s.c } };
    // Levels 1, 3 and 4 run one task each: its line alone, "---" overall, no booking, no detail
    // refresh, and the percent is that task's score.
    for (const auto& l : levels) {
        const RunOutcome o = MtcOutcome(c, l.level, 100, 240);
        EXPECT_EQ(o.details, texts(l.details)) << l.level;
        EXPECT_EQ(o.overallText, QStringLiteral("---"));
        EXPECT_FALSE(o.book);
        EXPECT_FALSE(o.refreshDetails);
        EXPECT_DOUBLE_EQ(o.percent, l.percent) << l.level;
    }
    // Participant message of a level-3 run with the load's horizon sample.
    MtcCounters level3;
    level3.horizon = { 1, 0, 1, 0 };
    level3.instruments = { 2, 0, 0, 1, 0 };
    // Two normal states and one right judgement give I = 100; the horizon sample stays out at
    // level 3, and the message carries 240 seconds, percent 100 and the three detail fields.
    EXPECT_EQ(ParticipantResultMessage(6, MtcOutcome(level3, 3, 240, 240)),
        QStringLiteral("0003:6;240;100;---|100 %|---|"));

    // No judgement or no counted state: I = 0; nothing at all: everything 0.
    MtcCounters none;
    // Fifty normal states without any judgement still give I = 0.
    none.instruments = { 50, 0, 0, 0, 0 };
    EXPECT_EQ(ScoreMtc(none).i, 0);
    EXPECT_EQ(ScoreMtc(MtcCounters {}).g, 0);
}

TEST(MtcSettings, DialogAndReceivedConfigurationChecks)
{
    const SettingsTable& table = mtcSettingsTable();
    using cv::test::InputCheckCase;
    const QString atLeast = QStringLiteral("Every test level must take at least 2 minutes.");
    const QString atMost = QStringLiteral("The duration is only allowed to be maximal 100 minutes.");
    // Every case keeps start level 5 and swop 1, so only the minutes decide the outcome.
    auto in = [](const char* minutes) {
        return DialogInputs { { mtc_keys::Duration, QString::fromLatin1(minutes) }, { mtc_keys::StartLevel, QStringLiteral("5") },
            { mtc_keys::Swop, QStringLiteral("1") } };
    };
    // Two to 100 minutes pass, leading zeros included; empty, 1, 101 and 40000 fail with their
    // messages on the duration field.
    cv::test::expectInputChecks(table,
        { { "empty", in(""), QStringLiteral("You have to input something."), mtc_keys::Duration, false },
            { "1 minute", in("1"), atLeast, mtc_keys::Duration, true }, { "2 minutes", in("2"), {}, {} },
            { "007", in("007"), {}, {} }, { "100", in("100"), {}, {} },
            { "101", in("101"), atMost, mtc_keys::Duration, true },
            { "40000", in("40000"), atMost, mtc_keys::Duration, true } });

    // The configuration holds seconds, start level and swop: 180 and 240 seconds pass, levels 0
    // and 6 fail, 60 and 6060 seconds fail as 1 and 101 minutes, and a letter for the level fails.
    EXPECT_TRUE(cv::test::checkConfig(table, "240;1;0;", 3).isEmpty());
    EXPECT_TRUE(cv::test::checkConfig(table, "180;5;1;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "240;6;0;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "240;0;0;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "60;1;0;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "6060;1;0;", 3).isEmpty());
    EXPECT_FALSE(cv::test::checkConfig(table, "240;x;0;", 3).isEmpty());

    SettingValues values(table);
    table.applyDefaults(values);
    // The defaults give 240 seconds, level 1 and no swop, the dialog's 4 minutes.
    EXPECT_EQ(table.configString(values), QStringLiteral("240;1;0;"));
}
