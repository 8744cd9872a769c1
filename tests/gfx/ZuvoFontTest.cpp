/*
 * Exercises the font type over bitmap descriptions and outline files: how a description's metrics,
 * glyph table and image planes are read, how failures leave a font without a face but with a
 * stated load problem, how copies share pages, and how the font cache shares and frees fonts.
 * Every test draws through a recording renderer and an app whose image and font managers are made
 * on demand. SetUp turns process-wide text switches on and TearDown puts them back, so each test
 * runs between that pair. Descriptions are written into a per-test temporary folder, with a copy
 * of the fixture's first page beside them.
 */
#include "gfx/ZuvoFont.h"

#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "gfx/FontManager.h"
#include "gfx/ImageManager.h"
#include "gfx/text/KGlyphSet.h"
#include "gfx/text/KText.h"
#include "gfx/text/KTrueText.h"
#include "platform/PathResolver.h"
#include "tests/gfx/DrawingApp.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

using namespace Zuvo;

namespace {

// Path of an outline font file; the tests compare against the measures its face reports rather
// than fixed numbers.
const char16_t* const kOutlineFont = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Turns a fixture name into the wide path of that file in the test data's fonts folder, which is
// the form the font loader takes.
std::u16string fixture(const char* name)
{
    return platform::WideFromPath(testsupport::TestDataDir() + "/fonts/" + name);
}

class FontApp : public gfxtest::DrawingApp {
public:
    using DrawingApp::DrawingApp;
    // Each manager is made on the first call, and the same one is returned on every later call.
    ImageManager& images()
    {
        if (!imageManager_)
            imageManager_ = new ImageManager();
        return *imageManager_;
    }
    FontManager& fonts()
    {
        if (!fontManager_)
            fontManager_ = new FontManager();
        return *fontManager_;
    }
};

class ZuvoFontTest : public testing::Test {
protected:
    // The image manager is made before any font loads so that glyph pages have a cache to go into;
    // glyph metrics and wide encoding are process-wide switches the font tests rely on.
    void SetUp() override
    {
        KResource::setFileSystemArchive(new KResourceArchiveDirect);
        KText::setGlyphMetrics(true);
        KText::setDefaultEncoding(EncodingWide);
        app.images();
    }
    // Restores the process-wide text switches and the resolution flag, since later tests in the
    // same process would otherwise inherit them.
    void TearDown() override
    {
        KText::setGlyphMetrics(false);
        KText::setDefaultEncoding(Encoding8Bit);
        ZuvoFont::SetHighResolution(false);
    }

    // A description in the test's folder with the fixture's first page beside it.
    std::u16string describe(const std::string& name, const std::string& body)
    {
        // The page is copied only once per folder, so several descriptions written by one test
        // share it and a second copy never fails on an existing file.
        if (!std::filesystem::exists(dir.path() / "page_0.png"))
            std::filesystem::copy_file(testsupport::TestDataDir() + "/fonts/pixel_0.png",
                                       dir.path() / "page_0.png");
        return platform::WideFromPath(dir.write(name, body).string());
    }

    gfxtest::RecordingRenderer renderer;
    // The app records into the renderer's journal, so renderer must stay declared before app so
    // that it is built first.
    FontApp app{renderer.journal};
    testsupport::TempDir dir;
};

TEST_F(ZuvoFontTest, LoadsTheBitmapFontFixture)
{
    ZuvoFont font(fixture("pixel.xml"));
    EXPECT_EQ(font.GetAscent(), 14) << "the description's 12, plus 2";
    EXPECT_EQ(font.GetDescent(), 2);
    EXPECT_EQ(font.GetLineGap(), 2) << "18 - 2 - 14";
    EXPECT_EQ(font.GetHeight(), 18) << "the bitmap face's own line height is 0";
    EXPECT_EQ(font.GetSize(), 14);
    EXPECT_EQ(font.GetName(), u"Pixel");
    EXPECT_EQ(font.GetStyle(), u"Regular");
    ASSERT_NE(font.GetPageImage(0), nullptr);
    ASSERT_NE(font.GetPageImage(1), nullptr);
    // Pages are counted from 0, and the fixture describes two, so index 2 is empty.
    EXPECT_EQ(font.GetPageImage(2), nullptr);
    EXPECT_TRUE(font.HasChar(u'A'));
    EXPECT_FALSE(font.HasChar(u'a'));
    EXPECT_EQ(font.CharWidth(u'A'), 12);
    // A, then N from the second page, each after the first with its lead offset of 1.
    EXPECT_EQ(font.StringWidth(u"AN."), 12 + 1 + 12 + 1 + 4);
    EXPECT_EQ(font.CharWidth(u'a'), 0) << "no glyph: the face's width of nothing";
    auto* face = dynamic_cast<KText*>(font.GetFace());
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->hasChar(u'Z'));
    // A bitmap font has a fixed size: SetSize reports failure and leaves the described size in
    // place.
    EXPECT_FALSE(font.SetSize(30));
    EXPECT_EQ(font.GetSize(), 14);
}

