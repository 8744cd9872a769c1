// The escape raft game: the river dealt the same every time, the arrows that match the raft's
// surroundings, moves with their drift and collisions, the crash and the reset, the river and the
// raft restored from the profile, the fewest moves to the gap and the win, the skip, the final
// sequence to the credits, and the ending-only twin.

#include "minigames/CH3_IslandEscape_MG.h"
#include "minigames/CH3_IslandEscape_MG_fake.h"
#include "minigames/CH3_IslandEscape_MGRules.h"

#include "app/UserAccounts.h"
#include "hud/monologue/CutSceneMonolog.h"
#include "hud/windows/MgToolButton.h"
#include "menus/achievements/AchievementTable.h"
#include "minigames/common/MiniGameRandom.h"
#include "objects/MovieObj.h"
#include "tests/minigames/MiniGameFixture.h"

#include <map>
#include <queue>
#include <tuple>

namespace ch3_island_escape_mg_test {

namespace {

using Zuvo::CH3_IslandEscape_MG;
using Zuvo::MiniGameSceneBase;
using Raft = CH3_IslandEscape_MG::Raft;
namespace Escape = Zuvo::IslandEscape;

// The scene key: the fixture's constructor uses it for the group file of pictures and for the
// folder the sheet is copied into, and the element ids share its prefix.
constexpr char kKey[] = "CH3-Island-EscapeMG";
// Ticks the tests wait after a click for a move to finish: the drift test checks the faded arrows
// at 15, the unsaved middle at 100 and the saved end at exactly 151.
constexpr int kMoveTicks = 151;
// Ticks from the end of a move's wait until the raft is back on the shore after a crash; the crash
// test waits kMoveTicks plus this plus 60 spare ticks in all (211, then 41, then 160) before it
// checks the reset.
constexpr int kCrashAndResetTicks = 201;

// The river as rows of type digits, row 0 first.
using River = std::vector<std::string>;

// Eight rows of ten cells. Each digit is the cell's GetType: 0 is open water with its picture
// hidden, and 1 to 4 select the pictures _01_f to _04_f (row 1's 4 in column 1 shows _04_f). Rows
// 0 and 7 are empty: the raft starts on row 7, and the gap is in row 0.
const River kStartRiver{
    "0000000000", //
    "0400003000", //
    "4030201030", //
    "4000300023", //
    "1020204030", //
    "2001002003", //
    "2002101100", //
    "0000000000", //
};

// The fewest moves from the shore to the gap.
const std::vector<int> kShortestCrossing{Raft::kRight, Raft::kRight, Raft::kLeft, Raft::kUp,    Raft::kUp,
                                         Raft::kUp,    Raft::kUp,    Raft::kUp,   Raft::kRight, Raft::kRight,
                                         Raft::kUp,    Raft::kUp,    Raft::kLeft, Raft::kLeft};

// The reset button, its label and their lit versions all share the point 1200, 200, so the lit
// pictures cover the button when they fade in; the last element is the final movie at 640, 384,
// sized 1280 by 768.
std::vector<scenetest::MiniGameElement> GameElements()
{
    return {
        {"Picture", Escape::kResetButton, 1200.0f, 200.0f, 140.0f, 70.0f, 10},
        {"Picture", Escape::kResetLabel, 1200.0f, 200.0f, 120.0f, 30.0f, 9},
        {"Picture", Escape::kResetLight, 1200.0f, 200.0f, 150.0f, 80.0f, 8},
        {"Picture", Escape::kResetLightLabel, 1200.0f, 200.0f, 120.0f, 30.0f, 7},
        {"MovieObj", Escape::kFinalMovie, 640.0f, 384.0f, 1280.0f, 768.0f, 1},
    };
}

// Templated on the game class so that the full game and its ending-only twin get the same player,
// pictures and description.
template <class Game>
class EscapeFixture : public scenetest::MiniGameFixture<Game> {
protected:
    explicit EscapeFixture(const char* key) : scenetest::MiniGameFixture<Game>(key, "CH3-Island")
    {
        // The achievements count in the players' shared record, which needs a player.
        Zuvo::CurrentUserIndex = -1;
        EXPECT_TRUE(Zuvo::AddUser(u"Ada"));
        // The pictures the game gives its own objects, in the scene's group.
        std::string pictures;
        // Each id becomes an Image entry named IMAGE_<id>, the form GetImageId returns
        // (IMAGE_CH3-Island-EscapeMG_04_f for an obstacle of type 4), and every entry points at
        // the same sheet.png.
        for (const char* id : {"backBlack", "CH3-Island-EscapeMG_01_f", "CH3-Island-EscapeMG_02_f",
                               "CH3-Island-EscapeMG_03_f", "CH3-Island-EscapeMG_04_f", "CH3-Island-EscapeMG_raft_f",
                               "CH3-Island-EscapeMG_broken_f", "CH3-Island-EscapeMG_button_f"})
            pictures += "<Image id=\"IMAGE_" + std::string(id) + "\" path=\"sheet.png\"/>\n";
        this->WriteGroup(key, pictures);
        // The one sheet is copied to the path the group names so that every picture resolves; the
        // first test then expects no message box about the game's pictures.
        this->CopySheet("Res/Scenes/" + std::string(key) + "/sheet.png");
        this->WriteGame(GameElements());
    }

