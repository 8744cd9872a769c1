/*
 * Lists, as one constant array, each story-gated way between two scenes: the scene the way leaves,
 * the scene it leads to, and a test taking no arguments that says whether the story has opened it.
 * Each test is either a captureless lambda or a static test of the owning scene. A lambda reads
 * scene flags, scene ints, scene steps, global ints or stored mini-game states. The tests read the
 * profile only when they are called, so the one span returned here can be walked whenever the
 * current story must be checked again.
 */
#include "locations/StoryWayTable.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "locations/bonus/CE_AbbeyKeys.h"
#include "locations/bonus/CE_AbbeyStreetKeys.h"
#include "locations/bonus/CE_DeckShipKeys.h"
#include "locations/bonus/CE_EmbankmentKeys.h"
#include "locations/bonus/CE_EntranceLondonKeys.h"
#include "locations/bonus/CE_MemorialKeys.h"
#include "locations/bonus/CE_Pier.h"
#include "locations/bonus/CE_PierKeys.h"
#include "locations/chapter1/CH1_BeggarQuarterKeys.h"
#include "locations/chapter1/CH1_CraftQuarter2_NewKeys.h"
#include "locations/chapter1/CH1_CraftQuarterNewKeys.h"
#include "locations/chapter1/CH1_FairSquareNewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/CH1_NobleQuarter.h"
#include "locations/chapter1/CH1_PortKeys.h"
#include "locations/chapter1/CH1_ShipKeys.h"
#include "locations/chapter1/CH1_Street_New.h"
#include "locations/chapter1/CH1_Street_NewKeys.h"
#include "locations/chapter1/CH1_ValerieHouse_NewKeys.h"
#include "locations/chapter2/CH2_CeremonyHallKeys.h"
#include "locations/chapter2/CH2_PalaceHallKeys.h"
#include "locations/chapter2/CH2_TolvarenWorkshopKeys.h"
#include "locations/chapter2/CH2_VersailleEntranceKeys.h"
#include "locations/chapter3/CH3_ArdenneForest.h"
#include "locations/chapter3/CH3_ArdenneForestKeys.h"
#include "locations/chapter3/CH3_Caves.h"
#include "locations/chapter3/CH3_CavesKeys.h"
#include "locations/chapter3/CH3_CliffKeys.h"
#include "locations/chapter3/CH3_GrassKeys.h"
#include "locations/chapter3/CH3_HippodromeKeys.h"
#include "locations/chapter3/CH3_Island.h"
#include "locations/chapter3/CH3_LakeKeys.h"
#include "scene/MiniGameSceneBase.h"

