// The beggars' quarter rebuilt from its profile keys: each row loads the quarter over a scene folder
// of its ids with some keys set, and checks which catchers take clicks and which pictures show, and
// what the load itself wrote (the hidden-object scene's second pass, the clock's first angles). Then
// the clock hands: where the hint rings them, when a hand counts as placed, where the pointer turns
// it, and a drag.

#include "app/ProfileVariables.h"
#include "locations/chapter1/CH1_BeggarQuarter.h"
#include "locations/chapter1/CH1_BeggarQuarterRotArrow.h"
#include "scene/ObjectDescription.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <cmath>
#include <string>

namespace beggar_quarter_state_test {

namespace {

using Zuvo::CH1_BeggarQuarter;
using RotArrow = Zuvo::CH1_BeggarQuarter::RotArrow;
using scenetest::LocationStateRow;

constexpr char kKey[] = "CH1-BeggarQuarter";
constexpr char16_t kSmallHandKey[] = u"H_Arrow_angle_CH1-BeggarQuarter-ClockCU_arrow-small_f";
constexpr char16_t kBigHandKey[] = u"H_Arrow_angle_CH1-BeggarQuarter-ClockCU_arrow-big_a";

// Every scene object the quarter's load reads: its catchers and the pictures it shows or hides, and
// the clock's centre below the hands' lower ends.
std::string QuarterElements()
{
    return scenetest::LocationElements({
        {"CatcherTeleport", "CATHCER_T_NOTRE_DAMME", " sceneId=\"CH2-NotreDammeSquare\""},
        {"CatcherClick", "CATHCER_CLICK_LOCK_DOOR", ""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_CLOCK", " closeUpId=\"CH1-BeggarQuarter-ClockCU\" frameType=\"square\""},
        {"CatcherTeleport", "CATHCER_JAQUEFROISWORKSHOP", " sceneId=\"CH2-JaqueFroisWorkshop\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_DOOR", " closeUpId=\"CH1-BeggarQuarter-DoorCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_BOWL_CLAY",
         " closeUpId=\"CH1-BeggarQuarter-BowlClayCU\" frameType=\"square\""},
        {"CatcherTeleport", "CATHCER_HO", " sceneId=\"CH1-BeggarQuarter-HOdouble\""},
        {"CatcherClick", "CATHCER_SMELL", ""},
        {"CatcherClick", "CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT", ""},
        {"CatcherTeleport", "CATHCER_T_PORT", " sceneId=\"CH1-Port\""},
        {"Picture", "CH1-BeggarQuarter_lock-patch-01_f", ""},
        {"Picture", "CH1-BeggarQuarter_arrow-small_f", ""},
        {"Picture", "CH1-BeggarQuarter_arrow-big_a", ""},
    }) +
           "  <Picture id=\"CH1-BeggarQuarter_center_f\" image=\"IMAGE_SHEET\" pos=\"1000 500\" size=\"8 8\" "
           "layer=\"5\"/>\n";
}

class BeggarQuarterStateTest : public scenetest::LocationStateFixture<CH1_BeggarQuarter> {
protected:
    BeggarQuarterStateTest() : LocationStateFixture(kKey, "CH1-FairSquareNew") { WriteScene(kKey, QuarterElements()); }
};

const LocationStateRow kStates[] = {
    {"a first visit",
     {},
     {"CATHCER_CLICK_LOCK_DOOR", "CATCHER_CLOSEUP_CLOCK", "CATCHER_CLOSEUP_DOOR", "CATCHER_CLOSEUP_BOWL_CLAY",
      "CATHCER_HO", "CATHCER_SMELL", "CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT"},
     {"CATHCER_T_NOTRE_DAMME", "CATHCER_JAQUEFROISWORKSHOP", "CATHCER_T_PORT"},
     {"CH1-BeggarQuarter_lock-patch-01_f", "CH1-BeggarQuarter_arrow-small_f"},
     {"CH1-BeggarQuarter_arrow-big_a", "CH1-BeggarQuarter_center_f"}},
    {"the winder in the clock shows the second hand",
     {{}, {u"isInsArr"}, {}, {}},
     {"CATCHER_CLOSEUP_CLOCK", "CATHCER_CLICK_LOCK_DOOR"},
     {"CATHCER_T_NOTRE_DAMME"},
     {"CH1-BeggarQuarter_arrow-big_a"},
     {}},
    {"the solved clock opens the gate",
     {{{u"clockState", 1}}, {u"isInsArr"}, {}, {}},
     {"CATHCER_T_NOTRE_DAMME"},
     {"CATCHER_CLOSEUP_CLOCK", "CATHCER_CLICK_LOCK_DOOR"},
     {"CH1-BeggarQuarter_arrow-big_a"},
     {}},
    {"the dissolved lock opens the workshop",
     {{}, {u"isUseCorrosionPotion"}, {}, {}},
     {"CATHCER_JAQUEFROISWORKSHOP"},
     {"CATCHER_CLOSEUP_DOOR"},
     {},
     {"CH1-BeggarQuarter_lock-patch-01_f"}},
    {"the ship alone keeps the bowl open", {{}, {u"isGetSHIP"}, {}, {}}, {"CATCHER_CLOSEUP_BOWL_CLAY"}, {}, {}, {}},
    {"the clay alone keeps the bowl open", {{}, {u"isGetBOWLCLAY"}, {}, {}}, {"CATCHER_CLOSEUP_BOWL_CLAY"}, {}, {}, {}},
    {"ship and clay taken close the bowl",
     {{}, {u"isGetSHIP", u"isGetBOWLCLAY"}, {}, {}},
     {},
     {"CATCHER_CLOSEUP_BOWL_CLAY"},
     {},
     {}},
    {"after the stranger's video the port is a teleport",
     {{}, {u"IsPlayPOKUSH_MOVIE"}, {}, {}},
     {"CATHCER_T_PORT"},
     {"CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT"},
     {},
     {}},
    {"the fly smell already caught", {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_6"}}, {}, {"CATHCER_SMELL"}, {}, {}},
    {"the first pass done before the clock waits for it",
     {{}, {}, {{u"CH1_BeggarQuarterHO_Iteration", 2}}, {}},
     {},
     {"CATHCER_HO"},
     {},
     {}},
    {"the second pass open once the clock is solved",
     {{}, {}, {{u"CH1_BeggarQuarterHO_Iteration", 2}, {u"CH1_BeggarQuarterHO_Is_secongIter_Active", 1}}, {}},
     {"CATHCER_HO"},
     {},
     {},
     {}},
    {"both passes done",
     {{}, {}, {{u"CH1_BeggarQuarterHO_Iteration", 3}, {u"CH1_BeggarQuarterHO_Is_secongIter_Active", 1}}, {}},
     {},
     {"CATHCER_HO"},
     {},
     {}},
};

TEST_F(BeggarQuarterStateTest, EachLoadShowsTheQuarterAsItsKeysSay)
{
    ExpectRows(kStates);
}

// The doors follow their elements: the gate opens to the pointer only once the clock is solved, the
// workshop door once the lock is gone.
TEST_F(BeggarQuarterStateTest, TheDoorsTakeThePointerOnlyOnceOpened)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Load();
    EXPECT_FALSE(location->GetGateDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(location->GetWorkshopDoor()->GetClickZone()->IsMouseEnabled());
    Zuvo::SetSceneInt(u"clockState", 1);
    Zuvo::SetSceneBool(u"isUseCorrosionPotion", true);
    Load();
    EXPECT_TRUE(location->GetGateDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_TRUE(location->GetWorkshopDoor()->GetClickZone()->IsMouseEnabled());
}

// A completed pass is counted once: the load raises the pass, asks the stall for a new list and
// clears the completion, so a second load changes nothing more.
TEST_F(BeggarQuarterStateTest, ACompletedPassStartsTheNextOneOnce)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Zuvo::SetGlobalInt(u"CH1-BeggarQuarter-HOdouble_complete_no_object_name", 1);
    Zuvo::SetGlobalInt(u"CH1-BeggarQuarter-HOdouble_state_no_object_name", 1);
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1_BeggarQuarterHO_Iteration", 0), 2);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1-BeggarQuarter-HOdouble_state_no_object_name", 0), 2);
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1-BeggarQuarter-HOdouble_complete_no_object_name", -1), 0);
    EXPECT_FALSE(Enabled("CATHCER_HO"));
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1_BeggarQuarterHO_Iteration", 0), 2);

    // The second pass completed.
    Zuvo::SetGlobalInt(u"CH1_BeggarQuarterHO_Is_secongIter_Active", 1);
    Zuvo::SetGlobalInt(u"CH1-BeggarQuarter-HOdouble_complete_no_object_name", 1);
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(u"CH1_BeggarQuarterHO_Iteration", 0), 3);
    EXPECT_FALSE(Enabled("CATHCER_HO"));
}

// The first load sets the hands at -90 and -10 once; later loads keep the saved angles, and the
// scene's hands show them, turning about the clock's centre however often the load repeats.
TEST_F(BeggarQuarterStateTest, TheHandsKeepTheirSavedAnglesAboutTheClocksCentre)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Load();
    EXPECT_FLOAT_EQ(Zuvo::GetSceneFloat(kSmallHandKey, 0), -90.0f);
    EXPECT_FLOAT_EQ(Zuvo::GetSceneFloat(kBigHandKey, 0), -10.0f);
    Zuvo::SetSceneFloat(kSmallHandKey, 200.0f);
    Load();
    EXPECT_FLOAT_EQ(Zuvo::GetSceneFloat(kSmallHandKey, 0), 200.0f);
    const Zuvo::BaseGameObj* small = location->FindObject("CH1-BeggarQuarter_arrow-small_f");
    EXPECT_FLOAT_EQ(small->rotation, 200.0f);
    Zuvo::SetSceneBool(u"isInsArr", true);
    location->ApplyClockState(0.0f, false);
    location->ApplyClockState(0.0f, false);
    for (const char* id : {"CH1-BeggarQuarter_arrow-small_f", "CH1-BeggarQuarter_arrow-big_a"}) {
        // The pivot, the one point a turn leaves in place.
        const Zuvo::BaseGameObj* hand = location->FindObject(id);
        const Zuvo::FPoint centre = hand->LocalToWorld(hand->pivotX, hand->pivotY);
        EXPECT_NEAR(centre.x, 1000.0f, 1e-3f) << id;
        EXPECT_NEAR(centre.y, 500.0f, 1e-3f) << id;
    }
}

