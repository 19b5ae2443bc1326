// The character tracking test's logic: the level ladder and the run's timing, letter sets
// and queries, the tracking task's bands, drift and joystick steering, and the scoring.
#include "ScriptedRandom.h"
#include "families/btr/BtrLevels.h"
#include "SettingsCheckCases.h"
#include "families/btr/BtrScoring.h"
#include "families/btr/BtrSettings.h"
#include "families/btr/BtrTasks.h"
#include "families/btr/BtrTracking.h"
#include "families/common/NumberText.h"

#include "core/Random.h"
#include "core/RunClock.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// Installs a generator for one test and puts the program's back afterwards.
class WithRandom {
public:
    // setRng hands back the generator it replaces, so the constructor keeps the program's own
    // generator while the test's one is in use; every draw made by code under test until the
    // object goes out of scope comes from the given source.
    explicit WithRandom(std::unique_ptr<RandomSource> source)
        : m_previous(setRng(std::move(source)))
    {
    }
    // Moves the kept generator back in; the test's generator, which setRng returns at this point,
    // is dropped with the temporary.
    ~WithRandom() { setRng(std::move(m_previous)); }

private:
    // Owns the program's generator while the test's one is installed, and is empty after the
    // destructor has returned it.
    std::unique_ptr<RandomSource> m_previous;
};

// Only the upper-case vowels A, E, I, O and U count; an empty string gives false.
bool hasVowel(const QString& letters)
{
    for (const QChar c : letters)
        if (QStringLiteral("AEIOU").contains(c))
            return true;
    return false;
}

// True as soon as any character of letters also occurs in set; if either string is empty, the
// result is false.
bool shares(const QString& letters, const QString& set)
{
    for (const QChar c : letters)
        if (set.contains(c))
            return true;
    return false;
}

} // namespace

