// Grasse rebuilt from its profile keys: each row loads the town over a scene folder of its ids with
// some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the first visit's video, and the steps that finish the recipe,
// the fence, the well and the door.

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter3/CH3_Grass.h"
#include "objects/TextML.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace grass_state_test {

namespace {

using scenetest::LocationKeys;
using Zuvo::CH3_Grass;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH3-Grass";
constexpr char kRecipe[] = "CH3-Grass-ReceptCU";
constexpr char kFence[] = "CH3-Grass-FenceCU";
constexpr char kWell[] = "CH3-Grass-WellCU";
constexpr char kDoor[] = "CH3-Grass-DoorCU";

constexpr char kSmell[] = "CATCHER_CLICK_PINC_OIL_SMELL";
constexpr char kRecipeOpener[] = "CATCHER_RECEIPT_CU";
constexpr char kFenceOpener[] = "CATCHER_FENCE_CU";
constexpr char kWellOpener[] = "CATCHER_WELL_CU";
constexpr char kDoorOpener[] = "CATCHER_DOOR_CU";
constexpr char kWayUp[] = "CATHCER_GRASS_UP";

constexpr char kRecipeOnWall[] = "CH3-Grass_receipt_f";
constexpr char kWholeFence[] = "CH3-Grass_fence-01_f";
constexpr char kBrokenFence[] = "CH3-Grass_fence-02_f";
constexpr char kBowlInWell[] = "CH3-Grass_close-well_f";
constexpr char kOpenDoor[] = "CH3-Grass_door-open-patch_f";

constexpr char kHammer[] = "MolotokLomatZabor_VAO";
constexpr char kPouring[] = "PourLiquid_VAO";
constexpr char kYesWater[] = "CH3-Grass-WellCU_yes-water_f";
constexpr char kNoWater[] = "CH3-Grass-WellCU_no-water_f";
constexpr char kLockOpen[] = "CH3-Grass-DoorCU_lock-open_f";

constexpr char16_t kFirstVisit[] = u"isGrassFirstLoad";

class GrassStateTest : public scenetest::LocationStateFixture<CH3_Grass> {
protected:
    GrassStateTest() : LocationStateFixture(kKey, "CH3-Caves")
    {
        static const std::string recipe = scenetest::CloseUpOpener(kRecipe);
        static const std::string fence = scenetest::CloseUpOpener(kFence);
        static const std::string well = scenetest::CloseUpOpener(kWell);
        static const std::string door = scenetest::CloseUpOpener(kDoor);
        WriteLocation({
            {"CatcherClick", kSmell, ""},
            {"CatcherTeleport", kWayUp, " sceneId=\"CH3-LivingQuarter\""},
            {"CatcherCloseUp", kRecipeOpener, recipe.c_str()},
            {"CatcherCloseUp", kFenceOpener, fence.c_str()},
            {"CatcherCloseUp", kWellOpener, well.c_str()},
            {"CatcherCloseUp", kDoorOpener, door.c_str()},
            {"Picture", kRecipeOnWall, ""},
            {"Picture", kWholeFence, ""},
            {"Picture", kBrokenFence, ""},
            {"Picture", kBowlInWell, ""},
            {"Picture", kOpenDoor, ""},
        });
        WriteCloseUp(kRecipe, {{"CatcherClick", "CATCHER_CLICK_RECEIPT_VANITY", ""},
                               {"Picture", "CH3-Grass-ReceptCU_textbox-27_f", ""},
                               {"Picture", "CH3-Grass-ReceptCU_textbox-31_f", ""}});
        WriteCloseUp(kFence, {{"CatcherClick", "CATCHER_TAKE_GINGER", ""},
                              {"CatcherClick", "CATCHER_USE_SLEDGEHAMMER", ""},
                              {"CatcherClick", "CATCHER_TAKE_BOARD", ""},
                              {"Picture", "CH3-GINGER", ""},
                              {"Picture", "CH3-BOARD", ""},
                              {"VertexAnimObj", kHammer, " animName=\"toolstep\" playType=\"firstframe\""}});
        WriteCloseUp(kWell, {{"CatcherClick", "CATCHER_CLICK_USE_BOWLER", ""},
                             {"CatcherClick", "CATCHER_CLICK_BOWLER", ""},
                             {"CatcherClick", "CATCHER_CLICK_TAKE_BOWLER", ""},
                             {"Picture", kYesWater, ""},
                             {"Picture", kNoWater, ""}});
        WriteCloseUp(kDoor, {{"CatcherClick", "CATCHER_CLICK_AROMA", ""},
                             {"Picture", kLockOpen, ""},
                             {"VertexAnimObj", kPouring, " animName=\"toolstep\""}});
    }

