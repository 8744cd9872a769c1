/*
 * Checks planTextureTiles, which fills a KTilePlan of kMaxTiles records for a picture size and
 * returns how many it used. Each record is a picture rectangle {x1, y1, x2, y2}, a texture index,
 * and the texel where the rectangle's top-left corner is stored. splitTilePlanIntoPieces and
 * sweepTilePlan then cut a rectangle of the picture into pieces, each read from one tile. Three
 * rules are checked across many sizes by the helpers in the anonymous namespace. Tiles that share
 * a texture never disagree about a texel. The pieces cover the rectangle exactly without overlap.
 * No tile yields two pieces.
 */
#include "render/TilePlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Formats one record for failure messages, in field order.
std::string describe(const KTileRecord& r)
{
    return "(" + std::to_string(r.x1) + ", " + std::to_string(r.y1) + ")-(" + std::to_string(r.x2) + ", " +
           std::to_string(r.y2) + ") texture " + std::to_string(r.texture) + " at (" + std::to_string(r.textureX) +
           ", " + std::to_string(r.textureY) + ")";
}

// The test is strict, so ranges that only touch (a2 == b1) do not overlap.
bool overlaps(float a1, float a2, float b1, float b2)
{
    return a1 < b2 && b1 < a2;
}

struct Size {
    uint32_t width;
    uint32_t height;
};

// Sizes with fixed plans, the two-tile splits, and the sides around the texture limits.
const Size kSizes[] = {{800, 600},  {1024, 768},  {2048, 2048}, {4096, 4096}, {4096, 2048}, {2048, 4096},
                       {1500, 900}, {900, 1500},  {1025, 1024}, {2048, 1024}, {1024, 2048}, {1024, 1025},
                       {1024, 1024}, {10, 10},    {1, 1},       {800, 599},   {1500, 1500}};

// Tiles that share a texture must not ask one texel to hold two different picture pixels.
void expectTexelsAgree(const KTilePlan& plan, int count, const std::string& name)
{
    // Each pair of tiles is checked once. A tile's texel range is textureX up to textureX plus its
    // picture width, and the same for y.
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const KTileRecord& a = plan[i];
            const KTileRecord& b = plan[j];
            if (a.texture != b.texture)
                continue;
            const bool share = overlaps(a.textureX, a.textureX + a.x2 - a.x1, b.textureX, b.textureX + b.x2 - b.x1) &&
                               overlaps(a.textureY, a.textureY + a.y2 - a.y1, b.textureY, b.textureY + b.y2 - b.y1);
            if (share) {
                // Where the texel ranges overlap, both tiles must map picture to texel by the same
                // offset (x1 - textureX), so any shared texel holds the same picture pixel.
                EXPECT_EQ(a.x1 - a.textureX, b.x1 - b.textureX) << name << ": tiles " << i << " and " << j;
                EXPECT_EQ(a.y1 - a.textureY, b.y1 - b.textureY) << name << ": tiles " << i << " and " << j;
            }
        }
    }
}

