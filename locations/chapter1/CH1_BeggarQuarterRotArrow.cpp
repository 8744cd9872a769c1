/*
 * Lets the player turn a clock hand by dragging it, and provides the angle helpers that the
 * scene's clock code shares. A press on the hand locks the scene to GUI layer 1 and turns on a
 * full-screen capture zone. Drags on that zone turn the hand towards the pointer and keep a
 * winding loop sounding while it moves. A release unlocks the scene, saves the angle under the
 * hand's id and calls the owner's CheckClock. The same saved angles also turn the scene's own
 * painted hands, through TurnAbout.
 */
#include "locations/chapter1/CH1_BeggarQuarterRotArrow.h"

#include "app/ProfileVariables.h"
#include "app/TextTools.h"
#include "audio/SoundEffectList.h"
#include "locations/chapter1/CH1_BeggarQuarterKeys.h"
#include "objects/ShortWayRotation.h"
#include "scene/ObjectDescription.h"
#include "scene/SceneScreen.h"

#include <cmath>
#include <numbers>

namespace Zuvo {
namespace {

// Approximately 180 divided by pi.
constexpr float kDegreesPerRadian = 57.2958f;
constexpr float kPi = std::numbers::pi_v<float>;
// A drag event that turns the hand less than about 5.73 degrees lets the winding sound die out.
constexpr float kStillCosine = 0.995f;
constexpr char kWindingSound[] = "ch1_beggar_quarter/move_clock_loop";
constexpr float kWindingFade = 5.0f;
// The capture zone's layer, the same one that SetGuiLayerCount(1) leaves active during a drag.
constexpr int kCaptureGui = 1;
// The capture zone is placed at this point with the screen's size, so it takes the pointer
// anywhere on screen.
constexpr float kBeggarQuarterRotArrowScreenCentreX = 640.0f;
constexpr float kBeggarQuarterRotArrowScreenCentreY = 384.0f;
constexpr float kBeggarQuarterRotArrowCursorSize = 64.0f;

float Radians(float degrees)
{
    return degrees / kDegreesPerRadian;
}

} // namespace

CH1_BeggarQuarter::RotArrow::RotArrow(CH1_BeggarQuarter* owner, const ObjectDescription& description)
    : AnimSprite(owner), owner_(owner), captureZone_(new BaseGameObj(owner))
{
    SetId(description.id);
    Place(description.layer, description.x, description.y, description.width, description.height);
    SetImage(description.image, 0);
    SetMouseListener(this);
    SetHoverPriority(true);

    // The zone starts with its mouse off and is enabled only between a press and a release on the
    // hand.
    captureZone_->AddToScene(kCaptureGui);
    captureZone_->Place(0, kBeggarQuarterRotArrowScreenCentreX, kBeggarQuarterRotArrowScreenCentreY, kScreenWidth, kScreenHeight);
    captureZone_->SetMouseListener(this);
    captureZone_->EnableMouse(false);
}

float CH1_BeggarQuarter::RotArrow::SavedAngle(const std::string& handId)
{
    // The key is the prefix plus the widened id; an id never saved reads as 0 degrees.
    return GetSceneFloat(beggar::kHandAnglePrefix + WidenString(handId), 0.0f);
}

void CH1_BeggarQuarter::RotArrow::SaveAngle(const std::string& handId, float degrees)
{
    SetSceneFloat(beggar::kHandAnglePrefix + WidenString(handId), degrees);
}

void CH1_BeggarQuarter::RotArrow::TurnAbout(BaseGameObj& hand, FPoint pivot, float degrees)
{
    // The pivot is measured on the upright hand, so that turning it again never moves its pivot.
    hand.SetRotation(0.0f);
    // The pivot is converted while the hand is upright, so the local pivot does not depend on the
    // angle the hand had before.
    const FPoint local = hand.WorldToLocal(pivot.x, pivot.y);
    hand.rotateAboutCentre = false;
    hand.pivotX = local.x;
    hand.pivotY = local.y;
    hand.SetRotation(degrees);
}

float CH1_BeggarQuarter::RotArrow::AngleTowards(FPoint pivot, float px, float py)
{
    float dx = px - pivot.x;
    float dy = py - pivot.y;
    // A pointer exactly on the pivot gives length 0, so dx and dy stay 0, acos(0) is pi/2, and the
    // result is 180 degrees.
    const float length = std::hypot(dx, dy);
    if (length > 0.0f) {
        dx /= length;
        dy /= length;
    }
    // The pointer's direction clockwise from the positive x axis, 0 to 2 pi.
    float a = dx <= -1.0f ? kPi : dx >= 1.0f ? 0.0f : std::acos(dx);
    if (dy < 0.0f)
        a = 2.0f * kPi - a;
    // Adding a quarter turn moves 0 to straight up, with screen y growing downwards. A pointer
    // directly right gives 90, and one directly above gives 360. Results run from 90 up to 450 and
    // are never wrapped.
    return (a + kPi / 2.0f) * kDegreesPerRadian;
}

void CH1_BeggarQuarter::RotArrow::SetPivot(FPoint point)
{
    pivot_ = point;
    // Applies the saved angle at once, so a reopened close-up shows the hand where it was
    // released.
    TurnAbout(*this, point, SavedAngle(GetId()));
}

void CH1_BeggarQuarter::RotArrow::RotateToTarget(float seconds)
{
    RotateShortWay(*this, targetAngle_, seconds);
}

bool CH1_BeggarQuarter::RotArrow::IsAtTarget() const
{
    // Comparing cosines makes a full turn count as no difference. For example, a small hand at 370
    // with target 0 gives cos(10°) ≈ 0.985, which is above 0.917, so the hand counts as placed.
    return std::cos(Radians(rotation - targetAngle_)) > kPlacedCosine;
}

void CH1_BeggarQuarter::RotArrow::Remove()
{
    // The removed flag keeps the capture zone from being removed a second time.
    if (!removed)
        captureZone_->Remove();
    AnimSprite::Remove();
}

void CH1_BeggarQuarter::RotArrow::OnMouseDown(BaseGameObj* object, float, float, int, int)
{
    if (object != this)
        return;
    // Only the capture zone's layer now takes input, so drags and the release reach it wherever
    // the pointer goes.
    owner_->SetGuiLayerCount(1);
    captureZone_->EnableMouse(true);
    lastAngle_ = rotation;
    dragging_ = true;
}

void CH1_BeggarQuarter::RotArrow::OnMouseDrag(BaseGameObj* object, float x, float y)
{
    // Drags reach the hand only through the zone, and only between its own press and release.
    if (object != captureZone_ || !dragging_)
        return;
    SetRotation(AngleTowards(pivot_, x, y));
    // Compares this event's angle with the previous event's angle. A cosine at or below 0.995
    // means a turn of about 5.73° or more, so the loop keeps playing; smaller moves let it fade
    // out.
    if (std::cos(Radians(rotation - lastAngle_)) <= kStillCosine)
        LoopSfx(kWindingSound, kWindingFade);
    else
        FadeOutSfx(kWindingSound, kWindingFade);
    lastAngle_ = rotation;
}

void CH1_BeggarQuarter::RotArrow::OnMouseUp(BaseGameObj* object, float, float, int, int)
{
    if (object != captureZone_ || !dragging_)
        return;
    // Unlocks and saves the angle before CheckClock, because ApplyClockState turns the scene's
    // hands from the saved angles.
    owner_->SetGuiLayerCount(0);
    captureZone_->EnableMouse(false);
    dragging_ = false;
    SaveAngle(GetId(), rotation);
    owner_->CheckClock();
    FadeOutSfx(kWindingSound, kWindingFade);
}

void CH1_BeggarQuarter::RotArrow::OnMouseEnter(BaseGameObj* object)
{
    if (object != this)
        return;
    SetGlow(true);
    owner_->ChangeCursor(u"ANIM_CURSOR_WORK", kCursorOffsetX, kCursorOffsetY, kBeggarQuarterRotArrowCursorSize, kBeggarQuarterRotArrowCursorSize);
}

void CH1_BeggarQuarter::RotArrow::OnMouseLeave(BaseGameObj* object)
{
    if (object != this)
        return;
    SetGlow(false);
    owner_->ChangeCursor(u"ANIM_CURSOR_ARROW", kCursorOffsetX, kCursorOffsetY, kBeggarQuarterRotArrowCursorSize, kBeggarQuarterRotArrowCursorSize);
}

} // namespace Zuvo
