// Cursors, the cursor's display counter and confinement, the pointer position and key queries of our
// windowing layer.

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Session.h"

#include <algorithm>
#include <iterator>
#include <vector>

// Cursor handle record: an HCURSOR points at one of these. sdl is the SDL cursor behind it; it is
// null in a stock slot that has not been loaded yet or has been released.
struct Win32Cursor {
    SDL_Cursor* sdl = nullptr;
    // Stock shapes are shared and never destroyed.
    bool shared = false;
};

namespace platform::win32 {
namespace {

// The name is matched by pointer identity in stockCursor, not by string contents, so only the IDC_
// values themselves find an entry.
struct StockShape {
    const char16_t* name;
    SDL_SystemCursor shape;
};

// The system's pointer shapes by their resource numbers, each loaded once and shared.
const StockShape shapes[] = {
    {IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},       {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
    {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},         {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
    {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW}, {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},
    {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},     {IDC_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL},
    {IDC_NO, SDL_SYSTEM_CURSOR_NO},             {IDC_HAND, SDL_SYSTEM_CURSOR_HAND},
};
// One slot per entry of shapes, at the same index. stockCursor fills a slot on first use and
// ReleaseStockCursors empties it.
Win32Cursor cursors[std::size(shapes)];

// Finds the entry whose name pointer equals name and creates its SDL cursor the first time, if
// video can start. It returns the shared slot, or null for an unknown name or when creation
// failed.
Win32Cursor* stockCursor(const char16_t* name)
{
    for (size_t i = 0; i < std::size(shapes); ++i) {
        if (shapes[i].name != name)
            continue;
        // While sdl stays null, creation is tried again on every call, for instance after video
        // failed to start or after ReleaseStockCursors.
        if (!cursors[i].sdl && Win32Session::instance().ensureVideo())
            cursors[i].sdl = SDL_CreateSystemCursor(shapes[i].shape);
        // The shared flag makes DestroyCursor refuse any stock cursor it is handed.
        cursors[i].shared = true;
        return cursors[i].sdl ? &cursors[i] : nullptr;
    }
    return nullptr;
}

// The SDL scan codes that make up a virtual key, for the keys the engine asks about.
bool virtualKeyDown(int virtualKey, const Uint8* keys)
{
    // Each test reads SDL's keyboard array, indexed by scan code.
    auto down = [keys](SDL_Scancode code) { return keys[code] != 0; };
    // Letters go through the keyboard layout first: 'Q' looks up the scan code that types 'q'. If
    // the layout has no such key, the fixed position is used, e.g. 'C' gives SDL_SCANCODE_A + 2.
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        const SDL_Scancode code = SDL_GetScancodeFromKey(static_cast<SDL_Keycode>('a' + (virtualKey - 'A')));
        return down(code != SDL_SCANCODE_UNKNOWN ? code : static_cast<SDL_Scancode>(SDL_SCANCODE_A + (virtualKey - 'A')));
    }
    // SDL orders the digit row 1 to 9 and then 0, so '0' cannot use the same offset and is handled
    // on its own.
    if (virtualKey >= '1' && virtualKey <= '9')
        return down(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (virtualKey - '1')));
    if (virtualKey == '0')
        return down(SDL_SCANCODE_0);
    // Keypad 1 to 9 map by offset, e.g. VK_NUMPAD0 + 3 gives SDL_SCANCODE_KP_3. Keypad 0 is not in
    // that run, so the switch below handles it.
    if (virtualKey >= VK_NUMPAD0 + 1 && virtualKey <= VK_NUMPAD0 + 9)
        return down(static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + (virtualKey - VK_NUMPAD0 - 1)));
    // Only F1 to F12 map by offset; higher function keys fall through to the switch and report up.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 11)
        return down(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (virtualKey - VK_F1)));
    // The generic modifiers are down when either side is down. Any key without a case reports up.
    switch (virtualKey) {
    case VK_SHIFT: return down(SDL_SCANCODE_LSHIFT) || down(SDL_SCANCODE_RSHIFT);
    case VK_CONTROL: return down(SDL_SCANCODE_LCTRL) || down(SDL_SCANCODE_RCTRL);
    case VK_MENU: return down(SDL_SCANCODE_LALT) || down(SDL_SCANCODE_RALT);
    case VK_LSHIFT: return down(SDL_SCANCODE_LSHIFT);
    case VK_RSHIFT: return down(SDL_SCANCODE_RSHIFT);
    case VK_LCONTROL: return down(SDL_SCANCODE_LCTRL);
    case VK_RCONTROL: return down(SDL_SCANCODE_RCTRL);
    case VK_LMENU: return down(SDL_SCANCODE_LALT);
    case VK_RMENU: return down(SDL_SCANCODE_RALT);
    case VK_BACK: return down(SDL_SCANCODE_BACKSPACE);
    case VK_TAB: return down(SDL_SCANCODE_TAB);
    // Clear also counts keypad 5, and Return also counts keypad Enter, so either physical key
    // reports the virtual key as down.
    case VK_CLEAR: return down(SDL_SCANCODE_CLEAR) || down(SDL_SCANCODE_KP_5);
    case VK_RETURN: return down(SDL_SCANCODE_RETURN) || down(SDL_SCANCODE_KP_ENTER);
    case VK_PAUSE: return down(SDL_SCANCODE_PAUSE);
    case VK_CAPITAL: return down(SDL_SCANCODE_CAPSLOCK);
    case VK_ESCAPE: return down(SDL_SCANCODE_ESCAPE);
    case VK_SPACE: return down(SDL_SCANCODE_SPACE);
    case VK_PRIOR: return down(SDL_SCANCODE_PAGEUP);
    case VK_NEXT: return down(SDL_SCANCODE_PAGEDOWN);
    case VK_END: return down(SDL_SCANCODE_END);
    case VK_HOME: return down(SDL_SCANCODE_HOME);
    case VK_LEFT: return down(SDL_SCANCODE_LEFT);
    case VK_UP: return down(SDL_SCANCODE_UP);
    case VK_RIGHT: return down(SDL_SCANCODE_RIGHT);
    case VK_DOWN: return down(SDL_SCANCODE_DOWN);
    case VK_SNAPSHOT: return down(SDL_SCANCODE_PRINTSCREEN);
    case VK_INSERT: return down(SDL_SCANCODE_INSERT);
    case VK_DELETE: return down(SDL_SCANCODE_DELETE);
    case VK_LWIN: return down(SDL_SCANCODE_LGUI);
    case VK_RWIN: return down(SDL_SCANCODE_RGUI);
    case VK_APPS: return down(SDL_SCANCODE_APPLICATION);
    case VK_NUMPAD0: return down(SDL_SCANCODE_KP_0);
    case VK_MULTIPLY: return down(SDL_SCANCODE_KP_MULTIPLY);
    case VK_ADD: return down(SDL_SCANCODE_KP_PLUS);
    case VK_SUBTRACT: return down(SDL_SCANCODE_KP_MINUS);
    case VK_DECIMAL: return down(SDL_SCANCODE_KP_PERIOD);
    case VK_DIVIDE: return down(SDL_SCANCODE_KP_DIVIDE);
    case VK_NUMLOCK: return down(SDL_SCANCODE_NUMLOCKCLEAR);
    case VK_SCROLL: return down(SDL_SCANCODE_SCROLLLOCK);
    case VK_OEM_1: return down(SDL_SCANCODE_SEMICOLON);
    case VK_OEM_PLUS: return down(SDL_SCANCODE_EQUALS);
    case VK_OEM_COMMA: return down(SDL_SCANCODE_COMMA);
    case VK_OEM_MINUS: return down(SDL_SCANCODE_MINUS);
    case VK_OEM_PERIOD: return down(SDL_SCANCODE_PERIOD);
    case VK_OEM_2: return down(SDL_SCANCODE_SLASH);
    case VK_OEM_3: return down(SDL_SCANCODE_GRAVE);
    case VK_OEM_4: return down(SDL_SCANCODE_LEFTBRACKET);
    case VK_OEM_5: return down(SDL_SCANCODE_BACKSLASH);
    case VK_OEM_6: return down(SDL_SCANCODE_RIGHTBRACKET);
    case VK_OEM_7: return down(SDL_SCANCODE_APOSTROPHE);
    default: return false;
    }
}

