// The details panel's picture of a joystick test, in the program as main starts it: the
// picture is made when the user selects the test, and making it reaches no joystick, so
// a joystick number the control refuses is reported only when a run starts.
#include "MessageBoxCapture.h"
#include "ProgramStarted.h"
#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/ui/DrawnButton.h"
#include "families/common/SettingsDialogBase.h"
#include "mainwindow/DetailsPanel.h"
#include "mainwindow/TestListPages.h"
#include "mainwindow/frmMenu.h"
#include "registry/TestRunner.h"
#include "registry/TestTable.h"
#include "testsupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace cv;

namespace {

class JoystickTestPicture : public ::testing::TestWithParam<int16> {
protected:
    QTemporaryDir dir;
    std::unique_ptr<ProgramStart> start;

    void TearDown() override
    {
        testRunner().AbortTest(GetParam());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("cv::SettingsDialogBase") || w->inherits("cv::RunWindowBase"))
                delete w;
        start.reset();
        program().flags = RunFlags {};
        mainSettings() = MainSettings();
    }

    frmMenu* startProgram()
    {
        // A joystick number that the joystick control refuses, the joystick switched on.
        test::writeAll(dir.filePath(QStringLiteral("settings.ini")),
            QByteArrayLiteral("[MainSettings]\r\nSelectedTab=1\r\nJoystickOn=1\r\nJoystickID=-1\r\n"));
        start = test::startedProgram(dir.path());
        return start ? start->menu() : nullptr;
    }
};

} // namespace

TEST_P(JoystickTestPicture, SelectingTheTestShowsItsPictureWithoutABoxAndTheRunReportsTheJoystick)
{
    const int16 id = GetParam();
    frmMenu* menu = startProgram();
    ASSERT_TRUE(menu);
    ASSERT_EQ(mainSettings().JoystickID, -1);
    menu->imgTab_Click(1);
    TestListPages* pages = testListPages();
    ASSERT_TRUE(pages);
    ListLabel* link = pages->lblTestLink[0].at(std::size_t(id));
    for (int i = 0; i < 30 && !link->isVisible(); ++i)
        QTest::mouseClick(pages->cmdScrollDown[0], Qt::LeftButton);
    ASSERT_TRUE(link->isVisible()) << testTable().name(id).toStdString();

    const test::SeenBox onSelect = test::captureMessageBox([&] { QTest::mouseClick(link, Qt::LeftButton); });
    EXPECT_FALSE(onSelect.shown) << onSelect.text.toStdString();
    EXPECT_EQ(program().SelectedTest, id);
    DetailsPanel* panel = pages->picFrameDescription[0];
    EXPECT_FALSE(panel->imgDescription->pixmap().isNull());
    EXPECT_EQ(panel->imgDescription->pixmap().size(), QSize(200, 150)) << "the run window's picture";

    // The start button opens the settings; their OK builds the run window, whose joystick
    // refuses the number.
    DrawnButton* startButton = FindButton(menu, 4);
    ASSERT_TRUE(startButton && startButton->isVisible());
    QTest::mouseClick(startButton, Qt::LeftButton, {}, startButton->rect().center());
    SettingsDialogBase* dialog = test::shownSettingsDialog();
    ASSERT_TRUE(dialog);
    const test::SeenBox onStart = test::captureMessageBox([&] { QTest::mouseClick(dialog->cmdOK, Qt::LeftButton); });
    EXPECT_TRUE(onStart.shown);
    EXPECT_EQ(onStart.text, QStringLiteral("Invalid Property Value"));
}

INSTANTIATE_TEST_SUITE_P(EveryJoystickTest, JoystickTestPicture,
    ::testing::Values(test_ids::BTr, test_ids::MTC, test_ids::TOM),
    [](const ::testing::TestParamInfo<int16>& info) {
        return info.param == test_ids::BTr ? "BTr" : info.param == test_ids::MTC ? "MTC" : "TOM";
    });
