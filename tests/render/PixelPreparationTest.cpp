#include "render/PixelPreparation.h"

#include "gfx/KImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kRed = KImage::pixel(255, 0, 0, 255);
constexpr uint32_t kGreen = KImage::pixel(0, 255, 0, 255);
constexpr uint32_t kBlue = KImage::pixel(0, 0, 255, 255);

uint32_t transparent(uint32_t pixel)
{
    return pixel & 0x00FFFFFFu;
}

// Copies the whole picture into a texture of the same size in the pictures' own order.
std::vector<uint32_t> prepare(const KPixelSource& source)
{
    std::vector<uint32_t> texels(static_cast<size_t>(source.width) * source.height, 0xDEADBEEFu);
    const KTexelTarget target{reinterpret_cast<uint8_t*>(texels.data()), source.width, source.height,
        static_cast<size_t>(source.width) * 4, KTexelFormat::Rgba32};
    EXPECT_TRUE(copyPixelRect(source, 0, 0, source.width, source.height, target, 0, 0));
    return texels;
}

KPixelSource withAlpha(const std::vector<uint32_t>& pixels, int width, int height)
{
    KPixelSource source;
    source.pixels = pixels.data();
    source.width = width;
    source.height = height;
    source.alpha = true;
    return source;
}

TEST(PixelPreparationTest, TransparentPixelsAroundOneOpaquePixelTakeItsColourAndKeepAlphaZero)
{
    const uint32_t clear = KImage::pixel(10, 20, 30, 0);
    const std::vector<uint32_t> pixels = {clear, clear, clear, clear, kRed, clear, clear, clear, clear};
    const std::vector<uint32_t> out = prepare(withAlpha(pixels, 3, 3));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(out[i], i == 4 ? kRed : transparent(kRed)) << "pixel " << i;
}

TEST(PixelPreparationTest, TheSearchPrefersBelowThenAboveThenLowerCornersThenSides)
{
    const uint32_t clear = KImage::pixel(1, 2, 3, 0);
    const uint32_t kYellow = KImage::pixel(255, 255, 0, 255);
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<uint32_t> pixels;
        int x;
        int y;
        uint32_t expected;
    };
    const Case cases[] = {
        // Above blue, below green: the pixel below wins.
        {"below over above", 1, 3, {kBlue, clear, kGreen}, 0, 1, transparent(kGreen)},
        // Bottom row: the candidate from the row above is taken.
        {"bottom row", 2, 2, {kBlue, clear, clear, clear}, 1, 1, transparent(kBlue)},
        // Above-left before above-right, and the candidate beats a lower corner.
        {"above corners", 3, 3, {kRed, clear, kBlue, clear, clear, clear, kGreen, clear, clear}, 1, 1,
            transparent(kRed)},
        // No row above: below-left before below-right.
        {"lower corners", 3, 2, {clear, clear, clear, kBlue, clear, kGreen}, 1, 0, transparent(kBlue)},
        // Nothing above or below: left before right.
        {"sides", 3, 1, {kYellow, clear, kGreen}, 1, 0, transparent(kYellow)},
        {"right side", 3, 1, {clear, clear, kGreen}, 1, 0, transparent(kGreen)},
        // No opaque neighbour: the pixel keeps its own colour.
        {"alone", 3, 3, std::vector<uint32_t>(9, clear), 1, 1, clear},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> out = prepare(withAlpha(c.pixels, c.width, c.height));
        EXPECT_EQ(out[static_cast<size_t>(c.y) * c.width + c.x], c.expected) << c.name;
    }
}

TEST(PixelPreparationTest, TheColourKeyClearsAlphaOnlyForPicturesWithAlpha)
{
    // Key bytes c1, c2, c3 = 0, 255, 0 compare with blue, green, red: the key is pure green.
    const uint32_t keyed = KImage::pixel(0, 255, 0, 255);
    const std::vector<uint32_t> pixels = {kBlue, keyed, kRed};
    KPixelSource source = withAlpha(pixels, 3, 1);
    source.colorKeyOn = true;
    source.colorKey = 0u << 16 | 255u << 8 | 0u;
    ASSERT_TRUE(matchesColorKey(source, keyed));
    ASSERT_FALSE(matchesColorKey(source, kBlue));
    // The keyed pixel becomes transparent and is coloured from its left neighbour.
    EXPECT_EQ(prepare(source), (std::vector<uint32_t>{kBlue, transparent(kBlue), kRed}));

    source.alpha = false;
    EXPECT_EQ(prepare(source), pixels);
}

TEST(PixelPreparationTest, NeighboursAreJudgedByTheirSourceAlphaWithoutTheKey)
{
    // The opaque pixel above is the key colour: it loses its own alpha, yet still colours the
    // transparent pixel below it.
    const uint32_t keyed = KImage::pixel(9, 8, 7, 255);
    const std::vector<uint32_t> pixels = {keyed, KImage::pixel(0, 0, 0, 0)};
    KPixelSource source = withAlpha(pixels, 1, 2);
    source.colorKeyOn = true;
    source.colorKey = 7u << 16 | 8u << 8 | 9u;
    EXPECT_EQ(prepare(source), (std::vector<uint32_t>{transparent(keyed), transparent(keyed)}));
}

