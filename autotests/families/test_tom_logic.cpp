// The operative multitasking test's logic: settings table and configuration string, the
// key map, the cross step generators, motion and coverage sampling, the warning lamps,
// the arithmetic problems and the scoring with its result message.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/tom/TomKeys.h"
#include "families/tom/TomScoring.h"
#include "families/tom/TomSettings.h"
#include "families/tom/TomTasks.h"

#include "core/Random.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace cv;
using namespace cv::test;

namespace {

// Wraps a Latin-1 literal as a QString for the input-check cases below.
QString minutes(const char* text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(TomSettings, DefaultsFileAndDialogChecks)
{
    const SettingsTable& table = tomSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    values.setNumber(tom_keys::TOMDuration, 1);
    // With no settings file, load sets the duration to its default of 600 seconds, overwriting the
    // 1 set before.
    table.load(ini, values);
    EXPECT_EQ(values.number(tom_keys::TOMDuration), 600) << "no file: ten minutes";
    values.setNumber(tom_keys::TOMDuration, 6000);
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("TOM"), QStringLiteral("TOMDuration")), QStringLiteral("6000"));
    // The configuration string is the duration in seconds followed by a semicolon.
    EXPECT_EQ(table.configString(values), QStringLiteral("6000;"));

    const QString below = QStringLiteral("The test must take at least 1 minute.");
    const QString above = QStringLiteral("The duration is only allowed to be maximal 100 minutes.");
    const QString& key = tom_keys::TOMDuration;
    // The dialog takes minutes: 0 is below the lower limit, 101 and 99999 are above 100, and 1 and
    // 100 pass; an empty box gets its own message.
    expectInputChecks(table,
        {
            { "empty", { { key, QString() } }, QStringLiteral("You have to input something."), key, false },
            { "zero", { { key, minutes("0") } }, below, key, true },
            { "101", { { key, minutes("101") } }, above, key, true },
            { "99999", { { key, minutes("99999") } }, above, key, true },
            { "100", { { key, minutes("100") } }, {}, {} },
            { "1", { { key, minutes("1") } }, {}, {} },
        });
    // A received configuration passes the same checks as the dialog.
    EXPECT_TRUE(checkConfig(table, "600;", 1).isEmpty());
    EXPECT_TRUE(checkConfig(table, "6000;", 1).isEmpty());
    EXPECT_TRUE(checkConfig(table, "45;", 1).isEmpty()) << "0.75 minutes show as 1";
    EXPECT_EQ(checkConfig(table, "30;", 1), below);
    EXPECT_EQ(checkConfig(table, "6060;", 1), above);
    EXPECT_EQ(checkConfig(table, "0;", 1), below);
    EXPECT_FALSE(checkConfig(table, "ten;", 1).isEmpty());
}

TEST(TomKeys, PhysicalKeysGiveTheirCodes)
{
    // Each case gives the Qt key, its modifiers, the native scan code and the expected code.
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        unsigned scan;
        int code;
    };
    const Qt::KeyboardModifiers none;
    // The scan code decides the top-row digits, so shifted "!" (scan 10) and AZERTY "é" (scan 11)
    // still give the digits 1 and 2; a keypad navigation key such as Up with scan 80 gives keypad
    // 8; with scan code 0 the key and its keypad modifier decide. F5, Enter, minus, space and W
    // map to None.
    const Case cases[] = {
        { "Q", Qt::Key_Q, none, 24, tom_vk::Q },
        { "shift A", Qt::Key_A, Qt::ShiftModifier, 38, tom_vk::A },
        { "left", Qt::Key_Left, none, 113, tom_vk::Left },
        { "up", Qt::Key_Up, none, 111, tom_vk::Up },
        { "right", Qt::Key_Right, none, 114, tom_vk::Right },
        { "down", Qt::Key_Down, none, 116, tom_vk::Down },
        { "F1", Qt::Key_F1, none, 67, tom_vk::F1 },
        { "F4", Qt::Key_F4, none, 70, tom_vk::F4 },
        { "F5", Qt::Key_F5, none, 71, tom_vk::None },
        { "backspace", Qt::Key_Backspace, none, 22, tom_vk::Back },
        { "top-row 7", Qt::Key_7, none, 16, tom_vk::Digit0 + 7 },
        { "top-row 0", Qt::Key_0, none, 19, tom_vk::Digit0 },
        { "shift top-row 1 (!)", Qt::Key_Exclam, Qt::ShiftModifier, 10, tom_vk::Digit0 + 1 },
        { "AZERTY top-row 2", Qt::Key_Eacute, none, 11, tom_vk::Digit0 + 2 },
        { "keypad 7", Qt::Key_7, Qt::KeypadModifier, 79, tom_vk::Numpad0 + 7 },
        { "keypad 8 without NumLock", Qt::Key_Up, Qt::KeypadModifier, 80, tom_vk::Numpad0 + 8 },
        { "keypad 0 without NumLock, no scan code", Qt::Key_Insert, Qt::KeypadModifier, 0, tom_vk::Numpad0 },
        { "keypad 5, no scan code", Qt::Key_5, Qt::KeypadModifier, 0, tom_vk::Numpad0 + 5 },
        { "top-row 3, no scan code", Qt::Key_3, none, 0, tom_vk::Digit0 + 3 },
        { "enter", Qt::Key_Return, none, 36, tom_vk::None },
        { "minus", Qt::Key_Minus, none, 20, tom_vk::None },
        { "space", Qt::Key_Space, none, 65, tom_vk::None },
        { "W", Qt::Key_W, none, 25, tom_vk::None },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TomKeyCode(c.key, c.mods, c.scan), c.code) << c.name;
}

