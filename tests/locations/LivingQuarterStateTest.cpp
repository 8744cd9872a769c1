// The living quarter rebuilt from its profile keys: each row loads the camp over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the store's coins, the compass arrow and the bag's straps.

#include "app/ProfileVariables.h"
#include "locations/chapter3/CH3_LivingQuarter.h"
#include "objects/Sprite.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace living_quarter_state_test {

namespace {

using Zuvo::CH3_LivingQuarter;
using scenetest::LocationKeys;

// The location's scene key. The fixture writes the scene folder under it and each close-up under
// it plus "/closeups/" and the close-up id, and row keys go into the profile as scene keys under
// it.
constexpr char kKey[] = "CH3-LivingQuarter";
// Each close-up id appears twice: as the closeUpId of its opener catcher in the scene folder, and
// as the folder name that WriteCloseUp and Open use.
constexpr char kRod[] = "CH3-LivingQuarter-FishRodCU";
constexpr char kStore[] = "CH3-LivingQuarter-StoreCU";
constexpr char kKitchen[] = "CH3-LivingQuarter-KitchenCU";
constexpr char kBag[] = "CH3-LivingQuarter-BagCU";

// Ids of the four catchers that open close-ups; the constructor gives each the CloseUpOpener
// attributes for its close-up.
constexpr char kRodOpener[] = "CATCHER_FISH_ROD_CU";
constexpr char kStoreOpener[] = "CATCHER_STORE_CU";
constexpr char kKitchenOpener[] = "CATCHER_KITCHEN_CU";
constexpr char kBagOpener[] = "CATCHER_BAG_Bag_CU";
// A CatcherTeleport to the store's hidden-object scene; rows expect it to take clicks only between
// the coins going in and the search ending.
constexpr char kHiddenObject[] = "CATCHER_HO";
constexpr char kSmellCatcher[] = "CATCHER_SMELL";

// Picture ids of the scene folder; a row names an id in its shown or hidden list to check its
// visibility and alpha.
constexpr char kFishRod[] = "CH3-LivingQuarter_fishrod_f";
constexpr char kRodPart[] = "CH3-LivingQuarter_fishrod-part_f";
constexpr char kMagnet[] = "CH3-LivingQuarter_magnit_f";
constexpr char kCoin[] = "CH3-LivingQuarter_coin_f";
constexpr char kBowlerPatch[] = "CH3-LivingQuarter_bowler-patch_f";
constexpr char kGingerPatch[] = "CH3-LivingQuarter_ginger-patch_f";
constexpr char kWithoutCompass[] = "CH3-LivingQuarter_Withoutcompass_f";
constexpr char kStrapped[] = "CH3-LivingQuarter_BagwithCompass_f";
constexpr char kBagEmpty[] = "CH3-LivingQuarter_BagEmpty_f";
// The shovel is a PickUpObj rather than a picture, but Shown finds it by id just the same.
constexpr char kShovel[] = "inv_CH3-SHOWEL_o";
// The two strap lists pair by index: scene [0] down-right goes with close-up [0] right-down, and
// so on. Index order is also the order of kStrapsOpen in the arrow test, and kTwoStraps opens
// indices 0 and 1.
constexpr const char* kSceneStraps[] = {"CH3-LivingQuarter_beltDownRight_f", "CH3-LivingQuarter_beltUpLeft_f",
                                        "CH3-LivingQuarter_beltUpRight_f", "CH3-LivingQuarter_beltDownLeft_f"};
constexpr const char* kCloseUpStraps[] = {"CH3-LivingQuarter-BagCU_beltRightDown_f", "CH3-LivingQuarter-BagCU_beltLeftUp_f",
                                          "CH3-LivingQuarter-BagCU_beltRightUp_f", "CH3-LivingQuarter-BagCU_beltLeftDown_f"};

// Extra attributes for the VertexAnimObj elements, with the leading blank the element writer
// expects.
constexpr char kPlayed[] = " animName=\"toolstep\" playType=\"firstframe\"";

// LocationKeys fields run scene ints, scene bools, global ints, global bools, so this sets only
// the scene bool USE_ROD_PART.
const LocationKeys kCoilIn{{}, {u"USE_ROD_PART"}, {}, {}};
// With appends, so each later key set holds every earlier one: kMagnetOn is USE_ROD_PART plus
// USE_MAGNET, and kRodTaken adds TAKE_ROD.
const LocationKeys kMagnetOn = With(kCoilIn, {{}, {u"USE_MAGNET"}, {}, {}});
const LocationKeys kRodTaken = With(kMagnetOn, {{}, {u"TAKE_ROD"}, {}, {}});
const LocationKeys kCoinsIn{{}, {u"USE_COIN"}, {}, {}};
// The third field is the global ints, so the store's hidden-object completion count goes in as a
// global int of 1, on top of USE_COIN.
const LocationKeys kStoreSearched = With(kCoinsIn, {{}, {}, {{u"CH3-LivingQuarter-StoreHO_complete_no_object_name", 1}}, {}});
const LocationKeys kWaterOn{{}, {u"USE_BUCKET"}, {}, {}};
const LocationKeys kGingerIn = With(kWaterOn, {{}, {u"USE_MANDRAGORA"}, {}, {}});
const LocationKeys kSmellCaught = With(kGingerIn, {{}, {u"USE_SMELL_CATCHER"}, {}, {}});
const LocationKeys kCompassOn{{}, {u"USE_COMPAS"}, {}, {}};
const LocationKeys kTwoStraps = With(kCompassOn, {{}, {u"is_RightDownBeltOpen", u"is_LeftUpBeltOpen"}, {}, {}});
// All four strap bools plus IS_BAG_OPENED on top of USE_COMPAS; the row using this expects the
// shovel shown and the strapped bag hidden.
const LocationKeys kBagOpen =
    With(kCompassOn, {{}, {u"is_RightDownBeltOpen", u"is_LeftUpBeltOpen", u"is_RightUpBeltOpen", u"is_LeftDownBeltOpen",
                           u"IS_BAG_OPENED"}, {}, {}});

// Every test starts from the folder written in the constructor and a profile cleared by the base
// fixture, which also sets kKey as the current scene key.
class LivingQuarterStateTest : public scenetest::LocationStateFixture<CH3_LivingQuarter> {
protected:
    // "CH3-Grass" is handed to the location's constructor at each Load as its back scene.
    LivingQuarterStateTest() : LocationStateFixture(kKey, "CH3-Grass")
    {
        // The elements keep only c_str pointers, so these strings must outlive WriteLocation.
        // Making them static builds them once and keeps them alive for every fixture instance.
        static const std::string rod = scenetest::CloseUpOpener(kRod);
        static const std::string store = scenetest::CloseUpOpener(kStore);
        static const std::string kitchen = scenetest::CloseUpOpener(kKitchen);
        static const std::string bag = scenetest::CloseUpOpener(kBag);
        std::vector<scenetest::LocationElement> scene = {
            {"CatcherCloseUp", kRodOpener, rod.c_str()},
            {"CatcherCloseUp", kStoreOpener, store.c_str()},
            {"CatcherCloseUp", kKitchenOpener, kitchen.c_str()},
            {"CatcherCloseUp", kBagOpener, bag.c_str()},
            {"CatcherTeleport", kHiddenObject, " sceneId=\"CH3-LivingQuarter-StoreHO\""},
            {"CatcherClick", kSmellCatcher, ""},
            {"Picture", "SMELL", ""},
            {"PickUpObj", kShovel, ""},
        };
        // These pictures follow the eight elements above and land further along the same row; only
        // one table row refers to the no-coin pictures, so they are named inline.
        for (const char* picture : {kFishRod, kRodPart, kMagnet, kCoin, "CH3-LivingQuarter_no-coin1_f",
                                    "CH3-LivingQuarter_no-coin2_f", "CH3-LivingQuarter_no-coin3_f", kBowlerPatch,
                                    kGingerPatch, kWithoutCompass, kStrapped, kBagEmpty})
            scene.push_back({"Picture", picture, ""});
        for (const char* strap : kSceneStraps)
            scene.push_back({"Picture", strap, ""});
        // WriteLocation writes the scene folder under kKey; the close-ups below each go under
        // kKey/closeups/<id>.
        WriteLocation(scene);
        WriteCloseUp(kRod, {{"CatcherClick", "CATCHER_FISHROD_CLICK", ""},
                            {"Picture", "CH3-LivingQuarter-FishRodCU_COIL-patch_f", ""},
                            {"Picture", "CH3-LivingQuarter-FishRodCU_magnit_f", ""}});
        WriteCloseUp(kStore, {{"CatcherClick", "CATCHER_COIN_CLICK", ""},
                              {"VertexAnimObj", "StoreCUCoin", kPlayed},
                              {"Picture", "CH3-LivingQuarter-StoreCU_no-coin3_f", ""},
                              {"Picture", "CH3-LivingQuarter-StoreCU_no-coin_f", ""},
                              {"Picture", "CH3-LivingQuarter-StoreCU_no-coin1_f", ""}});
        WriteCloseUp(kKitchen, {{"CatcherClick", "CATCHER_KITCHEN_CLICK", ""},
                                {"VertexAnimObj", "KitchenCUBucket", kPlayed},
                                {"VertexAnimObj", "KitchenCUGingerRoot", kPlayed},
                                {"Picture", "CH3-LivingQuarter-KitchenCU_boiler-patch_f", ""},
                                {"Picture", "CH3-LivingQuarter-KitchenCU_ginger-patch_f", ""}});
        // Built as a vector so the strap pictures can be appended from kCloseUpStraps in index
        // order.
        std::vector<scenetest::LocationElement> bagCloseUp = {{"CatcherClick", "CATCHER_BAG_CLICK", ""},
                                                              {"Picture", "CH3-LivingQuarter-BagCU_empty_f", ""}};
        for (const char* strap : kCloseUpStraps)
            bagCloseUp.push_back({"Picture", strap, ""});
        WriteCloseUp(kBag, bagCloseUp);
    }