    // The message boxes about the game's own pictures and texts (the heads-up display's are not
    // in the tests' folder).
    std::vector<std::string> GameBoxes() const
    {
        std::vector<std::string> boxes;
        // Only boxes naming an EscapeMG picture or backBlack are kept, which are the ids this
        // fixture writes into the group.
        for (const std::string& box : this->Boxes())
            if (box.find("EscapeMG") != std::string::npos || box.find("backBlack") != std::string::npos)
                boxes.push_back(box);
        return boxes;
    }

    // The movie of the final sequence ends.
    void EndMovie() { this->game->OnMovieFinished(this->game->FindMovieObj(Escape::kFinalMovie)); }
    // Reads an achievement's progress inside the shared record slot; the result stays -1 if the
    // slot's callback never runs, and the EXPECT flags a failed switch.
    static int Progress(int achievement)
    {
        int progress = -1;
        EXPECT_TRUE(Zuvo::InSaveSlot(Zuvo::kSharedRecordSlot, [&] { progress = Zuvo::GetAchievementProgress(achievement); }));
        return progress;
    }
};

class IslandEscapeTest : public EscapeFixture<CH3_IslandEscape_MG> {
protected:
    IslandEscapeTest() : EscapeFixture(kKey) {}

    // Builds one digit string per row from each cell's GetType ('0' plus the type), so the result
    // compares directly with kStartRiver.
    River CurrentRiver() const
    {
        River river;
        for (int row = 0; row < Escape::kRows; ++row) {
            std::string line;
            for (int column = 0; column < Escape::kColumns; ++column)
                line += static_cast<char>('0' + game->GetCell(row, column)->GetType());
            river.push_back(line);
        }
        return river;
    }
    // Reads the saved types from keys Cell_type_N with N = row * kColumns + column, so row 3,
    // column 5 is Cell_type_35. A missing key gives -1, which becomes '/' and never matches a
    // digit.
    River StoredRiver() const
    {
        River river;
        for (int row = 0; row < Escape::kRows; ++row) {
            std::string line;
            for (int column = 0; column < Escape::kColumns; ++column)
                line += static_cast<char>(
                    '0' + Zuvo::GetSceneInt(Zuvo::StrFormatW(u"Cell_type_%d", row * Escape::kColumns + column), -1));
            river.push_back(line);
        }
        return river;
    }
    // Row first, then column, in the same order as StoredRaftCell and the expected pairs such as
    // (7, 4) for the shore.
    std::pair<int, int> RaftCell() const
    {
        const CH3_IslandEscape_MG::Cell* cell = game->GetRaft()->GetCurrentCell();
        return {cell->GetRow(), cell->GetColumn()};
    }
    // Raft_cell_y holds the row and Raft_cell_x the column; -1 marks a key that was never saved.
    static std::pair<int, int> StoredRaftCell()
    {
        return {Zuvo::GetSceneInt(u"Raft_cell_y", -1), Zuvo::GetSceneInt(u"Raft_cell_x", -1)};
    }
    // Which arrows show and take the pointer, in the order up, right, down, left.
    std::string Arrows() const
    {
        // U means fully shown and clickable, and - means fully hidden and not clickable. Any mix,
        // such as an arrow still fading or one that is visible but takes no clicks, gives ? and
        // fails every comparison.
        std::string shown;
        for (int direction = 0; direction < 4; ++direction) {
            const Zuvo::Sprite* arrow = game->GetRaft()->GetArrow(direction);
            const bool on = arrow->color.alpha == 255 && arrow->IsMouseEnabled();
            const bool off = arrow->color.alpha == 0 && !arrow->IsMouseEnabled();
            shown += on ? "U" : off ? "-" : "?";
        }
        return shown;
    }
    // The player clicks the arrow, as the pointer does it.
    void Click(int direction)
    {
        const Zuvo::Sprite* arrow = game->GetRaft()->GetArrow(direction);
        ClickAt(arrow->x, arrow->y);
    }
    // One whole move: the click, then the full drift and save, so the next call starts with the
    // arrows shown again.
    void Move(int direction)
    {
        Click(direction);
        Tick(kMoveTicks);
    }
    static std::string Row(const River& river, int row) { return river[static_cast<size_t>(row)]; }
};

TEST_F(IslandEscapeTest, TheFirstVisitDealsTheRiverAndSavesItWithTheRaftOnTheShore)
{
    // Another game's draws leave the generator anywhere.
    Zuvo::SeedMiniGameRandom(123456u);
    // The first Enter finds no saved state, so the game deals the river, places the raft and saves
    // both.
    Enter();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kPlaying);
    EXPECT_EQ(CurrentRiver(), kStartRiver);
    EXPECT_EQ(StoredRiver(), kStartRiver);
    EXPECT_EQ(RaftCell(), std::make_pair(7, 4));
    EXPECT_EQ(StoredRaftCell(), std::make_pair(7, 4));
    EXPECT_EQ(Arrows(), "UU-U") << "no arrow leads off the river";
    EXPECT_EQ(game->GetRulesText()->textKey, u"CH3_ISLAND_ESCAPE_MG_HINT");
    // No input-holding layer is open while the player may act; the move and crash tests expect 1
    // while the river drifts.
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    EXPECT_EQ(game->FindObject(Escape::kResetLight)->color.alpha, 0);
    EXPECT_EQ(game->FindObject(Escape::kResetLightLabel)->color.alpha, 0);
    EXPECT_FALSE(game->GetCell(0, 0)->visible) << "open water shows nothing";
    EXPECT_TRUE(game->GetCell(1, 1)->visible);
    EXPECT_EQ(game->GetCell(1, 1)->GetImageId(), u"IMAGE_CH3-Island-EscapeMG_04_f");
    // Column 0 sits at x 215.71 and columns are 94.8 apart, so column 1 is at 310.51; row 1 sits
    // at y 169.
    EXPECT_FLOAT_EQ(game->GetCell(1, 1)->x, 215.71f + 94.8f);
    EXPECT_FLOAT_EQ(game->GetCell(1, 1)->y, 169.0f);
    EXPECT_EQ(GameBoxes(), std::vector<std::string>{});
}

TEST_F(IslandEscapeTest, TheArrowsMatchTheRaftsSurroundingsAtEveryEdge)
{
    struct Case {
        int row, column;
        const char* arrows;
    };
    // The arrows run up, right, down, left. Row 0 drops up, row 7 drops down, column 0 drops left
    // and column 9 drops right, so the corner (0, 9) loses two arrows.
    for (const Case& c : {Case{7, 0, "UU--"}, Case{7, 9, "U--U"}, Case{0, 5, "-UUU"}, Case{3, 0, "UUU-"},
                          Case{0, 9, "--UU"}}) {
        // The stored state and raft cell are written before each Enter, which restores the raft
        // from them.
        Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kPlaying);
        Zuvo::SetSceneInt(u"Raft_cell_y", c.row);
        Zuvo::SetSceneInt(u"Raft_cell_x", c.column);
        Enter();
        EXPECT_EQ(RaftCell(), std::make_pair(c.row, c.column));
        EXPECT_EQ(Arrows(), c.arrows) << c.row << "," << c.column;
    }
}