TEST(TomTracking, StepGeneratorsWanderByOneWithinTwo)
{
    struct Case {
        const char* name;
        TomStep which;
        int from;
        float stepDraw;
        float intervalDraw;
        int step;
        int interval;
    };
    // From 0, a step draw of 0 gives -1 and 0.999 gives +1; a step of 0 always waits 200 ms; at 2
    // or -2 the step is held there, and the interval draw spans 1500 to 3000 ms on the right-hand
    // generators but 750 to 1250 on the left one.
    const Case cases[] = {
        { "from 0 lowest", TomStep::Left, 0, 0.0f, 0.0f, -1, 750 },
        { "from 0 highest", TomStep::Left, 0, 0.999f, 0.999f, 1, 1250 },
        { "zero gets 200 ms", TomStep::RightX, 1, 0.0f, 0.5f, 0, 200 },
        { "capped at 2", TomStep::RightY, 2, 0.999f, 0.0f, 2, 1500 },
        { "capped at -2", TomStep::RightX, -2, 0.0f, 0.9999f, -2, 3000 },
    };
    for (const Case& c : cases) {
        TomRun run;
        run.setStep(c.which, c.from);
        // The step is drawn first and the interval second, in the order listed.
        ScriptedRandom random({ c.stepDraw, c.intervalDraw });
        EXPECT_EQ(run.nextStep(c.which, random), c.interval) << c.name;
        EXPECT_EQ(run.step(c.which), c.step) << c.name;
    }

    // Over many draws every step stays within one of the last and within -2..2.
    SeededRandom random(5);
    TomRun run;
    std::set<int> seen;
    // Over 2000 seeded draws each step differs from the one before by at most 1, non-zero steps
    // wait 1500 to 3000 ms, and all five values from -2 to 2 occur.
    for (int i = 0; i < 2000; ++i) {
        const int before = run.step(TomStep::RightY);
        const int interval = run.nextStep(TomStep::RightY, random);
        const int after = run.step(TomStep::RightY);
        ASSERT_LE(std::abs(after - before), 1);
        ASSERT_TRUE(after == 0 ? interval == 200 : interval >= 1500 && interval <= 3000);
        seen.insert(after);
    }
    EXPECT_EQ(seen, (std::set<int> { -2, -1, 0, 1, 2 }));
}

