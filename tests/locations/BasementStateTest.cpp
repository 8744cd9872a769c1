// The basement rebuilt from its profile keys: each row loads the basement over a scene folder of its
// ids with some keys set and, where the row names one, opens a close-up; then checks which catchers
// take clicks and which pictures show. Then the first visit's gates, the door, and the steps that
// finish the body, the drain and the hidden-object scene.

#include "app/ProfileVariables.h"
#include "hud/hints/HintGraph.h"
#include "locations/chapter2/CH2_Basement.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <vector>

namespace basement_state_test {

namespace {

using Zuvo::CH2_Basement;
using Zuvo::CloseUpLoaderBase;

// Location key, scene folder name and prefix of the close-up folders that WriteCloseUp builds.
constexpr char kKey[] = "CH2-Basement";
// Close-up ids, used both as the CloseUpOpener targets in BasementElements and as folder names
// under the basement's closeups folder.
constexpr char kDrain[] = "CH2-Basement-WaterCU";
constexpr char kBroom[] = "CH2-Basement-OldBroom";
constexpr char kDoor[] = "CH2-Basement-DoorCU";
constexpr char kNotes[] = "CH2-Basement-NotesCU";
constexpr char kBottle[] = "CH2-Basement-BottleCU";

// Pictures of the basement the rows check most: the cover and cloth over the body, and the stand
// with the key on it.
constexpr char kCover[] = "CH2-Basement_cover-patch_f";
constexpr char kCloth[] = "CH2-Basement_cover-girl_f";
constexpr char kStand[] = "CH2-Basement_stand-lever_f";
constexpr char kKeyOnStand[] = "CH2-Basement_key-patch_f";

// Every scene object the basement's load reads: its catchers and the pictures it shows or hides.
std::string BasementElements()
{
    // Static so that the c_str() pointers passed into LocationElements below stay valid after this
    // function returns. The key close-up gets an opener here but has no close-up written in the
    // constructor.
    static const std::string drain = scenetest::CloseUpOpener(kDrain);
    static const std::string key = scenetest::CloseUpOpener("CH2-Basement-KeyCU");
    static const std::string broom = scenetest::CloseUpOpener(kBroom);
    static const std::string door = scenetest::CloseUpOpener(kDoor);
    static const std::string notes = scenetest::CloseUpOpener(kNotes);
    static const std::string bottle = scenetest::CloseUpOpener(kBottle);
    // Entries are element type, name and extra attribute text. Catcher names are used exactly as
    // the scene spells them.
    return scenetest::LocationElements({
        {"CatcherClick", "CATCHER_CUT_ROPE", ""},
        {"CatcherClick", "CATCHER_CORPSE", ""},
        {"CatcherClick", "CATHCER_CORPSE_SMEL", ""},
        {"CatcherTeleport", "CATHCER_HO", " sceneId=\"CH2-BasementHO\""},
        {"CatcherTeleport", "TELEPORT_TOLVAREN_WORKSHOP", " sceneId=\"CH2-TolvarenWorkshop\""},
        {"CatcherCloseUp", "CATCHER_WATER_CU", drain.c_str()},
        {"CatcherCloseUp", "CATCHER_KEY_CU", key.c_str()},
        {"CatcherCloseUp", "CATCHER_OLD_BROOM_CU", broom.c_str()},
        {"CatcherCloseUp", "CATCHER_DOOR_CU", door.c_str()},
        {"CatcherCloseUp", "CATCHER_NOTES_CU", notes.c_str()},
        {"CatcherCloseUp", "CATCHER_BOTTLE_CU", bottle.c_str()},
        {"Picture", kCover, ""},
        {"Picture", kCloth, ""},
        {"Picture", kStand, ""},
        {"Picture", "CH2-Basement_turn-stand-lever_f", ""},
        {"Picture", kKeyOnStand, ""},
        {"Picture", "CH2-Basement_without-stick-patch_f", ""},
        {"Picture", "CH2-Basement_without-funnel-patch_f", ""},
        {"Picture", "CH2-Basement_funnel-patch_f", ""},
        {"Picture", "CH2-Basement_stick-patch_f", ""},
        {"Picture", "CH2-Basement_without-key-patch_f", ""},
        {"Picture", "CH2-Basement_turned-key-patch_f", ""},
        {"Picture", "CH2-Basement_piece-paper-patch_f", ""},
        {"Picture", "CH2-Basement_open-book_f", ""},
        {"Picture", "CH2-Basement_recept-patch_f", ""},
        {"Picture", "CH2-Basement_recept2-patch_f", ""},
        {"VertexAnimObj", "EvilStand_VAO", " animName=\"toolstep\""},
    });
}

// Fixture over CH2_Basement; Load returns the scene, so tests can call its handlers directly.
class BasementStateTest : public scenetest::LocationStateFixture<CH2_Basement> {
protected:
    // Writes the basement and five close-ups before each test; the key close-up is opened by a
    // catcher but never written.
    BasementStateTest() : LocationStateFixture(kKey, "")
    {
        WriteScene(kKey, BasementElements());
        // The drain's catchers change with the stick and funnel keys, as the rows below show.
        WriteCloseUp(kDrain, {{"Picture", "CH2-Basement-WaterCU_particles-top-patch_f", ""},
                              {"Picture", "CH2-Basement-WaterCU_without-wood-stick_f", ""},
                              {"Picture", "CH2-Basement-WaterCU_without-funnel_f", ""},
                              {"CatcherClick", "CATCHER_ADD_ITEMS", ""},
                              {"CatcherClick", "CATCHER_FUNNEL_PLACE_CLICK", ""},
                              {"CatcherClick", "CATCHER_LEVER_PLACE_CLICK", ""},
                              {"CatcherClick", "CATCHER_PUSH_LEVER", ""}});
        WriteCloseUp(kBroom, {{"CatcherClick", "CATCHER_ADD_SAW", ""}, {"CatcherClick", "CATCHER_TAKE_STICK", ""}});
        WriteCloseUp(kDoor, {{"Picture", "CH2-Basement-DoorCU_without-key_f", ""},
                             {"CatcherClick", "CATCHER_ADD_KEY", ""},
                             {"CatcherClick", "CATCHER_CLICK_KEY", ""}});
        WriteCloseUp(kNotes, {{"Picture", "CH2-Basement-NotesCU_without-decoder_f", ""},
                              {"Picture", "CH2-Basement-NotesCU_open-book_f", ""},
                              {"CatcherClick", "CATCHER_ADD_DECODER", ""},
                              {"CatcherClick", "CATHCER_RECIPE_TAKE_AT_BOOK", ""}});
        WriteCloseUp(kBottle, {{"Picture", "CH2-Basement-BottleCU_CH1-RECEPT_o", ""},
                               {"CatcherClick", "CATHCER_CHECK_RECIPE_TAKE", ""}});
    }

