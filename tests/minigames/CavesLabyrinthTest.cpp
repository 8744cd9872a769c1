// The caves' labyrinth: the first visit in play at once from the starting layout, steps along the
// corridors with their turns, the levers thrown on arrival and the gates they slide, the input held
// while pieces move, the board restored from the profile, the reset, the shortest way out and the
// win, the skip, a solved labyrinth entered again, a description that lacks pieces, and the twin
// without a maze.

#include "minigames/CH3_CavesLabyrinth_MG.h"
#include "minigames/CH3_CavesLabyrinth_MG_fake.h"

#include "app/TextTools.h"
#include "app/UserAccounts.h"
#include "hud/windows/MgToolButton.h"
#include "menus/achievements/AchievementTable.h"
#include "scene/MotionCatcherTeleport.h"
#include "scene/SceneManager.h"
#include "tests/minigames/MiniGameFixture.h"

#include <algorithm>
#include <utility>

namespace caves_labyrinth_test {

namespace {

using Zuvo::CH3_CavesLabyrinth_MG;
using Zuvo::MiniGameSceneBase;
using Game = CH3_CavesLabyrinth_MG;
using Maze = Game::Maze;
using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;
using scenetest::LeaveRecorder;

// The scene key, which is also the prefix of every element and picture id of the labyrinth.
constexpr char kKey[] = "CH3-Caves-LabyrinthMG";
// The parent scene passed to the fixture, for both this game and its twin.
constexpr char kParent[] = "CH3-Caves";
// The reset button's label, whose alpha the reset test follows as it fades out and back in.
constexpr char kResetLabel[] = "CH3-Caves-LabyrinthMG_reset-button-not-pust-text_f";
// A light element that the game attaches to the chip; it follows the chip's x but not its
// rotation.
constexpr char kChipLight[] = "CH3-Caves-LabyrinthMG_chip-light_lm2";
// Cells are (column, row) pairs, as Chip and the character_data_x and character_data_y keys give
// them: the start is column 7, row 14.
constexpr Cell kStart{7, 14};

// 10 ms steps: the report of a press, a step of the chip, a lever's throw, with a step to spare.
constexpr int kReportTicks = 1;
// Press has already ticked once, so Press plus the remaining 25 ticks lands exactly on the chip's
// arrival, as the lever test uses.
constexpr int kStepTicks = 26;
constexpr int kLeverTicks = 26;

// A shortest way from the start to the exit (U up, D down, L left, R right).
constexpr char kShortestWay[] = "UUUULLDDUURRDDRRRRRRRRRRLLLLLLLLLLUULLLLDDLLRRUURRRRDDRRRRRRRRRRUDUUUULLDDUUUUUURRDDUULLLLLLUU"
                                "LLLLLLDDLLUULRDDRRUURRRRRRRRRRUU";

// Fourteen gates, each with its lever as the tens digit: lever 5 moves gate 51, and lever 2 moves
// gates 21 and 22.
const std::vector<int> kGateIds{51, 11, 43, 31, 33, 44, 52, 61, 32, 42, 12, 21, 22, 41};

// Where the description puts a gate: a point of its own, from its number.
Zuvo::FPoint GatePlace(int gate)
{
    // Gate 21, for instance, is placed at (310, 700); the tests measure each gate's slide from
    // this point.
    return {100.0f + 10.0f * static_cast<float>(gate), 700.0f};
}

// The arrows and the reset are found by their button ids. Gates are named by number, and levers
// run from 1 to the given count, all on one point, so a test can leave pieces out.
std::vector<scenetest::MiniGameElement> LabyrinthElements(const std::vector<int>& gates, int levers)
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "CH3-Caves-LabyrinthMG_button-top_f", 1160.0f, 250.0f, 56.0f, 56.0f, 6},
        {"Picture", "CH3-Caves-LabyrinthMG_button-down_f", 1160.0f, 390.0f, 56.0f, 56.0f, 6},
        {"Picture", "CH3-Caves-LabyrinthMG_button-left_f", 1090.0f, 320.0f, 56.0f, 56.0f, 6},
        {"Picture", "CH3-Caves-LabyrinthMG_button-right_f", 1230.0f, 320.0f, 56.0f, 56.0f, 6},
        {"Picture", "CH3-Caves-LabyrinthMG_reset-button-not-pust_f", 1160.0f, 500.0f, 150.0f, 60.0f, 6},
        {"Picture", kResetLabel, 1160.0f, 500.0f, 110.0f, 26.0f, 5},
        {"Picture", kChipLight, 300.0f, 300.0f, 90.0f, 90.0f, 10},
    };
    for (int gate : gates) {
        const Zuvo::FPoint place = GatePlace(gate);
        elements.push_back({"Picture", "CH3-Caves-LabyrinthMG_Gate_" + std::to_string(gate), place.x, place.y, 40.0f,
                            38.0f, 8});
    }
    for (int lever = 1; lever <= levers; ++lever)
        elements.push_back(
            {"Picture", "CH3-Caves-LabyrinthMG_Lever_" + std::to_string(lever), 600.0f, 720.0f, 34.0f, 34.0f, 8});
    return elements;
}

