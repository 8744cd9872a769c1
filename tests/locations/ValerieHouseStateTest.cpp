// Valerie's hall rebuilt from its profile keys: each row loads the hall over a scene folder of its
// ids with some keys set, and checks which catchers take clicks and which pictures show, and what
// the load itself wrote. Then the table emptied in either order, and the leaflet's order of sheets.

#include "app/ProfileVariables.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/CH1_ValerieHouse_New.h"
#include "locations/chapter1/CH1_ValerieHouse_NewTutorialListener.h"
#include "objects/VertexAnimObj.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <array>
#include <string>

namespace valerie_house_state_test {

namespace {

using Zuvo::CH1_ValerieHouse_New;

constexpr char kKey[] = "CH1-ValerieHouseNew";

// Every scene object the hall's load reads: its catchers and the pictures it shows or hides.
std::string HallElements()
{
    return scenetest::LocationElements({
               {"CatcherCloseUp", "CATCHER_CU_TABLE", " closeUpId=\"CH1-ValerieHouse-TableCU\" frameType=\"square\""},
               {"CatcherTeleport", "CATHCER_TELEPORT_TO_VALERI_ROOM", " sceneId=\"CH1-ValerieRoomNew\""},
               {"CatcherTeleport", "CATHCER_TELEPORT_TO_VALERI_ROOM_MG", " sceneId=\"Ch1-Valeri-house-mg\""},
               {"CatcherTeleport", "CATHCER_TELEPORT_BACK", " sceneId=\"CH1-StreetNew\""},
               {"Picture", "CH1-ValerieHouse_table-close-patch_f", ""},
               {"Picture", "CH1-ValerieHouse_knife_f", ""},
               {"Picture", "CH1-ValerieHouse_letter_f", ""},
               {"Picture", "CH1-ValerieHouse_smoke-1_sm", ""},
               {"Picture", "CH1-ValerieHouse_smoke-2_sm", ""},
               {"Picture", "CH1-ValerieHouse_InTheMask", ""},
               {"Picture", "DUST_CANDLE_LEFT_COLUMN_MP", ""},
           }) +
           "  <CrossFadeObj id=\"CH1-ValerieHouse_smoke\" minTime=\"1\" maxTime=\"2\"/>\n";
}

class ValerieHouseStateTest : public scenetest::LocationStateFixture<CH1_ValerieHouse_New> {
protected:
    ValerieHouseStateTest() : LocationStateFixture(kKey, "CH1-StreetNew") { WriteScene(kKey, HallElements()); }
};

using scenetest::LocationStateRow;

const LocationStateRow kStates[] = {
    {"the first visit",
     {},
     {"CATCHER_CU_TABLE", "CATHCER_TELEPORT_TO_VALERI_ROOM_MG"},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM", "CATHCER_TELEPORT_BACK"},
     {"CH1-ValerieHouse_table-close-patch_f", "CH1-ValerieHouse_knife_f", "CH1-ValerieHouse_letter_f"},
     {"CH1-ValerieHouse_smoke-1_sm", "CH1-ValerieHouse_smoke-2_sm", "CH1-ValerieHouse_InTheMask"}},
    {"the table opened with the pin",
     {{{u"tableState", 1}}, {}, {}, {}},
     {"CATCHER_CU_TABLE"},
     {},
     {"CH1-ValerieHouse_knife_f", "CH1-ValerieHouse_letter_f"},
     {"CH1-ValerieHouse_table-close-patch_f"}},
    {"the knife taken, the letter still there",
     {{{u"tableState", 1}}, {u"isGetKnif"}, {}, {}},
     {"CATCHER_CU_TABLE"},
     {},
     {"CH1-ValerieHouse_letter_f"},
     {"CH1-ValerieHouse_knife_f"}},
    {"the table emptied",
     {{{u"tableState", 2}}, {u"isGetKnif", u"isGetGem", u"isGetNote"}, {}, {}},
     {},
     {"CATCHER_CU_TABLE"},
     {},
     {"CH1-ValerieHouse_table-close-patch_f", "CH1-ValerieHouse_knife_f", "CH1-ValerieHouse_letter_f"}},
    {"the mini-game started but not solved",
     {{}, {}, {{u"Ch1-Valeri-house-mg_GAME_STATE", 0}}, {}},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM_MG"},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM"},
     {},
     {}},
    {"the mini-game solved opens the room",
     {{}, {}, {{u"Ch1-Valeri-house-mg_GAME_STATE", 1}}, {}},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM"},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM_MG"},
     {},
     {}},
    {"a mini-game state of no meaning here opens neither",
     {{}, {}, {{u"Ch1-Valeri-house-mg_GAME_STATE", 3}}, {}},
     {},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM", "CATHCER_TELEPORT_TO_VALERI_ROOM_MG"},
     {},
     {}},
    {"a mini-game state no game writes (a damaged save) is played, as the game itself takes it: its way in is open",
     {{}, {}, {{u"Ch1-Valeri-house-mg_GAME_STATE", 9}}, {}},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM_MG"},
     {"CATHCER_TELEPORT_TO_VALERI_ROOM"},
     {},
     {}},
    {"the smoke has run: its stills stay",
     {{}, {u"IS_PLAY_VALERIE_HOUSE_SMOKE_MOVIE"},
      {{u"IS_VALERY_ROOM_NOTE_READ", 1}, {u"IS_C1_VALERIE_ROOM_CYLINDER_TAKEN", 1}}, {}},
     {},
     {"CATHCER_TELEPORT_BACK"},
     {"CH1-ValerieHouse_smoke-1_sm", "CH1-ValerieHouse_smoke-2_sm", "CH1-ValerieHouse_InTheMask"},
     {}},
    {"only one of the room's keys plays no smoke",
     {{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}}, {}},
     {},
     {"CATHCER_TELEPORT_BACK"},
     {},
     {"CH1-ValerieHouse_smoke-1_sm", "CH1-ValerieHouse_InTheMask"}},
};

