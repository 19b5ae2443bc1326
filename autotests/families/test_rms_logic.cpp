// The running memory span test's logic: settings table and configuration string, round
// lengths, digits and questions, scoring and the result message.
#include "SettingsCheckCases.h"
#include "families/common/RunOutcome.h"
#include "families/rms/RmsRounds.h"
#include "families/rms/RmsSettings.h"

#include "core/Helpers.h"
#include "core/Random.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace cv;
using namespace cv::test;

namespace {

// Returns the same value on every draw, so a drawn digit or round length depends only on the
// constructor's value; 0.0 and 0.99999 stand for the lowest and highest draws.
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(float value)
        : m_value(value)
    {
    }
    float next() override { return m_value; }

private:
    float m_value;
};

// The user's own decimal separator, as the interval box takes it.
QString localNumber(const char* text)
{
    QString s = QString::fromLatin1(text);
    // With a comma separator "0.1" becomes "0,1" and "." becomes ",", so the separator-only case
    // is still a bare separator in either locale.
    return DecimalSeparatorIsNotComma() ? s : DotToComma(s);
}

} // namespace

TEST(RmsSettings, DialogChecksInOrder)
{
    const QString nothing = QStringLiteral("You have to input something.");
    const QString atLeast = QStringLiteral("The test must take at least 1 minute.");
    const QString atMost = QStringLiteral("The duration is only allowed to be maximal 100 minutes.");
    const QString interval = QStringLiteral(
        "The time distance between the announcements of two numbers must be at least 0.1 and at most 6 seconds.");
    const QString& d = rms_keys::RMSDuration;
    const QString& p = rms_keys::RMSPause;
    auto in = [&](const char* minutes, const QString& seconds) {
        return DialogInputs { { d, QString::fromLatin1(minutes) }, { p, seconds } };
    };
    // The first two cases fix the check order: an empty duration is reported before an empty
    // interval, and an empty interval before a duration out of range. The interval cases show that
    // both ends, 0.1 and 6, are accepted. A separator alone passes the empty check and fails the
    // range check. A case with no message must pass every check.
    expectInputChecks(rmsSettingsTable(),
        {
            { "duration empty before interval empty", in("", QString()), nothing, d, false },
            { "interval empty before duration range", in("0", QString()), nothing, p, false },
            { "duration 0", in("0", localNumber("1")), atLeast, d, true },
            { "duration 101", in("101", localNumber("1")), atMost, d, true },
            { "interval 0.1 passes", in("10", localNumber("0.1")), {}, {} },
            { "interval 6 passes", in("100", localNumber("6")), {}, {} },
            { "interval 0.09", in("10", localNumber("0.09")), interval, p, true },
            { "interval 0", in("10", localNumber("0")), interval, p, true },
            { "interval 6.4", in("10", localNumber("6.4")), interval, p, true },
            { "interval 7", in("10", localNumber("7")), interval, p, true },
            { "interval a separator alone", in("10", localNumber(".")), interval, p, true },
        });
}

TEST(RmsSettings, ReceivedIntervalOfZeroIsRefused)
{
    // The fields are the duration in seconds, the interval and the no-zero flag, in the order
    // configString writes them below. An empty return means the string is accepted. A zero
    // interval is refused, and so is a non-number.
    EXPECT_TRUE(checkConfig(rmsSettingsTable(), "600;1;0;", 3).isEmpty());
    EXPECT_FALSE(checkConfig(rmsSettingsTable(), "600;0;0;", 3).isEmpty());
    EXPECT_FALSE(checkConfig(rmsSettingsTable(), "600;x;0;", 3).isEmpty());
}

