// The embankment rebuilt from its profile keys: each row loads the embankment over a scene folder of
// its ids with some keys set and, where the row names one, opens a close-up; then checks which
// catchers take clicks and which pictures show. Then what a load itself does: the first visit's video
// marked at once, the nun's first pose set off its place, and the smells read from the global keys.

#include "app/ProfileVariables.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/bonus/CE_Embankment.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace embankment_state_test {

namespace {

using Zuvo::CE_Embankment;
using scenetest::LocationKeys;

// Location key under which CE_Embankment is loaded and its scene folder is written; the
// constructor passes it to the fixture along with the scene id CE-EntranceLondon.
constexpr char kKey[] = "CE-Embankment";
// Attribute text shared by every VertexAnimObj in the location and its close-ups: each gets the
// toolstep animation and an empty changeDefaultPos attribute, so all animation objects are
// declared the same way.
constexpr char kVao[] = " animName=\"toolstep\" changeDefaultPos=\"\"";
// The fixture lays the elements out in a row from x 40 at y 300, 50 apart: the two shadows first.
constexpr float kFirstShadowX = 40.0f;
// The second shadow is the second element written, so it sits one 50-unit step along the row: 40 +
// 50 = 90.
constexpr float kSecondShadowX = 90.0f;
// Both shadows share the row's y, so a vertical shift of the first pose shows up as a difference
// from 300.
constexpr float kRowY = 300.0f;

// Fixture for CE_Embankment. Its constructor writes the location file and the files of all seven
// close-ups before each test. The tests then write profile keys, load, and check what the keys
// produced.
class EmbankmentStateTest : public scenetest::LocationStateFixture<CE_Embankment> {
protected:
    // Before anything is loaded, the constructor writes the location and then each close-up under
    // the id that its CatcherCloseUp opener names.
    EmbankmentStateTest() : LocationStateFixture(kKey, "CE-EntranceLondon")
    {
        // The opener texts live in function-local statics, so each is built once for the whole
        // run. The c_str() pointers handed to WriteLocation below then point into strings that
        // outlive every construction of the fixture.
        static const std::string press = scenetest::CloseUpOpener(CE_Embankment::kMintPressCloseUp);
        static const std::string tent = scenetest::CloseUpOpener(CE_Embankment::kTentCloseUp);
        static const std::string basket = scenetest::CloseUpOpener(CE_Embankment::kBasketCloseUp);
        static const std::string niche = scenetest::CloseUpOpener(CE_Embankment::kNicheCloseUp);
        static const std::string lamp = scenetest::CloseUpOpener(CE_Embankment::kLampCloseUp);
        static const std::string barrel = scenetest::CloseUpOpener(CE_Embankment::kBarrelCloseUp);
        static const std::string water = scenetest::CloseUpOpener(CE_Embankment::kWaterCloseUp);
        // Entries are written in this order and laid out along the row in the same order, so the
        // two nun shadows get the fixed positions that OnlyTheFirstPoseIsMoved checks. Each entry
        // gives a type, an id and extra attribute text. The CatcherCloseUp entries carry the
        // opener that ties each catcher to its close-up.
        WriteLocation({
            {"Picture", "CE-Embankment_nun-shadow-01_f", ""},
            {"Picture", "CE-Embankment_nun-shadow-02_f", ""},
            {"VertexAnimObj", "NunIdle_VAO", kVao},
            {"VertexAnimObj", "NunTalk_VAO", kVao},
            {"VertexAnimObj", "HandWithItemIdle_VAO", kVao},
            {"VertexAnimObj", "RightEmptyHandIdle_VAO", kVao},
            {"VertexAnimObj", "NunIdle02_VAO", kVao},
            {"VertexAnimObj", "NunTalk02_VAO", kVao},
            {"CatcherClick", "CATHCER_NUN_CLICK", ""},
            {"CatcherClick", "CATHCER_NUN_CLICK2", ""},
            {"CatcherClick", "CATHCER_TAKE_MEDSYMBOL", ""},
            {"MovieObj", "Monash_MOVIE", ""},
            {"CatcherClick", "CATHCER_DIRTY_WATER_SMELL", ""},
            {"CatcherClick", "CATHCER_CLEAN_WATER_SMELL", ""},
            {"VertexAnimObj", "EmbankmentDirtIdle_VAO", kVao},
            {"VertexAnimObj", "EmbankmentStatueIdle_VAO", kVao},
            {"VertexAnimObj", "EmbankmentMedalIdle_VAO", kVao},
            {"CatcherClick", "CATHCER_BLOCK_PIER", ""},
            {"CatcherClick", "CATHCER_BEAUTIFUL_LONDON", ""},
            {"CatcherTeleport", "CATHCER_TELEPORT_TENT", " sceneId=\"CE-MedicalTent\""},
            {"CatcherTeleport", "CATHCER_TELEPORT_PIER", " sceneId=\"CE-Pier\""},
            {"Picture", "CE-Embankment_cane_f", ""},
            {"Picture", "CE-Embankment_barrel_f", ""},
            {"VertexAnimObj", "BarrelinWater_VAO", kVao},
            {"Picture", "CE-Embankment_gold-nugget-patch_f", ""},
            {"Picture", "CE-Embankment_token-patch_f", ""},
            {"Picture", "CE-Embankment_control-wheel-patch_f", ""},
            {"Picture", "CE-Embankment_tent-patch_f", ""},
            {"Picture", "CE-Embankment_basket-patch_f", ""},
            {"Picture", "CE-Embankment_pineapple-patch_f", ""},
            {"Picture", "CE-Embankment_lemon-patch_f", ""},
            {"Picture", "CE-Embankment_orange-patch_f", ""},
            {"Picture", "CE-Embankment_banana-patch_f", ""},
            {"Picture", "CE-Embankment_grapes-patch_f", ""},
            {"Picture", "CE-Embankment_box-patch_f", ""},
            {"Picture", "CE-Embankment_wrench-patch_f", ""},
            {"CatcherCloseUp", "CATCHER_PRESS_CU", press.c_str()},
            {"CatcherCloseUp", "CATCHER_TENT_CU", tent.c_str()},
            {"CatcherCloseUp", "CATCHER_BASKET_CU", basket.c_str()},
            {"CatcherCloseUp", "CATCHER_NICHE_CU", niche.c_str()},
            {"CatcherCloseUp", "CATCHER_LAMP_CU", lamp.c_str()},
            {"CatcherCloseUp", "CATCHER_BARREL_CU", barrel.c_str()},
            {"CatcherCloseUp", "CATCHER_WATER_CU", water.c_str()},
        });
        // The mint press close-up has three catchers: add the parts, push the wheel, and take the
        // token. It also has three patches and the WheelDown animation, whose states the press
        // rows step through in turn.
        WriteCloseUp(CE_Embankment::kMintPressCloseUp, {{"CatcherClick", "CATHCER_ADD_ITEMS", ""},
                                                       {"CatcherClick", "CATHCER_PUSH_WHEEL", ""},
                                                       {"CatcherClick", "CATHCER_TAKE_TOKEN", ""},
                                                       {"Picture", "CE-Embankment-MintPressCU_gold-patch_f", ""},
                                                       {"Picture", "CE-Embankment-MintPressCU_wheel-patch_f", ""},
                                                       {"Picture", "CE-Embankment-MintPressCU_final-patch_f", ""},
                                                       {"VertexAnimObj", "WheelDown_VAO", kVao}});
        // The tent close-up only takes the scalpel; it also holds the cutting animation.
        WriteCloseUp(CE_Embankment::kTentCloseUp, {{"CatcherClick", "CATHCER_ADD_SCALPEL", ""},
                                                  {"VertexAnimObj", "ScalpelCut_VAO", kVao}});
        // The basket close-up has one catcher for adding fruit and one for taking the basket, plus
        // one picture per fruit. The basket rows show or hide each picture according to its own
        // key.
        WriteCloseUp(CE_Embankment::kBasketCloseUp, {{"CatcherClick", "CATHCER_ADD_FRUITS", ""},
                                                    {"CatcherClick", "CATHCER_TAKE_BASKET", ""},
                                                    {"Picture", "CE-Embankment-BasketCU_pineapple_f", ""},
                                                    {"Picture", "CE-Embankment-BasketCU_lemon_f", ""},
                                                    {"Picture", "CE-Embankment-BasketCU_orange_f", ""},
                                                    {"Picture", "CE-Embankment-BasketCU_grapes_f", ""},
                                                    {"Picture", "CE-Embankment-BasketCU_banana_f", ""}});
        // The niche close-up takes the dilator, gives the wrench, and holds the three door
        // animations. The niche rows expect DoorsOpen_VAO to show once the dilator is in.
        WriteCloseUp(CE_Embankment::kNicheCloseUp, {{"CatcherClick", "CATHCER_ADD_DILATOR", ""},
                                                   {"CatcherClick", "CATHCER_TAKE_WRENCH", ""},
                                                   {"VertexAnimObj", "SlidingDoors_VAO", kVao},
                                                   {"VertexAnimObj", "DoorsOpen_VAO", kVao},
                                                   {"VertexAnimObj", "SlidingDoorsClick_VAO", kVao}});
        // The lamp close-up takes the hook and holds the medal's take-off and idle animations.
        WriteCloseUp(CE_Embankment::kLampCloseUp, {{"CatcherClick", "CATHCER_ADD_HOOK", ""},
                                                  {"VertexAnimObj", "TakeoffMedal_VAO", kVao},
                                                  {"VertexAnimObj", "MedalIdle01_VAO", kVao},
                                                  {"VertexAnimObj", "MedalIdle02_VAO", kVao}});
        // The barrel close-up takes the stick and holds the cane patch plus the slipping and
        // hitting animations.
        WriteCloseUp(CE_Embankment::kBarrelCloseUp, {{"CatcherClick", "CATHCER_ADD_STICK", ""},
                                                    {"Picture", "CE-Embankment-BarrelCU_cane-patch_f", ""},
                                                    {"VertexAnimObj", "BarrelSlipping_VAO", kVao},
                                                    {"VertexAnimObj", "HittheCane_VAO", kVao}});
        // The water close-up takes the water items and holds the dirty-water, background and
        // statue animations. The smell rows use these to tell dirty water from purified water.
        WriteCloseUp(CE_Embankment::kWaterCloseUp, {{"CatcherClick", "CATHCER_ADD_WATER_ITEMS", ""},
                                                   {"VertexAnimObj", "DirtyWaterIdle_VAO", kVao},
                                                   {"VertexAnimObj", "WaterBackgroundIdle_VAO", kVao},
                                                   {"VertexAnimObj", "NeptuneDurtyStatueIdle_VAO", kVao},
                                                   {"VertexAnimObj", "RemoveStatue_VAO", kVao},
                                                   {"VertexAnimObj", "PartRemoveStatue_VAO", kVao}});
    }
};

// Every row but the first has seen the first visit's video.
LocationKeys Seen(std::initializer_list<const char16_t*> bools, std::initializer_list<const char16_t*> globals = {})
{
    // Every set of keys built here starts with the first video marked as played, so that a load
    // goes straight to the embankment. For example, Seen({u"IS_HOOK_ADDED"}) yields the scene
    // bools IS_FIRST_MOVIE_PLAIED and IS_HOOK_ADDED, with no global bools.
    LocationKeys keys{{}, {u"IS_FIRST_MOVIE_PLAIED"}, {}, {}};
    // The given scene bools are appended after the video flag, in the order the caller lists them.
    keys.sceneBools.insert(keys.sceneBools.end(), bools);
    // Global bools go into their own list. The water rows put ENABLED_SMELL_TYPE_ID_9 there and
    // keep IS_DIRTY_SMELL_TAKEN among the scene bools.
    keys.globalBools.insert(keys.globalBools.end(), globals);
    // The keys are returned by value, so each row gets its own copy to extend.
    return keys;
}

// All five fruit keys on top of the seen video. Two rows share them, and the basket-taken row
// extends them with scenetest::With.
const LocationKeys kAllFruits = Seen({u"IS_PINEAPPLE_ADDED", u"IS_LEMON_ADDED", u"IS_ORANGE_ADDED", u"IS_GRAPES_ADDED",
                                      u"IS_BANANA_ADDED"});

// Each row has a description, the keys written before the load, and four groups for the location:
// catchers that take clicks, catchers that do not, objects shown and objects hidden. It ends with
// a close-up to open (or nullptr) and the same four groups inside that close-up.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"a first visit: the nun waits to talk, the water is dirty and its close-up shut, both ways closed",
     Seen({}),
     {{"CATHCER_NUN_CLICK", "CATHCER_DIRTY_WATER_SMELL", "CATHCER_BLOCK_PIER", "CATHCER_BEAUTIFUL_LONDON",
       "CATCHER_PRESS_CU", "CATCHER_TENT_CU", "CATCHER_BASKET_CU", "CATCHER_NICHE_CU", "CATCHER_LAMP_CU",
       "CATCHER_BARREL_CU"},
      {"CATHCER_TAKE_MEDSYMBOL", "CATHCER_NUN_CLICK2", "CATHCER_CLEAN_WATER_SMELL", "CATCHER_WATER_CU",
       "CATHCER_TELEPORT_TENT", "CATHCER_TELEPORT_PIER"},
      {"NunIdle_VAO", "CE-Embankment_nun-shadow-01_f", "EmbankmentDirtIdle_VAO", "EmbankmentStatueIdle_VAO",
       "EmbankmentMedalIdle_VAO", "CE-Embankment_barrel_f", "CE-Embankment_tent-patch_f",
       "CE-Embankment_basket-patch_f", "CE-Embankment_box-patch_f", "CE-Embankment_wrench-patch_f"},
      {"HandWithItemIdle_VAO", "NunIdle02_VAO", "CE-Embankment_nun-shadow-02_f", "CE-Embankment_cane_f",
       "CE-Embankment_gold-nugget-patch_f", "CE-Embankment_token-patch_f", "CE-Embankment_control-wheel-patch_f",
       "CE-Embankment_pineapple-patch_f", "CE-Embankment_banana-patch_f"}},
     nullptr,
     {}},
    // The nun.
    {"after the first talk she holds out the symbol",
     Seen({u"IS_NUN_FIRST_TALK_PLAED"}),
     {{"CATHCER_TAKE_MEDSYMBOL"}, {"CATHCER_NUN_CLICK"}, {"HandWithItemIdle_VAO"}, {}},
     nullptr,
     {}},
    {"the symbol taken, she talks again on a click",
     Seen({u"IS_NUN_FIRST_TALK_PLAED", u"IS_MEDSYMBOL_TAKEN"}),
     {{"CATHCER_NUN_CLICK"}, {"CATHCER_TAKE_MEDSYMBOL"}, {}, {"HandWithItemIdle_VAO"}},
     nullptr,
     {}},
    // The mint press.
    {"an empty mint press",
     Seen({}),
     {},
     CE_Embankment::kMintPressCloseUp,
     {{"CATHCER_ADD_ITEMS"},
      {"CATHCER_PUSH_WHEEL", "CATHCER_TAKE_TOKEN"},
      {"CE-Embankment-MintPressCU_gold-patch_f", "CE-Embankment-MintPressCU_wheel-patch_f",
       "CE-Embankment-MintPressCU_final-patch_f"},
      {}}},
    {"the nugget alone in the press: the wheel cannot be pushed yet",
     Seen({u"IS_GOLD_NUGGET_ADDED"}),
     {{}, {}, {"CE-Embankment_gold-nugget-patch_f", "CE-Embankment_token-patch_f"},
      {"CE-Embankment_control-wheel-patch_f"}},
     CE_Embankment::kMintPressCloseUp,
     {{"CATHCER_ADD_ITEMS"},
      {"CATHCER_PUSH_WHEEL", "CATHCER_TAKE_TOKEN"},
      {"CE-Embankment-MintPressCU_wheel-patch_f"},
      {"CE-Embankment-MintPressCU_gold-patch_f"}}},
    {"both parts in: the wheel can be pushed",
     Seen({u"IS_GOLD_NUGGET_ADDED", u"IS_CONTROL_WHEEL_ADDED"}),
     {{}, {}, {"CE-Embankment_control-wheel-patch_f"}, {}},
     CE_Embankment::kMintPressCloseUp,
     {{"CATHCER_PUSH_WHEEL"},
      {"CATHCER_ADD_ITEMS", "CATHCER_TAKE_TOKEN"},
      {},
      {"CE-Embankment-MintPressCU_gold-patch_f", "CE-Embankment-MintPressCU_wheel-patch_f"}}},
    {"the wheel pushed: the token lies ready",
     Seen({u"IS_GOLD_NUGGET_ADDED", u"IS_CONTROL_WHEEL_ADDED", u"IS_WHEEL_CLICKED"}),
     {{"CATCHER_PRESS_CU"}, {}, {"CE-Embankment_token-patch_f"}, {"CE-Embankment_gold-nugget-patch_f"}},
     CE_Embankment::kMintPressCloseUp,
     {{"CATHCER_TAKE_TOKEN"},
      {"CATHCER_PUSH_WHEEL", "CATHCER_ADD_ITEMS"},
      {"WheelDown_VAO"},
      {"CE-Embankment-MintPressCU_final-patch_f"}}},
    {"the token taken: the press is done",
     Seen({u"IS_GOLD_NUGGET_ADDED", u"IS_CONTROL_WHEEL_ADDED", u"IS_WHEEL_CLICKED", u"IS_TOKEN_TAKEN"}),
     {{}, {"CATCHER_PRESS_CU"}, {"CE-Embankment_control-wheel-patch_f"},
      {"CE-Embankment_token-patch_f", "CE-Embankment_gold-nugget-patch_f"}},
     nullptr,
     {}},
    // The tent.
    {"the tent cut open leads into it",
     Seen({u"IS_SCALPEL_ADDED"}),
     {{"CATHCER_TELEPORT_TENT"}, {"CATCHER_TENT_CU"}, {}, {"CE-Embankment_tent-patch_f"}},
     nullptr,
     {}},
    // The basket.
    {"two fruits in the basket, in another order than the list's",
     Seen({u"IS_GRAPES_ADDED", u"IS_PINEAPPLE_ADDED"}),
     {{"CATCHER_BASKET_CU"}, {}, {"CE-Embankment_grapes-patch_f", "CE-Embankment_pineapple-patch_f"},
      {"CE-Embankment_lemon-patch_f", "CE-Embankment_orange-patch_f", "CE-Embankment_banana-patch_f"}},
     CE_Embankment::kBasketCloseUp,
     {{"CATHCER_ADD_FRUITS"},
      {"CATHCER_TAKE_BASKET"},
      {"CE-Embankment-BasketCU_grapes_f", "CE-Embankment-BasketCU_pineapple_f"},
      {"CE-Embankment-BasketCU_lemon_f", "CE-Embankment-BasketCU_orange_f", "CE-Embankment-BasketCU_banana_f"}}},
    {"all five fruits in: the basket can be taken",
     kAllFruits,
     {},
     CE_Embankment::kBasketCloseUp,
     {{"CATHCER_TAKE_BASKET"}, {"CATHCER_ADD_FRUITS"}, {"CE-Embankment-BasketCU_banana_f"}, {}}},
    {"the basket taken leaves nothing of it",
     scenetest::With(kAllFruits, {{}, {u"IS_BASKET_TAKEN"}, {}, {}}),
     {{}, {"CATCHER_BASKET_CU"}, {}, {"CE-Embankment_basket-patch_f", "CE-Embankment_pineapple-patch_f"}},
     nullptr,
     {}},
    // The niche.
    {"the niche's doors opened with the dilator",
     Seen({u"IS_DILATOR_ADDED"}),
     {{"CATCHER_NICHE_CU"}, {}, {"CE-Embankment_wrench-patch_f"}, {"CE-Embankment_box-patch_f"}},
     CE_Embankment::kNicheCloseUp,
     {{"CATHCER_TAKE_WRENCH"}, {"CATHCER_ADD_DILATOR"}, {"DoorsOpen_VAO"}, {"SlidingDoorsClick_VAO"}}},
    {"a shut niche takes only the dilator",
     Seen({}),
     {},
     CE_Embankment::kNicheCloseUp,
     {{"CATHCER_ADD_DILATOR"}, {"CATHCER_TAKE_WRENCH"}, {}, {}}},
    {"the wrench taken",
     Seen({u"IS_DILATOR_ADDED", u"IS_WRENCH_TAKEN"}),
     {{}, {"CATCHER_NICHE_CU"}, {}, {"CE-Embankment_wrench-patch_f", "CE-Embankment_box-patch_f"}},
     nullptr,
     {}},
    // The street lamp.
    {"the medal taken down",
     Seen({u"IS_HOOK_ADDED"}),
     {{}, {"CATCHER_LAMP_CU"}, {}, {"EmbankmentMedalIdle_VAO"}},
     nullptr,
     {}},
    // The barrel.
    {"the stick in the barrel",
     Seen({u"IS_STICK_ADDED"}),
     {{"CATCHER_BARREL_CU", "CATHCER_BLOCK_PIER"}, {"CATHCER_TELEPORT_PIER"}, {"CE-Embankment_cane_f"}, {}},
     CE_Embankment::kBarrelCloseUp,
     {{"CATHCER_ADD_STICK"}, {}, {}, {"CE-Embankment-BarrelCU_cane-patch_f"}}},
    {"the barrel knocked into the water opens the pier",
     Seen({u"IS_STICK_ADDED", u"IS_SLEDGEHAMMER_ADDED"}),
     {{"CATHCER_TELEPORT_PIER"},
      {"CATCHER_BARREL_CU", "CATHCER_BLOCK_PIER"},
      {"BarrelinWater_VAO"},
      {"CE-Embankment_cane_f", "CE-Embankment_barrel_f"}},
     nullptr,
     {}},
    // The water and the smells.
    {"smell 9 caught here opens the water's close-up",
     Seen({u"IS_DIRTY_SMELL_TAKEN"}, {u"ENABLED_SMELL_TYPE_ID_9"}),
     {{"CATCHER_WATER_CU"}, {"CATHCER_DIRTY_WATER_SMELL", "CATHCER_CLEAN_WATER_SMELL"}, {"EmbankmentDirtIdle_VAO"}, {}},
     CE_Embankment::kWaterCloseUp,
     {{"CATHCER_ADD_WATER_ITEMS"}, {}, {"DirtyWaterIdle_VAO", "NeptuneDurtyStatueIdle_VAO"}, {}}},
    {"smell 9 caught elsewhere leaves the water's close-up shut",
     Seen({}, {u"ENABLED_SMELL_TYPE_ID_9"}),
     {{}, {"CATCHER_WATER_CU", "CATHCER_DIRTY_WATER_SMELL"}, {}, {}},
     nullptr,
     {}},
    {"the water purified: the nun's second pose, smell 2 over the clean water",
     Seen({u"IS_NUN_FIRST_TALK_PLAED", u"IS_MEDSYMBOL_TAKEN", u"IS_DIRTY_SMELL_TAKEN", u"IS_ELIXIR_ADDED"},
          {u"ENABLED_SMELL_TYPE_ID_9"}),
     {{"CATHCER_NUN_CLICK2", "CATHCER_CLEAN_WATER_SMELL", "CATCHER_WATER_CU"},
      {"CATHCER_NUN_CLICK", "CATHCER_TAKE_MEDSYMBOL"},
      {"NunIdle02_VAO", "CE-Embankment_nun-shadow-02_f", "EmbankmentStatueIdle_VAO"},
      {"NunIdle_VAO", "RightEmptyHandIdle_VAO", "CE-Embankment_nun-shadow-01_f", "EmbankmentDirtIdle_VAO"}},
     CE_Embankment::kWaterCloseUp,
     {{"CATHCER_ADD_WATER_ITEMS"}, {}, {}, {"DirtyWaterIdle_VAO", "NeptuneDurtyStatueIdle_VAO"}}},
    {"smell 2 caught: its zone stays off",
     Seen({u"IS_DIRTY_SMELL_TAKEN", u"IS_ELIXIR_ADDED"}, {u"ENABLED_SMELL_TYPE_ID_9", u"ENABLED_SMELL_TYPE_ID_2"}),
     {{"CATHCER_NUN_CLICK2"}, {"CATHCER_CLEAN_WATER_SMELL"}, {}, {}},
     nullptr,
     {}},
    {"the statue lifted out",
     Seen({u"IS_DIRTY_SMELL_TAKEN", u"IS_ELIXIR_ADDED", u"IS_LIFT_NET_ADDED"}, {u"ENABLED_SMELL_TYPE_ID_9"}),
     {{"CATHCER_NUN_CLICK2"}, {"CATCHER_WATER_CU"}, {"NunIdle02_VAO"}, {"EmbankmentStatueIdle_VAO"}},
     nullptr,
     {}},
    // A key half set: the elixir without the smell caught (a profile written elsewhere) still turns the
    // nun, but the water's close-up stays shut.
    {"the elixir recorded without smell 9",
     Seen({u"IS_ELIXIR_ADDED"}),
     {{"CATHCER_NUN_CLICK2"}, {"CATCHER_WATER_CU", "CATHCER_NUN_CLICK"}, {"NunIdle02_VAO"}, {"EmbankmentDirtIdle_VAO"}},
     nullptr,
     {}},
};

