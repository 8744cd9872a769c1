// Locations loaded from a damaged save: each row stores one value that play never writes (a count, a
// bearing, a pass, a stone's slot or place) and plays the location over it. A valid save is kept as it
// is; such a value is clamped, recounted from what the profile keeps reliably, or its puzzle starts
// afresh, so that the story can still go on.

#include "locations/bonus/CE_Abbey.h"
#include "locations/bonus/CE_AbbeyRuneStone.h"
#include "locations/bonus/CE_AbbeyStreet.h"
#include "locations/bonus/CE_DeckShip.h"
#include "locations/bonus/CE_EntranceLondon.h"
#include "locations/bonus/CE_Memorial.h"
#include "locations/chapter1/CH1_BeggarQuarter.h"
#include "locations/chapter1/CH1_CaptainRoom.h"
#include "locations/chapter1/CH1_CargoHold.h"
#include "locations/chapter1/CH1_CraftQuarterNew.h"
#include "locations/chapter1/CH1_FairSquareNew.h"
#include "locations/chapter1/CH1_NobleQuarter.h"
#include "locations/chapter1/CH1_Street_New.h"
#include "locations/chapter1/CH1_ValerieHouse_New.h"
#include "locations/chapter1/CH1_ValerieRoomNew.h"
#include "locations/chapter1/Chapter1_JacomoWorkshop.h"
#include "locations/chapter2/CH2_CeremonyHall.h"
#include "locations/chapter2/CH2_Library.h"
#include "locations/chapter2/CH2_PalaceHall.h"
#include "locations/chapter2/CH2_TolvarenWorkshop.h"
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
    // Builds the row fixture under Location's own scene key and hands back to it as given; some
    // rows pass an empty back. The elements, empty by default, are the scene's own elements to
    // write.
    Visited(const char* back, const std::vector<scenetest::LocationElement>& elements = {})
        : testsupport::RowFixture<Fixture>(Location::kSceneKey, back)
    {
        // The location is written while the fixture is built, before a row stores any key or calls
        // Load, so each row below can store its damaged value on the visited object and then load
        // over it.
        this->WriteLocation(elements);
    }
    using Fixture::Enabled;
    using Fixture::ExpectLoaded;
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
    // The hall is visited with the safe shut, since no key but the latch count is stored.
    Visited<Hall> visited("CH2-VersailleEntrance");
    // The damaged latch count goes in before Load, so the hall reads it while loading; the rows
    // store 7, 3 and -2.
    SetSceneInt(row.key, row.value);
    // The dial is let go at 324, which the comment above takes as the first latch's number.
    visited.Load().ReleaseDial(324.0f);
    // Read back with -1 as the default, so a missing key cannot pass; from each of the three rows
    // the count must come out as 1, the first latch open.
    EXPECT_EQ(GetSceneInt(row.key, -1), 1);
}

// ---- The living quarter's compass ----

using Camp = Zuvo::CH3_LivingQuarter;

// The arrow starts from north in the opened bag, and five steps still open the first strap.
void CompassStartsFromNorth(const DamagedValue& row)
{
    // The camp is visited from the grass with the bag's close-up written next, bare of elements,
    // so Open below has a close-up to show.
    Visited<Camp> visited("CH3-Grass");
    visited.WriteCloseUp(Camp::kBagCloseUp, {});
    // The compass is stored as used, so the row plays the arrow in the state where the bag's arrow
    // is in play.
    SetSceneBool(u"USE_COMPAS", true);
    // The damaged bearing: 13 lies between two steps, 390 past a full turn, and -30 below north.
    SetSceneInt(row.key, row.value);
    Camp& camp = visited.Load();
    // The close-up is opened in the fixture, then OnCloseUpOpened is called on the camp directly,
    // before the bearing is read.
    visited.Open(Camp::kBagCloseUp);
    camp.OnCloseUpOpened(Camp::kBagCloseUp);
    // Whatever the row stored, the arrow must read 0, north.
    EXPECT_EQ(camp.GetArrowListener().GetBearing(), 0);
    // Five presses on the compass; from north these must reach the bearing that opens the right
    // lower strap, so a bearing left off north would miss it.
    for (int step = 0; step < 5; ++step)
        camp.GetArrowListener().OnMouseDown(camp.GetCompass(), 0, 0, 0, 1);
    // The release ends the turn; the strap flag is read only after it.
    camp.GetArrowListener().OnMouseUp(camp.GetCompass(), 0, 0, 0, 1);
    // Read with false as the default, so only a stored true passes.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"is_RightDownBeltOpen", false));
}

// ---- The bamboo stick, on the island's raft and the girls' house stretcher ----

constexpr char16_t kBambooStick[] = u"CH3-BAMBOO-STICK";

// Its first use, whatever the counter says, gives the stick back.
void RaftGivesTheStickBack(const DamagedValue& row)
{
    // The island is visited from the lake, and nothing records a use at the girls' house, so the
    // raft's use is the first.
    Visited<Zuvo::CH3_Island> visited("CH3-Lake");
    // The bamboo counter is a global int, shared with the girls' house; the row stores 5, more
    // uses than the two places can make.
    SetGlobalInt(row.key, row.value);
    Zuvo::CH3_Island& island = visited.Load();
    // The stick is put in hand before the catcher is clicked, as in play.
    visited.HoldItem(kBambooStick);
    // The raft's catcher is clicked with the stick held.
    island.OnCatcherAction("CATCHER_CLICK_SET_BAMBOO", true);
    // The stick is handed back once, kept for the stretcher.
    EXPECT_EQ(visited.Received(kBambooStick), 1);
    // The counter is recounted to one use, not raised from 5 to 6.
    EXPECT_EQ(Zuvo::GetGlobalInt(row.key, -1), 1);
}

// Its second use, after the stretcher's, uses it up whatever the counter says.
void RaftUsesTheStickUp(const DamagedValue& row)
{
    // The same raft visit, now after the stretcher has used the stick.
    Visited<Zuvo::CH3_Island> visited("CH3-Lake");
    // The girls' house flag records the stretcher's use, so the raft's use is the second of two.
    SetGlobalBool(u"CH3-GirlsHouse_isUseHamboo", true);
    // The row stores -4, fewer uses than none.
    SetGlobalInt(row.key, row.value);
    Zuvo::CH3_Island& island = visited.Load();
    visited.HoldItem(kBambooStick);
    island.OnCatcherAction("CATCHER_CLICK_SET_BAMBOO", true);
    // The second use keeps the stick: nothing is handed back.
    EXPECT_EQ(visited.Received(kBambooStick), 0);
}

