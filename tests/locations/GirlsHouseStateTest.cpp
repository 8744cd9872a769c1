// The girls' house rebuilt from its profile keys: each row loads the house over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then what every load writes (the map closed once, the fire),
// the start cut-scene, the door after the shot, and the hatch that sends the hammock close-up away.

#include "app/ProfileVariables.h"
#include "hud/map/Map.h"
#include "locations/chapter3/CH3_GirlsHouse.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace girls_house_state_test {

namespace {

using Zuvo::CH3_GirlsHouse;
using scenetest::LocationKeys;

// Scene key, and the ids of the three close-ups the room opens.
constexpr char kKey[] = "CH3-GirlsHouse";
constexpr char kHammockCU[] = "CH3-GirlsHouse-HammockCU";
constexpr char kStretcherCU[] = "CH3-GirlsHouse-StretcherCU";
constexpr char kLockCU[] = "CH3-GirlsHouse-LockCU";

// The room's catchers.
constexpr char kCutWomen[] = "CATCHER_CUT_WOMEN";
constexpr char kWomen[] = "CATCHER_WOMEN";
constexpr char kGoWithWomen[] = "GO_WITH_WOMEN";
constexpr char kStretcherClick[] = "BB_STRETCHER";
constexpr char kHammockOpener[] = "CATCHER_HAMMOCK_CU";
constexpr char kStretcherOpener[] = "CATCHER_STRETCHER_CU";
constexpr char kLockOpener[] = "CATCHER_LOCK_CU";
// Teleports to the island and to the hidden-object scene; both start disabled on a first visit.
constexpr char kToIsland[] = "CATHCER_TELEPORT_CH3_ISLAND";
constexpr char kToHiddenObject[] = "CATHCER_TELEPORT_CH3_GIRLSHOUSE_HO";
// The room's pictures and animations.
constexpr char kGaston[] = "CH3-GirlsHouse_foreground_gaston_f";
constexpr char kGastonIdle[] = "GASTONIDLE_VAO";
constexpr char kGastonMouth[] = "OTDELNIYROTFORGASTONIDLE_VAO";
constexpr char kFransuaBreathing[] = "RIGTHGIRLBREATHE_VAO";
constexpr char kOtherGirl[] = "LEFTGIRLBREATHE_VAO";
constexpr char kHangingHammock[] = "HAMMACK_VAO";
constexpr char kWindowLight[] = "CH3-GirlsHouse_window-left-light_lm2";
constexpr char kFallPatch[] = "CH3-GirlsHouse_fall-hammock-patch_f";
constexpr char kFallenHammock[] = "CH3-GirlsHouse_fall-hammock_f";
constexpr char kHatchCover[] = "CH3-GirlsHouse_hiden-patch_f";
constexpr char kDoorKey[] = "CH3-GirlsHouse_door-key_f";
constexpr char kDoorAcid[] = "CH3-GirlsHouse_door-acid_f";
constexpr char kBambooPatch[] = "CH3-GirlsHouse_bamboo-patch_f";
constexpr char kBamboo[] = "CH3-GirlsHouse_bamboo_f";
constexpr char kFransuaPatch[] = "CH3-GirlsHouse_fruas-patch_f";
constexpr char kStretcher[] = "CH3-GirlsHouse_stretcher_f";
constexpr char kFransua[] = "CH3-GirlsHouse_fruas_f";

// The keys of each step.
const LocationKeys kStartSeen{{}, {u"isPlayStartCut"}, {}, {}};
// Step keys grow by With, which merges two key sets. kOnStretcher, for one, ends up with the bools
// isPlayStartCut, isPlayTalkCut, isUseHamboo, isUseHammock and isClickWomen.
const LocationKeys kTalkSeen = With(kStartSeen, {{}, {u"isPlayTalkCut"}, {}, {}});
const LocationKeys kFallen{{}, {u"isClickHammak"}, {}, {}};
const LocationKeys kHammockTaken = With(kFallen, {{}, {u"isTakeHammak"}, {}, {}});
const LocationKeys kHatchOpen = With(kHammockTaken, {{}, {u"isOpenHatch"}, {}, {}});
// The hidden-object scene's completion is an int in the third list, not a bool like the other
// steps.
const LocationKeys kHiddenObjectDone = With(kHatchOpen, {{}, {}, {{u"CH3-GirlsHouse-HO_complete_no_object_name", 1}}, {}});
const LocationKeys kStickIn{{}, {u"isUseHamboo"}, {}, {}};
const LocationKeys kStretcherDone = With(kStickIn, {{}, {u"isUseHammock"}, {}, {}});
// Joins the talk branch and the stretcher branch before Francoise is clicked, since the stretcher
// rows need both.
const LocationKeys kOnStretcher = With(With(kTalkSeen, kStretcherDone), {{}, {u"isClickWomen"}, {}, {}});
const LocationKeys kCarried = With(kOnStretcher, {{}, {u"isGoWithWomen"}, {}, {}});
// The lock's steps stand apart from the hammock and stretcher chains: corrosion first, then the
// gun.
const LocationKeys kCorroded{{}, {u"isUseCorrosion"}, {}, {}};
const LocationKeys kShot = With(kCorroded, {{}, {u"isUseGun"}, {}, {}});

// Fixture for the house. Unlike the square's, it passes an empty second scene name.
class GirlsHouseStateTest : public scenetest::LocationStateFixture<CH3_GirlsHouse> {
protected:
    GirlsHouseStateTest() : LocationStateFixture(kKey, "")
    {
        // Built once for the whole run, so the c_str pointers given to WriteLocation stay valid in
        // every test's fixture.
        static const std::string hammock = scenetest::CloseUpOpener(kHammockCU);
        static const std::string stretcher = scenetest::CloseUpOpener(kStretcherCU);
        static const std::string lock = scenetest::CloseUpOpener(kLockCU);
        // Room folder. VertexAnimObj entries carry an animation name and a play type, "always" or
        // "firstframe". Francoise's breathing is the only room animation written as "firstframe".
        WriteLocation({
            {"CatcherClick", kCutWomen, ""},
            {"CatcherClick", kWomen, ""},
            {"CatcherClick", kGoWithWomen, ""},
            {"CatcherClick", kStretcherClick, ""},
            {"CatcherCloseUp", kHammockOpener, hammock.c_str()},
            {"CatcherCloseUp", kStretcherOpener, stretcher.c_str()},
            {"CatcherCloseUp", kLockOpener, lock.c_str()},
            {"CatcherTeleport", kToIsland, " sceneId=\"CH3-Island\""},
            {"CatcherTeleport", kToHiddenObject, " sceneId=\"CH3-GirlsHouse-HO\""},
            {"Picture", kGaston, ""},
            {"VertexAnimObj", kGastonIdle, " animName=\"toolstep\" playType=\"always\""},
            {"VertexAnimObj", kGastonMouth, " animName=\"toolstep\" playType=\"always\""},
            {"VertexAnimObj", kFransuaBreathing, " animName=\"toolstep\" playType=\"firstframe\""},
            {"VertexAnimObj", kOtherGirl, " animName=\"toolstep\" playType=\"always\""},
            {"VertexAnimObj", kHangingHammock, " animName=\"toolstep\" playType=\"always\""},
            {"Picture", kWindowLight, ""},
            {"Picture", kFallPatch, ""},
            {"Picture", kFallenHammock, ""},
            {"Picture", kHatchCover, ""},
            {"Picture", kDoorKey, ""},
            {"Picture", kDoorAcid, ""},
            {"Picture", kBambooPatch, ""},
            {"Picture", kBamboo, ""},
            {"Picture", kFransuaPatch, ""},
            {"Picture", kStretcher, ""},
            {"Picture", kFransua, ""},
        });
        // Each close-up gets its own folder, which its objects are loaded from when it is opened.
        // The hammock's fall animation starts on its first frame.
        WriteCloseUp(kHammockCU,
                     {{"VertexAnimObj", "SWINGHAMMOCK_VAO", " animName=\"toolstep\" playType=\"always\""},
                      {"VertexAnimObj", "HAMMOCKFALLDOWN_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                      {"Picture", "CH3-GirlsHouse-HammockCU_hatch-patch_f", ""},
                      {"CatcherClick", "CATHCER_HAMMACK_CLICK", ""},
                      {"CatcherClick", "CATHCER_TAKE_HAMMACK", ""},
                      {"CatcherClick", "CATHCER_OPEN_HATCH", ""}});
        // Stretcher close-up: the bamboo and hammock pictures and their three catchers.
        WriteCloseUp(kStretcherCU, {{"Picture", "CH3-GirlsHouse-StretcherCU_bamboo_f", ""},
                                    {"Picture", "CH3-GirlsHouse-StretcherCU_hammock_f", ""},
                                    {"CatcherClick", "CATHCER_BAMBOO", ""},
                                    {"CatcherClick", "CATHCER_HAMMOCK", ""},
                                    {"CatcherClick", "CATHCER_BB", ""}});
        // Lock close-up: both the corrosion and the gunshot animations start on their first frame.
        WriteCloseUp(kLockCU,
                     {{"VertexAnimObj", "GIRLHOUSECARROSION_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                      {"VertexAnimObj", "GUNSHOT_VAO", " animName=\"toolstep\" playType=\"firstframe\""},
                      {"Picture", "CH3-GirlsHouse-LockCU_aid-patch_f", ""},
                      {"Picture", "CH3-GirlsHouse-LockCU_shot-patch_f", ""},
                      {"CatcherClick", "CATHCER_CASTLE", ""},
                      {"CatcherClick", "CATHCER_GUN", ""}});
    }

    // The door counts as clickable when its click zone takes the mouse; the first load test reads
    // this before and after the shot.
    bool DoorClickable() const { return location->GetDoor()->GetClickZone()->IsMouseEnabled(); }
};

// Each row holds a name, the keys, the room's expectations (catchers enabled, catchers disabled,
// pictures shown, pictures hidden), a close-up to open or nullptr, and the same four lists inside
// that close-up. Rows with a close-up and no keys check only the close-up.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{kCutWomen, kHammockOpener, kStretcherOpener, kLockOpener},
      {kGoWithWomen, kStretcherClick, kToIsland, kToHiddenObject},
      {kGaston, kGastonIdle, kGastonMouth, kOtherGirl, kHangingHammock, kFallPatch, kHatchCover, kDoorAcid, kBamboo,
       kFransuaPatch, kStretcher, kFransua},
      {kWindowLight, kFallenHammock, kDoorKey, kBambooPatch, kFransuaBreathing}},
     nullptr,
     {}},
    {"the start cut-scene over sends Gaston away",
     kStartSeen,
     {{kCutWomen}, {}, {kOtherGirl}, {kGaston, kGastonIdle, kGastonMouth}},
     nullptr,
     {}},
    {"the talk over leaves the girls to the plain catcher",
     kTalkSeen,
     {{kWomen}, {kCutWomen, kGoWithWomen}, {}, {}},
     nullptr,
     {}},
    {"the hammock swinging",
     {},
     {},
     kHammockCU,
     {{"CATHCER_HAMMACK_CLICK"},
      {"CATHCER_TAKE_HAMMACK", "CATHCER_OPEN_HATCH"},
      {"SWINGHAMMOCK_VAO", "CH3-GirlsHouse-HammockCU_hatch-patch_f"},
      {}}},
    {"the hammock fallen waits to be taken",
     kFallen,
     {{kHammockOpener}, {kToHiddenObject}, {kHatchCover}, {kHangingHammock, kFallPatch, kFallenHammock}},
     kHammockCU,
     {{"CATHCER_TAKE_HAMMACK"}, {"CATHCER_HAMMACK_CLICK", "CATHCER_OPEN_HATCH"}, {"HAMMOCKFALLDOWN_VAO"}, {"SWINGHAMMOCK_VAO"}}},
    {"the hammock taken bares the hatch",
     kHammockTaken,
     {{kHammockOpener}, {kToHiddenObject}, {kFallenHammock, kHatchCover}, {kHangingHammock}},
     kHammockCU,
     {{"CATHCER_OPEN_HATCH"},
      {"CATHCER_TAKE_HAMMACK", "CATHCER_HAMMACK_CLICK"},
      {"CH3-GirlsHouse-HammockCU_hatch-patch_f"},
      {"HAMMOCKFALLDOWN_VAO"}}},
    {"the hatch open leads down to the hidden-object scene",
     kHatchOpen,
     {{kToHiddenObject}, {kHammockOpener}, {kFallenHammock}, {kHatchCover}},
     nullptr,
     {}},
    {"the hidden-object scene done shuts its way",
     kHiddenObjectDone,
     {{}, {kToHiddenObject, kHammockOpener}, {}, {kHatchCover}},
     nullptr,
     {}},
    {"the hidden-object scene done with the hatch shut keeps the way shut",
     {{}, {}, {{u"CH3-GirlsHouse-HO_complete_no_object_name", 1}}, {}},
     {{kHammockOpener}, {kToHiddenObject}, {kHatchCover}, {}},
     nullptr,
     {}},
    {"the stretcher empty",
     {},
     {},
     kStretcherCU,
     {{"CATHCER_BAMBOO"},
      {"CATHCER_HAMMOCK", "CATHCER_BB"},
      {"CH3-GirlsHouse-StretcherCU_bamboo_f", "CH3-GirlsHouse-StretcherCU_hammock_f"},
      {}}},
    {"the stick in waits for the hammock",
     kStickIn,
     {{kStretcherOpener}, {kStretcherClick}, {kBambooPatch, kBamboo}, {}},
     kStretcherCU,
     {{"CATHCER_HAMMOCK"}, {"CATHCER_BAMBOO", "CATHCER_BB"}, {"CH3-GirlsHouse-StretcherCU_hammock_f"}, {"CH3-GirlsHouse-StretcherCU_bamboo_f"}}},
    {"the stretcher made waits for Francoise",
     With(kTalkSeen, kStretcherDone),
     {{kStretcherClick, kWomen}, {kStretcherOpener, kGoWithWomen, kCutWomen}, {kBambooPatch, kStretcher}, {kBamboo, kFransuaBreathing}},
     nullptr,
     {}},
    {"the stretcher made before the talk leaves the talk first",
     kStretcherDone,
     {{kCutWomen, kWomen, kStretcherClick}, {kStretcherOpener}, {}, {}},
     nullptr,
     {}},
    {"the hammock on the stretcher without the stick shows no stick",
     {{}, {u"isUseHammock"}, {}, {}},
     {{kStretcherClick}, {kStretcherOpener}, {}, {kBamboo, kBambooPatch}},
     nullptr,
     {}},
    {"Francoise on the stretcher waits to be taken along",
     kOnStretcher,
     {{kGoWithWomen}, {kWomen, kStretcherClick, kCutWomen}, {kFransuaBreathing, kFransua}, {kOtherGirl, kFransuaPatch, kStretcher}},
     nullptr,
     {}},
    {"Francoise taken along",
     kCarried,
     {{}, {kGoWithWomen, kWomen, kStretcherClick}, {}, {kFransuaBreathing, kFransua, kOtherGirl}},
     nullptr,
     {}},
    {"the lock as found",
     {},
     {},
     kLockCU,
     {{"CATHCER_CASTLE"},
      {"CATHCER_GUN"},
      {"CH3-GirlsHouse-LockCU_aid-patch_f", "CH3-GirlsHouse-LockCU_shot-patch_f"},
      {}}},
    {"the lock corroded waits for the gun",
     kCorroded,
     {{kLockOpener}, {kToIsland}, {kDoorKey, kDoorAcid}, {}},
     kLockCU,
     {{"CATHCER_GUN"},
      {"CATHCER_CASTLE"},
      {},
      {"CH3-GirlsHouse-LockCU_aid-patch_f", "CH3-GirlsHouse-LockCU_shot-patch_f"}}},
    {"the lock shot opens the way to the island",
     kShot,
     {{kToIsland}, {kLockOpener}, {kDoorKey}, {kDoorAcid}},
     nullptr,
     {}},
    {"the lock shot without the acid recorded still opens the way",
     {{}, {u"isUseGun"}, {}, {}},
     {{kToIsland}, {kLockOpener}, {}, {kDoorKey, kDoorAcid}},
     nullptr,
     {}},
};