TEST_F(ValerieHouseStateTest, EachLoadShowsTheHallAsItsKeysSay)
{
    for (const LocationStateRow& c : kStates) {
        SCOPED_TRACE(c.name);
        ExpectRow(c);
        EXPECT_EQ(location->FindObject("DUST_CANDLE_LEFT_COLUMN_MP")->x, 2000.0f) << "the candle's dust is moved away";
    }
}

// The door's opening is played on the first load after the mini-game was solved, and not again;
// the door takes the pointer from then on.
TEST_F(ValerieHouseStateTest, TheDoorOpensOnceAfterTheMiniGame)
{
    CH1_ValerieHouse_New& shut = Load();
    EXPECT_FALSE(shut.GetDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(Zuvo::GetSceneBool(u"PlayOpenDoor", false));

    Zuvo::SetGlobalInt(u"Ch1-Valeri-house-mg_GAME_STATE", 1);
    CH1_ValerieHouse_New& opened = Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"PlayOpenDoor", false));
    EXPECT_TRUE(opened.GetDoor()->IsScripted()) << "its opening was started";
    EXPECT_TRUE(opened.GetDoor()->GetClickZone()->IsMouseEnabled());

    CH1_ValerieHouse_New& again = Load();
    EXPECT_FALSE(again.GetDoor()->IsScripted()) << "no second opening";
    EXPECT_TRUE(again.GetDoor()->GetClickZone()->IsMouseEnabled());
}

// The street's lock on Valerie's places is lifted here, once; the map's tutorial step is offered
// until it is disabled, and the street's step that led here is done.
TEST_F(ValerieHouseStateTest, ArrivalLiftsTheStreetsLockAndOffersTheMapStep)
{
    Zuvo::SetGlobalBool(u"Valery_Blocking_On_Strit", true);
    CH1_ValerieHouse_New& house = Load();
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"Valery_Blocking_On_Strit", true));
    EXPECT_TRUE(Zuvo::Tutorial::IsStepDisabled(5));
    EXPECT_TRUE(Zuvo::Tutorial::IsStepActive(CH1_ValerieHouse_New::kMapTutorialStep));
    EXPECT_TRUE(house.GetTutorialListener()->GetPieces().IsUp());

    Zuvo::Tutorial::CloseStep(CH1_ValerieHouse_New::kMapTutorialStep);
    EXPECT_TRUE(Zuvo::Tutorial::IsStepDisabled(CH1_ValerieHouse_New::kMapTutorialStep));
    EXPECT_FALSE(house.GetTutorialListener()->GetPieces().IsUp());
    Load();
    EXPECT_FALSE(Zuvo::Tutorial::IsStepActive(CH1_ValerieHouse_New::kMapTutorialStep));
}

