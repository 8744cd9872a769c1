// The hippodrome rebuilt from its profile keys: each row loads the hippodrome over a scene folder of
// its ids with some keys set and checks which catchers take clicks and which pictures show, in the
// hippodrome and in the close-up a row opens. Then the glue's setting and the ring piece carried to
// its place, the midden's three clicks, the things taken and the stable door's one opening.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "locations/chapter3/CH3_Hippodrome.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace hippodrome_state_test {

namespace {

using scenetest::LocationCloseUpStateRow;
using scenetest::LocationKeys;
using scenetest::LocationStateRow;
using Zuvo::CH3_Hippodrome;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH3-Hippodrome";
constexpr char16_t kGameState[] = u"CH3-Hippodrome-StableMG_GAME_STATE";
constexpr char16_t kStripCount[] = u"INVENTORY_ITEMS_COUNT";

constexpr char kCane[] = "inv_CH3-CANE_o";
constexpr char kProng[] = "inv_CH3-PRONG_o";
constexpr char kRingPatch[] = "CH3-Hippodrome_ring-patch_f";
constexpr char kGapPatch[] = "CH3-Hippodrome_without-ring-piece-patch_f";
constexpr char kHalfPatch[] = "CH3-Hippodrome_ring-half-patch_f";
constexpr char kWood[] = "CH3-Hippodrome-RingCU_background_f";
constexpr char kWholeRing[] = "CH3-Hippodrome-RingCU_background1_f";
constexpr char kBareWood[] = "CH3-Hippodrome-RingCU_without-ring-piece_f";
constexpr char kLoosePiece[] = "CH3-Hippodrome-RingCU_ring-piece_a";
constexpr char kStick[] = "CH3-Hippodrome-MiddenCU_stick_f";
constexpr char kWheel[] = "CH3-Hippodrome-MiddenCU_whill1-1_f";
constexpr char kHorse[] = "CH3-Hippodrome-MiddenCU_horse_f";

// The ring's keys at each of its steps.
const LocationKeys kHalfRingOnWood{{}, {u"IS_PIECE_USED"}, {}, {}};
const LocationKeys kGlueFirst{{{u"IS_CANE_USED", 1}}, {u"RING_SET"}, {}, {}};
const LocationKeys kPieceWaits{{{u"IS_CANE_USED", 1}}, {u"IS_PIECE_USED", u"RING_SET"}, {}, {}};
const LocationKeys kRingWhole = With(kPieceWaits, {{}, {u"isYouCanTakeRing"}, {}, {}});
const LocationKeys kRingTaken = With(kRingWhole, {{{u"IS_RING_TAKEN", 2}}, {}, {}, {}});
// The midden's keys after the stick, and then the wheel, were moved aside.
const LocationKeys kStickMoved{{{u"IS_STICK", 3}, {u"IS_STICK_TAKEN", 4}}, {}, {}, {}};
const LocationKeys kWheelMoved = With(kStickMoved, {{{u"IS_WHEEL_FIRST", 6}, {u"IS_WHEEL_FIRST_TAKEN", 7}}, {}, {}, {}});

class HippodromeStateTest : public scenetest::LocationStateFixture<CH3_Hippodrome> {
protected:
    HippodromeStateTest() : LocationStateFixture(kKey, "CH1-CraftQuarter2-New")
    {
        static const std::string ring = scenetest::CloseUpOpener(CH3_Hippodrome::kRingCloseUp);
        static const std::string midden = scenetest::CloseUpOpener(CH3_Hippodrome::kMiddenCloseUp);
        WriteLocation({
            {"CatcherClick", "CATCHER_CLICK_CANE", ""},
            {"CatcherClick", "CATCHER_CLICK_PRONG", ""},
            {"CatcherCloseUp", "CATCHER_Ring_CU", ring.c_str()},
            {"CatcherCloseUp", "CATCHER_Midden_CU", midden.c_str()},
            {"CatcherTeleport", "CATCHER_Stable_MG", " sceneId=\"CH3-Hippodrome-StableMG\""},
            {"CatcherTeleport", "CATCHER_Stable", " sceneId=\"CH3-Stable\""},
            {"VertexAnimObj", "StableDoor", " animName=\"toolstep\""},
            {"Picture", kCane, ""},
            {"Picture", kProng, ""},
            {"Picture", kRingPatch, ""},
            {"Picture", kGapPatch, ""},
            {"Picture", kHalfPatch, ""},
        });
        WriteCloseUp(CH3_Hippodrome::kRingCloseUp, {{"Picture", kWood, ""},
                                                    {"Picture", kWholeRing, ""},
                                                    {"Picture", kBareWood, ""},
                                                    {"Picture", kLoosePiece, ""},
                                                    {"VertexAnimObj", "GetARing", " animName=\"toolstep\""},
                                                    {"CatcherClick", "CATCHER_CLICK_RING", ""},
                                                    {"CatcherClick", "CATCHER_CLICK_DIO", ""},
                                                    {"CatcherClick", "CATCHER_CLICK_GET", ""}});
        WriteCloseUp(CH3_Hippodrome::kMiddenCloseUp, {{"Picture", kStick, ""},
                                                      {"Picture", kWheel, ""},
                                                      {"Picture", kHorse, ""},
                                                      {"CatcherClick", "CATCHER_CLICK_STICK", ""}});
    }

