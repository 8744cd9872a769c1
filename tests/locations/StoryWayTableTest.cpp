// The game's story ways taken apart: for every way of the table, each part of its test of the saved
// story changed on its own in a fresh save (each half of an "and" missing, each side of an "or"
// alone, each negated part turned, each step of a scene's step key that matters), the keys written
// as the way's scene and its games write them, and the way read from the hint graph after the
// story has set it, as a search made from another scene sets it.

#include "app/ProfileVariables.h"
#include "app/SceneKeyScope.h"
#include "app/TextTools.h"
#include "hud/hints/HintGraph.h"
#include "hud/hints/StoryWays.h"
#include "locations/StoryWayTable.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "locations/bonus/CE_AbbeyStreetKeys.h"
#include "locations/bonus/CE_DeckShipKeys.h"
#include "locations/bonus/CE_EmbankmentKeys.h"
#include "locations/bonus/CE_EntranceLondonKeys.h"
#include "locations/bonus/CE_MemorialKeys.h"
#include "locations/bonus/CE_PierKeys.h"
#include "locations/chapter1/CH1_BeggarQuarterKeys.h"
#include "locations/chapter1/CH1_CraftQuarter2_NewKeys.h"
#include "locations/chapter1/CH1_CraftQuarterNewKeys.h"
#include "locations/chapter1/CH1_FairSquareNewKeys.h"
#include "locations/chapter1/CH1_NobleQuarterKeys.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "locations/chapter1/CH1_ShipKeys.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "locations/chapter1/CH1_ValerieHouse_NewKeys.h"
#include "locations/chapter1/MiniGameStateLog.h"
#include "locations/chapter2/CH2_CeremonyHallKeys.h"
#include "locations/chapter2/CH2_PalaceHallKeys.h"
#include "locations/chapter2/CH2_TolvarenWorkshopKeys.h"
#include "locations/chapter2/CH2_VersailleEntranceKeys.h"
#include "locations/chapter3/CH3_ArdenneForestKeys.h"
#include "locations/chapter3/CH3_CavesKeys.h"
#include "locations/chapter3/CH3_CliffKeys.h"
#include "locations/chapter3/CH3_GrassKeys.h"
#include "locations/chapter3/CH3_HippodromeKeys.h"
#include "locations/chapter3/CH3_IslandKeys.h"
#include "locations/chapter3/CH3_LakeKeys.h"
#include "resources/Profile.h"
#include "scene/MiniGameSceneBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace story_way_table_test {
namespace {

using Zuvo::MiniGameSceneBase;

// Scene keys are written under the way's scene, global keys as they are.
enum class Kind {
    // Written with SetSceneBool while the way's source scene is the current scene key. Its value
    // is 1 from Flag, so it is stored as true.
    SceneFlag,
    // Written with SetSceneInt under the way's source scene. Its value is one step of a scene's
    // step key, such as a door's state.
    SceneNumber,
    // Written with SetGlobalBool by the name as given. The scene key scope in Write does not
    // change where it lands.
    GlobalFlag,
    // Written with SetGlobalInt by the name as given. Game builds keys of this kind too.
    GlobalNumber,
    // The game's stored state logged by the way's scene, as its first load after the game does (the
    // key is the game's).
    StateLogged,
};

// A key of the saved story and the value play writes into it.
struct StoryKey {
    // Selects which setter Write calls for this key.
    Kind kind;
    // A scene key, a global key or a game's scene key, depending on kind. For StateLogged it is
    // the game key passed to LogMiniGameState.
    std::u16string key;
    // The number stored for number kinds. Flags turn any nonzero value into true, and StateLogged
    // ignores the value.
    int value;
};

// A scene flag set to true, with the value fixed at 1 so that Write stores true.
StoryKey Flag(const char16_t* key)
{
    return {Kind::SceneFlag, key, 1};
}

// A scene number holding one step of a step key, such as a door's state.
StoryKey Step(const char16_t* key, int value)
{
    return {Kind::SceneNumber, key, value};
}

// A global flag set to true regardless of the scene being written.
StoryKey GlobalFlag(const char16_t* key)
{
    return {Kind::GlobalFlag, key, 1};
}

// A global number, such as a mini-game state stored under a constant the game already names in
// full.
StoryKey GlobalNumber(const char16_t* key, int value)
{
    return {Kind::GlobalNumber, key, value};
}

// The state a mini-game keeps of itself, by the game's scene key.
StoryKey Game(const char16_t* game, int state)
{
    // The game's state key is built by appending "_GAME_STATE" to the game's scene key, so a game
    // key "G" gives the global number "G_GAME_STATE". Because it is global, it does not depend on
    // the scene key scope in Write.
    return {Kind::GlobalNumber, std::u16string(game) + u"_GAME_STATE", state};
}

StoryKey StateLogged(const char16_t* game)
{
    // The value 0 is a filler: Write passes only the key to LogMiniGameState.
    return {Kind::StateLogged, game, 0};
}

// The three game states copied from MiniGameSceneBase, so that a moment reads the way the game
// stores its state. kSkippedOpen is used only by the memorial's plates game, where a skipped game
// shuts the Newton way just as a win does.
constexpr int kSolved = MiniGameSceneBase::kSolved;
constexpr int kPlaying = MiniGameSceneBase::kPlaying;
constexpr int kSkippedOpen = MiniGameSceneBase::kSkippedOpen;

// A moment of the story, from a new game: the keys written by then, and whether the way is open.
struct Moment {
    // The text of the moment. The test joins it to the way's name in SCOPED_TRACE, so a failure
    // names the exact moment.
    const char* story;
    // The keys written in order into a freshly cleared profile. An empty list stands for a new
    // game.
    std::vector<StoryKey> keys;
    // Whether the hint graph edge must be open after HoldStoryWays has run.
    bool open;
};

struct WayCases {
    // Source scene. Each from/to pair must match exactly one row of StoryWayTable, as the second
    // test checks.
    const char16_t* from;
    const char16_t* to;
    // The moments of one way. Each way needs at least one open moment and at least one shut
    // moment.
    std::vector<Moment> moments;
};

std::string Named(const char16_t* from, const char16_t* to)
{
    // Narrows both scene names and joins them with " -> ", for trace labels and failure messages.
    return Zuvo::NarrowString(from) + " -> " + Zuvo::NarrowString(to);
}

const std::vector<WayCases>& Chapter1Cases()
{
    using namespace Zuvo;
    using street::kDoorOpen, street::kKeyInLock, street::kRoomNoteRead, street::kRoomCylinderTaken, street::kMaskUsed;
    // Built once on the first call. Returning a reference to this static keeps the pointers
    // gathered by AllCases valid. The street's way into Valerie's house shows the mix: the door at
    // kDoorOpen opens it, and one room key alone keeps it open. Both room keys shut it, and the
    // mask reopens it only while the door is open; with the key merely in the lock it stays shut.
    static const std::vector<WayCases> cases = {
        {u"CH1-StreetNew",
         u"CH1-ValerieHouseNew",
         {
             {"a new game", {}, false},
             {"Gaston's key in the lock", {Step(street::kDoorState, kKeyInLock)}, false},
             {"the key turned", {Step(street::kDoorState, kDoorOpen)}, true},
             {"the room's note read, its cylinder still there",
              {Step(street::kDoorState, kDoorOpen), GlobalNumber(kRoomNoteRead, 1)},
              true},
             {"the cylinder taken, the note unread",
              {Step(street::kDoorState, kDoorOpen), GlobalNumber(kRoomCylinderTaken, 1)},
              true},
             {"the plague after the room",
              {Step(street::kDoorState, kDoorOpen), GlobalNumber(kRoomNoteRead, 1),
               GlobalNumber(kRoomCylinderTaken, 1)},
              false},
             {"the mask used on the house",
              {Step(street::kDoorState, kDoorOpen), GlobalNumber(kRoomNoteRead, 1), GlobalNumber(kRoomCylinderTaken, 1),
               GlobalFlag(kMaskUsed)},
              true},
             {"the mask used, the door still locked",
              {Step(street::kDoorState, kKeyInLock), GlobalNumber(kRoomNoteRead, 1),
               GlobalNumber(kRoomCylinderTaken, 1), GlobalFlag(kMaskUsed)},
              false},
         }},
        {u"CH1-StreetNew",
         u"CH1-FairSquareNew",
         {
             {"a new game", {}, false},
             {"the room's note read, its cylinder still there", {GlobalNumber(kRoomNoteRead, 1)}, false},
             {"the cylinder taken, the note unread", {GlobalNumber(kRoomCylinderTaken, 1)}, false},
             {"the room read and emptied", {GlobalNumber(kRoomNoteRead, 1), GlobalNumber(kRoomCylinderTaken, 1)}, true},
         }},
        {u"CH1-ValerieHouseNew",
         u"CH1-ValerieRoomNew",
         {
             {"the house game not started", {}, false},
             {"the house game played", {GlobalNumber(valeriehouse::kMiniGameState, kPlaying)}, false},
             {"the house game won", {GlobalNumber(valeriehouse::kMiniGameState, kSolved)}, true},
         }},
        {u"CH1-FairSquareNew",
         u"CH1-BeggarQuarter",
         {
             {"the doctor in the way", {}, false},
             {"the doctor lets the player by", {Flag(fairsquare::kDoctorOpen)}, true},
         }},
        {u"CH1-FairSquareNew",
         u"CH1-NobleQuarter",
         {
             {"no musketeer at the barrier", {Step(fairsquare::kMusketeerState, fairsquare::kBarrierUnguarded)}, false},
             {"the musketeer guards it", {Step(fairsquare::kMusketeerState, fairsquare::kBarrierGuarded)}, false},
             {"the musketeer takes the patent", {Step(fairsquare::kMusketeerState, fairsquare::kBarrierPassed)}, true},
         }},
        {u"CH1-Port",
         u"CH1-JacomoWorkshop",
         {
             {"the lock shut", {}, false},
             {"the lock's combination found", {Flag(port::kDoorOpen)}, true},
             {"the workshop blown up", {Flag(port::kDoorOpen), Flag(port::kDeathVideoSeen)}, false},
             {"the blast seen, the door never opened", {Flag(port::kDeathVideoSeen)}, false},
         }},
        {u"CH1-Port",
         u"CH1-Ship",
         {
             {"the ship out of reach", {}, false},
             {"the boarding hook thrown", {Flag(port::kHookUsed)}, true},
         }},
        {u"CH1-Ship",
         u"CH1-CaptainRoom",
         {
             {"the door without its figurines", {}, false},
             {"the figurines in the door", {Flag(ship::kFigurinesIn)}, true},
         }},
        {u"CH1-Ship",
         u"CH1-CargoHold",
         {
             {"the hold opened, no ladder", {Flag(ship::kCargoOpen), Flag(ship::kCargoVideoSeen)}, false},
             {"the ladder let down", {Flag(ship::kLadderDown)}, true},
         }},
        {u"CH1-NobleQuarter",
         u"CH1-AntoinetteHouse",
         {
             {"the house's game not played", {}, false},
             {"the house's game played", {Game(noble::kHouseGame, kPlaying)}, false},
             {"the house's game won, the quarter not seen since", {Game(noble::kHouseGame, kSolved)}, true},
             {"the win taken over by the quarter", {Flag(noble::kHouseGameWon)}, true},
             {"the win logged but not taken over", {Game(noble::kHouseGame, kSolved), StateLogged(noble::kHouseGame)},
              false},
         }},
        {u"CH1-NobleQuarter",
         u"CH2-VersailleEntrance",
         {
             {"the gate's game not played", {}, false},
             {"the gate's game played", {Game(noble::kGateGame, kPlaying)}, false},
             {"the gate's game won, the quarter not seen since", {Game(noble::kGateGame, kSolved)}, true},
             {"the win taken over by the quarter", {Flag(noble::kGateGameWon)}, true},
             {"the win logged but not taken over", {Game(noble::kGateGame, kSolved), StateLogged(noble::kGateGame)},
              false},
         }},
        {u"CH1-BeggarQuarter",
         u"CH2-NotreDammeSquare",
         {
             {"the clock not set", {}, false},
             {"the clock set", {Step(beggar::kClockState, beggar::kClockSolved)}, true},
         }},
        {u"CH1-BeggarQuarter",
         u"CH2-JaqueFroisWorkshop",
         {
             {"the lock whole", {}, false},
             {"the lock dissolved", {Flag(beggar::kLockDissolved)}, true},
         }},
        {u"CH1-CraftQuarterNew",
         u"CH2-TolvarenWorkshop",
         {
             {"the house's game played", {GlobalNumber(craftquarter::kMiniGameState, kPlaying)}, false},
             {"the house's game won", {GlobalNumber(craftquarter::kMiniGameState, kSolved)}, true},
         }},
        {u"CH1-CraftQuarter2-New",
         u"CH3-Tannery",
         {
             {"the tannery locked", {}, false},
             {"the tannery's door unlocked", {Flag(craftstreet2::kDoorUnlocked)}, true},
         }},
        {u"CH1-CraftQuarter2-New",
         u"CH3-Hippodrome",
         {
             {"the rats in the way", {}, false},
             {"the rats gone", {Flag(craftstreet2::kRatsGone)}, true},
         }},
    };
    // The same static vector is returned on every call, so nothing is rebuilt between tests.
    return cases;
}

const std::vector<WayCases>& Chapter2Cases()
{
    using namespace Zuvo;
    // Static, like Chapter1Cases. The palace hall way opens only when the door was unlocked and
    // then destroyed. Either flag alone, including destruction without unlocking, keeps it shut.
    static const std::vector<WayCases> cases = {
        {u"CH2-TolvarenWorkshop",
         u"CH2-Basement",
         {
             {"the lock bare", {Step(tolvarenWorkshop::kDoorState, tolvarenWorkshop::kLockBare)}, false},
             {"the key in the lock", {Step(tolvarenWorkshop::kDoorState, tolvarenWorkshop::kKeyInLock)}, false},
             {"the key turned", {Step(tolvarenWorkshop::kDoorState, tolvarenWorkshop::kDoorUnlocked)}, true},
         }},
        {u"CH2-VersailleEntrance",
         u"CH2-PalaceHall",
         {
             {"the door locked", {}, false},
             {"the false door unlocked", {Flag(versailles::kDoorUnlocked)}, false},
             {"the door destroyed, never unlocked", {Flag(versailles::kDestroyed)}, false},
             {"the door destroyed after it opened",
              {Flag(versailles::kDoorUnlocked), Flag(versailles::kDestroyed)},
              true},
         }},
        {u"CH2-PalaceHall",
         u"CH2-Library",
         {
             {"the cannon not fired", {}, false},
             {"the cannon's shot seen", {Flag(palace::kShotSeen)}, true},
         }},
        {u"CH2-CeremonyHall",
         u"CH2-Wardrobe",
         {
             {"the kings' game played", {Game(ceremony::kKingsGame, kPlaying)}, false},
             {"the kings' game won", {Game(ceremony::kKingsGame, kSolved)}, true},
         }},
    };
    // Returns the static vector built above.
    return cases;
}

const std::vector<WayCases>& Chapter3Cases()
{
    using namespace Zuvo;
    using ardenneforest::kAcornsUsed, ardenneforest::kBoarGone, ardenneforest::kPlateUsed;
    using caves::kDoorBlown, caves::kTorchAtMouth, caves::kLabyrinthGame;
    using island::kDoorGameWon, island::kDoorGame, island::kFireStarted, island::kFransuaTaken;
    // Static table of Chapter 3 moments. The chest way needs the boar gone and the plate used, and
    // it opens while the chest game is unplayed or being played, but a win shuts it again. On the
    // island, the fire shuts the way to the girls' house only together with Francoise taken,
    // whether the door game's win was seen by the island or only recorded by the game.
    static const std::vector<WayCases> cases = {
        {u"CH3-Hippodrome",
         u"CH3-Stable",
         {
             {"the stable's game not started", {}, false},
             {"the stable's game won", {GlobalNumber(hippodrome::kStableGameState, kSolved)}, true},
         }},
        {u"CH3-ArdenneForest",
         u"CH3-ArdenneForest-ChestMG",
         {
             {"the boar at the chest", {Flag(kPlateUsed)}, false},
             {"the boar gone, no plate in the chest", {Flag(kBoarGone)}, false},
             {"the plate in the chest, with the boar gone", {Flag(kBoarGone), Flag(kPlateUsed)}, true},
             {"the chest's game played",
              {Flag(kBoarGone), Flag(kPlateUsed), GlobalNumber(ardenneforest::kChestGameState, kPlaying)},
              true},
             {"the chest's game won",
              {Flag(kBoarGone), Flag(kPlateUsed), GlobalNumber(ardenneforest::kChestGameState, kSolved)},
              false},
         }},
        {u"CH3-ArdenneForest",
         u"CH3-Lake",
         {
             {"the boar on the road", {}, false},
             {"the acorns given, the boar still there", {Flag(kAcornsUsed)}, false},
             {"the boar gone without its acorns", {Flag(kBoarGone)}, false},
             {"the boar gone after its acorns", {Flag(kAcornsUsed), Flag(kBoarGone)}, true},
         }},
        {u"CH3-Cliff",
         u"CH3-Caves",
         {
             {"no ladder", {}, false},
             {"the rope ladder hung", {Flag(cliff::kLadderHung)}, true},
         }},
        {u"CH3-Caves",
         u"CH3-Caves-LabyrinthMG",
         {
             {"the door whole", {}, false},
             {"the door blown, the mouth dark", {Flag(kDoorBlown)}, false},
             {"the torch at the mouth of a whole door", {Flag(kTorchAtMouth)}, false},
             {"the torch lights the mouth of the blown door", {Flag(kDoorBlown), Flag(kTorchAtMouth)}, true},
             {"the labyrinth solved", {Flag(kDoorBlown), Flag(kTorchAtMouth), Game(kLabyrinthGame, kSolved)}, false},
         }},
        {u"CH3-Caves",
         u"CH3-Grass",
         {
             {"the labyrinth played", {Game(kLabyrinthGame, kPlaying)}, false},
             {"the labyrinth solved", {Game(kLabyrinthGame, kSolved)}, true},
         }},
        {u"CH3-Grass",
         u"CH3-LairTolvaren",
         {
             {"the lock whole", {}, false},
             {"the lock dissolved by the smell of pride", {Flag(grass::kLockDissolved)}, true},
         }},
        {u"CH3-Lake",
         u"CH3-Island",
         {
             {"the raft without its plank", {}, false},
             {"the raft's plank set", {Flag(lake::kPlankSet)}, true},
         }},
        {u"CH3-Island",
         u"CH3-GirlsHouse",
         {
             {"the door's game not played", {}, false},
             {"the door's game won, the island not seen since", {Game(kDoorGame, kSolved)}, true},
             {"the win seen by the island", {Flag(kDoorGameWon)}, true},
             {"the fire, with Francoise still up there", {Flag(kDoorGameWon), GlobalFlag(kFireStarted)}, true},
             {"Francoise taken along before any fire", {Flag(kDoorGameWon), GlobalFlag(kFransuaTaken)}, true},
             {"the fire, with Francoise brought down",
              {Flag(kDoorGameWon), GlobalFlag(kFireStarted), GlobalFlag(kFransuaTaken)},
              false},
             {"the fire, with Francoise brought down, the island not seen since the game",
              {Game(kDoorGame, kSolved), GlobalFlag(kFireStarted), GlobalFlag(kFransuaTaken)},
              false},
         }},
    };
    // Returns the static vector built above.
    return cases;
}

const std::vector<WayCases>& BonusCases()
{
    using namespace Zuvo;
    using pier::kTarpaulinTaken, pier::kSecateursTaken, pier::kPineappleTaken, pier::kBoatSailedOff;
    using abbeystreet::kLionLeftState, abbeystreet::kLionRightState, abbeystreet::kLionComplete;
    using memorial::kNewtonState, memorial::kItemPlaced, memorial::kPairsGameState;
    // Static table of bonus moments. The pier way to the abbey street opens only with all four
    // flags set: dropping any one of the three items, or the boat, shuts it. The boat game way is
    // the reverse: the tarpaulin opens it and the boat's departure shuts it.
    static const std::vector<WayCases> cases = {
        {u"CE-EntranceLondon",
         u"CE-Embankment",
         {
             {"no mask", {}, false},
             {"the mask worn", {Flag(london::kMaskWorn.key)}, true},
         }},
        {u"CE-Embankment",
         u"CE-Pier",
         {
             {"the barrel in the way", {}, false},
             {"the barrel knocked away", {Flag(embankment::kBarrelKnocked)}, true},
         }},
        {u"CE-Embankment",
         u"CE-MedicalTent",
         {
             {"the tent shut", {}, false},
             {"the tent cut open", {Flag(embankment::kTentCut)}, true},
         }},
        {u"CE-Pier",
         u"CE-AbbeyStreet",
         {
             {"the boat sailed off with the pier cleared",
              {Flag(kTarpaulinTaken), Flag(kSecateursTaken), Flag(kPineappleTaken), Flag(kBoatSailedOff)},
              true},
             {"the boat sailed off, the tarpaulin left",
              {Flag(kSecateursTaken), Flag(kPineappleTaken), Flag(kBoatSailedOff)},
              false},
             {"the boat sailed off, the secateurs left",
              {Flag(kTarpaulinTaken), Flag(kPineappleTaken), Flag(kBoatSailedOff)},
              false},
             {"the boat sailed off, the pineapple left",
              {Flag(kTarpaulinTaken), Flag(kSecateursTaken), Flag(kBoatSailedOff)},
              false},
             {"the pier cleared, the boat still there",
              {Flag(kTarpaulinTaken), Flag(kSecateursTaken), Flag(kPineappleTaken)},
              false},
         }},
        {u"CE-Pier",
         u"CE-DeckShip",
         {
             {"the ladder up", {}, false},
             {"the ladder shot down", {Flag(pier::kLadderDown)}, true},
         }},
        {u"CE-Pier",
         u"CE-Pier-BoatMG",
         {
             {"the boat under its tarpaulin", {}, false},
             {"the tarpaulin taken off the boat", {Flag(kTarpaulinTaken)}, true},
             {"the boat sailed off", {Flag(kTarpaulinTaken), Flag(kBoatSailedOff)}, false},
             {"the boat gone under its tarpaulin", {Flag(kBoatSailedOff)}, false},
         }},
        {u"CE-DeckShip",
         u"CE-CaptainRoom",
         {
             {"the cabin shut", {}, false},
             {"the cabin's door opened", {Flag(deckship::kDoorOpened)}, true},
         }},
        {u"CE-AbbeyStreet",
         u"CE-Abbey",
         {
             {"neither lion complete", {}, false},
             {"the left lion complete", {Step(kLionLeftState, kLionComplete)}, false},
             {"the right lion complete", {Step(kLionRightState, kLionComplete)}, false},
             {"both lions complete", {Step(kLionLeftState, kLionComplete), Step(kLionRightState, kLionComplete)}, true},
         }},
        {u"CE-Memorial",
         u"CE-Memorial-NewtonMG",
         {
             {"Newton's hand empty", {Step(kNewtonState, memorial::kUntouched)}, false},
             {"the apple in Newton's hand", {Step(kNewtonState, kItemPlaced)}, true},
             {"the plates' game played",
              {Step(kNewtonState, kItemPlaced), GlobalNumber(kPairsGameState, kPlaying)},
              true},
             {"the plates' game skipped",
              {Step(kNewtonState, kItemPlaced), GlobalNumber(kPairsGameState, kSkippedOpen)},
              false},
             {"the plates' game won", {Step(kNewtonState, kItemPlaced), GlobalNumber(kPairsGameState, kSolved)}, false},
             {"the plates' game played without the apple", {GlobalNumber(kPairsGameState, kPlaying)}, false},
         }},
        {u"CE-Abbey",
         u"CE-NewtonTomb",
         {
             {"the tomb's plate missing", {Step(abbey::kTombDoorState, abbey::kPlateMissing)}, false},
             {"the plate in the tomb's door", {Step(abbey::kTombDoorState, abbey::kPlateIn)}, false},
             {"the tomb's door opened", {Step(abbey::kTombDoorState, abbey::kTombDoorOpen)}, true},
         }},
        {u"CE-Abbey",
         u"CE-AbbeyRoof",
         {
             {"the roof's door locked", {Step(abbey::kRoofDoorState, abbey::kRoofDoorLocked)}, false},
             {"the key in the roof's door", {Step(abbey::kRoofDoorState, abbey::kRoofKeyIn)}, false},
             {"the roof's door opened", {Step(abbey::kRoofDoorState, abbey::kRoofDoorOpen)}, true},
         }},
    };
    // Returns the static vector built above.
    return cases;
}

std::vector<const WayCases*> AllCases()
{
    // Flattens all four chapters, in chapter order, into one list of pointers into their static
    // vectors.
    std::vector<const WayCases*> all;
    // The pointers in the braced list come from references to statics, so they outlive the loop.
    for (const auto* chapter : {&Chapter1Cases(), &Chapter2Cases(), &Chapter3Cases(), &BonusCases()})
        for (const WayCases& way : *chapter)
            all.push_back(&way);
    // Pointers to every WayCases across the four chapters.
    return all;
}

// The game's table of story ways handed to the hint graph, as the application hands it, over a
// cleared save.
class StoryWayTableTest : public ::testing::Test {
protected:
    // Each test starts from a cleared profile on slot 0 with the game's own table installed, just
    // as the application installs it.
    StoryWayTableTest()
    {
        // Cleared before the slot is chosen, so no keys from an earlier test reach slot 0.
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
        // Installs the game's table, which HoldStoryWays then reads to decide each edge.
        Zuvo::SetStoryWays(Zuvo::StoryWayTable());
    }
    // Undoes the constructor, so later tests in the same binary see no story ways and an empty
    // profile.
    ~StoryWayTableTest() override
    {
        // An empty set removes the table, so no way is held after this test.
        Zuvo::SetStoryWays({});
        Zuvo::Profile::GetInstance()->Clear();
    }