// The stretcher's use, with the counter damaged to 5: the first of the two uses still hands the
// stick back for the raft.
void StretcherGivesTheStickBack(const DamagedValue& row)
{
    using House = Zuvo::CH3_GirlsHouse;
    // The stretcher close-up's name, written with one catcher, CATHCER_BAMBOO, clicked below.
    constexpr char kStretcher[] = "CH3-GirlsHouse-StretcherCU";
    // The girls' house is visited with an empty back.
    Visited<House> visited("");
    visited.WriteCloseUp(kStretcher, {{"CatcherClick", "CATHCER_BAMBOO", ""}});
    // The first visit's cut-scenes seen, which would hold the strip.
    SetSceneBool(u"isPlayStartCut", true);
    // The talk cut-scene seen too, beside the start cut-scene above.
    SetSceneBool(u"isPlayTalkCut", true);
    // Stored after the cut-scene flags, just before Load reads it.
    SetGlobalInt(row.key, row.value);
    House& house = visited.Load();
    visited.HoldItem(kBambooStick);
    // The stretcher is opened with the stick held, then its catcher is acted on.
    visited.Open(kStretcher);
    house.OnCloseUpCatcherAction("CATHCER_BAMBOO", true);
    // One stick handed back, whatever the counter held.
    EXPECT_EQ(visited.Received(kBambooStick), 1);
}

// ---- The scalpel on the ship's deck ----

// The first of its two cuts keeps the scalpel whatever the counter says.
void FirstCutKeepsTheScalpel(const DamagedValue& row)
{
    // Both animations are written with animName toolstep; BANAN_VAO is the one finished below, as
    // the first cut's.
    Visited<Zuvo::CE_DeckShip> visited("CE-Pier", {{"VertexAnimObj", "BANAN_VAO", " animName=\"toolstep\""},
                                                   {"VertexAnimObj", "CORD_VAO", " animName=\"toolstep\""}});
    // The harpoon is stored as shot for the bananas, which the first cut comes after.
    SetGlobalInt(u"isHarpoonShotForBananas", 1);
    // The knife counter, a global int, damaged to 5.
    SetGlobalInt(row.key, row.value);
    Zuvo::CE_DeckShip& deck = visited.Load();
    // The scalpel is held before the cut's animation ends.
    visited.HoldItem(u"CE-SCALPEL");
    // The first cut is played by finishing its animation on the deck, found there by name.
    deck.OnVaoFinished(deck.FindVertexAnimObj("BANAN_VAO"));
    // The scalpel comes back once, for the second cut on the tarpaulin.
    EXPECT_EQ(visited.Received(u"CE-SCALPEL"), 1);
    // The count is recounted to one cut, not raised from the damaged 5.
    EXPECT_EQ(Zuvo::GetGlobalInt(row.key, -1), 1);
}

// ---- The rune stones of the abbey's door ----

using Abbey = Zuvo::CE_Abbey;

// The abbey's door as the scene holds it: a catcher opening the tomb door's close-up and five
// symbol pictures. TombDoorWaitsForItsPlate adds a teleport to a copy of it.
std::vector<scenetest::LocationElement> AbbeyDoor()
{
    // Kept static so the pointer c_str() hands to the element stays valid after the function
    // returns and on every later call.
    static const std::string door = scenetest::CloseUpOpener(Abbey::kTombDoorCloseUp);
    return {{"CatcherCloseUp", "CATCHER_CU_DOORTONEWTONSTOMB", door.c_str()},
            {"Picture", "CE-AbbeyDoor_symbol1_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol2_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol3_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol4_a", ""},
            {"Picture", "CE-AbbeyDoor_symbol5_a", ""}};
}

// The stones as the close-up shows them, read in GetRunes order: each stone's slot, and its place.
struct RuneLayout {
    // The slot of each stone, in the order GetRunes gives them.
    std::vector<int> slots;
    // The place of each stone, in the same order as slots.
    std::vector<Zuvo::FPoint> places;
    // Slots must match exactly; places may differ by less than one unit on each axis, so an x of
    // 239.6 still equals 240.
    bool operator==(const RuneLayout& other) const
    {
        // Sizes are checked before the loop, so it never reads past the shorter list.
        if (slots != other.slots || places.size() != other.places.size())
            return false;
        // Each place is compared with its own stone's place in the other layout.
        for (size_t rune = 0; rune < places.size(); ++rune)
            if (std::abs(places[rune].x - other.places[rune].x) >= 1.0f ||
                std::abs(places[rune].y - other.places[rune].y) >= 1.0f)
                return false;
        // Every slot matched and every stone lies within a unit of the other's place.
        return true;
    }
};

// Opens the tomb door's close-up and reads back how the location laid the stones out.
RuneLayout OpenRuneDoor(Visited<Abbey>& visited)
{
    // The close-up is opened first, so its stones are laid out before they are read.
    visited.Open(Abbey::kTombDoorCloseUp);
    // Filled stone by stone, so slots[i] and places[i] describe the same stone.
    RuneLayout layout;
    // Each stone in the order GetRunes gives them.
    for (const Abbey::GameObj* rune : visited.location->GetRunes()) {
        layout.slots.push_back(rune->GetSlot());
        layout.places.push_back(rune->GetPlace());
    }
    // Returned by value; the caller keeps it beyond the next load.
    return layout;
}

// The door opened once, its first shuffle saved; then one value of the first stone damaged, and the
// door opened again.
RuneLayout ReopenRuneDoor(const DamagedValue& row, RuneLayout& first)
{
    // The abbey visited from its street, with the door as the scene holds it.
    Visited<Abbey> visited("CE-AbbeyStreet", AbbeyDoor());
    // The close-up holds the five stone pictures the door lays out.
    visited.WriteCloseUp(Abbey::kTombDoorCloseUp, {{"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone1_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone2_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone3_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone4_f", ""},
                                                   {"Picture", "CE-Abbey-DoorToNewtonsTombCU_stone5_f", ""}});
    // The first load lays the stones out afresh and saves that shuffle.
    visited.Load();
    // The first shuffle, kept for the caller to compare with.
    first = OpenRuneDoor(visited);
    // The row's key is a format with a stone number in it: with 0, "Obj-%d" becomes "Obj-0", so
    // only the first stone's slot or place is damaged.
    SetSceneInt(StrFormatW(row.key, 0), row.value);
    // The same visited object loads again, now over the saved shuffle with one value damaged.
    visited.Load();
    // The layout after the damaged load, for the row to compare with the first.
    return OpenRuneDoor(visited);
}

// Stones that cannot each stand in a slot of their own start again from the first shuffle; a stone
// saved far off its slot stands in its slot's place again.
void RuneDoorLaidOutAsFirst(const DamagedValue& row)
{
    // Filled by ReopenRuneDoor with the layout of the first load.
    RuneLayout first;
    // The row stores either slot 2 for the first stone, a slot another stone already holds, or an
    // x of 5000 for it, far off any slot.
    const RuneLayout again = ReopenRuneDoor(row, first);
    // Both cases must give back the whole first layout, slots and places within a unit.
    EXPECT_EQ(again, first);
}

// A place saved a little off its slot's, within the stone's reach, is kept as saved: the first stone lies
// in the fifth slot, at 240.
void RuneDoorKeepsAPlaceNearItsSlot(const DamagedValue& row)
{
    // Filled with the layout of the first load.
    RuneLayout first;
    // The row stores an x of 250, ten off the slot's 240.
    const RuneLayout again = ReopenRuneDoor(row, first);
    // No slot moves.
    EXPECT_EQ(again.slots, first.slots);
    // The stone's x is kept at the row's 250, not moved back to 240.
    EXPECT_FLOAT_EQ(again.places[0].x, static_cast<float>(row.value));
}

// ---- Pages, wheels, passes and sheets ----

