// The help contents table and the pages its entries and the tests' descriptions open.
#include "mainwindow/HelpContents.h"
#include "mainwindow/HelpPages.h"
#include "mainwindow/HelpView.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The help pages are read from the built program's folder, not from the source tree.
QString helpDir() { return test::programDir() + QStringLiteral("/help"); }

// Linear search that returns the first entry with the title, or -1. A later entry with the same
// title would never be found.
int indexOf(const QString& title)
{
    const QList<ContentsEntry>& table = ContentsTable();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).Title == title)
            return i;
    }
    return -1;
}

} // namespace

TEST(HelpContents, TableHas73EntriesOfWhich52AreListed)
{
    const QList<ContentsEntry>& table = ContentsTable();
    // 73 entries, of which 52 are listed. A listed entry always has a title and a level of at most
    // 2.
    ASSERT_EQ(table.size(), 73);
    int listed = 0;
    for (const ContentsEntry& e : table) {
        if (e.Shown) {
            ++listed;
            EXPECT_FALSE(e.Title.isEmpty());
            EXPECT_LE(e.Level, 2) << e.Title.toStdString();
        }
    }
    EXPECT_EQ(listed, 52);
    EXPECT_EQ(table.first().Title, QStringLiteral("Welcome!"));
    EXPECT_EQ(table.first().Page, 1000);
    EXPECT_EQ(table.last().Title, QStringLiteral("Training Plan"));
    EXPECT_EQ(table.last().Page, 1072);
    EXPECT_EQ(table.at(71).Title, QStringLiteral("Corvana\u00AE Training Software"));

    // Listed titles are unique: opening an entry finds its page by its title.
    QStringList titles;
    for (const ContentsEntry& e : table) {
        if (e.Shown) {
            EXPECT_FALSE(titles.contains(e.Title)) << e.Title.toStdString();
            titles.append(e.Title);
        }
    }
}

TEST(HelpContents, UnlistedEntriesKeepTitleLevelAndPage)
{
    const QList<ContentsEntry>& table = ContentsTable();
    // Entries 33 to 40 are unlisted, level 3, with consecutive pages. For example, entry 35 has
    // page 1032 + 2 = 1034.
    for (int i = 33; i <= 40; ++i) {
        EXPECT_FALSE(table.at(i).Shown) << i;
        EXPECT_FALSE(table.at(i).Title.isEmpty()) << i;
        EXPECT_EQ(table.at(i).Level, 3) << i;
        EXPECT_EQ(table.at(i).Page, 1032 + (i - 33)) << i;
    }
    // These unlisted entries have no title but still keep a level and a page, as 56 and 62 show.
    for (int i : {41, 50, 51, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}) {
        EXPECT_FALSE(table.at(i).Shown) << i;
        EXPECT_TRUE(table.at(i).Title.isEmpty()) << i;
    }
    EXPECT_EQ(table.at(62).Level, 3);
    EXPECT_EQ(table.at(56).Level, 1);
    EXPECT_EQ(table.at(56).Page, 1056);
}

TEST(HelpContents, EntriesThatShareAPageAndOutOfOrderPages)
{
    // Each pair shares one page, and the first entry has the smaller level, so it sits above the
    // second in the tree.
    const struct {
        const char16_t* first;
        const char16_t* second;
        int page;
    } pairs[] = {
        {u"The DLR-Test", u"DLR-Test: General", 1001},
        {u"The Basic Occupation Res. (BU)", u"BU: General", 1004},
        {u"Memory Tests", u"Acoustical Memory Test", 1007},
        {u"Concentration and Alertness Levels", u"Triangle Test", 1012},
        {u"Spatial Awareness", u"Cube Rotation Test", 1019},
        {u"Psychomotricity / Multi-Tasking", u"MIC Test", 1025},
        {u"Maths", u"Mental Arithmetic", 1030},
        {u"The Company Qualification (FQ)", u"FQ: General", 1065},
        {u"Corvana\u00AE Training Software", u"Training Plan", 1072},
    };
    const QList<ContentsEntry>& table = ContentsTable();
    for (const auto& pair : pairs) {
        const int a = indexOf(QString::fromUtf16(pair.first));
        const int b = indexOf(QString::fromUtf16(pair.second));
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        EXPECT_EQ(table.at(a).Page, pair.page);
        EXPECT_EQ(table.at(b).Page, pair.page);
        EXPECT_LT(table.at(a).Level, table.at(b).Level);
    }
    // Pages that are out of sequence with their neighbours in the table.
    EXPECT_EQ(table.at(indexOf(QStringLiteral("Running Memory Span Test"))).Page, 1026);
    EXPECT_EQ(table.at(indexOf(QStringLiteral("Symbols Memory Test"))).Page, 1040);
    // Pages that belong to no entry.
    for (int page : {1002, 1005, 1006, 1011, 1018, 1024, 1029, 1064, 1071}) {
        for (const ContentsEntry& e : table)
            EXPECT_NE(e.Page, page);
    }
}

