// The boat game in the player's hands: the mermaid given, a piece picked up, turned by a click,
// dragged as its large copy and dropped on the desk, where the placement test takes or refuses it;
// the reset button.

#include "minigames/CE_Pier_BoatMG.h"

#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/CE_Pier_BoatMGKeys.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

namespace {

// Passed as the ease argument of every fade in this file.
constexpr int kPierBoatMovesLinear = 0;
// An empty quarter shows its frame faintly.
constexpr int kEmptyQuarterAlpha = 50;
// A piece's quarters on the board are 37 by 40, while the large copy's quarters are 100 by 96.
constexpr float kQuarterWidth = 37.0f;
constexpr float kQuarterHeight = 40.0f;
constexpr float kCellSize = 100.0f;
constexpr int kPierBoatMovesCellLayer = 15;
// Quarter 0 shares the piece's own layer and quarters 1 and 3 share another; the copy's layers
// follow the same pattern.
constexpr std::array<int, 4> kCellQuarterLayers = {15, 14, 13, 14};
constexpr float kCopyQuarterWidth = 100.0f;
constexpr float kCopyQuarterHeight = 96.0f;
constexpr int kCopyLayer = 12;
constexpr std::array<int, 4> kCopyQuarterLayers = {12, 11, 10, 11};
constexpr FPoint kCopyHome = {640.0f, 280.0f};
// Each copy quarter's offset from the copy's position, in quarter order. DragSelected uses the
// negatives of these offsets to bring quarter 1 or quarter 3 under the pointer.
constexpr std::array<FPoint, 4> kCopyQuarterOffsets = {{{0, 0}, {73, 10}, {55, 89}, {-19, 80}}};
constexpr int kCatcherLayer = 5;
// A release this close to the press, on both axes, is a click.
constexpr float kClickRange = 50.0f;
constexpr float kCopyFade = 0.25f;
// Input stays locked for kReleaseHold after a release, and the selection is cleared after
// kDeselectDelay.
constexpr float kReleaseHold = 0.3f;
constexpr float kDeselectDelay = 0.15f;

// Fades a quarter towards alpha, but an empty quarter never goes above kEmptyQuarterAlpha. For
// example, a fade to 255 takes kNone to 50, while a fade to 0 still reaches 0.
void FadeQuarter(AnimSprite& quarter, int value, int alpha, float seconds)
{
    quarter.FadeTo(value == CE_Pier_BoatMG::kNone ? std::min(alpha, kEmptyQuarterAlpha) : alpha, seconds, kPierBoatMovesLinear);
}

// Picture values 0..3 index the image table directly, so each table must list anchor, shell, ship
// and none in that order.
void ShowQuarterPictures(const std::array<AnimSprite*, 4>& quarters, const CE_Pier_BoatMG::Pattern& values,
                         const char16_t* const* images)
{
    for (int quarter = 0; quarter < 4; ++quarter) {
        quarters[quarter]->SetImage(std::u16string(images[values[quarter]]), 0);
        quarters[quarter]->SetAlpha(values[quarter] == CE_Pier_BoatMG::kNone ? kEmptyQuarterAlpha : 255);
    }
}

// The number of empty quarters tells a piece's kind: one for an L-shape, two for a domino.
int CountEmpty(const CE_Pier_BoatMG::Pattern& pattern)
{
    return static_cast<int>(std::count(pattern.begin(), pattern.end(), CE_Pier_BoatMG::kNone));
}

bool Empty(const CE_Pier_BoatMG::Pattern& pattern, int first, int second)
{
    return pattern[first] == CE_Pier_BoatMG::kNone && pattern[second] == CE_Pier_BoatMG::kNone;
}

// A domino standing upright: its left or its right column empty.
bool IsUpright(const CE_Pier_BoatMG::Pattern& pattern)
{
    // For example, {N, A, S, N} has quarters 0 and 3 empty, so it is an upright domino in the
    // right column. A diagonal pair of empty quarters, such as 0 and 2, is neither upright nor
    // lying.
    return CountEmpty(pattern) == 2 && (Empty(pattern, 1, 2) || Empty(pattern, 0, 3));
}
// A domino lying: its bottom or its top row empty.
bool IsLying(const CE_Pier_BoatMG::Pattern& pattern)
{
    // For example, {S, P, N, N} has its bottom row empty, so it is a lying domino on the top row.
    return CountEmpty(pattern) == 2 && (Empty(pattern, 2, 3) || Empty(pattern, 0, 1));
}

} // namespace

