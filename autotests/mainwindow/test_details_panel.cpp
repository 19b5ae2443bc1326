// The test pages of the main window with a result store behind them: result figures,
// selection, details panel and chart preview, removal of a run, refresh after a
// booking, the start buttons and the review screenshots of both pages.
#include "MessageBoxCapture.h"
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/TestLists.h"
#include "core/ui/ButtonDispatcher.h"
#include "core/ui/StartupWindows.h"
#include "mainwindow/DetailsPanel.h"
#include "mainwindow/TestListPages.h"
#include "mainwindow/TestScreenshots.h"
#include "mainwindow/frmMenu.h"
#include "registry/ResultStore.h"
#include "registry/TestDescriptions.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"
#include "registry/TimeStamps.h"
#include "registry/ui/ChartInfoBox.h"
#include "registry/ui/ProgressChart.h"
#include "registry/ui/frmPopupMenus.h"
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Reads the colour the label paints its text with, which is where the pages put a result's colour.
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

struct Pages : ::testing::Test {
    QTemporaryDir dir;
    // Fixed start time. book() moves it forward an hour before each run, so every run gets its own
    // timestamp.
    FixedTimeSource clock { QDateTime(QDate(2026, 3, 5), QTime(8, 0)) };
    QStringList notices;
    QList<int16> helpPages;

    void SetUp() override
    {
        // The pages read these global objects, so each one is reset and none of a previous test's
        // state leaks in.
        program() = ProgramState();
        mainSettings() = MainSettings();
        // The order of the current tests decides the order of the aptitude list, so 17 comes
        // first.
        mainSettings().setCurrentTests({ 17, 12, 14, 7, 8, 11, 13, 19 });
        // Only used once StatisticsSmoothing is switched on later in ListsAndResultFigures.
        mainSettings().StatisticsSmoothingFactor = 0.5f;
        // The aptitude page, so it is the visible one right after install().
        mainSettings().SelectedTab = 1;
        addons() = AddonList();
        clearTestScreenshots();
        setTables();

        ResultStore& store = resultStore();
        store.setFolder(dir.path());
        // Sized to the built-in test count. Tests that add add-ons resize it themselves.
        store.setTestCount(program().TestCount);
        store.setTimeSource(&clock);
        store.ResetStatistics();
        book(7, 600, 60);
        book(7, 600, 75);
        book(7, 600, 96);
        // The shown time is the total of the runs: 3725 + 0 + 0 seconds shows as 01:02:05.
        book(12, 3725, 40); // mean 73, smoothed 80
        book(12, 0, 80);
        book(12, 0, 100);
        book(17, 59, 84);
    }
    void TearDown() override
    {
        // The store keeps a pointer to clock, which goes away with the fixture. The hook set by
        // the pages would outlive the menu.
        resultStore().setTimeSource(nullptr);
        testRunner().hooks.UpdateTestDetails = nullptr;
    }
    void setTables()
    {
        // Rebuilds names, descriptions and both lists from addons(), so add-on tests show up. It
        // has to be called again whenever addons() changes.
        testTable().InitTestNames(addons(), program().TestCount, program().KnowledgeTestCount);
        testTable().InitTestDescriptions(addons());
        testLists() = BuildTestLists(testTable().TestNames, program().TestCount, program().KnowledgeTestCount, addons());
    }
    void book(int16 id, int16 seconds, float result)
    {
        clock.set(clock.currentDateTime().addSecs(3600));
        resultStore().AddTestResult(id, seconds, result);
    }
    TestListPages* install(frmMenu& menu)
    {
        menu.setEnabled(true); // the start-up enables it once the title screen has gone
        TestListPages* pages = installTestListPages(menu);
        // Notices and help-page jumps land in these lists instead of opening a box or the help
        // view.
        pages->services.notice = [this](const QString& text) { notices << text; };
        pages->services.jumpToText = [this](int16 page) { helpPages << page; };
        return pages;
    }
    void shoot(frmMenu& menu, const QString& name)
    {
        // Screenshots go to the shared shots folder under the given file name.
        const QString path = QDir(test::shotsDir()).filePath(name);
        EXPECT_TRUE(menu.grab().save(path)) << path.toStdString();
    }
};

} // namespace

