// The nobles' quarter rebuilt from its profile keys: each row loads the quarter over a scene folder of
// its ids with some keys set, and checks which catchers take clicks, which pictures show, which look
// the house door takes and what the load itself wrote (the mini-games' state log, the doors opened
// once). Then the statue's and the musketeer's close-ups opened over their keys, the note read in
// its nested close-up, and the stranger's video on the first visit only.

#include "app/ProfileVariables.h"
#include "locations/chapter1/CH1_NobleQuarter.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace noble_quarter_state_test {

namespace {

using Zuvo::CH1_NobleQuarter;
using Zuvo::CloseUpLoaderBase;
using scenetest::CatcherEnabled;
using scenetest::ObjectShown;

// Location key handed to the fixture; each close-up id written in the constructor is this key plus
// a suffix such as -StatueCU.
constexpr char kKey[] = "CH1-NobleQuarter";

// Every scene object the quarter's load reads, and the objects of its close-ups.
const std::vector<scenetest::LocationElement> kQuarter = {
    {"CatcherTeleport", "CATCHER_HOUSE", " sceneId=\"CH1-AntoinetteHouse\""},
    {"CatcherTeleport", "CATCHER_VERSAIL", " sceneId=\"CH2-VersailleEntrance\""},
    {"CatcherTeleport", "CATCHER_MG_ANTOINETTEHOUSE", " sceneId=\"CH1-NobleQuarter-AntoinetteHouseMG\""},
    {"CatcherTeleport", "CATCHER_MG_VERSAILLEENTRANCE", " sceneId=\"CH1-NobleQuarter-VersailleEntranceMG\""},
    {"CatcherCloseUp", "CATHCER_STATUE_CU", " closeUpId=\"CH1-NobleQuarter-StatueCU\" frameType=\"square\""},
    {"CatcherCloseUp", "CATHCER_SWORD_CU", " closeUpId=\"CH1-NobleQuarter-SwordCU\" frameType=\"square\""},
    {"Picture", "inv_CH1-FIGURE_o", ""},
    {"Picture", "CH1-NobleQuarter_without-cloak-musketeers_f", ""},
    {"Picture", "CH1-NobleQuarter_sword-patch_f", ""},
};
// The statue close-up's objects, including an opener for the nested note close-up, which is why
// the note gets its own list and its own WriteCloseUp call.
const std::vector<scenetest::LocationElement> kStatue = {
    {"CatcherClick", "CATHCER_STATUE", ""},
    {"CatcherClick", "CATHCER_STATUE_WINDER_TAKE", ""},
    {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", " closeUpId=\"CH1-NobleQuarter-StatueCUnote\" frameType=\"square\""},
    {"Picture", "CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f", ""},
    {"Picture", "CH1-NobleQuarter-StatueCU_without-horse-shoe_f", ""},
    {"Picture", "CH1-NobleQuarter-StatueCU_note_f", ""},
    {"Picture", "CH1-NobleQuarter-StatueCU_rivets-patch-1_f", ""},
    {"Picture", "CH1-NobleQuarter-StatueCU_rivets-patch-4_f", ""},
};
// The note holds only this catcher; the note test closes the note through CloseUpLoaderBase::Close
// instead of clicking it.
const std::vector<scenetest::LocationElement> kNote = {{"CatcherClick", "CATHCER_CLICK_CLOSE_HINT_WND", ""}};
// The hand picture listed here is the object that GetSwordHand must return while the sword
// close-up is open.
const std::vector<scenetest::LocationElement> kSword = {
    {"CatcherClick", "CATHCER_SWORD", ""},
    {"CatcherClick", "CATHCER_SWORD_TAKE", ""},
    {"Picture", "CH1-NobleQuarter-SwordCU_without-cloak-musketeers_f", ""},
    {"Picture", "CH1-NobleQuarter-SwordCU_hand-with-sword-programmer-animation_f", ""},
};

using Keys = scenetest::LocationKeys;

// Before every test, the constructor writes the same scene folder. Within a test, Load therefore
// reads the same objects each time, and only the keys written by WriteKeys differ between loads.
class NobleQuarterStateTest : public scenetest::LocationStateFixture<CH1_NobleQuarter> {
protected:
    // The ids given to WriteCloseUp match the closeUpId attributes in kQuarter and kStatue, so the
    // scene's openers and the statue's note opener name close-ups that exist in the folder.
    NobleQuarterStateTest() : LocationStateFixture(kKey, "CH1-FairSquareNew")
    {
        WriteLocation(kQuarter);
        WriteCloseUp("CH1-NobleQuarter-StatueCU", kStatue);
        WriteCloseUp("CH1-NobleQuarter-StatueCUnote", kNote);
        WriteCloseUp("CH1-NobleQuarter-SwordCU", kSword);
    }

