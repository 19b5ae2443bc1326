/*
 * Checks the add-on loader, from parsing description text to assigning ids. ReadDescriptionItems
 * turns raw text into a map holding only the given keys. DatFileName and BmpFileName derive the
 * companion file paths. LoadUpgrades walks AddonList::UpgradePaths in order, fills arrays indexed
 * by list position (ids, types, titles, sections) and returns the new test counts. The fixture
 * writes a script for each add-on and, unless the bytes are null, its description beside it, so
 * each case decides which files exist.
 */
#include "core/Addons.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

// Items end at a line break or a comma unless the whole item is quoted. A key with no separator is
// still in the map with an empty value. Any single character after the key is taken as the
// separator, here "=", ":" or a space.
TEST(DescriptionItems, KeysQuotesAndLastMatch)
{
    const QStringList keys = { QStringLiteral("Title"), QStringLiteral("Description"), QStringLiteral("Type"),
        QStringLiteral("Section"), QStringLiteral("Result") };
    auto items = ReadDescriptionItems("Title=Radar\r\nType=0,Type=1\r\n  title=lower\r\n"
                                      "Description=Fast, exact and fun\r\nSection\r\nResult: 85.5;600 \r\n",
        keys);
    EXPECT_EQ(items[QStringLiteral("Title")], QStringLiteral("Radar")) << "keys are case-sensitive";
    EXPECT_EQ(items[QStringLiteral("Type")], QStringLiteral("1")) << "the last item counts";
    EXPECT_EQ(items[QStringLiteral("Description")], QStringLiteral("Fast"));
    EXPECT_EQ(items[QStringLiteral("Section")], QString());
    EXPECT_TRUE(items.count(QStringLiteral("Section")));
    EXPECT_EQ(items[QStringLiteral("Result")], QStringLiteral(" 85.5;600 ")) << "one separator character is skipped";

    items = ReadDescriptionItems("\"Description=Fast, exact and fun\"\nTitle X", keys);
    EXPECT_EQ(items[QStringLiteral("Description")], QStringLiteral("Fast, exact and fun"));
    EXPECT_EQ(items[QStringLiteral("Title")], QStringLiteral("X"));
}

// Blanks before an item are skipped; blanks after it stay part of its value.
TEST(DescriptionItems, OnlyBlanksBeforeAnItemAreSkipped)
{
    const QStringList keys = { QStringLiteral("Title"), QStringLiteral("Section"), QStringLiteral("Type") };
    const auto items = ReadDescriptionItems("   Title=Radar Test  \n\tSection=English ,Type=1 \n", keys);
    EXPECT_EQ(items.at(QStringLiteral("Title")), QStringLiteral("Radar Test  "));
    EXPECT_EQ(items.at(QStringLiteral("Section")), QStringLiteral("English "));
    EXPECT_EQ(items.at(QStringLiteral("Type")), QStringLiteral("1 "));
}

TEST(DescriptionItems, FileNames)
{
    EXPECT_EQ(DatFileName(QStringLiteral("/opt/a/test.exe")), QStringLiteral("/opt/a/test.dat"));
    EXPECT_EQ(BmpFileName(QStringLiteral("/opt/a/test")), QStringLiteral("/opt/a/test.bmp"));
    // The dot in "v1.2" is in a directory name, so ".dat" is added to the whole file name "radar"
    // instead of cutting at that dot.
    EXPECT_EQ(DatFileName(QStringLiteral("/opt/v1.2/radar")), QStringLiteral("/opt/v1.2/radar.dat"));
}

namespace {
struct AddonFixture : ::testing::Test {
    QTemporaryDir dir;
    // A null dat writes no description file, while an empty but non-null one creates an empty
    // file; the missing-description test relies on that difference.
    QString addon(const QString& name, const QByteArray& dat)
    {
        const QString path = dir.filePath(name);
        test::writeAll(path, "#!/bin/sh\n");
        if (!dat.isNull())
            test::writeAll(DatFileName(path), dat);
        return path;
    }
};
} // namespace

// In these lists aptitude add-ons take ids from 20 up, in list order. Knowledge ones come after
// the final aptitude count plus four. In the first list one aptitude add-on makes TestCount 21, so
// k gets 21 + 4 + 0 = 25 and l gets 26. In the second, TestCount is 22, so k1 gets 26.
TEST_F(AddonFixture, IdsAndCountsFollowTheListOrder)
{
    AddonList a;
    a.UpgradePaths = { addon(QStringLiteral("k"), "Title=K\nType=1\nSection=English"),
        addon(QStringLiteral("a"), "Title=A\nType=0"), addon(QStringLiteral("l"), "Title=L\nType=1") };
    const TestCounts counts = LoadUpgrades(a, nullptr);
    EXPECT_EQ(counts.TestCount, 21);
    EXPECT_EQ(counts.KnowledgeTestCount, 6);
    EXPECT_EQ(a.UpgradeTestIDs, (std::vector<int16> { 25, 20, 26 }));
    EXPECT_EQ(a.UpgradeSections[0], QStringLiteral("English"));

    AddonList b;
    b.UpgradePaths = { addon(QStringLiteral("a1"), "Title=A1"), addon(QStringLiteral("a2"), "Type=7"),
        addon(QStringLiteral("k1"), "Type=1") };
    const TestCounts c2 = LoadUpgrades(b, nullptr);
    EXPECT_EQ(c2.TestCount, 22);
    EXPECT_EQ(c2.KnowledgeTestCount, 5);
    EXPECT_EQ(b.UpgradeTestIDs, (std::vector<int16> { 20, 21, 26 }));
    EXPECT_EQ(b.UpgradeTypes[1], 0) << "any type other than 1 is an aptitude test";
}

TEST_F(AddonFixture, MissingProgramOrDescriptionIsLeftOutAndStartedOnce)
{
    QStringList launched;
    // The launcher only records its call, so noDat's description is still missing afterwards and
    // it gets id -1. emptyDat is launched too, but its file exists, so it is loaded with id 20.
    // The "gone" program is neither launched nor loaded.
    auto launcher = [&](const QString& program, const QStringList& args) {
        launched.append(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
    };
    AddonList a;
    const QString noDat = addon(QStringLiteral("nodat"), QByteArray());
    const QString emptyDat = addon(QStringLiteral("emptydat"), "");
    a.UpgradePaths = { dir.filePath(QStringLiteral("gone")), noDat, emptyDat,
        addon(QStringLiteral("ok"), "Title=Fine") };
    const TestCounts counts = LoadUpgrades(a, launcher);
    EXPECT_EQ(launched, (QStringList { noDat + QStringLiteral(" GenerateDatFile"), emptyDat + QStringLiteral(" GenerateDatFile") }));
    EXPECT_EQ(a.UpgradeTestIDs, (std::vector<int16> { -1, -1, 20, 21 }));
    EXPECT_EQ(counts.TestCount, 22) << "an existing empty description counts as a nameless aptitude add-on";
    EXPECT_EQ(a.UpgradeTitles[3], QStringLiteral("Fine"));
}
