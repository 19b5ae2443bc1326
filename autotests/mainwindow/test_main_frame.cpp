/*
 * Tests the main window frame. They check computeFrameLayout's border strips and page rectangle
 * for a 1024x768 window. They also check frmMenu's tab strip, hover marks, seminar entries that
 * depend on add-ons, instructor and participant modes, and how real mouse input reaches the window
 * surface and the tab images. Menu tests run on reset global ProgramState, MainSettings and
 * AddonList, since frmMenu reads and writes them. Lambdas set on menu.hooks take the place of plan
 * loading and the other windows, counting calls or returning plain widgets.
 */
#include "core/Addons.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/frmMenu.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace cv;

TEST(FrameLayout, StripsAndPageAreaOfTheMainWindow)
{
    const FrameLayout f = computeFrameLayout(QSize(1024, 768), 100, 36, 0, 56);
    // The left strip covers x 55 and 56, so the top strip and the page start at 57. The page is
    // 968 wide, so it ends at 1024, one past the right strip at 1023. Its 632 rows from 101 cover
    // the bottom strip at 732.
    EXPECT_EQ(f.borderLeft, QRect(55, 100, 2, 633));
    EXPECT_EQ(f.borderRight, QRect(1023, 100, 1, 633));
    EXPECT_EQ(f.borderTop, QRect(57, 100, 966, 1));
    EXPECT_EQ(f.borderBottom, QRect(57, 732, 966, 1));
    EXPECT_EQ(f.page, QRect(57, 101, 968, 632)) << "one pixel beyond the right edge, covering the bottom strip";
    EXPECT_EQ(f.innerLeft, QLine(1, 0, 1, 633));
}

namespace {
struct MenuFixture : ::testing::Test {
    // Fresh globals for each test, so a SelectedTab, UpgradePaths entry or flag set in one test
    // does not leak into the next.
    void SetUp() override
    {
        program() = ProgramState();
        mainSettings() = MainSettings();
        addons() = AddonList();
    }
};
} // namespace

TEST_F(MenuFixture, TabStripOrderAndSwitching)
{
    // SelectedTab is set before the menu is built, and clicking tab 3 loads the plans once.
    mainSettings().SelectedTab = 3;
    int plansLoaded = 0;
    frmMenu menu;
    menu.hooks.loadTrainingPlans = [&] { ++plansLoaded; };
    menu.imgTab_Click(3);
    EXPECT_EQ(plansLoaded, 1);
    // The strip is not in index order: tabs 0, 1, 4 and 3 stack in 158-pixel steps, and tab 2 is
    // hidden here.
    EXPECT_EQ(menu.imgTab[0]->geometry(), QRect(0, 0, 56, 158));
    EXPECT_EQ(menu.imgTab[1]->y(), 158);
    EXPECT_EQ(menu.imgTab[4]->y(), 316);
    EXPECT_EQ(menu.imgTab[3]->y(), 474);
    EXPECT_TRUE(menu.imgTab[2]->isHidden());
    EXPECT_TRUE(menu.tabIsActive(3));
    EXPECT_FALSE(menu.picTab[3]->isHidden());
    for (int i : { 0, 1, 2, 4 })
        EXPECT_TRUE(menu.picTab[i]->isHidden()) << i;

    // Clicking the current tab again runs the whole switch, and empties the plan id.
    program().CurrentPlanID = QStringLiteral("P1");
    // Clicking the active tab again still loads the plans and clears CurrentPlanID.
    menu.imgTab_Click(3);
    EXPECT_EQ(plansLoaded, 2);
    EXPECT_TRUE(program().CurrentPlanID.isEmpty());

    menu.imgTab_Click(4);
    EXPECT_EQ(mainSettings().SelectedTab, 4);
    EXPECT_TRUE(menu.tabIsActive(4));
    EXPECT_FALSE(menu.tabIsActive(3));
    // Each tab page takes the page rectangle from the layout test above.
    EXPECT_EQ(menu.picTab[4]->geometry(), QRect(57, 101, 968, 632));
}

