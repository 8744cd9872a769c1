// The page's pieces in the player's hands: the missing piece given, a piece dragged and dropped on
// its place or sent home, the pieces that become free once those beneath them are in, the pieces
// written to the profile and the assembled page found.

#include "minigames/CH2_LibraryBook_MG.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "hud/inventory/InventoryPanel.h"
#include "minigames/CH2_LibraryBook_MGKeys.h"
#include "scene/ObjectDescription.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

namespace {

constexpr int kLibraryBookPiecesLinear = 0;
constexpr float kSnapTime = 0.25f;
// Both outcomes of Drop wait this long before their timer: 0.25 s after a snap finishes, and just
// as the 0.5 s flight home ends.
constexpr float kLibraryBookPiecesSettleDelay = 0.5f;
constexpr float kHomeFlight = 0.5f;
constexpr float kLibraryBookPiecesBoardFade = 0.5f;
constexpr float kInputHold = 0.5f;
// The same hot spot is used for the work cursor and the arrow.
constexpr float kLibraryBookPiecesCursorHotSpotX = 28.0f;
constexpr float kLibraryBookPiecesCursorHotSpotY = 29.0f;
// All eight piece numbers; the first one missing or not placed stops CheckSolved.
constexpr int kPiecesSolvedOrder[] = {11, 12, 13, 22, 23, 32, 33, 41};

void FadeJoint(HoGameScene& scene, const char* id, bool shown, float seconds)
{
    // A missing joint picture is skipped.
    if (BaseGameObj* joint = scene.FindObject(id))
        joint->FadeTo(shown ? 255 : 0, seconds, kLibraryBookPiecesLinear);
}

} // namespace

// ---- The missing piece ----

CH2_LibraryBook_MG::ApplyObj::ApplyObj(CH2_LibraryBook_MG* game)
    : StartItemDropArea(game, librarybook::kStartItem, librarybook::kMissingItemRemark), game_(game)
{
}

// Consumes the item, releases input after kInputHold, uncovers the board and switches to playing,
// then removes the drop area.
void CH2_LibraryBook_MG::ApplyObj::OnStartItem()
{
    using namespace librarybook;
    game_->GetInventory()->ConsumeHeldItem();
    game_->CompleteHint(kPieceGivenObjective);
    game_->SetGuiLayerCount(1);
    game_->SetGuiLayerCountLater(0, kInputHold);
    game_->HideObject(kInactiveCover, kLibraryBookPiecesBoardFade, 0.0f);
    game_->ShowObject(kResetText, kLibraryBookPiecesBoardFade, 0.0f);
    game_->SetGameState(kPlaying);
    PlaySfx(kPaperSound);
    Remove();
}

// ---- A piece ----

CH2_LibraryBook_MG::Pazzle::Pazzle(CH2_LibraryBook_MG* game, const std::string& id,
                                   const ObjectDescription& description)
    : AnimSprite(game), game_(game)
{
    SetLayer(description.layer);
    SetImage(WidenString(description.image), 0);
    SetPos(description.x, description.y);
    SetSize(description.width, description.height);
    SetMouseListener(this);
    number = 0; // an id without its two digits names no piece of the page
    // Takes the last two characters of the id, so an id ending in 23 gives piece 23; an id shorter
    // than two characters is read whole.
    StringToInt(std::string_view(id).substr(id.size() - std::min<size_t>(id.size(), 2)), number);

    // A second sprite, hidden until a drag, carries the motion, so the piece's own sprite keeps
    // its home position for the flight back.
    dragCopy = new AnimSprite(game);
    dragCopy->SetId(id + "_copy");
    game->AddToRender(dragCopy, 0);
    dragCopy->SetSize(description.width, description.height);
    dragCopy->SetPos(description.x, description.y);
    dragCopy->SetImage(WidenString(description.image), 0);
    dragCopy->SetAlpha(0);
}

void CH2_LibraryBook_MG::Pazzle::SetState(int newState, float seconds)
{
    // After the fade exactly one of the piece and its place shows: a placed piece fades out and
    // its place in, any other state the reverse, and the drag copy always fades out.
    state = newState;
    const bool placed = state == kPlaced;
    if (place)
        place->FadeTo(placed ? 255 : 0, seconds, kLibraryBookPiecesLinear);
    dragCopy->FadeTo(0, seconds, kLibraryBookPiecesLinear);
    FadeTo(placed ? 0 : 255, seconds, kLibraryBookPiecesLinear);
}

