/*
 * Runs the stable's two tool steps and the drawer click. Using the hammer or the tongs sets its
 * key at once and plays its animation under a locked GUI. When the animation ends, the GUI unlocks
 * and ApplyDuckState or ApplyDrawerState hides the tool, then frees the egg or turns the drawer
 * catcher on. The drawer click sets its own key and frees the cover. Both Apply methods also run
 * at load to rebuild the scene from the keys.
 */
#include "hiddenobject/scenes/CH3_Stable_CapHO.h"

#include "audio/SoundEffectList.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

#include <array>

namespace Zuvo {
namespace {

constexpr char16_t kStableCapAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";

constexpr char kStableCapHammer[] = "CH3-Stable-CapHO_hammer_a";
constexpr char kHammerShadow[] = "CH3-Stable-CapHO_hammer_s";
constexpr char kTongs[] = "CH3-Stable-CapHO_tongs_a";
constexpr char kTongsShadow[] = "CH3-Stable-CapHO_tongs_s";
constexpr char kDuckCatcher[] = "CATCHER_HAMMER_CLICK";
constexpr char kArrowCatcher[] = "CATCHER_TONGS_CLICK";
constexpr char kDrawerCatcher[] = "CATCHER_COVER_CLICK";
constexpr char kDuckAnimation[] = "BrokenDuck_VAO";
constexpr char kArrowAnimation[] = "Arrow_VAO";
constexpr char kDrawerPatch[] = "CH3-Stable-CapHO_cover-patch_f";
constexpr char kEgg[] = "CH3-Stable-CapHO_egg_o";
constexpr char kCover[] = "inv_CH3-COVER_o";

constexpr char16_t kStableCapHammerUsed[] = u"isHammerUsed";
constexpr char16_t kTongsUsed[] = u"isTongsUsed";
constexpr char16_t kDrawerOpen[] = u"isCoverClicked";

// The tool fades as its step starts, and the freed place fades in when it ends.
constexpr float kStableCapStepFade = 0.5f;

// Only the duck and arrow catchers have remarks; the drawer catcher is handled apart in
// OnCatcherAction.
const std::array<CatcherRemark, 2> kStableCapRemarks{{
    {kDuckCatcher, u"BB_CH3-STABLE-CAP_HO_DUCK_CLICK"},
    {kArrowCatcher, u"BB_CH3-STABLE-CAP_HO_ARROW_CLICK"},
}};

// The answer points at the duck and at the arrow, the second effects at where the tools lie.
const std::array<ToolHintRule, 2> kStableCapHints{{
    {{kEgg}, kStableCapHammerUsed, HintSpot::At(831.06f, 533.0f), HintSpot::At(571.29f, 257.0f)},
    {{kCover}, kTongsUsed, HintSpot::At(361.41f, 327.0f), HintSpot::At(241.88f, 194.0f)},
}};

} // namespace

void CH3_Stable_CapHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kStableCapAmbient, true);
    hammer_ = steps_.AddTool(kStableCapHammer, kDuckCatcher, kHammerShadow);
    tongs_ = steps_.AddTool(kTongs, kArrowCatcher, kTongsShadow);
    // The drawer catcher starts off, and ApplyDrawerState turns it on only once the tongs are
    // used, so this call must come before it.
    DisableCatcher(kDrawerCatcher);
    ApplyDuckState(0.0f);
    ApplyDrawerState(0.0f);
}

void CH3_Stable_CapHO::ApplyDuckState(float fade)
{
    if (!ToolSteps::IsDone(kStableCapHammerUsed))
        return;
    SetObjectInContainer(kEgg, false);
    DisableCatcher(kDuckCatcher);
    hammer_->Hide(fade);
    HideObject(kDuckAnimation, 0.0f, 0.0f);
}

void CH3_Stable_CapHO::ApplyDrawerState(float fade)
{
    // Order matters here: the drawer catcher is enabled in this block and disabled below once the
    // drawer is open, so with both keys set it ends off.
    if (ToolSteps::IsDone(kTongsUsed)) {
        DisableCatcher(kArrowCatcher);
        EnableCatcher(kDrawerCatcher);
        tongs_->Hide(fade);
        HideObject(kArrowAnimation, 0.0f, 0.0f);
    }
    if (ToolSteps::IsDone(kDrawerOpen)) {
        SetObjectInContainer(kCover, false);
        HideObject(kDrawerPatch, fade, 0.0f);
        DisableCatcher(kDrawerCatcher);
    }
}

void CH3_Stable_CapHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    // Here the key is set at the drop, before the animation has run.
    if (item == hammer_) {
        // Because the key is set at the drop, a scene left before the animation ends still loads
        // the duck as broken.
        ToolSteps::MarkDone(kStableCapHammerUsed);
        steps_.PlayStep(hammer_, kStableCapStepFade, kDuckAnimation, {}, "ch3-stable/hammer_duck");
    } else if (item == tongs_) {
        ToolSteps::MarkDone(kTongsUsed);
        steps_.PlayStep(tongs_, kStableCapStepFade, kArrowAnimation, {}, "ch3-stable/cut_arrow");
    }
}

void CH3_Stable_CapHO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    if (id == kDuckAnimation) {
        // The key is already set, so this only unlocks and lets the Apply call fade the tool out
        // and free the egg.
        steps_.Unlock();
        ApplyDuckState(kStableCapStepFade);
    } else if (id == kArrowAnimation) {
        steps_.Unlock();
        ApplyDrawerState(kStableCapStepFade);
    }
}

void CH3_Stable_CapHO::OnCatcherAction(const std::string& id, bool)
{
    // Ids other than the drawer go to the remark table, and ids not listed there do nothing.
    if (id != kDrawerCatcher) {
        ToolSteps::AnswerBareClick(id, kStableCapRemarks);
        return;
    }
    PlaySfx("ch3-stable/open_wood_drawer");
    ToolSteps::MarkDone(kDrawerOpen);
    ApplyDrawerState(kStableCapStepFade);
}

bool CH3_Stable_CapHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, kStableCapHints);
    return shown;
}

} // namespace Zuvo
