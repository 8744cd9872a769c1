// Sprites drawn through the drawing context on OpenGL are held and sent together: one draw call
// for a run that shares picture, blend, filter, colour, world matrix, clip and target, a new one
// for each change, everything sent before a read-back; and the frame comes out as if each sprite
// were drawn alone. A sprite that repeats the one before joins the held ones without the set-up,
// so every change in between, made through this context or any other way, must still end the run.

#include "tests/gfx/display/GraphicsGolden.h"

#include "render/gl/GLSpriteBatch.h"

#include <functional>
#include <string>

using namespace goldentest;
using Zuvo::Color;
using Zuvo::Graphics;
using Zuvo::ZuvoImage;

namespace {

constexpr int kSprite = 16;

// A round sprite with a soft edge, red growing to the right and green downwards, so that blending
// and filtering both show in the frame.
std::vector<uint32_t> SoftSprite()
{
    std::vector<uint32_t> pixels(kSprite * kSprite);
    for (int y = 0; y < kSprite; ++y) {
        for (int x = 0; x < kSprite; ++x) {
            const int dx = 2 * x + 1 - kSprite;
            const int dy = 2 * y + 1 - kSprite;
            const int d2 = dx * dx + dy * dy;
            const int r2 = kSprite * kSprite;
            const uint32_t alpha = d2 >= r2 ? 0 : static_cast<uint32_t>(255 - 255 * d2 / r2);
            pixels[y * kSprite + x] = KImage::pixel(static_cast<uint32_t>(x * 16), static_cast<uint32_t>(y * 16), 200,
                alpha);
        }
    }
    return pixels;
}

Zuvo::Matrix4 Shifted(float x, float y)
{
    Zuvo::Matrix4 matrix;
    Zuvo::Matrix4Translation(matrix, x, y, 0.0f);
    return matrix;
}

class GraphicsBatching : public GraphicsGoldenTest {
protected:
    void SetUp() override
    {
        GraphicsGoldenTest::SetUp();
        sprite = image(SoftSprite(), kSprite, kSprite);
        other = image(SoftSprite(), kSprite, kSprite);
        clearToGrey();
    }

    // Draw calls of held sprites made by the work and by the read-back after it.
    uint64_t drawCallsOf(const std::function<void()>& work)
    {
        const uint64_t before = GLSpriteBatch::drawCalls();
        work();
        frame();
        return GLSpriteBatch::drawCalls() - before;
    }