void CH2_LibraryBook_MG::Pazzle::SetPlace(AnimSprite* sprite)
{
    place = sprite;
    if (place)
        place->SetAlpha(0);
}

void CH2_LibraryBook_MG::Pazzle::UpdateAvailability()
{
    // Passes when every prerequisite is placed, and for a piece with none; a piece only moves from
    // locked to free here, never back.
    const bool ready = std::all_of(
        prerequisites.begin(), prerequisites.end(), [](const Pazzle* below) { return below->state == kPlaced; });
    if (ready && state == kLocked)
        SetState(kFree, 0.0f);
}

void CH2_LibraryBook_MG::Pazzle::OnMouseDown(BaseGameObj*, float pointerX, float pointerY, int, int)
{
    // Locked pieces can still be picked up; Drop always sends them home, because it checks for
    // free.
    if (state == kPlaced)
        return;
    SetAlpha(0);
    dragCopy->SetAlpha(255);
    dragCopy->SetPos(x, y);
    dragCopy->SetSize(width, height);
    // The offset keeps the grab point under the pointer: a piece centred at (400, 300) grabbed at
    // (410, 290) gives (-10, 10), so a drag to (500, 500) puts the copy at (490, 510).
    game_->GetDragger()->StartDrag(this, x - pointerX, y - pointerY);
}

void CH2_LibraryBook_MG::Pazzle::OnMouseEnter(BaseGameObj*)
{
    if (state == kPlaced)
        return;
    game_->ChangeCursor(u"ANIM_CURSOR_WORK", kLibraryBookPiecesCursorHotSpotX, kLibraryBookPiecesCursorHotSpotY);
    SetGlow(true);
}

void CH2_LibraryBook_MG::Pazzle::OnMouseLeave(BaseGameObj*)
{
    if (state == kPlaced)
        return;
    game_->ChangeCursor(u"ANIM_CURSOR_ARROW", kLibraryBookPiecesCursorHotSpotX, kLibraryBookPiecesCursorHotSpotY);
    SetGlow(false);
}

// The copy's centre within the place's rectangle, its edges included.
bool CH2_LibraryBook_MG::Pazzle::DropsOnPlace() const
{
    // With a place at (600, 200) sized 80 by 60, any copy centred from x 560 to 640 and from y 170
    // to 230 counts.
    return place && std::fabs(dragCopy->x - place->x) <= place->width / 2.0f &&
           std::fabs(dragCopy->y - place->y) <= place->height / 2.0f;
}

void CH2_LibraryBook_MG::Pazzle::Drop()
{
    using namespace librarybook;
    // Only a free piece dropped on its own place stays; a locked piece or a miss flies back.
    if (state == kFree && DropsOnPlace()) {
        PlaySfx(kPaperSound);
        Snap();
        return;
    }
    dragCopy->MoveTo(kLibraryBookPiecesLinear, kHomeFlight, x, y);
    // The home timer releases the input held since StartDrag once the copy is back.
    SetTimer(kLibraryBookPiecesSettleDelay, kHomeTimer);
}

void CH2_LibraryBook_MG::Pazzle::Snap()
{
    // Reached only after DropsOnPlace, which requires a place, so place is set here.
    dragCopy->MoveTo(kLibraryBookPiecesLinear, kSnapTime, place->x, place->y);
    dragCopy->ResizeTo(kSnapTime, kLibraryBookPiecesLinear, place->width, place->height);
    SetTimer(kLibraryBookPiecesSettleDelay, kPlacedTimer);
}

void CH2_LibraryBook_MG::Pazzle::OnTimer(int timerId)
{
    if (timerId == kHomeTimer) {
        game_->SetGuiLayerCount(0);
        SetAlpha(255);
        dragCopy->SetAlpha(0);
    } else if (timerId == kPlacedTimer) {
        dragCopy->SetAlpha(0);
        SetState(kPlaced, 0.0f);
        game_->SetGuiLayerCount(0);
        game_->UpdateBoard(kLibraryBookPiecesBoardFade);
        game_->SaveState();
        game_->CheckSolved();
    }
}

// ---- The drag ----

