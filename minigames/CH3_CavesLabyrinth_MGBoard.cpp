// The labyrinth's board: the maze, the levers and gates placed and linked on it, the board kept in
// the profile, and the reset.

#include "minigames/CH3_CavesLabyrinth_MG.h"
#include "minigames/CH3_CavesLabyrinth_MGKeys.h"

#include <memory>
#include <string_view>

namespace Zuvo {

// ---- The maze ----

int32_t& CH3_CavesLabyrinth_MG::Maze::At(int column, int row)
{
    // Row-major index: with 10 columns, cell (3, 2) is entry 2 * 10 + 3 = 23. There is no bounds
    // check here.
    return cells[static_cast<size_t>(row) * columns + static_cast<size_t>(column)];
}

int32_t CH3_CavesLabyrinth_MG::Maze::At(int column, int row) const
{
    return cells[static_cast<size_t>(row) * columns + static_cast<size_t>(column)];
}

bool CH3_CavesLabyrinth_MG::Maze::InBounds(int column, int row) const
{
    // The cast makes a negative step wrap to a huge unsigned value, so one comparison rejects both
    // ends: -1 becomes UINT_MAX, which is not below columns.
    return static_cast<unsigned>(column) < columns && static_cast<unsigned>(row) < rows;
}

FPoint CH3_CavesLabyrinth_MG::Maze::CellPosition(int column, int row) const
{
    // Cell (2, 1) stands at origin plus two cell widths across and one cell height down.
    return {origin.x + cellSize.x * static_cast<float>(column), origin.y + cellSize.y * static_cast<float>(row)};
}

CH3_CavesLabyrinth_MG::Maze::CellRef CH3_CavesLabyrinth_MG::Maze::FindStart() const
{
    for (int row = 0; row < static_cast<int>(rows); ++row)
        for (int column = 0; column < static_cast<int>(columns); ++column)
            if (At(column, row) == kStart)
                return {column, row};
    return {0, 0};
}

void CH3_CavesLabyrinth_MG::BuildMaze()
{
    using namespace labyrinth;
    // The maze is rebuilt from scratch each time. Every cell starts as corridor and keeps that for
    // any character not matched below. A text row shorter than kColumns leaves corridor at its
    // end, and a longer one is cut at kColumns.
    maze_ = std::make_unique<Maze>();
    maze_->columns = kColumns;
    maze_->rows = kRows;
    maze_->cells.assign(static_cast<size_t>(kColumns) * kRows, Maze::kCorridor);
    maze_->origin = {kOriginX, kOriginY};
    maze_->cellSize = {kCellWidth, kCellHeight};
    for (unsigned row = 0; row < kRows; ++row) {
        const std::string_view text = kMazeRows[row];
        for (unsigned column = 0; column < kColumns && column < text.size(); ++column) {
            int32_t& cell = maze_->At(static_cast<int>(column), static_cast<int>(row));
            switch (text[column]) {
            case '@':
                cell = Maze::kWall;
                break;
            case 'W':
                cell = Maze::kExit;
                break;
            case 'S':
                cell = Maze::kStart;
                break;
            default:
                break;
            }
        }
    }
}

// ---- Levers and gates ----

void CH3_CavesLabyrinth_MG::PlaceLevers()
{
    using namespace labyrinth;
    // A lever placement whose lever has no object is skipped.
    for (const LeverCell& place : kLeverCells)
        if (Lever* lever = FindLever(place.lever))
            lever->SetCell(place.column, place.row);
}

void CH3_CavesLabyrinth_MG::SetUpGates()
{
    using namespace labyrinth;
    for (const GateSetup& setup : kGateSetups) {
        Gate* gate = FindGate(setup.gate);
        if (!gate)
            continue;
        // Only the first cellCount entries of the setup's cells are read.
        for (int i = 0; i < setup.cellCount; ++i) {
            const GateCell& cell = setup.cells[static_cast<size_t>(i)];
            gate->AddCell(cell.column, cell.row, cell.freeWhenClosed);
        }
        // The closed position is taken from where the gate stands now, before SetInverted flips
        // it.
        gate->SetOpenOffset(setup.openX, setup.openY);
        if (setup.inverted)
            gate->SetInverted();
    }
}

void CH3_CavesLabyrinth_MG::LinkGates()
{
    using namespace labyrinth;
    for (const LeverLinks& links : kLeverLinks) {
        Lever* lever = FindLever(links.lever);
        if (!lever)
            continue;
        // A zero entry is an empty slot, not a gate.
        for (int gate : links.gates)
            if (gate != 0)
                lever->LinkGate(gate);
    }
}

CH3_CavesLabyrinth_MG::Gate* CH3_CavesLabyrinth_MG::FindGate(int gateId) const
{
    // Linear search; the first gate with the id wins, and nullptr when none matches.
    for (Gate* gate : gates_)
        if (gate->GetGateId() == gateId)
            return gate;
    return nullptr;
}

CH3_CavesLabyrinth_MG::Lever* CH3_CavesLabyrinth_MG::FindLever(int leverId) const
{
    for (Lever* lever : levers_)
        if (lever->GetLeverId() == leverId)
            return lever;
    return nullptr;
}

CH3_CavesLabyrinth_MG::Lever* CH3_CavesLabyrinth_MG::FindLeverAt(int column, int row) const
{
    for (Lever* lever : levers_)
        if (lever->IsAt(column, row))
            return lever;
    return nullptr;
}

// ---- The board in the profile ----

void CH3_CavesLabyrinth_MG::SaveBoard() const
{
    for (const Gate* gate : gates_)
        gate->Save();
    for (const Lever* lever : levers_)
        lever->Save();
    character_->Save();
}

void CH3_CavesLabyrinth_MG::RestoreBoard()
{
    for (Gate* gate : gates_)
        gate->Load();
    // The levers set their gates again: their keys decide.
    for (Lever* lever : levers_)
        lever->Load();
    // Again, now that the gates stand as saved: a cell they blocked at the first placing is free.
    character_->Load();
}

void CH3_CavesLabyrinth_MG::ResetBoard()
{
    using namespace labyrinth;
    character_->FadeTo(0, kResetFadeSeconds, 0);
    // Each lever is thrown off over kResetLeverSeconds, which plays its sound and holds the input
    // even for a lever already off. The kResetTimer branch of OnTimer finishes the reset.
    for (Lever* lever : levers_)
        lever->SetState(false, kResetLeverSeconds);
    AddTimer(kResetTimer, kResetFadeSeconds);
}

} // namespace Zuvo