    static int SceneInt(const char16_t* key) { return Zuvo::GetSceneInt(key, 0); }
    static bool SceneBool(const char16_t* key) { return Zuvo::GetSceneBool(key, false); }
    // The item saved at that place of the strip.
    static std::u16string StripItem(int place)
    {
        return Zuvo::GetGlobalString(u"INVENTORY_POS_" + Zuvo::WidenString(std::to_string(place)), u"");
    }
};

const LocationStateRow kHippodromeStates[] = {
    {"a first visit: everything lying there, the stable shut",
     {},
     {"CATCHER_CLICK_CANE", "CATCHER_CLICK_PRONG", "CATCHER_Ring_CU", "CATCHER_Midden_CU", "CATCHER_Stable_MG"},
     {"CATCHER_Stable"},
     {kCane, kProng, kRingPatch, kGapPatch},
     {kHalfPatch}},
    {"the cane taken",
     {{{u"IS_CANE_TAKEN", 14}}, {}, {}, {}},
     {"CATCHER_CLICK_PRONG"},
     {"CATCHER_CLICK_CANE"},
     {kProng},
     {kCane}},
    {"the prong taken",
     {{{u"IS_PRONG_TAKEN", 15}}, {}, {}, {}},
     {"CATCHER_CLICK_CANE"},
     {"CATCHER_CLICK_PRONG"},
     {kCane},
     {kProng}},
    {"a record of another value counts for nothing",
     {{{u"IS_CANE_TAKEN", 15}, {u"IS_PRONG_TAKEN", 14}}, {}, {}, {}},
     {"CATCHER_CLICK_CANE", "CATCHER_CLICK_PRONG"},
     {},
     {kCane, kProng},
     {}},
    {"the half ring on the wood", kHalfRingOnWood, {"CATCHER_Ring_CU"}, {}, {kRingPatch, kGapPatch, kHalfPatch}, {}},
    {"the glue poured first", kGlueFirst, {"CATCHER_Ring_CU"}, {}, {kRingPatch, kGapPatch}, {kHalfPatch}},
    {"the ring whole", kRingWhole, {"CATCHER_Ring_CU"}, {}, {kRingPatch}, {kGapPatch, kHalfPatch}},
    {"the ring taken", kRingTaken, {}, {"CATCHER_Ring_CU"}, {}, {kRingPatch, kGapPatch, kHalfPatch}},
    {"the horse figure taken", {{{u"IS_HORSE_TAKEN", 13}}, {}, {}, {}}, {}, {"CATCHER_Midden_CU"}, {}, {}},
    {"the stable's game being played",
     {{}, {}, {{kGameState, 0}}, {}},
     {"CATCHER_Stable_MG"},
     {"CATCHER_Stable"},
     {},
     {}},
    {"the stable's game solved: the way into the stable",
     {{}, {u"IS_VAO_PLAYED"}, {{kGameState, 1}}, {}},
     {"CATCHER_Stable"},
     {"CATCHER_Stable_MG"},
     {},
     {}},
};

TEST_F(HippodromeStateTest, EachLoadShowsTheHippodromeAsItsKeysSay)
{
    ExpectRows(kHippodromeStates);
}

const LocationCloseUpStateRow kCloseUpStates[] = {
    {"the broken ring takes the glue or the half ring",
     {},
     {},
     CH3_Hippodrome::kRingCloseUp,
     {{"CATCHER_CLICK_RING"}, {"CATCHER_CLICK_DIO", "CATCHER_CLICK_GET"}, {kWood, kBareWood, kLoosePiece},
      {kWholeRing, "GetARing"}}},
    {"the half ring on the wood waits for the glue",
     kHalfRingOnWood,
     {},
     CH3_Hippodrome::kRingCloseUp,
     {{"CATCHER_CLICK_RING"}, {"CATCHER_CLICK_DIO", "CATCHER_CLICK_GET"}, {kWood, kLoosePiece},
      {kBareWood, kWholeRing, "GetARing"}}},
    {"the set glue waits for the half ring",
     kGlueFirst,
     {},
     CH3_Hippodrome::kRingCloseUp,
     {{"CATCHER_CLICK_RING"}, {"CATCHER_CLICK_DIO", "CATCHER_CLICK_GET"}, {"GetARing", kWood, kBareWood},
      {kWholeRing}}},
    {"glue and half ring: the loose piece is to be carried to its place",
     kPieceWaits,
     {},
     CH3_Hippodrome::kRingCloseUp,
     {{"CATCHER_CLICK_DIO"}, {"CATCHER_CLICK_RING", "CATCHER_CLICK_GET"}, {"GetARing", kWood},
      {kBareWood, kWholeRing}}},
    {"the whole ring to be taken",
     kRingWhole,
     {},
     CH3_Hippodrome::kRingCloseUp,
     {{"CATCHER_CLICK_GET"}, {"CATCHER_CLICK_RING", "CATCHER_CLICK_DIO"}, {kWholeRing},
      {kWood, kBareWood, kLoosePiece, "GetARing"}}},
    {"the midden untouched",
     {},
     {},
     CH3_Hippodrome::kMiddenCloseUp,
     {{"CATCHER_CLICK_STICK"}, {}, {kStick, kWheel, kHorse}, {}}},
    {"the stick moved aside on an earlier visit",
     kStickMoved,
     {},
     CH3_Hippodrome::kMiddenCloseUp,
     {{"CATCHER_CLICK_STICK"}, {}, {kWheel, kHorse}, {kStick}}},
    {"the wheel moved aside too: the horse lies free to see",
     kWheelMoved,
     {},
     CH3_Hippodrome::kMiddenCloseUp,
     {{"CATCHER_CLICK_STICK"}, {}, {kHorse}, {kStick, kWheel}}},
};

TEST_F(HippodromeStateTest, EachCloseUpShowsItsPartAsTheKeysSay)
{
    ExpectCloseUpRows(kCloseUpStates);
}

// A visit cut short while the glue ran over the ring with the half ring in finds the glue set, and
// the loose piece ready to be carried; only then does the piece exist.
TEST_F(HippodromeStateTest, TheLoosePieceIsMadeOnlyWhileItWaitsInTheOpenCloseUp)
{
    WriteKeys({{{u"IS_CANE_USED", 1}}, {u"IS_PIECE_USED"}, {}, {}});
    Load();
    EXPECT_TRUE(SceneBool(u"RING_SET")) << "the glue counts as set";
    EXPECT_EQ(location->GetRingPiece(), nullptr) << "no piece while the close-up is shut";

    CloseUpLoaderBase* ring = Open(CH3_Hippodrome::kRingCloseUp);
    Zuvo::DreamInteractiveObjExt* piece = location->GetRingPiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetSource(), ring->FindObject(kLoosePiece));
    EXPECT_TRUE(piece->IsMouseEnabled());
    EXPECT_FALSE(ring->FindObject(kLoosePiece)->visible) << "the piece stands in for the sprite";

