#pragma once
// Copies, at the window's pixels, of what a stretched picture samples. A picture drawn stretched is
// sampled linearly, which costs a software rasterizer far more a pixel than reading one texel; a
// layer that stays where it is while only its colour changes (a light map fading in and out) samples
// the same texels at the same pixels frame after frame. Its copy is drawn once: the draw's own
// triangles, through the same matrices and viewport, into a framebuffer object of the window's size
// and orientation, writing what is sampled unchanged. The draw then reads the texel of its pixel from
// the copy, nearest, and goes through its colour, tests and blending as before. Eight-bit texels
// filtered come out as eight-bit values, which an eight-bit copy keeps exactly: the frame is the same.

#include "render/PixelMapping.h"

#include <GL/gl.h>

#include <cstdint>
#include <functional>

class KWindowGL;

class GLFilteredCopies {
public:
    // A copy's texture, a rectangle of the surface's size, and how texel rows stand to window rows.
    struct Copy {
        GLuint texture = 0;
        // Window row y is texel row (surface height - 1 - y): the window is stored top row first.
        bool flipped = false;
    };

    // The copy for a draw whose samples the key stands for (its picture and texels, how it samples,
    // its corners and where they land on a surface of this size), sampling `target` on the first
    // unit: the copy made before, or one made now by `drawSamples` (the draw as it would be sent, its
    // arrays pointed) when the key was seen in an earlier frame. None the first time a key is seen,
    // nor for a picture whose texels are not eight bits a channel, nor where the device cannot draw
    // into a texture.
    static Copy find(uint64_t key, GLenum target, const PixelBox& surface, const std::function<void()>& drawSamples);
    // A frame is done: copies left unused for a while go.
    static void endFrame();
    // The window's surface or context goes: its copies with it.
    static void dropAll(const KWindowGL* window);
    // For tests: copies alive.
    static int liveCopies();
};
