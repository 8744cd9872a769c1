#include "render/PixelMapping.h"
#include "tests/render/PixelMappingMatrices.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using pixelmatrices::kIdentity;
using pixelmatrices::kOntoPixels;
using pixelmatrices::kViewport;
// A quarter turn and a little more about the origin.
constexpr float kTurned[16] = {0.8f, 0.6f, 0, 0, -0.6f, 0.8f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

} // namespace

// A rectangle's pixels are known when its corners lie on pixel edges; on pixel centres only where
// the device draws the left and top edge's pixels and leaves the right and bottom one's; never
// between, nor turned. What is known is cut to the viewport.
TEST(PixelMappingTest, AFillsPixelsAreKnownWhereItsCornersLeaveNoPixelInDoubt)
{
    const PixelMapping upright(kIdentity, kOntoPixels, kViewport);
    const PixelMapping turned(kTurned, kOntoPixels, kViewport);
    struct Case {
        const char* what;
        const PixelMapping& mapping;
        float x1, y1, x2, y2;
        CentreOnEdge centres;
        std::optional<PixelBox> pixels;
    };
    const auto unknown = CentreOnEdge::Unknown;
    const auto topLeft = CentreOnEdge::TopLeftDrawn;
    const Case cases[] = {
        {"on edges", upright, 10, 20, 30, 40, unknown, PixelBox{10, 20, 30, 40}},
        {"on edges, centres settled", upright, 10, 20, 30, 40, topLeft, PixelBox{10, 20, 30, 40}},
        {"on centres", upright, 10.5f, 20.5f, 30.5f, 40.5f, unknown, std::nullopt},
        {"on centres, settled", upright, 10.5f, 20.5f, 30.5f, 40.5f, topLeft, PixelBox{10, 20, 30, 40}},
        {"given the other way round", upright, 30.5f, 40.5f, 10.5f, 20.5f, topLeft, PixelBox{10, 20, 30, 40}},
        {"edges across, centres down", upright, 10, 20.5f, 30, 40.5f, topLeft, PixelBox{10, 20, 30, 40}},
        {"between", upright, 10.25f, 20, 30, 40, topLeft, std::nullopt},
        {"beyond the viewport", upright, -5, -5.5f, 140, 70.5f, topLeft, PixelBox{0, 0, 128, 64}},
        // Positions that no int holds.
        {"far beyond the viewport", upright, -5e9f, -5e9f, 3e9f, 3e9f, unknown, PixelBox{0, 0, 128, 64}},
        {"wholly to the right", upright, 140, 20, 160, 40, unknown, PixelBox{128, 20, 128, 40}},
        {"turned", turned, 10, 20, 30, 40, topLeft, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PixelBox> found = c.mapping.wholePixelsOf(c.x1, c.y1, c.x2, c.y2, c.centres);
        ASSERT_EQ(found.has_value(), c.pixels.has_value());
        if (found) {
            EXPECT_EQ(*found, *c.pixels) << found->x1 << ", " << found->y1 << " to " << found->x2 << ", " << found->y2;
        }
    }
}

// Whether a textured rectangle's samples stay on the texels below a limit: linear samples reach half
// a texel further than nearest ones, and only the pixels the viewport shows are sampled, so a picture
// that runs past the window's edge is judged by the part the window shows.
TEST(PixelMappingTest, ASamplesReachIsJudgedOverThePixelsTheViewportShows)
{
    const PixelMapping mapping(kIdentity, kOntoPixels, kViewport);
    struct Case {
        const char* what;
        // Drawing positions and texel positions of the rectangle's corners.
        float x1, y1, x2, y2, u1, v1, u2, v2;
        bool linear;
        float limitU, limitV;
        bool below;
    };
    const Case cases[] = {
        {"texel for pixel within the limit", 0, 0, 32, 32, 0, 0, 32, 32, true, 32, 32, true},
        {"one texel short of the rectangle", 0, 0, 32, 32, 0, 0, 32, 32, true, 31, 32, false},
        {"magnified, linear reaches past the last texel", 0, 0, 64, 64, 0, 0, 16, 16, true, 16, 16, false},
        {"magnified, nearest stays on it", 0, 0, 64, 64, 0, 0, 16, 16, false, 16, 16, true},
        {"past the viewport's top, the rows shown within", 0, 0, 32, 80, 0, 0, 32, 80, true, 32, 66, true},
        {"past the viewport's top, the rows shown beyond", 0, 0, 32, 80, 0, 0, 32, 80, true, 32, 60, false},
        {"past the viewport's right, the columns shown within", 100, 0, 160, 32, 0, 0, 60, 32, true, 30, 32, true},
        {"wholly outside the viewport", 140, 0, 160, 32, 0, 0, 20, 32, true, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KHeldCorner corners[4] = {
            {c.x1, c.y1, c.u1, c.v1}, {c.x2, c.y1, c.u2, c.v1}, {c.x1, c.y2, c.u1, c.v2}, {c.x2, c.y2, c.u2, c.v2}};
        EXPECT_EQ(mapping.samplesBelow(corners, 4, c.linear, c.limitU, c.limitV), c.below);
    }
}