TEST(TomTracking, StartPlacesStayInTheirRanges)
{
    SeededRandom random(11);
    for (int i = 0; i < 500; ++i) {
        TomRun run;
        run.place(random);
        // The left cross and the left reticle keep fixed x positions; every other position is
        // drawn, crosses within 10 to 372 and reticles within 10 to 329.
        EXPECT_EQ(run.kreuzLinksLeft, 35.5);
        EXPECT_EQ(run.visierLinksLeft, 16);
        for (double cross : { run.kreuzLinksTop, run.kreuzRechtsLeft, run.kreuzRechtsTop })
            ASSERT_TRUE(cross >= 10 && cross <= 372) << cross;
        for (double reticle : { run.visierLinksTop, run.visierRechtsLeft, run.visierRechtsTop })
            ASSERT_TRUE(reticle >= 10 && reticle <= 329) << reticle;
    }
    // The extremes of the draw.
    TomRun low;
    // A draw of 0 gives the lowest position 10; a draw of 0.9999 gives the highest, 372 for a
    // cross and 329 for a reticle.
    ScriptedRandom zeros({ 0.0f });
    low.place(zeros);
    EXPECT_EQ(low.kreuzRechtsLeft, 10);
    TomRun high;
    ScriptedRandom ones({ 0.9999f });
    high.place(ones);
    EXPECT_EQ(high.kreuzRechtsLeft, 372);
    EXPECT_EQ(high.visierRechtsLeft, 329);
}

TEST(TomTracking, CrossesReverseAtTheLimitsAndReticlesStopBeyondTheEdges)
{
    TomRun run;
    // Lower limit: put back to 372 and reversed.
    run.kreuzLinksTop = 371;
    run.setStep(TomStep::Left, 2);
    run.moveTick();
    EXPECT_EQ(run.kreuzLinksTop, 372);
    EXPECT_EQ(run.step(TomStep::Left), -2);
    // Upper limit: only reversed, so it can end a tick below 10.
    run.kreuzLinksTop = 11;
    run.moveTick();
    EXPECT_EQ(run.kreuzLinksTop, 9);
    EXPECT_EQ(run.step(TomStep::Left), 2);
    // The right cross's right limit uses the wide box.
    run.kreuzRechtsLeft = 522;
    run.setStep(TomStep::RightX, 1);
    run.moveTick();
    EXPECT_EQ(run.kreuzRechtsLeft, 523);
    EXPECT_EQ(run.step(TomStep::RightX), -1);

    // Q moves the left reticle up to -4, A down until its bottom edge passes 417.
    run.visierLinksTop = 2;
    run.keyDown(tom_vk::Q);
    for (int i = 0; i < 5; ++i)
        run.moveTick();
    EXPECT_EQ(run.visierLinksTop, -4);
    run.keyDown(tom_vk::A);
    for (int i = 0; i < 100; ++i)
        run.moveTick();
    EXPECT_GE(run.visierLinksTop + 68, 417);
    EXPECT_LT(run.visierLinksTop + 68, 423);

    // Up steers down, down steers up; the factor scales the move.
    run.visierRechtsTop = 100;
    run.keyDown(tom_vk::Up);
    run.moveTick();
    EXPECT_EQ(run.visierRechtsTop, 106);
    run.faktorYVisierRechts = 2.0f;
    run.keyDown(tom_vk::Down);
    run.moveTick();
    EXPECT_EQ(run.visierRechtsTop, 94);
    // Releasing an arrow stops its own axis only; any other key stops the left reticle.
    run.keyDown(tom_vk::Left);
    run.keyDown(tom_vk::Q);
    run.keyUp(tom_vk::Left);
    EXPECT_TRUE(run.richtungXVisierRechts.isEmpty());
    EXPECT_EQ(run.richtungYVisierRechts, QStringLiteral("N"));
    EXPECT_EQ(run.richtungVisierLinks, QStringLiteral("N"));
    run.keyUp(tom_vk::F1);
    EXPECT_TRUE(run.richtungVisierLinks.isEmpty());
    EXPECT_EQ(run.richtungYVisierRechts, QStringLiteral("N"));
}

TEST(TomTracking, ANewRunStartsWithTheReticlesStanding)
{
    TomRun run;
    run.keyDown(tom_vk::A);
    run.keyDown(tom_vk::Left);
    run.keyDown(tom_vk::Up);
    run.lampenRichtig = 4;
    // resetForRun clears the held-key directions and the lamp count, so the next tick moves no
    // reticle.
    run.resetForRun();
    run.visierLinksTop = 100;
    run.visierRechtsLeft = 100;
    run.visierRechtsTop = 100;
    run.moveTick();
    EXPECT_EQ(run.visierLinksTop, 100);
    EXPECT_EQ(run.visierRechtsLeft, 100);
    EXPECT_EQ(run.visierRechtsTop, 100);
    EXPECT_EQ(run.lampenRichtig, 0);
}