TEST_F(Pages, ListsAndResultFigures)
{
    frmMenu menu;
    TestListPages* pages = install(menu);
    ASSERT_FALSE(menu.page(1)->isHidden());

    // The pages lay out links, percentage and time labels at fixed positions, and these rectangles
    // pin that layout.
    EXPECT_EQ(pages->lblTestLink[0][17]->geometry(), QRect(40, 103, 200, 17)) << "Character Memory Test first";
    EXPECT_EQ(pages->lblTestLink[0][17]->text(), QStringLiteral("Character Memory Test"));
    EXPECT_EQ(pages->lblTestProzent[17]->geometry(), QRect(216, 103, 65, 17));
    EXPECT_EQ(pages->lblTestZeit[17]->geometry(), QRect(280, 103, 57, 17));
    EXPECT_EQ(pages->lblTestsTitle[1]->geometry().topLeft(), QPoint(40, 291));
    EXPECT_EQ(pages->lblTestLink[1][1]->geometry(), QRect(40, 103, 297, 17));
    EXPECT_TRUE(pages->lblTestLink[1][3]->isHidden()) << "the external program never shows";
    for (int list = 0; list < 2; ++list) {
        EXPECT_TRUE(pages->cmdScrollDown[list]->isHidden());
        EXPECT_TRUE(pages->cmdScrollUp[list]->isHidden());
    }
    EXPECT_FALSE(pages->picFrameDescription[0]->lblSelectATest->isHidden());

    struct Figure {
        int id;
        const char* percent;
        QColor colour;
        const char* time;
    };
    // Each figure is worked from the booked runs. Test 7: (60+75+96)/3 = 77 %, with 3 × 600 s =
    // 30:00. Test 17: one run, 84 % and 00:59. Test 0 has no runs, so it shows 0 % and 00:00.
    const Figure mean[] = { { 0, "0 %", QColor(255, 0, 0), "00:00" }, { 7, "77 %", QColor(166, 217, 0), "30:00" },
        { 12, "73 %", QColor(207, 208, 0), "01:02:05" }, { 17, "84 %", QColor(125, 226, 0), "00:59" } };
    for (const Figure& f : mean) {
        EXPECT_EQ(pages->lblTestProzent[f.id]->text(), QString::fromLatin1(f.percent)) << f.id;
        EXPECT_EQ(textColour(pages->lblTestProzent[f.id]), f.colour) << f.id;
        EXPECT_EQ(pages->lblTestZeit[f.id]->text(), QString::fromLatin1(f.time)) << f.id;
    }

    // The options dialog switches to smoothing; opening the page again shows it.
    mainSettings().StatisticsSmoothing = 1;
    // Leaving the page and opening it again reloads the figures with the new setting.
    menu.imgTab_Click(4);
    menu.imgTab_Click(1);
    // With factor 0.5 the runs 40, 80, 100 give 80, where the plain mean was 73.
    EXPECT_EQ(pages->lblTestProzent[12]->text(), QStringLiteral("80 %"));
    EXPECT_EQ(textColour(pages->lblTestProzent[12]), QColor(125, 226, 0));
    EXPECT_EQ(pages->lblTestProzent[17]->text(), QStringLiteral("84 %")) << "one run is its own result";
}

