/*
 * Checks clipTriangleToRect, which cuts a triangle given as three x, y corners against an
 * axis-aligned rectangle, writes at most kMaxClippedTriangles triangles into a KClippedTriangles
 * and returns how many. It also checks mapPointBetweenTriangles, which carries a point from one
 * triangle to the same barycentric place in another, given the source triangle's determinant d.
 * The helpers measure results independently: an exact area, an inside test with slack, and an area
 * sampled on a grid.
 */
#include "render/TriangleClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Rect {
    float left, top, right, bottom;
};

// Half the absolute cross product of two edges from the first corner.
double area(const KTriangle& t)
{
    return std::abs((double(t[2]) - t[0]) * (double(t[5]) - t[1]) - (double(t[4]) - t[0]) * (double(t[3]) - t[1])) / 2;
}

// The signs of the three edge cross products must agree in either winding, so the test does not
// depend on corner order. Slack admits points just outside an edge.
bool insideTriangle(const KTriangle& t, double px, double py, double slack)
{
    auto side = [&](int a, int b) {
        return (double(t[b * 2]) - t[a * 2]) * (py - t[a * 2 + 1]) - (double(t[b * 2 + 1]) - t[a * 2 + 1]) * (px - t[a * 2]);
    };
    const double s0 = side(0, 1), s1 = side(1, 2), s2 = side(2, 0);
    return (s0 >= -slack && s1 >= -slack && s2 >= -slack) || (s0 <= slack && s1 <= slack && s2 <= slack);
}

// The part of the triangle inside the rectangle, measured by counting sample points.
double sampledArea(const KTriangle& t, const Rect& r, int samples)
{
    // Splits the rectangle into samples x samples cells and adds a cell's area whenever its
    // midpoint lies inside.
    const double w = (r.right - r.left) / samples, h = (r.bottom - r.top) / samples;
    int hits = 0;
    for (int i = 0; i < samples; ++i)
        for (int j = 0; j < samples; ++j)
            hits += insideTriangle(t, r.left + (i + 0.5) * w, r.top + (j + 0.5) * h, 0) ? 1 : 0;
    return hits * w * h;
}

int clip(const KTriangle& t, const Rect& r, KClippedTriangles& out)
{
    return clipTriangleToRect(t[0], t[1], t[2], t[3], t[4], t[5], r.left, r.top, r.right, r.bottom, out);
}

} // namespace

// Corners lying exactly on the rectangle's sides count as inside, so that triangle also comes back
// unchanged.
TEST(TriangleClipTest, InsideComesBackUnchangedOutsideVanishes)
{
    const Rect rect{0, 0, 10, 10};
    KClippedTriangles out;
    const KTriangle inside{1, 1, 9, 2, 4, 8};
    ASSERT_EQ(clip(inside, rect, out), 1);
    EXPECT_EQ(out[0], inside);

    const KTriangle onTheSides{0, 0, 10, 0, 0, 10};
    ASSERT_EQ(clip(onTheSides, rect, out), 1);
    EXPECT_EQ(out[0], onTheSides);

    const KTriangle outside[] = {
        {1, -5, 9, -1, 5, -3},   // above
        {1, 11, 9, 12, 5, 20},   // below
        {-5, 1, -1, 9, -3, 5},   // left
        {11, 1, 19, 9, 15, 5},   // right
        {-5, 12, -1, 20, -9, 9}, // below and to the left
    };
    for (const KTriangle& t : outside)
        EXPECT_EQ(clip(t, rect, out), 0) << t[0] << ", " << t[1];
}