    // Advances the location by count frames, one Update call each; Open uses 60 frames so that the
    // close-up has finished its opening animation before it is inspected.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            location->Update();
    }
    // The close-up its opener in the scene opens, once it has finished opening.
    CloseUpLoaderBase* Open(Zuvo::BaseGameObj* opener)
    {
        // EXPECT_NE records the failure but does not stop the test, so the guard below returns
        // nullptr and the caller's ASSERT_NE on the result ends the test.
        EXPECT_NE(opener, nullptr);
        if (!opener)
            return nullptr;
        // Presses the mouse at the opener's own coordinates through its listener, the same path a
        // player's click takes.
        opener->mouseListener->OnMouseDown(opener, opener->x, opener->y, 0, 1);
        // Runs what the click queued before the frames are stepped, so the opening starts within
        // the 60 frames that follow.
        location->FlushQueues();
        Steps(60);
        // For an opener inside a close-up this is the newly opened close-up, not the one that
        // holds the opener; the note test checks this with note != statue.
        return location->GetCurrentCloseUp();
    }
};

// Game-state ints of the two mini-games. The rows map their values to logs: 0 gives
// GAME_IN_PROCESS, 1 gives GAME_WIN, 3 gives WIN_NOT_COMPLETE_WITHOUT_INVENTORY and 4 gives
// WIN_NOT_COMPLETE_WITH_INVENTORY. Only 1 opens a door.
constexpr char16_t kHouseGame[] = u"CH1-NobleQuarter-AntoinetteHouseMG_GAME_STATE";
constexpr char16_t kGateGame[] = u"CH1-NobleQuarter-VersailleEntranceMG_GAME_STATE";

// One load of the quarter. The keys use the slots as the rows fill them: scene ints first, scene
// bools second, mini-game state ints third.
struct StateCase {
    const char* name;
    Keys keys;
    // Catcher ids and picture ids, passed in this order to ExpectInScene as enabled, disabled,
    // shown and hidden.
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    // Animation name the house door must report. The rows expect "Door" by default, "Door-1" while
    // the house game is in process (state 0) and "Door-2" once it is won (state 1).
    const char16_t* houseDoor;
    // Scene bools the load sets, and ones it leaves unset.
    std::vector<const char16_t*> written;
    // Each key is read with a default of false, so a key missing from the profile passes as
    // unwritten.
    std::vector<const char16_t*> unwritten;
};