// The quarter with its clock close-up: the hands upright above the clock's centre at (640, 340), the
// small one's middle 60 units from it, the big one's 80.
class ClockCloseUpTest : public BeggarQuarterStateTest {
protected:
    ClockCloseUpTest()
    {
        WriteScene(std::string(kKey) + "/closeups/" + CH1_BeggarQuarter::kClockCloseUp,
                   ClockPicture("CH1-BeggarQuarter-ClockCU_center-of-rotation_f", "640 340", "16 16", 2) +
                       ClockPicture("CH1-BeggarQuarter-ClockCU_arrow-small_f", "640 280", "20 120", 4) +
                       ClockPicture("CH1-BeggarQuarter-ClockCU_arrow-big_a", "640 260", "14 160", 3) +
                       "  <CatcherClick id=\"CATHCER_CLICK_CLOCK_PASTE_KEY\" image=\"IMAGE_SHEET\" pos=\"760 460\" "
                       "size=\"80 80\" layer=\"1\"/>\n");
    }
    static std::string ClockPicture(const char* id, const char* pos, const char* size, int layer)
    {
        return std::string("  <Picture id=\"") + id + "\" image=\"IMAGE_SHEET\" pos=\"" + pos + "\" size=\"" + size +
               "\" layer=\"" + std::to_string(layer) + "\"/>\n";
    }
};