// A solve counts in the players' shared record, which needs a player.
void AddPlayer()
{
    Zuvo::CurrentUserIndex = -1;
    EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
}

int SolvedGames()
{
    // Stays -1 if the slot callback never runs.
    int progress = -1;
    EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot,
                                 [&] { progress = Zuvo::GetAchievementProgress(MiniGameSceneBase::kSolvedAchievement); }));
    return progress;
}

class LabyrinthTest : public scenetest::MiniGameFixture<Game> {
protected:
    LabyrinthTest() : MiniGameFixture(kKey, kParent, {"CH3-Caves-LabyrinthMG_chip_f"})
    {
        AddPlayer();
        // The full description: all fourteen gates and six levers.
        WriteGame(LabyrinthElements(kGateIds, 6));
    }

    // A game in play with these levers on and the chip on the cell, facing the heading.
    Game& EnterPlaying(const std::vector<int>& leversOn, Cell chip, float rotation = 0.0f)
    {
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        for (int lever = 1; lever <= 6; ++lever)
            Zuvo::SetSceneBool(Zuvo::StrFormatW(u"lever_data_%d", lever),
                               std::find(leversOn.begin(), leversOn.end(), lever) != leversOn.end());
        Zuvo::SetSceneInt(u"character_data_x", chip.first);
        Zuvo::SetSceneInt(u"character_data_y", chip.second);
        Zuvo::SetSceneFloat(u"character_data_rotation_angle", rotation);
        Enter();
        Tick(1);
        return *game;
    }

    Zuvo::MgToolButton* Button(int id) const
    {
        for (const char* element :
             {"CH3-Caves-LabyrinthMG_button-top_f", "CH3-Caves-LabyrinthMG_button-down_f",
              "CH3-Caves-LabyrinthMG_button-left_f", "CH3-Caves-LabyrinthMG_button-right_f",
              "CH3-Caves-LabyrinthMG_reset-button-not-pust_f"}) {
            // Each of the five pictures is cast and matched by button id rather than by name, so
            // the id constants decide which picture is clicked.
            auto* button = dynamic_cast<Zuvo::MgToolButton*>(game->FindObject(element));
            if (button && button->GetButtonId() == id)
                return button;
        }
        // When no button has the id, the failure is recorded and null is returned.
        ADD_FAILURE() << "no button " << id;
        return nullptr;
    }
    // The player clicks the button; its press is reported at the next step.
    void Press(int id)
    {
        const Zuvo::MgToolButton* button = Button(id);
        ClickAt(button->x, button->y);
        Tick(kReportTicks);
    }
    // A whole step, and the lever's throw that may follow it.
    void Step(char direction)
    {
        const std::string directions = "UDLR";
        // The letter's position in "UDLR" is passed as the button id, so U presses id 0 and R
        // presses id 3.
        Press(static_cast<int>(directions.find(direction)));
        // The wait always includes a lever's throw, even when the step lands on no lever.
        Tick(kStepTicks + kLeverTicks);
    }

    void PointAt(float x, float y)
    {
        // Two moves, the second 5 units on, so that the scene takes the first place as reached.
        MoveTo(x, y);
        MoveTo(x + 5.0f, y);
    }

