#include "gfx/Graphics.h"

#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoFont.h"
#include "gfx/text/KText.h"
#include "platform/PathResolver.h"
#include "tests/gfx/DrawingApp.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/gfx/TextTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Zuvo;
using texttest::BatchEvent;

namespace {

// A bitmap font whose glyph rectangles start at their character's code, so that a drawn quad tells
// which character it shows. Capitals and ^ advance 12, the space 8; after the first character of
// a string each glyph moves 1 to the right (its lead offset), and every glyph drops 2.
constexpr int kAdvance = 12;
constexpr int kSpace = 8;
constexpr int kLead = 1;

std::string description()
{
    std::string xml = R"(<DovuvFont ascent="12" descent="2" height="18"><ImagePlanes><Plane id="0" path="page.png"/>)"
                      R"(</ImagePlanes><FontTable>)";
    for (char c : std::string(" ABCDEFGHIJKLMNOPQRSTUVWXYZ^")) {
        int advance = c == ' ' ? kSpace : kAdvance;
        xml += "<Char code=\"" + std::string(1, c) + "\" sx1=\"" + std::to_string(int(c)) + "\" sx2=\"" +
               std::to_string(int(c) + 9) + "\" sy2=\"13\" advance=\"" + std::to_string(advance) +
               "\" x_offset=\"1\" y_offset=\"2\"/>";
    }
    return xml + "</FontTable></DovuvFont>";
}

class TextApp : public gfxtest::DrawingApp {
public:
    using DrawingApp::DrawingApp;
    void makeImageCache() { imageManager_ = new ImageManager(); }
};

struct Drawn {
    char16_t c;
    float x;
    float y;

    friend bool operator==(const Drawn&, const Drawn&) = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d)
{
    return out << "'" << static_cast<char>(d.c) << "'@" << d.x << "," << d.y;
}

class GraphicsTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        KResource::setFileSystemArchive(new KResourceArchiveDirect);
        KText::setGlyphMetrics(true);
        KText::setDefaultEncoding(EncodingWide);
        app.makeImageCache();
        std::filesystem::copy_file(testsupport::TestDataDir() + "/fonts/pixel_0.png", dir.path() / "page.png");
        font = std::make_unique<ZuvoFont>(platform::WideFromPath(dir.write("font.xml", description()).string()));
        ASSERT_NE(font->GetFace(), nullptr);
        graphics = std::make_unique<Graphics>();
        graphics->SetFont(font.get());
        graphics->SetColor(kStart);
        renderer.take();
    }
    void TearDown() override
    {
        graphics.reset();
        font.reset();
        KText::setGlyphMetrics(false);
        KText::setDefaultEncoding(Encoding8Bit);
    }

    std::vector<Drawn> drawn() const
    {
        std::vector<Drawn> out;
        for (const BatchEvent& quad : batch->quads())
            out.push_back({static_cast<char16_t>(quad.sx1), quad.dx, quad.dy});
        return out;
    }
    std::u16string drawnText() const
    {
        std::u16string text;
        for (const Drawn& d : drawn())
            text += d.c;
        return text;
    }
    // The colours the glyph page was given, "r g b a" over 255, from each text drawing on.
    std::vector<std::string> pageColours() const
    {
        std::string prefix =
            dynamic_cast<gfxtest::RecordingPicture*>(font->GetPageImage(0)->GetTexture())->name() + ".setTextureColor ";
        std::vector<std::string> colours;
        for (const std::string& line : renderer.journal)
            if (line.rfind(prefix, 0) == 0)
                colours.push_back(line.substr(prefix.size()));
        return colours;
    }
    static std::string colour(int r, int g, int b, int a)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%g %g %g %g", r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
        return text;
    }

    static constexpr Color kStart{10, 20, 30, 200};
    gfxtest::RecordingRenderer renderer;
    TextApp app{renderer.journal};
    testsupport::TempDir dir;
    texttest::ScopedRecordingBatch batch;
    std::unique_ptr<ZuvoFont> font;
    std::unique_ptr<Graphics> graphics;
};

TEST_F(GraphicsTextTest, ColourEscapesChangeTheColourBetweenPieces)
{
    graphics->SetColorEscapes(true);
    int width = graphics->WriteEscapedText(u"AB^FF0000^CD", 5, 7, -1, -1, true, 0, -1, -1);
    constexpr int pieceWidth = kAdvance + kAdvance + kLead; // each piece is a string of its own
    EXPECT_EQ(width, 2 * pieceWidth);
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{u'A', 5, 9},
                                           {u'B', 5 + kAdvance + kLead, 9},
                                           {u'C', 5 + pieceWidth, 9},
                                           {u'D', 5 + pieceWidth + kAdvance + kLead, 9}}));
    EXPECT_EQ(pageColours(), (std::vector<std::string>{colour(10, 20, 30, 200), colour(255, 0, 0, 200)}))
        << "red with the colour's own alpha";
    EXPECT_EQ(graphics->GetColor(), (Color{255, 0, 0, 200})) << "the escape's colour stays after the call";

    // Measuring only: the same width, nothing drawn, the colour untouched.
    batch->events.clear();
    graphics->SetColor(kStart);
    EXPECT_EQ(graphics->WriteEscapedText(u"AB^FF0000^CD", 0, 0, -1, -1, false, 0, -1, -1), 2 * pieceWidth);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(graphics->GetColor(), kStart);
}

