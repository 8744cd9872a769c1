// The island: its picture at load follows its nine keys alone (a turtle clicked but not yet gone
// swims off at load); the broken bottle's still fades out 2 s after the first break only; the hints
// on the compass image and the rose point at the tool to take and where it goes.

#include "hiddenobject/scenes/CH3_IslandHO.h"
#include "tests/hiddenobject/ToolSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using IslandHo = Zuvo::CH3_IslandHO;

// The hammer tool the player carries to the bottle catcher; the load cases expect it gone until
// isHammerTaken is set and gone again once isHammerApp is set.
constexpr char kHammer[] = "CH3-IslandHO_molot_a";
// The catcher the hammer is applied to; the first break turns it off for every later load.
constexpr char kBottleCatcher[] = "CATCHER_CLICK_BUTTLE";
constexpr char kBottle[] = "CH3-IslandHO_bottle_f";
// With kRose, one of the two objects passed to WriteToolScene as locked away; loads see both as
// shut until their chains are done.
constexpr char kCompassImage[] = "inv_CH3-COMPASS-IMAGE_o";
constexpr char kRose[] = "CH3-IslandHO_rose_o";

// Writes the island's scene description before each test, so every TEST_F loads the same layout
// and only the scene keys differ.
class IslandTest : public hotest::ToolSceneFixture {
protected:
    IslandTest()
    {
        // Each element is type, name, x, y and extra attributes; the playType values decide
        // whether an animation rests on its first frame or loops from the start.
        WriteToolScene(IslandHo::kSceneKey, {kCompassImage, kRose},
                       {{"Picture", "CH3-IslandHO_knife_a", 600, 400, ""},
                        {"Picture", kHammer, 700, 400, ""},
                        {"Picture", "CH3-IslandHO_worm_a", 800, 400, ""},
                        {"CatcherClick", "CATCHER_CLICK_APPLE", 250, 350, ""},
                        {"CatcherClick", "CATCHER_CLICK_BIRD", 400, 350, ""},
                        {"CatcherClick", "CATCHER_CLICK_TURTLE", 550, 350, ""},
                        {"CatcherClick", kBottleCatcher, 250, 500, ""},
                        {"Picture", "CH3-IslandHO_hammer_f", 900, 400, ""},
                        {"Picture", kBottle, 1000, 400, ""},
                        {"VertexAnimObj", "Knife_VAO", 100, 600, "playType=\"firstframe\""},
                        {"VertexAnimObj", "WormIdle_VAO", 200, 600, ""},
                        {"VertexAnimObj", "BirdIdle_VAO", 300, 600, "playType=\"always\""},
                        {"VertexAnimObj", "BirdFlyAway_VAO", 400, 600, ""},
                        {"VertexAnimObj", "TurtleIdle_VAO", 500, 600, "playType=\"always\""},
                        {"VertexAnimObj", "TurtleSwim_VAO", 600, 600, ""},
                        {"VertexAnimObj", "Hammer_VAO", 700, 600, ""},
                        {"Picture", "CH3-IslandHO_lapa_a", 900, 500, ""},
                        {"Picture", "CH3-IslandHO_head_a", 1000, 500, ""},
                        {"Picture", "CH3-IslandHO_body_a", 1100, 500, ""},
                        {"Picture", "CH3-Island-HO_path_f", 900, 600, ""},
                        {"Picture", "CH3-IslandHO_lapa2_f", 1000, 600, ""}});
    }
};

