/*
 * Tests KTrueText, which renders an outline font's glyphs onto pages, and KGlyphSet, the shared
 * set of characters that faces render. Before each test the fixture gives KResource a direct file
 * archive and rebuilds the glyph set from printable ASCII. After each test it resets the set, so a
 * face renders whatever set is current when it is built. recordOf finds a glyph record by its
 * code. expectCellsApartWithin checks that glyph cells stay inside their page and keep a gap from
 * each other. The tests cover sizes and page sides, avoiding repeated renders, the replacement
 * glyph, pen positions, hit testing, glyphs rising above the ascender, the page limit, page
 * pixels, fonts that cannot be opened, and reading fonts through the program's file layer.
 */
#include "gfx/text/KTrueText.h"

#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "gfx/text/KGlyphSet.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/gfx/TextTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <string>

namespace {

// Every test in this file reads this font file from the system.
const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// What start-up gives the glyph set: the printable ASCII characters.
std::u16string printableAscii()
{
    std::u16string text;
    // Passes the characters U+0020 up to U+007E.
    for (char16_t c = 0x20; c < 0x7F; ++c)
        text += c;
    return text;
}

const KTextGlyph* recordOf(KTrueText& face, uint32_t code)
{
    const auto& records = face.getGlyphRecords();
    // A linear search that returns the first record with that code, or nullptr when the face has
    // none.
    auto it = std::find_if(records.begin(), records.end(), [&](const KTextGlyph& r) { return r.code == code; });
    return it == records.end() ? nullptr : &*it;
}

// Every glyph's quad (its bitmap and one pixel more) lies on its page, and no two quads of a page
// meet.
void expectCellsApartWithin(KTrueText& face, int limit)
{
    const auto& records = face.getGlyphRecords();
    ASSERT_FALSE(records.empty());
    EXPECT_LE(face.getPageSide(), limit);
    for (size_t i = 0; i < records.size(); ++i) {
        const KTextGlyph& a = records[i];
        // The +1 matches the drawn quad, which reaches one pixel past the bitmap, so the page must
        // hold that extra column and row.
        EXPECT_LE(a.sourceRight + 1, limit) << a.code;
        EXPECT_LE(a.sourceBottom + 1, limit) << a.code;
        // Cells start at least two pixels in from the page edge, which also leaves pixel (0, 0)
        // outside every cell.
        EXPECT_GE(a.sourceLeft, 2) << a.code;
        EXPECT_GE(a.sourceTop, 2) << a.code;
        for (size_t j = i + 1; j < records.size(); ++j) {
            const KTextGlyph& b = records[j];
            // Two cells are apart when they are on different pages or leave a gap on some axis.
            // For example, a right edge of 10 and a left edge of 12 pass, since 11 < 12, but a
            // left edge of 11 fails.
            bool apart = a.page != b.page || a.sourceRight + 1 < b.sourceLeft || b.sourceRight + 1 < a.sourceLeft ||
                         a.sourceBottom + 1 < b.sourceTop || b.sourceBottom + 1 < a.sourceTop;
            EXPECT_TRUE(apart) << a.code << " and " << b.code;
        }
    }
}

class KTrueTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Faces read their font files through KResource, so it needs an archive that opens files
        // directly.
        KResource::setFileSystemArchive(new KResourceArchiveDirect);
        // Resetting before building makes each test start from the same set, whatever earlier
        // tests built.
        textdetail::ResetGlyphSetForTests();
        KTrueText::buildGlyphSet(printableAscii().c_str());
    }
    // Resetting here also matters for the KGlyphSet tests, which do not use this fixture.
    void TearDown() override { textdetail::ResetGlyphSetForTests(); }
};

TEST_F(KTrueTextTest, RendersAtTwelvePointsUntilASizeIsSetAndPicksThePageSideByLineHeight)
{
    KTrueText face(kFontPath);
    int defaultHeight = face.getLineHeight();
    // 12 points at 96 dots per inch are 16 pixels to the em; the line is a little taller.
    EXPECT_GE(defaultHeight, 16);
    EXPECT_LT(defaultHeight, 20);
    EXPECT_EQ(face.getPageCount(), 1);
    EXPECT_EQ(face.getGlyphRecords().size(), 97u) << "the replacement glyph and U+0020 to U+007F";
    // At the default size, every cell fits on a 256-pixel page.
    expectCellsApartWithin(face, 256);

    KTrueText sized(kFontPath);
    sized.setSize(12);
    // Setting 12 explicitly renders the same as not setting a size at all.
    EXPECT_EQ(sized.getLineHeight(), defaultHeight);

    sized.setSize(16);
    EXPECT_GE(sized.getLineHeight(), 20);
    expectCellsApartWithin(sized, 512);
    // The larger size needs a 512-pixel page.
    EXPECT_GT(sized.getPageSide(), 256) << "a 512 page was worth it: the glyphs did not fit in 256";
}

