// The craft quarter rebuilt from its profile keys: each row loads the quarter over a scene folder of
// its ids with some keys set, and checks which catchers take clicks and which pictures show, and
// what the load itself wrote. Then the mask workbench's close-up, by its keys and by the pieces
// carried onto the mask, and the pottery close-up after the painting.

#include "app/ProfileVariables.h"
#include "locations/chapter1/CH1_CraftQuarterNew.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace craft_quarter_state_test {

namespace {

using Zuvo::CH1_CraftQuarterNew;
using scenetest::LocationElement;
using scenetest::LocationKeys;
using scenetest::LocationStateRow;
using scenetest::ObjectShown;
using scenetest::CatcherEnabled;
using scenetest::With;

constexpr char kKey[] = "CH1-CraftQuarterNew";

// Every scene object the quarter's load reads: its catchers and the pictures it shows or hides.
const std::vector<LocationElement> kSceneElements = {
    {"CatcherCloseUp", "CATCHER_VanCU", " closeUpId=\"CH1-CraftQuarter-VanCU\" frameType=\"square\""},
    {"CatcherTeleport", "CATHCER_HO", " sceneId=\"CH1-CraftQuarter-VanHO-New\""},
    {"CatcherCloseUp", "CATCHER_SkinCU", " closeUpId=\"CH1-CraftQuarter-SkinCU\" frameType=\"square\""},
    {"CatcherCloseUp", "CATCHER_CLOSEUP_WORKSHOP",
     " closeUpId=\"CH1-CraftQuarter-PotteryWorkshopCU\" frameType=\"square\""},
    {"CatcherCloseUp", "CATCHER_MaskCU", " closeUpId=\"CH1-CraftQuarter-MaskCU\" frameType=\"square\""},
    {"CatcherTeleport", "CATHCER_HOUSE_MG", " sceneId=\"CH1-CraftQuarter-TolvarenHouseMG\""},
    {"CatcherTeleport", "CATHCER_TOLVARENWORK_SHOP", " sceneId=\"CH2-TolvarenWorkshop\""},
    {"CatcherClick", "CATHCER_SMELL", ""},
    {"CatcherClick", "CATHCER_CLICK_HOLE_EXP", ""},
    {"CatcherClick", "CATHCER_CLICK_BACK_TELEPORT", ""},
    {"Picture", "CH1-CraftQuarter_close-van_f", ""},
    {"Picture", "CH1-CraftQuarter_leather-part_f", ""},
    {"Picture", "CH1-CraftQuarter_skin-piece-patch_f", ""},
    {"Picture", "CH1-CraftQuarter_boom-patch_f", ""},
    {"Picture", "inv_CH3-HALF-RING-DOOR_o", ""},
    {"Picture", "CH1-CraftQuarter_glasses-on-carnival-mask_f", ""},
    {"Picture", "CH1-CraftQuarter_frame-on-carnival-mask_f", ""},
    {"Picture", "CH1-CraftQuarter_belt-on-carnival-mask_f", ""},
    {"Picture", "CH1-CraftQuarter_glasses-patch_f", ""},
    {"Picture", "CH1-CraftQuarter_glasses-frame-patch_f", ""},
    {"Picture", "CH1-CraftQuarter_carnival-mask-patch_f", ""},
    {"Picture", "CH1-CraftQuarter_belt-patch_f", ""},
    {"Picture", "CH1-CraftQuarter_hint-paper-patch_f", ""},
};

const std::vector<LocationElement> kMaskElements = {
    {"CatcherClick", "CATHCER_MASK_PUT_ITEMS", ""},
    {"CatcherClick", "CATHCER_MASK_MAKE", ""},
    {"CatcherClick", "CATHCER_MASK_HINT", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_glasses_a", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_glasses_s", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_glasses-frame_a", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_glasses-frame_s", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_belt_a", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_belt_s", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_glasses-in-the-mask-patch_f", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_glasses-frame-in-the-mask-patch_f", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_belt-in-the-mask-patch_f", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_carnival-mask-patch_f", ""},
    {"Picture", "CH1-CraftQuarter-MaskCU_hint-paper-patch_f", ""},
};

const std::vector<LocationElement> kPotteryElements = {
    {"CatcherClick", "CATHCER_CLICK", ""},
    {"CatcherClick", "CATHCER_CLICK_INSERT_COIN", ""},
    {"CatcherClick", "CATCHER_GET_BUST", ""},
    {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_brush_a", ""},
    {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_brush_s", ""},
    {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_paint-right-patch_f", ""},
    {"Picture", "CH1-CraftQuarter-PotteryWorkshopCU_empty-form_f", ""},
};

class CraftQuarterStateTest : public scenetest::LocationStateFixture<CH1_CraftQuarterNew> {
protected:
    CraftQuarterStateTest() : LocationStateFixture(kKey, CH1_CraftQuarterNew::kBackScene)
    {
        WriteLocation(kSceneElements);
        WriteCloseUp(CH1_CraftQuarterNew::kMaskCloseUp, kMaskElements);
        WriteCloseUp(CH1_CraftQuarterNew::kPotteryCloseUp, kPotteryElements);
    }
};

const LocationKeys kBenchFull{{}, {u"isMaskPlaced", u"isLensPlaced", u"isFramePlaced", u"isLeatherPlaced"},
                      {{u"is_MASK_HINT_SEEN", 1}}, {}};

const LocationStateRow kStates[] = {
    {"a first visit",
     {},
     {"CATCHER_VanCU", "CATCHER_SkinCU", "CATCHER_CLOSEUP_WORKSHOP", "CATCHER_MaskCU", "CATHCER_HOUSE_MG",
      "CATHCER_SMELL"},
     {"CATHCER_HO", "CATHCER_TOLVARENWORK_SHOP", "CATHCER_CLICK_HOLE_EXP", "CATHCER_CLICK_BACK_TELEPORT"},
     {"CH1-CraftQuarter_close-van_f", "CH1-CraftQuarter_leather-part_f", "CH1-CraftQuarter_skin-piece-patch_f"},
     {"CH1-CraftQuarter_boom-patch_f", "inv_CH3-HALF-RING-DOOR_o", "CH1-CraftQuarter_glasses-patch_f",
      "CH1-CraftQuarter_carnival-mask-patch_f", "CH1-CraftQuarter_glasses-on-carnival-mask_f",
      "CH1-CraftQuarter_hint-paper-patch_f"}},
    {"the leather cut, the glasses still there",
     {{}, {u"isSkinTorn"}, {}, {}},
     {"CATCHER_SkinCU"},
     {},
     {},
     {"CH1-CraftQuarter_leather-part_f", "CH1-CraftQuarter_skin-piece-patch_f"}},
    {"the hide done", {{}, {u"isSkinTorn", u"isGetCH1_GLASSES"}, {}, {}}, {}, {"CATCHER_SkinCU"}, {}, {}},
    {"the van open, first pass due",
     {{}, {u"isTelegaOpen"}, {}, {}},
     {"CATHCER_HO"},
     {"CATCHER_VanCU"},
     {},
     {"CH1-CraftQuarter_close-van_f"}},
    {"second pass, smell not caught",
     {{}, {u"isTelegaOpen"}, {{u"CH1_CraftQuarter_NewHO_Iteration", 2}}, {}},
     {},
     {"CATHCER_HO", "CATCHER_VanCU"},
     {},
     {}},
    {"second pass, smell caught",
     {{}, {u"isTelegaOpen"}, {{u"CH1_CraftQuarter_NewHO_Iteration", 2}},
      {u"isCraftQuarter2NoteTaken", u"ENABLED_SMELL_TYPE_ID_7"}},
     {"CATHCER_HO"},
     {"CATHCER_SMELL"},
     {},
     {}},
    {"both passes played",
     {{}, {u"isTelegaOpen"}, {{u"CH1_CraftQuarter_NewHO_Iteration", 3}}, {u"isCraftQuarter2NoteTaken"}},
     {},
     {"CATHCER_HO"},
     {},
     {}},
    {"the mini-game solved opens the workshop",
     {{}, {}, {{u"CH1-CraftQuarter-TolvarenHouseMG_GAME_STATE", 1}}, {}},
     {"CATHCER_TOLVARENWORK_SHOP"},
     {"CATHCER_HOUSE_MG"},
     {},
     {}},
    {"the bust and the rivets taken",
     {{}, {u"BUST_TAKEN"}, {}, {u"RIVETS_TAKEN"}},
     {},
     {"CATCHER_CLOSEUP_WORKSHOP"},
     {},
     {}},
    {"only the bust taken", {{}, {u"BUST_TAKEN"}, {}, {}}, {"CATCHER_CLOSEUP_WORKSHOP"}, {}, {}, {}},
    {"after the explosion",
     {{}, {u"BOOM_MONOLOG_SHOWED"}, {{u"IS_CH2_RECIPE_ANTIRATS_TAKEN", 1}}, {}},
     {"CATHCER_CLICK_HOLE_EXP", "CATHCER_CLICK_BACK_TELEPORT"},
     {},
     {"CH1-CraftQuarter_boom-patch_f", "inv_CH3-HALF-RING-DOOR_o"},
     {}},
    {"two pieces on the bench, hint seen",
     {{}, {u"isMaskPlaced", u"isFramePlaced"}, {{u"is_MASK_HINT_SEEN", 1}}, {}},
     {"CATCHER_MaskCU"},
     {},
     {"CH1-CraftQuarter_carnival-mask-patch_f", "CH1-CraftQuarter_glasses-frame-patch_f",
      "CH1-CraftQuarter_hint-paper-patch_f"},
     {"CH1-CraftQuarter_glasses-patch_f", "CH1-CraftQuarter_belt-patch_f",
      "CH1-CraftQuarter_frame-on-carnival-mask_f"}},
    {"mask with frame and glasses",
     With(kBenchFull, {{{u"maskState", 4}}, {}, {}, {}}),
     {"CATCHER_MaskCU"},
     {},
     {"CH1-CraftQuarter_glasses-on-carnival-mask_f", "CH1-CraftQuarter_frame-on-carnival-mask_f",
      "CH1-CraftQuarter_belt-patch_f", "CH1-CraftQuarter_carnival-mask-patch_f"},
     {"CH1-CraftQuarter_belt-on-carnival-mask_f", "CH1-CraftQuarter_glasses-patch_f",
      "CH1-CraftQuarter_glasses-frame-patch_f"}},
    {"the mask taken",
     With(kBenchFull, {{{u"maskState", 6}}, {}, {}, {}}),
     {},
     {"CATCHER_MaskCU"},
     {},
     {"CH1-CraftQuarter_glasses-on-carnival-mask_f", "CH1-CraftQuarter_frame-on-carnival-mask_f",
      "CH1-CraftQuarter_belt-on-carnival-mask_f", "CH1-CraftQuarter_carnival-mask-patch_f",
      "CH1-CraftQuarter_belt-patch_f"}},
};

TEST_F(CraftQuarterStateTest, EachLoadShowsTheQuarterAsItsKeysSay)
{
    ExpectRows(kStates);
}

// A completed pass of the van is counted on the next load, once: the pass counter rises, the scene
// is asked for its next list, the completion and the no-hint flag are cleared.
TEST_F(CraftQuarterStateTest, AFinishedVanPassIsCountedOnce)
{
    WriteKeys({{}, {u"isTelegaOpen"}, {{u"CH1-CraftQuarter-VanHO-New_complete_no_object_name", 1}},
           {u"CH1-CraftQuarter-VanHO-New_Is_Skip_This_HO___ACHIEVE"}});
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1_CraftQuarter_NewHO_Iteration", 0), 2);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1-CraftQuarter-VanHO-New_state_no_object_name", 0), 2);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1-CraftQuarter-VanHO-New_complete_no_object_name", -1), 0);
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"CH1-CraftQuarter-VanHO-New_Is_Skip_This_HO___ACHIEVE", true));
    EXPECT_FALSE(Enabled("CATHCER_HO"));
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1_CraftQuarter_NewHO_Iteration", 0), 2);
}

