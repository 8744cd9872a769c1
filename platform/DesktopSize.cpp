#include "platform/DesktopSize.h"

#include "platform/LoadedLibraries.h"

#include <SDL.h>

namespace platform {
namespace {

constexpr DesktopSize kFallbackDesktop{1024, 768};

} // namespace

DesktopSize QueryDesktopSize()
{
    // The video subsystem is reference-counted, so this neither disturbs nor depends on a window
    // layer that initialises it later.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return kFallbackDesktop;
    DesktopSize size = kFallbackDesktop;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        size = {mode.w, mode.h};
    KeepLoadedLibraries();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

} // namespace platform
