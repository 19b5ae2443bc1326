// The instruments concentration test's logic: settings table, the dialog's and the
// participant's checks, the task generator, the layout, the answer keys, the run's
// answer times and the scoring with its texts and chart.
#include "SettingsCheckCases.h"
#include "families/common/NumberText.h"
#include "families/ins/InsScoring.h"
#include "families/ins/InsSettings.h"
#include "families/ins/InsTasks.h"

#include "core/Random.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace cv;

namespace {

// Builds the dialog's five text entries by key, in the order duration, instruments, positions,
// mode, display time. Each argument is the raw text of its box, so an empty string means an empty
// box.
DialogInputs inputs(const char* duration, const char* dials, const char* positions, const char* mode,
    const char* show)
{
    return { { ins_keys::Duration, QString::fromLatin1(duration) },
        { ins_keys::NumInstruments, QString::fromLatin1(dials) },
        { ins_keys::NumbersPerInstrument, QString::fromLatin1(positions) },
        { ins_keys::Mode, QString::fromLatin1(mode) }, { ins_keys::ShowDuration, QString::fromLatin1(show) } };
}

} // namespace

TEST(InsSettings, DefaultsProbeKeyAndConfigurationString)
{
    const SettingsTable& table = insSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    // An empty probe key applies every default, whatever the other keys hold.
    ini.write(QStringLiteral("InS"), ins_keys::NumInstruments, QStringLiteral("6"));
    ini.write(QStringLiteral("InS"), ins_keys::Duration, QString());
    // A value set starts from the table's defaults. load then overwrites only what the "InS"
    // section yields, which is why the empty probe key leaves the written 6 instruments unused.
    SettingValues values(table);
    table.load(ini, values);
    // The configuration string is the five values in table order, each ended by a semicolon. The
    // duration is held in seconds: 600 here, the 10 minutes the dialog shows.
    EXPECT_EQ(table.configString(values), QStringLiteral("600;4;8;0;1;"));

    values.setNumber(ins_keys::Duration, 720);
    values.setNumber(ins_keys::NumInstruments, 6);
    values.setNumber(ins_keys::NumbersPerInstrument, 12);
    values.setNumber(ins_keys::Mode, 1);
    values.setNumber(ins_keys::ShowDuration, 3);
    // save writes every value back to the same section as text, so reading a key returns the
    // number as it was set.
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(QStringLiteral("InS"), ins_keys::Duration), QStringLiteral("720"));
    EXPECT_EQ(ini.read(QStringLiteral("InS"), ins_keys::ShowDuration), QStringLiteral("3"));

    // Values out of the dialog's ranges load unchanged; a key without a number leaves
    // its value.
    ini.write(QStringLiteral("InS"), ins_keys::NumInstruments, QStringLiteral("12"));
    ini.write(QStringLiteral("InS"), ins_keys::Mode, QStringLiteral("x"));
    // A fresh set is used so the unreadable Mode shows what load leaves behind. The result carries
    // the set's default 0, not the 1 saved above.
    SettingValues loaded(table);
    table.load(ini, loaded);
    // The 12 instruments exceed the dialog's limit of 8 yet load as they are. Range checks belong
    // to checkInputs and checkConfig, not to load.
    EXPECT_EQ(table.configString(loaded), QStringLiteral("720;12;12;0;3;"));
}

