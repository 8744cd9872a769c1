#pragma once
// What the GL binding's parts share: the record of a rendering context (a real SDL context, or a
// pbuffer's context that draws through its host's into a framebuffer object), of a pbuffer, of the
// retained back buffer of a window, and the pixel formats of windows.

#include "platform/win32/Win32Types.h"
#include "platform/win32/Win32Window.h"
#include "platform/win32/WglWindowCopies.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

// The back buffer of a window whose pixel format keeps it over a swap: a framebuffer object of the
// real context that draws into the window (framebuffer objects are not shared between contexts),
// as large as the window's client area.
struct Win32RetainedFrame {
    HWND window = nullptr;
    int width = 0;
    int height = 0;
    unsigned framebuffer = 0;
    // The colour storage: a renderbuffer, or a texture where the frame is stored in the window's
    // own pixel layout.
    unsigned colour = 0;
    unsigned colourTexture = 0;
    unsigned depth = 0;
    // Asked for by the one drawing, and what the storage made has.
    bool windowLayoutAsked = false;
    bool windowLayout = false;
    bool windowHasAlpha = false;
    // Unique to each making of the buffers: a new number says the pixels are not the last frame's.
    uint32_t generation = 0;
    // What the next present must bring to the window, when not the whole frame.
    std::optional<std::vector<platform::win32::WindowRectangle>> damage;
    // The generation whose frame, as last presented, the window shows; 0 before the first present.
    uint32_t shownGeneration = 0;
    // Whether the window's own back buffer holds that frame too: a swap leaves it undefined, a
    // present by copies keeps it.
    bool backBufferShown = false;
};

struct Win32GLContext {
    SDL_GLContext sdl = nullptr;
    // For a pbuffer's context: the real context it draws through.
    Win32GLContext* host = nullptr;
    // For a real context: the retained back buffer of the window it was last made current on.
    Win32RetainedFrame frame;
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

// The pixel formats of windows: the back buffer is undefined after a swap, or it is kept (asked
// for with PFD_SWAP_COPY), then with a depth buffer only when one was asked for.
constexpr int kSwapExchangeFormat = 1;
constexpr int kSwapCopyFormat = 2;
constexpr int kSwapCopyFormatWithoutDepth = 3;

// The real context current on this thread (a pbuffer's context stands for its host), or null.
Win32GLContext* CurrentRealContext();

// True when the current context can draw into framebuffer objects.
bool FramebuffersAvailable();
// Directs drawing of the current real context into the pbuffer, or back to its window (null).
void DrawIntoPbuffer(const Win32Pbuffer* pbuffer);
// The pbuffer and render-texture entry points by name; null for other names.
PROC PbufferProcAddress(const char* name);

// Directs drawing of the current real context into the window of the device context: into its
// retained back buffer when the pixel format keeps one (made first, or made again at the window's
// size), else into the window's own back buffer.
void DrawIntoWindow(Win32GLContext& context, HDC deviceContext);
// Brings the retained back buffer of the current real context to its window: all of it, or only
// the damage set for this present where the window can take copies of rectangles and still holds
// the last frame. True when that presented the frame, so that no swap must follow; false when a
// swap must bring the window's back buffer over.
bool PresentRetainedFrame(Win32GLContext& context, Win32Window& window);
// A retained back buffer follows a new client size at once while its context is current, so that
// drawing right after a resize lands in a buffer of the new size.
void RetainedFrameFollowsWindow(HWND window);

} // namespace platform::win32
