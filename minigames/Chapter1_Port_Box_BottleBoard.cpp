/*
 * Keeps the port box board: a 9 by 6 grid whose cells hold the id of the covering bottle or kFree,
 * together with the bottles of the current level and the three layouts. Every covering is walked
 * by ForEachCovered from the shape table, so CanPut, Lift and Put agree on which cells a bottle
 * takes. BuildLevel remakes the bottles from a layout, and Save and Restore keep the level and
 * each bottle's cell in the profile.
 */
#include "minigames/Chapter1_Port_Box_BottleBoard.h"

#include "app/ProfileVariables.h"
#include "minigames/Chapter1_Port_Box_MiniGameKeys.h"

#include <algorithm>

namespace Zuvo {

namespace {

// These give the centre of cell (0,0), and each column or row adds kCellStep. For example, column
// 2, row 1 lies at 264 + 184 and 80 + 92, before the shape's offset is added.
constexpr float kPortBoxBottleBoardFirstCellX = 264.0f;
constexpr float kPortBoxBottleBoardFirstCellY = 80.0f;
constexpr float kCellStep = 92.0f;

// Indexed by kind, and kind 0 is the one FindGold looks for. cellsBefore and cellsAfter set the
// length: 0 and 1 covers two cells, while 1 and 1 covers three.
constexpr std::array<BottleShape, 5> kShapes = {{
    {true, 0, 1, u"IMAGE_CH1-Port-BoxMG_gold_f", 188.0f, 98.0f, 16, 44.0f, 0.0f},
    {false, 0, 1, u"IMAGE_CH1-Port-BoxMG_shot_f", 104.0f, 200.0f, 18, 0.0f, 47.0f},
    {false, 1, 1, u"IMAGE_CH1-Port-BoxMG_long_f", 118.0f, 308.0f, 20, 0.0f, 0.0f},
    {true, 0, 1, u"IMAGE_CH1-Port-BoxMG_shot-01_f", 200.0f, 104.0f, 18, 44.0f, 0.0f},
    {true, 1, 1, u"IMAGE_CH1-Port-BoxMG_long-01_f", 308.0f, 118.0f, 20, 0.0f, 0.0f},
}};

bool OnBoard(int col, int row)
{
    return col >= 0 && col < BottleBoard::kWidth && row >= 0 && row < BottleBoard::kHeight;
}

} // namespace

const BottleShape& ShapeOf(int kind)
{
    // Unchecked index: kind must lie in 0..4.
    return kShapes[static_cast<size_t>(kind)];
}

BottleBoard::BottleBoard(Chapter1_Port_Box_MiniGame* owner) : scene(owner)
{
    // Every cell starts free and stores its own column and row.
    for (int row = 0; row < kHeight; ++row)
        for (int col = 0; col < kWidth; ++col)
            grid[row][col] = {kFree, col, row};
}

template <class Visit>
void BottleBoard::ForEachCovered(const Placement& placement, Visit visit)
{
    const BottleShape& shape = ShapeOf(placement.kind);
    // Offsets run from -cellsBefore to cellsAfter. For example, a vertical long bottle anchored at
    // row 2 covers rows 1, 2 and 3.
    for (int offset = -shape.cellsBefore; offset <= shape.cellsAfter; ++offset) {
        if (shape.horizontal)
            visit(placement.col + offset, placement.row);
        else
            visit(placement.col, placement.row + offset);
    }
}

bool BottleBoard::IsCellFree(int col, int row) const
{
    return OnBoard(col, row) && grid[row][col].occupant == kFree;
}

void BottleBoard::SetCell(int col, int row, int id, bool set)
{
    if (!OnBoard(col, row))
        return;
    int& occupant = grid[row][col].occupant;
    // A set never overwrites another bottle's cell, and a clear never frees one that belongs to
    // another bottle.
    if (set && occupant == kFree)
        occupant = id;
    else if (!set && occupant == id)
        occupant = kFree;
}

int BottleBoard::Occupant(int col, int row) const
{
    // Off-board cells read as free here, whereas IsCellFree reports them as not free.
    return OnBoard(col, row) ? grid[row][col].occupant : kFree;
}

std::optional<FPoint> BottleBoard::CellToPos(const Bottle& piece, int col, int row, bool check) const
{
    // Only the anchor cell is checked, not the whole covering; CanPut checks every covered cell.
    if (check && !IsCellFree(col, row))
        return std::nullopt;
    const BottleShape& shape = ShapeOf(piece.placement.kind);
    return FPoint{kPortBoxBottleBoardFirstCellX + kCellStep * static_cast<float>(col) + shape.offsetX,
        kPortBoxBottleBoardFirstCellY + kCellStep * static_cast<float>(row) + shape.offsetY};
}

bool BottleBoard::CanPut(const Bottle& piece, int col, int row) const
{
    Placement placement = piece.placement;
    placement.col = col;
    placement.row = row;
    bool free = true;
    // Once one cell fails, free stays false for the remaining cells.
    ForEachCovered(placement, [&](int c, int r) { free = free && IsCellFree(c, r); });
    return free;
}

void BottleBoard::Lift(const Bottle& piece)
{
    ForEachCovered(piece.placement, [&](int col, int row) { SetCell(col, row, piece.id, false); });
}

void BottleBoard::Put(Bottle& piece, int col, int row)
{
    piece.placement.col = col;
    piece.placement.row = row;
    ForEachCovered(piece.placement, [&](int c, int r) { SetCell(c, r, piece.id, true); });
}

void BottleBoard::MoveBottle(Bottle& piece, int col, int row)
{
    // Lift comes first, so the bottle's own old cells are free again for Put.
    Lift(piece);
    Put(piece, col, row);
}

BottleBoard::Bottle* BottleBoard::FindGold() const
{
    // Returns the first bottle of the gold kind in the list, and nullptr on an empty board.
    for (Bottle* piece : bottles)
        if (piece->placement.kind == kGoldKind)
            return piece;
    return nullptr;
}

bool BottleBoard::IsSolved() const
{
    const Bottle* gold = FindGold();
    return gold && gold->placement.col == kExitCol && gold->placement.row == kExitRow;
}

void BottleBoard::ClearGrid()
{
    for (auto& row : grid)
        for (Cell& cell : row)
            cell.occupant = kFree;
}

void BottleBoard::BuildLevel(int newLevel)
{
    level = newLevel;
    // The old bottles are removed before the list is cleared; each new bottle's id is its position
    // in the layout.
    for (Bottle* piece : bottles)
        piece->Remove();
    ClearGrid();
    bottles.clear();
    // Unchecked index: level must lie in 0..kLevelCount-1.
    const Layout& layout = layouts[static_cast<size_t>(level)];
    for (size_t index = 0; index < layout.size(); ++index) {
        const Placement& entry = layout[index];
        bottles.push_back(new Bottle(scene, this, static_cast<int>(index), entry.kind, entry.col, entry.row));
    }
}

void BottleBoard::Save() const
{
    using namespace portbox;
    for (const Bottle* piece : bottles)
        piece->SaveCell();
    SetSceneInt(kLevelKey, level);
}

void BottleBoard::Restore()
{
    using namespace portbox;
    const int saved = GetSceneInt(kLevelKey, 0);
    const bool levelKnown = saved >= 0 && saved < kLevelCount;
    // A saved level outside 0..2 builds level 0, which is then saved over the bad value.
    BuildLevel(levelKnown ? saved : 0);
    if (levelKnown) {
        // BuildLevel filled the grid with the start cells; it is cleared so that only what the
        // bottles' RestoreCell calls put back stands in it.
        ClearGrid();
        // A solved board is only shown as the game leaves: nothing of it has to move any more.
        const bool inPlay = scene->GetGameState() == MiniGameSceneBase::kPlaying;
        const bool whole =
            std::all_of(bottles.begin(), bottles.end(), [](Bottle* piece) { return piece->RestoreCell(); });
        if (whole || !inPlay)
            return;
        // During play a partial restore is thrown away, the level is rebuilt on its start cells,
        // and it is then saved.
        BuildLevel(saved);
    }
    Save();
}

void BottleBoard::ResetAll(float seconds)
{
    // The grid is emptied before each bottle goes back to its start.
    ClearGrid();
    for (Bottle* piece : bottles)
        piece->ResetToStart(seconds);
}

void BottleBoard::VanishAll()
{
    for (Bottle* piece : bottles)
        piece->Vanish(0.0f);
}

void BottleBoard::SetAllAlpha(bool opaque, float seconds)
{
    using namespace portbox;
    const int alpha = opaque ? 255 : 0;
    for (Bottle* piece : bottles) {
        // A time of zero or less sets the alpha at once and keeps the colour channels.
        if (seconds > 0.0f)
            piece->FadeTo(alpha, seconds, kLinear);
        else
            piece->SetColor(piece->color.red, piece->color.green, piece->color.blue, alpha);
    }
}

} // namespace Zuvo
