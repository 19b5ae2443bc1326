// The bend counting test's logic: settings table with its German messages, the path
// generator's properties, the judging of bends and the scoring with its texts.
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/kur/KurPath.h"
#include "families/kur/KurScoring.h"
#include "families/kur/KurSettings.h"

#include "core/Random.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace cv;

namespace {

// Builds the dialog entries for the duration, bend count and mode keys. The mode defaults to "2",
// the value the defaults test reads back, so cases that test only the first two fields keep a
// valid mode.
DialogInputs inputs(const char* dauer, const char* kurven, const char* art = "2")
{
    return { { kur_keys::Duration, QString::fromLatin1(dauer) }, { kur_keys::Curves, QString::fromLatin1(kurven) },
        { kur_keys::Mode, QString::fromLatin1(art) } };
}

// Returns the angle of segment a→b in degrees, between -90 and 90. It ignores direction, so
// (0,0)→(10,10) and the way back both give 45. A vertical segment would divide by zero; the
// generator test asserts distinct x before any call.
double slope(QPoint a, QPoint b)
{
    return std::atan(static_cast<double>(b.y() - a.y()) / (b.x() - a.x())) * 180.0 / 3.14159265358979;
}

// Scans the cells in order and returns the first whose box, widened by 2 pixels right and below,
// holds the point. A point on a shared edge therefore goes to the lower-numbered cell; -1 means no
// cell matched.
int cellOf(QPoint p)
{
    // A point lies in its cell or at most 2 pixels right of or below it.
    for (int c = 0; c < KurGridCells; ++c) {
        const QPoint tl = KurCellTopLeft(c);
        if (p.x() >= tl.x() && p.x() <= tl.x() + KurCellSize + 2 && p.y() >= tl.y()
            && p.y() <= tl.y() + KurCellSize + 2)
            return c;
    }
    return -1;
}

} // namespace

TEST(KurSettings, DefaultsFileKeysAndConfigurationString)
{
    const SettingsTable& table = kurSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    table.load(ini, values);
    // The temporary directory is empty, so the file does not exist yet and load keeps the table
    // defaults: 300 for the duration, 8 bends and mode 2, each field ended by a semicolon.
    EXPECT_EQ(table.configString(values), QStringLiteral("300;8;2;"));
    ASSERT_TRUE(table.save(ini, values));
    // Saving writes under the "Kur" section, and the values come back as plain decimal text.
    EXPECT_EQ(ini.read(QStringLiteral("Kur"), kur_keys::Curves), QStringLiteral("8"));
    EXPECT_EQ(ini.read(QStringLiteral("Kur"), kur_keys::Mode), QStringLiteral("2"));
}

TEST(KurSettings, DialogChecksShowTheGermanMessages)
{
    const QString empty = QStringLiteral("Sie müssen etwas eingeben.");
    // Each case gives a name, the inputs, the expected message and field (both empty when the
    // entry passes) and a flag. The cases put the limits at 1 to 100 minutes and 1 to 12 bends; an
    // empty field gets the common message with the flag false.
    cv::test::expectInputChecks(kurSettingsTable(),
        {
            { "limits pass", inputs("100", "12", "0"), {}, {} },
            { "one bend passes", inputs("1", "1", "1"), {}, {} },
            { "empty duration", inputs("", "8"), empty, kur_keys::Duration, false },
            { "empty bends", inputs("5", ""), empty, kur_keys::Curves, false },
            { "zero minutes", inputs("0", "8"), QStringLiteral("Der Test muss wenigstens 1 Minute dauern."),
                kur_keys::Duration, true },
            { "101 minutes", inputs("101", "8"), QStringLiteral("Der Test kann nicht länger als 100 Minuten dauern."),
                kur_keys::Duration, true },
            { "no bend", inputs("5", "0"), QStringLiteral("Es sollte mindestens eine Kurve eingestellt werden!"),
                kur_keys::Curves, true },
            { "13 bends", inputs("5", "13"), QStringLiteral("Die Anzahl der Kurven darf höchstens 12 betragen!"),
                kur_keys::Curves, true },
        });
}

TEST(KurSettings, ReceivedConfigurationsOutsideTheDialogsRangesAreRefused)
{
    const SettingsTable& table = kurSettingsTable();
    // checkConfig takes the received string and its field count and returns an empty result when
    // it accepts the configuration; 60 with 12 bends and mode 0 passes.
    EXPECT_TRUE(cv::test::checkConfig(table, "300;8;2;", 3).isEmpty());
    EXPECT_TRUE(cv::test::checkConfig(table, "60;12;0;", 3).isEmpty());
    // The refused strings cover bend counts of 0, 13, 99 and -1, mode 3 and a zero duration, each
    // with otherwise valid fields.
    for (const char* bad : { "300;0;2;", "300;13;2;", "300;99;1;", "300;8;3;", "0;8;2;", "300;-1;2;" })
        EXPECT_FALSE(cv::test::checkConfig(table, bad, 3).isEmpty()) << bad;
}

