// The gear-train test's logic: maths helpers, settings table and configuration checks,
// layout geometry, belt geometry, the generator's chains over many seeds, the solution
// and the answer checks with the evaluation.
#include "SettingsCheckCases.h"
#include "families/zr/ZrAnswers.h"
#include "families/zr/ZrGears.h"
#include "families/zr/ZrMaths.h"
#include "families/zr/ZrSettings.h"

#include "core/Random.h"
#include "families/common/NumberText.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <map>
#include <vector>

using namespace cv;
using namespace cv::zr;

// ---------------------------------------------------------------------------------------
// Maths helpers

TEST(ZrMaths, CircumferenceRemainderAndDigits)
{
    // Umfang is the circumference 2πr in float: radius 1 gives 6.2831855 and radius 70 gives
    // 439.82297.
    EXPECT_EQ(Umfang(0), 0.0f);
    EXPECT_EQ(Umfang(1), 6.2831855f);
    EXPECT_EQ(Umfang(70), 439.82297f);

    const struct {
        float wert, teiler, rest;
    } rests[] = { { 720, 360, 0 }, { -370, 360, 10 }, { 0.5f, 2, 0.5f }, { 5, -2, 1 } };
    for (const auto& c : rests) {
        // RestWert takes the divisor by reference and writes back its absolute value, so a copy is
        // passed and checked after the call.
        float teiler = c.teiler;
        EXPECT_FLOAT_EQ(RestWert(c.wert, teiler), c.rest) << c.wert;
        EXPECT_EQ(teiler, std::fabs(c.teiler)) << "the divisor comes back as its absolute value";
    }
    // A zero divisor and a value far beyond float steps of the divisor end at once.
    float zero = 0;
    // A zero divisor gives 0 at once. 3e12 by 0.5 must still end with a remainder in [0, 0.5),
    // though float steps at that size are far coarser than the divisor.
    EXPECT_EQ(RestWert(100, zero), 0.0f);
    float small = 0.5f;
    const float huge = RestWert(3.0e12f, small);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LT(huge, 0.5f);

    for (const char* yes : { "", "0815" })
        EXPECT_TRUE(NurZiffern(QString::fromLatin1(yes))) << yes;
    // Digits only: a letter, a leading space, a minus sign or a decimal comma each fail.
    for (const char* no : { "12a", " 12", "-5", "1,5" })
        EXPECT_FALSE(NurZiffern(QString::fromLatin1(no))) << no;
}

// The generator's rounding without the text round trip gives what the program's rounding
// gives, bit for bit (the sign of a zero too): drawn singles, values a hair off a half,
// halves on both sides of the even digit, and the ratios of the radius list.
TEST(ZrMaths, GeneratorRoundingAgreesWithTheProgramsRounding)
{
    // The fixed cases sit at the edges of half-even: 2.5 goes to 2, 3.5 to 4, -2.5 to -2, and
    // -0.0000004 at six places becomes a negative zero whose sign must match as well.
    std::vector<std::pair<double, int>> cases { { 0.25, 1 }, { 0.35, 1 }, { 2.5, 0 }, { 3.5, 0 }, { -2.5, 0 },
        { -0.0000004, 6 }, { -0.3, 0 }, { 0.0000005, 6 }, { 1.0000005, 6 }, { 359.999, 6 }, { 2.0049999, 2 },
        { 1.995, 2 }, { 12345678.5, 0 }, { 1e20, 2 } };
    SeededRandom random(4);
    // Seed 4 adds 20000 rounds of four values each: singles as the generator draws them,
    // tooth-count ratios, values a hair from a half at the sixth place, and exact halves at the
    // fourth.
    for (int i = 0; i < 20000; ++i) {
        const float r = random.next();
        cases.push_back({ double(-90.0f + 180.0f * r), 6 }); // drawn singles of the generator
        cases.push_back({ double(float(i % 500 + 1) / float(i % 37 + 1)), 2 }); // tooth-count ratios
        cases.push_back({ double(i) / 2e6 + 0.5e-6 * ((i % 3) - 1) * 1e-9, 6 }); // halves of the sixth place
        cases.push_back({ (double(i) + 0.5) / 1e4, 4 });
    }
    for (const auto& [value, decimals] : cases) {
        const double expected = RoundHalfEven(value, decimals);
        const double got = ZrRoundHalfEven(value, decimals);
        // == alone would take 0.0 and -0.0 as equal, so the sign bit is compared first. ASSERT
        // stops at the first mismatch rather than flooding the log across 80000 cases.
        ASSERT_EQ(std::signbit(got), std::signbit(expected)) << value << " " << decimals;
        ASSERT_EQ(got, expected) << std::setprecision(17) << value << " " << decimals;
    }
}