TEST_F(IslandEscapeTest, ASafeMoveDriftsEveryRowAndIsSavedOnceTheDriftEnds)
{
    Enter();
    // A left move from the shore at (7, 4): the raft ends in (7, 3), and every row drifts once.
    Click(Raft::kLeft);
    EXPECT_EQ(game->GetGuiLayerCount(), 1) << "the input is held while the river drifts";
    // Only 15 ticks in, the arrows have already faded out completely.
    Tick(15);
    for (int direction = 0; direction < 4; ++direction)
        EXPECT_EQ(game->GetRaft()->GetArrow(direction)->color.alpha, 0) << "the arrows fade out";
    // At 100 of 151 ticks the profile still holds the shore and the dealt river.
    Tick(85);
    EXPECT_EQ(StoredRaftCell(), std::make_pair(7, 4)) << "nothing is saved in the middle of a move";
    EXPECT_EQ(StoredRiver(), kStartRiver);
    // The remaining 51 ticks complete kMoveTicks, and the raft then stands exactly on its new
    // cell's x.
    Tick(kMoveTicks - 100);
    EXPECT_EQ(RaftCell(), std::make_pair(7, 3));
    EXPECT_FLOAT_EQ(game->GetRaft()->x, game->GetCell(7, 3)->x);
    // Each row turns by its own shift with wraparound. Row 1 moves three left, so its 4 in column
    // 1 lands in column 8 (1 - 3 + 10). Rows 3 and 5 move two right and two left, rows 2, 4 and 6
    // one right, and rows 0 and 7 stay empty.
    const River drifted{
        "0000000000", //
        "0003000040", //
        "0403020103", //
        "2340003000", //
        "0102020403", //
        "0100200320", //
        "0200210110", //
        "0000000000", //
    };
    EXPECT_EQ(CurrentRiver(), drifted);
    EXPECT_EQ(StoredRiver(), drifted);
    EXPECT_EQ(StoredRaftCell(), std::make_pair(7, 3));
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    // Back on row 7 at column 3, the same three arrows show as on the shore.
    EXPECT_EQ(Arrows(), "UU-U");

    // Up into row 6, column 3, whose obstacle has just drifted away: safe.
    Move(Raft::kUp);
    EXPECT_EQ(RaftCell(), std::make_pair(6, 3));
    EXPECT_EQ(Remark(), u"");
    // Row 6 has drifted one more column right: its 2 in column 1 is now in column 2.
    EXPECT_EQ(Row(CurrentRiver(), 6), "0020021011");
}