TEST(KurJudging, BendsOfTheDirectionExample)
{
    // Turns 75 (left), 270 (right) and 170 (left).
    const KurBends b = KurCountBendsOfDirections({ 45, 120, 30, 200 });
    // Only the 270 turn counts as right, so a turn above 180 degrees is taken as right and one
    // below it as left.
    EXPECT_EQ(b.left, 2);
    EXPECT_EQ(b.right, 1);
}

TEST(KurJudging, DirectionsOfSegmentsIncludingVerticalAndHorizontalOnes)
{
    struct Case {
        QPoint a, b;
        double direction;
    };
    // Directions use screen coordinates, where y grows downward: 0 is down, 90 right, 180 up and
    // 270 left. Unlike slope(), the two directions along one line differ by 180.
    const Case cases[] = {
        { { 0, 0 }, { 0, 10 }, 0 }, // down
        { { 0, 0 }, { 10, 0 }, 90 }, // right
        { { 0, 10 }, { 0, 0 }, 180 }, // up: not taken for down
        { { 10, 0 }, { 0, 0 }, 270 }, // left: not taken for right
        { { 0, 0 }, { 10, 10 }, 45 },
        { { 10, 10 }, { 0, 0 }, 225 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(KurDirection(c.a, c.b), c.direction, 1e-9) << c.direction;

    // Up, then left: a left bend; up, then right: a right bend.
    EXPECT_EQ(KurCountBends({ { 50, 100 }, { 50, 0 }, { 0, 0 } }).left, 1);
    // Up is 180 and left 270, a turn of +90 and so left. Up then right goes from 180 to 90, which
    // is 270 modulo 360 and so right.
    EXPECT_EQ(KurCountBends({ { 50, 100 }, { 50, 0 }, { 100, 0 } }).right, 1);

    KurPath path;
    // The directions are 180, 270 and 0, and 270 to 0 is again +90 modulo 360, so both turns count
    // as left.
    path.points = { { 50, 100 }, { 50, 0 }, { 0, 0 }, { 0, 50 } }; // left, left
    // The letter picks which bends the answer is judged against: two left bends make 2 correct for
    // 'L', and 'R' expects the path's zero right bends.
    path.count = QLatin1Char('L');
    EXPECT_TRUE(KurAnswerIsRight(path, 2));
    EXPECT_FALSE(KurAnswerIsRight(path, 1));
    path.count = QLatin1Char('R');
    EXPECT_TRUE(KurAnswerIsRight(path, 0));
}

TEST(KurJudging, ArrowheadPictures)
{
    // The first segment runs down and left (dx -100, dy 200), about 333.4 degrees, and rounds to
    // 330. The second runs up and right, about 116.6, and rounds to 120.
    EXPECT_EQ(KurArrowAngle(KurDirection({ 300, 100 }, { 200, 300 })), 330);
    EXPECT_EQ(KurArrowAngle(KurDirection({ 100, 300 }, { 300, 200 })), 120);
    // Angles round to the nearest multiple of 10, with halves going up (4.4 to 0, 5 to 10). From
    // 355 on, the result wraps to 0 instead of 360.
    EXPECT_EQ(KurArrowAngle(4.4), 0);
    EXPECT_EQ(KurArrowAngle(5), 10);
    EXPECT_EQ(KurArrowAngle(354.4), 350);
    EXPECT_EQ(KurArrowAngle(355), 0);
    EXPECT_EQ(KurArrowAngle(359.9), 0);
}

TEST(KurPathGenerator, PropertiesOverManyPaths)
{
    // A fixed seed makes the 100000 paths per bend count reproducible, so any failure repeats.
    SeededRandom random(5);
    for (int bends : { 1, 8, 12 }) {
        int slopeMisses = 0;
        int forced = 0;
        std::set<QChar> letters;
        for (int n = 0; n < 100000; ++n) {
            const KurPath path = GenerateKurPath(bends, KurBendKind::Random, random);
            const auto& p = path.points;
            // A path has two more points than bends, so 8 bends give the 10 points the road test
            // expects.
            ASSERT_EQ(static_cast<int>(p.size()), bends + 2);
            letters.insert(path.count);
            std::set<int> cells;
            int prevCell = -1;
            for (std::size_t k = 0; k < p.size(); ++k) {
                const int cell = cellOf(p[k]);
                ASSERT_GE(cell, 0) << "point outside every cell";
                // Every point must sit in a cell of its own. The first may not use cells 5, 6, 9
                // or 10, the inner block of the 4-by-4 numbering that the cell-rule test implies.
                ASSERT_TRUE(cells.insert(cell).second) << "two points share a cell";
                if (k == 0)
                    ASSERT_TRUE(cell != 5 && cell != 6 && cell != 9 && cell != 10);
                else {
                    ASSERT_TRUE(KurCellAllowedAfter(prevCell, cell));
                    // No segment may be vertical or horizontal, which also keeps slope() from
                    // dividing by zero below.
                    ASSERT_NE(p[k].x(), p[k - 1].x());
                    ASSERT_NE(p[k].y(), p[k - 1].y());
                }
                // Counts each pair of consecutive segments whose slopes differ by less than 20
                // degrees. Because slope() ignores direction, a sharp reversal along nearly the
                // same line also counts.
                if (k >= 2 && std::abs(slope(p[k - 1], p[k]) - slope(p[k - 2], p[k - 1])) < 20)
                    ++slopeMisses;
                prevCell = cell;
            }
            forced += path.forcedPoints;
            // The stored arrow angle must be the rounded direction of the last segment.
            ASSERT_EQ(path.arrowAngle, KurArrowAngle(KurDirection(p[p.size() - 2], p.back())));
        }
        // With the random kind, both 'L' and 'R' must have appeared over the run.
        EXPECT_EQ(letters.size(), 2u);
        // Only a point whose 100 candidates all failed keeps a small change of slope.
        EXPECT_LE(slopeMisses, forced) << bends;
    }
}

TEST(KurPathGenerator, CellRulesAndFixedKinds)
{
    // From an edge cell never onto the opposite edge; from a corner onto neither.
    for (int next : { 3, 7, 11, 12, 13, 14, 15 })
        EXPECT_FALSE(KurCellAllowedAfter(0, next)) << next;
    for (int next : { 1, 2, 4, 5, 6, 8, 9, 10 })
        EXPECT_TRUE(KurCellAllowedAfter(0, next)) << next;
    // Cell 6 lies inside the grid, so every next cell passes, even 6 itself; keeping points in
    // distinct cells is a separate check.
    for (int next = 0; next < 16; ++next)
        EXPECT_TRUE(KurCellAllowedAfter(6, next));
    // Bottom edge 13 to top edge 1 and right edge 7 to left edge 4 are refused.
    EXPECT_FALSE(KurCellAllowedAfter(13, 1));
    EXPECT_FALSE(KurCellAllowedAfter(7, 4));

    SeededRandom random(1);
    for (int i = 0; i < 50; ++i) {
        // A fixed kind always yields its letter, whatever the random draws.
        EXPECT_EQ(GenerateKurPath(3, KurBendKind::Left, random).count, QLatin1Char('L'));
        EXPECT_EQ(GenerateKurPath(3, KurBendKind::Right, random).count, QLatin1Char('R'));
    }
}

TEST(KurScoring, ResultMessageAndLabels)
{
    // The arguments are rounds and correct answers, bend count, configured seconds and seconds
    // left. 24 of 30 is 80 % right with 6 wrong, and 24 right over 5 configured minutes gives 4.8
    // per minute. The overall 64 % lies below the right share.
    RunOutcome o = KurOutcome({ 30, 24 }, 8, 300, 0);
    // The message is "0003:", then the participant, the message seconds and the overall percent as
    // an integer, then the four details, each followed by '|'.
    EXPECT_EQ(ParticipantResultMessage(5, o), QStringLiteral("0003:5;300;64;30|24   (80 %)|6   (20 %)|4.8|"));
    EXPECT_EQ(o.overallText, QStringLiteral("64 %"));
    EXPECT_EQ(o.bookedSeconds, 300);

    // Exit after 120 of 300 seconds: the speed cap is reached; per minute by configured minutes.
    o = KurOutcome({ 10, 7 }, 12, 300, 180);
    EXPECT_DOUBLE_EQ(o.percent, 70);
    EXPECT_EQ(o.bookedSeconds, 120);
    EXPECT_EQ(o.messageSeconds, 300);
    EXPECT_EQ(o.details.at(3), QStringLiteral("1.4"));

    // 5 of 12 right is 41.7 %, 7 wrong is 58.3 %, and 5 right over 10 minutes is 0.5 per minute.
    // The overall text keeps one decimal here but shows a whole number without one.
    o = KurOutcome({ 12, 5 }, 8, 600, 0);
    EXPECT_NEAR(o.percent, 6.6666666667, 1e-9);
    EXPECT_EQ(o.overallText, QStringLiteral("6.7 %"));
    EXPECT_EQ(o.details, QStringList({ QStringLiteral("12"), QStringLiteral("5   (41.7 %)"),
                             QStringLiteral("7   (58.3 %)"), QStringLiteral("0.5") }));

    // With no rounds, every detail is a bare "0".
    o = KurOutcome({}, 8, 300, 0);
    EXPECT_EQ(o.details, QStringList({ QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral("0") }));
    EXPECT_EQ(o.overallText, QStringLiteral("0 %"));

    o = KurOutcome({ 4, 4 }, 8, 300, 0);
    // With no wrong answers, the wrong count is a bare "0" with no percent.
    EXPECT_EQ(o.details.at(1), QStringLiteral("4   (100 %)"));
    EXPECT_EQ(o.details.at(2), QStringLiteral("0"));

    o = KurOutcome({ 2, 2 }, 8, 300, 300); // nothing elapsed
    // With all 300 seconds still left, the percent is 0 even though both rounds were right.
    EXPECT_EQ(o.percent, 0);
}
