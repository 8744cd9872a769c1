// The stable: its picture at load follows its three keys alone; the drawer opens only after the
// arrow is cut; the hints on the egg and the cover point at the duck and the arrow and at the tools.

#include "hiddenobject/scenes/CH3_Stable_CapHO.h"
#include "tests/hiddenobject/ToolSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using CapHo = Zuvo::CH3_Stable_CapHO;

// The tongs' source picture. A click on it picks up the tool, and a later click on kArrowCatcher
// drops it there, which sets isTongsUsed.
constexpr char kTongs[] = "CH3-Stable-CapHO_tongs_a";
constexpr char kArrowCatcher[] = "CATCHER_TONGS_CLICK";
// The drawer's click zone. The load cases show it off until isTongsUsed is set and off again once
// isCoverClicked is set.
constexpr char kDrawerCatcher[] = "CATCHER_COVER_CLICK";
// The egg and the cover item are passed to WriteToolScene as inContainer, so both are written with
// hoIsInContainer and begin shut.
constexpr char kEgg[] = "CH3-Stable-CapHO_egg_o";
constexpr char kCoverItem[] = "inv_CH3-COVER_o";

// The constructor writes the scene description before each test. Every later load reads this one
// description, so a case's state comes only from the keys it sets.
class StableTest : public hotest::ToolSceneFixture {
protected:
    StableTest()
    {
        // The item-list objects are placed in a grid near the top, and these elements are added
        // after them. The duck and arrow animations are written with playType firstframe.
        WriteToolScene(CapHo::kSceneKey, {kEgg, kCoverItem},
                       {{"Picture", "CH3-Stable-CapHO_hammer_a", 600, 400, ""},
                        {"Picture", "CH3-Stable-CapHO_hammer_s", 600, 450, ""},
                        {"Picture", kTongs, 700, 400, ""},
                        {"Picture", "CH3-Stable-CapHO_tongs_s", 700, 450, ""},
                        {"CatcherClick", "CATCHER_HAMMER_CLICK", 250, 350, ""},
                        {"CatcherClick", kArrowCatcher, 400, 350, ""},
                        {"CatcherClick", kDrawerCatcher, 400, 500, ""},
                        {"Picture", "CH3-Stable-CapHO_cover-patch_f", 500, 600, ""},
                        {"VertexAnimObj", "BrokenDuck_VAO", 250, 550, "playType=\"firstframe\""},
                        {"VertexAnimObj", "Arrow_VAO", 400, 600, "playType=\"firstframe\""}});
    }
};

// Each case clears the profile, sets exactly its keys, loads the scene, checks every listed
// expectation and expects no GUI layer. With isTongsUsed alone the drawer zone turns on, but the
// cover stays shut behind its patch. Only the added isCoverClicked frees it.
TEST_F(StableTest, ALoadShowsTheDuckAndTheDrawerAsTheirKeysSay)
{
    const LoadCase cases[] = {
        {"nothing done",
         {},
         {"ready:CH3-Stable-CapHO_hammer_a", "ready:CH3-Stable-CapHO_tongs_a", "on:CATCHER_HAMMER_CLICK",
          "on:CATCHER_TONGS_CLICK", "off:CATCHER_COVER_CLICK", "shown:BrokenDuck_VAO", "shown:Arrow_VAO",
          "shown:CH3-Stable-CapHO_cover-patch_f", "shut:CH3-Stable-CapHO_egg_o", "shut:inv_CH3-COVER_o"}},
        {"duck broken",
         {u"isHammerUsed"},
         {"gone:CH3-Stable-CapHO_hammer_a", "hidden:CH3-Stable-CapHO_hammer_s", "off:CATCHER_HAMMER_CLICK",
          "hidden:BrokenDuck_VAO", "free:CH3-Stable-CapHO_egg_o", "ready:CH3-Stable-CapHO_tongs_a"}},
        {"arrow cut",
         {u"isTongsUsed"},
         {"gone:CH3-Stable-CapHO_tongs_a", "off:CATCHER_TONGS_CLICK", "on:CATCHER_COVER_CLICK",
          "hidden:Arrow_VAO", "shown:CH3-Stable-CapHO_cover-patch_f", "shut:inv_CH3-COVER_o"}},
        {"drawer open",
         {u"isTongsUsed", u"isCoverClicked"},
         {"off:CATCHER_COVER_CLICK", "hidden:CH3-Stable-CapHO_cover-patch_f", "free:inv_CH3-COVER_o"}},
    };
    // CheckLoads runs the cases in order, each under a trace named after the case.
    CheckLoads<CapHo>(cases);
}

TEST_F(StableTest, TheDrawerOpensOnlyOnceTheArrowIsCut)
{
    LoadToolStepScene<CapHo>();
    // This click comes before the arrow is cut, so isCoverClicked must stay false.
    Click(kDrawerCatcher);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"isCoverClicked", false));

    // The tongs are picked up and then dropped on the arrow's zone.
    Click(kTongs);
    Click(kArrowCatcher);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTongsUsed", false)) << "set at the drop";
    // The single GUI layer locks input while the cut plays, and the drawer zone is not yet on.
    EXPECT_EQ(scene->GetGuiLayerCount(), 1);
    EXPECT_FALSE(CatcherOn(kDrawerCatcher)) << "the drawer waits for the animation";
    // After 1.2 s of game time the cut has finished, the lock has lifted and the drawer takes the
    // click.
    Run(1.2f);
    EXPECT_EQ(scene->GetGuiLayerCount(), 0);
    Click(kDrawerCatcher);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isCoverClicked", false));
    // The click on the opened drawer frees the cover from its container.
    EXPECT_FALSE(InContainer(kCoverItem));
}

TEST_F(StableTest, AHintOnTheEggOrTheCoverPointsAtTheMissingToolStep)
{
    // With no keys set, each hint points at the given spot and sends one flight. Once the blocking
    // step's key is set, the point is empty and CheckHints compares against the object's own
    // place, with no flights.
    const HintCase cases[] = {
        {"egg in the duck", {}, kEgg, Zuvo::FPoint{831.06f, 533.0f}, {{571.29f, 257.0f}}},
        {"egg freed", {u"isHammerUsed"}, kEgg, std::nullopt, {}},
        {"cover behind the arrow", {}, kCoverItem, Zuvo::FPoint{361.41f, 327.0f}, {{241.88f, 194.0f}}},
        {"cover in the shut drawer after the cut", {u"isTongsUsed"}, kCoverItem, std::nullopt, {}},
    };
    // Each hint case reloads with its keys before HintOn is asked about the chosen object.
    CheckHints<CapHo>(cases);
}

} // namespace
