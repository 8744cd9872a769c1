#include "gfx/FontManager.h"
#include "gfx/ZuvoFont.h"
#include "gfx/ZuvoImage.h"
#include "app/TextTools.h"
#include "platform/MessageBoxService.h"
#include "platform/PathResolver.h"
#include "resources/ResourceManager.h"
#include "resources/ResourceManagerException.h"
#include "tests/gfx/RecordingRenderer.h"
#include "tests/resources/ResourceTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using Zuvo::ResourceManager;

constexpr char kOutlineFont[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kBitmapFonts = std::filesystem::path(testsupport::SourceDir()) / "tests/gfx/data/fonts";

constexpr char kManifest[] = R"(<ResourceManifest>
  <Resources id="fonts">
    <SetDefaults path="fonts" idprefix="FONT_"/>
    <Font id="TITLE" path="outline.ttf" size="24" 16bit />
    <Font id="PIXEL" path="pixel.xml" variant="red"/>
  </Resources>
  <Resources id="missing">
    <Font id="GONE" path="gone.ttf" size="12"/>
  </Resources>
  <Resources id="hostile">
    <Font id="HOSTILE" path="hostile.xml"/>
  </Resources>
  <Resources id="damaged">
    <Font id="CUT" path="cut.xml"/>
    <Font id="CUT_AGAIN" path="cut.xml" variant="again"/>
    <Font id="GARBLED" path="garbled.ttf" size="20"/>
  </Resources>
  <Resources id="lazy">
    <Font id="LATER" path="outline.ttf" variant="later" size="10"/>
    <Font id="MADE" path="!program"/>
  </Resources>
</ResourceManifest>
)";

// The line of the pixel font's glyph "B", where the cut description ends.
int fontLineOfB()
{
    const std::string text = testsupport::ReadFile(kBitmapFonts / "pixel.xml");
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(text.find("<Char code=\"B\"")), '\n'));
}

// A program folder of its own, whose fonts are links to the outline font of the system and the
// bitmap font of the drawing tests.
class FontLoadingTest : public ::testing::Test {
protected:
    static std::filesystem::path makeFolder(const testsupport::TempDir& dir)
    {
        dir.write("manifest.xml", kManifest);
        std::filesystem::create_directories(dir.path() / "fonts");
        std::filesystem::create_symlink(kOutlineFont, dir.path() / "fonts/outline.ttf");
        for (const char* file : {"pixel.xml", "pixel_0.png", "pixel_1.png"})
            std::filesystem::create_symlink(kBitmapFonts / file, dir.path() / "fonts" / file);
        // The pixel font with an advance beyond every width, as a damaged or hostile file gives it.
        std::string hostile = testsupport::ReadFile(kBitmapFonts / "pixel.xml");
        const std::string advance = "code=\"A\" graphic_id=\"0\" sx1=\"9\" sy1=\"1\" sx2=\"18\" sy2=\"14\" advance=\"12\"";
        hostile.replace(hostile.find(advance), advance.size(),
                        "code=\"A\" graphic_id=\"0\" sx1=\"9\" sy1=\"1\" sx2=\"18\" sy2=\"14\" advance=\"2147483647\"");
        dir.write("fonts/hostile.xml", hostile);
        // Cut right after a whole glyph, and an outline font of garbage.
        const std::string pixel = testsupport::ReadFile(kBitmapFonts / "pixel.xml");
        dir.write("fonts/cut.xml", pixel.substr(0, pixel.find("<Char code=\"B\"")));
        dir.write("fonts/garbled.ttf", std::string(2048, '\x5A'));
        return dir.path();
    }

    void SetUp() override
    {
        manager_.SetFontManager(&fonts_);
        ASSERT_TRUE(manager_.ParseResourcesFile(u"manifest.xml")) << error();
    }

    std::string error() { return platform::PathFromWide(manager_.GetErrorText()); }

    testsupport::TempDir dir_;
    resourcetest::FixtureFolder folder_{makeFolder(dir_)};
    gfxtest::RecordingRenderer renderer_;
    Zuvo::FontManager fonts_;
    ResourceManager manager_;
};

