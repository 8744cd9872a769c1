#include "render/gl/GLBackdropCopies.h"
#include "render/gl/GLDeviceRecord.h"
#include "render/gl/GLSpriteBatch.h"
#include "render/gl/GLStillRuns.h"
#include "tests/render/GLDrawingTest.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <random>

using namespace gltest;

namespace {

TEST(GLStillRunsTest, RunsMatchOnlyWithTheSameBindingContentsAndCornerBytes)
{
    GLTexture texture;
    GLTexture other;
    GLStillRun base;
    base.binding.texture = &texture;
    base.binding.contents = 7;
    base.binding.blended = true;
    base.corners = {{0, 0, 0, 0}, {10, 0, 1, 0}, {0, 10, 0, 1}};
    struct Case {
        const char* what;
        std::function<void(GLStillRun&)> change;
    };
    const Case cases[] = {
        {"another texture", [&](GLStillRun& r) { r.binding.texture = &other; }},
        {"the texture's contents uploaded since", [](GLStillRun& r) { r.binding.contents = 8; }},
        {"a corner moved", [](GLStillRun& r) { r.corners[1].x = 11; }},
        // Equal as numbers, but another value in the corner's bytes.
        {"a zero's sign", [](GLStillRun& r) { r.corners[0].u = -0.0f; }},
        {"a corner more", [](GLStillRun& r) { r.corners.push_back({0, 0, 0, 0}); }},
        {"another colour", [](GLStillRun& r) { r.binding.colour[3] = 0.5f; }},
        {"unblended", [](GLStillRun& r) { r.binding.blended = false; }},
    };
    const GLStillRun copy = base;
    EXPECT_TRUE(copy == base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GLStillRun changed = base;
        c.change(changed);
        EXPECT_FALSE(changed == base);
        // A sequence of three shares the runs up to the changed one.
        const std::vector<GLStillRun> before{base, base, base};
        const std::vector<GLStillRun> after{base, changed, base};
        EXPECT_EQ(sharedRuns(before, after), 1u);
        EXPECT_EQ(sharedRuns(before, before), 3u);
        EXPECT_EQ(sharedRuns(std::span(before).first(2), before), 2u);
    }
    GLTexturedBinding renderTarget;
    renderTarget.texture = &texture;
    EXPECT_FALSE(stillBinding(renderTarget));
    EXPECT_TRUE(stillBinding(base.binding));
}

// A menu-like frame: a background stretched linearly over the whole window, then blended layers
// of other pictures. Texels differ from their neighbours and carry partial alpha, so a layer left
// out, drawn twice, moved or drawn with old texels shows in the frame.
class GLStillSequenceTest : public GLDrawingTest {
protected:
    static constexpr int kBackdropWidth = 128;
    static constexpr int kBackdropHeight = 96;
    static constexpr int kLayerSide = 32;

    std::unique_ptr<KGraphicGL> backdrop(unsigned seed)
    {
        const std::vector<uint32_t> texels = noisePixels(kBackdropWidth, kBackdropHeight, seed, false);
        auto made = picture(texels, kBackdropWidth, kBackdropHeight, false);
        made->setTextureQuality(true);
        return made;
    }

    std::unique_ptr<KGraphicGL> layer(unsigned seed)
    {
        return picture(noisePixels(kLayerSide, kLayerSide, seed, true), kLayerSide, kLayerSide, true);
    }

    static void drawBackdrop(KGraphicGL& drawn)
    {
        const float w = kBackdropWidth;
        const float h = kBackdropHeight;
        const float x = kWidth;
        const float y = kHeight;
        drawn.blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, 0, 0, x, 0, x, y, 0, y);
    }

    static void drawLayer(KGraphicGL& drawn, int x, int y)
    {
        drawn.blitAlphaRect(0, 0, kLayerSide, kLayerSide, x, y, false, false);
    }

    struct Scene {
        std::unique_ptr<KGraphicGL> background;
        std::vector<std::unique_ptr<KGraphicGL>> layers;
    };

    Scene scene(unsigned seed)
    {
        Scene made{backdrop(seed), {}};
        for (unsigned i = 0; i < 4; ++i)
            made.layers.push_back(layer(seed + 10 + i));
        return made;
    }