    // Presses on the compass as the player does, then lets go.
    void TurnAndRelease(int presses)
    {
        // A press is a mouse down followed by a mouse up on the compass. The arrow test shows one
        // press turns the bearing by 30 degrees.
        CH3_LivingQuarter::ArrowListener& arrow = location->GetArrowListener();
        for (int press = 0; press < presses; ++press) {
            arrow.OnMouseDown(location->GetCompass(), 0, 0, 0, 1);
            arrow.OnMouseUp(location->GetCompass(), 0, 0, 0, 1);
        }
        // Queues are flushed once, after all presses, so that work they queued has run before the
        // caller checks anything.
        location->FlushQueues();
    }
    int Bearing() { return location->GetArrowListener().GetBearing(); }
};

// Each row gives a name, the keys, {enabled, disabled, shown, hidden} for the scene, a close-up id
// or nullptr, and the same four lists for that close-up. A row writes its keys into a cleared
// profile, so no row depends on the one before.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{kRodOpener, kStoreOpener, kKitchenOpener, kBagOpener},
      {kHiddenObject, kSmellCatcher},
      {kFishRod, kCoin, kBowlerPatch, kGingerPatch, kWithoutCompass},
      {kShovel, "SMELL"}},
     nullptr,
     {}},
    {"the rod without its coil",
     {},
     {},
     kRod,
     {{"CATCHER_FISHROD_CLICK"}, {}, {"CH3-LivingQuarter-FishRodCU_COIL-patch_f"}, {"CH3-LivingQuarter-FishRodCU_magnit_f"}}},
    {"the coil in waits for the magnet",
     kCoilIn,
     {{kRodOpener}, {}, {kFishRod, kRodPart}, {kMagnet}},
     kRod,
     {{"CATCHER_FISHROD_CLICK"}, {}, {}, {"CH3-LivingQuarter-FishRodCU_COIL-patch_f", "CH3-LivingQuarter-FishRodCU_magnit_f"}}},
    {"the rod finished",
     kMagnetOn,
     {{kRodOpener}, {}, {kFishRod, kRodPart, kMagnet}, {}},
     kRod,
     {{"CATCHER_FISHROD_CLICK"}, {}, {"CH3-LivingQuarter-FishRodCU_magnit_f"}, {"CH3-LivingQuarter-FishRodCU_COIL-patch_f"}}},
    {"the rod taken",
     kRodTaken,
     {{}, {kRodOpener}, {}, {kFishRod, kRodPart, kMagnet}},
     nullptr,
     {}},
    {"the coins in open the store",
     kCoinsIn,
     {{kHiddenObject}, {kStoreOpener}, {}, {kCoin, "CH3-LivingQuarter_no-coin1_f", "CH3-LivingQuarter_no-coin3_f"}},
     nullptr,
     {}},
    {"the store searched is shut",
     kStoreSearched,
     {{}, {kHiddenObject, kStoreOpener}, {}, {}},
     nullptr,
     {}},
    {"the hat of water on the brazier",
     kWaterOn,
     {{kKitchenOpener}, {kSmellCatcher}, {kGingerPatch}, {kBowlerPatch, "SMELL"}},
     kKitchen,
     {{"CATCHER_KITCHEN_CLICK"},
      {},
      {"CH3-LivingQuarter-KitchenCU_ginger-patch_f"},
      {"CH3-LivingQuarter-KitchenCU_boiler-patch_f", "KitchenCUBucket"}}},
    {"the ginger in gives off its smell",
     kGingerIn,
     {{kSmellCatcher}, {kKitchenOpener}, {"SMELL"}, {kBowlerPatch, kGingerPatch}},
     nullptr,
     {}},
    {"the smell caught",
     kSmellCaught,
     {{}, {kSmellCatcher, kKitchenOpener}, {}, {"SMELL"}},
     nullptr,
     {}},
    {"the bag without its compass",
     {},
     {},
     kBag,
     {{"CATCHER_BAG_CLICK"}, {}, {"CH3-LivingQuarter-BagCU_empty_f", kCloseUpStraps[0]}, {}}},
    {"the compass on the strapped bag",
     kCompassOn,
     {{kBagOpener}, {}, {kStrapped, kSceneStraps[0]}, {kWithoutCompass, kShovel, kBagEmpty}},
     kBag,
     {{}, {"CATCHER_BAG_CLICK"}, {kCloseUpStraps[0], kCloseUpStraps[3]}, {"CH3-LivingQuarter-BagCU_empty_f"}}},
    {"two straps open",
     kTwoStraps,
     {{kBagOpener}, {}, {kStrapped, kSceneStraps[2], kSceneStraps[3]}, {kSceneStraps[0], kSceneStraps[1], kShovel}},
     kBag,
     {{}, {}, {kCloseUpStraps[2], kCloseUpStraps[3]}, {kCloseUpStraps[0], kCloseUpStraps[1]}}},
    {"the bag open shows the shovel",
     kBagOpen,
     {{}, {kBagOpener}, {kBagEmpty, kShovel}, {kStrapped, kSceneStraps[0], kSceneStraps[3], kWithoutCompass}},
     nullptr,
     {}},
};

