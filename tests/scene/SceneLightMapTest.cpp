// Light maps: the slow breathing and brief flicker of the default cycle, the swings of fade mode,
// stopping and starting, and the flickering light that scenes add in code.

#include "scene/SceneLightMap.h"
#include "tests/scene/SceneTestSupport.h"

using scenetest::SceneFixture;
using Zuvo::SceneLightMap;

namespace {

class SceneLightMapTest : public SceneFixture {
protected:
    SceneLightMap* Add(SceneLightMap* light)
    {
        light->SetImage(u"IMAGE_SHEET", 0);
        light->Place(0, 100, 100, 50, 50);
        light->AddToScene(0);
        scene->FlushQueues();
        return light;
    }
};

TEST_F(SceneLightMapTest, ANewLightMapBreathesSlowlyFromTheMomentItIsAdded)
{
    auto* light = new SceneLightMap(scene.get());
    EXPECT_EQ(light->typeName, u"LightMap");
    EXPECT_TRUE(light->additive);
    EXPECT_EQ(light->color, (Zuvo::Color{255, 255, 255, 20}));
    EXPECT_EQ(light->baseAlpha, 30);
    EXPECT_EQ(light->flickedAlpha, 8);
    EXPECT_FALSE(light->stopped);
    Add(light);
    EXPECT_TRUE(light->pulsing);
    EXPECT_EQ(light->pulseAlphaA, 30);
    EXPECT_EQ(light->pulseAlphaB, 0);
    EXPECT_GE(light->pulseFrequency, 0.2f);
    EXPECT_LE(light->pulseFrequency, 0.3f);
    ASSERT_EQ(light->timers.size(), 1u);
    EXPECT_GE(light->timers[0].due, 4.0f);
    EXPECT_LE(light->timers[0].due, 12.0f);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SceneLightMapTest, TheDefaultCycleFlickersBrieflyAndThenBreathesAgain)
{
    SceneLightMap* light = Add(new SceneLightMap(scene.get()));
    TicksUntilTimer(light);
    // The flicker: 40 Hz up to the flicked alpha for 0.2 to 0.4 seconds.
    EXPECT_TRUE(light->pulsing);
    EXPECT_EQ(light->pulseAlphaA, 0);
    EXPECT_EQ(light->pulseAlphaB, 8);
    EXPECT_EQ(light->pulseFrequency, 40.0f);
    const float flickerEnd = light->timers.front().due - static_cast<float>(scene->GetGameClock());
    EXPECT_GE(flickerEnd, 0.19f);
    EXPECT_LE(flickerEnd, 0.41f);
    TicksUntilTimer(light);
    // Breathing again: up to the base alpha at 0.2 to 0.3 Hz for 4 to 12 seconds.
    EXPECT_EQ(light->pulseAlphaB, 30);
    EXPECT_LE(light->pulseFrequency, 0.3f);
    const float breathEnd = light->timers.front().due - static_cast<float>(scene->GetGameClock());
    EXPECT_GE(breathEnd, 3.99f);
    EXPECT_LE(breathEnd, 12.01f);
}

TEST_F(SceneLightMapTest, InFadeModeTheFirstSwingStartsWhenItIsAdded)
{
    auto* light = new SceneLightMap(scene.get());
    light->SetFlicker(250, 20, 1.3f, 0.5f);
    EXPECT_EQ(light->color.alpha, 250);
    EXPECT_FALSE(light->pulsing);
    light->SetColor(255, 255, 255, 100);
    Add(light);
    EXPECT_TRUE(light->fading);
    EXPECT_EQ(light->fadeTo, 250);
    EXPECT_GE(light->fadeDuration, 1.3f);
    EXPECT_LE(light->fadeDuration, 1.8f);
    ASSERT_EQ(light->timers.size(), 1u);
    EXPECT_FLOAT_EQ(light->timers[0].due, light->fadeDuration);
    TicksUntilTimer(light);
    EXPECT_EQ(light->fadeTo, 20); // the second half swings to the other alpha
}

TEST_F(SceneLightMapTest, StoppingEndsThePulseAtOnceButLetsAFadeFinish)
{
    SceneLightMap* breathing = Add(new SceneLightMap(scene.get()));
    breathing->StopFlicker();
    EXPECT_FALSE(breathing->pulsing);
    const int alpha = breathing->color.alpha;
    TicksUntilTimer(breathing); // the pending timer fires and changes nothing
    EXPECT_FALSE(breathing->pulsing);
    EXPECT_TRUE(breathing->timers.empty());
    EXPECT_EQ(breathing->color.alpha, alpha);

    auto* swinging = new SceneLightMap(scene.get());
    swinging->SetFlicker(250, 20, 0.5f, 0.0f);
    swinging->SetColor(255, 255, 255, 0);
    Add(swinging);
    swinging->StopFlicker();
    for (int i = 0; i < 60; ++i) {
        scene->Update();
        scene->UpdateF(1.0f);
    }
    EXPECT_EQ(swinging->color.alpha, 250);
    EXPECT_TRUE(swinging->timers.empty());
}

TEST_F(SceneLightMapTest, AStoppedLightMapStillBreathesButFlickersOnlyOnceStarted)
{
    auto* light = new SceneLightMap(scene.get());
    light->SetAlphas(60, 10, true);
    Add(light);
    EXPECT_TRUE(light->pulsing);
    EXPECT_EQ(light->pulseAlphaA, 60);
    TicksUntilTimer(light);
    EXPECT_EQ(light->pulseAlphaA, 60); // no flicker came
    EXPECT_TRUE(light->timers.empty());
    light->StartFlicker();
    EXPECT_FALSE(light->stopped);
    // 0.1 s of 10 ms steps, one more when the float sum falls just short.
    const int ticks = TicksUntilTimer(light);
    EXPECT_GE(ticks, 10);
    EXPECT_LE(ticks, 11);
    EXPECT_EQ(light->pulseAlphaB, 10);
}

TEST_F(SceneLightMapTest, AFlickeringLightAddedInCodeRunsTwoInterleavedChains)
{
    SceneLightMap* light = Zuvo::AddFlickerLightMap(scene.get(), "IMAGE_SHEET", 300, 200, 80, 60, 7);
    EXPECT_EQ(light->GetImageId(), u"IMAGE_SHEET");
    EXPECT_TRUE(light->fadeMode);
    EXPECT_EQ(light->baseAlpha, 128);
    EXPECT_EQ(light->flickedAlpha, 250);
    EXPECT_EQ(light->time, 0.9f);
    EXPECT_EQ(light->tickTime, 0.7f);
    EXPECT_TRUE(light->addPending);
    EXPECT_EQ(light->layer, 7);
    EXPECT_EQ((Zuvo::FPoint{light->x, light->y}), (Zuvo::FPoint{300, 200}));
    EXPECT_TRUE(light->fading); // the first swing, started when it was added
    ASSERT_EQ(light->timers.size(), 2u);
    EXPECT_FLOAT_EQ(light->timers[1].due, 0.1f);
    scene->FlushQueues();
    EXPECT_EQ(scene->GetLayer(7).back(), light);
}

} // namespace