TEST_F(IslandEscapeTest, AnObstacleSlidesOutPastOneEdgeAndInFromTheOther)
{
    Enter();
    // Row 3 drifts two columns right: its obstacles in columns 8 and 9 come back in 0 and 1.
    Click(Raft::kLeft);
    // The cells stay fixed on the grid; during a drift their contents travel as separate outgoing
    // and incoming pictures.
    CH3_IslandEscape_MG::Cell* leaving = game->GetCell(3, 8);
    CH3_IslandEscape_MG::Cell* arriving = game->GetCell(3, 0);
    // The leaving cell hides its own picture at once, and its obstacle is drawn by GetOutgoing
    // while it slides.
    EXPECT_FALSE(leaving->visible);
    EXPECT_TRUE(leaving->IsSliding());
    EXPECT_TRUE(arriving->IsSliding());
    // Column 0 receives the 2 from column 8 (two columns right, wrapped: 8 + 2 - 10 = 0), and its
    // incoming picture already shows _02_f.
    EXPECT_EQ(arriving->GetPendingType(), 2);
    EXPECT_TRUE(arriving->GetIncoming()->visible);
    EXPECT_EQ(arriving->GetIncoming()->GetImageId(), u"IMAGE_CH3-Island-EscapeMG_02_f");

    // At 37 ticks neither picture has crossed an edge: the outgoing one is still opaque, and the
    // incoming one is still transparent beyond the left edge.
    Tick(37);
    EXPECT_EQ(leaving->GetOutgoing()->color.alpha, 255) << "still over the river";
    EXPECT_EQ(arriving->GetIncoming()->color.alpha, 0) << "still beyond the left edge";
    EXPECT_LT(arriving->GetIncoming()->x, 215.71f - 94.8f);
    // 135 ticks in all.
    Tick(98);
    // Nine tenths of the way: the incoming picture is 0.4 of a cell short of the first column.
    const float incomingX = arriving->GetIncoming()->x;
    EXPECT_NEAR(incomingX, 215.71f - 0.2f * 94.8f, 2.0f);
    // The alpha is taken before the step that moves the picture on by 1.3 units.
    const int expected = static_cast<int>(255.0f * (incomingX - (215.71f - 47.4f)) / 47.4f);
    // With x near 215.71 - 18.96 = 196.75, the picture is 28.44 units past the fade start at
    // 168.31, so the alpha is about 255 * 28.44 / 47.4 = 153. The fade runs over the half cell
    // before column 0.
    EXPECT_NEAR(arriving->GetIncoming()->color.alpha, expected, 8);
    EXPECT_GT(arriving->GetIncoming()->color.alpha, 100);
    EXPECT_LT(arriving->GetIncoming()->color.alpha, 200);
    // 974.12 + 94.8 = 1068.92; the outgoing picture is beyond that x and has faded out fully.
    EXPECT_GT(leaving->GetOutgoing()->x, 974.12f + 94.8f) << "out past the right edge";
    EXPECT_EQ(leaving->GetOutgoing()->color.alpha, 0);

    // The last 16 ticks complete the move: both sliding pictures hide, and column 0 takes type 2
    // as its own.
    Tick(kMoveTicks - 135);
    EXPECT_FALSE(arriving->GetIncoming()->visible);
    EXPECT_FALSE(leaving->GetOutgoing()->visible);
    EXPECT_FALSE(arriving->IsSliding());
    EXPECT_EQ(arriving->GetType(), 2);
    EXPECT_TRUE(arriving->visible);
    EXPECT_EQ(Row(CurrentRiver(), 3), "2340003000");
}

