// The ship deck rebuilt from its profile keys: each row loads the deck over a scene folder of its ids
// with some keys set and, where the row names one, opens a close-up; then checks which catchers take
// clicks and which pictures show. Then the weight game's state log and the cargo cut-scene, the
// captain's door, the hatch's remark in every mode, the ladder's end and the rocking of the deck.

#include "app/ProfileVariables.h"
#include "hud/HardMode.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "locations/chapter1/CH1_Ship.h"
#include "objects/VertexAnimObj.h"
#include "resources/Profile.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/VaoDoors.h"
#include "tests/locations/LocationStateFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ship_state_test {

namespace {

using Zuvo::CH1_Ship;
using Zuvo::CloseUpLoaderBase;

constexpr char kKey[] = "CH1-Ship";
constexpr char16_t kGameState[] = u"CH1-Ship-SuspendedWeightMG_GAME_STATE";
constexpr char kFigurinesPatch[] = "CH1-Ship_neptune-figurines-patch_f";
constexpr char kHatchPatch[] = "CH1-Ship_close-cargo-hold-patch_f";
constexpr char kLadderPatch[] = "CH1-Ship_ladder-patch_f";
constexpr char kFigurinesInSlot[] = "CH1-Ship-doorCU_neptun_f";
constexpr char kLadderAnimation[] = "CANE_TAKE_LADDER_VAO";

// The state log's five keys, in the order of the game's states 2, 0, 3, 4, 1.
const std::pair<int, const char16_t*> kLogKeys[] = {
    {2, u"CH1-Ship-SuspendedWeightMG_log_GAME_NOT_STARTED"},
    {0, u"CH1-Ship-SuspendedWeightMG_log_GAME_IN_PROCESS"},
    {3, u"CH1-Ship-SuspendedWeightMG_log_GAME_WIN_NOT_COMPLETE_WITHOUT_INVENTORY"},
    {4, u"CH1-Ship-SuspendedWeightMG_log_GAME_WIN_NOT_COMPLETE_WITH_INVENTORY"},
    {1, u"CH1-Ship-SuspendedWeightMG_log_GAME_WIN"},
};

// Every scene object the deck's load reads: its catchers and the pictures it shows or hides.
std::string DeckElements()
{
    return scenetest::LocationElements({
        {"Picture", CH1_Ship::kBackground, ""},
        {"CatcherTeleport", "CATCHER_CLOSEUP_SHIP_OPEN_DOOR", " sceneId=\"CH1-CaptainRoom\""},
        {"CatcherCloseUp", "CATCHER_CLOSEUP_FLAG", " closeUpId=\"CH1-Ship-doorCU\" frameType=\"square\""},
        {"Picture", kFigurinesPatch, ""},
        {"CatcherTeleport", "CATCHER_MG_WEIGHT", " sceneId=\"CH1-Ship-SuspendedWeightMG\""},
        {"Picture", "CARGO_VAO", ""},
        {"Picture", kHatchPatch, ""},
        {"CatcherCloseUp", "CATCHER_CARGO_HOLD", " closeUpId=\"CH1-Ship-HatchCU\" frameType=\"square\""},
        {"CatcherTeleport", "CATCHER_TELEPORT_TO_CARGO_HOLD", " sceneId=\"CH1-CargoHold\""},
        {"Picture", kLadderPatch, ""},
        {"CatcherClick", "CATCHER_SHIP_HOLD", ""},
        {"CatcherClick", "CATCHER_GRATE", ""},
        {"MovieObj", "CARGO_MOVIE", ""},
    });
}

class ShipStateTest : public scenetest::LocationStateFixture<CH1_Ship> {
protected:
    ShipStateTest() : LocationStateFixture(kKey, "CH1-Port")
    {
        WriteScene(kKey, DeckElements());
        WriteScene(std::string(kKey) + "/closeups/" + CH1_Ship::kDoorCloseUp,
                   scenetest::LocationElements({{"Picture", kFigurinesInSlot, ""}, {"CatcherClick", "CATHCER_FLAG_CU", ""}}));
        WriteScene(std::string(kKey) + "/closeups/" + CH1_Ship::kHatchCloseUp,
                   scenetest::LocationElements({{"Picture", "CH1-Ship-HatchCU_background_f", ""},
                                                {"VertexAnimObj", kLadderAnimation, ""},
                                                {"CatcherClick", "CATHCER_CLICK_CANE_APP", ""}}));
    }

