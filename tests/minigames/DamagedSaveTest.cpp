// Mini-games entered from a damaged save: each row stores one value that play never writes (a level,
// a count, a state, a piece's place) and enters its game over it. The games keep what a valid save
// gives them, but such a value is clamped, recounted from what the profile keeps reliably, or the
// game or level starts afresh, so that the game can still be won.

#include "minigames/CE_MedicalTent_MedicalDummyMG.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGame.h"
#include "minigames/CH1_CraftQuarter_TolvarenHouse_MiniGameFlasks.h"
#include "minigames/CH2_Wardrobe_CostumesMG.h"
#include "minigames/CH3_ArdenneForestChest_MG.h"
#include "minigames/CH3_IslandDoor_MG.h"
#include "minigames/Chapter1_Port_Box_BottleBoard.h"
#include "minigames/Chapter1_Ship_SuspendedWeight_MiniGame.h"
#include "minigames/Chapter2_CeremonyHall_KingsMG.h"

#include "app/TextTools.h"
#include "hud/hints/HintPanelBtn.h"
#include "tests/minigames/MiniGameFixture.h"
#include "tests/support/DamagedValueTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace damaged_save_test {

namespace {

using Zuvo::GetSceneInt;
using Zuvo::MiniGameSceneBase;
using Zuvo::SetSceneBool;
using Zuvo::SetSceneInt;
using Zuvo::StrFormatW;

// One game of the fixture's kind, built and entered inside a row instead of by the test runner.
template <class Game>
class Played : public testsupport::RowFixture<scenetest::MiniGameFixture<Game>> {
public:
    using Fixture = scenetest::MiniGameFixture<Game>;
    Played(const char* key, const char* parent, const std::vector<scenetest::MiniGameElement>& elements = {})
        : testsupport::RowFixture<Fixture>(key, parent)
    {
        // Counted once already: a first count switches save slots, which without a player here
        // empties the profile.
        SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
        this->WriteGame(elements);
    }
    // Entered in play with the keys now in the profile.
    Game& EnterPlaying()
    {
        SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return this->Enter();
    }
    using Fixture::Enter;
    using Fixture::game;
    using Fixture::Press;
    using Fixture::StoredState;
    using Fixture::Tick;
};

using testsupport::DamagedValue;

// ---- The island door ----

constexpr char kIslandDoor[] = "CH3-Island-DoorMG";

std::vector<scenetest::MiniGameElement> DoorLocks()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "CH3-Island-DoorMG_open-door_f", 640.0f, 320.0f, 520.0f, 520.0f, 30}};
    for (int lock = 1; lock <= Zuvo::CH3_IslandDoor_MG::kLevelCount; ++lock)
        elements.push_back({"Picture", Zuvo::StrFormat("CH3-Island-DoorMG_close-lock-%02d_f", lock), 1050.0f,
                            40.0f + 140.0f * static_cast<float>(lock), 90.0f, 90.0f, 20});
    return elements;
}

// The first lock in play: its title, all three locks and no open door.
void ExpectFirstLock(const Played<Zuvo::CH3_IslandDoor_MG>& played)
{
    EXPECT_EQ(GetSceneInt(u"LEVEL_STATE_ID", -1), 0);
    EXPECT_EQ(played.game->GetRulesText()->textKey, u"CH3_ISLAND_DOOR_MG_HINT_1");
    for (int lock = 1; lock <= Zuvo::CH3_IslandDoor_MG::kLevelCount; ++lock)
        EXPECT_EQ(played.game->FindObject(Zuvo::StrFormat("CH3-Island-DoorMG_close-lock-%02d_f", lock))->color.alpha,
                  255);
    EXPECT_EQ(played.game->FindObject("CH3-Island-DoorMG_open-door_f")->color.alpha, 0);
}