TEST_F(IslandEscapeTest, AHitSmashesTheRaftAndTheRiverStartsAgain)
{
    struct Case {
        std::vector<int> moves;
        const char* why;
    };
    for (const Case& c : {Case{{Raft::kUp}, "row 6's obstacle in column 3 drifts into column 4"},
                          Case{{Raft::kRight, Raft::kUp}, "row 6's obstacle in column 4 drifts into column 5"}}) {
        // Each case starts from an empty profile, so Enter deals the start river with the raft on
        // the shore.
        Zuvo::Profile::GetInstance()->Clear();
        Enter();
        // Every move but the last avoids a hit; the last one runs into an obstacle.
        for (size_t i = 0; i + 1 < c.moves.size(); ++i)
            Move(c.moves[i]);
        // The river and cell before the fatal click must still be the saved ones after the crash.
        const River before = CurrentRiver();
        const std::pair<int, int> safeCell = RaftCell();
        Click(c.moves.back());
        // By kMoveTicks plus 60 the drift is over and the raft has faded to nothing, but the
        // mistake remark is not out yet.
        Tick(kMoveTicks + 60);
        EXPECT_EQ(game->GetGuiLayerCount(), 1) << c.why << ": the input stays held";
        EXPECT_EQ(game->GetRaft()->color.alpha, 0) << "the raft is smashed";
        EXPECT_EQ(StoredRiver(), before) << "a crash is not saved";
        EXPECT_EQ(StoredRaftCell(), safeCell);
        EXPECT_EQ(Remark(), u"");

        // The mistake remark appears 252 ticks after the click.
        Tick(41);
        EXPECT_EQ(Remark(), u"CH3_ISLAND_ESCAPE_MG_MISTAKE") << c.why;
        // After 412 ticks in all, the river is back to the start deal and saved with the raft on
        // the shore.
        Tick(kCrashAndResetTicks - 101 + 60);
        EXPECT_EQ(RaftCell(), std::make_pair(7, 4));
        EXPECT_EQ(game->GetRaft()->color.alpha, 255);
        EXPECT_EQ(CurrentRiver(), kStartRiver);
        EXPECT_EQ(StoredRiver(), kStartRiver);
        EXPECT_EQ(StoredRaftCell(), std::make_pair(7, 4));
        EXPECT_EQ(Arrows(), "UU-U");
        EXPECT_EQ(game->GetGuiLayerCount(), 0);
        EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    }
}

TEST_F(IslandEscapeTest, TheCollisionRuleJudgesTheRiverBeforeItsDrift)
{
    // One obstacle at a time in row 2 (drift +1) or row 1 (drift -3).
    struct Case {
        int obstacleRow, obstacleColumn;
        int oldRow, oldColumn, newRow, newColumn;
        bool hit;
        const char* what;
    };
    const Case cases[] = {
        {2, 4, 3, 4, 2, 4, false, "into a cell whose obstacle drifts away"},
        {2, 4, 3, 5, 2, 5, true, "into the cell the obstacle drifts into"},
        {2, 4, 2, 5, 2, 4, true, "sideways against the drift: the obstacle comes head-on through the cell left"},
        {2, 4, 2, 5, 2, 6, false, "sideways with the drift: the obstacle follows into the cell left"},
        {1, 9, 1, 6, 1, 5, false, "row 1 drifts left: sideways with it, the obstacle follows into the cell left"},
        {1, 5, 1, 2, 1, 3, true, "row 1 drifts three left: an obstacle passes through every cell on its way"},
        {1, 0, 3, 8, 2, 8, false, "an obstacle wraps only in its own row"},
        {1, 0, 2, 8, 1, 8, true, "wrapping past the left edge into column 8"},
        {2, 9, 3, 0, 2, 0, true, "wrapping past the right edge into column 0"},
        {1, 1, 0, 3, 0, 4, false, "sideways along row 0 is always safe"},
    };
    for (const Case& c : cases) {
        // Value-initialised, so every cell is open water except the case's one obstacle.
        Escape::RiverFlags occupied{};
        occupied[static_cast<size_t>(c.obstacleRow)][static_cast<size_t>(c.obstacleColumn)] = true;
        // The rule takes columns before rows and the new cell before the old one, and it judges
        // the occupancy before the drift the move triggers. For example, an obstacle at (2, 4)
        // drifting one right hits a raft entering (2, 5) from (3, 5).
        EXPECT_EQ(Escape::IsRaftHit(occupied, c.newColumn, c.newRow, c.oldColumn, c.oldRow), c.hit) << c.what;
    }
}

