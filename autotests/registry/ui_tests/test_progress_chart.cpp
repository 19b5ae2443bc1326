#include "registry/ui/ChartInfoBox.h"
#include "registry/ui/ProgressChart.h"
#include "registry/ui/frmPopupMenus.h"

#include "chart_store_fixture.h"
#include "core/MainSettings.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>

#include <gtest/gtest.h>

using namespace cv;
using cv::test::ChartStore;

namespace {

// A page as the main window lays it out: a frame holding the chart picture at (1, 25),
// and the info box on the page beside the frame.
struct Page {
    QWidget page;
    QWidget* frame;
    ProgressChart* chart;
    ChartInfoBox* box;

    Page(ChartStore& s, QPoint framePos, QSize chartSize)
    {
        page.resize(1024, 768);
        frame = new QWidget(&page);
        frame->setGeometry(QRect(framePos, chartSize + QSize(2, 26)));
        chart = new ProgressChart(frame);
        chart->setGeometry(QRect(QPoint(1, 25), chartSize));
        box = new ChartInfoBox(&page);
        chart->setInfoBox(box, frame);
        chart->setResultStore(&s.store);
        chart->setTestTable(&s.names);
    }
};

// The main window's two charts.
Page preview(ChartStore& s) { return Page(s, {392, 352}, {519, 135}); }

// Chooses "Remove training run" (or nothing) and counts the menus opened.
struct MenuChoice {
    int opened = 0;
    bool remove = true;
    ProgressChart::MenuRunner runner()
    {
        return [this](QMenu*, const QPoint&) -> QAction* {
            ++opened;
            return remove ? popupMenus().mnuRemoveRun : nullptr;
        };
    }
};

// Keeps the program-wide chart settings as they were.
struct SettingsGuard {
    MainSettings saved = mainSettings();
    ~SettingsGuard() { mainSettings() = saved; }
};

void sendMouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button)
{
    QMouseEvent ev(type, at, w->mapToGlobal(at), button, type == QEvent::MouseMove ? Qt::NoButton : button,
        Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

QPointF at(const ChartPoint& p) { return QPointF(p.x, p.y); }

} // namespace

TEST(ProgressChart, RendersSeveralTestsWithLegendForReview)
{
    SettingsGuard guard;
    // The chart plots raw results whatever the smoothing of the test lists says.
    mainSettings().StatisticsSmoothing = 1;
    mainSettings().StatisticsSmoothingFactor = 0.3f;

    ChartStore s;
    const QString plan = QStringLiteral("PLAN7");
    const float a[] = {35, 48, 52, 61, 58, 70, 77, 74, 83, 88};
    const float b[] = {60, 55, 72, 80, 79, 91};
    const float c[] = {20, 35, 45};
    for (int i = 0; i < 10; ++i)
        s.book(0, a[i], i * 90, plan, int16(300 + i * 10));
    for (int i = 0; i < 6; ++i)
        s.book(7, b[i], 40 + i * 150, plan);
    for (int i = 0; i < 3; ++i)
        s.book(12, c[i], 500 + i * 200, plan);
    s.book(12, 99, 900); // outside the plan: not drawn

    for (int16 axis : {int16(0), int16(1)}) {
        SCOPED_TRACE(axis);
        mainSettings().StatisticsHorAxis = axis;
        Page p(s, {40, 368}, {654, 199});
        p.chart->DrawStatisticsChart({0, 7, 12, 19}, plan, true);
        const ChartLayout& l = p.chart->layout();
        ASSERT_EQ(l.points.size(), 19u);
        const QImage& img = p.chart->image();
        EXPECT_EQ(img.size(), QSize(654, 199));
        EXPECT_EQ(img.pixelColor(2, 2), QColor(196, 218, 250));

        for (const ChartPoint& pt : l.points) {
            const int16 id = std::vector<int16>{0, 7, 12, 19}[std::size_t(pt.test)];
            const double raw = s.store.StatRunResult(id, pt.run);
            EXPECT_NEAR(pt.y, 25 + (1 - raw / 100) * (l.bottom - 25), 1e-3);
            const ChartRgb c = ChartTestColour(pt.test);
            EXPECT_EQ(img.pixelColor(qRound(pt.x), qRound(pt.y)), QColor(c.red, c.green, c.blue));
        }
        const QString name = axis == 1 ? QStringLiteral("progress_chart_plan_by_date.png")
                                       : QStringLiteral("progress_chart_plan_even.png");
        EXPECT_TRUE(img.save(QDir(cv::test::shotsDir()).filePath(name)));
    }
}

TEST(ProgressChart, HoverShowsThePointsRunAndHidesAwayFromPoints)
{
    ChartStore s;
    for (int i = 0; i < 5; ++i)
        s.book(0, 50.0f + i * 10, i, QString(), int16(120 + 60 * i));
    Page p = preview(s);
    p.chart->DrawStatisticsChart({0}, QString(), false);
    const ChartPoint third = p.chart->layout().points[2];

    sendMouse(p.chart, QEvent::MouseMove, at(third) + QPointF(1, -1), Qt::NoButton);
    ASSERT_TRUE(p.box->isVisibleTo(&p.page));
    ASSERT_EQ(p.box->lines().size(), 5);
    EXPECT_EQ(p.box->lines()[1], QStringLiteral(" run 3 of 5"));
    EXPECT_EQ(p.box->lines()[3], QStringLiteral(" duration: 4 min. "));
    EXPECT_EQ(p.chart->ChartSelectedPoint(), 2);
    // Beside the pointer in page coordinates: right of it (401 + X) and, this low in
    // the preview, above it (297 + Y).
    EXPECT_EQ(p.box->pos(), QPoint(qRound(401 + third.x + 1), qRound(297 + third.y - 1)));
    EXPECT_TRUE(p.page.grab(QRect(380, 330, 545, 190))
                    .save(QDir(cv::test::shotsDir()).filePath(QStringLiteral("progress_chart_hover.png"))));

    sendMouse(p.chart, QEvent::MouseMove, QPointF(5, 5), Qt::NoButton);
    EXPECT_FALSE(p.box->isVisibleTo(&p.page));
}

TEST(ProgressChart, RemovingFromThePlanChartRemovesThatRunOfThatTest)
{
    ChartStore s;
    const QString p1 = QStringLiteral("P1");
    s.book(0, 10, 0, p1);
    s.book(3, 20, 1);
    s.book(3, 30, 2, p1);
    s.book(3, 40, 3);
    s.book(3, 50, 4, p1); // run 3 of test 3, its second plan point
    s.book(3, 60, 5, p1);
    const int32 secondsBefore = s.store.StatTotalSeconds(3);

    Page p(s, {40, 368}, {654, 199});
    MenuChoice menu;
    p.chart->setMenuRunner(menu.runner());
    QSignalSpy removed(p.chart, &ProgressChart::runRemoved);
    p.chart->DrawStatisticsChart({0, 3}, p1, true);
    ASSERT_EQ(p.chart->layout().points.size(), 4u);
    const ChartPoint target = p.chart->layout().points[2];
    ASSERT_EQ(target.run, 3);

    // What the box showed for the point is what goes.
    sendMouse(p.chart, QEvent::MouseMove, at(target), Qt::NoButton);
    ASSERT_TRUE(p.box->isVisibleTo(&p.page));
    EXPECT_EQ(p.box->lines()[1], QStringLiteral(" run 2 of 3"));
    EXPECT_EQ(p.box->lines()[4], QStringLiteral(" result: 50 %"));

    // A left click does nothing; a right click opens the menu once and removes.
    sendMouse(p.chart, QEvent::MouseButtonPress, at(target), Qt::LeftButton);
    EXPECT_EQ(menu.opened, 0);
    sendMouse(p.chart, QEvent::MouseButtonPress, at(target), Qt::RightButton);
    EXPECT_EQ(menu.opened, 1);

    EXPECT_EQ(s.results(3), (std::vector<float>{20, 30, 40, 60}));
    EXPECT_EQ(s.results(0), (std::vector<float>{10}));
    EXPECT_EQ(s.store.StatTotalSeconds(3), secondsBefore - 60);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<int16>(), 3);
    EXPECT_EQ(removed.at(0).at(1).value<int16>(), 3);
    EXPECT_FALSE(p.box->isVisibleTo(&p.page));
    EXPECT_EQ(p.chart->layout().points.size(), 3u);
    EXPECT_EQ(p.chart->ChartPlanID(), p1);

    // The removal reached the file.
    ResultStore reloaded;
    reloaded.setFolder(s.dir.path());
    reloaded.setTestCount(20);
    reloaded.LoadStatistics();
    EXPECT_EQ(reloaded.StatRunCount(3), 4);

    // Away from every point a right click opens nothing.
    sendMouse(p.chart, QEvent::MouseButtonPress, QPointF(3, 3), Qt::RightButton);
    EXPECT_EQ(menu.opened, 1);
}

