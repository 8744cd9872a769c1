// The board of the altar game as a whole: its cells and pieces made, kept in and read back from the
// profile, dealt anew, and put back to a fresh board with the gold head at its start.

#include "minigames/CH3_CliffAltar_MG2.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "minigames/CH3_CliffAltar_MG2Keys.h"
#include "minigames/common/MiniGameRandom.h"

#include <cstdlib>

namespace Zuvo {

namespace {

constexpr float kCliffAltar2BoardFirstCellX = 273.0f;
constexpr float kCliffAltar2BoardFirstCellY = 42.0f;
// Cell centres step from the first one, e.g. row 2, column 3 lies at x 273 + 89.6 × 3 = 541.8, y
// 42 + 69.1 × 2 = 180.2.
constexpr float kCliffAltar2BoardCellWidth = 89.6f;
constexpr float kCliffAltar2BoardCellHeight = 69.1f;
constexpr float kCliffAltar2BoardBoardFade = 0.3f;
constexpr float kResetButtonFade = 0.25f;
constexpr int kCliffAltar2BoardLinear = 0;

std::u16string CellKey(int row, int column)
{
    using namespace altargems;
    // One profile key per cell, formatted from row and column.
    return StrFormatW(kCellKey, row, column);
}

} // namespace

void CH3_CliffAltar_MG2::CreatePieces()
{
    using namespace altargems;
    // Gem ids are numbered row by row from 1.
    int number = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Cell& cell = board_[row][column];
            cell.x = kCliffAltar2BoardFirstCellX + kCliffAltar2BoardCellWidth * static_cast<float>(column);
            cell.y = kCliffAltar2BoardFirstCellY + kCliffAltar2BoardCellHeight * static_cast<float>(row);
            // Every cell starts with an uncoloured gem; the gold head is made apart and sits on no
            // cell yet.
            cell.gem = new Gem(this, kUncoloured);
            cell.gem->SetPos(cell.x, cell.y);
            cell.gem->SetId(StrFormat(kGemIdFormat, ++number));
        }
    }
    goldHead_ = new GoldHead(this);
}

altargems::BoardColours CH3_CliffAltar_MG2::Colours() const
{
    using namespace altargems;
    BoardColours colours{};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Gem* gem = board_[row][column].gem;
            // The snapshot of the board used for saving, line finding and move search: an empty
            // mark, the gold head's mark, or the gem's colour.
            colours[row][column] = !gem ? kEmptyMark : gem == goldHead_ ? kGoldHeadMark : gem->GetType();
        }
    }
    return colours;
}

void CH3_CliffAltar_MG2::SaveState() const
{
    using namespace altargems;
    const BoardColours colours = Colours();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            SetSceneInt(CellKey(row, column), colours[row][column]);
}

bool CH3_CliffAltar_MG2::LoadState()
{
    using namespace altargems;
    BoardColours stored{};
    int goldHeads = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // A missing cell reads as kUncoloured and goes through the same checks. Nothing
            // reaches the board until every cell has passed, so a failed load leaves it as it was.
            const int value = GetSceneInt(CellKey(row, column), kUncoloured);
            if (value == kGoldHeadMark) {
                // The gold head's mark must lie on its path, and at most one cell may carry it; a
                // board with none passes.
                if (GoldHead::PathIndexOf({row, column}) < 0 || ++goldHeads > 1)
                    return false;
            } else if (value != kEmptyMark && !IsGemColour(value)) {
                return false;
            }
            stored[row][column] = value;
        }
    }
    PutColours(stored);
    return true;
}

void CH3_CliffAltar_MG2::PutColours(const altargems::BoardColours& colours)
{
    using namespace altargems;
    // Every cell takes a gem first, so that the cells that stay empty give theirs back.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Cell& cell = board_[row][column];
            // Empty cells and the gold head's cell take a spare gem, each shown at full opacity on
            // its cell's centre.
            if (!cell.gem || cell.gem == goldHead_)
                cell.gem = TakeSpareGem();
            cell.gem->SetPos(cell.x, cell.y);
            cell.gem->FadeTo(255, 0.0f, kCliffAltar2BoardLinear);
        }
    }
    // The gold head returns to its start point, off the board, unless a cell marks it below.
    goldHead_->pathIndex = -1;
    goldHead_->SetPos(GoldHead::kStartX, GoldHead::kStartY);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Cell& cell = board_[row][column];
            const int value = colours[row][column];
            if (value != kEmptyMark && value != kGoldHeadMark) {
                cell.gem->SetType(value);
                continue;
            }
            // Empty and gold head cells give their gem back to the spares and park it off the
            // board. A gold head cell then holds goldHead_: a mark at row 3, column 4 gives path
            // index 4.
            spareGems_.push_back(cell.gem);
            cell.gem->SetPos(kOffBoard, kOffBoard);
            cell.gem = nullptr;
            if (value == kGoldHeadMark) {
                goldHead_->pathIndex = GoldHead::PathIndexOf({row, column});
                goldHead_->target = {row, column};
                goldHead_->SetPos(cell.x, cell.y);
                cell.gem = goldHead_;
            }
        }
    }
}