// The river's occupancy after n drifts from the start.
Escape::RiverFlags Drifted(const Escape::RiverFlags& river)
{
    // Each obstacle moves by its row's kRowShifts entry, wrapped by WrapColumn. One call is one
    // drift, so ten calls from phase 0 make the full cycle checked below.
    Escape::RiverFlags next{};
    for (int row = 0; row < Escape::kRows; ++row)
        for (int column = 0; column < Escape::kColumns; ++column)
            if (river[static_cast<size_t>(row)][static_cast<size_t>(column)])
                next[static_cast<size_t>(row)][static_cast<size_t>(
                    Escape::WrapColumn(column + Escape::kRowShifts[static_cast<size_t>(row)]))] = true;
    return next;
}

TEST_F(IslandEscapeTest, TheFewestMovesToTheGapAreFourteen)
{
    // Every row comes back to its start after ten drifts, so a state is the raft's cell and the
    // number of moves modulo ten.
    std::vector<Escape::RiverFlags> phases(1);
    // Phase 0 is the occupancy given by kObstacleCells, before any move.
    for (const Escape::ObstacleCell& obstacle : Escape::kObstacleCells)
        phases[0][static_cast<size_t>(obstacle.row)][static_cast<size_t>(obstacle.column)] = true;
    // phases[i] is the occupancy after i drifts.
    for (int i = 1; i < 10; ++i)
        phases.push_back(Drifted(phases.back()));
    ASSERT_EQ(Drifted(phases.back()), phases[0]);

    // Each step is {column change, row change}, in the order up, right, down, left; up lowers the
    // row.
    const int steps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // A state is (row, column, phase); the search starts on the shore (7, 4) before any drift,
    // with 0 moves.
    std::map<std::tuple<int, int, int>, int> distance{{{7, 4, 0}, 0}};
    std::queue<std::tuple<int, int, int>> open;
    open.push({7, 4, 0});
    int fewest = -1;
    // The search is breadth first: states leave the queue in order of moves, so the first goal
    // popped has the fewest moves.
    while (!open.empty() && fewest < 0) {
        const auto [row, column, phase] = open.front();
        open.pop();
        const int moves = distance[{row, column, phase}];
        // The gap is row 0, columns 4 and 5.
        if (row == 0 && (column == 4 || column == 5)) {
            fewest = moves;
            break;
        }
        for (const auto& step : steps) {
            const int newRow = row + step[1];
            const int newColumn = column + step[0];
            if (newRow < 0 || newRow >= Escape::kRows || newColumn < 0 || newColumn >= Escape::kColumns)
                continue;
            // A move made in phase p is judged on phases[p], the river before the drift this move
            // causes.
            if (Escape::IsRaftHit(phases[static_cast<size_t>(phase)], newColumn, newRow, column, row))
                continue;
            const std::tuple<int, int, int> next{newRow, newColumn, (phase + 1) % 10};
            // emplace inserts only an unseen state, so each state is queued once, with the moves
            // of its first and shortest reach.
            if (distance.emplace(next, moves + 1).second)
                open.push(next);
        }
    }
    EXPECT_EQ(fewest, 14);
    // The scripted crossing has that length.
    EXPECT_EQ(kShortestCrossing.size(), 14u);
}