    // Column first, then row, matching Cell.
    Cell Chip() const { return {game->GetCharacter()->GetColumn(), game->GetCharacter()->GetRow()}; }
    static Cell StoredChip()
    {
        return {Zuvo::GetSceneInt(u"character_data_x", -1), Zuvo::GetSceneInt(u"character_data_y", -1)};
    }
    static Zuvo::FPoint Centre(Cell cell)
    {
        // For the start (7, 14): x = 242 + 7 * 44.5 = 553.5 and y = -10 + 14 * 42 = 578.
        return {242.0f + 44.5f * static_cast<float>(cell.first), -10.0f + 42.0f * static_cast<float>(cell.second)};
    }
    // The gate cells of a value, row by row.
    Cells CellsOf(int32_t value) const
    {
        Cells cells;
        // Rows are the outer loop and columns the inner one over the 19 by 16 maze, so cells come
        // out in the row order the expected lists use; At takes the column first.
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 19; ++column)
                if (game->GetMaze().At(column, row) == value)
                    cells.emplace_back(column, row);
        return cells;
    }
    std::string LeversOn() const
    {
        std::string on;
        // One character per lever, in GetLevers order, with 1 for on.
        for (const Game::Lever* lever : game->GetLevers())
            on += lever->IsOn() ? '1' : '0';
        return on;
    }
    static std::string StoredLevers()
    {
        std::string on;
        // Absent keys read as off.
        for (int lever = 1; lever <= 6; ++lever)
            on += Zuvo::GetSceneBool(Zuvo::StrFormatW(u"lever_data_%d", lever), false) ? '1' : '0';
        return on;
    }
    // The tests treat exactly one open input layer as the held state.
    bool InputHeld() const { return game->GetGuiLayerCount() == 1; }
};

// Some gates block a single cell, such as gate 11 on (2, 8); others swap one blocked cell for one
// free cell, such as gate 51 between (3, 3) and (1, 3).
const Cells kStartBlocked{{8, 2},  {12, 2}, {3, 3},  {4, 4},  {16, 4}, {7, 5},  {10, 6},
                          {15, 7}, {2, 8},  {11, 8}, {16, 8}, {8, 10}, {3, 11}, {14, 12}};
// The free gate cells when every lever is off.
const Cells kStartFree{{1, 3}, {8, 4}, {12, 4}, {4, 6}, {11, 10}, {14, 10}, {5, 11}, {8, 12}};

TEST_F(LabyrinthTest, TheFirstVisitIsInPlayAtOnceFromTheStartingLayoutAndSavesIt)
{
    Enter();
    Tick(1);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(game->GetRulesText()->textKey, u"CH3_CAVES_LABYRINTH_MG_HINT");
    EXPECT_FALSE(InputHeld());

    EXPECT_EQ(CellsOf(Maze::kBlockedGate), kStartBlocked);
    EXPECT_EQ(CellsOf(Maze::kFreeGate), kStartFree);
    // The lever cells are also in row order, so their order in the list is not the levers'
    // numbers.
    EXPECT_EQ(CellsOf(Maze::kLever), (Cells{{2, 2}, {17, 6}, {15, 10}, {1, 12}, {5, 12}, {17, 12}}));
    EXPECT_EQ(CellsOf(Maze::kExit), (Cells{{15, 0}}));
    EXPECT_EQ(LeversOn(), "000000");
    for (const Game::Lever* lever : game->GetLevers())
        EXPECT_FALSE(lever->mirrorY) << lever->GetLeverId();

    // Everything saved: the gates as they stand, the levers off, the chip on the start facing up.
    for (const Game::Gate* gate : game->GetGates())
        EXPECT_EQ(Zuvo::GetSceneBool(Zuvo::StrFormatW(u"gate_data_%d", gate->GetGateId()), !gate->IsOpen()),
                  gate->IsOpen())
            << gate->GetGateId();
    EXPECT_EQ(StoredLevers(), "000000");
    EXPECT_EQ(StoredChip(), kStart);
    EXPECT_EQ(Zuvo::GetSceneFloat(u"character_data_rotation_angle", -1.0f), 0.0f);

    const Game::Character* chip = game->GetCharacter();
    EXPECT_EQ(chip->GetId(), "CH3-Caves-LabyrinthMG_chip");
    EXPECT_EQ(chip->GetImageId(), u"IMAGE_CH3-Caves-LabyrinthMG_chip_f");
    EXPECT_FLOAT_EQ(chip->width, 60.0f);
    EXPECT_FLOAT_EQ(chip->height, 58.0f);
    EXPECT_EQ(chip->layer, 9);
    EXPECT_FLOAT_EQ(chip->x, Centre(kStart).x);
    EXPECT_FLOAT_EQ(chip->y, Centre(kStart).y);
    EXPECT_FLOAT_EQ(chip->rotation, 0.0f);
    const Zuvo::BaseGameObj* light = game->FindObject(kChipLight);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->parent, chip);
    EXPECT_FLOAT_EQ(light->x, chip->x) << "the light travels with the chip";
    EXPECT_TRUE(light->inheritMirrorVisibility);
    EXPECT_FALSE(light->inheritRotation);
}

