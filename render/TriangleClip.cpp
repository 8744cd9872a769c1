#include "render/TriangleClip.h"

#include <algorithm>

namespace {

struct Point {
    float x;
    float y;
};

// One side of the rectangle: a point is inside when its coordinate on the axis is on the kept side
// of the limit (or on the limit itself).
struct Side {
    bool vertical; // the limit is an x value
    bool keepAbove;
    float limit;

    float along(const Point& p) const { return vertical ? p.x : p.y; }
    bool inside(const Point& p) const { return keepAbove ? along(p) >= limit : along(p) <= limit; }

    // Where the edge from a to b crosses the side.
    Point crossing(const Point& a, const Point& b) const
    {
        if (vertical)
            return {limit, a.y + (limit - a.x) * (b.y - a.y) / (b.x - a.x)};
        return {a.x + (limit - a.y) * (b.x - a.x) / (b.y - a.y), limit};
    }
};

constexpr int kBufferTriangles = 32;

struct Buffer {
    std::array<std::array<Point, 3>, kBufferTriangles> triangles;
    int count = 0;

    void add(const Point& a, const Point& b, const Point& c)
    {
        if (count < kBufferTriangles)
            triangles[count++] = {a, b, c};
    }
};

// Keeps the part of each triangle on the inside of the side. The corners keep their turning order.
void clipAgainst(const Side& side, const Buffer& in, Buffer& out)
{
    out.count = 0;
    for (int t = 0; t < in.count; ++t) {
        const auto& tri = in.triangles[t];
        int insideCount = 0;
        for (const Point& p : tri)
            insideCount += side.inside(p) ? 1 : 0;
        if (insideCount == 3) {
            out.add(tri[0], tri[1], tri[2]);
            continue;
        }
        if (insideCount == 0)
            continue;
        // Rotate so that the lone corner (inside for one, outside for two) comes first.
        const bool loneInside = insideCount == 1;
        int first = 0;
        while (side.inside(tri[first]) != loneInside)
            ++first;
        const Point& a = tri[first];
        const Point& b = tri[(first + 1) % 3];
        const Point& c = tri[(first + 2) % 3];
        if (loneInside) {
            out.add(a, side.crossing(a, b), side.crossing(a, c));
        } else {
            const Point ab = side.crossing(b, a);
            const Point ca = side.crossing(c, a);
            out.add(ab, b, c);
            out.add(ab, c, ca);
        }
    }
}

} // namespace

int clipTriangleToRect(float x0, float y0, float x1, float y1, float x2, float y2, float left, float top,
                       float right, float bottom, KClippedTriangles& out)
{
    const Side sides[] = {
        {false, true, top},
        {false, false, bottom},
        {true, true, left},
        {true, false, right},
    };
    Buffer buffers[2];
    buffers[0].add({x0, y0}, {x1, y1}, {x2, y2});
    int current = 0;
    for (const Side& side : sides) {
        clipAgainst(side, buffers[current], buffers[1 - current]);
        current = 1 - current;
    }
    const Buffer& result = buffers[current];
    const int count = std::min(result.count, kMaxClippedTriangles);
    for (int t = 0; t < count; ++t) {
        const auto& tri = result.triangles[t];
        out[t] = {tri[0].x, tri[0].y, tri[1].x, tri[1].y, tri[2].x, tri[2].y};
    }
    return count;
}

void mapPointBetweenTriangles(float doubledArea, float x0, float y0, float x1, float y1, float x2, float y2,
                              float px, float py, float dx0, float dy0, float dx1, float dy1, float dx2,
                              float dy2, float& outX, float& outY)
{
    if (doubledArea == 0.0f) {
        outX = dx0;
        outY = dy0;
        return;
    }
    // The weights are worked out in double precision and only then rounded.
    const double ax = x0, ay = y0, bx = x1, by = y1, cx = x2, cy = y2, qx = px, qy = py;
    const double d = doubledArea;
    const float w0 = float((qx * (by - cy) + bx * (cy - qy) + cx * (qy - by)) / d);
    const float w1 = float((ax * (qy - cy) + qx * (cy - ay) + cx * (ay - qy)) / d);
    const float w2 = float((ax * (by - qy) + bx * (qy - ay) + qx * (ay - by)) / d);
    outX = w0 * dx0 + w1 * dx1 + w2 * dx2;
    outY = w0 * dy0 + w1 * dy1 + w2 * dy2;
}
