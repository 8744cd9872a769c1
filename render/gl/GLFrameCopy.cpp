#include "render/gl/GLFrameCopy.h"

#include "render/gl/GLDeferredFrame.h"
#include "render/gl/GLExtensions.h"

namespace {

GLuint bound(GLenum binding)
{
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return static_cast<GLuint>(name);
}

// A blit passes the scissor test as a draw does; the boxes are cut by the caller instead, and a
// blit cut by the scissor would go pixel by pixel where a whole one copies rows.
class ScissorOff {
public:
    ScissorOff() : on_(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE)
    {
        if (on_)
            glDisable(GL_SCISSOR_TEST);
    }
    ~ScissorOff()
    {
        if (on_)
            glEnable(GL_SCISSOR_TEST);
    }
    ScissorOff(const ScissorOff&) = delete;
    ScissorOff& operator=(const ScissorOff&) = delete;

private:
    bool on_;
};

} // namespace

bool GLFrameCopy::available()
{
    const GLExtensions& gl = GLExtensions::instance();
    return gl.bindFramebuffer && gl.genFramebuffers && gl.deleteFramebuffers && gl.framebufferTexture2D &&
        gl.checkFramebufferStatus && gl.blitFramebuffer;
}

bool GLFrameCopy::make(int width, int height)
{
    const GLExtensions& gl = GLExtensions::instance();
    release();
    const GLuint texture = bound(GL_TEXTURE_BINDING_2D);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The window's byte order, which a driver that keeps what it is given stores as the frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLuint drawn = bound(GL_DRAW_FRAMEBUFFER_BINDING);
    gl.genFramebuffers(1, &framebuffer_);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    gl.framebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Top row first like the frame: a blit between storages the other way up from each other
    // flips every row instead of copying it.
    if (gl.framebufferParameteri)
        gl.framebufferParameteri(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    const bool complete = gl.checkFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
    if (!complete) {
        release();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool GLFrameCopy::take(const PixelBox& box)
{
    const int width = box.x2 - box.x1;
    const int height = box.y2 - box.y1;
    if ((framebuffer_ == 0 || width != width_ || height != height_) && !make(width, height))
        return false;
    const GLExtensions& gl = GLExtensions::instance();
    const ScissorOff scissorOff;
    const GLuint frame = bound(GL_DRAW_FRAMEBUFFER_BINDING);
    const GLuint read = bound(GL_READ_FRAMEBUFFER_BINDING);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    gl.blitFramebuffer(box.x1, box.y1, box.x2, box.y2, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, read);
    GLDeferredFrame::texelsChanged(static_cast<GLint>(texture_));
    return true;
}

void GLFrameCopy::putBack(const PixelBox& at, const PixelBox& within) const
{
    const PixelBox part = PixelBox{at.x1, at.y1, at.x1 + width_, at.y1 + height_}.intersection(within);
    if (framebuffer_ == 0 || part.empty())
        return;
    const GLExtensions& gl = GLExtensions::instance();
    const ScissorOff scissorOff;
    const GLuint read = bound(GL_READ_FRAMEBUFFER_BINDING);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl.blitFramebuffer(part.x1 - at.x1, part.y1 - at.y1, part.x2 - at.x1, part.y2 - at.y1, part.x1, part.y1, part.x2,
        part.y2, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, read);
}

void GLFrameCopy::release()
{
    if (texture_ != 0) {
        // Held steps that put this copy back go out while it is there.
        GLDeferredFrame::texelsChanged(static_cast<GLint>(texture_));
        glDeleteTextures(1, &texture_);
    }
    if (framebuffer_ != 0)
        GLExtensions::instance().deleteFramebuffers(1, &framebuffer_);
    *this = GLFrameCopy();
}
