// The second craft street rebuilt from its profile keys: each row loads the street over a scene
// folder of its ids with some keys set and, where the row names one, opens a close-up; then checks
// which catchers take clicks and which pictures show. Then the figurines and the frame taken in
// either order.

#include "app/ProfileVariables.h"
#include "locations/chapter1/CH1_CraftQuarter2_New.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace craft_quarter2_state_test {

namespace {

using Zuvo::CH1_CraftQuarter2_New;
using Zuvo::CloseUpLoaderBase;

// Profile key of the second craft street; the fixture loads this scene, and every close-up folder
// is written beneath it.
constexpr char kKey[] = "CH1-CraftQuarter2-New";
// Each close-up id equals the closeUpId that one street catcher carries, so opening that close-up
// reads the folder the fixture writes under the same id.
constexpr char kMailbox[] = "CH1-CraftQuarter2-MailboxCU";
constexpr char kDoor[] = "CH1-CraftQuarter2-TanneryDoorCU";
// Matches the glass-blower catcher's closeUpId character for character; if the two differed, the
// oven close-up would not meet its folder.
constexpr char kOven[] = "CH1-CraftQurter2-GlassblowerCU";

// The oven close-up's glass pictures; the rows check which of these five show for each mix of
// keys: none for an empty oven, the all-tense moulds with moulds only, and tense plus all-tense
// once the glass is in.
constexpr char kTense[] = "CH1-CraftQurter2-GlassblowerCU_tense-glassy-mass_f";
constexpr char kHalfTense[] = "CH1-CraftQurter2-GlassblowerCU_half-tense-glassy-mass_f";
constexpr char kAllTense[] = "CH1-CraftQurter2-GlassblowerCU_glass-moulds-all-tense_f";
constexpr char kNotAllTense[] = "CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-all-tense_f";
constexpr char kNotTense[] = "CH1-CraftQurter2-GlassblowerCU_glass-moulds-not-tense_f";

// Every scene object the street's load reads: its catchers and the pictures it shows or hides.
std::string StreetElements()
{
    // Each entry gives the element type, its id and extra attributes written with a leading space;
    // catchers name the close-up or scene they lead to.
    return scenetest::LocationElements({
        {"CatcherCloseUp", "CATCHER_CU_MAILBOX", " closeUpId=\"CH1-CraftQuarter2-MailboxCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CU_TANNERY_DOOR",
         " closeUpId=\"CH1-CraftQuarter2-TanneryDoorCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CU_GLASS_BLOWER", " closeUpId=\"CH1-CraftQurter2-GlassblowerCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CU_RACETRACK_ENTRANCE",
         " closeUpId=\"CH1-CraftQurter2-RacetrackEntranceCU\" frameType=\"square\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_TANNERY", " sceneId=\"CH3-Tannery\""},
        {"CatcherTeleport", "CATHCER_TELEPORT_HIPPODROME", " sceneId=\"CH3-Hippodrome\""},
        {"Picture", "CH1-CraftQuarter2_love-letter-patch_f", ""},
        {"Picture", "CH1-CraftQuarter2_door_f", ""},
        {"Picture", "CH1-CraftQuarter2_kolco_f", ""},
        {"Picture", "CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f", ""},
        {"Picture", "CH1-CraftQuarter2_glasses-frame-patch_f", ""},
    });
}

// Before each test the fixture writes the street and its three close-up folders, so every load
// reads the same scene files and only the profile keys a test sets change the outcome.
class CraftQuarter2StateTest : public scenetest::LocationStateFixture<CH1_CraftQuarter2_New> {
protected:
    // The second scene is the first craft quarter's key, passed where that quarter's own fixture
    // passes its back scene.
    CraftQuarter2StateTest() : LocationStateFixture(kKey, "CH1-CraftQuarterNew")
    {
        WriteScene(kKey, StreetElements());
        // Close-up folders sit under the street key at closeups/<id>, the path each close-up id is
        // looked up by.
        WriteScene(std::string(kKey) + "/closeups/" + kMailbox,
                   scenetest::LocationElements(
                       {{"CatcherClick", "CATHCER_PUT_LETTER", ""}, {"CatcherClick", "CATHCER_TAKE_LETTER", ""}}));
        WriteScene(std::string(kKey) + "/closeups/" + kDoor,
                   scenetest::LocationElements({{"Picture", "CH1-CraftQuarter2-TanneryDoorCU_without-ring_f", ""},
                                                {"CatcherClick", "CATHCER_TANNERY_DOOR_CLICK", ""}}));
        // The oven folder holds all five glass pictures and both catchers the oven rows check.
        WriteScene(std::string(kKey) + "/closeups/" + kOven,
                   scenetest::LocationElements({{"Picture", kNotTense, ""},
                                                {"Picture", kNotAllTense, ""},
                                                {"Picture", kAllTense, ""},
                                                {"Picture", kHalfTense, ""},
                                                {"Picture", kTense, ""},
                                                {"CatcherClick", "CATHCER_INSERT_GLASS", ""},
                                                {"CatcherClick", "CATHCER_INSERT_TAKE_FLASK", ""}}));
    }
};

// Each row gives a name, the scene bools to set, and the street's catchers that take clicks,
// catchers that do not, pictures shown and pictures hidden; then a close-up to open, or nullptr,
// and the same four lists for it. For example, isPutLetter alone keeps the mailbox opener and
// shows the letter patch, while adding isTakeLetter turns the opener off and hides the patch.
const scenetest::SceneBoolsCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{"CATCHER_CU_MAILBOX", "CATCHER_CU_TANNERY_DOOR", "CATCHER_CU_GLASS_BLOWER", "CATCHER_CU_RACETRACK_ENTRANCE"},
      {"CATHCER_TELEPORT_TANNERY", "CATHCER_TELEPORT_HIPPODROME"},
      {"CH1-CraftQuarter2_door_f", "CH1-CraftQuarter2_glasses-frame-patch_f"},
      {"CH1-CraftQuarter2_love-letter-patch_f", "CH1-CraftQuarter2_kolco_f",
       "CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f"}},
     nullptr,
     {}},
    {"the note posted",
     {u"isPutLetter"},
     {{"CATCHER_CU_MAILBOX"}, {}, {"CH1-CraftQuarter2_love-letter-patch_f"}, {}},
     kMailbox,
     {{"CATHCER_TAKE_LETTER"}, {"CATHCER_PUT_LETTER"}, {}, {}}},
    {"an empty mailbox offers the slot",
     {},
     {},
     kMailbox,
     {{"CATHCER_PUT_LETTER"}, {"CATHCER_TAKE_LETTER"}, {}, {}}},
    {"the letter taken",
     {u"isPutLetter", u"isTakeLetter"},
     {{}, {"CATCHER_CU_MAILBOX"}, {}, {"CH1-CraftQuarter2_love-letter-patch_f"}},
     nullptr,
     {}},
    {"the tannery door opened",
     {u"isDoorUnlock"},
     {{"CATHCER_TELEPORT_TANNERY"},
      {"CATCHER_CU_TANNERY_DOOR"},
      {},
      {"CH1-CraftQuarter2_door_f", "CH1-CraftQuarter2_kolco_f"}},
     nullptr,
     {}},
    {"the tannery door without its handle",
     {},
     {},
     kDoor,
     {{"CATHCER_TANNERY_DOOR_CLICK"}, {}, {"CH1-CraftQuarter2-TanneryDoorCU_without-ring_f"}, {}}},
    {"an empty oven",
     {},
     {},
     kOven,
     {{"CATHCER_INSERT_GLASS"}, {"CATHCER_INSERT_TAKE_FLASK"}, {}, {kTense, kHalfTense, kAllTense, kNotAllTense, kNotTense}}},
    {"the moulds in, no glass yet",
     {u"isInsertForm"},
     {{"CATCHER_CU_GLASS_BLOWER"}, {}, {"CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f"}, {}},
     kOven,
     {{"CATHCER_INSERT_GLASS"}, {"CATHCER_INSERT_TAKE_FLASK"}, {kAllTense}, {kTense, kHalfTense}}},
    {"the glass poured into the moulds",
     {u"isInsertForm", u"isInsertGlass"},
     {},
     kOven,
     {{"CATHCER_INSERT_TAKE_FLASK"}, {"CATHCER_INSERT_GLASS"}, {kTense, kAllTense}, {}}},
    {"the figurines taken, the frame still there",
     {u"isInsertForm", u"isInsertGlass", u"isTakeFlask"},
     {{"CATCHER_CU_GLASS_BLOWER"},
      {},
      {"CH1-CraftQuarter2_glasses-frame-patch_f"},
      {"CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f"}},
     kOven,
     {{}, {"CATHCER_INSERT_GLASS", "CATHCER_INSERT_TAKE_FLASK"}, {}, {kTense, kHalfTense, kAllTense, kNotAllTense, kNotTense}}},
    {"the frame taken before the figurines",
     {u"isTakeFrame"},
     {{"CATCHER_CU_GLASS_BLOWER"}, {}, {}, {"CH1-CraftQuarter2_glasses-frame-patch_f"}},
     nullptr,
     {}},
    {"the oven done",
     {u"isInsertForm", u"isInsertGlass", u"isTakeFlask", u"isTakeFrame"},
     {{}, {"CATCHER_CU_GLASS_BLOWER"}, {}, {"CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f"}},
     nullptr,
     {}},
    {"the glass without the moulds shows no glow",
     {u"isInsertGlass"},
     {{"CATCHER_CU_GLASS_BLOWER"}, {}, {}, {"CH1-CraftQuarter2_incandescent-GLASS-MOULDS_f"}},
     nullptr,
     {}},
    {"the rats driven away",
     {u"isRatsRun"},
     {{"CATHCER_TELEPORT_HIPPODROME"}, {"CATCHER_CU_RACETRACK_ENTRANCE"}, {}, {}},
     nullptr,
     {}},
};