void NewspaperShowsItsFirstPage(const DamagedValue& row)
{
    // London's entrance visited with an empty back.
    Visited<Zuvo::CE_EntranceLondon> visited("");
    // The page is stored as -3 or as 2147483647, the largest int.
    SetSceneInt(row.key, row.value);
    // The page is read while loading.
    visited.Load();
    // Both rows must put page 1 in front; FrontPage is read on the class, not on the visited
    // object.
    EXPECT_EQ(Zuvo::CE_EntranceLondon::FrontPage(), 1);
}

void LockWheelStandsAtItsStart(const DamagedValue& row)
{
    // Versailles' entrance visited from the noble quarter.
    Visited<Zuvo::CH2_VersailleEntrance> visited("CH1-NobleQuarter");
    // The first wheel's angle is stored as 7.
    SetSceneInt(row.key, row.value);
    visited.Load();
    // WheelPosition(0) reads the first wheel, which must stand at 0.
    EXPECT_EQ(Zuvo::CH2_VersailleEntrance::WheelPosition(0), 0);
}

// The van open and its pass below the first: the first pass can be played.
void VanOffersItsFirstPass(const DamagedValue& row)
{
    // The craft quarter with its pass catcher, checked below.
    Visited<Zuvo::CH1_CraftQuarterNew> visited("CH1-FairSquareNew", {{"CatcherClick", "CATHCER_HO", ""}});
    // The van is stored as open, so only the pass number is damaged.
    SetSceneBool(u"isTelegaOpen", true);
    // The pass count is a global int, stored as -2.
    SetGlobalInt(row.key, row.value);
    visited.Load();
    // The catcher for the pass must take clicks.
    EXPECT_TRUE(visited.Enabled("CATHCER_HO"));
}

// Everything laid on the bench and the mask's state damaged: the mask is bare, its pieces lie ready
// to be carried onto it.
void MaskIsBareAgain(const DamagedValue& row)
{
    // The three pieces as they show laid on the mask, in the same order as the loose pieces below.
    constexpr const char* kOnMask[] = {"CH1-CraftQuarter_glasses-on-carnival-mask_f",
                                       "CH1-CraftQuarter_frame-on-carnival-mask_f",
                                       "CH1-CraftQuarter_belt-on-carnival-mask_f"};
    // The same three pieces lying loose: index i here matches index i above.
    constexpr const char* kLoose[] = {"CH1-CraftQuarter_glasses-patch_f", "CH1-CraftQuarter_glasses-frame-patch_f",
                                      "CH1-CraftQuarter_belt-patch_f"};
    std::vector<scenetest::LocationElement> elements;
    // Each piece's two pictures are written to the scene, so both can be checked after loading.
    for (int piece = 0; piece < 3; ++piece) {
        elements.push_back({"Picture", kOnMask[piece], ""});
        elements.push_back({"Picture", kLoose[piece], ""});
    }
    // The craft quarter with the six pictures.
    Visited<Zuvo::CH1_CraftQuarterNew> visited("CH1-FairSquareNew", elements);
    // Mask, lens, frame and leather all stored as laid on the bench.
    for (const char16_t* laid : {u"isMaskPlaced", u"isLensPlaced", u"isFramePlaced", u"isLeatherPlaced"})
        SetSceneBool(laid, true);
    // The mask's state is stored as 9, which the bench never writes.
    SetSceneInt(row.key, row.value);
    visited.Load();
    // Each piece is checked in both of its pictures.
    for (int piece = 0; piece < 3; ++piece) {
        // The name is streamed into the message, so a failure says which picture was wrong.
        EXPECT_FALSE(visited.Shown(kOnMask[piece])) << kOnMask[piece];
        EXPECT_TRUE(visited.Shown(kLoose[piece])) << kLoose[piece];
    }
}

// The beggar quarter's stall with its pass catcher.
void StallOffersItsFirstPass(const DamagedValue& row)
{
    Visited<Zuvo::CH1_BeggarQuarter> visited("CH1-FairSquareNew", {{"CatcherClick", "CATHCER_HO", ""}});
    // The pass count is a global int, stored as 0.
    SetGlobalInt(row.key, row.value);
    visited.Load();
    // The catcher for the pass must take clicks.
    EXPECT_TRUE(visited.Enabled("CATHCER_HO"));
}

// The sheets that are not 15, 20 and 25 lie in their first order, and a turn brings one on top.
void LeafletLiesInItsFirstOrder(const DamagedValue& row)
{
    using House = Zuvo::CH1_ValerieHouse_New;
    // Valerie's house, visited from the street.
    Visited<House> visited("CH1-StreetNew");
    // All three sheets stored with the same depth, 15, as though each lay on top.
    for (const char16_t* key : {u"pageLetter_lay0", u"pageLetter_lay1", u"pageLetter_lay2"})
        SetSceneInt(key, row.value);
    House& house = visited.Load();
    // After loading the sheets lie at 15, 20 and 25 again.
    EXPECT_EQ(House::SheetDepths(), (std::array<int, 3>{15, 20, 25}));
    // One turn of the leaflet, through TurnLeafletSheet(2, 0).
    house.TurnLeafletSheet(2, 0);
    // The depths move on by one: the first sheet goes from 15 to 20, the second from 20 to 25, and
    // the third from 25 to 15.
    EXPECT_EQ(House::SheetDepths(), (std::array<int, 3>{20, 25, 15}));
}

// ---- A step of a puzzle or of the story, stored as none play writes ----

// What a location shows over such a step: the same as a new game does, in the scene and in the close-up
// that the step drives.
struct FreshLook {
    // The back handed to Visited.
    const char* back;
    // The scene's elements, written when the location is built.
    std::vector<scenetest::LocationElement> scene;
    const char* closeUp; // null: the step shows in the scene alone
    // The close-up's elements, written only when closeUp is set.
    std::vector<scenetest::LocationElement> inCloseUp;
    scenetest::LocationKeys keys; // stored beside the step: what the story has come to
    // Each row fills this as four lists; read with its comment, the first lists catchers that take
    // clicks, the second those that do not, the third pictures shown, and the fourth pictures
    // hidden.
    scenetest::LocationExpected expected;
    // The same four lists, checked in the close-up; left empty where closeUp is null.
    scenetest::LocationExpected expectedInCloseUp;
};

// The keys stored without clearing the profile that the row's location was built over.
void StoreKeys(const scenetest::LocationKeys& keys)
{
    // Scene ints keep each value given.
    for (const auto& [key, value] : keys.sceneInts)
        SetSceneInt(key, value);
    // Every scene bool listed is stored as true; none is stored as false.
    for (const char16_t* key : keys.sceneBools)
        SetSceneBool(key, true);
    // Global bools likewise, each as true.
    for (const char16_t* key : keys.globalBools)
        SetGlobalBool(key, true);
}

// Visits Location with the step damaged over the row's keys, then checks that it loads as a new
// game would.
template <class Location>
void ExpectFreshLook(const DamagedValue& row, const FreshLook& look)
{
    // The location is written first, with the scene's elements.
    Visited<Location> visited(look.back, look.scene);
    // The close-up is written only when the row names one.
    if (look.closeUp)
        visited.WriteCloseUp(look.closeUp, look.inCloseUp);
    // The keys go in before the damaged step, so a key sharing its name could not overwrite the
    // row's value.
    StoreKeys(look.keys);
    // The step is stored last, just before the load.
    SetSceneInt(row.key, row.value);
    // ExpectLoaded loads, then checks the scene and, when closeUp is set, that close-up too.
    visited.ExpectLoaded(look.expected, look.closeUp, look.expectedInCloseUp);
}