// ---- The mermaid ----

CE_Pier_BoatMG::ApplyObj::ApplyObj(CE_Pier_BoatMG* game)
    : StartItemDropArea(game, pierboat::kStartItem, pierboat::kMissingItemRemark), game_(game)
{
}

// Besides matching the held item's name, the inventory must also report the item as complete.
bool CE_Pier_BoatMG::ApplyObj::IsStartItem(const std::u16string& held) const
{
    using namespace pierboat;
    // Both pieces of the mermaid: one alone is another item as far as the boat goes.
    return held == kStartItem && game_->GetInventory()->HasCompleteItem(kStartItem);
}

// The mermaid starts play: the hint is completed, the item used up and the mermaid patches hidden.
// The cover animation is queued after one second, the state becomes kPlaying, and the drop area
// removes itself so it takes no second item.
void CE_Pier_BoatMG::ApplyObj::OnStartItem()
{
    using namespace pierboat;
    game_->CompleteHint(kMermaidObjective);
    game_->GetInventory()->ConsumeHeldItem();
    for (const char* patch : kMermaidPatches)
        game_->HideObject(patch, 0.0f, 0.0f);
    game_->AddTimer(kCoverTimer, 1.0f);
    game_->SetGameState(kPlaying);
    Remove();
    PlaySfx(kOpenSound);
}

// ---- A piece on the board ----

CE_Pier_BoatMG::Cell::Cell(CE_Pier_BoatMG* game, int cellIndex)
    : AnimSprite(game), index(cellIndex), pattern(GetStartPattern(cellIndex)), game_(game)
{
    using namespace pierboat;
    // The piece's own sprite is set transparent: its image is never seen, and only its box takes
    // the mouse.
    SetId(StrFormat("CE-Pier-BoatMG_piece-%d", index));
    game->AddToRender(this, 0);
    const FPoint centre = GetCellPosition(index);
    Place(kPierBoatMovesCellLayer, centre.x, centre.y, kCellSize, kCellSize);
    SetImage(std::u16string(kLargePictures[kAnchor]), 0);
    SetAlpha(0);
    SetHoverPriority(true);
    SetMouseListener(this);
    // Each quarter is placed at its screen position from kCells, then attached to the piece at
    // that position converted to the piece's local coordinates.
    for (int quarter = 0; quarter < 4; ++quarter) {
        auto* sprite = new AnimSprite(game);
        sprite->SetId(StrFormat("CE-Pier-BoatMG_piece-%d-quarter-%d", index, quarter));
        game->AddToRender(sprite, 0);
        const FPoint at = GetCellQuarterPosition(index, quarter);
        sprite->Place(kCellQuarterLayers[quarter], at.x, at.y, kQuarterWidth, kQuarterHeight);
        const FPoint local = WorldToLocal(at.x, at.y);
        sprite->AttachTo(this, false, false, false, true, local.x, local.y);
        quarters[quarter] = sprite;
    }
}

void CE_Pier_BoatMG::Cell::SetPictures(const Pattern& values)
{
    using namespace pierboat;
    ShowQuarterPictures(quarters, values, kSmallPictures);
}

// Fades filled and unfilled pieces alike; FadePictures is the variant that leaves filled pieces
// alone.
void CE_Pier_BoatMG::Cell::FadeQuarters(int alpha, float seconds)
{
    for (int quarter = 0; quarter < 4; ++quarter)
        FadeQuarter(*quarters[quarter], pattern[quarter], alpha, seconds);
}

void CE_Pier_BoatMG::Cell::FadePictures(int alpha, float seconds)
{
    if (!filled)
        FadeQuarters(alpha, seconds);
}

// Moves each quarter value one place towards the front, so {S, P, N, N} becomes {P, N, N, S}, an
// upright domino in the left column. Four turns bring back the start.
void CE_Pier_BoatMG::Cell::Rotate()
{
    std::rotate(pattern.begin(), pattern.begin() + 1, pattern.end());
    UpdatePictures();
}

void CE_Pier_BoatMG::Cell::ResetPattern()
{
    // Restores the table's start pattern, which the board reset relies on.
    pattern = GetStartPattern(index);
    UpdatePictures();
}

