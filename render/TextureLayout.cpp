/*
 * Decides how many textures a picture needs and how large each one is. Untiled, one texture gets
 * power-of-two sides, square unless non-square textures are allowed without mipmaps. Tiled, the
 * caller's plan or planTextureTiles supplies the tiles, and each texture is sized to cover every
 * tile placed in it, rounded to a power of two no smaller than kMinimumTiledTextureSide.
 */
#include "render/TextureLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

// Truncates toward zero, so 99.9 becomes 99.
int truncated(float length)
{
    return static_cast<int>(length);
}

bool isValidTextureIndex(int32_t index)
{
    return index >= 0 && index <= kMaxTileTextureIndex;
}

int copyCallerPlan(const KTileRecord* plan, KTilePlan& tiles)
{
    int count = 0;
    // The caller's plan ends at the first record with x1 >= x2, or after kMaxTiles records.
    while (count < kMaxTiles && plan[count].x1 < plan[count].x2) {
        tiles[count] = plan[count];
        ++count;
    }
    return count;
}

} // namespace

int powerOfTwoSize(int n)
{
    int size = 1;
    // Gives the smallest power of two not below n: 100 gives 128, and n of 1 or less gives 1.
    while (size < n)
        size *= 2;
    return size;
}

int powerOfTwoSizeAtLeast64(int n)
{
    return powerOfTwoSize(std::max(n, kMinimumTiledTextureSide));
}

KTextureSize untiledTextureSize(float pictureWidth, float pictureHeight, bool nonSquare, bool mipmaps)
{
    const int width = truncated(pictureWidth);
    const int height = truncated(pictureHeight);
    // For a 300 x 100 picture this gives 512 x 128; otherwise both sides are 512.
    if (nonSquare && !mipmaps)
        return {powerOfTwoSize(width), powerOfTwoSize(height)};
    const int side = powerOfTwoSize(std::max(width, height));
    return {side, side};
}

KTextureSize tiledTextureSize(int width, int height, bool nonSquare)
{
    if (nonSquare)
        return {powerOfTwoSizeAtLeast64(width), powerOfTwoSizeAtLeast64(height)};
    const int side = powerOfTwoSizeAtLeast64(std::max(width, height));
    return {side, side};
}

KTextureLayout KTextureLayout::compute(
    float width, float height, bool tiled, const KTileRecord* plan, bool nonSquare, bool mipmaps)
{
    KTextureLayout layout;
    if (tiled) {
        layout.tileCount = plan ? copyCallerPlan(plan, layout.tiles)
                                : planTextureTiles(static_cast<uint32_t>(std::max(0, truncated(width))),
                                      static_cast<uint32_t>(std::max(0, truncated(height))), layout.tiles);
        // A caller's plan keeps the layout tiled even with no tiles, while a computed plan with no
        // tiles falls back to one untiled texture.
        tiled = plan || layout.tileCount > 0;
    }
    if (!tiled) {
        layout.tiles = {};
        layout.tileCount = 0;
        layout.textureCount = 1;
        layout.sizes[0] = untiledTextureSize(width, height, nonSquare, mipmaps);
        layout.mipmapped = mipmaps;
        return layout;
    }
    std::array<KTextureSize, kMaxTiles> needed{};
    for (int i = 0; i < layout.tileCount; ++i) {
        const KTileRecord& tile = layout.tiles[i];
        // A tile with an out-of-range texture index adds no texture and no size.
        if (!isValidTextureIndex(tile.texture))
            continue;
        layout.textureCount = std::max(layout.textureCount, tile.texture + 1);
        KTextureSize& size = needed[tile.texture];
        // A texture must hold the tile's extent plus its offset: x1 = 0, x2 = 200 and textureX =
        // 10 need 210 texels.
        size.width = std::max(size.width, truncated(tile.x2 - tile.x1 + tile.textureX));
        size.height = std::max(size.height, truncated(tile.y2 - tile.y1 + tile.textureY));
    }
    for (int t = 0; t < layout.textureCount; ++t)
        layout.sizes[t] = tiledTextureSize(needed[t].width, needed[t].height, nonSquare);
    return layout;
}

bool KTextureLayout::tileHasTexture(int i) const
{
    return i >= 0 && i < tileCount && isValidTextureIndex(tiles[i].texture) && tiles[i].texture < textureCount;
}