using Memorial = Zuvo::CE_Memorial;

// Each statue waits for its item; the reward it gives afterwards cannot be taken.
void VanDyckWaitsForHisBrush(const DamagedValue& row)
{
    // Van Dyck: the brush is hidden in the scene; in the close-up the statue takes clicks, the
    // item cannot be taken, and the brush is hidden.
    ExpectFreshLook<Memorial>(row, {"CE-AbbeyStreet",
                                    {{"Picture", "CE-Memorial_brush_f", ""}},
                                    Memorial::kVanDyckCloseUp,
                                    {{"CatcherClick", "CATHCER_VANDYCK_CLICK", ""},
                                     {"CatcherClick", "CATHCER_VANDYCK_TAKEITEM", ""},
                                     {"Picture", "CE-Memorial-VanDyckCU_brush_f", ""}},
                                    {},
                                    {{}, {}, {}, {"CE-Memorial_brush_f"}},
                                    {{"CATHCER_VANDYCK_CLICK"},
                                     {"CATHCER_VANDYCK_TAKEITEM"},
                                     {},
                                     {"CE-Memorial-VanDyckCU_brush_f"}}});
}

// Galileo's state, stored as -1, must load as before his globe.
void GalileoWaitsForHisGlobe(const DamagedValue& row)
{
    // The globe's patch shows in the scene; in the close-up only the statue's click takes clicks.
    ExpectFreshLook<Memorial>(
        row, {"CE-AbbeyStreet",
              {{"Picture", "CE-Memorial_globe-patch_f", ""}},
              Memorial::kGalileoCloseUp,
              {{"CatcherClick", "CATHCER_GALILEO_CLICK", ""}, {"CatcherClick", "CATHCER_GALILEO_TAKE", ""}},
              {},
              {{}, {}, {"CE-Memorial_globe-patch_f"}, {}},
              {{"CATHCER_GALILEO_CLICK"}, {"CATHCER_GALILEO_TAKE"}, {}, {}}});
}

// The net's state, stored as 3, must load as the net still whole.
void NetIsWhole(const DamagedValue& row)
{
    // No scene elements; in the close-up the net takes clicks, its reward cannot be taken, and the
    // broken net is hidden.
    ExpectFreshLook<Memorial>(row, {"CE-AbbeyStreet",
                                    {},
                                    Memorial::kNetCloseUp,
                                    {{"CatcherClick", "CATHCER_NET_CLICK", ""},
                                     {"CatcherClick", "CATHCER_NET_TAKE", ""},
                                     {"Picture", "CE-Memorial-NetCU_broken-net_f", ""}},
                                    {},
                                    {},
                                    {{"CATHCER_NET_CLICK"},
                                     {"CATHCER_NET_TAKE"},
                                     {},
                                     {"CE-Memorial-NetCU_broken-net_f"}}});
}

// Newton's state, stored as 2, must load as before his apple.
void NewtonWaitsForHisApple(const DamagedValue& row)
{
    // The apple's patch shows in the scene; in the close-up the apple is hidden.
    ExpectFreshLook<Memorial>(
        row, {"CE-AbbeyStreet",
              {{"Picture", "CE-Memorial_apple-patch_f", ""}},
              Memorial::kNewtonCloseUp,
              {{"CatcherClick", "CATHCER_NEWTON_CLICK", ""}, {"Picture", "CE-Memorial-NewtonCU_apple_f", ""}},
              {},
              {{}, {}, {"CE-Memorial_apple-patch_f"}, {}},
              {{"CATHCER_NEWTON_CLICK"}, {}, {}, {"CE-Memorial-NewtonCU_apple_f"}}});
}

// Shakespeare's close-up is checked from the scene alone: its opener takes clicks and the raven's
// catcher does not.
void ShakespeareWaitsForHisBook(const DamagedValue& row)
{
    // Kept static so the pointer passed as the opener stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Memorial::kShakespeareCloseUp);
    ExpectFreshLook<Memorial>(row, {"CE-AbbeyStreet",
                                    {{"CatcherCloseUp", "CATCHER_CU_SHAKESPEARE", opener.c_str()},
                                     {"CatcherClick", "CATHCER_RAVEN", ""}},
                                    nullptr,
                                    {},
                                    {},
                                    {{"CATCHER_CU_SHAKESPEARE"}, {"CATHCER_RAVEN"}, {}, {}},
                                    {}});
}

// The towers go into the model before its opener can be taken.
void ModelWaitsForItsTowers(const DamagedValue& row)
{
    using Library = Zuvo::CH2_Library;
    // The model's close-up: its click takes clicks, and its item cannot be taken before the towers
    // go in.
    ExpectFreshLook<Library>(row, {"CH2-PalaceHall",
                                   {},
                                   Library::kModelCloseUp,
                                   {{"CatcherClick", "CATHCER_VERSAILLESMODEL_CU_CLICK", ""},
                                    {"CatcherClick", "CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE", ""}},
                                   {},
                                   {},
                                   {{"CATHCER_VERSAILLESMODEL_CU_CLICK"},
                                    {"CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE"},
                                    {},
                                    {}}});
}

// The case opens before its notes can be read.
void CaseIsShut(const DamagedValue& row)
{
    using Library = Zuvo::CH2_Library;
    // The case's click takes clicks; the catcher for its notes does not.
    ExpectFreshLook<Library>(row, {"CH2-PalaceHall",
                                   {},
                                   Library::kCaseCloseUp,
                                   {{"CatcherClick", "CATHCER_PARISHISTORY_CLICK", ""},
                                    {"CatcherClick", "CATCHER_CU_PARISHISTORY_CU_NOTES", ""}},
                                   {},
                                   {},
                                   {{"CATHCER_PARISHISTORY_CLICK"}, {"CATCHER_CU_PARISHISTORY_CU_NOTES"}, {}, {}}});
}

// The smell taken, the knight's helm is shut: it opens before his pipe can be taken.
void KnightsHelmIsShut(const DamagedValue& row)
{
    using Hall = Zuvo::CH2_CeremonyHall;
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Hall::kKnightCloseUp);
    // The smell stored as taken beside the damaged step; the knight's opener takes clicks, and in
    // the close-up his pipe cannot be taken.
    ExpectFreshLook<Hall>(row, {"CH2-PalaceHall",
                                {{"CatcherCloseUp", "CATCHER_CU_KNIGHT", opener.c_str()}},
                                Hall::kKnightCloseUp,
                                {{"CatcherClick", "CATHCER_KNIGHT_CLICK", ""},
                                 {"CatcherClick", "CATHCER_SMOLDERINGPIPE_TAKE", ""}},
                                {{}, {u"isSmellTaken"}, {}, {}},
                                {{"CATCHER_CU_KNIGHT"}, {}, {}, {}},
                                {{"CATHCER_KNIGHT_CLICK"}, {"CATHCER_SMOLDERINGPIPE_TAKE"}, {}, {}}});
}