TEST_F(IslandEscapeTest, TheCrossingWinsTheStoryAndTheFinalSequenceLeadsToTheCredits)
{
    Enter();
    for (size_t i = 0; i < kShortestCrossing.size(); ++i) {
        // The first twelve moves go R, R, L back to (7, 5), up five rows to (2, 5), right two to
        // (2, 7) and up two to (0, 7).
        if (i == 12) {
            // Row 0, column 7; the next moves along row 0 are safe, and column 6 is not the gap.
            EXPECT_EQ(RaftCell(), std::make_pair(0, 7));
            EXPECT_FALSE(game->IsWon());
        }
        Move(kShortestCrossing[i]);
        ASSERT_EQ(Remark(), u"") << "move " << i;
        // After move 12 the raft is on (0, 6), next to the gap but not in it.
        if (i == 12) {
            EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << "column 6 is not the gap";
        }
    }
    // The fourteenth move reaches (0, 5), a gap cell, and wins.
    EXPECT_EQ(RaftCell(), std::make_pair(0, 5));
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_EQ(StoredState(), MiniGameSceneBase::kSolved);
    // The global flag IS_GAME_WIN_113 is set to 1 together with the solved state.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 1);
    EXPECT_EQ(Progress(MiniGameSceneBase::kSolvedAchievement), 1) << "solved without a skip";
    EXPECT_EQ(game->GetGuiLayerCount(), 3) << "the final sequence takes all input";
    Zuvo::CutSceneMonolog* monolog = game->GetFinalMonolog();
    ASSERT_NE(monolog, nullptr);
    // After 5 ticks the final monologue shows its first line.
    Tick(5);
    EXPECT_EQ(monolog->GetCurrentLineText(), u"CH3_ISLAND_ESCAPE_MG_FINAL_MOVIE_1");
    const Zuvo::MovieObj* movie = game->FindMovieObj(Escape::kFinalMovie);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->guiLayer, 2) << "the movie plays above the black backdrop";
    // Achievement 1 is still unearned while the sequence plays.
    EXPECT_EQ(Progress(1), 0);

    // The movie's end finishes the second line with it; the story's achievement and the credits follow.
    Tick(1000);
    EXPECT_EQ(monolog->GetCurrentLineText(), u"CH3_ISLAND_ESCAPE_MG_FINAL_MOVIE_2");
    EndMovie();
    // 200 ticks after the movie ends, the monologue is gone and achievement 1 counts 1; the three
    // input layers stay.
    Tick(200);
    EXPECT_EQ(game->GetFinalMonolog(), nullptr);
    EXPECT_EQ(Progress(1), 1);
    EXPECT_EQ(game->GetGuiLayerCount(), 3);
}

TEST_F(IslandEscapeTest, ASolvedGameEnteredAgainPlaysTheFinalSequenceAgain)
{
    // With only a solved state written, Enter opens the final sequence at once.
    Zuvo::SetSceneInt(u"GAME_STATE", MiniGameSceneBase::kSolved);
    Enter();
    EXPECT_NE(game->GetFinalMonolog(), nullptr);
    EXPECT_EQ(game->GetGuiLayerCount(), 3);
    EXPECT_EQ(CurrentRiver(), kStartRiver) << "over the built river";
}

TEST_F(IslandEscapeTest, SkippingWorksOnlyWhileThePlayerMayAct)
{
    Enter();
    // A skip while the move's drift runs leaves the game in play and opens no final sequence.
    Click(Raft::kLeft);
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying) << "no skip during a move";
    EXPECT_EQ(game->GetFinalMonolog(), nullptr);
    Tick(kMoveTicks);
    const River river = CurrentRiver();

    // After the move, a skip solves the game where it stands: it sets the skip flag and the win
    // flag and opens the final sequence.
    game->Skip();
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kSolved);
    EXPECT_TRUE(Zuvo::GetSceneBool(u"Is_Skip_This_MG___ACHIEVE", false));
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 1);
    EXPECT_NE(game->GetFinalMonolog(), nullptr);
    EXPECT_EQ(CurrentRiver(), river) << "the river is left as it was";
    EXPECT_EQ(RaftCell(), std::make_pair(7, 3));

    // A skip on a game that is already solved adds no solve to the shared record either.
    game->Skip();
    EXPECT_EQ(Progress(Zuvo::MiniGameSceneBase::kSolvedAchievement), 0) << "a skipped game counts no solve";
}