TEST(InsSettings, DialogChecksInOrder)
{
    const SettingsTable& table = insSettingsTable();
    const QString atLeast1 = QStringLiteral("The test must take at least 1 minute.");
    const QString dials = QStringLiteral("The number of instruments is invalid!");
    const QString positions = QStringLiteral("The number of possible hand positions is invalid!");
    const QString room
        = QStringLiteral("The number of possible hand positions must be at least as big as the number of instruments!");
    const QString display = QStringLiteral("The display duration is invalid!");
    // Each case names the inputs, the message and the key blamed. Accepted inputs expect neither.
    // "empty duration" leaves three boxes empty and still gets the duration message, so duration
    // is checked first. "9 dials" gives 16 positions so only the dial count fails. In "8 dials on
    // 4" each count alone is in range; the pairing fails and is blamed on the positions key.
    const std::vector<test::InputCheckCase> cases = {
        { "defaults", inputs("10", "4", "8", "0", "1"), {}, {}, false },
        { "limits", inputs("100", "8", "16", "1", "8"), {}, {}, false },
        { "8 on 8", inputs("1", "8", "8", "1", "1"), {}, {}, false },
        { "mode 0 ignores the display time", inputs("10", "4", "8", "0", ""), {}, {}, false },
        { "mode 0, display time 99", inputs("10", "4", "8", "0", "99"), {}, {}, false },
        { "empty duration", inputs("", "", "", "0", "1"), atLeast1, ins_keys::Duration, true },
        { "0 minutes", inputs("0", "4", "8", "0", "1"), atLeast1, ins_keys::Duration, true },
        { "101 minutes", inputs("101", "4", "8", "0", "1"),
            QStringLiteral("The duration is only allowed to be maximal 100 minutes."), ins_keys::Duration, true },
        { "no dials", inputs("10", "", "8", "0", "1"), dials, ins_keys::NumInstruments, true },
        { "1 dial", inputs("10", "1", "8", "0", "1"), dials, ins_keys::NumInstruments, true },
        { "9 dials", inputs("10", "9", "16", "0", "1"), dials, ins_keys::NumInstruments, true },
        { "5 positions", inputs("10", "4", "5", "0", "1"), positions, ins_keys::NumbersPerInstrument, true },
        { "no positions", inputs("10", "4", "", "0", "1"), positions, ins_keys::NumbersPerInstrument, true },
        { "8 dials on 4", inputs("10", "8", "4", "0", "1"), room, ins_keys::NumbersPerInstrument, true },
        { "display 0", inputs("10", "4", "8", "1", "0"), display, ins_keys::ShowDuration, true },
        { "display 9", inputs("10", "4", "8", "1", "9"), display, ins_keys::ShowDuration, true },
        { "display empty", inputs("10", "4", "8", "1", ""), display, ins_keys::ShowDuration, true },
    };
    test::expectInputChecks(table, cases);

    // Inputs without the positions entry are refused by its own check, which reads them
    // as its neighbours do.
    DialogInputs noPositions = inputs("10", "4", "8", "0", "1");
    noPositions.erase(ins_keys::NumbersPerInstrument);
    std::optional<InputProblem> problem;
    // The lookup of the absent key must neither throw nor pass. The refusal carries the same
    // message and key as an empty positions box.
    ASSERT_NO_THROW(problem = table.checkInputs(noPositions));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->message, positions);
    EXPECT_EQ(problem->key, ins_keys::NumbersPerInstrument);
}

// Configurations no run can hold never start one: more dials than positions or than the
// window has, a display time the display timer cannot hold.
TEST(InsSettings, ReceivedConfigurationPassesTheDialogsChecks)
{
    const SettingsTable& table = insSettingsTable();
    // Each string holds the five fields in table order; an empty result means accepted.
    auto check = [&](const char* config) { return test::checkConfig(table, config, 5); };
    EXPECT_EQ(check("600;4;8;0;1;"), QString());
    EXPECT_EQ(check("720;6;12;1;3;"), QString());
    EXPECT_EQ(check("600;4;8;0;40;"), QString()) << "mode 0 never uses the display time";
    // Refused are: 8 dials on 4 positions, 9 and 12 dials (above the limit of 8), and display
    // times 40 and 0 in mode 1. The dialog allows 1 to 8 there.
    EXPECT_FALSE(check("600;8;4;0;1;").isEmpty());
    EXPECT_FALSE(check("600;9;16;0;1;").isEmpty());
    EXPECT_FALSE(check("600;12;16;0;1;").isEmpty());
    EXPECT_FALSE(check("600;4;8;1;40;").isEmpty());
    EXPECT_FALSE(check("600;4;8;1;0;").isEmpty());
    EXPECT_FALSE(check("600;4;8;1;").isEmpty()) << "a field missing";
}

