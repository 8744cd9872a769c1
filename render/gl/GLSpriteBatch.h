#pragma once
// Textured triangles of consecutive OpenGL picture draws held back and sent in one draw call. Draws
// join the held ones while they share the binding (texture, filter, wrap, blending, colour); a
// different binding, and everything else that touches the device (another kind of draw, a matrix,
// clip or target change, a texture upload or deletion, a read-back, a present), sends them first.
// The triangles are the ones the single draws would have sent, in the same order, so the pixels
// are those of drawing each one at once.

#include "render/gl/GLTexturedBinding.h"

#include <cstdint>

class GLSpriteBatch {
public:
    // One corner: x, y already flipped to the device's rows, u, v already divided by the texture's
    // scale.
    struct Corner {
        float x, y, u, v;
    };

    // Holds the triangles (three corners each) with the binding, after sending what is held when
    // its binding differs.
    static void addTriangles(const GLTexturedBinding& binding, const Corner* corners, int count);
    // The four corners of a triangle strip, as the two triangles the strip stands for.
    static void addStrip(const GLTexturedBinding& binding, const Corner (&corners)[4]);
    // Draws what is held; nothing when nothing is.
    static void flush();
    // Forgets what is held without drawing it, for a device that goes away.
    static void discard();
    // Draw calls sent so far, for tests of the batching.
    static uint64_t drawCalls();
};
