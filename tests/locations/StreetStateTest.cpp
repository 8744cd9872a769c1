// The street rebuilt from its profile keys: each row loads the street over a scene folder of the
// street's ids with some keys set, and checks which catchers take clicks and which pictures show,
// and what the load itself wrote. Then the first visit against a later one.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/CH1_Street_New.h"
#include "tests/locations/LocationStateFixture.h"

#include <string>

namespace street_state_test {

namespace {

using Zuvo::CH1_Street_New;
using scenetest::LocationKeys;
using scenetest::LocationStateRow;
using scenetest::With;

constexpr char kKey[] = "CH1-StreetNew";

// Every scene object the street's load reads: its catchers and the pictures it shows or hides.
std::string StreetElements()
{
    return scenetest::LocationElements({
        {"CatcherTeleport", "CATHCER_TELEPORT_VALERY_HAUSE", " sceneId=\"CH1-ValerieHouseNew\""},
        {"CatcherClick", "CATHCER_CLICK_VAL_HAU_BLOCK", ""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_DOOR", " closeUpId=\"CH1-Street-DoorCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_GRAPES", " closeUpId=\"CH1-Street-GrapesCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_NOTE", " closeUpId=\"CH1-Street-NoteCU\" frameType=\"square\""},
        {"CatcherCloseUp", "CATCHER_GASON_HAND", " closeUpId=\"CH1-Street-HandCU\" frameType=\"square\""},
        {"CatcherClick", "CATHCER_CHARACTER", ""},
        {"CatcherClick", "FAKE_LOADER_CU", ""},
        {"CatcherClick", "CATHCER_CHARACTER_ODOR", ""},
        {"CatcherTeleport", "CATHCER_MINIGAME", " sceneId=\"CH1-Street-HurdyGyrdyMG\""},
        {"CatcherClick", "CATHCER_CLICK_MINIGAME_BLOCK", ""},
        {"CatcherTeleport", "CATHCER_TELEPORT_FAIR_SQUARE", " sceneId=\"CH1-FairSquareNew\""},
        {"Picture", "CH1-Street_pin_f", ""},
        {"Picture", "CH1-Street_fleur-de-liss_f", ""},
        {"Picture", "CH1-Street_fleur-de-liss-patch_f", ""},
        {"Picture", "CH1-Street_mg-patch_f", ""},
        {"Picture", "InTheMask", ""},
        {"Picture", "WINDOWPAPER_VAO", ""},
        {"Picture", "STREETGASTON_1_VAO", ""},
        {"Picture", "STREETGASTON_3_VAO", ""},
        {"Picture", "q_shadow1_f", ""},
        {"Picture", "q_shadow2_f", ""},
        {"Picture", "q_shadow4_f", ""},
    });
}

class StreetStateTest : public scenetest::LocationStateFixture<CH1_Street_New> {
protected:
    StreetStateTest() : LocationStateFixture(kKey, "SCENE_NONE") { WriteScene(kKey, StreetElements()); }
};

const LocationKeys kAfterRoom{
    {}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}, {u"IS_C1_VALERIE_ROOM_CYLINDER_TAKEN", 1}}, {}};

