#include "render/BlitGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

TEST(BlitGeometryTest, AQuadRunsInStripOrderAndFlipsSwapEdgesNotTexels)
{
    const KStripQuad plain = makeBlitQuad(1, 2, 11, 22, 100, 200, 110, 220, false, false);
    EXPECT_EQ(plain, (KStripQuad{{{100, 200, 1, 2}, {110, 200, 11, 2}, {100, 220, 1, 22}, {110, 220, 11, 22}}}));
    const KStripQuad flipped = makeBlitQuad(1, 2, 11, 22, 100, 200, 110, 220, true, true);
    EXPECT_EQ(flipped, (KStripQuad{{{110, 220, 1, 2}, {100, 220, 11, 2}, {110, 200, 1, 22}, {100, 200, 11, 22}}}));
}

TEST(BlitGeometryTest, TheRotatedFormsTurnAboutTheSourceCentreMovedByTheCentreOffset)
{
    const KQuadTransform transform = blitTransform(10, 10, 50, 30, 100, 200, 45, 2, 5, -3);
    EXPECT_FLOAT_EQ(transform.pivotX, 100 + 20 + 5);
    EXPECT_FLOAT_EQ(transform.pivotY, 200 + 10 - 3);
    EXPECT_FLOAT_EQ(transform.angle, 45);
    EXPECT_FLOAT_EQ(transform.scale, 2);
    // In the local frame the source's top-left lies at (-cx, -cy).
    const KStripQuad local = localBlitQuad(10, 10, 50, 30, false, false, 5, -3);
    EXPECT_EQ(local[0], (KTexVertex{-25, -7, 10, 10}));
    EXPECT_EQ(local[3], (KTexVertex{15, 13, 50, 30}));
}

// The two tiles of a 1500 x 100 picture, split at x = 1024.
const KTileRecord kWidePlan[] = {{0, 0, 1024, 100, 0, 0, 0}, {1024, 0, 1500, 100, 1, 0, 0}};

TEST(BlitGeometryTest, TheSweepDrawsOnePiecePerTileAndFlipXPutsTheRightTileLeft)
{
    KSweepPieces pieces;
    ASSERT_EQ(tiledSweep(kWidePlan, 2, 0, 0, 1500, 100, false, false, 0, 0, pieces), 2);
    EXPECT_EQ(pieces[0].texture, 0);
    EXPECT_EQ(pieces[0].quad[0], (KTexVertex{-750, -50, 0, 0}));
    EXPECT_EQ(pieces[0].quad[3], (KTexVertex{274, 50, 1024, 100}));
    EXPECT_EQ(pieces[1].texture, 1);
    EXPECT_EQ(pieces[1].quad[0], (KTexVertex{274, -50, 0, 0}));
    EXPECT_EQ(pieces[1].quad[3], (KTexVertex{750, 50, 476, 100}));

    ASSERT_EQ(tiledSweep(kWidePlan, 2, 0, 0, 1500, 100, true, false, 0, 0, pieces), 2);
    // The right tile's piece spans the left of the destination, its texels mirrored.
    EXPECT_EQ(pieces[1].texture, 1);
    EXPECT_EQ(pieces[1].quad[0], (KTexVertex{-274, -50, 0, 0}));
    EXPECT_EQ(pieces[1].quad[1], (KTexVertex{-750, -50, 476, 0}));
    EXPECT_EQ(pieces[0].quad[0], (KTexVertex{750, -50, 0, 0}));
    EXPECT_EQ(pieces[0].quad[1], (KTexVertex{-274, -50, 1024, 0}));
}

TEST(BlitGeometryTest, ASourceWithinTheFirstRowOfTilesDrawsOnePiecePerColumn)
{
    KTilePlan plan;
    ASSERT_EQ(planTextureTiles(1024, 768, plan), 4);
    KSweepPieces pieces;
    ASSERT_EQ(tiledSweep(plan.data(), 4, 0, 300, 1024, 500, false, false, 0, 0, pieces), 2);
    EXPECT_EQ(pieces[0].texture, 0);
    EXPECT_EQ(pieces[1].texture, 1);
    EXPECT_EQ(pieces[0].quad[0], (KTexVertex{-512, -100, 0, 300}));
    EXPECT_EQ(pieces[1].quad[3], (KTexVertex{512, 100, 512, 500}));
}