void CE_Pier_BoatMG::Cell::OnMouseDown(BaseGameObj*, float pointerX, float pointerY, int button, int clickCount)
{
    // Only a single press of button 0 picks the piece up; double clicks and other buttons are
    // ignored.
    if (button != 0 || clickCount != 1)
        return;
    game_->PickUp(*this, pointerX, pointerY);
}

void CE_Pier_BoatMG::Cell::OnMouseUp(BaseGameObj*, float pointerX, float pointerY, int button, int clickCount)
{
    // A release within the press's own step finds the drag catcher not yet taking the mouse; the
    // piece passes it on. A catcher that took it has switched itself off.
    BigObj* catcher = game_->dragCatcher_;
    if (game_->selected_ == this && catcher->IsMouseEnabled())
        catcher->OnMouseUp(catcher, pointerX, pointerY, button, clickCount);
}

void CE_Pier_BoatMG::Cell::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void CE_Pier_BoatMG::Cell::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

// ---- The large copy ----

CE_Pier_BoatMG::VisualChip::VisualChip(CE_Pier_BoatMG* game) : AnimSprite(game)
{
    SetId("CE-Pier-BoatMG_copy");
    game->AddToRender(this, 0);
    // The copy is placed at kCopyHome with a piece's size. Its quarters are laid out from that
    // position with kCopyQuarterOffsets and attached there.
    Place(kCopyLayer, kCopyHome.x, kCopyHome.y, kCellSize, kCellSize);
    for (int quarter = 0; quarter < 4; ++quarter) {
        auto* sprite = new AnimSprite(game);
        sprite->SetId(StrFormat("CE-Pier-BoatMG_copy-quarter-%d", quarter));
        game->AddToRender(sprite, 0);
        const FPoint offset = GetQuarterOffset(quarter);
        sprite->Place(kCopyQuarterLayers[quarter], x + offset.x, y + offset.y, kCopyQuarterWidth, kCopyQuarterHeight);
        const FPoint local = WorldToLocal(x + offset.x, y + offset.y);
        sprite->AttachTo(this, false, false, false, true, local.x, local.y);
        quarters[quarter] = sprite;
    }
}

FPoint CE_Pier_BoatMG::VisualChip::GetQuarterOffset(int quarter)
{
    return kCopyQuarterOffsets[quarter];
}

void CE_Pier_BoatMG::VisualChip::SetPictures(const Pattern& values)
{
    using namespace pierboat;
    ShowQuarterPictures(quarters, values, kLargePictures);
}

// The copy's own sprite reaches the full alpha, while its empty quarters stay capped.
void CE_Pier_BoatMG::VisualChip::FadeAll(int alpha, float seconds)
{
    FadeTo(alpha, seconds, kPierBoatMovesLinear);
    for (int quarter = 0; quarter < 4; ++quarter)
        FadeQuarter(*quarters[quarter], pattern[quarter], alpha, seconds);
}

// ---- Picking up, dragging, releasing ----

void CE_Pier_BoatMG::PickUp(Cell& cell, float pointerX, float pointerY)
{
    // A filled piece is selected but not picked up: no catcher is switched on and no copy is set.
    selected_ = &cell;
    if (cell.filled)
        return;
    // The full-screen catcher now takes the drag and the release, and the press point is kept so a
    // click can be told from a drag.
    dragCatcher_->EnableMouse(true);
    dragCatcher_->pressX = pointerX;
    dragCatcher_->pressY = pointerY;
    copy_->CopyPattern(cell);
    copy_->UpdatePictures();
    copy_->FadeAll(0, 0.0f);
    // The copy is hidden: the drag's first move away shows it again.
    copyShown_ = false;
}

CE_Pier_BoatMG::BigObj::BigObj(CE_Pier_BoatMG* game) : AnimSprite(game), game_(game)
{
    SetId("CE-Pier-BoatMG_drag-catcher");
    game->AddToRender(this, 0);
    Place(kCatcherLayer, 640.0f, 384.0f, 1280.0f, 768.0f);
    SetMouseListener(this);
    EnableMouse(false);
}

// Both axes must be within kClickRange. For example, a press at (300, 200) and a release at (340,
// 240) is a click, but a release at (360, 200) is not, because 60 is not under 50.
bool CE_Pier_BoatMG::BigObj::NearPress(float pointerX, float pointerY) const
{
    return std::fabs(pointerX - pressX) < kClickRange && std::fabs(pointerY - pressY) < kClickRange;
}