TEST_F(LabyrinthTest, TheGatesStandWhereTheirLeversSayAndSlideByTheirOffsets)
{
    struct Case {
        int gate;
        bool leverOn;
        bool open;
        float dx, dy;
        Cells blocked, free;
    };
    // Gates 51 and 22 stand open while their lever is off, and gate 11 only while its lever is on.
    // An open gate sits at its described place plus 50 to the right (51) or 50 down (11, 22); a
    // closed gate sits at the place itself.
    const Case cases[] = {
        {51, false, true, 50.0f, 0.0f, {{3, 3}}, {{1, 3}}},
        {51, true, false, 0.0f, 0.0f, {{1, 3}}, {{3, 3}}},
        {11, false, false, 0.0f, 0.0f, {{2, 8}}, {}},
        {11, true, true, 0.0f, 50.0f, {}, {{2, 8}}},
        {22, false, true, 0.0f, 50.0f, {{14, 12}}, {{14, 10}}},
        {22, true, false, 0.0f, 0.0f, {{14, 10}}, {{14, 12}}},
        {43, true, false, 0.0f, 0.0f, {{4, 6}}, {{4, 4}}},
    };
    for (const Case& c : cases) {
        // The profile is cleared for each case, so only that case's lever is on.
        Zuvo::Profile::GetInstance()->Clear();
        // For example, gate 43 gives lever 4.
        const int lever = c.gate / 10;
        EnterPlaying(c.leverOn ? std::vector<int>{lever} : std::vector<int>{}, kStart);
        const Game::Gate* gate = game->FindGate(c.gate);
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->IsOpen(), c.open) << c.gate << " lever " << c.leverOn;
        EXPECT_FLOAT_EQ(gate->x, GatePlace(c.gate).x + c.dx) << c.gate << " lever " << c.leverOn;
        EXPECT_FLOAT_EQ(gate->y, GatePlace(c.gate).y + c.dy) << c.gate << " lever " << c.leverOn;
        for (Cell cell : c.blocked)
            EXPECT_EQ(game->GetMaze().At(cell.first, cell.second), Maze::kBlockedGate) << c.gate << " lever " << c.leverOn;
        for (Cell cell : c.free)
            EXPECT_EQ(game->GetMaze().At(cell.first, cell.second), Maze::kFreeGate) << c.gate << " lever " << c.leverOn;
        EXPECT_EQ(game->FindLever(lever)->mirrorY, c.leverOn) << "a lever that is on stands upside down";
    }
}

TEST_F(LabyrinthTest, FromTheStartOnlyTheStepUpGoesAndItTurnsNothing)
{
    Enter();
    // Down, left and right from the start are all refused.
    for (int refused : {Game::kDown, Game::kLeft, Game::kRight}) {
        Press(refused);
        EXPECT_EQ(Chip(), kStart) << refused;
        EXPECT_FALSE(InputHeld()) << "a refused step holds nothing";
        EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, 0.0f) << "nor turns the chip";
        Tick(10);
    }
    // 99 is written in place of the stored row, so a save made at the press would show.
    Zuvo::SetSceneInt(u"character_data_y", 99);

    Press(Game::kUp);
    EXPECT_EQ(Chip(), Cell(7, 13));
    EXPECT_TRUE(InputHeld());
    EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, 360.0f) << "up is a full turn on from 0: no visible turn";
    EXPECT_EQ(Zuvo::GetSceneInt(u"character_data_y", -1), 99) << "saved when the step ends";
    // 13 ticks after the click the chip is between its two cells' y, and its heading has not
    // changed.
    Tick(12);
    EXPECT_GT(game->GetCharacter()->y, Centre(Cell(7, 13)).y);
    EXPECT_LT(game->GetCharacter()->y, Centre(kStart).y);
    EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, 360.0f);
    // 27 ticks after the click, the step and its save are done.
    Tick(kStepTicks - 12);
    EXPECT_FALSE(InputHeld());
    EXPECT_FLOAT_EQ(game->GetCharacter()->y, Centre(Cell(7, 13)).y);
    EXPECT_EQ(StoredChip(), Cell(7, 13));
    EXPECT_FLOAT_EQ(Zuvo::GetSceneFloat(u"character_data_rotation_angle", -1.0f), 360.0f);
}

