// Drawing into a render target whose texture is larger than the target. On all three back ends a
// clip cuts where it is set, and turning it off (as every frame's world view does) returns drawing
// to the whole target at its own size, not to a rectangle of the window's game area. On OpenGL a
// target open while the display switches stays open, and drawing goes on into it.

#include "tests/render/D3DTestBackends.h"
#include "tests/render/GLDrawingTest.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace drawingscenes;

// A 100 x 40 target (a 128 x 64 texture) filled red, then green through the clip (10, 5)-(30, 25),
// then, after the world view turned the clip off, blue over (60, 30)-(100, 40); drawn at (10, 10)
// on grey.
void ClipInsideATarget(SceneBackend& backend)
{
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    auto painter = backend.picture(quadrantPixels, 32, 32);
    const std::unique_ptr<KGraphicBase> target = backend.newPicture();
    ASSERT_TRUE(target->makeRenderTarget(100, 40, true, true, false));
    ASSERT_EQ(target->getTextureWidth(), 128);
    ASSERT_EQ(target->getTextureHeight(), 64);
    backend.clear(kGrey, kGrey, kGrey);
    target->beginRenderToTarget();
    painter->fillRect(0, 0, 100, 40, 1.0f, 0.0f, 0.0f, 1.0f);
    backend.window().setClipRect(true, 10, 5, 30, 25, false);
    painter->fillRect(0, 0, 100, 40, 0.0f, 1.0f, 0.0f, 1.0f);
    backend.window().setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
    painter->fillRect(60, 30, 100, 40, 0.0f, 0.0f, 1.0f, 1.0f);
    target->endRenderToTarget();
    target->blitRect(0, 0, 100, 40, 10, 10, false, false);

    EXPECT_TRUE(PixelsAre(backend.frame(),
        {
            {20, 15, kGreen},
            {39, 34, kGreen},
            {19, 15, kRed},
            {20, 14, kRed},
            {40, 25, kRed},
            {25, 35, kRed},
            {70, 40, kBlue},
            {109, 49, kBlue},
            {69, 39, kRed},
            {10, 49, kRed},
            {110, 20, Rgb(64, 64, 64)},
            {50, 50, Rgb(64, 64, 64)},
        }));
}

class RenderTargetGLTest : public gltest::GLDrawingTest {};

TEST_F(RenderTargetGLTest, ClipsInsideATargetLandWhereTheyAreSet)
{
    ClipInsideATarget(scenes);
}

// A target opened in a letterboxed full screen gets red, stays open while the window switches to
// windowed mode, then gets blue over (60, 30)-(100, 40) and is drawn at (10, 10) on grey.
TEST_F(RenderTargetGLTest, ATargetOpenWhileTheDisplaySwitchesIsDrawnIntoAfterwards)
{
    window.reset();
    window = std::make_unique<KWindowGL>(true);
    window->setAspectCorrection(true);
    ASSERT_TRUE(window->createGameWindow(kWidth, kHeight, -1, false, "Picture test"));
    window->setMaxFrameRate(-1);
    ASSERT_TRUE(window->isAspectCorrected());
    const std::vector<uint32_t> quadrantPixels = Quadrants(32);
    auto painter = picture(quadrantPixels, 32, 32);
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(100, 40, true, true, false));
    target.beginRenderToTarget();
    painter->fillRect(0, 0, 100, 40, 1.0f, 0.0f, 0.0f, 1.0f);
    testsupport::LogCapture log;
    ASSERT_TRUE(window->toggleFullScreen(false));
    EXPECT_TRUE(window->isRenderingToTarget());
    painter->fillRect(60, 30, 100, 40, 0.0f, 0.0f, 1.0f, 1.0f);
    target.endRenderToTarget();
    EXPECT_FALSE(window->isRenderingToTarget());
    clear(kGrey, kGrey, kGrey);
    target.blitRect(0, 0, 100, 40, 10, 10, false, false);

    EXPECT_TRUE(PixelsAre(frame(),
        {
            {10, 10, kRed},
            {69, 49, kRed},
            {70, 40, kBlue},
            {109, 49, kBlue},
            {110, 49, Rgb(64, 64, 64)},
            {10, 50, Rgb(64, 64, 64)},
        }));
    for (const std::string& text : log.texts())
        EXPECT_EQ(text.find("missing endRenderToTarget"), std::string::npos) << text;
}

template <class Backend>
class RenderTargetD3DTest : public d3dtest::D3DTest<Backend> {
protected:
    void SetUp() override
    {
        d3dtest::D3DTest<Backend>::SetUp();
        this->scenes.reopen(this->kWidth, this->kHeight);
    }
};

TYPED_TEST_SUITE(RenderTargetD3DTest, d3dtest::Backends, d3dtest::BackendNames);

TYPED_TEST(RenderTargetD3DTest, ClipsInsideATargetLandWhereTheyAreSet)
{
    ClipInsideATarget(this->scenes);
}

} // namespace
