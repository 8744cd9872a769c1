/*
 * Works out, from flags of which river cells hold an obstacle, which cells the coming drift sweeps
 * through, and whether the raft's move puts it in the way. WrapColumn folds a column back into the
 * river. SweptCells marks each cell an obstacle passes or lands on. IsRaftHit checks the raft's
 * new cell against these marks, and, for a move within one row, its old cell too.
 */
#include "minigames/CH3_IslandEscape_MGRules.h"

#include <cstdlib>

namespace Zuvo::IslandEscape {
namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

// This folds back by only one river width: −3 gives 7 and 12 gives 2.
int WrapColumn(int column)
{
    if (column < 0)
        return column + kColumns;
    if (column >= kColumns)
        return column - kColumns;
    return column;
}

RiverFlags SweptCells(const RiverFlags& occupied)
{
    RiverFlags swept{};
    for (int row = 0; row < kRows; ++row) {
        const int shift = kRowShifts[static_cast<size_t>(row)];
        const int step = Sign(shift);
        for (int column = 0; column < kColumns; ++column) {
            if (!occupied[static_cast<size_t>(row)][static_cast<size_t>(column)])
                continue;
            // Row 1's obstacle at column 1 (shift −3) marks columns 0, 9 and 8. The cell it leaves
            // stays unmarked.
            for (int k = 1; k <= std::abs(shift); ++k)
                swept[static_cast<size_t>(row)][static_cast<size_t>(WrapColumn(column + k * step))] = true;
        }
    }
    return swept;
}

bool IsRaftHit(const RiverFlags& occupied, int newColumn, int newRow, int oldColumn, int oldRow)
{
    const RiverFlags swept = SweptCells(occupied);
    if (swept[static_cast<size_t>(newRow)][static_cast<size_t>(newColumn)])
        return true;
    if (newRow != oldRow)
        return false;
    // A row without drift never matches a move's step, so the test below stands for it too.
    const bool againstDrift = Sign(kRowShifts[static_cast<size_t>(oldRow)]) != Sign(newColumn - oldColumn);
    return againstDrift && swept[static_cast<size_t>(oldRow)][static_cast<size_t>(oldColumn)];
}

} // namespace Zuvo::IslandEscape