// The alcove is dark: no candelabrum stands in it to be clicked before the oiler is taken.
void AlcoveIsDark(const DamagedValue& row)
{
    using Hall = Zuvo::CH2_CeremonyHall;
    // The candelabrum's click does not take clicks and its picture is hidden in the close-up.
    ExpectFreshLook<Hall>(row, {"CH2-PalaceHall",
                                {},
                                Hall::kCandelabrumCloseUp,
                                {{"CatcherClick", "CATHCER_CANDELABRUM_CLICK", ""},
                                 {"Picture", "CH2-CeremonyHall-CandelabrumCU_candelabrum_f", ""}},
                                {},
                                {},
                                {{},
                                 {"CATHCER_CANDELABRUM_CLICK"},
                                 {},
                                 {"CH2-CeremonyHall-CandelabrumCU_candelabrum_f"}}});
}

// The captain's zones, in the order written to the cabin; only the first must take clicks.
constexpr const char* kCaptainZones[] = {"CATHCER_CLICK_CAP_1", "CATHCER_CLICK_CAP_TAKE_LETTER",
                                         "CATHCER_CLICK_CAP_NEAD_ANS_LETTER", "CATHCER_CLICK_IS_DEAD"};

// The captain met for the first time: his first zone takes clicks, not the answered one's.
void CaptainIsMetForTheFirstTime(const DamagedValue& row)
{
    // Every zone is written as a catcher with no extra attributes.
    std::vector<scenetest::LocationElement> cabin;
    for (const char* zone : kCaptainZones)
        cabin.push_back({"CatcherClick", zone, ""});
    // The smell catcher is added last and checked among those that take no clicks.
    cabin.push_back({"CatcherClick", "CATHCER_CLICK_SMELL", ""});
    // No close-up is written: the captain is checked in the cabin alone.
    ExpectFreshLook<Zuvo::CH1_CaptainRoom>(
        row, {"CH1-Ship",
              cabin,
              nullptr,
              {},
              {},
              {{"CATHCER_CLICK_CAP_1"},
               {"CATHCER_CLICK_CAP_TAKE_LETTER", "CATHCER_CLICK_CAP_NEAD_ANS_LETTER", "CATHCER_CLICK_IS_DEAD",
                "CATHCER_CLICK_SMELL"},
               {},
               {}},
              {}});
}

// The barrel's things are still gathered: the patent cannot be worked on yet, and no ribbon is tied.
void BarrelIsGathering(const DamagedValue& row)
{
    using Hold = Zuvo::CH1_CargoHold;
    ExpectFreshLook<Hold>(row, {"CH1-Ship",
                                {},
                                Hold::kBarrelCloseUp,
                                {{"CatcherClick", "CATCHER_PATENT", ""},
                                 {"CatcherClick", "CATCHER_WAX", ""},
                                 {"Picture", "CH1-CargoHold-BarrelCU_ribbon_f", ""}},
                                {},
                                {},
                                {{}, {"CATCHER_PATENT", "CATCHER_WAX"}, {}, {"CH1-CargoHold-BarrelCU_ribbon_f"}}});
}

// The item, carried into the close-up over the damaged step and used on the catcher, goes in: the step
// it waits for is the new game's.
struct ItemUse {
    // The back handed to Visited.
    const char* back;
    // The close-up opened before the item is used.
    const char* closeUp;
    // The close-up's only catcher, acted on with the item held.
    const char* catcher;
    // The item held, which must not come back.
    const char16_t* item;
    int next; // the step the item leads to
    scenetest::LocationKeys keys = {}; // stored beside the step: the first visit's cut-scene seen
};

template <class Location>
void ExpectItemGoesIn(const DamagedValue& row, const ItemUse& use)
{
    // Copies of the row's fields, used through the steps below.
    const char* closeUp = use.closeUp;
    const char* catcher = use.catcher;
    const char16_t* item = use.item;
    // No scene elements: only the close-up is written.
    Visited<Location> visited(use.back);
    // The close-up holds only the catcher acted on.
    visited.WriteCloseUp(closeUp, {{"CatcherClick", catcher, ""}});
    // The keys go in before the damaged step, as in ExpectFreshLook.
    StoreKeys(use.keys);
    // The step is stored last, before the load reads it.
    SetSceneInt(row.key, row.value);
    Location& location = visited.Load();
    // The item is held before the close-up is opened and the catcher used.
    visited.HoldItem(item);
    visited.Open(closeUp);
    // The catcher is acted on in the location, as a use of the held item.
    location.OnCloseUpCatcherAction(catcher, true);
    // The item is not handed back: it went in.
    EXPECT_EQ(visited.Received(item), 0);
    // Read with -1 as the default; the step must be the one the item leads to.
    EXPECT_EQ(GetSceneInt(row.key, -1), use.next);
}

// The thing whose state the row damages is laid on the barrel.
void BarrelTakesItsThing(const DamagedValue& row)
{
    using Hold = Zuvo::CH1_CargoHold;
    // Copied into a string so the comparisons below test the characters, not the pointers.
    const std::u16string key = row.key;
    // waxState picks the wax and sealState the seal; any other key, here patentState, picks the
    // patent.
    const char16_t* item = key == u"waxState" ? u"CH1-SEALING-WAX" : key == u"sealState" ? u"CH1-SEAL" : u"CH1-PATENT";
    // Each of these items leads the barrel to step 1.
    ExpectItemGoesIn<Hold>(row, {"CH1-Ship", Hold::kBarrelCloseUp, "CATCHER_BARREL", item, 1});
}

// The monk lies wounded, the tourniquet not yet on him, and has no figurine to give.
void MonkIsWounded(const DamagedValue& row)
{
    using Abbey = Zuvo::CE_Abbey;
    ExpectFreshLook<Abbey>(row, {"CE-AbbeyStreet",
                                 {},
                                 Abbey::kMonkCloseUp,
                                 {{"CatcherClick", "CATHCER_MONK_CLICK", ""},
                                  {"CatcherClick", "CATHCER_MONK_TAKE_FIGURE", ""},
                                  {"Picture", "CE-Abbey-MonkCU_Tourniquet_f", ""}},
                                 {{}, {u"isMonkFirstTalk"}, {}, {}},
                                 {},
                                 {{"CATHCER_MONK_CLICK"},
                                  {"CATHCER_MONK_TAKE_FIGURE"},
                                  {},
                                  {"CE-Abbey-MonkCU_Tourniquet_f"}}});
}

// The horseshoe goes onto the statue's bare hoof.
void StatueTakesItsHorseshoe(const DamagedValue& row)
{
    using Quarter = Zuvo::CH1_NobleQuarter;
    // The horseshoe onto the statue, with the video stored as played beside the step.
    ExpectItemGoesIn<Quarter>(row, {"CH1-FairSquareNew", Quarter::kStatueCloseUp, "CATHCER_STATUE", u"CH1-HORSESHOE", 1,
                                    {{}, {u"IS_VIDEO_PLAYED"}, {}, {}}});
}