TEST(InsTasks, GeneratorAnswersUniformAndHandsAloneOutsideTheGroup)
{
    // A fixed seed keeps the 4000-draw frequencies the same on every run, so the 0.03 tolerance is
    // checked against fixed counts.
    SeededRandom random(20261212);
    // Pairs are (dials, positions). They include equal counts, where every position may be taken,
    // and the odd case of 5 dials on 12.
    for (const auto [n, m] : { std::pair { 2, 2 }, { 4, 4 }, { 4, 8 }, { 8, 8 }, { 8, 16 }, { 5, 12 } }) {
        std::map<int, int> answers;
        const int draws = 4000;
        for (int t = 0; t < draws; ++t) {
            const InsTask task = GenerateInsTask(n, m, random);
            ASSERT_EQ(int(task.hands.size()), n);
            // Counts the hands at each position. A group is any position held by more than one
            // hand.
            std::map<int, int> atPosition;
            for (int p : task.hands) {
                ASSERT_GE(p, 0);
                ASSERT_LT(p, m);
                ++atPosition[p];
            }
            int shared = 0;
            int groups = 0;
            for (const auto& [p, count] : atPosition)
                if (count > 1) {
                    shared = count;
                    ++groups;
                }
            ASSERT_LE(groups, 1) << "one group at most";
            // equalHands must be the size of the only group, or 0 when no position is shared. This
            // also proves the hands outside the group never share a position with one another.
            ASSERT_EQ(shared, task.equalHands) << n << " dials on " << m;
            ++answers[task.equalHands];
        }
        // 0 and 2..n, each with probability 1/n; never 1.
        EXPECT_EQ(answers.count(1), 0u);
        // Since a group cannot exceed n hands and 1 never occurs, n distinct answers means exactly
        // 0 and 2..n. For 4 dials that is 0, 2, 3 and 4, each near 0.25.
        EXPECT_EQ(int(answers.size()), n);
        for (const auto& [k, count] : answers)
            EXPECT_NEAR(double(count) / draws, 1.0 / n, 0.03) << n << " dials, answer " << k;
    }
    // The angle is position × 360 / positions: 15 × 360 / 16 = 337.5 and 1 × 360 / 2 = 180.
    EXPECT_FLOAT_EQ(InsHandAngle(15, 16), 337.5f);
    EXPECT_FLOAT_EQ(InsHandAngle(1, 2), 180.0f);
}

TEST(InsTasks, LayoutAt1024x768)
{
    // Only the x coordinates are compared in bulk; the rows are checked through y separately.
    auto lefts = [](const std::vector<QPoint>& points) {
        std::vector<int> x;
        for (const QPoint& p : points)
            x.push_back(p.x());
        return x;
    };
    const InsLayout four = InsLayoutFor(4, 1024, 768);
    // Four dials step 186 px. At the 170 px width the run window gives them, the row spans 148 to
    // 876 and is centred on x 512.
    EXPECT_EQ(lefts(four.dials), (std::vector<int> { 148, 334, 520, 706 }));
    for (const QPoint& p : four.dials)
        EXPECT_EQ(p.y(), 239);
    // Buttons step 96 px and are 70 wide, so 333 to 691, again centred on 512. Their top at 459
    // lies 50 below the dials' bottom at 239 + 170 = 409.
    EXPECT_EQ(lefts(four.buttons), (std::vector<int> { 333, 429, 525, 621 }));
    EXPECT_EQ(four.buttons[0].y(), 459);

    const InsLayout two = InsLayoutFor(2, 1024, 768);
    // Two dials keep the same step and stay centred: 334 to 690.
    EXPECT_EQ(lefts(two.dials), (std::vector<int> { 334, 520 }));
    EXPECT_EQ(lefts(two.buttons), (std::vector<int> { 429, 525 }));

    const InsLayout five = InsLayoutFor(5, 1024, 768);
    // Five dials take two rows with tops 146 and 332. The fifth sits alone, centred, since 427 +
    // 85 = 512. The buttons move down to 552, 50 below the second row's bottom at 502.
    EXPECT_EQ(five.dials[0].y(), 146);
    EXPECT_EQ(five.dials[4], QPoint(427, 332));
    EXPECT_EQ(five.buttons[0].y(), 552);

    const InsLayout eight = InsLayoutFor(8, 1024, 768);
    // Eight dials fill two rows of four at the same x as the single row of four. The eight buttons
    // run from 141 to 883, centred.
    EXPECT_EQ(lefts(eight.dials), (std::vector<int> { 148, 334, 520, 706, 148, 334, 520, 706 }));
    EXPECT_EQ(eight.dials[0].y(), 146);
    EXPECT_EQ(eight.dials[7].y(), 332);
    EXPECT_EQ(lefts(eight.buttons), (std::vector<int> { 141, 237, 333, 429, 525, 621, 717, 813 }));
    EXPECT_EQ(eight.buttons[7].y(), 552);
}

