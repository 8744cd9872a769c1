// The living-quarter store: its picture at load follows its four keys alone; the tweezers fly home
// from the corked bottle; finding the scroll puts the pulled-out scroll away; the hint on the
// sledgehammer and on the scroll points at the missing step.

#include "hiddenobject/scenes/CH3_LivingQuarterStore_HO.h"
#include "tests/hiddenobject/ToolSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using StoreHo = Zuvo::CH3_LivingQuarterStore_HO;

// The three tools; each starts ready in the "nothing done" load.
constexpr char kScissors[] = "CH3-LivingQuarter-StoreHO_scissors_a";
constexpr char kTweezers[] = "CH3-LivingQuarter-StoreHO_tweezers_a";
constexpr char kCorkscrew[] = "CH3-LivingQuarter-StoreHO_corkscrew_a";
// kSledgehammer and kScroll are passed to WriteToolScene as the objects locked away.
constexpr char kSledgehammer[] = "inv_CH3-SLEDGEHAMMER_o";
constexpr char kScroll[] = "CH3-LivingQuarter-StoreHO_scroll_o";

// Writes the store's layout before each test, so every test loads the same scene with only the
// keys changed.
class LivingQuarterStoreTest : public hotest::ToolSceneFixture {
protected:
    LivingQuarterStoreTest()
    {
        // The tweezers and corkscrew catchers share 400,350, so a tool dropped there meets
        // whichever of them is on. At the start only the corkscrew catcher is on.
        WriteToolScene(StoreHo::kSceneKey, {kSledgehammer, kScroll},
                       {{"Picture", kScissors, 600, 400, ""},
                        {"Picture", kTweezers, 700, 400, ""},
                        {"Picture", kCorkscrew, 800, 400, ""},
                        {"Picture", "CH3-LivingQuarter-StoreHO_corkscrew_s", 800, 450, ""},
                        {"CatcherClick", "CATHCER_CLICK_APP_CISSORS", 250, 350, ""},
                        {"CatcherClick", "CATHCER_CLICK_APP_TWEEZERS", 400, 350, ""},
                        {"CatcherClick", "CATHCER_CLICK_APP_CORKSCREW", 400, 350, ""},
                        {"VertexAnimObj", "Picture", 250, 500, "playType=\"firstframe\""},
                        {"VertexAnimObj", "Corkscrew", 400, 500, "playType=\"firstframe\""},
                        {"VertexAnimObj", "Scroll", 500, 500, ""}});
    }
};

// As in the other tool scenes, the first case lists every object and the later cases list only
// what their keys change.
TEST_F(LivingQuarterStoreTest, ALoadShowsEachChainAsItsKeysSay)
{
    // At the start the scroll object is both hidden and shut; pulling it out shows it and frees
    // it, and finding it hides it again.
    const LoadCase cases[] = {
        {"nothing done",
         {},
         {"ready:CH3-LivingQuarter-StoreHO_scissors_a", "ready:CH3-LivingQuarter-StoreHO_tweezers_a",
          "ready:CH3-LivingQuarter-StoreHO_corkscrew_a", "on:CATHCER_CLICK_APP_CISSORS",
          "on:CATHCER_CLICK_APP_CORKSCREW", "off:CATHCER_CLICK_APP_TWEEZERS", "shown:Picture",
          "shut:inv_CH3-SLEDGEHAMMER_o", "shut:CH3-LivingQuarter-StoreHO_scroll_o",
          "hidden:CH3-LivingQuarter-StoreHO_scroll_o"}},
        {"picture cut",
         {u"isAppScissors"},
         {"gone:CH3-LivingQuarter-StoreHO_scissors_a", "off:CATHCER_CLICK_APP_CISSORS", "hidden:Picture",
          "free:inv_CH3-SLEDGEHAMMER_o", "shut:CH3-LivingQuarter-StoreHO_scroll_o"}},
        {"bottle open",
         {u"isAppCorkscrew"},
         {"gone:CH3-LivingQuarter-StoreHO_corkscrew_a", "ready:CH3-LivingQuarter-StoreHO_tweezers_a",
          "off:CATHCER_CLICK_APP_CORKSCREW", "on:CATHCER_CLICK_APP_TWEEZERS", "last:Corkscrew",
          "hidden:CH3-LivingQuarter-StoreHO_scroll_o", "shut:CH3-LivingQuarter-StoreHO_scroll_o",
          "shown:Picture"}},
        {"scroll pulled out, not found",
         {u"isAppCorkscrew", u"isAppTweezers"},
         {"gone:CH3-LivingQuarter-StoreHO_tweezers_a", "off:CATHCER_CLICK_APP_TWEEZERS", "last:Corkscrew",
          "last:Scroll", "shown:Scroll", "shown:CH3-LivingQuarter-StoreHO_scroll_o",
          "free:CH3-LivingQuarter-StoreHO_scroll_o"}},
        {"scroll found",
         {u"isAppCorkscrew", u"isAppTweezers", u"isTakeScroll"},
         {"hidden:Scroll", "hidden:CH3-LivingQuarter-StoreHO_scroll_o", "off:CATHCER_CLICK_APP_TWEEZERS"}},
    };
    CheckLoads<StoreHo>(cases);
}