TEST(BlitGeometryTest, ASourceStartingAboveThePictureIsDrawnFromRowZeroFurtherDown)
{
    const KTileRecord tile[] = {{0, 0, 100, 100, 0, 0, 0}};
    KSweepPieces pieces;
    ASSERT_EQ(tiledSweep(tile, 1, 0, -20, 100, 80, false, false, 0, 0, pieces), 1);
    // The pivot is 50 below the destination point; the piece starts 30 above it, so 20 below the
    // destination point, with texel row 0.
    const KQuadTransform transform = blitTransform(0, -20, 100, 80, 0, 0, 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(transform.pivotY + pieces[0].quad[0].y, 20);
    EXPECT_EQ(pieces[0].quad[0].v, 0);
    EXPECT_EQ(pieces[0].quad[3].v, 80);
    EXPECT_FLOAT_EQ(transform.pivotY + pieces[0].quad[3].y, 100);
}

TEST(BlitGeometryTest, NothingOutsideTheTilesOrForAnEmptyRectangle)
{
    KSweepPieces pieces;
    EXPECT_EQ(tiledSweep(kWidePlan, 2, 0, 50, 1500, 50, false, false, 0, 0, pieces), 0);
    EXPECT_EQ(tiledSweep(kWidePlan, 2, 0, 100, 1500, 200, false, false, 0, 0, pieces), 0);
    EXPECT_EQ(tiledSweep(kWidePlan, 0, 0, 0, 1500, 100, false, false, 0, 0, pieces), 0);
}

// The picture pixel each texel of a plan's textures holds, keyed by (texture, u, v).
std::map<std::tuple<int, int, int>, std::pair<int, int>> texelContents(const KTilePlan& plan, int count)
{
    std::map<std::tuple<int, int, int>, std::pair<int, int>> contents;
    for (int i = 0; i < count; ++i) {
        const KTileRecord& tile = plan[i];
        for (int y = static_cast<int>(tile.y1); y < tile.y2; ++y)
            for (int x = static_cast<int>(tile.x1); x < tile.x2; ++x)
                contents[{tile.texture, x - static_cast<int>(tile.x1) + static_cast<int>(tile.textureX),
                    y - static_cast<int>(tile.y1) + static_cast<int>(tile.textureY)}] = {x, y};
    }
    return contents;
}

// Every destination pixel of a sweep over the 800 x 600 plan, with and without flips, is covered
// once and shows the source pixel that belongs there: no seam is doubled or left open.
TEST(BlitGeometryTest, TheSweepOverTheSeamsOf800x600ShowsEverySourcePixelOnce)
{
    KTilePlan plan;
    const int count = planTextureTiles(800, 600, plan);
    const auto contents = texelContents(plan, count);
    const int sx1 = 100, sy1 = 400, sx2 = 780, sy2 = 600;
    const int width = sx2 - sx1, height = sy2 - sy1;
    for (bool flipX : {false, true}) {
        for (bool flipY : {false, true}) {
            KSweepPieces pieces;
            const int pieceCount = tiledSweep(plan.data(), count, sx1, sy1, sx2, sy2, flipX, flipY, 0, 0, pieces);
            std::vector<int> hits(static_cast<size_t>(width) * height, 0);
            int wrong = 0;
            for (int p = 0; p < pieceCount; ++p) {
                const KStripQuad& q = pieces[p].quad;
                // Local frame origin at the centre: destination pixel = local + half size.
                const float left = std::min(q[0].x, q[1].x), right = std::max(q[0].x, q[1].x);
                const float top = std::min(q[0].y, q[2].y), bottom = std::max(q[0].y, q[2].y);
                for (float y = top + 0.5f; y < bottom; y += 1.0f) {
                    for (float x = left + 0.5f; x < right; x += 1.0f) {
                        // Interpolate the texel at this point between the quad's corners.
                        const float fx = (x - q[0].x) / (q[1].x - q[0].x);
                        const float fy = (y - q[0].y) / (q[2].y - q[0].y);
                        const int u = static_cast<int>(std::floor(q[0].u + fx * (q[1].u - q[0].u)));
                        const int v = static_cast<int>(std::floor(q[0].v + fy * (q[2].v - q[0].v)));
                        const int dx = static_cast<int>(std::floor(x + width / 2.0f));
                        const int dy = static_cast<int>(std::floor(y + height / 2.0f));
                        ASSERT_TRUE(dx >= 0 && dx < width && dy >= 0 && dy < height);
                        ++hits[static_cast<size_t>(dy) * width + dx];
                        const int expectedX = sx1 + (flipX ? width - 1 - dx : dx);
                        const int expectedY = sy1 + (flipY ? height - 1 - dy : dy);
                        const auto found = contents.find({pieces[p].texture, u, v});
                        if (found == contents.end() || found->second != std::make_pair(expectedX, expectedY))
                            ++wrong;
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << "flips " << flipX << flipY;
            for (size_t i = 0; i < hits.size(); ++i)
                ASSERT_EQ(hits[i], 1) << "flips " << flipX << flipY << " pixel " << i % width << ", " << i / width;
        }
    }
}

TEST(BlitGeometryTest, AnArbitraryQuadOverTilesIsCutIntoTrianglesThatMapEachPoint)
{
    KTilePlan plan;
    const int count = planTextureTiles(800, 600, plan);
    const auto contents = texelContents(plan, count);
    // The whole picture onto a destination twice as large and moved.
    const std::array<float, 8> source = {0, 0, 800, 0, 800, 600, 0, 600};
    const std::array<float, 8> destination = {10, 20, 1610, 20, 1610, 1220, 10, 1220};
    std::vector<KSweepTriangle> triangles;
    arbitraryQuadTriangles(plan.data(), count, 800, 600, source, destination, triangles);
    ASSERT_FALSE(triangles.empty());
    double area = 0;
    for (const KSweepTriangle& t : triangles) {
        const auto& c = t.corners;
        area += std::fabs((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y)) / 2;
        for (const KTexVertex& corner : c) {
            // The source point of the corner, recovered from the destination.
            const float px = (corner.x - 10) / 2;
            const float py = (corner.y - 20) / 2;
            // The texel just inside the corner holds the picture pixel next to that point.
            const int u = static_cast<int>(corner.u);
            const int v = static_cast<int>(corner.v);
            const auto found = contents.find({t.texture, u, v});
            if (found != contents.end()) {
                EXPECT_NEAR(found->second.first, px, 1.0f);
                EXPECT_NEAR(found->second.second, py, 1.0f);
            }
        }
    }
    EXPECT_NEAR(area, 1600.0 * 1200.0, 1.0);
}

// A stretched or flipped rectangle onto a parallelogram comes out as one strip quad a piece of the
// tiles: together they cover the destination once, each corner's texel is the picture pixel under
// it, and each piece keeps the whole quad's turning sense; any other shape is left to the triangles.
TEST(BlitGeometryTest, AnUprightRectangleOverTilesIsCutIntoOneQuadAPieceThatMapsEachPoint)
{
    KTilePlan plan;
    const int count = planTextureTiles(800, 600, plan);
    const auto contents = texelContents(plan, count);
    const auto turning = [](const KTexVertex& a, const KTexVertex& b, const KTexVertex& c) {
        return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) > 0;
    };
    struct Case {
        const char* what;
        std::array<float, 8> source;
        std::array<float, 8> destination;
        // The source point of a destination point.
        float (*sourceX)(float x, float y);
        float (*sourceY)(float x, float y);
    };
    const Case cases[] = {
        {"stretched", {0, 0, 800, 0, 800, 600, 0, 600}, {10, 20, 860, 20, 860, 620, 10, 620},
            [](float x, float) { return (x - 10) * 800 / 850; }, [](float, float y) { return y - 20; }},
        {"flipped across, sheared", {800, 0, 0, 0, 0, 600, 800, 600}, {10, 20, 810, 20, 870, 620, 70, 620},
            [](float x, float y) { return 800 - (x - 10 - (y - 20) / 10); }, [](float, float y) { return y - 20; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<KSweepPiece> pieces;
        ASSERT_TRUE(uprightQuadPieces(plan.data(), count, 800, 600, c.source, c.destination, pieces));
        ASSERT_GE(pieces.size(), 2u);
        const KTexVertex whole[3] = {{c.destination[0], c.destination[1], 0, 0},
            {c.destination[2], c.destination[3], 0, 0}, {c.destination[6], c.destination[7], 0, 0}};
        double area = 0;
        for (const KSweepPiece& piece : pieces) {
            const KStripQuad& q = piece.quad;
            EXPECT_EQ(turning(q[0], q[1], q[2]), turning(whole[0], whole[1], whole[2]));
            area += std::fabs((q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[2].x - q[0].x) * (q[1].y - q[0].y));
            for (const KTexVertex& corner : q) {
                // The texel just inside the corner holds the picture pixel next to its source point.
                const auto found =
                    contents.find({piece.texture, static_cast<int>(corner.u), static_cast<int>(corner.v)});
                if (found == contents.end())
                    continue;
                EXPECT_NEAR(found->second.first, c.sourceX(corner.x, corner.y), 1.0f);
                EXPECT_NEAR(found->second.second, c.sourceY(corner.x, corner.y), 1.0f);
            }
        }
        EXPECT_NEAR(area, 850.0 * 600.0 * (c.destination[2] == 860 ? 1.0 : 800.0 / 850.0), 1.0);
    }
    std::vector<KSweepPiece> pieces;
    EXPECT_FALSE(uprightQuadPieces(plan.data(), count, 800, 600, {0, 0, 800, 0, 800, 600, 0, 600},
        {10, 20, 860, 20, 900, 620, 10, 620}, pieces));
    EXPECT_FALSE(uprightQuadPieces(plan.data(), count, 800, 600, {0, 0, 800, 10, 800, 600, 0, 600},
        {10, 20, 860, 20, 860, 620, 10, 620}, pieces));
    EXPECT_TRUE(pieces.empty());
}

} // namespace