    // A later visit, so that no video holds the town, with the keys set true.
    CH3_Grass& LoadWith(std::vector<const char16_t*> keys)
    {
        WriteKeys(Bools(std::move(keys)));
        Zuvo::SetSceneBool(kFirstVisit, false);
        return Load();
    }
    static LocationKeys Bools(std::vector<const char16_t*> keys)
    {
        return {{}, std::move(keys), {}, {}};
    }
    static std::u16string RemarkKey()
    {
        const Zuvo::HoMsg* strip = Zuvo::HoMsg::GetInstance();
        return strip && strip->GetText() ? strip->GetText()->textKey : u"";
    }
};

// Every row is a later visit: the video has been seen.
struct Row {
    const char* name;
    std::vector<const char16_t*> keys;
    scenetest::LocationExpected scene;
    const char* closeUp;
    scenetest::LocationExpected inCloseUp;
};

const Row kStates[] = {
    {"nothing done yet",
     {},
     {{kSmell, kRecipeOpener, kFenceOpener, kWellOpener, kDoorOpener},
      {kWayUp},
      {kRecipeOnWall, kWholeFence},
      {kBrokenFence, kBowlInWell, kOpenDoor}},
     nullptr,
     {}},

    // The recipe.
    {"the recipe's text boxes are hidden on opening", {}, {}, kRecipe,
     {{"CATCHER_CLICK_RECEIPT_VANITY"}, {}, {}, {"CH3-Grass-ReceptCU_textbox-27_f", "CH3-Grass-ReceptCU_textbox-31_f"}}},
    {"the recipe taken", {u"isTakeRecipeVanity"}, {{}, {kRecipeOpener}, {}, {kRecipeOnWall}}, nullptr, {}},

    // The fence.
    {"a whole fence offers the ginger", {}, {}, kFence,
     {{"CATCHER_TAKE_GINGER"}, {"CATCHER_USE_SLEDGEHAMMER", "CATCHER_TAKE_BOARD"}, {"CH3-GINGER"}, {"CH3-BOARD"}}},
    {"the ginger taken leaves the fence to the hammer", {u"isGingerPickUp"}, {}, kFence,
     {{"CATCHER_USE_SLEDGEHAMMER"}, {"CATCHER_TAKE_GINGER", "CATCHER_TAKE_BOARD"}, {}, {"CH3-GINGER", "CH3-BOARD"}}},
    {"the fence broken offers its board", {u"isGingerPickUp", u"isHammerUsed"},
     {{kFenceOpener}, {}, {kBrokenFence}, {kWholeFence}}, kFence,
     {{"CATCHER_TAKE_BOARD"}, {"CATCHER_USE_SLEDGEHAMMER", "CATCHER_TAKE_GINGER"}, {kHammer}, {"CH3-BOARD"}}},
    {"the board taken shuts the fence for good", {u"isGingerPickUp", u"isHammerUsed", u"isBoardPickUp"},
     {{}, {kFenceOpener}, {}, {kWholeFence, kBrokenFence}}, nullptr, {}},

    // The well.
    {"an empty well waits for the bowl", {}, {}, kWell,
     {{"CATCHER_CLICK_USE_BOWLER"}, {"CATCHER_CLICK_BOWLER", "CATCHER_CLICK_TAKE_BOWLER"}, {kYesWater, kNoWater}, {}}},
    {"the bowl let down", {u"isWellUsed"}, {{kWellOpener}, {}, {kBowlInWell}, {}}, kWell,
     {{"CATCHER_CLICK_BOWLER"}, {"CATCHER_CLICK_USE_BOWLER", "CATCHER_CLICK_TAKE_BOWLER"}, {kNoWater}, {kYesWater}}},
    {"the well worked offers the bowl of water", {u"isWellUsed", u"isWellClicked"}, {}, kWell,
     {{"CATCHER_CLICK_TAKE_BOWLER"}, {"CATCHER_CLICK_USE_BOWLER", "CATCHER_CLICK_BOWLER"}, {}, {kYesWater, kNoWater}}},
    {"the bowl of water taken shuts the well for good", {u"isWellUsed", u"isWellClicked", u"isBowlPickUp"},
     {{}, {kWellOpener}, {}, {kBowlInWell}}, nullptr, {}},

    // The door.
    {"a locked door", {}, {}, kDoor, {{"CATCHER_CLICK_AROMA"}, {}, {}, {kLockOpen}}},
    {"the lock dissolved opens the way up", {u"isPrideSmellUsed"}, {{kWayUp}, {kDoorOpener}, {kOpenDoor}, {}}, nullptr,
     {}},
};

TEST_F(GrassStateTest, EachLoadShowsTheTownAsItsKeysSay)
{
    for (const Row& row : kStates) {
        SCOPED_TRACE(row.name);
        WriteKeys(Bools(row.keys));
        Zuvo::SetSceneBool(kFirstVisit, false);
        ExpectLoaded(row.scene, row.closeUp, row.inCloseUp);
    }
}

// The smell is offered until caught, here or elsewhere; a bare click without the catcher only remarks
// on it and leaves it.
TEST_F(GrassStateTest, TheRoseOilIsOfferedUntilCaught)
{
    CH3_Grass& town = LoadWith({});
    EXPECT_TRUE(town.GetSmellCatcher()->IsSmellPresent());
    town.OnCatcherAction(kSmell, true);
    EXPECT_EQ(RemarkKey(), u"BB_CH3_GRASS_ROSE_OIL_WRONG_CLICK");
    EXPECT_TRUE(town.GetSmellCatcher()->IsSmellPresent());
    EXPECT_TRUE(Enabled(kSmell));

    Zuvo::SetGlobalBool(u"ENABLED_SMELL_TYPE_ID_11", true);
    CH3_Grass& later = Load();
    EXPECT_FALSE(later.GetSmellCatcher()->IsSmellPresent());
    EXPECT_FALSE(Enabled(kSmell));
}

// The video comes on every visit until it has ended once, by its line's end (the video's own end or a
// click) or by the skip button, which closes the cut-scene at once; the end adds the journal's note.
TEST_F(GrassStateTest, TheFirstVisitsVideoComesBackUntilItHasEnded)
{
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "line ended");
        WriteKeys({});
        CH3_Grass& first = Load();
        ASSERT_NE(first.GetCutScene(), nullptr);
        EXPECT_TRUE(first.hideObjects);
        EXPECT_TRUE(Zuvo::GetSceneBool(kFirstVisit, true));
        EXPECT_NE(Load().GetCutScene(), nullptr);

