// The forward ways of the hint's scene graph that the story unlocks: the 40 ways that have a
// transition but no base edge, each opened by the exit zone its scene's description marks as the
// way's activator or, where the way lies inside a close-up or behind something else, by the scene's
// own code. Held against the graph's tables, against the sample data's descriptions, against the
// game's table of story ways, and against the game itself: each scene built with the story keys of
// the moment the way opens must open its edge, and built again with the keys of a moment the way is
// shut must close it; and a hint's search made anywhere else must set the way so too, whatever the
// graph held before.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/hints/HintGraph.h"
#include "hud/hints/HintSystem.h"
#include "hud/hints/StoryWays.h"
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
#include "locations/StoryWayTable.h"
#include "resources/Profile.h"
#include "resources/XmlAttributes.h"
#include "scene/MiniGameSceneBase.h"
#include "scene/MotionCatcher.h"
#include "scene/SceneRegistrationTable.h"
#include "scene/XmlScene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WorkingFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <compare>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Zuvo::MiniGameSceneBase;

// Ordered pair of scene keys. The defaulted comparison orders by `from` and then by `to`, which
// std::set and std::sort below rely on.
struct Way {
    std::string from;
    std::string to;

    auto operator<=>(const Way&) const = default;
};

std::string Named(const Way& way)
{
    return way.from + " -> " + way.to;
}

// Google Test picks this overload to print a Way in failure messages.
void PrintTo(const Way& way, std::ostream* out)
{
    *out << Named(way);
}

// The forward ways that have a transition but no base edge, as the scene graph's design lists them.
const std::vector<Way> kUnlockedWays = {
    {"CH1-StreetNew", "CH1-ValerieHouseNew"},
    {"CH1-StreetNew", "CH1-FairSquareNew"},
    {"CH1-ValerieHouseNew", "CH1-ValerieRoomNew"},
    {"CH1-FairSquareNew", "CH1-BeggarQuarter"},
    {"CH1-Port", "CH1-JacomoWorkshop"},
    {"CH1-Port", "CH1-Ship"},
    {"CH1-Ship", "CH1-CaptainRoom"},
    {"CH1-Ship", "CH1-CargoHold"},
    {"CH1-FairSquareNew", "CH1-NobleQuarter"},
    {"CH1-NobleQuarter", "CH1-AntoinetteHouse"},
    {"CH1-NobleQuarter", "CH2-VersailleEntrance"},
    {"CH1-BeggarQuarter", "CH2-NotreDammeSquare"},
    {"CH1-BeggarQuarter", "CH2-JaqueFroisWorkshop"},
    {"CH1-CraftQuarterNew", "CH2-TolvarenWorkshop"},
    {"CH1-CraftQuarter2-New", "CH3-Tannery"},
    {"CH1-CraftQuarter2-New", "CH3-Hippodrome"},
    {"CH2-TolvarenWorkshop", "CH2-Basement"},
    {"CH2-VersailleEntrance", "CH2-PalaceHall"},
    {"CH2-PalaceHall", "CH2-Library"},
    {"CH2-CeremonyHall", "CH2-Wardrobe"},
    {"CH3-Hippodrome", "CH3-Stable"},
    {"CH3-ArdenneForest", "CH3-ArdenneForest-ChestMG"},
    {"CH3-ArdenneForest", "CH3-Lake"},
    {"CH3-Cliff", "CH3-Caves"},
    {"CH3-Caves", "CH3-Caves-LabyrinthMG"},
    {"CH3-Caves", "CH3-Grass"},
    {"CH3-Grass", "CH3-LairTolvaren"},
    {"CH3-Lake", "CH3-Island"},
    {"CH3-Island", "CH3-GirlsHouse"},
    {"CE-EntranceLondon", "CE-Embankment"},
    {"CE-Embankment", "CE-Pier"},
    {"CE-Embankment", "CE-MedicalTent"},
    {"CE-Pier", "CE-AbbeyStreet"},
    {"CE-Pier", "CE-DeckShip"},
    {"CE-Pier", "CE-Pier-BoatMG"},
    {"CE-DeckShip", "CE-CaptainRoom"},
    {"CE-AbbeyStreet", "CE-Abbey"},
    {"CE-Memorial", "CE-Memorial-NewtonMG"},
    {"CE-Abbey", "CE-NewtonTomb"},
    {"CE-Abbey", "CE-AbbeyRoof"},
};

