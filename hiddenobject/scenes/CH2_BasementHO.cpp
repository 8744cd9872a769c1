/*
 * The basement hidden-object scene. On load it makes the two weights as tools aimed at the scales
 * catcher, then rebuilds the scales and the box from the scene flags. Placing the first weight
 * sets its flag and redraws at once. Placing the second weight locks input and starts the scales
 * timer, and the timer plays the scales animation. When that animation finishes, input comes back
 * and ApplyScalesState frees the saw. A box catcher action sets its flag and frees the bead. Hints
 * for the saw and the bead are moved to the scales, the chest or the box.
 */
#include "hiddenobject/scenes/CH2_BasementHO.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/HoMsg.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kBasementAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
// The listed objects, the weights and most patches carry the prefix of chapter 3, two patches that
// of chapter 2: both are ids of the scene's description.
constexpr char kSaw[] = "inv_CH2-SAW_o";
// Stays in its container until the box is open.
constexpr char kBoxedBead[] = "CH3-BasementHO_busi3_1";
constexpr char kScalesCatcher[] = "CATHCER_WEIGHT";
constexpr char kBasementBoxCatcher[] = "CATHCER_BUSI";
constexpr char kScalesAnimation[] = "SCALES_VAO";
constexpr char kFirstWeightPatch[] = "CH2-BasementHO_patch_f";
constexpr char kSecondWeightPatch[] = "CH2-BasementHO_patchone_f";

constexpr char16_t kRightPlaced[] = u"weightRightComplete";
constexpr char16_t kLeftPlaced[] = u"weightLeftComplete";
constexpr char16_t kBoxOpened[] = u"isBoxOpened";

// Seconds each step fades over.
constexpr float kBasementStepFade = 0.25f;
// Seconds between placing the second weight and the scales starting to move.
constexpr float kScalesDelay = 0.5f;

constexpr float kRightPanPoint[2] = {946.82f, 562.0f};
constexpr float kLeftPanPoint[2] = {222.12f, 322.0f};
constexpr float kScalesPoint[2] = {671.06f, 351.0f};
constexpr float kChestPoint[2] = {376.47f, 487.0f};
constexpr float kClosedBoxPoint[2] = {1009.88f, 255.0f};
constexpr float kOpenBoxPoint[2] = {1011.76f, 261.0f};

} // namespace

void CH2_BasementHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kBasementAmbient, true);
    leftWeight_ = MakeTool(*this, "CH3-BasementHO_weight1_a", kScalesCatcher, "");
    rightWeight_ = MakeTool(*this, "CH3-BasementHO_weight2_a", kScalesCatcher, "CH3-BasementHO_weight2_s");
    // The right weight shows only while it is held.
    rightWeight_->FadeTo(0, 0.0f, 0);
    // Both redraw with no fade, so a reload shows earlier progress at once.
    ApplyScalesState(0.0f);
    ApplyBoxState(0.0f);
}

// Placing the right weight alone hides it and the first patch, while the saw stays boxed and the
// scales stay on their first frame. Placing both frees the saw and holds the scales on their last
// frame.
void CH2_BasementHO::ApplyScalesState(float fade)
{
    const bool right = GetSceneBool(kRightPlaced, false);
    const bool left = GetSceneBool(kLeftPlaced, false);
    if (right)
        rightWeight_->Hide(fade);
    if (left)
        leftWeight_->Hide(fade);
    // One placed weight is enough to hide the first patch.
    if (right || left)
        HideObject(kFirstWeightPatch, fade, 0.0f);
    if (right && left) {
        EnableMouseOf(FindObject(kSaw), true);
        HideObject(kSecondWeightPatch, fade, 0.0f);
        HideObject("CH3-BasementHO_chest-patch_f", fade, 0.0f);
        SetObjectInContainer(kSaw, false);
        DisableCatcher(kScalesCatcher);
        // The last frame shows the tipped scales without playing them again.
        ShowVertexAnimationLastFrame(kScalesAnimation, 0.0f);
    } else {
        SetObjectInContainer(kSaw, true);
        EnableMouseOf(FindObject(kSaw), false);
        ShowVertexAnimationFirstFrame(kScalesAnimation, 0.0f);
    }
}

