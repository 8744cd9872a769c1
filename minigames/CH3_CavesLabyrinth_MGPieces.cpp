// The labyrinth's pieces: the gates, the levers that drive them, and the chip.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "minigames/CH3_CavesLabyrinth_MG.h"
#include "minigames/CH3_CavesLabyrinth_MGKeys.h"

#include <cmath>
#include <numbers>

namespace Zuvo {

namespace {

// Below this a movement takes no time and holds no input.
constexpr float kNoTime = 1.1920929e-7f;
// Id of the timer that both Lever and Character start for a timed move; when it fires, each tells
// the game that its move has ended.
constexpr int kMovementTimer = 0;

// A tween of no time would land only at the second drawn frame; such a movement lands at once.
void MoveOver(BaseGameObj& piece, float seconds, FPoint target)
{
    // The position is set here at once, and the tween to the same target is started whether or not
    // this branch ran.
    if (seconds <= kNoTime)
        piece.SetPos(target.x, target.y);
    piece.MoveTo(0, seconds, target.x, target.y);
}

} // namespace

// ---- Gate ----

CH3_CavesLabyrinth_MG::Gate::Gate(CH3_CavesLabyrinth_MG* game, int gateId)
    : AnimSprite(game), game_(game), gateId_(gateId)
{
}

void CH3_CavesLabyrinth_MG::Gate::AddCell(int column, int row, bool freeWhenClosed)
{
    // The new cell is written into the maze at once with the gate's current state, so a cell added
    // after a SetOpen still matches the gate.
    cells_.push_back({column, row, freeWhenClosed});
    ApplyCells();
}

void CH3_CavesLabyrinth_MG::Gate::SetOpenOffset(float dx, float dy)
{
    // The current position is taken as the closed one, so this must run while the gate still
    // stands where its description puts it, before any SetOpen has moved it.
    closedPos_ = {x, y};
    openPos_ = {x + dx, y + dy};
}

void CH3_CavesLabyrinth_MG::Gate::SetInverted()
{
    // The stored state goes back through SetOpen, which now inverts it: a closed gate (open_
    // false) turns open at once, as an inverted gate whose lever is off should be.
    inverted_ = true;
    SetOpen(open_, 0.0f);
}

void CH3_CavesLabyrinth_MG::Gate::SetOpen(bool requested, float seconds)
{
    // The maze cells change before the slide starts, so the chip is blocked or let through at once
    // rather than when the animation ends.
    open_ = inverted_ ? !requested : requested;
    ApplyCells();
    MoveOver(*this, seconds, open_ ? openPos_ : closedPos_);
}

void CH3_CavesLabyrinth_MG::Gate::ApplyCells() const
{
    // A cell is free when open_ differs from freeWhenClosed: an open gate frees its plain cells, a
    // closed one frees its freeWhenClosed cells, and the rest are blocked. Cells off the maze are
    // skipped.
    Maze& maze = game_->GetMaze();
    for (const Cell& cell : cells_)
        if (maze.InBounds(cell.column, cell.row))
            maze.At(cell.column, cell.row) = open_ != cell.freeWhenClosed ? Maze::kFreeGate : Maze::kBlockedGate;
}

void CH3_CavesLabyrinth_MG::Gate::Save() const
{
    using namespace labyrinth;
    // The key carries the gate id, e.g. gate 51 gives "gate_data_51"; the state saved is open_
    // after any inversion.
    SetSceneBool(StrFormatW(kGateKey, gateId_), open_);
}

void CH3_CavesLabyrinth_MG::Gate::Load()
{
    using namespace labyrinth;
    // With nothing stored the gate is asked for false, and it lands without animation.
    SetOpen(GetSceneBool(StrFormatW(kGateKey, gateId_), false), 0.0f);
}

// ---- Lever ----

CH3_CavesLabyrinth_MG::Lever::Lever(CH3_CavesLabyrinth_MG* game, int leverId)
    : AnimSprite(game), game_(game), leverId_(leverId)
{
}

void CH3_CavesLabyrinth_MG::Lever::SetCell(int column, int row)
{
    column_ = column;
    row_ = row;
    Maze& maze = game_->GetMaze();
    if (maze.InBounds(column, row))
        maze.At(column, row) = Maze::kLever;
}

void CH3_CavesLabyrinth_MG::Lever::LinkGate(int gateId)
{
    Gate* gate = game_->FindGate(gateId);
    // An unknown gate id is ignored. A linked gate takes the lever's current state at once.
    if (!gate)
        return;
    gates_.push_back(gate);
    gate->SetOpen(on_, 0.0f);
}

void CH3_CavesLabyrinth_MG::Lever::SetState(bool state, float seconds)
{
    on_ = state;
    // The mirror shows which way the lever stands, and every linked gate follows with the same
    // duration.
    SetMirror(false, state);
    for (Gate* gate : gates_)
        gate->SetOpen(state, seconds);
    // Only a timed throw reports a move to the game and starts the timer whose end reports it
    // finished; an instant one, as from Load, reports nothing.
    if (seconds > kNoTime) {
        game_->OnLeverMoveBegin();
        SetTimer(seconds, kMovementTimer);
    }
}

void CH3_CavesLabyrinth_MG::Lever::Save() const
{
    using namespace labyrinth;
    SetSceneBool(StrFormatW(kLeverKey, leverId_), on_);
}

void CH3_CavesLabyrinth_MG::Lever::Load()
{
    using namespace labyrinth;
    // With nothing stored the lever starts off, and its gates follow without animation.
    SetState(GetSceneBool(StrFormatW(kLeverKey, leverId_), false), 0.0f);
}

void CH3_CavesLabyrinth_MG::Lever::OnTimer(int timerId)
{
    if (timerId == kMovementTimer)
        game_->OnLeverMoveEnd();
}

// ---- Character ----

CH3_CavesLabyrinth_MG::Character::Character(CH3_CavesLabyrinth_MG* game) : AnimSprite(game), game_(game)
{
    using namespace labyrinth;
    SetId(kChipId);
    AddToScene(0);
    SetLayer(kChipLayer);
    SetSize(kChipWidth, kChipHeight);
    SetImage(kChipImage, 0);
    // Load reads the game's maze and its start cell, so the maze must be built before the chip is
    // made.
    Load();
}

bool CH3_CavesLabyrinth_MG::Character::MoveToCell(int column, int row, float seconds)
{
    const Maze& maze = game_->GetMaze();
    // Refusing the chip's own cell also keeps the step below from having length zero, which would
    // divide by zero.
    if (!maze.InBounds(column, row) || (column == column_ && row == row_) || !Maze::IsPassable(maze.At(column, row)))
        return false;
    // The step is taken from the old cell before it is overwritten. Cells need not be neighbours,
    // since Load can jump anywhere.
    const float stepX = static_cast<float>(column - column_);
    const float stepY = static_cast<float>(row - row_);
    column_ = column;
    row_ = row;
    MoveOver(*this, seconds, maze.CellPosition(column, row));

    // The heading of the step: right 90, down 180, left 270, up 360.
    const float length = std::hypot(stepX, stepY);
    const float nx = stepX / length;
    const float ny = stepY / length;
    // The clamp keeps acos inside its domain under rounding. Example, a step up (0, -1): acos(0)
    // is 90, ny < 0 turns it into 270, plus 90 gives 360.
    float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, nx))) * 180.0f / std::numbers::pi_v<float>;
    if (ny < 0.0f)
        angle = 360.0f - angle;
    TurnTo(angle + 90.0f, seconds);

    if (seconds > kNoTime) {
        game_->OnCharacterMoveBegin();
        SetTimer(seconds, kMovementTimer);
    }
    return true;
}