// The key goes into the roof door's lock.
void RoofDoorTakesItsKey(const DamagedValue& row)
{
    using Abbey = Zuvo::CE_Abbey;
    // The roof key into the roof door's lock, with no other keys stored.
    ExpectItemGoesIn<Abbey>(row, {"CE-AbbeyStreet", Abbey::kRoofDoorCloseUp, "CATHCER_DOORTOTHEROOF_CLICK",
                                  u"CE-ROOF-KEY", 1});
}

// The censer takes the myrrh first.
void CenserTakesItsMyrrh(const DamagedValue& row)
{
    using Street = Zuvo::CE_AbbeyStreet;
    // The myrrh into the censer, visited from the pier, with Gastone's movie stored as played.
    ExpectItemGoesIn<Street>(row, {"CE-Pier", Street::kCenserCloseUp, "CATHCER_CENSER_CLICK", u"CE-MYRRH", 1,
                                   {{}, {u"PlayGastoneMovie"}, {}, {}}});
}

// The flask goes into the empty hiding place.
void HidingPlaceTakesItsFlask(const DamagedValue& row)
{
    using Abbey = Zuvo::CE_Abbey;
    // The telescope's state stored as 1 beside the step, the stage at which the flask goes in.
    ExpectItemGoesIn<Abbey>(row, {"CE-AbbeyStreet", Abbey::kHidingPlaceCloseUp, "CATHCER_ALCHEMISTHIDINGPLACE_CLICK",
                                  u"CE-FLASK", 1, {{{u"telescopeState", 1}}, {}, {}, {}}});
}

// The hiding place is empty: the flask goes in first, the bulb above it not yet lit.
void HidingPlaceIsEmpty(const DamagedValue& row)
{
    using Abbey = Zuvo::CE_Abbey;
    // The bulb is shown in the scene; both the hiding place's click and its smell must take
    // clicks.
    ExpectFreshLook<Abbey>(row, {"CE-AbbeyStreet",
                                 {{"Picture", "CE-Abbey_bulb_f", ""}},
                                 Abbey::kHidingPlaceCloseUp,
                                 {{"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACE_CLICK", ""},
                                  {"CatcherClick", "CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE", ""}},
                                 {{{u"telescopeState", 1}}, {u"isMonkFirstTalk"}, {}, {}},
                                 {{}, {}, {"CE-Abbey_bulb_f"}, {}},
                                 {{"CATHCER_ALCHEMISTHIDINGPLACE_CLICK"},
                                  {"CATHCER_ALCHEMISTHIDINGPLACE_SMELL_TAKE"},
                                  {},
                                  {}}});
}

// The church accessories' box is shut: its opener goes in before the myrrh can be taken.
void AccessoriesBoxIsShut(const DamagedValue& row)
{
    using Abbey = Zuvo::CE_Abbey;
    // The box's click takes clicks, and the myrrh cannot be taken before the box opens.
    ExpectFreshLook<Abbey>(row, {"CE-AbbeyStreet",
                                 {},
                                 Abbey::kBoxCloseUp,
                                 {{"CatcherClick", "CATHCER_CHURCHACCESSORIES_CLICK", ""},
                                  {"CatcherClick", "CATHCER_CHURCHACCESSORIES_TAKE", ""}},
                                 {},
                                 {},
                                 {{"CATHCER_CHURCHACCESSORIES_CLICK"}, {"CATHCER_CHURCHACCESSORIES_TAKE"}, {}, {}}});
}

// The tomb's door waits for its plate: the door takes clicks, the way into the tomb is shut.
void TombDoorWaitsForItsPlate(const DamagedValue& row)
{
    using Abbey = Zuvo::CE_Abbey;
    // A copy of the door, so the teleport is added to this row alone.
    std::vector<scenetest::LocationElement> door = AbbeyDoor();
    // The way into the tomb, which must take no clicks.
    door.push_back({"CatcherTeleport", "CATHCER_TELEPORT_NEWTONSTOMB", " sceneId=\"CE-NewtonTomb\""});
    // The door's opener takes clicks in the scene, and its click in the close-up.
    ExpectFreshLook<Abbey>(row, {"CE-AbbeyStreet",
                                 door,
                                 Abbey::kTombDoorCloseUp,
                                 {{"CatcherClick", "CATHCER_DOORTONEWTONSTOMB_CLICK", ""}},
                                 {},
                                 {{"CATCHER_CU_DOORTONEWTONSTOMB"}, {"CATHCER_TELEPORT_NEWTONSTOMB"}, {}, {}},
                                 {{"CATHCER_DOORTONEWTONSTOMB_CLICK"}, {}, {}, {}}});
}

// The donation box is shut: it opens before its globe shows.
void DonationBoxIsShut(const DamagedValue& row)
{
    using Street = Zuvo::CE_AbbeyStreet;
    // The monk's figure shows in the scene; the donation box's click takes clicks in its close-up.
    ExpectFreshLook<Street>(row, {"CE-Pier",
                                  {{"Picture", "CE-AbbeyStreet_figure-monk_f", ""}},
                                  Street::kDonationBoxCloseUp,
                                  {{"CatcherClick", "CATHCER_DONATATIOBOX_CLICK", ""}},
                                  {},
                                  {{}, {}, {}, {"CE-AbbeyStreet_figure-monk_f"}},
                                  {{"CATHCER_DONATATIOBOX_CLICK"}, {}, {}, {}}});
}

// The patent's glass is shut: the jewels go into its frame.
void PatentGlassIsShut(const DamagedValue& row)
{
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Zuvo::CH1_ValerieRoomNew::kPatentCloseUp);
    // The patent's opener takes clicks, and its shut glass is shown.
    ExpectFreshLook<Zuvo::CH1_ValerieRoomNew>(row, {"CH1-ValerieHouseNew",
                                                    {{"CatcherCloseUp", "CATCHER_CU_PATENT", opener.c_str()},
                                                     {"Picture", "CH1-ValerieRoom_close-patent_f", ""}},
                                                    nullptr,
                                                    {},
                                                    {},
                                                    {{"CATCHER_CU_PATENT"}, {}, {"CH1-ValerieRoom_close-patent_f"}, {}},
                                                    {}});
}

// Valerie's table is shut.
void ValerieTableIsShut(const DamagedValue& row)
{
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Zuvo::CH1_ValerieHouse_New::kTableCloseUp);
    // The table's opener takes clicks, and its shut patch is shown.
    ExpectFreshLook<Zuvo::CH1_ValerieHouse_New>(
        row, {"CH1-StreetNew",
              {{"CatcherCloseUp", "CATCHER_CU_TABLE", opener.c_str()},
               {"Picture", "CH1-ValerieHouse_table-close-patch_f", ""}},
              nullptr,
              {},
              {},
              {{"CATCHER_CU_TABLE"}, {}, {"CH1-ValerieHouse_table-close-patch_f"}, {}},
              {}});
}

// The vine still hangs over the blazon, to be cut.
void VineIsIntact(const DamagedValue& row)
{
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Zuvo::CH1_Street_New::kGrapesCloseUp);
    // The street visited with SCENE_NONE as its back; the blazon picture shows beside the vine's
    // opener.
    ExpectFreshLook<Zuvo::CH1_Street_New>(row, {"SCENE_NONE",
                                                {{"CatcherCloseUp", "CATCHER_CLOSEUP_GRAPES", opener.c_str()},
                                                 {"Picture", "CH1-Street_fleur-de-liss_f", ""}},
                                                nullptr,
                                                {},
                                                {},
                                                {{"CATCHER_CLOSEUP_GRAPES"}, {}, {"CH1-Street_fleur-de-liss_f"}, {}},
                                                {}});
}

