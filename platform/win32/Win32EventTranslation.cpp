// SDL events become the messages the window system would send: mouse messages in client
// coordinates with double clicks by the class style, key messages with virtual keys and set-1 scan
// codes, characters as UTF-16 units, wheel deltas of 120 per notch, activation and closing.

#include "platform/PathResolver.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Session.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace platform::win32 {
namespace {

// One row of kKeyCodes: the SDL key position, the virtual key it posts, its set-1 scan code, and
// whether the extended bit (bit 24 of the key lParam) is set.
struct KeyCode {
    SDL_Scancode scancode;
    uint8_t virtualKey;
    uint8_t scan;
    bool extended;
};

// Keys whose virtual key does not follow from the letter or digit they type.
constexpr KeyCode kKeyCodes[] = {
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01, false},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS, 0x0C, false},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS, 0x0D, false},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E, false},
    {SDL_SCANCODE_TAB, VK_TAB, 0x0F, false},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, 0x1A, false},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, 0x1B, false},
    {SDL_SCANCODE_RETURN, VK_RETURN, 0x1C, false},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, 0x1D, false},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1, 0x27, false},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7, 0x28, false},
    {SDL_SCANCODE_GRAVE, VK_OEM_3, 0x29, false},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, 0x2A, false},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5, 0x2B, false},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA, 0x33, false},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, 0x34, false},
    {SDL_SCANCODE_SLASH, VK_OEM_2, 0x35, false},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT, 0x36, false},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, 0x37, false},
    {SDL_SCANCODE_LALT, VK_MENU, 0x38, false},
    {SDL_SCANCODE_SPACE, VK_SPACE, 0x39, false},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, 0x3A, false},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, 0x45, false},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, 0x46, false},
    {SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, 0x47, false},
    {SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, 0x48, false},
    {SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, 0x49, false},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, 0x4A, false},
    {SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, 0x4B, false},
    {SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, 0x4C, false},
    {SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, 0x4D, false},
    {SDL_SCANCODE_KP_PLUS, VK_ADD, 0x4E, false},
    {SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, 0x4F, false},
    {SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, 0x50, false},
    {SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, 0x51, false},
    {SDL_SCANCODE_KP_0, VK_NUMPAD0, 0x52, false},
    {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, 0x53, false},
    {SDL_SCANCODE_F11, VK_F1 + 10, 0x57, false},
    {SDL_SCANCODE_F12, VK_F1 + 11, 0x58, false},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, 0x45, true},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN, 0x1C, true},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, 0x1D, true},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, 0x35, true},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, 0x37, true},
    {SDL_SCANCODE_RALT, VK_MENU, 0x38, true},
    {SDL_SCANCODE_HOME, VK_HOME, 0x47, true},
    {SDL_SCANCODE_UP, VK_UP, 0x48, true},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, 0x49, true},
    {SDL_SCANCODE_LEFT, VK_LEFT, 0x4B, true},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, 0x4D, true},
    {SDL_SCANCODE_END, VK_END, 0x4F, true},
    {SDL_SCANCODE_DOWN, VK_DOWN, 0x50, true},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0x51, true},
    {SDL_SCANCODE_INSERT, VK_INSERT, 0x52, true},
    {SDL_SCANCODE_DELETE, VK_DELETE, 0x53, true},
    {SDL_SCANCODE_LGUI, VK_LWIN, 0x5B, true},
    {SDL_SCANCODE_RGUI, VK_RWIN, 0x5C, true},
    {SDL_SCANCODE_APPLICATION, VK_APPS, 0x5D, true},
};

// Set-1 scan codes of the letter rows, in the order of SDL's letter scan codes A..Z.
constexpr uint8_t kLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                      0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// The result of keyInfoOf; a virtualKey of 0 means the key is unknown, and translateKey drops such
// events.
struct KeyInfo {
    int virtualKey = 0;
    uint8_t scan = 0;
    bool extended = false;
};