CH3_CliffAltar_MG2::Gem* CH3_CliffAltar_MG2::TakeSpareGem()
{
    // Spares come back last in, first out; with none, the result is null.
    if (spareGems_.empty())
        return nullptr;
    Gem* gem = spareGems_.back();
    spareGems_.pop_back();
    return gem;
}

void CH3_CliffAltar_MG2::RandomFill()
{
    using namespace altargems;
    // Colours are chosen cell by cell, row by row; each choice is handed the colours chosen so far
    // and a fresh random draw.
    BoardColours colours{};
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            colours[row][column] = FillColour(colours, row, column, DrawMiniGameQuarter());
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Cell& cell = board_[row][column];
            // Empty cells and the gold head keep their state; each gem takes its colour and
            // returns to its cell's centre.
            if (!cell.gem || cell.gem == goldHead_)
                continue;
            cell.gem->SetType(colours[row][column]);
            cell.gem->SetPos(cell.x, cell.y);
        }
    }
}

void CH3_CliffAltar_MG2::DealPlayableBoard()
{
    // Boards are dealt again until some swap can make a line, and the result is saved.
    do {
        RandomFill();
    } while (!HasPossibleMove());
    SaveState();
}

std::vector<CH3_CliffAltar_MG2::CellIndex> CH3_CliffAltar_MG2::FindMatches() const
{
    using namespace altargems;
    return FindLines(Colours());
}

bool CH3_CliffAltar_MG2::HasPossibleMove() const
{
    using namespace altargems;
    return HasLineMakingSwap(Colours());
}

bool CH3_CliffAltar_MG2::FindCell(const Gem* gem, altargems::CellIndex& found) const
{
    using namespace altargems;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // A null gem is never found; the scan goes row by row and stops at the first hit.
            if (gem && board_[row][column].gem == gem) {
                found = {row, column};
                return true;
            }
        }
    }
    return false;
}

bool CH3_CliffAltar_MG2::AreNeighbours(const Gem* first, const Gem* second) const
{
    using namespace altargems;
    CellIndex a{};
    CellIndex b{};
    if (!FindCell(first, a) || !FindCell(second, b))
        return false;
    const int rows = std::abs(a.row - b.row);
    const int columns = std::abs(a.column - b.column);
    // Neighbours share a side: (2, 3) and (2, 4) are 1 apart, (2, 3) and (3, 4) are 2, and a gem
    // with itself is 0, so none of the last two counts.
    return rows + columns == 1;
}

void CH3_CliffAltar_MG2::ListEmptyCells()
{
    using namespace altargems;
    // The list is rebuilt from scratch, top row first.
    emptyCells_.clear();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (!board_[row][column].gem)
                emptyCells_.push_back({row, column});
}

void CH3_CliffAltar_MG2::RestartBoard()
{
    // Any selection loses its glow and is dropped.
    if (selected_)
        selected_->SetGlow(false);
    selected_ = nullptr;
    // The gold head's cell takes a gem as the empty ones do: the gold head leaves the board.
    for (auto& row : board_) {
        for (Cell& cell : row) {
            if (!cell.gem || cell.gem == goldHead_) {
                cell.gem = TakeSpareGem();
                // When the spares run out the cell stays empty and only the cells holding gems
                // fade.
                if (cell.gem)
                    cell.gem->SetPos(cell.x, cell.y);
            }
            if (cell.gem)
                cell.gem->FadeTo(0, kCliffAltar2BoardBoardFade, kCliffAltar2BoardLinear);
        }
    }
    // The gold head fades too and leaves its path; the new board comes when the fade has run.
    goldHead_->FadeTo(0, kCliffAltar2BoardBoardFade, kCliffAltar2BoardLinear);
    goldHead_->pathIndex = -1;
    AddTimer(kNewBoardTimer, kCliffAltar2BoardBoardFade);
}

void CH3_CliffAltar_MG2::ShowNewBoard()
{
    // The new colours are dealt while the gems are faded out, then every gem fades in and input is
    // freed once that fade ends.
    DealPlayableBoard();
    for (auto& row : board_)
        for (Cell& cell : row)
            if (cell.gem)
                cell.gem->FadeTo(255, kCliffAltar2BoardBoardFade, kCliffAltar2BoardLinear);
    SetGuiLayerCountLater(0, kCliffAltar2BoardBoardFade);
    // The gold head shows again at its start point, off the board.
    goldHead_->SetPos(GoldHead::kStartX, GoldHead::kStartY);
    goldHead_->FadeTo(255, kCliffAltar2BoardBoardFade, kCliffAltar2BoardLinear);
    SaveState();
    // The reset button, when there is one, fades back in with the board.
    if (resetButton_)
        resetButton_->FadeTo(255, kResetButtonFade, kCliffAltar2BoardLinear);
}

} // namespace Zuvo
