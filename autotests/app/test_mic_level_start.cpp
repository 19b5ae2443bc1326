// The instrument coordination run in the program as main starts it, with a joystick number
// in the main settings that the joystick control refuses: the control says so with its
// box when the run window loads, and again at the level start, where the run window
// probes the numbers 0 to 9 and then hands the control the main settings' number back.
// The run's clock and timers are virtual; the boxes are the program's own.
#include "MessageBoxCapture.h"
#include "UnderTheBox.h"
#include "ProgramStarted.h"
#include "VirtualTimers.h"

#include "app/ProgramRunContext.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "families/Registration.h"
#include "families/common/SettingsDialogBase.h"
#include "families/mic/frmMIC.h"
#include "families/mic/frmMICStart.h"
#include "families/mic/modMIC.h"
#include "joystick/PelJoystick.h"
#include "mainwindow/TestListPages.h"
#include "mainwindow/frmMenu.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace cv;

namespace {

class MicLevelStart : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<ProgramStart> start;
    std::shared_ptr<VirtualTimers> timers = std::make_shared<VirtualTimers>();

    // The families' run context: the program's own, on the test's clock and timers. It
    // outlives the test, as the program's does.
    static RunContext& families()
    {
        static RunContext context = ProgramRunContext();
        return context;
    }

    void SetUp() override
    {
        test::writeAll(dir.filePath(QStringLiteral("settings.ini")),
            QByteArrayLiteral("[MainSettings]\r\nSelectedTab=1\r\nJoystickOn=1\r\nJoystickID=-1\r\n"));
        start = test::startedProgram(dir.path());
        ASSERT_TRUE(start);
        RunContext& context = families();
        context = ProgramRunContext();
        context.timers = timers;
        context.clock = timers->clock();
        registerBuiltInFamilies(context);
    }

    void TearDown() override
    {
        testRunner().AbortTest(test_ids::MIC);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("cv::SettingsDialogBase") || w->inherits("cv::RunWindowBase")
                || w->inherits("cv::ResultWindowBase"))
                delete w;
        start.reset();
        program().flags = RunFlags {};
        mainSettings() = MainSettings();
        // The families go on with the program's own devices.
        families() = ProgramRunContext();
    }
};

} // namespace

TEST_F(MicLevelStart, ARefusedJoystickNumberIsReportedAtTheLoadAndAgainAtTheLevelStart)
{
    frmMenu* menu = start->menu();
    ASSERT_EQ(mainSettings().JoystickID, -1);
    TestListPages* pages = testListPages();
    ASSERT_TRUE(pages);
    ListLabel* link = pages->lblTestLink[0].at(std::size_t(test_ids::MIC));
    for (int i = 0; i < 30 && !link->isVisible(); ++i)
        QTest::mouseClick(pages->cmdScrollDown[0], Qt::LeftButton);
    ASSERT_TRUE(link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton);
    DrawnButton* startButton = FindButton(menu, 4);
    ASSERT_TRUE(startButton && startButton->isVisible());
    QTest::mouseClick(startButton, Qt::LeftButton, {}, startButton->rect().center());
    SettingsDialogBase* dialog = test::shownSettingsDialog();
    ASSERT_TRUE(dialog);

    // OK loads the run window, whose control refuses the number.
    const QList<test::SeenBox> atLoad = test::captureMessageBoxes([&] { QTest::mouseClick(dialog->cmdOK, Qt::LeftButton); });
    QPointer<frmMIC> run = micModule().runWindowMIC();
    ASSERT_TRUE(run);
    ASSERT_EQ(atLoad.size(), 1);
    EXPECT_EQ(atLoad[0].text, QStringLiteral("Invalid Property Value"));

    // The countdown, then the level start: after the probe the main settings' number goes
    // back to the control, which refuses it with the same box over the run window.
    const QList<test::SeenBox> atLevelStart = test::captureMessageBoxes([&] { timers->advance(3000 + 50); });
    ASSERT_EQ(atLevelStart.size(), 1);
    EXPECT_EQ(atLevelStart[0].title, QStringLiteral("Error"));
    EXPECT_EQ(atLevelStart[0].text, QStringLiteral("Invalid Property Value"));
    EXPECT_EQ(atLevelStart[0].icon, QMessageBox::Critical);
    EXPECT_EQ(atLevelStart[0].over, run.data());

    // The control keeps the last number it took, and the level is set up behind the box.
    ASSERT_TRUE(run && run->joyJoystick);
    EXPECT_EQ(run->joyJoystick->JoystickID(), 9);
    EXPECT_TRUE(run->levelRunning());
    EXPECT_TRUE(run->heartbeatKeys());

    // One level, one level start: nothing more while it runs.
    EXPECT_TRUE(test::captureMessageBoxes([&] { timers->advance(60 * 1000); }).isEmpty());
    EXPECT_FALSE(run->runEnded());
}

