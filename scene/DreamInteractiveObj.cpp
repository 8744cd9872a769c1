/*
 * Replaces a hidden scene object with a copy the player can pick up, and runs that copy through
 * three states. A press while idle picks it up: the item shows the carried picture, moves to layer
 * 0 and turns on a full-scene cover whose pointer moves drag it. A press while carried either uses
 * it on the target or, like a right click, starts the return. Timers 0 to 3 run the return as a
 * wobble, a flight home and an arrival that restores the source's layer. The listener and the
 * virtual hooks hear of each step.
 */
#include "scene/DreamInteractiveObj.h"

#include "app/Ease.h"
#include "scene/DreamInteractiveObjListener.h"
#include "scene/SceneScreen.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr float kCoverCentreX = 640.0f;
constexpr float kCoverCentreY = 384.0f;
constexpr float kCoverWidth = 12800.0f;
constexpr float kCoverHeight = 7680.0f;
constexpr int32_t kCoverDepth = -10000;
constexpr int32_t kCarriedDepth = -1000;
constexpr int kDepthSortMode = 5;
constexpr int kRightButton = 1;
constexpr float kWobbleAngle = 15.0f;
constexpr float kWobbleSeconds = 0.1f;
constexpr float kWobbleStepSeconds = 0.15f;
constexpr float kFlightSpeed = 15.0f;

// Each return step schedules the next in this order, so the wobble lasts 0.3 s before the flight
// begins.
enum ReturnTimer { kWobbleLeft = 0, kWobbleRight = 1, kFlight = 2, kArrival = 3 };

} // namespace

DreamInteractiveObj::ReCover::ReCover(DreamInteractiveObj* item) : BaseGameObj(item->scene)
{
    SetPos(kCoverCentreX, kCoverCentreY);
    SetSize(kCoverWidth, kCoverHeight);
    depthKey = kCoverDepth;
    SetMouseListener(item);
    SetHoverPriority(true);
}

DreamInteractiveObj::DreamInteractiveObj(BaseGameObj* source, ZuvoScene* owner, BaseGameObj* target,
                                         DreamInteractiveObjListener* listener)
    : AnimSprite(owner), source_(source), target_(target), listener_(listener)
{
    // A description without the source gives an item that never shows, rather than a crash.
    if (!source_) {
        placeholderSource_ = std::make_unique<BaseGameObj>(owner);
        source_ = placeholderSource_.get();
        SetVisible(false);
    }
    source_->SetVisible(false);
    source_->EnableMouse(false);
    // Out of render, so that nothing the scene does to it by its id shows it again; the scene still
    // ends its life with its own.
    if (!placeholderSource_)
        scene->SetAside(source_);

    // Only a Sprite source lends its picture; for any other source no image is set here.
    if (const auto* picture = dynamic_cast<const Sprite*>(source_))
        SetImage(picture->GetImageId(), 0);
    SetPos(source_->x, source_->y);
    SetSize(source_->width, source_->height);
    layer = source_->layer;
    depthKey = source_->depthKey;
    // The item takes the source's id as well as its place, size, layer and depth.
    id = source_->id;
    SetMouseListener(this);
    SetHoverPriority(true);

    cover_ = new ReCover(this);
    scene->AddToRender(cover_, 0);
    // The cover takes the pointer only while the item is carried.
    cover_->EnableMouse(false);
    scene->AddToRender(this, 0);

    // Home is the source's position, the point the return flies back to.
    homeX_ = source_->x;
    homeY_ = source_->y;
    // A placeholder keeps companion_ non-null until SetCompanionObject, so Show, Hide, pick-up and
    // arrival use it unchecked.
    placeholderCompanion_ = std::make_unique<BaseGameObj>(scene);
    companion_ = placeholderCompanion_.get();
    scene->layerSortModes[0] = kDepthSortMode;
}

DreamInteractiveObj::~DreamInteractiveObj() = default;

void DreamInteractiveObj::SetCompanionObject(BaseGameObj* object)
{
    // The first call frees the placeholder; later calls take the previous companion out of the
    // scene.
    if (placeholderCompanion_)
        placeholderCompanion_.reset();
    else
        companion_->Remove();
    companion_ = object;
}

void DreamInteractiveObj::AttachHiddenObject(BaseGameObj* object)
{
    carriedImageObject_ = object;
    object->EnableMouse(false);
    object->SetVisible(false);
    // An instant fade to zero alpha on top of hiding it; only its picture is read, at pick-up, and
    // only if it is a Sprite.
    object->FadeTo(0, 0.0f, EaseLinear);
}

void DreamInteractiveObj::SetGrabOffset(float dx, float dy)
{
    grabOffsetX_ = dx;
    grabOffsetY_ = dy;
}

void DreamInteractiveObj::Show(float seconds)
{
    FadeTo(255, seconds, EaseLinear);
    // The pointer is taken at once, whatever the fade length; Hide likewise refuses it before its
    // fade ends.
    EnableMouse(true);
    companion_->FadeTo(255, seconds, EaseLinear);
}