// The rows run in order inside one test, and each writes its own keys before it loads. In "a win
// logged before", the GAME_WIN log is already set, so the load writes neither the win nor
// IS_DOOR_OPEN and the house catcher stays off. The door still shows "Door-2".
const StateCase kStates[] = {
    {"a first visit",
     {},
     {"CATCHER_MG_ANTOINETTEHOUSE", "CATCHER_MG_VERSAILLEENTRANCE", "CATHCER_STATUE_CU", "CATHCER_SWORD_CU"},
     {"CATCHER_HOUSE", "CATCHER_VERSAIL"},
     {"CH1-NobleQuarter_without-cloak-musketeers_f", "CH1-NobleQuarter_sword-patch_f"},
     {"inv_CH1-FIGURE_o"},
     u"Door",
     {u"CH1-NobleQuarter-AntoinetteHouseMG_log_GAME_NOT_STARTED",
      u"CH1-NobleQuarter-VersailleEntranceMG_log_GAME_NOT_STARTED"},
     {u"IS_DOOR_OPEN", u"IS_GATE_OPEN", u"IS_MG_ANTOINETTEHOUSE_WIN"}},
    {"the stranger's video seen",
     {{}, {u"IS_VIDEO_PLAYED"}, {}, {}},
     {},
     {},
     {"inv_CH1-FIGURE_o"},
     {},
     u"Door",
     {},
     {}},
    {"the figurine taken",
     {{}, {u"IS_VIDEO_PLAYED", u"IS_FIGURE_TAKEN"}, {}, {}},
     {},
     {},
     {},
     {"inv_CH1-FIGURE_o"},
     u"Door",
     {},
     {}},
    {"the house's lock being worked on",
     {{}, {}, {{kHouseGame, 0}}, {}},
     {"CATCHER_MG_ANTOINETTEHOUSE"},
     {"CATCHER_HOUSE"},
     {},
     {},
     u"Door-1",
     {u"CH1-NobleQuarter-AntoinetteHouseMG_log_GAME_IN_PROCESS"},
     {u"CH1-NobleQuarter-AntoinetteHouseMG_log_GAME_NOT_STARTED", u"IS_MG_ANTOINETTEHOUSE_WIN"}},
    {"the house's lock undone opens the house",
     {{}, {}, {{kHouseGame, 1}}, {}},
     {"CATCHER_HOUSE", "CATCHER_MG_VERSAILLEENTRANCE"},
     {"CATCHER_MG_ANTOINETTEHOUSE", "CATCHER_VERSAIL"},
     {},
     {},
     u"Door-2",
     {u"CH1-NobleQuarter-AntoinetteHouseMG_log_GAME_WIN", u"IS_MG_ANTOINETTEHOUSE_WIN", u"IS_DOOR_OPEN"},
     {u"IS_GATE_OPEN"}},
    {"the gate's lock undone opens the gate",
     {{}, {}, {{kGateGame, 1}}, {}},
     {"CATCHER_VERSAIL", "CATCHER_MG_ANTOINETTEHOUSE"},
     {"CATCHER_MG_VERSAILLEENTRANCE", "CATCHER_HOUSE"},
     {},
     {},
     u"Door",
     {u"CH1-NobleQuarter-VersailleEntranceMG_log_GAME_WIN", u"IS_MG_VERSAILLEENTRANCE_WIN", u"IS_GATE_OPEN"},
     {u"IS_DOOR_OPEN"}},
    {"a game skipped and left open is no win",
     {{}, {}, {{kHouseGame, 3}, {kGateGame, 4}}, {}},
     {"CATCHER_MG_ANTOINETTEHOUSE", "CATCHER_MG_VERSAILLEENTRANCE"},
     {"CATCHER_HOUSE", "CATCHER_VERSAIL"},
     {},
     {},
     u"Door",
     {u"CH1-NobleQuarter-AntoinetteHouseMG_log_GAME_WIN_NOT_COMPLETE_WITHOUT_INVENTORY",
      u"CH1-NobleQuarter-VersailleEntranceMG_log_GAME_WIN_NOT_COMPLETE_WITH_INVENTORY"},
     {u"IS_MG_ANTOINETTEHOUSE_WIN", u"IS_MG_VERSAILLEENTRANCE_WIN", u"IS_DOOR_OPEN", u"IS_GATE_OPEN"}},
    {"a win logged before leaves the door to the keys",
     {{}, {u"CH1-NobleQuarter-AntoinetteHouseMG_log_GAME_WIN"}, {{kHouseGame, 1}}, {}},
     {"CATCHER_MG_ANTOINETTEHOUSE"},
     {"CATCHER_HOUSE"},
     {},
     {},
     u"Door-2",
     {},
     {u"IS_MG_ANTOINETTEHOUSE_WIN", u"IS_DOOR_OPEN"}},
    {"the cloak on the musketeer",
     {{{u"swordState", 1}}, {}, {}, {}},
     {"CATHCER_SWORD_CU"},
     {},
     {"CH1-NobleQuarter_sword-patch_f"},
     {"CH1-NobleQuarter_without-cloak-musketeers_f"},
     u"Door",
     {},
     {}},
    {"the sword taken",
     {{{u"swordState", 2}}, {}, {}, {}},
     {},
     {"CATHCER_SWORD_CU"},
     {},
     {"CH1-NobleQuarter_without-cloak-musketeers_f", "CH1-NobleQuarter_sword-patch_f"},
     u"Door",
     {},
     {}},
    {"the lid open", {{{u"statueState", 2}}, {}, {}, {}}, {"CATHCER_STATUE_CU"}, {}, {}, {}, u"Door", {}, {}},
    {"the winder taken", {{{u"statueState", 3}}, {}, {}, {}}, {}, {"CATHCER_STATUE_CU"}, {}, {}, u"Door", {}, {}},
};

