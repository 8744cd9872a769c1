// A test scene drawn by the OpenGL back end under the private X server and compared with a golden
// picture (tests/scene/data/golden/scene_frame.png): sprites plain, mirrored, turned and cropped, a
// cell of the sheet, an animated sprite at a known time, a text, and a fade overlay a quarter of the
// way to black over all of it. The test also names the pixels that must be what they are and why, so
// that a wrong golden picture cannot hide a fault.

#include "gfx/Graphics.h"
#include "objects/AnimSprite.h"
#include "objects/Sprite.h"
#include "objects/Text.h"
#include "scene/ShadowSceneWidget.h"
#include "scene/ZuvoScene.h"
#include "tests/support/GoldenScene.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Zuvo;
using testsupport::PixelNear;
using testsupport::Rgb;

namespace {

// A channel under the overlay: black at alpha 63 leaves 192 of every 255.
constexpr uint32_t Dimmed(uint32_t channel)
{
    return channel * (255 - 63) / 255;
}

class SceneGoldenTest : public testsupport::GoldenSceneFixture {
protected:
    SceneGoldenTest() : GoldenSceneFixture(testsupport::TestDataDir(), testsupport::BuildDir()) {}
    void TearDown() override
    {
        overlay.reset();
        GoldenSceneFixture::TearDown();
    }