TEST_F(LabyrinthTest, AnArrowGlowsUnderThePointerAndNoMoreOncePressed)
{
    Enter();
    Zuvo::MgToolButton* up = Button(Game::kUp);
    // The scene takes a place the pointer has reached at its next move.
    PointAt(up->x, up->y);
    EXPECT_TRUE(up->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_WORK");
    PointAt(640.0f, 300.0f);
    EXPECT_FALSE(up->glow);
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");

    PointAt(up->x, up->y);
    Press(Game::kUp);
    EXPECT_FALSE(up->glow) << "the press ends the glow";
    EXPECT_EQ(game->GetCursorId(), u"ANIM_CURSOR_ARROW");
    EXPECT_EQ(Chip(), Cell(7, 13));
}

TEST_F(LabyrinthTest, EveryTurnIsTheShortOne)
{
    struct Case {
        Cell from;
        float rotation;
        int button;
        float first, last;
        const char* what;
    };
    // The chip's angle is not kept within one circle. The start angle is shifted by 360 where
    // needed so that a turn is at most half a circle: from 90 to up the turn starts at 450 and
    // ends at 360, and from 360 to right it starts at 0 and ends at 90.
    const Case cases[] = {
        {{15, 2}, 90.0f, Game::kUp, 450.0f, 360.0f, "up after right: a quarter turn back from 450"},
        {{14, 2}, 360.0f, Game::kRight, 0.0f, 90.0f, "right after up: a quarter turn on from 0"},
        {{14, 2}, 360.0f, Game::kLeft, 360.0f, 270.0f, "left after up: a quarter turn back"},
        {{14, 2}, 90.0f, Game::kLeft, 90.0f, 270.0f, "left after right: a half turn, never more"},
        {{7, 12}, 270.0f, Game::kDown, 270.0f, 180.0f, "down after left"},
    };
    for (const Case& c : cases) {
        Zuvo::Profile::GetInstance()->Clear();
        EnterPlaying({}, c.from, c.rotation);
        ASSERT_EQ(Chip(), c.from);
        EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, c.rotation);
        Press(c.button);
        EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, c.first) << c.what;
        Tick(12);
        // Twelve ticks into the step, the angle lies strictly between its start and end.
        const float middle = game->GetCharacter()->rotation;
        EXPECT_GT(middle, std::min(c.first, c.last)) << c.what;
        EXPECT_LT(middle, std::max(c.first, c.last)) << c.what;
        Tick(kStepTicks - 12);
        EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, c.last) << c.what;
    }
}