namespace Zuvo {
namespace {

// True only when the stored state under the key equals kSolved. Any other stored value, such as
// playing or not started, leaves the way closed.
bool StateSolved(const std::u16string& stateKey)
{
    return MiniGameSceneBase::StoredState(stateKey) == MiniGameSceneBase::kSolved;
}

// The same check for a mini-game looked up by its game name rather than by a state key.
bool GameSolved(const char16_t* game)
{
    return MiniGameSceneBase::StoredGameState(game) == MiniGameSceneBase::kSolved;
}

// Each test reads the story as the way's scene does where it enables or disables the way's exit
// (its "States" source), or, for a way its code holds, calls the scene's own test.
constexpr StoryWay kStoryWayRows[] = {
    {u"CH1-StreetNew", u"CH1-ValerieHouseNew", CH1_Street_New::HouseWayOpen},
    {u"CH1-StreetNew", u"CH1-FairSquareNew",
     [] { return GetGlobalInt(street::kRoomNoteRead, 0) == 1 && GetGlobalInt(street::kRoomCylinderTaken, 0) == 1; }},
    {u"CH1-ValerieHouseNew", u"CH1-ValerieRoomNew", [] { return StateSolved(valeriehouse::kMiniGameState); }},
    {u"CH1-FairSquareNew", u"CH1-BeggarQuarter", [] { return IsSceneFlagSet(fairsquare::kDoctorOpen); }},
    {u"CH1-Port", u"CH1-JacomoWorkshop",
     [] { return IsSceneFlagSet(port::kDoorOpen) && !IsSceneFlagSet(port::kDeathVideoSeen); }},
    {u"CH1-Port", u"CH1-Ship", [] { return IsSceneFlagSet(port::kHookUsed); }},
    {u"CH1-Ship", u"CH1-CaptainRoom", [] { return IsSceneFlagSet(ship::kFigurinesIn); }},
    {u"CH1-Ship", u"CH1-CargoHold", [] { return IsSceneFlagSet(ship::kLadderDown); }},
    {u"CH1-FairSquareNew", u"CH1-NobleQuarter",
     [] {
         // Open only when the musketeer's step reads as kBarrierPassed. An unguarded barrier that
         // has not yet been passed keeps the way to the noble quarter closed.
         return GetSceneStep(fairsquare::kMusketeerState, fairsquare::kBarrierUnguarded, fairsquare::kBarrierUnguarded,
                             fairsquare::kBarrierPassed) == fairsquare::kBarrierPassed;
     }},
    {u"CH1-NobleQuarter", u"CH1-AntoinetteHouse", CH1_NobleQuarter::HouseWayOpen},
    {u"CH1-NobleQuarter", u"CH2-VersailleEntrance", CH1_NobleQuarter::GateWayOpen},
    {u"CH1-BeggarQuarter", u"CH2-NotreDammeSquare", [] { return GetSceneInt(beggar::kClockState, 0) != 0; }},
    {u"CH1-BeggarQuarter", u"CH2-JaqueFroisWorkshop", [] { return IsSceneFlagSet(beggar::kLockDissolved); }},
    {u"CH1-CraftQuarterNew", u"CH2-TolvarenWorkshop", [] { return StateSolved(craftquarter::kMiniGameState); }},
    {u"CH1-CraftQuarter2-New", u"CH3-Tannery", [] { return IsSceneFlagSet(craftstreet2::kDoorUnlocked); }},
    {u"CH1-CraftQuarter2-New", u"CH3-Hippodrome", [] { return IsSceneFlagSet(craftstreet2::kRatsGone); }},
    {u"CH2-TolvarenWorkshop", u"CH2-Basement",
     [] {
         using namespace tolvarenWorkshop;
         // The basement opens only once the door's step reads as kDoorUnlocked. The bare lock
         // alone keeps it shut.
         return GetSceneStep(kDoorState, kLockBare, kLockBare, kDoorUnlocked) == kDoorUnlocked;
     }},
    // The door opens the way only once it is destroyed; before, a false door stands there.
    {u"CH2-VersailleEntrance", u"CH2-PalaceHall",
     [] { return IsSceneFlagSet(versailles::kDoorUnlocked) && IsSceneFlagSet(versailles::kDestroyed); }},
    {u"CH2-PalaceHall", u"CH2-Library", [] { return IsSceneFlagSet(palace::kShotSeen); }},
    {u"CH2-CeremonyHall", u"CH2-Wardrobe", [] { return GameSolved(ceremony::kKingsGame); }},
    {u"CH3-Hippodrome", u"CH3-Stable", [] { return StateSolved(hippodrome::kStableGameState); }},
    {u"CH3-ArdenneForest", u"CH3-ArdenneForest-ChestMG", CH3_ArdenneForest::ChestWayOpen},
    {u"CH3-ArdenneForest", u"CH3-Lake",
     [] { return IsSceneFlagSet(ardenneforest::kAcornsUsed) && IsSceneFlagSet(ardenneforest::kBoarGone); }},
    {u"CH3-Cliff", u"CH3-Caves", [] { return IsSceneFlagSet(cliff::kLadderHung); }},
    {u"CH3-Caves", u"CH3-Caves-LabyrinthMG", CH3_Caves::LabyrinthWayOpen},
    // The labyrinth's win and skip leave for Grasse by the game's own way.
    {u"CH3-Caves", u"CH3-Grass", [] { return GameSolved(caves::kLabyrinthGame); }},
    {u"CH3-Grass", u"CH3-LairTolvaren", [] { return IsSceneFlagSet(grass::kLockDissolved); }},
    {u"CH3-Lake", u"CH3-Island", [] { return IsSceneFlagSet(lake::kPlankSet); }},
    {u"CH3-Island", u"CH3-GirlsHouse", CH3_Island::GirlsHouseWayOpen},
    {u"CE-EntranceLondon", u"CE-Embankment", [] { return IsSceneFlagSet(london::kMaskWorn.key); }},
    {u"CE-Embankment", u"CE-Pier", [] { return IsSceneFlagSet(embankment::kBarrelKnocked); }},
    {u"CE-Embankment", u"CE-MedicalTent", [] { return IsSceneFlagSet(embankment::kTentCut); }},
    {u"CE-Pier", u"CE-AbbeyStreet",
     [] {
         using namespace pier;
         // All four flags must be set: three items taken and the boat sailed off. Any one of them
         // missing keeps the way to the abbey street closed.
         return IsSceneFlagSet(kTarpaulinTaken) && IsSceneFlagSet(kSecateursTaken) && IsSceneFlagSet(kPineappleTaken) &&
                IsSceneFlagSet(kBoatSailedOff);
     }},
    {u"CE-Pier", u"CE-DeckShip", [] { return IsSceneFlagSet(pier::kLadderDown); }},
    {u"CE-Pier", u"CE-Pier-BoatMG", CE_Pier::BoatWayOpen},
    {u"CE-DeckShip", u"CE-CaptainRoom", [] { return IsSceneFlagSet(deckship::kDoorOpened); }},
    {u"CE-AbbeyStreet", u"CE-Abbey",
     [] {
         using namespace abbeystreet;
         // Both lions must read as kLionComplete. A key never written reads as 0 through the
         // default passed here.
         return GetSceneInt(kLionRightState, 0) == kLionComplete && GetSceneInt(kLionLeftState, 0) == kLionComplete;
     }},
    // Open from the apple in Newton's hand until the plates' game is won.
    {u"CE-Memorial", u"CE-Memorial-NewtonMG",
     [] {
         using namespace memorial;
         // Read once, so both comparisons below test the same stored value.
         const int game = MiniGameSceneBase::StoredState(kPairsGameState);
         // The apple must be placed, and the plates' game must still be playing or not yet
         // started. For example, with the item placed and the game solved, the test gives false
         // and the way closes again.
         return GetSceneStep(kNewtonState, kUntouched, kUntouched, kItemPlaced) == kItemPlaced &&
                (game == MiniGameSceneBase::kPlaying || game == MiniGameSceneBase::kNotStarted);
     }},
    {u"CE-Abbey", u"CE-NewtonTomb",
     [] {
         using namespace abbey;
         // The tomb opens only at kTombDoorOpen. While the plate is missing, or at any step before
         // the open one, the test is false.
         return GetSceneStep(kTombDoorState, kPlateMissing, kPlateMissing, kTombDoorOpen) == kTombDoorOpen;
     }},
    {u"CE-Abbey", u"CE-AbbeyRoof",
     [] {
         using namespace abbey;
         // The roof way needs the roof door's step to read as kRoofDoorOpen. A key that is in the
         // lock but not yet turned is not enough.
         return GetSceneStep(kRoofDoorState, kRoofDoorLocked, kRoofDoorLocked, kRoofDoorOpen) == kRoofDoorOpen;
     }},
};

} // namespace

std::span<const StoryWay> StoryWayTable()
{
    // The array converts to a span over all its rows. The array has static storage, so the span
    // stays valid for the whole run.
    return kStoryWayRows;
}

} // namespace Zuvo