using Jacomo = Zuvo::Chapter1_JacomoWorkshop;

// The boarding hook hangs bare, to have the rope tied on.
void HookIsBare(const DamagedValue& row)
{
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Jacomo::kHookCloseUp);
    // The bare hook's patch shows in the scene; the hook takes clicks in its close-up.
    ExpectFreshLook<Jacomo>(row, {"CH1-Port",
                                  {{"CatcherCloseUp", "CATCHER_HOOK_CU", opener.c_str()},
                                   {"Picture", "CH1-JacomoWorkshop_bording-hook-without-rope-patch_f", ""}},
                                  Jacomo::kHookCloseUp,
                                  {{"CatcherClick", "CATCHER_HOOK", ""}},
                                  {},
                                  {{"CATCHER_HOOK_CU"},
                                   {},
                                   {"CH1-JacomoWorkshop_bording-hook-without-rope-patch_f"},
                                   {}},
                                  {{"CATCHER_HOOK"}, {}, {}, {}}});
}

// The perfume box still stands on the table, for Jacomo to hand over.
void PerfumeBoxIsOnTheTable(const DamagedValue& row)
{
    // The box shows on the table, its catcher taking clicks.
    ExpectFreshLook<Jacomo>(row, {"CH1-Port",
                                  {{"CatcherClick", "CATCHER_PERFUMEBOX", ""},
                                   {"Picture", "CH1-JacomoWorkshop_smellcatcher-perfume-box_f", ""}},
                                  nullptr,
                                  {},
                                  {},
                                  {{"CATCHER_PERFUMEBOX"}, {}, {"CH1-JacomoWorkshop_smellcatcher-perfume-box_f"}, {}},
                                  {}});
}

// The box handed over, the recipe lies in the notes to be taken.
void RecipeIsInTheNotes(const DamagedValue& row)
{
    // The box stored as taken: both the recipe and the papers take clicks.
    ExpectFreshLook<Jacomo>(row, {"CH1-Port",
                                  {},
                                  Jacomo::kNotesCloseUp,
                                  {{"CatcherClick", "CATCHER_NOTES_CU_RECIPE", ""},
                                   {"CatcherClick", "CATCHER_NOTES_CU_PAPERS", ""}},
                                  {{}, {}, {}, {u"IsJacomoWorkshopTakenTolvarenBox"}},
                                  {},
                                  {{"CATCHER_NOTES_CU_RECIPE"}, {"CATCHER_NOTES_CU_PAPERS"}, {}, {}}});
}

using Workshop = Zuvo::CH2_TolvarenWorkshop;

// The recipe lies on the bill, to be taken first.
void BillHoldsItsRecipe(const DamagedValue& row)
{
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Workshop::kBillCloseUp);
    // Only the recipe takes clicks; the reckoning and the bill's click do not.
    ExpectFreshLook<Workshop>(row, {"CH1-CraftQuarterNew",
                                    {{"CatcherCloseUp", "CATCHER_CU_CHECK", opener.c_str()}},
                                    Workshop::kBillCloseUp,
                                    {{"CatcherClick", "CATHCER_CHECK_RECIPE_TAKE", ""},
                                     {"CatcherClick", "CATHCER_CHECK_RECKONING_CLICK", ""},
                                     {"CatcherClick", "CATHCER_CHECK_CLICK", ""}},
                                    {},
                                    {{"CATCHER_CU_CHECK"}, {}, {}, {}},
                                    {{"CATHCER_CHECK_RECIPE_TAKE"},
                                     {"CATHCER_CHECK_RECKONING_CLICK", "CATHCER_CHECK_CLICK"},
                                     {},
                                     {}}});
}

// The basement door's lock is bare: worked on in its close-up, the way down shut.
void BasementDoorIsLocked(const DamagedValue& row)
{
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Workshop::kDoorCloseUp);
    // The door takes clicks, and the teleport down does not.
    ExpectFreshLook<Workshop>(row, {"CH1-CraftQuarterNew",
                                    {{"CatcherCloseUp", "CATCHER_CU_DOOR", opener.c_str()},
                                     {"CatcherTeleport", "CATHCER_TELEPORT_BASEMENT", " sceneId=\"CH2-Basement\""}},
                                    Workshop::kDoorCloseUp,
                                    {{"CatcherClick", "CATHCER_DOOR_CLICK", ""}},
                                    {},
                                    {{"CATCHER_CU_DOOR"}, {"CATHCER_TELEPORT_BASEMENT"}, {}, {}},
                                    {{"CATHCER_DOOR_CLICK"}, {}, {}, {}}});
}

// The present is still wrapped: cut before its nightingale can be taken.
void PresentIsWrapped(const DamagedValue& row)
{
    // Kept static so the opener's pointer stays valid.
    static const std::string opener = scenetest::CloseUpOpener(Workshop::kPresentCloseUp);
    // The present takes clicks; its nightingale cannot be taken.
    ExpectFreshLook<Workshop>(row, {"CH1-CraftQuarterNew",
                                    {{"CatcherCloseUp", "CATCHER_CU_PRESENT", opener.c_str()}},
                                    Workshop::kPresentCloseUp,
                                    {{"CatcherClick", "CATHCER_PRESENT_CLICK", ""},
                                     {"CatcherClick", "CATHCER_PRESENT_NIGHTINGALE_TAKE", ""}},
                                    {},
                                    {{"CATCHER_CU_PRESENT"}, {}, {}, {}},
                                    {{"CATHCER_PRESENT_CLICK"}, {"CATHCER_PRESENT_NIGHTINGALE_TAKE"}, {}, {}}});
}

using Square = Zuvo::CH1_FairSquareNew;

// The ads are untouched: neither of their texts can be read before the cane is taken.
void AdsAreUntouched(const DamagedValue& row)
{
    // Neither text of the ads takes clicks.
    ExpectFreshLook<Square>(row, {"CH1-StreetNew",
                                  {},
                                  Square::kAdsCloseUp,
                                  {{"CatcherClick", "CATHCER_CLICK_FIRST_READ", ""},
                                   {"CatcherClick", "CATHCER_CLICK_SECOND_READ", ""}},
                                  {},
                                  {},
                                  {{}, {"CATHCER_CLICK_FIRST_READ", "CATHCER_CLICK_SECOND_READ"}, {}, {}}});
}

// Nobody guards the barrier yet: the nobles can be talked to, the way on is shut.
void BarrierIsUnguarded(const DamagedValue& row)
{
    // The nobles take clicks; the musketeer and the way to the noble quarter do not.
    ExpectFreshLook<Square>(row, {"CH1-StreetNew",
                                  {{"CatcherClick", "CATHCER_CLICK_NOBLES", ""},
                                   {"CatcherClick", "CATHCER_CLICK_MUSHKETEER", ""},
                                   {"CatcherTeleport", "CATHCER_TELEPORT_NOBLEQUARTER",
                                    " sceneId=\"CH1-NobleQuarter\""}},
                                  nullptr,
                                  {},
                                  {},
                                  {{"CATHCER_CLICK_NOBLES"},
                                   {"CATHCER_CLICK_MUSHKETEER", "CATHCER_TELEPORT_NOBLEQUARTER"},
                                   {},
                                   {}},
                                  {}});
}

