// The pier rebuilt from its profile keys: each row loads the pier over a scene folder of its ids with
// some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the boat game's result taken over at load, the boat sailing
// off, the walk cursor over the bridge, and the close-ups that close once their area is done.

#include "app/ProfileVariables.h"
#include "locations/bonus/CE_Pier.h"
#include "objects/VertexAnimObj.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace pier_state_test {

namespace {

using Zuvo::CE_Pier;
using scenetest::LocationKeys;

// The pier's scene id, given to the fixture along with the id of the scene next to it.
constexpr char kKey[] = "CE-Pier";
// The catcher ids below are spelled exactly as the elements written in the fixture and as the pier
// looks them up; the rows and tests share them.
constexpr char kAbbeyStreet[] = "CATHCER_TELEPORT_TO_ABBEY_STREET";
constexpr char kDeckShip[] = "CATHCER_TELEPORT_TO_DECK_SHIP";
constexpr char kForward[] = "CATHCER_CLICK_TELEPORT_FORWARD";
constexpr char kBridgeInfo[] = "CATHCER_CLICK_DESTROY_INFO";
// The boat game's state key, read as a number; the log test uses 0 to 4, and 1 is the win that
// sails the boat off.
constexpr char16_t kBoatGameState[] = u"CE-Pier-BoatMG_GAME_STATE";

// Each test gets a fresh fixture, so the pier and all six of its own close-ups are written again
// before any keys are set.
class PierStateTest : public scenetest::LocationStateFixture<CE_Pier> {
protected:
    PierStateTest() : LocationStateFixture(kKey, "CE-Embankment")
    {
        // The close-up ids come from CE_Pier's constants, so the folders written here and the ids
        // the pier opens agree. The strings are static because the elements below keep only c_str
        // pointers into them.
        static const std::string machine = scenetest::CloseUpOpener(CE_Pier::kFruitMachineCloseUp);
        static const std::string chest = scenetest::CloseUpOpener(CE_Pier::kChestCloseUp);
        static const std::string boat = scenetest::CloseUpOpener(CE_Pier::kBoatCloseUp);
        static const std::string ladder = scenetest::CloseUpOpener(CE_Pier::kLadderCloseUp);
        static const std::string shoal = scenetest::CloseUpOpener(CE_Pier::kShoalCloseUp);
        static const std::string gun = scenetest::CloseUpOpener(CE_Pier::kWhalingGunCloseUp);
        static const std::string note = scenetest::CloseUpOpener(CE_Pier::kNoteCloseUp);
        // The pier's folder holds two teleports, four click catchers, six close-up catchers, the
        // boat's sail-off animation, which starts on its first frame, and the pictures that the
        // rows show or hide.
        WriteLocation({
            {"CatcherTeleport", kAbbeyStreet, " sceneId=\"CE-AbbeyStreet\""},
            {"CatcherTeleport", kDeckShip, " sceneId=\"CE-DeckShip\""},
            {"CatcherClick", kForward, ""},
            {"CatcherClick", kBridgeInfo, ""},
            {"CatcherClick", "CATHCER_CLICK_ABATSTVO_INFO", ""},
            {"CatcherClick", "CATHCER_FLOWER", ""},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_FRUTI_MACHINE", machine.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_CHEST", chest.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_BOAT", boat.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_LADDER", ladder.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_SHOAL", shoal.c_str()},
            {"CatcherCloseUp", "CATCHER_CLOSEUP_WHALING_GUN", gun.c_str()},
            {"Picture", "CE-Pier_orange-patch_f", ""},
            {"Picture", "CE-Pier_without-orange-patch_f", ""},
            {"Picture", "CE-Pier_chest-open-patch_f", ""},
            {"Picture", "CE-Pier_chest-lock-close-patch_f", ""},
            {"Picture", "CE-Pier_red-rose_f", ""},
            {"Picture", "CE-Pier_white-rose_f", ""},
            {"Picture", "CE-Pier_waybill_f", ""},
            {"Picture", "CE-Pier_paw-lion_f", ""},
            {"Picture", "CE-Pier_tarpaulin-patch-01_f", ""},
            {"VertexAnimObj", "LodkaUplivaet", " animName=\"toolstep\" playType=\"firstframe\""},
            {"Picture", "CE-Pier_ladder-up_f", ""},
            {"Picture", "CE-Pier_ladder-down_f", ""},
            {"Picture", "CE-Pier_harpoon-patch_f", ""},
            {"Picture", "CE-Pier_tarpaulin-patch_f", ""},
            {"Picture", "CE-Pier_tarpaulin-patch-02_f", ""},
            {"Picture", "CE-Pier_CE-BANANA_1", ""},
            {"Picture", "CE-Pier_CE-BANANA_2", ""},
            {"Picture", "CE-Pier_bridge-broken_f", ""},
            {"Picture", "CE-Pier_bridge-chain-patch_f", ""},
        });
        // The fruit machine close-up holds the token and orange catchers, the orange picture and
        // the animation that the token row expects to see.
        WriteCloseUp(CE_Pier::kFruitMachineCloseUp,
                     {{"CatcherClick", "CATHCER_CLICK_INS_COIN", ""},
                      {"CatcherClick", "CATHCER_CLICK_TAKE_ORANGE", ""},
                      {"Picture", "CE-Pier-FrutiMachine_orange-patch_f", ""},
                      {"VertexAnimObj", "ThrowBadge", " animName=\"toolstep\""}});
        // The note's close-up catcher sits inside the chest close-up, so the waybill is read from
        // within the chest; the shown pictures and the lion pick-up are what the chest rows check.
        WriteCloseUp(CE_Pier::kChestCloseUp, {{"CatcherClick", "CATHCER_CLICK_INS_FIGURES", ""},
                                              {"CatcherClick", "CATHCER_CLICK_TAKE_LION", ""},
                                              {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", note.c_str()},
                                              {"Picture", "CE-Pier-ChestCU_red-rose_f", ""},
                                              {"Picture", "CE-Pier-ChestCU_white-rose_f", ""},
                                              {"Picture", "CE-Pier-ChestCU_chest-open-patch_f", ""},
                                              {"Picture", "CE-Pier-ChestCU_waybill-01_f", ""},
                                              {"Picture", "CE-Pier-ChestCU_paw--lion_o", ""}});
        // The boat close-up's teleport leads into the boat game's own scene; the mermaid pictures
        // and the crowbar animation are what the boat rows check.
        WriteCloseUp(CE_Pier::kBoatCloseUp, {{"CatcherClick", "CATHCER_CLICK_OPEN_BOX", ""},
                                             {"CatcherTeleport", "CATHCER_TELEPORT_BOAT_MG", " sceneId=\"CE-Pier-BoatMG\""},
                                             {"Picture", "CE-Pier-boatCU_background_f", ""},
                                             {"Picture", "CE-Pier-boatCU_mg-cover_f", ""},
                                             {"Picture", "CE-Pier-boatCU_mermaid-01_f", ""},
                                             {"Picture", "CE-Pier-boatCU_mermaid-02_f", ""},
                                             {"VertexAnimObj", "CrowBarOpenTheLid", " animName=\"toolstep\""}});
        // The ladder close-up holds the pistol catcher and the up, down, sight and cog pictures
        // that the two ladder rows check against each other.
        WriteCloseUp(CE_Pier::kLadderCloseUp, {{"CatcherClick", "CATHCER_CLICK_INSERT_PISTOLE", ""},
                                               {"Picture", "CE-Pier-LadderCU_background_f", ""},
                                               {"Picture", "CE-Pier-LadderCU_ladder-up_f", ""},
                                               {"Picture", "CE-Pier-LadderCU_ladder-down_f", ""},
                                               {"Picture", "CE-Pier-LadderCU_sight-patch-on_f", ""},
                                               {"Picture", "CE-Pier-LadderCU_sight-patch-off_f", ""},
                                               {"Picture", "CE-Pier-LadderCU_cogs_f", ""}});
        // The shoal close-up has only its lift-net catcher; the shoal row checks only the pier's
        // catcher to it.
        WriteCloseUp(CE_Pier::kShoalCloseUp, {{"CatcherClick", "CATHCER_CLICK_APP_LIFT_NET", ""},
                                              {"Picture", "CE-Pier-ShoalCU_background_f", ""}});
        // The whaling gun close-up holds the banana pick-up next to its banana picture, and two
        // levers, one for before the shot and one for after it.
        WriteCloseUp(CE_Pier::kWhalingGunCloseUp, {{"CatcherClick", "CATHCER_USE_CANVAS_HARPOON", ""},
                                                   {"CatcherClick", "CATHCER_GUN", ""},
                                                   {"CatcherClick", "CATHCER_I_DONT_TAKE_BANANA", ""},
                                                   {"Picture", "Brezent", ""},
                                                   {"PickUpObj", "CE-BANANA", ""},
                                                   {"Picture", "CE-Pier-WhalingGunCU_tarpaulin-patch_f", ""},
                                                   {"Picture", "CE-Pier-WhalingGunCU_rope_f", ""},
                                                   {"Picture", "CE-Pier-WhalingGunCU_lever1_f", ""},
                                                   {"Picture", "CE-Pier-WhalingGunCU_lever2_f", ""},
                                                   {"Picture", "CE-Pier-WhalingGunCU_banana_f", ""}});
    }
};

// Both roses inserted; the rows show that the chest opens only with both, and that with one rose
// its lock patch stays on.
const LocationKeys kBothRoses{{}, {u"isInsRedRose", u"isInsWhiteRose"}, {}, {}};
// Harpoon and canvas both on the gun: the pair that makes CATHCER_GUN take clicks.
const LocationKeys kGunLoaded{{}, {u"isAppGarpun", u"isAppCanvas"}, {}, {}};
// The shot is kept as a number in the third key group, on top of the loaded gun.
const LocationKeys kGunShot = With(kGunLoaded, {{}, {}, {{u"isHarpoonShotForBananas", 1}}, {}});
// Everything the boat holds has been taken, the box is open, the sail-off has happened, and the
// game state is 1: the boat fully done.
const LocationKeys kBoatDone{{},
                             {u"isTakeTARP", u"isTakeSECATEURS", u"isTakePINEAPPLE", u"isOpenBox", u"isMgComplate"},
                             {{kBoatGameState, 1}},
                             {}};

// Each row gives a name, its keys, what the pier must show, a close-up to open or nullptr, and
// what that close-up must show. Each expectation lists enabled catchers, disabled catchers, shown
// pictures and hidden pictures, and an empty group checks nothing. Rows with nullptr check only
// the pier. Pairs of rows such as the single roses or the single gun parts are mirror images, so
// each shows that its key alone drives its own pictures.
const scenetest::LocationCloseUpStateRow kStates[] = {
    {"an untouched pier",
     {},
     {{"CATCHER_CLOSEUP_FRUTI_MACHINE", "CATCHER_CLOSEUP_CHEST", "CATCHER_CLOSEUP_BOAT", "CATCHER_CLOSEUP_LADDER",
       "CATCHER_CLOSEUP_SHOAL", "CATCHER_CLOSEUP_WHALING_GUN", kForward, "CATHCER_CLICK_ABATSTVO_INFO",
       "CATHCER_FLOWER"},
      {kAbbeyStreet, kDeckShip, kBridgeInfo},
      {"CE-Pier_ladder-up_f", "CE-Pier_tarpaulin-patch-01_f", "CE-Pier_chest-lock-close-patch_f",
       "CE-Pier_bridge-broken_f", "CE-Pier_bridge-chain-patch_f", "CE-Pier_CE-BANANA_1"},
      {"CE-Pier_orange-patch_f", "CE-Pier_without-orange-patch_f", "CE-Pier_chest-open-patch_f", "CE-Pier_red-rose_f",
       "CE-Pier_white-rose_f", "CE-Pier_waybill_f", "CE-Pier_paw-lion_f", "CE-Pier_ladder-down_f",
       "CE-Pier_harpoon-patch_f", "CE-Pier_tarpaulin-patch_f", "CE-Pier_tarpaulin-patch-02_f", "CE-Pier_CE-BANANA_2"}},
     nullptr,
     {}},
    // The fruit machine.
    {"the fruit machine waiting for its token",
     {},
     {},
     CE_Pier::kFruitMachineCloseUp,
     {{"CATHCER_CLICK_INS_COIN"}, {"CATHCER_CLICK_TAKE_ORANGE"}, {}, {"CE-Pier-FrutiMachine_orange-patch_f"}}},
    {"the token in frees the orange",
     {{}, {u"isInsCoin"}, {}, {}},
     {{"CATCHER_CLOSEUP_FRUTI_MACHINE"}, {}, {"CE-Pier_orange-patch_f"}, {"CE-Pier_without-orange-patch_f"}},
     CE_Pier::kFruitMachineCloseUp,
     {{"CATHCER_CLICK_TAKE_ORANGE"},
      {"CATHCER_CLICK_INS_COIN"},
      {"CE-Pier-FrutiMachine_orange-patch_f", "ThrowBadge"},
      {}}},
    {"the orange taken",
     {{}, {u"isInsCoin", u"isTakeOrange"}, {}, {}},
     {{}, {"CATCHER_CLOSEUP_FRUTI_MACHINE"}, {"CE-Pier_without-orange-patch_f"}, {"CE-Pier_orange-patch_f"}},
     nullptr,
     {}},
    // The chest.
    {"the chest locked",
     {},
     {},
     CE_Pier::kChestCloseUp,
     {{"CATHCER_CLICK_INS_FIGURES"},
      {"CATCHER_CLOSEUP_NOTE", "CATHCER_CLICK_TAKE_LION"},
      {},
      {"CE-Pier-ChestCU_red-rose_f", "CE-Pier-ChestCU_white-rose_f", "CE-Pier-ChestCU_chest-open-patch_f",
       "CE-Pier-ChestCU_waybill-01_f", "CE-Pier-ChestCU_paw--lion_o"}}},
    {"the red rose alone in its hole",
     {{}, {u"isInsRedRose"}, {}, {}},
     {{"CATCHER_CLOSEUP_CHEST"}, {}, {"CE-Pier_red-rose_f", "CE-Pier_chest-lock-close-patch_f"},
      {"CE-Pier_white-rose_f", "CE-Pier_chest-open-patch_f"}},
     CE_Pier::kChestCloseUp,
     {{"CATHCER_CLICK_INS_FIGURES"},
      {"CATCHER_CLOSEUP_NOTE"},
      {"CE-Pier-ChestCU_red-rose_f"},
      {"CE-Pier-ChestCU_white-rose_f", "CE-Pier-ChestCU_chest-open-patch_f"}}},
    {"the white rose alone in its hole",
     {{}, {u"isInsWhiteRose"}, {}, {}},
     {{}, {}, {"CE-Pier_white-rose_f"}, {"CE-Pier_red-rose_f"}},
     CE_Pier::kChestCloseUp,
     {{"CATHCER_CLICK_INS_FIGURES"}, {}, {"CE-Pier-ChestCU_white-rose_f"}, {"CE-Pier-ChestCU_red-rose_f"}}},
    {"both roses open the chest",
     kBothRoses,
     {{"CATCHER_CLOSEUP_CHEST"},
      {},
      {"CE-Pier_chest-open-patch_f", "CE-Pier_waybill_f", "CE-Pier_paw-lion_f"},
      {"CE-Pier_red-rose_f", "CE-Pier_white-rose_f", "CE-Pier_chest-lock-close-patch_f"}},
     CE_Pier::kChestCloseUp,
     {{"CATCHER_CLOSEUP_NOTE", "CATHCER_CLICK_TAKE_LION"},
      {"CATHCER_CLICK_INS_FIGURES"},
      {"CE-Pier-ChestCU_chest-open-patch_f", "CE-Pier-ChestCU_waybill-01_f", "CE-Pier-ChestCU_paw--lion_o",
       "CE-Pier-ChestCU_red-rose_f", "CE-Pier-ChestCU_white-rose_f"},
      {}}},
    {"the waybill read, the paw still there",
     With(kBothRoses, {{}, {u"isReadNote"}, {}, {}}),
     {{"CATCHER_CLOSEUP_CHEST"}, {}, {"CE-Pier_paw-lion_f"}, {"CE-Pier_waybill_f"}},
     CE_Pier::kChestCloseUp,
     {{"CATHCER_CLICK_TAKE_LION"},
      {"CATCHER_CLOSEUP_NOTE"},
      {"CE-Pier-ChestCU_paw--lion_o"},
      {"CE-Pier-ChestCU_waybill-01_f"}}},
    {"the paw taken, the waybill unread",
     With(kBothRoses, {{}, {u"isTakeLion"}, {}, {}}),
     {{"CATCHER_CLOSEUP_CHEST"}, {}, {"CE-Pier_waybill_f"}, {"CE-Pier_paw-lion_f"}},
     CE_Pier::kChestCloseUp,
     {{"CATCHER_CLOSEUP_NOTE"}, {"CATHCER_CLICK_TAKE_LION"}, {}, {"CE-Pier-ChestCU_paw--lion_o"}}},
    {"the chest emptied",
     With(kBothRoses, {{}, {u"isReadNote", u"isTakeLion"}, {}, {}}),
     {{}, {"CATCHER_CLOSEUP_CHEST"}, {"CE-Pier_chest-open-patch_f"}, {"CE-Pier_waybill_f", "CE-Pier_paw-lion_f"}},
     nullptr,
     {}},
    {"the note and the paw done without the roses leave the chest shut",
     {{}, {u"isReadNote", u"isTakeLion"}, {}, {}},
     {{"CATCHER_CLOSEUP_CHEST"}, {}, {"CE-Pier_chest-lock-close-patch_f"}, {"CE-Pier_chest-open-patch_f"}},
     nullptr,
     {}},
    // The boat.
    {"the boat under its tarpaulin",
     {},
     {},
     CE_Pier::kBoatCloseUp,
     {{},
      {"CATHCER_CLICK_OPEN_BOX", "CATHCER_TELEPORT_BOAT_MG"},
      {"CE-Pier-boatCU_mg-cover_f"},
      {"CE-Pier-boatCU_mermaid-01_f", "CE-Pier-boatCU_mermaid-02_f"}}},
    {"the tarpaulin off opens the box and the game",
     {{}, {u"isTakeTARP"}, {}, {}},
     {{"CATCHER_CLOSEUP_BOAT"}, {kAbbeyStreet}, {}, {"CE-Pier_tarpaulin-patch-01_f"}},
     CE_Pier::kBoatCloseUp,
     {{"CATHCER_CLICK_OPEN_BOX", "CATHCER_TELEPORT_BOAT_MG"}, {}, {"CE-Pier-boatCU_mg-cover_f"}, {}}},
    {"the game once in play uncovers its place",
     {{}, {u"isTakeTARP", u"isMgAcktive"}, {}, {}},
     {},
     CE_Pier::kBoatCloseUp,
     {{"CATHCER_TELEPORT_BOAT_MG"}, {}, {}, {"CE-Pier-boatCU_mg-cover_f"}}},
    {"the game's cover stays before the tarpaulin is off",
     {{}, {u"isMgAcktive"}, {}, {}},
     {},
     CE_Pier::kBoatCloseUp,
     {{}, {"CATHCER_TELEPORT_BOAT_MG"}, {"CE-Pier-boatCU_mg-cover_f"}, {}}},
    {"the box prised open",
     {{}, {u"isTakeTARP", u"isOpenBox"}, {}, {}},
     {},
     CE_Pier::kBoatCloseUp,
     {{"CATHCER_TELEPORT_BOAT_MG"}, {"CATHCER_CLICK_OPEN_BOX"}, {"CrowBarOpenTheLid"}, {}}},
    {"the boat sailed off with the pineapple still aboard",
     {{}, {u"isTakeTARP", u"isTakeSECATEURS", u"isOpenBox", u"isMgComplate"}, {{kBoatGameState, 1}}, {}},
     {{"CATCHER_CLOSEUP_BOAT"}, {kAbbeyStreet}, {"LodkaUplivaet"}, {}},
     CE_Pier::kBoatCloseUp,
     {{}, {"CATHCER_TELEPORT_BOAT_MG", "CATHCER_CLICK_OPEN_BOX"}, {}, {}}},
    {"the boat done opens the way to the abbey street",
     kBoatDone,
     {{kAbbeyStreet}, {"CATCHER_CLOSEUP_BOAT", kBridgeInfo}, {"LodkaUplivaet"}, {}},
     nullptr,
     {}},
    {"the boat done keeps the bridge's remark off the way once the bridge is down",
     With(kBoatDone, {{}, {u"isBridgeDestroyed"}, {}, {}}),
     {{kAbbeyStreet}, {kBridgeInfo, kForward}, {}, {}},
     nullptr,
     {}},
    // The ladder.
    {"the ladder up",
     {},
     {},
     CE_Pier::kLadderCloseUp,
     {{"CATHCER_CLICK_INSERT_PISTOLE"},
      {},
      {"CE-Pier-LadderCU_ladder-up_f", "CE-Pier-LadderCU_sight-patch-on_f", "CE-Pier-LadderCU_cogs_f"},
      {"CE-Pier-LadderCU_ladder-down_f", "CE-Pier-LadderCU_sight-patch-off_f"}}},
    {"the ladder down opens the way to the ship deck",
     {{}, {u"isLadderDown"}, {}, {}},
     {{kDeckShip}, {"CATCHER_CLOSEUP_LADDER"}, {"CE-Pier_ladder-down_f"}, {"CE-Pier_ladder-up_f"}},
     CE_Pier::kLadderCloseUp,
     {{},
      {},
      {"CE-Pier-LadderCU_ladder-down_f", "CE-Pier-LadderCU_sight-patch-off_f"},
      {"CE-Pier-LadderCU_ladder-up_f", "CE-Pier-LadderCU_sight-patch-on_f", "CE-Pier-LadderCU_cogs_f"}}},
    // The shoal.
    {"the bell tongue brought up",
     {{}, {u"isTakeTONGUEBELL"}, {}, {}},
     {{}, {"CATCHER_CLOSEUP_SHOAL"}, {}, {}},
     nullptr,
     {}},
    // The whaling gun.
    {"the whaling gun empty",
     {},
     {},
     CE_Pier::kWhalingGunCloseUp,
     {{"CATHCER_USE_CANVAS_HARPOON"},
      {"CATHCER_GUN", "CATHCER_I_DONT_TAKE_BANANA"},
      {"CE-Pier-WhalingGunCU_lever1_f", "CE-Pier-WhalingGunCU_banana_f"},
      {"Brezent", "CE-BANANA", "CE-Pier-WhalingGunCU_tarpaulin-patch_f", "CE-Pier-WhalingGunCU_rope_f",
       "CE-Pier-WhalingGunCU_lever2_f"}}},
    {"the harpoon alone on the gun",
     {{}, {u"isAppGarpun"}, {}, {}},
     {{}, {}, {"CE-Pier_harpoon-patch_f"}, {"CE-Pier_tarpaulin-patch_f"}},
     CE_Pier::kWhalingGunCloseUp,
     {{"CATHCER_USE_CANVAS_HARPOON"},
      {"CATHCER_GUN"},
      {"CE-Pier-WhalingGunCU_rope_f"},
      {"CE-Pier-WhalingGunCU_tarpaulin-patch_f"}}},
    {"the tarpaulin alone on the gun",
     {{}, {u"isAppCanvas"}, {}, {}},
     {{}, {}, {"CE-Pier_tarpaulin-patch_f"}, {"CE-Pier_harpoon-patch_f"}},
     CE_Pier::kWhalingGunCloseUp,
     {{"CATHCER_USE_CANVAS_HARPOON"},
      {"CATHCER_GUN"},
      {"CE-Pier-WhalingGunCU_tarpaulin-patch_f"},
      {"CE-Pier-WhalingGunCU_rope_f"}}},
    {"harpoon and tarpaulin make the gun ready",
     kGunLoaded,
     {{"CATCHER_CLOSEUP_WHALING_GUN"}, {}, {"CE-Pier_harpoon-patch_f", "CE-Pier_tarpaulin-patch_f"}, {}},
     CE_Pier::kWhalingGunCloseUp,
     {{"CATHCER_GUN"}, {"CATHCER_USE_CANVAS_HARPOON", "CATHCER_I_DONT_TAKE_BANANA"}, {}, {"Brezent"}}},
    {"the gun shot into the ship's bananas",
     kGunShot,
     {{}, {}, {"CE-Pier_tarpaulin-patch-02_f", "CE-Pier_CE-BANANA_1"},
      {"CE-Pier_tarpaulin-patch_f", "CE-Pier_CE-BANANA_2"}},
     CE_Pier::kWhalingGunCloseUp,
     {{"CATHCER_I_DONT_TAKE_BANANA"},
      {"CATHCER_GUN", "CATHCER_USE_CANVAS_HARPOON"},
      {"Brezent", "CE-Pier-WhalingGunCU_lever2_f", "CE-Pier-WhalingGunCU_banana_f"},
      {"CE-Pier-WhalingGunCU_rope_f", "CE-Pier-WhalingGunCU_lever1_f", "CE-BANANA"}}},
    {"the bananas cut down on the deck lie by the gun",
     With(kGunShot, {{}, {}, {}, {u"isCroppedBanan"}}),
     {{"CATCHER_CLOSEUP_WHALING_GUN"}, {}, {"CE-Pier_CE-BANANA_2"}, {"CE-Pier_CE-BANANA_1"}},
     CE_Pier::kWhalingGunCloseUp,
     {{}, {"CATHCER_I_DONT_TAKE_BANANA", "CATHCER_GUN"}, {"CE-BANANA"}, {"CE-Pier-WhalingGunCU_banana_f"}}},
    {"the banana taken",
     With(kGunShot, {{}, {u"isTakeBanana"}, {}, {u"isCroppedBanan"}}),
     {{}, {"CATCHER_CLOSEUP_WHALING_GUN"}, {}, {"CE-Pier_CE-BANANA_1", "CE-Pier_CE-BANANA_2"}},
     nullptr,
     {}},
    // The bridge.
    {"the bridge collapsed",
     {{}, {u"isBridgeDestroyed"}, {}, {}},
     {{kBridgeInfo}, {kForward}, {}, {"CE-Pier_bridge-broken_f", "CE-Pier_bridge-chain-patch_f"}},
     nullptr,
     {}},
    // The smell.
    {"the iodine caught",
     {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_4"}},
     {{}, {"CATHCER_FLOWER"}, {}, {}},
     nullptr,
     {}},
};

TEST_F(PierStateTest, EachLoadShowsThePierAsItsKeysSay)
{
    // Each row is loaded from its own keys; where it names a close-up, that close-up is opened
    // before the close-up groups are checked.
    ExpectCloseUpRows(kStates);
}

// The first load that sees the boat game in a state logs it once; a game left in play marks the
// boat's game as active, and only a win (before the boat has gone) holds the input for the sail-off.
TEST_F(PierStateTest, EachLoadLogsTheBoatGamesStateOnce)
{
    // One state of the boat game, the log flag the load must set for it, whether isMgAcktive must
    // follow, and whether the load must hold a GUI layer.
    struct Row {
        int state;
        const char16_t* log;
        bool active;
        bool held;
    };
    // The states run in the order 2, 0, 3, 4, 1, each from freshly written keys. Only 0 marks the
    // game active and only 1 holds a layer. None sets isMgComplate, because only the end of the
    // sail-off sets it.
    const Row rows[] = {
        {2, u"CE-Pier-BoatMG_log_GAME_NOT_STARTED", false, false},
        {0, u"CE-Pier-BoatMG_log_GAME_IN_PROCESS", true, false},
        {3, u"CE-Pier-BoatMG_log_GAME_WIN_NOT_COMPLETE_WITHOUT_INVENTORY", false, false},
        {4, u"CE-Pier-BoatMG_log_GAME_WIN_NOT_COMPLETE_WITH_INVENTORY", false, false},
        {1, u"CE-Pier-BoatMG_log_GAME_WIN", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        WriteKeys({{}, {}, {{kBoatGameState, row.state}}, {}});
        CE_Pier& pier = Load();
        // Every state sets its own log flag when the pier loads.
        EXPECT_TRUE(Zuvo::GetSceneBool(row.log, false));
        EXPECT_EQ(Zuvo::GetSceneBool(u"isMgAcktive", false), row.active);
        EXPECT_EQ(pier.GetGuiLayerCount(), row.held ? 1 : 0);
        EXPECT_FALSE(Zuvo::GetSceneBool(u"isMgComplate", false));
    }
}

// The win sails the boat off once: its end stores the boat gone and gives the input back; the next
// load shows the boat gone at once, without the remark or the wait.
TEST_F(PierStateTest, TheBoatSailsOffOnceAfterItsGame)
{
    // The tarpaulin is off and the game is won, but isMgComplate is not set yet, so the boat has
    // not gone.
    WriteKeys({{}, {u"isTakeTARP"}, {{kBoatGameState, 1}}, {}});
    CE_Pier& pier = Load();
    EXPECT_EQ(Remark(), u"CE_PIER_AFTER_MG_COMPLATE");
    ASSERT_EQ(pier.GetGuiLayerCount(), 1);
    // Calling OnVaoFinished with the boat's animation ends the sail-off without playing it; it
    // stores isMgComplate and releases the held layer.
    pier.OnVaoFinished(pier.FindVertexAnimObj("LodkaUplivaet"));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isMgComplate", false));
    EXPECT_EQ(pier.GetGuiLayerCount(), 0);

    // The second load sees isMgComplate, so it holds no layer, and the boat animation is already
    // shown.
    CE_Pier& again = Load();
    EXPECT_EQ(again.GetGuiLayerCount(), 0);
    EXPECT_TRUE(Shown("LodkaUplivaet"));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"CE-Pier-BoatMG_log_GAME_WIN", false));
}

// The step forward onto the bridge shows the walking cursor, whatever the bridge's state.
TEST_F(PierStateTest, TheBridgeTakesTheWalkCursorForward)
{
    WriteKeys({});
    // The forward catcher is looked up with default keys, where the rows show it taking clicks.
    const Zuvo::MotionCatcher* forward = Load().FindMotionCatcher(kForward);
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->GetCursorKind(), 1);
    EXPECT_EQ(forward->GetWalkDirection(), 8);
}

// An area with nothing left to do closes its open close-up; until then the close-up stays.
TEST_F(PierStateTest, AFinishedAreaClosesItsCloseUp)
{
    // One area: its close-up, the keys one step short of done, and the key that finishes it.
    struct Finish {
        const char* closeUp;
        LocationKeys before;
        const char16_t* last;
    };
    // The chest's last step is the lion after the waybill, and the gun's is the banana after it
    // was cut down; the boat and the ladder have no case here.
    const Finish finishes[] = {
        {CE_Pier::kFruitMachineCloseUp, {{}, {u"isInsCoin"}, {}, {}}, u"isTakeOrange"},
        {CE_Pier::kChestCloseUp, With(kBothRoses, {{}, {u"isReadNote"}, {}, {}}), u"isTakeLion"},
        {CE_Pier::kShoalCloseUp, {}, u"isTakeTONGUEBELL"},
        {CE_Pier::kWhalingGunCloseUp, With(kGunShot, {{}, {}, {}, {u"isCroppedBanan"}}), u"isTakeBanana"},
    };
    for (const Finish& finish : finishes) {
        SCOPED_TRACE(finish.closeUp);
        WriteKeys(finish.before);
        CE_Pier& pier = Load();
        Zuvo::CloseUpLoaderBase* closeUp = Open(finish.closeUp);
        // The pier is told of the opening directly, and the close-up must still be open before the
        // last key is set.
        pier.OnCloseUpOpened(finish.closeUp);
        EXPECT_FALSE(closeUp->IsClosing());
        Zuvo::SetSceneBool(finish.last, true);
        // All four refreshes run for every area, so the check does not depend on which refresh
        // watches which close-up; the floats passed are zero.
        pier.RefreshFruitMachine(0.0f);
        pier.RefreshChest(0.0f);
        pier.RefreshShoal();
        pier.RefreshWhalingGun(0.0f);
        EXPECT_TRUE(closeUp->IsClosing());
    }
}

// The boat's opening remark is a hint (a general line outside casual mode); the whaling gun's shows
// in casual mode only.
TEST_F(PierStateTest, TheOpeningRemarksFollowTheGameMode)
{
    // Empty keys leave HARD_MODE unset, which the test treats as casual mode.
    WriteKeys({});
    CE_Pier& casual = Load();
    Open(CE_Pier::kWhalingGunCloseUp);
    casual.OnCloseUpOpened(CE_Pier::kWhalingGunCloseUp);
    EXPECT_EQ(Remark(), u"CE_PIER_WHALING_GUN_CU_OPEN");
    Open(CE_Pier::kBoatCloseUp);
    casual.OnCloseUpOpened(CE_Pier::kBoatCloseUp);
    EXPECT_EQ(Remark(), u"CE_PIER_BOAT_CU_OPEN");

    // HARD_MODE 1 gives the advanced mode.
    WriteKeys({{}, {}, {{u"HARD_MODE", 1}}, {}});
    CE_Pier& advanced = Load();
    Open(CE_Pier::kBoatCloseUp);
    advanced.OnCloseUpOpened(CE_Pier::kBoatCloseUp);
    // In advanced mode the boat gives some other non-empty line instead of its own remark.
    const std::u16string general = Remark();
    EXPECT_NE(general, u"CE_PIER_BOAT_CU_OPEN");
    EXPECT_FALSE(general.empty());
    Open(CE_Pier::kWhalingGunCloseUp);
    advanced.OnCloseUpOpened(CE_Pier::kWhalingGunCloseUp);
    // The whaling gun says nothing outside casual mode, so the last remark is still the boat's
    // general line.
    EXPECT_EQ(Remark(), general);
}

} // namespace

} // namespace pier_state_test
