// Retained back buffers of windows, written over framebuffer objects: a window whose pixel format
// keeps its back buffer over a swap is drawn into a framebuffer object of its context, and a swap
// copies that to the window before it swaps. What was drawn stays, so the next frame starts from it.

#include "platform/win32/Wgl.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/WglFramebuffers.h"
#include "platform/win32/WglInternal.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::win32 {
namespace {

// Shared by every window, so that a frame made for a new window or context never repeats the number
// an earlier one had.
uint32_t lastGeneration = 0;

struct PixelSize {
    int width;
    int height;
};

PixelSize clientSizeOf(const Win32Window& window)
{
    const RECT client = window.clientOnScreen();
    return {std::max<int>(1, client.right - client.left), std::max<int>(1, client.bottom - client.top)};
}

bool keepsBackBuffer(HDC deviceContext)
{
    return deviceContext && !deviceContext->pbuffer &&
           (deviceContext->pixelFormat == kSwapCopyFormat || deviceContext->pixelFormat == kSwapCopyFormatWithoutDepth);
}

// The framebuffer bindings of the current context, put back as they were at the end of the scope.
class KeptBindings {
public:
    KeptBindings()
        : draw_(BoundFramebuffer(GL_DRAW_FRAMEBUFFER_BINDING)), read_(BoundFramebuffer(GL_READ_FRAMEBUFFER_BINDING))
    {
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer_);
    }
    ~KeptBindings()
    {
        const FramebufferFunctions& gl = Framebuffers();
        gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, draw_);
        gl.bindFramebuffer(GL_READ_FRAMEBUFFER, read_);
        gl.bindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer_));
    }
    KeptBindings(const KeptBindings&) = delete;
    KeptBindings& operator=(const KeptBindings&) = delete;

private:
    GLuint draw_;
    GLuint read_;
    GLint renderbuffer_ = 0;
};

void deleteBuffers(Win32RetainedFrame& frame)
{
    const FramebufferFunctions& gl = Framebuffers();
    gl.deleteFramebuffers(1, &frame.framebuffer);
    gl.deleteRenderbuffers(1, &frame.colour);
    glDeleteTextures(1, &frame.colourTexture);
    if (frame.depth)
        gl.deleteRenderbuffers(1, &frame.depth);
    // The layout was asked for by the one drawing through the context, whatever window it is on.
    const bool windowLayoutAsked = frame.windowLayoutAsked;
    frame = Win32RetainedFrame();
    frame.windowLayoutAsked = windowLayoutAsked;
}

void attachColourRenderbuffer(Win32RetainedFrame& frame, PixelSize size, GLenum format)
{
    const FramebufferFunctions& gl = Framebuffers();
    glDeleteTextures(1, &frame.colourTexture);
    frame.colourTexture = 0;
    frame.windowLayout = false;
    if (!frame.colour)
        gl.genRenderbuffers(1, &frame.colour);
    gl.bindRenderbuffer(GL_RENDERBUFFER, frame.colour);
    gl.renderbufferStorage(GL_RENDERBUFFER, format, size.width, size.height);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.colour);
}

// Window buffers hold blue, green, red and alpha in that order of bytes; a texture given its pixels
// in that order is stored so by a driver that keeps what it is given, and a blit between two
// storages of one layout is a copy of rows where a conversion costs as much as a draw. False, with
// no texture, where the driver cannot draw into such a texture.
bool attachWindowLayoutColour(Win32RetainedFrame& frame, PixelSize size)
{
    const FramebufferFunctions& gl = Framebuffers();
    // The renderbuffer goes first, so that the texture may take its block of the heap, already in
    // memory; the fallback makes one anew.
    gl.deleteRenderbuffers(1, &frame.colour);
    frame.colour = 0;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (!frame.colourTexture)
        glGenTextures(1, &frame.colourTexture);
    glBindTexture(GL_TEXTURE_2D, frame.colourTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.colourTexture, 0);
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glDeleteTextures(1, &frame.colourTexture);
        frame.colourTexture = 0;
        return false;
    }
    frame.windowLayout = true;
    return true;
}