// Each row names its case, the scene its key belongs to, the key, the damaged value, what must
// follow, and the function that plays it. Obj-%d and ObjPosX-%d are formats for the first stone,
// and pageLetter_lay0..2 names the three keys LeafletLiesInItsFirstOrder stores itself.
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
    {"MemorialVanDyckPastHisReward", Memorial::kSceneKey, u"vanDyckState", 5,
     "Van Dyck waits for his brush", VanDyckWaitsForHisBrush},
    {"MemorialGalileoNegative", Memorial::kSceneKey, u"galileoState", -1, "Galileo waits for his globe",
     GalileoWaitsForHisGlobe},
    {"MemorialNetPastItsReward", Memorial::kSceneKey, u"netState", 3, "the net is whole", NetIsWhole},
    {"MemorialNewtonPastHisApple", Memorial::kSceneKey, u"newtonState", 2, "Newton waits for his apple",
     NewtonWaitsForHisApple},
    {"MemorialShakespearePastTheRaven", Memorial::kSceneKey, u"shakespeareState", 9,
     "Shakespeare waits for his book", ShakespeareWaitsForHisBook},
    {"LibraryModelPastItsOpener", Zuvo::CH2_Library::kSceneKey, u"modelState", 3,
     "the model waits for its towers", ModelWaitsForItsTowers},
    {"LibraryCaseNegative", Zuvo::CH2_Library::kSceneKey, u"parisState", -2, "the case is shut", CaseIsShut},
    {"CeremonyKnightPastHisPipe", Zuvo::CH2_CeremonyHall::kSceneKey, u"knightState", 4,
     "the knight's helm is shut", KnightsHelmIsShut},
    {"CeremonyCandelabrumPastSet", Zuvo::CH2_CeremonyHall::kSceneKey, u"candelabrumState", 5,
     "the alcove is dark", AlcoveIsDark},
    {"CargoWaxNegative", Zuvo::CH1_CargoHold::kSceneKey, u"waxState", -1, "the wax can be laid on the barrel",
     BarrelTakesItsThing},
    {"CargoSealPastUsed", Zuvo::CH1_CargoHold::kSceneKey, u"sealState", 3, "the seal can be laid on the barrel",
     BarrelTakesItsThing},
    {"CargoPatentNegative", Zuvo::CH1_CargoHold::kSceneKey, u"patentState", -4,
     "the patent can be laid on the barrel", BarrelTakesItsThing},
    {"NobleStatuePastTheWinder", Zuvo::CH1_NobleQuarter::kSceneKey, u"statueState", 6,
     "the horseshoe goes onto the statue", StatueTakesItsHorseshoe},
    {"AbbeyRoofDoorPastOpen", Zuvo::CE_Abbey::kSceneKey, u"doorRoofState", 7, "the key goes into the roof door",
     RoofDoorTakesItsKey},
    {"AbbeyHidingPlacePastTaken", Zuvo::CE_Abbey::kSceneKey, u"alchemistState", 7, "the hiding place is empty",
     HidingPlaceIsEmpty},
    {"AbbeyHidingPlaceNegative", Zuvo::CE_Abbey::kSceneKey, u"alchemistState", -1,
     "the flask goes into the hiding place", HidingPlaceTakesItsFlask},
    {"AbbeyAccessoriesPastTheMyrrh", Zuvo::CE_Abbey::kSceneKey, u"churchAccessoriesState", 7,
     "the accessories' box is shut", AccessoriesBoxIsShut},
    {"AbbeyTombDoorPastOpen", Zuvo::CE_Abbey::kSceneKey, u"doorNewtonsTombState", 7,
     "the tomb's door waits for its plate", TombDoorWaitsForItsPlate},
    {"AbbeyStreetCenserPastLit", Zuvo::CE_AbbeyStreet::kSceneKey, u"censerState", 7,
     "the censer takes the myrrh first", CenserTakesItsMyrrh},
    {"AbbeyStreetDonationPastTheGlobe", Zuvo::CE_AbbeyStreet::kSceneKey, u"donatatioState", 7,
     "the donation box is shut", DonationBoxIsShut},
    {"ValerieRoomPatentPastTaken", Zuvo::CH1_ValerieRoomNew::kSceneKey, u"patentState", 7,
     "the patent's glass is shut", PatentGlassIsShut},
    {"ValerieTablePastEmptied", Zuvo::CH1_ValerieHouse_New::kSceneKey, u"tableState", 5, "the table is shut",
     ValerieTableIsShut},
    {"StreetVinePastTheBlazon", Zuvo::CH1_Street_New::kSceneKey, u"brashState", 5, "the vine hangs intact",
     VineIsIntact},
    {"JacomoHookPastTaken", Jacomo::kSceneKey, u"hookState", 5, "the hook hangs bare", HookIsBare},
    {"JacomoBoxPastHandedOver", Jacomo::kSceneKey, u"casketState", 4, "the perfume box stands on the table",
     PerfumeBoxIsOnTheTable},
    {"JacomoNotesPastRead", Jacomo::kSceneKey, u"notesState", 9, "the recipe lies in the notes",
     RecipeIsInTheNotes},
    {"CaptainBeforeTheFirstVisit", Zuvo::CH1_CaptainRoom::kSceneKey, u"capState", -3,
     "the captain is met for the first time", CaptainIsMetForTheFirstTime},
    {"CargoBarrelPastDone", Zuvo::CH1_CargoHold::kSceneKey, u"barrelState", 6,
     "the barrel's things are still gathered", BarrelIsGathering},
    {"CargoPatentPastTaken", Zuvo::CH1_CargoHold::kSceneKey, u"patentState", 8,
     "no patent laid: no ribbon tied", BarrelIsGathering},
    {"AbbeyMonkPastDone", Zuvo::CE_Abbey::kSceneKey, u"monkState", 7, "the monk lies wounded", MonkIsWounded},
    {"TolvarenBillPastItsPaper", Workshop::kSceneKey, u"checkState", 4, "the recipe lies on the bill",
     BillHoldsItsRecipe},
    {"TolvarenDoorPastUnlocked", Workshop::kSceneKey, u"doorState", 9, "the lock is bare, the way down shut",
     BasementDoorIsLocked},
    {"TolvarenPresentNegative", Workshop::kSceneKey, u"presentState", -1, "the present is wrapped",
     PresentIsWrapped},
    {"FairSquareAdsPastTheTornPoster", Square::kSceneKey, u"adsState", 3, "the ads are untouched",
     AdsAreUntouched},
    {"FairSquareMusketeerPastThePassage", Square::kSceneKey, u"MushketeerLogic", 5,
     "nobody guards the barrier yet", BarrierIsUnguarded},
};

// The table is handed to the macro with the suite and test names it runs under.
DAMAGED_VALUE_TABLE(DamagedLocationSaveTest, TheStoryCanGoOn, kRows);

} // namespace

} // namespace damaged_save_test
