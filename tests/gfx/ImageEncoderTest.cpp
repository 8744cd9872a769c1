// The four encoders: what each writes, and that the decoders read it back.

#include "tests/gfx/ImageTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace imagetest;

namespace {

// Builds a width x height image whose four channels each vary with x and y, so a swapped row,
// column or channel changes some pixel. Without alpha every alpha is 255, so a format that stores
// no alpha still round-trips exactly. For example, pixel (1, 2) gets channels 32, 85, 14 and alpha
// 90, since 1*30+2, 2*40+5, 1*2*7 and 1*50+2*20.
KImage Pattern(int width, int height, bool hasAlpha)
{
    KImage image;
    image.setPixels(width, height, hasAlpha, KImage::allocatePixels(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.pixels[y * width + x] = KImage::pixel(x * 30 + y, y * 40 + 5, (x * y * 7) & 0xFF, hasAlpha ? (x * 50 + y * 20) & 0xFF : 255);
    }
    return image;
}

// Reads four bytes as a little-endian unsigned 32-bit value, the byte order of the BMP header
// fields checked below.
uint32_t Le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

TEST(ImageEncoders, LosslessFormatsRoundTrip)
{
    // Each lossless format is tried with and without alpha, and tolerance 0 in SamePixels requires
    // every channel to come back exactly.
    for (int type : {K_IMAGE_BMP, K_IMAGE_TGA, K_IMAGE_PNG}) {
        for (bool alpha : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << type << (alpha ? " with alpha" : " without alpha"));
            KImage source = Pattern(7, 5, alpha);
            Encoded out;
            ASSERT_TRUE(KImage::encode(type, &out.data, &out.size, source));
            KImage back;
            ASSERT_TRUE(KImage::decode(type, out.data, out.size, &back));
            ASSERT_EQ(back.width, 7);
            ASSERT_EQ(back.height, 5);
            EXPECT_EQ(back.hasAlpha, alpha);
            // 35 is 7 x 5, the full pixel count, and 7 columns by 5 rows compares the whole image.
            EXPECT_TRUE(SamePixels(back.pixels, std::vector<uint32_t>(source.pixels, source.pixels + 35), 7, 0, 7, 5));
        }
    }
}

TEST(ImageEncoders, JpegRoundTripsWithinItsLossAndReportsItsLength)
{
    KImage source;
    source.setPixels(16, 16, true, KImage::allocatePixels(16, 16));
    for (int i = 0; i < 256; ++i)
        source.pixels[i] = KImage::pixel(40 + (i % 16) * 8, 200 - (i / 16) * 6, 90, 17);
    Encoded out;
    // The encoder's destination prints one line on stderr when it finishes, and its byte count
    // must equal the size returned in out.size.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(KImage::encode(K_IMAGE_JPG, &out.data, &out.size, source));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "jmem_dest: term_destination: datacount " + std::to_string(out.size) + "\n");
    ASSERT_GT(out.size, 4u);
    // 0xFF 0xD8 is the JPEG start-of-image marker.
    EXPECT_EQ(out.data[0], 0xFF);
    EXPECT_EQ(out.data[1], 0xD8);

    KImage back;
    ASSERT_TRUE(KImage::decode(K_IMAGE_JPG, out.data, out.size, &back));
    ASSERT_EQ(back.width, 16);
    ASSERT_EQ(back.height, 16);
    EXPECT_FALSE(back.hasAlpha);
    std::vector<uint32_t> opaque(source.pixels, source.pixels + 256);
    for (uint32_t& p : opaque)
        p |= 0xFF000000u;
    // A tolerance of 6 per channel absorbs the lossy compression of this smooth gradient.
    EXPECT_TRUE(SamePixels(back.pixels, opaque, 16, 6, 16, 16));
}

TEST(ImageEncoders, Bmp24BitRowsArePaddedAndStoredBottomUp)
{
    KImage source;
    source.setPixels(3, 2, false, KImage::allocatePixels(3, 2));
    for (int i = 0; i < 6; ++i)
        source.pixels[i] = KImage::pixel(i, 10 + i, 20 + i, 99);
    Encoded out;
    ASSERT_TRUE(KImage::encode(K_IMAGE_BMP, &out.data, &out.size, source));
    // 3 pixels x 3 bytes = 9, padded to the 4-byte multiple 12. Two rows after the 54-byte header
    // give 78, the file size read at offset 2.
    ASSERT_EQ(out.size, 54u + 12 * 2);
    const unsigned char* p = out.data;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), 2), "BM");
    EXPECT_EQ(Le32(p + 2), 78u);
    EXPECT_EQ(Le32(p + 10), 54u);
    EXPECT_EQ(Le32(p + 14), 40u);
    EXPECT_EQ(Le32(p + 18), 3u);
    EXPECT_EQ(Le32(p + 22), 2u);
    // One plane and 24 bits per pixel, then compression 0 and 2835 pixels per metre in both
    // directions.
    EXPECT_EQ(p[26] | p[27] << 8, 1);
    EXPECT_EQ(p[28] | p[29] << 8, 24);
    EXPECT_EQ(Le32(p + 30), 0u);
    EXPECT_EQ(Le32(p + 38), 2835u);
    EXPECT_EQ(Le32(p + 42), 2835u);
    // First stored row: the bottom one (pixels 3 to 5) as blue, green, red, then three zero bytes.
    const unsigned char bottom[12] = {23, 13, 3, 24, 14, 4, 25, 15, 5, 0, 0, 0};
    // Pixel 3 is pixel(3, 13, 23), so it is stored blue first as 23, 13, 3.
    EXPECT_EQ(std::memcmp(p + 54, bottom, 12), 0);
}