void CH3_CavesLabyrinth_MG::Character::TurnTo(float target, float seconds)
{
    constexpr float kHalfTurn = 180.0f;
    constexpr float kFullTurn = 360.0f;
    // Beyond half a turn the current rotation moves by 360 towards the target, so the tween takes
    // the short way: from 360 to 90 the chip is reset to 0 and turns by 90, not by -270.
    if (std::fabs(target - rotation) > kHalfTurn)
        SetRotation(target > rotation ? rotation + kFullTurn : rotation - kFullTurn);
    RotateTo(target, seconds, 0);
}

bool CH3_CavesLabyrinth_MG::Character::MoveBy(int columnStep, int rowStep, float seconds)
{
    // No bound is set on the step here; MoveToCell decides whether the cell may be entered.
    return MoveToCell(column_ + columnStep, row_ + rowStep, seconds);
}

void CH3_CavesLabyrinth_MG::Character::Save() const
{
    using namespace labyrinth;
    SetSceneInt(kChipColumnKey, column_);
    SetSceneInt(kChipRowKey, row_);
    SetSceneFloat(kChipRotationKey, rotation);
}

void CH3_CavesLabyrinth_MG::Character::Load()
{
    using namespace labyrinth;
    const Maze& maze = game_->GetMaze();
    const Maze::CellRef start = maze.FindStart();
    const bool placed =
        MoveToCell(GetSceneInt(kChipColumnKey, start.column), GetSceneInt(kChipRowKey, start.row), 0.0f);
    // A saved cell the chip cannot stand on (blocked, a wall, off the maze) would leave a chip that
    // was never placed outside the maze: it starts on the start cell instead.
    if (!placed && !(maze.InBounds(column_, row_) && Maze::IsPassable(maze.At(column_, row_))))
        MoveToCell(start.column, start.row, 0.0f);
    // The rotation is restored after placing, because MoveToCell has just turned the chip towards
    // its step.
    SetRotation(GetSceneFloat(kChipRotationKey, 0.0f));
}

void CH3_CavesLabyrinth_MG::Character::ReturnToStart()
{
    const Maze::CellRef start = game_->GetMaze().FindStart();
    // A chip already on the start cell is refused by MoveToCell and stays as it is; the move is
    // instant, so no end is reported.
    MoveToCell(start.column, start.row, 0.0f);
}

void CH3_CavesLabyrinth_MG::Character::OnTimer(int timerId)
{
    if (timerId != kMovementTimer)
        return;
    // The game hears of the move's end before the cell acts. A lever cell throws that lever, the
    // exit finishes the game, and the cell is saved last.
    game_->OnCharacterMoveEnd();
    const int32_t cell = game_->GetMaze().At(column_, row_);
    if (cell == Maze::kLever) {
        if (const Lever* lever = game_->FindLeverAt(column_, row_))
            game_->ToggleLever(lever->GetLeverId());
    } else if (cell == Maze::kExit) {
        game_->Finish();
    }
    Save();
}

} // namespace Zuvo
