// The OpenGL window's frame survives the flip: drawing goes into a retained back buffer that the flip
// copies to the window, so a frame starts from the pixels of the one before. Read-backs, render
// targets and display switches all go through that buffer.

#include "platform/win32/Wgl.h"
#include "render/gl/GLSpriteBatch.h"
#include "render/gl/KGraphicGL.h"
#include "tests/render/GLDrawingTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowPicture.h"

#include <GL/gl.h>

namespace {

using namespace drawingscenes;

class RetainedFrameTest : public gltest::GLDrawingTest {
protected:
    // The game area as the window shows it on the display (the X server's copy of it), which only
    // the flip's copy to the window fills.
    testsupport::Frame shownFrame()
    {
        const testsupport::WindowPicture shot =
            testsupport::WindowPicture::TakeNamed("Picture test", (dir.path() / "shown.xwd").string());
        testsupport::Frame shown;
        shown.width = window->getViewWidth();
        shown.height = window->getViewHeight();
        const int left = window->getAreaX();
        const int top = window->getDisplayHeight() - window->getAreaY() - shown.height;
        if (shot.width() < left + shown.width || shot.height() < top + shown.height)
            return testsupport::Frame();
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const testsupport::Rgb c = shot.at(left + x, top + y);
                shown.pixels.push_back(KImage::pixel(c.r, c.g, c.b, 255));
            }
        return shown;
    }

    testsupport::TempDir dir;

    // The frame's quadrant picture, drawn at (100, 60) over grey.
    void drawFirstFrame(KGraphicGL& quadrants)
    {
        clear(kGrey, kGrey, kGrey);
        quadrants.blitRect(0, 0, 32, 32, 100, 60, false, false);
        GLSpriteBatch::flush();
    }
};

TEST_F(RetainedFrameTest, TheNextFrameStartsFromTheFlippedOneWhichTheWindowShows)
{
    ASSERT_TRUE(window->retainsFrame());
    const uint32_t generation = window->retainedFrameGeneration();
    EXPECT_NE(generation, 0u);
    auto quadrants = picture(Quadrants(32), 32, 32);
    drawFirstFrame(*quadrants);
    const testsupport::Frame drawn = frame();
    EXPECT_TRUE(PixelsAre(drawn, {{100, 60, kRed}, {131, 60, kGreen}, {100, 91, kBlue}, {131, 91, kWhite},
                                  {99, 60, Rgb(64, 64, 64)}, {10, 10, Rgb(64, 64, 64)}}))
        << "a read-back in the middle of a frame reads what was drawn";

    window->flipBackBuffer(false);
    EXPECT_EQ(frame().pixels, drawn.pixels) << "the next frame starts from the flipped one";
    EXPECT_EQ(shownFrame().pixels, drawn.pixels) << "the flip copied the frame to the window";
    EXPECT_EQ(window->retainedFrameGeneration(), generation);

    // A frame that redraws a part only keeps the rest of the one before.
    quadrants->blitRect(0, 0, 16, 16, 10, 10, false, false);
    window->flipBackBuffer(false);
    EXPECT_TRUE(PixelsAre(shownFrame(), {{10, 10, kRed}, {25, 25, kRed}, {26, 26, Rgb(64, 64, 64)},
                                         {100, 60, kRed}, {131, 91, kWhite}}));
    uint32_t front = 0;
    EXPECT_TRUE(window->readDisplayPixels(0, 0, 1, 1, true, &front));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "reads name buffers that are there";
}

// A target drawn in the middle of a frame returns drawing to the retained frame, not to the window's
// own back buffer.
TEST_F(RetainedFrameTest, ATargetDrawnIntoLeavesTheRetainedFrameAsItWas)
{
    auto quadrants = picture(Quadrants(32), 32, 32);
    drawFirstFrame(*quadrants);
    window->flipBackBuffer(false);
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(16, 16, true, true, false));
    target.beginRenderToTarget();
    quadrants->fillRect(0, 0, 16, 16, 0.0f, 0.0f, 1.0f, 1.0f);
    target.endRenderToTarget();
    target.blitRect(0, 0, 16, 16, 10, 10, false, false);
    window->flipBackBuffer(false);
    EXPECT_TRUE(PixelsAre(shownFrame(), {{10, 10, kBlue}, {25, 25, kBlue}, {26, 26, Rgb(64, 64, 64)},
                                         {100, 60, kRed}, {131, 91, kWhite}}));
}

// A display switch resizes the retained frame and says so with a new generation; so does a window
// made anew. Each next frame is drawn whole at the new size.
TEST_F(RetainedFrameTest, ADisplaySwitchOrANewWindowMakesTheFrameAnew)
{
    window->setAspectCorrection(true);
    const uint32_t windowed = window->retainedFrameGeneration();
    ASSERT_TRUE(window->toggleFullScreen(true));
    const uint32_t fullScreen = window->retainedFrameGeneration();
    EXPECT_NE(fullScreen, windowed);
    EXPECT_NE(fullScreen, 0u);
    clear(0.0f, 1.0f, 0.0f);
    window->flipBackBuffer(false);
    // The middle of the full-screen game area lies far outside a frame of the windowed size.
    for (const testsupport::Frame& whole : {frame(), shownFrame()}) {
        ASSERT_EQ(whole.width, window->getViewWidth());
        EXPECT_EQ(whole.at(whole.width / 2, whole.height / 2), kGreen);
    }

    ASSERT_TRUE(window->toggleFullScreen(false));
    const uint32_t windowedAgain = window->retainedFrameGeneration();
    EXPECT_NE(windowedAgain, fullScreen);
    EXPECT_NE(windowedAgain, windowed);
    auto quadrants = picture(Quadrants(32), 32, 32);
    drawFirstFrame(*quadrants);
    window->flipBackBuffer(false);
    EXPECT_TRUE(PixelsAre(shownFrame(), {{100, 60, kRed}, {131, 91, kWhite}, {159, 119, Rgb(64, 64, 64)}}));

    scenes.reopen(kWidth, kHeight);
    EXPECT_NE(window->retainedFrameGeneration(), windowedAgain) << "a new context's frame is a new one";
}

} // namespace