TEST_F(Pages, SelectionFillsTheDetailsAndRemovalRenumbersThePoints)
{
    frmMenu menu;
    menu.show();
    TestListPages* pages = install(menu);
    DetailsPanel* panel = pages->picFrameDescription[0];
    ProgressChart* chart = pages->picFrameStatistics1->picStatistics1;

    // A click on the time label acts on the link.
    QTest::mouseClick(pages->lblTestZeit[7], Qt::LeftButton);
    EXPECT_EQ(program().SelectedTest, 7);
    EXPECT_EQ(program().SelectedTestType, 0);
    const int linkTop = pages->lblTestLink[0][7]->y();
    // The selection bar surrounds the link, starting 2 pixels above it.
    EXPECT_EQ(pages->shpTestSelection[0]->geometry(), QRect(32, linkTop - 2, 313, 21));
    EXPECT_TRUE(pages->shpTestSelection[0]->isVisible());
    EXPECT_EQ(panel->lblTextDescription->text(), QStringLiteral("Description   Optical Perception Test"));
    EXPECT_EQ(panel->txtDescription->toPlainText(), testTable().TestDescriptions[7]);
    EXPECT_TRUE(panel->txtDescription->isVisible());
    EXPECT_FALSE(panel->imgDescription->pixmap().isNull());
    EXPECT_TRUE(panel->lblSelectATest->isHidden());
    // The chart shows only the selected test, one point per run.
    ASSERT_EQ(chart->ChartTests(), std::vector<int16>({ 7 }));
    ASSERT_EQ(chart->layout().points.size(), 3u);

    // Pointing at the third point names it run 3 of 3.
    ChartInfoBox* box = pages->picFrameStatistics1->picStatistics1Popup;
    const ChartPoint third = chart->layout().points[2];
    chart->ShowChartPointInfo(third.x, third.y);
    EXPECT_TRUE(box->lines().join(QLatin1Char('|')).contains(QStringLiteral("run 3 of 3")));

    // Removing the second run: the third point becomes run 2 of 2, the figures follow.
    chart->setMenuRunner([](QMenu*, const QPoint&) { return popupMenus().mnuRemoveRun; });
    const ChartPoint second = chart->layout().points[1];
    // A click with that menu on the second point removes the run stored there.
    chart->FindChartPoint(second.x, second.y, QPoint());
    EXPECT_EQ(resultStore().StatRunCount(7), 2);
    ASSERT_EQ(chart->layout().points.size(), 2u);
    const ChartPoint moved = chart->layout().points[1];
    // The run index counts from 0, so run 1 is shown as "run 2 of 2".
    EXPECT_EQ(moved.run, 1);
    chart->ShowChartPointInfo(moved.x, moved.y);
    EXPECT_TRUE(box->lines().join(QLatin1Char('|')).contains(QStringLiteral("run 2 of 2")));
    // The runs left are 60 and 96, giving 78 %, and the time is 2 × 600 s = 20:00.
    EXPECT_EQ(pages->lblTestProzent[7]->text(), QStringLiteral("78 %"));
    EXPECT_EQ(pages->lblTestZeit[7]->text(), QStringLiteral("20:00"));
    shoot(menu, QStringLiteral("test_list_aptitude_page.png"));

    // A knowledge selection draws no chart; the preview keeps test 7.
    menu.imgTab_Click(4);
    QTest::mouseClick(pages->lblTestLink[1][2], Qt::LeftButton);
    EXPECT_EQ(program().SelectedTest, 2) << "the knowledge index, not the test id";
    EXPECT_EQ(program().SelectedTestType, 1);
    EXPECT_EQ(pages->picFrameDescription[1]->lblTextDescription->text(),
        QStringLiteral("Description   Gears Problems"));
    // The chart preview does not change for a knowledge selection.
    EXPECT_EQ(chart->ChartTests(), std::vector<int16>({ 7 }));
    shoot(menu, QStringLiteral("test_list_knowledge_page.png"));

    // The aptitude tab selects its last test again.
    menu.imgTab_Click(1);
    EXPECT_EQ(program().SelectedTest, 7);
    EXPECT_EQ(program().SelectedTestType, 0);
}