TEST_F(LivingQuarterStateTest, EachLoadShowsTheCampAsItsKeysSay)
{
    // The table's element type selects the LocationCloseUpStateRow overload, which traces each row
    // by its name.
    ExpectCloseUpRows(kStates);
}

// The rod's catcher shows the work cursor until the coil and the magnet are on, then the take cursor.
TEST_F(LivingQuarterStateTest, TheFinishedRodCanBeTaken)
{
    const struct {
        const char* name;
        LocationKeys keys;
        int cursor;
    } kRows[] = {
        {"a bare rod", {}, Zuvo::MotionCatcher::kCursorWork},
        {"the coil in", kCoilIn, Zuvo::MotionCatcher::kCursorWork},
        {"the rod finished", kMagnetOn, Zuvo::MotionCatcher::kCursorTake},
    };
    // Each row rewrites the profile and reloads, and Open builds a new close-up, so the three
    // cursors are checked independently.
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        WriteKeys(row.keys);
        Load();
        Zuvo::CloseUpLoaderBase* rod = Open(kRod);
        Zuvo::MotionCatcher* catcher = rod->FindMotionCatcher("CATCHER_FISHROD_CLICK");
        // ASSERT ends the test here if the close-up has no such catcher, so the next line never
        // dereferences null.
        ASSERT_NE(catcher, nullptr);
        EXPECT_EQ(catcher->GetCursorKind(), row.cursor);
    }
}

