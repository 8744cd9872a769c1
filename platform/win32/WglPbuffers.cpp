// Off-screen pbuffers bound as textures, written over framebuffer objects: a pbuffer is a colour
// texture and a depth buffer behind a framebuffer object of its host context; binding it to a
// texture copies what was drawn into that texture.

#include "platform/win32/Wgl.h"
#include "platform/win32/WglInternal.h"

#include <SDL_opengl.h>

#include <cstdlib>
#include <cstring>

namespace platform::win32 {
namespace {

// The only format choosePixelFormat reports and the only one createPbuffer accepts.
constexpr int kPbufferPixelFormat = 1;
// Cap on the depth bits a pixel-format request may ask for; it matches the GL_DEPTH_COMPONENT16
// storage createPbuffer gives.
constexpr GLsizei kDepthBits = 16;
// The first version whose core holds framebuffer objects.
constexpr int kFramebufferCoreMajorVersion = 3;

// This file's own table, distinct in type from the shared one in WglFramebuffers.h. It holds just
// the ten entry points a pbuffer needs and has no blit.
struct FramebufferFunctions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;

    bool complete() const
    {
        return genFramebuffers && bindFramebuffer && framebufferTexture2D && checkFramebufferStatus &&
               deleteFramebuffers && genRenderbuffers && bindRenderbuffer && renderbufferStorage &&
               framebufferRenderbuffer && deleteRenderbuffers;
    }
};

template <class Function>
void lookUp(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Unlike Framebuffers(), this retries on every call while the table is incomplete and a context is
// current. Once complete, it is never looked up again, whatever context is current later.
const FramebufferFunctions& framebuffers()
{
    static FramebufferFunctions functions;
    if (!functions.complete() && SDL_GL_GetCurrentContext()) {
        lookUp(functions.genFramebuffers, "glGenFramebuffers");
        lookUp(functions.bindFramebuffer, "glBindFramebuffer");
        lookUp(functions.framebufferTexture2D, "glFramebufferTexture2D");
        lookUp(functions.checkFramebufferStatus, "glCheckFramebufferStatus");
        lookUp(functions.deleteFramebuffers, "glDeleteFramebuffers");
        lookUp(functions.genRenderbuffers, "glGenRenderbuffers");
        lookUp(functions.bindRenderbuffer, "glBindRenderbuffer");
        lookUp(functions.renderbufferStorage, "glRenderbufferStorage");
        lookUp(functions.framebufferRenderbuffer, "glFramebufferRenderbuffer");
        lookUp(functions.deleteRenderbuffers, "glDeleteRenderbuffers");
    }
    return functions;
}

// Reads a zero-terminated list of attribute pairs.
template <class Visit>
void forEachAttribute(const int* attributes, Visit visit)
{
    // A null list reads as empty, and the walk stops at the first zero name. For example,
    // {WGL_TEXTURE_FORMAT_ARB, WGL_TEXTURE_RGB_ARB, 0} visits one pair.
    for (const int* p = attributes; p && p[0] != 0; p += 2)
        visit(p[0], p[1]);
}

GLuint boundFramebuffer()
{
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return static_cast<GLuint>(name);
}

GLenum textureBindingOf(GLenum target)
{
    // Any target other than the rectangle target is queried as 2D.
    return target == GL_TEXTURE_RECTANGLE_ARB ? GL_TEXTURE_BINDING_RECTANGLE_ARB : GL_TEXTURE_BINDING_2D;
}

BOOL choosePixelFormat(HDC deviceContext, const int* integerAttributes, const FLOAT*, UINT maxFormats, int* formats,
                       UINT* count)
{
    // Returns 0 only for a missing device context or count. A request nothing can meet still
    // returns 1, with *count set to 0.
    if (!deviceContext || !count)
        return 0;
    // Names not tested here are ignored. Asking for 10 red bits, or 24 depth bits (over 16), sets
    // the count to 0.
    bool possible = true;
    forEachAttribute(integerAttributes, [&possible](int name, int value) {
        if (name == WGL_PIXEL_TYPE_ARB && value != WGL_TYPE_RGBA_ARB)
            possible = false;
        if ((name == WGL_RED_BITS_ARB || name == WGL_GREEN_BITS_ARB || name == WGL_BLUE_BITS_ARB ||
             name == WGL_ALPHA_BITS_ARB) && value > 8)
            possible = false;
        if (name == WGL_DEPTH_BITS_ARB && value > kDepthBits)
            possible = false;
    });
    *count = possible ? 1 : 0;
    // The count reports the match even when formats is null or maxFormats is 0; the format is
    // written only where there is room for it.
    if (possible && formats && maxFormats > 0)
        formats[0] = kPbufferPixelFormat;
    return 1;
}

HPBUFFERARB createPbuffer(HDC deviceContext, int format, int width, int height, const int* attributes)
{
    HGLRC current = wglGetCurrentContext();
    const FramebufferFunctions& gl = framebuffers();
    // Needs a current context because the objects are made in it. Float attributes are never read.
    if (!deviceContext || !current || format != kPbufferPixelFormat || width <= 0 || height <= 0 || !gl.complete())
        return nullptr;
    // RGBA and 2D are the defaults. Only WGL_TEXTURE_RGB_ARB drops alpha, and only
    // WGL_TEXTURE_RECTANGLE_NV changes the target; WGL_TEXTURE_2D_ARB or any other value keeps 2D.
    bool alpha = true;
    GLenum target = GL_TEXTURE_2D;
    forEachAttribute(attributes, [&alpha, &target](int name, int value) {
        if (name == WGL_TEXTURE_FORMAT_ARB)
            alpha = value != WGL_TEXTURE_RGB_ARB;
        if (name == WGL_TEXTURE_TARGET_ARB && value == WGL_TEXTURE_RECTANGLE_NV)
            target = GL_TEXTURE_RECTANGLE_ARB;
    });
    auto* pbuffer = new Win32Pbuffer;
    pbuffer->deviceContext.pbuffer = pbuffer;
    pbuffer->deviceContext.pixelFormat = format;
    // A pbuffer made on another pbuffer's device context takes that pbuffer's window.
    pbuffer->window = deviceContext->pbuffer ? deviceContext->pbuffer->window : deviceContext->window;
    // Resolves a pbuffer context to its host, so the GL objects always belong to a real context.
    pbuffer->host = current->host ? current->host : current;
    pbuffer->width = width;
    pbuffer->height = height;
    pbuffer->textureTarget = target;

    // The caller's texture binding on this target is read here and put back after the texture is
    // set up.
    GLint previousTexture = 0;
    glGetIntegerv(textureBindingOf(target), &previousTexture);
    glGenTextures(1, &pbuffer->colour);
    glBindTexture(target, pbuffer->colour);
    // Storage only, with no pixels. Nearest filtering without mipmaps keeps the texture complete
    // with its single level.
    glTexImage2D(target, 0, alpha ? GL_RGBA8 : GL_RGB8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(target, static_cast<GLuint>(previousTexture));

    const GLuint previousFramebuffer = boundFramebuffer();
    gl.genRenderbuffers(1, &pbuffer->depth);
    gl.bindRenderbuffer(GL_RENDERBUFFER, pbuffer->depth);
    gl.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    gl.genFramebuffers(1, &pbuffer->framebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, pbuffer->framebuffer);
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, pbuffer->colour, 0);
    gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, pbuffer->depth);
    // Checked while the new framebuffer is still bound. On failure all three objects are deleted
    // and no pbuffer is returned.
    const bool complete = gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.bindFramebuffer(GL_FRAMEBUFFER, previousFramebuffer);
    if (!complete) {
        gl.deleteFramebuffers(1, &pbuffer->framebuffer);
        gl.deleteRenderbuffers(1, &pbuffer->depth);
        glDeleteTextures(1, &pbuffer->colour);
        delete pbuffer;
        return nullptr;
    }
    return pbuffer;
}

HDC getPbufferDc(HPBUFFERARB pbuffer)
{
    // The device context lives inside the pbuffer record, so it is valid exactly as long as the
    // pbuffer.
    return pbuffer ? &pbuffer->deviceContext : nullptr;
}

int releasePbufferDc(HPBUFFERARB pbuffer, HDC deviceContext)
{
    // Only confirms the device context belongs to this pbuffer; nothing is freed.
    return pbuffer && deviceContext == &pbuffer->deviceContext ? 1 : 0;
}

BOOL destroyPbuffer(HPBUFFERARB pbuffer)
{
    if (!pbuffer)
        return 0;
    const FramebufferFunctions& gl = framebuffers();
    // The objects belong to the host context; they go while it is current.
    HGLRC current = wglGetCurrentContext();
    // Compares the hosts of both sides, so a pbuffer context drawing through the same host also
    // counts. The record is freed and 1 returned whether or not the GL objects could be deleted.
    const bool hostCurrent = current && (current->host ? current->host : current) == pbuffer->host;
    if (hostCurrent && gl.complete()) {
        // Drawing goes back to the window before the framebuffer it was going into is deleted.
        if (boundFramebuffer() == pbuffer->framebuffer)
            gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.deleteFramebuffers(1, &pbuffer->framebuffer);
        gl.deleteRenderbuffers(1, &pbuffer->depth);
        glDeleteTextures(1, &pbuffer->colour);
    }
    delete pbuffer;
    return 1;
}

BOOL bindTexImage(HPBUFFERARB pbuffer, int buffer)
{
    const FramebufferFunctions& gl = framebuffers();
    // Only the front-left buffer can be bound.
    if (!pbuffer || buffer != WGL_FRONT_LEFT_ARB || !wglGetCurrentContext() || !gl.complete())
        return 0;
    GLint texture = 0;
    // Copies into whichever texture is bound on the pbuffer's target in the active unit; with none
    // bound, it fails. That texture must already have storage covering width by height, since a
    // sub-image copy does not allocate.
    glGetIntegerv(textureBindingOf(pbuffer->textureTarget), &texture);
    if (texture == 0)
        return 0;
    const GLuint previousFramebuffer = boundFramebuffer();
    gl.bindFramebuffer(GL_FRAMEBUFFER, pbuffer->framebuffer);
    // Reads the pbuffer's colour attachment from its origin over its full size, then restores the
    // caller's framebuffer.
    glCopyTexSubImage2D(pbuffer->textureTarget, 0, 0, 0, 0, 0, pbuffer->width, pbuffer->height);
    gl.bindFramebuffer(GL_FRAMEBUFFER, previousFramebuffer);
    return 1;
}

BOOL releaseTexImage(HPBUFFERARB pbuffer, int buffer)
{
    // Binding copies rather than shares, so release has nothing to undo beyond checking its
    // arguments.
    return pbuffer && buffer == WGL_FRONT_LEFT_ARB ? 1 : 0;
}

BOOL queryPbuffer(HPBUFFERARB pbuffer, int attribute, int* value)
{
    if (!pbuffer || !value)
        return 0;
    switch (attribute) {
    case WGL_PBUFFER_WIDTH_ARB: *value = pbuffer->width; return 1;
    case WGL_PBUFFER_HEIGHT_ARB: *value = pbuffer->height; return 1;
    // Framebuffer contents are never reported as lost.
    case WGL_PBUFFER_LOST_ARB: *value = 0; return 1;
    default: return 0;
    }
}

// The driver hands out the framebuffer entry points whether or not the context offers them, and a
// context that lacks them does nothing with them: its version or its extension list decides.
bool contextOffersFramebuffers()
{
    // atoi reads the leading major number: "4.6.0" gives 4 and passes, while "2.1" gives 2 and
    // falls through to the extension check.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && std::atoi(version) >= kFramebufferCoreMajorVersion)
        return true;
    return SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") == SDL_TRUE;
}

} // namespace