// The workshop door plays open once; a later load finds it open and leaves the key as it is.
TEST_F(CraftQuarterStateTest, TheWorkshopDoorOpensOnceAfterTheMiniGame)
{
    WriteKeys({{}, {}, {{u"CH1-CraftQuarter-TolvarenHouseMG_GAME_STATE", 2}}, {}});
    Load();
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"isOpenDoor", false));
    Zuvo::SetGlobalInt(u"CH1-CraftQuarter-TolvarenHouseMG_GAME_STATE", 1);
    Load();
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"isOpenDoor", false));
}

// The explosion shuts the way back into Paris, so it waits after the chapter-2 recipe until every
// smell of the potion that recipe makes is caught: with the fly smell of Antoinette's house missing
// the quarter stays whole and its way back open. Then it plays on the first load only (the scene
// draws its GUI layers alone meanwhile); once it has been seen, a load shows the rubble without it.
TEST_F(CraftQuarterStateTest, TheExplosionWaitsForThePotionsSmellsAndPlaysOnlyUntilSeen)
{
    WriteKeys({{},
               {},
               {{u"IS_CH2_RECIPE_ANTIRATS_TAKEN", 1}},
               {u"ENABLED_SMELL_TYPE_ID_7", u"ENABLED_SMELL_TYPE_ID_5", u"ENABLED_SMELL_TYPE_ID_16",
                u"ENABLED_SMELL_TYPE_ID_14"}});
    EXPECT_FALSE(Load().hideObjects);
    EXPECT_FALSE(Enabled("CATHCER_CLICK_BACK_TELEPORT"));
    EXPECT_FALSE(Enabled("CATHCER_CLICK_HOLE_EXP"));
    EXPECT_FALSE(Shown("CH1-CraftQuarter_boom-patch_f"));
    Zuvo::SetGlobalBool(u"ENABLED_SMELL_TYPE_ID_18", true);
    EXPECT_TRUE(Load().hideObjects);
    Zuvo::SetSceneBool(u"BOOM_MONOLOG_SHOWED", true);
    EXPECT_FALSE(Load().hideObjects);
    EXPECT_TRUE(Enabled("CATHCER_CLICK_BACK_TELEPORT"));
}

