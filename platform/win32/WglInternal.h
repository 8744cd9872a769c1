#pragma once
// What the GL binding's two halves share: the record of a rendering context (a real SDL context, or
// a pbuffer's context that draws through its host's into a framebuffer object) and of a pbuffer.

#include "platform/win32/Win32Types.h"
#include "platform/win32/Win32Window.h"

#include <SDL.h>

struct Win32GLContext {
    SDL_GLContext sdl = nullptr;
    // For a pbuffer's context: the real context it draws through.
    Win32GLContext* host = nullptr;
};

struct Win32Pbuffer {
    Win32DeviceContext deviceContext;
    HWND window = nullptr;
    Win32GLContext* host = nullptr;
    int width = 0;
    int height = 0;
    unsigned textureTarget = 0;
    unsigned framebuffer = 0;
    unsigned colour = 0;
    unsigned depth = 0;
};

namespace platform::win32 {

// True when the current context can draw into framebuffer objects.
bool FramebuffersAvailable();
// Directs drawing of the current real context into the pbuffer, or back to its window (null).
void DrawIntoPbuffer(const Win32Pbuffer* pbuffer);
// The pbuffer and render-texture entry points by name; null for other names.
PROC PbufferProcAddress(const char* name);

} // namespace platform::win32
