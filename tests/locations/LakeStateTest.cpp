// The lake rebuilt from its profile keys: each row loads the lake over a scene folder of its ids with
// some keys set, then checks which catchers take clicks and which pictures show, on the shore and in
// the frog's, the raft's and the shoal's close-ups; then the butterfly, which flies away from the
// pointer once per visit.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "locations/chapter3/CH3_Lake.h"
#include "objects/VertexAnimObj.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace lake_state_test {

namespace {

using Zuvo::CH3_Lake;
using scenetest::LocationCloseUpStateRow;
using scenetest::LocationKeys;
using scenetest::LocationStateRow;

// The location's key given to the fixture; the three close-up keys are both the folders written
// below and the ids the close-up rows name to open.
constexpr char kKey[] = "CH3-Lake";
constexpr char kFrog[] = "CH3-Lake-FrogCU";
constexpr char kRaft[] = "CH3-Lake-RaftCU";
constexpr char kShoal[] = "CH3-Lake-ShoalCU";

// Shore ids named once because the scene folder and the rows' shown and hidden lists both refer to
// them.
constexpr const char* kCrownGap = "CH3-Lake_crown-patch_f";
constexpr const char* kArrow = "CH3-Lake_arrow-patch_f";
constexpr const char* kFarRaft = "CH3-Lake_plotfar_f";
constexpr const char* kStick = "CH3-Lake_stick_f";
constexpr const char* kSunkenRaft = "CH3-Lake_sink-raft_f";
constexpr const char* kRope = "CH3-Lake_rope_f";
constexpr const char* kWeight = "CH3-Lake_weight-patch_f";
// The plate's id is written on the shore and in the shoal close-up, so the shore rows and the
// shoal rows check the same id.
constexpr const char* kPlate = "CH3-CHEST-PLATE";
constexpr const char* kButterfly = "ButterflyFliesAway_VAO";

// Writes a scene folder with the shore's catchers, pictures and animations plus the frog's, raft's
// and shoal's close-ups, so each load builds real objects under these ids.
class LakeStateTest : public scenetest::LocationStateFixture<CH3_Lake> {
protected:
    LakeStateTest() : LocationStateFixture(kKey, "CH3-ArdenneForest")
    {
        // Static, so these strings, and the c_str() pointers taken from them below, outlive the
        // constructor and serve every test in the suite.
        static const std::string frog = scenetest::CloseUpOpener(kFrog);
        static const std::string raft = scenetest::CloseUpOpener(kRaft);
        static const std::string shoal = scenetest::CloseUpOpener(kShoal);
        // A vector rather than one list, so the two loops below can append the pictures and the
        // animations.
        std::vector<scenetest::LocationElement> shore{
            {"CatcherClick", "CATCHER_CLICK_USE_BOW", ""},
            {"CatcherClick", "CATCHER_CLICK_RAFT_PLACE", ""},
            {"CatcherClick", "CATCHER_CLICK_HOUSE", ""},
            {"CatcherCloseUp", "CATCHER_FROG_CU", frog.c_str()},
            {"CatcherCloseUp", "CATCHER_RAFT_CU", raft.c_str()},
            {"CatcherCloseUp", "CATCHER_SHOAL_CU", shoal.c_str()},
            {"CatcherTeleport", "CATHCER_LAKE_UP", " sceneId=\"CH3-Island\""},
        };
        for (const char* picture : {kCrownGap, kArrow, kFarRaft, kStick, kSunkenRaft, kRope, kWeight, kPlate})
            shore.push_back({"Picture", picture, ""});
        // Every shore animation, the butterfly's included, is written with the toolstep animation
        // name.
        for (const char* animation : {"LakePlot_VAO", "LakePlotIdleRope_VAO", "LakePlotIdle_VAO", kButterfly})
            shore.push_back({"VertexAnimObj", animation, " animName=\"toolstep\""});
        WriteLocation(shore);
        // The frog's two catchers and two pictures are the ids the frog rows in the close-up test
        // check.
        WriteCloseUp(kFrog, {{"CatcherClick", "CATCHER_CLICK_CROWN", ""},
                             {"CatcherClick", "CATCHER_CLICK_ARROW", ""},
                             {"Picture", "CH3-Lake-FrogCU_without-crown_f", ""},
                             {"Picture", "CH3-Lake-FrogCU_clouse-mouth_f", ""}});
        WriteCloseUp(kRaft, {{"CatcherClick", "CATCHER_CLICK_ROPE", ""},
                             {"CatcherClick", "CATCHER_CLICK_USE_PLANK", ""},
                             {"Picture", "CH3-Lake-RaftCU_CH3-ROPE-LADDER_o", ""},
                             {"Picture", "CH3-Lake-RaftCU_wood-plank_f", ""},
                             {"Picture", "CH3-Lake-RaftCU_water_f", ""}});
        // The shoal reuses kPlate, which the shore also holds.
        WriteCloseUp(kShoal, {{"CatcherClick", "CATCHER_CLICK_TAKE_PLATE", ""},
                              {"CatcherClick", "CATCHER_CLICK_USE_FISHINGROD", ""},
                              {"Picture", kPlate, ""},
                              {"VertexAnimObj", "ShoalRod_VAO", " animName=\"toolstep\""}});
    }