// The mask close-up by "maskState" once the four pieces are on the bench: the covers over what is
// not on the mask yet, and the draggables of the pieces still to be carried.
TEST_F(CraftQuarterStateTest, TheMaskCloseUpFollowsTheMaskState)
{
    struct Row {
        int state;
        bool glassesOn, frameOn, beltOn;
    };
    const Row rows[] = {{0, false, false, false}, {1, false, false, true}, {2, false, true, false},
                        {3, false, true, true},   {4, true, true, false},  {5, true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        WriteKeys(With(kBenchFull, {{{u"maskState", row.state}}, {}, {}, {}}));
        Load();
        Zuvo::CloseUpLoaderBase& closeUp = *Open(CH1_CraftQuarterNew::kMaskCloseUp);
        const std::pair<bool, const char*> covers[] = {
            {row.glassesOn, "CH1-CraftQuarter-MaskCU_glasses-in-the-mask-patch_f"},
            {row.frameOn, "CH1-CraftQuarter-MaskCU_glasses-frame-in-the-mask-patch_f"},
            {row.beltOn, "CH1-CraftQuarter-MaskCU_belt-in-the-mask-patch_f"}};
        for (const auto& [on, id] : covers)
            EXPECT_EQ(ObjectShown(closeUp.FindObject(id), id), !on) << id;
        EXPECT_EQ(ObjectShown(location->GetGlassesDraggable(), "glasses"), !row.glassesOn);
        EXPECT_EQ(ObjectShown(location->GetFrameDraggable(), "frame"), !row.frameOn);
        EXPECT_EQ(ObjectShown(location->GetBeltDraggable(), "belt"), !row.beltOn);
        EXPECT_FALSE(CatcherEnabled(closeUp.FindMotionCatcher("CATHCER_MASK_PUT_ITEMS"), "put"));
        EXPECT_FALSE(ObjectShown(closeUp.FindObject("CH1-CraftQuarter-MaskCU_carnival-mask-patch_f"), "mask cover"));
    }
}

// Before everything is on the bench, the close-up shows the placed pieces as draggables and keeps
// the put catcher; without the leaflet seen the hint drawing takes no clicks.
TEST_F(CraftQuarterStateTest, TheBenchShowsWhatWasPutOnIt)
{
    WriteKeys({{}, {u"isLensPlaced"}, {}, {}});
    Load();
    Zuvo::CloseUpLoaderBase& closeUp = *Open(CH1_CraftQuarterNew::kMaskCloseUp);
    EXPECT_TRUE(ObjectShown(location->GetGlassesDraggable(), "glasses"));
    EXPECT_FALSE(ObjectShown(location->GetFrameDraggable(), "frame"));
    EXPECT_FALSE(ObjectShown(location->GetBeltDraggable(), "belt"));
    EXPECT_TRUE(ObjectShown(closeUp.FindObject("CH1-CraftQuarter-MaskCU_carnival-mask-patch_f"), "mask cover"));
    EXPECT_TRUE(CatcherEnabled(closeUp.FindMotionCatcher("CATHCER_MASK_PUT_ITEMS"), "put"));
    EXPECT_FALSE(CatcherEnabled(closeUp.FindMotionCatcher("CATHCER_MASK_HINT"), "hint"));
}

// Carrying a piece onto the mask: the frame before the glasses, the belt at any time; a piece the
// mask does not take now leaves the state as it was.
TEST_F(CraftQuarterStateTest, PiecesGoOnTheMaskFrameBeforeGlasses)
{
    enum Piece { kGlasses, kFrame, kBelt };
    struct Drop {
        int before;
        Piece piece;
        int after;
    };
    const Drop drops[] = {
        {0, kFrame, 2}, {1, kFrame, 3}, {0, kBelt, 1}, {2, kBelt, 3}, {4, kBelt, 5}, {2, kGlasses, 4},
        {3, kGlasses, 5}, {0, kGlasses, 0}, {1, kGlasses, 1}, {2, kFrame, 2}, {1, kBelt, 1}, {5, kBelt, 5},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(std::to_string(drop.before) + " piece " + std::to_string(drop.piece));
        WriteKeys(With(kBenchFull, {{{u"maskState", drop.before}}, {}, {}, {}}));
        Load();
        Open(CH1_CraftQuarterNew::kMaskCloseUp);
        Zuvo::DreamInteractiveObj* const items[] = {location->GetGlassesDraggable(), location->GetFrameDraggable(),
                                                    location->GetBeltDraggable()};
        ASSERT_NE(items[drop.piece], nullptr);
        location->OnUsedOnTarget(items[drop.piece]);
        EXPECT_EQ(Zuvo::GetSceneInt(u"maskState", -1), drop.after);
        if (drop.after == drop.before) {
            EXPECT_EQ(items[drop.piece]->GetState(), Zuvo::DreamInteractiveObj::kReturning);
        }
    }
}

// Reopening the pottery close-up after the painting shows the painted bust ready to take, and no
// brush; once the bust is taken it cannot be taken again.
TEST_F(CraftQuarterStateTest, ThePaintedBustIsOfferedUntilTaken)
{
    WriteKeys({{}, {u"IS_BOWL_CLAY_USED", u"IS_BRUSH_USED", u"IS_SILVER_PAINT_USED", u"IS_FIRST_CLICK",
                u"IS_SECOND_CLICK", u"IS_INTERACTIVE_BRUSH_USED", u"IS_VAO_BRUSH_END"},
           {}, {}});
    Load();
    Zuvo::CloseUpLoaderBase& painted = *Open(CH1_CraftQuarterNew::kPotteryCloseUp);
    EXPECT_EQ(location->GetBrushDraggable(), nullptr);
    EXPECT_FALSE(ObjectShown(painted.FindObject("CH1-CraftQuarter-PotteryWorkshopCU_brush_a"), "brush"));
    EXPECT_TRUE(ObjectShown(painted.FindObject("CH1-CraftQuarter-PotteryWorkshopCU_paint-right-patch_f"), "paint"));
    EXPECT_TRUE(CatcherEnabled(painted.FindMotionCatcher("CATCHER_GET_BUST"), "bust"));
    EXPECT_FALSE(CatcherEnabled(painted.FindMotionCatcher("CATHCER_CLICK_INSERT_COIN"), "slot"));

    Zuvo::SetSceneBool(u"BUST_TAKEN", true);
    Load();
    Zuvo::CloseUpLoaderBase& taken = *Open(CH1_CraftQuarterNew::kPotteryCloseUp);
    EXPECT_FALSE(CatcherEnabled(taken.FindMotionCatcher("CATCHER_GET_BUST"), "bust"));
}

// With the brush in the mould and the painting not done, the close-up makes the brush draggable;
// it takes the pointer only once the paint is in and the mould opened twice.
TEST_F(CraftQuarterStateTest, TheBrushIsCarriedOnlyWhenTheMouldIsReady)
{
    WriteKeys({{}, {u"IS_BOWL_CLAY_USED", u"IS_BRUSH_USED"}, {}, {}});
    Load();
    Open(CH1_CraftQuarterNew::kPotteryCloseUp);
    ASSERT_NE(location->GetBrushDraggable(), nullptr);
    EXPECT_FALSE(location->GetBrushDraggable()->mouseEnabled);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"one_time_load", false));

    WriteKeys({{},
               {u"IS_BOWL_CLAY_USED", u"IS_BRUSH_USED", u"IS_SILVER_PAINT_USED", u"IS_FIRST_CLICK", u"IS_SECOND_CLICK"},
               {},
               {}});
    Load();
    Zuvo::CloseUpLoaderBase& ready = *Open(CH1_CraftQuarterNew::kPotteryCloseUp);
    ASSERT_NE(location->GetBrushDraggable(), nullptr);
    EXPECT_TRUE(location->GetBrushDraggable()->mouseEnabled);
    EXPECT_FALSE(CatcherEnabled(ready.FindMotionCatcher("CATHCER_CLICK"), "mould"));
}

} // namespace

} // namespace craft_quarter_state_test
