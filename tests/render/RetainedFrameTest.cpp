// The OpenGL window's frame survives the flip: drawing goes into a retained back buffer that the flip
// copies to the window, so a frame starts from the pixels of the one before. Read-backs, render
// targets and display switches all go through that buffer.

#include "platform/win32/Wgl.h"
#include "render/gl/GLDeferredFrame.h"
#include "render/gl/GLExtensions.h"
#include "render/gl/GLSpriteBatch.h"
#include "render/gl/KGraphicGL.h"
#include "tests/render/GLDrawingTest.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowPaint.h"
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
        const int left = areaLeft();
        const int top = areaTop();
        if (shot.width() < left + shown.width || shot.height() < top + shown.height)
            return testsupport::Frame();
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const testsupport::Rgb c = shot.at(left + x, top + y);
                shown.pixels.push_back(KImage::pixel(c.r, c.g, c.b, 255));
            }
        return shown;
    }

    // The game area as the retained frame holds it, read straight from its framebuffer object: a
    // read through the window would send the next frame out whole.
    testsupport::Frame retainedFrame()
    {
        testsupport::Frame held;
        held.width = window->getViewWidth();
        held.height = window->getViewHeight();
        std::vector<uint8_t> rows(static_cast<size_t>(held.width) * held.height * 4);
        GLint previous = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
        GLExtensions::instance().bindFramebuffer(
            GL_READ_FRAMEBUFFER, platform::win32::GetRetainedFramebuffer(platform::win32::wglGetCurrentDC()));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(window->getAreaX(), window->getAreaY(), held.width, held.height, GL_RGBA, GL_UNSIGNED_BYTE,
                     rows.data());
        GLExtensions::instance().bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
        for (int y = held.height - 1; y >= 0; --y)
            for (int x = 0; x < held.width; ++x) {
                const uint8_t* p = rows.data() + (static_cast<size_t>(y) * held.width + x) * 4;
                held.pixels.push_back(KImage::pixel(p[0], p[1], p[2], 255));
            }
        return held;
    }

    // Where the game area lies in the window, rows counted from the top.
    int areaLeft() { return window->getAreaX(); }
    int areaTop() { return window->getDisplayHeight() - window->getAreaY() - window->getViewHeight(); }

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

// A frame drawn in part brings only its boxes to the window, over several frames: a mark painted on
// the window far from every change stays, and everywhere else the window shows the frame, as a
// present of the whole frame would have.
TEST_F(RetainedFrameTest, AFrameDrawnInPartBringsOnlyItsBoxesToTheWindow)
{
    auto quadrants = picture(Quadrants(32), 32, 32);
    const auto drawWithSquareAt = [&](int x, int y) {
        drawFirstFrame(*quadrants);
        quadrants->blitRect(0, 0, 16, 16, static_cast<float>(x), static_cast<float>(y), false, false);
    };
    // The picture's texels go up with its first draw, so the frame after that sees it as changed
    // all over: two frames settle it.
    for (int settling = 0; settling < 2; ++settling) {
        drawWithSquareAt(10, 10);
        window->flipBackBuffer(false);
    }
    const testsupport::FrameRect mark{136, 100, 24, 20};
    const testsupport::Rgb markColour{0, 200, 100};
    // Where the square goes each frame: the same place twice makes a frame like the last one.
    const struct {
        int x;
        int y;
    } moves[] = {{10, 10}, {40, 20}, {40, 20}, {64, 40}, {0, 0}, {70, 2}};
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << "square at " << move.x << ", " << move.y);
        ASSERT_TRUE(testsupport::PaintWindowNamed("Picture test", areaLeft() + mark.x, areaTop() + mark.y, mark.width,
                                                  mark.height, markColour));
        drawWithSquareAt(move.x, move.y);
        window->flipBackBuffer(false);
        ASSERT_FALSE(GLDeferredFrame::lastFrame().whole);
        testsupport::Frame expected = retainedFrame();
        for (int y = mark.y; y < mark.y + mark.height; ++y)
            for (int x = mark.x; x < mark.x + mark.width; ++x)
                expected.pixels[static_cast<size_t>(y) * expected.width + x] =
                    KImage::pixel(markColour.r, markColour.g, markColour.b, 255);
        EXPECT_EQ(shownFrame().pixels, expected.pixels);
    }
}