TEST(TomTracking, CoverageCountsTouchingAsHit)
{
    struct Case {
        const char* name;
        double visierLinksTop, kreuzLinksTop;
        double visierRechtsLeft, visierRechtsTop, kreuzRechtsLeft, kreuzRechtsTop;
        bool leftHit, rightHit;
    };
    // Touching counts as a hit: with the reticle at 100 the cross may stand from 75 to 168, and
    // horizontally the right cross from 100 to 166; one pixel further is a miss. Each sample adds
    // exactly one hit or one miss for each side.
    const Case cases[] = {
        { "centred", 100, 120, 100, 100, 120, 120, true, true },
        { "bottom edge touches the cross", 100, 168, 100, 100, 166, 168, true, true },
        { "one pixel apart below", 100, 169, 100, 100, 167, 120, false, false },
        { "cross touches from above", 100, 75, 100, 100, 75, 75, true, true },
        { "one pixel apart above", 100, 74, 100, 100, 120, 74, false, false },
        { "right box: vertical hit, horizontal miss", 0, 0, 300, 100, 100, 120, true, false },
    };
    for (const Case& c : cases) {
        TomRun run;
        run.visierLinksTop = c.visierLinksTop;
        run.kreuzLinksTop = c.kreuzLinksTop;
        run.visierRechtsLeft = c.visierRechtsLeft;
        run.visierRechtsTop = c.visierRechtsTop;
        run.kreuzRechtsLeft = c.kreuzRechtsLeft;
        run.kreuzRechtsTop = c.kreuzRechtsTop;
        run.sampleCoverage();
        EXPECT_EQ(run.deckungLinksTreffer, c.leftHit ? 1 : 0) << c.name;
        EXPECT_EQ(run.deckungLinksFehler, c.leftHit ? 0 : 1) << c.name;
        EXPECT_EQ(run.deckungRechtsTreffer, c.rightHit ? 1 : 0) << c.name;
        EXPECT_EQ(run.deckungRechtsFehler, c.rightHit ? 0 : 1) << c.name;
    }
}

TEST(TomTracking, JoystickSetsFactorsAndDirections)
{
    TomRun run;
    // The raw axes run from 0 to 65535 about a centre of 32767 or 32768, either of which leaves
    // both factors at 0.
    run.joystick(32768, 32767);
    EXPECT_EQ(run.faktorXVisierRechts, 0.0f) << "centred: standing";
    EXPECT_EQ(run.faktorYVisierRechts, 0.0f);
    // The dead zone ends between 4274 and 4275 from the centre: the X offset of 4274 is ignored
    // while the Y offset of -4275 already sets a factor.
    run.joystick(32767 + 4274, 32767 - 4275);
    EXPECT_EQ(run.faktorXVisierRechts, 0.0f) << "inside the dead zone";
    EXPECT_GT(run.faktorYVisierRechts, 0.0f);
    // Full deflection gives a factor of about 2; X at 0 means "W" and at 65535 "O", while Y at
    // 65535 means "N", as the Down arrow does, and Y at 0 means "S".
    run.joystick(0, 65535);
    EXPECT_NEAR(run.faktorXVisierRechts, 2.00004f, 1e-4);
    EXPECT_EQ(run.richtungXVisierRechts, QStringLiteral("W"));
    EXPECT_EQ(run.richtungYVisierRechts, QStringLiteral("N")) << "Y above the centre acts as the down arrow";
    run.joystick(65535, 0);
    EXPECT_EQ(run.richtungXVisierRechts, QStringLiteral("O"));
    EXPECT_EQ(run.richtungYVisierRechts, QStringLiteral("S"));
}