TEST_F(MenuFixture, HoverRules)
{
    frmMenu menu;
    menu.imgTab_Click(1);
    // The active tab shows no hover mark; the check below is that it stays merely active.
    menu.imgTab_MouseMove(1);
    EXPECT_TRUE(menu.tabIsActive(1)) << "the active tab never shows the hover picture";
    menu.imgTab_MouseMove(0);
    EXPECT_TRUE(menu.tabIsHovered(0));
    menu.imgTab_MouseMove(4);
    EXPECT_FALSE(menu.tabIsHovered(0)) << "the hover mark moves";
    EXPECT_TRUE(menu.tabIsHovered(4));
    // Moves over the bottom strip or over a tab page clear the hover mark.
    menu.picBottom_MouseMove();
    EXPECT_FALSE(menu.tabIsHovered(4));
    EXPECT_TRUE(menu.tabIsActive(1));
    menu.imgTab_MouseMove(0);
    menu.picTab_MouseMove(1, QPoint(10, 10));
    EXPECT_FALSE(menu.tabIsHovered(0));
}

TEST_F(MenuFixture, SeminarEntriesOnlyWithoutAddons)
{
    {
        frmMenu menu;
        // Buttons 7 and 8 are the seminar entries. Any UpgradePaths entry removes both and shows
        // the label that explains their absence.
        EXPECT_NE(FindButton(&menu, 7), nullptr);
        EXPECT_NE(FindButton(&menu, 8), nullptr);
        EXPECT_TRUE(menu.lblNoACModeBecauseOfUpgrades->isHidden());
    }
    addons().UpgradePaths = { QStringLiteral("/opt/addon") };
    frmMenu menu;
    EXPECT_EQ(FindButton(&menu, 7), nullptr);
    EXPECT_EQ(FindButton(&menu, 8), nullptr);
    EXPECT_FALSE(menu.lblNoACModeBecauseOfUpgrades->isHidden());
}

TEST_F(MenuFixture, InstructorModeHidesTheTabsAndStaysEnabled)
{
    frmMenu menu;
    menu.setEnabled(true);
    QWidget instructor;
    // The hook sets ACServerActive itself, as the menu relies on that flag to know instructor mode
    // is on.
    menu.hooks.openInstructorWindow = [&] {
        program().flags.ACServerActive = true;
        instructor.show();
        return &instructor;
    };
    menu.hooks.instructorWindow = [&] { return &instructor; };
    menu.imgTab_Click(2);
    menu.cmdACServer_Click();
    // In instructor mode the menu stays enabled, while every tab image and the seminar title are
    // hidden.
    EXPECT_TRUE(menu.isEnabled());
    for (QLabel* tab : menu.imgTab)
        EXPECT_TRUE(tab->isHidden());
    EXPECT_TRUE(menu.lblTabTitle[2]->isHidden());
    EXPECT_FALSE(FindButton(&menu, 7)->isVisible());

    menu.imgTab_Click(0);
    // Leaving the seminar tab hides the instructor window, and returning shows it again.
    EXPECT_TRUE(instructor.isHidden()) << "another tab hides the instructor window";
    menu.imgTab_Click(2);
    EXPECT_TRUE(instructor.isVisible());

    // Closing the instructor window: flag cleared, the seminar tab shows its entries again.
    program().flags.ACServerActive = false;
    // With the flag cleared, the seminar tab shows its title and entries again.
    menu.imgTab_Click(2);
    EXPECT_FALSE(menu.lblTabTitle[2]->isHidden());
    EXPECT_FALSE(FindButton(&menu, 8)->isHidden());
}