TEST(RmsSettings, LoadSaveAndConfigurationString)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("settings.ini")));
    const SettingsTable& table = rmsSettingsTable();
    SettingValues values(table);

    // No section: defaults; the no-zero flag keeps its value.
    values.setFlag(rms_keys::RMSNoNull, true);
    // The INI file has no RMS section yet, so load fills the defaults, 600 seconds and 1 s. The
    // flag set to true just above survives the load untouched.
    table.load(ini, values);
    EXPECT_EQ(values.number(rms_keys::RMSDuration), 600);
    EXPECT_FLOAT_EQ(values.real(rms_keys::RMSPause), 1.0f);
    EXPECT_TRUE(values.flag(rms_keys::RMSNoNull));

    // A duration without an interval keeps the interval; "yes" sets the flag, 2 clears it.
    ini.write(QStringLiteral("RMS"), rms_keys::RMSDuration, QStringLiteral("300"));
    ini.write(QStringLiteral("RMS"), rms_keys::RMSNoNull, QStringLiteral("yes"));
    // The interval is zeroed before this load so that its surviving shows that an absent key keeps
    // the held value. The flag is cleared so that only the written "yes" can set it again.
    values.setReal(rms_keys::RMSPause, 0);
    values.setFlag(rms_keys::RMSNoNull, false);
    table.load(ini, values);
    EXPECT_EQ(values.number(rms_keys::RMSDuration), 300);
    EXPECT_FLOAT_EQ(values.real(rms_keys::RMSPause), 0.0f);
    EXPECT_TRUE(values.flag(rms_keys::RMSNoNull));
    // A written 2 reads as false, so this load clears the flag that "yes" had set.
    ini.write(QStringLiteral("RMS"), rms_keys::RMSNoNull, QStringLiteral("2"));
    table.load(ini, values);
    EXPECT_FALSE(values.flag(rms_keys::RMSNoNull));

    values.setNumber(rms_keys::RMSDuration, 600);
    values.setReal(rms_keys::RMSPause, 1);
    values.setFlag(rms_keys::RMSNoNull, false);
    // The fields come in the order duration;interval;flag, each followed by a semicolon. The flag
    // is written as 0 or 1, and a whole interval has no decimals: 600 s, 1 s and false give
    // "600;1;0;".
    EXPECT_EQ(table.configString(values), QStringLiteral("600;1;0;"));
    values.setNumber(rms_keys::RMSDuration, 300);
    values.setReal(rms_keys::RMSPause, 2);
    values.setFlag(rms_keys::RMSNoNull, true);
    EXPECT_EQ(table.configString(values), QStringLiteral("300;2;1;"));
}

TEST(RmsRounds, DigitsPerRoundAtHalfOneAndSixSeconds)
{
    struct Case {
        float wartezeit;
        int fewest, most;
    } cases[] = { { 0.5f, 20, 60 }, { 1.0f, 10, 30 }, { 6.0f, 5, 8 } };
    for (const Case& c : cases) {
        // At 6 seconds the bounds cross, so the lowest draw gives the longest series.
        FixedRandom low(0.0f), high(0.99999f);
        // Each draw picks a round length in seconds, which RmsDigitCount turns into a digit count
        // at the given interval. The low and high draws bound the series: 20 to 60 digits at 0.5
        // s, 10 to 30 at 1 s and 5 to 8 at 6 s.
        const int a = RmsDigitCount(RmsRoundSeconds(low, c.wartezeit), c.wartezeit);
        const int b = RmsDigitCount(RmsRoundSeconds(high, c.wartezeit), c.wartezeit);
        EXPECT_EQ(std::min(a, b), c.fewest) << c.wartezeit;
        EXPECT_EQ(std::max(a, b), c.most) << c.wartezeit;
    }
    // A zero interval gives 0 digits. RmsPauseMs turns seconds into whole milliseconds, so 0.1 s
    // becomes 100.
    EXPECT_EQ(RmsDigitCount(20, 0.0f), 0);
    EXPECT_EQ(RmsPauseMs(1.0f), 1000);
    EXPECT_EQ(RmsPauseMs(0.1f), 100);
    EXPECT_EQ(RmsPauseMs(0.5f), 500);
}

