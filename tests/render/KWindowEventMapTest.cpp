/*
 * Tests KWindowEventMap, which turns one Win32 message, its parameters and a client position into
 * a KWindowEvent. A table pairs messages with the expected kind, button index, wheel delta,
 * virtual key, engine key index, key byte and character. Every event must also keep the message,
 * its lParam and the given position. Other tests cover cutting positions to 16 bits and the
 * raw-character event that goes out before characters below 256.
 */
#include "render/KWindowEventMap.h"

#include "platform/win32/Win32Constants.h"
#include "app/KInput.h"

#include <gtest/gtest.h>

using namespace platform::win32;

namespace {

// Fields a message should not fill are given as 0 or K_KEY_NONE. Activation while minimised makes
// no event, while deactivation while minimised still does.
struct MessageCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int32_t kind;
    int32_t button;
    int16_t wheel;
    int32_t virtualKey;
    int32_t key;
    uint8_t keyByte;
    int32_t character;
};

// Key down of 'A' with scan code 0x1E; key up of Shift; the wheel one notch each way.
const MessageCase kMessageCases[] = {
    {"move", WM_MOUSEMOVE, 0, MAKELPARAM(5, 6), K_EVENT_MOUSEMOVE, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"left down", WM_LBUTTONDOWN, MK_LBUTTON, 0, K_EVENT_MOUSEDOWN, 1, 0, 0, K_KEY_NONE, 0, 0},
    {"right down", WM_RBUTTONDOWN, MK_RBUTTON, 0, K_EVENT_MOUSEDOWN, 2, 0, 0, K_KEY_NONE, 0, 0},
    {"middle down", WM_MBUTTONDOWN, MK_MBUTTON, 0, K_EVENT_MOUSEDOWN, 3, 0, 0, K_KEY_NONE, 0, 0},
    {"left up", WM_LBUTTONUP, 0, 0, K_EVENT_MOUSEUP, 1, 0, 0, K_KEY_NONE, 0, 0},
    {"right up", WM_RBUTTONUP, 0, 0, K_EVENT_MOUSEUP, 2, 0, 0, K_KEY_NONE, 0, 0},
    {"middle up", WM_MBUTTONUP, 0, 0, K_EVENT_MOUSEUP, 3, 0, 0, K_KEY_NONE, 0, 0},
    {"left double", WM_LBUTTONDBLCLK, 0, 0, K_EVENT_DBLCLICK, 1, 0, 0, K_KEY_NONE, 0, 0},
    {"right double", WM_RBUTTONDBLCLK, 0, 0, K_EVENT_DBLCLICK, 2, 0, 0, K_KEY_NONE, 0, 0},
    {"middle double", WM_MBUTTONDBLCLK, 0, 0, K_EVENT_DBLCLICK, 3, 0, 0, K_KEY_NONE, 0, 0},
    {"wheel away", WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, K_EVENT_WHEEL, 0, 120, 0, K_KEY_NONE, 0, 0},
    {"wheel towards", WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-240)), 0, K_EVENT_WHEEL, 0, -240, 0,
     K_KEY_NONE, 0, 0},
    {"key down", WM_KEYDOWN, 'A', 0x001E0001, K_EVENT_KEYDOWN, 0, 0, 'A', 25, 0x1E, 0},
    {"key up", WM_KEYUP, VK_SHIFT, static_cast<LPARAM>(0xC02A0001u), K_EVENT_KEYUP, 0, 0, VK_SHIFT, 6, 0x10, 0},
    {"unlisted key", WM_KEYDOWN, VK_CAPITAL, 0x003A0001, K_EVENT_KEYDOWN, 0, 0, VK_CAPITAL, K_KEY_NONE, 0x3A, 0},
    {"character", WM_CHAR, 0x3A9, 1, K_EVENT_UNICHAR, 0, 0, 0, K_KEY_NONE, 0, 0x3A9},
    {"context menu", WM_CONTEXTMENU, 0, 0, K_EVENT_CONTEXTMENU, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"activated", WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0, K_EVENT_ACTIVATED, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"activated by click", WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 0), 0, K_EVENT_ACTIVATED, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"activated minimised", WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 1), 0, K_EVENT_NONE, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"deactivated", WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0, K_EVENT_DEACTIVATED, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"deactivated minimised", WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0, K_EVENT_DEACTIVATED, 0, 0, 0, K_KEY_NONE, 0,
     0},
    {"system key", WM_SYSKEYDOWN, VK_RETURN, 0x201C0001, K_EVENT_NONE, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"command", WM_COMMAND, MAKEWPARAM(1024, 1), 0, K_EVENT_NONE, 0, 0, 0, K_KEY_NONE, 0, 0},
    {"close", WM_CLOSE, 0, 0, K_EVENT_NONE, 0, 0, 0, K_KEY_NONE, 0, 0},
};

