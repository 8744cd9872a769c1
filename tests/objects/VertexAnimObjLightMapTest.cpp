// Vertex-animation light maps: drawn additively from a resting alpha, the slow breathing broken by a
// short flicker from the moment they join a scene, and, after StartLightEffect, fades between the two
// given alphas.

#include "objects/VertexAnimObjLightMap.h"
#include "tests/scene/SceneTestSupport.h"

using Zuvo::VertexAnimObjLightMap;

namespace {

class VertexAnimObjLightMapTest : public scenetest::SceneFixture {
protected:
    VertexAnimObjLightMap* Add(VertexAnimObjLightMap* light)
    {
        light->Place(0, 100, 100, 50, 50);
        light->AddToScene(0);
        scene->FlushQueues();
        return light;
    }

    // Seconds from now to the light's next timer.
    float NextTimerIn(const VertexAnimObjLightMap* light) const
    {
        return light->timers.front().due - static_cast<float>(scene->GetGameClock());
    }
};

TEST_F(VertexAnimObjLightMapTest, ByDefaultItBreathesSlowlyAndFlickersBrieflyInTurn)
{
    auto* light = new VertexAnimObjLightMap(scene.get());
    EXPECT_TRUE(light->additive);
    EXPECT_EQ(light->color.alpha, 20);
    EXPECT_EQ(light->alphaA, 30);
    EXPECT_EQ(light->alphaB, 8);
    Add(light);
    EXPECT_TRUE(light->pulsing);
    EXPECT_EQ(light->pulseAlphaA, 30);
    EXPECT_EQ(light->pulseAlphaB, 0);
    EXPECT_GE(light->pulseFrequency, 0.2f);
    EXPECT_LE(light->pulseFrequency, 0.3f);
    ASSERT_EQ(light->timers.size(), 1u);
    EXPECT_GE(NextTimerIn(light), 4.0f);
    EXPECT_LE(NextTimerIn(light), 12.0f);
    for (int round = 0; round < 2; ++round) {
        TicksUntilTimer(light);
        // The flicker: 40 Hz up to alpha B for 0.2 to 0.4 seconds.
        EXPECT_EQ(light->pulseAlphaA, 0);
        EXPECT_EQ(light->pulseAlphaB, 8);
        EXPECT_EQ(light->pulseFrequency, 40.0f);
        EXPECT_GE(NextTimerIn(light), 0.19f);
        EXPECT_LE(NextTimerIn(light), 0.41f);
        TicksUntilTimer(light);
        // Breathing: up to alpha A at 0.2 to 0.3 Hz for 4 to 12 seconds.
        EXPECT_EQ(light->pulseAlphaB, 30);
        EXPECT_GE(light->pulseFrequency, 0.2f);
        EXPECT_LE(light->pulseFrequency, 0.3f);
        EXPECT_GE(NextTimerIn(light), 3.99f);
        EXPECT_LE(NextTimerIn(light), 12.01f);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VertexAnimObjLightMapTest, AfterStartLightEffectItFadesBetweenTheTwoAlphas)
{
    auto* light = new VertexAnimObjLightMap(scene.get());
    light->StartPulse(0, 30, 1.0f, 0.0f);
    light->StartLightEffect(100, 200, 0.5f, 0.25f);
    EXPECT_FALSE(light->pulsing);
    EXPECT_EQ(light->color.alpha, 100);
    EXPECT_TRUE(light->customMode);
    Add(light);
    EXPECT_FALSE(light->pulsing);
    EXPECT_FALSE(light->fading);
    ASSERT_EQ(light->timers.size(), 1u);
    EXPECT_GE(NextTimerIn(light), 0.5f);
    EXPECT_LE(NextTimerIn(light), 1.5f);
    const int targets[] = {100, 200, 100};
    for (int target : targets) {
        TicksUntilTimer(light);
        EXPECT_TRUE(light->fading);
        EXPECT_EQ(light->fadeTo, target);
        EXPECT_EQ(light->fadeEasing, 0) << "linear";
        EXPECT_GE(light->fadeDuration, 0.5f);
        EXPECT_LE(light->fadeDuration, 0.75f);
        EXPECT_NEAR(NextTimerIn(light), light->fadeDuration, 0.011f) << "the next swing when this one ends";
    }
}

TEST_F(VertexAnimObjLightMapTest, AStoppedLightLetsItsPendingTimerPassUnused)
{
    VertexAnimObjLightMap* light = Add(new VertexAnimObjLightMap(scene.get()));
    light->stopped = true;
    light->pulsing = false;
    TicksUntilTimer(light);
    EXPECT_TRUE(light->timers.empty());
    EXPECT_FALSE(light->pulsing);
}

} // namespace