// A story key as the scene reads it, with its value at the moment the way opens and at a moment it
// is shut; a key with the same value in both is a step of the story that both moments share.
struct StoryKey {
    std::u16string key; // the full profile key: "<scene>_<key>" for a scene's own
    // True: the value is written as a bool, and any non-zero value counts as set. False: it is
    // written as an int.
    bool flag;
    int open;
    int shut;
};

// Prefixes the scene's own key as "<scene>_<key>". The defaults make the flag set at the opening
// moment and clear at the shut one.
StoryKey SceneFlag(const char* scene, const char16_t* key, bool open = true, bool shut = false)
{
    return {Zuvo::WidenString(scene) + u"_" + key, true, open, shut};
}

StoryKey SceneNumber(const char* scene, const char16_t* key, int open, int shut)
{
    return {Zuvo::WidenString(scene) + u"_" + key, false, open, shut};
}

// Global keys are used exactly as given, with no scene prefix.
StoryKey GlobalFlag(const char16_t* key, bool open = true, bool shut = false)
{
    return {key, true, open, shut};
}

StoryKey GlobalNumber(const char16_t* key, int open, int shut)
{
    return {key, false, open, shut};
}

// A mini-game's state key is the game's name with "_GAME_STATE" appended.
StoryKey GameState(const char16_t* game, int open, int shut)
{
    return {std::u16string(game) + u"_GAME_STATE", false, open, shut};
}

constexpr int kSolved = MiniGameSceneBase::kSolved;
constexpr int kNotStarted = MiniGameSceneBase::kNotStarted;
constexpr int kPlaying = MiniGameSceneBase::kPlaying;

// A moment of the story at which a way opens, and one at which it is shut: the exit zone of the
// scene that holds the way (null where the scene's own code holds it) and the story keys.
struct WayMoments {
    Way way;
    // Exit zone in the scene `way.from`, named as it appears in the description; null where the
    // scene's code alone sets the way.
    const char* activator;
    // Human-readable name of the moment, shown only in the scoped traces.
    const char* moments;
    std::vector<StoryKey> keys;
};