TEST(RmsRounds, NoZeroWithRMSNoNull)
{
    std::set<int> with, without;
    for (int i = 0; i < 100; ++i) {
        // The 100 draws from 0.00 to 0.99 reach every digit the draw can give: 1 to 9 with the
        // no-zero flag, 0 to 9 without it.
        FixedRandom r(float(i) / 100.0f);
        with.insert(RmsDrawDigit(r, true));
        without.insert(RmsDrawDigit(r, false));
    }
    EXPECT_EQ(with, (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(without, (std::set<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ(RmsQuestionText(1), QStringLiteral("Number 1 from behind?"));
}

TEST(RmsScoring, IntervalWeightsAndCap)
{
    // 80 % round rate: 64 right digits in 10 counted rounds (11 started).
    EXPECT_DOUBLE_EQ(ScoreRms(64, 11, 0.5f).overall, 80);
    EXPECT_DOUBLE_EQ(ScoreRms(64, 11, 1.0f).overall, 80);
    // At 0.5 s and at 1 s the round rate passes into the overall score unchanged. At 2 s it is
    // weighted down to 70, and a zero interval scores 0.
    EXPECT_DOUBLE_EQ(ScoreRms(64, 11, 2.0f).overall, 70);
    EXPECT_DOUBLE_EQ(ScoreRms(64, 11, 0.0f).overall, 0);
    // 64 right digits over 10 rounds is 6.4 a round, which gave 80 %, so 8 a round makes 100 %.
    // Here 90 over 10 is 9 a round, a round rate of 112.5 %. The overall is capped at 100 but
    // roundRate is not, and the window shows 9 with 112 %.
    const RmsScore capped = ScoreRms(90, 11, 1.0f);
    EXPECT_DOUBLE_EQ(capped.roundRate, 112.5);
    EXPECT_DOUBLE_EQ(capped.overall, 100);
    EXPECT_EQ(RmsOutcome(capped, 1.0f, 600, 600, false).details.at(2), QStringLiteral("9 (112 %)"));
    // A run that ends in its first round counts none.
    EXPECT_EQ(ScoreRms(5, 1, 1.0f).rounds, 0);
    EXPECT_DOUBLE_EQ(ScoreRms(5, 1, 1.0f).overall, 0);
}

TEST(RmsScoring, ResultMessageAndWindowTexts)
{
    // 55 right digits over 10 counted rounds is 5.5 a round, or 68.75 %. The message carries the
    // given 8, then the configured 600 seconds rather than the 100 booked, then the overall and
    // the 10 rounds. The interval text and the per-round text follow, each ended by '|'.
    const RmsScore score = ScoreRms(55, 11, 1.0f);
    EXPECT_EQ(ParticipantResultMessage(8, RmsOutcome(score, 1.0f, 100, 600, true)),
        QStringLiteral("0003:8;600;68.75;10|1 sec.|5.5 (69 %)|"));
    const RunOutcome local = RmsOutcome(score, 1.0f, 100, 600, false);
    EXPECT_EQ(local.bookedSeconds, 100);
    EXPECT_EQ(local.overallText, QStringLiteral("68.75 %"));

    // No round counted: the window shows 0 rounds, the message reports 1.
    const RmsScore none = ScoreRms(0, 1, 1.0f);
    EXPECT_EQ(RmsOutcome(none, 1.0f, 5, 600, false).details.at(0), QStringLiteral("0"));
    EXPECT_EQ(ParticipantResultMessage(8, RmsOutcome(none, 1.0f, 5, 600, true)),
        QStringLiteral("0003:8;600;0;1|1 sec.|0 (0 %)|"));
    // Seven significant digits in the message.
    EXPECT_EQ(ParticipantResultMessage(8, RmsOutcome(ScoreRms(8, 4, 1.0f), 0.5f, 5, 60, true)),
        QStringLiteral("0003:8;60;33.33333;3|0.5 sec.|2.7 (33 %)|"));
}