// The table is done only with knife, jewel and letter; the letter's close carries the clue the
// house mini-game asks for, whichever order the three come in.
TEST_F(ValerieHouseStateTest, TheTableEmptiesOnlyWithAllThree)
{
    struct Order {
        const char* name;
        std::array<int, 3> steps; // 0 knife, 1 jewel, 2 letter closed
    };
    const Order orders[] = {{"knife, jewel, letter", {0, 1, 2}}, {"letter, knife, jewel", {2, 0, 1}},
                            {"jewel, letter, knife", {1, 2, 0}}};
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetCurrentSceneKey(kKey);
        Zuvo::SetSceneInt(u"tableState", 1);
        CH1_ValerieHouse_New& house = Load();
        for (size_t i = 0; i < order.steps.size(); ++i) {
            EXPECT_EQ(Zuvo::GetSceneInt(u"tableState", 0), 1) << "before step " << i;
            switch (order.steps[i]) {
            case 0:
                house.OnItemTaken(nullptr, u"CH1-KNIFE");
                break;
            case 1:
                house.OnItemTaken(nullptr, u"CH1-RED-JEWEL");
                break;
            default:
                house.OnCloseUpClosed(CH1_ValerieHouse_New::kLetterCloseUp);
                EXPECT_EQ(Zuvo::GetGlobalInt(u"IsClue-", 0), 1);
                EXPECT_EQ(house.GetGuiLayerCount(), 1) << "input waits for the close-up's end";
                break;
            }
        }
        EXPECT_EQ(Zuvo::GetSceneInt(u"tableState", 0), 2);
        EXPECT_FALSE(Enabled("CATCHER_CU_TABLE"));
        // Another item changes nothing.
        house.OnItemTaken(nullptr, u"CH1-PIN");
        EXPECT_EQ(Zuvo::GetSceneInt(u"tableState", 0), 2);
    }
}

// The pin's animation ends with the lock given way even once the table's close-up has closed: the pin
// is used up, the table opens and the input comes back.
TEST_F(ValerieHouseStateTest, TheLockGivesWayWhetherOrNotItsCloseUpIsOpen)
{
    WriteCloseUp(CH1_ValerieHouse_New::kTableCloseUp,
                 {{"VertexAnimObj", CH1_ValerieHouse_New::kLockAnimation, " animName=\"toolstep\""}});
    WriteKeys({});
    CH1_ValerieHouse_New& house = Load();
    Zuvo::CloseUpLoaderBase* table = Open(CH1_ValerieHouse_New::kTableCloseUp);
    Zuvo::VertexAnimObj* pin = table->FindVertexAnimObj(CH1_ValerieHouse_New::kLockAnimation);
    ASSERT_NE(pin, nullptr);
    house.SetGuiLayerCount(1);
    Zuvo::CloseUpLoaderBase::Close(table);
    house.OnVaoFinished(pin);
    Tick(130);
    EXPECT_EQ(Zuvo::GetSceneInt(u"tableState", 0), 1);
    EXPECT_EQ(house.GetGuiLayerCount(), 0);
}

// The smoke cut-scene leaves the hall as it closes: its bars stay where they are instead of sliding
// away over a scene that is being left.
TEST_F(ValerieHouseStateTest, TheSmokeCutSceneLeavesItsBarsInPlace)
{
    WriteKeys({{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}, {u"IS_C1_VALERIE_ROOM_CYLINDER_TAKEN", 1}}, {}});
    CH1_ValerieHouse_New& house = Load();
    Zuvo::CutSceneMonolog* smoke = house.GetMonolog();
    ASSERT_NE(smoke, nullptr);
    const Zuvo::AnimSprite* top = smoke->GetTopBar();
    const Zuvo::AnimSprite* bottom = smoke->GetBottomBar();
    const float topY = top->y;
    const float bottomY = bottom->y;
    smoke->Skip();
    Tick(20);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_PLAY_VALERIE_HOUSE_SMOKE_MOVIE", false));
    EXPECT_FLOAT_EQ(top->y, topY);
    EXPECT_FLOAT_EQ(bottom->y, bottomY);
}

// The leaflet's depth keys: the chosen sheet goes on top, the ones above it move down one place,
// the order of the others is kept; keys that are not 15, 20 and 25 are left alone.
TEST(ValerieHouseLeafletTest, BringingASheetToTheTop)
{
    struct Case {
        std::array<int, 3> before; // chosen, a, b
        std::array<int, 3> after;
    };
    const Case cases[] = {
        {{15, 20, 25}, {15, 20, 25}}, {{20, 15, 25}, {15, 20, 25}}, {{20, 25, 15}, {15, 25, 20}},
        {{25, 15, 20}, {15, 20, 25}}, {{25, 20, 15}, {15, 25, 20}}, {{15, 25, 20}, {15, 25, 20}},
        {{20, 20, 25}, {20, 20, 25}}, {{25, 15, 15}, {25, 15, 15}}, {{30, 15, 15}, {30, 15, 15}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<int, 3> depths = c.before;
        CH1_ValerieHouse_New::BringSheetToTop(depths[0], depths[1], depths[2]);
        EXPECT_EQ(depths, c.after) << c.before[0] << " " << c.before[1] << " " << c.before[2];
    }
}

} // namespace

} // namespace valerie_house_state_test
