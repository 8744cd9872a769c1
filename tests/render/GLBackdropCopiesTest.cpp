#include "render/gl/GLBackdropCopies.h"
#include "render/gl/GLDeviceRecord.h"
#include "render/gl/GLExtensions.h"

#include "render/gl/GLSpriteBatch.h"
#include "tests/render/GLDrawingTest.h"

#include <GL/gl.h>

#include <functional>

using namespace gltest;

namespace {

// A background as the game draws it: a picture in two textures stretched by 1.25 over most of the
// window, sampled linearly. Its texels differ from their neighbours in every channel, so that a
// copy placed a pixel off, a row flipped or a linear sample read where the stretch put another
// shows in the frame.
class GLBackdropCopiesTest : public GLDrawingTest {
protected:
    static constexpr int kPictureWidth = 128;
    static constexpr int kPictureHeight = 64;
    static constexpr float kStretchedWidth = 160.0f;
    static constexpr float kStretchedHeight = 80.0f;
    // Each tile fills its texture: a linear sample never reaches padding, so that the draws of a
    // picture with alpha go out unblended too.
    static constexpr KTileRecord kTwoTextures[3] = {
        {0, 0, 64, 64, 0, 0, 0},
        {64, 0, 128, 64, 1, 0, 0},
        {},
    };

    static std::vector<uint32_t> noise(unsigned seed)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(kPictureWidth) * kPictureHeight);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = 0xff000000u | ((static_cast<uint32_t>(i) + seed) * 2654435761u >> 8);
        return pixels;
    }

    std::unique_ptr<KGraphicGL> backdrop(const std::vector<uint32_t>& pixels, bool alpha = false, bool tiled = true)
    {
        auto made = picture(pixels, kPictureWidth, kPictureHeight, alpha, tiled, tiled ? kTwoTextures : nullptr);
        made->setTextureQuality(true);
        return made;
    }

    // The whole picture onto the rectangle from (x, y), width x height.
    static void drawAt(KGraphicGL& drawn, float x, float y, float width, float height)
    {
        const float w = kPictureWidth;
        const float h = kPictureHeight;
        drawn.blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, x, y, x + width, y, x + width, y + height, x, y + height);
    }

    static void drawStretched(KGraphicGL& drawn) { drawAt(drawn, 0, 0, kStretchedWidth, kStretchedHeight); }

    // The frame the picture's own stretched draw gives: a picture never drawn before (its first
    // draw is never from a copy) with the same pixels, drawn the same way.
    testsupport::Frame directFrame(const std::vector<uint32_t>& pixels, const std::function<void(KGraphicGL&)>& draw,
        bool alpha = false, bool tiled = true)
    {
        auto fresh = backdrop(pixels, alpha, tiled);
        const uint64_t used = GLBackdropCopies::drawsFromCopies();
        const testsupport::Frame direct = frameOf([&] { draw(*fresh); });
        EXPECT_EQ(GLBackdropCopies::drawsFromCopies(), used);
        return direct;
    }

    // Draws the picture the same way on three frames, which leaves a copy in use.
    void settle(KGraphicGL& drawn)
    {
        for (int i = 0; i < 3; ++i)
            frameOf([&] { drawStretched(drawn); });
        ASSERT_GE(GLBackdropCopies::liveCopies(), 1);
    }
};

TEST_F(GLBackdropCopiesTest, FramesDrawnFromTheCopyAreThoseOfTheStretchedDraw)
{
    struct Case {
        const char* what;
        bool alpha;
        bool tiled;
    };
    const Case cases[] = {
        {"texels without alpha", false, true},
        {"texels with alpha, all opaque", true, true},
        {"one texture", false, false},
    };
    // Stored top row first where the driver can, as on this one, and the usual way up as on any
    // other driver: the same frames.
    GLExtensions& gl = GLExtensions::instance();
    const PFNGLFRAMEBUFFERPARAMETERIPROC topRowFirst = gl.framebufferParameteri;
    for (const bool storedTopRowFirst : {true, false})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(storedTopRowFirst ? "stored as the driver can" : "stored the usual way up");
        gl.framebufferParameteri = storedTopRowFirst ? topRowFirst : nullptr;
        GLBackdropCopies::dropAll(window.get());
        const std::vector<uint32_t> pixels = noise(c.alpha ? 7u : 3u);
        const testsupport::Frame direct = directFrame(pixels, drawStretched, c.alpha, c.tiled);
        auto drawn = backdrop(pixels, c.alpha, c.tiled);
        const uint64_t taken = GLBackdropCopies::copiesTaken();
        const uint64_t used = GLBackdropCopies::drawsFromCopies();
        uint64_t lastDrawCalls = 0;
        for (int frameNumber = 0; frameNumber < 5; ++frameNumber) {
            SCOPED_TRACE(frameNumber);
            const uint64_t drawCalls = GLSpriteBatch::drawCalls();
            const testsupport::Frame drawnFrame = frameOf([&] { drawStretched(*drawn); });
            ASSERT_EQ(drawnFrame.pixels, direct.pixels);
            lastDrawCalls = GLSpriteBatch::drawCalls() - drawCalls;
        }
        // Seen, copied after the second draw, drawn from the copy three times: blitted back, not
        // drawn.
        EXPECT_EQ(GLBackdropCopies::copiesTaken() - taken, 1u);
        EXPECT_EQ(GLBackdropCopies::drawsFromCopies() - used, 3u);
        EXPECT_EQ(lastDrawCalls, 0u);
    }
    gl.framebufferParameteri = topRowFirst;
}

