/*
 * Wraps SDL's clipboard calls, first checking that the video subsystem is initialised.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

namespace platform {

bool Clipboard::setText(const std::string& utf8)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}

std::string Clipboard::text()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText())
        return {};
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string result = text;
    // SDL returns its own copy, which is freed after being copied into the string.
    SDL_free(text);
    return result;
}

} // namespace platform