// Every output corner must lie within 0.1% of the rectangle's width of its sides and within 1e-2
// of the original triangle. The total area must match the exact value to 1e-4, or an 800 x 800
// sampling to 0.5%, of the rectangle's area. For "one corner inside", the far corner (10, 10) has
// x + y = 20, below the hypotenuse's 25, so the whole 5..10 square (area 25) lies inside the
// triangle.
TEST(TriangleClipTest, ClippedPiecesCoverExactlyTheInsidePart)
{
    struct Case {
        const char* name;
        KTriangle triangle;
        Rect rect;
        double area; // exact where known, else < 0 and sampled
    };
    const Case cases[] = {
        {"one corner inside", {5, 5, 20, 5, 5, 20}, {0, 0, 10, 10}, 25},
        {"two corners inside", {2, 2, 8, 2, 5, 20}, {0, 0, 10, 10}, -1},
        {"cut by the top", {2, -10, 8, 5, 2, 5}, {0, 0, 10, 10}, -1},
        {"rectangle inside the triangle", {-100, -100, 100, -100, 0, 100}, {0, 0, 10, 10}, 100},
        {"square corner of a large triangle", {0, 0, 10, 0, 0, 10}, {0, 0, 5, 5}, 25},
        {"crosses all four sides", {-5, 5, 15, -3, 8, 18}, {0, 0, 10, 10}, -1},
        {"thin sliver across", {-20, 4.5f, 30, 5, -20, 5.5f}, {0, 0, 10, 10}, -1},
        {"picture piece", {0, 0, 800, 0, 800, 600}, {512, 422, 733, 600}, -1},
    };
    for (const Case& c : cases) {
        KClippedTriangles out;
        const int count = clip(c.triangle, c.rect, out);
        ASSERT_GE(count, 1) << c.name;
        ASSERT_LE(count, kMaxClippedTriangles) << c.name;
        double total = 0;
        for (int i = 0; i < count; ++i) {
            total += area(out[i]);
            for (int k = 0; k < 3; ++k) {
                const float x = out[i][k * 2], y = out[i][k * 2 + 1];
                const float slack = 1e-3f * (c.rect.right - c.rect.left);
                EXPECT_GE(x, c.rect.left - slack) << c.name;
                EXPECT_LE(x, c.rect.right + slack) << c.name;
                EXPECT_GE(y, c.rect.top - slack) << c.name;
                EXPECT_LE(y, c.rect.bottom + slack) << c.name;
                EXPECT_TRUE(insideTriangle(c.triangle, x, y, 1e-2)) << c.name << ": " << x << ", " << y;
            }
        }
        const double scale = double(c.rect.right - c.rect.left) * (c.rect.bottom - c.rect.top);
        if (c.area >= 0)
            EXPECT_NEAR(total, c.area, 1e-4 * scale) << c.name;
        else
            EXPECT_NEAR(total, sampledArea(c.triangle, c.rect, 800), 5e-3 * scale) << c.name;
    }
}

TEST(TriangleClipTest, MapPointCarriesBarycentricPlaces)
{
    const KTriangle from{0, 0, 10, 0, 0, 10};
    const KTriangle to{100, 100, 120, 100, 100, 130};
    // Twice the source's signed area: 0 * (0 - 10) + 10 * (10 - 0) + 0 * (0 - 0) = 100.
    const float d = from[0] * (from[3] - from[5]) + from[2] * (from[5] - from[1]) + from[4] * (from[1] - from[3]);
    struct Case {
        float px, py, wantX, wantY;
    };
    // The mapping works out to x' = 100 + 2x and y' = 100 + 3y, so (2, 3) -> (104, 109). (20, 0)
    // lies outside the source triangle and extrapolates to 140.
    const Case cases[] = {
        {0, 0, 100, 100}, {10, 0, 120, 100}, {0, 10, 100, 130}, {5, 5, 110, 115}, {2, 3, 104, 109}, {20, 0, 140, 100},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0;
        mapPointBetweenTriangles(d, from[0], from[1], from[2], from[3], from[4], from[5], c.px, c.py, to[0], to[1],
                                 to[2], to[3], to[4], to[5], x, y);
        EXPECT_NEAR(x, c.wantX, 1e-4f) << c.px << ", " << c.py;
        EXPECT_NEAR(y, c.wantY, 1e-4f) << c.px << ", " << c.py;
    }
}

// The source corners (0, 0), (5, 5), (10, 10) are collinear and d is 0. The result is the
// destination's first corner (7, 8), not a division by zero.
TEST(TriangleClipTest, MapPointOfAFlatTriangleLandsOnTheFirstCorner)
{
    float x = -1, y = -1;
    mapPointBetweenTriangles(0, 0, 0, 5, 5, 10, 10, 3, 3, 7, 8, 20, 30, 40, 50, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_FALSE(std::isnan(x));
}

TEST(TriangleClipTest, ClipThenMapPlacesAQuadPiece)
{
    // The upper-left triangle of a source quad mapped onto a destination twice its size: every clipped
    // corner lands at twice its source position.
    KClippedTriangles out;
    // Clips triangle (0, 0), (100, 0), (100, 100) to the rectangle 30..70 by 10..50. Its d is
    // 10000, and doubling every destination corner makes the map a plain scale by 2.
    const int count = clipTriangleToRect(0, 0, 100, 0, 100, 100, 30, 10, 70, 50, out);
    ASSERT_GE(count, 1);
    const float d = 0 * (0 - 100) + 100 * (100 - 0) + 100 * (0 - 0);
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < 3; ++k) {
            float x, y;
            mapPointBetweenTriangles(d, 0, 0, 100, 0, 100, 100, out[i][k * 2], out[i][k * 2 + 1], 0, 0, 200, 0, 200,
                                     200, x, y);
            EXPECT_NEAR(x, 2 * out[i][k * 2], 1e-3f);
            EXPECT_NEAR(y, 2 * out[i][k * 2 + 1], 1e-3f);
        }
    }
}