// True only when virtualKey is one of the three button codes and the matching flag in keys is set;
// any other code gives false.
bool buttonDown(int virtualKey, const KeySnapshot& keys)
{
    return (virtualKey == VK_LBUTTON && keys.leftButton) || (virtualKey == VK_RBUTTON && keys.rightButton) ||
           (virtualKey == VK_MBUTTON && keys.middleButton);
}

bool isButton(int virtualKey)
{
    return virtualKey == VK_LBUTTON || virtualKey == VK_RBUTTON || virtualKey == VK_MBUTTON;
}

// GetKeyState and GetAsyncKeyState return only this value or 0, so the low toggle bit is never
// reported.
constexpr SHORT kDownBit = static_cast<SHORT>(0x8000);

} // namespace

// Frees each stock SDL cursor and nulls the slot so stockCursor can create it again. Handles
// already given out still point at their slots; with sdl null, SetCursor records them but leaves
// the screen unchanged.
void ReleaseStockCursors()
{
    for (Win32Cursor& cursor : cursors) {
        SDL_FreeCursor(cursor.sdl);
        cursor.sdl = nullptr;
    }
}

// Only stock cursors are offered. Any non-null instance, which would mean a module's own cursor
// resource, gets null.
HCURSOR LoadCursorW(HINSTANCE instance, const char16_t* name)
{
    return instance ? nullptr : stockCursor(name);
}

