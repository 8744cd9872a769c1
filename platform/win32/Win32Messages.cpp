// The thread's message queue, its pump and the default handling of our windowing layer, with the
// accelerator tables that turn key presses into commands.

#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Resources.h"
#include "platform/win32/Win32Session.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// Accelerator handle record: an HACCEL points at one of these, which owns a copy of the caller's
// entries.
struct Win32AcceleratorTable {
    std::vector<ACCEL> entries;
};

namespace platform::win32 {
namespace {

// How long the message wait sleeps between looks at SDL's queue.
constexpr int kWaitSliceMs = 50;

// All three modifier flags must match exactly. An entry with only FCONTROL does not fire while
// Ctrl+Shift is held, and an entry without FALT does not fire with Alt held.
bool keyMatches(const ACCEL& entry, const KeySnapshot& keys)
{
    return ((entry.fVirt & FSHIFT) != 0) == keys.shift && ((entry.fVirt & FCONTROL) != 0) == keys.control &&
           ((entry.fVirt & FALT) != 0) == keys.alt;
}

// Uses SDL's double-click hint when it parses to a positive count, else 500. For example "300"
// gives 300, while "0" or "abc" gives 500.
UINT doubleClickTimeFromHint()
{
    const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME);
    if (hint && *hint) {
        const long value = std::strtol(hint, nullptr, 10);
        if (value > 0)
            return static_cast<UINT>(value);
    }
    return 500;
}

} // namespace

// Pumps SDL events into the session first, then asks the session for a message matching window and
// first–last. The message is removed only when PM_REMOVE is set.
BOOL PeekMessageW(MSG* out, HWND window, UINT first, UINT last, UINT removeFlags)
{
    if (!out)
        return 0;
    Win32Session& session = Win32Session::instance();
    session.pumpEvents();
    return session.take(out, window, first, last, (removeFlags & PM_REMOVE) != 0) ? 1 : 0;
}

BOOL GetMessageW(MSG* out, HWND window, UINT first, UINT last)
{
    Win32Session& session = Win32Session::instance();
    // Each empty pass waits at most kWaitSliceMs for SDL input, so a posted message is seen within
    // that slice even when SDL is quiet. It returns 0 for WM_QUIT and also when video cannot
    // start, so a loop on GetMessageW ends in either case.
    while (!PeekMessageW(out, window, first, last, PM_REMOVE)) {
        if (!session.ensureVideo())
            return 0;
        SDL_WaitEventTimeout(nullptr, kWaitSliceMs);
    }
    return out->message == WM_QUIT ? 0 : 1;
}

// Only the zero-handle form is served: it waits for any message without removing it. It returns
// WAIT_OBJECT_0 when one is there, WAIT_TIMEOUT after milliseconds, and WAIT_FAILED for any handle
// count other than zero.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD)
{
    if (count != 0)
        return WAIT_FAILED;
    Win32Session& session = Win32Session::instance();
    const uint32_t start = SDL_GetTicks();
    for (;;) {
        if (!session.ensureVideo())
            return WAIT_FAILED;
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            return WAIT_OBJECT_0;
        // Unsigned subtraction stays correct across a wrap of the tick counter. Each sleep is the
        // time left, capped at the slice, e.g. a 120 ms wait sleeps 50, 50, then 20.
        const uint32_t waited = SDL_GetTicks() - start;
        if (waited >= milliseconds)
            return WAIT_TIMEOUT;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<uint32_t>(milliseconds - waited, kWaitSliceMs)));
    }
}

// Makes characters only for control keys. Backspace, Tab, Return and Escape give their own codes,
// and Ctrl+letter without Alt gives 1 to 26 (Ctrl+C gives 3). The character is handed to postNext
// with the key's lParam, time and snapshot.
BOOL TranslateMessage(const MSG* message)
{
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return 0;
    // Text arrives as characters of its own; the keys that type control characters do not make text.
    const KeySnapshot& keys = Win32Session::instance().currentKeys();
    WPARAM character = 0;
    switch (message->wParam) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        character = message->wParam;
        break;
    default:
        if (keys.control && !keys.alt && message->wParam >= 'A' && message->wParam <= 'Z')
            character = message->wParam - 'A' + 1;
        break;
    }
    if (character == 0)
        return 0;
    const UINT charMessage = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    Win32Session::instance().postNext(message->hwnd, charMessage, character, message->lParam, message->time, keys);
    return 1;
}