TEST(ProgressChart, EachPictureActsOnlyOnItsOwnPoints)
{
    ChartStore s;
    const QString p1 = QStringLiteral("P1");
    for (int i = 0; i < 4; ++i)
        s.book(0, 20.0f + 20 * i, i, i % 2 ? p1 : QString());
    s.book(5, 90, 10, p1);

    Page a = preview(s);
    Page b(s, {40, 368}, {654, 199});
    MenuChoice menu;
    a.chart->setMenuRunner(menu.runner());
    b.chart->setMenuRunner(menu.runner());
    a.chart->DrawStatisticsChart({0}, QString(), false);
    b.chart->DrawStatisticsChart({5, 0}, p1, true); // drawn last
    EXPECT_EQ(ChartPicture(), b.chart);

    // The preview's last point is test 0's run 3 (80 %); on the plan chart the same
    // spot holds nothing, so only the preview's own table can explain a hit.
    const ChartPoint last = a.chart->layout().points[3];
    sendMouse(a.chart, QEvent::MouseMove, at(last), Qt::NoButton);
    ASSERT_TRUE(a.box->isVisibleTo(&a.page));
    EXPECT_EQ(a.box->lines()[1], QStringLiteral(" run 4 of 4"));
    EXPECT_EQ(a.box->lines()[4], QStringLiteral(" result: 80 %"));
    EXPECT_FALSE(b.box->isVisibleTo(&b.page));

    // Removing run 1 through the preview: the plan chart, which shows test 0's runs 1
    // and 3, is drawn again at once and no longer offers the shifted run.
    sendMouse(a.chart, QEvent::MouseButtonPress, at(a.chart->layout().points[1]), Qt::RightButton);
    EXPECT_EQ(s.results(0), (std::vector<float>{20, 60, 80}));
    EXPECT_EQ(a.chart->layout().points.size(), 3u);
    ASSERT_EQ(b.chart->layout().points.size(), 2u); // test 5's run and test 0's run 2 (was 3)
    EXPECT_EQ(b.chart->layout().points[1].run, 2);
    // The picture that removed the run was drawn again and is now the chart drawn last;
    // bringing the other one up to date does not change that.
    EXPECT_EQ(ChartPicture(), a.chart);
}

