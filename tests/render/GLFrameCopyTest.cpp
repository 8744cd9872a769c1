#include "render/gl/GLFrameCopy.h"

#include "render/gl/GLDeferredFrame.h"
#include "tests/render/GLDrawingTest.h"

#include <memory>
#include <vector>

using namespace gltest;

namespace {

// A copy of part of the frame put back by a blit in place of the draw that left those pixels, as a
// held step of the frame: the frame must be the one the draw itself gives, whether it is drawn
// whole, in part over the last one (damage boxes cutting the copy), or sent at once after a read.
// The copied picture is drawn texel for pixel from noise whose every row and column differs, so a
// copy put back a row off, flipped or at another place shows; a blended layer drawn before it and
// one after it reach past its edges, so a copy put back outside a damage box, over the later layer
// that the box did not redraw, shows too.
class GLFrameCopyTest : public GLDrawingTest {
protected:
    static constexpr int kCopiedWidth = 120;
    static constexpr int kCopiedHeight = 90;
    static constexpr int kLeft = 13;
    static constexpr int kTop = 9;
    // The copied pixels, rows upwards as the device counts them.
    static constexpr PixelBox kBox{kLeft, kHeight - kTop - kCopiedHeight, kLeft + kCopiedWidth, kHeight - kTop};
    static constexpr int kLayerSide = 24;

    void SetUp() override
    {
        GLDrawingTest::SetUp();
        copied = picture(noisePixels(kCopiedWidth, kCopiedHeight, 3, false), kCopiedWidth, kCopiedHeight, false);
        for (unsigned seed = 10; seed < 13; ++seed)
            layers.push_back(picture(noisePixels(kLayerSide, kLayerSide, seed, true), kLayerSide, kLayerSide, true));
    }

    void TearDown() override
    {
        if (window)
            copy.release();
    }

    enum class Middle { Drawn, PutBack, PutBackAfterARead };

    // A frame: the layer before, the copied picture's pixels (drawn or put back), the layer after,
    // and a small layer that moves across the copy's pixels.
    void draw(Middle middle, int moverX)
    {
        clear(0.25f, 0.25f, 0.25f);
        layers[0]->blitAlphaRect(0, 0, kLayerSide, kLayerSide, 4, 2, false, false);
        GLSpriteBatch::flush();
        if (middle == Middle::PutBackAfterARead)
            frame();
        if (middle == Middle::Drawn)
            copied->blitRect(0, 0, kCopiedWidth, kCopiedHeight, kLeft, kTop, false, false);
        else
            GLDeferredFrame::putBack(copy, kBox);
        layers[1]->blitAlphaRect(0, 0, kLayerSide, kLayerSide, 120, 80, false, false);
        layers[2]->blitAlphaRect(0, 0, 8, 8, static_cast<float>(moverX), 30, false, false);
        GLSpriteBatch::flush();
    }

    // The frame as its present ends it, over the last frame's pixels where the last was like it.
    testsupport::Frame present(Middle middle, int moverX)
    {
        GLDeferredFrame::start(kWidth, kHeight);
        draw(middle, moverX);
        GLDeferredFrame::finish(true);
        return frame();
    }

    // The frame drawn whole with the copied picture's own draw.
    testsupport::Frame drawnWhole(int moverX)
    {
        GLDeferredFrame::forget();
        const testsupport::Frame whole = present(Middle::Drawn, moverX);
        EXPECT_TRUE(GLDeferredFrame::lastFrame().whole);
        return whole;
    }

    // Takes the copy from a frame that draws the picture, just after its draw.
    void takeCopy()
    {
        GLDeferredFrame::start(kWidth, kHeight);
        clear(0.25f, 0.25f, 0.25f);
        copied->blitRect(0, 0, kCopiedWidth, kCopiedHeight, kLeft, kTop, false, false);
        GLSpriteBatch::flush();
        GLDeferredFrame::sendHeld();
        ASSERT_TRUE(copy.take(kBox));
        GLDeferredFrame::finish(true);
    }

