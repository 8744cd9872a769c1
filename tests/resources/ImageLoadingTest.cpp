/*
 * Loads image groups from manifests/images.xml through a ResourceManager backed by an ImageManager
 * cache, with a RecordingRenderer in place, and checks the sizes, pixels, settings and error texts
 * that result. SetUp hands the cache to the manager before parsing the manifest; each test then
 * loads groups by name and looks images up by id. The loaded helper only finds images that a load
 * already made, while GetImage loads on demand. A cache entry outlives UnloadGroup until
 * ReleaseUnused drops it, which the tests use to check sharing and clean-up.
 */
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceManagerException.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Zuvo::ResourceManager;
using Zuvo::ZuvoImage;

// A pixel as its bytes red, green, blue, alpha lie in memory.
uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a)
{
    // Red is the low byte and alpha the high one: rgba(1, 2, 3, 4) is 0x04030201. Each part must
    // be below 256, or it spills into the next byte.
    return r | g << 8 | b << 16 | a << 24;
}

uint32_t alphaOf(uint32_t pixel)
{
    // Alpha is the top byte, where rgba puts it.
    return pixel >> 24;
}

class ImageLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache is handed over before parsing, so every load in a test goes through it.
        manager_.SetImageManager(&cache_);
        ASSERT_TRUE(manager_.ParseResourcesFile(u"manifests/images.xml")) << platform::PathFromWide(manager_.GetErrorText());
    }

    // Looks the image up without loading it: nullptr when it is not loaded already.
    ZuvoImage* loaded(const std::u16string& id) { return manager_.GetLoadedImage(id).Get(); }

    std::string error() { return platform::PathFromWide(manager_.GetErrorText()); }

    // Members are built in this order and destroyed in reverse: the folder is in place before
    // SetUp parses, and the manager goes before the cache it points at.
    resourcetest::FixtureFolder folder_;
    // Pictures that decode their files without a window.
    gfxtest::RecordingRenderer renderer_;
    Zuvo::ImageManager cache_;
    ResourceManager manager_;
};

TEST_F(ImageLoadingTest, ScaleByPercentPixelsOrFactor)
{
    ASSERT_TRUE(manager_.LoadGroup(u"scaled")) << error();
    ZuvoImage* half = loaded(u"IMAGE_HALF");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->GetWidth(), 100);
    EXPECT_EQ(half->GetHeight(), 100);
    ZuvoImage* pixels = loaded(u"IMAGE_PIXELS");
    ASSERT_NE(pixels, nullptr);
    // The two variants share a source picture yet are separate images with their own sizes.
    EXPECT_NE(pixels, half) << "a variant is a copy of its own";
    EXPECT_EQ(pixels->GetWidth(), 64);
    EXPECT_EQ(pixels->GetHeight(), 50);

    // A zero scale and a scale given as text each fail their group, and error() names the axis and
    // the image id.
    EXPECT_FALSE(manager_.LoadGroup(u"zeroscale"));
    EXPECT_EQ(error(), "Zuvo::ResourceManager::DoLoadImage : ERROR : Scale X out of range: IMAGE_ZERO");
    EXPECT_FALSE(manager_.LoadGroup(u"textscale"));
    EXPECT_EQ(error(), "Zuvo::ResourceManager::DoLoadImage : ERROR : Scale Y out of range: IMAGE_ABC");
}

TEST_F(ImageLoadingTest, AlphaImageOnlyFromTheLoadThatMadeTheImage)
{
    ASSERT_TRUE(manager_.LoadGroup(u"shared")) << error() << ": the second record's alpha image is never applied";
    ZuvoImage* masked = loaded(u"IMAGE_MASKED");
    ASSERT_NE(masked, nullptr);
    // Both records resolve to one cached image, so the cache holds a single entry.
    EXPECT_EQ(loaded(u"IMAGE_SAME"), masked);
    EXPECT_EQ(cache_.EntryCount(), 1u);
    const uint32_t* bits = masked->GetBits();
    ASSERT_NE(bits, nullptr);
    // Alpha rises 50 per column and 10 per row while the colour stays 100, 110, 120: pixel (3, 1)
    // has alpha 3 * 50 + 10 = 160.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bits[y * 4 + x], rgba(100, 110, 120, x * 50 + y * 10)) << x << "," << y;
}