TEST(ZrMaths, FractionTexts)
{
    const struct {
        double value;
        bool whole;
        const char* text;
    } cases[] = { { 4, true, "4" }, { 4, false, "4/1" }, { 0, true, "0" }, { 0, false, "0/1" },
        { 0.125, true, "1/8" }, { std::pow(2.0, -10), true, "1/1024" }, { 1.25, true, "5/4" },
        { 1.25, false, "5/4" }, { -0.5, true, "-1/2" }, { -2.5, false, "-5/2" }, { 0.3, true, "3/10" },
        { 1.0 / 3, true, "1/3" }, { 2.0 / 3, false, "2/3" }, { 0.1, true, "1/10" }, { 7.0 / 3, true, "7/3" },
        { 256, true, "256" }, { std::pow(2.0, -8), true, "1/256" } };
    // With the flag set, a whole number prints bare (4); without it, a whole number still gets a
    // denominator (4/1). Fractions come reduced: 1.25 gives 5/4 and 0.3 gives 3/10.
    for (const auto& c : cases)
        EXPECT_EQ(AlsBruch(c.value, c.whole), QString::fromLatin1(c.text)) << c.value;
    // Values whose expansion never meets the double exactly end within 32-bit terms.
    EXPECT_FALSE(AlsBruch(std::sqrt(2.0), true).isEmpty());
    EXPECT_FALSE(AlsBruch(1e-12, false).isEmpty());
    EXPECT_EQ(AlsBruch(std::nan(""), true), QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------
// Settings

namespace {
// The directory is declared first, so it exists when the settings file inside it is built, and by
// reverse destruction the file goes before the directory is removed.
struct ZrIni {
    QTemporaryDir dir;
    IniFile ini { dir.filePath(QStringLiteral("settings.ini")) };
};
} // namespace

TEST(ZrSettings, LoadingDefaultsProbeAndFlags)
{
    using namespace zr_keys;
    const SettingsTable& table = zrSettingsTable();
    ZrIni f;
    SettingValues v(table);
    // Loading an empty file gives the table's defaults, shown as the 19-field configuration
    // string.
    table.load(f.ini, v);
    EXPECT_EQ(table.configString(v), QStringLiteral("0;1;1;1;1;1;0;0;0;0;0;0;0;0;0;0;0;0;300;"));

    // Only the mode: exam mode, every flag false, the numbers and the seconds kept.
    v.setNumber(Level, 2);
    v.setNumber(Dauer, 120);
    // With only Modus = 1 in the file, every listed flag loads as off, and the level and duration
    // set beforehand keep their values.
    f.ini.write(QStringLiteral("ZR"), Modus, QStringLiteral("1"));
    table.load(f.ini, v);
    EXPECT_EQ(v.number(Modus), 1);
    for (const QString& key : { Element0, Element1, Element2, Typ0, Typ1, Typ3, Typ4, Typ5 })
        EXPECT_FALSE(v.flag(key)) << qPrintable(key);
    EXPECT_TRUE(v.flag(Gemischt)) << "always on after loading";
    EXPECT_EQ(v.number(Level), 2);
    EXPECT_EQ(v.number(Dauer), 120);

    // A flag is on for 1 only; a level that does not read stays, 7 is taken.
    for (const char* value : { "2", "-1", "yes" }) {
        f.ini.write(QStringLiteral("ZR"), Element1, QString::fromLatin1(value));
        f.ini.write(QStringLiteral("ZR"), Element0, QStringLiteral("1"));
        table.load(f.ini, v);
        EXPECT_FALSE(v.flag(Element1)) << value;
        EXPECT_TRUE(v.flag(Element0));
    }
    // A level that does not parse leaves the current value. Loading takes 7 as it is; the
    // configuration check further down refuses a level 7.
    f.ini.write(QStringLiteral("ZR"), Level, QStringLiteral("hard"));
    table.load(f.ini, v);
    EXPECT_EQ(v.number(Level), 2);
    f.ini.write(QStringLiteral("ZR"), Level, QStringLiteral("7"));
    table.load(f.ini, v);
    EXPECT_EQ(v.number(Level), 7);

    // Saving and loading again keeps every key; mixing comes back on and type 2 off.
    SettingValues saved(table);
    // Three keys come back different from what was saved: mixing as on, type 2 as off and the
    // duration as 0. The expectation is set to match before comparing.
    table.applyDefaults(saved);
    saved.setNumber(Modus, 1);
    saved.setFlag(Element2, false);
    saved.setFlag(Typ4, true);
    saved.setNumber(Level, 3);
    saved.setNumber(Raeder, 30);
    saved.setNumber(ZaehneVar, 5);
    saved.setFlag(Gemischt, false);
    saved.setFlag(Typ2, true);
    ASSERT_TRUE(table.save(f.ini, saved));
    SettingValues loaded(table);
    table.load(f.ini, loaded);
    saved.setFlag(Gemischt, true);
    saved.setFlag(Typ2, false);
    saved.setNumber(Dauer, 0);
    EXPECT_EQ(table.configString(loaded), table.configString(saved));
}

TEST(ZrSettings, LevelPresetsLeaveTheUserDefinedNumbers)
{
    using namespace zr_keys;
    SettingValues v(zrSettingsTable());
    v.setNumber(Raeder, 30);
    v.setNumber(RaederVar, 5);
    v.setNumber(Level, 0);
    // Level 0 sets the wheels, their range, the radius, its range and the teeth, so 30 ± 5 wheels
    // become 6 ± 0.
    applyZrLevelPresets(v);
    EXPECT_EQ(v.number(Raeder), 6);
    EXPECT_EQ(v.number(RaederVar), 0);
    EXPECT_EQ(v.number(Radius), 70);
    EXPECT_EQ(v.number(RadiusVar), 50);
    EXPECT_EQ(v.number(Zaehne), 50);
    v.setNumber(Level, 2);
    applyZrLevelPresets(v);
    EXPECT_EQ(v.number(Raeder), 20);
    EXPECT_EQ(v.number(Zaehne), 54);
    v.setNumber(Raeder, 30);
    v.setNumber(Level, 3);
    // At level 3 the presets change nothing, so the 30 wheels stay.
    applyZrLevelPresets(v);
    EXPECT_EQ(v.number(Raeder), 30);
}

namespace {
DialogInputs zrInputs(std::initializer_list<std::pair<QString, const char*>> changes)
{
    using namespace zr_keys;
    // The base is a valid dialog. The changes are written after it, so a key named in changes
    // replaces its base value.
    const std::pair<QString, const char*> base[] = { { Modus, "0" }, { Element0, "1" }, { Element1, "1" },
        { Element2, "1" }, { Typ0, "1" }, { Typ1, "0" }, { Typ2, "0" }, { Typ3, "0" }, { Typ4, "0" },
        { Typ5, "0" }, { Gemischt, "1" }, { Level, "3" }, { Raeder, "12" }, { RaederVar, "10" },
        { Radius, "80" }, { RadiusVar, "60" }, { Zaehne, "4" }, { ZaehneVar, "0" } };
    DialogInputs in;
    for (const auto& [key, value] : base)
        in[key] = QString::fromLatin1(value);
    for (const auto& [key, value] : changes)
        in[key] = QString::fromLatin1(value);
    return in;
}
} // namespace

TEST(ZrSettings, DialogChecksInTheirOrder)
{
    using namespace zr_keys;
    using test::InputCheckCase;
    const QString none;
    // Each case is a name, the inputs, the message expected and the key of the box to be focused.
    // An empty range box reports the radius error, a minus sign fails the digits check, and below
    // level 3 even an empty radius or 99999 wheels pass.
    test::expectInputChecks(zrSettingsTable(),
        {
            { "valid limits", zrInputs({}), none, none },
            { "no kind", zrInputs({ { Element0, "0" }, { Element1, "0" }, { Element2, "0" }, { Typ0, "0" } }),
                zr_messages::NoKind, Element0 },
            { "only hidden type 2", zrInputs({ { Typ0, "0" }, { Typ2, "1" } }), zr_messages::NoType, Typ0 },
            { "wheels 12 +/- 11", zrInputs({ { RaederVar, "11" } }), zr_messages::Wheels, Raeder },
            { "wheels 60 +/- 0", zrInputs({ { Raeder, "60" }, { RaederVar, "0" } }), none, none },
            { "wheels 60 +/- 1", zrInputs({ { Raeder, "60" }, { RaederVar, "1" } }), zr_messages::Wheels,
                Raeder },
            { "radius 100 +/- 60", zrInputs({ { Radius, "100" } }), zr_messages::Radius, Radius },
            { "radius 20 +/- 0", zrInputs({ { Radius, "20" }, { RadiusVar, "0" } }), none, none },
            { "radius 19 +/- 0", zrInputs({ { Radius, "19" }, { RadiusVar, "0" } }), zr_messages::Radius,
                Radius },
            { "cogs 160 +/- 0", zrInputs({ { Zaehne, "160" } }), none, none },
            { "cogs 100 +/- 61", zrInputs({ { Zaehne, "100" }, { ZaehneVar, "61" } }), zr_messages::Cogs,
                Zaehne },
            { "empty box", zrInputs({ { RadiusVar, "" } }), zr_messages::Radius, Radius },
            { "minus sign", zrInputs({ { RadiusVar, "-5" } }), zr_messages::DigitsOnly, RadiusVar },
            { "99999", zrInputs({ { Zaehne, "99999" } }), zr_messages::Cogs, Zaehne },
            { "no digit check below level 3",
                zrInputs({ { Level, "1" }, { Radius, "" }, { Raeder, "99999" } }), none, none },
        });
}

TEST(ZrSettings, ReceivedConfigurationsThatSkipTheRangesAreRefused)
{
    const SettingsTable& table = zrSettingsTable();
    const struct {
        const char* config;
        bool valid;
    } cases[] = {
        { "0;1;1;1;1;1;0;0;0;0;0;0;0;0;0;0;0;0;300;", true },
        { "1;1;0;0;1;0;1;0;1;1;1;3;12;2;80;10;54;0;60;", true },
        { "0;1;1;1;1;1;0;0;0;0;0;7;0;0;0;0;0;0;300;", false }, // a level beyond the four
        { "0;1;1;1;1;1;0;0;0;0;0;-1;6;0;70;50;50;0;300;", false },
        { "0;1;1;1;1;1;0;0;0;0;0;3;6;0;0;0;50;0;300;", false }, // radius 0
        { "0;1;1;1;1;1;0;0;0;0;0;3;600;0;70;0;50;0;300;", false }, // 600 wheels
        { "0;0;0;0;1;1;0;0;0;0;0;0;0;0;0;0;0;0;300;", false }, // no kind
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::checkConfig(table, c.config, 19).isEmpty(), c.valid) << c.config;
}

// ---------------------------------------------------------------------------------------
// Layout geometry

namespace {
// Builds a wheel from a centre, a radius, an axle number and a kind, which is gearwheel unless
// given.
Rad wheel(float x, float y, float r, int32 axle, int16 art = Gearwheel)
{
    Rad w;
    w.X = x;
    w.Y = y;
    w.Radius = r;
    w.Achse = axle;
    w.Art = art;
    return w;
}
} // namespace

TEST(ZrGeometry, ClearanceAreaAndRadiusSearch)
{
    // Wheel 2 against wheel 0: a gap of exactly 8 passes, 7.9 does not.
    std::vector<Rad> w { wheel(0, 0, 20, 0), wheel(100, 100, 20, 1), wheel(48, 0, 20, 2) };
    EXPECT_TRUE(AnordnungUeberschneidungsfrei(w, 2));
    w[2].X = 47.9f;
    EXPECT_FALSE(AnordnungUeberschneidungsfrei(w, 2));
    // Index neighbours and axle mates are never compared.
    w[2].X = 0;
    w[2].Achse = 0;
    EXPECT_TRUE(AnordnungUeberschneidungsfrei(w, 2));
    EXPECT_TRUE(AnordnungUeberschneidungsfrei(w, 1));
    // A gearwheel meshing with the gearwheel on a pulley's axle overlaps that pulley.
    std::vector<Rad> onPulley { wheel(0, 0, 60, 0, OpenBelt), wheel(0, 0, 30, 0), wheel(60, 0, 30, 1) };
    EXPECT_TRUE(AnordnungUeberschneidungsfrei(onPulley, 2));
    onPulley[1].Art = OpenBelt;
    onPulley[0].Art = Gearwheel;
    EXPECT_FALSE(AnordnungUeberschneidungsfrei(onPulley, 2));

    // Radius-20 wheels at (0,0) and (708,511) span -20 to 728 by -20 to 531, exactly 748 by 551;
    // one pixel more either way does not fit.
    std::vector<Rad> area { wheel(0, 0, 20, 0), wheel(708, 511, 20, 1) };
    EXPECT_TRUE(AnordnungPasstInZeichenbereich(area)) << "exactly 748 x 551";
    area[1].X += 1;
    EXPECT_FALSE(AnordnungPasstInZeichenbereich(area));
    area[1].X -= 1;
    area[1].Y += 1;
    EXPECT_FALSE(AnordnungPasstInZeichenbereich(area));
    // Centring shifts the set so that its bounding box is symmetric about the origin.
    AnordnungZentrieren(area);
    EXPECT_FLOAT_EQ(area[0].X - 20, -(area[1].X + 20));
    EXPECT_FLOAT_EQ(area[0].Y - 20, -(area[1].Y + 20));

    const std::vector<float> radii { 20, 40, 80 };
    // The smaller search returns the largest radius not above the value, and the larger search the
    // smallest not below it. Each returns 0 when no radius qualifies, and an exact match returns
    // itself.
    EXPECT_EQ(NaechstKleinererRadradius(radii, 19), 0);
    EXPECT_EQ(NaechstKleinererRadradius(radii, 79), 40);
    EXPECT_EQ(NaechstKleinererRadradius(radii, 40), 40);
    EXPECT_EQ(NaechstGroessererRadradius(radii, 81), 0);
    EXPECT_EQ(NaechstGroessererRadradius(radii, 21), 40);
    EXPECT_EQ(NaechstGroessererRadradius(radii, 40), 40);
}

TEST(ZrGeometry, RadiusListsAndTeeth)
{
    // Easy level with 50 teeth at radius 70: the pitch is one fiftieth of that circle.
    const float pitch = float(70 * 2 * Pi / 50);
    EXPECT_EQ(AnzZaehneBeiRadius(70, pitch), 50);
    // Mode 0 lists radii from 20 up to about 120, one tooth apart. Mode 1 here lists three radii,
    // each with twice the teeth of the one before.
    const std::vector<float> grid = GeneriereRadradien(0, 70, 50, pitch);
    ASSERT_GE(grid.size(), 2u);
    EXPECT_FLOAT_EQ(grid.front(), 20);
    EXPECT_LE(grid.back(), 120.001f);
    EXPECT_EQ(AnzZaehneBeiRadius(grid[1], pitch) - AnzZaehneBeiRadius(grid[0], pitch), 1);
    const std::vector<float> doubling = GeneriereRadradien(1, 70, 50, pitch);
    ASSERT_EQ(doubling.size(), 3u);
    for (std::size_t i = 1; i < doubling.size(); ++i)
        EXPECT_EQ(AnzZaehneBeiRadius(doubling[i], pitch), 2 * AnzZaehneBeiRadius(doubling[i - 1], pitch));
}

TEST(ZrGeometry, BeltNumbers)
{
    // Pulleys of radius 58 and 28 (belt radii 60 and 30), 100 apart on a horizontal line.
    float r2 = 28;
    const BeltGeometry open = openBelt(0, 0, 58, 100, 0, r2);
    EXPECT_FLOAT_EQ(open.theta, 90);
    EXPECT_NEAR(open.reach, 200, 0.001);
    EXPECT_NEAR(open.alphaBig, 72.54, 0.01);
    EXPECT_NEAR(open.bigArc.spanDeg, 214.9, 0.1);
    EXPECT_NEAR(open.smallArc.spanDeg, 145.1, 0.1);
    // The runs touch both belt circles.
    for (const QLineF& run : open.runs) {
        EXPECT_NEAR(QLineF(QPointF(0, 0), run.p1()).length(), 60, 0.01);
        EXPECT_NEAR(QLineF(QPointF(100, 0), run.p2()).length(), 30, 0.01);
    }

    // For the crossed belt the radii add: cos α = 90 / 100 gives 25.84° at both pulleys and arcs
    // of 360 − 2·25.84 = 308.3°. The reach is 100 · 60 / 90 = 66.67, and the two runs cross each
    // other.
    const BeltGeometry crossed = crossedBelt(0, 0, 58, 100, 0, r2);
    EXPECT_NEAR(crossed.reach, 66.67, 0.01);
    EXPECT_NEAR(crossed.alphaBig, 25.84, 0.01);
    EXPECT_NEAR(crossed.alphaSmall, 25.84, 0.01);
    EXPECT_NEAR(crossed.bigArc.spanDeg, 308.3, 0.1);
    EXPECT_NEAR(crossed.smallArc.spanDeg, 308.3, 0.1);
    EXPECT_TRUE(crossed.runs[0].intersects(crossed.runs[1], nullptr) == QLineF::BoundedIntersection);

    // The small pulley straight above, left, or below the big one.
    EXPECT_FLOAT_EQ(openBelt(0, 0, 58, 0, -100, r2).theta, 0);
    EXPECT_FLOAT_EQ(openBelt(0, 0, 58, -100, 0, r2).theta, 270);
    EXPECT_FLOAT_EQ(openBelt(0, 0, 58, 0, 100, r2).theta, 180);

    // Equal pulleys: the second radius is lowered in the caller's variable.
    float equal = 40;
    openBelt(0, 0, 40, 200, 0, equal);
    EXPECT_FLOAT_EQ(equal, 39.999f);
}

// ---------------------------------------------------------------------------------------
// Solution

TEST(ZrSolution, SpeedSnapping)
{
    // Each pair is a computed speed and what it snaps to, where 0 means no snap. 1.333 gives 1,
    // 1.334 gives 2, 2.7 gives 4, while 1.3333, zero, negatives and 1400000 give 0; 2^20 and 2^-19
    // are kept.
    const std::pair<float, double> cases[] = { { 1, 1 }, { 1.25f, 1 }, { 1.333f, 1 }, { 0.667f, 1 },
        { 0.7f, 1 }, { 0.75f, 1 }, { 1.334f, 2 }, { 1.5f, 2 }, { 2.5f, 2 }, { 2.6f, 2 }, { 2.7f, 4 },
        { 3, 4 }, { 0.5f, 0.5 }, { 1.3333f, 0 }, { 0.6667f, 0 }, { 0.6666f, 0 }, { 0, 0 }, { -1, 0 },
        { 1400000, 0 }, { 1048576, 1048576 }, { float(std::pow(2.0, -19)), std::pow(2.0, -19) } };
    for (const auto& [value, snapped] : cases)
        EXPECT_EQ(ZRGeschwindigkeitRunden(value), snapped) << value;
}

namespace {
// Builds a task from wheels, a type and the index of the driving wheel; the asked direction and
// the asked fastest keep their defaults.
GearTask chain(std::initializer_list<Rad> wheels, int16 type, int16 antrieb = 0)
{
    GearTask task;
    task.wheels = wheels;
    task.type = type;
    task.antrieb = antrieb;
    return task;
}
} // namespace

TEST(ZrSolution, DirectionsAndWheelLists)
{
    // A single wheel of type 0 answers L. With direction 1 asked, type 1 answers empty, and types
    // 3, 4 and 5 answer G, 1 and 0.
    GearTask one = chain({ wheel(0, 0, 40, 0) }, 0);
    EXPECT_EQ(AktuelleLoesungErmitteln(one), QStringLiteral("L"));
    one.gefragteRichtung = 1;
    for (const auto& [type, text] :
        std::map<int16, const char*> { { 1, "" }, { 3, "G" }, { 4, "1" }, { 5, "0" } }) {
        one.type = type;
        EXPECT_EQ(AktuelleLoesungErmitteln(one), QString::fromLatin1(text)) << type;
    }

    GearTask three = chain({ wheel(0, 0, 40, 0), wheel(80, 0, 40, 1), wheel(160, 0, 40, 2) }, 0);
    EXPECT_EQ(AktuelleLoesungErmitteln(three), QStringLiteral("L"));
    three.type = 1;
    three.gefragteRichtung = 1;
    EXPECT_EQ(AktuelleLoesungErmitteln(three), QStringLiteral("1"));

    // Open belts keep the direction, crossed belts and gears reverse it, an axle mate
    // turns with its wheel whatever its kind.
    GearTask mixed = chain(
        { wheel(0, 0, 40, 0, OpenBelt), wheel(200, 0, 40, 1, OpenBelt), wheel(200, 0, 20, 1),
            wheel(260, 0, 40, 2), wheel(260, 0, 60, 2, CrossedBelt), wheel(500, 0, 60, 3, CrossedBelt) },
        1, 1);
    // Driven from wheel 1, the open belt keeps wheels 0 and 1 together, wheel 2 shares wheel 1's
    // axle, wheel 3 meshes and reverses, wheel 4 shares its axle, and the crossed belt reverses
    // wheel 5 again. Asking direction 0 lists the -1 wheels, 3;4.
    EXPECT_EQ(wheelDirections(mixed), (std::vector<int> { 1, 1, 1, -1, -1, 1 }));
    mixed.gefragteRichtung = 0;
    EXPECT_EQ(AktuelleLoesungErmitteln(mixed), QStringLiteral("3;4"));
    // Wheel 0 not asked, wheels 2 and 5 are: no leading separator.
    GearTask gears = chain({ wheel(0, 0, 40, 0), wheel(0, 0, 60, 0, OpenBelt), wheel(0, 0, 20, 0),
                               wheel(80, 0, 40, 1), wheel(80, 0, 20, 1), wheel(140, 0, 40, 2) },
        1, 1);
    // The edits make wheel 1 a gearwheel on axle 0 and move wheel 2 to x 60 on axle 5, so it
    // meshes with wheel 1. The list then starts at wheel 2 with no separator in front.
    gears.wheels[1].Art = Gearwheel;
    gears.wheels[3].Achse = 1;
    gears.wheels[2].Achse = 5;
    gears.wheels[2].X = 60;
    gears.wheels[1].Achse = 0;
    // 0 cw, 1 cw (axle), 2 ccw, 3 cw, 4 cw (axle), 5 ccw
    gears.gefragteRichtung = 0;
    EXPECT_EQ(AktuelleLoesungErmitteln(gears), QStringLiteral("2;5"));
}

TEST(ZrSolution, SpeedsAndSpeedAnswers)
{
    const struct {
        std::vector<float> radii;
        std::vector<float> speeds;
        const char* ratio;
        const char* faster;
    } cases[] = {
        { { 40, 20, 80 }, { 1, 2, 0.5f }, "1/2", "L" },
        { { 45, 60 }, { 1, 1 }, "1", "G" },
        { { 60, 45 }, { 1, 0 }, "0", "L" },
        { { 90, 30 }, { 1, 4 }, "4", "S" },
        { { 160, 20, 160, 20, 160, 20 }, { 1, 8, 1, 8, 1, 8 }, "8", "S" },
    };
    for (const auto& c : cases) {
        GearTask task;
        // Wheels stand 200 apart on their own axles, and solving fills task.speeds with the first
        // radius over each radius, snapped. So 40/20 = 2, 40/80 = 1/2, 60/45 = 1.333 gives 0,
        // 90/30 = 3 snaps to 4, and 160/20 = 8. Type 4 reports the last wheel's speed.
        for (std::size_t i = 0; i < c.radii.size(); ++i)
            task.wheels.push_back(wheel(float(i) * 200, 0, c.radii[i], int32(i)));
        task.type = 4;
        EXPECT_EQ(AktuelleLoesungErmitteln(task), QString::fromLatin1(c.ratio));
        EXPECT_EQ(task.speeds, c.speeds);
        task.type = 3;
        EXPECT_EQ(AktuelleLoesungErmitteln(task), QString::fromLatin1(c.faster));
    }
    // A shared axle keeps the speed; ties of the fastest and slowest go to the last wheel.
    GearTask axle = chain({ wheel(0, 0, 40, 0), wheel(0, 0, 80, 0), wheel(100, 0, 20, 1) }, 5);
    axle.gefragtSchnellstes = 1;
    EXPECT_EQ(AktuelleLoesungErmitteln(axle), QStringLiteral("2"));
    EXPECT_EQ(axle.speeds, (std::vector<float> { 1, 1, 4 }));
    axle.gefragtSchnellstes = 0;
    EXPECT_EQ(AktuelleLoesungErmitteln(axle), QStringLiteral("1"));
    GearTask equal = chain({ wheel(0, 0, 40, 0), wheel(80, 0, 40, 1), wheel(160, 0, 40, 2) }, 5);
    for (int16 fastest : { 0, 1 }) {
        equal.gefragtSchnellstes = fastest;
        EXPECT_EQ(AktuelleLoesungErmitteln(equal), QStringLiteral("2"));
    }
}

// ---------------------------------------------------------------------------------------
// Generator: invariants over many seeds and the presets

namespace {
bool isPowerOfTwo(float v)
{
    // The negated comparison also rejects NaN. frexp gives a mantissa of exactly 0.5 only for a
    // power of two: 4 = 0.5 · 2^3, but 3 = 0.75 · 2^2.
    if (!(v > 0))
        return false;
    int e = 0;
    return std::frexp(double(v), &e) == 0.5;
}

// Checks a generated chain against the rules G1 to G9 below; where names the preset and seed in
// every failure.
void expectChainInvariants(const GearTask& task, const ChainParams& p, const std::string& where)
{
    const std::vector<Rad>& w = task.wheels;
    const int n = int(w.size());
    // G1 wheel count.
    ASSERT_GE(n, 1) << where;
    EXPECT_GE(n, std::max(1, p.raeder - p.raederVar)) << where;
    EXPECT_LE(n, p.raeder + p.raederVar) << where;
    std::map<int32, int> perAxle;
    // The first wheel sets the bounding box and each later one widens it.
    float left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (int i = 0; i < n; ++i) {
        // G7 enabled kinds (a chain of one wheel is a gearwheel).
        EXPECT_TRUE(p.kinds[std::size_t(w[i].Art)] || n == 1) << where << " wheel " << i;
        ++perAxle[w[i].Achse];
        left = first ? w[i].X - w[i].Radius : std::min(left, w[i].X - w[i].Radius);
        right = first ? w[i].X + w[i].Radius : std::max(right, w[i].X + w[i].Radius);
        top = first ? w[i].Y - w[i].Radius : std::min(top, w[i].Y - w[i].Radius);
        bottom = first ? w[i].Y + w[i].Radius : std::max(bottom, w[i].Y + w[i].Radius);
        first = false;
        if (i == 0)
            continue;
        const Rad& a = w[i - 1];
        const Rad& b = w[i];
        const float dist = std::hypot(a.X - b.X, a.Y - b.Y);
        if (a.Achse == b.Achse) {
            // G2 shared axles: one centre, radii apart.
            EXPECT_EQ(dist, 0.0f) << where << " wheel " << i;
            EXPECT_GE(std::fabs(a.Radius - b.Radius), 8 - 0.01) << where << " wheel " << i;
        } else if (b.Art == Gearwheel) {
            // G3 meshing gearwheels touch at their radii.
            EXPECT_EQ(a.Art, Gearwheel) << where << " wheel " << i;
            EXPECT_NEAR(dist, a.Radius + b.Radius, 0.01) << where << " wheel " << i;
        } else {
            // G4 a belt pair: the same kind, the second of its pair, 60 to 160 apart.
            EXPECT_EQ(a.Art, b.Art) << where << " wheel " << i;
            EXPECT_TRUE(isSecondOfBeltPair(w, i)) << where << " wheel " << i;
            const float gap = dist - a.Radius - b.Radius;
            EXPECT_GE(gap, 60 - 0.01) << where << " wheel " << i;
            EXPECT_LE(gap, 160 + 0.01) << where << " wheel " << i;
        }
        // G5 clearance from every earlier wheel that is no neighbour, no axle mate and not
        // the pulley under the gearwheel this one meshes with.
        const bool onPulley = i >= 2 && b.Art == Gearwheel && a.Art == Gearwheel && w[i - 2].isPulley()
            && w[i - 2].Achse == a.Achse;
        // k + 1 < i skips the direct neighbour, already checked by G2 to G4.
        for (int k = 0; k + 1 < i; ++k) {
            if (w[k].Achse == b.Achse || (onPulley && k == i - 2))
                continue;
            const float d = std::hypot(w[k].X - b.X, w[k].Y - b.Y);
            EXPECT_GE(d + 0.01, w[k].Radius + b.Radius + 8) << where << " wheels " << k << ", " << i;
        }
    }
    // No axle carries more than two wheels.
    for (const auto& [axle, count] : perAxle)
        EXPECT_LE(count, 2) << where << " axle " << axle;
    // G6 the bounding box fits and is centred.
    EXPECT_LE(right - left, AreaWidth + 0.01) << where;
    EXPECT_LE(bottom - top, AreaHeight + 0.01) << where;
    EXPECT_NEAR(left + right, 0, 0.01) << where;
    EXPECT_NEAR(top + bottom, 0, 0.01) << where;
    // G8 speed tasks: every radius from the doubling list, every speed a power of two.
    if (task.type >= 3 && task.type <= 5) {
        for (const Rad& r : w) {
            const bool listed = std::any_of(task.radii.begin(), task.radii.end(),
                [&](float e) { return std::fabs(e - r.Radius) <= 0.0011f; });
            EXPECT_TRUE(listed) << where << " radius " << r.Radius;
        }
        ASSERT_EQ(task.speeds.size(), w.size()) << where;
        for (float s : task.speeds)
            EXPECT_TRUE(isPowerOfTwo(s)) << where << " speed " << s;
    }
    // G9 the stored solution is the solution of the chain.
    GearTask again = task;
    EXPECT_EQ(AktuelleLoesungErmitteln(again), task.solution) << where;
}
} // namespace

TEST(ZrGenerator, ChainInvariantsOverSeedsAndPresets)
{
    // Each preset gives the wheels and their range, the radius and its range, the teeth and their
    // range, and the enabled kinds with the gearwheel first.
    const struct {
        const char* name;
        ChainParams params;
    } presets[] = {
        { "easy", { 6, 0, 70, 50, 50, 0, { true, true, true } } },
        { "normal", { 12, 0, 80, 60, 54, 0, { true, true, true } } },
        { "difficult", { 20, 0, 80, 60, 54, 0, { true, true, true } } },
        { "gears only", { 12, 0, 80, 60, 54, 0, { true, false, false } } },
        { "crossed belts only", { 8, 2, 60, 30, 40, 5, { false, false, true } } },
        { "wide user-defined", { 31, 29, 85, 65, 82, 78, { true, true, false } } },
        { "small", { 2, 0, 20, 0, 4, 0, { false, true, false } } },
    };
    const std::vector<int16> types { 0, 1, 3, 4, 5 };
    int tasks = 0;
    for (const auto& preset : presets) {
        // 40 seeds per preset. A run that gives up is skipped but counts against the floor of 7 ×
        // 40 × 9 / 10 = 252 tasks.
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SeededRandom random(seed * 7919 + 13);
            GearGenerator generator(random);
            const auto task = generator.generate(preset.params, types);
            if (!task)
                continue; // gave up after every attempt
            ++tasks;
            expectChainInvariants(
                *task, preset.params, std::string(preset.name) + " seed " + std::to_string(seed));
        }
    }
    EXPECT_GE(tasks, 7 * 40 * 9 / 10) << "the generator should rarely give up";
}

TEST(ZrGenerator, TypesAndSpecialChains)
{
    SeededRandom random(5);
    GearGenerator generator(random);
    // Only gearwheels: an axle for every wheel.
    const ChainParams gears { 6, 0, 70, 50, 50, 0, { true, false, false } };
    // With only gearwheels, no two wheels share an axle, so there are as many axles as wheels.
    for (int k = 0; k < 10; ++k) {
        const auto task = generator.generate(gears, { 4 });
        ASSERT_TRUE(task);
        EXPECT_EQ(task->type, 4);
        std::set<int32> axles;
        for (const Rad& w : task->wheels)
            axles.insert(w.Achse);
        EXPECT_EQ(axles.size(), task->wheels.size());
    }
    // One wheel: a gearwheel alone. No type: type 0. Type 2: no chain, no solution.
    const auto single = generator.generate({ 1, 0, 70, 50, 50, 0, { false, true, true } }, {});
    ASSERT_TRUE(single);
    ASSERT_EQ(single->wheels.size(), 1u);
    EXPECT_EQ(single->wheels[0].Art, Gearwheel);
    EXPECT_EQ(single->type, 0);
    const auto two = generator.generate({ 6, 0, 70, 50, 50, 0, { true, true, true } }, { 2 });
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->wheels.empty());
    EXPECT_TRUE(two->solution.isEmpty());
    // Axle numbers keep growing from task to task.
    const int32 axles = generator.axleCount();
    generator.generate(gears, { 0 });
    EXPECT_GT(generator.axleCount(), axles);
    // Settings without teeth or radius give no task instead of dividing by zero.
    EXPECT_FALSE(generator.generate({ 6, 0, 0, 0, 50, 0, { true, true, true } }, { 0 }));
    EXPECT_FALSE(generator.generate({ 6, 0, 70, 50, 0, 0, { true, true, true } }, { 3 }));
    // A request beyond the wheel list is built with at most 500 wheels or not at all.
    const auto many = generator.generate({ 600, 0, 20, 0, 4, 0, { true, false, false } }, { 0 });
    EXPECT_TRUE(!many || many->wheels.size() <= std::size_t(MaxWheels));
}