bool FramebuffersAvailable()
{
    // The context check comes first because glGetString and the lookups need a current context.
    return SDL_GL_GetCurrentContext() && contextOffersFramebuffers() && framebuffers().complete();
}

void DrawIntoPbuffer(const Win32Pbuffer* pbuffer)
{
    const FramebufferFunctions& gl = framebuffers();
    // A null pbuffer binds 0, the window's own framebuffer. Without the entry points it does
    // nothing.
    if (gl.complete())
        gl.bindFramebuffer(GL_FRAMEBUFFER, pbuffer ? pbuffer->framebuffer : 0);
}

PROC PbufferProcAddress(const char* name)
{
    struct Entry {
        const char* name;
        PROC function;
    };
    // Names are matched exactly and case-sensitively; name must not be null, since strcmp reads
    // it.
    const Entry entries[] = {
        {"wglChoosePixelFormatARB", AsProc(&choosePixelFormat)},
        {"wglCreatePbufferARB", AsProc(&createPbuffer)},
        {"wglGetPbufferDCARB", AsProc(&getPbufferDc)},
        {"wglReleasePbufferDCARB", AsProc(&releasePbufferDc)},
        {"wglDestroyPbufferARB", AsProc(&destroyPbuffer)},
        {"wglBindTexImageARB", AsProc(&bindTexImage)},
        {"wglReleaseTexImageARB", AsProc(&releaseTexImage)},
        {"wglQueryPbufferARB", AsProc(&queryPbuffer)},
    };
    for (const Entry& entry : entries)
        if (std::strcmp(entry.name, name) == 0)
            return entry.function;
    return nullptr;
}

} // namespace platform::win32
