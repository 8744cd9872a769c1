// The cliff altar's gem game: the lines found and the swaps that can make one, a new board's
// colours, the key that opens the lid and deals the board, swaps that go back or burst, the gold
// head's walk along its path and the gems that cannot fall past it, the win, the board kept in the
// profile, the reset button and the skip.

#include "minigames/CH3_CliffAltar_MG2.h"

#include "app/TextTools.h"
#include "minigames/common/MiniGameRandom.h"
#include "scene/MotionCatcherTeleport.h"
#include "tests/minigames/MiniGameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace cliff_altar_gems_test {

namespace {

using Zuvo::CH3_CliffAltar_MG2;
using Zuvo::MiniGameSceneBase;
using Game = CH3_CliffAltar_MG2;
using Zuvo::altargems::BoardColours;
using Zuvo::altargems::CellIndex;
using Zuvo::altargems::kEmptyMark;
using Zuvo::altargems::kGoldHeadMark;
using scenetest::LeaveRecorder;

constexpr char kLid[] = "CH3-Cliff-AltarMG_cover-programmer-animation_f";
constexpr char kAltarWithoutKey[] = "CH3-Cliff-AltarMG_without-altar-key_f";
constexpr char kResetButton[] = "CH3-Cliff-AltarMG_reset-not-push_f";
constexpr char kResetLight[] = "CH3-Cliff-AltarMG_reset-light_f";

// A board as rows of digits: a gem's colour, "." an empty cell, "G" the gold head.
BoardColours Board(const std::vector<std::string>& rows)
{
    BoardColours board{};
    for (int row = 0; row < Game::kRows; ++row) {
        for (int column = 0; column < Game::kColumns; ++column) {
            const char mark = rows[row][column];
            board[row][column] = mark == '.' ? kEmptyMark : mark == 'G' ? kGoldHeadMark : mark - '0';
        }
    }
    return board;
}

// No line anywhere: each row alternates two colours, each column runs through all four. The one
// move, at the bottom right (swapping (7, 7) and (7, 8)), keeps a board in play after a cascade.
const std::vector<std::string> kQuietRows = {
    "020202020", //
    "131313131", //
    "202020202", //
    "313131313", //
    "020202020", //
    "131313131", //
    "202020202", //
    "313131131", //
};

// Only gaps: gaps match nothing and are never swapped.
const std::vector<std::string> kGaps(8, ".........");

using Changes = std::vector<std::pair<CellIndex, char>>;

std::vector<std::string> With(std::vector<std::string> rows, const Changes& changes)
{
    for (const auto& [cell, mark] : changes)
        rows[cell.row][cell.column] = mark;
    return rows;
}

std::vector<std::string> QuietWith(const Changes& changes)
{
    return With(kQuietRows, changes);
}

std::vector<scenetest::MiniGameElement> AltarElements()
{
    return {
        {"Picture", kLid, 631.0f, 284.0f, 840.0f, 590.0f, 10},
        {"Picture", kAltarWithoutKey, 631.0f, 284.0f, 220.0f, 120.0f, 9},
        {"Picture", kResetButton, 1150.0f, 560.0f, 140.0f, 70.0f, 10},
        {"Picture", kResetLight, 1150.0f, 560.0f, 150.0f, 80.0f, 11},
    };
}

std::vector<std::string> PiecePictures()
{
    return {"CH3-Cliff-AltarMG_01_f", "CH3-Cliff-AltarMG_02_f", "CH3-Cliff-AltarMG_03_f", "CH3-Cliff-AltarMG_04_f",
            "CH3-Cliff-AltarMG_chip_z"};
}

std::u16string CellKey(int row, int column)
{
    return Zuvo::StrFormatW(u"Color-%d, %d", row, column);
}

void StoreBoard(const BoardColours& board)
{
    for (int row = 0; row < Game::kRows; ++row)
        for (int column = 0; column < Game::kColumns; ++column)
            Zuvo::SetSceneInt(CellKey(row, column), board[row][column]);
}

BoardColours StoredBoard()
{
    BoardColours board{};
    for (int row = 0; row < Game::kRows; ++row)
        for (int column = 0; column < Game::kColumns; ++column)
            board[row][column] = Zuvo::GetSceneInt(CellKey(row, column), -9);
    return board;
}

int CountOf(const BoardColours& board, int mark)
{
    int count = 0;
    for (const auto& row : board)
        count += static_cast<int>(std::count(row.begin(), row.end(), mark));
    return count;
}

// ---- The rules on colours alone ----

TEST(CliffAltarRules, LinesAreFoundAlongRowsThenColumnsEachCellOnce)
{
    // A row of five and a column crossing its middle; a gold head and a gap each break a run.
    const BoardColours board = Board(QuietWith({
        {{2, 2}, '1'}, {{2, 3}, '1'}, {{2, 4}, '1'}, {{2, 5}, '1'}, {{2, 6}, '1'},
        {{0, 4}, '1'},
        {{6, 0}, '3'}, {{6, 1}, '3'}, {{6, 2}, 'G'}, {{6, 3}, '3'},
        {{7, 5}, '0'}, {{7, 6}, '0'}, {{7, 7}, '.'}, {{7, 8}, '0'},
    }));
    const std::vector<CellIndex> expected = {
        {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {0, 4}, {1, 4},
    };
    EXPECT_EQ(Zuvo::altargems::FindLines(board), expected);
    EXPECT_TRUE(Zuvo::altargems::FindLines(Board(kQuietRows)).empty());
}

TEST(CliffAltarRules, SwapsThatLineUpAGemAreRecognised)
{
    struct Case {
        const char* what;
        Changes gems;
        bool possible;
    };
    const Case cases[] = {
        {"nothing to line up", {{{0, 0}, '1'}, {{0, 1}, '2'}, {{1, 0}, '1'}}, false},
        {"the right neighbour joins two on its left", {{{0, 0}, '1'}, {{0, 1}, '1'}, {{0, 2}, '2'}, {{0, 3}, '1'}}, true},
        {"the gem moves right next to two of its own", {{{1, 2}, '0'}, {{1, 3}, '3'}, {{1, 4}, '0'}, {{1, 5}, '0'}}, true},
        {"the gem moved right meets two above it", {{{3, 4}, '3'}, {{3, 5}, '1'}, {{2, 5}, '3'}, {{1, 5}, '3'}}, true},
        {"the lower neighbour joins two above", {{{1, 3}, '0'}, {{2, 3}, '0'}, {{3, 3}, '1'}, {{4, 3}, '0'}}, true},
        {"the gem moves down next to two of its own", {{{2, 6}, '1'}, {{3, 6}, '2'}, {{4, 6}, '1'}, {{5, 6}, '1'}}, true},
        {"the gem moved up meets two beside it", {{{4, 2}, '1'}, {{5, 2}, '3'}, {{4, 0}, '3'}, {{4, 1}, '3'}}, true},
        // The moved gem would stand between two of its colour: not looked for.
        {"a move into the middle of a line", {{{0, 1}, '1'}, {{0, 3}, '1'}, {{1, 2}, '1'}, {{0, 2}, '2'}}, false},
        // Gaps and the gold head are never swapped, even where the gems beyond would line up.
        {"a gap next to two in a row", {{{2, 2}, '1'}, {{2, 3}, '1'}, {{1, 1}, '1'}}, false},
        {"the gold head next to two in a row", {{{3, 2}, 'G'}, {{3, 0}, '2'}, {{3, 1}, '2'}, {{2, 2}, '2'}}, false},
    };
    for (const Case& c : cases) {
        const BoardColours board = Board(With(kGaps, c.gems));
        ASSERT_TRUE(Zuvo::altargems::FindLines(board).empty()) << c.what;
        EXPECT_EQ(Zuvo::altargems::HasLineMakingSwap(board), c.possible) << c.what;
    }
}

TEST(CliffAltarRules, ANewBoardsColourIsRaisedPastLinesOfThree)
{
    BoardColours board = Board(kQuietRows);
    board[0][0] = 2;
    board[0][1] = 2;
    // Left two of 2: a drawn 2 becomes 3.
    EXPECT_EQ(Zuvo::altargems::FillColour(board, 0, 2, 2), 3);
    EXPECT_EQ(Zuvo::altargems::FillColour(board, 0, 2, 1), 1);
    // Left two of 3 and the two above of 0: a drawn 3 wraps to 0, which is barred too.
    board[3][3] = 3;
    board[3][4] = 3;
    board[1][5] = 0;
    board[2][5] = 0;
    EXPECT_EQ(Zuvo::altargems::FillColour(board, 3, 5, 3), 1);
}

// ---- The game ----

class CliffAltarGemsTest : public scenetest::MiniGameFixture<Game> {
protected:
    CliffAltarGemsTest() : MiniGameFixture(Game::kSceneKey, Game::kParentKey, PiecePictures())
    {
        WriteGame(AltarElements());
    }

    Game& EnterWith(const BoardColours& board, int state = MiniGameSceneBase::kPlaying)
    {
        Zuvo::SetSceneInt(u"GAME_STATE", state);
        StoreBoard(board);
        Enter();
        // The refills' colours are the same every run.
        Zuvo::SeedMiniGameRandom(20260214u);
        return *game;
    }
    const Game::Cell& Cell(int row, int column) const { return game->GetCell(row, column); }
    void ClickCell(int row, int column) { ClickAt(Cell(row, column).x, Cell(row, column).y); }
    void Swap(CellIndex first, CellIndex second)
    {
        ClickCell(first.row, first.column);
        ClickCell(second.row, second.column);
    }
    bool InputLocked() const { return game->GetGuiLayerCount() != 0; }
    // Frames until the input is given back; false when it never is.
    bool Settle(int maxFrames = 4000)
    {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (!InputLocked())
                return true;
            Tick(1);
        }
        return false;
    }
    Game::GoldHead* Head() const { return game->GetGoldHead(); }
    // The gold head stands on the cell of its path at that index.
    void ExpectHeadOnPath(int index) const
    {
        ASSERT_EQ(Head()->pathIndex, index);
        const CellIndex cell = Game::GoldHead::kPath[index];
        EXPECT_EQ(Cell(cell.row, cell.column).gem, Head());
        EXPECT_NEAR(Head()->x, Cell(cell.row, cell.column).x, 0.5f);
        EXPECT_NEAR(Head()->y, Cell(cell.row, cell.column).y, 0.5f);
    }
    // Every gem on the board stands on its cell, fully shown.
    void ExpectGemsInPlace() const
    {
        for (int row = 0; row < Game::kRows; ++row) {
            for (int column = 0; column < Game::kColumns; ++column) {
                const Game::Gem* gem = Cell(row, column).gem;
                if (!gem || gem == Head())
                    continue;
                EXPECT_NEAR(gem->x, Cell(row, column).x, 0.5f) << row << "," << column;
                EXPECT_NEAR(gem->y, Cell(row, column).y, 0.5f) << row << "," << column;
                EXPECT_EQ(gem->color.alpha, 255) << row << "," << column;
            }
        }
    }
};

TEST_F(CliffAltarGemsTest, OnlyTheAltarKeyOpensTheLidAndDealsAPlayableBoard)
{
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(game->FindObject(kLid)->color.alpha, 255);

    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_there_is_an_item_missing_here");
    HoldItem(u"CH2-NOTE");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(Remark(), u"bb_you_must_try_something_else");
    EXPECT_EQ(HeldItem(), u"CH2-NOTE");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kNotStarted);
    EXPECT_EQ(Zuvo::GetSceneInt(CellKey(0, 0), -9), -9) << "no board before the key";
    game->GetInventory()->ReturnHeldItemNow();