// In the open clock the hint rings the big hand while it is off its place, then the small one, each
// where its picture now stands; with both placed, for another objective, in another close-up or with
// the clock shut the table's point stands.
TEST_F(ClockCloseUpTest, TheHintRingsTheFirstHandOffItsPlaceWhereItIsDrawn)
{
    const struct {
        const char* name;
        float small, big;
        bool rung;
        Zuvo::FPoint point;
    } rows[] = {
        {"the first angles: the big hand at ten to", -90, -10, true, {626.108f, 261.215f}},
        {"the big hand placed, the small one at nine", -90, 120, true, {580, 340}},
        {"the big hand placed, the small one at three", 90, 120, true, {700, 340}},
        {"the small hand placed, the big one at ten", 0, 300, true, {570.718f, 300}},
        {"both within their tolerance", 20, 100, false, {}},
        {"both on the solution", 0, 120, false, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scenetest::WriteLocationKeys(kKey, {{}, {u"isInsArr", u"Arrow_Settings"}, {}, {}});
        Zuvo::SetSceneFloat(kSmallHandKey, row.small);
        Zuvo::SetSceneFloat(kBigHandKey, row.big);
        Load();
        Zuvo::FPoint step{-1.0f, -1.0f};
        constexpr int kClock = CH1_BeggarQuarter::kClockObjective;
        EXPECT_FALSE(location->FindCloseUpStep(kClock, CH1_BeggarQuarter::kClockCloseUp, step)) << "the clock shut";
        Open(CH1_BeggarQuarter::kClockCloseUp);
        location->OnCloseUpOpened(CH1_BeggarQuarter::kClockCloseUp);
        location->FlushQueues();
        EXPECT_FALSE(location->FindCloseUpStep(kClock - 1, CH1_BeggarQuarter::kClockCloseUp, step));
        EXPECT_FALSE(location->FindCloseUpStep(kClock, CH1_BeggarQuarter::kDoorCloseUp, step));
        EXPECT_EQ(step, (Zuvo::FPoint{-1.0f, -1.0f}));
        ASSERT_EQ(location->FindCloseUpStep(kClock, CH1_BeggarQuarter::kClockCloseUp, step), row.rung);
        if (!row.rung)
            continue;
        EXPECT_NEAR(step.x, row.point.x, 1e-2f);
        EXPECT_NEAR(step.y, row.point.y, 1e-2f);
    }
}

class ClockHandTest : public BeggarQuarterStateTest {
protected:
    ClockHandTest()
    {
        Zuvo::SetCurrentSceneKey(kKey);
        Load();
        Zuvo::ObjectDescription description;
        description.id = "CH1-BeggarQuarter-ClockCU_arrow-big_a";
        description.image = "IMAGE_SHEET";
        description.x = 640;
        description.y = 260;
        description.width = 14;
        description.height = 160;
        description.layer = 3;
        hand = new RotArrow(location.get(), description);
        location->AddToRender(hand, 0);
        location->FlushQueues();
        hand->SetPivot({640, 340});
    }

    RotArrow* hand;
};

TEST_F(ClockHandTest, AHandCountsAsPlacedWithinAboutTwentyThreeDegreesWhateverTheTurns)
{
    struct Case {
        float rotation;
        bool placed;
    };
    const Case cases[] = {{120, true}, {143, true}, {97, true}, {144, false}, {96, false},
                          {480, true}, {-240, true}, {300, false}, {0, false}};
    hand->SetTargetAngle(120);
    for (const Case& c : cases) {
        hand->SetRotation(c.rotation);
        EXPECT_EQ(hand->IsAtTarget(), c.placed) << c.rotation;
    }
}

TEST_F(ClockHandTest, TheHandPointsFromThePivotAtThePointer)
{
    struct Case {
        float x, y;
        float angle;
    };
    const Case cases[] = {{640, 240, 360}, {740, 340, 90}, {640, 440, 180}, {540, 340, 270},
                          {640, 340, 180}, {740, 440, 135}};
    for (const Case& c : cases)
        EXPECT_NEAR(RotArrow::AngleTowards({640, 340}, c.x, c.y), c.angle, 1e-2f) << c.x << ", " << c.y;
}

// The turn onto the target goes the short way: from 350 to 0 it turns 10 degrees, not 350.
TEST_F(ClockHandTest, TurningOntoTheTargetTakesTheShortWay)
{
    hand->SetTargetAngle(0);
    hand->SetRotation(350);
    hand->RotateToTarget(0.5f);
    EXPECT_FLOAT_EQ(hand->rotation, -10.0f);
    hand->SetTargetAngle(120);
    hand->SetRotation(-150);
    hand->RotateToTarget(0.5f);
    EXPECT_FLOAT_EQ(hand->rotation, 210.0f);
}

// A press on the hand locks the scene and lets the full-screen zone take the drag and the release;
// the release saves the angle and gives the scene back.
TEST_F(ClockHandTest, ADragTurnsTheHandAndTheReleaseSavesItsAngle)
{
    hand->OnMouseDown(hand, 640, 260, 0, 1);
    EXPECT_EQ(location->GetGuiLayerCount(), 1);
    EXPECT_TRUE(hand->IsDragging());
    // Events of other objects are not the drag's.
    hand->OnMouseDrag(hand, 740, 340);
    EXPECT_FLOAT_EQ(hand->rotation, -10.0f);
    hand->OnMouseDrag(hand->GetCaptureZone(), 740, 340);
    EXPECT_NEAR(hand->rotation, 90.0f, 1e-3f);
    hand->OnMouseUp(hand->GetCaptureZone(), 740, 340, 0, 1);
    EXPECT_FALSE(hand->IsDragging());
    EXPECT_EQ(location->GetGuiLayerCount(), 0);
    EXPECT_NEAR(Zuvo::GetSceneFloat(kBigHandKey, 0), 90.0f, 1e-3f);
    // The clock close-up is not open: nothing is solved.
    EXPECT_EQ(Zuvo::GetSceneInt(u"clockState", 0), 0);
}

} // namespace

} // namespace beggar_quarter_state_test