TEST_F(FontLoadingTest, OutlineAndBitmapFontsThroughTheCache)
{
    ASSERT_TRUE(manager_.LoadGroup(u"fonts")) << error();
    EXPECT_FALSE(Zuvo::ZuvoImage::IsSixteenBitRequested());
    Zuvo::SharedItemRef<Zuvo::ZuvoFont> title = manager_.GetFontThrow(u"FONT_TITLE");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetSize(), 24) << "an outline font takes the record's size";
    EXPECT_GT(title->GetHeight(), 24);
    Zuvo::SharedItemRef<Zuvo::ZuvoFont> pixel = manager_.GetFontThrow(u"FONT_PIXEL");
    ASSERT_TRUE(pixel);
    EXPECT_EQ(pixel->GetHeight(), 18);
    EXPECT_EQ(fonts_.EntryCount(), 2u);

    manager_.UnloadGroup(u"fonts");
    EXPECT_THROW(manager_.GetFontThrow(u"FONT_TITLE"), Zuvo::ResourceManagerException);
    title.Release();
    pixel.Release();
    fonts_.ReleaseUnused(false);
    EXPECT_EQ(fonts_.EntryCount(), 0u);
}

TEST_F(FontLoadingTest, AnOutlineFontThatDoesNotOpenFails)
{
    EXPECT_FALSE(manager_.LoadGroup(u"missing"));
    EXPECT_EQ(error(), "Failed to load font: fonts/gone.ttf");
    EXPECT_THROW(manager_.GetFontThrow(u"FONT_GONE"), Zuvo::ResourceManagerException);
}

// A font file the game cannot use is no font: each file is told once, by name and what is wrong,
// however many ids ask for it, and the ids give no font (their texts take the default font).
TEST_F(FontLoadingTest, ADamagedFontFileIsToldOnceAndGivesNoFont)
{
    platform::MessageBoxService::clearRecorded();
    EXPECT_FALSE(manager_.LoadGroup(u"damaged"));
    for (const char16_t* id : {u"FONT_CUT", u"FONT_CUT_AGAIN", u"FONT_GARBLED", u"FONT_CUT"})
        EXPECT_FALSE(manager_.GetFont(id)) << Zuvo::NarrowString(id);
    std::vector<std::string> texts;
    for (const platform::RecordedMessageBox& box : platform::MessageBoxService::recorded())
        texts.push_back(box.caption + ": " + box.text);
    const std::string cut = "fonts/cut.xml: cut short at line " + std::to_string(fontLineOfB()) + ", inside 'DovuvFont/FontTable'";
    EXPECT_EQ(texts, (std::vector<std::string>{"Error: " + cut, "Error: fonts/garbled.ttf: is no font the game can read"}));
    EXPECT_EQ(manager_.DescribeFontFailure(u"FONT_CUT_AGAIN"), cut);
    EXPECT_EQ(manager_.DescribeFontFailure(u"FONT_GARBLED"), "fonts/garbled.ttf: is no font the game can read");
    EXPECT_EQ(manager_.DescribeFontFailure(u"FONT_TITLE"), "") << "not loaded yet, nothing wrong";
    EXPECT_EQ(manager_.DescribeFontFailure(u"FONT_NONE"), "");
}

TEST_F(FontLoadingTest, GetFontLoadsOnDemand)
{
    EXPECT_THROW(manager_.GetFontThrow(u"FONT_LATER"), Zuvo::ResourceManagerException);
    Zuvo::SharedItemRef<Zuvo::ZuvoFont> later = manager_.GetFont(u"FONT_LATER");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->GetSize(), 10);
    EXPECT_EQ(manager_.GetFontThrow(u"FONT_LATER").Get(), later.Get());
    EXPECT_FALSE(manager_.GetFont(u"FONT_MADE"));
    EXPECT_FALSE(manager_.GetFont(u"FONT_NONE"));
}

// An advance of 2^31 - 1 once overflowed the conversion of a width to int: metrics beyond any page are
// held at its size, and the file is named in the data-error box.
TEST_F(FontLoadingTest, GlyphMetricsBeyondAnyPageAreHeldAndReported)
{
    platform::MessageBoxService::clearRecorded();
    Zuvo::SharedItemRef<Zuvo::ZuvoFont> hostile = manager_.GetFont(u"FONT_HOSTILE");
    ASSERT_TRUE(hostile);
    EXPECT_EQ(hostile->CharWidth(u'A'), 65536);
    EXPECT_EQ(hostile->StringWidth(std::u16string(40000, u'A')), INT_MAX);
    EXPECT_EQ(hostile->StringWidth(u"AB"), 65536 + 12);
    const auto boxes = platform::MessageBoxService::recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "fonts/hostile.xml: glyph metrics beyond 65536 are held there");
}

} // namespace
