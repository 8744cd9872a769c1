// Locations loaded from a damaged save: each row stores one value that play never writes (a count, a
// bearing, a pass, a stone's slot or place) and plays the location over it. A valid save is kept as it
// is; such a value is clamped, recounted from what the profile keeps reliably, or its puzzle starts
// afresh, so that the story can still go on.

#include "locations/bonus/CE_Abbey.h"
#include "locations/bonus/CE_AbbeyRuneStone.h"
#include "locations/bonus/CE_DeckShip.h"
#include "locations/bonus/CE_EntranceLondon.h"
#include "locations/chapter1/CH1_BeggarQuarter.h"
#include "locations/chapter1/CH1_CraftQuarterNew.h"
#include "locations/chapter1/CH1_ValerieHouse_New.h"
#include "locations/chapter2/CH2_PalaceHall.h"
#include "locations/chapter2/CH2_VersailleEntrance.h"
#include "locations/chapter3/CH3_GirlsHouse.h"
#include "locations/chapter3/CH3_Island.h"
#include "locations/chapter3/CH3_LivingQuarter.h"

#include "app/TextTools.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"
#include "tests/support/DamagedValueTable.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace damaged_save_test {

namespace {

using Zuvo::GetSceneInt;
using Zuvo::SetGlobalBool;
using Zuvo::SetGlobalInt;
using Zuvo::SetSceneBool;
using Zuvo::SetSceneInt;
using Zuvo::StrFormatW;

// One location of the fixture's kind, built and loaded inside a row instead of by the test runner.
template <class Location>
class Visited : public testsupport::RowFixture<scenetest::LocationStateFixture<Location>> {
public:
    using Fixture = scenetest::LocationStateFixture<Location>;
    Visited(const char* back, const std::vector<scenetest::LocationElement>& elements = {})
        : testsupport::RowFixture<Fixture>(Location::kSceneKey, back)
    {
        this->WriteLocation(elements);
    }
    using Fixture::Enabled;
    using Fixture::HoldItem;
    using Fixture::Load;
    using Fixture::location;
    using Fixture::Open;
    using Fixture::Received;
    using Fixture::Shown;
    using Fixture::WriteCloseUp;
};

using testsupport::DamagedValue;

// ---- The palace hall's safe ----

using Hall = Zuvo::CH2_PalaceHall;

// With the safe still shut, the dial opens the first latch at its number.
void SafeDialStartsFromTheFirstLatch(const DamagedValue& row)
{
    Visited<Hall> visited("CH2-VersailleEntrance");
    SetSceneInt(row.key, row.value);
    visited.Load().ReleaseDial(324.0f);
    EXPECT_EQ(GetSceneInt(row.key, -1), 1);
}

// ---- The living quarter's compass ----

using Camp = Zuvo::CH3_LivingQuarter;

// The arrow starts from north in the opened bag, and five steps still open the first strap.
void CompassStartsFromNorth(const DamagedValue& row)
{
    Visited<Camp> visited("CH3-Grass");
    visited.WriteCloseUp(Camp::kBagCloseUp, {});
    SetSceneBool(u"USE_COMPAS", true);
    SetSceneInt(row.key, row.value);
    Camp& camp = visited.Load();
    visited.Open(Camp::kBagCloseUp);
    camp.OnCloseUpOpened(Camp::kBagCloseUp);
    EXPECT_EQ(camp.GetArrowListener().GetBearing(), 0);
    for (int step = 0; step < 5; ++step)
        camp.GetArrowListener().OnMouseDown(camp.GetCompass(), 0, 0, 0, 1);
    camp.GetArrowListener().OnMouseUp(camp.GetCompass(), 0, 0, 0, 1);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"is_RightDownBeltOpen", false));
}

// ---- The bamboo stick, on the island's raft and the girls' house stretcher ----

constexpr char16_t kBambooStick[] = u"CH3-BAMBOO-STICK";

// Its first use, whatever the counter says, gives the stick back.
void RaftGivesTheStickBack(const DamagedValue& row)
{
    Visited<Zuvo::CH3_Island> visited("CH3-Lake");
    SetGlobalInt(row.key, row.value);
    Zuvo::CH3_Island& island = visited.Load();
    visited.HoldItem(kBambooStick);
    island.OnCatcherAction("CATCHER_CLICK_SET_BAMBOO", true);
    EXPECT_EQ(visited.Received(kBambooStick), 1);
    EXPECT_EQ(Zuvo::GetGlobalInt(row.key, -1), 1);
}