TEST_F(CraftQuarter2StateTest, EachLoadShowsTheStreetAsItsKeysSay)
{
    // Runs every row of kStates through the fixture's load-and-compare helper.
    ExpectCloseUpRows(kStates);
}

// The open door takes the pointer only once its handle is fitted.
TEST_F(CraftQuarter2StateTest, TheTanneryDoorIsClickableOnlyOnceOpened)
{
    // Set first so the scene bool below is written for this street.
    Zuvo::SetCurrentSceneKey(kKey);
    EXPECT_FALSE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
    // The second Load rebuilds the street from the changed key, so the door's click zone is read
    // afresh.
    Zuvo::SetSceneBool(u"isDoorUnlock", true);
    EXPECT_TRUE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
}

// Whichever of the figurines and the frame comes last finishes the oven: its opener goes off, and
// its close-up closes when it is open.
TEST_F(CraftQuarter2StateTest, TheLaterOfFigurinesAndFrameFinishesTheOven)
{
    Zuvo::SetCurrentSceneKey(kKey);
    // Moulds, glass and figurines are done before the load, so the frame is the only step left.
    for (const char16_t* key : {u"isInsertForm", u"isInsertGlass", u"isTakeFlask"})
        Zuvo::SetSceneBool(key, true);
    CH1_CraftQuarter2_New& scene = Load();
    CloseUpLoaderBase* oven = Open(kOven);
    // Still open at this point: the figurines alone do not finish the oven.
    EXPECT_FALSE(oven->IsClosing());
    // Taking the frame, with no object passed, is the last step: it must record isTakeFrame, start
    // closing the open oven close-up, clear the open close-up id and switch off the oven's opener.
    scene.OnItemTaken(nullptr, u"CH1-FRAME");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"isTakeFrame", false));
    EXPECT_TRUE(oven->IsClosing());
    EXPECT_EQ(scene.GetOpenCloseUpId(), "");
    EXPECT_FALSE(Enabled("CATCHER_CU_GLASS_BLOWER"));

    // The frame first, with the oven closed: the figurines' step finishes it without a close-up.
    Zuvo::Profile::GetInstance()->Clear();
    // Set again after the profile is cleared, so the keys below are written for this street as at
    // the test's start.
    Zuvo::SetCurrentSceneKey(kKey);
    Zuvo::SetSceneBool(u"isTakeFrame", true);
    CH1_CraftQuarter2_New& again = Load();
    // With only the frame taken, the oven opener still takes clicks, since the figurines are not
    // done yet.
    EXPECT_TRUE(Enabled("CATCHER_CU_GLASS_BLOWER"));
    Zuvo::SetSceneBool(u"isTakeFlask", true);
    // Re-applies the oven state on the scene already loaded, without reloading, so the change
    // comes from the figurines' step while no close-up is open.
    again.ApplyGlassblowerState(0.0f, false);
    // The figurines now come last, so they finish the oven and its opener goes off.
    EXPECT_FALSE(Enabled("CATCHER_CU_GLASS_BLOWER"));
}

} // namespace

} // namespace craft_quarter2_state_test