TEST_F(KTrueTextTest, TheSameSizeTwiceDoesNotRenderAgain)
{
    KTrueText face(kFontPath);
    face.setSize(20);
    int builds = face.getBuildCount();
    EXPECT_EQ(builds, 1) << "a size that changes the line height renders at once";
    face.setSize(20);
    // Neither repeating the size nor measuring text triggers another render.
    face.getStringWidth(u"abc", 0, 1, -1);
    EXPECT_EQ(face.getBuildCount(), builds);
    face.setSize(30);
    EXPECT_EQ(face.getBuildCount(), builds + 1);
}

TEST_F(KTrueTextTest, CharactersOutsideTheSetTakeTheReplacementGlyph)
{
    KTrueText face(kFontPath);
    EXPECT_EQ(face.getDefaultEncoding(), EncodingWide);
    float replacement = face.getCharWidth(0xFFFD, 0);
    ASSERT_GT(replacement, 0);
    // U+00E9 is not in the set, so it measures as the replacement glyph.
    EXPECT_FLOAT_EQ(face.getCharWidth(0xE9, 0), replacement);
    EXPECT_NE(face.getCharWidth('e', 0), replacement) << "e has a glyph of its own";
    EXPECT_FLOAT_EQ(face.getStringWidth(u"\u00E9\u00E9", 0, 1, -1), 2 * replacement);
    // hasChar is true because the replacement glyph stands in for the character.
    EXPECT_TRUE(face.hasChar(0xE9));

    // U+FEFF is never drawn and takes no room.
    EXPECT_FALSE(face.hasChar(0xFEFF));
    EXPECT_FLOAT_EQ(face.getStringWidth(u"A\uFEFFB", 0, 1, -1), face.getStringWidth(u"AB", 0, 1, -1));
    EXPECT_FLOAT_EQ(face.getCharWidth(0xFEFF, 0), 0);

    // Widths are advances plus spacing, times the scale; no lead offsets.
    float a = face.getCharWidth('A', 0);
    // Each A counts a + 3, doubled by the scale: 2 * (a + 3) * 2 = 2 * (2a + 6).
    EXPECT_FLOAT_EQ(face.getStringWidth(u"AA", 3, 2, -1), 2 * (2 * a + 6));
    EXPECT_FLOAT_EQ(face.getCharLeadOffset('A'), 0);
    EXPECT_FLOAT_EQ(face.getStringWidth("AA", 0, 1, Encoding8Bit), 2 * a);
}

TEST_F(KTrueTextTest, DrawsEachGlyphAtTheRoundedPenPlusItsBearing)
{
    gfxtest::RecordingRenderer renderer;
    texttest::ScopedRecordingBatch batch;
    KTrueText face(kFontPath);
    ASSERT_EQ(face.getPageCount(), 1);
    ASSERT_EQ(renderer.pictures.size(), 1u);
    // Rendering creates the face's only page through the renderer, and the face keeps that picture
    // as page 0.
    EXPECT_EQ(face.getPage(0), renderer.pictures[0]);
    const KTextGlyph& a = *recordOf(face, 'A');
    const KTextGlyph& v = *recordOf(face, 'V');
    const KTextGlyph& replacement = *recordOf(face, 0xFFFD);

    // U+FEFF draws nothing and takes no room; U+00E9 is outside the set and draws the replacement.
    face.drawString(u"AV\uFEFF\u00E9", 10, 20, 0, -1);
    auto quads = batch->quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(batch->events.front().picture, renderer.pictures[0]);
    // Even the first glyph is offset by its bearing.
    EXPECT_FLOAT_EQ(quads[0].dx, 10 + a.xOffset);
    EXPECT_FLOAT_EQ(quads[0].dy, 20 + a.yOffset);
    EXPECT_FLOAT_EQ(quads[0].sx2, a.sourceRight + 1) << "the quad reaches into the gap by one pixel";
    EXPECT_FLOAT_EQ(quads[1].dx, 10 + a.advance + v.xOffset);
    EXPECT_FLOAT_EQ(quads[2].sx1, replacement.sourceLeft);
    // The pen passes over U+FEFF without advancing.
    EXPECT_FLOAT_EQ(quads[2].dx, 10 + a.advance + v.advance + replacement.xOffset);

    // Scaled, only the pen's advance grows: the glyphs keep their size and offsets.
    batch->events.clear();
    face.drawStringF(u"AV", 10.25f, 20, 0, 2, -1);
    quads = batch->quads();
    ASSERT_EQ(quads.size(), 2u);
    // The quad's scale stays 1 while the pen step doubles (2 * a.advance).
    EXPECT_FLOAT_EQ(quads[0].scale, 1);
    EXPECT_FLOAT_EQ(quads[0].dx, 10.25f + a.xOffset);
    EXPECT_FLOAT_EQ(quads[1].dx, 10.25f + 2 * a.advance + v.xOffset);
    EXPECT_FLOAT_EQ(quads[1].dy, 20 + v.yOffset);
}

