/*
 * Tests how LoadMainSettings and SaveMainSettings move the main settings and the add-on list
 * through an IniFile. The fixtures show that the values are read only when the SelectedTab key is
 * present; otherwise the defaults stay and listed add-ons are ignored. Saving writes every key in
 * a fixed order, rewrites the add-on count and leaves other sections in place. ParseCurrentTests
 * is checked on its own against a table.
 */
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "platform/IniFile.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {
struct SettingsFixture : ::testing::Test {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("settings.ini")); }
    // Writes the given bytes as the settings file and loads them into fresh objects. The add-on
    // list is copied out only when asked for.
    MainSettings load(const QByteArray& content, AddonList* addonsOut = nullptr)
    {
        test::writeAll(path(), content);
        IniFile ini(path());
        MainSettings s;
        AddonList a;
        LoadMainSettings(ini, s, a);
        if (addonsOut)
            *addonsOut = a;
        return s;
    }
};
} // namespace

TEST_F(SettingsFixture, NoFileGivesDefaultsAndFirstSaveWritesEveryKeyInOrder)
{
    IniFile ini(path());
    MainSettings s;
    AddonList a;
    // A stale entry checks that loading clears the list rather than adding to it.
    a.UpgradePaths = { QStringLiteral("/stale") };
    LoadMainSettings(ini, s, a);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(s.currentTestIds(), (std::vector<int16> { 17, 12, 14, 7, 8, 11, 13, 19 }));
    // CurrentTests holds nine entries where currentTestIds returns eight.
    EXPECT_EQ(s.CurrentTests.size(), 9u);
    EXPECT_FLOAT_EQ(s.StatisticsSmoothingFactor, 0.5f);
    EXPECT_FALSE(s.JoystickOn);

    ASSERT_TRUE(SaveMainSettings(ini, s, a));
    // The factor is written with a dot, and the Upgrades section comes after MainSettings.
    EXPECT_EQ(test::readAll(path()),
        QByteArray("[MainSettings]\nSelectedTab=0\nCurrentTests=17;12;14;7;8;11;13;19;\nJoystickOn=0\n"
                   "JoystickID=0\nScreenMode=0\nStatisticsHorAxis=0\nStatisticsSmoothing=0\n"
                   "StatisticsSmoothingFactor=0.5\nVoiceID=0\n[Upgrades]\nnumUpgrades=0\n"));
}

TEST_F(SettingsFixture, MissingProbeKeyIgnoresListedAddons)
{
    AddonList a;
    // There is no SelectedTab key, so ScreenMode=1 and the add-on entry are not read.
    const MainSettings s = load("[MainSettings]\nScreenMode=1\n[Upgrades]\nnumUpgrades=1\n0=/opt/addon\n", &a);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(s.ScreenMode, 0);
}

TEST_F(SettingsFixture, PresentProbeKeyReadsValuesAndLeavesUnconvertibleOnesAlone)
{
    AddonList a;
    const MainSettings s = load("[MainSettings]\nSelectedTab=2\nScreenMode=abc\nJoystickID=70000\n"
                                "StatisticsHorAxis=1\nVoiceID=1\n[Upgrades]\nnumUpgrades=2\n0=/a/x\n1=/b/y\n",
        &a);
    EXPECT_EQ(s.SelectedTab, 0) << "the seminar page is never reopened";
    EXPECT_EQ(s.ScreenMode, 0);
    // 70000 does not fit 16 bits.
    EXPECT_EQ(s.JoystickID, 0) << "out of 16-bit range leaves the start value";
    EXPECT_TRUE(s.JoystickOn) << "a missing JoystickOn switches the joystick on";
    // Compare the 0.5 default when no file exists.
    EXPECT_FLOAT_EQ(s.StatisticsSmoothingFactor, 0.0f) << "no default once the probe key exists";
    EXPECT_EQ(s.StatisticsHorAxis, 1);
    EXPECT_EQ(s.VoiceID, 1);
    EXPECT_EQ(a.UpgradePaths, (QStringList { QStringLiteral("/a/x"), QStringLiteral("/b/y") }));
}