// The store's hidden-object scene found complete is taken over at the load.
TEST_F(LivingQuarterStateTest, TheStoresSearchIsTakenOverAtTheLoad)
{
    // Only the global completion count is written; the check below expects the load itself to set
    // the scene bool HIDDEN_COMPLETE.
    WriteKeys(kStoreSearched);
    Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"HIDDEN_COMPLETE", false));
}

// Three coin animations put the coins in; the count lives only as long as the visit.
TEST_F(LivingQuarterStateTest, TheThirdCoinOpensTheStore)
{
    CH3_LivingQuarter& camp = Load();
    Zuvo::CloseUpLoaderBase* store = Open(kStore);
    Zuvo::VertexAnimObj* coin = store->FindVertexAnimObj("StoreCUCoin");
    // Two finished coin animations; the test expects this to fall short of kCoins, so the visit's
    // count reads 2 and USE_COIN stays unset.
    camp.OnVaoFinished(coin);
    camp.OnVaoFinished(coin);
    camp.FlushQueues();
    EXPECT_EQ(camp.GetCoinsIn(), 2);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"USE_COIN", false));

    // Load builds a new location object. The profile still lacks USE_COIN, so the count starts
    // again at 0.
    Load();
    EXPECT_EQ(location->GetCoinsIn(), 0) << "a new visit counts from the first coin";
    store = Open(kStore);
    coin = store->FindVertexAnimObj("StoreCUCoin");
    // Exactly kCoins finished animations. After the flush, USE_COIN is in the profile.
    for (int coinIn = 0; coinIn < CH3_LivingQuarter::kCoins; ++coinIn)
        location->OnVaoFinished(coin);
    location->FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"USE_COIN", false));
    // The coin timer is fired by hand. After it, the store shows the same state as the table row
    // for kCoinsIn: the hidden-object catcher on, the store opener off.
    location->OnTimer(CH3_LivingQuarter::kCoinsInTimer);
    location->FlushQueues();
    EXPECT_TRUE(Enabled(kHiddenObject));
    EXPECT_FALSE(Enabled(kStoreOpener));
}

