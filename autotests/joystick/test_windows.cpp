// The about box and the joystick settings window, headless.
#include "joystick/FakeJoystickBackend.h"
#include "joystick/InfoFrm.h"
#include "joystick/JoystickSetupWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;

TEST(InfoFrm, ShowsNameVersionAndADefaultOk)
{
    InfoFrm box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
    // The title label must be bold.
    EXPECT_EQ(box.lblTitel()->text(), QStringLiteral("Pel Joystick Control"));
    EXPECT_TRUE(box.lblTitel()->font().bold());
    EXPECT_EQ(box.lblVersion()->text(), QStringLiteral("Version 2.00"));
    EXPECT_EQ(box.cmdOK()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.cmdOK()->isDefault());

    box.show();
    ASSERT_TRUE(box.isVisible());
    // OK closes the box with Accepted.
    box.cmdOK()->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

namespace {
// Looks a child up by its object name and records a test failure naming it if none is found.
template <typename T>
T* child(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
}

TEST(JoystickSetupWindow, ShowsTheLiveStateOfTheChosenJoystick)
{
    FakeJoystickBackend fake;
    fake.plug(0);
    JoystickCaps second = FakeJoystickBackend::standardCaps();
    second.productName = QStringLiteral("Pedals");
    fake.plug(4, second);
    fake.setAxes(4, 0, 65535, 1234, AxisCentre);
    fake.setPov(4, 27000);
    fake.setButtons(4, 0x05);

    // The window opens on id 4, so the combo lists both plugged sticks as "id: name" and selects
    // the second row.
    JoystickSetupWindow window(fake, 4);
    // Delete-on-close is switched off because this window lives on the stack.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* combo = child<QComboBox>(window, "cmbJoystick");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("4: Pedals"));
    EXPECT_EQ(combo->currentIndex(), 1);

    EXPECT_EQ(child<QProgressBar>(window, "pbrX")->value(), 0);
    EXPECT_EQ(child<QProgressBar>(window, "pbrY")->value(), 65535);
    EXPECT_EQ(child<QLabel>(window, "lblThrottle")->text(), QStringLiteral("1234"));
    // POV 27000 shows as "left". Mask 0x05 sets bits 0 and 2, so buttons 1 and 3 show as pressed.
    EXPECT_EQ(child<QLabel>(window, "lblHat")->text(), QStringLiteral("left"));
    EXPECT_TRUE(child<QLabel>(window, "lblButton1")->property("pressed").toBool());
    EXPECT_FALSE(child<QLabel>(window, "lblButton2")->property("pressed").toBool());
    EXPECT_TRUE(child<QLabel>(window, "lblButton3")->property("pressed").toBool());

    // Pulled out: reported as not connected and shown at rest.
    fake.unplug(4);
    // After the stick is pulled, refresh shows the not-connected status, the axes at centre and
    // every button released.
    window.refresh();
    EXPECT_EQ(child<QLabel>(window, "lblStatus")->text(), QStringLiteral("Joystick 4 is not connected."));
    EXPECT_EQ(child<QProgressBar>(window, "pbrX")->value(), AxisCentre);
    EXPECT_FALSE(child<QLabel>(window, "lblButton1")->property("pressed").toBool());

    // Choosing joystick 0 from the list shows it.
    combo->activated(0);
    EXPECT_EQ(window.joystickId(), 0);
    EXPECT_EQ(child<QLabel>(window, "lblStatus")->text(), QStringLiteral("Joystick 0 is connected."));
}

TEST(JoystickSetupWindow, OpeningTwiceReusesTheWindow)
{
    FakeJoystickBackend fake;
    // The second call returns the same window, switched to id 2 and shown; the test deletes it
    // itself.
    JoystickSetupWindow* first = ShowJoystickSetupWindow(fake, 0);
    JoystickSetupWindow* second = ShowJoystickSetupWindow(fake, 2);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->joystickId(), 2);
    EXPECT_TRUE(second->isVisible());
    delete second;
}