const std::vector<WayMoments>& Chapter1Moments()
{
    using namespace Zuvo;
    // A way listed twice has one entry per condition that can shut it. Street to ValerieHouse
    // first shuts on the door state: kDoorOpen opens it, kKeyInLock shuts it. In the second entry
    // the door, note and cylinder hold the same values at both moments, and only the mask flag
    // differs, so the way is shut while the mask is unused.
    static const std::vector<WayMoments> moments = {
        {{"CH1-StreetNew", "CH1-ValerieHouseNew"}, "CATHCER_TELEPORT_VALERY_HAUSE", "Gaston's key opens the door",
         {SceneNumber("CH1-StreetNew", street::kDoorState, street::kDoorOpen, street::kKeyInLock)}},
        {{"CH1-StreetNew", "CH1-ValerieHouseNew"}, "CATHCER_TELEPORT_VALERY_HAUSE",
         "the plague shuts the house until the doctor has the mask",
         {SceneNumber("CH1-StreetNew", street::kDoorState, street::kDoorOpen, street::kDoorOpen),
          GlobalNumber(street::kRoomNoteRead, 1, 1), GlobalNumber(street::kRoomCylinderTaken, 1, 1),
          GlobalFlag(street::kMaskUsed)}},
        {{"CH1-StreetNew", "CH1-FairSquareNew"}, "CATHCER_TELEPORT_FAIR_SQUARE", "Gaston leaves once the room is read",
         {GlobalNumber(street::kRoomNoteRead, 1, 0), GlobalNumber(street::kRoomCylinderTaken, 1, 1)}},
        {{"CH1-ValerieHouseNew", "CH1-ValerieRoomNew"}, "CATHCER_TELEPORT_TO_VALERI_ROOM", "the house game won",
         {GlobalNumber(valeriehouse::kMiniGameState, kSolved, kPlaying)}},
        {{"CH1-FairSquareNew", "CH1-BeggarQuarter"}, "CATHCER_TELEPORT_BEGGARS", "the doctor lets the player by",
         {SceneFlag("CH1-FairSquareNew", fairsquare::kDoctorOpen)}},
        {{"CH1-FairSquareNew", "CH1-NobleQuarter"}, "CATHCER_TELEPORT_NOBLEQUARTER", "the musketeer takes the patent",
         {SceneNumber("CH1-FairSquareNew", fairsquare::kMusketeerState, fairsquare::kBarrierPassed,
                      fairsquare::kBarrierGuarded)}},
        {{"CH1-Port", "CH1-JacomoWorkshop"}, "CATCHER_CLOSEUP_PORT_OPEN_DOOR", "the lock's combination found",
         {SceneFlag("CH1-Port", port::kDoorOpen)}},
        {{"CH1-Port", "CH1-JacomoWorkshop"}, "CATCHER_CLOSEUP_PORT_OPEN_DOOR", "the workshop blown up",
         {SceneFlag("CH1-Port", port::kDoorOpen, true, true), SceneFlag("CH1-Port", port::kDeathVideoSeen, false, true)}},
        {{"CH1-Port", "CH1-Ship"}, "CATCHER_PORT_SHIP", "the boarding hook thrown",
         {SceneFlag("CH1-Port", port::kHookUsed)}},
        {{"CH1-Ship", "CH1-CaptainRoom"}, "CATCHER_CLOSEUP_SHIP_OPEN_DOOR", "the figurines in the door",
         {SceneFlag("CH1-Ship", ship::kFigurinesIn)}},
        {{"CH1-Ship", "CH1-CargoHold"}, "CATCHER_TELEPORT_TO_CARGO_HOLD", "the ladder let down into the open hold",
         {SceneFlag("CH1-Ship", ship::kCargoOpen, true, true), SceneFlag("CH1-Ship", ship::kCargoVideoSeen, true, true),
          SceneFlag("CH1-Ship", ship::kLadderDown)}},
        {{"CH1-NobleQuarter", "CH1-AntoinetteHouse"}, "CATCHER_HOUSE", "the house's game won",
         {SceneFlag("CH1-NobleQuarter", noble::kHouseGameWon), SceneFlag("CH1-NobleQuarter", noble::kDoorOpen, true, true)}},
        {{"CH1-NobleQuarter", "CH2-VersailleEntrance"}, "CATCHER_VERSAIL", "the gate's game won",
         {SceneFlag("CH1-NobleQuarter", noble::kGateGameWon), SceneFlag("CH1-NobleQuarter", noble::kGateOpen, true, true)}},
        {{"CH1-BeggarQuarter", "CH2-NotreDammeSquare"}, "CATHCER_T_NOTRE_DAMME", "the clock set",
         {SceneNumber("CH1-BeggarQuarter", beggar::kClockState, beggar::kClockSolved, 0)}},
        {{"CH1-BeggarQuarter", "CH2-JaqueFroisWorkshop"}, "CATHCER_JAQUEFROISWORKSHOP", "the lock dissolved",
         {SceneFlag("CH1-BeggarQuarter", beggar::kLockDissolved)}},
        {{"CH1-CraftQuarterNew", "CH2-TolvarenWorkshop"}, "CATHCER_TOLVARENWORK_SHOP", "the house's game won",
         {GlobalNumber(craftquarter::kMiniGameState, kSolved, kNotStarted)}},
        {{"CH1-CraftQuarter2-New", "CH3-Tannery"}, "CATHCER_TELEPORT_TANNERY", "the tannery's door unlocked",
         {SceneFlag("CH1-CraftQuarter2-New", craftstreet2::kDoorUnlocked)}},
        {{"CH1-CraftQuarter2-New", "CH3-Hippodrome"}, "CATHCER_TELEPORT_HIPPODROME", "the rats gone",
         {SceneFlag("CH1-CraftQuarter2-New", craftstreet2::kRatsGone)}},
    };
    // The function-local static is built on its first call. AllMoments can therefore keep pointers
    // into it for the whole run.
    return moments;
}

