// Window classes, windows, styles and placement of our windowing layer.

#include "platform/PathResolver.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Resources.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/Wgl.h"

#include <string>

// An empty record; only the address of its one instance below is ever handed out as a module
// handle.
struct Win32Module {};

namespace platform::win32 {
namespace {

// The module handle of the running program, the only one GetModuleHandleW gives out.
Win32Module thisModule;

// A null text becomes an empty string, so SDL always gets a valid title.
std::string utf8Of(const char16_t* text)
{
    return text ? PathFromWide(text) : std::string();
}

// Null for any handle that is not among the session's live windows, so every call below refuses a
// destroyed or unknown handle instead of following it.
Win32Window* windowOf(HWND window)
{
    return Win32Session::instance().find(window);
}

// The outer rectangle of a window, read back from SDL so that a move by a window manager counts.
RECT liveOuterRect(const Win32Window& window)
{
    // While SDL holds the window in a mode of its own, the recorded rectangle is answered rather
    // than SDL's.
    if (!window.sdl || window.fullScreen)
        return window.outer;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window.sdl, &x, &y);
    SDL_GetWindowSize(window.sdl, &width, &height);
    // SDL's window is the client area, so the frame is added around it: with a caption and no
    // WS_POPUP the frame is 3, 26, 3, 3, and SDL at (100, 200) sized 640x480 gives the outer
    // rectangle (97, 174, 743, 683).
    const RECT frame = Win32Window::frameOf(window.style);
    RECT outer;
    outer.left = x - frame.left;
    outer.top = y - frame.top;
    outer.right = x + width + frame.right;
    outer.bottom = y + height + frame.bottom;
    return outer;
}

// Moves a point by the client area's screen position, forwards (1) or back (-1).
BOOL moveByClientOrigin(HWND handle, POINT* point, int direction)
{
    // The SDL window's position is the client area's top-left corner on the screen.
    Win32Window* window = windowOf(handle);
    if (!window || !point)
        return 0;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window->sdl, &x, &y);
    // With the client area at (100, 50), ScreenToClient turns the point (130, 70) into (30, 20).
    point->x += direction * x;
    point->y += direction * y;
    return 1;
}

} // namespace

// A null name asks for the running program; any named module is answered with null.
HINSTANCE GetModuleHandleW(const char16_t* moduleName)
{
    return moduleName ? nullptr : &thisModule;
}

// Fails with no class name, no procedure, no display to show windows on, or a name already
// registered. The atom is the number of classes then registered, so the first class gets 1.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc)
        return 0;
    Win32Session& session = Win32Session::instance();
    if (!session.ensureVideo())
        return 0;
    const std::u16string name = windowClass->lpszClassName;
    if (session.classes().count(name))
        return 0;
    // Only the style, procedure, cursor and both icons are kept; menu, background and extra bytes
    // are dropped.
    session.classes()[name] = WindowClass{windowClass->style, windowClass->lpfnWndProc, windowClass->hCursor,
                                          windowClass->hIcon, windowClass->hIconSm};
    return static_cast<ATOM>(session.classes().size());
}

// Refused while any window of the class is still alive, so a live window's class is still found
// while this refusal holds.
BOOL UnregisterClassW(const char16_t* className, HINSTANCE)
{
    if (!className)
        return 0;
    Win32Session& session = Win32Session::instance();
    const std::u16string name = className;
    for (const auto& window : session.windows())
        if (window->className == name)
            return 0;
    return session.classes().erase(name) ? 1 : 0;
}

// Fills only the fields the session keeps; lpszClassName points at the caller's own string.
BOOL GetClassInfoExW(HINSTANCE, const char16_t* className, WNDCLASSEXW* out)
{
    if (!className || !out)
        return 0;
    Win32Session& session = Win32Session::instance();
    auto found = session.classes().find(className);
    if (found == session.classes().end())
        return 0;
    out->style = found->second.style;
    out->lpfnWndProc = found->second.procedure;
    out->hCursor = found->second.cursor;
    out->hIcon = found->second.icon;
    out->hIconSm = found->second.smallIcon;
    out->lpszClassName = className;
    return 1;
}

// The old value is read before the change so it can be returned. A cursor change returns at once,
// since no icon depends on it; an icon change re-shows the icon of every window of the class,
// because a window with no icons of its own shows its class's. An unknown index changes nothing
// and returns 0.
ULONG_PTR SetClassLongPtrW(HWND handle, int index, LONG_PTR value)
{
    Win32Session& session = Win32Session::instance();
    Win32Window* window = windowOf(handle);
    WindowClass* windowClass = window ? session.classOf(*window) : nullptr;
    if (!windowClass)
        return 0;
    const ULONG_PTR previous = GetClassLongPtrW(handle, index);
    switch (index) {
    case GCLP_HCURSOR:
        windowClass->cursor = reinterpret_cast<HCURSOR>(value);
        return previous;
    case GCLP_HICON:
        windowClass->icon = reinterpret_cast<HICON>(value);
        break;
    case GCLP_HICONSM:
        windowClass->smallIcon = reinterpret_cast<HICON>(value);
        break;
    default:
        return 0;
    }
    for (const auto& other : session.windows())
        if (other->className == window->className)
            ShowWindowIcon(*other);
    return previous;
}

