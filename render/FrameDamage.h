#pragma once
// Where a frame drawn over the last one's pixels must be drawn again. Each frame is a list of
// drawing steps, each with a key standing for everything that decides its pixels (state, vertices,
// the texels it samples) and the box of pixels it may touch. A pixel outside every box of a step
// that differs between the two lists is reached by the same steps, in the same order, as in the last
// frame, so it comes out the same: only the boxes of differing steps, old and new, need drawing.

#include "render/PixelMapping.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct DrawnStep {
    uint64_t key = 0;
    PixelBox box;
    // Smaller boxes within the box that hold all its pixels (the quads of a batch of particles
    // spread over the surface), or none; they follow from what the key stands for, so they take no
    // part in matching.
    std::vector<PixelBox> parts;

    bool operator==(const DrawnStep& other) const { return key == other.key && box == other.box; }
    // Whether the step may touch a pixel of the box.
    bool touches(const PixelBox& other) const;
};

struct FrameDamageLimits {
    // The damage is kept as square tiles of this side, joined into rectangles.
    int tile = 32;
    // Rectangles are joined when that draws at most this many pixels more.
    int64_t joinWaste = 4096;
    // What a draw call costs, as a number of pixels drawn: each step is drawn once into each
    // rectangle it touches. The damage is drawn when that costs less than the whole frame.
    double drawCost = 8000;
};

// Joins boxes that overlap, and boxes whose enclosing box takes at most `waste` pixels that neither
// needed: each box costs its own draw calls or copies, which a software rasterizer pays as much as
// for some thousands of pixels. The boxes left do not overlap.
void joinBoxes(std::vector<PixelBox>& boxes, int64_t waste);

// The rectangles to draw again, which do not overlap, none when the frames match; nothing (draw the
// whole frame) when drawing the steps of `now` into them would cost more than drawing them whole. Steps that the frames share
// at their start and at their end are matched, and between them step by step when as many remain
// in both; otherwise every step between them counts as changed.
std::optional<std::vector<PixelBox>> frameDamage(std::span<const DrawnStep> last, std::span<const DrawnStep> now,
                                                 const PixelBox& surface, const FrameDamageLimits& limits = {});