const std::vector<WayMoments>& Chapter2Moments()
{
    using namespace Zuvo;
    // Every Chapter 2 way has a single moment. The Versailles door stays unlocked at both moments,
    // and only the destroyed flag decides.
    static const std::vector<WayMoments> moments = {
        {{"CH2-TolvarenWorkshop", "CH2-Basement"}, "CATHCER_TELEPORT_BASEMENT", "the key turned in the lock",
         {SceneNumber("CH2-TolvarenWorkshop", tolvarenWorkshop::kDoorState, tolvarenWorkshop::kDoorUnlocked,
                      tolvarenWorkshop::kKeyInLock)}},
        {{"CH2-VersailleEntrance", "CH2-PalaceHall"}, "CATHCER_TELEPORT_PALACE_HALL", "the door destroyed after it opened",
         {SceneFlag("CH2-VersailleEntrance", versailles::kDoorUnlocked, true, true),
          SceneFlag("CH2-VersailleEntrance", versailles::kDestroyed)}},
        {{"CH2-PalaceHall", "CH2-Library"}, "TELEPORT_CH2_LIBRARY", "the cannon's shot seen",
         {SceneFlag("CH2-PalaceHall", palace::kShotSeen)}},
        {{"CH2-CeremonyHall", "CH2-Wardrobe"}, "CATHCER_TELEPORT_WARDROBE", "the kings' game won",
         {GameState(ceremony::kKingsGame, kSolved, kPlaying)}},
    };
    return moments;
}

const std::vector<WayMoments>& Chapter3Moments()
{
    using namespace Zuvo;
    // The ChestMG and Caves labyrinth ways open while their game is kPlaying and shut once it is
    // kSolved. The way from the Caves to the Grass does the opposite: it opens only with the
    // labyrinth solved. Keys marked true in both moments are earlier story steps that both moments
    // share.
    static const std::vector<WayMoments> moments = {
        {{"CH3-Hippodrome", "CH3-Stable"}, "CATCHER_Stable", "the stable's game won",
         {GlobalNumber(hippodrome::kStableGameState, kSolved, kNotStarted)}},
        {{"CH3-ArdenneForest", "CH3-ArdenneForest-ChestMG"}, nullptr, "the plate in the chest, with the boar gone",
         {SceneFlag("CH3-ArdenneForest", ardenneforest::kAcornsUsed, true, true),
          SceneFlag("CH3-ArdenneForest", ardenneforest::kBoarGone, true, true),
          SceneFlag("CH3-ArdenneForest", ardenneforest::kPlateUsed)}},
        {{"CH3-ArdenneForest", "CH3-ArdenneForest-ChestMG"}, nullptr, "the chest's game won",
         {SceneFlag("CH3-ArdenneForest", ardenneforest::kAcornsUsed, true, true),
          SceneFlag("CH3-ArdenneForest", ardenneforest::kBoarGone, true, true),
          SceneFlag("CH3-ArdenneForest", ardenneforest::kPlateUsed, true, true),
          GlobalNumber(ardenneforest::kChestGameState, kPlaying, kSolved)}},
        {{"CH3-ArdenneForest", "CH3-Lake"}, "CATCHER_LAKE", "the boar gone after its acorns",
         {SceneFlag("CH3-ArdenneForest", ardenneforest::kAcornsUsed),
          SceneFlag("CH3-ArdenneForest", ardenneforest::kBoarGone)}},
        {{"CH3-Cliff", "CH3-Caves"}, "CATHCER_TELEPORT_CAVE", "the rope ladder hung",
         {SceneFlag("CH3-Cliff", cliff::kLadderHung)}},
        // The labyrinth's teleport takes no click while the dark mouth lies over it.
        {{"CH3-Caves", "CH3-Caves-LabyrinthMG"}, nullptr, "the torch lights the mouth of the blown door",
         {SceneFlag("CH3-Caves", caves::kStrangerSeen, true, true), SceneFlag("CH3-Caves", caves::kDoorBlown, true, true),
          SceneFlag("CH3-Caves", caves::kLabyrinthEntered, true, true), SceneFlag("CH3-Caves", caves::kTorchAtMouth)}},
        {{"CH3-Caves", "CH3-Caves-LabyrinthMG"}, nullptr, "the labyrinth solved",
         {SceneFlag("CH3-Caves", caves::kStrangerSeen, true, true), SceneFlag("CH3-Caves", caves::kDoorBlown, true, true),
          SceneFlag("CH3-Caves", caves::kLabyrinthEntered, true, true),
          SceneFlag("CH3-Caves", caves::kTorchAtMouth, true, true), GameState(caves::kLabyrinthGame, kPlaying, kSolved)}},
        {{"CH3-Caves", "CH3-Grass"}, "CATCHER_TP_GRASS", "the labyrinth solved",
         {SceneFlag("CH3-Caves", caves::kStrangerSeen, true, true), SceneFlag("CH3-Caves", caves::kDoorBlown, true, true),
          SceneFlag("CH3-Caves", caves::kLabyrinthEntered, true, true),
          SceneFlag("CH3-Caves", caves::kTorchAtMouth, true, true), GameState(caves::kLabyrinthGame, kSolved, kPlaying)}},
        {{"CH3-Grass", "CH3-LairTolvaren"}, "CATHCER_GRASS_UP", "the lock dissolved by the smell of pride",
         {SceneFlag("CH3-Grass", grass::kLockDissolved)}},
        {{"CH3-Lake", "CH3-Island"}, "CATHCER_LAKE_UP", "the raft's plank set",
         {SceneFlag("CH3-Lake", lake::kPlankSet)}},
        {{"CH3-Island", "CH3-GirlsHouse"}, "CATHCER_ISLAND_UP", "the door's game won",
         {SceneFlag("CH3-Island", island::kDoorGameWon), SceneFlag("CH3-Island", island::kDoorOpenedAfterGame, true, true)}},
        {{"CH3-Island", "CH3-GirlsHouse"}, "CATHCER_ISLAND_UP", "the fire, with Francoise brought down",
         {SceneFlag("CH3-Island", island::kDoorGameWon, true, true),
          SceneFlag("CH3-Island", island::kDoorOpenedAfterGame, true, true), GlobalFlag(island::kFireStarted, true, true),
          GlobalFlag(island::kFransuaTaken, false, true)}},
    };
    return moments;
}