// Clicked round from the start, one press and release at a time, the arrow passes each bearing in
// turn; a strap opens at its own bearing and in its turn only, so the last strap's bearing opens
// nothing the first time round and the second strap's bearing nothing before the first strap.
TEST_F(LivingQuarterStateTest, TheArrowOpensTheStrapsInTheirOrderOnly)
{
    WriteKeys(kCompassOn);
    Load();
    const Zuvo::CloseUpLoaderBase* bag = Open(kBag);
    // The key of each strap, in the order of the close-up's strap pictures, and the press at which it
    // opens: 150, 330, 60 and 240 degrees.
    const struct {
        const char16_t* key;
        int press;
    } kStrapsOpen[] = {
        {u"is_RightDownBeltOpen", 5},
        {u"is_LeftUpBeltOpen", 11},
        {u"is_RightUpBeltOpen", 14},
        {u"is_LeftDownBeltOpen", 20},
    };
    for (int press = 1; press <= 20; ++press) {
        // Bearing after this press, wrapping at 360. For example, press 14 gives 420 % 360 = 60.
        const int bearing = press * 30 % 360;
        SCOPED_TRACE(bearing);
        TurnAndRelease(1);
        EXPECT_EQ(Bearing(), bearing);
        // The scene int mirrors each bearing; the default of -1 tells a missing key apart from 0.
        EXPECT_EQ(Zuvo::GetSceneInt(u"ARROW_ROTATE_ANGLE", -1), bearing);
        // The strap's picture fades away over a quarter of a second.
        Tick(30);
        for (size_t strap = 0; strap < std::size(kStrapsOpen); ++strap) {
            SCOPED_TRACE(kCloseUpStraps[strap]);
            // Once a strap opens it stays open. The bearings come round early without opening
            // anything: strap 3's 240 at press 8, and strap 2's 60 at press 2, before strap 1
            // opens at press 11.
            const bool open = press >= kStrapsOpen[strap].press;
            EXPECT_EQ(Zuvo::GetSceneBool(kStrapsOpen[strap].key, false), open);
            // A strap's close-up picture is hidden exactly when its key is set.
            EXPECT_EQ(scenetest::ObjectShown(bag->FindObject(kCloseUpStraps[strap]), kCloseUpStraps[strap]), !open);
        }
    }
    // After press 20 all four straps are open. The compass stops taking the mouse, and one GUI
    // layer remains until the bag-open timer runs.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_BAG_OPENED", false));
    EXPECT_FALSE(location->GetCompass()->IsMouseEnabled());
    EXPECT_EQ(location->GetGuiLayerCount(), 1);

    // Fired by hand. It removes the layer, closes the bag close-up, shows the shovel and disables
    // the bag's opener.
    location->OnTimer(CH3_LivingQuarter::kBagOpenTimer);
    location->FlushQueues();
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_NE(location->GetOpenCloseUpId(), kBag);
    EXPECT_TRUE(Shown(kShovel));
    EXPECT_FALSE(Enabled(kBagOpener));
}

