#pragma once
// The framebuffer-object functions the OpenGL pictures render into their targets with. Our window
// layer offers no pbuffers, so a render target is a texture attached to a framebuffer object of
// the window's own context; these are found once a context is current.

#include <GL/gl.h>
#include <GL/glext.h>

struct GLFramebuffers {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    // The driver reports framebuffer objects and every function above was found.
    bool available = false;

    static GLFramebuffers& instance();
    // Looks the functions up in the current context: the core names with GL_ARB_framebuffer_object,
    // else the EXT ones with GL_EXT_framebuffer_object.
    void find();
};
