#include "gfx/Rect.h"

#include <algorithm>

namespace Zuvo {

Rect IntersectRects(const Rect& a, const Rect& b)
{
    // Edges in 64 bits so that rectangles near the int range cannot wrap.
    const int64_t left = std::max(a.x, b.x);
    const int64_t top = std::max(a.y, b.y);
    const int64_t right = std::min(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
    const int64_t bottom = std::min(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
    if (right < left || bottom < top)
        return Rect{};
    return Rect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
                static_cast<int32_t>(bottom - top)};
}

} // namespace Zuvo