TEST(InsKeys, OneNeverAnswersDigitsUpToNAndEdgesOnly)
{
    // The result is a button index, or -1 for no answer. Key 1 never maps, because no task has the
    // answer 1. Keys 0, backslash and dead circumflex all map to index 0. A digit d up to n maps
    // to d − 1; digits above n and letters give -1.
    EXPECT_EQ(InsButtonForKey(Qt::Key_1, 8), -1);
    EXPECT_EQ(InsButtonForKey(Qt::Key_0, 2), 0);
    EXPECT_EQ(InsButtonForKey(Qt::Key_Backslash, 2), 0);
    EXPECT_EQ(InsButtonForKey(Qt::Key_Dead_Circumflex, 2), 0);
    EXPECT_EQ(InsButtonForKey(Qt::Key_2, 2), 1);
    EXPECT_EQ(InsButtonForKey(Qt::Key_3, 2), -1);
    EXPECT_EQ(InsButtonForKey(Qt::Key_8, 8), 7);
    EXPECT_EQ(InsButtonForKey(Qt::Key_A, 8), -1);
    // The inverse mapping from index to answer value: index 0 is 0, and index i is i + 1.
    EXPECT_EQ(InsButtonValue(0), 0);
    EXPECT_EQ(InsButtonValue(1), 2);
    EXPECT_EQ(InsButtonValue(7), 8);

    std::set<int> down;
    // read reports a key as down while it is in down, so each assignment to down is one poll's
    // keyboard state.
    auto read = [&](int key) { return down.count(key) > 0; };
    InsKeyPoll poll;
    down = { Qt::Key_3 };
    // Key 3 with 4 dials gives index 2. The next poll, with the key still held, returns -1: only
    // keys newly down can answer.
    EXPECT_EQ(poll.poll(read, 4, true), 2);
    EXPECT_EQ(poll.poll(read, 4, true), -1) << "a held key answers once";
    down = {};
    EXPECT_EQ(poll.poll(read, 4, true), -1);
    down = { Qt::Key_1 };
    // Key 1 newly down yields nothing, as InsButtonForKey gives it no button.
    EXPECT_EQ(poll.poll(read, 4, true), -1);
    // Two new keys within one poll: the first in polling order answers; the other is
    // marked down and does not answer the next task while it stays down.
    down = { Qt::Key_4, Qt::Key_2 };
    // Index 1 means Key_2 answered, so it comes before Key_4 in polling order.
    EXPECT_EQ(poll.poll(read, 4, true), 1);
    EXPECT_EQ(poll.poll(read, 4, true), -1);
    // While the buttons are hidden nothing answers, but the press is seen.
    down = { Qt::Key_0 };
    EXPECT_EQ(poll.poll(read, 4, false), -1);
    // The 0 seen while the buttons were hidden already counts as down. Showing the buttons
    // therefore does not make it answer.
    EXPECT_EQ(poll.poll(read, 4, true), -1);
}

