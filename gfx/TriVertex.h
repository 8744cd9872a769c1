#pragma once
// One corner of a textured triangle: a target position, texture coordinates 0..1 over the whole
// image, and a colour alpha << 24 | red << 16 | green << 8 | blue whose red, green and blue tint
// the corner.

#include <cstdint>

namespace Zuvo {

struct TriVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    uint32_t color = 0xFFFFFFFFu;
};

} // namespace Zuvo
