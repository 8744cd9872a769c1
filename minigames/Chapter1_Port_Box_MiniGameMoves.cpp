// The box game in the player's hands: the anchor given, a bottle pressed and dragged from cell to
// cell, the bottles written to the profile after each move, and the reset button.

#include "minigames/Chapter1_Port_Box_BottleBoard.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "minigames/Chapter1_Port_Box_MiniGameKeys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "app/TextTools.h"
#include "objects/MouseButtons.h"

#include <cmath>
#include <cstdio>

namespace Zuvo {

namespace {

using PortBoxGame = Chapter1_Port_Box_MiniGame;

// A drag that comes this near a cell's centre counts as on that cell.
constexpr float kSnapDistance = 5.0f;
// The delay before the scene's after-move or level-solved timer fires, used both when a drag
// reaches a solving cell and when the pointer is released.
constexpr float kMoveSettle = 0.1f;
constexpr float kShowFade = 0.6f;
// The gold bottle's slide out runs along y 353 from x 1007 to x 1177, 170 units in kSlideOutTime.
constexpr FPoint kSlideOutFrom{1007.0f, 353.0f};
constexpr FPoint kSlideOutTo{1177.0f, 353.0f};
constexpr float kSlideOutTime = 0.7f;
// On a press the pressed picture fades in over 0.2 s while the button fades out; on the raise
// timer the pressed picture fades out over 0.4 s and the button fades back in over 0.3 s.
constexpr float kPressFade = 0.2f;
constexpr float kRaisedFade = 0.4f;
constexpr float kButtonRaise = 0.3f;

float Distance(FPoint a, FPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Only the alpha changes, so a hover tint already applied stays.
void SetAlphaKeepingColour(BaseGameObj* object, int alpha)
{
    object->SetColor(object->color.red, object->color.green, object->color.blue, alpha);
}

// A duration of zero or less sets the alpha at once instead of starting a fade, so a reset given
// no time hides the bottle immediately.
void FadeOrSet(BaseGameObj* object, int alpha, float seconds)
{
    using namespace portbox;
    if (seconds > 0.0f)
        object->FadeTo(alpha, seconds, kLinear);
    else
        SetAlphaKeepingColour(object, alpha);
}

} // namespace

// ---- The start item ----

PortBoxGame::ApplyObj::ApplyObj(Chapter1_Port_Box_MiniGame* game)
    : StartItemDropArea(game, portbox::kStartItem, portbox::kEmptyHandRemark), game_(game)
{
}

// When the anchor is dropped, the reset patch fades out, the scene's StartGame runs, and then the
// drop area's own StartGame is called with the insert sound and the anchor objective.
void PortBoxGame::ApplyObj::OnStartItem()
{
    using namespace portbox;
    game_->FadeSprite(kResetPatch, 0, 0.4f);
    game_->StartGame();
    StartItemDropArea::StartGame(kInsertAnchorSound, kAnchorObjective);
}

// ---- A bottle ----

PortBoxGame::Bottle::Bottle(Chapter1_Port_Box_MiniGame* game, BottleBoard* board, int pieceId, int kind, int col, int row)
    : AnimSprite(game), id(pieceId), placement{col, row, kind}, startCol(col), startRow(row), game_(game),
      board_(board)
{
    using namespace portbox;
    game->AddToRender(this, 0);
    // The start centre is taken before the bottle is on the board, and the optional is
    // dereferenced directly, so each start cell must yield a position.
    start = *board->CellToPos(*this, col, row, false);
    const BottleShape& shape = ShapeOf(kind);
    char name[40];
    std::snprintf(name, sizeof name, kPieceIdFormat, id);
    SetId(name);
    SetImage(shape.image, 0);
    SetSize(shape.width, shape.height);
    SetLayer(shape.layer);
    SetPos(start.x, start.y);
    SetMouseListener(this);
    SetHoverPriority(true);
    // Only now does the board record the bottle on its start cell; startCol and startRow keep that
    // cell for resets.
    board->MoveBottle(*this, col, row);
}

void PortBoxGame::Bottle::OnTimer(int timerId)
{
    using namespace portbox;
    switch (timerId) {
    // Set by Vanish after the gold bottle has faded: it reappears at the exit and slides 170 units
    // right while fading in over 0.6 s.
    case kSlideOutTimer:
        SetPos(kSlideOutFrom.x, kSlideOutFrom.y);
        FadeTo(255, kShowFade, kLinear);
        MoveTo(kLinear, kSlideOutTime, kSlideOutTo.x, kSlideOutTo.y);
        break;
    // Set by ResetToStart: the board already holds the bottle on its start cell, so only the
    // picture is moved and shown again.
    case kShowAtStartTimer:
        SetPos(start.x, start.y);
        FadeTo(255, kShowFade, kLinear);
        break;
    default:
        break;
    }
}

void PortBoxGame::Bottle::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    using namespace portbox;
    // Only a single left press picks up the bottle; the drag surface then takes the pointer and
    // picks its first direction from the bottle's own position.
    if (!IsSingleLeftPress(button, clickCount))
        return;
    FakeDragObj* surface = game_->GetDragSurface();
    surface->bottle = this;
    surface->SetActive(true);
    PlaySfx(kMoveSound);
}

void PortBoxGame::Bottle::OnMouseEnter(BaseGameObj*)
{
    using namespace portbox;
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", kCursorHotX, kCursorHotY);
    SetHoverTint(true, 0.3f);
}

void PortBoxGame::Bottle::OnMouseLeave(BaseGameObj*)
{
    using namespace portbox;
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorHotX, kCursorHotY);
    SetHoverTint(false, 0.3f);
}