TEST_F(LabyrinthTest, ArrivingOnALeverThrowsItEveryTimeAndHoldsTheInputUntilItsGatesHaveSlid)
{
    // One cell above lever 2's cell (5, 12).
    EnterPlaying({}, {5, 11});
    Press(Game::kDown);
    // 26 ticks after the click, the chip has just arrived.
    Tick(kStepTicks - 1);
    // The chip has arrived on lever 2: the lever and its gates move.
    const Game::Lever* lever = game->FindLever(2);
    EXPECT_TRUE(lever->IsOn());
    EXPECT_TRUE(lever->mirrorY);
    EXPECT_TRUE(InputHeld());
    // Lever 2's gates swap: (11, 8) opens and (11, 10) closes, while (14, 10) closes and (14, 12)
    // opens.
    EXPECT_EQ(game->GetMaze().At(11, 8), Maze::kFreeGate);
    EXPECT_EQ(game->GetMaze().At(11, 10), Maze::kBlockedGate);
    EXPECT_EQ(game->GetMaze().At(14, 10), Maze::kBlockedGate);
    EXPECT_EQ(game->GetMaze().At(14, 12), Maze::kFreeGate);
    EXPECT_EQ(StoredChip(), Cell(5, 12)) << "the step is saved at once";
    EXPECT_EQ(StoredLevers(), "000000") << "the board when the throw ends";
    // Gate 21 closes: it slides back by its offset to where the description put it.
    Tick(12);
    EXPECT_GT(game->FindGate(21)->y, GatePlace(21).y - 50.0f);
    EXPECT_LT(game->FindGate(21)->y, GatePlace(21).y);
    const Cell pressedAt = Chip();
    // This press comes while the lever is still moving.
    Press(Game::kUp);
    EXPECT_EQ(Chip(), pressedAt) << "the arrows take no click while the lever moves";
    // 26 ticks after arrival the throw ends: the input is free, gate 21 is back at its place, and
    // the levers and both gate keys are saved as closed.
    Tick(kLeverTicks - 12);
    EXPECT_FALSE(InputHeld());
    EXPECT_FLOAT_EQ(game->FindGate(21)->y, GatePlace(21).y);
    EXPECT_EQ(StoredLevers(), "010000");
    EXPECT_FALSE(Zuvo::GetSceneBool(u"gate_data_21", true));
    EXPECT_FALSE(Zuvo::GetSceneBool(u"gate_data_22", true));

    // A refused step off it throws nothing; stepping off and back on throws it again.
    Step('L');
    // The refused step toward (4, 12) leaves lever 2 on, and the step up to (5, 11) leaves it on
    // as well.
    EXPECT_EQ(LeversOn(), "010000");
    Step('U');
    EXPECT_EQ(LeversOn(), "010000");
    // Arriving on the lever again throws it back off and saves the board.
    Step('D');
    EXPECT_EQ(Chip(), Cell(5, 12));
    EXPECT_EQ(LeversOn(), "000000");
    EXPECT_EQ(StoredLevers(), "000000");
    EXPECT_EQ(game->GetMaze().At(11, 10), Maze::kFreeGate);
}

TEST_F(LabyrinthTest, EnteredAgainTheBoardIsAsSavedAtOnce)
{
    // Lever 5 frees (3, 3), which the starting layout blocks: the chip reaches it at the second load.
    EnterPlaying({1, 5}, {3, 3}, 180.0f);
    // Levers 1 and 5 are on.
    EXPECT_EQ(LeversOn(), "100010");
    EXPECT_TRUE(game->FindLever(1)->mirrorY);
    EXPECT_TRUE(game->FindLever(5)->mirrorY);
    EXPECT_FALSE(game->FindLever(2)->mirrorY);
    EXPECT_FALSE(InputHeld()) << "a load throws no lever";
    EXPECT_EQ(Chip(), Cell(3, 3));
    EXPECT_FLOAT_EQ(game->GetCharacter()->x, Centre(Cell(3, 3)).x);
    EXPECT_FLOAT_EQ(game->GetCharacter()->y, Centre(Cell(3, 3)).y);
    EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, 180.0f);
    EXPECT_FLOAT_EQ(game->FindGate(51)->x, GatePlace(51).x) << "lever 5 on: gate 51 closed";
    EXPECT_FLOAT_EQ(game->FindGate(11)->y, GatePlace(11).y + 50.0f) << "lever 1 on: gate 11 open";
    // With lever 5 on, (1, 3) is blocked; with lever 1 on, (2, 8) is free.
    EXPECT_EQ(game->GetMaze().At(1, 3), Maze::kBlockedGate);
    EXPECT_EQ(game->GetMaze().At(2, 8), Maze::kFreeGate);

    // The levers' keys decide the gates, whatever the gates' own keys say.
    Zuvo::SetSceneBool(u"gate_data_51", true);
    EnterPlaying({1, 5}, {3, 3}, 180.0f);
    EXPECT_FALSE(game->FindGate(51)->IsOpen());

    // A chip stored where it cannot stand starts on the start cell.
    for (Cell stored : {Cell{0, 0}, Cell{25, 3}, Cell{-1, 14}, Cell{3, 3}}) {
        Zuvo::Profile::GetInstance()->Clear();
        // (0, 0), (25, 3) and (-1, 14) are not cells the chip can stand on, and (3, 3) is a closed
        // gate once every lever is off.
        EnterPlaying({}, stored, 90.0f);
        EXPECT_EQ(Chip(), kStart) << stored.first << "," << stored.second;
        EXPECT_FLOAT_EQ(game->GetCharacter()->x, Centre(kStart).x);
        EXPECT_FLOAT_EQ(game->GetCharacter()->y, Centre(kStart).y);
    }
}