// With the bottle corked, the tweezers catcher is off, so the drop starts no step and no lock, and
// the tweezers return; within 2 s they are ready again.
TEST_F(LivingQuarterStoreTest, TheTweezersFlyHomeFromTheCorkedBottleAndPullTheScrollFromTheOpenOne)
{
    LoadToolStepScene<StoreHo>();
    Click(kTweezers);
    ClickAt(400.0f, 350.0f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0) << "no step";
    EXPECT_EQ(Tool(kTweezers)->GetState(), Zuvo::DreamInteractiveObj::kReturning);
    Run(2.0f);
    EXPECT_TRUE(ToolReady(kTweezers));

    // The corkscrew holds one lock layer while it plays and sets its key within 1.2 s. The same
    // spot then takes the tweezers.
    Click(kCorkscrew);
    ClickAt(400.0f, 350.0f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    Run(1.2f);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isAppCorkscrew", false));
    Click(kTweezers);
    ClickAt(400.0f, 350.0f);
    Run(1.2f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isAppTweezers", false));
    EXPECT_TRUE(Shown(kScroll));

    // Finding the scroll sets isTakeScroll, and the pulled-out Scroll animation fades out in 0.25
    // s, so it is hidden by 0.3 s.
    Click(kScroll);
    Run(0.3f);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeScroll", false));
    EXPECT_FALSE(Shown("Scroll")) << "faded over 0.25 s";
}

// The key is set by 1.1 s, but the lock is still held at 1.4 s and is gone by 1.7 s, about half a
// second after the key.
TEST_F(LivingQuarterStoreTest, TheCutPictureLetsTheSceneGoHalfASecondAfterItsAnimation)
{
    LoadToolStepScene<StoreHo>();
    Click(kScissors);
    ClickAt(250.0f, 350.0f);
    Run(1.1f);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isAppScissors", false));
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    Run(0.3f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 1) << "still held";
    Run(0.3f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    // Cutting the picture frees the sledgehammer from its container.
    EXPECT_FALSE(InContainer(kSledgehammer));
}

// The bottle's two steps let the scene go through the delayed form with no delay: the update in which
// the animation ends stays locked to its end, the next one unlocks.
TEST_F(LivingQuarterStoreTest, TheBottleAndTheScrollLetTheSceneGoInTheUpdateAfterTheirAnimations)
{
    // The scene is driven by single Update calls with no time step, to find the exact update in
    // which the lock is released.
    LoadToolStepScene<StoreHo>();
    const struct {
        const char* tool;
        const char16_t* done;
    } steps[] = {{kCorkscrew, u"isAppCorkscrew"}, {kTweezers, u"isAppTweezers"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tool);
        Click(step.tool);
        ClickAt(400.0f, 350.0f);
        ASSERT_EQ(scene->GetGuiLayerCount(), 1);
        int updates = 0;
        // Runs at most 200 updates until the step's key appears; the assert after it stops the
        // case if the animation never ends.
        while (!Zuvo::GetSceneBool(step.done, false) && updates++ < 200)
            scene->Update();
        ASSERT_TRUE(Zuvo::GetSceneBool(step.done, false)) << "the animation ended";
        // The update that sets the key still holds the lock, and the very next update releases it,
        // even though no delay is asked for.
        EXPECT_EQ(scene->GetGuiLayerCount(), 1) << "still locked in the update that ended it";
        scene->Update();
        EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    }
}

TEST_F(LivingQuarterStoreTest, AHintOnAnObjectBehindAStepPointsAtTheStep)
{
    // For the sledgehammer there is no answer point, only a flight while the picture is uncut, and
    // nothing once it is freed.
    const HintCase cases[] = {
        {"sledgehammer behind the picture", {}, kSledgehammer, std::nullopt, {{617.41f, 532.0f}}},
        {"sledgehammer freed", {u"isAppScissors"}, kSledgehammer, std::nullopt, {}},
        {"scroll in the corked bottle", {}, kScroll, Zuvo::FPoint{228.71f, 403.0f}, {{911.06f, 288.0f}}},
        {"scroll in the open bottle", {u"isAppCorkscrew"}, kScroll, Zuvo::FPoint{228.71f, 403.0f}, {{893.18f, 470.0f}}},
        {"scroll pulled out", {u"isAppCorkscrew", u"isAppTweezers"}, kScroll, std::nullopt, {}},
    };
    CheckHints<StoreHo>(cases);
}

} // namespace
