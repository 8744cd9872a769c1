// Valerie's room rebuilt from its profile keys: each row loads the room over a scene folder of the
// room's ids with some keys set, and checks which catchers take clicks and which pictures show, in
// the room and in the table close-up opened over it. Then the two facts the chapter waits for, in
// either order.

#include "app/ProfileVariables.h"
#include "hud/hints/HintGraph.h"
#include "hud/map/Map.h"
#include "locations/chapter1/CH1_ValerieRoomNew.h"
#include "scene/CloseUpLoaderBase.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace valerie_room_state_test {

namespace {

using scenetest::LocationStateRow;
using Zuvo::CH1_ValerieRoomNew;
using Zuvo::CloseUpLoaderBase;

// The room's scene key. The constructor writes the room's folder under it and the table close-up's
// folder under it plus "/closeups/", so every load and every OpenTable in this file reads those
// two folders.
constexpr char kKey[] = "CH1-ValerieRoomNew";

// Every object of the room that its load reads.
std::string RoomElements()
{
    // Each entry gives an element type, its id and extra attribute text, empty when there is none.
    // The ids are kept exactly as written, CATHCER spelling included, because the rows below and
    // OpenTable look objects up by these same strings.
    return scenetest::LocationElements({
        {"CatcherClick", "CATHCER_PILLOW_MOVE", ""},
        {"CatcherClick", "CATHCER_ROPE_CUT", ""},
        {"CatcherClick", "CATHCER_TAKE_ROPE", ""},
        {"CatcherClick", "CATHCER_FLOWER", ""},
        {"CatcherCloseUp", "CATCHER_CU_TABLE", " closeUpId=\"CH1-ValerieRoom-TableCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CU_PATENT", " closeUpId=\"CH1-ValerieRoom-NoblesPatentCU\" frameType=\"square\""},
        {"Picture", "inv_CH1-ROPE_o", ""},
        {"Picture", "LAMP_IDLE_VAO", ""},
        {"Picture", "CH1-ValerieRoom_note-in-table-patch_f", ""},
        {"Picture", "CH1-ValerieRoom_casket-close-patch_f", ""},
        {"Picture", "CH1-ValerieRoom_close-patent_f", ""},
        {"Picture", "CH1-ValerieRoom_open-patent_f", ""},
        {"Picture", "CH1-ValerieRoom_without-green-jewel_f", ""},
        {"Picture", "CH1-ValerieRoom_without-red-jewel_f", ""},
        {"Picture", "CH1-ValerieRoom_without-blue-jewel_f", ""},
    });
}

// The table close-up's catchers and stills.
std::string TableElements()
{
    // Each close-up catcher here names a further close-up through closeUpId. Each catcher is
    // paired with the still it uncovers, so a row can check a catcher and its picture side by
    // side.
    return scenetest::LocationElements({
        {"Picture", "CH1-ValerieRoom-TableCU_background_f", ""},
        {"CatcherCloseUp", "CATCHER_CU_NOTE", " closeUpId=\"CH1-ValerieRoom-TableCUnoteInTable\""},
        {"Picture", "CH1-ValerieRoom-TableCU_note-in-table_f", ""},
        {"CatcherClick", "CATHCER_CASKET", ""},
        {"Picture", "CH1-ValerieRoom-TableCU_casket-close_f", ""},
        {"CatcherCloseUp", "CATCHER_CU_LETTER", " closeUpId=\"CH1-ValerieRoom-TableCUnoteInCasket\""},
        {"Picture", "CH1-ValerieRoom-TableCU_note-in-casket_f", ""},
        {"CatcherCloseUp", "CATCHER_CU_RECIPE", " closeUpId=\"CH1-ValerieRoom-TableCUrecipe\""},
        {"Picture", "CH1-ValerieRoom-TableCU_recipe_f", ""},
    });
}

// Loads CH1_ValerieRoomNew through the shared location fixture. It adds a keyed load and a way to
// reach the table close-up the way a player does.
class ValerieRoomStateTest : public scenetest::LocationStateFixture<CH1_ValerieRoomNew> {
protected:
    ValerieRoomStateTest() : LocationStateFixture(kKey, "CH1-ValerieHouseNew")
    {
        WriteScene(kKey, RoomElements());
        // The folder path and OpenTable's OpenCloseUp both use CH1_ValerieRoomNew::kTableCloseUp.
        // If the two stop matching, the close-up has no elements to read.
        WriteScene(std::string(kKey) + "/closeups/" + CH1_ValerieRoomNew::kTableCloseUp, TableElements());
    }

