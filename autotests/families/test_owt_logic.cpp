// The optical perception test's logic: settings table and configuration string, the
// display time and its label, the round arrangement, the instrument geometry with its
// digit rules, and the scoring with its texts.
#include "families/owt/OwtInstrumentGeometry.h"
#include "families/owt/OwtRounds.h"
#include "families/owt/OwtScoring.h"
#include "families/owt/OwtSettings.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

using namespace cv;

namespace {

// Draws the given values in turn, then repeats the last one.
class ScriptedRandom : public RandomSource {
public:
    // The vector must hold at least one value, since next() indexes with size() - 1 and has no
    // other guard.
    explicit ScriptedRandom(std::vector<float> values)
        : m_values(std::move(values))
    {
    }
    // Clamps the index to the last slot, so values {a, b} give a, b, b, b and so on. m_next keeps
    // counting past the end, and the clamp keeps every later draw on the last value.
    float next() override
    {
        const float v = m_values[std::min(m_next, m_values.size() - 1)];
        ++m_next;
        return v;
    }

private:
    std::vector<float> m_values;
    // Number of draws handed out so far. It is also the index of the next value until the end of
    // the vector is reached.
    std::size_t m_next = 0;
};

// True when both coordinates lie within 0.01 of the expected point. This is the
// hundredth-of-a-pixel tolerance the geometry test works to.
bool near(const QPointF& a, double x, double y)
{
    return std::abs(a.x() - x) < 0.01 && std::abs(a.y() - y) < 0.01;
}

} // namespace

// With no ini file in a fresh temporary directory, load leaves the table's defaults. Saving then
// writes each key under the "OWT" section. The configuration string has 14 fields, each followed
// by ';'. ShapeAndColor is eighth among the keys but twelfth in the string: the default 1 shows up
// in field 12, not field 8.
TEST(OwtSettings, DefaultsFileKeysAndConfigurationString)
{
    const SettingsTable& table = owtSettingsTable();
    // The directory is new and empty, so the ini path names a file that does not exist yet when
    // load runs.
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));

    SettingValues values(table);
    table.load(ini, values);
    // ShowDuration 5 is a step of the display-time bar, not seconds: OwtDisplayMs(5) = 500 + 250 *
    // 5 = 1750 ms.
    EXPECT_EQ(table.configString(values), QStringLiteral("240;5;0;0;1;0;0;0;0;0;3;1;1;0;"));

    // The read-back loop below needs the file on disk, so a failed save stops the test.
    ASSERT_TRUE(table.save(ini, values));
    // Key and expected text pairs in the file's own key order. This order differs from the field
    // order of the configuration string.
    const std::pair<const QString*, const char*> stored[] = { { &owt_keys::Duration, "240" },
        { &owt_keys::ShowDuration, "5" }, { &owt_keys::ShapeRounded, "0" }, { &owt_keys::ShapeCornered, "0" },
        { &owt_keys::ShapeBoth, "1" }, { &owt_keys::OnlyShape, "0" }, { &owt_keys::OnlyColor, "0" },
        { &owt_keys::ShapeAndColor, "1" }, { &owt_keys::DigitPrev, "0" }, { &owt_keys::DigitPast, "0" },
        { &owt_keys::DigitAdditional, "0" }, { &owt_keys::NumDigits, "3" }, { &owt_keys::FreezeZero, "1" },
        { &owt_keys::TwoTargetInstrumentsNotSame, "0" } };
    // Streams the key name, so a failing line names the key that was written wrongly.
    for (const auto& [key, text] : stored)
        EXPECT_EQ(ini.read(QStringLiteral("OWT"), *key), QLatin1String(text)) << key->toStdString();
}