    HoldItem(u"CH3-ALTAR-KEY");
    ClickAt(600.0f, 300.0f);
    EXPECT_EQ(HeldItem(), u"NOTHING");
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    const BoardColours dealt = game->Colours();
    EXPECT_EQ(StoredBoard(), dealt);
    EXPECT_EQ(CountOf(dealt, kEmptyMark), 0);
    EXPECT_TRUE(game->FindMatches().empty());
    EXPECT_TRUE(game->HasPossibleMove());
    EXPECT_TRUE(InputLocked()) << "while the lid opens";

    // The lid waits a second, then rides up for three with the altar on it.
    Tick(95);
    EXPECT_NEAR(game->FindObject(kLid)->y, 284.0f, 0.5f);
    Tick(310);
    EXPECT_NEAR(game->FindObject(kLid)->y, -340.0f, 0.5f);
    EXPECT_EQ(game->FindObject(kAltarWithoutKey)->parent, game->FindObject(kLid));
    EXPECT_FALSE(InputLocked());

    // The drop area is gone: the gems take the clicks.
    ClickCell(5, 5);
    EXPECT_EQ(game->GetSelected(), Cell(5, 5).gem);
}

TEST_F(CliffAltarGemsTest, EveryFirstBoardIsFreeOfLinesAndHasAMove)
{
    EnterWith(Board(kQuietRows));
    for (uint32_t seed : {1u, 7u, 99u, 4242u, 123456789u, 0xfffffff0u}) {
        Zuvo::SeedMiniGameRandom(seed);
        game->RandomFill();
        EXPECT_TRUE(game->FindMatches().empty()) << seed;
    }
    for (uint32_t seed : {3u, 17u, 2026u}) {
        Zuvo::SeedMiniGameRandom(seed);
        game->RestartBoard();
        Tick(31);
        EXPECT_TRUE(game->FindMatches().empty()) << seed;
        EXPECT_TRUE(game->HasPossibleMove()) << seed;
        EXPECT_EQ(StoredBoard(), game->Colours()) << seed;
    }
}

