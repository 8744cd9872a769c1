/*
 * Tests the image type: which file a path resolves to as endings are tried, how an alpha companion
 * file is found and merged, and how decoding at load is kept apart from the texture upload at the
 * first draw. It also covers when pixel bytes are purged and read again, and how cel and animation
 * rectangles are cut from a grid. Each test checks both the image's own answers and the calls the
 * recording renderer logs, in the order they were made. Files are written into temporary folders,
 * some holding real pictures and some holding bytes that are never decoded.
 */
#include "gfx/ZuvoImage.h"

#include "app/TextTools.h"
#include "tests/gfx/ImageFiles.h"
#include "tests/gfx/RecordingRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace Zuvo;
using gfxtest::WriteImageFile;
using gfxtest::WritePng;
using testing::ElementsAre;

namespace {

// These two helpers convert between the UTF-8 paths the test folders use and the UTF-16 paths the
// image type takes.
std::u16string Wide(const std::string& path)
{
    return WidenString(path);
}

std::string Narrow(const std::u16string& path)
{
    return NarrowString(path);
}

class ZuvoImageTest : public testing::Test {
protected:
    // Builds the absolute path of a file inside this test's folder.
    std::string at(const std::string& relative) const { return dir.str() + "/" + relative; }
    // A file with any bytes: the alpha search reads files without decoding them.
    void touch(const std::string& relative) const { dir.write(relative, "x"); }

    testsupport::TempDir dir;
    gfxtest::RecordingRenderer renderer;
};

// One file-search case: the files placed, the path requested, whether the image loads, and the
// colour path it must report afterwards.
struct SearchCase {
    const char* name;
    std::vector<std::string> files; // below the folder; .png, .jpg, .bmp, .tga hold real pictures
    const char* requested;
    bool loads;
    const char* colorPath; // relative; the image's colour path afterwards ("" = unchanged, empty)
};

TEST_F(ZuvoImageTest, FileSearchTriesThePathThenEachEndingInOrder)
{
    const SearchCase cases[] = {
        {"png before jpg", {"res/a.jpg", "res/a.png"}, "res/a", true, "res/a.png"},
        {"jpg before tga", {"res/a.tga", "res/a.jpg"}, "res/a", true, "res/a.jpg"},
        {"gif before jpg", {"res/a.gif", "res/a.jpg"}, "res/a", false, "res/a.gif"},
        {"tga before bmp", {"res/a.bmp", "res/a.tga"}, "res/a", true, "res/a.tga"},
        {"the path itself first", {"res/a.png", "res/a.png.png"}, "res/a.png", true, "res/a.png"},
        {"ending after an extension", {"res/a.png.bmp"}, "res/a.png", true, "res/a.png.bmp"},
        // A JPEG 2000 ending ends the search and then names no decoder.
        {"jp2 found, not decoded", {"res/a.jp2", "res/a.j2k"}, "res/a", false, "res/a.jp2"},
        {"nothing found", {"res/b.png"}, "res/a", false, ""},
    };
    // Each case gets a fresh folder, so files from one case never satisfy another case's search.
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        for (const std::string& file : c.files) {
            const std::string ending = std::filesystem::path(file).extension().string();
            // GIF and unknown endings get plain bytes, so finding one of them ends the search with
            // a failed load; every other ending gets a real 3 by 2 picture.
            const int type = KImage::typeFromExtension(ending.c_str());
            if (type == K_IMAGE_GIF || type < 0)
                folder.write(file, "not a picture");
            else
                WriteImageFile(folder, file, type, 3, 2, std::vector<uint32_t>(6, KImage::pixel(1, 2, 3, 255)));
        }
        ZuvoImage image;
        EXPECT_EQ(image.LoadFromFile(Wide(folder.str() + "/" + c.requested), false), c.loads);
        // An empty colour path in the case means the image's colour path must stay empty.
        const std::string expected = *c.colorPath ? folder.str() + "/" + c.colorPath : "";
        EXPECT_EQ(Narrow(image.GetColorPath()), expected);
        // A failed load leaves the size at 0 by 0.
        EXPECT_EQ(image.GetWidth(), c.loads ? 3 : 0);
        EXPECT_EQ(image.GetHeight(), c.loads ? 2 : 0);
    }
}