    std::unique_ptr<ShadowSceneWidget> overlay;
};

TEST_F(SceneGoldenTest, SpritesAnAnimationATextAndAFadeMakeTheExpectedFrame)
{
    MakeScene();

    // The arrow (32 x 16: left half red, right half white, a black 4 x 4 corner top left) at twice
    // its size: plain, mirrored left-right, and a quarter turn clockwise.
    scene->AddSprite(u"IMAGE_ARROW", 0, 60, 40, 64, 32, 1);
    Sprite* mirrored = scene->AddSprite(u"IMAGE_ARROW", 0, 60, 100, 64, 32, 1);
    mirrored->SetMirror(true, false);
    Sprite* turned = scene->AddSprite(u"IMAGE_ARROW", 0, 160, 60, 64, 32, 1);
    turned->SetRotation(90);
    // Cell 4 of the sheet: cyan.
    scene->AddSprite(u"IMAGE_SHEET", 4, 250, 40, 32, 32, 1);
    // The red cell revealed from the left to half its width.
    Sprite* revealed = scene->AddSprite(u"IMAGE_SHEET", 0, 60, 170, 64, 32, 1);
    revealed->RevealFromLeft(0.5f);
    // Cells 0 to 5 at 10 per second: a quarter second in, cell 2, blue.
    scene->AddAnimSprite(u"ANIM_CYCLE", 250, 100, 32, 32, 1);
    // "HELLO" in the bitmap font at its own size, white, centred in a box 120 wide.
    auto* text = new Text(scene.get());
    text->Place(0, 200, 170, 120, 24);
    text->AddToScene(0);
    text->SetFont(u"FONT_DEFAULT", -1);
    text->SetText(u"HELLO");
    text->alignment = Text::kAlignCentre;
    scene->FlushQueues();
    for (int i = 0; i < 25; ++i)
        scene->Update();
    // A fade out to black of 400 ms, 100 ms in: alpha trunc(100 / 400 x 255) = 63.
    overlay = std::make_unique<ShadowSceneWidget>(ShadowSceneWidget::kFadeOutAndClose, nullptr, nullptr, 400, 0);
    for (int i = 0; i < 10; ++i)
        overlay->UpdateF(1.0f);
    ASSERT_EQ(overlay->OverlayAlpha(), 63);

    scene->Draw(graphics.get());
    overlay->Draw(graphics.get());
    const testsupport::Frame frame = ReadFrame();
    EXPECT_TRUE(golden.matches(frame, "scene_frame"));

    const uint32_t red = Rgb(Dimmed(255), 0, 0);
    const uint32_t white = Rgb(Dimmed(255), Dimmed(255), Dimmed(255));
    const uint32_t black = Rgb(0, 0, 0);
    auto near = [&](int x, int y, uint32_t expected) { return PixelNear(frame, x, y, expected); };
    // The plain arrow covers 28..92 x 24..56: its black corner, red left half and white right half.
    EXPECT_TRUE(near(30, 26, black)) << "the corner square, at twice its size";
    EXPECT_TRUE(near(45, 50, red));
    EXPECT_TRUE(near(80, 40, white));
    EXPECT_TRUE(near(20, 40, black)) << "the cleared background left of it";
    // Mirrored (84..116 high): white on the left, red on the right, the corner at the top right.
    EXPECT_TRUE(near(40, 110, white));
    EXPECT_TRUE(near(75, 110, red));
    EXPECT_TRUE(near(89, 86, black)) << "the mirrored corner";
    // Turned a quarter clockwise about (160, 60): 144..176 x 28..92, the red half on top and the
    // corner at the top right.
    EXPECT_TRUE(near(160, 45, red));
    EXPECT_TRUE(near(160, 80, white));
    EXPECT_TRUE(near(173, 31, black)) << "the turned corner";
    EXPECT_TRUE(near(135, 60, black)) << "nothing left of the turned box";
    // Cell 4 is cyan, the animation shows blue.
    EXPECT_TRUE(near(250, 40, Rgb(0, Dimmed(255), Dimmed(255))));
    EXPECT_TRUE(near(250, 100, Rgb(0, 0, Dimmed(255))));
    // The reveal shows the left half (28..60) of the red cell and nothing of its right half.
    EXPECT_TRUE(near(40, 170, red));
    EXPECT_TRUE(near(75, 170, black));
    // The text: white glyphs centred on x = 200, their tops 9 above the centre line plus the glyphs'
    // drop of 2, 14 pixels high.
    int first = kWidth;
    int last = -1;
    int top = kHeight;
    int bottom = -1;
    for (int y = 140; y < 200; ++y)
        for (int x = 120; x < 280; ++x)
            if ((frame.at(x, y) & 0xFF) > 100) {
                first = std::min(first, x);
                last = std::max(last, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_NEAR((first + last) / 2.0, 200.0, 2.0) << "centred in its box";
    EXPECT_EQ(top, 170 - 9 + 2);
    EXPECT_EQ(bottom, top + 13);
    EXPECT_TRUE(near(first + 1, top + 5, white)) << "the H's left stem";
}

// What is drawn with a clip after the scene is cut by the clip where it stands: the scene leaves the
// drawing context's clip as a scissor box, as it found it, and does not squeeze the next drawing into
// the clip.
TEST_F(SceneGoldenTest, AClippedFillDrawnAfterTheSceneStaysWhereItIs)
{
    MakeScene();
    scene->AddSprite(u"IMAGE_ARROW", 0, 60, 40, 64, 32, 1);
    scene->FlushQueues();
    scene->Draw(graphics.get());

    graphics->SetClip(100, 60, 80, 80);
    graphics->SetColor(Color{0, 255, 0, 255});
    graphics->FillRect(100, 60, 80, 80);
    graphics->ResetClip();
    const testsupport::Frame frame = ReadFrame();
    const uint32_t green = Rgb(0, 255, 0);
    for (const auto& [x, y] : {std::pair{101, 61}, std::pair{178, 61}, std::pair{101, 138}, std::pair{178, 138}})
        EXPECT_EQ(frame.at(x, y), green) << "a corner of the clip at (" << x << ", " << y << ") is "
                                         << testsupport::DescribePixel(frame.at(x, y));
    EXPECT_EQ(frame.at(98, 100), Rgb(0, 0, 0)) << "left of the clip";
    EXPECT_EQ(frame.at(182, 100), Rgb(0, 0, 0)) << "right of the clip";
}

} // namespace
