#include "render/gl/GLDeferredFrame.h"
#include "tests/render/GLDrawingTest.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

using namespace gltest;

namespace {

// Frames drawn over the last one's pixels, only where they changed, against the same frames drawn
// whole. The scene: an opaque background stretched over the window, blended layers with partial
// alpha (a layer drawn twice, left out or drawn in the wrong place shows), a batch of quads spread
// over the window as particles are, a flat veil, and now and then a clip.
class GLDeferredFrameTest : public GLDrawingTest {
protected:
    static constexpr int kSide = 24;
    static constexpr int kPictures = 4;

    struct Placed {
        int picture;
        int x;
        int y;
    };

    struct Walk {
        std::vector<Placed> layers;
        std::array<Placed, 6> particles{};
        float veil = 0.0f;
        bool clipped = false;
    };

    void SetUp() override
    {
        GLDrawingTest::SetUp();
        background = picture(noisePixels(128, 96, 1, false), 128, 96, false);
        for (int i = 0; i < kPictures; ++i)
            layers.push_back(picture(noisePixels(kSide, kSide, 10u + static_cast<unsigned>(i), true), kSide, kSide, true));
        batch.allocateQuads(16);
    }

    void draw(const Walk& walk)
    {
        background->blitArbitraryQuad(0, 0, 128, 0, 128, 96, 0, 96, 0, 0, kWidth, 0, kWidth, kHeight, 0, kHeight);
        for (const Placed& layer : walk.layers)
            layers[static_cast<size_t>(layer.picture)]->blitAlphaRect(0, 0, kSide, kSide, layer.x, layer.y, false, false);
        batch.beginBatch(layers[0].get());
        for (const Placed& particle : walk.particles)
            batch.addBlit(0, 0, 8, 8, static_cast<float>(particle.x), static_cast<float>(particle.y), false, false);
        batch.endBatch();
        if (walk.clipped)
            window->setClipRect(true, 20, 20, 100, 90, false);
        if (walk.veil > 0)
            layers[1]->fillRect(0, 0, kWidth, kHeight, 0.1f, 0.2f, 0.3f, walk.veil);
        layers[2]->blitAlphaRect(0, 0, kSide, kSide, 60, 50, false, false);
        if (walk.clipped)
            window->setClipRect(false, 0, 0, 0, 0, false);
    }

    // The frame as the present ends it, read back.
    testsupport::Frame present(const Walk& walk)
    {
        GLDeferredFrame::start(kWidth, kHeight);
        draw(walk);
        GLSpriteBatch::flush();
        GLDeferredFrame::finish(true);
        return frame();
    }

    std::unique_ptr<KGraphicGL> background;
    std::vector<std::unique_ptr<KGraphicGL>> layers;
    KBatchGL batch;
};

TEST_F(GLDeferredFrameTest, EveryFrameDrawnInPartEqualsTheSameFrameDrawnWhole)
{
    ASSERT_TRUE(window->retainsFrame());
    ASSERT_TRUE(GLDeferredFrame::holding());
    std::mt19937 random(20261215u);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto place = [&] { return Placed{below(kPictures), below(kWidth) - 8, below(kHeight) - 8}; };
    Walk walk;
    for (int i = 0; i < 4; ++i)
        walk.layers.push_back(place());
    for (Placed& particle : walk.particles)
        particle = place();
    int partFrames = 0;
    unsigned nextSeed = 100;
    for (int frameNumber = 0; frameNumber < 120; ++frameNumber) {
        SCOPED_TRACE(frameNumber);
        Placed& some = walk.layers[static_cast<size_t>(below(static_cast<int>(walk.layers.size())))];
        switch (below(10)) {
        case 0:
            some.x += below(5) - 2;
            break;
        case 1:
            walk.layers.insert(walk.layers.begin() + below(static_cast<int>(walk.layers.size()) + 1), place());
            break;
        case 2:
            if (walk.layers.size() > 1)
                walk.layers.erase(walk.layers.begin() + below(static_cast<int>(walk.layers.size())));
            break;
        case 3:
            some.picture = below(kPictures);
            break;
        case 4: {
            // New texels for a picture, drawn where it was.
            const int k = below(kPictures);
            const std::vector<uint32_t> texels = noisePixels(kSide, kSide, ++nextSeed, true);
            ASSERT_TRUE(layers[static_cast<size_t>(k)]->makePictureFromPixels(texels.data(), kSide, kSide, true, true, false, nullptr));
            break;
        }
        case 5:
            walk.veil = walk.veil > 0 ? 0.0f : 0.25f;
            break;
        case 6:
            walk.clipped = !walk.clipped;
            break;
        default:
            break;
        }
        // Particles drift every frame, one of them across the window.
        for (Placed& particle : walk.particles)
            particle.y = (particle.y + 1) % kHeight;
        walk.particles[0].x = (walk.particles[0].x + 37) % kWidth;

        const testsupport::Frame inPart = present(walk);
        partFrames += GLDeferredFrame::lastFrame().whole ? 0 : 1;
        GLDeferredFrame::forget();
        const testsupport::Frame whole = present(walk);
        ASSERT_TRUE(GLDeferredFrame::lastFrame().whole);
        ASSERT_EQ(inPart.pixels, whole.pixels);
    }
    // A good share of the frames changed little enough to be drawn in part (the rest cost less drawn
    // whole, or followed a read-back of the background's copy).
    EXPECT_GT(partFrames, 30);
}

TEST_F(GLDeferredFrameTest, AFrameThatMatchesTheLastDrawsNothingAndAnUploadSendsWhatSamplesItFirst)
{
    Walk walk;
    walk.layers = {{0, 10, 10}, {1, 50, 40}};
    // The background is drawn from a copy of itself from its third frame on: the frames after that
    // are the same.
    for (int i = 0; i < 4; ++i)
        present(walk);
    const testsupport::Frame same = present(walk);
    EXPECT_FALSE(GLDeferredFrame::lastFrame().whole);
    EXPECT_EQ(GLDeferredFrame::lastFrame().redrawn, 0u);
    EXPECT_EQ(GLDeferredFrame::lastFrame().pixels, 0u);

    // A picture drawn, then given new texels within the same frame: the draw made before shows the
    // old texels, as it would have been drawn at once.
    GLDeferredFrame::start(kWidth, kHeight);
    draw(walk);
    GLSpriteBatch::flush();
    const std::vector<uint32_t> texels = noisePixels(kSide, kSide, 999, true);
    ASSERT_TRUE(layers[1]->makePictureFromPixels(texels.data(), kSide, kSide, true, true, false, nullptr));
    GLDeferredFrame::finish(true);
    EXPECT_EQ(frame().pixels, same.pixels);
}

} // namespace
