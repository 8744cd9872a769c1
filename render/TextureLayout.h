#pragma once
// How many textures a picture gets, how large they are, and which tiles go into each: one texture
// for an untiled picture, or the textures a tile plan asks for. Pure arithmetic, shared by the
// back ends.

#include "render/TilePlan.h"

#include <array>

// Texture sides start here for tiled pictures and render targets.
constexpr int kMinimumTiledTextureSide = 64;
// Tiles name textures 0 to 30.
constexpr int kMaxTileTextureIndex = 30;

// The smallest power of two that is not below n (1 for n up to 1).
int powerOfTwoSize(int n);
// The same, never below kMinimumTiledTextureSide.
int powerOfTwoSizeAtLeast64(int n);

struct KTextureSize {
    int width = 0;
    int height = 0;

    bool operator==(const KTextureSize&) const = default;
};

// The one texture of an untiled picture: each side its own power of two where the device takes
// textures with unequal sides and there are no mipmaps, else a square of the larger side.
KTextureSize untiledTextureSize(float pictureWidth, float pictureHeight, bool nonSquare, bool mipmaps);
// A texture that must hold width x height texels and is at least 64 on each side: tiled textures
// and render targets.
KTextureSize tiledTextureSize(int width, int height, bool nonSquare);

struct KTextureLayout {
    // Textures to fill, at most 31 when tiled.
    int textureCount = 0;
    // 0: one untiled texture; else the tiles of the plan below.
    int tileCount = 0;
    KTilePlan tiles{};
    std::array<KTextureSize, kMaxTiles> sizes{};
    // Mipmap levels follow the first level (untiled pictures with mipmaps only).
    bool mipmapped = false;

    // The layout for a picture of width x height: untiled unless tiled is set; with tiled, the
    // caller's plan (read up to its first record whose x1 is not below its x2, at most 32 records)
    // or, when plan is null, the plan built for the size, falling back to one untiled texture when
    // that plan has no tile. A caller's plan without records gives no texture at all.
    static KTextureLayout compute(
        float width, float height, bool tiled, const KTileRecord* plan, bool nonSquare, bool mipmaps);
    // Whether tile i of the layout names a texture the layout has.
    bool tileHasTexture(int i) const;
};