TEST_F(ImageLoadingTest, AlphaGridAndImageSettings)
{
    ASSERT_TRUE(manager_.LoadGroup(u"grid")) << error();
    ZuvoImage* cells = loaded(u"IMAGE_CELLS");
    ASSERT_NE(cells, nullptr);
    const uint32_t* bits = cells->GetBits();
    ASSERT_NE(bits, nullptr);
    // Alpha follows (x % 2) * 100 + y * 20 + 1, repeating every two columns, one grid cell each:
    // (1, 0) gets 101 and (2, 1) gets 21.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(alphaOf(bits[y * 4 + x]), static_cast<uint32_t>((x % 2) * 100 + y * 20 + 1)) << x << "," << y;
    // One row of two columns gives two cels.
    EXPECT_EQ(cells->GetRows(), 1);
    EXPECT_EQ(cells->GetCols(), 2);
    EXPECT_EQ(cells->GetCelCount(), 2);
    EXPECT_EQ(cells->GetAnimInfo().type, Zuvo::ImageAnimInfo::kLoop);
    EXPECT_EQ(cells->GetAnimInfo().totalTime, 10);
    EXPECT_EQ(cells->GetWrapMode(), 2);
    EXPECT_TRUE(cells->GetNoBlend());
    EXPECT_TRUE(cells->IsSixteenBit());
    EXPECT_FALSE(ZuvoImage::IsSixteenBitRequested()) << "the request ends with the load";
}

TEST_F(ImageLoadingTest, LoadFailuresAndTheirTexts)
{
    struct Case {
        const char16_t* group;
        const char* text;
    };
    const Case cases[] = {
        {u"missing", "Failed to load image: res/pics/gone.png"},
        {u"noalpha", "Failed to load alpha image: res/pics/none.png"},
        {u"nogrid", "Failed to load AlphaGridImage: res/pics/none.png"},
        {u"badalpha",
         "Zuvo::ResourceManager::LoadAlphaImage : ERROR : AlphaImage size mismatch between res/pics/plain.png and "
         "res/pics/small_a.png"},
        {u"badgrid",
         "Zuvo::ResourceManager::LoadAlphaGridImage : ERROR : AlphaGridImage size mismatch between res/pics/plain.png "
         "and res/pics/plain_a.png"},
    };
    // The alpha mismatch texts name the main picture first, then the alpha picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(manager_.LoadGroup(c.group));
        EXPECT_EQ(error(), c.text);
        // A group whose load fails is not marked loaded.
        EXPECT_FALSE(manager_.IsGroupLoaded(c.group));
    }
}

// A picture the program makes has no file to load: a group load passes over it to the records after
// it, and it counts as no failure.
TEST_F(ImageLoadingTest, AGroupLoadLeavesThePicturesTheProgramMakesToIt)
{
    ASSERT_TRUE(manager_.LoadGroup(u"lazy")) << error();
    EXPECT_TRUE(manager_.IsGroupLoaded(u"lazy"));
    EXPECT_EQ(error(), "");
    EXPECT_NE(loaded(u"IMAGE_POLY"), nullptr) << "the record after it";
    // IMAGE_CANVAS stays unloaded, yet it is not counted as a failed image.
    EXPECT_EQ(loaded(u"IMAGE_CANVAS"), nullptr);
    EXPECT_FALSE(manager_.ImageFailedToLoad(u"IMAGE_CANVAS"));
}