// Each row must be whole bytes, so width must be a multiple of 8. Both masks are read as width/8 ×
// height bytes, e.g. a 32×32 cursor reads 128 bytes from each.
HCURSOR CreateCursor(HINSTANCE, int hotX, int hotY, int width, int height, const void* andMask, const void* xorMask)
{
    if (!andMask || !xorMask || width <= 0 || height <= 0 || width % 8 != 0 || !Win32Session::instance().ensureVideo())
        return nullptr;
    // Both masks run a bit per pixel, rows of whole bytes, first pixel in the high bit. AND 0 with
    // XOR 0 is black, XOR 1 white; AND 1 keeps the screen (XOR 1 inverts it): as SDL's data and
    // mask, mask = not AND and data = not (AND xor XOR).
    const size_t bytes = static_cast<size_t>(width / 8) * static_cast<size_t>(height);
    const auto* andBits = static_cast<const uint8_t*>(andMask);
    const auto* xorBits = static_cast<const uint8_t*>(xorMask);
    std::vector<uint8_t> data(bytes);
    std::vector<uint8_t> mask(bytes);
    // Per bit: AND 1 with XOR 0 gives mask 0 and data 0 (transparent); AND 0 with XOR 1 gives mask
    // 1 and data 0 (white).
    for (size_t i = 0; i < bytes; ++i) {
        mask[i] = static_cast<uint8_t>(~andBits[i]);
        data[i] = static_cast<uint8_t>(~(andBits[i] ^ xorBits[i]));
    }
    SDL_Cursor* sdl = SDL_CreateCursor(data.data(), mask.data(), width, height, hotX, hotY);
    // On failure no record is made, and the vectors free themselves.
    if (!sdl)
        return nullptr;
    // The record belongs to the caller until DestroyCursor. shared stays false, so it can be
    // destroyed.
    auto* cursor = new Win32Cursor;
    cursor->sdl = sdl;
    return cursor;
}

// Stock cursors return 0 and stay alive. While video runs, a cursor that is current is cleared
// first and the screen falls back to SDL's default shape before its SDL cursor is freed.
BOOL DestroyCursor(HCURSOR cursor)
{
    if (!cursor || cursor->shared)
        return 0;
    Win32Session& session = Win32Session::instance();
    // Once the display has gone, SDL has freed every cursor with it.
    if (session.videoStarted()) {
        if (session.currentCursor() == cursor) {
            session.currentCursor() = nullptr;
            SDL_SetCursor(SDL_GetDefaultCursor());
        }
        SDL_FreeCursor(cursor->sdl);
    }
    // The record is deleted whether or not video runs, so the handle is dead after a return of 1.
    delete cursor;
    return 1;
}

