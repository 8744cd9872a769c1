// Paragraphs drawn by the OpenGL back end under the private X server, with the bitmap-font fixture and
// with an outline font, read back and compared with golden pictures (tests/gfx/data/golden/). Each
// test also names the pixels that must be what they are and why, so that a wrong golden picture
// cannot hide a fault.

#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "app/ZuvoAppBase.h"
#include "gfx/Graphics.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoFont.h"
#include "gfx/text/KGlyphSet.h"
#include "gfx/text/KText.h"
#include "gfx/text/KTrueText.h"
#include "platform/PathResolver.h"
#include "render/Factories.h"
#include "render/KBatch.h"
#include "render/gl/KWindowGL.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/PrivateDisplay.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Zuvo;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 160;
const Color kWhite{255, 255, 255, 255};
// The clear colour, as read back.
constexpr uint32_t kBackground = 0xFF402010u;

class GoldenApp : public ZuvoAppBase {
public:
    GoldenApp()
    {
        window_.reset(createKWindow(kRendererOpenGL));
        SetSize(kWidth, kHeight);
        imageManager_ = new ImageManager();
    }
    KWindowGL* window() { return static_cast<KWindowGL*>(window_.get()); }
};

// A frame read back, with the questions the tests ask of its pixels.
struct Picture {
    testsupport::Frame frame;

    uint32_t at(int x, int y) const { return frame.at(x, y); }
    // The brightest value of one channel (shift 0 red, 8 green, 16 blue) in a rectangle.
    uint32_t brightest(int x1, int y1, int x2, int y2, int shift) const
    {
        uint32_t best = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                best = std::max(best, at(x, y) >> shift & 0xFF);
        return best;
    }
    bool blankRect(int x1, int y1, int x2, int y2) const
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (at(x, y) != kBackground)
                    return false;
        return true;
    }
};

class TextGoldenTest : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::UsePrivateDisplay();
        KResource::setFileSystemArchive(new KResourceArchiveDirect);
        KText::setDefaultEncoding(EncodingWide);
        KText::setGlyphMetrics(true);
        std::u16string ascii;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            ascii += c;
        KTrueText::buildGlyphSet(ascii.c_str());
        app = std::make_unique<GoldenApp>();
        ASSERT_TRUE(app->window()->createGameWindow(kWidth, kHeight, -1, true, "Text"));
        app->window()->setMaxFrameRate(-1);
        app->window()->setClearColor(0x10 / 255.0f, 0x20 / 255.0f, 0x40 / 255.0f, 1);
        app->window()->setWorldView(0, 0, 0, 1, true);
        graphics = std::make_unique<Graphics>();
    }
    void TearDown() override
    {
        graphics.reset();
        font.reset();
        app.reset();
        textdetail::ResetGlyphSetForTests();
        KText::setDefaultEncoding(Encoding8Bit);
        KText::setGlyphMetrics(false);
    }

    Picture readBack() { return Picture{testsupport::GoldenImage::readGameArea(*app->window())}; }
    void expectGolden(const std::string& name, const Picture& picture)
    {
        EXPECT_TRUE(golden.matches(picture.frame, name));
    }

    testsupport::GoldenImage golden{testsupport::TestDataDir() + "/golden", testsupport::BuildDir()};

    std::unique_ptr<GoldenApp> app;
    std::unique_ptr<ZuvoFont> font;
    std::unique_ptr<Graphics> graphics;
};