// Letters, the digit row and F1 to F10 are computed from their contiguous SDL ranges; every other
// key is looked up in kKeyCodes. Keys found nowhere return virtualKey 0.
KeyInfo keyInfoOf(const SDL_Keysym& key)
{
    KeyInfo info;
    const SDL_Scancode code = key.scancode;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        info.scan = kLetterScans[code - SDL_SCANCODE_A];
        info.virtualKey = 'A' + (code - SDL_SCANCODE_A);
    } else if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
        // SDL orders the digit row 1 to 9 and then 0, so 0 is the tenth key: scan 0x02 + 9 = 0x0B
        // and virtual key '0', while 1 gives scan 0x02 and '1'.
        info.scan = static_cast<uint8_t>(0x02 + (code - SDL_SCANCODE_1));
        info.virtualKey = code == SDL_SCANCODE_0 ? '0' : '1' + (code - SDL_SCANCODE_1);
    } else if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
        // F1 to F10 are contiguous in both numberings; F11 and F12 are not, so they sit in
        // kKeyCodes.
        info.scan = static_cast<uint8_t>(0x3B + (code - SDL_SCANCODE_F1));
        info.virtualKey = VK_F1 + (code - SDL_SCANCODE_F1);
    } else {
        // Linear search that takes the first matching row; a key with no row keeps the zero
        // defaults.
        for (const KeyCode& entry : kKeyCodes) {
            if (entry.scancode == code) {
                info.virtualKey = entry.virtualKey;
                info.scan = entry.scan;
                info.extended = entry.extended;
                break;
            }
        }
    }
    // The virtual key of a letter follows the keyboard layout, not the key's place.
    if (key.sym >= 'a' && key.sym <= 'z')
        info.virtualKey = 'A' + (key.sym - 'a');
    // The layout override applies to any key whose symbol is a letter, including one outside the
    // letter range; the scan code still names the key's place.
    return info;
}

// The running modifier and button state, in event order.
KeySnapshot& runningKeys()
{
    // Taken from LiveKeySnapshot once, on the first call; after that only translated events and
    // ReleaseButtonsNotHeld change it, so it follows the event order rather than the device's
    // state at the time the message is handled.
    static KeySnapshot keys = LiveKeySnapshot();
    return keys;
}

// Builds the MK_ wParam bits from the running state; Alt has no bit here.
WORD mouseKeyFlags(const KeySnapshot& keys)
{
    WORD flags = 0;
    if (keys.leftButton)
        flags |= MK_LBUTTON;
    if (keys.rightButton)
        flags |= MK_RBUTTON;
    if (keys.middleButton)
        flags |= MK_MBUTTON;
    if (keys.shift)
        flags |= MK_SHIFT;
    if (keys.control)
        flags |= MK_CONTROL;
    return flags;
}

// The last press that began a possible double click, with time in the units of session.inputTime;
// valid is false until a press is recorded and again after a pair is used.
struct ClickRecord {
    HWND window = nullptr;
    uint8_t button = 0;
    uint32_t time = 0;
    int x = 0;
    int y = 0;
    bool valid = false;
};

// The messages of each button and where the running state keeps it.
struct ButtonMessages {
    uint8_t button;
    UINT down;
    UINT up;
    UINT doubleClick;
    // A pointer to the KeySnapshot member for this button, so one table row both sets and reads
    // the running button state.
    bool KeySnapshot::*held;
};

// Buttons without a row here, such as the side buttons, produce no messages at all.
constexpr ButtonMessages kButtonMessages[] = {
    {SDL_BUTTON_LEFT, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, &KeySnapshot::leftButton},
    {SDL_BUTTON_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, &KeySnapshot::rightButton},
    {SDL_BUTTON_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, &KeySnapshot::middleButton},
};

// The window that last heard of the pointer, and where in its client area: where a release that the
// pointer did not bring lands.
struct PointerHeard {
    HWND window = nullptr;
    // The pointer position as a packed client-area LPARAM, reused unchanged for a release posted
    // later.
    LPARAM position = 0;
};

PointerHeard& pointerHeard()
{
    // Static and shared by all windows, so a release goes to whichever window heard the pointer
    // last.
    static PointerHeard heard;
    return heard;
}