void CE_Pier_BoatMG::BigObj::OnMouseDrag(BaseGameObj*, float pointerX, float pointerY)
{
    if (!game_->selected_)
        return;
    // Dragging back near the press undoes the drag look: the piece shows again and the copy fades
    // out, so a release there counts as a click.
    if (NearPress(pointerX, pointerY)) {
        game_->selected_->FadePictures(255, 0.0f);
        game_->copy_->FadeAll(0, kCopyFade);
        game_->copyShown_ = false;
        return;
    }
    game_->DragSelected(pointerX, pointerY);
}

void CE_Pier_BoatMG::DragSelected(float pointerX, float pointerY)
{
    // The quarter that will lie on the chip under the pointer is put under it.
    const Pattern& pattern = copy_->pattern;
    // The offsets are negatives of kCopyQuarterOffsets. With the top row empty, quarter 3 at (-19,
    // 80) lands on the pointer through (19, -80). With the left column empty, quarter 1 at (73,
    // 10) lands there through (-73, -10). Otherwise quarter 0 at (0, 0) does. That quarter marks
    // the chip where PlaceSelectedOn's test starts.
    const FPoint offset = Empty(pattern, 0, 1)   ? FPoint{19.0f, -80.0f}
                          : Empty(pattern, 0, 3) ? FPoint{-73.0f, -10.0f}
                                                 : FPoint{0.0f, 0.0f};
    copy_->SetPos(pointerX + offset.x, pointerY + offset.y);
    copy_->UpdatePictures();
    // The first move beyond the click range swaps the views once: the copy fades in and the
    // piece's quarters vanish.
    if (!copyShown_) {
        copyShown_ = true;
        copy_->FadeAll(255, kCopyFade);
        selected_->SetPictureAlpha(0);
    }
}

void CE_Pier_BoatMG::BigObj::OnMouseUp(BaseGameObj*, float pointerX, float pointerY, int, int)
{
    if (!game_->selected_)
        return;
    game_->ReleaseSelected(NearPress(pointerX, pointerY));
}

void CE_Pier_BoatMG::ReleaseSelected(bool click)
{
    using namespace pierboat;
    // A click turns the piece, and its copy is then hidden at once; after a drag the copy fades
    // out over kCopyFade.
    if (click) {
        selected_->Rotate();
        PlaySfx(kTurnSound);
    }
    // Input is locked now and unlocked after kReleaseHold through the GUI layer count.
    LockInput();
    SetGuiLayerCountLater(0, kReleaseHold);
    copy_->CopyPattern(*selected_);
    copy_->UpdatePictures();
    copy_->FadeAll(0, click ? 0.0f : kCopyFade);
    // Brings back the quarters of a piece that was not placed, since DragSelected had hidden them.
    UpdateCells();
    // Switching the catcher off is what Cell::OnMouseUp checks before passing a release on.
    dragCatcher_->EnableMouse(false);
    // The desk chip under the pointer takes the same release after this one and needs the piece.
    AddTimer(kDeselectTimer, kDeselectDelay);
    SaveBoard();
}

// ---- The desk ----

CE_Pier_BoatMG::VisualChipOnDesk::VisualChipOnDesk(CE_Pier_BoatMG* game, int chipRow, int chipColumn)
    : AnimSprite(game), row(chipRow), column(chipColumn), picture(GetDeskChipPicture(chipColumn, chipRow)),
      game_(game)
{
    SetHoverPriority(true);
    SetMouseListener(this);
}

// Any release over a chip tries the placement; with no selection, it does nothing.
void CE_Pier_BoatMG::VisualChipOnDesk::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    game_->PlaceSelectedOn(*this);
}

void CE_Pier_BoatMG::VisualChipOnDesk::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void CE_Pier_BoatMG::VisualChipOnDesk::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

