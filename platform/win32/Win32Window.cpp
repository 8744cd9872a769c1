#include "platform/win32/Win32Window.h"

#include "platform/win32/Win32Constants.h"
#include "platform/win32/Win32Session.h"

#include <SDL_syswm.h>

#include <algorithm>

namespace {

// A fixed frame of the common look: a three-pixel border and a 23-pixel caption.
constexpr LONG kBorder = 3;
constexpr LONG kCaption = 23;

} // namespace

RECT Win32Window::frameOf(DWORD style)
{
    RECT frame;
    if ((style & platform::win32::WS_POPUP) == 0 && (style & platform::win32::WS_CAPTION) != 0) {
        frame.left = kBorder;
        frame.top = kBorder + kCaption;
        frame.right = kBorder;
        frame.bottom = kBorder;
    }
    return frame;
}

unsigned long Win32Window::serverId() const
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (sdl && SDL_GetWindowWMInfo(sdl, &info) && info.subsystem == SDL_SYSWM_X11)
        return info.info.x11.window;
#endif
    return 0;
}

RECT Win32Window::clientOnScreen() const
{
    const RECT frame = frameOf(style);
    RECT client;
    client.left = outer.left + frame.left;
    client.top = outer.top + frame.top;
    client.right = outer.right - frame.right;
    client.bottom = outer.bottom - frame.bottom;
    if (client.right < client.left)
        client.right = client.left;
    if (client.bottom < client.top)
        client.bottom = client.top;
    return client;
}

void Win32Window::applyPlacement()
{
    using namespace platform::win32;
    if (!sdl)
        return;
    Win32Session& session = Win32Session::instance();
    const SDL_DisplayMode mode = session.currentMode();
    // A visible pop-up covering the whole display is what the engine means by full screen. On the
    // desktop's own mode it is a borderless window over everything, which needs no window manager;
    // a changed mode needs SDL to take the display and switch it.
    coversDisplay = visible && (style & WS_POPUP) != 0 && outer.left == 0 && outer.top == 0 &&
                    outer.right == mode.w && outer.bottom == mode.h;
    const bool wantModeSwitch = coversDisplay && session.modeChanged();
    SDL_SetWindowBordered(sdl, (style & WS_CAPTION) != 0 && (style & WS_POPUP) == 0 ? SDL_TRUE : SDL_FALSE);
    if (wantModeSwitch) {
        if (!fullScreen) {
            SDL_SetWindowDisplayMode(sdl, &mode);
            SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN);
            fullScreen = true;
        }
    } else {
        if (fullScreen) {
            SDL_SetWindowFullscreen(sdl, 0);
            fullScreen = false;
        }
        const RECT client = clientOnScreen();
        SDL_SetWindowSize(sdl, std::max<LONG>(1, client.right - client.left), std::max<LONG>(1, client.bottom - client.top));
        SDL_SetWindowPosition(sdl, client.left, client.top);
    }
    if (visible && !(SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN))
        SDL_ShowWindow(sdl);
    else if (!visible && (SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN))
        SDL_HideWindow(sdl);
    // A query the display server must answer makes it carry out the placement first, so that a GL
    // context asked for its drawable's size right after sees the new one.
    SDL_GetGlobalMouseState(nullptr, nullptr);
    session.applyClip(*this);
}
