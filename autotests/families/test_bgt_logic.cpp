// The character memory test's logic: settings table and configuration string, memory
// sets and probes, judging with the feedback texts, the key poll, the run's order of
// sets and probes, and scoring.
#include "ScriptedRandom.h"
#include "SettingsCheckCases.h"
#include "families/bgt/BgtScoring.h"
#include "families/bgt/BgtSets.h"
#include "families/bgt/BgtSettings.h"

#include "core/Random.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

using namespace cv;
using cv::test::ScriptedRandom;

namespace {

// The draw that gives letter `c`.
float drawOf(char c)
{
    // Puts the value in the middle of letter c's twenty-sixth of the unit range, so scaling by 26
    // lands halfway into c's slot, away from both neighbours: 'C' gives 2.5/26, which scales back
    // to 2.5.
    return (float(c - 'A') + 0.5f) / 26.0f;
}

// True as soon as any entry is found in "AEIOU"; Y counts as a consonant here, which matches the
// 21 letters the set tests expect.
bool hasVowel(const QStringList& group)
{
    for (const QString& l : group)
        if (QStringLiteral("AEIOU").contains(l))
            return true;
    return false;
}

// Splits on single blanks and drops empty parts, so "K R T" gives three one-letter entries and
// doubled blanks add none.
QStringList letters(const char* spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TEST(BgtSettings, DefaultsProbeKeyFlagsAndConfigurationString)
{
    const SettingsTable& table = bgtSettingsTable();
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    const QString section = QStringLiteral("BGT");
    // Without a duration every default applies and nothing else is read.
    ini.write(section, bgt_keys::Mode, QStringLiteral("3"));
    // Built from the table and then filled by load; the same values object is loaded again below,
    // so the second string shows what a reload replaces.
    SettingValues values(table);
    table.load(ini, values);
    // The configuration string traced field by field: 480 s (the default 8 minutes), mode 0, free
    // set size 0, free probe size 0, 15 s display, 20 probes per set, vowel switch 1, feedback 0,
    // each field closed by a semicolon.
    EXPECT_EQ(table.configString(values), QStringLiteral("480;0;0;0;15;20;1;0;"));

    // With a duration the keys are read; missing switches read as off.
    ini.write(section, bgt_keys::Duration, QStringLiteral("600"));
    ini.write(section, bgt_keys::NumGiven, QStringLiteral("9"));
    table.load(ini, values);
    // Now the written keys are read: 600 s, mode 3, set size 9. Unwritten numbers keep their
    // defaults (probe size 0, 15 s, 20 probes), but the unwritten vowel switch drops from its
    // default 1 to 0.
    EXPECT_EQ(table.configString(values), QStringLiteral("600;3;9;0;15;20;0;0;"));

    values.setFlag(bgt_keys::Feedback, true);
    // Save writes every key of the section, not only the one changed: the flag set here comes back
    // as 1, the vowel switch as the 0 it was loaded with, the duration as 600.
    ASSERT_TRUE(table.save(ini, values));
    EXPECT_EQ(ini.read(section, bgt_keys::Feedback), QStringLiteral("1"));
    EXPECT_EQ(ini.read(section, bgt_keys::NoVowels), QStringLiteral("0"));
    EXPECT_EQ(ini.read(section, bgt_keys::Duration), QStringLiteral("600"));
    // The duration is held in seconds and shown in the dialog in minutes: 6000 s becomes the box
    // text 100, the largest the dialog accepts.
    EXPECT_EQ(SettingsTable::boxTextOfNumber(*table.setting(bgt_keys::Duration), 6000), QStringLiteral("100"));
}

TEST(BgtSettings, DialogChecksInOrderFreeSizesOnlyInModeFour)
{
    const SettingsTable& table = bgtSettingsTable();
    // Builds one set of dialog box texts; mode and both free sizes default to 0 and the vowel
    // switch to 1, which the cases below treat as letters without vowels, 21 in all.
    auto in = [](const char* minutes, const char* show, const char* quests, const char* mode = "0",
                  const char* given = "0", const char* quest = "0", const char* noVowels = "1") {
        return DialogInputs { { bgt_keys::Duration, QString::fromLatin1(minutes) },
            { bgt_keys::Mode, QString::fromLatin1(mode) }, { bgt_keys::ShowDuration, QString::fromLatin1(show) },
            { bgt_keys::QuestsPerGiven, QString::fromLatin1(quests) },
            { bgt_keys::NumGiven, QString::fromLatin1(given) }, { bgt_keys::NumQuest, QString::fromLatin1(quest) },
            { bgt_keys::NoVowels, QString::fromLatin1(noVowels) }, { bgt_keys::Feedback, QStringLiteral("0") } };
    };
    const QString nothing = QStringLiteral("You have to input something.");
    const QString tooManyNoVowels
        = QStringLiteral("The memory set and the interrogation must not hold more than 21 characters together.");
    // Checks run duration, display time, probes per set, then, only in mode 4, set size, probe
    // size and their sum; the first failing box gives the message. Limits: 1 to 100 minutes, at
    // most 60 s display, 1 to 10000 probes, sizes 1 to 20, a sum of at most 21 without vowels or
    // 26 with them, so 10 + 11 = 21 passes and 10 + 12 = 22 passes only with vowels.
    test::expectInputChecks(table,
        {
            { "defaults", in("8", "15", "20"), {}, {} },
            { "upper bounds", in("100", "60", "10000"), {}, {} },
            { "free boxes ignored outside mode 4", in("8", "15", "20", "3", "", "99"), {}, {} },
            { "empty duration", in("", "", ""), nothing, bgt_keys::Duration, false },
            { "empty display time", in("8", "", ""), nothing, bgt_keys::ShowDuration, false },
            { "empty probes", in("8", "15", ""), nothing, bgt_keys::QuestsPerGiven, false },
            { "0 minutes", in("0", "0", "0"), QStringLiteral("The test must take at least 1 minute."),
                bgt_keys::Duration, true },
            { "101 minutes", in("101", "15", "20"),
                QStringLiteral("The duration is only allowed to be maximal 100 minutes."), bgt_keys::Duration, true },
            { "61 seconds", in("8", "61", "0"),
                QStringLiteral("The display duration of the memory set must take at most 60 seconds."),
                bgt_keys::ShowDuration, true },
            { "0 probes", in("8", "15", "0"),
                QStringLiteral("The number of interrogations per memory set must be at least 1."),
                bgt_keys::QuestsPerGiven, true },
            { "10001 probes", in("8", "15", "10001"),
                QStringLiteral("The number of interrogations per memory set must be at most 10000."),
                bgt_keys::QuestsPerGiven, true },
            // The free sizes are checked after the display time and the probes.
            { "mode 4 set of 0, 61 seconds", in("8", "61", "20", "4", "0", "3"),
                QStringLiteral("The display duration of the memory set must take at most 60 seconds."),
                bgt_keys::ShowDuration, true },
            { "mode 4 probe of 0, 0 probes", in("8", "15", "0", "4", "5", "0"),
                QStringLiteral("The number of interrogations per memory set must be at least 1."),
                bgt_keys::QuestsPerGiven, true },
            { "mode 4 empty set", in("8", "15", "20", "4", "", "3"),
                QStringLiteral("The size of the memory set must be at least 1 character."), bgt_keys::NumGiven,
                true },
            { "mode 4 set of 21", in("8", "15", "20", "4", "21", "3"),
                QStringLiteral("The size of the memory set must be at most 20 characters."), bgt_keys::NumGiven,
                true },
            { "mode 4 probe of 0", in("8", "15", "20", "4", "5", "0"),
                QStringLiteral("The number of interrogated characters must be at least 1."), bgt_keys::NumQuest,
                true },
            { "mode 4 probe of 21", in("8", "15", "20", "4", "5", "21"),
                QStringLiteral("The number of interrogated characters must be at most 20."), bgt_keys::NumQuest,
                true },
            // A probe that cannot miss the set is refused: 21 letters without vowels.
            { "mode 4 10 + 11 without vowels", in("8", "15", "20", "4", "10", "11"), {}, {} },
            { "mode 4 10 + 12 without vowels", in("8", "15", "20", "4", "10", "12"), tooManyNoVowels,
                bgt_keys::NumQuest, true },
            { "mode 4 10 + 12 with vowels", in("8", "15", "20", "4", "10", "12", "0"), {}, {} },
            { "mode 4 20 + 20 with vowels", in("8", "15", "20", "4", "20", "20", "0"),
                QStringLiteral(
                    "The memory set and the interrogation must not hold more than 26 characters together."),
                bgt_keys::NumQuest, true },
        });
}

TEST(BgtSettings, ReceivedConfigurationsOutsideTheRangesAreRefused)
{
    const SettingsTable& table = bgtSettingsTable();
    // Runs the table's check over a received semicolon string; an empty result means it passed,
    // anything else is the refusal text.
    auto check = [&](const char* config) { return test::checkConfig(table, config, 8); };
    EXPECT_EQ(check("480;0;0;0;15;20;1;0;"), QString());
    // Every field at its upper limit at once: 6000 s, mode 4 with sizes 5 and 3, 60 s display and
    // 10000 probes.
    EXPECT_EQ(check("6000;4;5;3;60;10000;0;1;"), QString());
    EXPECT_EQ(check("480;9;5;3;15;20;1;0;"), table.setting(bgt_keys::Mode)->aboveMessage);
    // A set size of 0 is refused under mode 4; the default string above carries the same 0 under
    // mode 0 and passes.
    EXPECT_EQ(check("480;4;0;3;15;20;1;0;"), table.setting(bgt_keys::NumGiven)->belowMessage);
    EXPECT_EQ(check("480;0;0;0;61;20;1;0;"), table.setting(bgt_keys::ShowDuration)->aboveMessage);
    // 20 + 20 letters exceed even the 26 available with vowels, so the sum check refuses it; a
    // string cut after five fields is refused as well.
    EXPECT_FALSE(check("480;4;20;20;15;20;1;0;").isEmpty());
    EXPECT_FALSE(check("480;0;0;0;15;").isEmpty());
}

TEST(BgtSets, SizesOfTheModesAndTheNoProbeBound)
{
    // Set and probe size for modes 0 to 3, then mode 4, which takes the free sizes 11 and 4 passed
    // in.
    const int expected[][2] = { { 5, 1 }, { 5, 5 }, { 7, 5 }, { 7, 7 }, { 11, 4 } };
    for (int mode = 0; mode < 5; ++mode) {
        const BgtSizes s = BgtSizesOfMode(mode, 11, 4);
        EXPECT_EQ(s.given, expected[mode][0]) << mode;
        EXPECT_EQ(s.quest, expected[mode][1]) << mode;
    }
    // True when set and probe fit together into the letters available, 21 when the last argument
    // is false and 26 when true: 7 + 7 and 20 + 1 fit in 21, 20 + 2 does not; 20 + 6 fits in 26,
    // 20 + 20 does not.
    EXPECT_TRUE(BgtNoProbePossible(7, 7, false));
    EXPECT_TRUE(BgtNoProbePossible(20, 1, false));
    EXPECT_FALSE(BgtNoProbePossible(20, 2, false));
    EXPECT_TRUE(BgtNoProbePossible(20, 6, true));
    EXPECT_FALSE(BgtNoProbePossible(20, 20, true));
}

TEST(BgtSets, GroupsAreDistinctLettersWithoutVowelsWhenAsked)
{
    // A fixed seed keeps the 300 groups the same on every run.
    SeededRandom random(3);
    std::set<QString> seen;
    for (int i = 0; i < 300; ++i) {
        // 20 of the 21 consonants per group, so each group leaves exactly one out.
        const QStringList group = BgtDrawGroup(20, false, random);
        ASSERT_EQ(group.size(), 20);
        EXPECT_EQ(QSet<QString>(group.begin(), group.end()).size(), 20);
        EXPECT_FALSE(hasVowel(group));
        seen.insert(group.begin(), group.end());
    }
    // Over 300 groups each of the 21 consonants was drawn at least once.
    EXPECT_EQ(seen.size(), 21u); // "Y" is no vowel
    EXPECT_TRUE(seen.count(QStringLiteral("Y")));

    // Letters follow the draw; a repeated letter is drawn again; one blank between two.
    ScriptedRandom scripted({ drawOf('K'), drawOf('K'), drawOf('A'), drawOf('R'), drawOf('T') });
    const QStringList group = BgtDrawGroup(3, false, scripted);
    EXPECT_EQ(BgtCaption(group), QStringLiteral("K R T"));
    // A single letter gets no blank.
    EXPECT_EQ(BgtCaption(letters("Q")), QStringLiteral("Q"));
}

TEST(BgtSets, YesProbesShareALetterNoProbesNoneAboutHalfEach)
{
    struct Case {
        BgtSizes sizes;
        bool vowels;
    } const cases[] = { { { 5, 1 }, false }, { { 7, 7 }, false }, { { 1, 1 }, true }, { { 20, 1 }, false },
        { { 10, 11 }, false } };
    SeededRandom random(11);
    for (const Case& c : cases) {
        int yes = 0;
        const int n = 400;
        for (int i = 0; i < n; ++i) {
            const QStringList set = BgtDrawGroup(c.sizes.given, c.vowels, random);
            const QStringList probe = BgtDrawProbe(set, c.sizes.quest, c.vowels, random);
            ASSERT_EQ(probe.size(), c.sizes.quest);
            EXPECT_EQ(QSet<QString>(probe.begin(), probe.end()).size(), c.sizes.quest);
            if (!c.vowels)
                EXPECT_FALSE(hasVowel(probe));
            // A yes probe shares at least one letter with the set.
            if (!BgtMatchingLetters(set, probe).isEmpty())
                ++yes;
            // With one letter on each side, a match means the probe is the set itself.
            if (c.sizes.given == 1 && c.sizes.quest == 1 && BgtMatchingLetters(set, probe).size() == 1)
                EXPECT_EQ(probe, set);
        }
        // Over 400 draws the yes count must fall strictly between 160 and 240, even where a no
        // probe is a single arrangement.
        EXPECT_GT(yes, n * 2 / 5) << c.sizes.given << "/" << c.sizes.quest;
        EXPECT_LT(yes, n * 3 / 5) << c.sizes.given << "/" << c.sizes.quest;
    }
}

TEST(BgtSets, ProbeDrawIsBoundedAndKeepsTheWantedKind)
{
    // A generator that always draws "A": a no probe for the set "A" can never come from
    // redraws, so it is built from the letters outside the set.
    ScriptedRandom stuckNo({ 0.1f, drawOf('A') });
    const QStringList no = BgtDrawProbe(letters("A"), 1, true, stuckNo);
    ASSERT_EQ(no.size(), 1);
    EXPECT_NE(no.first(), QStringLiteral("A"));
    // Likewise a yes probe: the set letter, when every redraw gives "Z".
    ScriptedRandom stuckYes({ 0.9f, drawOf('Z') });
    // Mirror case: redraws give only Z, so the yes probe must come from the set, here its one
    // letter A.
    EXPECT_EQ(BgtDrawProbe(letters("A"), 1, true, stuckYes), letters("A"));
    // A no probe that cannot exist gives a yes probe at once.
    SeededRandom random(2);
    const QStringList all = BgtDrawGroup(20, false, random);
    // The set holds 20 of 21 consonants, so no 5 letters avoid it and the draw returns a yes
    // probe.
    const QStringList forcedYes = BgtDrawProbe(all, 5, false, random);
    EXPECT_FALSE(BgtMatchingLetters(all, forcedYes).isEmpty());
}

TEST(BgtSets, ShareOfProbesOfEachKind)
{
    // A count of combinations: 7 probe letters all from the 14 outside the set, C(14,7) = 3432,
    // over any 7 of 21, C(21,7) = 116280; false asks for the no share, true for its complement.
    EXPECT_NEAR(BgtShareOfKind(7, 14, 7, false), 3432.0 / 116280.0, 1e-12); // mode 3 without vowels
    EXPECT_NEAR(BgtShareOfKind(7, 14, 7, true), 1 - 3432.0 / 116280.0, 1e-12);
    // All 11 of the 11 letters left is one choice in C(21,11) = 352716.
    EXPECT_NEAR(BgtShareOfKind(10, 11, 11, false), 1.0 / 352716.0, 1e-15);
    // Two letters cannot come from the one letter left, so the no share is 0.
    EXPECT_EQ(BgtShareOfKind(20, 1, 2, false), 0.0);
    // Yes share for a set of 5 and one-letter probes: 1 − 16/21 = 5/21.
    EXPECT_DOUBLE_EQ(BgtShareOfKind(5, 16, 1, true), 5.0 / 21.0);
}

// Free sizes that leave a no probe one arrangement in hundreds of thousands (a set of 10
// of the 21 letters, probes of 11): the no probe is built at once from the 11 letters
// left, in an order that is spread over all of them, not found after a thousand redraws.
TEST(BgtSets, RareNoProbesAreBuiltAtOnceInAnyOrder)
{
    // Wraps the seeded generator and counts each draw, so the test can see how many values one
    // probe used.
    class Counting : public RandomSource {
    public:
        explicit Counting(std::uint64_t seed)
            : inner(seed)
        {
        }
        float next() override
        {
            ++draws;
            return inner.next();
        }
        SeededRandom inner;
        int draws = 0;
    };
    std::map<QString, int> firstLetters;
    int no = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        Counting random { std::uint64_t(seed) };
        const QStringList set = BgtDrawGroup(10, false, random);
        // Draws made before the probe, so the difference counts only the probe's own draws.
        const int before = random.draws;
        const QStringList probe = BgtDrawProbe(set, 11, false, random);
        if (!BgtMatchingLetters(set, probe).isEmpty())
            continue; // a yes probe: about one in two, each from the redraws
        ++no;
        // A bound of 12 leaves no room for redraws: one draw for the kind and one for each of the
        // 11 letters.
        EXPECT_LE(random.draws - before, 1 + 11) << seed; // the kind, then one draw a letter
        // The 21 consonants; removing the 10 set letters leaves the 11 that a no probe of 11 must
        // use, in some order.
        QStringList expected = letters("B C D F G H J K L M N P Q R S T V W X Y Z");
        for (const QString& l : set)
            expected.removeAll(l);
        QStringList sorted = probe;
        sorted.sort();
        EXPECT_EQ(sorted, expected) << seed;
        // Counting first letters shows the order is shuffled, not kept as the letters stand.
        ++firstLetters[probe.first()];
    }
    // About half of 600 seeds should give no probes; more than 240 is required.
    EXPECT_GT(no, 240);
    EXPECT_EQ(firstLetters.size(), 21u); // over the seeds every letter was left over and came first
    for (const auto& [letter, count] : firstLetters)
        EXPECT_LT(count, no / 5) << qPrintable(letter);
}

TEST(BgtJudging, RightWrongAndFeedbackTexts)
{
    // A five-letter set; each case gives a probe, the answer given, where yes claims a shared
    // letter, and what the judge should return.
    const QStringList set = letters("K R T M W");
    struct Case {
        const char* probe;
        bool yes;
        bool right;
        QString message;
    } const cases[] = {
        { "K", true, true, QStringLiteral("Input was right.") },
        { "B", false, true, QStringLiteral("Input was right.") },
        { "B C", true, false, QStringLiteral("Input was wrong.\rThere are no analogue characters.") },
        { "B K C", false, false, QStringLiteral("Input was wrong.\r\u00dcbereinstimmender Buchstabe: K") },
        { "K B T", false, false, QStringLiteral("Input was wrong.\r\u00dcbereinstimmende Buchstaben: K, T") },
        { "T B K", false, false, QStringLiteral("Input was wrong.\r\u00dcbereinstimmende Buchstaben: T, K") },
    };
    // An answer is right when it matches whether the probe shares a set letter. A wrong answer
    // names the shared letters in the probe's order, with a singular label for one, or says none
    // are shared; the line break in the text is a carriage return.
    for (const Case& c : cases) {
        const BgtJudgement j = BgtJudge(c.yes, set, letters(c.probe), true);
        EXPECT_EQ(j.right, c.right) << c.probe;
        EXPECT_EQ(j.message, c.message) << c.probe;
        // The warning flag follows a wrong answer; with feedback off the message stays empty.
        EXPECT_EQ(j.warning, !c.right) << c.probe;
        EXPECT_TRUE(BgtJudge(c.yes, set, letters(c.probe), false).message.isEmpty());
    }
}

TEST(BgtKeys, AHeldKeyAnswersOnceYesKeysCountAsOne)
{
    // poll takes the state of the yes keys and the no keys at one moment and returns an answer for
    // each kind newly down, yes first.
    BgtKeyPoll poll;
    EXPECT_EQ(poll.poll(true, false), std::vector<bool> { true });
    // Still down since the last poll, so nothing; which yes key is down does not matter.
    EXPECT_TRUE(poll.poll(true, false).empty()); // still held (J released, Y down)
    EXPECT_TRUE(poll.poll(false, false).empty());
    // Both pressed since the last poll: two answers, yes first.
    EXPECT_EQ(poll.poll(true, true), (std::vector<bool> { true, false })); // yes before no
    EXPECT_TRUE(poll.poll(true, true).empty());
    // Yes released while no stays held: no new press, no answer.
    EXPECT_EQ(poll.poll(false, true), std::vector<bool> {});
    // Yes down again after a poll with it up counts as a new press.
    EXPECT_EQ(poll.poll(true, false), std::vector<bool> { true });
}

TEST(BgtRun, AnswersOnlyInTheProbePhaseThenNextProbeOrNewSet)
{
    SeededRandom random(4);
    // Set of 5, one-letter probes, 2 probes per set, no vowels, no feedback; the run starts in the
    // countdown.
    BgtRun run(BgtSizes { 5, 1 }, 2, false, false, random);
    // answer returns no judgement outside the probe phase, and nothing is counted.
    EXPECT_FALSE(run.answer(true)); // countdown
    run.startSet();
    EXPECT_EQ(run.phase(), BgtPhase::Set);
    EXPECT_EQ(run.set().size(), 5);
    EXPECT_FALSE(run.answer(true)); // set on show
    EXPECT_EQ(run.right() + run.wrong(), 0);
    // Ending the display moves to the first probe of the set.
    run.endDisplay();
    EXPECT_EQ(run.phase(), BgtPhase::Probe);
    EXPECT_EQ(run.probesOfSet(), 1);
    const QStringList firstSet = run.set();
    const bool holds = !BgtMatchingLetters(run.set(), run.probe()).isEmpty();
    // Answering as the probe holds is right, and a judgement is returned.
    ASSERT_TRUE(run.answer(holds));
    EXPECT_EQ(run.right(), 1);
    // Without feedback the next probe follows at once.
    EXPECT_EQ(run.phase(), BgtPhase::Probe);
    EXPECT_EQ(run.probesOfSet(), 2);
    const bool holds2 = !BgtMatchingLetters(run.set(), run.probe()).isEmpty();
    // The opposite answer is counted wrong.
    ASSERT_TRUE(run.answer(!holds2));
    EXPECT_EQ(run.wrong(), 1);
    // The set's last probe was answered: a new set on show.
    EXPECT_EQ(run.phase(), BgtPhase::Set);
    EXPECT_EQ(run.probesOfSet(), 0);
    // After end no answer is judged.
    run.end();
    EXPECT_FALSE(run.answer(true));
}

TEST(BgtRun, WithFeedbackAnswersWaitForTheBoxToClose)
{
    SeededRandom random(8);
    // One probe per set, feedback on.
    BgtRun run(BgtSizes { 5, 5 }, 1, false, true, random);
    run.startSet();
    run.endDisplay();
    // With feedback the judgement carries a message and the run waits in the feedback phase.
    const auto j = run.answer(true);
    ASSERT_TRUE(j);
    EXPECT_FALSE(j->message.isEmpty());
    EXPECT_EQ(run.phase(), BgtPhase::Feedback);
    // A key seen while the box is open is not judged.
    EXPECT_FALSE(run.answer(false));
    EXPECT_EQ(run.right() + run.wrong(), 1);
    // One probe per set: every answer is followed by a new set.
    EXPECT_TRUE(run.advance());
    EXPECT_EQ(run.phase(), BgtPhase::Set);
}

TEST(BgtScoring, ExamplesAndDetails)
{
    // Each case: right and wrong answers, letters per probe, configured seconds, expected overall
    // percent and the two detail texts.
    struct Case {
        int right, wrong, letters, seconds;
        double overall;
        const char* details[2];
    } const cases[] = {
        { 0, 0, 1, 480, 0, { "0 (0 %)", "0 (0 %)" } },
        { 360, 0, 1, 480, 100, { "360 (100 %)", "0 (0 %)" } },
        { 180, 0, 1, 480, 50, { "180 (100 %)", "0 (0 %)" } },
        { 180, 20, 1, 480, 45, { "180 (90 %)", "20 (10 %)" } },
        { 300, 20, 5, 480, 93.75, { "300 (93.8 %)", "20 (6.2 %)" } },
        { 103, 0, 7, 480, 100, { "103 (100 %)", "0 (0 %)" } },
        { 10, 0, 1, 0, 0, { "10 (100 %)", "0 (0 %)" } },
    };
    // Overall is rate factor × share right × 100. At 480 s, 360 one-letter right answers give
    // factor 1 and 180 give 0.5; the factor stops at 1. 180 right and 20 wrong: 0.5 × 0.9 = 45. No
    // answers, or 0 seconds, give 0.
    for (const Case& c : cases) {
        const BgtScore s = ScoreBgt(int16(c.right), int16(c.wrong), c.letters, c.seconds);
        EXPECT_NEAR(s.overall, c.overall, 1e-4) << c.right << "/" << c.wrong;
        // Each detail is a count with its share of all answers to one decimal: 300 of 320 is 93.8
        // %, 20 is 6.2 %; with no answers both read 0 %.
        EXPECT_EQ(BgtDetails(s), QStringList({ QString::fromLatin1(c.details[0]), QString::fromLatin1(c.details[1]) }));
    }
    // 7 letters weigh 3.5: 102 right answers stay just below the factor 1.
    EXPECT_LT(ScoreBgt(102, 0, 7, 480).rateFactor, 1.0);

    // Exit after 120 s of 480: the factor uses 480 s, 120 s are booked.
    const BgtScore done = ScoreBgt(300, 20, 5, 480);
    // BgtOutcome takes the seconds used and the configured seconds; the score was already computed
    // over 480 s.
    const RunOutcome outcome = BgtOutcome(done, 120, 480);
    EXPECT_EQ(outcome.bookedSeconds, 120);
    // After the colon: participant number, booked seconds, overall percent, then the two details,
    // each followed by a bar.
    EXPECT_EQ(ParticipantResultMessage(17, BgtOutcome(done, 480, 480)),
        QStringLiteral("0003:17;480;93.75;300 (93.8 %)|20 (6.2 %)|"));
    EXPECT_EQ(outcome.overallText, QStringLiteral("93.75 %"));

    // A third of the answers right at full rate: the message keeps every digit.
    const BgtScore third = ScoreBgt(360, 720, 1, 480);
    // The shown text keeps two decimals.
    EXPECT_EQ(BgtOutcome(third, 480, 480).overallText, QStringLiteral("33.33 %"));
    EXPECT_TRUE(ParticipantResultMessage(17, BgtOutcome(third, 480, 480)).startsWith(
        QStringLiteral("0003:17;480;33.3333333333333;")));
}