// Posts the down, up or double-click message of one button, with the pointer in client coordinates
// and the MK_ flags taken after the button's own state is updated.
void translateButton(Win32Session& session, Win32Window& window, const SDL_MouseButtonEvent& event)
{
    // A single record for all windows and buttons: a right press between two left presses breaks
    // the left pair.
    static ClickRecord lastClick;
    const ButtonMessages* messages = nullptr;
    for (const ButtonMessages& candidate : kButtonMessages)
        if (candidate.button == event.button)
            messages = &candidate;
    if (!messages)
        return;
    KeySnapshot& keys = runningKeys();
    // Set before the flags are computed, so a press's flags include its own button and a release's
    // do not.
    keys.*messages->held = event.state == SDL_PRESSED;
    const LPARAM position = MAKELPARAM(static_cast<WORD>(event.x), static_cast<WORD>(event.y));
    pointerHeard() = {&window, position};
    const WPARAM flags = mouseKeyFlags(keys);
    // A release never pairs and leaves lastClick as it was.
    if (event.state != SDL_PRESSED) {
        session.post(&window, messages->up, flags, position, event.timestamp, keys);
        return;
    }
    UINT message = messages->down;
    // Converted to the session's time units before comparing with the double-click time.
    const uint32_t clickTime = session.inputTime(event.timestamp);
    if (window.classStyle & CS_DBLCLKS) {
        // The second press of a pair inside the double-click time and rectangle is the double
        // click; the pair is then used up, so a third press starts a new one.
        const bool paired = lastClick.valid && lastClick.window == &window && lastClick.button == event.button &&
                            clickTime - lastClick.time <= GetDoubleClickTime() &&
                            std::abs(event.x - lastClick.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                            std::abs(event.y - lastClick.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        // Two left presses 300 time units apart, if that is within GetDoubleClickTime, and 2
        // pixels apart in each direction (the limit is 4 / 2) post WM_LBUTTONDOWN and then
        // WM_LBUTTONDBLCLK; a 3-pixel move makes the second press start a new pair.
        if (paired) {
            message = messages->doubleClick;
            lastClick.valid = false;
        } else {
            // An unpaired press becomes the first of a possible pair, replacing any earlier
            // record.
            lastClick = {&window, event.button, clickTime, event.x, event.y, true};
        }
    }
    session.post(&window, message, flags, position, event.timestamp, keys);
}

// Posts a key message with a virtual key in wParam and the lParam bits of repeat count, scan code,
// extended, context, previous state and transition.
void translateKey(Win32Session& session, Win32Window& window, const SDL_KeyboardEvent& event)
{
    KeySnapshot& keys = runningKeys();
    const SDL_Keymod mods = static_cast<SDL_Keymod>(event.keysym.mod);
    // The right Alt key types characters (AltGr), which the engine's system reports as Control with Alt.
    const bool altGraph =
        ((mods & KMOD_RALT) != 0 || event.keysym.scancode == SDL_SCANCODE_RALT) && (mods & KMOD_LALT) == 0;
    // The running modifiers are updated before the unknown-key check, so even a dropped key event
    // brings Shift, Control and Alt up to date.
    keys.shift = (mods & KMOD_SHIFT) != 0;
    keys.control = (mods & KMOD_CTRL) != 0 || altGraph;
    keys.alt = (mods & KMOD_ALT) != 0;
    const KeyInfo info = keyInfoOf(event.keysym);
    // Keys that keyInfoOf cannot place produce no message.
    if (info.virtualKey == 0)
        return;
    const bool pressed = event.type == SDL_KEYDOWN;
    // Alt held without Control turns keys into system keys; so does F10. A released Alt key still
    // counts as held for its own release.
    const bool altHeld = keys.alt || (!pressed && info.virtualKey == VK_MENU);
    // Alt+F4 held with Left Alt is a system key and posts WM_SYSKEYDOWN; Right Alt alone sets
    // control through altGraph, so it posts plain WM_KEYDOWN and WM_KEYUP.
    const bool system = (altHeld && !keys.control) || info.virtualKey == VK_F10;
    UINT message = pressed ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // Repeat count 1 in the low word, scan code in bits 16 to 23. Releasing Right Alt gives 1 |
    // 0x38 << 16 | bit 24 | bit 29 | bit 30 | bit 31 = 0xE1380001.
    uint32_t lParam = 1;
    lParam |= static_cast<uint32_t>(info.scan) << 16;
    if (info.extended)
        lParam |= 1u << 24;
    if (altHeld)
        lParam |= 1u << 29;
    // Bit 30 marks a key already down: always set on release, and set on a press only for SDL's
    // auto-repeat.
    if (!pressed || event.repeat)
        lParam |= 1u << 30;
    if (!pressed)
        lParam |= 1u << 31;
    session.post(&window, message, static_cast<WPARAM>(info.virtualKey), static_cast<LPARAM>(lParam), event.timestamp,
                 keys);
}

void translateText(Win32Session& session, Win32Window& window, const SDL_TextInputEvent& event)
{
    // Each UTF-16 unit of the text becomes its own WM_CHAR with repeat count 1, so a character
    // needing two units posts two messages in order.
    for (char16_t unit : WideFromPath(event.text))
        session.post(&window, WM_CHAR, unit, 1, event.timestamp, runningKeys());
}

void translateWindowEvent(Win32Session& session, Win32Window& window, const SDL_WindowEvent& event)
{
    const KeySnapshot& keys = runningKeys();
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // The high word of wParam is 1 while the window is minimised, as last set by the MINIMIZED
        // and RESTORED events.
        session.post(&window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, window.minimized ? 1 : 0), 0, event.timestamp, keys);
        // WM_ACTIVATE is queued ahead of the focus message, and the same order holds when focus is
        // lost.
        session.post(&window, WM_SETFOCUS, 0, 0, event.timestamp, keys);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        session.post(&window, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, window.minimized ? 1 : 0), 0, event.timestamp,
                     keys);
        session.post(&window, WM_KILLFOCUS, 0, 0, event.timestamp, keys);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        session.post(&window, WM_CLOSE, 0, 0, event.timestamp, keys);
        break;
    // Minimising and restoring post nothing; they only change the flag read by later WM_ACTIVATE
    // messages.
    case SDL_WINDOWEVENT_MINIMIZED:
        window.minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
        window.minimized = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // wParam 0 and the new client width and height in the low and high words; a width above
        // 65535 would not survive the WORD cast.
        session.post(&window, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(event.data1), static_cast<WORD>(event.data2)),
                     event.timestamp, keys);
        break;
    default:
        break;
    }
}

} // namespace

