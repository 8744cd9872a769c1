#pragma once
// Tile plans: how a picture larger than one texture is cut into tiles over up to 32 textures, and the
// sweep that cuts a rectangle of a tiled picture into disjoint pieces, each drawn from one texture.

#include <array>
#include <cstdint>

// One tile of a picture and its place in its texture. A piece (a part of a tile found by a sweep)
// has the same layout.
struct KTileRecord {
    float x1 = 0.0f; // top-left corner in picture pixels, inclusive
    float y1 = 0.0f;
    float x2 = 0.0f; // bottom-right corner, exclusive
    float y2 = 0.0f;
    int32_t texture = 0;   // index into the picture's texture table
    float textureX = 0.0f; // position of the tile's top-left pixel in its texture, in texels
    float textureY = 0.0f;

    bool operator==(const KTileRecord&) const = default;
};

constexpr int kMaxTiles = 32;
// Records after the last tile are all zero; a plan read from a caller ends at the first record whose
// x1 is not below its x2.
using KTilePlan = std::array<KTileRecord, kMaxTiles>;

// The plan for a picture of the given size; returns the tile count (0 for an empty picture).
int planTextureTiles(uint32_t width, uint32_t height, KTilePlan& out);

// Cuts the source rectangle sx1..sx2, sy1..sy2 (not negative) into pieces row by row from the top.
// Each piece is the part of the first tile in plan order that holds its top-left corner, clipped to
// the rectangle and to the rows that lie inside its texture; each tile gives at most one piece. The
// pieces never overlap and cover the part of the rectangle inside the tiles, up to the first column
// or row that no tile covers. Reads at most 32 tiles; returns the piece count.
int sweepTilePlan(const KTileRecord* tiles, int tileCount, float sx1, float sy1, float sx2, float sy2,
                  KTilePlan& pieces);

// The whole picture (0..width, 0..height) as pieces of the plan.
int splitTilePlanIntoPieces(int tileCount, const KTileRecord* tiles, float width, float height,
                            KTilePlan& pieces);