// Calls the window's procedure directly. A window the session does not know, or one with no
// procedure, gives 0.
LRESULT DispatchMessageW(const MSG* message)
{
    if (!message)
        return 0;
    Win32Window* window = Win32Session::instance().find(message->hwnd);
    if (!window || !window->procedure)
        return 0;
    return window->procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

// Goes straight to the procedure, not through the queue, with the same 0 result for unknown
// windows.
LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    Win32Window* window = Win32Session::instance().find(handle);
    if (!window || !window->procedure)
        return 0;
    return window->procedure(handle, message, wParam, lParam);
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_RBUTTONUP: {
        // The release point is turned from client to screen coordinates, and each coordinate is
        // cut to 16 bits. A negative position therefore keeps its sign only if the receiver reads
        // it back as signed, as GET_X_LPARAM does.
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window, &point);
        SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window),
                     MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        return 0;
    }
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam is the key message's Alt-held flag. Alt+F4 becomes SC_CLOSE and then
        // WM_CLOSE, and the window procedure sees both and can stop either one.
        if (wParam == VK_F4 && (lParam & (1 << 29)))
            SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of wParam are masked off before the SC_ codes are compared.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            SendMessageW(window, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            break;
        case SC_SCREENSAVE:
            // The window lets the screensaver run (Win32Session::askAboutScreenSaver).
            SDL_EnableScreenSaver();
            break;
        default:
            break;
        }
        return 0;
    case WM_SETCURSOR: {
        Win32Window* record = Win32Session::instance().find(window);
        // Acts only over the client area: the class cursor is set and 1 is returned. Other hit
        // areas, and classes without a cursor, return 0.
        if (record && LOWORD(static_cast<uintptr_t>(lParam)) == HTCLIENT) {
            const WindowClass* windowClass = Win32Session::instance().classOf(*record);
            if (windowClass && windowClass->cursor) {
                SetCursor(windowClass->cursor);
                return 1;
            }
        }
        return 0;
    }
    case WM_SETICON:
        return reinterpret_cast<LRESULT>(ReplaceWindowIcon(window, wParam, reinterpret_cast<HICON>(lParam)));
    default:
        return 0;
    }
}

// A null window posts a thread message, but a non-null handle the session does not know is
// refused. The time and key snapshot are taken at the moment of posting.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Win32Session& session = Win32Session::instance();
    if (window && !session.find(window))
        return 0;
    session.post(window, message, wParam, lParam, SDL_GetTicks(), session.currentKeys());
    return 1;
}

void PostQuitMessage(int exitCode)
{
    Win32Session& session = Win32Session::instance();
    session.post(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, SDL_GetTicks(), session.currentKeys());
}

UINT GetDoubleClickTime()
{
    return doubleClickTimeFromHint();
}

// The entries are copied, so the caller may free its array. The table lives until
// DestroyAcceleratorTable.
HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count)
{
    if (!entries || count <= 0)
        return nullptr;
    auto* table = new Win32AcceleratorTable;
    table->entries.assign(entries, entries + count);
    return table;
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    if (!table)
        return 0;
    delete table;
    return 1;
}

// Entries are tried in order, and the first match sends WM_COMMAND at once with a high word of 1.
// FVIRTKEY entries match key-down messages with exact modifiers; all other entries match character
// messages by code only.
int TranslateAcceleratorW(HWND window, HACCEL table, const MSG* message)
{
    if (!table || !message || !window)
        return 0;
    const KeySnapshot& keys = Win32Session::instance().currentKeys();
    const bool keyDown = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN;
    const bool character = message->message == WM_CHAR || message->message == WM_SYSCHAR;
    for (const ACCEL& entry : table->entries) {
        const bool virtualKey = (entry.fVirt & FVIRTKEY) != 0;
        const bool matches = virtualKey ? keyDown && message->wParam == entry.key && keyMatches(entry, keys)
                                        : character && message->wParam == entry.key;
        if (matches) {
            SendMessageW(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            return 1;
        }
    }
    return 0;
}

} // namespace platform::win32