// Each row gives a level's memory set size, its query letter count and whether it is spoken,
// stereo and tracked; the set size alternates 5 and 7 from odd to even levels.
TEST(BtrLevels, LadderRows)
{
    struct Row {
        int level, setSize, letters;
        bool spoken, stereo, tracking;
    };
    const Row rows[] = {
        {1, 5, 1, false, false, false}, {2, 7, 1, false, false, false},
        {3, 5, 1, false, false, true}, {4, 7, 1, false, false, true},
        {5, 5, 5, false, false, false}, {6, 7, 5, false, false, false},
        {7, 5, 5, false, false, true}, {8, 7, 5, false, false, true},
        {9, 5, 1, true, false, false}, {10, 7, 1, true, false, false},
        {11, 5, 5, true, false, true}, {12, 7, 5, true, false, true},
        {13, 5, 5, true, true, false}, {14, 7, 5, true, true, false},
        {15, 5, 5, true, true, true}, {16, 7, 5, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        const BtrLevel info = BtrLevelInfo(row.level);
        EXPECT_EQ(info.setSize, row.setSize);
        EXPECT_EQ(info.queryLetters, row.letters);
        EXPECT_EQ(info.spoken, row.spoken);
        EXPECT_EQ(info.stereo, row.stereo);
        EXPECT_EQ(info.tracking, row.tracking);
    }
    // Levels 0 and 17 lie outside the 16-level ladder and report zero query letters, which is how
    // an unknown level shows.
    EXPECT_EQ(BtrLevelInfo(0).queryLetters, 0);
    EXPECT_EQ(BtrLevelInfo(17).queryLetters, 0);
}

// The expected levels fit "last level minus whole durations still remaining": remaining 1919 gives
// 16 - 15 = 1, remaining 1799 (tick 121) gives 16 - 14 = 2, and remaining 119 (tick 1801) gives 16
// - 0 = 16.
TEST(BtrLevels, ClockDecidesTheLevel)
{
    // 16 levels of 120 s: the first tick shows "31:59" in level 1, level 2 begins at
    // "29:59" (the 121st tick), level 16 at "1:59".
    const int total = *BtrTotalSeconds(120, 1, 16);
    EXPECT_EQ(total, 1920);
    EXPECT_EQ(ClockText(total), QStringLiteral("32:00"));
    int level = 1;
    int firstTickOfLevel2 = 0, firstTickOfLevel16 = 0;
    // The clock counts down from total - 1. The ASSERT_GE makes sure the level never goes back as
    // the remaining time falls, so each level is entered at most once.
    for (int tick = 1; tick < total; ++tick) {
        const int remaining = total - tick;
        const int now = BtrLevelAt(remaining, 120, 16);
        ASSERT_GE(now, level);
        // Only the tick on which the level first changes to 2 or to 16 is recorded; later ticks of
        // the same level leave these alone.
        if (now != level && now == 2)
            firstTickOfLevel2 = tick;
        if (now != level && now == 16)
            firstTickOfLevel16 = tick;
        level = now;
    }
    EXPECT_EQ(firstTickOfLevel2, 121);
    EXPECT_EQ(ClockText(total - firstTickOfLevel2), QStringLiteral("29:59"));
    EXPECT_EQ(firstTickOfLevel16, 1801);
    EXPECT_EQ(ClockText(total - firstTickOfLevel16), QStringLiteral("1:59"));
    EXPECT_EQ(BtrLevelAt(total - 1, 120, 16), 1);
    // A run over levels 5 to 8 starts in level 5 and lasts 4 levels.
    EXPECT_EQ(*BtrTotalSeconds(60, 5, 8), 240);
    // 4 levels of 60 s give 240; on the first tick 239 s remain, and 8 - 239 / 60 = 8 - 3 = 5, the
    // range's first level.
    EXPECT_EQ(BtrLevelAt(239, 60, 8), 5);
}

// BtrTotalSeconds returns an empty value for a reversed range, for a first level below 1, for a
// last level above 16 and for a zero duration. A range of a single level lasts one duration.
TEST(BtrLevels, RangeAndDurationChecks)
{
    EXPECT_FALSE(BtrTotalSeconds(120, 9, 8)); // reversed
    EXPECT_FALSE(BtrTotalSeconds(120, 0, 16));
    EXPECT_FALSE(BtrTotalSeconds(120, 1, 17));
    EXPECT_FALSE(BtrTotalSeconds(0, 1, 16));
    EXPECT_EQ(*BtrTotalSeconds(120, 7, 7), 120);
    // 100 minutes for 16 levels does not fit 16 bits and is kept whole.
    EXPECT_EQ(*BtrTotalSeconds(6000, 1, 16), 96000);
}

TEST(BtrTasks, MemorySetsAreDistinctAndKeepTheVowelRule)
{
    // A fixed seed makes the 300 draws the same on every run.
    WithRandom random(std::make_unique<SeededRandom>(7));
    for (int i = 0; i < 300; ++i) {
        // Odd rounds ask for 7 letters and even rounds for 5. With the second argument false,
        // every set must have distinct letters and no vowel.
        const QString set = BtrMemorySet(i % 2 ? 7 : 5, false);
        ASSERT_EQ(set.size(), i % 2 ? 7 : 5);
        for (const QChar c : set)
            ASSERT_EQ(set.count(c), 1) << set.toStdString();
        ASSERT_FALSE(hasVowel(set)) << set.toStdString();
    }
    bool sawVowel = false;
    // With vowels allowed, a vowel is not certain in any one set, so up to 200 sets are drawn
    // until one shows up.
    for (int i = 0; i < 200 && !sawVowel; ++i)
        sawVowel = hasVowel(BtrMemorySet(7, true));
    EXPECT_TRUE(sawVowel);
}

// Over 2000 rounds, the share of "yes" must come within 0.04 of 1/4 for level 3 single letters and
// of 2/3 for level 6 five-letter chains.
TEST(BtrTasks, WrittenQueriesFollowTheAnswerRules)
{
    WithRandom random(std::make_unique<SeededRandom>(11));
    int yesSingles = 0, yesChains = 0;
    const int rounds = 2000;
    QString previous;
    for (int i = 0; i < rounds; ++i) {
        // A five-letter set after a seven-letter one: a "yes" is one of the five shown.
        const QString set = BtrMemorySet(5, false);
        const BtrQuery single = BtrWrittenQuery(3, set, false, {});
        ASSERT_EQ(single.letters.size(), 1);
        ASSERT_EQ(set.contains(single.letters), single.yes);
        yesSingles += single.yes;

        const QString seven = BtrMemorySet(7, false);
        // Each chain is given the letters of the chain before it, and the first round starts from
        // an empty string.
        const BtrQuery chain = BtrWrittenQuery(6, seven, false, previous);
        ASSERT_EQ(chain.letters.size(), 5);
        ASSERT_FALSE(hasVowel(chain.letters));
        // A "yes" chain needs a letter in common with the first five of the seven shown. A "no"
        // chain must share nothing with any of the seven.
        if (chain.yes)
            ASSERT_TRUE(shares(chain.letters, seven.left(5))) << chain.letters.toStdString();
        else
            ASSERT_FALSE(shares(chain.letters, seven)) << chain.letters.toStdString();
        for (const QChar c : chain.letters)
            ASSERT_EQ(chain.letters.count(c), 1);
        yesChains += chain.yes;
        previous = chain.letters;
    }
    EXPECT_NEAR(double(yesSingles) / rounds, 0.25, 0.04);
    EXPECT_NEAR(double(yesChains) / rounds, 2.0 / 3, 0.04);
}

TEST(BtrTasks, SpokenQueriesFollowTheAnswerRules)
{
    // Spoken singles at level 1 are drawn from a seven-letter set and should say "yes" about 1
    // time in 5. A level 5 chain is "yes" exactly when it shares a letter with the set.
    WithRandom random(std::make_unique<SeededRandom>(13));
    int yesSingles = 0, yesChains = 0;
    const int rounds = 2000;
    QString previous;
    for (int i = 0; i < rounds; ++i) {
        const QString set = BtrMemorySet(7, false);
        const BtrQuery single = BtrSpokenQuery(1, set, false, {});
        ASSERT_EQ(single.letters.size(), 1);
        ASSERT_EQ(set.contains(single.letters), single.yes);
        yesSingles += single.yes;
        const BtrQuery chain = BtrSpokenQuery(5, set, false, previous);
        ASSERT_EQ(chain.letters.size(), 5);
        ASSERT_EQ(shares(chain.letters, set), chain.yes) << chain.letters.toStdString();
        yesChains += chain.yes;
        previous = chain.letters;
        // The stereo channels name an ear, 'l' or 'r', and five vowel-free letters for the other
        // channel.
        const BtrStereo stereo = BtrStereoChannels(5, false);
        ASSERT_TRUE(stereo.ear == QLatin1Char('l') || stereo.ear == QLatin1Char('r'));
        ASSERT_EQ(stereo.other.size(), 5);
        ASSERT_FALSE(hasVowel(stereo.other));
    }
    EXPECT_NEAR(double(yesSingles) / rounds, 0.2, 0.04);
    EXPECT_NEAR(double(yesChains) / rounds, 2.0 / 3, 0.04);
    // The file names use lower-case letters: 'K' gives k.wav, and ear 'r' with 'B' gives rb.wav.
    EXPECT_EQ(BtrMonoFile(QLatin1Char('K')), QStringLiteral("snd/voice1e/char/k.wav"));
    EXPECT_EQ(BtrStereoFile(QLatin1Char('r'), QLatin1Char('B')), QStringLiteral("snd/voice1e/stereo/rb.wav"));
    EXPECT_EQ(BtrSignalFile(QLatin1Char('l')), QStringLiteral("snd/voice1e/stereo/signal_l.wav"));
}

// Only positions 350 to 390 inclusive score 2 target points with no penalty. Moving outwards, the
// penalty rises by one at each listed boundary (349/310, 309, 430/431, 150/149, 110/109, 630/631)
// and reaches 7 at the far ends, 51 and 689.
TEST(BtrTracking, ScoreBands)
{
    const struct {
        int position, target, penalty;
    } cases[] = {
        {370, 2, 0}, {350, 2, 0}, {390, 2, 0}, {349, 0, 1}, {391, 0, 1}, {310, 0, 1},
        {309, 0, 2}, {430, 0, 1}, {431, 0, 2}, {150, 0, 5}, {149, 0, 6}, {110, 0, 6},
        {109, 0, 7}, {630, 0, 6}, {631, 0, 7}, {51, 0, 7}, {689, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const BtrBand band = BtrBandAt(c.position);
        EXPECT_EQ(band.target, c.target);
        EXPECT_EQ(band.penalty, c.penalty);
    }
}

// Raw x runs from 0 to 65535 around a centre of 32767.5, with bands about 4681 wide. Steps run
// from -6 at full left to +6 at full right, and the pairs listed are the values on either side of
// each band edge.
TEST(BtrTracking, JoystickBands)
{
    const struct {
        std::optional<int> x;
        int step;
    } cases[] = {
        {0, -6}, {65535, 6}, {32767, 0}, {32768, 0},
        // centred: x - 32767.5 rounded half to even
        {32768 - 4681 - 1, -1}, {32768 - 4681, 0}, {32767 + 4681, 0}, {32768 + 4681, 1},
        {23407, -1}, {23406, -2}, // -9361.5 rounds to the shared limit -9362
        {23405, -2}, {32768 + 28086, 5}, {32768 + 28087, 6},
        {std::nullopt, 0}, // a failed poll is the centre, not a pull to the left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x.value_or(-1));
        EXPECT_EQ(BtrJoystickStep(c.x), c.step);
    }
    // Two full-left polls move the arrow from 370 to 358, 6 per poll. A failed poll leaves the
    // position where it was.
    BtrTracking tracking;
    tracking.joystick(0);
    tracking.joystick(0);
    EXPECT_EQ(tracking.position(), 358);
    tracking.joystick(std::nullopt);
    EXPECT_EQ(tracking.position(), 358);
}

TEST(BtrTracking, DriftEpisodeAndRecentring)
{
    // Magnitude 120 (draw near 1), sign positive: drift 180; the episode moves the arrow
    // right, rising to its peak speed at phase 50 and back.
    WithRandom random(std::make_unique<ScriptedRandom>(std::deque<float> {0.999f, 0.9f, 0.5f}));
    // The three scripted draws are used up by start and the first tick, which gives drift 180,
    // phase 2 and the arrow still on target at 370.
    BtrTracking tracking;
    tracking.start();
    tracking.tick(false);
    EXPECT_EQ(tracking.drift(), 180);
    EXPECT_EQ(tracking.phase(), 2);
    EXPECT_EQ(tracking.position(), 370); // 370 + 0.18 rounds back
    EXPECT_EQ(tracking.targetPoints(), 2);
    int last = tracking.position();
    // Across 20 positive-drift ticks the arrow may hold still but never moves left, and it ends
    // beyond 400.
    for (int i = 0; i < 20; ++i) {
        tracking.tick(false);
        ASSERT_GE(tracking.position(), last);
        last = tracking.position();
    }
    EXPECT_GT(tracking.position(), 400);
    // A held key scores but freezes the drift.
    const int phase = tracking.phase();
    const int position = tracking.position();
    // A held key stops both phase and position for this tick, yet the off-band position still adds
    // penalty points.
    tracking.tick(true);
    EXPECT_EQ(tracking.phase(), phase);
    EXPECT_EQ(tracking.position(), position);
    EXPECT_GT(tracking.penaltyPoints(), 0);

    // A key move past the left line is clamped to it; the next tick re-centres and
    // scores on target, starting a fresh episode.
    tracking.setPosition(60);
    // Six steps of -1 from 60 reach 42, so each step moves 3, and keyStep does not clamp by
    // itself; clamp raises the position to the left line at 50.
    for (int i = 0; i < 6; ++i)
        tracking.keyStep(-1);
    EXPECT_EQ(tracking.position(), 42);
    tracking.clamp();
    EXPECT_EQ(tracking.position(), 50);
    const int32 target = tracking.targetPoints();
    // This tick puts the arrow back to within 1 of 370, scores 2 target points and restarts the
    // phase at 2.
    tracking.tick(false);
    EXPECT_EQ(tracking.targetPoints(), target + 2);
    EXPECT_EQ(tracking.phase(), 2);
    EXPECT_LE(std::abs(tracking.position() - 370), 1);
}

TEST(BtrScoring, Examples)
{
    BtrLevelAnswers answers {};
    answers[0] = {50, 4, 6, 40}; // 90 right, 10 wrong in level 1
    // The expected overall fits 0.9 times the right share plus 0.1 times the tracking share: 0.9 ×
    // 90 + 0.1 × (3000 / 4000 × 100) = 81 + 7.5 = 88.5.
    const BtrScore first = ScoreBtr(answers, 1, 16, true, 3000, 1000);
    EXPECT_EQ(first.right, 90);
    EXPECT_EQ(first.wrong, 10);
    EXPECT_DOUBLE_EQ(first.overall, 88.5);
    const RunOutcome outcome = BtrOutcome(first, 1, 16, 1920, 1920, true);
    EXPECT_EQ(ParticipantResultMessage(2, outcome), QStringLiteral("0003:2;1920;88.5;90 (90 %)|10 (10 %)|75 %|"));
    EXPECT_EQ(outcome.overallText, QStringLiteral("88.5 %"));
    EXPECT_TRUE(outcome.book);

    BtrLevelAnswers second {};
    second[4] = {20, 3, 4, 25};
    // Right is 20 + 25 = 45 and wrong is 3 + 4 = 7. 0.9 × 45/52 × 100 + 0.1 × 1234/1800 × 100 =
    // 77.885 + 6.856 = 84.7402.
    const BtrScore s2 = ScoreBtr(second, 1, 16, true, 1234, 566);
    EXPECT_EQ(StandardNumberText(s2.overall), QStringLiteral("84.7401709401709"));
    // The booked seconds (300) and the message seconds (1920) are kept apart. The overall text is
    // cut to two decimals, while StandardNumberText shows the full value.
    const RunOutcome o2 = BtrOutcome(s2, 1, 16, 300, 1920, false);
    EXPECT_EQ(o2.details, (QStringList {QStringLiteral("45 (87 %)"), QStringLiteral("7 (13 %)"), QStringLiteral("69 %")}));
    EXPECT_EQ(o2.overallText, QStringLiteral("84.74 %"));
    EXPECT_EQ(o2.bookedSeconds, 300);
    EXPECT_EQ(o2.messageSeconds, 1920);
}

TEST(BtrScoring, RangeTrackingAndEmptyRuns)
{
    BtrLevelAnswers answers {};
    answers[1] = {10, 0, 0, 0}; // level 2
    answers[9] = {0, 5, 0, 0}; // level 10
    // Only the configured levels count; a partial range shows "---" and books nothing,
    // while the participant message still carries the result.
    const BtrScore partial = ScoreBtr(answers, 1, 8, false, 500, 500);
    EXPECT_EQ(partial.right, 10);
    EXPECT_EQ(partial.wrong, 0);
    EXPECT_DOUBLE_EQ(partial.trackingShare, 0);
    EXPECT_DOUBLE_EQ(partial.overall, 90);
    const RunOutcome o = BtrOutcome(partial, 1, 8, 480, 960, true);
    EXPECT_EQ(o.overallText, QStringLiteral("---"));
    EXPECT_FALSE(o.book);
    EXPECT_EQ(ParticipantResultMessage(2, o), QStringLiteral("0003:2;960;90;10 (100 %)|0 (0 %)|0 %|"));
    // Without tracking at the end the result window keeps its "0".
    EXPECT_EQ(BtrOutcome(partial, 1, 8, 480, 960, false).details.value(2), QStringLiteral("0"));

    // No answers and no tracking tick: every share is 0.
    const BtrScore empty = ScoreBtr(BtrLevelAnswers {}, 1, 16, true, 0, 0);
    // With no answers and no ticks, no share is divided by zero: overall is 0, and the wrong count
    // is shown as "0 (100 %)".
    EXPECT_DOUBLE_EQ(empty.overall, 0);
    EXPECT_EQ(BtrOutcome(empty, 1, 16, 10, 1920, false).details,
        (QStringList {QStringLiteral("0 (0 %)"), QStringLiteral("0 (100 %)"), QStringLiteral("0 %")}));
}

TEST(BtrSettings, DefaultsChecksAndConfigurationString)
{
    // An ini file in an empty temporary directory has no values, so load fills in the table's
    // defaults.
    const SettingsTable& table = btrSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    SettingValues values(table);
    table.load(ini, values);
    EXPECT_EQ(values.number(btr_keys::DurationPerLevel), 120);
    EXPECT_EQ(values.number(btr_keys::LevelStart), 1);
    EXPECT_EQ(values.number(btr_keys::LevelStop), 16);
    EXPECT_TRUE(values.flag(btr_keys::NoVowels));
    EXPECT_EQ(table.configString(values), QStringLiteral("120;1;16;1;"));
    // The dialog shows the duration in minutes: 120 s shows as "2".
    EXPECT_EQ(table.boxText(*table.setting(btr_keys::DurationPerLevel), values), QStringLiteral("2"));

    // Builds the dialog's four inputs; durations are given in minutes, and NoVowels is always "1".
    const auto inputs = [](const char* minutes, const char* first, const char* last) {
        return DialogInputs {{btr_keys::DurationPerLevel, QString::fromLatin1(minutes)},
            {btr_keys::LevelStart, QString::fromLatin1(first)}, {btr_keys::LevelStop, QString::fromLatin1(last)},
            {btr_keys::NoVowels, QStringLiteral("1")}};
    };
    const QString atLeast = QStringLiteral("The test must take at least 1 minute.");
    // Each case gives a name, the inputs, the expected message (empty means accepted) and the
    // setting the message points at. 0 and 101 minutes fail on the duration, and a reversed range
    // or level 17 fails on the last level.
    test::expectInputChecks(table,
        {
            {"defaults", inputs("2", "1", "16"), {}, {}},
            {"100 minutes", inputs("100", "5", "8"), {}, {}},
            {"one level", inputs("3", "7", "7"), {}, {}},
            {"zero", inputs("0", "1", "16"), atLeast, btr_keys::DurationPerLevel, true},
            {"101", inputs("101", "1", "16"),
                QStringLiteral("The duration is only allowed to be maximal 100 minutes."), btr_keys::DurationPerLevel,
                true},
            {"reversed", inputs("2", "9", "8"), BtrReversedRangeMessage, btr_keys::LevelStop},
            {"level 17", inputs("2", "1", "17"), QStringLiteral("The last level must be 1 to 16."),
                btr_keys::LevelStop},
        });
    // A received configuration passes the same checks.
    EXPECT_TRUE(test::checkConfig(table, "60;9;16;0;", 4).isEmpty());
    // A received configuration with first level 9 and last level 8 gets the same reversed-range
    // message as the dialog.
    EXPECT_EQ(test::checkConfig(table, "120;9;8;1;", 4), BtrReversedRangeMessage);
    EXPECT_FALSE(test::checkConfig(table, "120;0;8;1;", 4).isEmpty());
}