TEST_F(ZuvoImageTest, AlphaCompanionPrefersLeadingUnderscoreThenEndingOrder)
{
    struct AlphaCase {
        const char* name;
        std::vector<std::string> files;
        const char* expected; // "" = none found
    };
    // The companion is sought first as _name in every ending and then as name_ in every ending, so
    // _door.bmp beats door_.png even though png comes earlier in ending order. Only the colour
    // file's own folder is searched.
    const AlphaCase cases[] = {
        {"both namings", {"pic/_door.png", "pic/door_.png"}, "pic/_door.png"},
        {"first naming in ending order", {"pic/_door.jpg", "pic/_door.png"}, "pic/_door.png"},
        {"first naming wins over an earlier ending", {"pic/door_.png", "pic/_door.bmp"}, "pic/_door.bmp"},
        {"second naming", {"pic/door_.gif"}, "pic/door_.gif"},
        {"companion of another file", {"pic/_window.png", "_door.png"}, ""},
        {"none", {}, ""},
    };
    for (const AlphaCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir folder;
        for (const std::string& file : c.files)
            folder.write(file, "x");
        ZuvoImage image;
        // LoadAlphaFromFile succeeds exactly when some companion is found; the files hold one byte
        // each, since the search does not decode them.
        EXPECT_EQ(image.LoadAlphaFromFile(Wide(folder.str() + "/pic/door.png")), *c.expected != 0);
        EXPECT_EQ(Narrow(image.GetAlphaPath()), *c.expected ? folder.str() + "/" + c.expected : "");
    }
}

TEST_F(ZuvoImageTest, LoadingDecodesOnlyAndTheFirstDrawUploadsWithTheAlphaCompanion)
{
    WritePng(dir, "res/door.png", 4, 2);
    WritePng(dir, "res/_door.png", 4, 2, KImage::pixel(128, 128, 128, 255));
    ZuvoImage image;
    ASSERT_TRUE(image.LoadFromFile(Wide(at("res/door")), true));
    EXPECT_EQ(Narrow(image.GetAlphaPath()), at("res/_door.png"));
    // Loading records a phase-1 load of both files and the texture quality, and no upload yet.
    EXPECT_THAT(renderer.take(), ElementsAre("p1.loadPictureWithMaskFromMemory " + at("res/door.png") + " " +
                                                 at("res/_door.png") + " phase 1 trueColor 1",
                                             "p1.setTextureQuality 1"));
    EXPECT_EQ(renderer.pictures[0]->uploads, 0);

    // The image is drawn twice: only the first draw records the phase-2 load, and the upload count
    // ends at 1.
    image.GetTexture();
    image.GetTexture();
    EXPECT_THAT(renderer.take(), ElementsAre("p1.loadPictureWithMaskFromMemory " + at("res/door.png") + " " +
                                             at("res/_door.png") + " phase 2 trueColor 1"));
    EXPECT_EQ(renderer.pictures[0]->uploads, 1);
}

TEST_F(ZuvoImageTest, WithoutLookingForAlphaTheCompanionIsIgnored)
{
    WritePng(dir, "door.png", 2, 2);
    WritePng(dir, "_door.png", 2, 2);
    ZuvoImage image;
    // With alpha lookup off, the renderer loads only the colour file, even though a companion sits
    // beside it.
    ASSERT_TRUE(image.LoadFromFile(Wide(at("door.png")), false));
    EXPECT_TRUE(image.GetAlphaPath().empty());
    EXPECT_THAT(renderer.pictures[0]->loadedNames, ElementsAre(at("door.png")));
}