void PortBoxGame::Bottle::SetHoverTint(bool on, float seconds)
{
    // Hovering lowers blue to 128 for a yellowish tint; leaving restores white. Both keep full
    // alpha.
    if (on)
        ColorTo(255, 255, 128, 255, seconds);
    else
        ColorTo(255, 255, 255, 255, seconds);
}

bool PortBoxGame::Bottle::TryStepForward(Placement& candidate, FPoint& centre)
{
    return TryStep(1, candidate, centre);
}

bool PortBoxGame::Bottle::TryStepBack(Placement& candidate, FPoint& centre)
{
    return TryStep(-1, candidate, centre);
}

// The cell just past the bottle's end in the direction must be free; the bottle is lifted meanwhile
// so that the new anchor cell, once its own, tests free.
bool PortBoxGame::Bottle::TryStep(int direction, Placement& candidate, FPoint& centre)
{
    const BottleShape& shape = ShapeOf(placement.kind);
    // lead is the offset from the anchor to the cell just beyond the bottle's end. For a
    // horizontal bottle at column 3 with cellsBefore 0 and cellsAfter 1, forward tests column 5
    // and back tests column 2.
    const int lead = direction > 0 ? shape.cellsAfter + 1 : -(shape.cellsBefore + 1);
    const int leadCol = placement.col + (shape.horizontal ? lead : 0);
    const int leadRow = placement.row + (shape.horizontal ? 0 : lead);
    board_->Lift(*this);
    bool possible = board_->IsCellFree(leadCol, leadRow);
    if (possible) {
        candidate = placement;
        (shape.horizontal ? candidate.col : candidate.row) += direction;
        const std::optional<FPoint> position = board_->CellToPos(*this, candidate.col, candidate.row, true);
        possible = position.has_value();
        if (possible)
            centre = *position;
    }
    // The old cells are put back on every path, so a probe leaves the board unchanged. candidate
    // may already be written when the step still fails for lack of a position.
    board_->Put(*this, placement.col, placement.row);
    return possible;
}

FPoint PortBoxGame::Bottle::GetCellPos()
{
    // The bottle is lifted for the lookup the same way as in TryStep; with no position, the
    // sprite's present x and y are returned.
    board_->Lift(*this);
    const std::optional<FPoint> position = board_->CellToPos(*this, placement.col, placement.row, true);
    board_->Put(*this, placement.col, placement.row);
    return position.value_or(FPoint{x, y});
}

void PortBoxGame::Bottle::SaveCell() const
{
    using namespace portbox;
    // Row and column are each masked to one byte, so row 2 and column 7 are stored as 2 * 256 + 7
    // = 519.
    SetSceneInt(StrFormatW(kPieceKeyFormat, id), (placement.row & 255) * 256 + (placement.col & 255));
}

