/*
 * Turns the safe's dial and opens its latches. A single press on the handle stores the open-latch
 * count and hands the turn to the full-screen drag object. On each move, that object sets the
 * handle to its angle at the press plus the angle the pointer has swept about it. Each move also
 * switches the grinding loop and sets the glow by how near the dial is to the next latch's number.
 * On release, the angle is compared with that number, and a hit opens one more latch.
 */
#include "locations/chapter2/CH2_PalaceHallDial.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter2/CH2_PalaceHallKeys.h"
#include "objects/VectorMath.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/ObjectDescription.h"
#include "scene/SceneScreen.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {
namespace palace {
namespace {

constexpr char kGrindSound[] = "CH2_PalaceHall/safe_move_loop";
constexpr float kGrindFade = 1.0f;
// A drag event that turns the dial by no more than this lets the grind die out.
constexpr float kStillDegrees = 1.0f;
// Distance at which the glow fades out. Each latch number lies more than this from 0 and 360, so
// GlowAlpha's unwrapped difference never has to cross zero.
constexpr float kGlowReach = 21.0f;
// A press this close to the dial's centre gives no direction to turn from: the first move does.
constexpr float kPivotRadius = 4.0f;

constexpr float kPalaceHallDialScreenCentreX = 640.0f;
constexpr float kPalaceHallDialScreenCentreY = 384.0f;
constexpr int kDragLayer = 1;
constexpr int kPalaceHallDialSceneGui = 0;

constexpr float kLatchSlide = 33.0f;
constexpr float kLatchSeconds = 1.0f;
constexpr int kSafeObjective = 207;

} // namespace

// In-range angles pass through unchanged; others lose whole turns: -30 gives -30 -
// 360*floor(-0.083) = 330, and 725 gives 5.
float WrapDegrees(float degrees)
{
    if (degrees >= 0.0f && degrees < 360.0f)
        return degrees;
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    // Rounding can leave a tiny negative angle at exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float LatchTarget(int latch, float degrees)
{
    // Latch 3, once all are open, gives the angle itself, so GlowAlpha sees no distance and
    // returns 255.
    return latch >= 0 && latch < kLatchCount ? kLatchAngles[latch] : degrees;
}

int GlowAlpha(float targetDegrees, float degrees)
{
    // Target 324 and angle 313.5 give 10.5 / 21 = 0.5; anything 21 or more away is capped at 1.
    const float distance = std::min(std::fabs(targetDegrees - degrees) / kGlowReach, 1.0f);
    // Since distance is at most 1, this equals (1 - distance) * 255, truncated: 0.5 gives 127, and
    // 1 gives 0.
    return static_cast<int>(std::fabs(distance - 1.0f) * 255.0f);
}

} // namespace palace

CH2_PalaceHall::Handle::Handle(CH2_PalaceHall* owner, const ObjectDescription& description)
    : AnimSprite(owner), owner_(owner)
{
    SetId(description.id);
    Place(description.layer, description.x, description.y, description.width, description.height);
    SetImage(description.image, 0);
    SetMouseListener(this);
    SetHoverPriority(true);
}

bool CH2_PalaceHall::Handle::SetAngle(float degrees)
{
    SetRotation(degrees);
    angle_ = degrees;
    return true;
}

void CH2_PalaceHall::Handle::OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount)
{
    if (object != this || button != 0 || clickCount != 1)
        return;
    owner_->BeginDialTurn(this, x, y);
}

void CH2_PalaceHall::Handle::OnMouseEnter(BaseGameObj* object)
{
    if (object == this)
        owner_->ChangeCursor(u"ANIM_CURSOR_WORK", kCursorOffsetX, kCursorOffsetY);
}

void CH2_PalaceHall::Handle::OnMouseLeave(BaseGameObj* object)
{
    if (object == this)
        owner_->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorOffsetX, kCursorOffsetY);
}

CH2_PalaceHall::FakeDragObj::FakeDragObj(CH2_PalaceHall* owner) : BaseGameObj(owner), owner_(owner)
{
    using namespace palace;
    SetId("CH2-PalaceHall_dial-drag");
    AddToScene(kPalaceHallDialSceneGui);
    Place(kDragLayer, kPalaceHallDialScreenCentreX, kPalaceHallDialScreenCentreY, kScreenWidth, kScreenHeight);
    SetHoverPriority(true);
    SetMouseListener(this);
    EnableMouse(false);
}

// The handle's current rotation becomes both the turn's base angle and lastAngle_, so the first
// move is measured from the resting angle. StopDrag passes null and leaves the old values, which
// nothing reads while handle_ is null.
void CH2_PalaceHall::FakeDragObj::StartDrag(Handle* handle, bool active, float x, float y)
{
    handle_ = handle;
    if (handle) {
        handle->SetStartAngle(handle->rotation);
        lastAngle_ = handle->rotation;
        startX_ = x;
        startY_ = y;
    }
    active_ = active;
    EnableMouse(active);
}