TEST(ZrGenerator, ATaskMadeInSlicesIsTheTaskMadeInOneGo)
{
    struct Case {
        const char* name;
        ChainParams params;
        std::vector<int16> types;
    } cases[] = {
        { "normal", { 12, 0, 80, 60, 54, 0, { true, true, true } }, { 0, 1, 3, 4, 5 } },
        { "60 wheels of radius 20", { 60, 0, 20, 0, 4, 0, { true, true, true } }, { 0, 1, 3, 4, 5 } },
        { "never fits", { 60, 0, 150, 0, 100, 0, { true, false, false } }, { 0 } },
        { "type 2 only", { 6, 0, 70, 50, 50, 0, { true, true, true } }, { 2 } },
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
            SeededRandom wholeRandom(seed);
            GearGenerator whole(wholeRandom);
            const auto expected = whole.generate(c.params, c.types);

            SeededRandom slicedRandom(seed);
            GearGenerator sliced(slicedRandom);
            // A second generator on the same seed runs by begin and resume, alternating slices of
            // 1 and 977 steps, and must end with the same task and counts as one generate call.
            // The cap only keeps a stuck loop from hanging the test.
            sliced.begin(c.params, c.types);
            GearGenerator::Progress progress = GearGenerator::Progress::Working;
            int slices = 0;
            while (progress == GearGenerator::Progress::Working && slices < 10000000) {
                progress = sliced.resume(slices % 2 == 0 ? 1 : 977);
                ++slices;
            }
            EXPECT_EQ(progress,
                expected ? GearGenerator::Progress::Ready : GearGenerator::Progress::GaveUp);
            const auto task = sliced.takeTask();
            ASSERT_EQ(task.has_value(), expected.has_value());
            // Equal attempt and axle counts show both took the same path through the random
            // numbers.
            EXPECT_EQ(sliced.attempts(), whole.attempts());
            EXPECT_EQ(sliced.axleCount(), whole.axleCount());
            // takeTask hands the task over once; a second call returns nothing.
            EXPECT_FALSE(sliced.takeTask()) << "a task is taken once";
            if (!task)
                continue;
            // A chain with wheels must take more than one slice, which proves the slicing ran; a
            // type 2 task has no wheels and may finish at once.
            if (!task->wheels.empty()) {
                EXPECT_GT(slices, 1);
            }
            EXPECT_EQ(task->type, expected->type);
            EXPECT_EQ(task->solution, expected->solution);
            EXPECT_EQ(task->antrieb, expected->antrieb);
            ASSERT_EQ(task->wheels.size(), expected->wheels.size());
            for (std::size_t i = 0; i < task->wheels.size(); ++i) {
                EXPECT_EQ(task->wheels[i].X, expected->wheels[i].X);
                EXPECT_EQ(task->wheels[i].Y, expected->wheels[i].Y);
                EXPECT_EQ(task->wheels[i].Radius, expected->wheels[i].Radius);
                EXPECT_EQ(task->wheels[i].Art, expected->wheels[i].Art);
                EXPECT_EQ(task->wheels[i].Achse, expected->wheels[i].Achse);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Answers and evaluation

TEST(ZrAnswers, ChecksPerType)
{
    // The wrong feedback is Wrong!, then a carriage return (character 13), then the correction.
    auto wrongText = [](const char* correction) {
        return QStringLiteral("Wrong!") + QChar(13) + QString::fromLatin1(correction);
    };
    const QString correct = QStringLiteral("Correct!");
    const struct {
        int type;
        const char* solution;
        const char* answer;
        bool right;
        QString feedback;
    } cases[] = {
        { 0, "R", "R", true, correct },
        { 0, "R", "L", false, wrongText("Clockwise is correct.") },
        { 0, "L", "R", false, wrongText("Anticlockwise is correct.") },
        { 3, "G", "S", false, wrongText("Correct would be: equal") },
        { 3, "L", "L", true, correct },
        { 4, "1/2", "1/2", true, correct },
        { 4, "1/2", "else", false, wrongText("Correct would be: 1/2x") },
        { 4, "256", "else", true, correct },
        { 4, "256", "128", false, wrongText("Correct would be: 256x") },
        { 4, "1/256", "Else", true, correct },
        { 4, "0", "else", true, correct },
        { 4, "128", "else", false, wrongText("Correct would be: 128x") },
        { 5, "3", "2", false, wrongText("Correct would be wheel 4") },
        { 5, "3", "3", true, correct },
    };
    // For type 4 the correction shows the ratio followed by x. In these cases else is accepted for
    // the solutions 256, 1/256 and 0 in any case of letters, but not for 1/2 or 128.
    for (const auto& c : cases) {
        const AnswerCheck check
            = checkAnswer(c.type, QString::fromLatin1(c.solution), QString::fromLatin1(c.answer));
        EXPECT_EQ(check.right, c.right) << c.type << " " << c.solution << " " << c.answer;
        EXPECT_EQ(check.feedback, c.feedback) << c.type << " " << c.solution << " " << c.answer;
    }
    // ratioAnswer trims spaces and a trailing x.
    EXPECT_EQ(ratioAnswer(QStringLiteral(" 1/128x ")), QStringLiteral("1/128"));
    EXPECT_EQ(ratioAnswer(QStringLiteral("else")), QStringLiteral("else"));

    // Type 1 compares ticked boxes with the listed wheels. For 1;2 with boxes 1, 2 and 3 ticked,
    // only box 3 is wrong. A trailing separator, as in 0;3;, is accepted.
    EXPECT_TRUE(checkAnswer(1, QString(), {}, { false, false, false }).right);
    const AnswerCheck boxes = checkAnswer(1, QStringLiteral("1;2"), {}, { false, true, true, true });
    EXPECT_FALSE(boxes.right);
    EXPECT_EQ(boxes.boxRight, (std::vector<bool> { true, true, true, false }));
    EXPECT_EQ(boxes.feedback, wrongText("See above for solutions."));
    EXPECT_TRUE(checkAnswer(1, QStringLiteral("0;3;"), {}, { true, false, false, true }).right);

    // Wheel numbers in the text are one-based: index 2 is wheel 3.
    EXPECT_EQ(speedLine(2, 0.5f), QStringLiteral("wheel 3:  1/2x"));
    EXPECT_EQ(speedLine(0, 4), QStringLiteral("wheel 1:  4x"));
}

TEST(ZrAnswers, SharesAndResultMessage)
{
    // 2 right and 1 wrong give 66.7 % and 33.3 %, sent with 0003, test 22 and 600 seconds. With no
    // inputs, both shares are 0 %.
    EXPECT_EQ(ParticipantResultMessage(22, gearOutcome(2, 1, 600)),
        QStringLiteral("0003:22;600;66.7;Right inputs:|2 (66.7 %)|Wrong inputs:|1 (33.3 %)|"));
    EXPECT_TRUE(ParticipantResultMessage(22, gearOutcome(0, 0, 300))
                    .endsWith(QStringLiteral(";0;Right inputs:|0 (0 %)|Wrong inputs:|0 (0 %)|")));
    // 1 of 16 is 6.25 %, shown as 6.2, and 15 of 16 is 93.75 %, shown as 93.8: halves go to the
    // even digit at one place.
    const Shares sixteenth = sharesOf(1, 15);
    EXPECT_EQ(shareText(sixteenth.right), QStringLiteral("(6.2 %)"));
    EXPECT_EQ(shareText(sixteenth.wrong), QStringLiteral("(93.8 %)"));
    const Shares all = sharesOf(4, 0);
    EXPECT_EQ(shareText(all.right), QStringLiteral("(100 %)"));
    EXPECT_EQ(shareText(all.wrong), QStringLiteral("(0 %)"));
    // An outcome of 0 seconds is not booked.
    EXPECT_FALSE(gearOutcome(3, 1, 0).book);
}
