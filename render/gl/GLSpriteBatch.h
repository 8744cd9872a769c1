#pragma once
// Textured triangles of consecutive OpenGL picture draws held back and sent in one draw call. Draws
// join the held ones while they share the binding (texture, filter, wrap, blending, colour); a
// different binding, and everything else that touches the device (another kind of draw, a matrix,
// clip or target change, a texture upload or deletion, a read-back, a present), sends them first.
// The triangles are the ones the single draws would have sent, in the same order, so the pixels
// are those of drawing each one at once.

#include "render/KQuadRun.h"
#include "render/gl/GLTexturedBinding.h"

#include <cstdint>

class GLSpriteBatch {
public:
    using Corner = KHeldCorner;

    // Room for the corners of whole triangles (a multiple of three, at most a few hundred) drawn
    // with the binding, to be filled in by the caller at once: what is held is sent first when its
    // binding differs or the room would pass the batch's bound.
    static Corner* hold(const GLTexturedBinding& binding, int count);
    // The held corners, which runs of quads opened on a held quad write into directly.
    static KHeldCorners& heldCorners();
    // Draws what is held; nothing when nothing is.
    static void flush();
    // Forgets what is held without drawing it, for a device that goes away.
    static void discard();
    // Draw calls sent so far, for tests of the batching.
    static uint64_t drawCalls();
};