// Its second use, after the stretcher's, uses it up whatever the counter says.
void RaftUsesTheStickUp(const DamagedValue& row)
{
    Visited<Zuvo::CH3_Island> visited("CH3-Lake");
    SetGlobalBool(u"CH3-GirlsHouse_isUseHamboo", true);
    SetGlobalInt(row.key, row.value);
    Zuvo::CH3_Island& island = visited.Load();
    visited.HoldItem(kBambooStick);
    island.OnCatcherAction("CATCHER_CLICK_SET_BAMBOO", true);
    EXPECT_EQ(visited.Received(kBambooStick), 0);
}

void StretcherGivesTheStickBack(const DamagedValue& row)
{
    using House = Zuvo::CH3_GirlsHouse;
    constexpr char kStretcher[] = "CH3-GirlsHouse-StretcherCU";
    Visited<House> visited("");
    visited.WriteCloseUp(kStretcher, {{"CatcherClick", "CATHCER_BAMBOO", ""}});
    // The first visit's cut-scenes seen, which would hold the strip.
    SetSceneBool(u"isPlayStartCut", true);
    SetSceneBool(u"isPlayTalkCut", true);
    SetGlobalInt(row.key, row.value);
    House& house = visited.Load();
    visited.HoldItem(kBambooStick);
    visited.Open(kStretcher);
    house.OnCloseUpCatcherAction("CATHCER_BAMBOO", true);
    EXPECT_EQ(visited.Received(kBambooStick), 1);
}

// ---- The scalpel on the ship's deck ----

// The first of its two cuts keeps the scalpel whatever the counter says.
void FirstCutKeepsTheScalpel(const DamagedValue& row)
{
    Visited<Zuvo::CE_DeckShip> visited("CE-Pier", {{"VertexAnimObj", "BANAN_VAO", " animName=\"toolstep\""},
                                                   {"VertexAnimObj", "CORD_VAO", " animName=\"toolstep\""}});
    SetGlobalInt(u"isHarpoonShotForBananas", 1);
    SetGlobalInt(row.key, row.value);
    Zuvo::CE_DeckShip& deck = visited.Load();
    visited.HoldItem(u"CE-SCALPEL");
    deck.OnVaoFinished(deck.FindVertexAnimObj("BANAN_VAO"));
    EXPECT_EQ(visited.Received(u"CE-SCALPEL"), 1);
    EXPECT_EQ(Zuvo::GetGlobalInt(row.key, -1), 1);
}

// ---- The rune stones of the abbey's door ----

using Abbey = Zuvo::CE_Abbey;

std::vector<scenetest::LocationElement> AbbeyDoor()
{
    static const std::string door = scenetest::CloseUpOpener(Abbey::kTombDoorCloseUp);
    return {{"CatcherCloseUp", "CATCHER_CU_DOORTONEWTONSTOMB", door.c_str()},
            {"Picture", "CE-AbbeyDoor_symbol1_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol2_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol3_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol4_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol5_a", ""}};
}

struct RuneLayout {
    std::vector<int> slots;
    std::vector<Zuvo::FPoint> places;
    bool operator==(const RuneLayout& other) const
    {
        if (slots != other.slots || places.size() != other.places.size())
            return false;
        for (size_t rune = 0; rune < places.size(); ++rune)
            if (std::abs(places[rune].x - other.places[rune].x) >= 1.0f ||
                std::abs(places[rune].y - other.places[rune].y) >= 1.0f)
                return false;
        return true;
    }
};

RuneLayout OpenRuneDoor(Visited<Abbey>& visited)
{
    visited.Open(Abbey::kTombDoorCloseUp);
    RuneLayout layout;
    for (const Abbey::GameObj* rune : visited.location->GetRunes()) {
        layout.slots.push_back(rune->GetSlot());
        layout.places.push_back(rune->GetPlace());
    }
    return layout;
}

// The door opened once, its first shuffle saved; then one value of the first stone damaged, and the
// door opened again.
RuneLayout ReopenRuneDoor(const DamagedValue& row, RuneLayout& first)
{
    Visited<Abbey> visited("CE-AbbeyStreet", AbbeyDoor());
    visited.WriteCloseUp(Abbey::kTombDoorCloseUp, {{"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone1_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone2_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone3_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone4_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone5_f", ""}});
    visited.Load();
    first = OpenRuneDoor(visited);
    SetSceneInt(StrFormatW(row.key, 0), row.value);
    visited.Load();
    return OpenRuneDoor(visited);
}