    std::unique_ptr<KGraphicGL> copied;
    std::vector<std::unique_ptr<KGraphicGL>> layers;
    GLFrameCopy copy;
};

TEST_F(GLFrameCopyTest, APutBackCopyGivesThePixelsOfTheDrawItReplaces)
{
    ASSERT_TRUE(GLFrameCopy::available());
    ASSERT_TRUE(GLDeferredFrame::holding());
    takeCopy();
    const int surface = kWidth * kHeight;
    struct Case {
        const char* what;
        Middle middle;
        // The mover's place on the frame before and on the frame compared.
        int moverBefore;
        int moverX;
        bool drawnInPart;
    };
    const Case cases[] = {
        {"drawn whole after a frame unlike it", Middle::PutBack, -1, 40, false},
        {"in part, the mover's damage cutting the copy", Middle::PutBack, 40, 70, true},
        {"in part, the mover at the copy's left edge", Middle::PutBack, 70, 9, true},
        {"sent at once after a read", Middle::PutBackAfterARead, 9, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::Frame expected = drawnWhole(c.moverX);
        if (c.moverBefore < 0)
            GLDeferredFrame::forget();
        else
            present(Middle::PutBack, c.moverBefore);
        EXPECT_EQ(present(c.middle, c.moverX).pixels, expected.pixels);
        const GLDeferredFrame::Counts counts = GLDeferredFrame::lastFrame();
        EXPECT_EQ(!counts.whole, c.drawnInPart);
        if (c.drawnInPart) {
            EXPECT_LT(counts.pixels, static_cast<uint64_t>(surface / 4));
        }
    }
}

// The put-back copy is the same step frame after frame while its pixels stay: a frame like the last
// sends nothing. Other pixels taken into it make it another step, put back again where it lies.
TEST_F(GLFrameCopyTest, ACopyPutBackIsComparedByItsPixelsAndPlace)
{
    takeCopy();
    // The layers' texels go up with their first draw, which the frame after sees as a change.
    for (int settling = 0; settling < 2; ++settling)
        present(Middle::PutBack, 40);
    present(Middle::PutBack, 40);
    EXPECT_FALSE(GLDeferredFrame::lastFrame().whole);
    EXPECT_EQ(GLDeferredFrame::lastFrame().redrawn, 0u);
    EXPECT_EQ(GLDeferredFrame::lastFrame().pixels, 0u);

    // Taken again between frames, from the frame with its layers on it.
    ASSERT_TRUE(copy.take(kBox));
    present(Middle::PutBack, 40);
    const GLDeferredFrame::Counts counts = GLDeferredFrame::lastFrame();
    EXPECT_GT(counts.redrawn, 0u);
    EXPECT_GE(counts.pixels, static_cast<uint64_t>(kCopiedWidth * kCopiedHeight));
}

// A copy released (or made anew at another size) while a put-back of it is held: the held steps
// go out first, with the copy's pixels.
TEST_F(GLFrameCopyTest, APutBackHeldGoesOutBeforeItsCopyIsReleased)
{
    takeCopy();
    const testsupport::Frame expected = drawnWhole(40);
    GLDeferredFrame::start(kWidth, kHeight);
    draw(Middle::PutBack, 40);
    copy.release();
    GLDeferredFrame::finish(true);
    EXPECT_EQ(frame().pixels, expected.pixels);
}

// With no clear, a copy over the whole frame is the step that writes every pixel outright: the
// frame after it is drawn in part over the last one, as one with a clear is.
TEST_F(GLFrameCopyTest, ACopyOverTheWholeFrameLetsAFrameWithoutAClearBeDrawnInPart)
{
    takeCopy();
    const PixelBox whole{0, 0, kWidth, kHeight};
    ASSERT_TRUE(copy.take(whole));
    const auto present = [&](int moverX) {
        GLDeferredFrame::start(kWidth, kHeight);
        GLDeferredFrame::putBack(copy, whole);
        layers[2]->blitAlphaRect(0, 0, 8, 8, static_cast<float>(moverX), 30, false, false);
        GLSpriteBatch::flush();
        GLDeferredFrame::finish(true);
        return frame();
    };
    for (int settling = 0; settling < 2; ++settling)
        present(40);
    const testsupport::Frame inPart = present(70);
    EXPECT_FALSE(GLDeferredFrame::lastFrame().whole);
    GLDeferredFrame::forget();
    EXPECT_EQ(inPart.pixels, present(70).pixels);
    EXPECT_TRUE(GLDeferredFrame::lastFrame().whole);
}

} // namespace
