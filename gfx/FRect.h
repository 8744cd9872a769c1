#pragma once
// A rectangle with float coordinates: the fractional source rectangle of image drawing, and the
// screen boxes and clip rectangles of scene objects.

namespace Zuvo {

struct FRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Half-open: the left and top edges are inside, the right and bottom edges are not.
    bool Contains(float px, float py) const { return x <= px && px < x + width && y <= py && py < y + height; }

    friend bool operator==(const FRect&, const FRect&) = default;
};

// Strict overlap: rectangles that only share an edge do not intersect.
inline bool RectsIntersect(const FRect& a, const FRect& b)
{
    return !(b.x >= a.x + a.width || b.y >= a.y + a.height || b.x + b.width <= a.x || b.y + b.height <= a.y);
}

} // namespace Zuvo