// Each case sets its keys before a fresh load and checks "state:name" pairs; only the first case
// lists every object, and later cases list just the ones their keys change.
TEST_F(IslandTest, ALoadShowsEachChainAsItsKeysSay)
{
    // The cases follow the chains forward: a case's keys include every key of the steps before it,
    // as a player would leave the scene.
    const LoadCase cases[] = {
        {"nothing done",
         {},
         {"ready:CH3-IslandHO_knife_a", "gone:CH3-IslandHO_molot_a", "gone:CH3-IslandHO_worm_a",
          "on:CATCHER_CLICK_APPLE", "on:CATCHER_CLICK_BIRD", "on:CATCHER_CLICK_TURTLE", "on:CATCHER_CLICK_BUTTLE",
          "shown:BirdIdle_VAO", "shown:TurtleIdle_VAO", "shown:CH3-IslandHO_hammer_f", "shown:CH3-IslandHO_bottle_f",
          "shut:inv_CH3-COMPASS-IMAGE_o", "shut:CH3-IslandHO_rose_o", "hidden:CH3-IslandHO_lapa_a",
          "hidden:CH3-IslandHO_head_a", "hidden:CH3-IslandHO_body_a", "hidden:CH3-Island-HO_path_f",
          "hidden:CH3-IslandHO_lapa2_f"}},
        {"apple cut, worm not taken",
         {u"isKnifeApp", u"isIdleWorm"},
         {"gone:CH3-IslandHO_knife_a", "first:WormIdle_VAO", "gone:CH3-IslandHO_worm_a", "on:CATCHER_CLICK_APPLE",
          "shown:Knife_VAO"}},
        {"worm taken",
         {u"isKnifeApp", u"isIdleWorm", u"isWormTaken"},
         {"ready:CH3-IslandHO_worm_a", "hidden:WormIdle_VAO", "hidden:Knife_VAO", "off:CATCHER_CLICK_APPLE",
          "shown:BirdIdle_VAO"}},
        {"bird fed",
         {u"isKnifeApp", u"isIdleWorm", u"isWormTaken", u"isWormApp"},
         {"gone:CH3-IslandHO_worm_a", "hidden:BirdIdle_VAO", "off:CATCHER_CLICK_BIRD"}},
        {"turtle gone",
         {u"isTurtle", u"isTurtleGO"},
         {"hidden:TurtleIdle_VAO", "last:TurtleSwim_VAO", "on:CATCHER_CLICK_TURTLE", "gone:CH3-IslandHO_molot_a",
          "shown:CH3-IslandHO_hammer_f"}},
        {"hammer taken",
         {u"isTurtle", u"isTurtleGO", u"isHammerTaken"},
         {"off:CATCHER_CLICK_TURTLE", "ready:CH3-IslandHO_molot_a", "hidden:CH3-IslandHO_hammer_f",
          "shown:CH3-IslandHO_bottle_f"}},
        {"bottle broken before",
         {u"isTurtle", u"isTurtleGO", u"isHammerTaken", u"isHammerApp", u"isFirstTime"},
         {"gone:CH3-IslandHO_molot_a", "off:CATCHER_CLICK_BUTTLE", "hidden:CH3-IslandHO_bottle_f"}},
    };
    CheckLoads<IslandHo>(cases);
}

// Only isTurtle is set, as if the scene had been left between the click and the swim's end.
TEST_F(IslandTest, ATurtleClickedButNotGoneSwimsOffAtLoad)
{
    Zuvo::SetSceneBool(u"isTurtle", true);
    LoadToolStepScene<IslandHo>();
    // The load itself sets isTurtleGO, so the scene does not rely on the swim finishing to record
    // it.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTurtleGO", false));
    EXPECT_TRUE(Animation("TurtleSwim_VAO")->playing);
    // The swim holds one GUI layer, locking the scene, and releases it within 1.2 s.
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    EXPECT_FALSE(Shown("TurtleIdle_VAO"));
    Run(1.2f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
}

// The keys are set up to the hammer being taken, so the only step left is the break.
TEST_F(IslandTest, TheBottleStillFadesOutTwoSecondsAfterTheFirstBreakOnly)
{
    for (const char16_t* key : {u"isTurtle", u"isTurtleGO", u"isHammerTaken"})
        Zuvo::SetSceneBool(key, true);
    LoadToolStepScene<IslandHo>();
    Click(kHammer);
    Click(kBottleCatcher);
    // isFirstTime is set at the click, not at the end of the animation.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isFirstTime", false));
    Run(1.9f);
    // At 1.9 s the still is untouched, and by then the rose has already been freed; the fade
    // starts at 2 s and is over by 2.55 s.
    EXPECT_EQ(scene->FindObject(kBottle)->color.alpha, 255);
    EXPECT_FALSE(InContainer(kRose)) << "freed at the end of the break";
    Run(0.65f);
    EXPECT_EQ(scene->FindObject(kBottle)->color.alpha, 0);
}

TEST_F(IslandTest, AHintOnTheCompassImageOrTheRosePointsAtTheToolToTakeAndWhereItGoes)
{
    // Each case gives keys, the chosen object, the expected answer point (or none) and the flight
    // targets. The second case's answer point equals the first case's flight target, showing the
    // hint moving one link along the chain.
    const HintCase cases[] = {
        {"apple whole", {}, kCompassImage, Zuvo::FPoint{211.29f, 299.0f}, {{400.0f, 281.0f}}},
        {"apple cut", {u"isKnifeApp"}, kCompassImage, Zuvo::FPoint{400.0f, 281.0f}, {{802.0f, 86.0f}}},
        {"bird gone", {u"isKnifeApp", u"isWormApp"}, kCompassImage, std::nullopt, {}},
        {"bottle whole", {}, kRose, Zuvo::FPoint{794.29f, 505.0f}, {{631.0f, 426.0f}}},
        {"bottle broken", {u"isHammerApp", u"isFirstTime"}, kRose, std::nullopt, {}},
    };
    CheckHints<IslandHo>(cases);
}

} // namespace