TEST(KWindowEventMapTest, EachMessageMakesItsEvent)
{
    // The engine key indices come from KInput's table, which it builds for a window.
    KInput::initialize(nullptr);
    for (const MessageCase& c : kMessageCases) {
        SCOPED_TRACE(c.name);
        // Every message gets the position (100, 200), including keys, so the event's mouse
        // position is always the one passed in.
        const KWindowEvent event = KWindowEventMap::fromMessage(c.message, c.wParam, c.lParam, 100, 200);
        EXPECT_EQ(event.type, c.kind);
        EXPECT_EQ(event.buttonIndex, c.button);
        EXPECT_EQ(event.wheel, c.wheel);
        EXPECT_EQ(event.virtualKey, c.virtualKey);
        EXPECT_EQ(event.key, c.key);
        EXPECT_EQ(event.keyByte, c.keyByte);
        EXPECT_EQ(event.character, c.character);
        EXPECT_EQ(event.message, c.message);
        // The lParam is cut to 32 bits on both sides, so the key-up value 0xC02A0001 compares as a
        // negative int32_t.
        EXPECT_EQ(event.messageParam, static_cast<int32_t>(c.lParam));
        EXPECT_EQ(event.mouseX, 100);
        EXPECT_EQ(event.mouseY, 200);
        // The pointer fields stay zero here; only the stored-pointer translation fills them.
        EXPECT_EQ(event.pointerWord1, 0);
        EXPECT_EQ(event.pointerX, 0);
    }
}

TEST(KWindowEventMapTest, PositionsAreCutToSixteenBits)
{
    // Each coordinate wraps as an int16_t: 70000 - 65536 = 4464, and -70000 + 65536 = -4464.
    const KWindowEvent event = KWindowEventMap::fromMessage(WM_MOUSEMOVE, 0, 0, 70000, -70000);
    EXPECT_EQ(event.mouseX, static_cast<int16_t>(70000));
    EXPECT_EQ(event.mouseY, static_cast<int16_t>(-70000));
}

TEST(KWindowEventMapTest, OnlyCharactersBelow256GoOutRawFirst)
{
    // Only WM_CHAR with a code up to 0xFF qualifies; 0x100 and any key message do not.
    EXPECT_TRUE(KWindowEventMap::hasRawCharacter(WM_CHAR, 'a'));
    EXPECT_TRUE(KWindowEventMap::hasRawCharacter(WM_CHAR, 0xFF));
    EXPECT_FALSE(KWindowEventMap::hasRawCharacter(WM_CHAR, 0x100));
    EXPECT_FALSE(KWindowEventMap::hasRawCharacter(WM_KEYDOWN, 'A'));
    // The raw event holds only its kind and the byte; the message, lParam and position stay zero.
    const KWindowEvent raw = KWindowEventMap::rawCharacter(0xE9);
    EXPECT_EQ(raw.type, K_EVENT_RAWCHAR);
    EXPECT_EQ(raw.keyByte, 0xE9);
    EXPECT_EQ(raw.key, K_KEY_NONE);
    EXPECT_EQ(raw.message, 0u);
    EXPECT_EQ(raw.messageParam, 0);
    EXPECT_EQ(raw.mouseX, 0);
}

} // namespace
