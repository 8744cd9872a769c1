#include "render/gl/GLFilteredCopies.h"

#include "render/KGraphic.h"
#include "render/gl/GLDeferredFrame.h"
#include "tests/render/GLDrawingTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace gltest;

namespace {

constexpr int kLayerSide = 48;
constexpr int kFadeFrames = 8;
// The frame from which a case changes what a layer samples.
constexpr int kChangeFrame = 4;

// Layers stretched over most of the window and sampled linearly, whose colour changes every frame as a
// light map's does, drawn from copies of what they sample against the same frames drawn straight to
// the window. Their texels differ from their neighbours in every channel, with partial alpha, so
// that a copy a pixel off, a row flipped, a sample read from the texel beside or a copy left over
// from old texels or another place shows in the frame.
class GLFilteredCopiesTest : public GLDrawingTest {
protected:
    struct Layers {
        std::unique_ptr<KGraphicGL> background;
        std::unique_ptr<KGraphicGL> layer;
    };

    // An opaque background drawn texel for pixel (sampled nearest, never copied) under a layer.
    Layers make(unsigned seed)
    {
        Layers made{picture(noisePixels(kWidth, kHeight, seed, false), kWidth, kHeight, false),
                    picture(noisePixels(kLayerSide, kLayerSide, seed + 1, true), kLayerSide, kLayerSide, true)};
        made.layer->setTextureQuality(true);
        return made;
    }

    using Draw = std::function<void(Layers&, int frameNumber)>;

    // The frames of the draw, each from a clear window, what is held sent at the end.
    std::vector<testsupport::Frame> frames(Layers& layers, const Draw& draw, uint64_t* filtered)
    {
        std::vector<testsupport::Frame> drawn;
        for (int i = 0; i < kFadeFrames; ++i) {
            GLDeferredFrame::start(kWidth, kHeight);
            clear(0, 0, 1);
            layers.background->blitRect(0, 0, kWidth, kHeight, 0, 0, false, false);
            draw(layers, i);
            GLSpriteBatch::flush();
            GLDeferredFrame::finish(true);
            if (filtered)
                *filtered += GLDeferredFrame::lastFrame().filtered;
            drawn.push_back(frame());
        }
        return drawn;
    }
};

// The layer stretched over the rectangle from (x, y), width x height.
void stretchedLayer(KGraphicGL& layer, float x, float y, float width, float height)
{
    const float s = kLayerSide;
    layer.blitArbitraryQuad(0, 0, s, 0, s, s, 0, s, x, y, x + width, y, x + width, y + height, x, y + height);
}

float fadingAlpha(int frameNumber)
{
    return 0.2f + 0.1f * static_cast<float>(frameNumber);
}

// The layer as a light map: added to what lies below, fading in, stretched over most of the window
// from (x, y).
void fadingLight(KGraphicGL& layer, int frameNumber, float x = 13.3f, float y = 7.6f)
{
    layer.setBlendMode(kBlendAdditive);
    layer.setTextureColor(1, 1, 1, fadingAlpha(frameNumber));
    stretchedLayer(layer, x, y, 121.7f, 97.1f);
}

TEST_F(GLFilteredCopiesTest, LayersDrawnFromCopiesLeaveTheFramesOfTheirOwnDraws)
{
    struct Case {
        std::string name;
        Draw draw;
    };
    const Case cases[] = {
        {"an additive light fading in", [](Layers& l, int i) { fadingLight(*l.layer, i); }},
        {"a layer mixed by its alpha, tinted",
         [](Layers& l, int i) {
             l.layer->setBlendMode(kBlendAlpha);
             l.layer->setTextureColor(0.9f, 0.6f, 0.3f, fadingAlpha(i));
             stretchedLayer(*l.layer, 20, 10, 130, 100);
         }},
        {"a layer turned and grown",
         [](Layers& l, int i) {
             l.layer->setBlendMode(kBlendAlpha);
             l.layer->blitAlphaRectFx(0, 0, kLayerSide, kLayerSide, 50, 40, 30.0f, 1.7f, fadingAlpha(i), false, false, 0, 0);
         }},
        {"new texels half way",
         [](Layers& l, int i) {
             if (i == kChangeFrame) {
                 const std::vector<uint32_t> texels = noisePixels(kLayerSide, kLayerSide, 77, true);
                 ASSERT_TRUE(l.layer->makePictureFromPixels(texels.data(), kLayerSide, kLayerSide, true, true, false, nullptr));
                 l.layer->setTextureQuality(true);
             }
             fadingLight(*l.layer, i);
         }},
        {"moved a pixel half way", [](Layers& l, int i) { fadingLight(*l.layer, i, i < kChangeFrame ? 13.3f : 14.3f); }},
        {"a second layer over the first",
         [](Layers& l, int i) {
             fadingLight(*l.layer, i);
             l.layer->setBlendMode(kBlendAlpha);
             l.layer->setTextureColor(1, 1, 1, 1.0f - fadingAlpha(i));
             stretchedLayer(*l.layer, 30.5f, 20.25f, 100, 70);
         }},
    };
    ASSERT_TRUE(window->retainsFrame());
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLDeferredFrame::setHolding(false);
        Layers direct = make(seed);
        const std::vector<testsupport::Frame> expected = frames(direct, c.draw, nullptr);
        GLDeferredFrame::setHolding(true);
        Layers held = make(seed);
        uint64_t filtered = 0;
        const std::vector<testsupport::Frame> got = frames(held, c.draw, &filtered);
        for (int i = 0; i < kFadeFrames; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[static_cast<size_t>(i)].pixels, expected[static_cast<size_t>(i)].pixels);
        }
        // Copies were drawn from: the comparison is not of two straight draws.
        EXPECT_GE(filtered, static_cast<uint64_t>(kFadeFrames - 3));
        seed += 10;
    }
}

TEST_F(GLFilteredCopiesTest, ACopyIsMadeOnlyForALayerSeenBeforeAndGoesWithTheWindow)
{
    Layers layers = make(5);
    const Draw light = [](Layers& l, int i) { fadingLight(*l.layer, i); };
    GLFilteredCopies::dropAll(window.get());
    GLDeferredFrame::start(kWidth, kHeight);
    light(layers, 0);
    GLSpriteBatch::flush();
    GLDeferredFrame::finish(true);
    EXPECT_EQ(GLDeferredFrame::lastFrame().filtered, 0u);
    EXPECT_EQ(GLFilteredCopies::liveCopies(), 0);
    frames(layers, light, nullptr);
    EXPECT_EQ(GLFilteredCopies::liveCopies(), 1);
    GLFilteredCopies::dropAll(window.get());
    EXPECT_EQ(GLFilteredCopies::liveCopies(), 0);
}

TEST_F(GLFilteredCopiesTest, SmallOrNearestLayersAreDrawnAsThemselves)
{
    struct Case {
        std::string name;
        Draw draw;
    };
    const Case cases[] = {
        {"a small stretched layer",
         [](Layers& l, int i) {
             l.layer->setTextureColor(1, 1, 1, fadingAlpha(i));
             stretchedLayer(*l.layer, 10, 10, 30, 25);
         }},
        {"a layer sampled nearest",
         [](Layers& l, int i) {
             l.layer->setTextureQuality(false);
             fadingLight(*l.layer, i);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layers layers = make(9);
        uint64_t filtered = 0;
        frames(layers, c.draw, &filtered);
        EXPECT_EQ(filtered, 0u);
    }
}

} // namespace
