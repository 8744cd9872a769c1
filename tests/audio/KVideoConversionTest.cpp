/*
 * Checks the conversion of planar luma and chroma samples into 32-bit pixels. Four lookup tables
 * turn a chroma sample into a signed offset. Colour conversion adds those offsets to luma and
 * clamps each channel to 0..255, with the top byte zero. Alpha conversion writes a level taken
 * from luma and V into the top byte only. A picture is given as KVideoPlanes (plane pointers,
 * strides and chroma subsampling) plus a visible area of width, height and offset.
 */
#include "audio/KVideoConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

uint32_t rgb(int r, int g, int b)
{
    // Red goes in the low byte and blue in the third, with the top byte left zero, as the colour
    // converter writes it.
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}

TEST(KVideoConversion, ColourTablesRoundEachStepHalfUp)
{
    struct Table {
        KVideoColourTable table;
        int step;
    };
    const Table tables[] = {{KVideoColourTable::RedFromV, 113443},
                            {KVideoColourTable::GreenFromV, 45744},
                            {KVideoColourTable::GreenFromU, 22020},
                            {KVideoColourTable::BlueFromU, 113508}};
    // Each entry is (i - 128) x step / 65536 rounded half up. For RedFromV at 0 that is -221.57,
    // and floor(-221.07) gives -222.
    for (const Table& t : tables)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(KVideoColourTableEntry(t.table, i), static_cast<int>(std::floor((i - 128) * t.step / 65536.0 + 0.5)))
                << "step " << t.step << " entry " << i;
    EXPECT_EQ(KVideoColourTableEntry(KVideoColourTable::RedFromV, 0), -222);
    EXPECT_EQ(KVideoColourTableEntry(KVideoColourTable::RedFromV, 128), 0);
    EXPECT_EQ(KVideoColourTableEntry(KVideoColourTable::RedFromV, 255), 220);
    EXPECT_EQ(KVideoColourTableEntry(KVideoColourTable::GreenFromV, 255), 89);
    EXPECT_EQ(KVideoColourTableEntry(KVideoColourTable::GreenFromU, 0), -43);
    EXPECT_EQ(KVideoColourTableEntry(KVideoColourTable::BlueFromU, 255), 220);
}

TEST(KVideoConversion, AlphaTableMovesTheLevelIntoTheTopByte)
{
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(KVideoAlphaTableEntry(i), static_cast<uint32_t>(i) << 24);
}

// A 4 x 2 picture with one chroma sample per 2 x 2 pixels, strides wider than the rows.
struct Picture {
    std::vector<uint8_t> luma{100, 150, 200, 250, 0, 0, //
                              10, 20, 30, 40, 0, 0};
    std::vector<uint8_t> u{128, 200, 0};
    std::vector<uint8_t> v{128, 60, 0};
    // The strides of 6 and 3 skip the padding at each row's end. The last two fields, 1 and 1,
    // give each chroma sample to a 2 x 2 block of pixels.
    KVideoPlanes planes() const { return {luma.data(), 6, u.data(), v.data(), 3, 1, 1}; }
};

TEST(KVideoConversion, ColourPixelsAddTheTableValuesToLumaAndClampWithAlphaZero)
{
    Picture picture;
    // The buffer starts as all ones, so the zero top byte expected below shows that the converter
    // writes every byte.
    std::vector<uint32_t> pixels(8, 0xFFFFFFFF);
    KVideoConvertColour(picture.planes(), {4, 2, 0, 0}, pixels.data());
    // Left half: neutral chroma, grey. Right half: U 200 and V 60 give red -118, green -24 + 47, blue +125.
    EXPECT_EQ(pixels, (std::vector<uint32_t>{rgb(100, 100, 100), rgb(150, 150, 150), rgb(82, 223, 255), rgb(132, 255, 255),
                                             rgb(10, 10, 10), rgb(20, 20, 20), rgb(0, 53, 155), rgb(0, 63, 165)}));
}

TEST(KVideoConversion, TheVisibleAreaStartsAtThePictureOffsetInBothPlanes)
{
    Picture picture;
    std::vector<uint32_t> pixels(2);
    // An offset of (1,1) starts at luma row 1, column 1, which maps to chroma row 0. The first
    // pixel has luma 20 and neutral chroma column 0. The second has luma 30 and chroma column 1,
    // so red 30 - 118 clamps to 0, green is 53 and blue is 155.
    KVideoConvertColour(picture.planes(), {2, 1, 1, 1}, pixels.data());
    EXPECT_EQ(pixels, (std::vector<uint32_t>{rgb(20, 20, 20), rgb(0, 53, 155)}));

    // Full-resolution chroma: every pixel has its own sample.
    std::vector<uint8_t> u{128, 200}, v{128, 60};
    KVideoPlanes full{picture.luma.data(), 6, u.data(), v.data(), 2, 0, 0};
    KVideoConvertColour(full, {2, 1, 0, 0}, pixels.data());
    EXPECT_EQ(pixels, (std::vector<uint32_t>{rgb(100, 100, 100), rgb(32, 173, 255)}));
}

TEST(KVideoConversion, AlphaPixelsTakeTheRedIntensityOfStudioRangeSamples)
{
    struct Case {
        uint8_t y, v;
        uint32_t level;
    };
    const Case cases[] = {
        {235, 128, 255}, // white
        {16, 128, 0},    // black
        {126, 128, 128}, // (126 - 16) / 219 x 255 = 128.08
        {16, 200, 114},  // red difference alone: 72 / 224 x 1.402 x 255
        {235, 255, 255}, // clamped above
        {0, 0, 0},       // clamped below
    };
    for (const Case& c : cases) {
        uint8_t luma[2] = {c.y, c.y};
        // U gets an arbitrary value because the level depends only on luma and V; the single
        // chroma sample covers both pixels.
        uint8_t u = 17;
        uint8_t v = c.v;
        // Starting at 1 shows that the low three bytes are cleared rather than kept.
        uint32_t pixels[2] = {1, 1};
        KVideoConvertAlpha({luma, 2, &u, &v, 1, 1, 1}, {2, 1, 0, 0}, pixels);
        EXPECT_EQ(pixels[0], c.level << 24) << int(c.y) << "/" << int(c.v);
        EXPECT_EQ(pixels[1], c.level << 24);
    }
}

} // namespace