TEST(TomLamps, AnswersAndTimeouts)
{
    TomRun run;
    // A lamp lights on a draw of 10, the lamp by the next draw.
    ScriptedRandom nine({ 0.85f });
    EXPECT_FALSE(run.lampTick(nine));
    ScriptedRandom lamp3({ 0.95f, 0.6f });
    ASSERT_TRUE(run.lampTick(lamp3));
    EXPECT_EQ(run.litLamp(), 3);
    ScriptedRandom again({ 0.95f, 0.0f });
    EXPECT_FALSE(run.lampTick(again)) << "one lamp at a time";

    // The matching F key counts right and puts the lamp out, so the later time-out adds no wrong
    // count.
    run.keyDown(tom_vk::F1 + 2);
    EXPECT_EQ(run.lampenRichtig, 1);
    EXPECT_TRUE(run.lampAnswered());
    EXPECT_EQ(run.litLamp(), 0);
    run.lampTimeout();
    EXPECT_EQ(run.lampenFalsch, 0) << "answered: no time-out count";

    // With every lamp dark any F key counts right: the held key of the lamp that went
    // out (each repetition) and another F key alike.
    run.keyDown(tom_vk::F1 + 2);
    run.keyDown(tom_vk::F1 + 2);
    run.keyDown(tom_vk::F4);
    EXPECT_EQ(run.lampenRichtig, 4);
    EXPECT_EQ(run.lampenFalsch, 0);
    EXPECT_TRUE(run.lampAnswered());
    run.keyDown(tom_vk::Q);
    EXPECT_FALSE(run.lampAnswered());

    // The wrong key: counted wrong, the lamp goes dark; the key again, now with every
    // lamp dark, counts right.
    ScriptedRandom lamp2({ 0.95f, 0.3f });
    ASSERT_TRUE(run.lampTick(lamp2));
    EXPECT_EQ(run.litLamp(), 2);
    // F1 on lamp 2 counts one wrong answer and puts the lamp out; the same key again, with every
    // lamp dark, counts right.
    run.keyDown(tom_vk::F1);
    EXPECT_EQ(run.lampenFalsch, 1);
    EXPECT_EQ(run.litLamp(), 0);
    run.keyDown(tom_vk::F1);
    EXPECT_EQ(run.lampenRichtig, 5);

    // Left unanswered: exactly one wrong count.
    ScriptedRandom lamp1({ 0.95f, 0.0f });
    ASSERT_TRUE(run.lampTick(lamp1));
    // Only the first time-out of an unanswered lamp counts as wrong; the second adds nothing.
    run.lampTimeout();
    run.lampTimeout();
    EXPECT_EQ(run.lampenFalsch, 2);
    EXPECT_EQ(run.lampenRichtig, 5);

    // A key held for ever stops counting at the counter's top.
    run.lampenRichtig = 32766;
    run.keyDown(tom_vk::F1);
    run.keyDown(tom_vk::F1);
    EXPECT_EQ(run.lampenRichtig, 32767);
}

TEST(TomArithmetic, ProblemsAreWholeAndExact)
{
    // 1 - 1 = 0: the subtraction's second operand is 1 when the first is 1.
    ScriptedRandom ones({ 0.0f });
    const TomProblem oneMinusOne = TomMakeProblem(2, ones);
    EXPECT_EQ(oneMinusOne.text(), QStringLiteral("1 - 1 = ?"));
    EXPECT_EQ(oneMinusOne.result, 0);

    SeededRandom random(3);
    // The kinds take turns: k 1 adds numbers from 1 to 80, 2 subtracts without a negative result,
    // 3 multiplies with a first factor from 1 to 10, and 4 divides exactly to a result from 1 to
    // 10, written with the division sign U+00F7.
    for (int i = 0; i < 3000; ++i) {
        const int k = 1 + i % 4;
        const TomProblem p = TomMakeProblem(k, random);
        switch (k) {
        case 1:
            ASSERT_TRUE(p.a >= 1 && p.a <= 80 && p.b >= 1 && p.b <= 80 && p.result == p.a + p.b);
            break;
        case 2:
            ASSERT_TRUE(p.a >= 1 && p.a <= 120 && p.b >= 1 && p.result >= 0 && p.result == p.a - p.b);
            break;
        case 3:
            ASSERT_TRUE(p.a >= 1 && p.a <= 10 && p.b <= 10 && p.result == p.a * p.b);
            break;
        case 4:
            ASSERT_EQ(p.a % p.b, 0);
            ASSERT_TRUE(p.a >= 1 && p.a <= 100 && p.result >= 1 && p.result <= 10 && p.a / p.b == p.result);
            EXPECT_EQ(p.symbol, QString(QChar(0x00F7)));
            break;
        }
    }
    EXPECT_EQ((TomProblem { 37, 12, QStringLiteral("+"), 49 }.text()), QStringLiteral("37 + 12 = ?"));

    // A problem comes up on a draw of 10 only, and not over another.
    TomRun run;
    ScriptedRandom miss({ 0.5f });
    EXPECT_FALSE(run.problemTick(miss));
    // The first draw makes a problem appear, the second picks kind 3 and the last two give 6 and
    // 6; multiplication is written with the middle dot U+00B7. No second problem comes up while
    // one is shown.
    ScriptedRandom hit({ 0.95f, 0.6f, 0.5f, 0.5f }); // k 3: 6 · 6
    ASSERT_TRUE(run.problemTick(hit));
    EXPECT_EQ(run.problemText(), QStringLiteral("6 ") + QChar(0x00B7) + QStringLiteral(" 6 = ?"));
    EXPECT_FALSE(run.problemTick(hit));
}