// Gives the frame storage of the size, as deep as the window's own buffers (a window without alpha
// bits reads a destination alpha of one, which blending counts on), cleared to black: the frame is
// new. False, and no frame, where the context cannot draw into such a framebuffer object.
bool makeBuffers(Win32RetainedFrame& frame, HWND window, PixelSize size, bool withDepth)
{
    const FramebufferFunctions& gl = Framebuffers();
    KeptBindings kept;
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    GLint depthBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    if (!frame.framebuffer) {
        gl.genFramebuffers(1, &frame.framebuffer);
        if (withDepth)
            gl.genRenderbuffers(1, &frame.depth);
    }
    if (frame.depth) {
        gl.bindRenderbuffer(GL_RENDERBUFFER, frame.depth);
        gl.renderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                               size.width, size.height);
    }
    gl.bindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    if (!frame.windowLayoutAsked || !attachWindowLayoutColour(frame, size))
        attachColourRenderbuffer(frame, size, alphaBits > 0 ? GL_RGBA8 : GL_RGB8);
    if (frame.depth)
        gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frame.depth);
    // Stored top row first like the window's own buffers, the frame is rasterized as the window is:
    // edges and texel boundaries that fall exactly on pixel centres go the same way.
    if (gl.framebufferParameteri)
        gl.framebufferParameteri(GL_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        deleteBuffers(frame);
        return false;
    }
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | (frame.depth ? GL_DEPTH_BUFFER_BIT : 0));
    glPopAttrib();
    frame.window = window;
    frame.windowHasAlpha = alphaBits > 0;
    frame.width = size.width;
    frame.height = size.height;
    frame.generation = ++lastGeneration;
    return true;
}

// The frame of the context for the window at the window's size: made or remade when it is not.
void fitFrame(Win32GLContext& context, HDC deviceContext, const Win32Window& window)
{
    Win32RetainedFrame& frame = context.frame;
    if (frame.framebuffer && frame.window != deviceContext->window)
        deleteBuffers(frame);
    const PixelSize size = clientSizeOf(window);
    if (frame.framebuffer && frame.width == size.width && frame.height == size.height)
        return;
    makeBuffers(frame, deviceContext->window, size, deviceContext->pixelFormat == kSwapCopyFormat);
}

// The damage set for this present, cut to the frame; none when the frame must be presented whole:
// no damage was set, the window may not show the last frame (the frame made anew, the window
// uncovered), or the window cannot take copies of rectangles.
std::optional<std::vector<WindowRectangle>> partOfFrameToPresent(const Win32RetainedFrame& frame,
                                                                  const Win32Window& window)
{
    if (!frame.damage || frame.shownGeneration != frame.generation || window.uncovered)
        return std::nullopt;
    // A swap that waits for the display's refresh paces the frames; a copy waits for nothing, so
    // where an interval is in force the swap stays.
    if (SDL_GL_GetSwapInterval() != 0 || !CanCopyToWindow(window.sdl))
        return std::nullopt;
    std::vector<WindowRectangle> rectangles;
    for (const WindowRectangle& damaged : *frame.damage) {
        const int x1 = std::max(damaged.x, 0);
        const int y1 = std::max(damaged.y, 0);
        const int x2 = std::min(damaged.x + damaged.width, frame.width);
        const int y2 = std::min(damaged.y + damaged.height, frame.height);
        if (x2 > x1 && y2 > y1)
            rectangles.push_back({x1, y1, x2 - x1, y2 - y1});
    }
    return rectangles;
}