    // A fresh profile with the deck's scene bools set and the weight game in the state.
    static void Write(const std::vector<const char16_t*>& sceneBools, int gameState = 2)
    {
        Zuvo::Profile::GetInstance()->Clear();
        Zuvo::SetCurrentSceneKey(kKey);
        for (const char16_t* key : sceneBools)
            Zuvo::SetSceneBool(key, true);
        Zuvo::SetGlobalInt(kGameState, gameState);
    }
    // Frames of 10 ms, as the frame loop runs them: the fixed update, then the tweens' step.
    void Tick(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            location->Update();
            location->UpdateF(1.0f);
        }
    }
};

struct StateCase {
    const char* name;
    std::vector<const char16_t*> sceneBools;
    scenetest::LocationExpected scene;
    const char* closeUp; // opened after the load; null for none
    scenetest::LocationExpected inCloseUp;
};

const StateCase kStates[] = {
    {"a first visit: the door locked, the hatch shut",
     {},
     {{"CATCHER_CLOSEUP_FLAG", "CATCHER_MG_WEIGHT", "CATCHER_SHIP_HOLD", "CATCHER_GRATE"},
      {"CATCHER_CLOSEUP_SHIP_OPEN_DOOR", "CATCHER_CARGO_HOLD", "CATCHER_TELEPORT_TO_CARGO_HOLD"},
      {kFigurinesPatch, kHatchPatch, "CARGO_VAO"},
      {kLadderPatch}},
     nullptr,
     {}},
    {"the door close-up shows the slot empty",
     {},
     {},
     CH1_Ship::kDoorCloseUp,
     {{"CATHCER_FLAG_CU"}, {}, {}, {kFigurinesInSlot}}},
    {"the figurines in: the door leads into the cabin",
     {u"IS_FLAG_ADDED"},
     {{"CATCHER_CLOSEUP_SHIP_OPEN_DOOR"}, {"CATCHER_CLOSEUP_FLAG"}, {}, {kFigurinesPatch}},
     nullptr,
     {}},
    {"the hatch counted open, its video not seen yet: still shut",
     {u"IsCargoOpen"},
     {{"CATCHER_MG_WEIGHT", "CATCHER_SHIP_HOLD", "CATCHER_GRATE"},
      {"CATCHER_CARGO_HOLD", "CATCHER_TELEPORT_TO_CARGO_HOLD"},
      {kHatchPatch, "CARGO_VAO"},
      {kLadderPatch}},
     nullptr,
     {}},
    {"the video seen without the hatch counted open changes nothing",
     {u"IsVideoPlayed"},
     {{"CATCHER_MG_WEIGHT", "CATCHER_SHIP_HOLD", "CATCHER_GRATE"}, {"CATCHER_CARGO_HOLD"}, {kHatchPatch}, {}},
     nullptr,
     {}},
    {"the hatch open after its video: the close-up reachable, the game not",
     {u"IsCargoOpen", u"IsVideoPlayed"},
     {{"CATCHER_CARGO_HOLD"},
      {"CATCHER_MG_WEIGHT", "CATCHER_SHIP_HOLD", "CATCHER_GRATE", "CATCHER_TELEPORT_TO_CARGO_HOLD"},
      {},
      {kHatchPatch, "CARGO_VAO", kLadderPatch}},
     CH1_Ship::kHatchCloseUp,
     {{"CATHCER_CLICK_CANE_APP"}, {}, {}, {}}},
    {"the ladder down: the way into the hold",
     {u"IsCargoOpen", u"IsVideoPlayed", u"Is_Cane_App"},
     {{"CATCHER_TELEPORT_TO_CARGO_HOLD"},
      {"CATCHER_CARGO_HOLD", "CATCHER_MG_WEIGHT", "CATCHER_SHIP_HOLD", "CATCHER_GRATE"},
      {kLadderPatch},
      {kHatchPatch, "CARGO_VAO"}},
     nullptr,
     {}},
};

TEST_F(ShipStateTest, EachLoadShowsTheDeckAsItsKeysSay)
{
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        Write(c.sceneBools);
        ExpectLoaded(c.scene, c.closeUp, c.inCloseUp);
        EXPECT_EQ(location->GetCargoCutScene() != nullptr,
                  Zuvo::GetSceneBool(u"IsCargoOpen", false) && !Zuvo::GetSceneBool(u"IsVideoPlayed", false));
    }
}