void DreamInteractiveObj::Hide(float seconds)
{
    FadeTo(0, seconds, EaseLinear);
    EnableMouse(false);
    companion_->FadeTo(0, seconds, EaseLinear);
}

void DreamInteractiveObj::RemoveWithCover()
{
    cover_->Remove();
    Remove();
}

void DreamInteractiveObj::ReturnHome()
{
    SetArrowCursor();
    StartReturn();
}

void DreamInteractiveObj::StartReturn()
{
    state_ = kReturning;
    // A zero-delay timer starts the wobble from OnTimer rather than inside the caller.
    SetTimer(0.0f, kWobbleLeft);
}

void DreamInteractiveObj::SetArrowCursor()
{
    scene->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorOffsetX, kCursorOffsetY);
}

void DreamInteractiveObj::OnTimer(int timerId)
{
    switch (timerId) {
    case kWobbleLeft:
        // Goes back from the carried picture to the source's.
        if (const auto* picture = dynamic_cast<const Sprite*>(source_))
            SetImage(picture->GetImageId(), 0);
        RotateTo(-kWobbleAngle, kWobbleSeconds, EaseSineInOut);
        SetTimer(kWobbleStepSeconds, kWobbleRight);
        if (listener_)
            listener_->OnReturnStarted(this);
        break;
    case kWobbleRight:
        RotateTo(kWobbleAngle, kWobbleSeconds, EaseSineInOut);
        SetTimer(kWobbleStepSeconds, kFlight);
        break;
    case kFlight: {
        RotateTo(0.0f, kWobbleSeconds, EaseSineInOut);
        // The arrival waits as long as the flight that MoveWithSpeed reports.
        const float seconds = MoveWithSpeed(kFlightSpeed, true, homeX_, homeY_);
        SetTimer(seconds, kArrival);
        break;
    }
    case kArrival:
        // Back in the source's layer and depth, the companion shows again and the item can be
        // picked up.
        SetLayer(source_->layer);
        depthKey = source_->depthKey;
        companion_->SetVisible(true);
        state_ = kIdle;
        cover_->EnableMouse(false);
        OnHome();
        if (listener_)
            listener_->OnReturnedHome(this);
        break;
    default:
        break;
    }
}

void DreamInteractiveObj::OnMouseDown(BaseGameObj*, float px, float py, int button, int clickCount)
{
    // Only single clicks count, and each accepted press reports a hover leave to the listener
    // before anything else.
    if (clickCount != 1 || IsBlocked())
        return;
    if (listener_)
        listener_->OnHoverLeave(this);
    // A right click only sends a carried item home; while idle or returning it is ignored.
    if (button == kRightButton) {
        if (state_ == kCarried)
            StartReturn();
        return;
    }
    switch (state_) {
    case kCarried:
        SetArrowCursor();
        // A description without the tool's target: the tool can only go home.
        if (target_ && target_->ContainsPoint(px, py)) {
            OnUse();
            if (listener_)
                listener_->OnUsedOnTarget(this);
            // This branch leaves state_ at kCarried and only turns the cover's pointer off.
            cover_->EnableMouse(false);
        } else {
            StartReturn();
        }
        break;
    case kIdle:
        OnPickUp();
        if (listener_)
            listener_->OnPickedUp(this);
        if (const auto* picture = dynamic_cast<const Sprite*>(carriedImageObject_))
            SetImage(picture->GetImageId(), 0);
        SetLayer(0);
        depthKey = kCarriedDepth;
        companion_->SetVisible(false);
        state_ = kCarried;
        cover_->EnableMouse(true);
        // The item jumps to the press plus the grab offset: a press at (500, 300) with offset
        // (-20, -40) puts it at (480, 260).
        SetPos(px + grabOffsetX_, py + grabOffsetY_);
        break;
    // Presses during the return do nothing.
    default:
        break;
    }
}

void DreamInteractiveObj::OnMouseMove(BaseGameObj* object, float px, float py)
{
    // Only the cover's moves drag the item, and only while it is carried.
    if (object == cover_ && state_ == kCarried)
        SetPos(px + grabOffsetX_, py + grabOffsetY_);
}

void DreamInteractiveObj::OnMouseDrag(BaseGameObj* object, float px, float py)
{
    OnMouseMove(object, px, py);
}

void DreamInteractiveObj::OnMouseEnter(BaseGameObj*)
{
    scene->ChangeCursor(u"ANIM_CURSOR_WORK", kCursorOffsetX, kCursorOffsetY);
    // The working cursor shows on every enter, but the listener hears of a hover only while the
    // item is idle.
    if (state_ == kIdle && listener_)
        listener_->OnHoverEnter(this);
}

void DreamInteractiveObj::OnMouseLeave(BaseGameObj*)
{
    // While the item is carried the cover keeps the pointer, and the working cursor stays.
    if (!(cover_->mouseEnabled && cover_->mouseListener))
        SetArrowCursor();
    if (listener_)
        listener_->OnHoverLeave(this);
}

} // namespace Zuvo