    // The butterfly's zone, which the lake builds in code, while it is in the scene.
    Zuvo::BaseGameObj* ButterflyZone() const
    {
        // The lake keeps the zone's id as a narrow string, so it is widened before it is compared
        // with each object's id.
        const std::u16string id = Zuvo::WidenString(CH3_Lake::kButterflyZoneId);
        // Objects flagged removed are skipped, so a zone taken out of the scene counts as gone
        // even if it is still in the list.
        for (Zuvo::BaseGameObj* object : location->GetSceneObjects())
            if (!object->removed && object->id == id)
                return object;
        // nullptr means no live zone; the butterfly test expects this after its one flight.
        return nullptr;
    }
};

// Both flags are needed: the half-set frog row shows that isCrownUsed alone leaves the mouth
// closed and the arrow catcher off.
const LocationKeys kCrownSet{{}, {u"isCrownUsed", u"isFrogTimerEnd"}, {}, {}};
const LocationKeys kRaftPulledIn{{}, {u"isBowUsed"}, {}, {}};
// With layers a step on the one before, so kPlankSet carries isBowUsed, isRopePickUp and
// isPlankUsed together.
const LocationKeys kRopeLadderTaken = With(kRaftPulledIn, {{}, {u"isRopePickUp"}, {}, {}});
const LocationKeys kPlankSet = With(kRopeLadderTaken, {{}, {u"isPlankUsed"}, {}, {}});
// The weight row builds on this set by adding isWeightPick.
const LocationKeys kPlateTaken{{}, {u"isPlatePickUp"}, {}, {}};

// Each row gives its name, the keys written before the load, the catchers expected to take clicks,
// those expected not to, then the pictures expected shown and hidden; a row names only the ids its
// keys concern. In the half-set row, isPlankUsed without isBowUsed still opens the way on, yet the
// far raft stays and the raft close-up stays shut.
const LocationStateRow kStates[] = {
    {"a first visit",
     {},
     {"CATCHER_CLICK_USE_BOW", "CATCHER_CLICK_RAFT_PLACE", "CATCHER_CLICK_HOUSE", "CATCHER_FROG_CU", "CATCHER_SHOAL_CU"},
     {"CATCHER_RAFT_CU", "CATHCER_LAKE_UP"},
     {kCrownGap, kArrow, kFarRaft, kStick, kWeight, kPlate, "LakePlot_VAO"},
     {kSunkenRaft, kRope}},
    {"the island visited: the house is silent", {{}, {}, {}, {u"isIslandLoad"}}, {"CATCHER_CLICK_USE_BOW"},
     {"CATCHER_CLICK_HOUSE"}, {}, {}},
    {"the crown set", kCrownSet, {"CATCHER_FROG_CU"}, {}, {kArrow}, {kCrownGap}},
    {"the arrow taken", With(kCrownSet, {{}, {u"isArrowPickUp"}, {}, {}}), {}, {"CATCHER_FROG_CU"}, {}, {kCrownGap, kArrow}},
    {"the raft pulled in",
     kRaftPulledIn,
     {"CATCHER_RAFT_CU"},
     {"CATCHER_CLICK_USE_BOW", "CATCHER_CLICK_RAFT_PLACE", "CATHCER_LAKE_UP"},
     {kSunkenRaft, kRope},
     {"LakePlot_VAO", kFarRaft, kStick}},
    {"the rope ladder taken",
     kRopeLadderTaken,
     {"CATCHER_RAFT_CU"},
     {"CATHCER_LAKE_UP"},
     {kSunkenRaft},
     {kRope, "LakePlotIdleRope_VAO"}},
    {"the plank set: the raft floats and the way on opens",
     kPlankSet,
     {"CATHCER_LAKE_UP"},
     {"CATCHER_RAFT_CU"},
     {"LakePlotIdle_VAO"},
     {kSunkenRaft, kRope}},
    {"half set: a plank set on a raft never pulled in",
     {{}, {u"isPlankUsed"}, {}, {}},
     {"CATHCER_LAKE_UP", "CATCHER_CLICK_USE_BOW"},
     {"CATCHER_RAFT_CU"},
     {kFarRaft, "LakePlot_VAO"},
     {kSunkenRaft}},
    {"the chest plate taken", kPlateTaken, {"CATCHER_SHOAL_CU"}, {}, {kWeight}, {kPlate}},
    {"the weight fished out", With(kPlateTaken, {{}, {u"isWeightPick"}, {}, {}}), {}, {"CATCHER_SHOAL_CU"}, {},
     {kWeight, kPlate}},
};

TEST_F(LakeStateTest, EachLoadShowsTheShoreAsItsKeysSay)
{
    ExpectRows(kStates);
}

TEST_F(LakeStateTest, TheCloseUpsShowTheirStepsDoneAndToDo)
{
    const char* crown = "CATCHER_CLICK_CROWN";
    const char* arrow = "CATCHER_CLICK_ARROW";
    const char* crownGap = "CH3-Lake-FrogCU_without-crown_f";
    const char* mouth = "CH3-Lake-FrogCU_clouse-mouth_f";
    const char* rope = "CATCHER_CLICK_ROPE";
    const char* plank = "CATCHER_CLICK_USE_PLANK";
    const char* ladder = "CH3-Lake-RaftCU_CH3-ROPE-LADDER_o";
    const char* board = "CH3-Lake-RaftCU_wood-plank_f";
    const char* water = "CH3-Lake-RaftCU_water_f";
    const char* takePlate = "CATCHER_CLICK_TAKE_PLATE";
    const char* fish = "CATCHER_CLICK_USE_FISHINGROD";
    // Close-up rows leave the shore lists empty and name the close-up to open; their four lists
    // are its enabled catchers, disabled catchers, shown pictures and hidden pictures.
    const LocationCloseUpStateRow rows[] = {
        {"the frog without its crown", {}, {}, kFrog, {{crown}, {arrow}, {crownGap, mouth}, {}}},
        {"half set: the crown in, the mouth not yet allowed to open",
         {{}, {u"isCrownUsed"}, {}, {}},
         {},
         kFrog,
         {{crown}, {arrow}, {mouth}, {crownGap}}},
        {"the crown in, the mouth open", kCrownSet, {}, kFrog, {{arrow}, {crown}, {}, {crownGap, mouth}}},
        {"the raft with its ladder", kRaftPulledIn, {}, kRaft, {{rope}, {plank}, {ladder, water}, {board}}},
        {"the ladder taken", kRopeLadderTaken, {}, kRaft, {{plank}, {rope}, {water}, {ladder, board}}},
        {"the plank in", kPlankSet, {}, kRaft, {{plank}, {rope}, {board}, {ladder, water}}},
        {"the plate in the shoal", {}, {}, kShoal, {{takePlate}, {fish}, {kPlate}, {}}},
        {"the plate taken", kPlateTaken, {}, kShoal, {{fish}, {takePlate}, {}, {kPlate}}},
    };
    ExpectCloseUpRows(rows);
}

// Each pass writes empty keys and reloads, so the zone comes back at every visit and is used up
// within it.
TEST_F(LakeStateTest, TheButterflyFliesAwayFromThePointerOncePerVisit)
{
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        WriteKeys({});
        Load();
        Zuvo::BaseGameObj* zone = ButterflyZone();
        ASSERT_NE(zone, nullptr);
        // Played, the butterfly fades in from nothing at once: out of sight before, it shows after.
        Zuvo::VertexAnimObj* butterfly = location->FindVertexAnimObj(kButterfly);
        ASSERT_NE(butterfly, nullptr);
        butterfly->SetAlpha(0);
        // The zone answers the pointer through its mouse listener, so the test calls OnMouseEnter
        // on it as the pointer would.
        ASSERT_NE(zone->mouseListener, nullptr);
        zone->mouseListener->OnMouseEnter(zone);
        // Queued work runs here, before the alpha and the zone are checked.
        location->FlushQueues();
        EXPECT_EQ(butterfly->color.alpha, 255);
        // After one flight the zone has left the scene, so the pointer cannot start the butterfly
        // again in this visit.
        EXPECT_EQ(ButterflyZone(), nullptr);
    }
}

} // namespace

} // namespace lake_state_test