// Duration acts as the probe key. Without it, load keeps the defaults. Once it is present, every
// key is read, and a flag counts as set only for the exact text "1".
TEST(OwtSettings, ProbeKeyAndFlagsReadOnlyAsOne)
{
    const SettingsTable& table = owtSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    // Without the probe key every other key is ignored.
    ini.write(QStringLiteral("OWT"), owt_keys::NumDigits, QStringLiteral("7"));
    SettingValues values(table);
    table.load(ini, values);
    // The 7 written above is ignored because Duration is not in the file yet.
    EXPECT_EQ(values.number(owt_keys::NumDigits), 3);

    ini.write(QStringLiteral("OWT"), owt_keys::Duration, QStringLiteral("0"));
    ini.write(QStringLiteral("OWT"), owt_keys::OnlyShape, QStringLiteral("1"));
    ini.write(QStringLiteral("OWT"), owt_keys::ShapeAndColor, QStringLiteral("2"));
    ini.write(QStringLiteral("OWT"), owt_keys::FreezeZero, QStringLiteral("-1"));
    ini.write(QStringLiteral("OWT"), owt_keys::ShapeBoth, QStringLiteral("yes"));
    // Loads again into the same values object, now with the probe key present.
    table.load(ini, values);
    // Load accepts a duration of 0, although checkConfigFields rejects the same value in a
    // configuration string.
    EXPECT_EQ(values.number(owt_keys::Duration), 0);
    EXPECT_EQ(values.number(owt_keys::NumDigits), 7);
    EXPECT_TRUE(values.flag(owt_keys::OnlyShape));
    // "2" reads as cleared even though it is nonzero.
    EXPECT_FALSE(values.flag(owt_keys::ShapeAndColor));
    // FreezeZero defaults to 1, yet "-1" reads as cleared, so a nonzero value alone is not enough.
    EXPECT_FALSE(values.flag(owt_keys::FreezeZero));
    EXPECT_FALSE(values.flag(owt_keys::ShapeBoth));
    // The key was never written, so the flag takes the value a missing key gives.
    EXPECT_FALSE(values.flag(owt_keys::TwoTargetInstrumentsNotSame)); // missing key
}

// Applies a 13-field string on top of the defaults. The missing 14th field leaves
// TwoTargetInstrumentsNotSame as it was set before. configString still emits all 14 fields
// afterwards.
TEST(OwtSettings, ConfigurationFieldsInTheirOwnOrderWithOptionalLastField)
{
    const SettingsTable& table = owtSettingsTable();
    SettingValues values(table);
    table.applyDefaults(values);
    values.setFlag(owt_keys::TwoTargetInstrumentsNotSame, true);
    // Field 12 is the alternating mode; a 13-field string keeps field 13's value.
    table.applyConfigFields(QStringLiteral("600;10;1;0;0;0;1;1;0;1;2;0;0").split(QLatin1Char(';')), values);
    // Field 1 is the duration, and 600 passes through unchanged.
    EXPECT_EQ(values.number(owt_keys::Duration), 600);
    // Field 2 is read as a real. 10 is the top step of the display-time bar, which is 500 + 250 *
    // 10 = 3000 ms.
    EXPECT_EQ(values.real(owt_keys::ShowDuration), 10.0f);
    // Field 3 is 1, so the rounded shape is set.
    EXPECT_TRUE(values.flag(owt_keys::ShapeRounded));
    EXPECT_TRUE(values.flag(owt_keys::OnlyColor));
    // Field 12 is 0 here, and ShapeAndColor is cleared. Field 8, which is 1, went to DigitPrev
    // instead.
    EXPECT_FALSE(values.flag(owt_keys::ShapeAndColor));
    EXPECT_TRUE(values.flag(owt_keys::DigitPrev));
    EXPECT_TRUE(values.flag(owt_keys::DigitAdditional));
    // Field 11 carries the digit count.
    EXPECT_EQ(values.number(owt_keys::NumDigits), 2);
    EXPECT_FALSE(values.flag(owt_keys::FreezeZero));
    // This flag was set before applyConfigFields. It survives because the string stops at field
    // 13.
    EXPECT_TRUE(values.flag(owt_keys::TwoTargetInstrumentsNotSame));
    // The 14th field appears as 1, taken from the flag that was kept.
    EXPECT_EQ(table.configString(values), QStringLiteral("600;10;1;0;0;0;1;1;0;1;2;0;0;1;"));
    // An empty error list means the fields are accepted. The default string with only 13 fields
    // passes, so the last field is optional.
    EXPECT_TRUE(table.checkConfigFields(QStringLiteral("240;5;0;0;1;0;0;0;0;0;3;1;1").split(QLatin1Char(';')))
                    .isEmpty());
    // A zero duration in field 1 yields at least one error text.
    EXPECT_FALSE(table.checkConfigFields(QStringLiteral("0;5;0;0;1;0;0;0;0;0;3;1;1;0").split(QLatin1Char(';')))
                     .isEmpty());
}

