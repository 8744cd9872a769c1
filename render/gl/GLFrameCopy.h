#pragma once
// A copy of a rectangle of the frame being drawn, taken and put back by framebuffer blits. A
// software rasterizer copies rows for a blit between two storages of one layout, one way up and
// unscaled, at a small part of what a textured draw of the same pixels costs; so the copy's texture
// is stored in the window's byte order (blue, green, red and alpha), top row first where the driver
// can store it so (GLExtensions::framebufferParameteri), behind a framebuffer object of its own.
// Copies are taken of, and put back into, the window's own framebuffer.

#include "render/PixelMapping.h"

#include <GL/gl.h>

class GLFrameCopy {
public:
    // Whether the device blits between framebuffer objects: without that there are no copies.
    static bool available();

    // Copies the box of the frame being drawn (the window's own pixels, rows upwards) into the copy,
    // made or remade at the box's size; what the sprite batch holds is sent first by the caller. False,
    // with no copy, where the device cannot draw into such a texture.
    bool take(const PixelBox& box);
    // Puts the part of the copy that falls in `within` back at `at`, where it was taken from: the
    // copy's first pixel goes to (at.x1, at.y1). The device's scissor box plays no part.
    void putBack(const PixelBox& at, const PixelBox& within) const;
    // Deletes the storage, which must belong to the current context (another context's is only
    // forgotten, by dropping the copy).
    void release();

    // The texture's name, whose texel stamp says which pixels the copy holds; 0 before any copy.
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    bool make(int width, int height);

    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};