// Every row shares one test; SCOPED_TRACE puts the row's name on any failure it reports.
TEST_F(NobleQuarterStateTest, EachLoadShowsTheQuarterAsItsKeysSay)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        // Written before Load so the load reads this row's keys.
        WriteKeys(c.keys);
        CH1_NobleQuarter& loaded = Load();
        ExpectInScene({c.enabled, c.disabled, c.shown, c.hidden});
        // ASSERT here ends the whole loop, so no later row runs after a load without a house door;
        // the next line dereferences it.
        ASSERT_NE(loaded.GetHouseDoor(), nullptr);
        EXPECT_EQ(loaded.GetHouseDoor()->GetDoorAnimation(), c.houseDoor);
        // The key is narrowed into the failure message so that the failing key can be told apart
        // within a row.
        for (const char16_t* key : c.written)
            EXPECT_TRUE(Zuvo::GetSceneBool(key, false)) << Zuvo::NarrowString(key);
        for (const char16_t* key : c.unwritten)
            EXPECT_FALSE(Zuvo::GetSceneBool(key, false)) << Zuvo::NarrowString(key);
    }
}

// The first load that sees a won game opens its door with its animation; the next one leaves the door
// to the player's pointer, and it takes the mini-game's state no further.
TEST_F(NobleQuarterStateTest, ADoorOpensByItselfOnlyOnTheFirstLoadAfterTheWin)
{
    // Both games are won at once. IS_VIDEO_PLAYED is set so that the stranger's video does not run
    // over the load.
    WriteKeys({{}, {u"IS_VIDEO_PLAYED"}, {{kHouseGame, 1}, {kGateGame, 1}}, {}});
    CH1_NobleQuarter& first = Load();
    // The first load to see the fresh win plays the door itself, with its click zone deaf while
    // the door is scripted.
    EXPECT_TRUE(first.GetHouseDoor()->IsScripted());
    EXPECT_TRUE(first.GetGateDoor()->IsScripted());
    EXPECT_FALSE(first.GetHouseDoor()->GetClickZone()->IsMouseEnabled());

    // No WriteKeys call between the two loads, so the second load reads what the first wrote (the
    // GAME_WIN logs and the open doors) and does not script the doors again.
    CH1_NobleQuarter& later = Load();
    EXPECT_FALSE(later.GetHouseDoor()->IsScripted());
    EXPECT_FALSE(later.GetGateDoor()->IsScripted());
    EXPECT_TRUE(later.GetHouseDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_TRUE(later.GetGateDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_TRUE(Enabled("CATCHER_HOUSE"));
    EXPECT_TRUE(Enabled("CATCHER_VERSAIL"));
}

// The video runs over a scene that draws only its GUI layers, on every load until it has closed once.
TEST_F(NobleQuarterStateTest, TheStrangersVideoPlaysUntilItHasClosedOnce)
{
    // Empty keys leave IS_VIDEO_PLAYED unset, which is what makes this load a first visit.
    WriteKeys({});
    CH1_NobleQuarter& first = Load();
    EXPECT_NE(first.GetCutScene(), nullptr);
    EXPECT_TRUE(first.hideObjects);

    // Once IS_VIDEO_PLAYED is set, the load builds no cut scene and draws the whole scene.
    WriteKeys({{}, {u"IS_VIDEO_PLAYED"}, {}, {}});
    CH1_NobleQuarter& later = Load();
    EXPECT_EQ(later.GetCutScene(), nullptr);
    EXPECT_FALSE(later.hideObjects);
}

// Same as StateCase without the door and the written keys; the lists are checked inside the opened
// close-up, not in the quarter.
struct CloseUpCase {
    const char* name;
    Keys keys;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// statueState 0 shows the bare hoof, 1 the horseshoe and 2 the open lid. With the lid open, the
// note opener is the live catcher until isReadNote is set; after that only the winder is.
const CloseUpCase kStatueStates[] = {
    {"the bare hoof",
     {},
     {"CATHCER_STATUE"},
     {"CATHCER_STATUE_WINDER_TAKE", "CATCHER_CLOSEUP_NOTE"},
     {"CH1-NobleQuarter-StatueCU_without-horse-shoe_f", "CH1-NobleQuarter-StatueCU_rivets-patch-1_f"},
     {"CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f"}},
    {"the horseshoe on",
     {{{u"statueState", 1}}, {}, {}, {}},
     {"CATHCER_STATUE"},
     {"CATHCER_STATUE_WINDER_TAKE", "CATCHER_CLOSEUP_NOTE"},
     {"CH1-NobleQuarter-StatueCU_rivets-patch-4_f"},
     {"CH1-NobleQuarter-StatueCU_without-horse-shoe_f", "CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f"}},
    {"the lid open, the note not read",
     {{{u"statueState", 2}}, {}, {}, {}},
     {"CATCHER_CLOSEUP_NOTE"},
     {"CATHCER_STATUE", "CATHCER_STATUE_WINDER_TAKE"},
     {"CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f", "CH1-NobleQuarter-StatueCU_note_f"},
     {"CH1-NobleQuarter-StatueCU_without-horse-shoe_f", "CH1-NobleQuarter-StatueCU_rivets-patch-1_f",
      "CH1-NobleQuarter-StatueCU_rivets-patch-4_f"}},
    {"the lid open, the note read",
     {{{u"statueState", 2}}, {u"isReadNote"}, {}, {}},
     {"CATHCER_STATUE_WINDER_TAKE"},
     {"CATHCER_STATUE", "CATCHER_CLOSEUP_NOTE"},
     {"CH1-NobleQuarter-StatueCU_vao-patch-for-marker_f"},
     {"CH1-NobleQuarter-StatueCU_note_f"}},
};

// swordState 1 (the cloak on) moves the live catcher from CATHCER_SWORD to CATHCER_SWORD_TAKE and
// drops the without-cloak picture.
const CloseUpCase kSwordStates[] = {
    {"no cloak",
     {},
     {"CATHCER_SWORD"},
     {"CATHCER_SWORD_TAKE"},
     {"CH1-NobleQuarter-SwordCU_without-cloak-musketeers_f"},
     {}},
    {"the cloak on",
     {{{u"swordState", 1}}, {}, {}, {}},
     {"CATHCER_SWORD_TAKE"},
     {"CATHCER_SWORD"},
     {},
     {"CH1-NobleQuarter-SwordCU_without-cloak-musketeers_f"}},
};

TEST_F(NobleQuarterStateTest, EachCloseUpOpensAsItsKeysSay)
{
    // Each case copies its keys before adding IS_VIDEO_PLAYED, so the constant rows stay unchanged
    // and no load runs the stranger's video.
    const auto check = [this](const CloseUpCase& c, const char* opener) {
        SCOPED_TRACE(c.name);
        Keys keys = c.keys;
        keys.sceneBools.push_back(u"IS_VIDEO_PLAYED");
        WriteKeys(keys);
        Load();
        // Opens through the quarter's catcher, as a click would; this needs the catcher enabled by
        // the row's keys.
        CloseUpLoaderBase* closeUp = Open(location->FindObject(opener));
        ASSERT_NE(closeUp, nullptr);
        scenetest::ExpectInCloseUp(*closeUp, {c.enabled, c.disabled, c.shown, c.hidden});
    };
    for (const CloseUpCase& c : kStatueStates)
        check(c, "CATHCER_STATUE_CU");
    for (const CloseUpCase& c : kSwordStates)
        check(c, "CATHCER_SWORD_CU");
}

// The musketeer's hand turns about his shoulder, clipped to the close-up; the cloak on him shows the
// sword lowered.
TEST_F(NobleQuarterStateTest, TheSwordHandTurnsAboutTheShoulderWhileItsCloseUpIsOpen)
{
    // swordState 1 is the cloak on, which the hand must show as the lowered angle.
    WriteKeys({{{u"swordState", 1}}, {u"IS_VIDEO_PLAYED"}, {}, {}});
    Load();
    CloseUpLoaderBase* sword = Open(location->FindObject("CATHCER_SWORD_CU"));
    ASSERT_NE(sword, nullptr);
    Zuvo::BaseGameObj* hand = location->GetSwordHand();
    ASSERT_NE(hand, nullptr);
    // The location hands out the same object the close-up holds, not a copy, so turning it moves
    // the picture in the close-up.
    EXPECT_EQ(hand, sword->FindObject("CH1-NobleQuarter-SwordCU_hand-with-sword-programmer-animation_f"));
    EXPECT_FLOAT_EQ(hand->rotation, CH1_NobleQuarter::kLoweredSwordAngle);
    EXPECT_FALSE(hand->rotateAboutCentre);
    EXPECT_TRUE(hand->clipEnabled);
    // The shoulder (515, 199) in the hand's half sizes.
    EXPECT_FLOAT_EQ(hand->pivotX, (515.0f - hand->x) / hand->halfWidth);
    EXPECT_FLOAT_EQ(hand->pivotY, (199.0f - hand->y) / hand->halfHeight);

    // Closing the close-up clears the location's hold on the hand, so nothing turns a hand that
    // has left the scene.
    CloseUpLoaderBase::Close(sword);
    EXPECT_EQ(location->GetSwordHand(), nullptr);
}

// Closing the note in the lid reads it: the statue's close-up below it offers the winder at once.
TEST_F(NobleQuarterStateTest, ClosingTheNoteReadsItAndFreesTheWinder)
{
    // statueState 2 with isReadNote unset: the lid is open and the note is still unread, the only
    // state in which the note opener is live.
    WriteKeys({{{u"statueState", 2}}, {u"IS_VIDEO_PLAYED"}, {}, {}});
    Load();
    CloseUpLoaderBase* statue = Open(location->FindObject("CATHCER_STATUE_CU"));
    ASSERT_NE(statue, nullptr);
    // The note opens from inside the statue's close-up, so the statue stays open beneath it.
    CloseUpLoaderBase* note = Open(statue->FindObject("CATCHER_CLOSEUP_NOTE"));
    ASSERT_NE(note, nullptr);
    ASSERT_NE(note, statue);
    EXPECT_EQ(location->GetOpenCloseUpId(), CH1_NobleQuarter::kNoteCloseUp);

    // Closing the note by itself, with no click on its catcher, is what sets isReadNote and swaps
    // the statue's live catcher from note to winder.
    CloseUpLoaderBase::Close(note);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isReadNote", false));
    EXPECT_EQ(location->GetOpenCloseUpId(), CH1_NobleQuarter::kStatueCloseUp);
    EXPECT_TRUE(CatcherEnabled(statue->FindMotionCatcher("CATHCER_STATUE_WINDER_TAKE"), "winder"));
    EXPECT_FALSE(CatcherEnabled(statue->FindMotionCatcher("CATCHER_CLOSEUP_NOTE"), "note"));
}

// The rivets' timer finds the statue's close-up closed: no lid to play, so the statue is shown as
// its keys say and the input comes back at once.
TEST_F(NobleQuarterStateTest, TheRivetsTimerWithoutTheCloseUpGivesTheInputBack)
{
    WriteKeys({{{u"statueState", 2}}, {u"IS_VIDEO_PLAYED"}, {}, {}});
    CH1_NobleQuarter& loaded = Load();
    // Sets the layer count to 1 so the test can see the timer bring it back to 0.
    loaded.SetGuiLayerCount(1);
    loaded.OnTimer(CH1_NobleQuarter::kRivetsTimer);
    EXPECT_EQ(loaded.GetGuiLayerCount(), 0);
    // statueState is left at 2, as its keys already say; the timer does not move it on when the
    // close-up is closed.
    EXPECT_EQ(Zuvo::GetSceneInt(u"statueState", 0), 2);
}

} // namespace

} // namespace noble_quarter_state_test
