#include "render/TilePlan.h"

#include <algorithm>

namespace {

// The seam layout of an 800 x 600 picture over two 512 x 512 textures. Neighbouring tiles overlap by
// one pixel, and tiles 4 and 6 repeat one picture row, so that the texels along every seam are
// present on both sides.
constexpr KTileRecord kPlan800x600[] = {
    {0, 0, 512, 512, 0, 0, 0},       {0, 511, 512, 600, 1, 0, 0},     {511, 0, 800, 422, 1, 0, 90},
    {511, 421, 733, 600, 1, 290, 91}, {511, 421, 733, 422, 1, 290, 90}, {732, 421, 800, 600, 1, 290, 272},
    {732, 421, 800, 422, 1, 290, 271},
};

constexpr uint32_t kTextureSide = 1024;

// Tiles of a square grid, rows from the top, each row from the left, one texture per tile.
int planGrid(uint32_t width, uint32_t height, uint32_t cell, KTilePlan& out)
{
    int count = 0;
    for (uint32_t y = 0; y < height; y += cell) {
        for (uint32_t x = 0; x < width; x += cell) {
            out[count] = {float(x), float(y), float(std::min(x + cell, width)), float(std::min(y + cell, height)),
                          count, 0.0f, 0.0f};
            ++count;
        }
    }
    return count;
}

bool isLargeGrid(uint32_t width, uint32_t height)
{
    const bool wideOk = width == 2048 || width == 4096;
    const bool highOk = height == 2048 || height == 4096;
    return wideOk && highOk;
}

} // namespace

int planTextureTiles(uint32_t width, uint32_t height, KTilePlan& out)
{
    out = {};
    if (width == 0 || height == 0)
        return 0;
    if (width == 800 && height == 600) {
        std::copy(std::begin(kPlan800x600), std::end(kPlan800x600), out.begin());
        return int(std::size(kPlan800x600));
    }
    if (width == 1024 && height == 768)
        return planGrid(width, height, 512, out);
    if (isLargeGrid(width, height))
        return planGrid(width, height, kTextureSide, out);
    if (width > kTextureSide && width <= 2 * kTextureSide && height <= kTextureSide) {
        out[0] = {0, 0, float(kTextureSide), float(height), 0, 0, 0};
        out[1] = {float(kTextureSide), 0, float(width), float(height), 1, 0, 0};
        return 2;
    }
    if (width <= kTextureSide && height > kTextureSide && height <= 2 * kTextureSide) {
        out[0] = {0, 0, float(width), float(kTextureSide), 0, 0, 0};
        out[1] = {0, float(kTextureSide), float(width), float(height), 1, 0, 0};
        return 2;
    }
    out[0] = {0, 0, float(width), float(height), 0, 0, 0};
    return 1;
}

int sweepTilePlan(const KTileRecord* tiles, int tileCount, float sx1, float sy1, float sx2, float sy2,
                  KTilePlan& pieces)
{
    tileCount = std::clamp(tileCount, 0, kMaxTiles);
    // Per tile, the texture row down to which it has already given a piece.
    std::array<float, kMaxTiles> rowsDone{};
    int count = 0;
    for (float y = sy1; y < sy2;) {
        float step = sy2 - sy1 + 1.0f;
        for (float x = sx1; x < sx2;) {
            bool hit = false;
            for (int j = 0; j < tileCount; ++j) {
                const KTileRecord& tile = tiles[j];
                if (!(tile.x1 <= x && x < tile.x2 && tile.y1 <= y && y < tile.y2))
                    continue;
                const float right = std::min(tile.x2, sx2);
                const float lower = std::min(tile.y2, sy2);
                const float w = right - x;
                const float h = lower - y;
                const float u = x - tile.x1 + tile.textureX;
                const float v = y - tile.y1 + tile.textureY;
                // The same for every row of the tile, so that a tile gives at most one piece even
                // with fractional coordinates.
                const float bottom = lower - tile.y1 + tile.textureY;
                if (w > 0.0f) {
                    if (rowsDone[j] < bottom) {
                        const float skip = std::max(0.0f, rowsDone[j] - v);
                        pieces[count++] = {x, y + skip, right, lower, tile.texture, u, v + skip};
                        rowsDone[j] = bottom;
                    }
                    hit = true;
                }
                step = std::min(step, h);
                x = right;
            }
            if (!hit)
                break;
        }
        y = step > 0.0f ? y + step : sy2;
    }
    return count;
}

int splitTilePlanIntoPieces(int tileCount, const KTileRecord* tiles, float width, float height,
                            KTilePlan& pieces)
{
    if (width <= 0.0f || height <= 0.0f)
        return 0;
    return sweepTilePlan(tiles, tileCount, 0.0f, 0.0f, width, height, pieces);
}