    CloseUpLoaderBase::Close(ring);
    EXPECT_EQ(location->GetRingPiece(), nullptr) << "the piece goes with the close-up";
    Open(CH3_Hippodrome::kRingCloseUp);
    EXPECT_NE(location->GetRingPiece(), nullptr) << "a fresh piece at the next opening";

    WriteKeys(kRingWhole);
    Load();
    Open(CH3_Hippodrome::kRingCloseUp);
    EXPECT_EQ(location->GetRingPiece(), nullptr) << "a whole ring has no loose piece";
}

// The glue's animation ends with the input back and, with the half ring in, the piece to carry;
// carried to its place the piece makes the ring whole; the ring taken closes the close-up for good.
TEST_F(HippodromeStateTest, TheGlueSetsAndThePieceMakesTheRingWhole)
{
    WriteKeys(kHalfRingOnWood);
    Load();
    CloseUpLoaderBase* ring = Open(CH3_Hippodrome::kRingCloseUp);
    Zuvo::SetSceneInt(u"IS_CANE_USED", 1);
    location->SetGuiLayerCount(1);
    location->OnVaoFinished(ring->FindVertexAnimObj("GetARing"));
    location->FlushQueues();
    EXPECT_TRUE(SceneBool(u"RING_SET"));
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_TRUE(scenetest::CatcherEnabled(ring->FindMotionCatcher("CATCHER_CLICK_DIO"), "CATCHER_CLICK_DIO"));
    EXPECT_FALSE(scenetest::CatcherEnabled(ring->FindMotionCatcher("CATCHER_CLICK_RING"), "CATCHER_CLICK_RING"));
    Zuvo::DreamInteractiveObjExt* piece = location->GetRingPiece();
    ASSERT_NE(piece, nullptr);

    // Another carried thing over the place changes nothing.
    auto* stranger = new Zuvo::DreamInteractiveObjExt(nullptr, location.get(), ring->FindObject("CATCHER_CLICK_DIO"),
                                                      location.get());
    location->OnUsedOnTarget(stranger);
    EXPECT_FALSE(SceneBool(u"isYouCanTakeRing"));

    location->OnUsedOnTarget(piece);
    location->FlushQueues();
    EXPECT_TRUE(SceneBool(u"isYouCanTakeRing"));
    EXPECT_FALSE(piece->IsMouseEnabled());
    scenetest::ExpectInCloseUp(*ring, {{"CATCHER_CLICK_GET"}, {"CATCHER_CLICK_DIO", "CATCHER_CLICK_RING"}, {kWholeRing},
                                       {kWood, kBareWood}});
    EXPECT_TRUE(Shown(kRingPatch));
    EXPECT_FALSE(Shown(kHalfPatch));
    EXPECT_FALSE(Shown(kGapPatch));

    location->OnCloseUpCatcherAction("CATCHER_CLICK_GET", true);
    location->FlushQueues();
    EXPECT_EQ(SceneInt(u"IS_RING_TAKEN"), 2);
    EXPECT_TRUE(ring->IsClosing());
    EXPECT_EQ(location->GetRingPiece(), nullptr);
    EXPECT_FALSE(Enabled("CATCHER_Ring_CU"));
    EXPECT_FALSE(Shown(kRingPatch));
    EXPECT_EQ(StripItem(0), u"CH3-RING-DOOR");
}