TEST_F(GLBackdropCopiesTest, ThePicturesNewPixelsShowOnTheFrameAfterTheyChange)
{
    const std::vector<uint32_t> before = noise(1);
    const std::vector<uint32_t> after = noise(2);
    auto drawn = backdrop(before);
    settle(*drawn);
    ASSERT_TRUE(drawn->makePictureFromPixels(after.data(), kPictureWidth, kPictureHeight, true, false, true,
        kTwoTextures));
    EXPECT_EQ(GLBackdropCopies::liveCopies(), 0);
    const testsupport::Frame expected = directFrame(after, drawStretched);
    const uint64_t used = GLBackdropCopies::drawsFromCopies();
    EXPECT_EQ(frameOf([&] { drawStretched(*drawn); }).pixels, expected.pixels);
    EXPECT_EQ(GLBackdropCopies::drawsFromCopies(), used);
    // And the copy taken of the new pixels holds them.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(frameOf([&] { drawStretched(*drawn); }).pixels, expected.pixels) << i;
    EXPECT_GT(GLBackdropCopies::drawsFromCopies(), used);
}

// Once a copy is in use, draws of the same picture that would leave other pixels: each is drawn
// as the picture, the same as a picture with no copy at all, and gives no copy of its own either.
TEST_F(GLBackdropCopiesTest, DrawsThatWouldLeaveOtherPixelsDoNotUseTheCopy)
{
    const std::vector<uint32_t> pixels = noise(5);
    struct Case {
        const char* what;
        std::function<void(KGraphicGL&)> draw;
        // The copy may be taken for the draw's own place after it was seen twice.
        bool copiedLater;
    };
    const Case cases[] = {
        {"moved by a pixel", [](KGraphicGL& p) { drawAt(p, 1, 0, kStretchedWidth, kStretchedHeight); }, true},
        {"the world view moved",
            [this](KGraphicGL& p) {
                window->setWorldView(2.0f, 1.0f, 0.0f, 1.0f, false);
                drawStretched(p);
            },
            true},
        {"a smaller viewport, as a resized game area has",
            [](KGraphicGL& p) {
                GLDeviceRecord::viewport(0, 0, 150, 90);
                drawStretched(p);
                GLSpriteBatch::flush();
                GLDeviceRecord::viewport(0, 0, kWidth, kHeight);
            },
            true},
        {"tinted",
            [](KGraphicGL& p) {
                p.setTextureColor(1.0f, 0.5f, 1.0f, 1.0f);
                drawStretched(p);
                GLSpriteBatch::flush();
                p.setTextureColor(1.0f, 1.0f, 1.0f, 1.0f);
            },
            false},
        {"sampled at the nearest texel",
            [](KGraphicGL& p) {
                p.setTextureQuality(false);
                drawStretched(p);
                GLSpriteBatch::flush();
                p.setTextureQuality(true);
            },
            false},
        {"between pixels", [](KGraphicGL& p) { drawAt(p, 0.5f, 0, kStretchedWidth, kStretchedHeight); }, false},
        {"less than a quarter of the window", [](KGraphicGL& p) { drawAt(p, 0, 0, 78, 60); }, false},
        {"shrunk below a quarter by the world view",
            [this](KGraphicGL& p) {
                window->setWorldView(0.0f, 0.0f, 0.0f, 0.5f, false);
                drawStretched(p);
            },
            false},
        {"cut by the scissor",
            [](KGraphicGL& p) {
                GLDeviceRecord::scissor(10, 10, 100, 100);
                GLDeviceRecord::enable(GL_SCISSOR_TEST);
                drawStretched(p);
                GLSpriteBatch::flush();
                GLDeviceRecord::disable(GL_SCISSOR_TEST);
            },
            false},
        {"texel for pixel", [](KGraphicGL& p) { drawAt(p, 10, 10, kPictureWidth, kPictureHeight); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::Frame expected = directFrame(pixels, c.draw);
        auto drawn = backdrop(pixels);
        settle(*drawn);
        const uint64_t taken = GLBackdropCopies::copiesTaken();
        const uint64_t used = GLBackdropCopies::drawsFromCopies();
        EXPECT_EQ(frameOf([&] { c.draw(*drawn); }).pixels, expected.pixels);
        EXPECT_EQ(GLBackdropCopies::drawsFromCopies(), used);
        EXPECT_EQ(GLBackdropCopies::copiesTaken(), taken);
        // Drawn that way again and again: the same pixels each time, from a copy of their own or none.
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(frameOf([&] { c.draw(*drawn); }).pixels, expected.pixels) << i;
        EXPECT_EQ(GLBackdropCopies::copiesTaken() != taken, c.copiedLater);
        window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
    }
}

// Pictures whose stretched draw leaves some pixel of its rectangle showing what was below.
TEST_F(GLBackdropCopiesTest, APictureThatLetsThePixelsBelowShowIsNeverCopied)
{
    std::vector<uint32_t> holed = noise(9);
    holed[static_cast<size_t>(40) * kPictureWidth + 70] &= 0x00ffffffu;
    // The sweep leaves out a tile of one column.
    static constexpr KTileRecord kWithASliver[4] = {
        {0, 0, 64, 64, 0, 0, 0},
        {64, 0, 65, 64, 1, 0, 0},
        {65, 0, 128, 64, 2, 0, 0},
        {},
    };
    const std::vector<uint32_t> pixels = noise(10);
    struct Case {
        const char* what;
        std::unique_ptr<KGraphicGL> drawn;
    };
    Case cases[] = {
        {"a transparent texel", backdrop(holed, true)},
        {"a tile the draw leaves out", picture(pixels, kPictureWidth, kPictureHeight, false, true, kWithASliver)},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.drawn->setTextureQuality(true);
        const uint64_t taken = GLBackdropCopies::copiesTaken();
        for (int i = 0; i < 4; ++i)
            frameOf([&] { drawStretched(*c.drawn); });
        EXPECT_EQ(GLBackdropCopies::copiesTaken(), taken);
    }
}

TEST_F(GLBackdropCopiesTest, NothingIsCopiedWhileDrawingIntoARenderTarget)
{
    auto drawn = backdrop(noise(4));
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(kWidth, kHeight, true, false, false));
    const uint64_t taken = GLBackdropCopies::copiesTaken();
    for (int i = 0; i < 4; ++i) {
        target.beginRenderToTarget();
        drawStretched(*drawn);
        target.endRenderToTarget();
    }
    EXPECT_EQ(GLBackdropCopies::copiesTaken(), taken);
}

TEST_F(GLBackdropCopiesTest, TheNextPictureIsCopiedIntoTheTextureAFreedOneLeft)
{
    auto first = backdrop(noise(30));
    settle(*first);
    const std::vector<GLuint> copied = GLBackdropCopies::liveTextures();
    ASSERT_EQ(copied.size(), 1u);
    first->freePicture();
    ASSERT_EQ(GLBackdropCopies::liveCopies(), 0);

    // A scene change: the next background, of the same size, is copied into the same storage, and
    // its frames are its own.
    const std::vector<uint32_t> pixels = noise(31);
    const testsupport::Frame direct = directFrame(pixels, drawStretched);
    auto next = backdrop(pixels);
    settle(*next);
    EXPECT_EQ(GLBackdropCopies::liveTextures(), copied);
    EXPECT_EQ(frameOf([&] { drawStretched(*next); }).pixels, direct.pixels);
}

TEST_F(GLBackdropCopiesTest, AtMostTwoCopiesLiveAndAFreedPictureTakesItsCopyAlong)
{
    std::vector<std::unique_ptr<KGraphicGL>> pictures;
    for (unsigned seed = 20; seed < 23; ++seed) {
        pictures.push_back(backdrop(noise(seed)));
        settle(*pictures.back());
        EXPECT_LE(GLBackdropCopies::liveCopies(), 2);
    }
    EXPECT_EQ(GLBackdropCopies::liveCopies(), 2);
    pictures.back()->freePicture();
    EXPECT_EQ(GLBackdropCopies::liveCopies(), 1);
    window.reset();
    EXPECT_EQ(GLBackdropCopies::liveCopies(), 0);
}

} // namespace