        if (skipped)
            location->OnMonologClosing(CH3_Grass::kGastonCutScene);
        else
            location->OnLineEnd(CH3_Grass::kGastonCutScene, 0);
        EXPECT_FALSE(Zuvo::GetSceneBool(kFirstVisit, true));
        EXPECT_FALSE(location->hideObjects);
        EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_53", 0), 1);
        EXPECT_EQ(Load().GetCutScene(), nullptr);
    }
}

// The recipe taken unlocks the vanity recipe and shuts its close-up.
TEST_F(GrassStateTest, TheRecipeTakenUnlocksTheVanityRecipe)
{
    CH3_Grass& town = LoadWith({});
    CloseUpLoaderBase* recipe = Open(kRecipe);
    town.OnCloseUpCatcherAction("CATCHER_CLICK_RECEIPT_VANITY", true);
    town.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeRecipeVanity", false));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"TOLVAREN_BOX_RECEIPT_6", false));
    EXPECT_TRUE(recipe->IsClosing());
    EXPECT_FALSE(Enabled(kRecipeOpener));
}

// The ginger taken by hand opens the fence to the hammer; the hammer's end gives the input back with
// the board to take; the board taken, by its catcher or picked up, shuts the fence for good.
TEST_F(GrassStateTest, TheFenceGivesItsGingerAndItsBoard)
{
    CH3_Grass& town = LoadWith({});
    CloseUpLoaderBase* fence = Open(kFence);
    town.OnCloseUpCatcherAction("CATCHER_TAKE_GINGER", true);
    town.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isGingerPickUp", false));
    scenetest::ExpectInCloseUp(*fence, {{"CATCHER_USE_SLEDGEHAMMER"}, {"CATCHER_TAKE_GINGER"}, {}, {}});

    // Where the hammer left things: its key written and the input held while it swings.
    Zuvo::SetSceneBool(u"isHammerUsed", true);
    town.SetGuiLayerCount(1);
    town.OnVaoFinished(fence->FindVertexAnimObj(kHammer));
    town.FlushQueues();
    EXPECT_EQ(town.GetGuiLayerCount(), 0);
    const Zuvo::BaseGameObj* broken = town.FindObject(kBrokenFence);
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->fading && broken->fadeTo == 255);
    scenetest::ExpectInCloseUp(*fence, {{"CATCHER_TAKE_BOARD"}, {"CATCHER_USE_SLEDGEHAMMER"}, {}, {}});

    town.OnItemTaken(nullptr, u"CH3-BOARD");
    town.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isBoardPickUp", false));
    EXPECT_TRUE(fence->IsClosing());
    EXPECT_FALSE(Enabled(kFenceOpener));
    EXPECT_FALSE(Shown(kBrokenFence));
}