// Runs every row of kStates against a fresh load over its keys.
TEST_F(EmbankmentStateTest, EachLoadShowsTheEmbankmentAsItsKeysSay)
{
    // The description of a failing row shows which state went wrong.
    ExpectCloseUpRows(kStates);
}

// The first visit's video starts on the first load and is marked at once, so that leaving during it
// does not bring it back; later loads show the embankment at once.
TEST_F(EmbankmentStateTest, TheFirstVisitsVideoPlaysOnce)
{
    // No keys are written before this load, so the first visit's video starts, and its flag is
    // stored during the load itself.
    CE_Embankment& first = Load();
    // The flag is already set while the video still runs. So leaving partway through and loading
    // again does not replay it.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_FIRST_MOVIE_PLAIED", false));
    // A cut scene exists only on the load that started the video.
    ASSERT_NE(first.GetCutScene(), nullptr);
    // While that video plays, the load has hideObjects set.
    EXPECT_TRUE(first.hideObjects);

    // The second load in the same test reads the flag stored by the first one.
    CE_Embankment& again = Load();
    // With the flag set, no cut scene is made.
    EXPECT_EQ(again.GetCutScene(), nullptr);
    // The embankment's objects are not hidden either.
    EXPECT_FALSE(again.hideObjects);
}

// On every load the nun's first pose stands off its described place by (-50, +15); the second pose
// stands where described.
TEST_F(EmbankmentStateTest, OnlyTheFirstPoseIsMoved)
{
    // The video is marked as seen so that the loads place the objects without a cut scene.
    WriteKeys(Seen({}));
    // Loading twice shows that the offset is applied against the described place each time and
    // does not build up: the second load still yields -10, not -60.
    for (int load = 0; load < 2; ++load) {
        // Tags any failure with the number of the load it happened on.
        SCOPED_TRACE(load);
        // Each Load rebuilds the location from the same scene files and keys.
        CE_Embankment& embankment = Load();
        // Both shadows are looked up by id; a missing one stops this pass before its coordinates
        // are read.
        const Zuvo::BaseGameObj* firstShadow = embankment.FindObject("CE-Embankment_nun-shadow-01_f");
        const Zuvo::BaseGameObj* secondShadow = embankment.FindObject("CE-Embankment_nun-shadow-02_f");
        ASSERT_NE(firstShadow, nullptr);
        ASSERT_NE(secondShadow, nullptr);
        // The first pose's x is the row's 40 moved by -50, giving -10.
        EXPECT_FLOAT_EQ(firstShadow->x, kFirstShadowX - 50.0f);
        // Its y is 300 moved by +15, giving 315.
        EXPECT_FLOAT_EQ(firstShadow->y, kRowY + 15.0f);
        // The second pose keeps its described x of 90.
        EXPECT_FLOAT_EQ(secondShadow->x, kSecondShadowX);
        // It also keeps its described y of 300.
        EXPECT_FLOAT_EQ(secondShadow->y, kRowY);
    }
}