TEST_F(Pages, BookedRunRefreshesTheVisiblePage)
{
    frmMenu menu;
    TestListPages* pages = install(menu);
    // install() sets the hook the test runner calls after a run is booked.
    ASSERT_TRUE(testRunner().hooks.UpdateTestDetails);
    pages->lblTestLink_Click(0, 17);
    ProgressChart* chart = pages->picFrameStatistics1->picStatistics1;
    EXPECT_EQ(chart->layout().points.size(), 1u);

    book(17, 61, 100);
    testRunner().hooks.UpdateTestDetails();
    // The runs 84 and 100 give 92 %, and 59 + 61 = 120 s shows as 02:00.
    EXPECT_EQ(pages->lblTestProzent[17]->text(), QStringLiteral("92 %"));
    EXPECT_EQ(pages->lblTestZeit[17]->text(), QStringLiteral("02:00"));
    EXPECT_EQ(chart->layout().points.size(), 2u);

    // On another page nothing is touched until the aptitude page opens again.
    menu.imgTab_Click(0);
    book(17, 0, 0);
    testRunner().hooks.UpdateTestDetails();
    EXPECT_EQ(pages->lblTestProzent[17]->text(), QStringLiteral("92 %"));
    EXPECT_EQ(chart->layout().points.size(), 2u);
    menu.imgTab_Click(1);
    // On reopening, the runs 84, 100, 0 average 61.3, shown as 61 %.
    EXPECT_EQ(pages->lblTestProzent[17]->text(), QStringLiteral("61 %"));
}

