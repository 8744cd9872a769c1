#pragma once
// Textured triangles of consecutive OpenGL picture draws held back and sent in one draw call. Draws
// join the held ones while they share the binding (texture, filter, wrap, blending, colour); a
// different binding, and everything else that touches the device (another kind of draw, a matrix,
// clip or target change, a texture upload or deletion, a read-back, a present), sends them first.
// The triangles are the ones the single draws would have sent, in the same order, so the pixels
// are those of drawing each one at once.
//
// After a background that may be drawn from a copy, the batch holds on across binding changes: the
// draws are kept as runs, one per binding, and the flush hands the whole still sequence to
// GLStillSequence, which draws it or a copy of the pixels it leaves.

#include "render/KQuadRun.h"
#include "render/gl/GLTexturedBinding.h"

#include <cstddef>
#include <cstdint>
#include <span>

class GLSpriteBatch {
public:
    using Corner = KHeldCorner;

    // The corners of one binding's consecutive draws among those held.
    struct Run {
        GLTexturedBinding binding;
        size_t first = 0;
        size_t count = 0;
    };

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

    // Sends what is held, then holds every draw up to the next flush as runs. The draws held until
    // closeBackground() may have any binding; after it a draw whose texels may change without an
    // upload, or one past the bound of runs or of the room, sends the sequence first.
    static void holdRuns();
    // The background's draws are all held: the next draw starts a run of its own.
    static void closeBackground();
    // Whether draws are held as runs, and how many runs there are so far.
    static bool holdingRuns();
    static size_t runCount();
    // Draws each run over the corners, as the flush of a single binding would.
    static void drawRuns(std::span<const Run> runs, const Corner* corners);
};
