// Retained back buffers of windows, written over framebuffer objects: a window whose pixel format
// keeps its back buffer over a swap is drawn into a framebuffer object of its context, and a swap
// copies that to the window before it swaps. What was drawn stays, so the next frame starts from it.

#include "platform/win32/Wgl.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/WglFramebuffers.h"
#include "platform/win32/WglInternal.h"

#include <SDL_opengl.h>

#include <algorithm>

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
    if (frame.depth)
        gl.deleteRenderbuffers(1, &frame.depth);
    frame = Win32RetainedFrame();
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
        gl.genRenderbuffers(1, &frame.colour);
        if (withDepth)
            gl.genRenderbuffers(1, &frame.depth);
    }
    gl.bindRenderbuffer(GL_RENDERBUFFER, frame.colour);
    gl.renderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size.width, size.height);
    if (frame.depth) {
        gl.bindRenderbuffer(GL_RENDERBUFFER, frame.depth);
        gl.renderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                               size.width, size.height);
    }
    gl.bindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.colour);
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

void PresentRetainedFrame(Win32GLContext& context, HDC deviceContext)
{
    const Win32RetainedFrame& frame = context.frame;
    if (!frame.framebuffer || frame.window != deviceContext->window)
        return;
    const FramebufferFunctions& gl = Framebuffers();
    KeptBindings kept;
    // The copy passes the scissor test like a draw; a clip left on must not cut the frame.
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl.blitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height, GL_COLOR_BUFFER_BIT,
                       GL_NEAREST);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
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

} // namespace platform::win32