TEST(HelpContents, BuildingAgainGivesTheSameTable)
{
    // Building the table again must give the cached table field by field, so the build has no
    // hidden state.
    const QList<ContentsEntry> again = BuildContentsTable();
    const QList<ContentsEntry>& table = ContentsTable();
    ASSERT_EQ(again.size(), table.size());
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(again.at(i).Title, table.at(i).Title);
        EXPECT_EQ(again.at(i).Level, table.at(i).Level);
        EXPECT_EQ(again.at(i).Page, table.at(i).Page);
        EXPECT_EQ(again.at(i).Shown, table.at(i).Shown);
    }
}

TEST(HelpContents, DetailedDescriptionPagesOfTheTests)
{
    const struct {
        // Type 0 is an aptitude index and type 1 a knowledge index, each mapped to its detailed
        // help page.
        int type, index, page;
    } cases[] = {
        {0, 0, 1014}, {0, 1, 1007}, {0, 2, 1009}, {0, 3, 1021}, {0, 4, 1015}, {0, 5, 1022}, {0, 6, 1027},
        {0, 7, 1013}, {0, 8, 1026}, {0, 9, 1016}, {0, 10, 1028}, {0, 11, 1019}, {0, 12, 1012}, {0, 13, 1020},
        {0, 14, 1025}, {0, 15, 1017}, {0, 16, 1010}, {0, 17, 1008}, {0, 18, 1023}, {0, 19, 1040},
        {1, 0, 1030}, {1, 1, 1031}, {1, 2, 1053},
    };
    for (const auto& c : cases) {
        const std::optional<int> page = helpPageForTest(c.type, c.index);
        ASSERT_TRUE(page.has_value()) << c.type << "/" << c.index;
        EXPECT_EQ(*page, c.page) << c.type << "/" << c.index;
    }
    // No page for index -1, aptitude index 20 or more, knowledge index 3 or more, or type 2.
    for (const auto& none : {std::pair{0, -1}, {1, -1}, {0, 20}, {0, 25}, {1, 3}, {1, 4}, {2, 0}})
        EXPECT_FALSE(helpPageForTest(none.first, none.second).has_value()) << none.first << "/" << none.second;
}

// Every page a user can open (listed entries, the tests' descriptions, the plan's Help
// button) is in the built program folder and carries more than its heading; every page
// file parses without complaint and names only diagrams the program can draw.
TEST(HelpContents, EveryReachablePageHasContentInTheProgramFolder)
{
    // Gathers every page a user can reach: listed entries, the tests' description pages and the
    // training plan's Help page.
    QList<int> reachable;
    for (const ContentsEntry& e : ContentsTable()) {
        if (e.Shown)
            reachable.append(e.Page);
    }
    for (int type = 0; type <= 1; ++type) {
        // Indexes without a page give nullopt and are skipped, so 0 to 19 covers both types.
        for (int index = 0; index < 20; ++index) {
            if (const auto page = helpPageForTest(type, index))
                reachable.append(*page);
        }
    }
    reachable.append(TrainingPlanHelpPage);

    for (int page : reachable) {
        QFile file(helpPageFile(helpDir(), page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        QStringList errors;
        const HelpPage parsed = parseHelpPage(QString::fromUtf8(file.readAll()), &errors);
        // A heading and at least one more block, so no reachable page is just a title.
        ASSERT_GE(parsed.blocks.size(), 2) << page;
        EXPECT_EQ(parsed.blocks.first().kind, HelpBlockKind::Heading) << page;
    }

    // Every page file in the range must parse with no errors, start with a heading and name only
    // diagrams that isHelpDiagram accepts.
    for (int page = FirstHelpPage; page <= LastHelpPage; ++page) {
        QFile file(helpPageFile(helpDir(), page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        QStringList errors;
        const HelpPage parsed = parseHelpPage(QString::fromUtf8(file.readAll()), &errors);
        EXPECT_TRUE(errors.isEmpty()) << page << ": " << errors.join(QStringLiteral("; ")).toStdString();
        ASSERT_FALSE(parsed.blocks.isEmpty()) << page;
        EXPECT_EQ(parsed.blocks.first().kind, HelpBlockKind::Heading) << page;
        for (const HelpBlock& block : parsed.blocks) {
            if (block.kind == HelpBlockKind::Diagram)
                EXPECT_TRUE(isHelpDiagram(block.name)) << page << " " << block.name.toStdString();
        }
    }
}