TEST(PixelPreparationTest, TheMaskGreenIsTheAlphaAndDecidesWhichNeighboursCount)
{
    const std::vector<uint32_t> pixels = {
        KImage::pixel(10, 20, 30, 0), KImage::pixel(40, 50, 60, 255), KImage::pixel(70, 80, 90, 255)};
    const std::vector<uint32_t> mask = {
        KImage::pixel(0, 200, 0, 0), KImage::pixel(255, 0, 255, 255), KImage::pixel(0, 0, 0, 0)};
    KPixelSource source = withAlpha(pixels, 3, 1);
    source.mask = mask.data();
    // Pixel 0 gets alpha 200 from its mask; pixel 1 has mask green 0 and takes the colour of
    // pixel 0, the only neighbour whose mask is not zero; pixel 2 likewise finds pixel 1 masked
    // out and keeps its own colour.
    EXPECT_EQ(prepare(source),
        (std::vector<uint32_t>{
            KImage::pixel(10, 20, 30, 200), KImage::pixel(10, 20, 30, 0), KImage::pixel(70, 80, 90, 0)}));
}

TEST(PixelPreparationTest, AMaskGreenOf200InEachFormatWithAlpha)
{
    const std::vector<uint32_t> pixels = {KImage::pixel(255, 255, 255, 0)};
    const std::vector<uint32_t> mask = {KImage::pixel(0, 200, 0, 0)};
    KPixelSource source = withAlpha(pixels, 1, 1);
    source.mask = mask.data();
    const struct {
        KTexelFormat format;
        uint32_t texel;
    } cases[] = {
        {KTexelFormat::A8R8G8B8, 0xC8FFFFFFu},
        {KTexelFormat::A1R5G5B5, 0xFFFFu},
        {KTexelFormat::A4R4G4B4, 0xCFFFu},
    };
    for (const auto& c : cases) {
        uint32_t texel = 0;
        const KTexelTarget target{reinterpret_cast<uint8_t*>(&texel), 1, 1, 4, c.format};
        EXPECT_TRUE(copyPixelRect(source, 0, 0, 1, 1, target, 0, 0));
        EXPECT_EQ(texel, c.texel) << static_cast<int>(c.format);
    }
    // A format without alpha cannot take a mask: nothing is written.
    uint16_t texel = 0x1234;
    const KTexelTarget opaque{reinterpret_cast<uint8_t*>(&texel), 1, 1, 2, KTexelFormat::R5G6B5};
    EXPECT_FALSE(copyPixelRect(source, 0, 0, 1, 1, opaque, 0, 0));
    EXPECT_EQ(texel, 0x1234);
}

TEST(PixelPreparationTest, PackingAndReadingBackEachFormat)
{
    const uint32_t pixel = KImage::pixel(0xF8, 0x84, 0x21, 0x80);
    const struct {
        KTexelFormat format;
        int bytes;
        uint32_t texel;
        uint32_t readBack;
    } cases[] = {
        {KTexelFormat::Rgba32, 4, pixel, pixel},
        {KTexelFormat::A8R8G8B8, 4, 0x80F88421u, pixel},
        {KTexelFormat::X8R8G8B8, 4, 0x80F88421u, KImage::pixel(0xF8, 0x84, 0x21, 255)},
        {KTexelFormat::R8G8B8, 3, 0xF88421u, KImage::pixel(0xF8, 0x84, 0x21, 255)},
        {KTexelFormat::R5G6B5, 2, 0x1Fu << 11 | 0x21u << 5 | 0x04u, KImage::pixel(0xF8, 0x84, 0x20, 255)},
        {KTexelFormat::X1R5G5B5, 2, 0x1Fu << 10 | 0x10u << 5 | 0x04u, KImage::pixel(0xF8, 0x80, 0x20, 255)},
        {KTexelFormat::A1R5G5B5, 2, 0x8000u | 0x1Fu << 10 | 0x10u << 5 | 0x04u, KImage::pixel(0xF8, 0x80, 0x20, 255)},
        {KTexelFormat::A4R4G4B4, 2, 0x8F82u, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texelBytes(c.format), c.bytes) << static_cast<int>(c.format);
        EXPECT_EQ(packTexel(c.format, pixel), c.texel) << static_cast<int>(c.format);
        uint32_t back = 0;
        EXPECT_EQ(unpackTexel(c.format, c.texel, back), c.format != KTexelFormat::A4R4G4B4);
        EXPECT_EQ(back, c.readBack) << static_cast<int>(c.format);
    }
    // White in R5G6B5 fills every bit and reads back with the low bits zero.
    const uint32_t white = KImage::pixel(255, 255, 255, 255);
    EXPECT_EQ(packTexel(KTexelFormat::R5G6B5, white), 0xFFFFu);
    uint32_t back = 0;
    EXPECT_TRUE(unpackTexel(KTexelFormat::R5G6B5, 0xFFFF, back));
    EXPECT_EQ(back, KImage::pixel(248, 252, 248, 255));
}

