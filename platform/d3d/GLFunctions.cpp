/*
 * Resolves the OpenGL entry points beyond version 1.1 through the window layer's wglGetProcAddress
 * into one table. The lookup needs a current context, so load runs once the device's context is
 * current.
 */
#include "platform/d3d/GLFunctions.h"

#include "platform/win32/Wgl.h"

namespace platform::d3d {
namespace {

template <class Function>
bool find(Function& out, const char* name)
{
    // The pointer is overwritten even on failure, so a name that is not found leaves it null.
    out = reinterpret_cast<Function>(platform::win32::wglGetProcAddress(name));
    return out != nullptr;
}

} // namespace

bool GLFunctions::load()
{
    // Using &= rather than && keeps looking up every function after a miss, so every name that is
    // found gets its pointer even when load returns false.
    bool all = true;
    all &= find(activeTexture, "glActiveTexture");
    all &= find(clientActiveTexture, "glClientActiveTexture");
    all &= find(genFramebuffers, "glGenFramebuffers");
    all &= find(deleteFramebuffers, "glDeleteFramebuffers");
    all &= find(bindFramebuffer, "glBindFramebuffer");
    all &= find(framebufferTexture2D, "glFramebufferTexture2D");
    all &= find(framebufferRenderbuffer, "glFramebufferRenderbuffer");
    all &= find(checkFramebufferStatus, "glCheckFramebufferStatus");
    all &= find(genRenderbuffers, "glGenRenderbuffers");
    all &= find(deleteRenderbuffers, "glDeleteRenderbuffers");
    all &= find(bindRenderbuffer, "glBindRenderbuffer");
    all &= find(renderbufferStorage, "glRenderbufferStorage");
    all &= find(blitFramebuffer, "glBlitFramebuffer");
    all &= find(genSamplers, "glGenSamplers");
    all &= find(deleteSamplers, "glDeleteSamplers");
    all &= find(bindSampler, "glBindSampler");
    all &= find(samplerParameteri, "glSamplerParameteri");
    all &= find(fenceSync, "glFenceSync");
    all &= find(clientWaitSync, "glClientWaitSync");
    all &= find(deleteSync, "glDeleteSync");
    // Swap control is optional: without it presents follow the driver's default.
    find(swapInterval, "wglSwapIntervalEXT");
    return all;
}

} // namespace platform::d3d
