// The box game of the port: the anchor that opens it, bottles dragged cell by cell through the
// scene, the profile that keeps them, the three levels to the open locks, the reset and the skip.

#include "minigames/Chapter1_Port_Box_BottleBoard.h"

#include "scene/MotionCatcherTeleport.h"
#include "scene/MotionCatcherTeleportListener.h"
#include "tests/minigames/MiniGameFixture.h"

#include <array>
#include <string>
#include <vector>

namespace port_box_game_test {

namespace {

using Zuvo::BottleBoard;
using Zuvo::Chapter1_Port_Box_MiniGame;
using Zuvo::MiniGameSceneBase;
using Game = Chapter1_Port_Box_MiniGame;

// One cell's pitch in scene units; Play and the tests multiply a cell count by it to get a drag
// offset. Two cells from the gold's x of 308 at column 0 give the 492 checked for column 2.
constexpr float kCell = 92.0f;
// Frames of 10 ms that see a released move written and the input free again.
constexpr int kSettleFrames = 20;

// Describes the scene's pictures for the fixture to write: the gold, shot and long placeholders,
// the three reset pictures, four covers, the anchor pair and eight lock pictures. The bottles
// themselves are not among them.
std::vector<scenetest::MiniGameElement> BoxElements()
{
    std::vector<scenetest::MiniGameElement> elements = {
        {"Picture", "CH1-Port-BoxMG_gold_f", 308.0f, 356.0f, 188.0f, 98.0f, 16},
        {"Picture", "CH1-Port-BoxMG_shot_f", 264.0f, 127.0f, 104.0f, 200.0f, 18},
        {"Picture", "CH1-Port-BoxMG_long_f", 264.0f, 172.0f, 118.0f, 308.0f, 20},
        {"Picture", "CH1-Port-BoxMG_shot-01_f", 308.0f, 80.0f, 200.0f, 104.0f, 18},
        {"Picture", "CH1-Port-BoxMG_long-01_f", 356.0f, 540.0f, 308.0f, 118.0f, 20},
        {"Picture", "CH1-Port-BoxMG_reset-push_f", 1180.0f, 520.0f, 100.0f, 60.0f, 15},
        {"Picture", "CH1-Port-BoxMG_reset-not-push_f", 1180.0f, 520.0f, 100.0f, 60.0f, 14},
        {"Picture", "CH1-Port-BoxMG_reset-patch_f", 1180.0f, 520.0f, 110.0f, 70.0f, 13},
    };
    // The four covers share one rectangle centred on (632, 310), the point the anchor test clicks.
    for (const char* cover : {"cover-without-anchor", "anchor-patch", "cover-close", "cover-open"})
        elements.push_back(
            {"Picture", std::string("CH1-Port-BoxMG_") + cover + "_f", 632.0f, 310.0f, 840.0f, 566.0f, 9});
    elements.push_back({"Picture", "CH1-Port-BoxMG_anchor-programmer-animation_f", 1170.0f, 200.0f, 120.0f, 160.0f, 6});
    elements.push_back(
        {"Picture", "CH1-Port-BoxMG_anchor-holder-programmer-animation_f", 1170.0f, 120.0f, 80.0f, 40.0f, 7});
    // Each corner gives a large lock picture and a small "-01" one, so the tests can check them
    // apart.
    for (const char* corner : {"left-up", "left-down", "right-up", "right-down"}) {
        elements.push_back(
            {"Picture", std::string("CH1-Port-BoxMG_lock-") + corner + "_f", 200.0f, 30.0f, 60.0f, 50.0f, 12});
        elements.push_back(
            {"Picture", std::string("CH1-Port-BoxMG_lock-") + corner + "-01_f", 150.0f, 30.0f, 30.0f, 30.0f, 11});
    }
    return elements;
}

// One drag of the solution: the bottle and the cells it goes, + right or down, - left or up.
struct Drag {
    // Index into Board().GetBottles() for the current level.
    int bottle;
    // Signed count of cells. Play multiplies it by kCell along the bottle's own axis, so {2, -2}
    // on the lying bottle 2 becomes dx = -184, dy = 0.
    int cells;
};
// The fewest moves of each level, a run of one bottle's moves in one direction made in one drag.
const std::array<std::vector<Drag>, BottleBoard::kLevelCount> kSolutions = {{
    {{2, -2}, {4, 1}, {3, 1}, {6, 1}, {5, 1}, {3, 1}, {5, 1}, {3, 1}, {4, -2}, {7, -3}, {8, -3}, {0, 4}, {4, 2},
        {3, -1}, {5, -1}, {8, 2}, {3, -1}, {5, -1}, {6, -2}, {0, 3}},
    {{2, 1}, {4, 1}, {1, 1}, {4, 1}, {8, -1}, {10, -1}, {9, 1}, {2, 1}, {1, 1}, {3, -2}, {5, 2}, {10, -1}, {12, 1},
        {4, 1}, {5, 1}, {3, 2}, {1, -1}, {2, -2}, {5, 4}},
    {{3, 1}, {2, 1}, {7, -1}, {10, 1}, {13, -1}, {9, 1}, {4, 1}, {3, 1}, {2, 1}, {5, -1}, {0, 4}, {11, -1}, {14, -1},
        {15, -2}, {9, 1}, {0, 3}},
}};

using scenetest::LeaveRecorder;

class PortBoxGameTest : public scenetest::MiniGameFixture<Game> {
protected:
    // Every test starts from this description, so each Enter builds the same pictures.
    PortBoxGameTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey) { WriteGame(BoxElements()); }

