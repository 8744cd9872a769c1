/*
 * Checks how KTextureLayout::compute turns a picture's width and height, whether it is tiled, an
 * optional caller's tile plan and two device flags (non-square textures allowed, mipmaps wanted)
 * into a texture count, a tile count, one size per texture and whether the result is mipmapped.
 * The two rounding helpers it builds on are checked first against a table. Each test builds its
 * layouts from scratch, so no state carries between cases.
 */
#include "render/TextureLayout.h"

#include <gtest/gtest.h>

namespace {

// Zero rounds up to 1, not 0, and exact powers stay as they are. The at-least-64 variant also
// lifts every small value to 64, so 10 gives 16 but 64.
TEST(TextureLayoutTest, PowersOfTwo)
{
    const struct {
        int n;
        int size;
        int atLeast64;
    } cases[] = {{0, 1, 64}, {1, 1, 64}, {3, 4, 64}, {10, 16, 64}, {64, 64, 64}, {65, 128, 128}, {1000, 1024, 1024},
        {1024, 1024, 1024}, {1025, 2048, 2048}};
    for (const auto& c : cases) {
        EXPECT_EQ(powerOfTwoSize(c.n), c.size) << c.n;
        EXPECT_EQ(powerOfTwoSizeAtLeast64(c.n), c.atLeast64) << c.n;
    }
}

// Each case traces one rule. Allowing non-square gives 1000 x 300 -> 1024 x 512. Without it, the
// larger side sets both sides. Asking for mipmaps forces a square even when non-square is allowed.
// Fractional sides round up, so 10.9 x 3.5 -> 16 x 4.
TEST(TextureLayoutTest, AnUntiledPictureGetsOneTextureSquareUnlessTheDeviceAllowsOtherwise)
{
    const struct {
        float width;
        float height;
        bool nonSquare;
        bool mipmaps;
        KTextureSize size;
    } cases[] = {
        {1000, 300, true, false, {1024, 512}},
        {1000, 300, false, false, {1024, 1024}},
        {1000, 300, true, true, {1024, 1024}},
        {10, 10, true, false, {16, 16}},
        {10.9f, 3.5f, true, false, {16, 4}},
        {100, 40, true, false, {128, 64}},
    };
    for (const auto& c : cases) {
        const KTextureLayout layout =
            KTextureLayout::compute(c.width, c.height, false, nullptr, c.nonSquare, c.mipmaps);
        EXPECT_EQ(layout.textureCount, 1);
        EXPECT_EQ(layout.tileCount, 0);
        EXPECT_EQ(layout.sizes[0], c.size) << c.width << " x " << c.height;
        EXPECT_EQ(layout.mipmapped, c.mipmaps);
    }
}

// Mipmaps are asked for in every call here, but a tiled layout reports them off.
TEST(TextureLayoutTest, TiledTexturesAreAtLeast64AndNeverMipmapped)
{
    // One tile covering a 10 x 10 picture.
    KTextureLayout layout = KTextureLayout::compute(10, 10, true, nullptr, true, true);
    EXPECT_EQ(layout.textureCount, 1);
    EXPECT_EQ(layout.tileCount, 1);
    EXPECT_EQ(layout.sizes[0], (KTextureSize{64, 64}));
    EXPECT_FALSE(layout.mipmapped);

    // The built 800 x 600 plan: two textures, the seam tiles packed into the second.
    layout = KTextureLayout::compute(800, 600, true, nullptr, true, false);
    EXPECT_EQ(layout.tileCount, 7);
    EXPECT_EQ(layout.textureCount, 2);
    EXPECT_EQ(layout.sizes[0], (KTextureSize{512, 512}));
    EXPECT_EQ(layout.sizes[1], (KTextureSize{512, 512}));

    // A picture too small for any tile falls back to one untiled texture.
    layout = KTextureLayout::compute(0, 0, true, nullptr, true, false);
    EXPECT_EQ(layout.tileCount, 0);
    EXPECT_EQ(layout.textureCount, 1);
}

TEST(TextureLayoutTest, TilesSharingATextureMakeItLargeEnoughForAllOfThem)
{
    // Records read {x1, y1, x2, y2, texture, textureX, textureY}. The second tile sits at texel
    // row 600 and is 400 rows tall, so the texture needs 1000 rows -> 1024 either way. The wide
    // tile's 20 rows round up to the floor of 64.
    const KTileRecord plan[] = {{0, 0, 800, 400, 0, 0, 0}, {0, 400, 800, 800, 0, 0, 600}, {}};
    for (bool nonSquare : {true, false}) {
        const KTextureLayout layout = KTextureLayout::compute(800, 800, true, plan, nonSquare, false);
        EXPECT_EQ(layout.tileCount, 2);
        EXPECT_EQ(layout.textureCount, 1);
        EXPECT_EQ(layout.sizes[0], (KTextureSize{1024, 1024}));
    }
    const KTileRecord wide[] = {{0, 0, 300, 20, 0, 0, 0}, {}};
    EXPECT_EQ(KTextureLayout::compute(300, 20, true, wide, true, false).sizes[0], (KTextureSize{512, 64}));
    EXPECT_EQ(KTextureLayout::compute(300, 20, true, wide, false, false).sizes[0], (KTextureSize{512, 512}));
}

TEST(TextureLayoutTest, ACallersPlanEndsAtItsFirstEmptyRecordAndMayHaveNone)
{
    // x1 equals x2 in the first record, so the plan is empty before any tile is read.
    const KTileRecord none[] = {{5, 0, 5, 10, 0, 0, 0}, {0, 0, 10, 10, 0, 0, 0}};
    KTextureLayout layout = KTextureLayout::compute(10, 10, true, none, true, false);
    EXPECT_EQ(layout.tileCount, 0);
    EXPECT_EQ(layout.textureCount, 0);

    // The third record has x2 below x1 and ends the plan after two tiles. Those tiles name
    // textures 0 and 2, so the count is 3, and the unnamed texture 1 still gets the 64 x 64 floor.
    const KTileRecord two[] = {
        {0, 0, 8, 8, 0, 0, 0}, {8, 0, 16, 8, 2, 0, 0}, {9, 0, 3, 8, 5, 0, 0}, {0, 0, 16, 8, 7, 0, 0}};
    layout = KTextureLayout::compute(16, 8, true, two, true, false);
    EXPECT_EQ(layout.tileCount, 2);
    EXPECT_EQ(layout.textureCount, 3);
    EXPECT_EQ(layout.sizes[1], (KTextureSize{64, 64}));

    // 33 records and no end: the plan stops after 32.
    KTileRecord many[33];
    for (int i = 0; i < 33; ++i)
        many[i] = {static_cast<float>(i), 0, static_cast<float>(i + 1), 1, i % 4, 0, 0};
    layout = KTextureLayout::compute(33, 1, true, many, true, false);
    EXPECT_EQ(layout.tileCount, 32);
    EXPECT_EQ(layout.textureCount, 4);
}

TEST(TextureLayoutTest, TilesNamingNoTextureOf0To30GetNone)
{
    // Texture indices -1 and 31 fall outside 0 to 30, so only the third tile counts toward the
    // texture count of 2. Index 3 is past the plan and has no texture either.
    const KTileRecord plan[] = {{0, 0, 4, 4, -1, 0, 0}, {4, 0, 8, 4, 31, 0, 0}, {0, 4, 4, 8, 1, 0, 0}, {}};
    const KTextureLayout layout = KTextureLayout::compute(8, 8, true, plan, true, false);
    EXPECT_EQ(layout.tileCount, 3);
    EXPECT_EQ(layout.textureCount, 2);
    EXPECT_FALSE(layout.tileHasTexture(0));
    EXPECT_FALSE(layout.tileHasTexture(1));
    EXPECT_TRUE(layout.tileHasTexture(2));
    EXPECT_FALSE(layout.tileHasTexture(3));
}

} // namespace
