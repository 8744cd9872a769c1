#include "platform/DesktopSize.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

TEST(DesktopSizeTest, ReadsTheDisplayAndFallsBackWithoutOne)
{
    const platform::DesktopSize desktop = platform::QueryDesktopSize();
    EXPECT_GT(desktop.width, 0);
    EXPECT_GT(desktop.height, 0);

    testsupport::ScopedEnv noDisplay("DISPLAY", "");
    testsupport::ScopedEnv noWayland("WAYLAND_DISPLAY", "");
    testsupport::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    const platform::DesktopSize fallback = platform::QueryDesktopSize();
    EXPECT_EQ(fallback.width, 1024);
    EXPECT_EQ(fallback.height, 768);
}
