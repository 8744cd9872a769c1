/*
 * Provides the window system's GL calls on top of SDL. Device contexts live inside the window
 * records, and there is one pixel format. A context handle either owns an SDL context, or it has a
 * host and draws into a pbuffer inside the host's SDL context. For a pbuffer, wglMakeCurrent
 * redirects drawing with DrawIntoPbuffer and pushes or pops GL state. The current context and
 * device context are kept in two globals, which creation, deletion, extension strings and
 * wglGetProcAddress all read.
 */
#include "platform/win32/Wgl.h"

#include "platform/win32/Win32Constants.h"
#include "platform/win32/Win32Session.h"
#include "platform/win32/WglInternal.h"

#include <SDL_opengl.h>

#include <cstring>
#include <string>

namespace platform::win32 {
namespace {

// The only format number that ChoosePixelFormat returns and SetPixelFormat accepts.
constexpr int kOnlyPixelFormat = 1;
constexpr char kBaseExtensions[] = "WGL_ARB_extensions_string WGL_EXT_extensions_string WGL_EXT_swap_control";
constexpr char kPbufferExtensions[] =
    " WGL_ARB_pixel_format WGL_ARB_pbuffer WGL_ARB_render_texture WGL_NV_render_texture_rectangle";

// Set only by wglMakeCurrent; null when nothing is current.
HGLRC currentContext = nullptr;
HDC currentDeviceContext = nullptr;

Win32Window* windowOfContext(HDC deviceContext)
{
    if (!deviceContext)
        return nullptr;
    // A pbuffer's device context resolves through its pbuffer record to the window that record
    // names.
    const HWND window = deviceContext->pbuffer ? deviceContext->pbuffer->window : deviceContext->window;
    return Win32Session::instance().find(window);
}

bool drawsIntoPbuffer(HGLRC context)
{
    // Any context with a host counts as a pbuffer context.
    return context && context->host;
}

// A pbuffer's context starts from the state of a fresh context and leaves the window's as it was,
// although both live in one SDL context.
void enterPbufferState()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // These capabilities start off in a fresh context but may be on in the window's context.
    const GLenum defaultsOff[] = {GL_ALPHA_TEST, GL_BLEND,    GL_SCISSOR_TEST, GL_DEPTH_TEST,
                                  GL_CULL_FACE,  GL_LIGHTING, GL_TEXTURE_2D,   GL_TEXTURE_RECTANGLE_ARB};
    for (GLenum capability : defaultsOff)
        glDisable(capability);
}

void leavePbufferState()
{
    // Pops in the reverse order of enterPbufferState; popping the attributes also brings back the
    // matrix mode the window had.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopClientAttrib();
    glPopAttrib();
}

std::string& windowSystemExtensions()
{
    // Static, so the returned pointer outlives the call until the next call rebuilds it. The
    // pbuffer names appear only while a context is current and framebuffers are available.
    static std::string extensions;
    extensions = kBaseExtensions;
    if (currentContext && FramebuffersAvailable())
        extensions += kPbufferExtensions;
    return extensions;
}

const char* extensionsStringArb(HDC)
{
    return windowSystemExtensions().c_str();
}

const char* extensionsStringExt()
{
    return windowSystemExtensions().c_str();
}

BOOL swapIntervalExt(int interval)
{
    // SDL gives 0 on success, which becomes TRUE.
    return SDL_GL_SetSwapInterval(interval) == 0 ? 1 : 0;
}

int getSwapIntervalExt()
{
    return SDL_GL_GetSwapInterval();
}

} // namespace

HDC GetDC(HWND window)
{
    Win32Window* record = Win32Session::instance().find(window);
    // The device context is the address of a member of the window record, so a window always
    // yields the same handle.
    return record ? &record->deviceContext : nullptr;
}

int ReleaseDC(HWND window, HDC deviceContext)
{
    // Frees nothing; it returns 1 only when the handle is the window's own.
    return GetDC(window) == deviceContext && deviceContext ? 1 : 0;
}

int ChoosePixelFormat(HDC deviceContext, const PIXELFORMATDESCRIPTOR* wanted)
{
    if (!windowOfContext(deviceContext) || !wanted)
        return 0;
    // Only drawing to a window, GL support and RGBA are checked; every other field is ignored.
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if ((wanted->dwFlags & needed) != needed || wanted->iPixelType != PFD_TYPE_RGBA)
        return 0;
    return kOnlyPixelFormat;
}

BOOL SetPixelFormat(HDC deviceContext, int format, const PIXELFORMATDESCRIPTOR*)
{
    if (!windowOfContext(deviceContext) || format != kOnlyPixelFormat)
        return 0;
    // A window keeps the first format it was given.
    if (deviceContext->pixelFormat != 0 && deviceContext->pixelFormat != format)
        return 0;
    deviceContext->pixelFormat = format;
    return 1;
}

HGLRC wglCreateContext(HDC deviceContext)
{
    Win32Window* window = windowOfContext(deviceContext);
    if (!window)
        return nullptr;
    // A pbuffer context makes no SDL context; it borrows the host named by the pbuffer.
    if (deviceContext->pbuffer) {
        auto* handle = new Win32GLContext;
        handle->host = deviceContext->pbuffer->host;
        return handle;
    }
    // A window context needs SetPixelFormat first.
    if (deviceContext->pixelFormat == 0)
        return nullptr;
    SDL_GLContext context = SDL_GL_CreateContext(window->sdl);
    if (!context)
        return nullptr;
    // Making a context does not make it current; SDL does, so the previous one comes back.
    Win32Window* previousWindow = windowOfContext(currentDeviceContext);
    // If the previous context drew into a pbuffer, its host's SDL context is made current again,
    // on the pbuffer's window.
    if (currentContext && previousWindow)
        SDL_GL_MakeCurrent(previousWindow->sdl, drawsIntoPbuffer(currentContext) ? currentContext->host->sdl
                                                                                 : currentContext->sdl);
    else
        SDL_GL_MakeCurrent(window->sdl, nullptr);
    auto* handle = new Win32GLContext;
    handle->sdl = context;
    return handle;
}