// Bar step p runs from 0 to 10 and maps to 500 + 250p ms. The label shows seconds with two
// decimals and a decimal comma under both English and German default locales. For example, p = 5
// gives 1750 ms and "1,75".
TEST(OwtSettings, DisplayTimeAndItsLabelWithADecimalCommaInAnyLocale)
{
    // QLocale::setDefault changes the default for the whole process, so the previous locale is
    // saved here and restored after the loop.
    const QLocale before;
    for (const QLocale& locale : { QLocale(QLocale::English), QLocale(QLocale::German) }) {
        QLocale::setDefault(locale);
        const char* texts[] = { "0,50", "0,75", "1,00", "1,25", "1,50", "1,75", "2,00", "2,25", "2,50", "2,75",
            "3,00" };
        // The texts array is indexed by the same p, so texts[p] is the label for 500 + 250p ms.
        for (int p = 0; p <= 10; ++p) {
            EXPECT_EQ(OwtDisplayMs(p), 500 + 250 * p);
            EXPECT_EQ(OwtDisplayText(p), QLatin1String(texts[p]));
        }
    }
    QLocale::setDefault(before);
}

// A true first flag names only the shape, a true second flag names only the colour, and both false
// name "shape, colour". Each variant sits between "Critical:\n" and "\ninstruments".
TEST(OwtRounds, MessageNamesShapeColourOrBoth)
{
    EXPECT_EQ(OwtMessage(true, false, OwtSquare, OwtWhite), QStringLiteral("Critical:\nsquare\ninstruments"));
    EXPECT_EQ(OwtMessage(false, true, OwtSquare, OwtWhite), QStringLiteral("Critical:\nwhite\ninstruments"));
    EXPECT_EQ(OwtMessage(false, true, OwtRound, OwtBlack), QStringLiteral("Critical:\nblack\ninstruments"));
    EXPECT_EQ(OwtMessage(false, false, OwtRound, OwtBlack), QStringLiteral("Critical:\nround, black\ninstruments"));
    EXPECT_EQ(OwtMessage(false, false, OwtSquare, OwtWhite), QStringLiteral("Critical:\nsquare, white\ninstruments"));
}

