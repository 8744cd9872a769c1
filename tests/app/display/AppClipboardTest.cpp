// The application's clipboard operations on the shared X display, through a real game window: what
// the game copies is on the desktop's clipboard for other programs, and what they put there the
// game reads, as the narrow text the game keeps.

#include "platform/Clipboard.h"
#include "tests/app/BackEndApp.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace appclipboardtest {

class AppClipboardTest : public ::testing::Test {
protected:
    // Without a session bus the video start-up makes the bus library try to launch one, and that
    // failed attempt leaks a buffer inside the library; the clipboard needs no bus at all.
    testsupport::ScopedEnv noSessionBus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
    apptest::BackEndApp app{kRendererOpenGL, 320, 240, true, false};
};

TEST_F(AppClipboardTest, CopiedTextRoundTripsThroughTheDesktopClipboard)
{
    ASSERT_TRUE(app.created());
    app.CopyToClipboard(u"Caf\u00E9 no. 7");
    EXPECT_EQ(platform::Clipboard::text(), "Caf\xC3\xA9 no. 7");
    EXPECT_EQ(app.GetClipboardText(), u"Caf\u00E9 no. 7");

    ASSERT_TRUE(platform::Clipboard::setText("from elsewhere \xC3\xBF"));
    EXPECT_EQ(app.GetClipboardText(), u"from elsewhere \u00FF");
}

} // namespace appclipboardtest