CH2_LibraryBook_MG::Dragger::Dragger(CH2_LibraryBook_MG* game) : BaseGameObj(game), game_(game)
{
    // A full-screen cover, 1280 by 768 centred at (640, 384), since positions are centres; it
    // takes the mouse only between StartDrag and StopDrag.
    game->AddToRender(this, 1);
    SetSize(1280.0f, 768.0f);
    SetPos(640.0f, 384.0f);
    SetMouseListener(this);
    EnableMouse(false);
}

void CH2_LibraryBook_MG::Dragger::StartDrag(Pazzle* piece, float offsetX, float offsetY)
{
    // Input stays held after StopDrag; the piece's home or placed timer releases it.
    game_->SetGuiLayerCount(1);
    piece_ = piece;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    EnableMouse(true);
}

void CH2_LibraryBook_MG::Dragger::StopDrag()
{
    piece_ = nullptr;
    EnableMouse(false);
}

void CH2_LibraryBook_MG::Dragger::OnMouseDrag(BaseGameObj*, float pointerX, float pointerY)
{
    if (piece_)
        piece_->MoveCopyTo(pointerX + offsetX_, pointerY + offsetY_);
}

void CH2_LibraryBook_MG::Dragger::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    // A mouse-up with no drag does nothing; Drop runs before StopDrag clears the piece.
    if (!piece_)
        return;
    piece_->Drop();
    StopDrag();
}

// ---- The board ----

CH2_LibraryBook_MG::Pazzle* CH2_LibraryBook_MG::FindPiece(int pieceNumber) const
{
    const auto found = std::find_if(
        pieces_.begin(), pieces_.end(), [pieceNumber](const Pazzle* piece) { return piece->number == pieceNumber; });
    return found == pieces_.end() ? nullptr : *found;
}

bool CH2_LibraryBook_MG::PlacedBoth(int first, int second) const
{
    const Pazzle* a = FindPiece(first);
    const Pazzle* b = FindPiece(second);
    // False if either piece is missing.
    return a && b && a->state == kPlaced && b->state == kPlaced;
}

void CH2_LibraryBook_MG::UpdateBoard(float seconds)
{
    using namespace librarybook;
    // Availability first, then the joints; with seconds at 0 every change is instant.
    for (Pazzle* piece : pieces_)
        piece->UpdateAvailability();
    FadeJoint(*this, kLowerJoint, PlacedBoth(23, 13), seconds);
    FadeJoint(*this, kUpperJoint, PlacedBoth(12, 33), seconds);
}

void CH2_LibraryBook_MG::CheckSolved()
{
    using namespace librarybook;
    for (int pieceNumber : kPiecesSolvedOrder) {
        const Pazzle* piece = FindPiece(pieceNumber);
        if (!piece || piece->state != kPlaced)
            return;
    }
    // Reached only when every listed piece is placed: holds input briefly, hides the final patch,
    // fades out the pieces' own sprites and arms the tear click.
    SetGuiLayerCount(1);
    SetGuiLayerCountLater(0, kInputHold);
    HideObject(kFinalPatch, kLibraryBookPiecesBoardFade, 0.0f);
    for (Pazzle* piece : pieces_)
        piece->FadeTo(0, kLibraryBookPiecesBoardFade, kLibraryBookPiecesLinear);
    EnableCatcher(kTearCatcher);
    DisableCatcher(kTakeCatcher);
    SetGameState(kFinishedOpen);
    CompleteHint(kAssembledObjective);
}

void CH2_LibraryBook_MG::SaveState() const
{
    using namespace librarybook;
    // One scene int per piece under its numbered key; two pieces with the same number share a key,
    // and the later one in pieces_ wins.
    for (const Pazzle* piece : pieces_)
        SetSceneInt(StrFormatW(kPieceStateFormat, piece->number), piece->state);
}

void CH2_LibraryBook_MG::LoadState()
{
    using namespace librarybook;
    for (Pazzle* piece : pieces_) {
        // A piece never saved reads as locked.
        const int stored = GetSceneInt(StrFormatW(kPieceStateFormat, piece->number), kLocked);
        // A value no piece can have reads as locked: the board finds the free pieces again.
        piece->SetState(stored >= kLocked && stored <= kPlaced ? stored : kLocked, 0.0f);
    }
}

} // namespace Zuvo
