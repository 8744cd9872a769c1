/*
 * Tests ImageManager's image cache and its static pixel operations, with a RecordingRenderer
 * standing in for the renderer and recording each picture and texture made. Cache entries are
 * keyed by path and variant, and each SharedItemRef handle adds one to its entry's count. An entry
 * outlives its last handle until ReleaseUnused, which with force deletes held entries too. Paths
 * starting with "!" give empty images without reading files. Pixel tests build a ZuvoImage from a
 * vector of words and check colorize, mirror, rotate, scale and hue-shift results word by word,
 * plus refusals and their log lines.
 */
#include "gfx/ImageManager.h"

#include "app/TextTools.h"
#include "tests/gfx/ImageFiles.h"
#include "tests/gfx/RecordingRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Zuvo;
using gfxtest::WritePng;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class ImageCacheTest : public testing::Test {
protected:
    // Full UTF-16 path of a file in the temp dir, the form GetImage takes, often given without an
    // extension.
    std::u16string at(const std::string& relative) const { return WidenString(dir.str() + "/" + relative); }

    // Members are destroyed in reverse order, so the cache goes first while the renderer and the
    // files still exist.
    testsupport::TempDir dir;
    gfxtest::RecordingRenderer renderer;
    ImageManager cache;
};

TEST_F(ImageCacheTest, SamePathAndVariantShareOneImageAndDifferentVariantsDoNot)
{
    WritePng(dir, "a.png", 2, 2);
    SharedItemRef<ZuvoImage> first, second, variant;
    bool created = false;
    // created tells whether this call loaded a new image. The second call with the same key finds
    // the entry, and count 2 is one per handle.
    cache.GetImage(at("a.png"), u"", true, first, &created);
    EXPECT_TRUE(created);
    cache.GetImage(at("a.png"), u"", true, second, &created);
    EXPECT_FALSE(created);
    ASSERT_NE(first.Get(), nullptr);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first.GetEntry()->count, 2);

    cache.GetImage(at("a.png"), u"red", true, variant, &created);
    EXPECT_TRUE(created);
    ASSERT_NE(variant.Get(), nullptr);
    EXPECT_NE(variant.Get(), first.Get());
    // One picture is recorded per load, so 2 means the variant was loaded on its own rather than
    // shared.
    EXPECT_EQ(renderer.pictures.size(), 2u) << "one load per key";
}

TEST_F(ImageCacheTest, AnImageOutlivesItsLastHandleUntilTheFramesRelease)
{
    WritePng(dir, "a.png", 2, 2);
    SharedItemRef<ZuvoImage> handle;
    cache.GetImage(at("a.png"), u"", true, handle);
    ZuvoImage* image = handle.Get();
    // Dropping the only handle leaves the entry in the cache with count 0.
    handle.Release();
    EXPECT_EQ(cache.EntryCount(), 1u);

    // Asked for again before the release: the same image, not loaded again.
    bool created = true;
    cache.GetImage(at("a.png"), u"", true, handle, &created);
    EXPECT_FALSE(created);
    EXPECT_EQ(handle.Get(), image);
    // A non-forced release keeps any entry that still has a handle.
    cache.ReleaseUnused(false);
    EXPECT_EQ(cache.EntryCount(), 1u) << "still held";

    handle.Release();
    cache.ReleaseUnused(false);
    EXPECT_EQ(cache.EntryCount(), 0u);
    // With the entry gone, the same request loads the file again.
    cache.GetImage(at("a.png"), u"", true, handle, &created);
    EXPECT_TRUE(created);
}

TEST_F(ImageCacheTest, ForcedReleaseDeletesImagesThatAreStillHeld)
{
    WritePng(dir, "a.png", 2, 2);
    SharedItemRef<ZuvoImage> handle;
    cache.GetImage(at("a.png"), u"", true, handle);
    handle.Release();
    SharedItemRef<ZuvoImage> held;
    // "!held" ends with count 0, while held is then reassigned to "!other", which is still held
    // when the forced release runs.
    cache.GetImage(u"!held", u"", true, held);
    held.Release();
    cache.GetImage(u"!other", u"", true, held);
    cache.ReleaseUnused(true);
    EXPECT_EQ(cache.EntryCount(), 0u);
    // A handle kept past the forced release gives null and goes without touching freed memory.
    EXPECT_EQ(held.Get(), nullptr);
    SharedItemRef<ZuvoImage> copy(held);
    held.Release();
}