    // A game in play, its board as the first visit saved it unless the test has written one.
    Game& EnterPlaying()
    {
        // With no level saved yet, a first Enter lets the game write level 0 and its start cells.
        // When SetLevelOneKeys has already written a level, that Enter is skipped, so the written
        // keys are not replaced. The second Enter then reads the board from the keys in the
        // playing state.
        if (Zuvo::GetSceneInt(u"level", -1) < 0)
            Enter();
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        return Enter();
    }
    BottleBoard& Board() const { return game->GetBoard(); }
    // at() throws on an id past the current level's bottle count, e.g. id 12 in level 0, which has
    // 11 bottles.
    Game::Bottle* Bottle(int id) const { return Board().GetBottles().at(static_cast<size_t>(id)); }
    Game::FakeDragObj* Surface() const { return game->GetDragSurface(); }
    // Any GUI layer counts as locked: a move settling, a reset, a level change or the win.
    bool InputLocked() const { return game->GetGuiLayerCount() != 0; }
    Zuvo::BaseGameObj* Sprite(const std::string& name) const
    {
        return game->FindObject("CH1-Port-BoxMG_" + name + "_f");
    }

    // The player presses the bottle and drags it through the scene by the offset in eight steps,
    // releasing at the end unless told otherwise.
    void DragBy(Game::Bottle* bottle, float dx, float dy, bool release = true)
    {
        // A fatal failure here returns only from DragBy; the calling test goes on.
        ASSERT_NE(bottle, nullptr);
        // The start is read before the press, because the bottle moves with the pointer and every
        // later step is measured from this fixed point.
        const float fromX = bottle->x;
        const float fromY = bottle->y;
        Press(fromX, fromY);
        constexpr int kSteps = 8;
        // Eight equal steps let the bottle cross cell boundaries one at a time; a 46-unit drag
        // moves 5.75 per step.
        for (int step = 1; step <= kSteps; ++step)
            DragTo(fromX + dx * step / kSteps, fromY + dy * step / kSteps);
        // Without the release the gesture stays held, so a test can inspect the surface and the
        // saved cell mid-drag.
        if (release)
            Release(fromX + dx, fromY + dy);
    }
    void Press(float x, float y)
    {
        DrawnFrame();
        const Zuvo::FPoint screen = game->SceneToScreen(x, y, false);
        // Screen coordinates are truncated to int, which is why the follow checks allow 1.5 units
        // of slack.
        game->MouseDown(static_cast<int>(screen.x), static_cast<int>(screen.y), 0, 1);
        Tick(2);
    }
    void DragTo(float x, float y)
    {
        const Zuvo::FPoint screen = game->SceneToScreen(x, y, false);
        game->MouseDrag(static_cast<int>(screen.x), static_cast<int>(screen.y));
        // Flushing after each move has the game handle it before the next one arrives.
        game->FlushQueues();
    }
    void Release(float x, float y)
    {
        const Zuvo::FPoint screen = game->SceneToScreen(x, y, false);
        game->MouseUp(static_cast<int>(screen.x), static_cast<int>(screen.y), 0, 1);
        game->FlushQueues();
    }
    void Play(const Drag& drag)
    {
        Game::Bottle* bottle = Bottle(drag.bottle);
        // The shape's orientation picks the axis, so a Drag needs no direction of its own.
        const bool horizontal = Zuvo::ShapeOf(bottle->placement.kind).horizontal;
        const float offset = kCell * static_cast<float>(drag.cells);
        DragBy(bottle, horizontal ? offset : 0.0f, horizontal ? 0.0f : offset);
        // Waiting out the settle frames leaves the input free before the next drag.
        Tick(kSettleFrames);
    }
    // Level 1 saved with its bottles on their start cells but for the given ones (id, col, row).
    static void SetLevelOneKeys(const std::vector<std::array<int, 3>>& moved)
    {
        // Level 1's start cells as (col, row) by bottle id for its 13 bottles. For example, bottle
        // 5 sits at (0, 3) and bottle 2 at (5, 1).
        constexpr int kStarts[][2] = {{0, 0}, {2, 1}, {5, 1}, {2, 3}, {4, 1}, {0, 3}, {3, 4}, {1, 5}, {7, 0}, {6, 4},
            {8, 3}, {6, 1}, {4, 5}};
        Zuvo::SetSceneInt(u"level", 1);
        // All 13 start cells are written first and the moved ones then overwrite their keys, so a
        // listed cell wins over the start.
        for (int id = 0; id < 13; ++id)
            Zuvo::SetSceneInt(Zuvo::StrFormatW(u"Obj-%03d", id), Packed(kStarts[id][0], kStarts[id][1]));
        for (const auto& [id, col, row] : moved)
            Zuvo::SetSceneInt(Zuvo::StrFormatW(u"Obj-%03d", id), Packed(col, row));
    }
    // -1 when the key is missing.
    static int StoredCell(int id) { return Zuvo::GetSceneInt(Zuvo::StrFormatW(u"Obj-%03d", id), -1); }
    // Row in the high byte, column in the low: (5, 0) packs to 5 and (5, 5) to 1285, so columns
    // must stay below 256.
    static int Packed(int col, int row) { return row * 256 + col; }
    void ExpectAt(int id, int col, int row) const
    {
        EXPECT_EQ(Bottle(id)->placement.col, col) << "bottle " << id;
        EXPECT_EQ(Bottle(id)->placement.row, row) << "bottle " << id;
        // The false flag skips the free-cell check, which fails on a cell the bottle itself
        // covers. The helper checks both the placement's cell and that the sprite sits on that
        // cell's centre.
        const Zuvo::FPoint centre = *Board().CellToPos(*Bottle(id), col, row, false);
        EXPECT_FLOAT_EQ(Bottle(id)->x, centre.x) << "bottle " << id;
        EXPECT_FLOAT_EQ(Bottle(id)->y, centre.y) << "bottle " << id;
    }
};

TEST_F(PortBoxGameTest, TheFirstVisitShowsLevelZeroClosedAndSavesItsStartCells)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    ASSERT_EQ(Board().GetBottles().size(), 11u);
    EXPECT_EQ(Zuvo::GetSceneInt(u"level", -1), 0);
    // The gold bottle 0 starts at (0, 3), packed as 3 * 256 = 768; bottle 10 at (5, 5) packs to
    // 1285.
    EXPECT_EQ(StoredCell(0), Packed(0, 3));
    EXPECT_EQ(StoredCell(10), Packed(5, 5));
    EXPECT_FALSE(game->GetResetButton()->IsEnabled());
    // The placeholder pictures of the description stay hidden; the game draws the bottles itself.
    for (const char* look : {"gold", "shot", "long", "shot-01", "long-01"})
        EXPECT_EQ(Sprite(look)->color.alpha, 0) << look;
    // No level is finished yet, so the small left-up lock is dark.
    EXPECT_EQ(Sprite("lock-left-up-01")->color.alpha, 0);
    // The long upright bottle 1 at (0, 1) covers its column from row 0 to row 2.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Board().Occupant(0, row), 1) << row;
    EXPECT_TRUE(Board().IsCellFree(0, 4));
    // Cells outside the grid on either side count as not free, so a step cannot leave the board.
    EXPECT_FALSE(Board().IsCellFree(-1, 0));
    EXPECT_FALSE(Board().IsCellFree(9, 0));
    EXPECT_EQ(game->FindObject("CH1-Port-BoxMG_bottle-00"), nullptr) << "the bottles are no described elements";
}