    // The background, then each layer at its place, overlapping the one before.
    static void drawScene(Scene& drawn)
    {
        drawBackdrop(*drawn.background);
        for (size_t i = 0; i < drawn.layers.size(); ++i)
            drawLayer(*drawn.layers[i], 10 + 25 * static_cast<int>(i), 15 + 12 * static_cast<int>(i));
    }

    // The frame of a scene whose pictures were never drawn: nothing of it can come from a copy.
    testsupport::Frame directFrame(unsigned seed, const std::function<void(Scene&)>& draw)
    {
        Scene fresh = scene(seed);
        const uint64_t background = GLBackdropCopies::drawsFromCopies();
        const uint64_t runs = GLBackdropCopies::drawsFromRunCopies();
        const testsupport::Frame direct = frameOf([&] { draw(fresh); });
        EXPECT_EQ(GLBackdropCopies::drawsFromCopies(), background);
        EXPECT_EQ(GLBackdropCopies::drawsFromRunCopies(), runs);
        return direct;
    }

    // Draws frames of a scene whose drawing may change with the frame's number, each compared with
    // the frame of fresh pictures drawn the same way; how many were drawn from a copy of runs.
    uint64_t runCopiesOver(unsigned seed, int frames, const std::function<void(Scene&, int)>& draw)
    {
        Scene drawn = scene(seed);
        const uint64_t used = GLBackdropCopies::drawsFromRunCopies();
        for (int frameNumber = 0; frameNumber < frames; ++frameNumber) {
            SCOPED_TRACE(frameNumber);
            const auto drawThis = [&](Scene& s) { draw(s, frameNumber); };
            const testsupport::Frame expected = directFrame(seed, drawThis);
            EXPECT_EQ(frameOf([&] { drawThis(drawn); }).pixels, expected.pixels);
        }
        return GLBackdropCopies::drawsFromRunCopies() - used;
    }

    // Draws the scene the same way on three frames, which leaves a copy of it in use.
    void settle(Scene& drawn, const std::function<void(Scene&)>& draw)
    {
        for (int i = 0; i < 3; ++i)
            frameOf([&] { draw(drawn); });
        ASSERT_GE(GLBackdropCopies::liveCopies(), 1);
    }
};

TEST_F(GLStillSequenceTest, AStillSceneIsDrawnFromOneCopyWithTheSamePixels)
{
    const testsupport::Frame direct = directFrame(1, drawScene);
    Scene drawn = scene(1);
    const uint64_t taken = GLBackdropCopies::runCopiesTaken();
    const uint64_t used = GLBackdropCopies::drawsFromRunCopies();
    uint64_t lastDrawCalls = 0;
    for (int frameNumber = 0; frameNumber < 5; ++frameNumber) {
        SCOPED_TRACE(frameNumber);
        const uint64_t drawCalls = GLSpriteBatch::drawCalls();
        ASSERT_EQ(frameOf([&] { drawScene(drawn); }).pixels, direct.pixels);
        lastDrawCalls = GLSpriteBatch::drawCalls() - drawCalls;
    }
    // Seen on the first frame, copied after the second's layers, drawn from the copy three times,
    // the last one without a draw call: the copy is blitted back, and no layer drawn over it.
    EXPECT_EQ(GLBackdropCopies::runCopiesTaken() - taken, 1u);
    EXPECT_EQ(GLBackdropCopies::drawsFromRunCopies() - used, 3u);
    EXPECT_EQ(lastDrawCalls, 0u);
    EXPECT_LE(GLBackdropCopies::liveCopies(), 2);
}

// A background short of the whole window: a layer may reach past it, where a copy of its box has no
// pixels, so the layers are never copied (the background alone still is).
TEST_F(GLStillSequenceTest, LayersOverABackgroundShortOfTheWindowAreNotCopied)
{
    const auto drawShort = [](Scene& s) {
        const float w = kBackdropWidth;
        const float h = kBackdropHeight;
        s.background->blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, 0, 0, 150, 0, 150, 110, 0, 110);
        drawLayer(*s.layers[0], 130, 95);
        drawLayer(*s.layers[1], 20, 20);
    };
    const testsupport::Frame direct = directFrame(7, drawShort);
    Scene drawn = scene(7);
    const uint64_t taken = GLBackdropCopies::runCopiesTaken();
    const uint64_t used = GLBackdropCopies::drawsFromCopies();
    for (int frameNumber = 0; frameNumber < 5; ++frameNumber)
        ASSERT_EQ(frameOf([&] { drawShort(drawn); }).pixels, direct.pixels) << frameNumber;
    EXPECT_EQ(GLBackdropCopies::runCopiesTaken(), taken);
    EXPECT_EQ(GLBackdropCopies::drawsFromCopies() - used, 3u);
}