TEST_F(ImageCacheTest, BangPathMakesAnEmptyImageWithoutTouchingFiles)
{
    // A real file named "!made" with junk content checks that the bang path never reads it.
    dir.write("!made", "not a picture");
    SharedItemRef<ZuvoImage> handle;
    cache.GetImage(u"!made", u"", true, handle);
    ASSERT_NE(handle.Get(), nullptr);
    EXPECT_EQ(handle->GetWidth(), 0);
    EXPECT_TRUE(handle->GetColorPath().empty());
    EXPECT_TRUE(renderer.journal.empty()) << "nothing was loaded";
}

// The entry of a path that loads from no file stays until its handles are gone, and a second
// request meanwhile does not try the files again.
TEST_F(ImageCacheTest, FailedLoadLeavesAnEmptyEntryThatIsNotLoadedAgain)
{
    SharedItemRef<ZuvoImage> first, second;
    // No file matches, so the handle is null and false in a boolean test.
    cache.GetImage(at("missing"), u"", true, first);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_FALSE(first);
    WritePng(dir, "missing.png", 2, 2);
    // Even after missing.png appears, the existing empty entry is returned and no load is tried.
    cache.GetImage(at("missing"), u"", true, second);
    EXPECT_EQ(second.Get(), nullptr);
    first.Release();
    second.Release();
    cache.ReleaseUnused(false);
    // Once both handles are released and the entry removed, the path without an extension now
    // loads missing.png.
    cache.GetImage(at("missing"), u"", true, first);
    EXPECT_NE(first.Get(), nullptr);
}

TEST_F(ImageCacheTest, HandleCopiesAndAssignmentsKeepTheCount)
{
    SharedItemRef<ZuvoImage> a, b;
    cache.GetImage(u"!a", u"", true, a);
    cache.GetImage(u"!b", u"", true, b);
    // The entry pointers stay valid while the counts change, so they are kept for reading counts.
    const SharedItem<ZuvoImage>* entryA = a.GetEntry();
    const SharedItem<ZuvoImage>* entryB = b.GetEntry();
    {
        SharedItemRef<ZuvoImage> copy(a);
        EXPECT_EQ(entryA->count, 2);
        // Assigning moves the handle from a's entry to b's, so one count falls and the other
        // rises.
        copy = b;
        EXPECT_EQ(entryA->count, 1);
        EXPECT_EQ(entryB->count, 2);
        const SharedItemRef<ZuvoImage>& same = copy;
        // Assigning a handle to itself, or from another handle of the same entry, must not drop
        // and re-add the count.
        copy = same;
        EXPECT_EQ(entryB->count, 2) << "self-assignment keeps the entry";
        b = copy;
        EXPECT_EQ(entryB->count, 2) << "assigning a handle of the same entry";
    }
    // Leaving the scope destroys copy, so b's entry falls to 1. Assigning an empty handle then
    // drops it to 0.
    EXPECT_EQ(entryB->count, 1);
    b = SharedItemRef<ZuvoImage>();
    EXPECT_EQ(entryB->count, 0);
}

TEST(ImageManagerCreate, CreateImageFromFileGivesNullWhenTheFileDoesNotLoad)
{
    gfxtest::RecordingRenderer renderer;
    testsupport::TempDir dir;
    WritePng(dir, "ok.png", 3, 1);
    // The narrow variant takes a std::string path without an extension and returns an image the
    // caller owns, hence the delete. A path that loads nothing gives nullptr.
    ZuvoImage* loaded = ImageManager::CreateImageFromFileNarrow(dir.str() + "/ok");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetWidth(), 3);
    delete loaded;
    EXPECT_EQ(ImageManager::CreateImageFromFile(WidenString(dir.str() + "/nothing"), true), nullptr);
}

// Pixel operations, on images made from pixels.
class PixelOperations : public testing::Test {
protected:
    // Copies the words into a new ZuvoImage via SetBits and keeps it in images_, so the raw
    // pointer lasts as long as the fixture.
    ZuvoImage* image(int width, int height, std::vector<uint32_t> pixels)
    {
        images_.push_back(std::make_unique<ZuvoImage>());
        images_.back()->SetBits(pixels.data(), width, height);
        return images_.back().get();
    }
    // Copies width x height words from GetBits for comparison.
    static std::vector<uint32_t> pixelsOf(ZuvoImage* image)
    {
        const uint32_t* bits = image->GetBits();
        return std::vector<uint32_t>(bits, bits + size_t(image->GetWidth()) * image->GetHeight());
    }

    testsupport::LogCapture log;
    gfxtest::RecordingRenderer renderer;

private:
    std::vector<std::unique_ptr<ZuvoImage>> images_;
};