// Right-aligned text puts each glyph at the floored pen plus its bearing, at an integer position and
// at a float one alike: a glyph between two pixels would come out blurred.
TEST_F(KTrueTextTest, RightAlignedGlyphsStandOnWholePixelsAlsoAtAFloatPosition)
{
    gfxtest::RecordingRenderer renderer;
    texttest::ScopedRecordingBatch batch;
    KTrueText face(kFontPath);
    face.setSize(13);
    struct Case {
        const char* form;
        float x;
        const char16_t* text;
        std::function<void()> draw;
    };
    // Integer and float positions, text and number, must all give the same whole-pixel placement.
    const Case cases[] = {
        {"drawStringRight", 100, u"AV", [&] { face.drawStringRight(u"AV", 100, 20, 0.3f); }},
        {"drawStringRightF", 100.75f, u"AV", [&] { face.drawStringRightF(u"AV", 100.75f, 20, 0.3f); }},
        {"drawNumberRightF", 100.4f, u"42", [&] { face.drawNumberRightF(42, 100.4f, 20, 0.3f); }},
    };
    for (const Case& c : cases) {
        batch->events.clear();
        c.draw();
        const auto quads = batch->quads();
        ASSERT_EQ(quads.size(), 2u) << c.form;
        float pen = c.x;
        for (size_t i = 0; i < 2; ++i) {
            // Glyphs are drawn from the right, so quad 0 is the last character.
            const KTextGlyph& glyph = *recordOf(face, c.text[1 - i]);
            // The pen moves left by each glyph's advance plus the spacing of 0.3. For instance,
            // with an advance of 8 from 100.75 it reaches 92.45, which floors to 92.
            pen -= glyph.advance + 0.3f;
            EXPECT_FLOAT_EQ(quads[i].dx, std::floor(pen) + glyph.xOffset) << c.form << ", glyph " << i;
            EXPECT_FLOAT_EQ(quads[i].dy, 20 + glyph.yOffset) << c.form;
        }
    }
}

TEST_F(KTrueTextTest, HitTestingCountsPositiveSpacingToTheCharacter)
{
    KTrueText face(kFontPath);
    float a = face.getCharWidth('A', 0);
    // With spacing 4, the second A starts at a + 4; the 4 pixels after the first A are still it.
    EXPECT_EQ(face.getCharIndexAtF(u"AA", 0, 0, 0, 4, a + 2, false, -1), 0);
    EXPECT_EQ(face.getCharIndexAtF(u"AA", 0, 0, 0, 4, a + 4, false, -1), 1);
    // Past both characters and their spacing, the index is 2, the end of the text.
    EXPECT_EQ(face.getCharIndexAtF(u"AA", 0, 0, 0, 4, 2 * a + 8 + 1, false, -1), 2) << "the end of the text";
}