// The bytes go with the upload unless purging is off; the pixels then come from the file again.
TEST_F(ZuvoImageTest, PurgedImageReadsItsFileAgainForPixelsAndAKeptOneDoesNot)
{
    // Both runs delete the file after the first upload, so the pixels can come back only if they
    // were kept.
    for (const bool purge : {true, false}) {
        SCOPED_TRACE(purge ? "purge" : "keep");
        testsupport::TempDir folder;
        const std::string path = WritePng(folder, "a.png", 2, 1, KImage::pixel(1, 2, 3, 4));
        ZuvoImage image;
        ASSERT_TRUE(image.LoadFromFile(Wide(path), false));
        image.SetPurgeBits(purge);
        image.GetTexture();
        std::filesystem::remove(path);
        // A purged image must read its file again; with the file gone it returns null, while a
        // kept image still holds the decoded bytes.
        const uint32_t* pixels = image.GetBits();
        if (purge) {
            EXPECT_EQ(pixels, nullptr);
        } else {
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(pixels[1], KImage::pixel(1, 2, 3, 4));
        }
    }
}

TEST_F(ZuvoImageTest, PixelsTakeTheColourFilesChannelsAndTheAlphaFilesRedAsAlpha)
{
    // The colour file's second pixel has alpha 7; the alpha file's reds are 200 and 0.
    WriteImageFile(dir, "c.png", K_IMAGE_PNG, 2, 1, {KImage::pixel(10, 20, 30, 255), KImage::pixel(40, 50, 60, 7)});
    WriteImageFile(dir, "_c.png", K_IMAGE_PNG, 2, 1, {KImage::pixel(200, 1, 2, 255), KImage::pixel(0, 90, 90, 255)});
    ZuvoImage withAlpha;
    ASSERT_TRUE(withAlpha.LoadFromFile(Wide(at("c.png")), true));
    const uint32_t* pixels = withAlpha.GetBits();
    ASSERT_NE(pixels, nullptr);
    // Each pixel keeps its colour channels and takes the alpha file's red as its alpha: 200 for
    // the first and 0 for the second, whatever the colour file's own alpha.
    EXPECT_EQ(pixels[0], KImage::pixel(10, 20, 30, 200));
    EXPECT_EQ(pixels[1], KImage::pixel(40, 50, 60, 0));

    ZuvoImage colorOnly;
    ASSERT_TRUE(colorOnly.LoadFromFile(Wide(at("c.png")), false));
    pixels = colorOnly.GetBits();
    ASSERT_NE(pixels, nullptr);
    // Without the companion, the colour file's own alpha of 7 stays.
    EXPECT_EQ(pixels[1], KImage::pixel(40, 50, 60, 7));

    // An alpha file alone makes white pixels.
    ZuvoImage alphaOnly;
    // Create gives the size that the alpha file is matched against.
    alphaOnly.Create(2, 1);
    ASSERT_TRUE(alphaOnly.LoadAlphaFromFile(Wide(at("c.png"))));
    pixels = alphaOnly.GetBits();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], KImage::pixel(255, 255, 255, 200));
}

// Colour and alpha files of different sizes give no pixels, and asking for them first must not
// cost the image its texture.
TEST_F(ZuvoImageTest, MismatchedAlphaGivesNoPixelsButTheTextureIsStillMadeFromBothFiles)
{
    // A 100 by 50 colour file paired with a 50 by 50 alpha file.
    WritePng(dir, "m.png", 100, 50);
    WritePng(dir, "_m.png", 50, 50);
    for (const bool pixelsFirst : {true, false}) {
        SCOPED_TRACE(pixelsFirst ? "pixels first" : "texture first");
        ZuvoImage image;
        ASSERT_TRUE(image.LoadFromFile(Wide(at("m.png")), true));
        // The load records are dropped, so the journal checked below holds only what the draw
        // adds.
        renderer.take();
        if (pixelsFirst) {
            EXPECT_EQ(image.GetBits(), nullptr);
        }
        image.GetTexture();
        if (!pixelsFirst) {
            EXPECT_EQ(image.GetBits(), nullptr);
        }
        const std::string upload =
            "loadPictureWithMaskFromMemory " + at("m.png") + " " + at("_m.png") + " phase 2 trueColor 1";
        // Whichever is asked for first, exactly one upload names both files.
        EXPECT_EQ(std::count_if(renderer.journal.begin(), renderer.journal.end(),
                                [&](const std::string& line) { return line.ends_with(upload); }),
                  1);
        image.GetTexture();
        // The journal still holds the first upload line, so a size of 1 means the second
        // GetTexture added nothing.
        EXPECT_EQ(renderer.take().size(), 1u) << "no second upload";
    }
}

