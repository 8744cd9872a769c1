// The measure of letters on read-back pixels that the walkthroughs' legibility checks stand on: which
// pixels are ink, how tall a line of them stands, how far they stand out, for a text's pixels and for
// the letters painted into a picture.

#include "tests/support/TextInk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using testsupport::ContrastRatio;
using testsupport::InkOfText;
using testsupport::LettersBeyond;
using testsupport::LettersOfPicture;
using testsupport::OffGround;
using testsupport::PixelArea;
using testsupport::TextInk;

namespace {

constexpr uint32_t Colour(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | b << 16 | g << 8 | r;
}

constexpr uint32_t kWhite = Colour(255, 255, 255);
constexpr uint32_t kBlack = Colour(0, 0, 0);
constexpr uint32_t kParchment = Colour(220, 200, 160);
constexpr uint32_t kBrown = Colour(110, 80, 50);
constexpr uint32_t kDarkInk = Colour(52, 21, 10);
constexpr uint32_t kPaleYellow = Colour(255, 240, 180);

constexpr int kSide = 40;

PixelArea Filled(uint32_t colour)
{
    return {kSide, kSide, std::vector<uint32_t>(kSide * kSide, colour)};
}

// Upright strokes two pixels apart, standing from the top row for the height, as letters would.
void Strokes(PixelArea& area, int left, int top, int height, uint32_t ink)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + 12; x += 3)
            area.pixels[static_cast<size_t>(y) * kSide + x] = ink;
}

TEST(TextInkTest, ContrastRatioRunsFromOneToTwentyOne)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(kBrown, kBrown), 1.0);
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(ContrastRatio(kDarkInk, kParchment), ContrastRatio(kParchment, kDarkInk));
}