// Working the well holds the input for its video; the bowl of water taken shuts the well for good.
TEST_F(GrassStateTest, TheWellGivesItsBowlOfWater)
{
    CH3_Grass& town = LoadWith({u"isWellUsed"});
    CloseUpLoaderBase* well = Open(kWell);
    town.OnCloseUpCatcherAction("CATCHER_CLICK_BOWLER", true);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isWellClicked", false));
    EXPECT_EQ(town.GetGuiLayerCount(), 1);

    LoadWith({u"isWellUsed", u"isWellClicked"});
    well = Open(kWell);
    location->OnCloseUpCatcherAction("CATCHER_CLICK_TAKE_BOWLER", true);
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isBowlPickUp", false));
    EXPECT_TRUE(well->IsClosing());
    EXPECT_FALSE(Enabled(kWellOpener));
    EXPECT_FALSE(Shown(kBowlInWell));
}

// The pouring's end shows the lock open and closes the door's close-up a second later; its closing
// gives the input back and opens the way up the street.
TEST_F(GrassStateTest, ThePouredPerfumeOpensTheWayUp)
{
    CH3_Grass& town = LoadWith({});
    CloseUpLoaderBase* door = Open(kDoor);
    Zuvo::SetSceneBool(u"isPrideSmellUsed", true);
    town.SetGuiLayerCount(1);
    town.OnVaoFinished(door->FindVertexAnimObj(kPouring));
    town.FlushQueues();
    EXPECT_EQ(town.GetOpenCloseUpId(), "");
    EXPECT_FALSE(door->IsClosing());
    EXPECT_EQ(town.GetGuiLayerCount(), 1);

    CloseUpLoaderBase::Close(door);
    town.FlushQueues();
    EXPECT_EQ(town.GetGuiLayerCount(), 0);
    EXPECT_TRUE(Enabled(kWayUp));
    EXPECT_FALSE(Enabled(kDoorOpener));
}

} // namespace

} // namespace grass_state_test