const std::vector<WayMoments>& BonusMoments()
{
    using namespace Zuvo;
    // BoatMG opens once the tarpaulin is taken and shuts once the boat has sailed. NewtonMG opens
    // with the apple placed and the pairs game not started, and shuts once that game is solved.
    // The London mask flag is passed through its `.key` member.
    static const std::vector<WayMoments> moments = {
        {{"CE-EntranceLondon", "CE-Embankment"}, "CATHCER_WAY", "the mask worn",
         {SceneFlag("CE-EntranceLondon", london::kMaskWorn.key)}},
        {{"CE-Embankment", "CE-MedicalTent"}, "CATHCER_TELEPORT_TENT", "the tent cut open",
         {SceneFlag("CE-Embankment", embankment::kTentCut)}},
        {{"CE-Embankment", "CE-Pier"}, "CATHCER_TELEPORT_PIER", "the barrel knocked away",
         {SceneFlag("CE-Embankment", embankment::kBarrelKnocked)}},
        {{"CE-Pier", "CE-AbbeyStreet"}, "CATHCER_TELEPORT_TO_ABBEY_STREET", "the boat sailed off with the pier cleared",
         {SceneFlag("CE-Pier", pier::kTarpaulinTaken, true, true), SceneFlag("CE-Pier", pier::kSecateursTaken, true, true),
          SceneFlag("CE-Pier", pier::kPineappleTaken, true, true), SceneFlag("CE-Pier", pier::kBoatSailedOff)}},
        {{"CE-Pier", "CE-DeckShip"}, "CATHCER_TELEPORT_TO_DECK_SHIP", "the ladder shot down",
         {SceneFlag("CE-Pier", pier::kLadderDown)}},
        {{"CE-Pier", "CE-Pier-BoatMG"}, nullptr, "the tarpaulin taken off the boat",
         {SceneFlag("CE-Pier", pier::kTarpaulinTaken)}},
        {{"CE-Pier", "CE-Pier-BoatMG"}, nullptr, "the boat sailed off",
         {SceneFlag("CE-Pier", pier::kTarpaulinTaken, true, true), SceneFlag("CE-Pier", pier::kBoatSailedOff, false, true)}},
        {{"CE-DeckShip", "CE-CaptainRoom"}, "CATHCER_TELEPORT_CE-FEMALECAPTAINCABIN", "the cabin's door opened",
         {SceneFlag("CE-DeckShip", deckship::kDoorOpened)}},
        {{"CE-AbbeyStreet", "CE-Abbey"}, "CATHCER_TELEPORT_ABBEY", "both lions complete",
         {SceneNumber("CE-AbbeyStreet", abbeystreet::kLionLeftState, abbeystreet::kLionComplete,
                      abbeystreet::kLionComplete),
          SceneNumber("CE-AbbeyStreet", abbeystreet::kLionRightState, abbeystreet::kLionComplete, 0)}},
        {{"CE-Memorial", "CE-Memorial-NewtonMG"}, "CATHCER_TELEPORT_MG", "the apple in Newton's hand",
         {SceneNumber("CE-Memorial", memorial::kNewtonState, memorial::kItemPlaced, 0)}},
        {{"CE-Memorial", "CE-Memorial-NewtonMG"}, "CATHCER_TELEPORT_MG", "the plates' game won",
         {SceneNumber("CE-Memorial", memorial::kNewtonState, memorial::kItemPlaced, memorial::kItemPlaced),
          GlobalNumber(memorial::kPairsGameState, kNotStarted, kSolved)}},
        {{"CE-Abbey", "CE-NewtonTomb"}, "CATHCER_TELEPORT_NEWTONSTOMB", "the tomb's door opened",
         {SceneNumber("CE-Abbey", abbey::kTombDoorState, abbey::kTombDoorOpen, 0)}},
        {{"CE-Abbey", "CE-AbbeyRoof"}, "CATHCER_TELEPORT_ROOF", "the roof's door opened",
         {SceneNumber("CE-Abbey", abbey::kRoofDoorState, abbey::kRoofDoorOpen, 0)}},
    };
    return moments;
}