TEST(InsRun, AnswerTimesOnTheMonotonicClockWithoutPauses)
{
    InsRun run;
    InsTask task;
    task.equalHands = 3;
    task.hands = { 1, 1, 1, 5 };
    // Far beyond what a single-precision tick count could hold to the millisecond.
    const qint64 start = qint64(1) << 40;
    // showTask records the task's start on the caller's millisecond clock. answer measures from
    // that start.
    run.showTask(task, start);
    // holdTask pushes the shown task's start forward by the held time. taskStarts reads start +
    // 30000, and the answer at start + 31234 counts 1.234 s.
    run.holdTask(30000); // 30 s in the pause program
    EXPECT_TRUE(run.answer(3, start + 31234));
    // The refused second answer also leaves the recorded 1.234 s unchanged.
    EXPECT_FALSE(run.answer(0, start + 40000)) << "one answer per task";
    EXPECT_FLOAT_EQ(run.answerSeconds()[0], 1.234f);
    run.showTask(task, start + 31484);
    // A key pressed before the task appeared counts from its start.
    EXPECT_FALSE(run.answer(0, start + 31400));
    EXPECT_EQ(run.answerSeconds()[1], 0.0f);
    EXPECT_EQ(run.right(), 1);
    EXPECT_EQ(run.wrong(), 1);
    EXPECT_EQ(run.taskStarts(), (std::vector<qint64> { start + 30000, start + 31484 }));
}

TEST(InsScoring, ExamplesFactorsAndTexts)
{
    // Builds the given number of right answers followed by the wrong ones, each taking the same
    // number of seconds.
    auto answers = [](int right, int wrong, float seconds) {
        std::vector<bool> correct(std::size_t(right), true);
        correct.insert(correct.end(), std::size_t(wrong), false);
        return std::pair { correct, std::vector<float>(correct.size(), seconds) };
    };
    {
        const auto [correct, seconds] = answers(45, 5, 1.1f);
        // 45 of 50 right is 90 % and 5 wrong is 10 %; 1.1 s scores 75 % on time. The overall (2 ×
        // 90 + 75) / 3 = 85 follows the weighting spelled out in the participant's road test.
        const InsScore s = ScoreIns(correct, seconds, 600, 4, 8);
        const RunOutcome outcome = InsOutcome(s, 600, 600);
        EXPECT_EQ(outcome.overallText, QStringLiteral("85 %"));
        EXPECT_NEAR(outcome.percent, 85.0, 1e-4);
        EXPECT_EQ(outcome.details, (QStringList { QStringLiteral("45  (90 %)"), QStringLiteral("5  (10 %)"),
                                       QStringLiteral("1.1 Sek.  (75 %)") }));
    }
    struct Case {
        const char* name;
        int right, wrong;
        float seconds;
        int n, m;
        const char* overall;
    } const cases[] = {
        { "all right, quick", 20, 0, 0.5f, 4, 8, "100 %" },
        { "all right, slow", 20, 0, 2.5f, 8, 16, "66.7 %" },
        { "all wrong, quick", 0, 20, 0.8f, 4, 12, "33.3 %" },
        { "two dials", 20, 0, 0.5f, 2, 8, "0 %" },
        { "two positions", 20, 0, 0.5f, 2, 2, "0 %" },
        { "three dials halve", 20, 0, 0.5f, 3, 8, "50 %" },
        { "four positions a third", 20, 0, 0.5f, 4, 4, "33.3 %" },
    };
    // By the same weighting, all right at 0.5 s gives 100, so 0.5 s earns the full time score. All
    // wrong yet quick leaves 100 / 3 = 33.3. Under equal answers, 2 dials give 0 %, 3 dials half
    // and 4 dials on 4 positions a third of the 100 % that 4 on 8 give.
    for (const Case& c : cases) {
        const auto [correct, seconds] = answers(c.right, c.wrong, c.seconds);
        EXPECT_EQ(InsOutcome(ScoreIns(correct, seconds, 60, c.n, c.m), 60, 60).overallText,
            QString::fromLatin1(c.overall))
            << c.name;
    }
    // Without an answer the run scores nothing, however early it ended.
    const InsScore none = ScoreIns({}, {}, 0, 4, 8);
    EXPECT_EQ(none.score, 0.0);
    EXPECT_EQ(InsDetails(none),
        (QStringList { QStringLiteral("0  (0 %)"), QStringLiteral("0  (100 %)"), QStringLiteral("0 Sek.  (100 %)") }));
    // One right answer.
    EXPECT_EQ(InsDetails(ScoreIns({ true }, { 1.0f }, 5, 4, 8)).mid(0, 2),
        (QStringList { QStringLiteral("1  (100 %)"), QStringLiteral("0  (0 %)") }));
    // 90.1 % right leaves 9.9 % wrong.
    const auto [correct, seconds] = answers(901, 99, 1.0f);
    // 901 / 1000 = 90.1 % and 99 / 1000 = 9.9 %. Shares take one decimal, and a whole number drops
    // it, as in "90 %".
    EXPECT_EQ(InsDetails(ScoreIns(correct, seconds, 600, 4, 8)).mid(0, 2),
        (QStringList { QStringLiteral("901  (90.1 %)"), QStringLiteral("99  (9.9 %)") }));
}