ULONG_PTR GetClassLongPtrW(HWND handle, int index)
{
    Win32Window* window = windowOf(handle);
    const WindowClass* windowClass = window ? Win32Session::instance().classOf(*window) : nullptr;
    if (!windowClass)
        return 0;
    switch (index) {
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(windowClass->cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(windowClass->icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(windowClass->smallIcon);
    default: return 0;
    }
}

// x, y, width and height give the outer rectangle; the SDL window is made at the client rectangle
// inside it. With WS_CAPTION at (0, 0) sized 640x480, SDL gets 634x451 at (3, 26).
HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* title, DWORD style, int x, int y,
                     int width, int height, HWND, HMENU, HINSTANCE, void*)
{
    Win32Session& session = Win32Session::instance();
    if (!className || !session.ensureVideo())
        return nullptr;
    auto found = session.classes().find(className);
    if (found == session.classes().end())
        return nullptr;
    // The record joins the session only once SDL has made its window; on failure the unique_ptr
    // frees it.
    auto window = std::make_unique<Win32Window>();
    window->className = className;
    window->classStyle = found->second.style;
    window->procedure = found->second.procedure;
    // Visibility lives in the visible flag; WS_VISIBLE is put back only when the style is read.
    window->style = style & ~WS_VISIBLE;
    window->exStyle = exStyle;
    window->outer = RECT{x, y, x + width, y + height};
    const RECT client = window->clientOnScreen();
    // Every window can take a GL context; the visual is chosen when the window is made.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window->sdl = SDL_CreateWindow(utf8Of(title).c_str(), client.left, client.top,
                                   std::max<LONG>(1, client.right - client.left),
                                   std::max<LONG>(1, client.bottom - client.top),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window->sdl)
        return nullptr;
    window->deviceContext.window = window.get();
    HWND handle = window.get();
    // The session owns the record from here on; the handle stays valid until DestroyWindow erases
    // it.
    session.windows().push_back(std::move(window));
    ShowWindowIcon(*handle);
    // Showing goes through ShowWindow so the visible and minimized flags are set; a hidden window
    // is still placed now.
    if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOWNORMAL);
    else
        handle->applyPlacement();
    return handle;
}

// WM_DESTROY is sent while the handle is still found, so the procedure can still use it. Queued
// messages for the window are then dropped, so none is later taken for a freed record, and a GL
// context current on its device context is let go before the SDL window goes.
BOOL DestroyWindow(HWND handle)
{
    Win32Session& session = Win32Session::instance();
    Win32Window* window = windowOf(handle);
    if (!window)
        return 0;
    if (window->procedure)
        window->procedure(handle, WM_DESTROY, 0, 0);
    session.dropMessagesOf(handle);
    if (wglGetCurrentDC() == &window->deviceContext)
        wglMakeCurrent(nullptr, nullptr);
    if (window->fullScreen)
        SDL_SetWindowFullscreen(window->sdl, 0);
    SDL_DestroyWindow(window->sdl);
    auto& windows = session.windows();
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        if (it->get() == window) {
            windows.erase(it);
            break;
        }
    }
    return 1;
}

BOOL IsWindow(HWND window)
{
    return windowOf(window) ? 1 : 0;
}

// Only user data and the style can be set; any other index changes nothing and returns 0.
// WS_VISIBLE in a new style marks the window visible, but its absence does not hide it.
LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    Win32Window* window = windowOf(handle);
    if (!window)
        return 0;
    LONG_PTR previous = 0;
    if (index == GWLP_USERDATA) {
        previous = window->userData;
        window->userData = value;
    } else if (index == GWL_STYLE) {
        // A new style takes effect with the next placement that recomputes the frame.
        previous = window->style | (window->visible ? WS_VISIBLE : 0);
        window->style = static_cast<DWORD>(value) & ~WS_VISIBLE;
        if (value & WS_VISIBLE)
            window->visible = true;
    }
    return previous;
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index)
{
    Win32Window* window = windowOf(handle);
    if (!window)
        return 0;
    if (index == GWLP_USERDATA)
        return window->userData;
    if (index == GWL_STYLE)
        return window->style | (window->visible ? WS_VISIBLE : 0) | (window->minimized ? WS_MINIMIZE : 0);
    return 0;
}