TEST_F(CliffAltarGemsTest, ChoosingGemsAndAUselessSwapThatGoesBack)
{
    EnterWith(Board(kQuietRows));
    Game::Gem* first = Cell(5, 5).gem;
    ClickCell(5, 5);
    EXPECT_EQ(game->GetSelected(), first);
    EXPECT_TRUE(first->glow);
    ClickCell(5, 5);
    EXPECT_EQ(game->GetSelected(), first) << "a second click keeps the choice";
    // Not a neighbour (a diagonal): the choice moves on.
    ClickCell(6, 6);
    EXPECT_FALSE(first->glow);
    EXPECT_EQ(game->GetSelected(), Cell(6, 6).gem);

    Game::Gem* chosen = Cell(6, 6).gem;
    Game::Gem* other = Cell(6, 7).gem;
    ClickCell(6, 7);
    EXPECT_TRUE(InputLocked());
    EXPECT_EQ(Cell(6, 6).gem, other) << "the board exchanges the gems at once";
    Tick(35);
    EXPECT_NEAR(chosen->x, Cell(6, 7).x, 0.5f);
    // No line: back after 0.4 s, and the input after another 0.3 s.
    Tick(10);
    EXPECT_EQ(Cell(6, 6).gem, chosen);
    EXPECT_TRUE(InputLocked());
    Tick(30);
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(game->GetSelected(), nullptr);
    EXPECT_NEAR(chosen->x, Cell(6, 6).x, 0.5f);
    EXPECT_EQ(game->Colours(), Board(kQuietRows));
}

