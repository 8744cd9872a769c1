// The misclick penalty of a hidden-object scene: the catcher of presses on empty picture, the count
// in the scene's tick, and the cursors that hold (custom cursors) or shake (system cursor) the
// pointer for three seconds while the scene takes no input.

#include "app/KInput.h"
#include "app/Random.h"
#include "app/TolvarenApp.h"
#include "hiddenobject/HidenSceneBase.h"
#include "hud/HardMode.h"

#include <algorithm>

namespace Zuvo {
namespace {

// The catcher spans the whole picture: centred at 640, 384 and 1280 by 768 in size, it reaches
// from 0 to 1280 across and from 0 to 768 down.
constexpr FPoint kCatcherCentre{640.0f, 384.0f};
constexpr FPoint kCatcherSize{1280.0f, 768.0f};
// The deepest drawing layer: a press on an object with hover priority (a findable object, a tool)
// takes the press from the objects beneath it, this catcher included, so finds are no misclicks.
constexpr int kCatcherLayer = ZuvoScene::kLayerCount - 1;

// The held cursor sprite sits this far right of and below the pointer, and its Update subtracts
// the same offset, so the pointer stays pinned to the sprite.
constexpr FPoint kCursorOffset{28.0f, 79.0f};
constexpr FPoint kCursorSize{256.0f, 256.0f};
constexpr FPoint kHotSpot{28.0f, 29.0f};
constexpr char16_t kNoCursor[] = u"IMAGE_CURSOR_NONE";
constexpr char16_t kArrowCursor[] = u"ANIM_CURSOR_ARROW";
constexpr char16_t kLockOnAnimation[] = u"ANIM_CURSOR_DISABLE_HIDEN_ON";
constexpr char16_t kLockOffAnimation[] = u"ANIM_CURSOR_DISABLE_HIDEN_OFF";
constexpr int kReleaseTimer = 0;
constexpr float kPlainReleaseSeconds = 0.1f;

// The shaking pointer's legs: up to 75 units each way, inside the 1024 x 768 area.
constexpr float kShakeReach = 75.0f;
constexpr float kShakeMaxX = 1024.0f;
constexpr float kShakeMaxY = 768.0f;
constexpr float kShakeSpeed = 3.0f;
constexpr double kRandomScale = 2147483647.0;

bool CustomCursorsOn()
{
    auto* game = dynamic_cast<TolvarenApp*>(gApp);
    return game && game->GetCustomCursors();
}

void MovePointerTo(ZuvoScene* scene, float sceneX, float sceneY)
{
    const FPoint screen = scene->SceneToScreen(sceneX, sceneY, false);
    KInput::setMousePosition(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// Maps RandomInt onto -75 to 75: a result of 0 gives -75, kRandomScale gives 75 and half of it
// gives 0.
float ShakeStep()
{
    return static_cast<float>(RandomInt() / kRandomScale * 2.0 * kShakeReach - kShakeReach);
}

} // namespace

// ---- Counting ----

HidenSceneBase::MissClickReCover::MissClickReCover(HidenSceneBase* scene) : BaseGameObj(scene), owner_(scene)
{
    scene->AddToRender(this, 0);
    Place(kCatcherLayer, kCatcherCentre.x, kCatcherCentre.y, kCatcherSize.x, kCatcherSize.y);
    SetMouseListener(this);
}

// Only the left button (0) counts, and the press is only flagged, so several presses before the
// next tick count as one misclick.
void HidenSceneBase::MissClickReCover::OnMouseDown(BaseGameObj*, float, float, int button, int)
{
    if (button == 0)
        owner_->misclickPending_ = true;
}

void HidenSceneBase::OnTick(double gameClock)
{
    HoGameScene::OnTick(gameClock);
    // Nothing is counted while a penalty runs, that is while penalty_ is 1.
    if (!misclickPending_ || penalty_ == 1)
        return;
    ++misclickCount_;
    // Example: the eighth counted misclick brings the count to 8 and starts a penalty, but only
    // when GetHardMode returns nonzero; otherwise the count keeps rising.
    if (misclickCount_ >= kMisclicksForPenalty && GetHardMode() != 0)
        StartPenalty();
    misclickPending_ = false;
}

void HidenSceneBase::StartPenalty()
{
    // The held cursor is created even without custom cursors, just hidden, because it carries the
    // penalty state and its release; the shaking pointer is added beside it.
    brokenCursor_ = new BrockenCursor(this);
    if (!CustomCursorsOn()) {
        brokenCursor_->SetVisible(false);
        new BrockenCursorNotCustomMove(this);
    }
    AddTimer(kPenaltyTimer, kPenaltySeconds);
}

void HidenSceneBase::OnTimer(int timerId)
{
    // Only the penalty timer is handled here, and the count restarts from zero as it fires, while
    // the cursor's own release may still be playing.
    if (timerId != kPenaltyTimer)
        return;
    if (brokenCursor_)
        brokenCursor_->Release();
    misclickCount_ = 0;
}

// ---- The held cursor ----

HidenSceneBase::BrockenCursor::BrockenCursor(HidenSceneBase* scene) : AnimSprite(scene), owner_(scene)
{
    const FPoint pointer = scene->GetLastMousePos();
    scene->AddToRender(this, kHudLayer);
    Place(0, pointer.x + kCursorOffset.x, pointer.y + kCursorOffset.y, kCursorSize.x, kCursorSize.y);

    // OnTimer below undoes each of these settings; penalty_ = 1 also stops the misclick count in
    // OnTick.
    scene->penaltyCursorActive_ = true;
    scene->SetGuiLayerCount(1);
    scene->cursorPositionFrozen = true;
    scene->penalty_ = 1;
    scene->ChangeCursor(kNoCursor, kHotSpot.x, kHotSpot.y);

    if (CustomCursorsOn()) {
        animation_ = new AnimSprite(scene);
        scene->AddToOverlay(animation_);
        animation_->Place(0, x, y, kCursorSize.x, kCursorSize.y);
        animation_->PlayAnimation(kLockOnAnimation, true);
    }
}

void HidenSceneBase::BrockenCursor::Update(float clock)
{
    AnimSprite::Update(clock);
    // The pointer is pinned only with custom cursors, at the sprite's place less the offset.
    if (animation_)
        MovePointerTo(scene, x - kCursorOffset.x, y - kCursorOffset.y);
}

void HidenSceneBase::BrockenCursor::Release()
{
    // With the animation, the release waits out the closing animation's whole duration; without
    // it, a tenth of a second.
    if (animation_) {
        animation_->PlayAnimation(kLockOffAnimation, true);
        SetTimer(animation_->duration, kReleaseTimer);
    } else {
        SetTimer(kPlainReleaseSeconds, kReleaseTimer);
    }
}

void HidenSceneBase::BrockenCursor::OnTimer(int timerId)
{
    if (timerId != kReleaseTimer)
        return;
    // Clearing brokenCursor_ keeps a later penalty timer from releasing this cursor again, and
    // clearing penaltyCursorActive_ makes the shaking pointer remove itself on its next update.
    owner_->penaltyCursorActive_ = false;
    owner_->SetGuiLayerCount(0);
    owner_->penalty_ = 0;
    owner_->cursorPositionFrozen = false;
    owner_->ChangeCursor(kArrowCursor, kHotSpot.x, kHotSpot.y);
    owner_->brokenCursor_ = nullptr;
    if (animation_) {
        animation_->Remove();
        animation_ = nullptr;
    }
    Remove();
}

// ---- The shaken pointer ----

HidenSceneBase::BrockenCursorNotCustomMove::BrockenCursorNotCustomMove(HidenSceneBase* scene)
    : BaseGameObj(scene), owner_(scene)
{
    const FPoint pointer = scene->GetLastMousePos();
    scene->AddToRender(this, 0);
    // A 1 x 1 object that starts at the pointer; the scene keeps no pointer to it, and it ends
    // itself in Update.
    Place(0, pointer.x, pointer.y, 1.0f, 1.0f);
    StartLeg();
}

void HidenSceneBase::BrockenCursorNotCustomMove::StartLeg()
{
    // Example: at x 1000 a step of +60 aims at 1060 and is clamped to 1024, so every leg stays
    // inside 0..1024 by 0..768.
    const float targetX = std::clamp(x + ShakeStep(), 0.0f, kShakeMaxX);
    const float targetY = std::clamp(y + ShakeStep(), 0.0f, kShakeMaxY);
    MoveWithSpeed(kShakeSpeed, true, targetX, targetY);
}

// Each finished leg starts another, so the shake runs until Update removes the object.
void HidenSceneBase::BrockenCursorNotCustomMove::OnMoveFinished()
{
    StartLeg();
}

void HidenSceneBase::BrockenCursorNotCustomMove::Update(float clock)
{
    BaseGameObj::Update(clock);
    if (removed)
        return;
    if (!owner_->penaltyCursorActive_) {
        Remove();
        return;
    }
    MovePointerTo(scene, x, y);
}

} // namespace Zuvo