    ZuvoImage* sprite = nullptr;
    ZuvoImage* other = nullptr;
};

TEST_F(GraphicsBatching, SpritesOfOnePictureAreHeldUntilTheReadBackAndSentInOneDrawCall)
{
    Graphics screen;
    const uint64_t before = GLSpriteBatch::drawCalls();
    for (int i = 0; i < 40; ++i)
        screen.DrawImage(sprite, (i * 37) % 140, (i * 23) % 100);
    EXPECT_EQ(GLSpriteBatch::drawCalls(), before);
    const testsupport::Frame drawn = frame();
    EXPECT_EQ(GLSpriteBatch::drawCalls(), before + 1);
    // The first sprite's middle was drawn over the grey.
    EXPECT_NE(drawn.at(kSprite / 2, kSprite / 2), kGrey);
}

// The held corners have a bound of 4,096 sprites: a longer run of one picture goes out in parts,
// the full batch as soon as the next sprite comes, and the sprite beyond the bound is drawn too.
TEST_F(GraphicsBatching, ARunLongerThanTheBatchIsSentInPartsAndDrawnWhole)
{
    constexpr int kBound = 4096;
    Graphics screen;
    const uint64_t before = GLSpriteBatch::drawCalls();
    for (int i = 0; i < kBound; ++i)
        screen.DrawImage(sprite, 0, 0);
    EXPECT_EQ(GLSpriteBatch::drawCalls(), before) << "a full batch is still held";
    screen.DrawImage(sprite, 100, 60);
    EXPECT_EQ(GLSpriteBatch::drawCalls(), before + 1) << "the sprite beyond the bound sends the full batch";
    const testsupport::Frame drawn = frame();
    EXPECT_EQ(GLSpriteBatch::drawCalls(), before + 2);
    EXPECT_NE(drawn.at(100 + kSprite / 2, 60 + kSprite / 2), kGrey);
    EXPECT_NE(drawn.at(kSprite / 2, kSprite / 2), kGrey);
}

// Between two runs of two sprites of one picture, a change of what the sprites are drawn with
// splits them (two draw calls); setting what is already set, or moving the context, does not (one).
TEST_F(GraphicsBatching, OnlyAChangeOfPictureStateClipOrTargetSplitsTheRun)
{
    struct Case {
        std::string name;
        std::function<void(Graphics&)> between;
        uint64_t drawCalls;
    };
    ZuvoImage* target = targetImage(32, 32);
    const std::vector<Case> cases = {
        {"nothing", [](Graphics&) {}, 1},
        {"the same colour, tint on", [](Graphics& g) { g.SetColor(Color{255, 255, 255, 255}); }, 1},
        {"the same smoothing", [](Graphics& g) { g.SetSmoothImages(true); }, 1},
        {"a translation", [](Graphics& g) { g.Translate(3, 4); }, 1},
        {"the same clip", [](Graphics& g) { g.ResetClip(); }, 1},
        {"the world matrix set to the one in use", [](Graphics& g) { g.ResetWorldTransform(); }, 1},
        {"a saved state restored unchanged",
            [](Graphics& g) {
                g.PushState();
                g.PopState();
            },
            1},
        {"another colour", [](Graphics& g) { g.SetColor(Color{255, 0, 0, 128}); }, 2},
        {"additive blending", [](Graphics& g) { g.SetDrawMode(Graphics::kDrawModeAdditive); }, 2},
        {"point sampling", [](Graphics& g) { g.SetSmoothImages(false); }, 2},
        {"another clip", [](Graphics& g) { g.SetClip(0, 0, 80, 60); }, 2},
        {"another world matrix", [](Graphics& g) { g.SetWorldTransform(Shifted(5, 7)); }, 2},
        {"a pushed world matrix", [](Graphics& g) { g.PushWorldTransform(Shifted(5, 7)); }, 2},
        {"a saved state with another world matrix restored",
            [this](Graphics& g) {
                g.PushWorldTransform(Shifted(5, 7));
                g.PushState();
                g.PopWorldTransform();
                g.DrawImage(sprite, 50, 10);
                g.PopState();
            },
            2},
        {"new pixels for the picture",
            [this](Graphics&) {
                const std::vector<uint32_t> pixels = SoftSprite();
                sprite->SetBits(pixels.data(), kSprite, kSprite);
            },
            2},
        {"another wrap mode for the picture", [this](Graphics&) { sprite->SetWrapMode(1); }, 2},
        {"a filled rectangle", [](Graphics& g) { g.FillRect(0, 0, 4, 4); }, 2},
        {"a read-back",
            [this](Graphics&) {
                uint32_t pixel = 0;
                window->readDisplayPixels(0, 0, 1, 1, false, &pixel);
            },
            2},
        {"another picture", [this](Graphics& g) { g.DrawImage(other, 50, 50); }, 3},
        {"drawing into an image",
            [target, this](Graphics&) {
                Graphics onTarget(target);
                onTarget.DrawImage(sprite, 0, 0);
            },
            3},
        {"the picture drawn by a context with another world matrix",
            [this](Graphics&) {
                Graphics shifted;
                shifted.SetWorldTransform(Shifted(5, 7));
                shifted.DrawImage(sprite, 60, 60);
            },
            3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graphics screen;
        screen.SetTintImages(true);
        screen.SetColor(Color{255, 255, 255, 255});
        EXPECT_EQ(drawCallsOf([&] {
            screen.DrawImage(sprite, 10, 10);
            screen.DrawImage(sprite, 30, 10);
            c.between(screen);
            screen.DrawImage(sprite, 10, 40);
            screen.DrawImage(sprite, 30, 40);
        }),
            c.drawCalls);
    }
}

// Overlapping, tinted, additive, point-sampled, clipped and turned sprites: the frame drawn with
// everything held is the frame drawn with a read-back after every sprite.
TEST_F(GraphicsBatching, HeldSpritesDrawTheFrameOfSpritesDrawnOneByOne)
{
    const auto drawScene = [this](const std::function<void()>& afterEach) {
        clearToGrey();
        Graphics screen;
        screen.SetTintImages(true);
        // Runs of eight sprites share their state; a run of the other picture comes in the middle.
        for (int i = 0; i < 64; ++i) {
            const int run = i / 8;
            screen.SetColor(Color{255, 255 - 30 * run, 128 + 15 * run, 255 - 20 * run});
            screen.SetDrawMode(run == 3 ? Graphics::kDrawModeAdditive : 0);
            screen.SetSmoothImages(run != 5);
            if (i == 52)
                screen.SetClip(20, 10, 100, 90);
            // Inside a run: the sprites before and after the change repeat each other's state.
            if (i == 18)
                screen.PushWorldTransform(Shifted(6, -3));
            if (i == 21)
                screen.PopWorldTransform();
            ZuvoImage* drawn = run == 4 ? other : sprite;
            if (i % 9 == 4)
                screen.DrawImageTurnedF(drawn, static_cast<float>((i * 13) % 140), static_cast<float>((i * 7) % 100),
                    static_cast<float>(i * 17), nullptr);
            else
                screen.DrawImageF(drawn, (i * 13) % 140 + 0.25f * (i % 4), (i * 7) % 100 + 0.5f * (i % 2));
            afterEach();
        }
        return frame();
    };
    const uint64_t before = GLSpriteBatch::drawCalls();
    const testsupport::Frame held = drawScene([] {});
    const uint64_t heldDrawCalls = GLSpriteBatch::drawCalls() - before;
    const testsupport::Frame oneByOne = drawScene([this] {
        uint32_t pixel = 0;
        window->readDisplayPixels(0, 0, 1, 1, false, &pixel);
    });
    const uint64_t oneByOneDrawCalls = GLSpriteBatch::drawCalls() - before - heldDrawCalls;
    EXPECT_LT(heldDrawCalls, oneByOneDrawCalls);
    ASSERT_EQ(held.pixels.size(), oneByOne.pixels.size());
    for (int y = 0; y < held.height; ++y)
        for (int x = 0; x < held.width; ++x)
            ASSERT_EQ(held.at(x, y), oneByOne.at(x, y)) << "at (" << x << ", " << y << ")";
}

} // namespace
