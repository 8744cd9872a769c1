/*
 * Resolves the framebuffer-object entry points through SDL into one table shared by every caller,
 * filling it on the first call that finds a GL context current. complete() and canBlit() then tell
 * callers which features they can build on. BoundFramebuffer reads the current binding so callers
 * can restore it afterwards.
 */
#include "platform/win32/WglFramebuffers.h"

#include <SDL.h>

namespace platform::win32 {
namespace {

template <class Function>
void lookUpFramebufferFunction(Function& function, const char* name)
{
    // Function is deduced from the field, so each name is cast to that field's own pointer type.
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace

bool FramebufferFunctions::complete() const
{
    return genFramebuffers && bindFramebuffer && framebufferTexture2D && checkFramebufferStatus && deleteFramebuffers &&
           genRenderbuffers && bindRenderbuffer && renderbufferStorage && framebufferRenderbuffer && deleteRenderbuffers;
}

const FramebufferFunctions& Framebuffers()
{
    static FramebufferFunctions functions;
    static bool lookedUp = false;
    // lookedUp is set before any lookup and is never cleared. Calls made before any context is
    // current get the all-null table and try again. The pointers found for the first current
    // context are kept for every later context.
    if (!lookedUp && SDL_GL_GetCurrentContext()) {
        lookedUp = true;
        lookUpFramebufferFunction(functions.genFramebuffers, "glGenFramebuffers");
        lookUpFramebufferFunction(functions.bindFramebuffer, "glBindFramebuffer");
        lookUpFramebufferFunction(functions.framebufferTexture2D, "glFramebufferTexture2D");
        lookUpFramebufferFunction(functions.checkFramebufferStatus, "glCheckFramebufferStatus");
        lookUpFramebufferFunction(functions.deleteFramebuffers, "glDeleteFramebuffers");
        lookUpFramebufferFunction(functions.genRenderbuffers, "glGenRenderbuffers");
        lookUpFramebufferFunction(functions.bindRenderbuffer, "glBindRenderbuffer");
        lookUpFramebufferFunction(functions.renderbufferStorage, "glRenderbufferStorage");
        lookUpFramebufferFunction(functions.framebufferRenderbuffer, "glFramebufferRenderbuffer");
        lookUpFramebufferFunction(functions.deleteRenderbuffers, "glDeleteRenderbuffers");
        lookUpFramebufferFunction(functions.blitFramebuffer, "glBlitFramebuffer");
        // framebufferParameteri stays null unless the context current at that first lookup lists
        // the extension.
        if (SDL_GL_ExtensionSupported("GL_MESA_framebuffer_flip_y"))
            lookUpFramebufferFunction(functions.framebufferParameteri, "glFramebufferParameteri");
    }
    return functions;
}

GLuint BoundFramebuffer(GLenum binding)
{
    // Starts at zero, so a query that writes nothing reads as the default framebuffer.
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return static_cast<GLuint>(name);
}

} // namespace platform::win32