TEST(ImageEncoders, TgaHeaderIsUncompressedTrueColourBottomUp)
{
    KImage source = Pattern(2, 3, true);
    Encoded out;
    ASSERT_TRUE(KImage::encode(K_IMAGE_TGA, &out.data, &out.size, source));
    // An 18-byte header plus 2 x 3 pixels of 4 bytes, with no row padding.
    ASSERT_EQ(out.size, 18u + 2 * 3 * 4);
    const unsigned char* p = out.data;
    // Type 2 is uncompressed true colour, width and height sit at 12 and 14, and 32 bits per pixel
    // with descriptor 0.
    EXPECT_EQ(p[2], 2);
    EXPECT_EQ(p[12] | p[13] << 8, 2);
    EXPECT_EQ(p[14] | p[15] << 8, 3);
    EXPECT_EQ(p[16], 32);
    EXPECT_EQ(p[17], 0);
    // Index 4 is column 0 of row 2, the bottom-left pixel of a 2 x 3 image, which bottom-up
    // storage writes first: blue at byte 18, alpha at 21.
    const uint32_t bottomLeft = source.pixels[2 * 2];
    EXPECT_EQ(p[18], KImage::blue(bottomLeft));
    EXPECT_EQ(p[21], KImage::alpha(bottomLeft));
}

TEST(ImageEncoders, GifAndEmptyPicturesAreRefused)
{
    LogCapture log;
    Encoded out;
    KImage source = Pattern(2, 2, false);
    // GIF has no encoder, and the refusal logs the message checked next.
    EXPECT_FALSE(KImage::encode(K_IMAGE_GIF, &out.data, &out.size, source));
    EXPECT_NE(log.text().find("GIF: encoding isn't supported"), std::string::npos);
    KImage empty;
    // A default KImage has no pixels, so every format refuses it and out.data stays null, leaving
    // nothing for Encoded to free.
    for (int type : {K_IMAGE_BMP, K_IMAGE_JPG, K_IMAGE_TGA, K_IMAGE_PNG})
        EXPECT_FALSE(KImage::encode(type, &out.data, &out.size, empty)) << type;
    EXPECT_EQ(out.data, nullptr);
}

TEST(ImageEncoders, JpegLibraryErrorFailsInsteadOfEndingTheProcess)
{
    // Wider than the format allows: the library raises an error, which must come back as false.
    KImage wide;
    // 70000 columns exceed the JPEG limit of 65535 per side, so the library reports an error that
    // the encoder must turn into false plus a log line.
    wide.setPixels(70000, 1, false, KImage::allocatePixels(70000, 1));
    std::fill_n(wide.pixels, 70000, 0xFF000000u);
    LogCapture log;
    Encoded out;
    EXPECT_FALSE(KImage::encode(K_IMAGE_JPG, &out.data, &out.size, wide));
    EXPECT_EQ(out.data, nullptr);
    EXPECT_NE(log.text().find("Jpeg: library error: "), std::string::npos) << log.text();
}