// Loads every row, opens its close-up if it names one, and checks the room, then the close-up.
TEST_F(GirlsHouseStateTest, EachLoadShowsTheHouseAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The first arrival closes the rest of the chapter on the map, once; every arrival lights the fire for
// the island, and the door is a door to the pointer only once the lock has been shot.
TEST_F(GirlsHouseStateTest, EveryLoadLightsTheFireAndTheFirstClosesTheMap)
{
    // Opens the three map places, so a load that closes them shows up as a change.
    const auto openMap = [] {
        for (const char16_t* key : {u"CH3-Lake", u"CH3-Island", u"CH3-Grass"})
            Zuvo::OpenMapLocation(key);
    };
    // First arrival with no keys. The load marks IS_FIRST_MAP, starts the fire, closes all three
    // places, and leaves the door unclickable because isUseGun is not set.
    WriteKeys({});
    openMap();
    Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_FIRST_MAP", false));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"isFireStart", false));
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH3-Lake"));
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH3-Island"));
    EXPECT_FALSE(Zuvo::IsMapLocationOpen(u"CH3-Grass"));
    EXPECT_FALSE(DoorClickable());

    // Second load: the map reopened, the fire flag cleared and the shot recorded. The fire comes
    // back, but IS_FIRST_MAP from the first load keeps the map open. The door is clickable, yet
    // this load does not script its opening.
    openMap();
    Zuvo::SetGlobalBool(u"isFireStart", false);
    Zuvo::SetSceneBool(u"isUseGun", true);
    Load();
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"isFireStart", false));
    EXPECT_TRUE(Zuvo::IsMapLocationOpen(u"CH3-Lake")) << "the map is closed only once";
    EXPECT_TRUE(DoorClickable());
    EXPECT_FALSE(location->GetDoor()->IsScripted()) << "a reload does not open the door again by itself";
}