const LocationStateRow kStates[] = {
    {"a new game",
     {},
     {"CATCHER_CLOSEUP_DOOR", "CATCHER_CLOSEUP_GRAPES", "CATHCER_CHARACTER", "CATHCER_CHARACTER_ODOR",
      "CATHCER_CLICK_MINIGAME_BLOCK"},
     {"CATHCER_TELEPORT_VALERY_HAUSE", "CATHCER_CLICK_VAL_HAU_BLOCK", "CATCHER_GASON_HAND", "FAKE_LOADER_CU",
      "CATHCER_MINIGAME", "CATHCER_TELEPORT_FAIR_SQUARE", "CATCHER_CLOSEUP_NOTE"},
     {"CH1-Street_pin_f", "CH1-Street_fleur-de-liss_f", "CH1-Street_fleur-de-liss-patch_f", "CH1-Street_mg-patch_f",
      "STREETGASTON_1_VAO", "q_shadow1_f"},
     {"InTheMask", "WINDOWPAPER_VAO", "q_shadow2_f", "q_shadow4_f", "STREETGASTON_3_VAO"}},
    {"the key in the lock keeps the house shut",
     {{{u"doorState", 1}}, {}, {}, {}},
     {"CATCHER_CLOSEUP_DOOR"},
     {"CATHCER_TELEPORT_VALERY_HAUSE"},
     {},
     {}},
    {"the open door leads into the house",
     {{{u"doorState", 2}}, {}, {}, {}},
     {"CATHCER_TELEPORT_VALERY_HAUSE"},
     {"CATCHER_CLOSEUP_DOOR", "CATHCER_CLICK_VAL_HAU_BLOCK"},
     {},
     {}},
    {"Gaston holds out the key",
     {{{u"Gaston_state", 1}}, {}, {}, {}},
     {"CATCHER_GASON_HAND"},
     {"CATHCER_CHARACTER"},
     {"q_shadow2_f"},
     {"q_shadow1_f", "STREETGASTON_1_VAO"}},
    {"Gaston after giving the key",
     {{{u"Gaston_state", 2}}, {u"hasAlreadyGivenKey"}, {}, {}},
     {"CATHCER_CHARACTER"},
     {"CATCHER_GASON_HAND"},
     {"STREETGASTON_1_VAO", "q_shadow1_f"},
     {"q_shadow2_f"}},
    {"the vine cut", {{{u"brashState", 1}}, {}, {}, {}}, {"CATCHER_CLOSEUP_GRAPES"}, {}, {"CH1-Street_fleur-de-liss_f"},
     {"CH1-Street_fleur-de-liss-patch_f"}},
    {"the blazon taken and the pin picked up",
     {{{u"brashState", 2}}, {u"isGetCH1PIN"}, {}, {}},
     {"CATHCER_CHARACTER_ODOR"},
     {"CATCHER_CLOSEUP_GRAPES"},
     {},
     {"CH1-Street_fleur-de-liss_f", "CH1-Street_fleur-de-liss-patch_f", "CH1-Street_pin_f"}},
    {"the street's smell already caught",
     {{{u"brashState", 2}}, {}, {}, {u"ENABLED_SMELL_TYPE_ID_14"}},
     {},
     {"CATHCER_CHARACTER_ODOR"},
     {},
     {}},
    {"after Valerie's room, before the mask",
     With(kAfterRoom, {{{u"doorState", 2}}, {}, {}, {}}),
     {"CATHCER_CLICK_VAL_HAU_BLOCK", "CATHCER_TELEPORT_FAIR_SQUARE", "CATHCER_MINIGAME", "CATCHER_CLOSEUP_NOTE"},
     {"CATHCER_TELEPORT_VALERY_HAUSE", "CATHCER_CHARACTER", "CATHCER_CLICK_MINIGAME_BLOCK"},
     {"WINDOWPAPER_VAO", "CH1-Street_mg-patch_f"},
     {"STREETGASTON_1_VAO", "q_shadow1_f", "q_shadow4_f"}},
    {"after the mask the house is open again",
     With(kAfterRoom, {{{u"doorState", 2}}, {}, {}, {u"Mask_Use_On_Hause"}}),
     {"CATHCER_TELEPORT_VALERY_HAUSE"},
     {"CATHCER_CLICK_VAL_HAU_BLOCK"},
     {},
     {}},
    {"the note read and the mini-game solved",
     With(kAfterRoom, {{}, {u"IsNoteTaken", u"IsPlayPobegMovie"}, {{u"CH1-Street-HurdyGyrdyMG_GAME_STATE", 1}}, {}}),
     {"CATHCER_CLICK_VAL_HAU_BLOCK"},
     {"CATHCER_MINIGAME", "CATCHER_CLOSEUP_NOTE", "CATHCER_CLICK_MINIGAME_BLOCK"},
     {},
     {"WINDOWPAPER_VAO", "CH1-Street_mg-patch_f"}},
    {"only one of the room's keys",
     {{}, {}, {{u"IS_VALERY_ROOM_NOTE_READ", 1}}, {}},
     {"CATHCER_CHARACTER", "CATHCER_CLICK_MINIGAME_BLOCK"},
     {"CATHCER_TELEPORT_FAIR_SQUARE", "CATHCER_MINIGAME", "CATCHER_CLOSEUP_NOTE"},
     {"STREETGASTON_1_VAO"},
     {"WINDOWPAPER_VAO"}},
};

TEST_F(StreetStateTest, EachLoadShowsTheStreetAsItsKeysSay)
{
    ExpectRows(kStates);
}

// The changed street is applied once: the map's lock on Valerie's places and the remark of the open
// house come with the first load after the room (and the mask), not again.
TEST_F(StreetStateTest, TheChangesAfterValeriesRoomAreWrittenOnce)
{
    Zuvo::SetCurrentSceneKey(kKey);
    Zuvo::SetGlobalInt(u"IS_VALERY_ROOM_NOTE_READ", 1);
    Zuvo::SetGlobalInt(u"IS_C1_VALERIE_ROOM_CYLINDER_TAKEN", 1);
    Zuvo::SetGlobalBool(u"Mask_Use_On_Hause", true);
    Load();
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IsPlayPobegMovie", false));
    EXPECT_TRUE(Zuvo::GetGlobalBool(u"Valery_Blocking_On_Strit", false));
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Is_BB_YouCanEnterHouseShown", false));

    // Valerie's house opens its places again; the street does not lock them a second time.
    Zuvo::SetGlobalBool(u"Valery_Blocking_On_Strit", false);
    Load();
    EXPECT_FALSE(Zuvo::GetGlobalBool(u"Valery_Blocking_On_Strit", true));
}

// The first visit takes no clicks for 1.5 s, then asks for the tutorial; a later visit goes straight
// to the tutorial: with the question answered and the steps done, nothing is put up.
TEST_F(StreetStateTest, TheFirstVisitWaitsBeforeAskingALaterOneDoesNot)
{
    Zuvo::SetCurrentSceneKey(kKey);
    CH1_Street_New& first = Load();
    EXPECT_FALSE(Zuvo::GetSceneBool(u"IS_FIRST_RUN", true));
    EXPECT_EQ(first.GetGuiLayerCount(), 1);

    for (int step = 0; step < Zuvo::Tutorial::kStepCount; ++step)
        Zuvo::Tutorial::DisableStep(step);
    Zuvo::SetSceneBool(u"IS_DLG_SHOWED", true);
    CH1_Street_New& later = Load();
    EXPECT_EQ(later.GetGuiLayerCount(), 0);
}

} // namespace

} // namespace street_state_test