TEST_F(KTrueTextTest, WithoutAStartUpSetTheDefaultSetIsLatin1InEightBitText)
{
    // Resetting without rebuilding leaves no start-up set before the face is constructed.
    textdetail::ResetGlyphSetForTests();
    KTrueText face(kFontPath);
    EXPECT_EQ(face.getDefaultEncoding(), Encoding8Bit);
    EXPECT_EQ(KGlyphSet::current().codes().size(), 225u);
    EXPECT_NE(recordOf(face, 0xE9), nullptr);
    // The single byte 0xE9, read as eight-bit text, measures the same as the character U+00E9.
    EXPECT_FLOAT_EQ(face.getStringWidth("\xE9", 0, 1, -1), face.getCharWidth(0xE9, 0));
}

TEST(KGlyphSet, KeepsAtMost2048DistinctCharacters)
{
    std::u16string many;
    for (char16_t c = 0x4E00; c < 0x4E00 + 2000; ++c)
        many += c;
    // build reports failure when the set would go past the limit, yet it keeps 2048 codes in
    // sorted order.
    EXPECT_FALSE(KGlyphSet::build(many.c_str()));
    EXPECT_EQ(KGlyphSet::current().codes().size(), 2048u);
    EXPECT_TRUE(std::is_sorted(KGlyphSet::current().codes().begin(), KGlyphSet::current().codes().end()));

    // Repeats, ASCII already present, U+FEFF and control characters take no room.
    EXPECT_TRUE(KGlyphSet::build(u"\u00E9\u00E9A\uFEFF\t\U0001F600"));
    std::vector<uint32_t> codes = KGlyphSet::current().codes();
    EXPECT_EQ(codes.size(), 99u);
    EXPECT_EQ(codes.front(), 0x20u);
    // Characters beyond U+FFFF are kept and sort last.
    EXPECT_EQ(codes.back(), 0x1F600u);
    EXPECT_EQ(KGlyphSet::current().codePageCount(), 3) << "U+0000 to U+07FF, U+F800 to U+FFFF, U+1F000 to ...";
    // Resets the set, since this test has no fixture teardown to do it.
    textdetail::ResetGlyphSetForTests();
}

TEST_F(KTrueTextTest, AGlyphAboveTheAscenderMovesEveryGlyphDownAndGrowsTheLine)
{
    KTrueText plain(kFontPath);
    float plainA = recordOf(plain, 'A')->yOffset;
    int plainHeight = plain.getLineHeight();
    EXPECT_EQ(plain.getOverflow(), 0);

    // A capital with a circumflex and a tilde above it rises above the ascender.
    KTrueText::buildGlyphSet((printableAscii() + u"\u1EAA").c_str());
    KTrueText accented(kFontPath);
    int overflow = accented.getOverflow();
    EXPECT_GT(overflow, 0);
    // Each glyph moves down by the overflow, and the line grows by the same amount.
    EXPECT_FLOAT_EQ(recordOf(accented, 'A')->yOffset, plainA + overflow);
    EXPECT_EQ(accented.getLineHeight(), plainHeight + overflow);
    EXPECT_FLOAT_EQ(recordOf(accented, 0x1EAA)->yOffset, 0) << "the tallest glyph touches the line's top";
}

TEST_F(KTrueTextTest, WhenEightPagesAreFullTheRestDrawTheReplacementGlyph)
{
    testsupport::LogCapture log;
    KTrueText face(kFontPath);
    // At this size the glyphs fill eight pages, so some characters get no record.
    face.setSize(150);
    EXPECT_EQ(face.getPageCount(), 8);
    const auto& records = face.getGlyphRecords();
    EXPECT_LT(records.size(), 97u);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().code, 0xFFFDu) << "placed first, so that it is never the one left out";
    ASSERT_EQ(recordOf(face, 'z'), nullptr);
    EXPECT_FLOAT_EQ(face.getCharWidth('z', 0), face.getCharWidth(0xFFFD, 0));
    // Even with eight full pages, the page side stays at most 512.
    expectCellsApartWithin(face, 512);

    std::string warning = std::string("KTrueText: ") + kFontPath +
                          ": maximum graphics per font reached, some characters will be missing, WARNING.";
    auto texts = log.texts();
    // The warning is logged exactly once for this rendering.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), warning), 1) << "once per rendering";
}