// Collects pointers to every moment in the order Chapter 1, Chapter 2, Chapter 3, bonus. The
// pointers stay valid because they point into the function-local statics.
std::vector<const WayMoments*> AllMoments()
{
    std::vector<const WayMoments*> all;
    for (const auto* chapter : {&Chapter1Moments(), &Chapter2Moments(), &Chapter3Moments(), &BonusMoments()})
        for (const WayMoments& moments : *chapter)
            all.push_back(&moments);
    return all;
}

// The zone that opens the way: the one every moment of the way names (null: the scene's code).
const char* ActivatorOf(const Way& way)
{
    // Returns the first moment's zone for the way. It is null both for a code-held way and for a
    // way with no moments; the first test checks that every way has moments.
    for (const WayMoments* moments : AllMoments())
        if (moments->way == way)
            return moments->activator;
    return nullptr;
}

// Rebuilds the graph from a cleared slot 0, as a scene construction does. Every transition that is
// forward and not yet open must then be one of the 40 listed ways.
TEST(HintGraphWaysTest, TheUnlockedWaysAreTheForwardTransitionsWithoutABaseEdge)
{
    Zuvo::Profile::GetInstance()->Clear();
    Zuvo::Profile::GetInstance()->SetCurrentSlot(0);
    Zuvo::BuildHintGraphTransitions();
    Zuvo::BuildHintGraphEdges();
    std::set<Way> forward;
    // Tries every ordered pair of registered scenes, a scene paired with itself included. A point
    // of (0, 0) means the pair has no transition.
    for (const Zuvo::SceneTableRow& from : Zuvo::SceneRegistrationTable())
        for (const Zuvo::SceneTableRow& to : Zuvo::SceneRegistrationTable()) {
            const std::u16string fromKey = Zuvo::WidenString(from.key);
            const std::u16string toKey = Zuvo::WidenString(to.key);
            const Zuvo::FPoint point = Zuvo::GetHintGraphTransitionPoint(fromKey, toKey);
            const bool transition = point.x != 0.0f || point.y != 0.0f;
            // Transitions ending on the shared way-back point lead backwards and are left out.
            const bool wayBack = point.x == Zuvo::kHintGraphWayBackPoint.x && point.y == Zuvo::kHintGraphWayBackPoint.y;
            if (transition && !wayBack && !Zuvo::IsHintGraphEdgeOpen(fromKey, toKey))
                forward.insert({from.key, to.key});
        }
    // Comparing sets catches both extra and missing ways. The size check below catches a duplicate
    // in the list, which the set would silently merge.
    EXPECT_EQ(forward, std::set<Way>(kUnlockedWays.begin(), kUnlockedWays.end()));
    EXPECT_EQ(kUnlockedWays.size(), 40u);
    // Every way has its moments below.
    const std::vector<const WayMoments*> all = AllMoments();
    for (const Way& way : kUnlockedWays)
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const WayMoments* moments) { return moments->way == way; }))
            << Named(way);
    // Clears the slot again so the later tests start from an empty profile.
    Zuvo::Profile::GetInstance()->Clear();
}