// The arrow stands at the kept bearing when the bag is opened on a later visit; from 300 a press
// brings it to 330, which opens nothing while the first strap is still shut, and one more to 0.
TEST_F(LivingQuarterStateTest, TheArrowsBearingSurvivesTheVisit)
{
    // The first field is the scene ints, so the kept bearing of 300 is written next to USE_COMPAS.
    WriteKeys(With(kCompassOn, {{{u"ARROW_ROTATE_ANGLE", 300}}, {}, {}, {}}));
    Load();
    // The load alone leaves the bearing at 0; the kept value is applied only when the bag close-up
    // opens.
    EXPECT_EQ(Bearing(), 0);
    Open(kBag);
    EXPECT_EQ(Bearing(), 300);
    EXPECT_EQ(location->GetArrow()->rotation, 300.0f);
    TurnAndRelease(1);
    // 330 is strap 1's bearing, but strap 0 is still shut, so its key stays unset.
    EXPECT_EQ(Bearing(), 330);
    EXPECT_FALSE(Zuvo::GetSceneBool(u"is_LeftUpBeltOpen", false));
    TurnAndRelease(1);
    // 330 + 30 wraps to 0, and the kept scene int follows it.
    EXPECT_EQ(Bearing(), 0);
    EXPECT_EQ(Zuvo::GetSceneInt(u"ARROW_ROTATE_ANGLE", -1), 0);
}

} // namespace

} // namespace living_quarter_state_test