TEST_F(KTrueTextTest, PagesHoldWhiteGlyphsWithCoverageAsAlpha)
{
    KTrueText face(kFontPath);
    const KTextGlyph* h = recordOf(face, 'H');
    ASSERT_NE(h, nullptr);
    int side = face.getPageSide();
    const std::vector<uint32_t>& pixels = face.getPagePixels(h->page);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(side) * side);
    // Page pixels are stored row by row: index y * side + x.
    auto at = [&](float x, float y) { return pixels[static_cast<size_t>(y) * side + static_cast<size_t>(x)]; };

    int opaque = 0;
    for (float y = h->sourceTop; y < h->sourceBottom; ++y)
        for (float x = h->sourceLeft; x < h->sourceRight; ++x) {
            // Colour bits are always white; only the alpha channel varies with coverage.
            EXPECT_EQ(at(x, y) & 0x00FFFFFFu, 0x00FFFFFFu);
            opaque += (at(x, y) >> 24) == 255;
        }
    // H's stems and bar are solid at this size.
    EXPECT_GT(opaque, 2 * (h->sourceBottom - h->sourceTop));
    // The gap around the cell stays transparent.
    for (float y = h->sourceTop - 1; y <= h->sourceBottom; ++y) {
        // The column just left of the cell and the column at sourceRight, from the row above the
        // cell through sourceBottom, stay transparent.
        EXPECT_EQ(at(h->sourceLeft - 1, y) >> 24, 0u);
        EXPECT_EQ(at(h->sourceRight, y) >> 24, 0u);
    }
    EXPECT_EQ(at(0, 0) >> 24, 0u);
}

TEST_F(KTrueTextTest, AFontThatCannotBeOpenedMeasuresNothing)
{
    testsupport::TempDir dir;
    auto notAFont = dir.write("notafont.ttf", "this is text, not an outline font");
    // One path names no file, and the other names a file that is not a font.
    for (std::string path : {(dir.path() / "missing.ttf").string(), notAFont.string()}) {
        KTrueText face(path.c_str());
        EXPECT_EQ(face.getLineHeight(), 0) << path;
        EXPECT_FLOAT_EQ(face.getStringWidth(u"AB", 0, 1, -1), 0) << path;
        EXPECT_EQ(face.getCharIndexAt(u"AB", 0, 0, 0, 0, 1, true, -1), -1) << path;
        EXPECT_FALSE(face.hasChar('A'));
        face.setSize(20);
        face.drawString(u"AB", 0, 0, 0, -1);
        // loadFont fails on the same paths.
        EXPECT_FALSE(face.loadFont(path.c_str()));
    }
    KTrueText empty;
    EXPECT_EQ(empty.getLineHeight(), 0);
    // A face constructed without a path can still load a font afterwards.
    EXPECT_TRUE(empty.loadFont(kFontPath)) << "an empty face can load a font later";
    EXPECT_GT(empty.getLineHeight(), 0);
}

TEST_F(KTrueTextTest, ReadsTheFontThroughTheProgramsFileLayer)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Fonts");
    std::filesystem::copy_file(kFontPath, dir.path() / "Fonts" / "Sans.TTF");
    // The file layer finds the file whatever the letter case and separators of the path.
    std::string asked = dir.str() + "\\fonts\\sans.ttf";
    KTrueText face(asked.c_str());
    KTrueText reference(kFontPath);
    EXPECT_GT(face.getLineHeight(), 0);
    EXPECT_FLOAT_EQ(face.getStringWidth(u"Hello", 0, 1, -1), reference.getStringWidth(u"Hello", 0, 1, -1));
    // getPath returns the path exactly as it was given.
    EXPECT_EQ(face.getPath(), asked);
}

// Fonts whose paths are 300 and 1,000 characters long are read and named whole; their paths were
// once cut to 259 characters, so that they could not be read.
TEST_F(KTrueTextTest, ReadsFontsUnderLongPaths)
{
    KTrueText reference(kFontPath);
    for (size_t length : {size_t{300}, size_t{1000}}) {
        testsupport::TempDir dir;
        // "/Sans.ttf" is 9 characters, so the folder path is length - 9 long and the whole path is
        // exactly length.
        const std::string path = testsupport::DeepFolder(dir.str(), length - 9) + "/Sans.ttf";
        ASSERT_EQ(path.size(), length);
        std::filesystem::copy_file(kFontPath, path);
        KTrueText face(path.c_str());
        EXPECT_TRUE(face.isOpen()) << length;
        EXPECT_FLOAT_EQ(face.getStringWidth(u"Hello", 0, 1, -1), reference.getStringWidth(u"Hello", 0, 1, -1)) << length;
        EXPECT_EQ(face.getPath(), path);
    }
}

} // namespace