// The pieces cover the rectangle exactly, each lies inside a tile of the plan and reads its texels
// where that tile put them, and no tile gives two pieces.
void expectPiecesTile(const KTilePlan& plan, int tileCount, const KTilePlan& pieces, int pieceCount, float x1,
                      float y1, float x2, float y2, const std::string& name)
{
    // The area sum, together with the bounds checks and the pairwise no-overlap check, proves the
    // pieces cover the rectangle exactly.
    double area = 0;
    std::vector<int> usedTiles;
    for (int p = 0; p < pieceCount; ++p) {
        const KTileRecord& piece = pieces[p];
        EXPECT_LT(piece.x1, piece.x2) << name << ": " << describe(piece);
        EXPECT_LT(piece.y1, piece.y2) << name << ": " << describe(piece);
        EXPECT_GE(piece.x1, x1) << name;
        EXPECT_GE(piece.y1, y1) << name;
        EXPECT_LE(piece.x2, x2) << name;
        EXPECT_LE(piece.y2, y2) << name;
        area += double(piece.x2 - piece.x1) * (piece.y2 - piece.y1);
        for (int q = p + 1; q < pieceCount; ++q) {
            const KTileRecord& other = pieces[q];
            EXPECT_FALSE(overlaps(piece.x1, piece.x2, other.x1, other.x2) &&
                         overlaps(piece.y1, piece.y2, other.y1, other.y2))
                << name << ": " << describe(piece) << " and " << describe(other);
        }
        // A piece's source is the first tile with the same texture that contains the piece and
        // uses the same picture-to-texel offset. Source stays -1 when none matches.
        int source = -1;
        for (int t = 0; t < tileCount && source < 0; ++t) {
            const KTileRecord& tile = plan[t];
            if (tile.texture == piece.texture && tile.x1 <= piece.x1 && piece.x2 <= tile.x2 && tile.y1 <= piece.y1 &&
                piece.y2 <= tile.y2 && tile.x1 - tile.textureX == piece.x1 - piece.textureX &&
                tile.y1 - tile.textureY == piece.y1 - piece.textureY)
                source = t;
        }
        EXPECT_GE(source, 0) << name << ": no tile holds " << describe(piece);
        usedTiles.push_back(source);
    }
    EXPECT_DOUBLE_EQ(area, double(x2 - x1) * (y2 - y1)) << name;
    // Distinct sources show no tile was used for two pieces.
    for (size_t i = 0; i < usedTiles.size(); ++i)
        for (size_t j = i + 1; j < usedTiles.size(); ++j)
            EXPECT_NE(usedTiles[i], usedTiles[j]) << name << ": tile " << usedTiles[i] << " gave two pieces";
}

} // namespace