// The background's picture drawn again right after it, stretched the same way: the two draws share a
// binding, yet the copy of the background alone holds the background alone, as later frames that
// leave the second draw out show.
TEST_F(GLStillSequenceTest, TheBackgroundsCopyLeavesOutTheSamePictureDrawnRightAfter)
{
    const auto drawTwice = [](Scene& s) {
        drawBackdrop(*s.background);
        const float w = kBackdropWidth;
        const float h = kBackdropHeight;
        s.background->blitArbitraryQuad(0, 0, w, 0, w, h, 0, h, 20, 30, 85, 30, 85, 80, 20, 80);
    };
    const auto drawOnce = [](Scene& s) {
        drawBackdrop(*s.background);
        drawLayer(*s.layers[0], 10, 15);
    };
    Scene drawn = scene(8);
    const testsupport::Frame twice = directFrame(8, drawTwice);
    for (int frameNumber = 0; frameNumber < 3; ++frameNumber)
        ASSERT_EQ(frameOf([&] { drawTwice(drawn); }).pixels, twice.pixels) << frameNumber;
    const testsupport::Frame once = directFrame(8, drawOnce);
    const uint64_t used = GLBackdropCopies::drawsFromCopies();
    for (int frameNumber = 0; frameNumber < 3; ++frameNumber)
        ASSERT_EQ(frameOf([&] { drawOnce(drawn); }).pixels, once.pixels) << frameNumber;
    EXPECT_GT(GLBackdropCopies::drawsFromCopies(), used);
}

// The alpha test's reference set between frames changes which texels of the layers show, with the
// same draws: a copy taken under the old one is not drawn.
TEST_F(GLStillSequenceTest, ACopyIsDrawnOnlyUnderTheAlphaTestItWasTakenUnder)
{
    const float references[] = {0.0f, 0.0f, 0.0f, 0.6f, 0.6f, 0.0f};
    const uint64_t used = runCopiesOver(9, 6, [&](Scene& s, int frameNumber) {
        GLDeviceRecord::enable(GL_ALPHA_TEST);
        GLDeviceRecord::alphaFunc(GL_GREATER, references[frameNumber]);
        drawScene(s);
        GLSpriteBatch::flush();
        GLDeviceRecord::alphaFunc(GL_GREATER, 0.0f);
    });
    // The copy was in use before the reference changed.
    EXPECT_GE(used, 1u);
}

// A run of quads opened on a layer's quad ends when another picture's draw joins the sequence as a
// run of its own: a quad appended later would be drawn with that picture's texture.
TEST_F(GLStillSequenceTest, AQuadRunEndsWhenAnotherPictureJoinsTheSequence)
{
    Scene drawn = scene(10);
    const float side = kLayerSide;
    const std::array<float, 8> source{0, 0, side, 0, side, side, 0, side};
    // Stretched, so that the quads keep the picture's general binding.
    const auto at = [](float x, float y) { return std::array<float, 8>{x, y, x + 45, y, x + 45, y + 41, x, y + 41}; };
    clear(0, 0, 1);
    drawBackdrop(*drawn.background);
    KQuadRun run;
    drawn.layers[0]->blitArbitraryQuadInRun(source, at(10, 10), run);
    ASSERT_TRUE(run.isOpen());
    EXPECT_TRUE(run.append(at(60, 10)));
    drawLayer(*drawn.layers[1], 30, 30);
    EXPECT_FALSE(run.append(at(100, 10)));
    GLSpriteBatch::flush();
}