// The window's own surface and its tab images take the mouse as a form and images do: a
// click is the press and the release over them; the second press of a double click is
// their double click, which only the form handles.
TEST_F(MenuFixture, ClicksOnTheSurfaceAndTheTabsComeWithTheRelease)
{
    int plansLoaded = 0;
    frmMenu menu;
    menu.setEnabled(true);
    menu.hooks.loadTrainingPlans = [&] { ++plansLoaded; };
    // The instructor window counts the times it is brought to the front.
    QWidget instructor;
    int raised = 0;
    // Counts ZOrderChange events on the instructor window as raises. Returning false lets each
    // event through.
    struct RaiseCounter : QObject {
        int& count;
        explicit RaiseCounter(int& c)
            : count(c)
        {
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::ZOrderChange ? 1 : 0;
            return false;
        }
    } counter(raised);
    instructor.installEventFilter(&counter);
    program().flags.ACServerActive = true;
    menu.hooks.instructorWindow = [&] { return &instructor; };
    menu.imgTab_Click(2);
    menu.show();
    // Hidden, it comes to the front on the clicks alone, not on the main window's activation.
    instructor.hide();
    raised = 0;
    QWindow* handle = menu.windowHandle();
    ASSERT_TRUE(handle);
    // A bare spot of the seminar page, whose clicks are the window's.
    const QPoint surface = menu.picTab[2]->mapTo(&menu, menu.picTab[2]->rect().bottomRight() - QPoint(4, 4));
    ASSERT_EQ(menu.childAt(surface), menu.picTab[2]);

    // A press alone raises nothing. A release over the window raises once; a release outside does
    // not. A double click adds 2: one for its click and one for the double click itself.
    QTest::mousePress(handle, Qt::LeftButton, {}, surface);
    EXPECT_EQ(raised, 0) << "a press alone";
    QTest::mouseRelease(handle, Qt::LeftButton, {}, surface);
    EXPECT_EQ(raised, 1) << "the release over the window";
    QTest::mousePress(handle, Qt::LeftButton, {}, surface);
    QTest::mouseMove(handle, QPoint(-20, -20));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(raised, 1) << "a release outside the window";
    QTest::mouseDClick(handle, Qt::LeftButton, {}, surface);
    EXPECT_EQ(raised, 3) << "a click and a double click";

    // A tab's click runs the whole switch each time, but a double click is one click.
    program().flags.ACServerActive = false;
    const QPoint plans = menu.imgTab[3]->mapTo(&menu, menu.imgTab[3]->rect().center());
    // On a tab, a click loads the plans once, and a double click adds only one more load.
    QTest::mouseClick(handle, Qt::LeftButton, {}, plans);
    EXPECT_EQ(plansLoaded, 1);
    QTest::mouseDClick(handle, Qt::LeftButton, {}, plans);
    EXPECT_EQ(plansLoaded, 2) << "a double click";
}

TEST_F(MenuFixture, ParticipantModeDisablesTheMainWindow)
{
    frmMenu menu;
    menu.setEnabled(true);
    QWidget participant;
    menu.hooks.openParticipantWindow = [&] {
        participant.show();
        return &participant;
    };
    // Opening the participant window disables the main window.
    menu.cmdACClient_Click();
    EXPECT_FALSE(menu.isEnabled());
}

TEST_F(MenuFixture, Screenshot)
{
    frmMenu menu;
    menu.setEnabled(true);
    menu.imgTab_Click(2);
    const QImage shot = menu.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir(test::shotsDir()).filePath(QStringLiteral("main_window_seminar.png"))));
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    // Pixel 55 lies in the black left strip. Pixel 56 is its inner line, drawn in the tab colour
    // the help tests use. Around y 60 the banner has a blue component above 100.
    EXPECT_EQ(QColor(shot.pixel(55, 400)), QColor(Qt::black)) << "left frame strip";
    EXPECT_EQ(QColor(shot.pixel(56, 400)), QColor(208, 208, 255)) << "its inner line";
    EXPECT_EQ(QColor(shot.pixel(500, 60)).blue() > 100, true) << "banner";
}
