/*
 * Finds the framebuffer-object functions for the current context. find() resets the shared
 * instance and picks a name suffix from the driver's extension list: none for
 * GL_ARB_framebuffer_object, "EXT" for GL_EXT_framebuffer_object. It then looks up each function
 * through the window layer. available is set only when all ten were found.
 */
#include "render/gl/GLFramebuffers.h"

#include "platform/win32/Wgl.h"

#include <string>
#include <string_view>

namespace {

bool listsExtension(const char* list, std::string_view name)
{
    // A null list, which glGetString gives without a current context, is read as empty, so no
    // extension matches.
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        // Names are matched whole: "GL_EXT_framebuffer_object" does not match inside
        // "GL_EXT_framebuffer_object_x". For the last name, find gives npos and substr(0, npos)
        // takes the rest of the list.
        const size_t end = rest.find(' ');
        if (rest.substr(0, end) == name)
            return true;
        if (end == std::string_view::npos)
            break;
        // Steps past the space. Two spaces in a row leave an empty name, which never equals the
        // one sought.
        rest.remove_prefix(end + 1);
    }
    return false;
}

template <class Function>
void lookUp(Function& function, const char* name, const char* suffix)
{
    // Joins name and suffix, so "glBindFramebuffer" with "EXT" is looked up as
    // "glBindFramebufferEXT". A lookup that fails leaves the pointer null, which available checks.
    function = reinterpret_cast<Function>(platform::win32::wglGetProcAddress((std::string(name) + suffix).c_str()));
}

} // namespace

GLFramebuffers& GLFramebuffers::instance()
{
    static GLFramebuffers functions;
    return functions;
}

void GLFramebuffers::find()
{
    *this = GLFramebuffers();
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The ARB names are preferred when both extensions are listed. With neither, find() returns
    // with every pointer null and available false.
    const char* suffix = listsExtension(extensions, "GL_ARB_framebuffer_object") ? ""
        : listsExtension(extensions, "GL_EXT_framebuffer_object")                ? "EXT"
                                                                                 : nullptr;
    if (!suffix)
        return;
    lookUp(genFramebuffers, "glGenFramebuffers", suffix);
    lookUp(deleteFramebuffers, "glDeleteFramebuffers", suffix);
    lookUp(bindFramebuffer, "glBindFramebuffer", suffix);
    lookUp(framebufferTexture2D, "glFramebufferTexture2D", suffix);
    lookUp(checkFramebufferStatus, "glCheckFramebufferStatus", suffix);
    lookUp(genRenderbuffers, "glGenRenderbuffers", suffix);
    lookUp(deleteRenderbuffers, "glDeleteRenderbuffers", suffix);
    lookUp(bindRenderbuffer, "glBindRenderbuffer", suffix);
    lookUp(renderbufferStorage, "glRenderbufferStorage", suffix);
    lookUp(framebufferRenderbuffer, "glFramebufferRenderbuffer", suffix);
    available = genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
        checkFramebufferStatus && genRenderbuffers && deleteRenderbuffers && bindRenderbuffer && renderbufferStorage &&
        framebufferRenderbuffer;
}