void TranslateSdlEvent(Win32Session& session, const SDL_Event& event)
{
    // Events for an SDL window the session does not know are dropped.
    auto windowOf = [&session](uint32_t id) { return session.findSdl(id); };
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (Win32Window* window = windowOf(event.motion.windowID)) {
            const LPARAM position = MAKELPARAM(static_cast<WORD>(event.motion.x), static_cast<WORD>(event.motion.y));
            pointerHeard() = {window, position};
            // WM_SETCURSOR is queued ahead of WM_MOUSEMOVE, with the window in wParam and HTCLIENT
            // | WM_MOUSEMOVE << 16 in lParam, so the class cursor is set through DefWindowProcW
            // before the move is handled.
            session.post(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE),
                         event.motion.timestamp, runningKeys());
            session.post(window, WM_MOUSEMOVE, mouseKeyFlags(runningKeys()), position, event.motion.timestamp,
                         runningKeys());
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (Win32Window* window = windowOf(event.button.windowID))
            translateButton(session, *window, event.button);
        break;
    case SDL_MOUSEWHEEL:
        if (Win32Window* window = windowOf(event.wheel.windowID)) {
            // Notches are scaled by WHEEL_DELTA and rounded: preciseY 0.5 gives 60, and preciseY 1
            // with a flipped direction gives -120.
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                notches = -notches;
            const short delta = static_cast<short>(std::lround(notches * WHEEL_DELTA));
            // Unlike the other mouse messages, the wheel message carries the cursor in screen
            // coordinates.
            const POINT screen = session.cursorPosition();
            session.post(window, WM_MOUSEWHEEL, MAKEWPARAM(mouseKeyFlags(runningKeys()), static_cast<WORD>(delta)),
                         MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)), event.wheel.timestamp, runningKeys());
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (Win32Window* window = windowOf(event.key.windowID))
            translateKey(session, *window, event.key);
        break;
    case SDL_TEXTINPUT:
        if (Win32Window* window = windowOf(event.text.windowID))
            translateText(session, *window, event.text);
        break;
    case SDL_WINDOWEVENT:
        if (Win32Window* window = windowOf(event.window.windowID))
            translateWindowEvent(session, *window, event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        // Where SDL tells of the session being suspended and resumed (never on X11 or Wayland
        // desktops, where the session manager's notices on the system bus stand in).
        PostPowerNotice(session, event.type == SDL_APP_WILLENTERBACKGROUND ? PBT_APMSUSPEND : PBT_APMRESUMESUSPEND,
                        event.common.timestamp);
        break;
    case SDL_QUIT:
        // The process is asked to end (SIGINT, SIGTERM): every window closes as its close button
        // would close it, so the program ends the way it ends when the player closes it.
        for (const auto& window : session.windows())
            session.post(window.get(), WM_CLOSE, 0, 0, event.quit.timestamp, runningKeys());
        break;
    default:
        break;
    }
}

// Posts a release for each button the running state thinks is down but heldButtons (an SDL button
// mask) does not, at the last position pointerHeard recorded and with SDL_GetTicks as the time.
void ReleaseButtonsNotHeld(Win32Session& session, uint32_t heldButtons)
{
    KeySnapshot& keys = runningKeys();
    const PointerHeard& heard = pointerHeard();
    // Resolved through the session each time, so a window destroyed since the pointer was heard
    // gives null.
    Win32Window* window = session.find(heard.window);
    for (const ButtonMessages& messages : kButtonMessages) {
        if (!(keys.*messages.held) || (heldButtons & SDL_BUTTON(messages.button)) != 0)
            continue;
        keys.*messages.held = false;
        // Without a window, the button is still marked released, but no message is posted.
        if (window)
            session.post(window, messages.up, mouseKeyFlags(keys), heard.position, SDL_GetTicks(), keys);
    }
}

// Each window of the session receives the notice in wParam, posted with the same time.
void PostPowerNotice(Win32Session& session, WPARAM notice, uint32_t time)
{
    for (const auto& window : session.windows())
        session.post(window.get(), WM_POWERBROADCAST, notice, 0, time, runningKeys());
}

} // namespace platform::win32
