#pragma once
// A textured rectangle cut where its samples stop reaching only the texels below a limit: the part
// whose every sample falls below it, and the rest. A texture whose first texels (the picture) hold
// one value while its padding does not is sampled as that value over most of a stretched draw, and
// only near the far edges does a linear sample mix in the padding; the part inside can then be drawn
// as a flat colour and only the edges sampled. The cuts lie on pixel edges of the window, so every
// pixel the rectangle covers is covered by exactly one part, and the parts keep the rectangle's
// texel mapping.

#include "render/KQuadRun.h"
#include "render/PixelMapping.h"

#include <array>
#include <optional>
#include <vector>

using KStripCorners = std::array<KHeldCorner, 4>;

struct SampleLimitSplit {
    // Every sample within it reads texels below the limits.
    KStripCorners inside;
    // The rest of the rectangle: the parts beside the inside (none to four).
    std::vector<KStripCorners> rest;
};

// The cut of a rectangle given as four strip corners (drawing positions as sent, upright with
// axis-aligned sides, texture positions in texels following one side each); none when it is another
// shape, or when its inside would hold fewer than minimumPixels window pixels.
std::optional<SampleLimitSplit> splitAtSampleLimit(const KStripCorners& strip, const PixelMapping& mapping,
    bool linear, float limitU, float limitV, double minimumPixels);
