// Every fixture of tools/make_image_fixtures.py through KImage::decode: the pictures that must
// decode give exactly their expected pixels (JPEG within a tolerance), the broken ones fail with
// their log line and leave the picture alone, and no prefix of any fixture upsets a decoder.

#include "tests/gfx/ImageTestSupport.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

using namespace imagetest;

namespace {

struct DecodeCase {
    const char* file;
    int tolerance;   // per channel; JPEG is lossy
    const char* log; // a line the decode must log, or null
};

const DecodeCase kDecodes[] = {
    {"png/palette_trns.png", 0, nullptr},
    {"png/palette2.png", 0, nullptr},
    {"png/rgb16.png", 0, nullptr},
    {"png/grey.png", 0, nullptr},
    {"png/grey4.png", 0, nullptr},
    {"png/rgb.png", 0, nullptr},
    {"png/interlaced.png", 0, nullptr},
    {"png/cgbi.png", 0, nullptr},
    {"png/cgbi_rgb.png", 0, nullptr},
    {"jpg/grey.jpg", 3, nullptr},
    {"jpg/rgb.jpg", 3, nullptr},
    {"tga/colormapped.tga", 0, nullptr},
    {"tga/bigmap.tga", 0, nullptr},
    {"tga/grey8.tga", 0, nullptr},
    {"tga/rgb15.tga", 0, nullptr},
    {"tga/rgb16.tga", 0, nullptr},
    {"tga/rgb24.tga", 0, nullptr},
    {"tga/rgba32_top.tga", 0, nullptr},
    {"tga/rgb24_top_right.tga", 0, nullptr},
    {"tga/rle24.tga", 0, nullptr},
    {"tga/rle32_top.tga", 0, nullptr},
    {"gif/tiny.gif", 0, nullptr},
    {"gif/interlaced.gif", 0, nullptr},
    {"gif/offset.gif", 0, nullptr},
    {"gif/extensions.gif", 0, nullptr},
    {"gif/local_table.gif", 0, nullptr},
    {"gif/table_clear.gif", 0, nullptr},
    {"gif/table_full.gif", 0, nullptr},
    {"gif/truncated.gif", 0, "GIF: end of file met in the image data"},
    {"gif/invalid_code.gif", 0, "GIF: invalid LZW code"},
    {"bmp/1bit.bmp", 0, nullptr},
    {"bmp/4bit.bmp", 0, nullptr},
    {"bmp/8bit.bmp", 0, nullptr},
    {"bmp/core4.bmp", 0, nullptr},
    {"bmp/16bit.bmp", 0, nullptr},
    {"bmp/bitfields555.bmp", 0, nullptr},
    {"bmp/bitfields565.bmp", 0, nullptr},
    {"bmp/24bit.bmp", 0, nullptr},
    {"bmp/topdown.bmp", 0, nullptr},
    {"bmp/32bit.bmp", 0, nullptr},
    {"bmp/bitfields32.bmp", 0, nullptr},
    {"bmp/bitfields32high.bmp", 0, nullptr},
    {"bmp/rle8.bmp", 0, nullptr},
    {"bmp/rle4.bmp", 0, nullptr},
};

struct RefuseCase {
    const char* file;
    const char* log;
};

const RefuseCase kRefusals[] = {
    {"png/grey_alpha.png", "PNG: unsupported number of channels (2)"},
    {"png/cgbi_length8.png", "PNG: library warning: Incorrect CgBI chunk length"},
    {"png/cgbi_badcrc.png", "PNG: library error: CgBI: CRC error"},
    {"png/truncated.png", "PNG: library error: "},
    {"png/huge.png", "PNG: unsupported picture size of 9000 x 9000"},
    {"jpg/cmyk.jpg", "Jpeg: unsupported number of color components (4)"},
    {"jpg/not_jpeg.jpg", "Jpeg: library error: Not a JPEG file"},
    {"jpg/huge.jpg", "Jpeg: unsupported picture size of 65000 x 65000"},
    {"tga/rle_overrun.tga", "TGA: decompressing past the end of the current scanline at 3,0; length was 4"},
    {"tga/rle_truncated.tga", "TGA: end of file met while decompressing"},
    {"tga/truncated.tga", "TGA: file is too short"},
    {"tga/badmap.tga", "TGA: unsupported color map entry size of 16 bits"},
    {"tga/baddepth.tga", "TGA: unsupported pixel depth of 12"},
    {"tga/huge.tga", "TGA: unsupported picture size of 32767 x 32767"},
    {"gif/trailer_only.gif", "GIF: no image before the trailer"},
    {"gif/unknown_block.gif", "GIF: unknown block 0x99 at offset 13"},
    {"gif/huge.gif", "GIF: unsupported canvas size of 65535 x 65535"},
    {"bmp/badheader.bmp", "BMP: unsupported header size of 20 bytes"},
    {"bmp/baddepth.bmp", "BMP: unsupported bit depth of 2 for uncompressed data"},
    {"bmp/rle8_depth4.bmp", "BMP: unsupported bit depth of 4 for RLE8 method"},
    {"bmp/truncated.bmp", "BMP: file is too short"},
    {"bmp/badmasks.bmp", "BMP: unsupported bit field masks 0xF00, 0xF0, 0xF"},
    {"bmp/rle_truncated.bmp", "BMP: end of file met while decompressing"},
    {"bmp/badcompression.bmp", "BMP: unsupported compression method 4"},
    {"bmp/huge.bmp", "BMP: unsupported picture size of 100000 x 100000"},
};

int TypeOf(const std::string& file)
{
    return KImage::typeFromExtension(file.c_str());
}

} // namespace