TEST_F(GraphicsTextTest, DoubledCaretsShortEscapesAndOldColour)
{
    struct Case {
        const char16_t* text;
        bool escapes;
        const char16_t* drawn;
    } cases[] =
        {
            {u"A^^B", true, u"A^B"},    {u"A^^B", false, u"A^^B"},
            {u"AB^FF00", true, u"AB"}, // too short for an escape: the text ends there
            {u"AB^", true, u"AB"},      {u"^oldclr^X", true, u"X"},
            {u"^zzzzzz^X", true, u"X"}, {u"AB^FF0000^", true, u"AB"},
        };
    for (const Case& c : cases) {
        batch->events.clear();
        graphics->SetColorEscapes(c.escapes);
        graphics->WriteEscapedText(c.text, 0, 0, -1, -1, true, 0, -1, -1);
        EXPECT_EQ(drawnText(), c.drawn) << std::string(c.text, c.text + std::u16string(c.text).size()).size();
    }

    // ^oldclr^ goes back to the colour the call began with; o and five other letters give black.
    graphics->SetColorEscapes(true);
    graphics->SetColor(Color{0, 0, 255, 128});
    renderer.take();
    graphics->WriteEscapedText(u"^00FF00^A^oldclr^B^oxxxxx^C", 0, 0, -1, -1, true, 0, -1, -1);
    EXPECT_EQ(pageColours(),
              (std::vector<std::string>{colour(0, 255, 0, 128), colour(0, 0, 255, 128), colour(0, 0, 0, 128)}));
    // A given previous colour wins over the starting one.
    graphics->SetColor(kStart);
    renderer.take();
    graphics->WriteEscapedText(u"^oldclr^B", 0, 0, -1, -1, true, 0, -1, 0x00804020);
    EXPECT_EQ(pageColours(), (std::vector<std::string>{colour(0x80, 0x40, 0x20, 200)}));
}

TEST_F(GraphicsTextTest, DrawEscapedStringTurnsEscapesOnForTheCallOnly)
{
    graphics->SetColorEscapes(false);
    int width = graphics->DrawEscapedString(u"A^FF0000^B", 0, 0, -1);
    EXPECT_EQ(drawnText(), u"AB");
    EXPECT_EQ(width, 2 * kAdvance);
    EXPECT_FALSE(graphics->GetColorEscapes());
}

TEST_F(GraphicsTextTest, CentredAndRightAlignedLines)
{
    // "ABC" is 12 + 13 + 13 = 38 wide; in 100 it starts at 31 centred, 62 right-aligned.
    graphics->WriteEscapedText(u"ABC", 10, 0, 100, 0, true, 0, -1, -1);
    EXPECT_FLOAT_EQ(drawn().front().x, 10 + 31);
    batch->events.clear();
    graphics->WriteEscapedText(u"ABC", 10, 0, 100, 1, true, 0, -1, -1);
    EXPECT_FLOAT_EQ(drawn().front().x, 10 + 62);
    batch->events.clear();
    graphics->WriteEscapedText(u"XABCX", 10, 0, 100, 2, true, 1, 3, -1);
    EXPECT_EQ(drawnText(), u"ABC") << "from the first character given, for the length given";
    EXPECT_FLOAT_EQ(drawn().front().x, 10);
}

TEST_F(GraphicsTextTest, WrappedTextBreaksAtSpacesAndLineFeedsAndSplitsLongWords)
{
    // Line spacing 20; the first line's top is at the ascent less the line gap: 14 - 2.
    const Rect box{0, 0, 50, 0};
    struct Case {
        const char16_t* text;
        std::vector<Drawn> drawn;
        int height;
    } cases[] = {
        // ONE fits (38), ONE TWO does not: TWO starts the second line, without the space.
        {u"ONE TWO",
         {{u'O', 0, 14}, {u'N', 13, 14}, {u'E', 26, 14}, {u'T', 0, 34}, {u'W', 13, 34}, {u'O', 26, 34}},
         2 + 12 + 20},
        // A line feed breaks even when the line would fit; two leave an empty line.
        {u"A\nB", {{u'A', 0, 14}, {u'B', 0, 34}}, 2 + 12 + 20},
        {u"A\n\nB", {{u'A', 0, 14}, {u'B', 0, 54}}, 2 + 12 + 40},
        // A word wider than the box is split, at least one character a line.
        {u"ABCDEFG",
         {{u'A', 0, 14}, {u'B', 13, 14}, {u'C', 26, 14}, {u'D', 39, 14}, {u'E', 0, 34}, {u'F', 13, 34}, {u'G', 26, 34}},
         2 + 12 + 20},
    };
    for (const Case& c : cases) {
        batch->events.clear();
        int height = graphics->DrawWrappedEscapedText(box, c.text, 20, -1, true);
        EXPECT_EQ(drawn(), c.drawn) << std::u16string(c.text).size();
        EXPECT_EQ(height, c.height) << std::u16string(c.text).size();
    }

    // Escapes take no room and the colour is given back at the end.
    graphics->SetColorEscapes(true);
    batch->events.clear();
    graphics->DrawWrappedEscapedText(box, u"^FF0000^ONE ^00FF00^TWO", 20, -1, true);
    EXPECT_EQ(drawnText(), u"ONETWO");
    EXPECT_FLOAT_EQ(drawn()[3].y, 34);
    EXPECT_EQ(graphics->GetColor(), kStart);
}