// In every mode the dialog allows, and with a critical feature plus a fixed shape that
// only an edited file gives, exactly the four critical instruments are recorded, in
// position order, and the others differ from them in the round's criterion.
TEST(OwtRounds, EveryRoundRecordsTheFourCriticalInstrumentsInPositionOrder)
{
    // One named option set per case. The name is streamed with each failure, so the mode that
    // broke is visible.
    struct Case {
        const char* name;
        OwtRoundOptions options;
    };
    const Case cases[] = {
        { "alternating", { OwtBothShapes, true, false, false, true, false } },
        { "only shape", { OwtBothShapes, false, true, false, false, false } },
        { "only colour", { OwtBothShapes, false, false, true, true, false } },
        { "both, both shapes", { OwtBothShapes, false, false, false, true, false } },
        { "both, square", { OwtSquare, false, false, false, true, false } },
        { "both, round", { OwtRound, false, false, false, false, true } },
        { "alternating with a stored round shape", { OwtRound, true, false, false, true, false } },
        { "only shape with a stored square shape", { OwtSquare, false, true, false, true, false } },
    };
    // A fixed seed keeps the rounds reproducible. The same generator runs on across all cases, so
    // each case sees a different stretch of the sequence.
    SeededRandom random(19);
    // Collects the distinct sets of critical positions. There are C(9,4) = 126 ways to choose 4 of
    // the 9 positions, and the final check needs each of them to occur in the 8 × 300 = 2400
    // rounds.
    std::set<std::vector<int>> positionSets;
    for (const Case& c : cases) {
        OwtArrangement arrangement(c.options);
        // Runs 300 rounds per case, all from the same arrangement object.
        for (int n = 0; n < 300; ++n) {
            const OwtRoundPlan round = arrangement.arrange(random);
            ASSERT_EQ(round.recorded, 4) << c.name;
            std::vector<int> positions;
            std::vector<int16> values;
            std::set<std::pair<int, int>> zeros;
            // The nine instruments lie on a 3 × 3 grid with a pitch of 175. Position p sits at
            // column p % 3 and row p / 3. For example, p = 5 is at x = 25 + 350 = 375 and y = 25 +
            // 175 = 200.
            for (int p = 0; p < 9; ++p) {
                const OwtInstrument& in = round.instruments[std::size_t(p)];
                EXPECT_EQ(in.x, 25 + 175 * (p % 3));
                EXPECT_EQ(in.y, 25 + 175 * (p / 3));
                // Only the zero point matters here; the second element is always 0. One entry
                // after the loop means all nine instruments share one zero point.
                zeros.insert({ in.zero, 0 });
                // p rises through the loop, so positions and values come out in grid order. That
                // is the order the check below expects criticalValues to follow.
                if (in.critical) {
                    positions.push_back(p);
                    values.push_back(in.value);
                }
                // An instrument is critical exactly when it matches the round's deciding feature:
                // the colour alone, the shape alone, or both together.
                if (round.colorDecides)
                    EXPECT_EQ(in.colour == round.criticalColour, in.critical) << c.name;
                else if (round.shapeDecides)
                    EXPECT_EQ(in.shape == round.criticalShape, in.critical) << c.name;
                else
                    EXPECT_EQ(in.shape == round.criticalShape && in.colour == round.criticalColour, in.critical)
                        << c.name;
                // With a stored square shape, not alternating and not shape-only, every instrument
                // must be square.
                if (c.options.shapeOption == OwtSquare && !c.options.alternate && !c.options.shapeDecides)
                    EXPECT_EQ(in.shape, OwtSquare);
            }
            ASSERT_EQ(positions.size(), 4u) << c.name;
            // The four recorded values must equal the critical instruments' values in grid order.
            // This is the order in which the questions are asked.
            EXPECT_EQ(std::vector<int16>(round.criticalValues.begin(), round.criticalValues.end()), values);
            // Unless each instrument draws its own zero point, all nine share the round's zero
            // point.
            if (!c.options.zeroPerInstrument)
                EXPECT_EQ(zeros.size(), 1u) << c.name;
            // Only the alternating mode lets shapeDecides vary from round to round. Otherwise it
            // mirrors the option.
            if (!c.options.alternate)
                EXPECT_EQ(round.shapeDecides, c.options.shapeDecides);
            positionSets.insert(positions);
        }
    }
    // Every 4-of-9 set of positions turned up at least once over all cases.
    EXPECT_EQ(positionSets.size(), 126u);
}