TEST(ImageDecoderFixtures, DecodeToTheirExpectedPixels)
{
    for (const DecodeCase& c : kDecodes) {
        SCOPED_TRACE(c.file);
        std::vector<unsigned char> data = ReadFixture(c.file);
        Expected want = ReadExpected(c.file);
        ASSERT_FALSE(data.empty());
        ASSERT_FALSE(want.pixels.empty());
        LogCapture log;
        KImage image;
        bool ok = KImage::decode(TypeOf(c.file), data.data(), data.size(), &image);
        ASSERT_TRUE(ok);
        ASSERT_EQ(image.width, want.width);
        ASSERT_EQ(image.height, want.height);
        EXPECT_EQ(image.hasAlpha, want.hasAlpha);
        EXPECT_TRUE(SamePixels(image.pixels, want.pixels, want.width, c.tolerance, want.width, want.height));
        // Only the expected line, if any (no library warning).
        std::vector<std::string> lines = log.texts();
        if (c.log) {
            ASSERT_EQ(lines.size(), 1u) << log.text();
            EXPECT_NE(lines[0].find(c.log), std::string::npos) << log.text();
        } else {
            EXPECT_TRUE(lines.empty()) << log.text();
        }
    }
}

TEST(ImageDecoderFixtures, BrokenFilesFailWithTheirLogLineAndLeaveThePicture)
{
    for (const RefuseCase& c : kRefusals) {
        SCOPED_TRACE(c.file);
        std::vector<unsigned char> data = ReadFixture(c.file);
        ASSERT_FALSE(data.empty());
        LogCapture log;
        KImage image;
        image.setPixels(1, 1, true, KImage::allocatePixels(1, 1));
        image.pixels[0] = 0x12345678;
        EXPECT_FALSE(KImage::decode(TypeOf(c.file), data.data(), data.size(), &image));
        EXPECT_NE(log.text().find(c.log), std::string::npos) << log.text();
        EXPECT_EQ(image.width, 1);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.pixels[0], 0x12345678u);
    }
}

// Every file of a codec's fixture folder, fuzzer finds and font pages included, cut at every length.
// Each prefix sits in a buffer of exactly its size, so that the sanitizer build catches any read
// past the end; what matters is that every decoder returns, and gives a whole picture when it
// succeeds. The JPEG warnings on the standard error stream are left there, beside any sanitizer
// report. The drawing tests' reference frames (golden/) are no decoder fixtures: large pictures of
// the one kind png/rgb.png already is (8-bit RGB, not interlaced), whose prefixes cost several
// times all the fixtures' together.
TEST(ImageDecoderFixtures, EveryPrefixOfEveryFixtureDecodesOrFailsCleanly)
{
    LogCapture log;
    int files = 0;
    for (auto entry = std::filesystem::recursive_directory_iterator(testsupport::TestDataDir());
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && entry->path().filename() == "golden") {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string file = entry->path().string();
        const int type = TypeOf(file);
        if (type < 0)
            continue;
        SCOPED_TRACE(file);
        ++files;
        const std::vector<unsigned char> whole = ReadBytes(entry->path());
        for (size_t length = 0; length <= whole.size(); ++length) {
            std::vector<unsigned char> prefix(whole.begin(), whole.begin() + long(length));
            KImage image;
            if (KImage::decode(type, prefix.data(), prefix.size(), &image)) {
                EXPECT_TRUE(image.hasPixels());
                EXPECT_TRUE(KImage::isDecodableSize(image.width, image.height));
            }
        }
    }
    EXPECT_GE(files, int(std::size(kDecodes) + std::size(kRefusals)));
}

TEST(ImageDecoderFixtures, CutOffJpegDecodesItsWholePartAfterOneWarning)
{
    std::vector<unsigned char> data = ReadFixture("jpg/truncated.jpg");
    Expected want = ReadExpected("jpg/truncated.jpg");
    KImage image;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(KImage::decode(K_IMAGE_JPG, data.data(), data.size(), &image));
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(image.width, want.width);
    ASSERT_EQ(image.height, want.height);
    // The first 8 x 8 block lies wholly before the cut.
    EXPECT_TRUE(SamePixels(image.pixels, want.pixels, want.width, 3, 8, 8));
    EXPECT_NE(err.find("jmem_src: fill_input_buffer: should not be called."), std::string::npos) << err;
    size_t first = err.find("Premature end of JPEG file");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("Premature end of JPEG file", first + 1), std::string::npos) << err;
}
