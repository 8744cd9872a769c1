#include "minigames/CH3_CliffAltar_MG2Rules.h"

#include <algorithm>

namespace Zuvo::altargems {

namespace {

constexpr int kLineLength = 3;

// The colour of a cell, or the empty mark off the board.
int At(const BoardColours& board, int row, int column)
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return kEmptyMark;
    return board[row][column];
}

// Both cells hold a gem of the colour.
bool BothHave(const BoardColours& board, CellIndex first, CellIndex second, int colour)
{
    return IsGemColour(colour) && At(board, first.row, first.column) == colour &&
           At(board, second.row, second.column) == colour;
}

// A gem of the colour moved into (row, column) from the given side ends a line with the two cells
// beyond it on either side across the move: (dRow, dColumn) is the direction across the move.
bool LinesUpAcross(const BoardColours& board, int row, int column, int dRow, int dColumn, int colour)
{
    return BothHave(board, {row - dRow, column - dColumn}, {row - 2 * dRow, column - 2 * dColumn}, colour) ||
           BothHave(board, {row + dRow, column + dColumn}, {row + 2 * dRow, column + 2 * dColumn}, colour);
}

// The swap of (row, column) with its neighbour at (row + dRow, column + dColumn) makes a line.
bool SwapMakesLine(const BoardColours& board, int row, int column, int dRow, int dColumn)
{
    const int a = board[row][column];
    const int b = At(board, row + dRow, column + dColumn);
    if (!IsGemColour(a) || !IsGemColour(b) || a == b)
        return false;
    // b comes to (row, column), a to the neighbour's cell: each may line up along the swap's
    // direction with the two beyond it, or across it.
    if (BothHave(board, {row - dRow, column - dColumn}, {row - 2 * dRow, column - 2 * dColumn}, b))
        return true;
    if (BothHave(board, {row + 2 * dRow, column + 2 * dColumn}, {row + 3 * dRow, column + 3 * dColumn}, a))
        return true;
    return LinesUpAcross(board, row, column, dColumn, dRow, b) ||
           LinesUpAcross(board, row + dRow, column + dColumn, dColumn, dRow, a);
}

// Adds the cells of every run of three or more along one direction, each cell once.
void AddRuns(const BoardColours& board, bool alongRows, std::vector<CellIndex>& found)
{
    const int lines = alongRows ? kRows : kColumns;
    const int length = alongRows ? kColumns : kRows;
    const auto cell = [alongRows](int line, int step) {
        return alongRows ? CellIndex{line, step} : CellIndex{step, line};
    };
    for (int line = 0; line < lines; ++line) {
        int start = 0;
        while (start < length) {
            const CellIndex first = cell(line, start);
            const int colour = board[first.row][first.column];
            int end = start + 1;
            while (end < length && board[cell(line, end).row][cell(line, end).column] == colour)
                ++end;
            if (IsGemColour(colour) && end - start >= kLineLength)
                for (int step = start; step < end; ++step)
                    if (std::find(found.begin(), found.end(), cell(line, step)) == found.end())
                        found.push_back(cell(line, step));
            start = end;
        }
    }
}

} // namespace

std::vector<CellIndex> FindLines(const BoardColours& board)
{
    std::vector<CellIndex> found;
    AddRuns(board, true, found);
    AddRuns(board, false, found);
    return found;
}

bool HasLineMakingSwap(const BoardColours& board)
{
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (SwapMakesLine(board, row, column, 0, 1) || SwapMakesLine(board, row, column, 1, 0))
                return true;
    return false;
}

int FillColour(const BoardColours& board, int row, int column, int drawn)
{
    int colour = drawn;
    // At most two colours are barred (one by the left, one by the cells above), so a third fits.
    while (BothHave(board, {row, column - 1}, {row, column - 2}, colour) ||
           BothHave(board, {row - 1, column}, {row - 2, column}, colour))
        colour = (colour + 1) % kColourCount;
    return colour;
}

} // namespace Zuvo::altargems