TEST_F(LabyrinthTest, TheResetThrowsEveryLeverBackAndReturnsTheChip)
{
    // Run once with three levers on and once with none.
    for (const std::vector<int>& leversOn : {std::vector<int>{2, 4, 6}, std::vector<int>{}}) {
        Zuvo::Profile::GetInstance()->Clear();
        EnterPlaying(leversOn, {14, 2}, 90.0f);
        Press(Game::kReset);
        EXPECT_TRUE(InputHeld());
        EXPECT_EQ(LeversOn(), "000000");
        for (const Game::Lever* lever : game->GetLevers())
            EXPECT_FALSE(lever->mirrorY);
        EXPECT_EQ(CellsOf(Maze::kBlockedGate), kStartBlocked);
        // 13 ticks after the click, the chip and the reset label are fading out.
        Tick(12);
        EXPECT_LT(game->GetCharacter()->color.alpha, 255);
        EXPECT_LT(game->FindObject(kResetLabel)->color.alpha, 255) << "the label fades out";
        // 27 ticks after the click.
        Tick(14);
        // The first half is over: the chip stands on the start facing up, still invisible.
        EXPECT_EQ(Chip(), kStart);
        EXPECT_FLOAT_EQ(game->GetCharacter()->rotation, 0.0f);
        EXPECT_EQ(StoredChip(), kStart);
        EXPECT_EQ(StoredLevers(), "000000");
        EXPECT_TRUE(InputHeld());
        // 53 ticks after the click.
        Tick(26);
        EXPECT_FALSE(InputHeld()) << "the levers' throws are over after 0.5 s";
        EXPECT_EQ(game->GetCharacter()->color.alpha, 255);
        EXPECT_FLOAT_EQ(game->GetCharacter()->x, Centre(kStart).x);
        // 103 ticks after the click.
        Tick(50);
        EXPECT_EQ(game->FindObject(kResetLabel)->color.alpha, 255) << "and back in";
    }
}

TEST_F(LabyrinthTest, TheShortestWayThrowsAllSixLeversAndWinsAtTheExit)
{
    // The test's own scene manager receives the game's request for the next scene, which
    // GetNextSceneName reads.
    Zuvo::SceneManager manager;
    LeaveRecorder leave;
    Enter();
    // The back catcher reports its teleport to the recorder, which counts it in leave.count.
    game->GetBackCatcher()->SetTeleportListener(&leave);
    const std::string way = kShortestWay;
    ASSERT_EQ(way.size(), 126u);
    // Every step but the last must move the chip, so none of them is refused.
    for (size_t i = 0; i + 1 < way.size(); ++i) {
        const Cell before = Chip();
        Step(way[i]);
        ASSERT_NE(Chip(), before) << "step " << i + 1 << " " << way[i];
    }
    // The chip is on (15, 1), just below the exit at (15, 0), with every lever on and the game
    // still in play.
    EXPECT_EQ(Chip(), Cell(15, 1));
    EXPECT_EQ(LeversOn(), "111111");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(manager.GetNextSceneName(), "");

    // The last step up arrives on the exit 26 ticks after the click.
    Press(Game::kUp);
    Tick(kStepTicks - 1);
    EXPECT_EQ(Chip(), Cell(15, 0));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(SolvedGames(), 1);
    // The win asks for the meadow scene, CH3-Grass.
    EXPECT_EQ(manager.GetNextSceneName(), "CH3-Grass");
    EXPECT_EQ(manager.GetCountdown(), 34) << "0.35 s in steps";
    EXPECT_EQ(StoredChip(), Cell(15, 0));
    EXPECT_EQ(StoredLevers(), "111111");
    EXPECT_TRUE(InputHeld());
    Tick(200);
    EXPECT_TRUE(InputHeld()) << "no more input once the way out is reached";
    EXPECT_EQ(leave.count, 1) << "the way back, should the scene change not come";
}