// Copies the rectangles of the frame to the same place in the window's own back buffer.
void blitToBackBuffer(const Win32RetainedFrame& frame, std::span<const WindowRectangle> rectangles)
{
    const FramebufferFunctions& gl = Framebuffers();
    KeptBindings kept;
    // The copy passes the scissor test like a draw; a clip left on must not cut the frame.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    for (const WindowRectangle& r : rectangles)
        gl.blitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width, r.y + r.height,
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}

} // namespace

void DrawIntoWindow(Win32GLContext& context, HDC deviceContext)
{
    const FramebufferFunctions& gl = Framebuffers();
    Win32Window* window = Win32Session::instance().find(deviceContext->window);
    if (window && keepsBackBuffer(deviceContext) && gl.canBlit())
        fitFrame(context, deviceContext, *window);
    const bool retained = context.frame.framebuffer && context.frame.window == deviceContext->window &&
                          keepsBackBuffer(deviceContext);
    // A context that never kept a frame leaves its bindings to whoever set them.
    if (retained || context.frame.framebuffer)
        gl.bindFramebuffer(GL_FRAMEBUFFER, retained ? context.frame.framebuffer : 0);
}

bool PresentRetainedFrame(Win32GLContext& context, Win32Window& window)
{
    Win32RetainedFrame& frame = context.frame;
    if (!frame.framebuffer || frame.window != window.deviceContext.window)
        return false;
    const std::optional<std::vector<WindowRectangle>> part = partOfFrameToPresent(frame, window);
    frame.damage.reset();
    window.uncovered = false;
    const WindowRectangle whole{0, 0, frame.width, frame.height};
    // A frame presented whole is swapped as before: the swap takes the window's own back buffer at
    // whatever size the window now has, which a copy of a rectangle would not.
    if (!part) {
        blitToBackBuffer(frame, std::span(&whole, 1));
        frame.shownGeneration = frame.generation;
        frame.backBufferShown = false;
        return false;
    }
    // The back buffer left undefined by the last swap takes the whole frame once; after that it
    // holds the frame shown, so the damage alone brings it up to date.
    blitToBackBuffer(frame, frame.backBufferShown ? *part : std::vector<WindowRectangle>{whole});
    CopyToWindow(window.sdl, *part);
    frame.backBufferShown = true;
    return true;
}

void RetainedFrameFollowsWindow(HWND window)
{
    Win32GLContext* context = CurrentRealContext();
    Win32Window* record = Win32Session::instance().find(window);
    if (context && record && context->frame.framebuffer && context->frame.window == window)
        fitFrame(*context, &record->deviceContext, *record);
}

unsigned GetRetainedFramebuffer(HDC deviceContext)
{
    const Win32GLContext* context = CurrentRealContext();
    if (!context || !deviceContext || context->frame.window != deviceContext->window || !keepsBackBuffer(deviceContext))
        return 0;
    return context->frame.framebuffer;
}

uint32_t GetRetainedFrameGeneration(HDC deviceContext)
{
    return GetRetainedFramebuffer(deviceContext) ? CurrentRealContext()->frame.generation : 0;
}

bool StoreRetainedFrameInWindowLayout(HDC deviceContext)
{
    if (!GetRetainedFramebuffer(deviceContext))
        return false;
    Win32RetainedFrame& frame = CurrentRealContext()->frame;
    if (!frame.windowLayoutAsked) {
        frame.windowLayoutAsked = true;
        makeBuffers(frame, frame.window, {frame.width, frame.height}, frame.depth != 0);
    }
    return frame.windowLayout && !frame.windowHasAlpha;
}

void SetRetainedFrameDamage(HDC deviceContext, std::span<const RECT> rectangles)
{
    if (!GetRetainedFramebuffer(deviceContext))
        return;
    Win32RetainedFrame& frame = CurrentRealContext()->frame;
    std::vector<WindowRectangle> damage;
    damage.reserve(rectangles.size());
    for (const RECT& r : rectangles)
        damage.push_back({r.left, frame.height - r.bottom, r.right - r.left, r.bottom - r.top});
    frame.damage = std::move(damage);
}

} // namespace platform::win32