// After what may have changed the window behind the program's back, or made its frame anew, the
// next present brings the whole frame, whether or not the frame was drawn in part.
TEST_F(RetainedFrameTest, TheWholeFrameIsPresentedAfterTheWindowWasUncoveredOrResized)
{
    auto quadrants = picture(Quadrants(32), 32, 32);
    const struct {
        const char* name;
        std::function<void()> disturb;
        bool drawnInPart;
    } cases[] = {
        {"uncovered",
         [&] {
             ASSERT_TRUE(testsupport::CoverWindowNamed("Picture test", testsupport::Rgb{255, 0, 255}));
             // A frame like the last presents nothing; the window learns of the cover from its
             // messages, which the flip reads after its present.
             drawFirstFrame(*quadrants);
             window->flipBackBuffer(false);
         },
         true},
        {"resized",
         [&] {
             window->setAspectCorrection(true);
             ASSERT_TRUE(window->toggleFullScreen(true));
             window->flipBackBuffer(false);
             ASSERT_TRUE(window->toggleFullScreen(false));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        drawFirstFrame(*quadrants);
        window->flipBackBuffer(false);
        c.disturb();
        // A mark where the frame does not change, painted after the disturbance.
        ASSERT_TRUE(testsupport::PaintWindowNamed("Picture test", areaLeft() + 140, areaTop() + 100, 20, 20,
                                                  testsupport::Rgb{0, 200, 100}));
        drawFirstFrame(*quadrants);
        quadrants->blitRect(0, 0, 8, 8, 4, 4, false, false);
        window->flipBackBuffer(false);
        EXPECT_EQ(!GLDeferredFrame::lastFrame().whole, c.drawnInPart);
        EXPECT_EQ(shownFrame().pixels, retainedFrame().pixels);
    }
}

// The frame keeps an alpha channel where the window's pixel format has none, and draws change it;
// a blend that reads the destination's alpha still reads one there, as it would in the window,
// whether the draw was held to the present or sent at once after a read.
TEST_F(RetainedFrameTest, ABlendReadsADestinationAlphaOfOneWhereTheWindowHasNoAlpha)
{
    auto halfWhite = picture(std::vector<uint32_t>(16 * 16, KImage::pixel(255, 255, 255, 128)), 16, 16);
    auto red = picture(std::vector<uint32_t>(16 * 16, kRed), 16, 16);
    enum Code { kZero = 0, kOne = 1, kDestinationAlpha = 6, kOneMinusDestinationAlpha = 7, kSourceAlphaSaturate = 8 };
    const struct {
        const char* name;
        int source, destination;
        // Where the red square falls, beside the strip that only the half-white squares left.
        int x;
        bool keepsStrip;
        uint32_t expected;
    } blends[] = {
        {"the source times the destination's alpha", kDestinationAlpha, kZero, 10, false, kRed},
        {"the destination plus the source times one less its alpha", kOneMinusDestinationAlpha, kOne, 40, true, 0},
        {"the source saturated by one less the destination's alpha", kSourceAlphaSaturate, kZero, 70, false,
         Rgb(0, 0, 0)},
    };
    for (const bool sentAtOnce : {false, true}) {
        SCOPED_TRACE(sentAtOnce ? "sent at once after a read" : "held to the present");
        clear(kGrey, kGrey, kGrey);
        for (int x = 0; x < 100; x += 16)
            halfWhite->blitAlphaRect(0, 0, 16, 16, x, 10, false, false);
        GLSpriteBatch::flush();
        // A read sends what is held, and what follows in the frame goes out at once.
        if (sentAtOnce)
            frame();
        for (const auto& blend : blends) {
            red->setBlendFactors(blend.source, blend.destination);
            red->blitAlphaRect(0, 0, 8, 8, blend.x, 14, false, false);
        }
        GLSpriteBatch::flush();
        window->flipBackBuffer(false);
        const testsupport::Frame shown = frame();
        const uint32_t strip = shown.pixels[static_cast<size_t>(12) * shown.width + 96];
        ASSERT_NE(strip, Rgb(64, 64, 64)) << "the half-white squares blended over the grey";
        for (const auto& blend : blends) {
            SCOPED_TRACE(blend.name);
            EXPECT_TRUE(PixelsAre(shown, {{blend.x + 4, 18, blend.keepsStrip ? strip : blend.expected}}));
        }
    }
}

} // namespace