bool CE_Pier_BoatMG::Accepts(const VisualChipOnDesk& x, const Pattern& q) const
{
    // x is the chip under quarter 0's place, r its right neighbour, d the chip below and to the
    // right, and b the chip below. This follows the quarters' clockwise order.
    const VisualChipOnDesk* r = FindDeskChip(x.row, x.column + 1);
    const VisualChipOnDesk* d = FindDeskChip(x.row + 1, x.column + 1);
    const VisualChipOnDesk* b = FindDeskChip(x.row + 1, x.column);
    // One empty quarter means an L over a 2x2 square. For example, piece 1 {A, S, N, S} on row 1,
    // column 1 needs a free A at (1,1), a free S at (1,2) and a free S at (2,1). Chip (2,2) lies
    // under the empty quarter, so its state does not matter.
    if (CountEmpty(q) == 1) {
        // The square X, R, D, B under quarters 0 to 3; a missing chip refuses it.
        if (x.row == kRows || x.column == kColumns || !r || !d || !b)
            return false;
        const std::array<const VisualChipOnDesk*, 4> square = {&x, r, d, b};
        for (int quarter = 0; quarter < 4; ++quarter)
            if (q[quarter] != kNone && (square[quarter]->used || q[quarter] != square[quarter]->picture))
                return false;
        return true;
    }
    if (IsUpright(q)) {
        // Upright: x and the chip below must both be free. The pictures must match either the left
        // column (q0 over q3) or the right column (q1 over q2).
        if (x.row == kRows || !b || x.used || b->used)
            return false;
        return (q[0] == x.picture && q[3] == b->picture) || (q[1] == x.picture && q[2] == b->picture);
    }
    if (IsLying(q)) {
        // Lying: x and its right neighbour must both be free, matching the bottom row (q3 then q2)
        // or the top row (q0 then q1). For example, {S, P, N, N} on row 1 at column 2 (S) with
        // column 3 (P) matches q0 and q1.
        if (x.column == kColumns || !r || x.used || r->used)
            return false;
        return (q[3] == x.picture && q[2] == r->picture) || (q[0] == x.picture && q[1] == r->picture);
    }
    // Any other shape, such as a diagonal pair, is refused.
    return false;
}

void CE_Pier_BoatMG::MarkDeskChipsUsed(VisualChipOnDesk& x, const Pattern& q, int cellIndex)
{
    // Each covered chip records the index of the piece on it as well as being marked used.
    const auto use = [cellIndex](VisualChipOnDesk* chip) {
        chip->used = true;
        chip->coveringCell = cellIndex;
    };
    VisualChipOnDesk* r = FindDeskChip(x.row, x.column + 1);
    VisualChipOnDesk* b = FindDeskChip(x.row + 1, x.column);
    // Called only after Accepts has passed, so the last branch treats any remaining pattern as a
    // lying domino.
    if (CountEmpty(q) == 1) {
        const std::array<VisualChipOnDesk*, 4> square = {&x, r, FindDeskChip(x.row + 1, x.column + 1), b};
        for (int quarter = 0; quarter < 4; ++quarter)
            if (q[quarter] != kNone)
                use(square[quarter]);
    } else if (IsUpright(q)) {
        use(&x);
        use(b);
    } else {
        use(&x);
        use(r);
    }
}

void CE_Pier_BoatMG::PlaceSelectedOn(VisualChipOnDesk& chip)
{
    using namespace pierboat;
    if (!selected_)
        return;
    // A refused drop leaves the board unchanged, but the views are still refreshed and the
    // selection cleared, so the piece shows on the board again.
    if (Accepts(chip, selected_->pattern)) {
        MarkDeskChipsUsed(chip, selected_->pattern, selected_->index);
        selected_->EnableMouse(false);
        selected_->filled = true;
        PlaySfx(kInsertSound);
    }
    UpdateDeskChips();
    UpdateCells();
    selected_ = nullptr;
    SaveBoard();
}

// ---- The reset button ----

CE_Pier_BoatMG::ResetButton::ResetButton(CE_Pier_BoatMG* game) : AnimSprite(game), game_(game)
{
    SetHoverPriority(true);
    SetMouseListener(this);
}

// Pressing hides and disables the button and hides its text; ResetBoard queues the timer that
// brings both back.
void CE_Pier_BoatMG::ResetButton::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    using namespace pierboat;
    SetAlpha(0);
    EnableMouse(false);
    game_->HideObject(kResetText, 0.0f, 0.0f);
    game_->ResetBoard();
}

void CE_Pier_BoatMG::ResetButton::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void CE_Pier_BoatMG::ResetButton::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

} // namespace Zuvo