TEST_F(LabyrinthTest, ASkipGoesOnToTheMeadowAndKeepsTheInputHeld)
{
    Zuvo::SceneManager manager;
    Enter();
    // One step brings the chip to (7, 13).
    Step('U');
    // In the middle of a step: its end does not give the input back.
    Press(Game::kUp);
    // The skip comes while the second step is still running.
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(SolvedGames(), 0) << "a skip is no solve";
    EXPECT_EQ(manager.GetNextSceneName(), "CH3-Grass");
    // When the step ends the input stays held and the chip has faded out, yet its arrival at (7,
    // 12) is saved.
    Tick(kStepTicks);
    EXPECT_TRUE(InputHeld());
    EXPECT_EQ(game->GetCharacter()->color.alpha, 0);
    EXPECT_EQ(StoredChip(), Cell(7, 12));
}

TEST_F(LabyrinthTest, ASolvedLabyrinthShowsItsMazeBrieflyAndGoesBack)
{
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    // Lever 3 is on and the chip stands on the exit.
    Zuvo::SetSceneBool(u"lever_data_3", true);
    Zuvo::SetSceneInt(u"character_data_x", 15);
    Zuvo::SetSceneInt(u"character_data_y", 0);
    Enter();
    const LeaveRecorder& leave = RecordLeaving();
    EXPECT_TRUE(InputHeld());
    EXPECT_EQ(Chip(), Cell(15, 0));
    EXPECT_TRUE(game->FindLever(3)->mirrorY);
    ExpectLeavesAfter(leave, 15, 10);
}

TEST_F(LabyrinthTest, ADescriptionWithoutSomePiecesStillPlays)
{
    std::vector<int> gates = kGateIds;
    // Gate 61 and lever 6 are left out of the description.
    gates.erase(std::find(gates.begin(), gates.end(), 61));
    WriteGame(LabyrinthElements(gates, 5));
    Enter();
    EXPECT_EQ(game->GetGates().size(), 13u);
    EXPECT_EQ(game->GetLevers().size(), 5u);
    EXPECT_EQ(game->FindLever(6), nullptr);
    // These two cells therefore belong to lever 6 and gate 61.
    EXPECT_EQ(game->GetMaze().At(2, 2), Maze::kCorridor) << "no lever, no lever cell";
    EXPECT_EQ(game->GetMaze().At(12, 2), Maze::kCorridor) << "no gate, an open corridor";
    // The first step from the start still works.
    Step('U');
    EXPECT_EQ(Chip(), Cell(7, 13));
}

class LabyrinthFakeTest : public scenetest::MiniGameFixture<Zuvo::CH3_CavesLabyrinth_MG_fake> {
protected:
    LabyrinthFakeTest() : MiniGameFixture("CH3-Caves-LabyrinthMG_fake", kParent)
    {
        AddPlayer();
        // An empty description, with no pieces at all.
        WriteGame({});
    }
};

TEST_F(LabyrinthFakeTest, TheFirstVisitCountsAsSolvedAndTheNextGoesBack)
{
    {
        // A scoped manager, so the second visit checks a fresh one.
        Zuvo::SceneManager manager;
        Enter();
        const LeaveRecorder& leave = RecordLeaving();
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
        EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
        EXPECT_EQ(manager.GetNextSceneName(), "CH3-Grass");
        EXPECT_EQ(game->GetGuiLayerCount(), 1);
        // After 151 ticks with no scene change, the back catcher leaves once.
        Tick(151);
        EXPECT_EQ(leave.count, 1) << "should the scene change not come";
    }
    // With a new manager, the solved twin entered again asks for no next scene.
    Zuvo::SceneManager manager;
    ExpectEnteredGameLeaves(21, [&] {
        EXPECT_EQ(game->GetGuiLayerCount(), 1);
        EXPECT_EQ(manager.GetNextSceneName(), "");
    });
}

} // namespace

} // namespace caves_labyrinth_test