TEST_F(PortBoxGameTest, EveryKindLiesOnItsCellsAndCentre)
{
    Enter();
    struct Row {
        int id, kind;
        float x, y;
    };
    // Level 0's bottles at their start cells, one of each kind.
    const Row rows[] = {
        {0, 0, 308.0f, 356.0f},  // gold at (0, 3)
        {1, 2, 264.0f, 172.0f},  // long upright at (0, 1)
        {2, 3, 860.0f, 80.0f},   // short lying at (6, 0)
        {10, 4, 724.0f, 540.0f}, // long lying at (5, 5)
    };
    // Each bottle's kind and sprite centre after the first Enter, which placed it from its saved
    // start cell.
    for (const Row& row : rows) {
        EXPECT_EQ(Bottle(row.id)->placement.kind, row.kind) << row.id;
        EXPECT_FLOAT_EQ(Bottle(row.id)->x, row.x) << row.id;
        EXPECT_FLOAT_EQ(Bottle(row.id)->y, row.y) << row.id;
    }
    // The short upright lies between its two cells.
    EXPECT_FLOAT_EQ(Board().CellToPos(*Bottle(0), 2, 1, false)->x, 492.0f);
    // Level 1 with untouched start cells: bottle 0 there is of kind 1 at (0, 0). Occupant shows it
    // on (0, 1) but not on (0, 2).
    SetLevelOneKeys({});
    EnterPlaying();
    EXPECT_EQ(Bottle(0)->placement.kind, 1);
    EXPECT_FLOAT_EQ(Bottle(0)->y, 127.0f);
    EXPECT_EQ(Board().Occupant(0, 1), 0);
    EXPECT_EQ(Board().Occupant(0, 2), BottleBoard::kFree);
    EXPECT_FALSE(Board().CellToPos(*Bottle(0), 0, 1, true).has_value()) << "a covered cell fails the check";
}

