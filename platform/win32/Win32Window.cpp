#include "platform/win32/Win32Window.h"

#include "platform/win32/Win32Constants.h"
#include "platform/win32/Win32Session.h"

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
    // A visible pop-up covering the whole display is what the engine means by full screen; SDL then
    // takes the display, switching its mode when the engine changed it.
    const bool wantFullScreen = visible && (style & WS_POPUP) != 0 && outer.left == 0 && outer.top == 0 &&
                                outer.right == mode.w && outer.bottom == mode.h;
    SDL_SetWindowBordered(sdl, (style & WS_CAPTION) != 0 && (style & WS_POPUP) == 0 ? SDL_TRUE : SDL_FALSE);
    if (wantFullScreen) {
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
        SDL_SetWindowSize(sdl, client.right - client.left > 0 ? client.right - client.left : 1,
                          client.bottom - client.top > 0 ? client.bottom - client.top : 1);
        SDL_SetWindowPosition(sdl, client.left, client.top);
    }
    if (visible && !(SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN))
        SDL_ShowWindow(sdl);
    else if (!visible && (SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN))
        SDL_HideWindow(sdl);
    session.applyClip(*this);
}