// The talking faces ride on their idle animation's marker from its first marker event after a load
// on, where they stay: later events and other marker ids leave them be.
TEST_F(EmbankmentStateTest, TheTalkingFacesFollowTheirIdleMarkers)
{
    // The video is marked as seen so that the load does not start a cut scene.
    WriteKeys(Seen({}));
    // One load serves both pairs: each pair's marker checks touch only its own idle animation.
    CE_Embankment& embankment = Load();
    // Each idle animation is paired with the talking face that should attach to its marker, first
    // for the first pose and then for the second.
    for (const auto& [idleId, talkId] : {std::pair{"NunIdle_VAO", "NunTalk_VAO"}, std::pair{"NunIdle02_VAO", "NunTalk02_VAO"}}) {
        SCOPED_TRACE(idleId);
        // The idle animation is fetched as a VertexAnimObj so that its markers can be found and
        // added.
        Zuvo::VertexAnimObj* idle = embankment.FindVertexAnimObj(idleId);
        const Zuvo::BaseGameObj* talk = embankment.FindObject(talkId);
        ASSERT_NE(idle, nullptr);
        ASSERT_NE(talk, nullptr);
        // The marker returned by FindMarker210 is the one the face is expected to end up parented
        // to.
        Zuvo::VertexAnimObj::Marker* marker = idle->FindMarker210();
        ASSERT_NE(marker, nullptr);
        // A marker with id -220, which is not kSpecialMarkerId, is added to check that events from
        // other ids are ignored.
        Zuvo::VertexAnimObj::Marker* other = idle->AddMarker(-220, nullptr);
        // An event from the -220 marker must leave the face without a parent.
        embankment.OnVaoMarkerEnter(idle, other, -220, 0);
        // The face is still unparented after the other id's event.
        EXPECT_EQ(talk->parent, nullptr);
        // The first event with kSpecialMarkerId after the load attaches the face to that marker.
        embankment.OnVaoMarkerEnter(idle, marker, Zuvo::VertexAnimObj::kSpecialMarkerId, 0);
        // The face's parent is now exactly the found marker.
        EXPECT_EQ(talk->parent, marker);
        // A later event, even of another marker of the id, keeps the face where it is.
        Zuvo::VertexAnimObj::Marker* second = idle->AddMarker(Zuvo::VertexAnimObj::kSpecialMarkerId, nullptr);
        // A second marker with the same special id fires after the first one.
        embankment.OnVaoMarkerEnter(idle, second, Zuvo::VertexAnimObj::kSpecialMarkerId, 0);
        // The face stays on the first marker it attached to.
        EXPECT_EQ(talk->parent, marker);
    }
}

