/*
 * Checks TestTable, which assigns names, descriptions, knowledge flags and external markers to
 * built-in and add-on test ids, and BuildTestLists, which orders ids for display and groups
 * knowledge tests into categories. makeAddons lays out ids as the tests expect: aptitude add-ons
 * from 20 upward in list order, and knowledge add-ons after the shifted built-in knowledge block.
 * tableFor always runs InitTestNames before InitTestDescriptions. The tests pin down how add-ons
 * shift ids, which lookups and category names respect case, and how sorting handles names that
 * tie.
 */
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/TestLists.h"
#include "registry/TestTable.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {
// An add-on list as the loader leaves it: titles, types, sections and ids.
AddonList makeAddons(const std::vector<std::tuple<QString, int16, QString>>& entries)
{
    AddonList a;
    int16 aptitude = 0;
    for (const auto& e : entries) {
        a.UpgradePaths.append(QStringLiteral("/addons/") + std::get<0>(e));
        a.UpgradeTitles.append(std::get<0>(e));
        a.UpgradeDescriptions.append(std::get<0>(e) + QStringLiteral(" description"));
        a.UpgradeTypes.push_back(std::get<1>(e));
        a.UpgradeSections.append(std::get<2>(e));
        // Any type other than 1 counts as an aptitude add-on.
        if (std::get<1>(e) != 1)
            ++aptitude;
    }
    // Knowledge add-ons start after the 20 built-in aptitude ids, every aptitude add-on and the 4
    // built-in knowledge tests. With one aptitude add-on the first knowledge id is 20+1+4 = 25.
    int16 nextA = 20, nextK = int16(20 + aptitude + 4);
    // A second pass is needed because nextK depends on the aptitude count, which is known only
    // after the first loop.
    for (int16 t : a.UpgradeTypes)
        a.UpgradeTestIDs.push_back(t == 1 ? nextK++ : nextA++);
    return a;
}

TestTable tableFor(const AddonList& a, int16 testCount, int16 knowledgeCount)
{
    TestTable t;
    t.InitTestNames(a, testCount, knowledgeCount);
    t.InitTestDescriptions(a);
    return t;
}
} // namespace

TEST(TestTable, BuiltInIds)
{
    // 20 aptitude plus 4 knowledge gives 24 ids. The last built-in knowledge id, 23, is the
    // external one.
    const TestTable t = tableFor(AddonList(), 20, 4);
    ASSERT_EQ(t.size(), 24);
    EXPECT_EQ(t.TestNames[0], QStringLiteral("a/b/q Test"));
    EXPECT_EQ(t.TestNames[20], QStringLiteral("Mental Arithmetic"));
    EXPECT_EQ(t.TestNames[23], QStringLiteral("Alvestra Knowledge"));
    EXPECT_TRUE(t.IsExternalTest(23));
    // Name lookup respects case, so a lowercase variant finds nothing.
    EXPECT_EQ(t.GetTestIdByName(QStringLiteral("a/b/q test")), -1);
    EXPECT_EQ(t.GetTestIdByName(QStringLiteral("a/b/q Test")), 0);
    EXPECT_EQ(t.TestDescriptions[23], QStringLiteral("This is an specially developed module for the Alvestra seminar."));
    for (int id = 0; id < 24; ++id)
        EXPECT_EQ(t.TestIsKnowledge[id], id >= 20 ? 1 : 0) << id;
}

TEST(TestTable, AddonsShiftTheKnowledgeIds)
{
    // Knowledge add-on listed first, aptitude add-on second.
    const AddonList a = makeAddons({ { QStringLiteral("K"), 1, QString() }, { QStringLiteral("T"), 0, QString() } });
    // Although the knowledge add-on is listed first, it gets id 25. The aptitude add-on takes 20
    // and pushes the built-in knowledge tests to 21–24.
    const TestTable t = tableFor(a, 21, 5);
    ASSERT_EQ(t.size(), 26);
    EXPECT_EQ(t.TestNames[20], QStringLiteral("T"));
    EXPECT_EQ(t.TestNames[21], QStringLiteral("Mental Arithmetic"));
    EXPECT_EQ(t.TestNames[24], QStringLiteral("Alvestra Knowledge"));
    EXPECT_EQ(t.TestNames[25], QStringLiteral("K"));
    EXPECT_EQ(t.TestNames[a.UpgradeTestIDs[0]], QStringLiteral("K"));
    EXPECT_EQ(t.TestIsKnowledge[20], 0);
    EXPECT_EQ(t.TestIsKnowledge[21], 1);
    EXPECT_TRUE(t.IsExternalTest(24));
    EXPECT_FALSE(t.IsExternalTest(23));
    EXPECT_EQ(t.TestDescriptions[25], QStringLiteral("K description"));
    // A name that differs from a built-in name only in case still counts as unknown.
    EXPECT_TRUE(t.IsUnknownTestName(QStringLiteral("mental arithmetic")));
    EXPECT_FALSE(t.IsUnknownTestName(QStringLiteral("K")));
}