TEST_F(ZuvoImageTest, PixelsSetOnTheImageAreUploadedAtTheNextDrawAndThenDropped)
{
    ZuvoImage image;
    const uint32_t pixels[] = {1, 2, 3, 4, 5, 6};
    // SetBits takes the image's size from its arguments.
    image.SetBits(pixels, 3, 2);
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    image.GetTexture();
    // The upload makes a picture straight from the 3 by 2 pixels.
    EXPECT_THAT(renderer.take(), ElementsAre("p1.makePictureFromPixels 3x2"));
    EXPECT_THAT(renderer.pictures[0]->madePixels, ElementsAre(1, 2, 3, 4, 5, 6));
    // The second draw has nothing new to send and logs nothing.
    image.GetTexture();
    EXPECT_TRUE(renderer.take().empty());
    // Purged after the upload, and with no file behind them the pixels cannot come back.
    EXPECT_EQ(image.GetBits(), nullptr);
}

TEST_F(ZuvoImageTest, AnImageWhosePixelsWereAskedForKeepsThemAfterTheUpload)
{
    ZuvoImage image;
    image.Create(2, 2);
    // Clear zeroes the pixels before one of them is changed; BitsChanged marks them for upload at
    // the next draw.
    image.Clear();
    image.GetBits()[3] = 77;
    image.BitsChanged();
    image.GetTexture();
    EXPECT_THAT(renderer.pictures[0]->madePixels, ElementsAre(0, 0, 0, 77));
    // Because the pixels were asked for with GetBits, they are kept after the upload instead of
    // purged.
    ASSERT_NE(image.GetBits(), nullptr);
    EXPECT_EQ(image.GetBits()[3], 77u);
}

TEST_F(ZuvoImageTest, CreatedImageWithoutPixelsLeavesItsTextureAlone)
{
    ZuvoImage image;
    image.Create(64, 32);
    // A created image without pixels already has its picture: GetTexture returns it and logs no
    // upload.
    EXPECT_EQ(image.GetTexture(), renderer.pictures[0]);
    EXPECT_TRUE(renderer.take().empty());
}

TEST_F(ZuvoImageTest, SixteenBitRequestIsCopiedByImagesMadeWhileItIsRaised)
{
    WritePng(dir, "s.png", 2, 2);
    // The request is read when an image is constructed, so lowering it afterwards leaves the image
    // named sixteen as sixteen-bit.
    ZuvoImage::SetSixteenBitRequest(true);
    ZuvoImage sixteen;
    ZuvoImage::SetSixteenBitRequest(false);
    ZuvoImage full;
    EXPECT_TRUE(sixteen.IsSixteenBit());
    EXPECT_FALSE(full.IsSixteenBit());
    ASSERT_TRUE(sixteen.LoadFromFile(Wide(at("s.png")), false));
    // trueColor 0 in the first record shows that the load used the sixteen-bit form.
    EXPECT_EQ(renderer.journal.front(), "p1.loadPictureFromMemory " + at("s.png") + " phase 1 trueColor 0 alpha 1");
}

