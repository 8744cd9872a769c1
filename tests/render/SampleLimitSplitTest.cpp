#include "render/SampleLimitSplit.h"
#include "tests/render/PixelMappingMatrices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using pixelmatrices::kIdentity;
using pixelmatrices::kOntoPixels;
using pixelmatrices::kViewport;
// Drawing positions scaled by 4 and moved 2 pixels right, so that the cuts are found through the
// matrices.
constexpr float kSplitScaled[16] = {4 * 2.0f / 128, 0, 0, 0, 0, 4 * 2.0f / 64, 0, 0, 0, 0, 1, 0, -1 + 2 * 2.0f / 128,
                                    -1, 0, 1};

// The corners of a rectangle in strip order: (x1, y1), (x2, y1), (x1, y2), (x2, y2).
KStripCorners Rectangle(float x1, float y1, float x2, float y2, float u1, float v1, float u2, float v2)
{
    return {KHeldCorner{x1, y1, u1, v1}, KHeldCorner{x2, y1, u2, v1}, KHeldCorner{x1, y2, u1, v2},
            KHeldCorner{x2, y2, u2, v2}};
}

struct WindowBox {
    double left, bottom, right, top;
};

WindowBox BoxOf(const KStripCorners& part, const PixelMapping& mapping)
{
    WindowBox box{1e9, 1e9, -1e9, -1e9};
    for (const KHeldCorner& corner : part) {
        double x = 0;
        double y = 0;
        mapping.place(corner.x, corner.y, x, y);
        box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x), std::max(box.top, y)};
    }
    return box;
}

// The texel position at a part's corners against the whole rectangle's mapping there (u and v
// follow x and y alone, as the rectangles here are drawn).
void ExpectSameMapping(const KStripCorners& whole, const KStripCorners& part)
{
    for (const KHeldCorner& corner : part) {
        const double s = (corner.x - whole[0].x) / (whole[1].x - whole[0].x);
        const double t = (corner.y - whole[0].y) / (whole[2].y - whole[0].y);
        EXPECT_NEAR(corner.u, whole[0].u + s * (whole[1].u - whole[0].u), 1e-4);
        EXPECT_NEAR(corner.v, whole[0].v + t * (whole[2].v - whole[0].v), 1e-4);
    }
}

} // namespace

// A stretched picture whose far edges sample past its texels is cut, on pixel edges, into an inside
// whose samples stay on them and the edges around it: every pixel the rectangle covers lies in one
// part alone, the parts keep the rectangle's texel mapping, and the inside is as large as it can be.
TEST(SampleLimitSplitTest, TheInsideAndTheEdgesCoverTheRectanglesPixelsOnceEach)
{
    const PixelMapping onto(kIdentity, kOntoPixels, kViewport);
    const PixelMapping scaled(kIdentity, kSplitScaled, kViewport);
    struct Case {
        const char* what;
        const PixelMapping& mapping;
        KStripCorners rectangle;
        bool linear;
        float limitU, limitV;
        // The inside's window box, and how many parts lie around it.
        WindowBox inside;
        size_t rest;
    };
    constexpr float kNone = INFINITY;
    const Case cases[] = {
        // 16 x 8 texels over 128 x 64 pixels: 8 pixels a texel. The last sample that stays below
        // texel 15.5 is at pixel 124 (centre 124.5, texel 15.56 too far): the inside ends at 124.
        {"stretched, linear", onto, Rectangle(0, 0, 128, 64, 0, 0, 16, 8), true, 16, 8, {0, 0, 124, 60}, 2},
        {"stretched, the rows clamped", onto, Rectangle(0, 0, 128, 64, 0, 0, 16, 8), true, 16, kNone,
         {0, 0, 124, 64}, 1},
        {"stretched, nearest", onto, Rectangle(0, 0, 128, 64, 0, 0, 16, 8), false, 16, 8, {0, 0, 128, 64}, 0},
        // The picture mirrored: its far edge is on the left.
        {"mirrored", onto, Rectangle(0, 0, 128, 64, 16, 0, 0, 8), true, 16, 8, {4, 0, 128, 60}, 2},
        // Drawn from 2 to 32 in scaled positions: window pixels 10 to 130, past the viewport's edge,
        // 8 pixels a texel across and 16 up.
        {"through the matrices", scaled, Rectangle(2, 0, 32, 16, 0, 0, 15, 4), true, 15, 4, {10, 0, 126, 56}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SampleLimitSplit> split =
            splitAtSampleLimit(c.rectangle, c.mapping, c.linear, c.limitU, c.limitV, 0.0);
        ASSERT_TRUE(split.has_value());
        const WindowBox inside = BoxOf(split->inside, c.mapping);
        EXPECT_NEAR(inside.left, c.inside.left, 1e-4);
        EXPECT_NEAR(inside.bottom, c.inside.bottom, 1e-4);
        EXPECT_NEAR(inside.right, c.inside.right, 1e-4);
        EXPECT_NEAR(inside.top, c.inside.top, 1e-4);
        EXPECT_EQ(split->rest.size(), c.rest);
        EXPECT_TRUE(c.mapping.samplesBelow(split->inside.data(), 4, c.linear, c.limitU, c.limitV));
        std::vector<KStripCorners> parts = split->rest;
        parts.push_back(split->inside);
        for (const KStripCorners& part : parts)
            ExpectSameMapping(c.rectangle, part);
        const WindowBox whole = BoxOf(c.rectangle, c.mapping);
        for (int y = 0; y < kViewport[3]; ++y) {
            for (int x = 0; x < kViewport[2]; ++x) {
                const double cx = x + 0.5;
                const double cy = y + 0.5;
                int covering = 0;
                for (const KStripCorners& part : parts) {
                    const WindowBox box = BoxOf(part, c.mapping);
                    covering += cx > box.left && cx < box.right && cy > box.bottom && cy < box.top;
                }
                const bool inWhole = cx > whole.left && cx < whole.right && cy > whole.bottom && cy < whole.top;
                ASSERT_EQ(covering, inWhole ? 1 : 0) << "pixel " << x << ", " << y;
            }
        }
    }
}

// What is not cut: a shape other than an upright rectangle, texels that turn against the sides, a
// picture sampled past its texels everywhere, an inside too small to pay.
TEST(SampleLimitSplitTest, OtherShapesAndInsidesTooSmallAreNotCut)
{
    const PixelMapping onto(kIdentity, kOntoPixels, kViewport);
    KStripCorners slanted = Rectangle(0, 0, 128, 64, 0, 0, 16, 8);
    slanted[3].x = 120;
    KStripCorners texelsTurned = Rectangle(0, 0, 128, 64, 0, 0, 16, 8);
    texelsTurned[1].v = 1;
    texelsTurned[3].v = 9;
    EXPECT_FALSE(splitAtSampleLimit(slanted, onto, true, 16, 8, 0.0));
    EXPECT_FALSE(splitAtSampleLimit(texelsTurned, onto, true, 16, 8, 0.0));
    EXPECT_FALSE(splitAtSampleLimit(Rectangle(0, 0, 128, 64, 4, 0, 20, 8), onto, true, 4, 8, 0.0));
    EXPECT_FALSE(splitAtSampleLimit(Rectangle(0, 0, 128, 64, 0, 0, 16, 8), onto, true, 16, 8, 124.0 * 60 + 1));
    EXPECT_TRUE(splitAtSampleLimit(Rectangle(0, 0, 128, 64, 0, 0, 16, 8), onto, true, 16, 8, 124.0 * 60));
}