TEST(TestLists, BuiltInOrders)
{
    const TestTable t = tableFor(AddonList(), 20, 4);
    const TestLists lists = BuildTestLists(t.TestNames, 20, 4, AddonList());
    EXPECT_EQ(lists.AptitudeTestOrder,
        (std::vector<int16> { 0, 1, 3, 5, 17, 2, 11, 15, 13, 4, 14, 6, 7, 18, 8, 9, 19, 10, 12, 16 }));
    EXPECT_EQ(lists.KnowledgeTestOrder, (std::vector<int16> { 1, 0, 2, 3 }));
    // The counts add up to 4, one per entry of KnowledgeTestOrder, and are listed in category
    // order.
    EXPECT_EQ(lists.KnowledgeCategoryCounts, (std::vector<int16> { 2, 1, 0, 1 }));

    MainSettings s;
    // The split below keeps AptitudeTestOrder's order, not the order passed to setCurrentTests.
    s.setCurrentTests({ 17, 12, 14, 7, 8, 11, 13, 19 });
    std::vector<int16> current, former;
    for (int16 id : lists.AptitudeTestOrder)
        (IsCurrentTest(s, id) ? current : former).push_back(id);
    EXPECT_EQ(current, (std::vector<int16> { 17, 11, 13, 14, 7, 8, 19, 12 }));
    EXPECT_EQ(former, (std::vector<int16> { 0, 1, 3, 5, 2, 15, 4, 6, 18, 9, 10, 16 }));
}

TEST(TestLists, KnowledgeCategoriesOfAddons)
{
    const AddonList a = makeAddons({
        { QStringLiteral("Grammar"), 1, QStringLiteral("English") },
        { QStringLiteral("Atoms"), 1, QStringLiteral("Chemistry") },
        { QStringLiteral("Algebra"), 1, QStringLiteral("maths") },
        { QStringLiteral("Bonds"), 1, QStringLiteral(" Chemistry") },
        { QStringLiteral("Radar"), 0, QString() },
    });
    // 21 = 20 built in + 1 aptitude add-on; 8 = 4 built in + 4 knowledge add-ons.
    const TestTable t = tableFor(a, 21, 8);
    const TestLists lists = BuildTestLists(t.TestNames, 21, 8, a);
    EXPECT_EQ(lists.KnowledgeCategories,
        (QStringList { QStringLiteral("Maths"), QStringLiteral("Physics and technology"), QStringLiteral("English"),
            QStringLiteral("Alvestra special modules"), QStringLiteral("Chemistry"), QStringLiteral(" Chemistry") }))
        << "a case-only variant of a fixed name makes no category; a leading blank does";
    // Maths holds the two built-in tests only: the "maths" add-on is listed nowhere.
    EXPECT_EQ(lists.KnowledgeCategoryCounts, (std::vector<int16> { 2, 1, 1, 1, 2, 0 }));
    // A category starts at the sum of the counts before it: 2+1+1+1 = 5 for Chemistry.
    EXPECT_EQ(lists.categoryStart(4), 5);
    // Chemistry holds Atoms and Bonds (blanks removed before comparing), sorted.
    EXPECT_EQ(t.TestNames[21 + lists.KnowledgeTestOrder[5]], QStringLiteral("Atoms"));
    EXPECT_EQ(t.TestNames[21 + lists.KnowledgeTestOrder[6]], QStringLiteral("Bonds"));
    // The aptitude add-on is sorted in by name.
    const auto& order = lists.AptitudeTestOrder;
    // Only its presence is checked, not its position.
    EXPECT_NE(std::find(order.begin(), order.end(), 20), order.end());
}

TEST(TestLists, SortIgnoresCaseAndDuplicatesTakeTheFirstId)
{
    QStringList texts = { QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c"), QStringLiteral("a") };
    // "A" and "a" tie, so either may come first and only their lowercase forms are compared.
    SortStringsNoCase(texts);
    EXPECT_EQ(texts[0].toLower(), QStringLiteral("a"));
    EXPECT_EQ(texts[1].toLower(), QStringLiteral("a"));
    EXPECT_EQ(texts[3], QStringLiteral("c"));

    const AddonList a = makeAddons({ { QStringLiteral("a/b/q TEST"), 0, QString() } });
    const TestTable t = tableFor(a, 21, 4);
    const TestLists lists = BuildTestLists(t.TestNames, 21, 4, a);
    EXPECT_EQ(lists.AptitudeTestOrder[0], 0);
    // The add-on's name differs from built-in id 0's name only in case, so both sorted entries
    // resolve to id 0.
    EXPECT_EQ(lists.AptitudeTestOrder[1], 0) << "names that differ only in case both take the first id";
}