TEST(TomArithmetic, TypedAnswersAreJudgedAsText)
{
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool right;
    };
    const int d0 = tom_vk::Digit0;
    const int n0 = tom_vk::Numpad0;
    // The answer is compared as text with the result: "07" is wrong although its value is 7,
    // Backspace removes the last digit, and Backspace on an empty answer does nothing. Keys typed
    // while no problem is shown are ignored.
    const Case cases[] = {
        { "7", { d0 + 7 }, true },
        { "keypad 7", { n0 + 7 }, true },
        { "07", { d0, d0 + 7 }, false },
        { "erased", { d0 + 7, tom_vk::Back }, false },
        { "a digit behind", { d0 + 7, d0 + 1 }, false },
        { "corrected", { d0 + 8, tom_vk::Back, n0 + 7 }, true },
        { "nothing", {}, false },
        { "backspace on empty", { tom_vk::Back, d0 + 7 }, true },
    };
    for (const Case& c : cases) {
        TomRun run;
        run.keyDown(d0 + 3);
        EXPECT_TRUE(run.answer().isEmpty()) << c.name << ": no problem, no typing";
        run.showProblem({ 14, 2, QString(QChar(0x00F7)), 7 });
        for (int key : c.keys)
            run.keyDown(key);
        // Judging counts exactly one right or wrong answer and clears both the problem and the
        // typed answer, even when nothing was typed.
        run.judgeProblem();
        EXPECT_EQ(run.rechnenRichtig, c.right ? 1 : 0) << c.name;
        EXPECT_EQ(run.rechnenFalsch, c.right ? 0 : 1) << c.name;
        EXPECT_FALSE(run.problemShown());
        EXPECT_TRUE(run.answer().isEmpty());
    }
    // A result of 0 is answered right by typing the digit 0.
    TomRun zero;
    ScriptedRandom ones({ 0.0f });
    zero.showProblem(TomMakeProblem(2, ones));
    zero.keyDown(tom_vk::Digit0);
    zero.judgeProblem();
    EXPECT_EQ(zero.rechnenRichtig, 1);
}

TEST(TomScoring, SharesMeanAndResultMessage)
{
    struct Case {
        int right, wrong, percent;
    };
    // The share is right / (right + wrong) rounded, with halves going to the even neighbour: 5/8 =
    // 62.5 gives 62 and 7/8 = 87.5 gives 88; no answers at all give 0.
    for (const Case& c :
        { Case { 5, 3, 62 }, Case { 7, 1, 88 }, Case { 0, 0, 0 }, Case { 3, 1, 75 }, Case { 0, 4, 0 } })
        EXPECT_EQ(TomPercent(c.right, c.wrong), c.percent) << c.right << "/" << c.wrong;

    // The overall percent is the mean of the four shares, (75 + 80 + 100 + 0) / 4 = 63.75, shown
    // with one decimal as 63.8 %.
    const RunOutcome outcome = TomOutcome({ 75, 80, 100, 0 }, 600, 600);
    EXPECT_DOUBLE_EQ(outcome.percent, 63.75);
    EXPECT_EQ(outcome.overallText, QStringLiteral("63.8 %"));
    EXPECT_EQ(outcome.bookedSeconds, 600);
    // The message carries the booked seconds and the exact percent, then each share as "n %|" in
    // order.
    EXPECT_EQ(
        ParticipantResultMessage(10, outcome), QStringLiteral("0003:10;600;63.75;75 %|80 %|100 %|0 %|"));
    // 80 + 60 + 0 + 0 = 140, divided by 4 gives 35.
    EXPECT_DOUBLE_EQ((TomScore { 80, 60, 0, 0 }.overall()), 35);
}