// Ticked, the rule makes every asked value differ from the one asked before it, also
// when the second critical instrument drawn lies before the first in the grid; cleared,
// equal neighbours occur.
TEST(OwtRounds, SuccessiveAskedValuesDifferWhenTheRuleIsTicked)
{
    // equalNeighbours only counts rounds with the rule cleared. A count above zero shows the
    // random values do repeat, so the zero count under the rule comes from the rule itself.
    SeededRandom random(7);
    int equalNeighbours = 0;
    for (bool rule : { true, false }) {
        OwtRoundOptions options;
        options.successiveDiffer = rule;
        OwtArrangement arrangement(options);
        for (int n = 0; n < 500; ++n) {
            const OwtRoundPlan round = arrangement.arrange(random);
            // Compares each asked value with the one asked just before it: q = 1, 2, 3 against q -
            // 1.
            for (std::size_t q = 1; q < 4; ++q) {
                if (rule)
                    ASSERT_NE(round.criticalValues[q], round.criticalValues[q - 1]);
                else if (round.criticalValues[q] == round.criticalValues[q - 1])
                    ++equalNeighbours;
            }
        }
    }
    EXPECT_GT(equalNeighbours, 0);

    // Critical positions drawn as 4, 0, 8, 2; hand values drawn in position order 0..8.
    // Position 0 (asked first) and position 2 (asked second) both draw 5 at first.
    OwtRoundOptions options;
    // Each instrument then draws its own zero point, which is why the script below adds a
    // zero-point draw for every position.
    options.alternate = false;
    options.successiveDiffer = true;
    options.zeroPerInstrument = true;
    // Each fraction sits in the middle of its slice, to match the positions the comment above
    // names. 4.5/9 is the slice for position 4 of nine, and 5.5/8 is the slice for value 5 of
    // eight.
    const float pos4 = 4.5f / 9, pos0 = 0.5f / 9, pos8 = 8.5f / 9, pos2 = 2.5f / 9;
    const float v5 = 5.5f / 8, v3 = 3.5f / 8, half = 0.5f / 8;
    // First the four critical positions in draw order, then one shape draw and one colour draw for
    // the critical feature.
    std::vector<float> draws { pos4, pos0, pos8, pos2, 0.1f /*shape*/, 0.1f /*colour*/ };
    // Appends one instrument's draws in grid order. A non-critical instrument first draws its
    // other shape and its colour. Every instrument then draws its zero point, followed by one or
    // more value draws.
    auto instrument = [&](bool critical, std::vector<float> value) {
        if (!critical)
            draws.push_back(0.9f); // other shape, then its colour
        if (!critical)
            draws.push_back(0.1f);
        // half falls in the first slice of eight, so every instrument gets zero point 0.
        draws.push_back(half); // zero point
        draws.insert(draws.end(), value.begin(), value.end());
    };
    instrument(true, { v5 }); // 0
    // Position 1 is not critical and is not asked. Its 5 equals position 0's value with no redraw.
    instrument(false, { v5 }); // 1
    // Position 2 is asked second. Its two 5s equal position 0's 5 and are redrawn, and the 3
    // stands.
    instrument(true, { v5, v5, v3 }); // 2: redraws until it differs from position 0
    instrument(false, { v3 });
    // Position 4 is asked third. Its first 3 equals position 2's final 3, so it redraws to 5.
    instrument(true, { v3, v5 }); // 4
    instrument(false, { v3 });
    instrument(false, { v3 });
    instrument(false, { v3 });
    // Position 8 is asked last. Its 5 equals position 4's value, so it redraws to 3.
    instrument(true, { v5, v3 }); // 8
    // If arrange draws more than the script holds, ScriptedRandom keeps handing out v3, the last
    // value.
    ScriptedRandom scripted(draws);
    const OwtRoundPlan round = OwtArrangement(options).arrange(scripted);
    ASSERT_EQ(round.recorded, 4);
    // The values are compared by asking order, 0, 2, 4, 8, not by the draw order 4, 0, 8, 2. That
    // gives 5, 3, 5, 3.
    EXPECT_EQ((std::array<int16, 4> { 5, 3, 5, 3 }), round.criticalValues);
}