    // Places a close-up at kKey + "/closeups/" + id. For example, kDrain goes to
    // "CH2-Basement/closeups/CH2-Basement-WaterCU". Declaring it here hides the fixture's own
    // WriteCloseUp for calls made in this class.
    void WriteCloseUp(const char* closeUp, const std::vector<scenetest::LocationElement>& elements)
    {
        WriteScene(std::string(kKey) + "/closeups/" + closeUp, scenetest::LocationElements(elements));
    }
};

// Each row gives a name and scene bools to set, then the basement's four-part expectation. Next
// come the close-up to open, or nullptr for none, and that close-up's expectation. In "the water
// drained shows the key", the five bools turn on CATCHER_KEY_CU, turn off the drain and bottle
// openers, and swap kStand for kKeyOnStand.
const scenetest::SceneBoolsCloseUpStateRow kStates[] = {
    {"a first visit",
     {},
     {{"CATCHER_CUT_ROPE", "CATCHER_OLD_BROOM_CU", "CATCHER_DOOR_CU", "CATCHER_NOTES_CU"},
      {"CATCHER_WATER_CU", "CATCHER_CORPSE", "CATCHER_BOTTLE_CU", "CATCHER_KEY_CU", "CATHCER_HO",
       "TELEPORT_TOLVAREN_WORKSHOP"},
      {kCover, kCloth, kStand, "CH2-Basement_piece-paper-patch_f", "CH2-Basement_open-book_f"},
      {kKeyOnStand, "CH2-Basement_turn-stand-lever_f"}},
     nullptr,
     {}},
    {"the rope cut",
     {u"IS_ROPE_CUTTED"},
     {{"CATCHER_WATER_CU", "CATCHER_CORPSE", "CATCHER_BOTTLE_CU"}, {"CATCHER_CUT_ROPE", "CATHCER_HO"}, {kCloth}, {kCover}},
     nullptr,
     {}},
    {"the body uncovered opens the hidden-object scene",
     {u"IS_ROPE_CUTTED", u"IS_CORPSE_OPEN"},
     {{"CATHCER_HO", "CATCHER_WATER_CU"}, {"CATCHER_CORPSE"}, {}, {kCover, kCloth}},
     nullptr,
     {}},
    {"an empty drain offers only its places",
     {u"IS_ROPE_CUTTED"},
     {},
     kDrain,
     {{"CATCHER_ADD_ITEMS", "CATCHER_FUNNEL_PLACE_CLICK", "CATCHER_LEVER_PLACE_CLICK"},
      {"CATCHER_PUSH_LEVER"},
      {"CH2-Basement-WaterCU_without-wood-stick_f", "CH2-Basement-WaterCU_without-funnel_f"},
      {"CH2-Basement-WaterCU_particles-top-patch_f"}}},
    {"the stick in the drain is a lever",
     {u"IS_ROPE_CUTTED", u"IS_WOOD_STICK_ADDED"},
     {{}, {}, {"CH2-Basement_without-funnel-patch_f"}, {"CH2-Basement_without-stick-patch_f"}},
     kDrain,
     {{"CATCHER_PUSH_LEVER", "CATCHER_FUNNEL_PLACE_CLICK"},
      {"CATCHER_LEVER_PLACE_CLICK"},
      {"CH2-Basement-WaterCU_without-funnel_f"},
      {"CH2-Basement-WaterCU_without-wood-stick_f"}}},
    {"the funnel in the drain",
     {u"IS_ROPE_CUTTED", u"IS_CH2_FUNNEL_ADDED"},
     {{}, {}, {"CH2-Basement_without-stick-patch_f"}, {"CH2-Basement_without-funnel-patch_f"}},
     kDrain,
     {{"CATCHER_LEVER_PLACE_CLICK"},
      {"CATCHER_FUNNEL_PLACE_CLICK", "CATCHER_PUSH_LEVER"},
      {"CH2-Basement-WaterCU_particles-top-patch_f"},
      {"CH2-Basement-WaterCU_without-funnel_f"}}},
    {"the water drained shows the key",
     {u"IS_ROPE_CUTTED", u"IS_WOOD_STICK_ADDED", u"IS_CH2_FUNNEL_ADDED", u"IS_CH2_PIPE_CLEANER_ADDED",
      u"IS_CH2_WATER_CU_COMLETE"},
     {{"CATCHER_KEY_CU"}, {"CATCHER_WATER_CU", "CATCHER_BOTTLE_CU"}, {kKeyOnStand}, {kStand}},
     nullptr,
     {}},
    {"the key taken",
     {u"IS_ROPE_CUTTED", u"IS_CH2_WATER_CU_COMLETE", u"IS_CH2_DOOR_KEY_TAKEN"},
     {{}, {"CATCHER_KEY_CU", "CATCHER_WATER_CU"}, {}, {kKeyOnStand, kStand}},
     nullptr,
     {}},
    {"the key taken before the drain keeps the stand",
     {u"IS_CH2_DOOR_KEY_TAKEN"},
     {{}, {"CATCHER_KEY_CU"}, {kStand}, {kKeyOnStand}},
     nullptr,
     {}},
    {"the funnel taken, the stick not sawn",
     {u"IsFunnelTaken"},
     {{"CATCHER_OLD_BROOM_CU"}, {}, {"CH2-Basement_stick-patch_f"}, {"CH2-Basement_funnel-patch_f"}},
     kBroom,
     {{"CATCHER_ADD_SAW"}, {"CATCHER_TAKE_STICK"}, {}, {}}},
    {"the stick sawn offers itself",
     {u"IS_CH2_SAW_ADDED"},
     {{"CATCHER_OLD_BROOM_CU"}, {}, {}, {}},
     kBroom,
     {{"CATCHER_TAKE_STICK"}, {"CATCHER_ADD_SAW"}, {}, {}}},
    {"the stick taken before the funnel is not offered again",
     {u"IS_CH2_SAW_ADDED", u"IS_CH2_WOOD_STICK_TAKEN"},
     {{"CATCHER_OLD_BROOM_CU"}, {}, {"CH2-Basement_funnel-patch_f"}, {"CH2-Basement_stick-patch_f"}},
     kBroom,
     {{}, {"CATCHER_TAKE_STICK", "CATCHER_ADD_SAW"}, {}, {}}},
    {"the broom emptied",
     {u"IsFunnelTaken", u"IS_CH2_SAW_ADDED", u"IS_CH2_WOOD_STICK_TAKEN"},
     {{}, {"CATCHER_OLD_BROOM_CU"}, {}, {"CH2-Basement_funnel-patch_f", "CH2-Basement_stick-patch_f"}},
     nullptr,
     {}},
    {"a locked door",
     {},
     {},
     kDoor,
     {{"CATCHER_ADD_KEY"}, {"CATCHER_CLICK_KEY"}, {"CH2-Basement-DoorCU_without-key_f"}, {}}},
    {"the key in the lock",
     {u"IS_CH2_DOOR_KEY_ADDED"},
     {{"CATCHER_DOOR_CU"},
      {"TELEPORT_TOLVAREN_WORKSHOP"},
      {"CH2-Basement_turned-key-patch_f"},
      {"CH2-Basement_without-key-patch_f"}},
     kDoor,
     {{"CATCHER_CLICK_KEY"}, {"CATCHER_ADD_KEY"}, {}, {"CH2-Basement-DoorCU_without-key_f"}}},
    {"the key turned opens the way up",
     {u"IS_CH2_DOOR_KEY_ADDED", u"IS_CH2_DOOR_KEY_CLICKED"},
     {{"TELEPORT_TOLVAREN_WORKSHOP"},
      {"CATCHER_DOOR_CU"},
      {},
      {"CH2-Basement_without-key-patch_f", "CH2-Basement_turned-key-patch_f"}},
     nullptr,
     {}},
    {"notes without the paper refuse the decoder",
     {},
     {},
     kNotes,
     {{}, {"CATCHER_ADD_DECODER", "CATHCER_RECIPE_TAKE_AT_BOOK"}, {"CH2-Basement-NotesCU_open-book_f"}, {}}},
    {"the paper taken lets the decoder on",
     {u"IsPiecePaperTaken"},
     {{"CATCHER_NOTES_CU"}, {}, {}, {"CH2-Basement_piece-paper-patch_f"}},
     kNotes,
     {{"CATCHER_ADD_DECODER"}, {"CATHCER_RECIPE_TAKE_AT_BOOK"}, {}, {}}},
    {"the decoder laid on opens the book",
     {u"IsPiecePaperTaken", u"IS_CH2_DECODER_ADDED"},
     {{"CATCHER_NOTES_CU"}, {}, {"CH2-Basement_recept-patch_f"}, {"CH2-Basement_open-book_f"}},
     kNotes,
     {{"CATHCER_RECIPE_TAKE_AT_BOOK"},
      {"CATCHER_ADD_DECODER"},
      {},
      {"CH2-Basement-NotesCU_without-decoder_f", "CH2-Basement-NotesCU_open-book_f"}}},
    {"the recipe in the book taken",
     {u"IsPiecePaperTaken", u"IS_CH2_DECODER_ADDED", u"IsReceptTaken"},
     {{}, {"CATCHER_NOTES_CU"}, {}, {"CH2-Basement_recept-patch_f"}},
     nullptr,
     {}},
    {"the bottle's recipe waiting",
     {u"IS_ROPE_CUTTED"},
     {{"CATCHER_BOTTLE_CU"}, {}, {"CH2-Basement_recept2-patch_f"}, {}},
     kBottle,
     {{"CATHCER_CHECK_RECIPE_TAKE"}, {}, {"CH2-Basement-BottleCU_CH1-RECEPT_o"}, {}}},
    {"the bottle's recipe taken",
     {u"IS_ROPE_CUTTED", u"IS_CH2_RECIPE_TAKEN"},
     {{"CATCHER_BOTTLE_CU"}, {}, {}, {"CH2-Basement_recept2-patch_f"}},
     kBottle,
     {{}, {"CATHCER_CHECK_RECIPE_TAKE"}, {}, {"CH2-Basement-BottleCU_CH1-RECEPT_o"}}},
};

// Runs every row of kStates: a load, the optional close-up, then both sets of checks.
TEST_F(BasementStateTest, EachLoadShowsTheBasementAsItsKeysSay)
{
    ExpectCloseUpRows(kStates);
}

// The first visit locks the map once and tells the workshop above; the arrival is told once; a
// later visit leaves a released lock alone.
TEST_F(BasementStateTest, TheFirstVisitLocksTheMapOnce)
{
    // Each test here sets the basement as the current scene before touching its scene bools or
    // loading.
    Zuvo::SetCurrentSceneKey(kKey);
    Load();
    // The first load records both first-enter flags and sets the map lock to 1.
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_FIRST_ENTER", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_CH2_BASEMENT_FIRST_ENTER", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_BASMENT_MAP", 0), 1);

    // The workshop releases the lock and clears its record; coming back does not lock it again.
    Zuvo::SetGlobalInt(u"IS_BASMENT_MAP", 0);
    // A second load with the first-enter flags already stored leaves the released lock at 0.
    Load();
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_BASMENT_MAP", 0), 0);
}

// The door takes the pointer only once its key is turned, and only then does the hint lead up
// through it: a hint for another scene must not point at the locked door.
TEST_F(BasementStateTest, TheDoorAndTheHintsWayUpOpenOnlyOnceTheKeyIsTurned)
{
    // Reads whether the hint graph's edge from the basement to the workshop is open.
    const auto wayUpOpen = [] { return Zuvo::IsHintGraphEdgeOpen(u"CH2-Basement", u"CH2-TolvarenWorkshop"); };
    Zuvo::SetCurrentSceneKey(kKey);
    // With no keys set, the door's click zone is off and the hint edge is shut.
    EXPECT_FALSE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(wayUpOpen());
    // The key added but not yet turned still leaves both shut; only IS_CH2_DOOR_KEY_CLICKED opens
    // them.
    Zuvo::SetSceneBool(u"IS_CH2_DOOR_KEY_ADDED", true);
    EXPECT_FALSE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(wayUpOpen());
    Zuvo::SetSceneBool(u"IS_CH2_DOOR_KEY_CLICKED", true);
    EXPECT_TRUE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_TRUE(wayUpOpen());
}

// A click on the cloth, with anything in the hand, uncovers the body and opens the way into the
// hidden-object scene; once that scene is complete the way stays shut.
TEST_F(BasementStateTest, TheClothUncoversTheBodyAndTheHiddenObjectScene)
{
    Zuvo::SetCurrentSceneKey(kKey);
    // The cut rope is what turns the corpse catcher on; the hidden-object teleport stays off until
    // the body is uncovered.
    Zuvo::SetSceneBool(u"IS_ROPE_CUTTED", true);
    CH2_Basement& scene = Load();
    ASSERT_TRUE(Enabled("CATCHER_CORPSE"));
    EXPECT_FALSE(Enabled("CATHCER_HO"));
    // Handled on the loaded scene itself. FlushQueues then applies the queued changes before the
    // catchers are checked.
    scene.OnCatcherAction("CATCHER_CORPSE", true);
    scene.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_CORPSE_OPEN", false));
    EXPECT_FALSE(Enabled("CATCHER_CORPSE"));
    EXPECT_TRUE(Enabled("CATHCER_HO"));

    // Marks the hidden-object scene complete. The next load keeps its teleport off even with the
    // body uncovered.
    Zuvo::SetGlobalInt(u"CH2-BasementHO_complete_no_object_name", 1);
    Load();
    EXPECT_FALSE(Enabled("CATHCER_HO"));
}

// The drain's close-up shut by the water running out leaves the stand turning; its end records the
// drain done and brings the key into view.
TEST_F(BasementStateTest, TheStandsTurnFinishesTheDrain)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Zuvo::SetSceneBool(u"IS_ROPE_CUTTED", true);
    CH2_Basement& scene = Load();
    // ASSERT before use, since OnVaoFinished below takes the stand's pointer.
    Zuvo::VertexAnimObj* stand = scene.FindVertexAnimObj("EvilStand_VAO");
    ASSERT_NE(stand, nullptr);
    // The stand's animation ending is what records the drain done, not anything inside the drain's
    // close-up.
    scene.OnVaoFinished(stand);
    scene.FlushQueues();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_CH2_WATER_CU_COMLETE", false));
    EXPECT_TRUE(Enabled("CATCHER_KEY_CU"));
    EXPECT_FALSE(Enabled("CATCHER_WATER_CU"));
    EXPECT_FALSE(Enabled("CATCHER_BOTTLE_CU"));
    EXPECT_TRUE(Shown(kKeyOnStand));
}

// Whichever of the funnel and the stick is taken last empties the broom: its opener goes off and
// its close-up closes when it is open.
TEST_F(BasementStateTest, TheLaterOfFunnelAndStickEmptiesTheBroom)
{
    Zuvo::SetCurrentSceneKey(kKey);
    // With the saw added and the stick already taken, the funnel is the broom's last item.
    Zuvo::SetSceneBool(u"IS_CH2_SAW_ADDED", true);
    Zuvo::SetSceneBool(u"IS_CH2_WOOD_STICK_TAKEN", true);
    CH2_Basement& scene = Load();
    // The close-up is opened and still open before the take, so closing can only come from the
    // funnel.
    CloseUpLoaderBase* broom = Open(kBroom);
    EXPECT_FALSE(broom->IsClosing());
    // Taking the funnel sets IsFunnelTaken, closes the open broom close-up and turns its opener
    // off.
    scene.OnItemTaken(nullptr, u"CH2-FUNNEL");
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IsFunnelTaken", false));
    EXPECT_TRUE(broom->IsClosing());
    EXPECT_FALSE(Enabled("CATCHER_OLD_BROOM_CU"));
}

} // namespace

} // namespace basement_state_test
