#include "render/gl/GLTextureCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kSide = 256;
constexpr int kCell = GLTextureCells::kCell;
constexpr uint32_t kOpaque = 0xff102030u;
constexpr uint32_t kClear = 0x00ffffffu;
constexpr GLTextureCells::Uses kLeaveTransparentOut{true, false};
constexpr GLTextureCells::Uses kDrawUniformFlat{false, true};
constexpr GLTextureCells::Uses kBoth{true, true};

// Drawing positions straight onto the pixels of a 512 x 512 viewport.
constexpr int kViewport[4] = {0, 0, 512, 512};
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr float kOntoPixels[16] = {2.0f / 512, 0, 0, 0, 0, 2.0f / 512, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
const PixelMapping kMapping(kIdentity, kOntoPixels, kViewport);

// Drawing positions straight onto the pixels of a smaller viewport, of which a quad's flat cells take
// the larger part that drawing them flat needs to pay.
PixelMapping ontoPixels(int width, int height)
{
    const float projection[16] = {2.0f / width, 0, 0, 0, 0, 2.0f / height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    const int viewport[4] = {0, 0, width, height};
    return PixelMapping(kIdentity, projection, viewport);
}

// A transparent 256 x 256 texture with the texels given opaque.
std::vector<uint32_t> transparentWith(const std::vector<std::pair<int, int>>& opaque)
{
    std::vector<uint32_t> texels(kSide * kSide, kClear);
    for (const auto& [x, y] : opaque)
        texels[static_cast<size_t>(y) * kSide + x] = kOpaque;
    return texels;
}

// A 256 x 256 texture in which no two texels side by side are the same, all opaque.
std::vector<uint32_t> noise()
{
    std::vector<uint32_t> texels(kSide * kSide);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    return texels;
}

// The whole texture onto a rectangle at (10, 20), 1.5 times as wide, in strip order: the cells'
// columns begin at x = 10 + 48 c, their rows at y = 20 + 32 r.
const KHeldCorner kWhole[4] = {{10, 20, 0, 0}, {10 + 1.5f * kSide, 20, kSide, 0}, {10, 20 + kSide, 0, kSide},
    {10 + 1.5f * kSide, 20 + kSide, kSide, kSide}};
// The same, mirrored across and stretched over fractions of pixels: no cell edge on a pixel edge.
const KHeldCorner kMirrored[4] = {{400.3f, 20.6f, 0, 0}, {10.3f, 20.6f, kSide, 0}, {400.3f, 20.6f + 1.3f * kSide, 0, kSide},
    {10.3f, 20.6f + 1.3f * kSide, kSide, kSide}};

// The pixels of cells c1 to c2 - 1 and rows r1 to r2 - 1 under kWhole.
PixelBox cellPixels(int c1, int r1, int c2, int r2)
{
    return {10 + 48 * c1, 20 + 32 * r1, 10 + 48 * c2, 20 + 32 * r2};
}

// Every pixel whose centre lies inside the quad is drawn once, by the part its sample's cell asks
// for: none over a transparent cell the draw leaves out, a flat rectangle of the cell's value over
// a cell drawn flat, a box over the rest; inner corners of the flat rectangles lie on pixel edges,
// and their triangles turn as the quad's do.
void expectOnePartAPixel(const std::vector<uint32_t>& texels, int width, const KHeldCorner (&strip)[4],
    const GLTextureCells::Parts& parts, GLTextureCells::Uses uses)
{
    const auto turn = [](const KHeldCorner& a, const KHeldCorner& b, const KHeldCorner& c) {
        return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) > 0;
    };
    const bool quadTurn = turn(strip[0], strip[1], strip[2]);
    const float left = std::min(strip[0].x, strip[1].x);
    const float right = std::max(strip[0].x, strip[1].x);
    const float bottom = std::min(strip[0].y, strip[2].y);
    const float top = std::max(strip[0].y, strip[2].y);
    for (size_t f = 0; f < parts.flatCount; ++f) {
        const std::vector<KHeldCorner>& triangles = parts.flat[f].triangles;
        for (size_t i = 0; i < triangles.size(); ++i) {
            const KHeldCorner& c = triangles[i];
            if (i % 3 == 0) {
                ASSERT_EQ(turn(c, triangles[i + 1], triangles[i + 2]), quadTurn);
            }
            for (const auto& [position, low, high] : {std::tuple(c.x, left, right), std::tuple(c.y, bottom, top)})
                ASSERT_TRUE(position == low || position == high || std::fabs(position - std::round(position)) < 1e-3f)
                    << position << " is neither the quad's edge nor a pixel edge";
        }
    }
    const auto inRectangle = [](const std::vector<KHeldCorner>& triangles, size_t at, double x, double y) {
        float x1 = triangles[at].x, x2 = x1, y1 = triangles[at].y, y2 = y1;
        for (size_t k = at; k < at + 6; ++k) {
            x1 = std::min(x1, triangles[k].x);
            x2 = std::max(x2, triangles[k].x);
            y1 = std::min(y1, triangles[k].y);
            y2 = std::max(y2, triangles[k].y);
        }
        return x >= x1 && x < x2 && y >= y1 && y < y2;
    };
    int wrong = 0;
    for (int py = static_cast<int>(bottom); py <= static_cast<int>(top) && wrong < 5; ++py)
        for (int px = static_cast<int>(left); px <= static_cast<int>(right) && wrong < 5; ++px) {
            const double x = px + 0.5;
            const double y = py + 0.5;
            if (x <= left || x >= right || y <= bottom || y >= top)
                continue;
            const double u = strip[0].u + (x - strip[0].x) * (strip[1].u - strip[0].u) / (strip[1].x - strip[0].x);
            const double v = strip[0].v + (y - strip[0].y) * (strip[2].v - strip[0].v) / (strip[2].y - strip[0].y);
            // The texels a linear sample there reads.
            const int tx = std::clamp(static_cast<int>(std::floor(u - 0.5)), 0, width - 2);
            const int ty = std::clamp(static_cast<int>(std::floor(v - 0.5)), 0, static_cast<int>(texels.size()) / width - 2);
            const uint32_t read[4] = {texels[ty * width + tx], texels[ty * width + tx + 1], texels[(ty + 1) * width + tx],
                texels[(ty + 1) * width + tx + 1]};
            std::vector<uint32_t> flats;
            for (size_t f = 0; f < parts.flatCount; ++f)
                for (size_t at = 0; at + 6 <= parts.flat[f].triangles.size(); at += 6)
                    if (inRectangle(parts.flat[f].triangles, at, x, y))
                        flats.push_back(parts.flat[f].texel);
            const auto boxes = std::count_if(parts.sampled.begin(), parts.sampled.end(),
                [&](const PixelBox& b) { return px >= b.x1 && px < b.x2 && py >= b.y1 && py < b.y2; });
            const bool clear = std::all_of(read, read + 4, [](uint32_t t) { return (t >> 24) == 0; });
            bool right = boxes + static_cast<long>(flats.size()) <= 1;
            if (flats.size() == 1)
                right = right && std::all_of(read, read + 4, [&](uint32_t t) { return t == flats[0]; });
            else if (boxes == 0)
                right = right && uses.leaveTransparentOut && clear;
            if (!right) {
                ADD_FAILURE() << "pixel (" << px << ", " << py << "): " << flats.size() << " flat parts, " << boxes
                              << " boxes";
                ++wrong;
            }
        }
}

// A cell is left out only when a texel around it is transparent too, as linear samples at its edge
// read across it: an opaque texel on a cell's last column keeps the cell to its right drawn. The
// rest is drawn whole within a box of the drawn cells' pixels.
TEST(GLTextureCellsTest, ACellIsLeftOutOnlyWithTheTexelAroundItTransparent)
{
    const std::vector<uint32_t> edge = transparentWith({{kCell - 1, 5}});
    const GLTextureCells cells = GLTextureCells::of(edge.data(), kSide, kSide);
    GLTextureCells::Parts parts;
    ASSERT_TRUE(cells.coveredParts(kWhole, kMapping, kLeaveTransparentOut, parts));
    EXPECT_EQ(parts.sampled, (std::vector<PixelBox>{cellPixels(0, 0, 2, 1)}));
    EXPECT_EQ(parts.flatCount, 0u);

    const std::vector<uint32_t> inside = transparentWith({{40, 40}, {40, 72}});
    const GLTextureCells insideCells = GLTextureCells::of(inside.data(), kSide, kSide);
    ASSERT_TRUE(insideCells.coveredParts(kWhole, kMapping, kLeaveTransparentOut, parts));
    EXPECT_EQ(parts.sampled, (std::vector<PixelBox>{cellPixels(1, 1, 2, 3)})) << "one box down two rows";
    expectOnePartAPixel(inside, kSide, kWhole, parts, kLeaveTransparentOut);
}

// Cells of one value, their border included, are drawn flat, by value in the order met; the cells
// where two values meet, or a label lies, are drawn whole within boxes. A transparent cell is left
// out where the draw may leave it out, and drawn flat (in its value) where it may not. Every pixel
// is drawn once, by the part its sample asks for, the quad mirrored and off pixel edges too.
TEST(GLTextureCellsTest, CellsOfOneValueAreDrawnFlatByValue)
{
    constexpr uint32_t kLeft = 0x5a142840u;
    constexpr uint32_t kRight = 0xff3060a0u;
    std::vector<uint32_t> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            texels[static_cast<size_t>(y) * kSide + x] = x < kSide / 2 ? kLeft : kRight;
    texels[70 * kSide + 70] = kOpaque;
    // A transparent corner from texel 192 on: only its last cell keeps its border clear.
    for (int y = 192; y < kSide; ++y)
        std::fill_n(texels.begin() + y * kSide + 192, 64, kClear);
    const GLTextureCells cells = GLTextureCells::of(texels.data(), kSide, kSide);
    const PixelMapping mapping = ontoPixels(420, 360);
    GLTextureCells::Parts parts;
    ASSERT_TRUE(cells.coveredParts(kWhole, mapping, kDrawUniformFlat, parts));
    ASSERT_EQ(parts.flatCount, 3u);
    EXPECT_EQ(parts.flat[0].texel, kLeft);
    EXPECT_EQ(parts.flat[1].texel, kRight);
    EXPECT_EQ(parts.flat[2].texel, kClear);
    // Where the values meet, the label's cell, and the edge of the transparent corner.
    EXPECT_EQ(parts.sampled, (std::vector<PixelBox>{cellPixels(3, 0, 5, 2), cellPixels(2, 2, 5, 3),
                                 cellPixels(3, 3, 5, 5), cellPixels(3, 5, 8, 7), cellPixels(3, 7, 7, 8)}));
    expectOnePartAPixel(texels, kSide, kWhole, parts, kDrawUniformFlat);

    ASSERT_TRUE(cells.coveredParts(kWhole, mapping, kBoth, parts));
    EXPECT_EQ(parts.flatCount, 2u);
    expectOnePartAPixel(texels, kSide, kWhole, parts, kBoth);

    ASSERT_TRUE(cells.coveredParts(kMirrored, mapping, kBoth, parts));
    expectOnePartAPixel(texels, kSide, kMirrored, parts, kBoth);

    // A quad reaching far past the window on every side, whose pixels there all sample the first
    // cell: one flat rectangle to the quad's own edges.
    const KHeldCorner far[4] = {{-1e9f, -1e9f, 0, 0}, {1e9f, -1e9f, 16, 0}, {-1e9f, 1e9f, 0, 16}, {1e9f, 1e9f, 16, 16}};
    ASSERT_TRUE(cells.coveredParts(far, mapping, kBoth, parts));
    EXPECT_TRUE(parts.sampled.empty());
    ASSERT_EQ(parts.flatCount, 1u);
    EXPECT_EQ(parts.flat[0].texel, kLeft);
    EXPECT_EQ(parts.flat[0].triangles.size(), 6u);
}

// One draw's flat parts take the first four values met; the cells of a fifth are sampled.
TEST(GLTextureCellsTest, AtMostFourValuesAreDrawnFlat)
{
    // Five upright bands of three cells each, 480 x 160 texels: the middle cell of a band keeps its
    // border within the band.
    constexpr int kWidth = 5 * 3 * kCell;
    constexpr int kHeight = 5 * kCell;
    std::vector<uint32_t> texels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            texels[static_cast<size_t>(y) * kWidth + x] = 0xff000000u | static_cast<uint32_t>(x / (3 * kCell) + 1);
    const GLTextureCells cells = GLTextureCells::of(texels.data(), kWidth, kHeight);
    const float w = kWidth;
    const float h = kHeight;
    const KHeldCorner whole[4] = {{0, 0, 0, 0}, {w, 0, w, 0}, {0, h, 0, h}, {w, h, w, h}};
    GLTextureCells::Parts parts;
    ASSERT_TRUE(cells.coveredParts(whole, ontoPixels(kWidth, 200), kDrawUniformFlat, parts));
    ASSERT_EQ(parts.flatCount, GLTextureCells::kMostValues);
    for (size_t i = 0; i < parts.flatCount; ++i)
        EXPECT_EQ(parts.flat[i].texel, 0xff000000u | static_cast<uint32_t>(i + 1));
    // The outer columns read only their own bands, clamped at the texture's edge; the columns where
    // bands meet, and the fifth band's, are drawn whole.
    EXPECT_EQ(parts.sampled, (std::vector<PixelBox>{{64, 0, 128, kHeight}, {160, 0, 224, kHeight},
                                 {256, 0, 320, kHeight}, {352, 0, 480, kHeight}}));
    expectOnePartAPixel(texels, kWidth, whole, parts, kDrawUniformFlat);
}

// What a cut saves counts a pixel left out twice and one drawn flat once, whatever its share of the
// viewport; a quad too small to be cut alone is cut as a piece of a picture whose pieces save an
// eighth of a screen fill together, and one that may not be cut saves nothing.
TEST(GLTextureCellsTest, APieceIsCutWhereItsPictureSavesEnough)
{
    // All cells but the one at (1, 1) transparent; the quads scale 256 texels onto 180 and 200 pixels,
    // so that the cell covers 23 x 23 and 25 x 25 of them.
    const GLTextureCells cells = GLTextureCells::of(transparentWith({{40, 40}}).data(), kSide, kSide);
    const KHeldCorner small[4] = {{0, 0, 0, 0}, {180, 0, kSide, 0}, {0, 180, 0, kSide}, {180, 180, kSide, kSide}};
    const KHeldCorner large[4] = {{0, 0, 0, 0}, {200, 0, kSide, 0}, {0, 200, 0, kSide}, {200, 200, kSide, kSide}};
    const long smallSaving = cells.saving(small, kMapping, kLeaveTransparentOut);
    EXPECT_EQ(smallSaving, 2 * (180 * 180 - 23 * 23));
    EXPECT_EQ(cells.saving(large, kMapping, kLeaveTransparentOut), 2 * (200 * 200 - 25 * 25));
    // Each cell of one value over 16 x 16 pixels, drawn flat but for the one of the label's texels.
    std::vector<uint32_t> glow(kSide * kSide, 0x5a142840u);
    for (int y = 84; y < 90; ++y)
        for (int x = 76; x < 90; ++x)
            glow[y * kSide + x] = kOpaque;
    const KHeldCorner half[4] = {{0, 0, 0, 0}, {128, 0, kSide, 0}, {0, 128, 0, kSide}, {128, 128, kSide, kSide}};
    EXPECT_EQ(GLTextureCells::of(glow.data(), kSide, kSide).saving(half, kMapping, kDrawUniformFlat),
        128 * 128 - 16 * 16);

    GLTextureCells::Parts parts;
    const long eighth = 2 * 512 * 512 / 8;
    ASSERT_LT(smallSaving, eighth);
    EXPECT_FALSE(cells.coveredParts(small, kMapping, kLeaveTransparentOut, parts, smallSaving));
    EXPECT_TRUE(parts.sampled.empty());
    EXPECT_FALSE(cells.coveredParts(small, kMapping, kLeaveTransparentOut, parts, eighth - 1));
    ASSERT_TRUE(cells.coveredParts(small, kMapping, kLeaveTransparentOut, parts, eighth));
    EXPECT_EQ(parts.sampled, (std::vector<PixelBox>{{22, 22, 45, 45}}));

    EXPECT_EQ(cells.saving(small, kMapping, GLTextureCells::Uses{}), 0);
    EXPECT_EQ(GLTextureCells::of(noise().data(), kSide, kSide).saving(small, kMapping, kLeaveTransparentOut), 0);
}

// Small textures, textures without a transparent cell or one of one value, quads that mostly cover
// cells to be sampled, quads too small a part of the viewport for their cut to outweigh its draws,
// cuts into more boxes than a draw may take, draws that may neither leave out nor draw flat, quads
// that are not one upright rectangle of texels, and quads that the mapping turns are drawn whole.
TEST(GLTextureCellsTest, DrawsThatWouldNotGainAreDrawnWhole)
{
    GLTextureCells::Parts parts;
    EXPECT_TRUE(GLTextureCells::of(transparentWith({}).data(), 128, 128).empty());
    EXPECT_TRUE(GLTextureCells::of(noise().data(), kSide, kSide).empty());

    std::vector<uint32_t> topClear = noise();
    std::fill(topClear.begin(), topClear.begin() + kSide * 40, 0u);
    const GLTextureCells topCells = GLTextureCells::of(topClear.data(), kSide, kSide);
    ASSERT_FALSE(topCells.empty());
    EXPECT_FALSE(topCells.coveredParts(kWhole, kMapping, kLeaveTransparentOut, parts));
    EXPECT_FALSE(topCells.coveredParts(kWhole, kMapping, kDrawUniformFlat, parts));

    const GLTextureCells cells = GLTextureCells::of(transparentWith({{40, 40}}).data(), kSide, kSide);
    EXPECT_FALSE(cells.coveredParts(kWhole, kMapping, GLTextureCells::Uses{}, parts));
    // All but one cell left out: 180 x 180 pixels are less than an eighth of the viewport's, 200 x 200
    // more.
    const KHeldCorner small[4] = {{0, 0, 0, 0}, {180, 0, kSide, 0}, {0, 180, 0, kSide}, {180, 180, kSide, kSide}};
    const KHeldCorner large[4] = {{0, 0, 0, 0}, {200, 0, kSide, 0}, {0, 200, 0, kSide}, {200, 200, kSide, kSide}};
    GLTextureCells::Parts cut;
    EXPECT_FALSE(cells.coveredParts(small, kMapping, kLeaveTransparentOut, cut));
    EXPECT_TRUE(cells.coveredParts(large, kMapping, kLeaveTransparentOut, cut));
    // Opaque cells apart from each other, a box each, the rest of the quad left out: a box costs its
    // own pixels, so sixteen are cut as one would be, but no draw goes out in more than sixteen.
    std::vector<std::pair<int, int>> apart;
    for (int row = 0; row < 8; ++row)
        for (int column = row % 2; column < 8 && apart.size() < 17; column += 2)
            apart.emplace_back(column * kCell + kCell / 2, row * kCell + kCell / 2);
    const GLTextureCells seventeenBoxes = GLTextureCells::of(transparentWith(apart).data(), kSide, kSide);
    EXPECT_FALSE(seventeenBoxes.coveredParts(kWhole, kMapping, kLeaveTransparentOut, cut));
    apart.pop_back();
    const GLTextureCells sixteenBoxes = GLTextureCells::of(transparentWith(apart).data(), kSide, kSide);
    ASSERT_TRUE(sixteenBoxes.coveredParts(kWhole, kMapping, kLeaveTransparentOut, cut));
    EXPECT_EQ(cut.sampled.size(), 16u);
    KHeldCorner turnedTexels[4] = {kWhole[0], kWhole[1], kWhole[2], kWhole[3]};
    std::swap(turnedTexels[1].u, turnedTexels[1].v);
    std::swap(turnedTexels[2].u, turnedTexels[2].v);
    EXPECT_FALSE(cells.coveredParts(turnedTexels, kMapping, kLeaveTransparentOut, parts));
    KHeldCorner skewed[4] = {kWhole[0], kWhole[1], kWhole[2], kWhole[3]};
    skewed[3].x += 20;
    skewed[1].y += 5;
    EXPECT_FALSE(cells.coveredParts(skewed, kMapping, kLeaveTransparentOut, parts));
    const float turned[16] = {0.8f, 0.6f, 0, 0, -0.6f, 0.8f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_FALSE(cells.coveredParts(kWhole, PixelMapping(turned, kOntoPixels, kViewport), kLeaveTransparentOut, parts));
    EXPECT_TRUE(parts.sampled.empty());
    EXPECT_EQ(parts.flatCount, 0u);
}

} // namespace
