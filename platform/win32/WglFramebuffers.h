#pragma once
// The framebuffer-object entry points of the current context, on which the GL binding builds its
// pbuffers and the kept back buffers of windows.

#include <SDL_opengl.h>

namespace platform::win32 {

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
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    // Null unless the driver can store a framebuffer object top row first (GL_MESA_framebuffer_flip_y,
    // set through the core entry point: the extension's own is a stub in a compatibility context).
    PFNGLFRAMEBUFFERPARAMETERIPROC framebufferParameteri = nullptr;

    // What a pbuffer needs.
    bool complete() const;
    // What a kept back buffer needs besides: the copy to its window.
    bool canBlit() const { return complete() && blitFramebuffer; }
};

// Looked up once a context is current; null entries before.
const FramebufferFunctions& Framebuffers();
// The framebuffer object bound for drawing (GL_DRAW_FRAMEBUFFER_BINDING) or reading.
GLuint BoundFramebuffer(GLenum binding = GL_DRAW_FRAMEBUFFER_BINDING);

} // namespace platform::win32