// Each state of the weight game is logged once, on the first load that sees it; only the first load
// that sees the win opens the hatch, and its cut-scene comes with it.
TEST_F(ShipStateTest, TheWeightGamesStatesAreLoggedOnceAndTheFirstWinOpensTheHatch)
{
    Write({});
    std::vector<int> seen;
    for (const auto& [state, logKey] : kLogKeys) {
        SCOPED_TRACE(state);
        Zuvo::SetGlobalInt(kGameState, state);
        Load();
        seen.push_back(state);
        for (const auto& [other, otherKey] : kLogKeys)
            EXPECT_EQ(Zuvo::GetSceneBool(otherKey, false), std::find(seen.begin(), seen.end(), other) != seen.end())
                << "log of state " << other;
        const bool won = state == 1;
        EXPECT_EQ(Zuvo::GetSceneBool(u"IsCargoOpen", false), won);
        EXPECT_EQ(location->GetCargoCutScene() != nullptr, won);
    }
}

// The cut-scene stands over the deck on every load until it has closed once; its closing records it
// as seen and opens the hatch at once. A later load with the game still won logs nothing new.
TEST_F(ShipStateTest, TheCargoCutSceneRunsUntilItHasClosedOnce)
{
    Write({}, 1);
    CH1_Ship& first = Load();
    ASSERT_NE(first.GetCargoCutScene(), nullptr);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IsCargoOpen", false));

    // Left before it closed: the next load runs it again without a second win.
    Zuvo::SetSceneBool(u"IsCargoOpen", false);
    CH1_Ship& again = Load();
    EXPECT_EQ(again.GetCargoCutScene(), nullptr) << "the win is taken over only once";
    Zuvo::SetSceneBool(u"IsCargoOpen", true);
    CH1_Ship& third = Load();
    ASSERT_NE(third.GetCargoCutScene(), nullptr);

    // Its first line plays the video over a scene that draws only its GUI layers.
    Tick(50);
    EXPECT_TRUE(third.hideObjects);
    third.GetCargoCutScene()->Finish();
    Tick(200);
    EXPECT_EQ(third.GetCargoCutScene(), nullptr);
    EXPECT_FALSE(third.hideObjects);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IsVideoPlayed", false));
    EXPECT_TRUE(Enabled("CATCHER_CARGO_HOLD"));
    EXPECT_FALSE(Enabled("CATCHER_MG_WEIGHT"));
    EXPECT_FALSE(Shown(kHatchPatch));

    CH1_Ship& later = Load();
    EXPECT_EQ(later.GetCargoCutScene(), nullptr);
    EXPECT_TRUE(Enabled("CATCHER_CARGO_HOLD"));
    // The cut-scene asked for the deck's own video.
    for (const std::string& box : Boxes())
        EXPECT_EQ(box.find("CARGO_MOVIE"), std::string::npos) << box;
}

// The door's zone takes the pointer on the loads after the figurines, and the door is left to it:
// it stands closed until hovered.
TEST_F(ShipStateTest, TheDoorTakesThePointerOnlyOnceTheFigurinesAreIn)
{
    Write({});
    EXPECT_FALSE(Load().GetDoor()->GetClickZone()->IsMouseEnabled());
    Write({u"IS_FLAG_ADDED"});
    CH1_Ship& later = Load();
    EXPECT_TRUE(later.GetDoor()->GetClickZone()->IsMouseEnabled());
    EXPECT_FALSE(later.GetDoor()->IsScripted());
}

// The figurines' timer gives the input back, records them, opens the door a moment later and closes
// the door close-up, from whose slot the figurines go at once.
TEST_F(ShipStateTest, TheFigurinesTimerOpensTheDoorAndClosesItsCloseUp)
{
    Write({});
    CH1_Ship& ship = Load();
    CloseUpLoaderBase* door = Open(CH1_Ship::kDoorCloseUp);
    ASSERT_EQ(ship.GetOpenCloseUpId(), CH1_Ship::kDoorCloseUp);
    door->ShowObject(kFigurinesInSlot, 0.0f);
    ship.SetGuiLayerCount(1);

    ship.OnTimer(CH1_Ship::kFigurinesTimer);
    EXPECT_EQ(ship.GetGuiLayerCount(), 0);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"IS_FLAG_ADDED", false));
    EXPECT_TRUE(ship.GetDoor()->IsScripted());
    EXPECT_TRUE(door->IsClosing());
    EXPECT_EQ(ship.GetOpenCloseUpId(), "");
    EXPECT_EQ(door->FindObject(kFigurinesInSlot)->color.alpha, 0);
    EXPECT_TRUE(Enabled("CATCHER_CLOSEUP_SHIP_OPEN_DOOR"));
    EXPECT_FALSE(Enabled("CATCHER_CLOSEUP_FLAG"));
    EXPECT_FALSE(Shown(kFigurinesPatch));
}

