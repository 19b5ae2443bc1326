// The SDL backend on a machine as the tests find it: usually no joystick at all.
#include "joystick/JoystickModul.h"
#include "joystick/PelJoystick.h"
#include "joystick/SdlJoystickBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace cv;

TEST(SdlJoystickBackend, EveryNumberBeyondTheAttachedSticksReportsNotConnected)
{
    SdlJoystickBackend& sdl = SdlJoystickBackend::instance();
    // Sticks are numbered from 0, so an id is connected exactly when it is below the count.
    const int attached = sdl.deviceCount();
    PelJoystick joy(sdl);
    // The options dialog's probe: every number 0 to 255 through the property.
    for (int id = 0; id < 256; ++id) {
        joy.setJoystickID(int16(id));
        EXPECT_EQ(joy.CorrectlyConnected(), id < attached) << "joystick " << id;
    }
    // Without any stick, a failed read leaves the position untouched, with x staying 7. After id
    // 255, both names are 32 zero characters.
    if (attached == 0) {
        JoystickPosition pos;
        pos.x = 7;
        EXPECT_FALSE(sdl.readPosition(0, pos));
        EXPECT_EQ(pos.x, 7);
        EXPECT_EQ(joy.ProductName(), QString(32, QChar(0)));
        EXPECT_EQ(joy.Driver(), QString(32, QChar(0)));
    }
    JoystickPosition unused;
    // A negative id fails whatever is attached.
    EXPECT_FALSE(sdl.readPosition(-1, unused));
}

TEST(SdlJoystickBackend, PollingWithoutAStickChangesNothing)
{
    SdlJoystickBackend& sdl = SdlJoystickBackend::instance();
    PelJoystick joy(sdl);
    // Id 255 is beyond any attached stick here. The poll raises nothing and keeps the host's X of
    // 1234, while Y keeps its 0.
    joy.setJoystickID(255);
    int posChanges = 0;
    QObject::connect(&joy, &PelJoystick::PosChange, [&] { ++posChanges; });
    joy.setX(1234);
    joy.PollJoystick();
    EXPECT_EQ(posChanges, 0);
    EXPECT_EQ(joy.X(), 1234);
    EXPECT_EQ(joy.Y(), 0);
}

TEST(SdlJoystickBackend, MapsAxesAndHatToTheControlsUnits)
{
    // SDL's axis range -32768 to 32767 is shifted onto 0 to 65535, with SDL's 0 landing on
    // AxisCentre.
    EXPECT_EQ(SdlJoystickBackend::axisFromSdl(-32768), 0);
    EXPECT_EQ(SdlJoystickBackend::axisFromSdl(0), AxisCentre);
    EXPECT_EQ(SdlJoystickBackend::axisFromSdl(32767), 65535);
    struct Case {
        Uint8 hat;
        std::uint32_t pov;
    };
    // The eight hat directions become hundredths of a degree clockwise from up. A hat reporting
    // both up and down at once counts as centred.
    const Case cases[] = { { SDL_HAT_CENTERED, PovCentred }, { SDL_HAT_UP, 0 }, { SDL_HAT_RIGHTUP, 4500 },
        { SDL_HAT_RIGHT, 9000 }, { SDL_HAT_RIGHTDOWN, 13500 }, { SDL_HAT_DOWN, 18000 },
        { SDL_HAT_LEFTDOWN, 22500 }, { SDL_HAT_LEFT, 27000 }, { SDL_HAT_LEFTUP, 31500 },
        { SDL_HAT_UP | SDL_HAT_DOWN, PovCentred } };
    for (const Case& c : cases)
        EXPECT_EQ(SdlJoystickBackend::povFromSdlHat(c.hat), c.pov) << int(c.hat);
}

// The driver of a stick is the driver that serves it through SDL, never a device path.
TEST(SdlJoystickBackend, ReportsTheDriverOfAStick)
{
    SdlJoystickBackend& sdl = SdlJoystickBackend::instance();
    const int before = sdl.deviceCount();
    // A virtual game controller with 2 axes, 4 buttons and 1 hat. SDL returns its device index, or
    // a negative value if virtual sticks are not available.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    if (index < 0)
        GTEST_SKIP() << "this SDL has no virtual joysticks: " << SDL_GetError();
    ASSERT_EQ(sdl.deviceCount(), before + 1);

    JoystickCaps caps;
    ASSERT_TRUE(sdl.readCaps(index, caps));
    EXPECT_FALSE(caps.driver.isEmpty());
    EXPECT_FALSE(caps.driver.startsWith(QLatin1Char('/'))) << caps.driver.toStdString();
    // The caps' button count comes from the virtual device's 4 buttons.
    EXPECT_EQ(caps.numberOfButtons, 4);

    PelJoystick joy(sdl);
    joy.setJoystickID(int16(index));
    EXPECT_TRUE(joy.CorrectlyConnected());
    // The driver is padded to 32 characters like the product name.
    EXPECT_EQ(joy.Driver(), CapsText(caps.driver));
    EXPECT_EQ(joy.Driver().size(), 32);

    // Detached so that later tests see the original device count.
    SDL_JoystickDetachVirtual(index);
}