TEST_F(ZuvoImageTest, WrapModeOutsideZeroToTwoChangesNothing)
{
    ZuvoImage image;
    // 2 is the last valid mode; 3 and -1 are dropped without a renderer call, so only one
    // setTextureWrap is recorded.
    image.SetWrapMode(2);
    image.SetWrapMode(3);
    image.SetWrapMode(-1);
    EXPECT_EQ(image.GetWrapMode(), 2);
    EXPECT_THAT(renderer.take(), ElementsAre("p1.setTextureWrap 2"));
}

TEST_F(ZuvoImageTest, CelRectangles)
{
    ZuvoImage image;
    // An image of 120 by 60 with 4 columns and 2 rows gives cels of 30 by 30.
    image.Create(120, 60);
    image.SetCols(4);
    image.SetRows(2);
    image.SetCelCount(8);
    struct CelCase {
        int column;
        int row;
        Rect expected;
    };
    const CelCase byColumn[] = {
        {4, 0, {0, 0, 30, 30}},     // the column count itself wraps to column 0
        {5, 0, {30, 0, 30, 30}},    // columns + 1 wraps to column 1
        {3, 1, {90, 30, 30, 30}},   // the last cel stays where it is
        {1, 2, {30, 0, 30, 30}},    // the row count itself wraps to row 0
        {-1, 0, {-30, 0, 30, 30}},  // negative used unchanged
        {2, 3, {60, 30, 30, 30}},   // rows wrap too
    };
    for (const CelCase& c : byColumn) {
        Rect r;
        image.GetCelRect(r, c.column, c.row);
        EXPECT_EQ(r, c.expected) << c.column << "," << c.row;
    }
    Rect r;
    // Index 6 is column 6 % 4 = 2 and row 6 / 4 = 1, so x is 60 and y is 30. Index 9 is past the
    // count of 8 and wraps to 1, which is column 1 of row 0.
    image.GetCelRectByIndex(r, 6);
    EXPECT_EQ(r, (Rect{60, 30, 30, 30}));
    image.GetCelRectByIndex(r, 9);
    EXPECT_EQ(r, (Rect{30, 0, 30, 30}));

    // With a cel count of 0, every index gives the first cel.
    image.SetCelCount(0);
    for (int cel : {0, 3, 7}) {
        image.GetCelRectByIndex(r, cel);
        EXPECT_EQ(r, (Rect{0, 0, 30, 30})) << cel;
    }
    // A grid without columns has cels of no width and must not divide by zero.
    image.SetCols(0);
    image.SetCelCount(4);
    // With no columns the cel width is 0, and index 3 still lands in row 1, at y 30.
    image.GetCelRectByIndex(r, 3);
    EXPECT_EQ(r, (Rect{0, 30, 0, 30}));
    image.GetCelRect(r, 2, 0);
    EXPECT_EQ(r, (Rect{0, 0, 0, 30}));
}

TEST_F(ZuvoImageTest, AnimationCelsAreStackedWithOneColumnAndSideBySideWithMore)
{
    ZuvoImage image;
    // An image of 40 by 90 with 3 rows and one column gives cels of 40 by 30, stacked downwards.
    image.Create(40, 90);
    image.SetRows(3);
    ImageAnimInfo info;
    info.type = ImageAnimInfo::kLoop;
    info.frameDelay = 10;
    info.Compute(0, 0, 3);
    image.SetAnimInfo(info);
    Rect r;
    // At time 25 with a frame delay of 10, the loop is on its third cel, index 2, at y 60.
    image.GetAnimCelRect(r, 25);
    EXPECT_EQ(r, (Rect{0, 60, 40, 30}));

    // Recreated at 90 by 40 with 3 columns in one row, time 15 gives cel 1, placed to the right at
    // x 30.
    image.Create(90, 40);
    image.SetRows(1);
    image.SetCols(3);
    image.GetAnimCelRect(r, 15);
    EXPECT_EQ(r, (Rect{30, 0, 30, 40}));
}

} // namespace