TEST_F(CliffAltarGemsTest, ABurstLetsTheGoldHeadInAndTheGemsFallIntoTheGaps)
{
    // Swapping (2, 1) down makes 3, 3, 3 at the start of row 3, the first cells of the path.
    EnterWith(Board(QuietWith({{{2, 1}, '3'}})));
    Game::Gem* ahead = Cell(3, 3).gem;
    Swap({2, 1}, {3, 1});
    Tick(70);
    EXPECT_EQ(Cell(3, 0).gem, nullptr) << "burst";
    EXPECT_EQ(Cell(3, 1).gem, nullptr);
    EXPECT_EQ(Cell(3, 2).gem, nullptr);

    // The gold head walks in until the gem at (3, 3) stands in its way; nothing falls meanwhile.
    for (int frame = 0; frame < 400 && Head()->pathIndex < 2; ++frame)
        Tick(1);
    ExpectHeadOnPath(2);
    EXPECT_EQ(Cell(3, 3).gem, ahead);
    EXPECT_EQ(Cell(3, 0).gem, nullptr);
    Tick(60);
    ExpectHeadOnPath(2);

    ASSERT_TRUE(Settle());
    ExpectHeadOnPath(2);
    const BoardColours board = game->Colours();
    EXPECT_EQ(CountOf(board, kEmptyMark), 0) << "the gaps behind the gold head filled";
    EXPECT_TRUE(game->FindMatches().empty());
    EXPECT_EQ(StoredBoard(), board);
    EXPECT_EQ(Zuvo::GetSceneInt(CellKey(3, 2), -9), kGoldHeadMark);
    ExpectGemsInPlace();
}

