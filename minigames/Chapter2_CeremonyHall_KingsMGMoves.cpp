// The kings game in the player's hands: the bust that starts it, statues and pedestals clicked and
// swapped, and the reset button that deals the mixed-up board again.

#include "minigames/Chapter2_CeremonyHall_KingsMG.h"

#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/Chapter2_CeremonyHall_KingsMGKeys.h"
#include "minigames/common/MiniGameBlocks.h"
#include "objects/MouseButtons.h"

namespace Zuvo {

namespace {

// These are the rest layers of the two rows. Piece keeps the layer it was built with as restLayer
// and returns to it when a move ends, so the moving layers below last only for a swap.
constexpr int kKingLayer = 25;
constexpr int kTypeKingLayer = 27;
// The two ends of a swap travel on different layers. In a type-king swap, the king and type king
// of one slot share the same moving layer.
constexpr int kFirstMovingLayer = 18;
constexpr int kSecondMovingLayer = 19;
constexpr float kKingWidth = 202.0f;
constexpr float kKingHeight = 212.0f;
constexpr float kTypeKingWidth = 148.0f;
constexpr float kTypeKingHeight = 80.0f;
// Scene units per 1/100 s.
constexpr float kSwapSpeed = 5.0f;
// This value is both the fade length and the delay of kResetTimer, so the timer fires just as the
// pieces have faded out.
constexpr float kResetFadeOut = 0.2f;

// The selection counters outlive the scene: a selection left pending on leaving still counts on
// the next visit.
int selectedKings = 0;
int selectedTypeKings = 0;

// Two pieces of a row trade places along the straight line between them.
void MovePair(BaseGameObj* first, BaseGameObj* second)
{
    // Both targets come from positions read before either move starts, so each piece heads to
    // where the other stood.
    const float firstX = first->x;
    const float firstY = first->y;
    first->MoveWithSpeed(kSwapSpeed, true, second->x, second->y);
    second->MoveWithSpeed(kSwapSpeed, true, firstX, firstY);
}

} // namespace

// Reads the file-level counter, which every instance of the game shares.
int Chapter2_CeremonyHall_KingsMG::SelectedKingCount()
{
    return selectedKings;
}

int Chapter2_CeremonyHall_KingsMG::SelectedTypeKingCount()
{
    return selectedTypeKings;
}

// ---- The start item ----

Chapter2_CeremonyHall_KingsMG::ApplyObj::ApplyObj(Chapter2_CeremonyHall_KingsMG* game)
    : StartItemDropArea(game, kingsgame::kStartItem, kingsgame::kEmptyHandRemark), game_(game)
{
}

// Giving the start item shows the reset button, lifts the inactive overlay, completes the bust
// objective, takes the item from the hand and saves the layout before the state turns to playing.
// The drop area then removes itself as the last step.
void Chapter2_CeremonyHall_KingsMG::ApplyObj::OnStartItem()
{
    using namespace kingsgame;
    game_->ShowResetButton(true);
    game_->HideObject(kInactiveOverlay, 0.0f, 0.0f);
    game_->CompleteHint(kBustObjective);
    game_->GetInventory()->ConsumeHeldItem();
    game_->SaveLayout();
    game_->SetGameState(kPlaying);
    PlaySfx(kMoveSound);
    Remove();
}

void Chapter2_CeremonyHall_KingsMG::ApplyObj::OnEmptyHand()
{
    using namespace kingsgame;
    ShowRemark(kEmptyHandRemark, 0.0f);
}

// Only the other bust is answered; any other item stays in the hand unremarked.
void Chapter2_CeremonyHall_KingsMG::ApplyObj::OnOtherItem(const std::u16string& held)
{
    using namespace kingsgame;
    if (held == kWrongBust)
        ShowRemark(kWrongBustRemark, 0.0f);
}

// ---- The pieces ----

Chapter2_CeremonyHall_KingsMG::Piece::Piece(Chapter2_CeremonyHall_KingsMG* game, const std::u16string& image,
                                            int pieceId, float x, float y, float width, float height, int layer)
    : AnimSprite(game), id(pieceId), restLayer(layer), game_(game)
{
    game->AddToRender(this, 0);
    SetPos(x, y);
    SetSize(width, height);
    SetImage(image, 0);
    SetMouseListener(this);
    SetLayer(layer);
    SetHoverPriority(true);
    // Each piece starts at alpha 0, so building a row shows nothing by itself.
    SetAlpha(0);
}

// The pieces of a swap cover the same distance at the same speed, so they arrive together; each of
// them frees the input, saves and tests the board.
void Chapter2_CeremonyHall_KingsMG::Piece::OnMoveFinished()
{
    // Undoes the moving layer that was set when the swap began.
    SetLayer(restLayer);
    // Frees the input that the click handler held with SetGuiLayerCount(1).
    game_->SetGuiLayerCount(0);
    game_->SaveLayout();
    game_->CheckSolved();
}

// For example, pieceId 0 gives the picture part-11_z, where the second digit 1 marks a king, and
// the id king-0.
Chapter2_CeremonyHall_KingsMG::King::King(Chapter2_CeremonyHall_KingsMG* game, int pieceId, float x, float y)
    : Piece(game, StrFormatW(kingsgame::kPieceImage, pieceId + 1, 1), pieceId, x, y, kKingWidth, kKingHeight, kKingLayer)
{
    using namespace kingsgame;
    SetId(StrFormat(kKingId, pieceId));
}

void Chapter2_CeremonyHall_KingsMG::King::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    // Presses that IsSingleLeftPress rejects leave the selection untouched.
    if (IsSingleLeftPress(button, clickCount))
        game_->OnKingClicked(this);
}