TEST(TextInkTest, ATextIsThePixelsItChanges)
{
    struct Case {
        const char* name;
        uint32_t ground;
        uint32_t ink;
        // Lines of strokes: their tops and height.
        std::vector<int> lineTops;
        int lineHeight;
        int tallestLine;
        double leastContrast;
        double mostContrast;
    };
    const Case cases[] = {
        {"dark ink on parchment", kParchment, kDarkInk, {5}, 12, 12, 8.0, 21.0},
        {"a caption four pixels tall", kParchment, kDarkInk, {5}, 4, 4, 8.0, 21.0},
        {"dark ink on brown", kBrown, kDarkInk, {5}, 12, 12, 1.0, 3.0},
        {"white on pale yellow", kPaleYellow, kWhite, {5}, 12, 12, 1.0, 1.5},
        // Two lines: a line's height, not the two lines' with the gap between them.
        {"two lines", kParchment, kDarkInk, {2, 20}, 10, 10, 8.0, 21.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelArea without = Filled(c.ground);
        PixelArea drawn = without;
        for (int top : c.lineTops)
            Strokes(drawn, 10, top, c.lineHeight, c.ink);
        const TextInk ink = InkOfText(drawn, without);
        ASSERT_TRUE(ink.found());
        EXPECT_EQ(ink.pixels, 4 * c.lineHeight * static_cast<int>(c.lineTops.size()));
        EXPECT_EQ(ink.top, c.lineTops.front());
        EXPECT_EQ(ink.bottom, c.lineTops.back() + c.lineHeight - 1);
        EXPECT_EQ(ink.left, 10);
        EXPECT_EQ(ink.right, 19);
        EXPECT_EQ(ink.tallestLine, c.tallestLine);
        EXPECT_GT(ink.contrast, c.leastContrast);
        EXPECT_LT(ink.contrast, c.mostContrast);
    }
}

TEST(TextInkTest, ChangesWithinTheSmoothingOfAnEdgeAreNoInk)
{
    const PixelArea without = Filled(kParchment);
    PixelArea drawn = without;
    drawn.pixels[5] = Colour(225, 205, 165);
    EXPECT_FALSE(InkOfText(drawn, without).found());
}

TEST(TextInkTest, APicturesLettersStandOutFromItsPlateAndItsFrameIsLeftOut)
{
    // A picture filling the area: a plate with a frame of one pixel and strokes standing from row 8.
    const auto picture = [](uint32_t plate, uint32_t frame, uint32_t letters, int letterHeight) {
        PixelArea area = Filled(plate);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (y == 0 || y == kSide - 1 || x == 0 || x == kSide - 1)
                    area.pixels[static_cast<size_t>(y) * kSide + x] = frame;
        Strokes(area, 10, 8, letterHeight, letters);
        return area;
    };
    struct Case {
        const char* name;
        uint32_t plate, frame, letters;
        int letterHeight;
        // What lies under the picture.
        uint32_t ground;
        int tallestLine;
    };
    const Case cases[] = {
        {"white on brown in a pale frame", kBrown, kParchment, kWhite, 10, kBlack, 10},
        {"a caption four pixels tall", kBrown, kParchment, kWhite, 4, kBlack, 4},
        // Its plate changes nothing of what lies under it, yet is the plate the letters stand on.
        {"a plate of the colour under it", kBrown, kParchment, kWhite, 10, kBrown, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextInk letters = LettersOfPicture(picture(c.plate, c.frame, c.letters, c.letterHeight), Filled(c.ground));
        ASSERT_TRUE(letters.found());
        EXPECT_EQ(letters.pixels, 4 * c.letterHeight);
        EXPECT_EQ(letters.top, 8);
        EXPECT_EQ(letters.left, 10);
        EXPECT_EQ(letters.tallestLine, c.tallestLine);
        EXPECT_GT(letters.contrast, 3.0);
    }
    // White letters on a pale yellow plate hardly stand out: none are found.
    EXPECT_FALSE(LettersOfPicture(picture(kPaleYellow, kParchment, kWhite, 10), Filled(kBlack)).found());
}

// What a picture shows over what lies under it, against what it shows over nothing: letters beside its
// own, of what lies under a translucent plate, are another's; its own letters' smoothed edges, which a
// plate over another ground shades differently, are not.
TEST(TextInkTest, LettersBeyondAPicturesOwnAreWhatShowsThroughItsPlate)
{
    struct Case {
        const char* name;
        // Strokes besides the picture's own, standing from row 8 at this column (none for -1), and an
        // edge pixel set beside the own strokes.
        int otherLeft;
        bool smoothedEdge;
        int beyond;
    };
    const Case cases[] = {
        {"its own letters alone", -1, false, 0},
        {"its own letters with a smoothed edge", -1, true, 0},
        {"another label beside them", 25, false, 4 * 6},
        {"another label and a smoothed edge", 25, true, 4 * 6},
    };
    PixelArea ownPicture = Filled(kBrown);
    Strokes(ownPicture, 5, 8, 6, kWhite);
    const TextInk own = LettersOfPicture(ownPicture, Filled(kBlack));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelArea seenPicture = ownPicture;
        if (c.otherLeft >= 0)
            Strokes(seenPicture, c.otherLeft, 8, 6, kWhite);
        if (c.smoothedEdge)
            seenPicture.pixels[static_cast<size_t>(8) * kSide + 6] = kWhite;
        const TextInk seen = LettersOfPicture(seenPicture, Filled(kBlack));
        const TextInk beyond = LettersBeyond(seen, own, kSide, kSide);
        EXPECT_EQ(beyond.pixels, c.beyond);
        if (c.beyond > 0) {
            EXPECT_EQ(beyond.left, c.otherLeft);
            EXPECT_EQ(beyond.top, 8);
        }
    }
}

// A text on its plate keeps to one ground, whatever light shades it; a text that runs off its plate
// stands partly on what lies beside it.
TEST(TextInkTest, LettersOffTheirGroundAreThoseOverAnotherPlate)
{
    struct Case {
        const char* name;
        // What lies under the right half of the area: the plate's colour moved by this in each channel.
        int rightShift;
        int offGround;
    };
    const Case cases[] = {
        {"one plate", 0, 0},
        {"a light map's edge across it", 14, 0},
        {"a plate's edge across it", 30, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelArea without = Filled(kBrown);
        const uint32_t beside = Colour(110 + c.rightShift, 80 + c.rightShift, 50 + c.rightShift);
        for (int y = 0; y < kSide; ++y)
            for (int x = kSide / 2; x < kSide; ++x)
                without.pixels[static_cast<size_t>(y) * kSide + x] = beside;
        // Four strokes, at columns 11, 14, 17 and 20: the last stands right of the middle.
        PixelArea drawn = without;
        Strokes(drawn, 11, 5, 10, kWhite);
        const TextInk letters = InkOfText(drawn, without);
        ASSERT_EQ(letters.pixels, 4 * 10);
        const TextInk off = OffGround(without, letters);
        EXPECT_EQ(off.pixels, c.offGround);
        if (c.offGround > 0)
            EXPECT_GE(off.left, kSide / 2);
    }
}

} // namespace