TEST_F(CliffAltarGemsTest, TheGoldHeadIgnoresBurstsOffItsPathAndGemsDoNotFallPastIt)
{
    // The gold head at (3, 2); swapping (6, 3) left lines up column 2 from (4, 2) to (6, 2), under it.
    EnterWith(Board(QuietWith({{{3, 2}, 'G'}, {{5, 2}, '0'}})));
    ExpectHeadOnPath(2);
    Swap({6, 3}, {6, 2});
    ASSERT_TRUE(Settle());
    ExpectHeadOnPath(2);
    for (int row = 4; row <= 6; ++row) {
        EXPECT_EQ(Cell(row, 2).gem, nullptr) << row << ": nothing falls past the gold head";
        EXPECT_EQ(Zuvo::GetSceneInt(CellKey(row, 2), -9), kEmptyMark) << row;
    }
    EXPECT_EQ(game->Colours()[7][2], 3) << "the gem below the gap stays";
    ExpectGemsInPlace();

    // The gaps below it stay through a later cascade elsewhere.
    Swap({7, 7}, {7, 8});
    ASSERT_TRUE(Settle());
    ExpectHeadOnPath(2);
    EXPECT_EQ(Cell(5, 2).gem, nullptr);
}

TEST_F(CliffAltarGemsTest, TheGoldHeadTurnsDownWhenTheCellBelowItIsClearedAndWalksOnThroughGaps)
{
    // The gold head at (3, 4); swapping (5, 6) up lines up row 4 from (4, 4) to (4, 6), the next
    // three cells of its path; (4, 7) holds a gem.
    EnterWith(Board(QuietWith({{{3, 4}, 'G'}, {{4, 4}, '1'}, {{4, 5}, '1'}})));
    Game::Gem* blocker = Cell(4, 7).gem;
    Swap({5, 6}, {4, 6});
    ASSERT_TRUE(Settle());
    ExpectHeadOnPath(7);
    EXPECT_EQ(Cell(4, 7).gem, blocker);
    EXPECT_NE(Cell(3, 4).gem, nullptr) << "the cells it left are filled from above";
    EXPECT_NE(Cell(4, 4).gem, nullptr);
    EXPECT_NE(Cell(4, 5).gem, nullptr);
    EXPECT_EQ(Zuvo::GetSceneInt(CellKey(4, 6), -9), kGoldHeadMark);
    EXPECT_EQ(CountOf(StoredBoard(), kEmptyMark), 0);
    ExpectGemsInPlace();
}

TEST_F(CliffAltarGemsTest, TheGoldHeadWalksOffTheLastCellAndTheGameIsWon)
{
    // The gold head on its last cell; any burst sends it off the board: here (0, 2) swapped down.
    EnterWith(Board(QuietWith({{{3, 0}, '.'}, {{3, 1}, '.'}, {{3, 2}, '.'}, {{3, 3}, '.'}, {{3, 4}, '.'},
                               {{4, 4}, '.'}, {{4, 5}, '.'}, {{4, 6}, '.'}, {{4, 7}, '.'}, {{4, 8}, 'G'},
                               {{0, 0}, '1'}, {{0, 1}, '1'}})));
    const LeaveRecorder& leave = RecordLeaving();
    ExpectHeadOnPath(9);
    Swap({1, 2}, {0, 2});
    for (int frame = 0; frame < 600 && game->GetGameState() != MiniGameSceneBase::kSolved; ++frame)
        Tick(1);
    ASSERT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_NEAR(Head()->x, Game::GoldHead::kEndX, 0.5f);
    EXPECT_NEAR(Head()->y, Game::GoldHead::kEndY, 0.5f);
    EXPECT_TRUE(InputLocked());
    ExpectLeavesAfter(leave, 140, 20);

    // Solved, a visit shows the gold head at its end and leaves at once.
    ExpectEnteredGameLeaves(25, [&] {
        EXPECT_NEAR(Head()->x, Game::GoldHead::kEndX, 0.5f);
        EXPECT_TRUE(InputLocked());
        EXPECT_EQ(game->FindObject(kLid)->color.alpha, 0);
    });
}

