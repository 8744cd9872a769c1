/*
 * Copies rectangles of an OpenGL window's back buffer onto what the window shows, using
 * glXCopySubBufferMESA when SDL built the window on X11. In builds without SDL's X11 driver, or
 * when the window is not an X window or its display lacks the extension, CanCopyToWindow answers
 * false and CopyToWindow does nothing. Both entry points resolve the X display and drawable
 * through SDL's window-manager info, then ask copySubBufferOf for the function pointer, which is
 * checked against the display's extension string.
 */
#include "platform/win32/WglWindowCopies.h"

#include <SDL_syswm.h>

#include <cstring>

namespace platform::win32 {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

using CopySubBuffer = void (*)(Display* display, ::Window drawable, int x, int y, int width, int height);
using QueryExtensions = const char* (*)(Display* display, int screen);

// The X display and window SDL drew the GL context into, when the window is an X window.
bool xWindowOf(SDL_Window* window, Display*& display, ::Window& drawable)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo expects the version field to hold the SDL version compiled against
    // before it fills in the rest.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    drawable = info.info.x11.window;
    return display && drawable;
}

// Whole-word search of a space-separated extension list: a hit counts only with the list start or
// a space before it and a space or the end after it. For "GLX_MESA_copy_sub_buffer_x
// GLX_MESA_copy_sub_buffer" the first hit fails the end test, and the search resumes one character
// later and finds the second. A null list gives false.
bool listsExtension(const char* list, const char* name)
{
    const size_t length = std::strlen(name);
    for (const char* found = list ? std::strstr(list, name) : nullptr; found; found = std::strstr(found + 1, name)) {
        const bool startsWord = found == list || found[-1] == ' ';
        const bool endsWord = found[length] == ' ' || found[length] == '\0';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// The copy function where the display offers it: a lookup by name alone may hand out a stub for a
// function the server's GLX lacks.
CopySubBuffer copySubBufferOf(Display* display)
{
    // Resolved on the first call and kept in the static, so every later call returns that same
    // pointer or null.
    static const CopySubBuffer found = [display]() -> CopySubBuffer {
        const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
        if (!query || !copy || !listsExtension(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
            return nullptr;
        return copy;
    }();
    return found;
}

#endif

} // namespace

bool CanCopyToWindow(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    ::Window drawable = 0;
    // Both must hold: an X window, and a copy function the display advertises.
    return xWindowOf(window, display, drawable) && copySubBufferOf(display);
#else
    (void)window;
    return false;
#endif
}

void CopyToWindow(SDL_Window* window, std::span<const WindowRectangle> rectangles)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = nullptr;
    ::Window drawable = 0;
    if (!xWindowOf(window, display, drawable))
        return;
    const CopySubBuffer copy = copySubBufferOf(display);
    if (!copy)
        return;
    // One copy call per rectangle, in span order; an empty span copies nothing.
    for (const WindowRectangle& rectangle : rectangles)
        copy(display, drawable, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
#else
    (void)window;
    (void)rectangles;
#endif
}

} // namespace platform::win32
