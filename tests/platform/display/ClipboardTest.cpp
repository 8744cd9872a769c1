#include "app/TextTools.h"
#include "platform/Clipboard.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

using platform::Clipboard;
using Zuvo::ClipboardGetText;
using Zuvo::ClipboardSetText;

namespace {

// The clipboard lives in the video subsystem; each test starts it or makes sure it is down.
class ClipboardWithVideo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // Without a session bus the video start-up makes the bus library try to launch one, and that
    // failed attempt leaks a buffer inside the library; the clipboard needs no bus at all.
    testsupport::ScopedEnv noSessionBus {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
};

} // namespace

TEST_F(ClipboardWithVideo, Utf8TextRoundTrips)
{
    ASSERT_TRUE(Clipboard::setText("gr\xC3\xBC\xC3\x9F \xE2\x82\xAC"));
    EXPECT_EQ(Clipboard::text(), "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC");
}

TEST_F(ClipboardWithVideo, NarrowTextGoesOutAsUtf8AndComesBackWidened)
{
    ClipboardSetText(u"Caf\u00E9 \u00FF", nullptr);
    EXPECT_EQ(Clipboard::text(), "Caf\xC3\xA9 \xC3\xBF");
    EXPECT_EQ(ClipboardGetText(nullptr), u"Caf\u00E9 \u00FF");
}

TEST_F(ClipboardWithVideo, CharactersBeyondLatin1)
{
    // A text that does not narrow clears the clipboard's text, as it would put an empty string.
    Clipboard::setText("old");
    ClipboardSetText(u"\u20AC5", nullptr);
    EXPECT_EQ(ClipboardGetText(nullptr), u"");

    // Text put there by another program comes back with '?' for what narrow text cannot hold.
    Clipboard::setText("a\xE2\x82\xAC" "b\xF0\x9F\x98\x80" "c\xC3\xA9");
    EXPECT_EQ(ClipboardGetText(nullptr), u"a?b?c\u00E9");
}

TEST(ClipboardWithoutVideo, DoesNothingAndReadsEmpty)
{
    SDL_Quit();
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    EXPECT_FALSE(Clipboard::setText("x"));
    EXPECT_EQ(Clipboard::text(), "");
    ClipboardSetText(u"ignored", nullptr);
    EXPECT_EQ(ClipboardGetText(nullptr), u"");
}