TEST(OwtInstrument, RoundAndSquareGeometryToAHundredthOfAPixel)
{
    // Arguments are shape, colour, zero point and hand value. The picture is 150 × 150 with its
    // centre at (75, 75).
    const OwtInstrumentPicture round = OwtInstrumentLayout(OwtRound, OwtBlack, 0, 0);
    // Tick 1 is the diagonal tick at the upper right, running inward from its outer end.
    EXPECT_TRUE(near(round.ticks[1].p1(), 127.61, 22.39));
    EXPECT_TRUE(near(round.ticks[1].p2(), 119.13, 30.87));
    EXPECT_TRUE(near(round.ticks[5].p2(), 30.87, 119.13));
    // Tick 4 is at the bottom, and its inner end lies 63 below the centre.
    EXPECT_TRUE(near(round.ticks[4].p2(), 75, 138));
    const double roundLabels[8][2] = { { 66.5, 17 }, { 102.13, 30.87 }, { 116, 66.5 }, { 102.13, 102.13 },
        { 66.5, 116 }, { 30.87, 102.13 }, { 17, 66.5 }, { 30.87, 30.87 } };
    for (int p = 0; p < 8; ++p)
        EXPECT_TRUE(near(round.labelTopLeft[std::size_t(p)], roundLabels[p][0], roundLabels[p][1])) << p;

    // Square ticks start at the frame's corners or edge midpoints. Tick 3 runs from the lower
    // right corner (150, 150) inward to (138, 138).
    const OwtInstrumentPicture square = OwtInstrumentLayout(OwtSquare, OwtWhite, 0, 0);
    EXPECT_TRUE(near(square.ticks[3].p1(), 150, 150));
    EXPECT_TRUE(near(square.ticks[3].p2(), 138, 138));
    // Square labels sit on a square, at 17 and 116 on each axis with 66.5 for the middle. Round
    // labels pull the diagonals in to 30.87 and 102.13.
    const double squareLabels[8][2] = { { 66.5, 17 }, { 116, 17 }, { 116, 66.5 }, { 116, 116 }, { 66.5, 116 },
        { 17, 116 }, { 17, 66.5 }, { 17, 17 } };
    for (int p = 0; p < 8; ++p)
        EXPECT_TRUE(near(square.labelTopLeft[std::size_t(p)], squareLabels[p][0], squareLabels[p][1])) << p;

    // The hand's end for each scale position: zero point 0, value p.
    const double roundHands[8][2] = { { 75, 40.35 }, { 99.94, 50.06 }, { 109.65, 75 }, { 99.94, 99.94 },
        { 75, 109.65 }, { 50.06, 99.94 }, { 40.35, 75 }, { 50.06, 50.06 } };
    const double squareHands[8][2] = { { 75, 39.61 }, { 102.22, 47.78 }, { 110.39, 75 }, { 102.22, 102.22 },
        { 75, 110.39 }, { 47.78, 102.22 }, { 39.61, 75 }, { 47.78, 47.78 } };
    // With zero point 0, value p points the hand at scale position p, clockwise from the top. For
    // example, p = 2 ends at the right, at (109.65, 75) for round and (110.39, 75) for square.
    for (int p = 0; p < 8; ++p) {
        const auto r = OwtInstrumentLayout(OwtRound, OwtBlack, 0, int16(p));
        const auto s = OwtInstrumentLayout(OwtSquare, OwtBlack, 0, int16(p));
        // The hand always starts at the picture's centre.
        EXPECT_TRUE(near(r.hand.p1(), 75, 75));
        EXPECT_TRUE(near(r.hand.p2(), roundHands[p][0], roundHands[p][1])) << p << " " << r.hand.p2().x() << ","
                                                                          << r.hand.p2().y();
        EXPECT_TRUE(near(s.hand.p2(), squareHands[p][0], squareHands[p][1])) << p << " " << s.hand.p2().x()
                                                                            << "," << s.hand.p2().y();
    }
}

TEST(OwtInstrument, DigitsRunClockwiseFromTheZeroPoint)
{
    // Zero point 5: 1 lower left, 2 left, 3 upper left, 4 top ... 8 bottom.
    const OwtInstrumentPicture pic = OwtInstrumentLayout(OwtRound, OwtBlack, 5, 2);
    // Position p shows digit ((p - zero + 8) % 8) + 1. With zero 5, position 0 gives (0 - 5 + 8) %
    // 8 + 1 = 4, and position 5 gives 1.
    const char* digits[8] = { "4", "5", "6", "7", "8", "1", "2", "3" };
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(pic.digits[std::size_t(p)], QLatin1String(digits[p]));
    // Value 2 points at the digit 3, upper left.
    EXPECT_TRUE(near(pic.hand.p2(), 50.06, 50.06));
}