BOOL wglMakeCurrent(HDC deviceContext, HGLRC context)
{
    // Pbuffer state is popped when moving to a window context or to a pbuffer with another host,
    // and pushed only when not already inside one with the same host. Going from pbuffer A to
    // pbuffer B on the same host therefore only changes the redirect, and B keeps A's GL state.
    const bool wasInPbuffer = drawsIntoPbuffer(currentContext);
    if (!context) {
        if (wasInPbuffer) {
            DrawIntoPbuffer(nullptr);
            leavePbufferState();
        }
        if (Win32Window* window = windowOfContext(currentDeviceContext))
            SDL_GL_MakeCurrent(window->sdl, nullptr);
        currentContext = nullptr;
        currentDeviceContext = nullptr;
        return 1;
    }
    Win32Window* window = windowOfContext(deviceContext);
    // A pbuffer context needs a pbuffer device context, and a window context needs a window one.
    if (!window || drawsIntoPbuffer(context) != (deviceContext->pbuffer != nullptr))
        return 0;
    Win32GLContext* real = drawsIntoPbuffer(context) ? context->host : context;
    const bool sameReal = currentContext && (drawsIntoPbuffer(currentContext) ? currentContext->host : currentContext) == real;
    if (wasInPbuffer && (!drawsIntoPbuffer(context) || !sameReal)) {
        DrawIntoPbuffer(nullptr);
        leavePbufferState();
    }
    if (SDL_GL_MakeCurrent(window->sdl, real->sdl) != 0)
        return 0;
    if (drawsIntoPbuffer(context)) {
        if (!(wasInPbuffer && sameReal))
            enterPbufferState();
        DrawIntoPbuffer(deviceContext->pbuffer);
    }
    currentContext = context;
    currentDeviceContext = deviceContext;
    return 1;
}

BOOL wglDeleteContext(HGLRC context)
{
    if (!context)
        return 0;
    // Releasing the current context first pops any pbuffer state before the handle goes.
    if (context == currentContext)
        wglMakeCurrent(nullptr, nullptr);
    // Pbuffer contexts own no SDL context, so the host's survives.
    if (!drawsIntoPbuffer(context))
        SDL_GL_DeleteContext(context->sdl);
    delete context;
    return 1;
}

BOOL wglShareLists(HGLRC first, HGLRC second)
{
    if (!first || !second)
        return 0;
    // A pbuffer's context lives in its host's, so it shares everything with it already.
    const HGLRC firstReal = drawsIntoPbuffer(first) ? first->host : first;
    const HGLRC secondReal = drawsIntoPbuffer(second) ? second->host : second;
    // Lists count as shared only when both contexts resolve to the same real context; two separate
    // real contexts are never joined.
    return firstReal == secondReal ? 1 : 0;
}

HGLRC wglGetCurrentContext()
{
    return currentContext;
}

HDC wglGetCurrentDC()
{
    return currentDeviceContext;
}

PROC wglGetProcAddress(const char* name)
{
    // As in the window system, no address is given while no context is current.
    if (!name || !currentContext)
        return nullptr;
    if (std::strcmp(name, "wglGetExtensionsStringARB") == 0)
        return AsProc(&extensionsStringArb);
    if (std::strcmp(name, "wglGetExtensionsStringEXT") == 0)
        return AsProc(&extensionsStringExt);
    if (std::strcmp(name, "wglSwapIntervalEXT") == 0)
        return AsProc(&swapIntervalExt);
    if (std::strcmp(name, "wglGetSwapIntervalEXT") == 0)
        return AsProc(&getSwapIntervalExt);
    // Any other window-system name goes to the pbuffer table, and only while framebuffers are
    // available.
    if (std::strncmp(name, "wgl", 3) == 0)
        return FramebuffersAvailable() ? PbufferProcAddress(name) : nullptr;
    return reinterpret_cast<PROC>(SDL_GL_GetProcAddress(name));
}

bool ShowsOnDisplay(HDC deviceContext)
{
    const Win32Window* window = windowOfContext(deviceContext);
    // Pbuffers and windows gone from the display never present.
    return window && !deviceContext->pbuffer && !window->goneFromDisplay;
}

BOOL SwapBuffers(HDC deviceContext)
{
    Win32Window* window = windowOfContext(deviceContext);
    if (!ShowsOnDisplay(deviceContext))
        return 0;
    SDL_GL_SwapWindow(window->sdl);
    return 1;
}

const char* GetDriverExtensionsString()
{
    static std::string extensions;
    if (!currentContext)
        return nullptr;
    const auto* own = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    extensions = own ? own : "";
    // The driver's list and the added name stay separated: "GL_ARB_a" becomes "GL_ARB_a
    // GL_EXT_swap_control".
    if (!extensions.empty() && extensions.back() != ' ')
        extensions += ' ';
    extensions += "GL_EXT_swap_control";
    return extensions.c_str();
}

} // namespace platform::win32