BOOL SetWindowTextW(HWND handle, const char16_t* text)
{
    Win32Window* window = windowOf(handle);
    if (!window)
        return 0;
    SDL_SetWindowTitle(window->sdl, utf8Of(text).c_str());
    return 1;
}

// Returns whether the window was visible before. Minimizing keeps it visible and skips placement;
// any command other than SW_HIDE and SW_MINIMIZE shows it normally, restoring it first if
// minimized.
BOOL ShowWindow(HWND handle, int command)
{
    Win32Window* window = windowOf(handle);
    if (!window)
        return 0;
    const BOOL wasVisible = window->visible ? 1 : 0;
    switch (command) {
    case SW_HIDE:
        window->visible = false;
        window->applyPlacement();
        break;
    case SW_MINIMIZE:
        window->visible = true;
        window->minimized = true;
        SDL_MinimizeWindow(window->sdl);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    default:
        window->visible = true;
        if (window->minimized) {
            window->minimized = false;
            SDL_RestoreWindow(window->sdl);
        }
        window->applyPlacement();
        break;
    }
    return wasVisible;
}

// Nothing is painted here; the call only checks the handle.
BOOL UpdateWindow(HWND window)
{
    return windowOf(window) ? 1 : 0;
}

// Returns the earlier foreground window, which may be null.
HWND SetFocus(HWND handle)
{
    HWND previous = GetForegroundWindow();
    Win32Window* window = windowOf(handle);
    // Asking again for a focus the window has would only make the X server announce it again.
    if (window && !(SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_INPUT_FOCUS)) {
        SDL_RaiseWindow(window->sdl);
        SDL_SetWindowInputFocus(window->sdl);
    }
    return previous;
}

BOOL SetForegroundWindow(HWND handle)
{
    if (!windowOf(handle))
        return 0;
    SetFocus(handle);
    return 1;
}

// The first window in creation order that has input focus and is not minimized.
HWND GetForegroundWindow()
{
    Win32Session& session = Win32Session::instance();
    for (const auto& window : session.windows())
        if (!window->minimized && (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_INPUT_FOCUS))
            return window.get();
    return nullptr;
}

BOOL IsIconic(HWND handle)
{
    Win32Window* window = windowOf(handle);
    return window && window->minimized ? 1 : 0;
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    Win32Window* window = windowOf(handle);
    if (!window)
        return 0;
    // Starts from the live rectangle, so a move by the window manager is kept. From (97, 174, 743,
    // 683), a move to (0, 0) with SWP_NOSIZE gives (0, 0, 646, 509).
    RECT outer = liveOuterRect(*window);
    if (!(flags & SWP_NOMOVE)) {
        const LONG outerWidth = outer.right - outer.left;
        const LONG outerHeight = outer.bottom - outer.top;
        outer = RECT{x, y, x + outerWidth, y + outerHeight};
    }
    if (!(flags & SWP_NOSIZE)) {
        outer.right = outer.left + width;
        outer.bottom = outer.top + height;
    }
    window->outer = outer;
    if (flags & SWP_SHOWWINDOW)
        window->visible = true;
    window->applyPlacement();
    // HWND_TOPMOST puts the window on top and raises it; HWND_NOTOPMOST only clears that; any
    // other insertAfter raises a visible window.
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
            SDL_SetWindowAlwaysOnTop(window->sdl, insertAfter == HWND_TOPMOST ? SDL_TRUE : SDL_FALSE);
        if (insertAfter != HWND_NOTOPMOST && window->visible)
            SDL_RaiseWindow(window->sdl);
    }
    return 1;
}

BOOL GetClientRect(HWND handle, RECT* out)
{
    Win32Window* window = windowOf(handle);
    if (!window || !out)
        return 0;
    // The client rectangle always starts at (0, 0) and takes SDL's current size, so a resize by
    // the window manager counts.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window->sdl, &width, &height);
    *out = RECT{0, 0, width, height};
    return 1;
}

BOOL GetWindowRect(HWND handle, RECT* out)
{
    Win32Window* window = windowOf(handle);
    if (!window || !out)
        return 0;
    *out = liveOuterRect(*window);
    return 1;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD)
{
    if (!rect)
        return 0;
    // Grows a client rectangle by the frame of the style: (0, 0, 640, 480) with a caption becomes
    // (-3, -26, 643, 483). The menu flag and extended style are ignored.
    const RECT frame = Win32Window::frameOf(style);
    rect->left -= frame.left;
    rect->top -= frame.top;
    rect->right += frame.right;
    rect->bottom += frame.bottom;
    return 1;
}

BOOL ScreenToClient(HWND handle, POINT* point)
{
    return moveByClientOrigin(handle, point, -1);
}

BOOL ClientToScreen(HWND handle, POINT* point)
{
    return moveByClientOrigin(handle, point, 1);
}

} // namespace platform::win32
