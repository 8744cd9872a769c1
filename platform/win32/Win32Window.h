#pragma once
// The record behind a window handle of our windowing layer: one SDL window with the class, style,
// placement and user data the engine gave it. Only platform/win32 sees this record; everyone else
// holds an opaque HWND.

#include "platform/win32/Win32Types.h"

#include <SDL.h>

#include <string>

// The device context of a window, or of an off-screen pbuffer (then pbuffer is set).
struct Win32DeviceContext {
    HWND window = nullptr;
    int pixelFormat = 0;
    Win32Pbuffer* pbuffer = nullptr;
};

struct Win32Window {
    SDL_Window* sdl = nullptr;
    std::u16string className;
    UINT classStyle = 0;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR userData = 0;
    // The icons given to this window itself (WM_SETICON); the class's stand in while null.
    HICON smallIcon = nullptr;
    HICON bigIcon = nullptr;
    // The outer rectangle in screen coordinates, frame included.
    RECT outer;
    bool visible = false;
    bool minimized = false;
    // SDL holds the display for it in a mode of its own.
    bool fullScreen = false;
    // A visible pop-up over the whole display: what the engine means by full screen, in either mode.
    bool coversDisplay = false;
    // Another program destroyed the window on the display server (any client of an X server may):
    // nothing drawn shows any more, and the window only waits to be closed.
    bool goneFromDisplay = false;
    Win32DeviceContext deviceContext;

    // The frame our layer draws around a window of the style: left, top, right and bottom widths.
    static RECT frameOf(DWORD style);
    RECT clientOnScreen() const;
    // Brings the SDL window in line with the style, placement and visibility recorded here.
    void applyPlacement();
    uint32_t sdlId() const { return sdl ? SDL_GetWindowID(sdl) : 0; }
    // The window's id on the X server; 0 where the video layer talks to another display server.
    unsigned long serverId() const;
};