TEST(PixelPreparationTest, FormatsWithoutAlphaPackWithoutKeyOrSearch)
{
    const uint32_t clear = KImage::pixel(0, 0, 0, 0);
    const std::vector<uint32_t> pixels = {kRed, clear};
    KPixelSource source = withAlpha(pixels, 2, 1);
    source.colorKeyOn = true;
    source.colorKey = 0x0000FF; // red
    uint16_t texels[2] = {};
    const KTexelTarget target{reinterpret_cast<uint8_t*>(texels), 2, 1, 4, KTexelFormat::R5G6B5};
    EXPECT_TRUE(copyPixelRect(source, 0, 0, 2, 1, target, 0, 0));
    EXPECT_EQ(texels[0], 0xF800);
    EXPECT_EQ(texels[1], 0x0000);
}

TEST(PixelPreparationTest, ARectangleGoesToItsTexturePositionAndSearchesTheWholePicture)
{
    // 4 x 2 picture; its right half is copied to (1, 1) of a 4 x 3 texture with a 20-byte pitch.
    // The transparent pixel (2, 0) finds its colour at (1, 1), outside the rectangle.
    const uint32_t clear = KImage::pixel(0, 0, 0, 0);
    const std::vector<uint32_t> pixels = {clear, clear, clear, kGreen, clear, kRed, clear, kBlue};
    const KPixelSource source = withAlpha(pixels, 4, 2);
    std::vector<uint8_t> bytes(20 * 3, 0);
    const KTexelTarget target{bytes.data(), 4, 3, 20, KTexelFormat::Rgba32};
    EXPECT_TRUE(copyPixelRect(source, 2, 0, 4, 2, target, 1, 1));
    const auto texel = [&](int x, int y) {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data() + y * 20 + x * 4, 4);
        return value;
    };
    EXPECT_EQ(texel(1, 1), transparent(kRed));
    EXPECT_EQ(texel(2, 1), kGreen);
    EXPECT_EQ(texel(1, 2), transparent(kGreen));
    EXPECT_EQ(texel(2, 2), kBlue);
    EXPECT_EQ(texel(0, 1), 0u);
    EXPECT_EQ(texel(3, 1), 0u);
    EXPECT_EQ(texel(1, 0), 0u);

    // Past the texture's edge the copy is cut: only picture pixel (0, 0) fits.
    std::vector<uint32_t> small(2, 0);
    const KTexelTarget narrow{reinterpret_cast<uint8_t*>(small.data()), 2, 1, 8, KTexelFormat::Rgba32};
    EXPECT_TRUE(copyPixelRect(source, 0, 0, 4, 2, narrow, 1, 0));
    EXPECT_EQ(small, (std::vector<uint32_t>{0, transparent(kRed)}));
}

TEST(PixelPreparationTest, ReadingBackARectangleAndRefusingA4R4G4B4)
{
    const uint16_t texels[4] = {0xFFFF, 0x0000, 0xF800, 0x001F};
    const KTexelTarget texture{
        reinterpret_cast<uint8_t*>(const_cast<uint16_t*>(texels)), 2, 2, 4, KTexelFormat::R5G6B5};
    std::vector<uint32_t> out(3, 7u);
    EXPECT_TRUE(readTexelRect(texture, 0, 1, 2, 2, out.data(), 3));
    EXPECT_EQ(out, (std::vector<uint32_t>{KImage::pixel(248, 0, 0, 255), KImage::pixel(0, 0, 248, 255), 7u}));

    const KTexelTarget nibbles{texture.texels, 2, 2, 4, KTexelFormat::A4R4G4B4};
    EXPECT_FALSE(readTexelRect(nibbles, 0, 0, 2, 2, out.data(), 3));
    EXPECT_EQ(out[2], 7u);
}

TEST(PixelPreparationTest, TheBackBufferCallbackSeesEveryPixelWithItsPlace)
{
    std::vector<uint32_t> pixels = {KImage::pixel(1, 2, 3, 255), KImage::pixel(4, 5, 6, 255),
        KImage::pixel(7, 8, 9, 255), KImage::pixel(10, 11, 12, 255)};
    applyPixelCallback(pixels.data(), 2, 2, [](int x, int y, uint8_t* r, uint8_t* g, uint8_t* b) {
        *r = static_cast<uint8_t>(*r + 100 * x);
        *g = static_cast<uint8_t>(*g + 100 * y);
        *b = static_cast<uint8_t>(*b * 2);
    });
    EXPECT_EQ(pixels,
        (std::vector<uint32_t>{KImage::pixel(1, 2, 6, 255), KImage::pixel(104, 5, 12, 255),
            KImage::pixel(7, 108, 18, 255), KImage::pixel(110, 111, 24, 255)}));
    applyPixelCallback(pixels.data(), 2, 2, nullptr);
    EXPECT_EQ(pixels[0], KImage::pixel(1, 2, 6, 255));
}

} // namespace