bool PortBoxGame::Bottle::RestoreCell()
{
    using namespace portbox;
    // Decoding reverses SaveCell: 519 gives column 519 & 255 = 7 and row 2. A missing key reads as
    // 0.
    const int value = GetSceneInt(StrFormatW(kPieceKeyFormat, id), 0);
    const int col = value & 255;
    const int row = (value / 256) & 255;
    if (!board_->CanPut(*this, col, row))
        return false;
    const FPoint centre = *board_->CellToPos(*this, col, row, false);
    board_->Put(*this, col, row);
    SetPos(centre.x, centre.y);
    return true;
}

void PortBoxGame::Bottle::ResetToStart(float seconds)
{
    // The board moves the bottle to its start cell at once, while the picture fades out and only
    // shows again at the start when kShowAtStartTimer fires after the same time.
    board_->MoveBottle(*this, startCol, startRow);
    FadeOrSet(this, 0, seconds);
    SetTimer(seconds, kShowAtStartTimer);
}

// The gold bottle is gone in half the time and then slides out through the exit.
void PortBoxGame::Bottle::Vanish(float seconds)
{
    if (placement.kind != BottleBoard::kGoldKind) {
        FadeOrSet(this, 0, seconds);
        return;
    }
    // With 1 s, for example, the gold bottle fades out in 0.5 s and the slide out starts at 1 s.
    FadeOrSet(this, 0, seconds / 2.0f);
    SetTimer(seconds, kSlideOutTimer);
}

// ---- The drag surface ----