TEST_F(TextGoldenTest, BitmapFontParagraphWithColourEscapesCentredAndRightAligned)
{
    font = std::make_unique<ZuvoFont>(platform::WideFromPath(testsupport::TestDataDir() + "/fonts/pixel.xml"));
    ASSERT_NE(font->GetFace(), nullptr);
    graphics->SetFont(font.get());
    graphics->SetColor(kWhite);
    graphics->SetColorEscapes(true);
    const Rect box{10, 10, 200, 0};
    int height = graphics->DrawWrappedEscapedText(box, u"THE QUICK ^FF4040^BROWN^oldclr^ FOX JUMPS OVER THE LAZY DOG.",
                                                  20, 0, true);
    graphics->DrawFaceParagraph(u"PACK MY BOX WITH FIVE DOZEN JUGS", 10, 100, 300, 16, 1, true);
    Picture picture = readBack();
    expectGolden("text_bitmap_paragraph", picture);

    // Three lines of 20, the first line's top 12 below the box (the ascent 14 less the line gap 2).
    EXPECT_EQ(height, 2 + 12 + 40);
    // Line 1 "THE QUICK BROWN" is centred in 200, by the width of its two pieces around the escape.
    int line1 = font->StringWidth(u"THE QUICK ") + font->StringWidth(u"BROWN");
    int tx = box.x + (box.width - line1) / 2;
    int glyphTop = box.y + 12 + 2;
    // T's top bar (pattern 11111, drawn twice as large): white.
    EXPECT_EQ(picture.at(tx + 1, glyphTop), 0xFFFFFFFFu) << "T's top bar in the text colour";
    // B of the red word: its top-left pixel (pattern 11110) is in the escape's colour.
    int bx = tx + font->StringWidth(u"THE QUICK ");
    EXPECT_EQ(picture.at(bx + 1, glyphTop), 0xFF4040FFu) << "BROWN in red";
    // ^oldclr^ goes back to white for the space after BROWN and the next line.
    EXPECT_EQ(picture.brightest(box.x, glyphTop + 20, box.x + box.width, glyphTop + 34, 8), 0xFFu)
        << "line 2 has white again (full green)";
    // Nothing is drawn left of the centred line or below the last wrapped line.
    EXPECT_TRUE(picture.blankRect(0, 0, tx, glyphTop + 14));
    EXPECT_TRUE(picture.blankRect(0, glyphTop + 54, kWidth, 100));
    // The face paragraph is right-aligned in 10..310: its one line ends at 310, so the last
    // column of its last glyph (S, pattern 01111 ending in a lit pixel) is at 307 or 308.
    EXPECT_EQ(picture.brightest(300, 102, 310, 116, 0), 0xFFu) << "text reaches the box's right edge";
    EXPECT_TRUE(picture.blankRect(310, 100, kWidth, kHeight)) << "and not past it";
}

TEST_F(TextGoldenTest, OutlineFontParagraphJustifiedWithAColourEscape)
{
    font = std::make_unique<ZuvoFont>(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(font->SetSize(11));
    KTextFace* face = font->GetFace();
    ASSERT_NE(face, nullptr);
    graphics->SetFont(font.get());
    graphics->SetColor(kWhite);
    graphics->SetColorEscapes(true);
    int height = graphics->DrawWrappedEscapedText(
        Rect{8, 4, 300, 0}, u"Outline text ^FF4040^in red^oldclr^, then white again.", -1, -1, true);
    // Justified by the face: every line but the last fills 8..308 exactly.
    const char16_t* paragraph = u"Pack my box with five dozen liquor jugs, and the quick brown fox jumps over it.";
    face->drawMultiline(paragraph, 8, 308, 40, kTextStyleJustified, 0, -1);
    Picture picture = readBack();
    expectGolden("text_outline_paragraph", picture);

    int lineHeight = face->getLineHeight();
    // One line: the result counts the lines' spacing after the first plus the descent, and an outline
    // font has no description metrics.
    EXPECT_EQ(height, 0);
    // The escape's colour: within "in red" the red channel reaches full coverage while green stays low.
    int redStart = 8 + font->StringWidth(u"Outline text ");
    int redEnd = redStart + font->StringWidth(u"in red");
    EXPECT_GE(picture.brightest(redStart, 4, redEnd, 4 + lineHeight, 0), 0xF0u);
    EXPECT_LE(picture.brightest(redStart, 4, redEnd, 4 + lineHeight, 8), 0x50u);
    // Before and after it the text is white: green as bright as red.
    EXPECT_GE(picture.brightest(8, 4, redStart - 4, 4 + lineHeight, 8), 0xF0u);
    EXPECT_GE(picture.brightest(redEnd + 8, 4, 300, 4 + lineHeight, 8), 0xF0u);
    // Justified: the first line's last glyph ends at the box's right edge (308), give or take the
    // glyph's side bearing; the last line does not reach it.
    EXPECT_GE(picture.brightest(302, 40, 308, 40 + lineHeight, 8), 0xA0u) << "line 1 reaches 308";
    EXPECT_TRUE(picture.blankRect(310, 40, kWidth, kHeight)) << "and nothing passes it";
    int lines = face->getMultilineHeight(paragraph, 8, 308, 40, kTextStyleJustified, 0, -1) / lineHeight;
    int lastTop = 40 + (lines - 1) * lineHeight;
    int lastWidth = static_cast<int>(face->getStringWidth(u"and the quick brown fox jumps over it.", 0, 1, -1));
    ASSERT_LT(8 + lastWidth, 300);
    EXPECT_TRUE(picture.blankRect(8 + lastWidth + 2, lastTop, kWidth, lastTop + lineHeight))
        << "the last line keeps its own width";
    EXPECT_GE(picture.brightest(8 + lastWidth - 6, lastTop, 8 + lastWidth, lastTop + lineHeight, 8), 0xA0u)
        << "and ends where its width says";
}

} // namespace
