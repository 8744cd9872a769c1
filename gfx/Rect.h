#pragma once
// An integer rectangle in pixels, and the intersection that the widget tree and the drawing
// context's clip both use.

#include <cstdint>

namespace Zuvo {

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The overlap of a and b. Rectangles that only touch give a zero width or height at the shared
// edge; rectangles that lie apart give (0, 0, 0, 0).
Rect IntersectRects(const Rect& a, const Rect& b);

} // namespace Zuvo