TEST_F(PortBoxGameTest, EachBottleStepsOnlyWhereTheCellInFrontIsFree)
{
    Enter();
    struct Row {
        int id;
        bool forward, back;
    };
    // Level 0 at its start.
    const Row rows[] = {{0, false, false}, {1, false, false}, {2, true, true}, {3, false, false}, {4, true, true},
        {5, false, false}, {6, true, false}, {7, false, true}, {8, false, true}, {9, false, false}, {10, true, true}};
    // Each bottle tries both ways on the same untouched board. A true result only fills candidate
    // and centre, as the checks below on bottle 4 show.
    for (const Row& row : rows) {
        Game::Placement candidate;
        Zuvo::FPoint centre{};
        EXPECT_EQ(Bottle(row.id)->TryStepForward(candidate, centre), row.forward) << row.id;
        EXPECT_EQ(Bottle(row.id)->TryStepBack(candidate, centre), row.back) << row.id;
    }
    // The long upright 4 at (3, 2) steps up to (3, 1), its centre one cell higher; the grid is left
    // as it was.
    Game::Placement candidate;
    Zuvo::FPoint centre{};
    ASSERT_TRUE(Bottle(4)->TryStepBack(candidate, centre));
    EXPECT_EQ(candidate.col, 3);
    EXPECT_EQ(candidate.row, 1);
    // 172 is also bottle 1's centre at row 1, both being long uprights.
    EXPECT_FLOAT_EQ(centre.y, 172.0f);
    // A long upright's row is its middle cell, as bottle 1 at row 1 covering rows 0 to 2 shows. So
    // (3, 3) is the cell the step would leave, still held after the trial.
    EXPECT_EQ(Board().Occupant(3, 3), 4);
    EXPECT_EQ(Bottle(4)->placement.row, 2);
}

