#include "render/gl/GLTransparentCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kSide = 256;
constexpr int kCell = GLTransparentCells::kCell;
constexpr uint32_t kOpaque = 0xff102030u;

// A transparent 256 x 256 texture with the texels given opaque.
std::vector<uint32_t> transparentWith(const std::vector<std::pair<int, int>>& opaque)
{
    std::vector<uint32_t> texels(kSide * kSide, 0x00ffffffu);
    for (const auto& [x, y] : opaque)
        texels[static_cast<size_t>(y) * kSide + x] = kOpaque;
    return texels;
}

// The whole texture onto a rectangle at (10, 20), scaled by 1.5 across, in strip order.
const KHeldCorner kWhole[4] = {{10, 20, 0, 0}, {10 + 1.5f * kSide, 20, kSide, 0}, {10, 20 + kSide, 0, kSide},
    {10 + 1.5f * kSide, 20 + kSide, kSide, kSide}};

// The cells (column, row) that the triangles cover, each from two triangles of its own.
std::set<std::pair<int, int>> cellsDrawn(const std::vector<KHeldCorner>& triangles)
{
    std::set<std::pair<int, int>> cells;
    for (size_t i = 0; i + 6 <= triangles.size(); i += 6) {
        float lowU = triangles[i].u, lowV = triangles[i].v;
        for (size_t k = i; k < i + 6; ++k) {
            lowU = std::min(lowU, triangles[k].u);
            lowV = std::min(lowV, triangles[k].v);
        }
        cells.insert({static_cast<int>(lowU) / kCell, static_cast<int>(lowV) / kCell});
    }
    return cells;
}

// A cell is left out only when a texel around it is transparent too, as linear samples at its edge
// read across it: an opaque texel on a cell's last column keeps the cell to its right drawn.
TEST(GLTransparentCellsTest, ACellIsLeftOutOnlyWithTheTexelAroundItTransparent)
{
    const GLTransparentCells cells = GLTransparentCells::of(transparentWith({{kCell - 1, 5}}).data(), kSide, kSide);
    std::vector<KHeldCorner> triangles;
    ASSERT_TRUE(cells.coveredParts(kWhole, triangles));
    EXPECT_EQ(cellsDrawn(triangles), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}}));

    const GLTransparentCells inside = GLTransparentCells::of(transparentWith({{40, 40}}).data(), kSide, kSide);
    ASSERT_TRUE(inside.coveredParts(kWhole, triangles));
    EXPECT_EQ(cellsDrawn(triangles), (std::set<std::pair<int, int>>{{1, 1}}));
}

// Every corner of the parts lies where the quad's own mapping puts its texel, cells side by side
// share their corners exactly, and the parts keep the quad's turning sense, flipped quads included.
TEST(GLTransparentCellsTest, ThePartsFollowTheQuadsMappingAndShareTheirEdges)
{
    const GLTransparentCells cells =
        GLTransparentCells::of(transparentWith({{40, 40}, {72, 40}, {40, 72}, {200, 200}}).data(), kSide, kSide);
    const float right = kWhole[1].x;
    const KHeldCorner flipped[4] = {
        {right, 20, 0, 0}, {10, 20, kSide, 0}, {right, 20 + kSide, 0, kSide}, {10, 20 + kSide, kSide, kSide}};
    const auto check = [&](const KHeldCorner(&strip)[4], bool mirrored) {
        SCOPED_TRACE(mirrored ? "flipped" : "plain");
        std::vector<KHeldCorner> triangles;
        ASSERT_TRUE(cells.coveredParts(strip, triangles));
        // The cells (1, 1), (2, 1), (1, 2) and (6, 6).
        ASSERT_EQ(triangles.size(), 4u * 6u);
        const auto turn = [](const KHeldCorner& a, const KHeldCorner& b, const KHeldCorner& c) {
            return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) > 0;
        };
        std::set<std::pair<float, float>> corners;
        for (size_t i = 0; i < triangles.size(); ++i) {
            const KHeldCorner& c = triangles[i];
            EXPECT_NEAR(c.x, mirrored ? right - 1.5f * c.u : 10 + 1.5f * c.u, 1e-3f);
            EXPECT_NEAR(c.y, 20 + c.v, 1e-3f);
            corners.insert({c.x, c.y});
            if (i % 3 == 0) {
                EXPECT_EQ(turn(c, triangles[i + 1], triangles[i + 2]), turn(strip[0], strip[1], strip[2]));
            }
        }
        // Eight corners for the three cells that meet, four for the lone one: none doubled by rounding.
        EXPECT_EQ(corners.size(), 12u);
    };
    check(kWhole, false);
    check(flipped, true);
}

// Small textures, textures without a transparent cell, quads that mostly cover drawn cells, and
// quads that are not one parallelogram onto an upright rectangle of texels are drawn whole.
TEST(GLTransparentCellsTest, DrawsThatWouldNotGainAreDrawnWhole)
{
    std::vector<KHeldCorner> triangles;
    EXPECT_TRUE(GLTransparentCells::of(transparentWith({}).data(), 128, 128).empty());
    EXPECT_TRUE(GLTransparentCells::of(std::vector<uint32_t>(kSide * kSide, kOpaque).data(), kSide, kSide).empty());

    std::vector<uint32_t> halfOpaque(kSide * kSide, kOpaque);
    std::fill(halfOpaque.begin(), halfOpaque.begin() + kSide * 40, 0u);
    const GLTransparentCells topClear = GLTransparentCells::of(halfOpaque.data(), kSide, kSide);
    ASSERT_FALSE(topClear.empty());
    EXPECT_FALSE(topClear.coveredParts(kWhole, triangles));

    const GLTransparentCells cells = GLTransparentCells::of(transparentWith({{40, 40}}).data(), kSide, kSide);
    KHeldCorner skewed[4] = {kWhole[0], kWhole[1], kWhole[2], kWhole[3]};
    skewed[3].x += 20;
    EXPECT_FALSE(cells.coveredParts(skewed, triangles));
    KHeldCorner turnedTexels[4] = {kWhole[0], kWhole[1], kWhole[2], kWhole[3]};
    std::swap(turnedTexels[1].u, turnedTexels[1].v);
    std::swap(turnedTexels[2].u, turnedTexels[2].v);
    EXPECT_FALSE(cells.coveredParts(turnedTexels, triangles));
    EXPECT_TRUE(triangles.empty());
}

} // namespace