TEST(InsScoring, ProgressCurveAndChart)
{
    // Up to 9 answers: each point at the top or the bottom.
    EXPECT_EQ(InsProgressCurve({ true, false, true }), (std::vector<float> { 1, -1, 1 }));
    // From 10 on: the centred mean over 7, the ends level with index 3 and n - 4.
    std::vector<bool> correct(12, true);
    correct[0] = false;
    correct[11] = false;
    correct[10] = false;
    // curve[3] averages indices 0..6: six +1 and one -1 give 5/7. curve[8] averages 5..11, where
    // 10 and 11 are wrong: (5 − 2) / 7 = 3/7.
    const std::vector<float> curve = InsProgressCurve(correct);
    ASSERT_EQ(curve.size(), 12u);
    EXPECT_FLOAT_EQ(curve[3], 5.0f / 7.0f);
    EXPECT_FLOAT_EQ(curve[4], 1.0f);
    EXPECT_FLOAT_EQ(curve[8], 3.0f / 7.0f);
    for (int i : { 0, 1, 2 })
        EXPECT_EQ(curve[std::size_t(i)], curve[3]);
    for (int i : { 9, 10, 11 })
        EXPECT_EQ(curve[std::size_t(i)], curve[8]);

    // The chart in 353 x 81: x from 10 to 343; the slowest answer at the top (10), 0 s at
    // the bottom (71); +1 at the top, -1 at the bottom.
    const InsChartLines lines
        = InsChart({ 1000, 3000, 5000 }, { 2.0f, 1.0f, 0.0f }, { 1.0f, 0.0f, -1.0f }, 2.0f, 353, 81);
    // x maps the task times 1000..5000 onto 10..343, so 3000 lands halfway at 10 + 333 / 2 =
    // 176.5. y maps 0..2 s onto 71..10, so 1 s gives 40.5.
    ASSERT_EQ(lines.seconds.size(), 3u);
    EXPECT_EQ(lines.seconds[0], QPointF(10, 10));
    EXPECT_EQ(lines.seconds[1], QPointF(176.5, 40.5));
    EXPECT_EQ(lines.seconds[2], QPointF(343, 71));
    EXPECT_EQ(lines.progress[0], QPointF(10, 10));
    EXPECT_EQ(lines.progress[2], QPointF(343, 71));
    // A single answer draws no line.
    EXPECT_TRUE(InsChart({ 1000 }, { 1.0f }, { 1.0f }, 1.0f, 353, 81).seconds.empty());
    // The longest time is shown with two decimals and " s".
    EXPECT_EQ(InsMaxSecondsText(2.345f), QStringLiteral("2.35 s"));
}