// Both sides are sorted before the comparison, so only the contents count. An order difference
// fails nothing; a missing or doubled way fails.
TEST(HintGraphWaysTest, TheGameSetsEachUnlockedWayFromTheStoryAndNoOther)
{
    std::vector<Way> table;
    for (const Zuvo::StoryWay& way : Zuvo::StoryWayTable())
        table.push_back({Zuvo::NarrowString(way.from), Zuvo::NarrowString(way.to)});
    std::sort(table.begin(), table.end());
    std::vector<Way> unlocked = kUnlockedWays;
    std::sort(unlocked.begin(), unlocked.end());
    EXPECT_EQ(table, unlocked);
}

// An exit zone marked as its way's activator, as the game's data describes it.
struct DescribedActivator {
    Way way;
    std::string id;
    // For a zone inside a close-up, `way.from` is still the scene whose folder holds the close-up.
    std::string closeUp; // empty in the scene itself
};

// Loads the description of a scene, or of one of its close-ups when `closeUp` is non-empty, from
// the path SceneFilePath builds. It returns the parsed object records.
std::vector<Zuvo::ObjectDescription> ReadDescription(const std::string& scene, const std::string& closeUp)
{
    TiXmlDocument document;
    Zuvo::LoadXmlDocument(document, Zuvo::XmlScene::SceneFilePath(scene, closeUp), TIXML_DEFAULT_ENCODING);
    std::vector<Zuvo::ObjectDescription> records;
    Zuvo::XmlScene::ReadSceneDocument(document, records);
    return records;
}

// Every activator of every scene's and close-up's description.
std::vector<DescribedActivator> DescribedActivators()
{
    // Every record with transitToSceneActivator set counts as an activator of the way from the
    // folder's scene to the record's sceneId.
    std::vector<DescribedActivator> found;
    const auto collect = [&found](const std::string& scene, const std::string& closeUp) {
        for (const Zuvo::ObjectDescription& record : ReadDescription(scene, closeUp))
            if (record.transitToSceneActivator)
                found.push_back({{scene, record.sceneId}, record.id, closeUp});
    };
    // The path is relative, so the test calling this must first make the program folder the
    // working folder. Each folder name is taken as a scene key, and the closeups subfolder is
    // optional.
    for (const auto& folder : std::filesystem::directory_iterator("Res/Scenes")) {
        const std::string scene = folder.path().filename().string();
        collect(scene, "");
        const std::filesystem::path closeUps = folder.path() / "closeups";
        if (std::filesystem::is_directory(closeUps))
            for (const auto& closeUp : std::filesystem::directory_iterator(closeUps))
                collect(scene, closeUp.path().filename().string());
    }
    return found;
}

TEST(HintGraphWaysTest, EachWayIsMarkedOnTheExitZoneThatOpensItAndOnNoOther)
{
    // The working folder is held for the test's lifetime, so the relative "Res/Scenes" resolves
    // under the program folder.
    const testsupport::WorkingFolder folder(testsupport::ProgramDir());
    const std::vector<DescribedActivator> described = DescribedActivators();
    for (const Way& way : kUnlockedWays) {
        SCOPED_TRACE(Named(way));
        std::vector<std::string> zones;
        for (const DescribedActivator& activator : described)
            if (activator.way == way)
                zones.push_back(activator.closeUp.empty() ? activator.id : activator.closeUp + "/" + activator.id);
        const char* expected = ActivatorOf(way);
        // A way that the scene's code holds has no zone of its own: a marked one would open the way
        // when the zone is enabled, which is not when the player can take it.
        EXPECT_EQ(zones, expected ? std::vector<std::string>{expected} : std::vector<std::string>{});
    }
    // The reverse check: a zone marking a way outside the 40 fails here, even though no way above
    // would look for it.
    for (const DescribedActivator& activator : described)
        EXPECT_TRUE(std::find(kUnlockedWays.begin(), kUnlockedWays.end(), activator.way) != kUnlockedWays.end())
            << activator.id << " marks " << Named(activator.way) << ", which is no way the story unlocks";
}

// The game on its own data; the story keys are written into the player's save slot before each
// scene is built.
class HintGraphWaysInGameTest : public ::testing::Test {
protected:
    // Every test stops at once if the harness could not start the game.
    void SetUp() override { ASSERT_TRUE(harness.StartError().empty()) << harness.StartError(); }