// After the copy is in use, the last layer changes: the frame shows the change, never the copy's
// old last layer.
TEST_F(GLStillSequenceTest, ALastLayerThatChangesIsDrawnAnew)
{
    const std::vector<uint32_t> otherTexels = noisePixels(kLayerSide, kLayerSide, 99, true);
    struct Case {
        const char* what;
        // Changes the settled scene; the fresh scene of the expected frame is drawn the same way.
        std::function<void(Scene&)> change;
        std::function<void(Scene&)> draw;
    };
    const auto movedLast = [](Scene& s) {
        drawBackdrop(*s.background);
        for (size_t i = 0; i + 1 < s.layers.size(); ++i)
            drawLayer(*s.layers[i], 10 + 25 * static_cast<int>(i), 15 + 12 * static_cast<int>(i));
        drawLayer(*s.layers.back(), 86, 52);
    };
    const Case cases[] = {
        {"its corners", [](Scene&) {}, movedLast},
        {"another picture", [&](Scene& s) { s.layers.back() = picture(otherTexels, kLayerSide, kLayerSide); },
            drawScene},
        {"the same picture with new texels",
            [&](Scene& s) {
                ASSERT_TRUE(s.layers.back()->makePictureFromPixels(
                    otherTexels.data(), kLayerSide, kLayerSide, true, true, false, nullptr));
            },
            drawScene},
        {"a new picture where the freed one was",
            [&](Scene& s) {
                KGraphicGL* place = s.layers.back().get();
                std::destroy_at(place);
                std::construct_at(place);
                ASSERT_TRUE(place->makePictureFromPixels(
                    otherTexels.data(), kLayerSide, kLayerSide, true, true, false, nullptr));
            },
            drawScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene drawn = scene(2);
        settle(drawn, drawScene);
        c.change(drawn);
        Scene fresh = scene(2);
        c.change(fresh);
        const testsupport::Frame expected = frameOf([&] { c.draw(fresh); });
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(frameOf([&] { c.draw(drawn); }).pixels, expected.pixels) << i;
        // Back to the settled scene's frame only where it is drawn the same way again.
        GLDrawState::forgetCachedState();
    }
}

// A copy holds the runs it was taken after and no more: a moving layer in the middle of the frame
// gets the runs before it from the copy, and is drawn with every run after it.
TEST_F(GLStillSequenceTest, ALayerThatMovesEveryFrameKeepsTheRunsBeforeItFromTheCopy)
{
    const uint64_t used = runCopiesOver(3, 6, [](Scene& s, int step) {
        drawBackdrop(*s.background);
        drawLayer(*s.layers[0], 10, 15);
        drawLayer(*s.layers[1], 30 + step, 25);
        drawLayer(*s.layers[2], 40, 35);
    });
    // Seen, copied up to the moving layer, then drawn from that copy on four frames.
    EXPECT_EQ(used, 4u);
}

// A flush forced between the layers (a clip or world view set, the same pixels either way) ends the
// sequence: the layers after it are drawn over the copy, as they change.
TEST_F(GLStillSequenceTest, AFlushBetweenTheLayersSplitsTheSequence)
{
    struct Case {
        const char* what;
        std::function<void(KWindowGL&)> force;
    };
    const Case cases[] = {
        {"a clip", [](KWindowGL& w) { w.setClipRect(true, 0, 0, kWidth, kHeight, false); }},
        {"a world view", [](KWindowGL& w) { w.setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t used = runCopiesOver(4, 5, [&](Scene& s, int frameNumber) {
            drawBackdrop(*s.background);
            drawLayer(*s.layers[0], 10, 15);
            c.force(*window);
            drawLayer(*s.layers[frameNumber % 2 + 1], 20, 20);
            window->setClipRect(false, 0, 0, 0, 0, false);
        });
        // The layer before the flush comes from the copy from the third frame on.
        EXPECT_EQ(used, 3u);
    }
}

// A render target's texels change when it is drawn into, without an upload: a layer drawn from one
// ends the sequence before it, and each frame shows what the target holds then.
TEST_F(GLStillSequenceTest, ALayerFromARenderTargetShowsItsNewPixels)
{
    const auto drawWith = [](KGraphicGL& target) {
        return [&target](Scene& s) {
            drawBackdrop(*s.background);
            drawLayer(*s.layers[0], 10, 15);
            target.blitAlphaRect(0, 0, kLayerSide, kLayerSide, 40, 30, false, false);
        };
    };
    const auto fillTarget = [](KGraphicGL& target, KGraphicGL& content) {
        target.beginRenderToTarget();
        content.blitRect(0, 0, kLayerSide, kLayerSide, 0, 0, false, false);
        target.endRenderToTarget();
    };
    Scene drawn = scene(5);
    KGraphicGL target;
    ASSERT_TRUE(target.makeRenderTarget(kLayerSide, kLayerSide, true, true, false));
    const uint64_t used = GLBackdropCopies::drawsFromRunCopies();
    for (int frameNumber = 0; frameNumber < 5; ++frameNumber) {
        SCOPED_TRACE(frameNumber);
        Scene fresh = scene(5);
        KGraphicGL freshTarget;
        ASSERT_TRUE(freshTarget.makeRenderTarget(kLayerSide, kLayerSide, true, true, false));
        fillTarget(freshTarget, *fresh.layers[1 + frameNumber % 3]);
        const testsupport::Frame expected = frameOf([&] { drawWith(freshTarget)(fresh); });
        fillTarget(target, *drawn.layers[1 + frameNumber % 3]);
        ASSERT_EQ(frameOf([&] { drawWith(target)(drawn); }).pixels, expected.pixels);
    }
    // The layer before it comes from a copy from the third frame on.
    EXPECT_EQ(GLBackdropCopies::drawsFromRunCopies() - used, 3u);
}

TEST_F(GLStillSequenceTest, ALayerPictureThatChangesTakesTheCopiesItWasIn)
{
    Scene drawn = scene(6);
    settle(drawn, drawScene);
    const int live = GLBackdropCopies::liveCopies();
    const std::vector<uint32_t> texels = noisePixels(kLayerSide, kLayerSide, 77, true);
    ASSERT_TRUE(drawn.layers[2]->makePictureFromPixels(
        texels.data(), kLayerSide, kLayerSide, true, true, false, nullptr));
    EXPECT_EQ(GLBackdropCopies::liveCopies(), live - 1);
    window.reset();
    EXPECT_EQ(GLBackdropCopies::liveCopies(), 0);
}

// A layer that moves a step every second frame has its runs stand for two frames at a time: a copy
// taken then is never drawn, as they change before the next frame. Such copies cost a read-back for
// nothing, so after one or two no more are taken while the layer moves; once it stands still, its
// runs are copied and drawn from the copy again.
TEST_F(GLStillSequenceTest, RunsThatMoveEverySecondFrameStopBeingCopiedUntilTheyStandStill)
{
    constexpr int kMoving = 40;
    constexpr int kStill = 40;
    const auto draw = [&](Scene& s, int frameNumber) {
        drawBackdrop(*s.background);
        drawLayer(*s.layers[0], 10 + std::min(frameNumber, kMoving) / 2, 15);
        drawLayer(*s.layers[1], 40, 30);
    };
    Scene drawn = scene(7);
    const uint64_t taken = GLBackdropCopies::runCopiesTaken();
    const uint64_t used = GLBackdropCopies::drawsFromRunCopies();
    for (int frameNumber = 0; frameNumber < kMoving + kStill; ++frameNumber) {
        SCOPED_TRACE(frameNumber);
        // A copy every second frame without the limit.
        if (frameNumber == kMoving) {
            EXPECT_LE(GLBackdropCopies::runCopiesTaken() - taken, 3u);
        }
        const auto drawThis = [&](Scene& s) { draw(s, frameNumber); };
        const testsupport::Frame expected = directFrame(7, drawThis);
        ASSERT_EQ(frameOf([&] { drawThis(drawn); }).pixels, expected.pixels);
    }
    EXPECT_GE(GLBackdropCopies::drawsFromRunCopies() - used, static_cast<uint64_t>(kStill / 2));
}

// A long walk of frames, each changed a little from the one before or not at all: a layer moves,
// comes, goes, takes another picture or gets new texels; the background gets new texels; a flush
// splits the frame; a frame holds more runs than the batch keeps. Every frame must be the one
// fresh pictures draw, and the walk must have drawn from copies of runs, so that the changes met
// copies in use.
TEST_F(GLStillSequenceTest, EveryFrameOfARandomWalkOfChangesIsTheOneFreshPicturesDraw)
{
    constexpr int kPictures = 6;
    constexpr int kFrames = 150;
    constexpr size_t kMostDraws = 9;
    // More runs than the batch holds in one sequence: two pictures drawn in turn.
    constexpr int kCrowd = 70;
    struct Draw {
        int picture;
        int x;
        int y;
    };
    struct Walk {
        unsigned backgroundSeed = 1;
        std::array<unsigned, kPictures> seeds{};
        std::vector<Draw> draws;
        // A world view set before this draw, or none.
        int flushAt = -1;
        bool crowd = false;
    };
    const auto make = [this](const Walk& w) {
        Scene made{backdrop(w.backgroundSeed), {}};
        for (unsigned seed : w.seeds)
            made.layers.push_back(layer(seed));
        return made;
    };
    const auto draw = [this](Scene& p, const Walk& w) {
        drawBackdrop(*p.background);
        for (size_t i = 0; i < w.draws.size(); ++i) {
            if (static_cast<int>(i) == w.flushAt)
                window->setWorldView(0.0f, 0.0f, 0.0f, 1.0f, false);
            drawLayer(*p.layers[static_cast<size_t>(w.draws[i].picture)], w.draws[i].x, w.draws[i].y);
        }
        if (w.crowd)
            for (int i = 0; i < kCrowd; ++i)
                drawLayer(*p.layers[static_cast<size_t>(i % 2)], i, 70);
    };

    std::mt19937 random(20261215u);
    const auto below = [&random](size_t n) { return static_cast<size_t>(random() % n); };
    const auto place = [&] { return Draw{static_cast<int>(below(kPictures)), static_cast<int>(below(130)),
                                 static_cast<int>(below(90))}; };
    Walk walk;
    for (int i = 0; i < kPictures; ++i)
        walk.seeds[static_cast<size_t>(i)] = 100u + static_cast<unsigned>(i);
    for (int i = 0; i < 4; ++i)
        walk.draws.push_back({i, 10 + 25 * i, 15 + 12 * i});
    Scene kept = make(walk);
    unsigned nextSeed = 1000;
    const uint64_t used = GLBackdropCopies::drawsFromRunCopies();
    for (int frameNumber = 0; frameNumber < kFrames; ++frameNumber) {
        SCOPED_TRACE(frameNumber);
        Draw& some = walk.draws[below(walk.draws.size())];
        switch (below(16)) {
        case 0:
            some.x += static_cast<int>(below(5)) - 2;
            break;
        case 1:
            if (walk.draws.size() < kMostDraws)
                walk.draws.insert(walk.draws.begin() + static_cast<std::ptrdiff_t>(below(walk.draws.size() + 1)),
                    place());
            break;
        case 2:
            if (walk.draws.size() > 1)
                walk.draws.erase(walk.draws.begin() + static_cast<std::ptrdiff_t>(below(walk.draws.size())));
            break;
        case 3:
            some.picture = static_cast<int>(below(kPictures));
            break;
        case 4: {
            const size_t k = below(kPictures);
            walk.seeds[k] = ++nextSeed;
            const std::vector<uint32_t> texels = noisePixels(kLayerSide, kLayerSide, walk.seeds[k], true);
            ASSERT_TRUE(kept.layers[k]->makePictureFromPixels(
                texels.data(), kLayerSide, kLayerSide, true, true, false, nullptr));
            break;
        }
        case 5: {
            walk.backgroundSeed = ++nextSeed;
            const std::vector<uint32_t> texels = noisePixels(kBackdropWidth, kBackdropHeight, walk.backgroundSeed, false);
            ASSERT_TRUE(kept.background->makePictureFromPixels(
                texels.data(), kBackdropWidth, kBackdropHeight, true, false, false, nullptr));
            kept.background->setTextureQuality(true);
            break;
        }
        case 6:
            walk.flushAt = walk.flushAt < 0 ? static_cast<int>(below(walk.draws.size())) : -1;
            break;
        case 7:
            walk.crowd = !walk.crowd;
            break;
        default:
            // Most frames are drawn as the one before.
            break;
        }
        if (walk.flushAt >= static_cast<int>(walk.draws.size()))
            walk.flushAt = -1;
        Scene fresh = make(walk);
        const uint64_t fromCopies = GLBackdropCopies::drawsFromCopies() + GLBackdropCopies::drawsFromRunCopies();
        const testsupport::Frame expected = frameOf([&] { draw(fresh, walk); });
        ASSERT_EQ(GLBackdropCopies::drawsFromCopies() + GLBackdropCopies::drawsFromRunCopies(), fromCopies);
        ASSERT_EQ(frameOf([&] { draw(kept, walk); }).pixels, expected.pixels);
    }
    EXPECT_GT(GLBackdropCopies::drawsFromRunCopies() - used, static_cast<uint64_t>(kFrames / 3));
}

} // namespace