// For example, pieceId 2 gives part-32_z, where the second digit 2 marks a type king, and the id
// pedestal-2.
Chapter2_CeremonyHall_KingsMG::TypeKing::TypeKing(Chapter2_CeremonyHall_KingsMG* game, int pieceId, float x, float y)
    : Piece(game, StrFormatW(kingsgame::kPieceImage, pieceId + 1, 2), pieceId, x, y, kTypeKingWidth, kTypeKingHeight,
            kTypeKingLayer)
{
    using namespace kingsgame;
    SetId(StrFormat(kTypeKingId, pieceId));
}

void Chapter2_CeremonyHall_KingsMG::TypeKing::OnMouseDown(BaseGameObj*, float, float, int button, int clickCount)
{
    if (IsSingleLeftPress(button, clickCount))
        game_->OnTypeKingClicked(this);
}

// Clears only the flags and glows; the caller resets the matching counter itself.
void Chapter2_CeremonyHall_KingsMG::ClearSelection(const std::vector<Piece*>& row)
{
    for (Piece* piece : row) {
        piece->selected = false;
        piece->SetGlow(false);
    }
}

// The first selected piece from the left and the last from the right; a pair only when they differ.
bool Chapter2_CeremonyHall_KingsMG::FindSelectedPair(const std::vector<Piece*>& row, int& first, int& last)
{
    // With slots 1 and 4 selected, first is 1, last is 4 and the result is true. With one slot
    // selected, first equals last and the result is false; with none, both stay -1 and the result
    // is false.
    first = -1;
    last = -1;
    for (int slot = 0; slot < static_cast<int>(row.size()); ++slot)
        if (row[slot]->selected) {
            if (first < 0)
                first = slot;
            last = slot;
        }
    return first >= 0 && last > first;
}

// A click on a king drops any type-king selection, so the two rows are never selected at once. The
// second click ends the selection whether or not it swaps: clicking the same king twice counts 2
// but marks only one slot, so FindSelectedPair fails and the selection is simply cleared.
void Chapter2_CeremonyHall_KingsMG::OnKingClicked(King* king)
{
    using namespace kingsgame;
    ClearSelection(TypeKingRow());
    selectedTypeKings = 0;
    PlaySfx(kTakeSound);
    king->selected = true;
    king->SetGlow(true);
    if (++selectedKings < 2)
        return;
    int first = 0;
    int last = 0;
    if (FindSelectedPair(KingRow(), first, last)) {
        // Input stays held until a moving piece's OnMoveFinished sets the count back to 0.
        SetGuiLayerCount(1);
        kings[first]->SetLayer(kFirstMovingLayer);
        kings[last]->SetLayer(kSecondMovingLayer);
        PlaySfx(kMoveSound);
        SwapKings(first, last);
    }
    ClearSelection(KingRow());
    selectedKings = 0;
}

// Works like OnKingClicked, but a type-king swap also moves the kings of the same two slots, so
// each king stays on its type king.
void Chapter2_CeremonyHall_KingsMG::OnTypeKingClicked(TypeKing* typeKing)
{
    using namespace kingsgame;
    ClearSelection(KingRow());
    selectedKings = 0;
    PlaySfx(kTakeSound);
    typeKing->selected = true;
    typeKing->SetGlow(true);
    if (++selectedTypeKings < 2)
        return;
    int first = 0;
    int last = 0;
    if (FindSelectedPair(TypeKingRow(), first, last)) {
        SetGuiLayerCount(1);
        kings[first]->SetLayer(kFirstMovingLayer);
        kings[last]->SetLayer(kSecondMovingLayer);
        typeKings[first]->SetLayer(kFirstMovingLayer);
        typeKings[last]->SetLayer(kSecondMovingLayer);
        PlaySfx(kMoveSound);
        SwapKings(first, last);
        SwapTypeKings(first, last);
    }
    ClearSelection(TypeKingRow());
    selectedTypeKings = 0;
}

// The array entries swap at once, before the pieces arrive, so slot i already names the piece
// heading to position i.
void Chapter2_CeremonyHall_KingsMG::SwapKings(int first, int second)
{
    MovePair(kings[first], kings[second]);
    std::swap(kings[first], kings[second]);
}

void Chapter2_CeremonyHall_KingsMG::SwapTypeKings(int first, int second)
{
    MovePair(typeKings[first], typeKings[second]);
    std::swap(typeKings[first], typeKings[second]);
}

// ---- The reset button ----

Chapter2_CeremonyHall_KingsMG::ResetButton::ResetButton(Chapter2_CeremonyHall_KingsMG* game,
                                                         const ObjectDescription& description)
    : AnimSprite(game), game_(game)
{
    ApplySpriteDesc(this, description);
    SetMouseListener(this);
    EnableMouse(true);
    SetHoverPriority(true);
}

void Chapter2_CeremonyHall_KingsMG::ResetButton::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    using namespace kingsgame;
    // The mouse is switched off at the first press, so presses during the fade are ignored; any
    // button and click count start a reset. The pieces fade out, and kResetTimer fires when the
    // fade ends.
    EnableMouse(false);
    game_->FadePieces(0, kResetFadeOut);
    game_->AddTimer(kResetTimer, kResetFadeOut);
    PlaySfx(kResetSound);
}

void Chapter2_CeremonyHall_KingsMG::ResetButton::OnMouseEnter(BaseGameObj*)
{
    SetGlow(true);
}

void Chapter2_CeremonyHall_KingsMG::ResetButton::OnMouseLeave(BaseGameObj*)
{
    SetGlow(false);
}

} // namespace Zuvo