TEST_F(ZuvoFontTest, DescriptionMetricsAndGlyphTable)
{
    // Each row is a description root and the ascent and line gap it must give. Ascent is the
    // number read plus 2, and the line gap is height minus descent minus ascent; for the first row
    // that is 30 − 5 − 22 = 3. A missing ascent stays 0 with no 2 added, while one that does not
    // read as a number becomes 0 and does get the 2.
    struct Case {
        const char* root;
        int ascent, lineGap;
    } cases[] = {
        {R"(<DovuvFont ascent="20" descent="5" height="30">)", 22, 3},
        {R"(<DovuvFont descent="5" height="30">)", 0, 25},
        {R"(<DovuvFont ascent="x" descent="5" height="30">)", 2, 23}, // not a number: 0, plus 2
        {R"(<DovuvFont ascent=" 7px" height="30">)", 9, 21},          // read as "%d" reads it
        // Numbers beyond the int range are held at its ends, and so is what is computed from them.
        {R"(<DovuvFont ascent="99999999999999999999" height="-2147483648">)", INT_MAX, INT_MIN},
        {R"(<DovuvFont ascent="-99999999999999999999" descent="-5" height="2147483647">)", INT_MIN + 2, INT_MAX},
    };
    for (const Case& c : cases) {
        ZuvoFont font(describe("metrics.xml", std::string(c.root) + "</DovuvFont>"));
        // For the last row, ascent clamps to INT_MIN and adding 2 gives INT_MIN + 2, and the gap
        // 2147483647 + 5 − (INT_MIN + 2) saturates at INT_MAX.
        EXPECT_EQ(font.GetAscent(), c.ascent) << c.root;
        EXPECT_EQ(font.GetLineGap(), c.lineGap) << c.root;
    }
    // The size attribute clamps the same way as the metrics.
    EXPECT_EQ(ZuvoFont(describe("size.xml", R"(<DovuvFont size="99999999999999999999"/>)")).GetSize(), INT_MAX);

    // The first description of a code wins; an empty code ends the table there.
    ZuvoFont font(describe("table.xml", R"(<DovuvFont kerning="0"><FontTable>
        <Char code="A" sx2="9" sy2="9" advance="10,5"/>
        <Char code="A" advance="99"/>
        <Char code="B" sx2="9" sy2="9" advance="7" x_offset="-1"/>
        <Char code="" advance="50"/>
        <Char code="C" advance="8"/>
        </FontTable></DovuvFont>)"));
    EXPECT_EQ(font.CharWidth(u'A'), 10) << "a decimal comma reads, and the width is truncated";
    EXPECT_EQ(font.StringWidth(u"AB"), 16) << "10.5 + 7 - 1";
    EXPECT_TRUE(font.HasChar(u'C')) << "described";
    EXPECT_EQ(font.StringWidth(u"C"), 0) << "but past the end of the table the face has";
}

TEST_F(ZuvoFontTest, PlanesOutsideZeroToSevenAreIgnoredAndALaterPlaneReplacesAnEarlierOne)
{
    // other_0.png holds the fixture's second page, so which image page 0 ends up being can be told
    // apart.
    std::filesystem::copy_file(testsupport::TestDataDir() + "/fonts/pixel_1.png", dir.path() / "other_0.png");
    // Ids 8 and -1 lie outside 0 to 7 and are never loaded, even though their files are missing.
    // The plane without an id and the plane with id 0 both name page 0, and the later one stays.
    // Id 3 names no file and leaves that page empty.
    ZuvoFont font(describe("planes.xml", R"(<DovuvFont><ImagePlanes>
        <Plane id="8" path="missing.png"/>
        <Plane id="-1" path="missing.png"/>
        <Plane path="page_0.png"/>
        <Plane id="0" path="other_0.png"/>
        <Plane id="3"/>
        </ImagePlanes></DovuvFont>)"));
    ZuvoImage* page = font.GetPageImage(0);
    ASSERT_NE(page, nullptr);
    SharedItemRef<ZuvoImage> other;
    // Asking the image cache for the extensionless name returns the image already loaded for
    // other_0.png, which must be the same object as page 0.
    app.images().GetImage(platform::WideFromPath(dir.str()) + u"/other_0", u"", true, other);
    EXPECT_EQ(page, other.Get());
    // Every other page index is empty, including 3, whose plane has no path.
    for (int i = 1; i < ZuvoFont::kPages; ++i)
        EXPECT_EQ(font.GetPageImage(i), nullptr) << i;
}

TEST_F(ZuvoFontTest, APageIsSoughtByItsLowerCaseNameAndThenBesideTheDescription)
{
    // Only a lower-case copy exists on disk, while the description names Title_0.PNG.
    std::filesystem::copy_file(testsupport::TestDataDir() + "/fonts/pixel_0.png", dir.path() / "title_0.png");
    ZuvoFont font(describe("Title.xml", R"(<DovuvFont><ImagePlanes><Plane id="0" path="Title_0.PNG"/></ImagePlanes>
        </DovuvFont>)"));
    EXPECT_NE(font.GetPageImage(0), nullptr);
    SharedItemRef<ZuvoImage> first;
    bool created = true;
    // created false means the cache already held an entry under the plain lower-case name. The
    // font asked for it in the working folder first, got nothing, and then found the page beside
    // the description.
    app.images().GetImage(u"title_0", u"", true, first, &created);
    EXPECT_FALSE(created) << "the plain name was asked for first";
    EXPECT_EQ(first.Get(), nullptr) << "and found nothing in the working folder";
}

TEST_F(ZuvoFontTest, AMissingPageOrAnUnreadableDescriptionLeavesTheFontWithoutAFace)
{
    testsupport::LogCapture log;
    ZuvoFont font;
    // Plane 1 loads before plane 0 fails, which shows that a failed page stops the face but does
    // not undo earlier pages.
    EXPECT_FALSE(font.Load(describe("nopage.xml", R"(<DovuvFont><ImagePlanes>
        <Plane id="1" path="page_0.png"/><Plane id="0" path="absent.png"/></ImagePlanes></DovuvFont>)")));
    EXPECT_EQ(font.GetFace(), nullptr);
    // With no face every width query answers -1, unlike a bitmap font with a face, whose
    // undescribed characters measure 0.
    EXPECT_EQ(font.StringWidth(u"A"), -1);
    EXPECT_EQ(font.CharWidth(u'A'), -1);
    EXPECT_NE(font.GetPageImage(1), nullptr) << "the pages loaded before stay";
    auto texts = log.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Zuvo::ZuvoFont::ParseXMLFile :XML Font Loading Error: Could not load Glyph Page: absent.png"),
              texts.end());

    EXPECT_EQ(font.GetLoadProblem(), "its glyph page absent.png cannot be loaded");

    // A description that is empty, does not parse or is cut short (even right after a whole
    // element) gives no face either, and says why.
    const struct {
        const char* body;
        const char* problem;
    } damaged[] = {
        {"", "cannot be read"},
        {"<DovuvFont ascent=\"3\"><FontTable></DovuvFont", "line 1: Unexpected End of File"},
        {"<DovuvFont>\n<FontTable>\n<Char code=\"A\"/>\n", "cut short at line 4, inside 'DovuvFont/FontTable'"},
    };
    for (const auto& row : damaged) {
        ZuvoFont bad;
        EXPECT_FALSE(bad.Load(describe("bad.xml", row.body))) << row.body;
        EXPECT_EQ(bad.GetFace(), nullptr) << row.body;
        EXPECT_EQ(bad.GetLoadProblem(), row.problem) << row.body;
        EXPECT_FALSE(bad.CanDraw(u'A')) << row.body;
    }
    // A path that cannot be opened fails the same way.
    EXPECT_FALSE(ZuvoFont().Load(u"/nonexistent/font.xml"));
    // A description that is missing or does not read is told in the log, as a missing page is.
    texts = log.texts();
    const std::string prefix = "Zuvo::ZuvoFont::ParseXMLFile :XML Font Loading Error: ";
    EXPECT_NE(std::find(texts.begin(), texts.end(), prefix + "Could not open /nonexistent/font.xml"), texts.end());
    // On failure the whole log is printed, to show what was written instead.
    EXPECT_NE(std::find(texts.begin(), texts.end(), prefix + "line 1: Unexpected End of File in " + dir.str() + "/bad.xml"),
              texts.end())
        << log.text();
}

// A page is a file of the program: a name that climbs out of the program folder is refused with a
// log line, and the font loads without a face, as for a missing page.
TEST_F(ZuvoFontTest, APageNameThatLeavesTheProgramFolderIsRefused)
{
    testsupport::LogCapture log;
    ZuvoFont font;
    EXPECT_FALSE(font.Load(describe("climb.xml", R"(<DovuvFont><ImagePlanes>
        <Plane id="0" path="../../../../../../../../etc/page.png"/></ImagePlanes></DovuvFont>)")));
    EXPECT_EQ(font.GetFace(), nullptr);
    // The refused path is the only line logged; no missing-page message follows it.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Zuvo::ZuvoFont::ParseXMLFile : ERROR : Path leaves the program folder: "
                                                    "../../../../../../../../etc/page.png"});
}

TEST_F(ZuvoFontTest, HighResolutionReadsTheAt2xDescriptionWhenThereIsOne)
{
    // Title.xml is written first so that the @2x lookup has a plain description to fall back on.
    std::u16string path = describe("Title.xml", R"(<DovuvFont size="10"></DovuvFont>)");
    ZuvoFont::SetHighResolution(true);
    EXPECT_EQ(ZuvoFont(path).GetSize(), 10) << "no @2x file: the description itself";
    describe("Title@2x.xml", R"(<DovuvFont size="20"></DovuvFont>)");
    EXPECT_EQ(ZuvoFont(path).GetSize(), 20);
    ZuvoFont::SetHighResolution(false);
    EXPECT_EQ(ZuvoFont(path).GetSize(), 10);
}

TEST_F(ZuvoFontTest, KerningIsExtraAdvanceAfterEveryGlyph)
{
    ZuvoFont font(fixture("pixel.xml"));
    int plain = font.StringWidth(u"ABC");
    // Each of the three glyphs gains 3 after it, the last one included, so the width grows by 9,
    // while CharWidth stays the described advance.
    font.SetKerning(3);
    EXPECT_EQ(font.StringWidth(u"ABC"), plain + 9);
    EXPECT_EQ(font.GetKerningPair(u'A', u'B'), 3);
    EXPECT_EQ(font.CharWidth(u'A'), 12) << "the description's advance";
}

TEST_F(ZuvoFontTest, OutlineFontsLoadWithAFaceEvenWhenTheFileIsMissing)
{
    // The outline glyph set is process-wide. It is reset and rebuilt with A, B and C so that
    // CanDraw answers from a known set, and it is reset again at the end.
    textdetail::ResetGlyphSetForTests();
    KTrueText::buildGlyphSet(u"ABC");
    ZuvoFont font(kOutlineFont);
    ASSERT_NE(dynamic_cast<KTrueText*>(font.GetFace()), nullptr);
    EXPECT_TRUE(font.SetSize(20));
    EXPECT_EQ(font.GetSize(), 20);
    // An outline font takes its height from its face's line height, which exceeds the requested
    // size of 20.
    EXPECT_EQ(font.GetHeight(), font.GetFace()->getLineHeight());
    EXPECT_GT(font.GetHeight(), 20);
    EXPECT_FALSE(font.HasChar(u'A')) << "outline fonts have no glyph descriptions";
    // The outline width is the face's fractional advance rounded up.
    EXPECT_EQ(font.CharWidth(u'A'), static_cast<int>(std::ceil(font.GetFace()->getCharWidth(u'A', 0))));
    EXPECT_GT(font.StringWidth(u"ABC"), 0);
    EXPECT_EQ(font.GetLineAdvance(), font.GetHeight());

    EXPECT_TRUE(font.GetLoadProblem().empty());
    // It draws the characters of the outline glyph set, and no other.
    EXPECT_TRUE(font.CanDraw(u'A'));
    EXPECT_TRUE(font.CanDraw(u'z')) << "printable ASCII is always in the set";
    EXPECT_FALSE(font.CanDraw(u'\u00E9'));

    // A missing outline file still gives a face, so Load succeeds, but the font measures nothing
    // and reports why.
    ZuvoFont missing;
    EXPECT_TRUE(missing.Load(std::string("/nonexistent/font.ttf")));
    ASSERT_NE(missing.GetFace(), nullptr);
    EXPECT_EQ(missing.StringWidth(u"ABC"), 0);
    EXPECT_EQ(missing.GetLoadProblem(), "cannot be read");
    EXPECT_FALSE(missing.CanDraw(u'A'));
    ZuvoFont garbage;
    // A file of 4096 copies of one byte is opened but not recognised as a font.
    EXPECT_TRUE(garbage.Load(platform::WideFromPath(dir.write("garbage.ttf", std::string(4096, '\x5A')).string())));
    EXPECT_EQ(garbage.GetLoadProblem(), "is no font the game can read");
    // The face of an unreadable file has a height of 0.
    EXPECT_EQ(missing.GetHeight(), 0);
    textdetail::ResetGlyphSetForTests();
}

TEST_F(ZuvoFontTest, CopiesShareBitmapPagesAndReloadOutlineFonts)
{
    ZuvoFont bitmap(fixture("pixel.xml"));
    // Kerning is set before copying, so the equal widths below show that the copy takes the
    // kerning along.
    bitmap.SetKerning(2);
    std::unique_ptr<ZuvoFont> copy(bitmap.Duplicate());
    EXPECT_EQ(copy->GetPageImage(0), bitmap.GetPageImage(0));
    EXPECT_EQ(copy->GetPageImage(1), bitmap.GetPageImage(1));
    // The copy gets a face of its own, while its page images are the same objects.
    EXPECT_NE(copy->GetFace(), bitmap.GetFace());
    EXPECT_EQ(copy->StringWidth(u"ABC"), bitmap.StringWidth(u"ABC"));
    EXPECT_EQ(copy->GetAscent(), 14);
    EXPECT_EQ(copy->GetPath(), bitmap.GetPath());

    ZuvoFont outline(kOutlineFont);
    outline.SetSize(30);
    // The copy loads its outline font again from the path. It keeps 30 as its size, but its new
    // face is built at the default size, so its height is smaller.
    ZuvoFont outlineCopy(outline);
    EXPECT_EQ(outlineCopy.GetSize(), 30);
    EXPECT_LT(outlineCopy.GetHeight(), outline.GetHeight()) << "the copy's face is at the default size";
}

TEST_F(ZuvoFontTest, TheCacheSharesFontsByPathAndVariantWhateverTheLetterCase)
{
    FontManager& fonts = app.fonts();
    bool created = false;
    // The first request loads the font and reports that it was created.
    SharedItemRef<ZuvoFont> first = fonts.GetFont(fixture("pixel.xml"), u"", &created);
    EXPECT_TRUE(created);
    // The same path in upper case must hit the same entry, since the cache compares paths whatever
    // the letter case.
    std::u16string shouted = fixture("pixel.xml");
    for (char16_t& c : shouted)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    SharedItemRef<ZuvoFont> second = fonts.GetFont(shouted, u"", &created);
    EXPECT_FALSE(created);
    EXPECT_EQ(first.Get(), second.Get());
    // The entry's count is the number of handles held, here first and second.
    EXPECT_EQ(first.GetEntry()->count, 2);

    // A variant name keys a separate entry, even for the same path.
    SharedItemRef<ZuvoFont> variant = fonts.GetFont(fixture("pixel.xml"), u"bold", &created);
    EXPECT_TRUE(created);
    EXPECT_NE(variant.Get(), first.Get());

    // A font the program builds itself: empty, and nothing is read.
    SharedItemRef<ZuvoFont> made = fonts.GetFont(u"!made", u"", &created);
    EXPECT_TRUE(created);
    ASSERT_NE(made.Get(), nullptr);
    EXPECT_EQ(made->GetFace(), nullptr);
    EXPECT_TRUE(made->GetPath().empty());

    // ReleaseUnused drops only entries that no handle holds, so all three remain.
    fonts.ReleaseUnused(false);
    EXPECT_EQ(fonts.EntryCount(), 3u) << "every font is still held";
}

TEST_F(ZuvoFontTest, AReleasedFontLastsUntilTheFrameEndsTogetherWithItsPages)
{
    FontManager& fonts = app.fonts();
    SharedItemRef<ZuvoFont> handle = fonts.GetFont(fixture("pixel.xml"));
    ZuvoFont* font = handle.Get();
    // Releasing the last handle does not free the font at once; it stays cached until the frame is
    // processed.
    handle.Release();
    bool created = true;
    handle = fonts.GetFont(fixture("pixel.xml"), u"", &created);
    EXPECT_FALSE(created) << "asked again within the frame: the same font, not loaded again";
    EXPECT_EQ(handle.Get(), font);
    EXPECT_EQ(app.images().EntryCount(), 4u) << "its two pages, and each name first asked for in the working folder";

    handle.Release();
    // Processing the frame frees the unheld font and its page images together, so both caches end
    // empty.
    app.ProcessFrame();
    EXPECT_EQ(fonts.EntryCount(), 0u);
    EXPECT_EQ(app.images().EntryCount(), 0u) << "the pages went in the same frame as their font";
}

} // namespace