// The last step of an element closes its open close-up at once.
TEST_F(EmbankmentStateTest, AFinishedElementClosesItsCloseUp)
{
    // Each case pairs a close-up with the scene key that marks its last step done and the member
    // function that refreshes that element.
    struct Finish {
        const char* closeUp;
        const char16_t* key;
        // Called through a member pointer with false, both before and after the key is set.
        void (CE_Embankment::*update)(bool);
    };
    // The tent finishes when the scalpel is added, the niche when the wrench is taken, and the
    // lamp when the hook is added.
    const Finish finishes[] = {
        {CE_Embankment::kTentCloseUp, u"IS_SCALPEL_ADDED", &CE_Embankment::UpdateTent},
        {CE_Embankment::kNicheCloseUp, u"IS_WRENCH_TAKEN", &CE_Embankment::UpdateNiche},
        {CE_Embankment::kLampCloseUp, u"IS_HOOK_ADDED", &CE_Embankment::UpdateLamp},
    };
    // Each case reloads on its own, so a key set in one pass cannot show up in the next.
    for (const Finish& finish : finishes) {
        // Tags a failure with the close-up it belongs to.
        SCOPED_TRACE(finish.closeUp);
        // Keys are rewritten before each load, so the previous case's finished key is not present.
        WriteKeys(Seen({}));
        CE_Embankment& embankment = Load();
        // The element's close-up is opened first, because only an open close-up can be seen
        // closing.
        Zuvo::CloseUpLoaderBase* closeUp = Open(finish.closeUp);
        (embankment.*finish.update)(false);
        // Before its key is set, an update leaves the close-up open.
        EXPECT_FALSE(closeUp->IsClosing());
        // The step's key is set straight in the scene store, without playing the step.
        Zuvo::SetSceneBool(finish.key, true);
        (embankment.*finish.update)(false);
        // The next update, with the key now set, starts closing the close-up at once.
        EXPECT_TRUE(closeUp->IsClosing());
    }
}

} // namespace

} // namespace embankment_state_test
