#pragma once
// A frame's draws and clears held back to its present, when the window keeps the last frame's
// pixels: each is kept with the state it was made in and its vertices, and compared with the last
// frame's. At the present only the boxes where the two frames differ are drawn again, each step
// cut to them (render/FrameDamage.h); a frame whose damage covers most of the window, or that
// follows a frame the window did not keep, is drawn whole.
//
// What would change what a held step draws sends the held steps first (sendHeld): an upload into,
// a copy into or the deletion of a texture (a copy of the frame's pixels among them), a read-back,
// drawing into a render target. The rest of that frame goes straight to the device, still noted for
// the next frame's comparison.

#include "render/PixelMapping.h"
#include "render/gl/GLFrameCopy.h"

#include <GL/gl.h>

#include <cstdint>
#include <optional>
#include <vector>

class GLDeferredFrame {
public:
    // Whether steps are held at all: only while the window keeps its pixels across the present.
    static void setHolding(bool holding);
    static bool holding();
    // Whether the window's frame has an alpha channel that its pixel format lacks: blends that read
    // the destination's alpha are then sent as the window would work them, with an alpha of one.
    static void setSpareAlpha(bool spare);
    // A new frame over a surface of this size.
    static void start(int width, int height);
    // In place of glDrawArrays and glClear for the window.
    static void drawArrays(GLenum mode, GLint first, GLsizei count);
    static void clear(GLbitfield bits);
    // Puts a copy of the frame's pixels back where it was taken from (its first pixel at `at`), as
    // a step of the frame like a draw: sent into the boxes the frame needs, each cut to the copy.
    static void putBack(const GLFrameCopy& copy, const PixelBox& at);
    // Draws every held step whole; the rest of the frame is drawn as it comes.
    static void sendHeld();
    // Between the window and a render target: steps in a target are the target's.
    static void enterTarget();
    static void leaveTarget();
    // Draws what the frame needs, at its present: only what changed when the surface `kept` the
    // last frame's pixels under this one. Gives the boxes it drew again, the only pixels that
    // differ from the last frame; nothing when it drew the whole frame or some of it went out
    // before, which may have touched any pixel.
    static std::optional<std::vector<PixelBox>> finish(bool kept);
    // Drops what is held, undrawn, and the last frame's steps: the device goes away or starts over.
    static void forget();
    // A texture's texels change or it goes away: held steps that sample it are sent first.
    static void texelsChanged(GLint name);

    // For tests and the benchmark: steps of the last finished frame, steps drawn again, the pixels
    // of its damage boxes (the whole surface when drawn whole), and steps drawn from a copy of what
    // they sample (render/gl/GLFilteredCopies.h).
    struct Counts {
        uint64_t steps = 0;
        uint64_t redrawn = 0;
        uint64_t pixels = 0;
        bool whole = true;
        uint64_t filtered = 0;
    };
    static Counts lastFrame();
};