TEST_F(SettingsFixture, JoystickAndFactorConversions)
{
    EXPECT_TRUE(load("[MainSettings]\nSelectedTab=0\nJoystickOn=1\n").JoystickOn);
    EXPECT_FALSE(load("[MainSettings]\nSelectedTab=0\nJoystickOn=0\n").JoystickOn);
    // 5 reads as off, while the text "yes" reads as on.
    EXPECT_FALSE(load("[MainSettings]\nSelectedTab=0\nJoystickOn=5\n").JoystickOn);
    EXPECT_TRUE(load("[MainSettings]\nSelectedTab=0\nJoystickOn=yes\n").JoystickOn);
    EXPECT_FLOAT_EQ(load("[MainSettings]\nSelectedTab=0\nStatisticsSmoothingFactor=0,25\n").StatisticsSmoothingFactor, 0.25f);
    EXPECT_FLOAT_EQ(load("[MainSettings]\nSelectedTab=0\nStatisticsSmoothingFactor=0.3\n").StatisticsSmoothingFactor, 0.3f);
}

TEST(CurrentTests, ParsingTable)
{
    struct Case {
        const char* value;
        std::vector<int16> ids;
    };
    // Only fields ending in ';' count, so "17;12" gives just 17. An empty or non-numeric field
    // gives 0, and blanks around a number are ignored.
    const Case cases[] = {
        { "17;12", { 17 } },
        { "17;;12;", { 17, 0, 12 } },
        { "", {} },
        { "3;x;5;", { 3, 0, 5 } },
        { " 4 ; 6;", { 4, 6 } },
    };
    for (const Case& c : cases) {
        MainSettings s;
        ParseCurrentTests(QString::fromLatin1(c.value), s);
        EXPECT_EQ(s.currentTestIds(), c.ids) << c.value;
        EXPECT_GE(s.CurrentTests.size(), 1u);
    }
}

TEST_F(SettingsFixture, BinaryJunkAndAbsurdNumbersStartWithDefaults)
{
    QByteArray junk;
    for (int i = 0; i < 2000; ++i)
        junk.append(char((i * 131) & 0xFF));
    AddonList a;
    MainSettings s = load(junk, &a);
    EXPECT_EQ(s.CurrentTestCount, 8);
    // 200000 semicolons cap the test count at 32767. A count of 32767 add-ons still yields at most
    // 1000 entries.
    s = load("[MainSettings]\nSelectedTab=1\nCurrentTests=" + QByteArray(200000, ';')
            + "\n[Upgrades]\nnumUpgrades=32767\n",
        &a);
    EXPECT_EQ(s.SelectedTab, 1);
    EXPECT_EQ(s.CurrentTestCount, 32767);
    EXPECT_LE(a.size(), 1000) << "the add-on list is bounded";
}

TEST_F(SettingsFixture, SaveKeepsOtherSectionsAndStaleAddonKeys)
{
    // The file has an unrelated section before the add-ons and three add-on keys, of which one is
    // removed before saving.
    test::writeAll(path(), "[ZR]\nZRTime=60\n[Upgrades]\nnumUpgrades=3\n0=a\n1=b\n2=c\n[MainSettings]\nSelectedTab=4\n");
    IniFile ini(path());
    MainSettings s;
    AddonList a;
    LoadMainSettings(ini, s, a);
    a.UpgradePaths.removeLast();
    ASSERT_TRUE(SaveMainSettings(ini, s, a));
    IniFile check(path());
    EXPECT_EQ(check.read(QStringLiteral("ZR"), QStringLiteral("ZRTime")), QStringLiteral("60"));
    EXPECT_EQ(check.read(QStringLiteral("Upgrades"), QStringLiteral("numUpgrades")), QStringLiteral("2"));
    EXPECT_EQ(check.read(QStringLiteral("Upgrades"), QStringLiteral("2")), QStringLiteral("c")) << "keys are never deleted";
    EXPECT_EQ(check.read(QStringLiteral("MainSettings"), QStringLiteral("SelectedTab")), QStringLiteral("4"));
}
