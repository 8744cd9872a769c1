#pragma once
// The runs of a still sequence of held draws as a copy of their pixels remembers them: each run's
// binding (its texture with the contents stamp of the picture it belongs to) and its corners. Two
// sequences that share their first runs leave the same pixels after those runs, over the same
// background and with the same fixed state around them.

#include "render/KQuadRun.h"
#include "render/gl/GLTexturedBinding.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

struct GLStillRun {
    GLTexturedBinding binding;
    std::vector<KHeldCorner> corners;

    // The same binding and the corners byte for byte: -0 and 0, or two NaNs, are told apart as
    // the device might.
    bool operator==(const GLStillRun& other) const;
};

// Whether a binding's texels change only through an upload, which moves its contents stamp on: a
// render target's (drawn into) or a texture without a stamp may change under a held run.
bool stillBinding(const GLTexturedBinding& binding);

// How many runs from the front the two sequences share.
size_t sharedRuns(std::span<const GLStillRun> a, std::span<const GLStillRun> b);

// The fixed state that is not part of a binding but changes the pixels of a blended run: the alpha
// test and its reference, and lighting (the back end never sets fog or a colour mask).
struct GLStillSurround {
    std::array<GLint, 3> state{};
    float alphaReference = 0.0f;

    bool operator==(const GLStillSurround&) const = default;

    // The state of the moment, as the back end set it.
    static GLStillSurround read();
};
