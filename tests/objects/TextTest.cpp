// Text objects measured with the bitmap test font: sizes through the camera, shrink-to-fit, shades,
// snapping, and the multi-line box.

#include "gfx/ZuvoFont.h"
#include "objects/Text.h"
#include "objects/TextML.h"
#include "tests/app/FakeWindow.h"
#include "tests/scene/SceneTestSupport.h"

#include <cmath>
#include <utility>


using scenetest::SceneFixture;
using Zuvo::Text;
using Zuvo::TextML;

namespace {

// The scene's default font is the bitmap font of the drawing tests: every letter advances 12
// pixels, a space 8.
class TextTest : public SceneFixture {
protected:
    TextTest() : font(scene->GetDefaultFont()) { fontHeight = font->GetHeight(); }

    template <class T = Text>
    T* MakeText(const std::u16string& content, float textWidth = 200.0f)
    {
        auto* t = new T(scene.get());
        EXPECT_EQ(t->font, font);
        t->Place(0, 500, 300, textWidth, 40);
        t->AddToScene(0);
        scene->FlushQueues();
        t->SetText(content);
        return t;
    }

    Zuvo::ZuvoFont* font;
    int fontHeight = 0;
};

TEST_F(TextTest, TheTextIsMeasuredInFontPixelsWithItsKerning)
{
    ASSERT_GT(fontHeight, 0);
    Text* t = MakeText(u"AB A");
    EXPECT_EQ(t->textWidth, 12 + 12 + 8 + 12);
    t->SetKerning(2);
    EXPECT_EQ(t->textWidth, 44 + 4 * 2);
    EXPECT_EQ(t->typeName, u"Text");
    EXPECT_EQ(t->GetText(), u"AB A");
}

TEST_F(TextTest, SizesAreSceneUnitsScaledByTheObjectsCamera)
{
    Text* t = MakeText(u"A");
    scene->SetSceneReferenceSize(2048, 1536);
    t->SetFontSize(36);
    EXPECT_EQ(t->sizeY, 36.0f);
    EXPECT_EQ(t->baseSize, 36.0f);
    EXPECT_EQ(t->screenSizeY, 18.0f);
    EXPECT_FLOAT_EQ(t->scale, 18.0f / static_cast<float>(fontHeight));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TextTest, SettingTheSizeBeforeTheTextIsInRenderWarnsAndAppliesIt)
{
    Text t(scene.get());
    t.SetFontSize(10);
    EXPECT_EQ(t.sizeY, 10.0f);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Warning: Text::SetFont or Text::SetFontSize called before add to render"}));
}

TEST_F(TextTest, FontsComeByResourceIdAndAMissingOneFallsBackToTheDefault)
{
    Text* t = MakeText(u"A");
    t->SetFont(u"FONT_DEFAULT", -1);
    EXPECT_EQ(t->fontId, u"FONT_DEFAULT");
    EXPECT_EQ(t->sizeY, static_cast<float>(fontHeight)); // the font's own pixel height
    t->SetFont(u"FONT_MISSING", 10);
    EXPECT_EQ(t->font, font);
    EXPECT_EQ(t->fontId, u"FONT_MISSING");
    EXPECT_EQ(t->sizeY, 10.0f);
    t->SetUnderlayFont(u"FONT_GONE");
    EXPECT_EQ(t->underlayFont, nullptr);
    EXPECT_EQ(t->underlayFontId, u"FONT_GONE");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: font [FONT_MISSING] not exists",
                                                 "Error: font [FONT_GONE] not exists"}));
    t->SetUnderlayFont(u"FONT_DEFAULT");
    EXPECT_EQ(t->underlayFont, font);
}

TEST_F(TextTest, TextsComeFromTheStringTableByKey)
{
    Text* t = MakeText(u"");
    t->SetTextByKey(u"TT_HELLO");
    EXPECT_EQ(t->GetText(), u"HELLO");
    EXPECT_EQ(t->textKey, u"TT_HELLO");
    EXPECT_EQ(t->textWidth, 5 * 12);
}

