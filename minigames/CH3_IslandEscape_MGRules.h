#pragma once
// The escape raft game's rule of collision, apart from the pictures: which cells the drifting
// obstacles sweep after a move, and whether that smashes the raft.

#include "minigames/CH3_IslandEscape_MGKeys.h"

#include <array>

namespace Zuvo::IslandEscape {

// One flag per cell of the river, by row and column.
using RiverFlags = std::array<std::array<bool, kColumns>, kRows>;

// A column one drift past an edge comes in at the other.
int WrapColumn(int column);

// The cells an obstacle passes through or comes to rest in during one drift of every row; the cell
// it starts from is not among them.
RiverFlags SweptCells(const RiverFlags& occupied);

// Whether the raft, moved from the old cell to the new one on the river as it stood before the
// drift, is hit by the drift: in its new cell, or, after a sideways move against its row's drift, by
// an obstacle coming head-on through the cell it left.
bool IsRaftHit(const RiverFlags& occupied, int newColumn, int newRow, int oldColumn, int oldRow);

} // namespace Zuvo::IslandEscape