// Three clicks with an empty hand: the stick aside, the wheel aside, the horse free and given; the
// close-up then closes and the midden opens no more.
TEST_F(HippodromeStateTest, ThreeClicksInTheMiddenFreeTheHorse)
{
    Load();
    CloseUpLoaderBase* midden = Open(CH3_Hippodrome::kMiddenCloseUp);
    location->OnCloseUpCatcherAction("CATCHER_CLICK_STICK", true);
    location->FlushQueues();
    EXPECT_EQ(SceneInt(u"IS_STICK"), 3);
    EXPECT_EQ(SceneInt(u"IS_STICK_TAKEN"), 4);
    EXPECT_EQ(SceneInt(u"IS_WHEEL_FIRST"), 0);

    location->OnCloseUpCatcherAction("CATCHER_CLICK_STICK", true);
    location->FlushQueues();
    EXPECT_EQ(SceneInt(u"IS_WHEEL_FIRST"), 6);
    EXPECT_EQ(SceneInt(u"IS_WHEEL_FIRST_TAKEN"), 7);
    EXPECT_EQ(SceneInt(u"IS_HORSE_FREE"), 0);
    EXPECT_EQ(midden->FindMotionCatcher("CATCHER_CLICK_STICK")->GetCursorKind(), Zuvo::MotionCatcher::kCursorTake);
    EXPECT_EQ(location->GetGuiLayerCount(), 1) << "held for the pointer to settle";
    EXPECT_TRUE(Zuvo::GetGlobalInt(kStripCount, 0) == 0);

    location->OnCloseUpCatcherAction("CATCHER_CLICK_STICK", true);
    location->FlushQueues();
    EXPECT_EQ(SceneInt(u"IS_HORSE_FREE"), 12);
    EXPECT_EQ(SceneInt(u"IS_HORSE_TAKEN"), 13);
    EXPECT_EQ(StripItem(0), u"CH3-GREEN-HORSE-FIGURE");
    EXPECT_EQ(location->GetOpenCloseUpId(), "") << "the close-up is on its way out";
    EXPECT_FALSE(Enabled("CATCHER_Midden_CU"));
}