TEST_F(TextTest, ShrinkToFitFindsTheLargestHalfStepThatFitsButNotBelowTwo)
{
    // Ten letters are 120 pixels: at size s they are 120 s / height scene units wide.
    Text* t = MakeText(u"ABCDEFGHIJ", 60.0f);
    t->SetFontSize(static_cast<float>(fontHeight));
    t->ShrinkToFit();
    EXPECT_EQ(t->sizeY, static_cast<float>(fontHeight) / 2.0f);
    EXPECT_EQ(t->baseSize, static_cast<float>(fontHeight)); // the size set from outside stays
    t->SetSize(1.0f, 40.0f);
    t->ShrinkToFit();
    EXPECT_EQ(t->sizeY, 2.0f);
    t->SetSize(1000.0f, 40.0f);
    t->ShrinkToFit();
    EXPECT_EQ(t->sizeY, static_cast<float>(fontHeight));
}

TEST_F(TextTest, ShadeScalesTheUnderlayAndOneRestoresIt)
{
    Text* t = MakeText(u"A");
    t->baseUnderlayColor = t->underlayColor = {200, 101, 50, 180};
    t->SetShade(0.5f);
    EXPECT_EQ(t->underlayColor, (Zuvo::Color{100, 50, 25, 180}));
    t->SetShade(1.0f);
    EXPECT_EQ(t->underlayColor, (Zuvo::Color{200, 101, 50, 180}));
}

TEST_F(TextTest, ATextSnapsOnlyWhileItStandsStillAndSnappingIsOn)
{
    Text* t = MakeText(u"A");
    EXPECT_TRUE(t->still);
    t->UpdateEffects(1);
    EXPECT_FALSE(t->still); // it came from (0, 0)
    t->UpdateEffects(1);
    EXPECT_TRUE(t->still);
    t->SetPos(501.5f, 300);
    t->UpdateEffects(1);
    EXPECT_FALSE(t->still);

    Text::SetPixelSnapping(false);
    Text* loose = MakeText(u"A");
    Text::SetPixelSnapping(true);
    EXPECT_TRUE(loose->noSnap);
    EXPECT_FALSE(loose->still);
    loose->UpdateEffects(1);
    loose->UpdateEffects(1);
    EXPECT_FALSE(loose->still);
}

// Where the text transform puts the text: on whole pixels while the text stands still, at its
// exact place while it moves.
TEST_F(TextTest, AStillTextIsDrawnOnWholePixelsAndAMovingOneWhereItIs)
{
    auto& window = static_cast<apptest::FakeWindow&>(*app.GetWindow());
    Text* t = MakeText(u"A");
    t->SetPos(500.5f, 300.25f);
    t->UpdateEffects(1);
    t->UpdateBounds();
    ASSERT_FALSE(t->still);
    ASSERT_NE(t->screenX, std::trunc(t->screenX));
    ASSERT_NE(t->screenY, std::trunc(t->screenY));
    // The text transform is the last matrix the window is handed; the back ends take it with y
    // negated, so the place is its last row's (x, -y).
    const auto drawnAt = [&] {
        const int before = window.worldMatrixCount;
        t->Draw(&graphics);
        EXPECT_GT(window.worldMatrixCount, before);
        return std::pair{window.worldMatrix[12], -window.worldMatrix[13]};
    };
    EXPECT_EQ(drawnAt(), (std::pair{t->screenX, t->screenY}));
    t->UpdateEffects(1);
    ASSERT_TRUE(t->still);
    EXPECT_EQ(drawnAt(), (std::pair{std::trunc(t->screenX), std::trunc(t->screenY)}));
}

TEST_F(TextTest, AMultiLineTextBreaksToTheBoxAndReportsItsSize)
{
    TextML* t = MakeText<TextML>(u"AB AB AB AB", 100.0f);
    t->SetFontSize(static_cast<float>(fontHeight)); // one scene unit a font pixel
    EXPECT_EQ(t->typeName, u"TextML");
    const float lineHeight = static_cast<float>(font->GetLineAdvance());
    // A 100-unit box holds "AB AB AB" (88 pixels) but not all four words (120): two lines.
    const float height = t->GetTextHeight();
    EXPECT_GE(height, 2 * lineHeight);
    EXPECT_LE(t->GetTextWidth(), 100.0f);
    t->SetSize(400.0f, 40.0f);
    EXPECT_LT(t->GetTextHeight(), height);
    t->lineSpacing = 2.0f;
    EXPECT_GT(t->GetTextHeight(), height / 2);
}

} // namespace