// Stones that cannot each stand in a slot of their own start again from the first shuffle; a stone
// saved far off its slot stands in its slot's place again.
void RuneDoorLaidOutAsFirst(const DamagedValue& row)
{
    RuneLayout first;
    const RuneLayout again = ReopenRuneDoor(row, first);
    EXPECT_EQ(again, first);
}

// A place saved a little off its slot's, within the stone's reach, is kept as saved: the first stone lies
// in the fifth slot, at 240.
void RuneDoorKeepsAPlaceNearItsSlot(const DamagedValue& row)
{
    RuneLayout first;
    const RuneLayout again = ReopenRuneDoor(row, first);
    EXPECT_EQ(again.slots, first.slots);
    EXPECT_FLOAT_EQ(again.places[0].x, static_cast<float>(row.value));
}

// ---- Pages, wheels, passes and sheets ----

void NewspaperShowsItsFirstPage(const DamagedValue& row)
{
    Visited<Zuvo::CE_EntranceLondon> visited("");
    SetSceneInt(row.key, row.value);
    visited.Load();
    EXPECT_EQ(Zuvo::CE_EntranceLondon::FrontPage(), 1);
}

void LockWheelStandsAtItsStart(const DamagedValue& row)
{
    Visited<Zuvo::CH2_VersailleEntrance> visited("CH1-NobleQuarter");
    SetSceneInt(row.key, row.value);
    visited.Load();
    EXPECT_EQ(Zuvo::CH2_VersailleEntrance::WheelPosition(0), 0);
}

// The van open and its pass below the first: the first pass can be played.
void VanOffersItsFirstPass(const DamagedValue& row)
{
    Visited<Zuvo::CH1_CraftQuarterNew> visited("CH1-FairSquareNew", {{"CatcherClick", "CATHCER_HO", ""}});
    SetSceneBool(u"isTelegaOpen", true);
    SetGlobalInt(row.key, row.value);
    visited.Load();
    EXPECT_TRUE(visited.Enabled("CATHCER_HO"));
}

// Everything laid on the bench and the mask's state damaged: the mask is bare, its pieces lie ready
// to be carried onto it.
void MaskIsBareAgain(const DamagedValue& row)
{
    constexpr const char* kOnMask[] = {"CH1-CraftQuarter_glasses-on-carnival-mask_f",
                                       "CH1-CraftQuarter_frame-on-carnival-mask_f",
                                       "CH1-CraftQuarter_belt-on-carnival-mask_f"};
    constexpr const char* kLoose[] = {"CH1-CraftQuarter_glasses-patch_f", "CH1-CraftQuarter_glasses-frame-patch_f",
                                      "CH1-CraftQuarter_belt-patch_f"};
    std::vector<scenetest::LocationElement> elements;
    for (int piece = 0; piece < 3; ++piece) {
        elements.push_back({"Picture", kOnMask[piece], ""});
        elements.push_back({"Picture", kLoose[piece], ""});
    }
    Visited<Zuvo::CH1_CraftQuarterNew> visited("CH1-FairSquareNew", elements);
    for (const char16_t* laid : {u"isMaskPlaced", u"isLensPlaced", u"isFramePlaced", u"isLeatherPlaced"})
        SetSceneBool(laid, true);
    SetSceneInt(row.key, row.value);
    visited.Load();
    for (int piece = 0; piece < 3; ++piece) {
        EXPECT_FALSE(visited.Shown(kOnMask[piece])) << kOnMask[piece];
        EXPECT_TRUE(visited.Shown(kLoose[piece])) << kLoose[piece];
    }
}

void StallOffersItsFirstPass(const DamagedValue& row)
{
    Visited<Zuvo::CH1_BeggarQuarter> visited("CH1-FairSquareNew", {{"CatcherClick", "CATHCER_HO", ""}});
    SetGlobalInt(row.key, row.value);
    visited.Load();
    EXPECT_TRUE(visited.Enabled("CATHCER_HO"));
}

// The sheets that are not 15, 20 and 25 lie in their first order, and a turn brings one on top.
void LeafletLiesInItsFirstOrder(const DamagedValue& row)
{
    using House = Zuvo::CH1_ValerieHouse_New;
    Visited<House> visited("CH1-StreetNew");
    for (const char16_t* key : {u"pageLetter_lay0", u"pageLetter_lay1", u"pageLetter_lay2"})
        SetSceneInt(key, row.value);
    House& house = visited.Load();
    EXPECT_EQ(House::SheetDepths(), (std::array<int, 3>{15, 20, 25}));
    house.TurnLeafletSheet(2, 0);
    EXPECT_EQ(House::SheetDepths(), (std::array<int, 3>{20, 25, 15}));
}

