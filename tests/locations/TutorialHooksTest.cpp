// The scenes' tutorial hooks: registered for exactly the life of their scene object, so a step
// opened after a scene has gone reaches only live hooks; and the hidden-object tutorial's steps in
// turn.

#include "hud/tutorial/TutorialListenerObj.h"
#include "locations/chapter1/HiddenObjectTutorial.h"
#include "tests/scene/SceneTestSupport.h"

#include <memory>

namespace tutorial_hooks_test {

namespace {

using scenetest::Journal;
using Zuvo::Tutorial;

// A hook that writes what it hears under its name.
class RecordingHook : public Tutorial::TutorialListenerObj {
public:
    RecordingHook(Zuvo::ZuvoScene* owner, std::string name, Journal& heard)
        : TutorialListenerObj(owner), name_(std::move(name)), heard_(heard)
    {
    }
    void OnStepShown(int step, std::string) override { heard_.push_back(name_ + " shown " + std::to_string(step)); }
    void OnStepClosed(int step) override { heard_.push_back(name_ + " closed " + std::to_string(step)); }

private:
    std::string name_;
    Journal& heard_;
};

class TutorialHooksTest : public scenetest::SceneFixture {
protected:
    TutorialHooksTest() { Reset(); }
    ~TutorialHooksTest() override { Reset(); }
    static void Reset()
    {
        Tutorial::ClearActiveSteps();
        for (int step = 0; step < Tutorial::kStepCount; ++step)
            Tutorial::EnableStep(step);
    }
    Journal heard;
};

TEST_F(TutorialHooksTest, AHookHearsStepsWhileItsObjectLivesAndNotAfter)
{
    auto* removed = new RecordingHook(scene.get(), "removed", heard);
    auto other = std::make_unique<scenetest::RecordingScene>(&app, journal);
    auto* destroyed = new RecordingHook(other.get(), "destroyed", heard);
    auto* kept = new RecordingHook(scene.get(), "kept", heard);
    EXPECT_TRUE(kept->IsGui());
    EXPECT_EQ(kept->guiLayer, Zuvo::ZuvoScene::kHudLayer);
    scene->FlushQueues();
    other->FlushQueues();

    Tutorial::ShowStep(3, "");
    EXPECT_EQ(heard.size(), 3u);

    // One hook is taken out by its scene, the other goes with its scene.
    removed->Remove();
    EXPECT_FALSE(Tutorial::HasListener(removed));
    scene->FlushQueues();
    EXPECT_TRUE(Tutorial::HasListener(destroyed));
    other.reset();
    EXPECT_FALSE(Tutorial::HasListener(destroyed));
    heard.clear();
    Tutorial::CloseStep(3);
    Tutorial::ShowStep(4, "");
    EXPECT_EQ(heard, (Journal{"kept closed 3", "kept shown 4"}));

    // A step open or disabled is not shown again, a closed one is not closed again.
    heard.clear();
    Tutorial::ShowStep(4, "");
    Tutorial::DisableStep(5);
    Tutorial::ShowStep(5, "");
    Tutorial::CloseStep(5);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TutorialHooksTest, TheHiddenObjectStepsOpenInTurnSkippingDisabledOnes)
{
    new RecordingHook(scene.get(), "hook", heard);
    struct Case {
        std::vector<int> disabled;
        const char* opened;
    };
    const Case cases[] = {
        {{}, "hook shown 8"},
        {{8}, "hook shown 9"},
        {{8, 9}, "hook shown 10"},
        {{9}, "hook shown 8"},
        {{8, 9, 10}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disabled.size());
        Reset();
        heard.clear();
        for (int step : c.disabled)
            Tutorial::DisableStep(step);
        Zuvo::ShowNextHiddenObjectTutorialStep();
        // Asking again while the step is open doubles nothing.
        Zuvo::ShowNextHiddenObjectTutorialStep();
        EXPECT_EQ(heard, c.opened ? Journal{c.opened} : Journal{});
    }
}

TEST_F(TutorialHooksTest, SkippingDisablesEveryStepAndClosesTheOpenOnesOnce)
{
    new RecordingHook(scene.get(), "hook", heard);
    Tutorial::ShowStep(2, "");
    Tutorial::ShowStep(6, "");
    heard.clear();
    Tutorial::SkipAll();
    EXPECT_EQ(heard, (Journal{"hook closed 2", "hook closed 6"}));
    for (int step = 0; step < Tutorial::kStepCount; ++step)
        EXPECT_TRUE(Tutorial::IsStepDisabled(step)) << step;
    Tutorial::ShowStep(0, "");
    EXPECT_FALSE(Tutorial::IsStepActive(0));
}

} // namespace

} // namespace tutorial_hooks_test