TEST(OwtInstrument, DigitRulesLeaveTheRightDigitsVisible)
{
    // Seeded so that the random choices in the first loop repeat from run to run.
    SeededRandom random(3);
    auto visibleDigits = [](const OwtInstrumentPicture& pic) {
        std::set<QString> shown;
        for (std::size_t p = 0; p < 8; ++p)
            if (pic.visible[p])
                shown.insert(pic.digits[p]);
        return shown;
    };
    OwtInstrument in;
    // Digit counts 1 to 8, with the zero point and value varied alongside so the count does not
    // rest on one layout.
    for (int16 digits = 1; digits <= 8; ++digits) {
        in.zero = digits % 8;
        in.value = int16((digits * 3) % 8);
        OwtDigitOptions options;
        options.visibleDigits = digits;
        // Set to show that the third digit changes nothing unless a two-away option is also on.
        options.thirdDigit = true; // no effect without the two-away options
        EXPECT_EQ(visibleDigits(OwtBuildInstrument(in, options, random)).size(), std::size_t(digits));
    }

    struct Case {
        int16 value;
        int16 mode;
        bool third;
        float r; // the third digit's draw
        std::set<QString> shown;
    };
    auto s = [](std::initializer_list<const char*> texts) {
        std::set<QString> set;
        for (const char* t : texts)
            set.insert(QLatin1String(t));
        return set;
    };
    // The zero point is 5 in every case, so value v points at digit v + 1. Mode 0 shows the digit
    // two past that one, wrapping after 8: value 2 points at 3 and shows 5, and value 6 points at
    // 7 and wraps to 1. Mode 1 shows the digit two before it: value 0 points at 1 and wraps to 7.
    // Mode 2 shows both.
    const Case cases[] = {
        { 2, 0, false, 0, s({ "5" }) }, // behind
        { 2, 1, false, 0, s({ "1" }) }, // in front
        { 2, 2, true, 0.0f, s({ "5", "1", "8" }) }, // the worked example, r = 2
        { 2, 2, true, 0.99f, s({ "5", "1", "6" }) }, // r = 4
        { 6, 0, false, 0, s({ "1" }) },
        { 7, 0, false, 0, s({ "2" }) },
        { 0, 1, false, 0, s({ "7" }) },
        { 1, 1, false, 0, s({ "8" }) },
        { 0, 2, true, 0.99f, s({ "3", "7", "4" }) },
    };
    // ScriptedRandom hands out c.r for every draw, so 0.0 and 0.99 pick two different third
    // digits, 8 and 6 for value 2.
    for (const Case& c : cases) {
        in.zero = 5;
        in.value = c.value;
        OwtDigitOptions options;
        options.twoAway = true;
        options.twoAwayMode = c.mode;
        options.thirdDigit = c.third;
        ScriptedRandom scripted({ c.r });
        const auto shown = visibleDigits(OwtBuildInstrument(in, options, scripted));
        EXPECT_EQ(shown, c.shown) << c.value << " " << c.mode;
        // The digit the hand points at, value + 1, is never among the visible ones.
        EXPECT_EQ(shown.count(QString::number(c.value + 1)), 0u);
    }
}

// The first two facts are the right and wrong counts, followed by the digit count, a flag and the
// display time in ms. With the flag false, the hit rate is divided by 1.2: 20 of 20 gives 100 /
// 1.2 = 83.3 %. 12 of 16 is 75 %, and 75 / 1.2 = 62.5 %.
TEST(OwtScoring, ScoresByHitRateDigitsDisplayTimeAndZeroPoint)
{
    struct Case {
        OwtRunFacts facts;
        const char* overall;
        const char* right;
        const char* wrong;
    };
    const Case cases[] = {
        { { 20, 0, 3, true, 1750 }, "100 %", "20 (100 %)", "0 (0 %)" },
        { { 20, 0, 3, false, 1750 }, "83.3 %", "20 (100 %)", "0 (0 %)" },
        { { 12, 4, 3, false, 1750 }, "62.5 %", "12 (75 %)", "4 (25 %)" },
        { { 3, 7, 1, true, 500 }, "100 %", "3 (30 %)", "7 (70 %)" },
        { { 0, 0, 3, true, 1750 }, "0 %", "0 (0 %)", "0 (100 %)" },
    };
    for (const Case& c : cases) {
        // The two trailing numbers pass straight through to the booked seconds and the message
        // seconds.
        const RunOutcome outcome = OwtOutcome(c.facts, 100, 240);
        EXPECT_EQ(outcome.overallText, QLatin1String(c.overall));
        EXPECT_EQ(outcome.details, QStringList({ QLatin1String(c.right), QLatin1String(c.wrong) }));
        EXPECT_EQ(outcome.bookedSeconds, 100);
        EXPECT_EQ(outcome.messageSeconds, 240);
    }
    // Shows the 1.2 divisor on the raw score, not just in its rounded text.
    EXPECT_NEAR(OwtScore({ 20, 0, 3, false, 1750 }), 100.0 / 1.2, 1e-9);
    // Uncapped 3 of 10 with 1 digit and 0.5 s would be about 112.8.
    EXPECT_DOUBLE_EQ(OwtScore({ 3, 7, 1, true, 500 }), 100.0);
    // The message carries 7, then the message seconds (240, not the booked 10), then the score,
    // then each detail text followed by '|'.
    EXPECT_EQ(ParticipantResultMessage(7, OwtOutcome({ 0, 0, 3, true, 1750 }, 10, 240)),
        QStringLiteral("0003:7;240;0;0 (0 %)|0 (100 %)|"));
}