TEST_F(Pages, ThePagesOwnNoticesAreInformationBoxesOfTheMainWindow)
{
    frmMenu menu;
    menu.setEnabled(true);
    // No services are redirected here, so the notices come up as real message boxes.
    TestListPages* pages = installTestListPages(menu); // with the pages' own boxes
    // An aptitude test selected; the knowledge page's buttons find nothing of theirs.
    pages->lblTestLink_Click(0, 3);
    menu.imgTab_Click(4);
    for (int16 id : { 6, 24 }) {
        SCOPED_TRACE(id);
        // Runs the dispatch and records the box it opens: icon, title, text and buttons.
        const test::SeenBox box = test::captureMessageBox([id] { buttonDispatcher().dispatch(id); });
        ASSERT_TRUE(box.shown);
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(box.title, applicationTitle());
        EXPECT_EQ(box.text,
            id == 6 ? QStringLiteral("Please first select the test you want to run!")
                    : QStringLiteral("No test selected."));
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // After the modal boxes the main window is still enabled.
    EXPECT_TRUE(menu.isEnabled());
}

TEST_F(Pages, StartButtonsActOnTheirOwnList)
{
    frmMenu menu;
    TestListPages* pages = install(menu);

    // Run test on the knowledge page with an aptitude selection starts nothing.
    pages->lblTestLink_Click(0, 3);
    menu.imgTab_Click(4);
    // These two buttons look for a knowledge selection, and the only selection is the aptitude
    // test 3.
    buttonDispatcher().dispatch(6);
    buttonDispatcher().dispatch(24);
    EXPECT_EQ(notices, QStringList({ QStringLiteral("Please first select the test you want to run!"),
                           QStringLiteral("No test selected.") }));
    EXPECT_TRUE(helpPages.isEmpty());
    EXPECT_TRUE(menu.isEnabled());

    // On its own page: the family of test 3 is not built in, so the run ends at once and
    // the main window stays usable.
    menu.imgTab_Click(1);
    notices.clear();
    // Test 3's family is not built in, so the run ends without a notice and no test stays marked
    // as running.
    buttonDispatcher().dispatch(4);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_FALSE(program().flags.TestRunning);

    pages->lblTestLink_Click(0, 7);
    buttonDispatcher().dispatch(5);
    // Test 7's help page, the same one helpPageForTest(0, 7) gives in the help tests.
    EXPECT_EQ(helpPages, QList<int16>({ 1013 }));
}

TEST_F(Pages, AddonsScrollAndShowTheirPicture)
{
    // Three aptitude add-ons, the first with a picture beside its program.
    for (int a = 0; a < 3; ++a) {
        const QString path = dir.filePath(QStringLiteral("addon%1.exe").arg(a));
        addons().UpgradePaths << path;
        addons().UpgradeTitles << QStringLiteral("Zz Addon %1").arg(a);
        addons().UpgradeDescriptions << QStringLiteral("<b>Plain</b> add-on text");
        addons().UpgradeTypes.push_back(0);
        addons().UpgradeSections << QString();
        // Three aptitude add-ons become tests 20 to 22, which brings TestCount up to 23.
        addons().UpgradeTestIDs.push_back(int16(20 + a));
    }
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 30));
    // The picture sits beside addon0.exe under the same base name, and selecting test 20 shows it.
    ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("addon0.bmp")), "BMP"));
    program().TestCount = 23;
    setTables();
    resultStore().setTestCount(23);
    resultStore().ResetStatistics();

    frmMenu menu;
    TestListPages* pages = install(menu);
    ASSERT_EQ(pages->lblTestLink[0].size(), 23u);
    // Link 22 lies below the visible part of the list, so it is hidden and scrolling up becomes
    // possible.
    EXPECT_EQ(pages->lblTestLink[0][22]->y(), 598);
    EXPECT_TRUE(pages->lblTestLink[0][22]->isHidden());
    EXPECT_TRUE(pages->lblTestZeit[22]->isHidden());
    EXPECT_FALSE(pages->cmdScrollUp[0]->isHidden());
    EXPECT_TRUE(pages->cmdScrollUp[0]->isEnabled());
    EXPECT_FALSE(pages->cmdScrollDown[0]->isEnabled());
    EXPECT_FALSE(pages->cmdScrollDown[0]->isHidden()) << "both show, the disabled one included";
    EXPECT_EQ(pages->lblTestLink[1][0]->y(), 123) << "knowledge positions are knowledge indexes";

    pages->lblTestLink_Click(0, 20);
    const QImage shown = pages->picFrameDescription[0]->imgDescription->pixmap().toImage();
    EXPECT_EQ(shown.size(), QSize(200, 150));
    EXPECT_EQ(shown.pixelColor(100, 75), QColor(10, 120, 30));
    EXPECT_EQ(pages->picFrameDescription[0]->txtDescription->toPlainText(),
        QStringLiteral("<b>Plain</b> add-on text")) << "outside text stays plain";

    QTest::mouseClick(pages->cmdScrollUp[0], Qt::LeftButton);
    // One click shifts the list by 27 pixels, so link 22 goes from 598 to 571 and comes into view.
    EXPECT_EQ(pages->model.AptitudeListOffset, -27);
    EXPECT_EQ(pages->lblTestLink[0][22]->y(), 571);
    EXPECT_FALSE(pages->lblTestLink[0][22]->isHidden());
    // The list title scrolls out of view along with the top of the list.
    EXPECT_TRUE(pages->lblTestsTitle[0]->isHidden());
    EXPECT_TRUE(pages->cmdScrollDown[0]->isEnabled());
    EXPECT_EQ(pages->shpTestSelection[0]->y(), pages->lblTestLink[0][20]->y() - 2) << "the bar follows its link";
}

TEST(TestDescriptions, FullTextsBeginWithTheTableSentence)
{
    const auto& tests = builtInTests();
    // 24 built-in tests. Each of the first 23 has a full text that begins with its table sentence
    // and is more than 40 characters longer than it.
    ASSERT_EQ(tests.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const QString full = fullTestDescription(i);
        const QString first = QString::fromUtf8(tests[std::size_t(i)].description);
        EXPECT_TRUE(full.startsWith(first)) << i;
        if (i < 23) {
            EXPECT_GT(full.size(), first.size() + 40) << i;
        }
    }
    EXPECT_EQ(fullTestDescription(23), QString::fromUtf8(tests[23].description))
        << "the external knowledge program's one sentence is its whole description";
    EXPECT_TRUE(fullTestDescription(24).isEmpty());
    // Indexes outside 0 to 23 give an empty text.
    EXPECT_TRUE(fullTestDescription(-1).isEmpty());
}
