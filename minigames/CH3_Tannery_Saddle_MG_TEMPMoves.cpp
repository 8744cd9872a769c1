// The patches in the player's hands: the seat given, a patch picked up, dragged until it snaps into
// its place and dropped, home again when it missed; the reset button.

#include "minigames/CH3_Tannery_Saddle_MG_TEMP.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "minigames/CH3_TannerySaddleKeys.h"

#include <cmath>

namespace Zuvo {

namespace {

constexpr float kTannerySaddleMovesAtOnce = 0.0f;
constexpr int kTannerySaddleMovesLinear = 0;
constexpr float kSeatFade = 0.5f;
constexpr float kSnapFade = 0.1f;
constexpr int kHeldLayer = 1;
constexpr int kDroppedLayer = 2;
constexpr float kHomeSpeed = 6.5f;
// A patch snaps in once its centre is within a sixth of its place's size from the place's centre.
constexpr float kSnapReach = 1.0f / 6.0f;

} // namespace

// ---- The seat ----

CH3_Tannery_Saddle_MG_TEMP::ApplyObj::ApplyObj(CH3_Tannery_Saddle_MG_TEMP* game)
    : StartItemDropArea(game, saddle::kLeatherSeat, saddle::kMissingItemRemark), game_(game)
{
}

void CH3_Tannery_Saddle_MG_TEMP::ApplyObj::OnStartItem()
{
    using namespace saddle;
    game_->SetLooseLooksAlpha(255, kSeatFade);
    if (game_->basis_)
        game_->basis_->FadeTo(255, kSeatFade, kTannerySaddleMovesLinear);
    StartGame(kSeatSound, kSeatObjective);
}

// ---- A patch ----

CH3_Tannery_Saddle_MG_TEMP::Zaplatka::Zaplatka(CH3_Tannery_Saddle_MG_TEMP* game, bool draggable)
    : AnimSprite(game), game_(game)
{
    if (draggable)
        SetMouseListener(this);
}

void CH3_Tannery_Saddle_MG_TEMP::Zaplatka::OnMouseDown(BaseGameObj*, float, float, int button, int)
{
    if (button == 0)
        game_->PickUp(key);
}

void CH3_Tannery_Saddle_MG_TEMP::PickUp(int patchKey)
{
    currentPatch_ = patchKey;
    patchHeld_ = true;
    patchInPlace_ = false;
    loose_[patchKey]->SetGlow(true);
    HoldInput();
}

// ---- The drag and the drop ----

CH3_Tannery_Saddle_MG_TEMP::Background::Background(CH3_Tannery_Saddle_MG_TEMP* game) : BaseGameObj(game), game_(game)
{
    // Wider and taller than any screen: a release anywhere must end the drag, or the input would
    // stay held for good.
    constexpr float kCoverWidth = 2560.0f;
    constexpr float kCoverHeight = 1536.0f;
    constexpr int kCoverGui = 1;
    game->AddToRender(this, kCoverGui);
    SetPos(640.0f, 384.0f);
    SetSize(kCoverWidth, kCoverHeight);
    SetMouseListener(this);
}

void CH3_Tannery_Saddle_MG_TEMP::Background::OnMouseDrag(BaseGameObj*, float x, float y)
{
    game_->DragTo(x, y);
}

void CH3_Tannery_Saddle_MG_TEMP::Background::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    game_->Drop();
}

bool CH3_Tannery_Saddle_MG_TEMP::IsOverPlace(const Zaplatka& patch) const
{
    const Zaplatka* place = placed_[patch.key];
    if (!place)
        return false;
    return std::fabs(patch.x - place->x) <= place->width * kSnapReach &&
           std::fabs(patch.y - place->y) <= place->height * kSnapReach;
}

void CH3_Tannery_Saddle_MG_TEMP::DragTo(float x, float y)
{
    if (!patchHeld_)
        return;
    Zaplatka* patch = loose_[currentPatch_];
    patch->SetGlow(true);
    patch->SetLayer(kHeldLayer);
    patch->SetPos(x, y);
    // Once in its place the patch counts as placed wherever the pointer goes afterwards.
    if (!patchInPlace_ && IsOverPlace(*patch))
        SnapIn();
}

void CH3_Tannery_Saddle_MG_TEMP::SnapIn()
{
    patchInPlace_ = true;
    SaveCurrentPatch();
    loose_[currentPatch_]->FadeTo(0, kSnapFade, kTannerySaddleMovesLinear);
    placed_[currentPatch_]->FadeTo(255, kSnapFade, kTannerySaddleMovesLinear);
}

void CH3_Tannery_Saddle_MG_TEMP::Drop()
{
    if (!patchHeld_)
        return;
    patchHeld_ = false;
    Zaplatka* patch = loose_[currentPatch_];
    patch->SetGlow(false);
    patch->SetLayer(kDroppedLayer);
    if (!patchInPlace_)
        patch->MoveWithSpeed(kHomeSpeed, true, kHomes[currentPatch_].x, kHomes[currentPatch_].y);
    ReleaseInput();
    if (patchInPlace_)
        CountPlacedPatch();
}

void CH3_Tannery_Saddle_MG_TEMP::CountPlacedPatch()
{
    using namespace saddle;
    patchInPlace_ = false;
    loose_[currentPatch_]->EnableMouse(false);
    ++placedCount_;
    PlaySfx(kPlacedSound);
    SetSceneInt(kPlacedCountKey, placedCount_);
    if (placedCount_ == kPatchCount)
        FinishGame();
}

// ---- The reset button ----

CH3_Tannery_Saddle_MG_TEMP::Button::Button(CH3_Tannery_Saddle_MG_TEMP* game) : AnimSprite(game), game_(game)
{
    SetMouseListener(this);
}

void CH3_Tannery_Saddle_MG_TEMP::Button::ShowPushed(bool pushed) const
{
    using namespace saddle;
    const int up = pushed ? 0 : 255;
    for (const char* id : {kResetLabelId, kResetButtonId})
        if (BaseGameObj* look = game_->FindObject(id))
            look->FadeTo(up, kTannerySaddleMovesAtOnce, kTannerySaddleMovesLinear);
    if (BaseGameObj* pushedLabel = game_->FindObject(kResetPushedLabelId))
        pushedLabel->FadeTo(255 - up, kTannerySaddleMovesAtOnce, kTannerySaddleMovesLinear);
}

void CH3_Tannery_Saddle_MG_TEMP::Button::OnMouseDown(BaseGameObj*, float, float, int, int)
{
    if (game_->placedCount_ > 0)
        ShowPushed(true);
}

void CH3_Tannery_Saddle_MG_TEMP::Button::OnMouseUp(BaseGameObj*, float, float, int, int)
{
    if (game_->placedCount_ <= 0)
        return;
    ShowPushed(false);
    game_->ResetPatches();
}

void CH3_Tannery_Saddle_MG_TEMP::Button::OnMouseEnter(BaseGameObj*)
{
    if (game_->placedCount_ > 0)
        game_->SetResetLight(true);
}

void CH3_Tannery_Saddle_MG_TEMP::Button::OnMouseLeave(BaseGameObj*)
{
    // Off whatever the count: a light lit before a reset must go out with the pointer.
    game_->SetResetLight(false);
}

} // namespace Zuvo