// All twelve levels: the first level's panel holds the run for eight seconds, and the box
// of the refused joystick number opens in the step after it. A key, a click on Exit and
// Enter, given while the panel shows, come when the box is open: the key and Enter go into
// the box, and Enter answers it; the click lands on the window the box blocks and does
// nothing. The level goes on behind the box.
TEST_F(MicLevelStart, InputKeptDuringThePanelGoesIntoTheLevelStartsBox)
{
    frmMenu* menu = start->menu();
    TestListPages* pages = testListPages();
    ASSERT_TRUE(pages);
    ListLabel* link = pages->lblTestLink[0].at(std::size_t(test_ids::MIC));
    for (int i = 0; i < 30 && !link->isVisible(); ++i)
        QTest::mouseClick(pages->cmdScrollDown[0], Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    DrawnButton* startButton = FindButton(menu, 4);
    ASSERT_TRUE(startButton && startButton->isVisible());
    QTest::mouseClick(startButton, Qt::LeftButton, {}, startButton->rect().center());
    auto* dialog = qobject_cast<frmMICStart*>(test::shownSettingsDialog());
    ASSERT_TRUE(dialog);
    if (!dialog->chkGesamt->isChecked())
        QTest::mouseClick(dialog->chkGesamt, Qt::LeftButton);
    ASSERT_TRUE(dialog->chkGesamt->isChecked());
    ASSERT_EQ(test::captureMessageBoxes([&] { QTest::mouseClick(dialog->cmdOK, Qt::LeftButton); }).size(), 1);
    QPointer<frmMIC> run = micModule().runWindowMIC();
    ASSERT_TRUE(run);

    // The countdown, then the panel of the first level.
    timers->advance(3000 + 50 + 1000);
    ASSERT_TRUE(run->inBlockingWait());
    QWindow* handle = run->windowHandle();
    ASSERT_TRUE(handle);
    run->keys().pressedSinceLastRead(Qt::Key_F12);
    DrawnButton* exit = FindButton(run, run->exitButtonId());
    ASSERT_TRUE(exit);
    QTest::keyClick(handle, Qt::Key_F12);
    QTest::mouseClick(handle, Qt::LeftButton, {}, exit->mapTo(run, exit->rect().center()));
    QTest::keyClick(handle, Qt::Key_Return);

    // The clock goes on under the box, a tenth of a second a turn of its loop.
    test::UnderTheBox boxes([this](QMessageBox*) { timers->advance(100); });
    timers->advance(8000);
    ASSERT_TRUE(run);
    EXPECT_EQ(boxes.opened, QStringList { QStringLiteral("Invalid Property Value") });
    EXPECT_EQ(boxes.closedByTheCase, 0) << "the Enter kept in the panel did not answer the box";
    EXPECT_FALSE(run->runEnded()) << "the click kept in the panel reached Exit under the box";
    EXPECT_FALSE(run->keys().pressedSinceLastRead(Qt::Key_F12)) << "the key kept in the panel reached the window under the box";
    EXPECT_TRUE(run->levelRunning());
}
