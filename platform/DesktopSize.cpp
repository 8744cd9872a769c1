#include "platform/DesktopSize.h"

#include "platform/win32/Win32Session.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr DesktopSize kFallbackDesktop{1024, 768};

} // namespace

DesktopSize QueryDesktopSize()
{
    // Asked through the window layer's video session, which stays up for the window that follows:
    // taking the display down here and up again for the window costs a display connection.
    if (!win32::Win32Session::instance().ensureVideo())
        return kFallbackDesktop;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        return {mode.w, mode.h};
    return kFallbackDesktop;
}

} // namespace platform
