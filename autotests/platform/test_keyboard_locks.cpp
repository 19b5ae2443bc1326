// The keyboard lock layer: which toggles a close switches off, and nothing happens where
// the platform does not let a program change them.
#include "platform/KeyboardLocks.h"

#include <gtest/gtest.h>

using namespace cv;

TEST(KeyboardLocks, OnlyCapsLockIsSwitchedOffAndOnlyOnX)
{
    constexpr unsigned caps = 0x02; // the lock modifier's bit
    constexpr unsigned numLock = 0x10;
    EXPECT_EQ(CapsLockModifiersToClear(caps | numLock, caps), caps);
    EXPECT_EQ(CapsLockModifiersToClear(numLock, caps), 0u);
    EXPECT_EQ(CapsLockModifiersToClear(0, caps), 0u);
    // Headless platforms keep the toggle.
    EXPECT_FALSE(SwitchCapsLockOff(QStringLiteral("offscreen")));
    EXPECT_FALSE(SwitchCapsLockOff(QStringLiteral("wayland")));
}