void CH2_BasementHO::ApplyBoxState(float fade)
{
    const bool open = GetSceneBool(kBoxOpened, false);
    if (open) {
        HideObject("CH3-BasementHO_bug3-patch_f", fade, 0.0f);
        DisableCatcher(kBasementBoxCatcher);
    }
    // The bead stays in its container and can't be clicked while the box is closed, and becomes
    // clickable only once the box opens.
    SetObjectInContainer(kBoxedBead, !open);
    EnableMouseOf(FindObject(kBoxedBead), open);
}

void CH2_BasementHO::OnPickedUp(DreamInteractiveObj* item)
{
    // Pairs with the fade to 0 in OnSceneLoaded: the right weight shows while held and hides again
    // when it returns home.
    if (item == rightWeight_)
        rightWeight_->FadeTo(255, kBasementStepFade, 0);
}

void CH2_BasementHO::OnReturnedHome(DreamInteractiveObj* item)
{
    if (item == rightWeight_)
        rightWeight_->FadeTo(0, kBasementStepFade, 0);
}

void CH2_BasementHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item != leftWeight_ && item != rightWeight_)
        return;
    // The other weight's flag is read before this one's is set, so otherPlaced is true only for
    // the second weight. For example, if the left weight was placed earlier and the right weight
    // is used now, this reads kLeftPlaced, which is true.
    const bool otherPlaced = GetSceneBool(item == rightWeight_ ? kLeftPlaced : kRightPlaced, false);
    SetSceneBool(item == rightWeight_ ? kRightPlaced : kLeftPlaced, true);
    if (otherPlaced) {
        // The pair is complete: the scales tip and the chest opens while the scene takes no input.
        SetGuiLayerCount(1);
        // ApplyScalesState waits until the animation ends, so the weight and the second patch are
        // hidden here by hand.
        item->Hide(kBasementStepFade);
        HideObject(kSecondWeightPatch, kBasementStepFade, 0.0f);
        AddTimer(kScalesTimer, kScalesDelay);
        PlaySfx("ch2_wardrobe/open_bag");
    } else {
        // First weight only: the redraw hides it and the first patch over 0.25 seconds.
        ApplyScalesState(kBasementStepFade);
        PlaySfx("ch2_wardrobe/insert_weight");
    }
}

void CH2_BasementHO::OnTimer(int timerId)
{
    // The base handler runs first so its own timers still fire.
    HidenSceneBase::OnTimer(timerId);
    if (timerId == kScalesTimer)
        PlayVertexAnimation(kScalesAnimation, 0.0f);
}

void CH2_BasementHO::OnVaoFinished(VertexAnimObj* animation)
{
    if (GetObjectId(animation) != kScalesAnimation)
        return;
    // Gives back the input locked when the second weight was placed.
    SetGuiLayerCount(0);
    // Both flags are now set, so this lands in the both-placed branch: the saw is freed and the
    // catcher is disabled.
    ApplyScalesState(0.0f);
}

void CH2_BasementHO::OnCatcherAction(const std::string& id, bool)
{
    // An action on the scales catcher only shows a remark, whatever the success flag says. The
    // weights themselves work through OnUsedOnTarget.
    if (id == kScalesCatcher) {
        ShowWrongItemRemark(u"BB_CH2_BASEMENTHO_WEIGHT_CLICK", 0.0f);
    } else if (id == kBasementBoxCatcher) {
        SetSceneBool(kBoxOpened, true);
        ApplyBoxState(kBasementStepFade);
    }
}

bool CH2_BasementHO::OnHintButton(bool& found, float point[2])
{
    // The base picks the hint target and its point first; the code below only overrides the point.
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    const std::string& target = GetHintTargetId();
    if (target == kSaw) {
        const bool right = GetSceneBool(kRightPlaced, false);
        const bool left = GetSceneBool(kLeftPlaced, false);
        if (right && left) {
            SetHintPoint(point, kChestPoint);
        } else {
            // If the right weight is placed, the hint points at the left pan; in every other case
            // it points at the right pan, then flies to the scales.
            SetHintPoint(point, right ? kLeftPanPoint : kRightPanPoint);
            FlyHintTo(kScalesPoint[0], kScalesPoint[1]);
        }
    } else if (target == kBoxedBead) {
        // The hint points at the box as it currently looks, open or closed.
        SetHintPoint(point, GetSceneBool(kBoxOpened, false) ? kOpenBoxPoint : kClosedBoxPoint);
    }
    return shown;
}

} // namespace Zuvo