TEST(ProgressChart, ThePopupMenuOffersRemoveTrainingRun)
{
    EXPECT_EQ(popupMenus().mnuRemoveRun->text(), QStringLiteral("Remove training run"));
    EXPECT_FALSE(popupMenus().isVisible());

    ChartStore s;
    s.book(0, 40, 0);
    s.book(0, 60, 1);
    Page p = preview(s);
    p.page.show();
    p.chart->DrawStatisticsChart({0}, QString(), false);
    const ChartPoint first = p.chart->layout().points[0];

    // Through the real menu: Escape closes it without a change, Return on the item removes.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QTimer::singleShot(0, [key] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            if (key == Qt::Key_Return)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, key);
        });
        sendMouse(p.chart, QEvent::MouseButtonPress, at(first), Qt::RightButton);
    }
    EXPECT_EQ(s.results(0), (std::vector<float>{60}));
}

TEST(ProgressChart, ClearKeepsTheArgumentsAndEmptyListsDrawNothing)
{
    ChartStore s;
    s.book(2, 70, 0);
    Page p = preview(s);
    p.chart->DrawStatisticsChart({2}, QString(), false);
    const QImage drawn = p.chart->image();

    p.chart->DrawStatisticsChart({}, QString(), true); // nothing at all, not even a clear
    EXPECT_EQ(p.chart->image(), drawn);
    EXPECT_EQ(p.chart->ChartTests(), std::vector<int16>{2});

    p.chart->ClearStatisticsChart();
    EXPECT_TRUE(p.chart->layout().points.empty());
    EXPECT_EQ(p.chart->image().pixelColor(40, 25), QColor(196, 218, 250));
    sendMouse(p.chart, QEvent::MouseMove, QPointF(40, 25 + 0.3 * 77), Qt::NoButton);
    EXPECT_FALSE(p.box->isVisibleTo(&p.page));

    p.chart->redraw();
    EXPECT_EQ(p.chart->image(), drawn);
}