TEST_F(IslandEscapeTest, EnteredAgainTheRiverAndTheRaftAreAsLastSaved)
{
    Enter();
    // Two moves that avoid any hit take the raft to (6, 3), and each is saved.
    Move(Raft::kLeft);
    Move(Raft::kUp);
    const River river = CurrentRiver();
    // Left in the middle of the next move: the last safe position comes back.
    Click(Raft::kRight);
    // After 50 ticks this third move is unfinished and unsaved.
    Tick(50);
    Enter();
    EXPECT_EQ(CurrentRiver(), river);
    EXPECT_EQ(RaftCell(), std::make_pair(6, 3));
    EXPECT_FLOAT_EQ(game->GetRaft()->x, game->GetCell(6, 3)->x);
    // In the river's interior, all four arrows show.
    EXPECT_EQ(Arrows(), "UUUU");
    EXPECT_EQ(game->GetGuiLayerCount(), 0);

    // A raft stored off the river starts on the shore; a kind the game never deals is open water.
    Zuvo::SetSceneInt(u"Raft_cell_y", 8);
    Zuvo::SetSceneInt(u"Raft_cell_x", 4);
    // Key 35 is row 3, column 5 (3 * 10 + 5), and type 9 lies outside the 0 to 4 of the start
    // deal.
    Zuvo::SetSceneInt(u"Cell_type_35", 9);
    Enter();
    EXPECT_EQ(RaftCell(), std::make_pair(7, 4));
    EXPECT_EQ(game->GetCell(3, 5)->GetType(), 0);
}

TEST_F(IslandEscapeTest, TheResetButtonLightsUnderThePointerAndDealsTheRiverAgain)
{
    Enter();
    // One move first, so the reset has a drifted river to undo.
    Move(Raft::kLeft);
    auto* button = dynamic_cast<Zuvo::MgToolButton*>(game->FindObject(Escape::kResetButton));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetButtonId(), CH3_IslandEscape_MG::kResetButtonId);
    // Two pointer moves, the second 5 units on, place the pointer over the button as the scene
    // sees it; after 30 ticks both lit pictures are fully shown.
    MoveTo(button->x, button->y);
    MoveTo(button->x + 5.0f, button->y);
    Tick(30);
    EXPECT_EQ(game->FindObject(Escape::kResetLight)->color.alpha, 255);
    EXPECT_EQ(game->FindObject(Escape::kResetLightLabel)->color.alpha, 255);

    // The click holds the input. The light is out within 30 ticks, the start river and shore are
    // back and saved by 150, and by 200 the input is free and the label is shown.
    ClickAt(button->x, button->y);
    Tick(30);
    EXPECT_EQ(game->GetGuiLayerCount(), 1);
    EXPECT_EQ(game->FindObject(Escape::kResetLight)->color.alpha, 0);
    Tick(120);
    EXPECT_EQ(CurrentRiver(), kStartRiver);
    EXPECT_EQ(StoredRiver(), kStartRiver);
    EXPECT_EQ(RaftCell(), std::make_pair(7, 4));
    EXPECT_EQ(StoredRaftCell(), std::make_pair(7, 4));
    Tick(50);
    EXPECT_EQ(game->GetGuiLayerCount(), 0);
    EXPECT_EQ(game->FindObject(Escape::kResetLabel)->color.alpha, 255);
}

class IslandEscapeFakeTest : public EscapeFixture<Zuvo::CH3_IslandEscape_MG_fake> {
protected:
    // The twin has its own key, but the same pictures and description are written for it.
    IslandEscapeFakeTest() : EscapeFixture("CH3-Island-EscapeMG_fake") {}
};

TEST_F(IslandEscapeFakeTest, TheEndingPlaysItsMovieUnderTheLinesAndWinsNothing)
{
    Enter();
    // The twin stays in play yet starts its monologue at once.
    EXPECT_EQ(game->GetGameState(), MiniGameSceneBase::kPlaying);
    Zuvo::CutSceneMonolog* monolog = game->GetMonolog();
    ASSERT_NE(monolog, nullptr);
    Tick(5);
    EXPECT_EQ(monolog->GetCurrentLineText(), u"CH3_ISLAND_ESCAPE_MG_FINAL_MOVIE_1");
    // In the twin the movie is on layer 1, not on layer 2 as in the full game's final sequence.
    EXPECT_EQ(game->FindMovieObj(Escape::kFinalMovie)->guiLayer, 1);
    EndMovie();
    Tick(200);
    EXPECT_EQ(game->GetMonolog(), nullptr);
    // The ending alone sets no win flag and no achievement 1.
    EXPECT_EQ(Zuvo::GetGlobalInt(u"IS_GAME_WIN_113", 0), 0);
    EXPECT_EQ(Progress(1), 0);
}

} // namespace

} // namespace ch3_island_escape_mg_test