const DamagedValue kRows[] = {
    {"SafeLatchesPastTheLast", Hall::kSceneKey, u"IsFirstLock", 7, "no latch open: the dial opens the first",
     SafeDialStartsFromTheFirstLatch},
    {"SafeAllLatchesButShut", Hall::kSceneKey, u"IsFirstLock", 3,
     "all latches with the safe shut: the dial opens the first", SafeDialStartsFromTheFirstLatch},
    {"SafeLatchesNegative", Hall::kSceneKey, u"IsFirstLock", -2, "no latch open: the dial opens the first",
     SafeDialStartsFromTheFirstLatch},
    {"CompassBetweenSteps", Camp::kSceneKey, u"ARROW_ROTATE_ANGLE", 13,
     "the arrow starts from north: the straps still open", CompassStartsFromNorth},
    {"CompassPastAFullTurn", Camp::kSceneKey, u"ARROW_ROTATE_ANGLE", 390,
     "the arrow starts from north: the straps still open", CompassStartsFromNorth},
    {"CompassNegative", Camp::kSceneKey, u"ARROW_ROTATE_ANGLE", -30,
     "the arrow starts from north: the straps still open", CompassStartsFromNorth},
    {"BambooCountedUsedOnTheRaft", Zuvo::CH3_Island::kSceneKey, u"isBambooStickInventory", 5,
     "recounted from the two places: the stick comes back for the stretcher", RaftGivesTheStickBack},
    {"BambooCountedUnusedOnTheRaft", Zuvo::CH3_Island::kSceneKey, u"isBambooStickInventory", -4,
     "recounted from the two places: the second use takes the stick", RaftUsesTheStickUp},
    {"BambooCountedUsedOnTheStretcher", Zuvo::CH3_GirlsHouse::kSceneKey, u"isBambooStickInventory", 5,
     "recounted from the two places: the stick comes back for the raft", StretcherGivesTheStickBack},
    {"ScalpelCountedUsed", Zuvo::CE_DeckShip::kSceneKey, u"isUseCountKnife", 5,
     "recounted from the two cuts: the scalpel comes back for the tarpaulin", FirstCutKeepsTheScalpel},
    {"RuneStonesInOneSlot", Abbey::kSceneKey, u"Obj-%d", 2, "the stones start again from the first shuffle",
     RuneDoorLaidOutAsFirst},
    {"RuneStoneFarOffItsSlot", Abbey::kSceneKey, u"ObjPosX-%d", 5000, "the stone stands in its slot's place again",
     RuneDoorLaidOutAsFirst},
    {"RuneStoneJustOffItsSlot", Abbey::kSceneKey, u"ObjPosX-%d", 250,
     "not damaged: a place a swap left short of its slot's is kept", RuneDoorKeepsAPlaceNearItsSlot},
    {"NewspaperPageBelowTheFirst", Zuvo::CE_EntranceLondon::kSceneKey, u"currentPage", -3,
     "the first page is in front", NewspaperShowsItsFirstPage},
    {"NewspaperPageAtTheLargestNumber", Zuvo::CE_EntranceLondon::kSceneKey, u"currentPage", 2147483647,
     "the first page is in front, and the next turn cannot overflow", NewspaperShowsItsFirstPage},
    {"LockWheelPastItsSymbols", Zuvo::CH2_VersailleEntrance::kSceneKey, u"LockCode_Angle_0", 7,
     "the wheel stands at its start", LockWheelStandsAtItsStart},
    {"VanPassBelowTheFirst", Zuvo::CH1_CraftQuarterNew::kSceneKey, u"CH1_CraftQuarter_NewHO_Iteration", -2,
     "the first pass can be played", VanOffersItsFirstPass},
    {"MaskStateNoBenchWrites", Zuvo::CH1_CraftQuarterNew::kSceneKey, u"maskState", 9,
     "the mask is bare again: its pieces can be carried onto it", MaskIsBareAgain},
    {"StallPassBelowTheFirst", Zuvo::CH1_BeggarQuarter::kSceneKey, u"CH1_BeggarQuarterHO_Iteration", 0,
     "the first pass can be played", StallOffersItsFirstPass},
    {"LeafletSheetsAllOnTop", Zuvo::CH1_ValerieHouse_New::kSceneKey, u"pageLetter_lay0..2", 15,
     "the sheets lie in their first order and turn again", LeafletLiesInItsFirstOrder},
};

DAMAGED_VALUE_TABLE(DamagedLocationSaveTest, TheStoryCanGoOn, kRows);

} // namespace

} // namespace damaged_save_test