PortBoxGame::FakeDragObj::FakeDragObj(Chapter1_Port_Box_MiniGame* game, BottleBoard* board)
    : BaseGameObj(game), game_(game), board_(board)
{
    // A 1280 by 768 area centred at 640,384 on layer 1. Its mouse stays off until SetActive turns
    // it on for a held bottle.
    SetPos(640.0f, 384.0f);
    SetSize(1280.0f, 768.0f);
    SetLayer(1);
    game->AddToRender(this, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
    EnableMouse(false);
}

void PortBoxGame::FakeDragObj::SetActive(bool on)
{
    // Each activation clears following, so a step left half-way is not completed on a later
    // mouse-up.
    active = on;
    following = false;
    EnableMouse(on);
    // The first target is chosen from the bottle's own position. There both centres are one cell
    // away, so unless one step is impossible the tie goes to the backward step.
    if (on && bottle)
        ChooseTarget(kChooseMode, bottle->x, bottle->y);
}

void PortBoxGame::FakeDragObj::ChooseTarget(int newMode, float pointX, float pointY)
{
    if (!bottle)
        return;
    mode = newMode;
    current = bottle->GetCellPos();
    FPoint forwardCentre{};
    FPoint backwardCentre{};
    const bool canForward = bottle->TryStepForward(forward, forwardCentre);
    const bool canBack = bottle->TryStepBack(backward, backwardCentre);
    // With neither step possible the bottle is let go; callers check bottle afterwards to notice
    // this.
    if (!canForward && !canBack) {
        SetActive(false);
        bottle = nullptr;
        return;
    }
    const FPoint point{pointX, pointY};
    // Forward wins only when backward is impossible or forward's centre is strictly nearer the
    // point; equal distances choose backward.
    const bool takeForward =
        canForward && (!canBack || Distance(forwardCentre, point) < Distance(backwardCentre, point));
    chosen = takeForward ? forward : backward;
    target = takeForward ? forwardCentre : backwardCentre;
}

void PortBoxGame::FakeDragObj::OnMouseDrag(BaseGameObj*, float pointX, float pointY)
{
    if (!active || !bottle)
        return;
    if (mode == kChooseMode) {
        ChooseTarget(kFollowMode, pointX, pointY);
        if (!bottle)
            return;
    }
    // The pointer projected on the line from the present cell to the target.
    const float length = Distance(current, target);
    const float dirX = (target.x - current.x) / length;
    const float dirY = (target.y - current.y) / length;
    const float along = (pointX - current.x) * dirX + (pointY - current.y) * dirY;
    const FPoint projected{current.x + dirX * along, current.y + dirY * along};
    following = false;

    // With cell centres 60 apart and a snap of 5, this branch takes a projection at most 5 along,
    // any projection behind the present cell, and one 115 or more along.
    if (Distance(projected, target) >= length - kSnapDistance) {
        // Back on the present cell, behind it or far past the target: the bottle rests and the next
        // drag event chooses the direction again.
        const FPoint cell = current;
        bottle->SetPos(cell.x, cell.y);
        ChooseTarget(kChooseMode, cell.x, cell.y);
        return;
    }
    // In the same example, a projection between 5 and 55 along is followed; from 55 to just under
    // 115 the step is completed below.
    if (Distance(projected, current) < length - kSnapDistance) {
        following = true;
        bottle->SetPos(projected.x, projected.y);
        return;
    }
    // The target is reached: the step is made and the drag goes on from there.
    bottle->SetPos(target.x, target.y);
    // The board is updated as soon as the target is reached, before any mouse-up.
    board_->MoveBottle(*bottle, chosen.col, chosen.row);
    // A solving step ends the drag without saving the cell. One GUI layer blocks input until the
    // level-solved timer fires 0.1 s later.
    if (board_->IsSolved()) {
        SetActive(false);
        game_->SetGuiLayerCount(1);
        game_->AddTimer(kLevelSolvedTimer, kMoveSettle);
        bottle = nullptr;
        return;
    }
    // Each completed step is written to the profile, so a reload restores positions in the middle
    // of a level.
    bottle->SaveCell();
    const FPoint reached = target;
    // The next target is chosen from the reached cell, so a continued drag can go on along the
    // axis.
    ChooseTarget(kFollowMode, reached.x, reached.y);
}

void PortBoxGame::FakeDragObj::OnMouseUp(BaseGameObj*, float, float, int button, int)
{
    // Only button 0 ends the hold. A bottle that is still between cells is put onto its target
    // instead of going back.
    if (button != 0 || !bottle)
        return;
    if (following) {
        bottle->SetPos(target.x, target.y);
        board_->MoveBottle(*bottle, chosen.col, chosen.row);
    }
    Release();
}

void PortBoxGame::FakeDragObj::Release()
{
    SetActive(false);
    mode = kChooseMode;
    bottle = nullptr;
    game_->SetGuiLayerCount(1);
    // Input stays blocked by one GUI layer until the after-move or level-solved timer hands
    // control back to the scene 0.1 s later.
    game_->AddTimer(board_->IsSolved() ? kLevelSolvedTimer : kAfterMoveTimer, kMoveSettle);
}

// ---- The reset button ----

PortBoxGame::ActionObj::ActionObj(Chapter1_Port_Box_MiniGame* game, Action action)
    : AnimSprite(game), game_(game), action_(action), pressed_(new AnimSprite(game))
{
    // The pressed picture is made with the button and handed to the scene; SetPressedSprite later
    // adds it to rendering, hidden.
    game->Adopt(pressed_);
    SetMouseListener(this);
    SetHoverPriority(true);
    SetEnabled(true);
}

AnimSprite* PortBoxGame::ActionObj::SetPressedSprite(const ObjectDescription& description)
{
    game_->AddToRender(pressed_, 0);
    ApplySpriteDesc(pressed_, description);
    SetAlphaKeepingColour(pressed_, 0);
    return pressed_;
}

void PortBoxGame::ActionObj::SetEnabled(bool on)
{
    enabled_ = on;
    EnableMouse(on);
}

void PortBoxGame::ActionObj::OnTimer(int timerId)
{
    using namespace portbox;
    switch (timerId) {
    case kPressTimer:
        pressed_->FadeTo(255, kPressFade, kLinear);
        FadeTo(0, kPressFade, kLinear);
        (game_->*action_)(this);
        break;
    case kRaiseTimer:
        pressed_->FadeTo(0, kRaisedFade, kLinear);
        FadeTo(255, kButtonRaise, kLinear);
        break;
    default:
        break;
    }
}

void PortBoxGame::ActionObj::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // A press runs the press step directly, not through a timer. A disabled button, or one without
    // an action, ignores it.
    if (IsSingleLeftPress(button, clickCount) && enabled_ && action_)
        OnTimer(kPressTimer);
}

void PortBoxGame::ActionObj::OnMouseEnter(BaseGameObj*)
{
    using namespace portbox;
    if (hoverCursor_)
        game_->ChangeCursor(u"ANIM_CURSOR_WORK", kCursorHotX, kCursorHotY);
}

void PortBoxGame::ActionObj::OnMouseLeave(BaseGameObj*)
{
    using namespace portbox;
    if (hoverCursor_)
        game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorHotX, kCursorHotY);
}

} // namespace Zuvo