    // Scene keys under the way's scene, as that scene writes them while it is the one loaded.
    static void Write(const WayCases& way, const std::vector<StoryKey>& keys)
    {
        // While this scope lives, the way's source scene is the current scene key, so scene keys
        // land under it as if that scene were loaded. The scope ends when Write returns.
        const Zuvo::SceneKeyScope scope(way.from);
        for (const StoryKey& key : keys)
            switch (key.kind) {
            case Kind::SceneFlag:
                // Any nonzero value is stored as true, so Flag's 1 becomes true.
                Zuvo::SetSceneBool(key.key, key.value != 0);
                break;
            case Kind::SceneNumber:
                Zuvo::SetSceneInt(key.key, key.value);
                break;
            case Kind::GlobalFlag:
                Zuvo::SetGlobalBool(key.key, key.value != 0);
                break;
            case Kind::GlobalNumber:
                Zuvo::SetGlobalInt(key.key, key.value);
                break;
            case Kind::StateLogged:
                // Only the key is used. In the noble quarter, a logged win without the quarter's
                // own "won" flag must keep the way shut.
                Zuvo::LogMiniGameState(key.key);
                break;
            }
    }
};

TEST_F(StoryWayTableTest, EachPartOfEachWaysConditionOpensOrShutsItsWay)
{
    // Every moment of every way in all chapters is checked, in table order.
    for (const WayCases* way : AllCases())
        for (const Moment& moment : way->moments) {
            // Labels every expectation below with the way and the moment.
            SCOPED_TRACE(Named(way->from, way->to) + ": " + moment.story);
            // Cleared for each moment, because the fixture clears only once per test and one
            // moment's keys would otherwise leak into the next.
            Zuvo::Profile::GetInstance()->Clear();
            Write(*way, moment.keys);
            // Held the other way round, as the way's scene left it before the story moved on.
            Zuvo::SetHintGraphEdgeOpen(way->from, way->to, !moment.open);
            // Called with the way's target scene rather than its source, so the edge has to come
            // from the saved keys rather than from the source scene being loaded.
            Zuvo::HoldStoryWays(way->to);
            // The edge as HoldStoryWays left it must match the moment's expected state.
            EXPECT_EQ(Zuvo::IsHintGraphEdgeOpen(way->from, way->to), moment.open);
        }
}

// A way added to the table without its moments here would go untested; a way that left the table
// would leave moments that test nothing.
TEST_F(StoryWayTableTest, EveryWayOfTheTableHasMomentsItOpensAndMomentsItShuts)
{
    const std::vector<const WayCases*> all = AllCases();
    // Counts the cases whose from/to pair equals the given pair.
    const auto casesOf = [&all](const char16_t* from, const char16_t* to) {
        return std::count_if(all.begin(), all.end(), [&](const WayCases* way) {
            // Comparing as u16string_view compares text, so literals held at different addresses
            // still match.
            return std::u16string_view(way->from) == from && std::u16string_view(way->to) == to;
        });
    };
    // Each row of the game's table must have exactly one case. A missing case counts 0 and a
    // duplicated case counts 2, and either fails.
    for (const Zuvo::StoryWay& row : Zuvo::StoryWayTable())
        EXPECT_EQ(casesOf(row.from, row.to), 1) << Named(row.from, row.to);
    // With each row matched once, equal sizes leave no case without a row, provided the table's
    // rows are distinct.
    EXPECT_EQ(all.size(), Zuvo::StoryWayTable().size());
    for (const WayCases* way : all) {
        // Each way must both open and shut across its moments, so a condition stuck at true or at
        // false is caught.
        const auto opens = [](const Moment& moment) { return moment.open; };
        // At least one moment must open the way.
        EXPECT_TRUE(std::any_of(way->moments.begin(), way->moments.end(), opens)) << Named(way->from, way->to);
        // At least one moment must keep the way shut.
        EXPECT_FALSE(std::all_of(way->moments.begin(), way->moments.end(), opens)) << Named(way->from, way->to);
    }
}

} // namespace
} // namespace story_way_table_test
