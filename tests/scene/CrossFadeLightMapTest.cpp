// The cross-fade of two sprites: its start, the random length of each half, the alternation on the
// running clock, and its stop.

#include "app/Random.h"
#include "scene/CrossFadeLightMap.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::SceneFixture;
using scenetest::TestObject;
using Zuvo::CrossFadeLightMap;

namespace {

class CrossFadeLightMapTest : public SceneFixture {
protected:
    CrossFadeLightMapTest()
    {
        Zuvo::SeedRandom(1234);
        first = Add("F", 100, 100);
        second = Add("S", 300, 100);
    }

    // Steps the scene until the cross-fade's pending timer id changes; returns the steps taken.
    int TicksUntilNextHalf(CrossFadeLightMap* fade)
    {
        const int current = fade->timers.front().id;
        int steps = 0;
        while (!fade->timers.empty() && fade->timers.front().id == current && steps < 1000) {
            scene->Update();
            scene->UpdateF(1.0f);
            ++steps;
        }
        return steps;
    }

    TestObject* first = nullptr;
    TestObject* second = nullptr;
};

TEST_F(CrossFadeLightMapTest, ItEntersRenderAtOnceAndRunsInThePause)
{
    auto* fade = new CrossFadeLightMap(scene.get());
    EXPECT_TRUE(fade->inRender);
    EXPECT_TRUE(fade->addPending);
    EXPECT_TRUE(fade->updateInPause);
    EXPECT_EQ(fade->guiLayer, 0);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetLayer(0).back(), fade);
    fade->SetFirstSprite(first);
    EXPECT_TRUE(first->updateInPause);
    fade->Start(true); // the second sprite is missing: nothing happens
    EXPECT_EQ(first->color.alpha, 255);
    EXPECT_TRUE(fade->timers.empty());
}

TEST_F(CrossFadeLightMapTest, AResetStartSetsTheLimitsAndFadesBothSpritesOverOneRandomTime)
{
    auto* fade = new CrossFadeLightMap(scene.get(), first, second, 50, 170, 50, 170, 3.0f, 4.0f);
    scene->FlushQueues();
    fade->Start(true);
    EXPECT_EQ(first->color.alpha, 50);
    EXPECT_EQ(second->color.alpha, 170);
    EXPECT_TRUE(first->fading);
    EXPECT_EQ(first->fadeTo, 170);
    EXPECT_EQ(second->fadeTo, 50);
    EXPECT_EQ(first->fadeDuration, second->fadeDuration);
    EXPECT_GE(first->fadeDuration, 3.0f);
    EXPECT_LE(first->fadeDuration, 4.0f);
    EXPECT_EQ(first->fadeEasing, 0);
    ASSERT_EQ(fade->timers.size(), 1u);
    EXPECT_EQ(fade->timers[0].id, 1);
    EXPECT_FLOAT_EQ(fade->timers[0].due, first->fadeDuration);
}

TEST_F(CrossFadeLightMapTest, HalvesAlternateWithoutAPauseEvenWhileTheSceneIsPaused)
{
    auto* fade = new CrossFadeLightMap(scene.get(), first, second, 0, 255, 0, 255, 0.5f, 0.5f);
    scene->FlushQueues();
    fade->Start(true);
    fade->SetSineEasing();
    scene->SetPaused(true);
    EXPECT_EQ(TicksUntilNextHalf(fade), 50);
    // Second half: the second sprite brightens, the first dims, with the sine curve now. The timer
    // runs in the fixed step before the frame's effects step would show the old fade's last value,
    // so the new fade starts from just below the top.
    EXPECT_GT(first->color.alpha, 240);
    EXPECT_EQ(first->fadeFrom, first->color.alpha);
    EXPECT_EQ(second->fadeTo, 255);
    EXPECT_EQ(first->fadeTo, 0);
    EXPECT_EQ(first->fadeEasing, 2);
    EXPECT_EQ(TicksUntilNextHalf(fade), 50);
    EXPECT_EQ(first->fadeTo, 255);
}

TEST_F(CrossFadeLightMapTest, EachHalfLastsBetweenTheBoundsInEitherOrder)
{
    auto* fade = new CrossFadeLightMap(scene.get(), first, second, 0, 255, 0, 255, 1.3f, 0.5f);
    scene->FlushQueues();
    fade->Start(false);
    for (int half = 0; half < 6; ++half) {
        const float seconds = first->fadeDuration;
        EXPECT_GE(seconds, 0.5f);
        EXPECT_LE(seconds, 1.3f);
        TicksUntilNextHalf(fade);
    }
}

TEST_F(CrossFadeLightMapTest, StopLetsTheRunningFadesFinishAndStartsNoMoreHalves)
{
    auto* fade = new CrossFadeLightMap(scene.get(), first, second, 0, 255, 0, 255, 0.2f, 0.2f);
    scene->FlushQueues();
    fade->Start(true);
    fade->Stop();
    for (int i = 0; i < 100; ++i) {
        scene->Update();
        scene->UpdateF(1.0f);
    }
    EXPECT_TRUE(fade->timers.empty());
    EXPECT_EQ(first->color.alpha, 255);
    EXPECT_EQ(second->color.alpha, 0);
}

} // namespace