// A store read from disk may hold a total at either end of its range: removing a run
// through the chart's menu keeps the total there rather than wrapping it round.
TEST(ProgressChart, RemovingARunKeepsTheTotalSecondsInRange)
{
    constexpr int32 lowest = std::numeric_limits<int32>::min();
    constexpr int32 highest = std::numeric_limits<int32>::max();
    const struct {
        const char* totalHex; // little-endian, as the file holds it
        const char* durationHex;
        int32 expected;
    } cases[] = {
        { "00000080", "0001", lowest }, // -2147483648, a run of 256 s
        { "ffffff7f", "00ff", highest }, // 2147483647, a run of -256 s
    };
    for (const auto& c : cases) {
        ChartStore s;
        // One test slot, one run slot: header, reserved text, total, run count 1, empty time,
        // duration, result 0, empty plan id.
        const QByteArray file = QByteArray::fromHex(QByteArray("00000000000000000000") + "0000" + c.totalHex
            + "0100" + "0000" + c.durationHex + "00000000" + "0000");
        ASSERT_EQ(file.size(), 28);
        cv::test::writeAll(s.store.filePath(), file);
        ASSERT_EQ(s.store.LoadStatistics().kind, StoreLoadStatus::Loaded);
        ASSERT_EQ(s.store.StatRunCount(0), 1);

        Page p = preview(s);
        p.page.show();
        p.chart->DrawStatisticsChart({0}, QString(), false);
        ASSERT_EQ(p.chart->layout().points.size(), 1u);
        const ChartPoint point = p.chart->layout().points[0];
        QTimer::singleShot(0, [] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        QTest::mouseClick(p.chart, Qt::RightButton, {}, QPoint(qRound(point.x), qRound(point.y)));

        EXPECT_EQ(s.store.StatRunCount(0), 0) << c.totalHex;
        EXPECT_EQ(s.store.StatTotalSeconds(0), c.expected) << c.totalHex;
        ResultStore reloaded;
        reloaded.setFolder(s.dir.path());
        reloaded.setTestCount(20);
        reloaded.LoadStatistics();
        EXPECT_EQ(reloaded.StatRunCount(0), 0) << c.totalHex;
        EXPECT_EQ(reloaded.StatTotalSeconds(0), c.expected) << c.totalHex;
    }
}
