#pragma once
// The OpenGL and window-system extension functions the OpenGL window finds at start-up, shared by
// the OpenGL pictures and batches. A pointer stays null when its extension is missing.

#include "platform/win32/Win32Types.h"

#include <GL/gl.h>
#include <GL/glext.h>

struct GLExtensions {
    // Multitexturing.
    PFNGLMULTITEXCOORD2FARBPROC multiTexCoord2fARB = nullptr;
    PFNGLACTIVETEXTUREARBPROC activeTextureARB = nullptr;
    PFNGLCLIENTACTIVETEXTUREARBPROC clientActiveTextureARB = nullptr;
    // Vertex buffers.
    PFNGLGENBUFFERSARBPROC genBuffersARB = nullptr;
    PFNGLBINDBUFFERARBPROC bindBufferARB = nullptr;
    PFNGLBUFFERDATAARBPROC bufferDataARB = nullptr;
    PFNGLDELETEBUFFERSARBPROC deleteBuffersARB = nullptr;
    // Fragment programs.
    PFNGLPROGRAMSTRINGARBPROC programStringARB = nullptr;
    PFNGLBINDPROGRAMARBPROC bindProgramARB = nullptr;
    PFNGLGENPROGRAMSARBPROC genProgramsARB = nullptr;
    PFNGLDELETEPROGRAMSARBPROC deleteProgramsARB = nullptr;
    PFNGLPROGRAMLOCALPARAMETER4FARBPROC programLocalParameter4fARB = nullptr;
    // Framebuffer objects: copies of the frame's pixels are taken and put back by blits between the
    // window and one over the copy's texture (GLFrameCopy).
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
    // Null unless the driver can store a framebuffer object top row first, as it stores the window:
    // a copy stored so is blitted to and from the window by rows instead of pixel by pixel. Without
    // it a copy is stored the usual way up and gives the same pixels.
    PFNGLFRAMEBUFFERPARAMETERIPROC framebufferParameteri = nullptr;
    // Window-system extensions.
    BOOL (*swapIntervalEXT)(int interval) = nullptr;
    const char* (*getExtensionsStringARB)(HDC deviceContext) = nullptr;
    const char* (*getExtensionsStringEXT)() = nullptr;
    // Pbuffers bound as textures, typed by the picture back end that calls them.
    PROC choosePixelFormatARB = nullptr;
    PROC createPbufferARB = nullptr;
    PROC getPbufferDCARB = nullptr;
    PROC releasePbufferDCARB = nullptr;
    PROC destroyPbufferARB = nullptr;
    PROC bindTexImageARB = nullptr;
    PROC releaseTexImageARB = nullptr;
    PROC queryPbufferARB = nullptr;

    static GLExtensions& instance();
};