// Each plan is prefilled with a nonzero record, so the check after the count proves
// planTextureTiles clears every unused record. An empty tiles list checks only the count. Sizes
// such as 2049 x 1024, 1500 x 1500 and 800 x 599 get a single tile over the whole picture, and a
// zero side gives none.
TEST(TilePlanTest, TileCountsAndCuts)
{
    struct Case {
        uint32_t width, height;
        int count;
        std::vector<KTileRecord> tiles; // checked when given
    };
    const std::vector<Case> cases = {
        {1024, 768, 4, {{0, 0, 512, 512, 0, 0, 0}, {512, 0, 1024, 512, 1, 0, 0}, {0, 512, 512, 768, 2, 0, 0},
                        {512, 512, 1024, 768, 3, 0, 0}}},
        {2048, 2048, 4, {}},
        {4096, 4096, 16, {}},
        {4096, 2048, 8, {}},
        {2048, 4096, 8, {}},
        {1500, 900, 2, {{0, 0, 1024, 900, 0, 0, 0}, {1024, 0, 1500, 900, 1, 0, 0}}},
        {900, 1500, 2, {{0, 0, 900, 1024, 0, 0, 0}, {0, 1024, 900, 1500, 1, 0, 0}}},
        {1025, 1024, 2, {{0, 0, 1024, 1024, 0, 0, 0}, {1024, 0, 1025, 1024, 1, 0, 0}}},
        {2048, 1024, 2, {{0, 0, 1024, 1024, 0, 0, 0}, {1024, 0, 2048, 1024, 1, 0, 0}}},
        {1024, 1025, 2, {{0, 0, 1024, 1024, 0, 0, 0}, {0, 1024, 1024, 1025, 1, 0, 0}}},
        {1024, 2048, 2, {{0, 0, 1024, 1024, 0, 0, 0}, {0, 1024, 1024, 2048, 1, 0, 0}}},
        {1024, 1024, 1, {{0, 0, 1024, 1024, 0, 0, 0}}},
        {2049, 1024, 1, {{0, 0, 2049, 1024, 0, 0, 0}}},
        {1024, 2049, 1, {{0, 0, 1024, 2049, 0, 0, 0}}},
        {2048, 2000, 1, {{0, 0, 2048, 2000, 0, 0, 0}}},
        {1500, 1500, 1, {{0, 0, 1500, 1500, 0, 0, 0}}},
        {3000, 500, 1, {{0, 0, 3000, 500, 0, 0, 0}}},
        {800, 599, 1, {{0, 0, 800, 599, 0, 0, 0}}},
        {1024, 767, 1, {{0, 0, 1024, 767, 0, 0, 0}}},
        {0, 600, 0, {}},
        {800, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
        KTilePlan plan;
        plan.fill({1, 2, 3, 4, 5, 6, 7});
        ASSERT_EQ(planTextureTiles(c.width, c.height, plan), c.count) << name;
        for (size_t i = 0; i < c.tiles.size(); ++i)
            EXPECT_EQ(plan[i], c.tiles[i]) << name << " tile " << i << ": " << describe(plan[i]);
        for (int i = c.count; i < kMaxTiles; ++i)
            EXPECT_EQ(plan[i], KTileRecord{}) << name << ": record " << i << " after the plan";
    }
}

// Tile k covers column k % 4 and row k / 4 of a 1024 grid, with texture k. The 2048-wide picture
// has two columns, so tile 2 starts the second row.
TEST(TilePlanTest, LargeGridsGoRowByRowFromTheTop)
{
    KTilePlan plan;
    ASSERT_EQ(planTextureTiles(4096, 2048, plan), 8);
    for (int k = 0; k < 8; ++k) {
        const float x = float(k % 4) * 1024;
        const float y = float(k / 4) * 1024;
        EXPECT_EQ(plan[k], (KTileRecord{x, y, x + 1024, y + 1024, k, 0, 0})) << k;
    }
    ASSERT_EQ(planTextureTiles(2048, 4096, plan), 8);
    EXPECT_EQ(plan[1], (KTileRecord{1024, 0, 2048, 1024, 1, 0, 0}));
    EXPECT_EQ(plan[2], (KTileRecord{0, 1024, 1024, 2048, 2, 0, 0}));
    EXPECT_EQ(plan[7], (KTileRecord{1024, 3072, 2048, 4096, 7, 0, 0}));
}

// Seams overlap by one pixel: tile 1 starts at row 511 and tile 2 at column 511, while tile 0 ends
// at 512. Tiles 4 and 6 are one-row strips of picture row 421, stored at the texel row just above
// tiles 3 and 5 (90 above 91, 271 above 272).
TEST(TilePlanTest, Plan800x600OverlapsItsSeams)
{
    const KTileRecord expected[] = {
        {0, 0, 512, 512, 0, 0, 0},        {0, 511, 512, 600, 1, 0, 0},      {511, 0, 800, 422, 1, 0, 90},
        {511, 421, 733, 600, 1, 290, 91}, {511, 421, 733, 422, 1, 290, 90}, {732, 421, 800, 600, 1, 290, 272},
        {732, 421, 800, 422, 1, 290, 271},
    };
    KTilePlan plan;
    ASSERT_EQ(planTextureTiles(800, 600, plan), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(plan[i], expected[i]) << i;
    EXPECT_EQ(plan[7], KTileRecord{});
    // Both textures fit 512 x 512 texels.
    for (int i = 0; i < 7; ++i) {
        EXPECT_LE(plan[i].x2 - plan[i].x1 + plan[i].textureX, 512) << i;
        EXPECT_LE(plan[i].y2 - plan[i].y1 + plan[i].textureY, 512) << i;
    }
}

// Runs the built plan for every size in kSizes through both helpers. The split may merge tiles but
// never yields more pieces than tiles.
TEST(TilePlanTest, EveryPlanKeepsItsTexelsApartAndSplitsIntoATiling)
{
    for (const Size& size : kSizes) {
        const std::string name = std::to_string(size.width) + " x " + std::to_string(size.height);
        KTilePlan plan;
        const int tiles = planTextureTiles(size.width, size.height, plan);
        expectTexelsAgree(plan, tiles, name);
        KTilePlan pieces;
        const int count = splitTilePlanIntoPieces(tiles, plan.data(), float(size.width), float(size.height), pieces);
        EXPECT_LE(count, tiles) << name;
        expectPiecesTile(plan, tiles, pieces, count, 0, 0, float(size.width), float(size.height), name);
    }
}

// Pieces begin past the one-pixel overlaps, so their texel origin shifts by the same amount. Tile
// 2 {511, 0, ..., 0, 90} becomes piece {512, ..., 1, 90}, and tile 3's (290, 91) becomes (291,
// 92).
TEST(TilePlanTest, Split800x600GivesFivePieces)
{
    KTilePlan plan;
    const int tiles = planTextureTiles(800, 600, plan);
    KTilePlan pieces;
    ASSERT_EQ(splitTilePlanIntoPieces(tiles, plan.data(), 800, 600, pieces), 5);
    const KTileRecord expected[] = {
        {0, 0, 512, 512, 0, 0, 0},         {512, 0, 800, 422, 1, 1, 90},      {512, 422, 733, 600, 1, 291, 92},
        {733, 422, 800, 600, 1, 291, 273}, {0, 512, 512, 600, 1, 0, 1},
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pieces[i], expected[i]) << i << ": " << describe(pieces[i]);
}

// The texel one step left of a piece, one step above it, and at its corner must hold the picture
// pixel just outside the piece, in the piece's own texture. For piece {512, 422, ..., 291, 92},
// texel (290, 92) must hold pixel (511, 422). Tile 3 gives 511 - 511 + 290 = 290 and 422 - 421 +
// 91 = 92.
TEST(TilePlanTest, Split800x600PiecesFindTheirNeighbourTexelsInTheirOwnTexture)
{
    KTilePlan plan;
    const int tiles = planTextureTiles(800, 600, plan);
    KTilePlan pieces;
    const int count = splitTilePlanIntoPieces(tiles, plan.data(), 800, 600, pieces);

    // Whether some tile put picture pixel (px, py) at texel (tx, ty) of the texture.
    auto holds = [&](int texture, float tx, float ty, float px, float py) {
        for (int t = 0; t < tiles; ++t) {
            const KTileRecord& tile = plan[t];
            if (tile.texture == texture && tile.x1 <= px && px < tile.x2 && tile.y1 <= py && py < tile.y2 &&
                px - tile.x1 + tile.textureX == tx && py - tile.y1 + tile.textureY == ty)
                return true;
        }
        return false;
    };
    for (int p = 0; p < count; ++p) {
        const KTileRecord& piece = pieces[p];
        if (piece.x1 > 0) {
            for (float y = piece.y1; y < piece.y2; ++y)
                EXPECT_TRUE(holds(piece.texture, piece.textureX - 1, piece.textureY + y - piece.y1, piece.x1 - 1, y))
                    << describe(piece) << " left of row " << y;
        }
        if (piece.y1 > 0) {
            for (float x = piece.x1; x < piece.x2; ++x)
                EXPECT_TRUE(holds(piece.texture, piece.textureX + x - piece.x1, piece.textureY - 1, x, piece.y1 - 1))
                    << describe(piece) << " above column " << x;
        }
        if (piece.x1 > 0 && piece.y1 > 0) {
            EXPECT_TRUE(holds(piece.texture, piece.textureX - 1, piece.textureY - 1, piece.x1 - 1, piece.y1 - 1))
                << describe(piece) << " corner";
        }
    }
}

// The arguments are plan, tile count, x1, y1, x2, y2 and output. In the 1024 x 768 plan, a piece
// keeps its tile's offset: piece 0 reads from texel (100, 300) of texture 0, and piece 1 starts at
// texel column 512 - 512 = 0 of texture 1.
TEST(TilePlanTest, SweepOfASourceRectangle)
{
    KTilePlan plan;
    const int tiles = planTextureTiles(1024, 768, plan);
    KTilePlan pieces;

    // Inside the first row of tiles: one piece per tile column.
    ASSERT_EQ(sweepTilePlan(plan.data(), tiles, 100, 300, 900, 500, pieces), 2);
    EXPECT_EQ(pieces[0], (KTileRecord{100, 300, 512, 500, 0, 100, 300}));
    EXPECT_EQ(pieces[1], (KTileRecord{512, 300, 900, 500, 1, 0, 300}));

    // Across the middle: four pieces, cut where the tiles are.
    ASSERT_EQ(sweepTilePlan(plan.data(), tiles, 500, 500, 600, 600, pieces), 4);
    expectPiecesTile(plan, tiles, pieces, 4, 500, 500, 600, 600, "middle");

    // Fractional edges still give at most one piece per tile and an exact tiling.
    KTilePlan seams;
    const int seamTiles = planTextureTiles(800, 600, seams);
    const int count = sweepTilePlan(seams.data(), seamTiles, 0.5f, 0.25f, 799.75f, 599.5f, pieces);
    EXPECT_EQ(count, 5);
    expectPiecesTile(seams, seamTiles, pieces, count, 0.5f, 0.25f, 799.75f, 599.5f, "fractional");
}

// The second tile is only 50 wide. The sweep therefore gives row one up to x 100, row two up to x
// 50, and nothing below y 150. The pieces need not cover the asked rectangle here.
TEST(TilePlanTest, SweepStopsAtTheEdgeOfThePlan)
{
    const KTileRecord plan[] = {{0, 0, 100, 100, 0, 0, 0}, {0, 100, 50, 150, 1, 0, 0}};
    KTilePlan pieces;
    // Past the right edge nothing more is found in a row; below the covered rows the sweep ends.
    ASSERT_EQ(sweepTilePlan(plan, 2, 0, 0, 150, 200, pieces), 2);
    EXPECT_EQ(pieces[0], (KTileRecord{0, 0, 100, 100, 0, 0, 0}));
    EXPECT_EQ(pieces[1], (KTileRecord{0, 100, 50, 150, 1, 0, 0}));

    // A zero width or height, or a sweep with x1 equal to x2, yields no pieces.
    EXPECT_EQ(splitTilePlanIntoPieces(2, plan, 0, 150, pieces), 0);
    EXPECT_EQ(splitTilePlanIntoPieces(2, plan, 100, 0, pieces), 0);
    EXPECT_EQ(sweepTilePlan(plan, 2, 10, 10, 10, 50, pieces), 0);
}

// Textures are i % 31, so every strip names one of 0 to 30. Even with 33 strips passed in, the
// output stops at kMaxTiles, and strip 31 (texture 0) is the last piece.
TEST(TilePlanTest, SweepReadsAtMost32Tiles)
{
    // 33 strips of 10 pixels side by side; only the first 32 belong to a plan.
    std::vector<KTileRecord> strips;
    for (int i = 0; i < 33; ++i)
        strips.push_back({float(i) * 10, 0, float(i + 1) * 10, 10, i % 31, 0, 0});
    KTilePlan pieces;
    ASSERT_EQ(sweepTilePlan(strips.data(), 33, 0, 0, 330, 10, pieces), kMaxTiles);
    EXPECT_EQ(pieces[31], (KTileRecord{310, 0, 320, 10, 0, 0, 0}));
    EXPECT_EQ(splitTilePlanIntoPieces(33, strips.data(), 330, 10, pieces), kMaxTiles);
}

// Picture rows 0 to 4 would fall on texel rows -5 to -1. They are dropped, and the piece starts at
// picture row 5 and texel row 0.
TEST(TilePlanTest, RowsAboveTheTextureAreLeftOut)
{
    // A tile placed five rows above its texture's top gives only the rows that are in the texture.
    const KTileRecord plan[] = {{0, 0, 100, 100, 0, 0, -5}};
    KTilePlan pieces;
    ASSERT_EQ(sweepTilePlan(plan, 1, 0, 0, 100, 100, pieces), 1);
    EXPECT_EQ(pieces[0], (KTileRecord{0, 5, 100, 100, 0, 0, 0}));
}