TEST_F(CliffAltarGemsTest, ARestoredBoardKeepsItsGapsAndTheGoldHeadsPlace)
{
    const BoardColours start = Board(QuietWith({{{3, 3}, 'G'}, {{4, 3}, '.'}, {{5, 3}, '.'}, {{6, 3}, '.'}}));
    EnterWith(start);
    EXPECT_EQ(game->Colours(), start);
    ExpectHeadOnPath(3);
    EXPECT_EQ(game->FindObject(kLid)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(kAltarWithoutKey)->color.alpha, 0);
    ExpectGemsInPlace();
    // The gems of the gaps and of the gold head's cell wait off the board.
    ASSERT_EQ(game->GetSpareGems().size(), 4u);
    for (const Game::Gem* gem : game->GetSpareGems()) {
        EXPECT_EQ(gem->x, -200.0f);
        EXPECT_EQ(gem->y, -200.0f);
    }

    // A board the profile does not hold whole is dealt anew rather than played with gems of no
    // colour.
    Zuvo::SetSceneInt(CellKey(2, 2), 7);
    Enter();
    EXPECT_EQ(CountOf(game->Colours(), kEmptyMark), 0);
    EXPECT_TRUE(game->FindMatches().empty());
    EXPECT_TRUE(game->HasPossibleMove());
    EXPECT_EQ(StoredBoard(), game->Colours());
    EXPECT_EQ(Head()->pathIndex, -1);
}

TEST_F(CliffAltarGemsTest, TheResetButtonDealsANewBoardAndSendsTheGoldHeadBack)
{
    EnterWith(Board(QuietWith({{{3, 1}, 'G'}, {{4, 1}, '.'}})));
    Game::ResetBtn* reset = game->GetResetButton();
    ASSERT_NE(reset, nullptr);
    Zuvo::BaseGameObj* light = game->FindObject(kResetLight);
    EXPECT_EQ(light->color.alpha, 0);
    MoveTo(1150.0f, 560.0f);
    MoveTo(1155.0f, 560.0f);
    Tick(30);
    EXPECT_EQ(light->color.alpha, 255);
    MoveTo(900.0f, 300.0f);
    MoveTo(905.0f, 300.0f);
    Tick(30);
    EXPECT_EQ(light->color.alpha, 0);

    ClickAt(1150.0f, 560.0f);
    EXPECT_TRUE(InputLocked());
    Tick(60);
    EXPECT_EQ(Head()->pathIndex, -1);
    EXPECT_NEAR(Head()->x, Game::GoldHead::kStartX, 0.5f);
    EXPECT_EQ(CountOf(game->Colours(), kEmptyMark), 0);
    EXPECT_TRUE(game->FindMatches().empty());
    EXPECT_TRUE(game->HasPossibleMove());
    EXPECT_EQ(StoredBoard(), game->Colours());
    ASSERT_TRUE(Settle(60));
    Tick(30);
    EXPECT_EQ(reset->color.alpha, 255);
    EXPECT_EQ(Head()->color.alpha, 255);
    ExpectGemsInPlace();
}

TEST_F(CliffAltarGemsTest, ABoardLeftWithoutAMoveIsDealtAnewAndTheGoldHeadGoesBack)
{
    // The quiet board's one move; the gems that drop in after it (from this seed) leave no other.
    EnterWith(Board(QuietWith({{{3, 0}, 'G'}})));
    Zuvo::SeedMiniGameRandom(5u);
    ExpectHeadOnPath(0);
    Swap({7, 7}, {7, 8});
    for (int frame = 0; frame < 400 && Head()->pathIndex >= 0; ++frame)
        Tick(1);
    EXPECT_EQ(Head()->pathIndex, -1);
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(Head()->x, Game::GoldHead::kStartX, 0.5f);
    EXPECT_EQ(Head()->color.alpha, 255);
    const BoardColours board = game->Colours();
    EXPECT_EQ(CountOf(board, kEmptyMark), 0);
    EXPECT_EQ(CountOf(board, kGoldHeadMark), 0);
    EXPECT_TRUE(game->FindMatches().empty());
    EXPECT_TRUE(game->HasPossibleMove());
    EXPECT_EQ(StoredBoard(), board);
    ExpectGemsInPlace();
}

TEST_F(CliffAltarGemsTest, SkipSendsTheGoldHeadToItsEndAndLeavesTheBoard)
{
    const BoardColours start = Board(kQuietRows);
    EnterWith(start);
    const LeaveRecorder& leave = RecordLeaving();
    game->Skip();
    EXPECT_TRUE(InputLocked());
    Tick(30);
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_NEAR(Head()->x, Game::GoldHead::kEndX, 0.5f);
    Tick(30);
    EXPECT_EQ(Head()->color.alpha, 255);
    EXPECT_EQ(StoredBoard(), start) << "the board is not saved again";
    Tick(110);
    EXPECT_EQ(leave.count, 1);
}

} // namespace

} // namespace cliff_altar_gems_test