    // A load with the keys alone in the profile.
    void LoadWith(const scenetest::LocationKeys& keys)
    {
        // The keys are written before the load so that the load reads them. Each call starts from
        // these keys only, so nothing from an earlier call or row carries over.
        WriteKeys(keys);
        Load();
    }
    // The table close-up opened by its catcher, once its opening has run.
    CloseUpLoaderBase* OpenTable()
    {
        // This works as a real click: the catcher's own listener is called at the catcher's own
        // position. The queues are flushed, and ten updates give the opening time to run before
        // the close-up is asked for by id. Callers assert the result is not null.
        Zuvo::MotionCatcher* catcher = location->FindMotionCatcher("CATCHER_CU_TABLE");
        catcher->mouseListener->OnMouseDown(catcher, catcher->x, catcher->y, 0, 1);
        location->FlushQueues();
        for (int i = 0; i < 10; ++i)
            location->Update();
        return location->OpenCloseUp(CH1_ValerieRoomNew::kTableCloseUp);
    }
};

// Each row holds a name, then keys in four groups, then catchers that must take clicks, catchers
// that must not, pictures shown and pictures hidden. The first group pairs a name with a number,
// such as patentState 1. The other groups hold the bare names or named numbers the room reads. An
// id a row leaves out is not checked for that row. In "the rope taken but never cut", isGetROPE
// without isRope still offers the cut and hides the rope, just as on a first visit.
const LocationStateRow kRoomStates[] = {
    {"a first visit",
     {},
     {"CATHCER_PILLOW_MOVE", "CATHCER_ROPE_CUT", "CATHCER_FLOWER", "CATCHER_CU_TABLE", "CATCHER_CU_PATENT"},
     {"CATHCER_TAKE_ROPE"},
     {"LAMP_IDLE_VAO", "CH1-ValerieRoom_note-in-table-patch_f", "CH1-ValerieRoom_casket-close-patch_f",
      "CH1-ValerieRoom_close-patent_f", "CH1-ValerieRoom_without-green-jewel_f", "CH1-ValerieRoom_without-red-jewel_f",
      "CH1-ValerieRoom_without-blue-jewel_f"},
     {"inv_CH1-ROPE_o"}},
    {"the pillow moved", {{}, {u"isPillowMove"}, {}, {}}, {"CATHCER_ROPE_CUT"}, {"CATHCER_PILLOW_MOVE"}, {}, {}},
    {"the rope cut and lying there",
     {{}, {u"isRope"}, {}, {}},
     {"CATHCER_TAKE_ROPE"},
     {"CATHCER_ROPE_CUT"},
     {"inv_CH1-ROPE_o"},
     {"LAMP_IDLE_VAO"}},
    {"the rope taken",
     {{}, {u"isRope", u"isGetROPE"}, {}, {}},
     {},
     {"CATHCER_ROPE_CUT", "CATHCER_TAKE_ROPE"},
     {},
     {"inv_CH1-ROPE_o", "LAMP_IDLE_VAO"}},
    {"the rope taken but never cut is not offered",
     {{}, {u"isGetROPE"}, {}, {}},
     {"CATHCER_ROPE_CUT"},
     {"CATHCER_TAKE_ROPE"},
     {"LAMP_IDLE_VAO"},
     {"inv_CH1-ROPE_o"}},
    {"the note read and the casket open",
     {{}, {u"isNoteRead", u"isCasketOpen"}, {}, {}},
     {"CATCHER_CU_TABLE"},
     {},
     {},
     {"CH1-ValerieRoom_note-in-table-patch_f", "CH1-ValerieRoom_casket-close-patch_f"}},
    {"everything on the table done but the recipe",
     {{}, {u"isNoteRead", u"isCasketOpen", u"isTakeLetter", u"isTakeDiamond", u"isTakeStamp"}, {}, {}},
     {"CATCHER_CU_TABLE"},
     {},
     {},
     {}},
    {"everything on the table done but the letter",
     {{}, {u"isNoteRead", u"isCasketOpen", u"isTakeDiamond", u"isTakeStamp", u"isRecipeTaken"}, {}, {}},
     {"CATCHER_CU_TABLE"},
     {},
     {},
     {}},
    {"the table done",
     {{}, {u"isNoteRead", u"isCasketOpen", u"isTakeLetter", u"isTakeDiamond", u"isTakeStamp", u"isRecipeTaken"}, {}, {}},
     {},
     {"CATCHER_CU_TABLE"},
     {},
     {}},
    {"two jewels in the frame",
     {{}, {u"jewelGreenInserted", u"jewelBlueInserted"}, {}, {}},
     {"CATCHER_CU_PATENT"},
     {},
     {"CH1-ValerieRoom_without-red-jewel_f", "CH1-ValerieRoom_close-patent_f"},
     {"CH1-ValerieRoom_without-green-jewel_f", "CH1-ValerieRoom_without-blue-jewel_f"}},
    {"the glass open",
     {{{u"patentState", 1}}, {u"jewelGreenInserted", u"jewelRedInserted", u"jewelBlueInserted"}, {}, {}},
     {"CATCHER_CU_PATENT"},
     {},
     {"CH1-ValerieRoom_open-patent_f"},
     {"CH1-ValerieRoom_close-patent_f", "CH1-ValerieRoom_without-green-jewel_f", "CH1-ValerieRoom_without-red-jewel_f",
      "CH1-ValerieRoom_without-blue-jewel_f"}},
    {"the patent taken",
     {{{u"patentState", 2}}, {u"jewelGreenInserted", u"jewelRedInserted", u"jewelBlueInserted"}, {}, {}},
     {},
     {"CATCHER_CU_PATENT"},
     {},
     {"CH1-ValerieRoom_open-patent_f", "CH1-ValerieRoom_close-patent_f", "CH1-ValerieRoom_without-red-jewel_f"}},
    {"the flowers' smell already caught", {{}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_15"}}, {}, {"CATHCER_FLOWER"}, {}, {}},
};

TEST_F(ValerieRoomStateTest, EachLoadShowsTheRoomAsItsKeysSay)
{
    ExpectRows(kRoomStates);
}

// These rows use the same layout, but their ids are looked up inside the table close-up, not in
// the room. The jewel and the seal leave the letter and the recipe shut until isCasketOpen is also
// set. With the casket open and only the seal taken, the letter is offered but the recipe is not.
const LocationStateRow kTableStates[] = {
    {"nothing done on the table",
     {},
     {"CATCHER_CU_NOTE", "CATHCER_CASKET"},
     {"CATCHER_CU_LETTER", "CATCHER_CU_RECIPE"},
     {"CH1-ValerieRoom-TableCU_note-in-table_f", "CH1-ValerieRoom-TableCU_casket-close_f"},
     {}},
    {"the jewel and the seal taken before the casket opens: no recipe yet",
     {{}, {u"isTakeDiamond", u"isTakeStamp"}, {}, {}},
     {"CATHCER_CASKET"},
     {"CATCHER_CU_RECIPE", "CATCHER_CU_LETTER"},
     {},
     {}},
    {"the casket open with the jewel and the seal taken: the letter and the recipe",
     {{}, {u"isCasketOpen", u"isTakeDiamond", u"isTakeStamp"}, {}, {}},
     {"CATCHER_CU_LETTER", "CATCHER_CU_RECIPE"},
     {"CATHCER_CASKET"},
     {"CH1-ValerieRoom-TableCU_recipe_f", "CH1-ValerieRoom-TableCU_note-in-casket_f"},
     {"CH1-ValerieRoom-TableCU_casket-close_f"}},
    {"the casket open with only the seal taken",
     {{}, {u"isCasketOpen", u"isTakeStamp"}, {}, {}},
     {"CATCHER_CU_LETTER"},
     {"CATCHER_CU_RECIPE"},
     {},
     {}},
    {"the note and the letter read, the recipe taken",
     {{}, {u"isNoteRead", u"isCasketOpen", u"isTakeLetter", u"isRecipeTaken"}, {}, {}},
     {},
     {"CATCHER_CU_NOTE", "CATCHER_CU_LETTER", "CATCHER_CU_RECIPE", "CATHCER_CASKET"},
     {},
     {"CH1-ValerieRoom-TableCU_note-in-table_f", "CH1-ValerieRoom-TableCU_note-in-casket_f",
      "CH1-ValerieRoom-TableCU_recipe_f"}},
};

TEST_F(ValerieRoomStateTest, TheTableCloseUpOffersWhatItsKeysAllow)
{
    for (const LocationStateRow& row : kTableStates) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh load with only its own keys, and then a newly opened close-up, so
        // one row's clicks cannot leak into the next.
        LoadWith(row.keys);
        const CloseUpLoaderBase* table = OpenTable();
        ASSERT_NE(table, nullptr);
        // Each id list is paired with the expected answer, so a single loop checks both the
        // catchers that must take clicks and those that must not. A catcher takes clicks exactly
        // when it is not disabled.
        for (const auto& [ids, takesClicks] : {std::pair{&row.enabled, true}, std::pair{&row.disabled, false}}) {
            for (const char* id : *ids) {
                const Zuvo::MotionCatcher* catcher = table->FindMotionCatcher(id);
                // A missing id ends the whole test here, not just the current row, because ASSERT
                // returns from the test body.
                ASSERT_NE(catcher, nullptr) << id;
                EXPECT_EQ(!catcher->IsDisabled(), takesClicks) << id;
            }
        }
        for (const auto& [ids, shows] : {std::pair{&row.shown, true}, std::pair{&row.hidden, false}}) {
            for (const char* id : *ids) {
                const Zuvo::BaseGameObj* object = table->FindObject(id);
                ASSERT_NE(object, nullptr) << id;
                // A picture counts as shown when its alpha is above zero. Alpha zero counts as
                // hidden.
                EXPECT_EQ(object->color.alpha > 0, shows) << id;
            }
        }
    }
}

// Emptying the table from inside its close-up closes it for good.
TEST_F(ValerieRoomStateTest, TheLastThingTakenFromTheTableClosesItsCloseUp)
{
    // All but the seal.
    LoadWith({{}, {u"isNoteRead", u"isCasketOpen", u"isTakeLetter", u"isTakeDiamond", u"isRecipeTaken"}, {}, {}});
    CloseUpLoaderBase* table = OpenTable();
    ASSERT_NE(table, nullptr);
    location->OnItemTaken(nullptr, u"CH1-SEAL");
    // Taking the last item starts closing the close-up the player is in. It also disables the
    // room's table catcher, so the table cannot be opened again.
    EXPECT_TRUE(table->IsClosing());
    EXPECT_TRUE(location->FindMotionCatcher("CATCHER_CU_TABLE")->IsDisabled());
}

// The note read and the cylinder taken, in either order: the second of them opens the street's way
// on for the hints and sends the map's next travel to the house; one alone does neither.
TEST_F(ValerieRoomStateTest, TheRoomIsDoneWhenTheNoteIsReadAndTheCylinderTakenInEitherOrder)
{
    // In each order, true stands for closing the note's close-up and false for taking the
    // cylinder.
    const std::vector<std::vector<bool>> orders = {{true, false}, {false, true}};
    for (const std::vector<bool>& order : orders) {
        SCOPED_TRACE(order[0] ? "note first" : "cylinder first");
        LoadWith({});
        // This flag marks the first of the two steps. After that step the street's hint edge must
        // still be closed and no travel may be forced. After the second step both must be set.
        bool first = true;
        for (bool note : order) {
            if (note)
                location->OnCloseUpClosed(CH1_ValerieRoomNew::kNoteCloseUp);
            else
                location->OnItemTaken(nullptr, u"CH1-CYLINDER");
            EXPECT_EQ(Zuvo::IsHintGraphEdgeOpen(u"CH1-StreetNew", u"CH1-FairSquareNew"), !first);
            EXPECT_EQ(Zuvo::GetForcedNextTeleport(), first ? u"" : u"CH1-ValerieHouseNew");
            first = false;
        }
        EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_VALERY_ROOM_NOTE_READ", 0), 1);
        EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_C1_VALERIE_ROOM_CYLINDER_TAKEN", 0), 1);
        // Once both steps are done, the edge back from the fair square to the street is open as
        // well, whichever step came first.
        EXPECT_TRUE(Zuvo::IsHintGraphEdgeOpen(u"CH1-FairSquareNew", u"CH1-StreetNew"));
        // Closing the note's close-up also sets the room's own isNoteRead, in either order.
        EXPECT_TRUE(Zuvo::GetSceneBool(u"isNoteRead", false));
    }
}

} // namespace

} // namespace valerie_room_state_test