void IslandDoorStartsTheFirstLock(const DamagedValue& row)
{
    Played<Zuvo::CH3_IslandDoor_MG> played(kIslandDoor, "CH3-Island", DoorLocks());
    SetSceneInt(row.key, row.value);
    played.EnterPlaying();
    played.Tick(1);
    ExpectFirstLock(played);
}

// The door solved keeps the level past the last lock, as the win and the skip write it.
void SolvedIslandDoorKeepsItsOpenDoor(const DamagedValue& row)
{
    Played<Zuvo::CH3_IslandDoor_MG> played(kIslandDoor, "CH3-Island", DoorLocks());
    SetSceneInt(row.key, row.value);
    SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    played.Enter();
    played.Tick(1);
    EXPECT_EQ(GetSceneInt(row.key, -1), row.value);
    EXPECT_EQ(played.game->FindObject("CH3-Island-DoorMG_open-door_f")->color.alpha, 255);
}

// A state no game sets is played: the puzzle takes moves and the skip button can end it.
void UnknownStateIsPlayed(const DamagedValue& row)
{
    Played<Zuvo::CH3_IslandDoor_MG> played(kIslandDoor, "CH3-Island", DoorLocks());
    SetSceneInt(row.key, row.value);
    Zuvo::CH3_IslandDoor_MG& door = played.Enter();
    EXPECT_EQ(door.GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(played.StoredState(), MiniGameSceneBase::kPlaying);
    ASSERT_NE(door.GetHintButton(), nullptr);
    EXPECT_FALSE(door.GetHintButton()->IsHintMode());
    door.Skip();
    EXPECT_EQ(played.StoredState(), MiniGameSceneBase::kSolved);
}

// ---- The wardrobe ----

using Wardrobe = Zuvo::CH2_Wardrobe_CostumesMG;
constexpr const char* kCostumeNames[] = {"hat", "neck", "jacket", "pants", "shoes"};

// The right part of every kind on the rack and on the figure; nothing else.
std::vector<scenetest::MiniGameElement> RightCostume()
{
    std::vector<scenetest::MiniGameElement> elements;
    for (int kind = 0; kind < Wardrobe::kCategoryCount; ++kind) {
        const std::string stem = std::string("CH2-Wardrobe-CostumesMG_") + kCostumeNames[kind] + "-0" +
                                 std::to_string(Wardrobe::RightNumber(kind));
        const float y = 90.0f + 110.0f * static_cast<float>(kind);
        elements.push_back({"Picture", stem + "_a", 200.0f, y, 90.0f, 90.0f, 20});
        elements.push_back({"Picture", stem + "_f", 950.0f, y, 150.0f, 80.0f, 15});
    }
    return elements;
}

// Four right parts worn and the stored count damaged: the fifth right part still wins the suit.
void WardrobeRecountsTheFigure(const DamagedValue& row)
{
    Played<Wardrobe> played(Wardrobe::kSceneKey, Wardrobe::kParentKey, RightCostume());
    constexpr int kLastKind = Wardrobe::kShoes;
    for (int kind = 0; kind < kLastKind; ++kind)
        SetSceneBool(StrFormatW(u"COSTUME_PART_%d_%d", kind, Wardrobe::RightNumber(kind)), true);
    SetSceneInt(row.key, row.value);
    Wardrobe& wardrobe = played.EnterPlaying();
    played.Tick(1);
    EXPECT_EQ(wardrobe.GetActiveCount(), kLastKind);
    played.Press(wardrobe.FindPart(kLastKind, Wardrobe::RightNumber(kLastKind)));
    played.Tick(150);
    EXPECT_EQ(played.StoredState(), MiniGameSceneBase::kSolved);
}

// ---- The virus board ----

using Dummy = Zuvo::CE_MedicalTent_MedicalDummyMG;

// Three viruses destroyed and the stored count damaged: the count is the viruses'.
void VirusBoardRecountsTheViruses(const DamagedValue& row)
{
    Played<Dummy> played(Dummy::kSceneKey, "CE-MedicalTent");
    constexpr int kDestroyed = 3;
    for (int virus = 0; virus < kDestroyed; ++virus)
        SetSceneBool(StrFormatW(u"%dVirusIsHidden", virus), true);
    SetSceneInt(row.key, row.value);
    Dummy& dummy = played.EnterPlaying();
    EXPECT_EQ(dummy.GetBoard()->GetDestroyedCount(), kDestroyed);
    EXPECT_EQ(played.StoredState(), MiniGameSceneBase::kPlaying);
}

// ---- The kings ----

using Kings = Zuvo::Chapter2_CeremonyHall_KingsMG;

// Every statue saved with the same id: each still stands on a slot of its own, each statue once.
void KingsStandOnTheirOwnSlots(const DamagedValue& row)
{
    Played<Kings> played(Kings::kSceneKey, Kings::kParentKey);
    for (int slot = 0; slot < Kings::kSlotCount; ++slot)
        SetSceneInt(StrFormatW(row.key, slot), row.value);
    Kings& kings = played.EnterPlaying();
    std::vector<int> ids;
    for (int slot = 0; slot < Kings::kSlotCount; ++slot) {
        EXPECT_FLOAT_EQ(kings.GetKing(slot)->x, kings.GetUpperSlots()[slot].x) << slot;
        EXPECT_FLOAT_EQ(kings.GetKing(slot)->y, kings.GetUpperSlots()[slot].y) << slot;
        ids.push_back(kings.GetKing(slot)->id);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// ---- The port's box ----

using Box = Zuvo::Chapter1_Port_Box_MiniGame;
constexpr char16_t kBoxLevel[] = u"level";

// The bottles on the level's first cells, and the profile saying so.
void ExpectBoxLevelStart(const Box& box, int level)
{
    const Zuvo::BottleBoard& board = box.GetBoard();
    EXPECT_EQ(board.GetLevel(), level);
    EXPECT_EQ(GetSceneInt(kBoxLevel, -1), level);
    for (const Box::Bottle* bottle : board.GetBottles()) {
        EXPECT_EQ(bottle->placement.col, bottle->startCol) << bottle->id;
        EXPECT_EQ(bottle->placement.row, bottle->startRow) << bottle->id;
        EXPECT_EQ(GetSceneInt(StrFormatW(u"Obj-%03d", bottle->id), -1), bottle->startRow * 256 + bottle->startCol)
            << bottle->id;
    }
}

// The first level as a new game saves it, with one bottle's cell damaged.
void BoxLevelStartsFromItsLayout(const DamagedValue& row)
{
    Played<Box> played(Box::kSceneKey, Box::kParentKey);
    played.Enter();
    SetSceneInt(row.key, row.value);
    ExpectBoxLevelStart(played.EnterPlaying(), 0);
}

// The second bottle saved on the first one's cell.
void BoxWithOverlappingBottlesStartsAgain(const DamagedValue& row)
{
    Played<Box> played(Box::kSceneKey, Box::kParentKey);
    played.Enter();
    SetSceneInt(row.key, GetSceneInt(u"Obj-000", -1));
    ExpectBoxLevelStart(played.EnterPlaying(), 0);
}

// The last level saved as it starts, then its number damaged: the first level starts from its own
// layout, not from the cells of another level's bottles.
void BoxLevelUnknownStartsTheFirst(const DamagedValue& row)
{
    Played<Box> played(Box::kSceneKey, Box::kParentKey);
    SetSceneInt(kBoxLevel, Zuvo::BottleBoard::kLevelCount - 1);
    played.EnterPlaying();
    SetSceneInt(row.key, row.value);
    ExpectBoxLevelStart(played.EnterPlaying(), 0);
}

// ---- The perfume maker's house ----

using House = Zuvo::CH1_CraftQuarter_TolvarenHouse_MiniGame;
constexpr char kHouse[] = "CH1-CraftQuarter-TolvarenHouseMG";
constexpr char16_t kStageOneOver[] = u"FIRST_CAME_FINISHED";

std::vector<int> BoardLetters(const House& house)
{
    std::vector<int> letters;
    for (int row = 0; row < House::kRows; ++row)
        for (int column = 0; column < House::kColumns; ++column)
            letters.push_back(house.GetBoard()->GetValue(row, column));
    return letters;
}

// A cell saved with no letter: the board starts as the first board, which a new game saves.
void HouseBoardStartsAsTheFirst(const DamagedValue& row)
{
    Played<House> played(kHouse, "CH1-CraftQuarterNew");
    const std::vector<int> first = BoardLetters(played.Enter());
    SetSceneInt(row.key, row.value);
    EXPECT_EQ(BoardLetters(played.EnterPlaying()), first);
}

struct FlaskBoard {
    std::vector<int> levels;
    int drops;
    bool operator==(const FlaskBoard&) const = default;
};

FlaskBoard FlaskBoardOf(const House& house)
{
    FlaskBoard board{{}, house.GetTube()->GetCount()};
    for (const auto& flask : house.GetFlasks())
        board.levels.push_back(flask->GetLevel());
    return board;
}

// A flask past bursting or a tube over full: the flask board starts as the first, which the first
// entry into the stage saves.
void FlaskBoardStartsAsTheFirst(const DamagedValue& row)
{
    Played<House> played(kHouse, "CH1-CraftQuarterNew");
    SetSceneBool(kStageOneOver, true);
    const FlaskBoard first = FlaskBoardOf(played.EnterPlaying());
    SetSceneInt(row.key, row.value);
    EXPECT_EQ(FlaskBoardOf(played.EnterPlaying()), first);
}

// ---- The chest in the Ardenne forest ----

using Chest = Zuvo::CH3_ArdenneForestChest_MG;

// In a row of a float key, a value that is not a number.
constexpr int kNotANumber = -1;

// A ring saved at an angle no drag can change stands on its mark; the others keep theirs.
void ChestRingStandsOnItsMark(const DamagedValue& row)
{
    Played<Chest> played(Chest::kSceneKey, Chest::kParentKey);
    const float damaged =
        row.value == kNotANumber ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(row.value);
    Zuvo::SetSceneFloat(StrFormatW(row.key, 0), damaged);
    Zuvo::SetSceneFloat(StrFormatW(row.key, 1), 45.0f);
    Chest& chest = played.EnterPlaying();
    EXPECT_EQ(chest.GetRing(0)->rotation, 0.0f);
    EXPECT_EQ(chest.GetRing(1)->rotation, 45.0f);
}

// ---- The ship's weights ----

using Ship = Zuvo::Chapter1_Ship_SuspendedWeight_MiniGame;

// Every weight saved on its home hook but the first, saved on the second's: every weight hangs on its
// home hook again, each on its own.
void ShipWeightsHangFromHome(const DamagedValue& row)
{
    Played<Ship> played(Ship::kSceneKey, "CH1-Ship");
    const Ship& fresh = played.Enter();
    ASSERT_EQ(fresh.GetWeight(1)->GetHomeSlot(), row.value);
    for (int index = 0; index < Ship::kWeightCount; ++index)
        SetSceneInt(StrFormatW(u"Obj-%03d", index), fresh.GetWeight(index)->GetHomeSlot());
    SetSceneInt(row.key, row.value);
    const Ship& ship = played.EnterPlaying();
    for (int index = 0; index < Ship::kWeightCount; ++index) {
        const Ship::WeightObj* weight = ship.GetWeight(index);
        EXPECT_EQ(weight->GetSlot(), weight->GetHomeSlot()) << index;
        EXPECT_EQ(ship.FindWeightAtSlot(weight->GetSlot()), weight) << index;
    }
}

const DamagedValue kRows[] = {
    {"IslandDoorLevelBelowTheFirst", kIslandDoor, u"LEVEL_STATE_ID", -1,
     "level 0 starts: the removal limit holds again", IslandDoorStartsTheFirstLock},
    {"IslandDoorLevelOfTheOpenDoor", kIslandDoor, u"LEVEL_STATE_ID", 3,
     "level 0 starts instead of an open door that never finishes", IslandDoorStartsTheFirstLock},
    {"IslandDoorLevelFarPastTheLast", kIslandDoor, u"LEVEL_STATE_ID", 99, "level 0 starts",
     IslandDoorStartsTheFirstLock},
    {"IslandDoorSolvedKeepsItsLevel", kIslandDoor, u"LEVEL_STATE_ID", 3,
     "not damaged: a solved door keeps its open door", SolvedIslandDoorKeepsItsOpenDoor},
    {"GameStateNoGameSets", kIslandDoor, u"GAME_STATE", 7, "the game is played, and its skip ends it",
     UnknownStateIsPlayed},
    {"GameStateBelowPlaying", kIslandDoor, u"GAME_STATE", -5, "the game is played, and its skip ends it",
     UnknownStateIsPlayed},
    {"WardrobeCountTooHigh", Wardrobe::kSceneKey, u"mActiveCount", 7,
     "the count is the figure's: the right costume is recognised", WardrobeRecountsTheFigure},
    {"WardrobeCountNegative", Wardrobe::kSceneKey, u"mActiveCount", -3,
     "the count is the figure's: the right costume is recognised", WardrobeRecountsTheFigure},
    {"VirusCountAboveTheFlags", Dummy::kSceneKey, u"hiddenVirusCount", 11,
     "the count is the viruses': the cure does not end early", VirusBoardRecountsTheViruses},
    {"VirusCountBelowTheFlags", Dummy::kSceneKey, u"hiddenVirusCount", 1,
     "the count is the viruses': the cure can still end", VirusBoardRecountsTheViruses},
    {"KingsAllOneId", Kings::kSceneKey, u"DATA_KING_ID %d", 3,
     "every statue on a slot of its own: the game can still be won", KingsStandOnTheirOwnSlots},
    {"BoxBottleOffTheBoard", Box::kSceneKey, u"Obj-000", 200,
     "the level starts from its layout: every bottle can move", BoxLevelStartsFromItsLayout},
    {"BoxBottlesOnOneCell", Box::kSceneKey, u"Obj-001", 0, "the level starts from its layout",
     BoxWithOverlappingBottlesStartsAgain},
    {"BoxLevelUnknown", Box::kSceneKey, kBoxLevel, 9, "level 0 starts from its layout",
     BoxLevelUnknownStartsTheFirst},
    {"HouseCellWithNoLetter", kHouse, u"0Anim", 99,
     "the first board: the answer can still be spelt", HouseBoardStartsAsTheFirst},
    {"HouseCellWithAnotherLetter", kHouse, u"0Anim", 2,
     "the first board: a letter doubled would leave one out", HouseBoardStartsAsTheFirst},
    {"HouseFlaskPastBursting", kHouse, u"MG2_LEVEL_KOLBA_0", 9, "the first flask board",
     FlaskBoardStartsAsTheFirst},
    {"HouseTubeOverFull", kHouse, u"MG2_LEVEL_PROBIRKA", 50, "the first flask board",
     FlaskBoardStartsAsTheFirst},
    {"ChestRingNotANumber", Chest::kSceneKey, u"ObjAngle-%d", kNotANumber, "the ring stands on its mark",
     ChestRingStandsOnItsMark},
    {"ChestRingBeyondTurning", Chest::kSceneKey, u"ObjAngle-%d", 2000000000, "the ring stands on its mark",
     ChestRingStandsOnItsMark},
    {"ShipWeightsOnOneHook", Ship::kSceneKey, u"Obj-000", 0,
     "every weight on its home hook: the pairs can fill every hook again", ShipWeightsHangFromHome},
};

DAMAGED_VALUE_TABLE(DamagedMiniGameSaveTest, TheGameCanStillBeWon, kRows);

} // namespace

} // namespace damaged_save_test
