// The developer console's paste: Control+V takes the desktop clipboard's text through the window
// layer, which needs the video subsystem (hence the shared display).

#include "platform/Clipboard.h"
#include "platform/InputBackend.h"
#include "tests/hud/ConsoleFixture.h"
#include "tests/support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using Zuvo::HintCheatConsole;

// Holding this key code down on the virtual backend is what makes the console see Control as
// pressed, as the second half of the first test shows.
constexpr int kVirtualControl = 17;

class HintCheatConsolePasteTest : public hudtest::ConsoleFixture {
protected:
    // If the video subsystem fails to start, the test stops here with SDL's reason, before any
    // clipboard call is made.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    // This balances SetUp's init, so each test leaves the shared display's subsystem count as it
    // found it.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // The session bus is pointed at a path that does not exist, so no desktop bus service takes
    // part in the paste.
    testsupport::ScopedEnv noSessionBus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
    platform::VirtualInputBackend keys;
    // This is declared after keys, and members are destroyed in reverse order, so the backend is
    // uninstalled before the keys object it refers to goes away.
    platform::ScopedInputBackend installed{keys};
};

TEST_F(HintCheatConsolePasteTest, ControlVAppendsTheClipboardsPrintableText)
{
    console->OnConsoleChar(u'>');
    ASSERT_TRUE(platform::Clipboard::setText("say hi\n2"));
    // Pressing V alone must not paste, even with text waiting on the clipboard.
    console->OnConsoleKey(HintCheatConsole::kKeyV);
    EXPECT_EQ(console->GetInputLine()->GetText(), u">") << "V without Control";

    keys.setKeyDown(kVirtualControl, true);
    console->OnConsoleKey(HintCheatConsole::kKeyV);
    // From "say hi\n2", only the line break is dropped, and the text on both sides of it is kept.
    EXPECT_EQ(console->GetInputLine()->GetText(), u">say hi2") << "the line break stays out";
}

TEST_F(HintCheatConsolePasteTest, AnEmptyClipboardLeavesTheLine)
{
    keys.setKeyDown(kVirtualControl, true);
    console->OnConsoleChar(u'x');
    // Setting the clipboard to an empty string still succeeds, and pasting it then adds nothing to
    // the line.
    ASSERT_TRUE(platform::Clipboard::setText(""));
    console->OnConsoleKey(HintCheatConsole::kKeyV);
    EXPECT_EQ(console->GetInputLine()->GetText(), u"x");
}

} // namespace