TEST_F(GraphicsTextTest, WrappedLinesBelowTheClipAreNotDrawn)
{
    graphics->SetClip(0, 0, 640, 30);
    int height = graphics->DrawWrappedEscapedText(Rect{0, 0, 50, 0}, u"ONE TWO SIX TEN", 20, -1, true);
    // Tops 12 and 32 lie above the clip's bottom plus a line (30 + 20), 52 does not. The last line is
    // drawn wherever it lies.
    EXPECT_EQ(drawnText(), u"ONETWOTEN");
    EXPECT_EQ(height, 2 + 12 + 60);
}

TEST_F(GraphicsTextTest, FaceParagraphsKeepTheFacesLineSpacing)
{
    KTextFace* face = font->GetFace();
    face->setLineSpacing(7);
    // The bitmap face's line height is 0, so lines are apart by the line spacing: the ascent here.
    int height = graphics->DrawFaceParagraph(u"AB CD EF", 10, 20, 30, -1, 0, true);
    EXPECT_FLOAT_EQ(face->getLineSpacing(), 7);
    EXPECT_EQ(height, 14 + 28) << "the ascent, plus three lines with two spacings of 14 between them";
    std::vector<Drawn> lines = drawn();
    ASSERT_EQ(lines.size(), 6u);
    // Centred (justification 0): "AB" is 25 wide in 30, at 10 + 2.5, rounded up.
    EXPECT_FLOAT_EQ(lines[0].x, 13);
    EXPECT_FLOAT_EQ(lines[0].y, 22);
    EXPECT_FLOAT_EQ(lines[2].y, 36);
    EXPECT_FLOAT_EQ(lines[4].y, 50);
    EXPECT_EQ(graphics->MeasureFaceParagraph(u"AB CD EF", 30, -1, 0), 42);
    EXPECT_EQ(graphics->MeasureFaceParagraphInRect(u"AB CD EF", Rect{0, 0, 100, 0}, 5, -1), 14) << "one line";
}

TEST_F(GraphicsTextTest, LinesAreDrawnAtTheTranslationInTheContextsColourAndBlendMode)
{
    graphics->TranslateF(0.5f, 100);
    graphics->SetDrawMode(Graphics::kDrawModeAdditive);
    graphics->DrawString(u"AB", 3, 4);
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{u'A', 3.5f, 106}, {u'B', 3.5f + kAdvance + kLead, 106}}));
    EXPECT_EQ(pageColours(), (std::vector<std::string>{colour(10, 20, 30, 200)}));
    bool additive = false;
    for (const std::string& line : renderer.journal)
        additive |= line.find(".setBlendMode 0") != std::string::npos;
    EXPECT_TRUE(additive);
}

TEST_F(GraphicsTextTest, ALineInABoxFitsItsBoxWhole)
{
    // The box is as wide as the text and as high as the ascent plus 10: these glyphs fit whole.
    graphics->Translate(5, 7);
    graphics->DrawStringInBox(u"AB", 0, 0);
    auto quads = batch->quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(drawn(), (std::vector<Drawn>{{u'A', 5, 9}, {u'B', 5 + kAdvance + kLead, 9}}));
    EXPECT_FLOAT_EQ(quads[0].sy2 - quads[0].sy1, 14);
    EXPECT_FLOAT_EQ(quads[1].sx2 - quads[1].sx1, 10);
}

TEST_F(GraphicsTextTest, WithoutAFontNothingIsDrawnAndEveryMeasureIs0)
{
    graphics->SetFont(nullptr);
    graphics->DrawString(u"AB", 0, 0);
    graphics->DrawStringInBox(u"AB", 0, 0);
    EXPECT_EQ(graphics->DrawEscapedString(u"AB", 0, 0, -1), 0);
    EXPECT_EQ(graphics->WriteEscapedText(u"AB", 0, 0, 10, 0, true, 0, -1, -1), 0);
    EXPECT_EQ(graphics->DrawFaceParagraph(u"AB", 0, 0, 10, -1, 0, true), 0);
    EXPECT_EQ(graphics->DrawWrappedEscapedText(Rect{0, 0, 10, 0}, u"AB", -1, 0, true), 0);
    EXPECT_TRUE(batch->events.empty());

    // A font whose description did not load has no face: nothing drawn either.
    ZuvoFont empty;
    graphics->SetFont(&empty);
    graphics->DrawString(u"AB", 0, 0);
    graphics->DrawWrappedEscapedText(Rect{0, 0, 10, 0}, u"AB CD", -1, 0, true);
    EXPECT_TRUE(batch->events.empty());
}

} // namespace
