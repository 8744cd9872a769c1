/*
 * Tests KImage's choice of image type from a file's extension, its refusal to decode or encode
 * unknown types, its resizing, and how it hands over pixels on a move. Most pictures come from
 * RedPicture, which fills only the red channel and gives every pixel the same other values, so a
 * test can trace one channel through a resize.
 */
#include "gfx/KImage.h"

#include "tests/gfx/ImageTestSupport.h"

#include <gtest/gtest.h>

using namespace imagetest;

namespace {

// A picture whose red channel holds the given values, row by row.
KImage RedPicture(int width, int height, std::initializer_list<int> reds, bool hasAlpha = false)
{
    KImage image;
    // The picture gets freshly allocated pixels of the given size before the loop writes them row
    // by row.
    image.setPixels(width, height, hasAlpha, KImage::allocatePixels(width, height));
    int i = 0;
    for (int red : reds)
        image.pixels[i++] = KImage::pixel(red, 10, 20, 30);
    return image;
}

} // namespace

TEST(KImage, TypeFromExtension)
{
    // Only the last path component's final extension counts, so "dir.png/file" and "f.png.bak"
    // give -1. Case is ignored, and only the listed spellings are known, so "jpeg" and "jp2" give
    // -1.
    const struct {
        const char* name;
        int type;
    } cases[] = {
        {"maps.old/PIC.PNG", K_IMAGE_PNG}, {"pic.jpeg", -1}, {"pic", -1}, {"a.BMP", K_IMAGE_BMP}, {"b.Tga", K_IMAGE_TGA},
        {"c.jpg", K_IMAGE_JPG}, {"d.gif", K_IMAGE_GIF}, {"e.jp2", -1}, {"dir.png/file", -1}, {"f.png.bak", -1}, {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KImage::typeFromExtension(c.name), c.type) << c.name;
}

TEST(KImage, DecodeAndEncodeRefuseUnknownTypes)
{
    const unsigned char data[4] = {1, 2, 3, 4};
    KImage image;
    EXPECT_FALSE(KImage::decode(-1, data, sizeof data, &image));
    // A failed decode leaves the target image without pixels.
    EXPECT_FALSE(KImage::decode(5, data, sizeof data, &image));
    EXPECT_EQ(image.pixels, nullptr);
    KImage picture = RedPicture(1, 1, {1});
    Encoded out;
    EXPECT_FALSE(KImage::encode(-1, &out.data, &out.size, picture));
    EXPECT_EQ(out.data, nullptr);
}

TEST(KImage, ResizeDeclinesEmptyPicturesZeroSizesAndTheCurrentSize)
{
    KImage image = RedPicture(2, 2, {1, 2, 3, 4});
    const uint32_t* before = image.pixels;
    image.resize(2, 2);
    image.resize(0, 1);
    image.resize(1, 0);
    // The unchanged pointer shows that none of the three calls reallocated.
    EXPECT_EQ(image.pixels, before);
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);

    KImage empty;
    empty.resize(4, 4);
    EXPECT_EQ(empty.pixels, nullptr);
    EXPECT_EQ(empty.width, 0);
}

TEST(KImage, HalvingSamplesTheUpperLeftNeighbours)
{
    KImage image = RedPicture(4, 4, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60}, true);
    image.resize(2, 2);
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    EXPECT_TRUE(image.hasAlpha);
    // (0, 0): all four samples fall back to source (0, 0). (1, 1): (1, 1), (2, 1), (1, 2), (2, 2).
    // (1, 0): x from 1 and 2, rows above the picture fall back to (2, 0): (2,0), (2,0), (1,0), (2,0).
    EXPECT_EQ(KImage::red(image.pixels[0]), 0);
    // (20 + 24 + 36 + 40) / 4 = 120 / 4 = 30.
    EXPECT_EQ(KImage::red(image.pixels[3]), (20 + 24 + 36 + 40) / 4);
    // (8 + 8 + 4 + 8) / 4 = 28 / 4 = 7.
    EXPECT_EQ(KImage::red(image.pixels[1]), (8 + 8 + 4 + 8) / 4);
    // Masking out the low byte shows that the channels other than the one compared keep their
    // source values.
    EXPECT_EQ(image.pixels[0] & 0xFFFFFF00u, KImage::pixel(0, 10, 20, 30) & 0xFFFFFF00u);
}

TEST(KImage, StretchingBlendsTowardsTheLeftNeighbour)
{
    KImage image = RedPicture(2, 1, {0, 200});
    image.resize(4, 1);
    ASSERT_EQ(image.width, 4);
    // The end pixels keep the source reds 0 and 200, and the inner ones are blends: 50 is a
    // quarter of the way to 200 and 150 three quarters.
    const int want[4] = {0, 50, 150, 200};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(KImage::red(image.pixels[i]), want[i]) << i;
    EXPECT_EQ(KImage::alpha(image.pixels[2]), 30);
}

TEST(KImage, MoveHandsOverThePixels)
{
    KImage a = RedPicture(1, 1, {7});
    KImage b = std::move(a);
    // The moved-from image no longer points at the pixels.
    EXPECT_EQ(a.pixels, nullptr);
    ASSERT_NE(b.pixels, nullptr);
    EXPECT_EQ(KImage::red(b.pixels[0]), 7);
    b.freePixels();
    EXPECT_EQ(b.pixels, nullptr);
    // freePixels releases the buffer but keeps the width.
    EXPECT_EQ(b.width, 1);
}