TEST_F(PortBoxGameTest, TheAnchorOpensTheBoxAndStartsTheGame)
{
    Enter();
    // Without an item the click only gives the box's remark.
    ClickAt(632.0f, 310.0f);
    EXPECT_EQ(Remark(), u"CH1-port_box-minigame_click");
    // A wrong item stays in hand; returning it empties the hand before the anchor is held.
    HoldItem(u"CH2-NOTE");
    ClickAt(632.0f, 310.0f);
    EXPECT_EQ(HeldItem(), u"CH2-NOTE");
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH1-ANCHOR");
    // The anchor is used up on the box and the playing state is saved at once, before the opening
    // runs.
    ClickAt(632.0f, 310.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_TRUE(InputLocked()) << "the box opens first";
    // 210 frames of 10 ms, about 2.1 s into the opening, catch the anchor sprites at fixed points
    // on their way.
    Tick(210);
    EXPECT_FLOAT_EQ(Sprite("anchor-programmer-animation")->x, 759.0f);
    EXPECT_FLOAT_EQ(Sprite("anchor-holder-programmer-animation")->y, 457.0f);
    // By 4.6 s the opening is over: input is free, the reset works and the covers, the anchor and
    // the reset patch are hidden.
    Tick(250);
    EXPECT_FALSE(InputLocked());
    EXPECT_TRUE(game->GetResetButton()->IsEnabled());
    for (const char* look : {"cover-without-anchor", "anchor-programmer-animation", "cover-close", "anchor-patch",
             "cover-open", "reset-patch"})
        EXPECT_EQ(Sprite(look)->color.alpha, 0) << look;
}

TEST_F(PortBoxGameTest, ADragMovesABottleCellByCellAndSavesEachCell)
{
    EnterPlaying();
    // Bottle 2 lies at (6, 0): two cells to the left in one gesture.
    const float startX = Bottle(2)->x;
    // Half a cell left, still held: the bottle follows the pointer, but its cell and saved key are
    // still (6, 0).
    DragBy(Bottle(2), -kCell / 2.0f, 0.0f, false);
    EXPECT_TRUE(Surface()->following);
    EXPECT_NEAR(Bottle(2)->x, startX - kCell / 2.0f, 1.5f);
    EXPECT_EQ(StoredCell(2), Packed(6, 0));
    // Reaching a full cell commits the step while the finger is still down. The placement and its
    // key move to (5, 0), and (7, 0) is freed.
    DragTo(startX - kCell, 80.0f);
    EXPECT_EQ(Bottle(2)->placement.col, 5) << "the first cell is reached on the way";
    EXPECT_EQ(StoredCell(2), Packed(5, 0));
    EXPECT_EQ(Board().Occupant(7, 0), BottleBoard::kFree);
    DragTo(startX - 1.5f * kCell, 80.0f);
    DragTo(startX - 2.0f * kCell, 80.0f);
    Release(startX - 2.0f * kCell, 80.0f);
    // The release locks input until the last step's motion has settled.
    EXPECT_TRUE(InputLocked());
    Tick(kSettleFrames);
    EXPECT_FALSE(InputLocked());
    ExpectAt(2, 4, 0);
    EXPECT_EQ(StoredCell(2), Packed(4, 0));
    EXPECT_EQ(Board().Occupant(4, 0), 2);
    // After two cells the bottle holds (4, 0) and the old cell (6, 0) is free again.
    EXPECT_EQ(Board().Occupant(6, 0), BottleBoard::kFree);
}

TEST_F(PortBoxGameTest, AReleaseCompletesTheStepUnlessItIsWithinFiveOfTheCell)
{
    EnterPlaying();
    struct Row {
        float offset;
        int col;
    };
    // Bottle 10, the long lying one at (5, 5), can go either way.
    // From (4, 5) it can only go right again.
    const Row rows[] = {{-40.0f, 4}, {3.0f, 4}, {-60.0f, 4}, {60.0f, 5}, {4.0f, 5}, {50.0f, 6}, {-4.0f, 6}};
    // The rows run in order, each starting where the last left bottle 10. -40 reaches column 4. A
    // drag of 3 is within five of (4, 5), so the bottle stays there, and -60 stays on 4 as well.
    // 60 reaches 5, 4 stays on 5, 50 reaches 6 and -4 stays on 6.
    for (const Row& row : rows) {
        DragBy(Bottle(10), row.offset, 0.0f);
        Tick(kSettleFrames);
        ExpectAt(10, row.col, 5);
        EXPECT_EQ(StoredCell(10), Packed(row.col, 5)) << row.offset;
    }
}

TEST_F(PortBoxGameTest, ADragThatTurnsBackChoosesItsDirectionAgain)
{
    EnterPlaying();
    Game::Bottle* bottle = Bottle(10);
    const float startX = bottle->x;
    // 40 to the left aims the surface at the cell one pitch to the left.
    DragBy(bottle, -40.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(Surface()->target.x, startX - kCell);
    // Back to 2 right of the start, the bottle snaps to its own cell and the surface returns to
    // choosing a direction.
    DragTo(startX + 2.0f, 540.0f);
    EXPECT_FLOAT_EQ(bottle->x, startX) << "snapped back on its cell";
    EXPECT_EQ(Surface()->mode, Game::FakeDragObj::kChooseMode);
    // 30 to the right now aims at the cell on the right, and the bottle follows the pointer again.
    DragTo(startX + 30.0f, 540.0f);
    EXPECT_FLOAT_EQ(Surface()->target.x, startX + kCell);
    EXPECT_NEAR(bottle->x, startX + 30.0f, 1.5f);
    DragTo(startX + kCell, 540.0f);
    Release(startX + kCell, 540.0f);
    Tick(kSettleFrames);
    ExpectAt(10, 6, 5);
}

TEST_F(PortBoxGameTest, ABottleThatCannotMoveOnlySounds)
{
    EnterPlaying();
    // Bottle 9 at (0, 5) has no free cell either way, as the step table shows. The drag leaves no
    // active surface, no lock and no change.
    DragBy(Bottle(9), 60.0f, 0.0f);
    Tick(kSettleFrames);
    EXPECT_FALSE(Surface()->active);
    EXPECT_EQ(Surface()->bottle, nullptr);
    EXPECT_FALSE(InputLocked());
    ExpectAt(9, 0, 5);
}

TEST_F(PortBoxGameTest, ThreeSolvedLevelsOpenTheLocksAndLeadBackToThePort)
{
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    // Each level is played from its saved start. All but the last drag go through Play, and none
    // of them may solve it.
    for (int level = 0; level < BottleBoard::kLevelCount; ++level) {
        ASSERT_EQ(Board().GetLevel(), level);
        const std::vector<Drag>& solution = kSolutions[static_cast<size_t>(level)];
        for (size_t move = 0; move + 1 < solution.size(); ++move) {
            Play(solution[move]);
            EXPECT_FALSE(Board().IsSolved()) << level << " " << move;
        }
        // The gold bottle's last drag solves the level before the release.
        Game::Bottle* gold = Board().FindGold();
        DragBy(gold, kCell * static_cast<float>(solution.back().cells), 0.0f, false);
        // Reaching column 7 solves the level while the pointer is still down, ends the drag and
        // locks input.
        EXPECT_TRUE(Board().IsSolved()) << level;
        EXPECT_EQ(gold->placement.col, 7);
        EXPECT_TRUE(InputLocked());
        EXPECT_FALSE(Surface()->active);
        Release(gold->x, gold->y);
        // Between levels, the gold slides past x = 1000 within 40 frames. 150 frames later the
        // next level is saved and the input freed.
        if (level < BottleBoard::kLevelCount - 1) {
            Tick(40);
            EXPECT_GT(gold->x, 1000.0f) << "the gold bottle leaves through the exit";
            Tick(150);
            EXPECT_EQ(Zuvo::GetSceneInt(u"level", -1), level + 1);
            EXPECT_FALSE(InputLocked());
        }
    }
    // After the last level, 85 frames light the small right-up lock and set the solved state. 100
    // more show the large left-up lock, and the game leaves only after another 250.
    Tick(85);
    EXPECT_EQ(Sprite("lock-right-up-01")->color.alpha, 255);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    Tick(100);
    EXPECT_EQ(Sprite("lock-left-up")->color.alpha, 255);
    EXPECT_EQ(Sprite("lock-right-down")->color.alpha, 0);
    EXPECT_EQ(leave.count, 0);
    Tick(250);
    EXPECT_EQ(leave.count, 1);
}

TEST_F(PortBoxGameTest, TheResetShowsTheStartCellsButWritesNothing)
{
    EnterPlaying();
    // Two moves, each saved: bottle 2 to (4, 0) and bottle 10 to (4, 5).
    Play({2, -2});
    Play({10, -1});
    // A click on the reset pictures' spot at (1180, 520).
    ClickAt(1180.0f, 520.0f);
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(Board().Occupant(6, 0), 2) << "the grid has the start cells at once";
    Tick(100);
    EXPECT_EQ(game->GetResetButton()->color.alpha, 255);
    Tick(70);
    EXPECT_FALSE(InputLocked());
    ExpectAt(2, 6, 0);
    ExpectAt(10, 5, 5);
    // After 170 frames the reset is done: both bottles stand on their start cells and are fully
    // shown.
    EXPECT_EQ(Bottle(2)->color.alpha, 255);
    // The reset writes nothing, so the key still holds the dragged cell.
    EXPECT_EQ(StoredCell(2), Packed(4, 0));

    // Entering again reads the keys, so both moves come back.
    Enter();
    ExpectAt(2, 4, 0);
    ExpectAt(10, 4, 5);
}

TEST_F(PortBoxGameTest, ComingBackInLevelOneRebuildsItFromItsKeys)
{
    // Level 1 after its first three moves.
    SetLevelOneKeys({{2, 5, 2}, {4, 4, 2}, {1, 3, 1}});
    // Level 1 has 13 bottles. The untouched bottle 5 keeps its start cell, and the three moved
    // ones take theirs from the keys.
    EnterPlaying();
    ASSERT_EQ(Board().GetBottles().size(), 13u);
    EXPECT_EQ(Board().GetLevel(), 1);
    ExpectAt(5, 0, 3);
    ExpectAt(2, 5, 2);
    ExpectAt(4, 4, 2);
    ExpectAt(1, 3, 1);
    EXPECT_EQ(Board().Occupant(5, 0), BottleBoard::kFree);
    EXPECT_EQ(Board().Occupant(5, 3), 2);
    // With level 0 behind, the small left-up lock is lit and the right-up one is not yet.
    EXPECT_EQ(Sprite("lock-left-up-01")->color.alpha, 255);
    EXPECT_EQ(Sprite("lock-right-up-01")->color.alpha, 0);

    // A level the profile should not hold reads as the first.
    Zuvo::SetSceneInt(u"level", 7);
    // Level 7 is outside 0 to kLevelCount - 1, so the board falls back to level 0.
    Enter();
    EXPECT_EQ(Board().GetLevel(), 0);
}

TEST_F(PortBoxGameTest, ASkipInLevelOneSlidesTheGoldOutAndRunsTheWin)
{
    SetLevelOneKeys({});
    EnterPlaying();
    const LeaveRecorder& leave = RecordLeaving();
    // One move down: bottle 2 from (5, 1) to (5, 2).
    Play({2, 1});
    // The skip saves the board as it stands and keeps level 1; only the state becomes solved.
    game->Skip();
    EXPECT_EQ(StoredCell(2), Packed(5, 2)) << "the board is saved as the skip found it";
    EXPECT_EQ(Zuvo::GetSceneInt(u"level", -1), 1);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(InputLocked());
    Tick(2);
    // Two frames in, bottle 2 is hidden.
    EXPECT_EQ(Bottle(2)->color.alpha, 0);
    Tick(80);
    // 80 frames later the gold stands at the exit, (1177, 353), fully shown.
    EXPECT_FLOAT_EQ(Board().FindGold()->x, 1177.0f);
    EXPECT_FLOAT_EQ(Board().FindGold()->y, 353.0f);
    EXPECT_EQ(Board().FindGold()->color.alpha, 255);
    Tick(120);
    EXPECT_EQ(Sprite("lock-left-up")->color.alpha, 255);
    EXPECT_TRUE(InputLocked()) << "the win keeps the input until the game leaves";
    Tick(300);
    EXPECT_EQ(leave.count, 1);
}

TEST_F(PortBoxGameTest, ASolvedGameShowsItsLastBoardOpenAndLeavesAtOnce)
{
    // A saved solved game at level 2 with the gold's key at (7, 3); the other bottles' keys are
    // unset.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    Zuvo::SetSceneBool(u"Is_Skip_This_MG___ACHIEVE", true);
    Zuvo::SetSceneInt(u"level", 2);
    Zuvo::SetSceneInt(u"Obj-000", Packed(7, 3));
    Enter();
    const LeaveRecorder& leave = RecordLeaving();
    EXPECT_TRUE(InputLocked());
    // Level 2 has 16 bottles; the gold is placed from its key on column 7.
    ASSERT_EQ(Board().GetBottles().size(), 16u);
    ExpectAt(0, 7, 3);
    // Only the large left-up lock shows, and the small right-down one has no red.
    EXPECT_EQ(Sprite("lock-left-up")->color.alpha, 255);
    EXPECT_EQ(Sprite("lock-left-down")->color.alpha, 0);
    EXPECT_EQ(Sprite("lock-right-down-01")->color.red, 0);
    EXPECT_FALSE(game->GetResetButton()->IsEnabled());
    // Input has been locked since the entry, and 30 frames later the game leaves.
    Tick(30);
    EXPECT_EQ(leave.count, 1);
}

} // namespace

} // namespace port_box_game_test