TEST_F(PixelOperations, ColorizeScalesBy256thsOrBy255thsWhenAComponentIsAbove255)
{
    struct Case {
        Color color;
        uint32_t in;
        uint32_t out;
    };
    // In case four, bits 16 to 23 hold 200 and scale by red 128 to 100, green 50 scales by 0 to 0,
    // bits 0 to 7 hold 100 and scale by 255 to 99 (100*255/256), and alpha 255 becomes 254.
    const Case cases[] = {
        {{255, 255, 255, 255}, 0xC8C8C8C8u, 0xC7C7C7C7u}, // 200 becomes 199
        {{256, 256, 256, 256}, 0xC8C8C8C8u, 0xC8C8C8C8u}, // 200 stays 200
        {{300, 255, 255, 255}, 0xC8FFC8C8u, 0xC8FFC8C8u}, // capped at 255
        // The word's bits 16 to 23, the blue byte in memory, are scaled by the colour's red.
        {{128, 0, 255, 255}, KImage::pixel(100, 50, 200, 255), KImage::pixel(99, 0, 100, 254)},
        {{0, 0, 0, 0}, 0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        ZuvoImage* img = image(1, 1, {c.in});
        ImageManager::ColorizeImage(c.color, img);
        EXPECT_EQ(pixelsOf(img)[0], c.out) << std::hex << c.in;
    }
}

TEST_F(PixelOperations, MirrorsReverseRowsOrColumns)
{
    // MirrorImageX reverses each row, and MirrorImageY reverses the order of the rows.
    ZuvoImage* x = image(3, 2, {1, 2, 3, 4, 5, 6});
    ImageManager::MirrorImageX(x);
    EXPECT_THAT(pixelsOf(x), ElementsAre(3, 2, 1, 6, 5, 4));
    ZuvoImage* y = image(2, 3, {1, 2, 3, 4, 5, 6});
    ImageManager::MirrorImageY(y);
    EXPECT_THAT(pixelsOf(y), ElementsAre(5, 6, 3, 4, 1, 2));
}

TEST_F(PixelOperations, RotationsByQuarterTurns)
{
    // 1 2 3
    // 4 5 6
    struct Case {
        int angle;
        int width;
        int height;
        std::vector<uint32_t> pixels;
    };
    const Case cases[] = {
        {90, 2, 3, {3, 6, 2, 5, 1, 4}}, // counter-clockwise: the top-right pixel comes to the top-left
        {180, 3, 2, {6, 5, 4, 3, 2, 1}},
        {270, 2, 3, {4, 1, 5, 2, 6, 3}},
    };
    // Each case starts from a fresh 3 x 2 image because RotateImage works in place, swapping width
    // and height for 90 and 270.
    for (const Case& c : cases) {
        ZuvoImage* img = image(3, 2, {1, 2, 3, 4, 5, 6});
        EXPECT_TRUE(ImageManager::RotateImage(img, c.angle));
        EXPECT_EQ(img->GetWidth(), c.width);
        EXPECT_EQ(img->GetHeight(), c.height);
        EXPECT_THAT(pixelsOf(img), ElementsAreArray(c.pixels)) << c.angle;
    }
}

TEST_F(PixelOperations, RotationFailsForOtherAnglesANullImageAndAnImageWithoutPixels)
{
    ZuvoImage* img = image(3, 2, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(ImageManager::RotateImage(img, 45));
    EXPECT_THAT(pixelsOf(img), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(ImageManager::RotateImage(nullptr, 90));
    ZuvoImage sized;
    // Create sizes the image without giving it pixels, so the rotation is refused and the width
    // stays 4.
    sized.Create(4, 4);
    EXPECT_FALSE(ImageManager::RotateImage(&sized, 90));
    EXPECT_EQ(sized.GetWidth(), 4);
    const std::string text = log.text();
    // The expected log texts are matched exactly as written, including the double space.
    EXPECT_NE(text.find("Zuvo::ImageManager::CreateRotatedImage :Warning: Attempt to call  with invalid rotation: 45"),
              std::string::npos);
    EXPECT_NE(text.find("Zuvo::ImageManager::RotateImage :ERROR: NULL Pointer Passed "), std::string::npos);
    EXPECT_NE(text.find("Zuvo::ImageManager::RotateImage :ERROR: Image has no pixels"), std::string::npos);
}

TEST_F(PixelOperations, ScaleResamplesAndRefusesAnEmptyResult)
{
    ZuvoImage* half = image(3, 3, std::vector<uint32_t>(9, KImage::pixel(40, 80, 120, 255)));
    // 3 x 0.5 truncates to 1, and a uniform image keeps its colour through resampling.
    EXPECT_TRUE(ImageManager::ScaleImage(half, 0.5f, 0.5f));
    EXPECT_EQ(half->GetWidth(), 1);
    EXPECT_THAT(pixelsOf(half), ElementsAre(KImage::pixel(40, 80, 120, 255)));

    ZuvoImage* same = image(2, 1, {7, 8});
    EXPECT_TRUE(ImageManager::ScaleImage(same, 1, 1));
    EXPECT_THAT(pixelsOf(same), ElementsAre(7, 8));

    // 3 x 0.1 truncates to 0: the pixels stay as they were and the caller hears of it.
    ZuvoImage* tiny = image(3, 3, std::vector<uint32_t>(9, 5));
    EXPECT_FALSE(ImageManager::ScaleImage(tiny, 0.1f, 0.1f));
    EXPECT_EQ(tiny->GetWidth(), 3);
    EXPECT_THAT(pixelsOf(tiny), ElementsAreArray(std::vector<uint32_t>(9, 5)));
    // A negative factor is refused like a zero one.
    EXPECT_FALSE(ImageManager::ScaleImage(tiny, -2, 1));

    EXPECT_FALSE(ImageManager::ScaleImage(tiny, 0, 1));
    EXPECT_FALSE(ImageManager::ScaleImage(nullptr, 1, 1));
    const std::string text = log.text();
    // The zero-factor refusal logs both factors and the image size.
    EXPECT_NE(text.find("Zuvo::ImageManager::ScaleImage :ERROR: ScaleX: 0.000000 ScaleY: 1.000000 ImageWidth: 3 "
                        "ImageHeight: 3 Bits "),
              std::string::npos);
    EXPECT_NE(text.find("Zuvo::ImageManager::ScaleImage :ERROR: Attempting to pass NULL Pointer"), std::string::npos);
}

TEST_F(PixelOperations, HueShiftLeavesGreyAndTurnsColours)
{
    struct Case {
        uint32_t in;
        int shift;
        uint32_t out;
    };
    // Words read as alpha, R (bits 16-23), G, B (bits 0-7). The expected words come from the integer
    // HSL steps worked separately; they lose a unit of lightness on the way (pure red has L 127).
    const Case cases[] = {
        {0x80777777u, 77, 0x80777777u},   // grey stays
        {0xFF000000u, 200, 0xFF000000u},  // black stays
        {0xFFFFFFFFu, -5, 0xFFFFFFFFu},   // white stays
        {0xFFFF0000u, 0, 0xFFFE0000u},    // red, no turn: H 256 wraps to 0, (m2, rising, m1)
        {0xFFFF0000u, 85, 0xFF00FE00u},   // a third of a turn: H 85, sector 1, falling 0
        {0xFFFF0000u, -171, 0xFF00FE00u}, // -171 is 85 modulo 256
        {0xFF00FF00u, 85, 0xFF0002FEu},   // green (H 85) to H 170, sector 3
        {0x12FF0000u, 128, 0x1200FEFEu},  // alpha kept; half a turn: H 128, sector 3
        {0xFF336699u, 40, 0xFF603399u},
    };
    // Each case shifts a fresh one-pixel image in place. Shifts wrap modulo 256, as the -171 case
    // shows.
    for (const Case& c : cases) {
        ZuvoImage* img = image(1, 1, {c.in});
        ImageManager::HueShiftImage(img, c.shift);
        EXPECT_EQ(pixelsOf(img)[0], c.out) << std::hex << c.in << " by " << std::dec << c.shift;
    }
}

TEST_F(PixelOperations, OperationsOnANullImageOrOneWithoutPixelsDoNothing)
{
    // Null images must be ignored without crashing.
    ImageManager::ColorizeImage(Color{1, 2, 3, 4}, nullptr);
    ImageManager::MirrorImageX(nullptr);
    ImageManager::MirrorImageY(nullptr);
    ImageManager::HueShiftImage(nullptr, 10);
    ZuvoImage empty;
    empty.Create(2, 2);
    // On an image that was sized but has no pixels, colorize and hue shift leave GetBits null
    // rather than allocating pixels.
    ImageManager::ColorizeImage(Color{1, 2, 3, 4}, &empty);
    ImageManager::HueShiftImage(&empty, 10);
    EXPECT_EQ(empty.GetBits(), nullptr);
}

// Every operation that changes the pixels has the texture made again at the next draw.
TEST_F(PixelOperations, ChangedPixelsReachTheTextureAtTheNextDraw)
{
    ZuvoImage* img = image(2, 1, {1, 2});
    img->GetBits(); // kept from here on
    // The first GetTexture makes the texture, and take() empties the journal so only later calls
    // are seen.
    img->GetTexture();
    renderer.take();
    ImageManager::MirrorImageX(img);
    img->GetTexture();
    // After mirroring, the next GetTexture makes a new picture from the mirrored words 2, 1.
    EXPECT_THAT(renderer.take(), ElementsAre("p1.makePictureFromPixels 2x1"));
    EXPECT_THAT(renderer.pictures[0]->madePixels, ElementsAre(2, 1));
}

} // namespace