// Opened again once the figurines are in, the door close-up closes at once.
TEST_F(ShipStateTest, TheDoorCloseUpClosesAtOnceOnceTheFigurinesAreIn)
{
    Write({u"IS_FLAG_ADDED"});
    CH1_Ship& ship = Load();
    Open(CH1_Ship::kDoorCloseUp);
    EXPECT_EQ(ship.GetOpenCloseUpId(), "");
    EXPECT_EQ(ship.GetCurrentCloseUp(), nullptr);
}

// The ladder's animation takes no clicks and stays inside the close-up; its end lowers the ladder:
// the hatch close-up closes, the way into the hold opens and the input comes back.
TEST_F(ShipStateTest, TheLadderAnimationsEndOpensTheWayIntoTheHold)
{
    Write({u"IsCargoOpen", u"IsVideoPlayed"});
    CH1_Ship& ship = Load();
    CloseUpLoaderBase* hatch = Open(CH1_Ship::kHatchCloseUp);
    Zuvo::VertexAnimObj* ladder = hatch->FindVertexAnimObj(kLadderAnimation);
    ASSERT_NE(ladder, nullptr);
    EXPECT_FALSE(ladder->IsMouseEnabled());
    EXPECT_TRUE(ladder->clipEnabled);
    ship.SetGuiLayerCount(1);

    ship.OnVaoFinished(ladder);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Is_Cane_App", false));
    EXPECT_TRUE(hatch->IsClosing());
    EXPECT_EQ(ship.GetGuiLayerCount(), 0);
    EXPECT_TRUE(Enabled("CATCHER_TELEPORT_TO_CARGO_HOLD"));
    EXPECT_FALSE(Enabled("CATCHER_CARGO_HOLD"));
    Tick(60);
    EXPECT_EQ(ship.FindObject(kLadderPatch)->color.alpha, 255) << "faded in over half a second";
}

// Every opening of the hatch close-up, the ladder down or not, remarks on it: in casual mode with the
// hatch's own words, in the harder modes with one of the generic lines, as the other close-ups do.
TEST_F(ShipStateTest, TheHatchCloseUpRemarksOnEveryOpeningInEveryMode)
{
    const std::vector<std::u16string> generic = {u"NO_CASUAL_WRONG_ITEM2", u"CLICK_HINT_WRONG_ITEM3",
                                                 u"NO_CASUAL_WRONG_ITEM4"};
    const std::vector<const char16_t*> hatchOpen = {u"IsCargoOpen", u"IsVideoPlayed"};
    const std::vector<const char16_t*> ladderDown = {u"IsCargoOpen", u"IsVideoPlayed", u"Is_Cane_App"};
    for (const auto& keys : {hatchOpen, ladderDown}) {
        for (const int mode : {Zuvo::kCasualMode, Zuvo::kAdvancedMode, Zuvo::kHardcoreMode}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + (keys == ladderDown ? ", the ladder down" : ""));
            Write(keys);
            Zuvo::SetHardMode(mode);
            Load();
            Open(CH1_Ship::kHatchCloseUp);
            const std::u16string shown = Remark();
            if (mode == Zuvo::kCasualMode) {
                EXPECT_EQ(shown, u"BB_CH1_SHIP_HEAD_OPEN_CU");
            } else {
                EXPECT_THAT(generic, testing::Contains(shown));
            }
        }
    }
}

// The deck starts at the upper end of its swell, sinks five units over three seconds and rises
// again over the next three, without end.
TEST_F(ShipStateTest, TheDeckRocksFiveUnitsDownAndUpEverySixSeconds)
{
    Write({});
    CH1_Ship& ship = Load();
    const Zuvo::BaseGameObj* deck = ship.FindObject(CH1_Ship::kBackground);
    const float top = ship.GetRockTopY();
    EXPECT_FLOAT_EQ(deck->y, top);
    EXPECT_FLOAT_EQ(deck->x, ship.GetRockX());
    const std::pair<int, float> checks[] = {{150, top + 2.5f}, {300, top + 5.0f}, {450, top + 2.5f},
                                            {600, top},        {750, top + 2.5f}, {900, top + 5.0f}};
    int done = 0;
    for (const auto& [updates, y] : checks) {
        Tick(updates - done);
        done = updates;
        EXPECT_NEAR(deck->y, y, 0.1f) << "after " << updates << " updates";
        EXPECT_FLOAT_EQ(deck->x, ship.GetRockX());
    }
}

} // namespace

} // namespace ship_state_test