// Until the start cut-scene is over every load plays it from its start; once it is over no cut-scene
// begins, and the fire's note is there even when the game was left during the video.
TEST_F(GirlsHouseStateTest, TheStartCutSceneRunsUntilItIsOver)
{
    // Without isPlayStartCut, the load starts the cut-scene and leaves two GUI layers.
    WriteKeys({});
    Load();
    EXPECT_NE(location->GetCutScene(), nullptr);
    EXPECT_EQ(location->GetGuiLayerCount(), 2) << "the cut-scene alone takes input";

    // A reload before the cut-scene is marked over still starts it.
    Load();
    EXPECT_NE(location->GetCutScene(), nullptr);

    // Once isPlayStartCut is set, the load starts no cut-scene and leaves no GUI layer, and
    // JOURNAL_NOTE_56 reads 1 after the load.
    Zuvo::SetSceneBool(u"isPlayStartCut", true);
    Load();
    EXPECT_EQ(location->GetCutScene(), nullptr);
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"JOURNAL_NOTE_56", 0), 1) << "a game left during the video keeps the fire's note";
}

// The shot at the lock closes the lock close-up, opens the way to the island and lets the door open
// by itself once, a moment later.
TEST_F(GirlsHouseStateTest, TheShotAtTheLockOpensTheWayToTheIsland)
{
    // Start seen and lock corroded, so the gun is the lock close-up's one live catcher.
    WriteKeys(With(kStartSeen, kCorroded));
    CH3_GirlsHouse& house = Load();
    Zuvo::CloseUpLoaderBase* lock = Open(kLockCU);
    // The gun click, once the queues are flushed, leaves one GUI layer while the shot animation
    // runs.
    house.OnCloseUpCatcherAction("CATHCER_GUN", true);
    house.FlushQueues();
    EXPECT_EQ(house.GetGuiLayerCount(), 1);

    // The shot's end is fed in by hand. After the flush, the key is set, the input is free, the
    // lock close-up is gone, and the door is scripted to open.
    house.OnVaoFinished(lock->FindVertexAnimObj("GUNSHOT_VAO"));
    house.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isUseGun", false));
    EXPECT_EQ(house.GetGuiLayerCount(), 0);
    EXPECT_NE(house.GetOpenCloseUpId(), kLockCU);
    EXPECT_TRUE(house.GetDoor()->IsScripted());
    // The room's catchers now match the "lock shot" row: the island open and the lock opener shut.
    EXPECT_TRUE(Enabled(kToIsland));
    EXPECT_FALSE(Enabled(kLockOpener));
    EXPECT_FALSE(Shown(kDoorAcid));
}

// Opening the hatch sends the hammock close-up away and leaves its opener shut for good.
TEST_F(GirlsHouseStateTest, TheOpenHatchSendsTheHammockCloseUpAway)
{
    // Start seen and hammock taken, so the open-hatch catcher is the live one in the hammock
    // close-up.
    WriteKeys(With(kStartSeen, kHammockTaken));
    CH3_GirlsHouse& house = Load();
    Open(kHammockCU);
    // After the click and the flush, the key is written and the close-up is no longer the open
    // one, with no animation between.
    house.OnCloseUpCatcherAction("CATHCER_OPEN_HATCH", true);
    house.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isOpenHatch", false));
    EXPECT_NE(house.GetOpenCloseUpId(), kHammockCU) << "the close-up leaves the stack at once";
    // The room now matches the "hatch open" row: the opener shut, the way down open and the hatch
    // cover hidden.
    EXPECT_FALSE(Enabled(kHammockOpener));
    EXPECT_TRUE(Enabled(kToHiddenObject));
    EXPECT_FALSE(Shown(kHatchCover));
}

} // namespace

} // namespace girls_house_state_test