    // Writes the keys in list order, taking each key's value for the chosen moment. A shared key
    // is written with the same value both times, so the shut moment differs only where the story
    // moved on.
    static void Write(const std::vector<StoryKey>& keys, bool open)
    {
        for (const StoryKey& key : keys) {
            const int value = open ? key.open : key.shut;
            if (key.flag)
                Zuvo::SetGlobalBool(key.key, value != 0);
            else
                Zuvo::SetGlobalInt(key.key, value);
        }
    }

    // The scene built anew with the moment's keys: its way's edge, and its activator, open or shut.
    void ExpectWay(const WayMoments& moments, bool open)
    {
        SCOPED_TRACE(std::string(open ? "open: " : "shut: ") + moments.moments);
        // The keys are written before GoToScene, because building the way's scene reads them and
        // sets the edge from them.
        Write(moments.keys, open);
        std::string error;
        ASSERT_TRUE(harness.GoToScene(moments.way.from, error)) << error;
        EXPECT_EQ(Zuvo::IsHintGraphEdgeOpen(Zuvo::WidenString(moments.way.from), Zuvo::WidenString(moments.way.to)),
                  open);
        if (!moments.activator)
            return;
        const auto* zone = dynamic_cast<const Zuvo::MotionCatcher*>(harness.FindObject(moments.activator));
        ASSERT_NE(zone, nullptr) << moments.activator;
        // The zone must be enabled exactly when the way is open; a null activator skips this
        // check.
        EXPECT_EQ(!zone->IsDisabled(), open) << moments.activator;
    }

    // The map's search of the graph made from another scene, the way's target, with the way held the
    // other way round (as the way's scene left it, built before the story moved): it sets the way as
    // the story has it. Made from the way's own scene it leaves the way to the scene.
    void ExpectWayFromTheStory(const WayMoments& moments, bool open)
    {
        SCOPED_TRACE(std::string(open ? "open: " : "shut: ") + moments.moments + ", searched from elsewhere");
        const std::u16string from = Zuvo::WidenString(moments.way.from);
        const std::u16string to = Zuvo::WidenString(moments.way.to);
        const Zuvo::HintSystem* hints = harness.CurrentScene()->GetHintSystem();
        ASSERT_NE(hints, nullptr);
        std::vector<std::u16string> locations;
        // The edge starts opposite to the story's value, so the final check can only pass if the
        // search from the target scene rewrote it.
        Zuvo::SetHintGraphEdgeOpen(from, to, !open);
        // `locations` is only an output for the search and is never inspected. It depends on the
        // harness still being in the way's scene after ExpectWay.
        hints->FindInventoryHint(from, nullptr, locations);
        EXPECT_EQ(Zuvo::IsHintGraphEdgeOpen(from, to), !open) << "searched from the way's own scene";
        hints->FindInventoryHint(to, nullptr, locations);
        EXPECT_EQ(Zuvo::IsHintGraphEdgeOpen(from, to), open);
    }

    // Each moment from a fresh story: the way opens with the keys of its opening, and shuts again
    // in the same save once they give way to the keys of the shut moment.
    void ExpectMoments(const std::vector<WayMoments>& chapter)
    {
        for (const WayMoments& moments : chapter) {
            SCOPED_TRACE(Named(moments.way));
            // Each moment starts from an empty profile. The order of the four checks matters: the
            // shut check runs in the same save, after the open one, so the scene must close an
            // edge it opened itself.
            Zuvo::Profile::GetInstance()->Clear();
            ExpectWay(moments, true);
            ExpectWayFromTheStory(moments, true);
            ExpectWay(moments, false);
            ExpectWayFromTheStory(moments, false);
        }
    }

    // Google Test makes a new fixture for every test, so each chapter's test starts the game
    // afresh.
    testsupport::GameHarness harness{testsupport::ProgramDir(), 1};
};

TEST_F(HintGraphWaysInGameTest, Chapter1OpensEachWayWhenTheStoryDoes)
{
    // Each chapter has its own test, so a failure points to one chapter's moments.
    ExpectMoments(Chapter1Moments());
}

TEST_F(HintGraphWaysInGameTest, Chapter2OpensEachWayWhenTheStoryDoes)
{
    ExpectMoments(Chapter2Moments());
}

TEST_F(HintGraphWaysInGameTest, Chapter3OpensEachWayWhenTheStoryDoes)
{
    ExpectMoments(Chapter3Moments());
}

TEST_F(HintGraphWaysInGameTest, TheBonusChapterOpensEachWayWhenTheStoryDoes)
{
    ExpectMoments(BonusMoments());
}

} // namespace