// The handle is recorded even when it is null or has no SDL cursor. The screen changes only for a
// loaded cursor, so SetCursor(nullptr) leaves the current shape showing.
HCURSOR SetCursor(HCURSOR cursor)
{
    Win32Session& session = Win32Session::instance();
    HCURSOR previous = session.currentCursor();
    session.currentCursor() = cursor;
    if (cursor && cursor->sdl)
        SDL_SetCursor(cursor->sdl);
    return previous;
}

// Moves the counter by one per call, with no bound. The session applies it and the new count is
// returned, e.g. two hides from 0 return -1 and then -2.
int ShowCursor(BOOL show)
{
    Win32Session& session = Win32Session::instance();
    session.cursorCounter() += show ? 1 : -1;
    session.applyCursorVisibility();
    return session.cursorCounter();
}

// Always returns 1; the rect, null included, goes to the session unchecked.
BOOL ClipCursor(const RECT* rect)
{
    Win32Session::instance().setClip(rect);
    return 1;
}

// With no active clip, the whole current display mode is reported, e.g. 1920×1080 gives {0, 0,
// 1920, 1080}.
BOOL GetClipCursor(RECT* out)
{
    if (!out)
        return 0;
    Win32Session& session = Win32Session::instance();
    if (session.clipActive()) {
        *out = session.clipRect();
    } else {
        const SDL_DisplayMode mode = session.currentMode();
        *out = RECT{0, 0, mode.w, mode.h};
    }
    return 1;
}

// Starts video if needed, then reports the session's recorded position rather than querying SDL
// here.
BOOL GetCursorPos(POINT* out)
{
    if (!out || !Win32Session::instance().ensureVideo())
        return 0;
    *out = Win32Session::instance().cursorPosition();
    return 1;
}

BOOL SetCursorPos(int x, int y)
{
    Win32Session& session = Win32Session::instance();
    if (!session.ensureVideo())
        return 0;
    // Clip right and bottom are exclusive, so the largest allowed point is right-1, bottom-1. The
    // max keeps an empty or inverted clip from giving clamp a high below its low, e.g. a clip of
    // {10, 10, 10, 10} pins the point to (10, 10).
    if (session.clipActive()) {
        const RECT& clip = session.clipRect();
        x = std::clamp<int>(x, clip.left, std::max<int>(clip.left, clip.right - 1));
        y = std::clamp<int>(y, clip.top, std::max<int>(clip.top, clip.bottom - 1));
    }
    // A failed warp returns 0 without telling the session, so its recorded position stays as it
    // was.
    if (SDL_WarpMouseGlobal(x, y) != 0)
        return 0;
    session.cursorWarped(POINT{x, y});
    return 1;
}

// Mouse buttons and the generic Shift, Ctrl and Alt come from the session's key snapshot. Every
// other key falls through to the live state.
SHORT GetKeyState(int virtualKey)
{
    const KeySnapshot& keys = Win32Session::instance().currentKeys();
    if (isButton(virtualKey))
        return buttonDown(virtualKey, keys) ? kDownBit : 0;
    switch (virtualKey) {
    case VK_SHIFT: return keys.shift ? kDownBit : 0;
    case VK_CONTROL: return keys.control ? kDownBit : 0;
    case VK_MENU: return keys.alt ? kDownBit : 0;
    default: return GetAsyncKeyState(virtualKey);
    }
}

// Reads live state: buttons from SDL's global mouse state, keys from SDL's keyboard array after
// pumping events so it is current. Returns 0 when video cannot start.
SHORT GetAsyncKeyState(int virtualKey)
{
    if (!Win32Session::instance().ensureVideo())
        return 0;
    if (isButton(virtualKey)) {
        // A temporary snapshot lets buttonDown be shared with GetKeyState; only the button fields
        // are filled and read.
        KeySnapshot keys;
        const uint32_t buttons = SDL_GetGlobalMouseState(nullptr, nullptr);
        keys.leftButton = (buttons & SDL_BUTTON_LMASK) != 0;
        keys.rightButton = (buttons & SDL_BUTTON_RMASK) != 0;
        keys.middleButton = (buttons & SDL_BUTTON_MMASK) != 0;
        return buttonDown(virtualKey, keys) ? kDownBit : 0;
    }
    SDL_PumpEvents();
    return virtualKeyDown(virtualKey, SDL_GetKeyboardState(nullptr)) ? kDownBit : 0;
}

} // namespace platform::win32
