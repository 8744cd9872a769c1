/*
 * Checks that the desktop size query reads a real display and leaves video started for the next
 * window, and that without a reachable display it answers 1024 by 768 and leaves video down.
 */
#include "platform/DesktopSize.h"
#include "platform/DisplaySession.h"
#include "platform/win32/Win32Session.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

TEST(DesktopSizeTest, ReadsTheDisplayKeepsItForTheWindowAndFallsBackWithoutOne)
{
    ASSERT_TRUE(platform::EndDisplaySession());
    const platform::DesktopSize desktop = platform::QueryDesktopSize();
    EXPECT_GT(desktop.width, 0);
    EXPECT_GT(desktop.height, 0);
    // The window made next finds the display open.
    EXPECT_TRUE(platform::win32::Win32Session::instance().videoStarted());
    ASSERT_TRUE(platform::EndDisplaySession());

    // Both display variables empty with the driver forced to X11 leaves no display to open.
    testsupport::ScopedEnv noDisplay("DISPLAY", "");
    testsupport::ScopedEnv noWayland("WAYLAND_DISPLAY", "");
    testsupport::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    const platform::DesktopSize fallback = platform::QueryDesktopSize();
    EXPECT_EQ(fallback.width, 1024);
    EXPECT_EQ(fallback.height, 768);
    EXPECT_FALSE(platform::win32::Win32Session::instance().videoStarted());
}
