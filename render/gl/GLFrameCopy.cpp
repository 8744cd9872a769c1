#include "render/gl/GLFrameCopy.h"

#include "render/gl/GLDeviceRecord.h"
#include "render/gl/GLDrawState.h"
#include "render/gl/GLExtensions.h"

namespace {

// Copies are taken of and put back into the window's own framebuffer: never while a target is
// drawn into.
constexpr GLuint kWindowFramebuffer = 0;

// A blit passes the scissor test as a draw does; the boxes are cut by the caller instead, and a
// blit cut by the scissor would go pixel by pixel where a whole one copies rows.
class ScissorOff {
public:
    ScissorOff() : on_(GLDeviceRecord::enabled(GL_SCISSOR_TEST))
    {
        if (on_)
            GLDeviceRecord::disable(GL_SCISSOR_TEST);
    }
    ~ScissorOff()
    {
        if (on_)
            GLDeviceRecord::enable(GL_SCISSOR_TEST);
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
    // Bound through the drawing state, which then knows the binding the next draw finds.
    GLDrawState::unbindTexture();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The window's byte order, which a driver that keeps what it is given stores as the frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl.genFramebuffers(1, &framebuffer_);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    gl.framebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Blits address the copy in its own framebuffer's rows whichever way it is stored, and it is
    // never sampled, so the way up changes only what a blit costs.
    if (gl.framebufferParameteri)
        gl.framebufferParameteri(GL_DRAW_FRAMEBUFFER, GL_FRAMEBUFFER_FLIP_Y_MESA, GL_TRUE);
    const bool complete = gl.checkFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, kWindowFramebuffer);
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
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    gl.blitFramebuffer(box.x1, box.y1, box.x2, box.y2, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, kWindowFramebuffer);
    return true;
}

void GLFrameCopy::putBack(const PixelBox& at, const PixelBox& within) const
{
    const PixelBox part = PixelBox{at.x1, at.y1, at.x1 + width_, at.y1 + height_}.intersection(within);
    if (framebuffer_ == 0 || part.empty())
        return;
    const GLExtensions& gl = GLExtensions::instance();
    const ScissorOff scissorOff;
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl.blitFramebuffer(part.x1 - at.x1, part.y1 - at.y1, part.x2 - at.x1, part.y2 - at.y1, part.x1, part.y1, part.x2,
        part.y2, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, kWindowFramebuffer);
}

void GLFrameCopy::release()
{
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
    if (framebuffer_ != 0)
        GLExtensions::instance().deleteFramebuffers(1, &framebuffer_);
    *this = GLFrameCopy();
}