// Opening the midden again after a move records it, so that the moved things are gone at once.
TEST_F(HippodromeStateTest, ReopeningTheMiddenRecordsWhatWasMoved)
{
    WriteKeys(kWheelMoved);
    Load();
    CloseUpLoaderBase* midden = Open(CH3_Hippodrome::kMiddenCloseUp);
    EXPECT_EQ(SceneInt(u"IS_STICK_USE_SECOND_TIME"), 5);
    EXPECT_EQ(SceneInt(u"IS_WHEEL_FIRST_USE_SECOND_TIME"), 8);
    EXPECT_EQ(midden->FindObject(kStick)->color.alpha, 0) << "no fade on a later opening";
    EXPECT_EQ(midden->FindMotionCatcher("CATCHER_CLICK_STICK")->GetCursorKind(), Zuvo::MotionCatcher::kCursorTake);
}

// The cane and the prong go into the strip and their catchers stop taking clicks.
TEST_F(HippodromeStateTest, TheThingsLyingAboutAreTaken)
{
    Load();
    location->OnCatcherAction("CATCHER_CLICK_CANE", true);
    location->OnCatcherAction("CATCHER_CLICK_PRONG", true);
    location->FlushQueues();
    EXPECT_EQ(SceneInt(u"IS_CANE_TAKEN"), 14);
    EXPECT_EQ(SceneInt(u"IS_PRONG_TAKEN"), 15);
    EXPECT_FALSE(Enabled("CATCHER_CLICK_CANE"));
    EXPECT_FALSE(Enabled("CATCHER_CLICK_PRONG"));
    EXPECT_EQ(StripItem(0), u"CH3-CANE");
    EXPECT_EQ(StripItem(1), u"CH3-PRONG");
}

// The first load after the stable's game was solved opens the door and records it, so that later
// loads show it open without its sound (the opening itself is the walkthrough's to see).
TEST_F(HippodromeStateTest, TheSolvedGameOpensTheStableDoor)
{
    WriteKeys({{}, {}, {{kGameState, 1}}, {}});
    Load();
    EXPECT_TRUE(SceneBool(u"IS_VAO_PLAYED"));
    EXPECT_TRUE(Shown("StableDoor"));
    EXPECT_TRUE(Enabled("CATCHER_Stable"));
    EXPECT_FALSE(Enabled("CATCHER_Stable_MG"));
}

} // namespace

} // namespace hippodrome_state_test
