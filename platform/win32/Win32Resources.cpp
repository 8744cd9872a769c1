/*
 * Serves the program's built-in icons as handles and shows the chosen icon's pixels on a window.
 * LoadIconW hands out records of the module's icon table, and ReplaceWindowIcon stores one in a
 * window's small or big slot. ShowWindowIcon then picks the icon that stands for the window and
 * gives its picture to SDL.
 */
#include "platform/win32/Win32Resources.h"

#include "platform/WindowDressing.h"
#include "platform/win32/Win32Api.h"
#include "platform/win32/Win32Session.h"

#include <SDL.h>

struct Win32Icon {
    int resourceNumber;
    const platform::win32::EmbeddedPicture* picture;
};

namespace platform::win32 {
namespace {

// The module's icons by number; the handles are these records.
Win32Icon moduleIcons[] = {
    {kProgramIconResource, &kProgramIconPicture},
};

// Order of preference: the window's big icon, its small icon, then the class icon, then the class
// small icon.
HICON iconStandingFor(Win32Window& window)
{
    if (window.bigIcon)
        return window.bigIcon;
    if (window.smallIcon)
        return window.smallIcon;
    const WindowClass* windowClass = Win32Session::instance().classOf(window);
    if (!windowClass)
        return nullptr;
    return windowClass->icon ? windowClass->icon : windowClass->smallIcon;
}

} // namespace

// Only integer resource numbers from the program's own module are served; names and other
// instances get null.
HICON LoadIconW(HINSTANCE instance, const char16_t* name)
{
    if (!instance || instance != GetModuleHandleW(nullptr) || !IS_INTRESOURCE(name))
        return nullptr;
    const int number = static_cast<int>(reinterpret_cast<uintptr_t>(name));
    for (Win32Icon& icon : moduleIcons)
        if (icon.resourceNumber == number)
            return &icon;
    return nullptr;
}

const EmbeddedPicture* PictureOfIcon(HICON icon)
{
    return icon ? icon->picture : nullptr;
}

// Returns the slot's earlier icon. A null icon just empties the slot, and ShowWindowIcon then
// falls back to the other slots.
HICON ReplaceWindowIcon(HWND handle, WPARAM kind, HICON icon)
{
    Win32Window* window = Win32Session::instance().find(handle);
    if (!window || (kind != ICON_SMALL && kind != ICON_BIG))
        return nullptr;
    HICON& slot = kind == ICON_SMALL ? window->smallIcon : window->bigIcon;
    HICON previous = slot;
    slot = icon;
    ShowWindowIcon(*window);
    return previous;
}

void ShowWindowIcon(Win32Window& window)
{
    const EmbeddedPicture* picture = PictureOfIcon(iconStandingFor(window));
    // With no picture or no SDL window nothing happens, and the icon already shown stays.
    if (!picture || !window.sdl)
        return;
    // SDL copies the pixels into the display server's property; the surface only lends them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture->pixels), picture->width,
        picture->height, 32, picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(window.sdl, surface);
    SDL_FreeSurface(surface);
}

} // namespace platform::win32