void CH2_PalaceHall::FakeDragObj::OnMouseDrag(BaseGameObj* object, float x, float y)
{
    using namespace palace;
    if (object != this || !active_ || !handle_)
        return;
    const FPoint from{startX_ - handle_->x, startY_ - handle_->y};
    // A press near the pivot only carries the start point along with the pointer until it leaves
    // this radius.
    if (std::hypot(from.x, from.y) < kPivotRadius) {
        startX_ = x;
        startY_ = y;
        return;
    }
    const FPoint to{x - handle_->x, y - handle_->y};
    // Base 300 plus a sweep of 90 gives 390, which wraps to 30.
    const float angle = WrapDegrees(handle_->GetStartAngle() + WrapDegrees(AngleBetweenVectors(from, to)));
    // The difference is unwrapped, so a step from 359 to 1 counts as 358 and keeps the grind
    // going.
    const float moved = std::fabs(lastAngle_ - angle);
    lastAngle_ = angle;
    owner_->SetDialGrinding(moved > kStillDegrees);
    handle_->SetAngle(angle);
    owner_->ShowDialNearness(LatchTarget(owner_->GetLatchAtPress(), angle), angle);
}

void CH2_PalaceHall::FakeDragObj::OnMouseUp(BaseGameObj* object, float, float, int button, int)
{
    if (object != this || button != 0 || !handle_)
        return;
    // Read before StopDrag clears handle_.
    const float angle = handle_->rotation;
    StopDrag();
    owner_->ReleaseDial(angle);
}

int CH2_PalaceHall::OpenLatches()
{
    using namespace palace;
    const int latches = GetSceneInt(kLatchesOpen, 0);
    const bool allOpen = latches == kLatchCount && GetSceneBool(kSafeOpen, false);
    // Counts 0 to 2 pass as stored; 3 passes only with the safe-open flag; anything else, such as
    // 3 without the flag or a negative count, gives 0.
    return (latches >= 0 && latches < kLatchCount) || allOpen ? latches : 0;
}

void CH2_PalaceHall::BeginDialTurn(Handle* handle, float x, float y)
{
    // The glow aims at this latch for the whole drag; ReleaseDial counts the latches again on its
    // own.
    latchAtPress_ = OpenLatches();
    if (dialDrag_)
        dialDrag_->StartDrag(handle, true, x, y);
}

void CH2_PalaceHall::SetDialGrinding(bool grinding)
{
    using namespace palace;
    // Only a change starts or fades the loop, so repeated drag events do not restart it.
    if (grinding == grinding_)
        return;
    grinding_ = grinding;
    if (grinding)
        LoopSfx(kGrindSound, kGrindFade);
    else
        FadeOutSfx(kGrindSound, kGrindFade);
}

void CH2_PalaceHall::ShowDialNearness(float targetDegrees, float degrees)
{
    using namespace palace;
    if (glow_)
        glow_->SetAlpha(static_cast<uint8_t>(GlowAlpha(targetDegrees, degrees)));
}

void CH2_PalaceHall::ReleaseDial(float degrees)
{
    using namespace palace;
    FadeOutSfx(kGrindSound, kGrindFade);
    grinding_ = false;
    const int latch = OpenLatches();
    // For latch 1 at 110.2, a release at 106 (4.2 away) opens it, while one at 104 (6.2 away) does
    // not. With all three open, nothing happens.
    if (latch < 0 || latch >= kLatchCount || !(std::fabs(kLatchAngles[latch] - degrees) < kLatchTolerance))
        return;
    BlockInput();
    SetGuiLayerCountLater(0, kLatchSeconds);
    // Stored even when the safe close-up is not open to show the slide.
    SetSceneInt(kLatchesOpen, latch + 1);
    const bool last = latch + 1 == kLatchCount;
    if (last) {
        SetSceneBool(kSafeOpen, true);
        CompleteHint(kSafeObjective);
    }
    if (CloseUpLoaderBase* safe = OpenCloseUp(kSafeCloseUp))
        if (BaseGameObj* sprite = safe->FindObject(kLatchSprites[latch]))
            sprite->MoveTo(0, kLatchSeconds, sprite->x + kLatchSlide, sprite->y);
    PlaySfx("CH2_PalaceHall/open_latch");
    if (glow_)
        glow_->SetAlpha(0);
    if (last)
        AddTimer(kSafeOpenTimer, kLatchSeconds);
}

} // namespace Zuvo
