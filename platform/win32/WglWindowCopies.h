#pragma once
// Brings rectangles of a window's back buffer to what the window shows, leaving the back buffer as
// it is, where the window system can: an X window whose GLX offers GLX_MESA_copy_sub_buffer. A
// present that copies only what changed then costs what changed, not the whole window.

#include <SDL.h>

#include <span>

namespace platform::win32 {

// Window pixels, rows counted from the bottom as GL counts them.
struct WindowRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Whether the window's back buffer can be copied a rectangle at a time. Looked up once: the
// function and the display's extension list do not change while the program runs.
bool CanCopyToWindow(SDL_Window* window);
// Copies the rectangles of the back buffer of the window, drawn by the current context, to the
// window; flushes the context first.
void CopyToWindow(SDL_Window* window, std::span<const WindowRectangle> rectangles);

} // namespace platform::win32