// Every sprite that names a picture asks for it again; a file that failed is told once, naming it.
TEST_F(ImageLoadingTest, APictureThatFailedIsReportedOnceHoweverOftenItIsAskedFor)
{
    // Clears any boxes recorded before, so the count below covers this test alone.
    resourcetest::TakeBoxes();
    EXPECT_FALSE(manager_.LoadGroup(u"missing"));
    EXPECT_FALSE(manager_.GetImage(u"IMAGE_GONE"));
    // A second request for the failed image raises no second box; the failure stays recorded, as
    // ImageFailedToLoad shows.
    EXPECT_FALSE(manager_.GetImage(u"IMAGE_GONE"));
    EXPECT_TRUE(manager_.ImageFailedToLoad(u"IMAGE_GONE"));
    const std::vector<platform::RecordedMessageBox> boxes = resourcetest::TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    // Only part of the text is matched: the file path followed by the image id.
    EXPECT_NE(boxes[0].text.find("res/pics/gone.png: image IMAGE_GONE "), std::string::npos) << boxes[0].text;
}

// The modifiers change the cached pixels once, whichever record loads the image and however
// often: here a mirror that applied twice would undo itself.
TEST_F(ImageLoadingTest, ModifiersApplyOnceToASharedImage)
{
    // The record is a row of two pixels; after the mirror, the right one comes first.
    const uint32_t left = rgba(10, 20, 30, 255);
    const uint32_t right = rgba(40, 50, 60, 255);
    // Round two loads the group again with the image still in the cache; a mirror applied again
    // would give left, right.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(manager_.LoadGroup(u"mirrored")) << error();
        ZuvoImage* image = loaded(u"IMAGE_FLIPPED");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(loaded(u"IMAGE_FLIPPED_TOO"), image);
        const uint32_t* bits = image->GetBits();
        ASSERT_NE(bits, nullptr);
        EXPECT_EQ(bits[0], right);
        EXPECT_EQ(bits[1], left);
        // Unloaded, the image stays cached until the end of the frame and is found again.
        manager_.UnloadGroup(u"mirrored");
        EXPECT_EQ(loaded(u"IMAGE_FLIPPED"), nullptr);
    }
    // With no record or handle left holding it, ReleaseUnused drops the image and the cache is
    // empty.
    cache_.ReleaseUnused(false);
    EXPECT_EQ(cache_.EntryCount(), 0u);
}

TEST_F(ImageLoadingTest, GettersLoadOnDemandButTheThrowingOneNever)
{
    // GetImageThrow throws for an image that is not loaded yet rather than loading it.
    EXPECT_THROW(manager_.GetImageThrow(u"IMAGE_POLY"), Zuvo::ResourceManagerException);
    std::vector<Zuvo::PolygonPoint> polygon;
    // GetImage loads the image and fills the empty polygon from its record with three points.
    Zuvo::SharedItemRef<ZuvoImage> image = manager_.GetImage(u"IMAGE_POLY", &polygon);
    ASSERT_TRUE(image);
    EXPECT_EQ(polygon, (std::vector<Zuvo::PolygonPoint>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(manager_.GetImageThrow(u"IMAGE_POLY").Get(), image.Get());
    EXPECT_EQ(image.GetEntry()->count, 2) << "the record and this handle";

    // A polygon already filled stays as it is.
    std::vector<Zuvo::PolygonPoint> own{{9, 9}};
    // The vector already has a point, so the record's polygon is not copied into it.
    manager_.GetImage(u"IMAGE_POLY", &own);
    EXPECT_EQ(own, (std::vector<Zuvo::PolygonPoint>{{9, 9}}));

    EXPECT_FALSE(manager_.GetImage(u"IMAGE_CANVAS")) << "program-made images are the program's to make";
    EXPECT_FALSE(manager_.GetImage(u"IMAGE_UNKNOWN"));
    // IMAGE_HALF's group was never loaded here, and GetLoadedImage does not load it.
    EXPECT_FALSE(manager_.GetLoadedImage(u"IMAGE_HALF")) << "never loads";
    EXPECT_TRUE(manager_.PrepareGroupImages());
}

} // namespace
