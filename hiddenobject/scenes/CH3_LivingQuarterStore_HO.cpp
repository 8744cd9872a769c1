/*
 * Runs the store scene's three tool steps on top of the base scene: the scissors cut the picture,
 * the corkscrew opens the bottle, and only then can the tweezers draw out the scroll. Each step is
 * kept as a scene bool. OnUsedOnTarget starts a step through ToolSteps, and OnVaoFinished sets its
 * key once the animation ends. ApplyPictureState and ApplyScrollState redraw the scene from the
 * keys, both at load and after every step. After the base hint is chosen, a rule table turns hints
 * for the sledgehammer and the scroll toward the tool still to be used.
 */
#include "hiddenobject/scenes/CH3_LivingQuarterStore_HO.h"

#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

#include <array>

namespace Zuvo {
namespace {

constexpr char16_t kLivingQuarterStoreAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";

constexpr char kScissors[] = "CH3-LivingQuarter-StoreHO_scissors_a";
constexpr char kTweezers[] = "CH3-LivingQuarter-StoreHO_tweezers_a";
constexpr char kCorkscrew[] = "CH3-LivingQuarter-StoreHO_corkscrew_a";
constexpr char kCorkscrewShadow[] = "CH3-LivingQuarter-StoreHO_corkscrew_s";
constexpr char kScissorsCatcher[] = "CATHCER_CLICK_APP_CISSORS";
constexpr char kTweezersCatcher[] = "CATHCER_CLICK_APP_TWEEZERS";
constexpr char kCorkscrewCatcher[] = "CATHCER_CLICK_APP_CORKSCREW";
constexpr char kSledgehammer[] = "inv_CH3-SLEDGEHAMMER_o";
constexpr char kScroll[] = "CH3-LivingQuarter-StoreHO_scroll_o";
constexpr char kPictureAnimation[] = "Picture";
constexpr char kCorkscrewAnimation[] = "Corkscrew";
constexpr char kScrollAnimation[] = "Scroll";

constexpr char16_t kScissorsUsed[] = u"isAppScissors";
constexpr char16_t kCorkscrewUsed[] = u"isAppCorkscrew";
constexpr char16_t kTweezersUsed[] = u"isAppTweezers";
constexpr char16_t kScrollTaken[] = u"isTakeScroll";

// Every step lets the scene go through the delayed form: the cut picture a moment after its
// animation ends, the bottle and the scroll in the update after theirs.
constexpr float kPictureUnlockDelay = 0.5f;
constexpr float kBottleUnlockDelay = 0.0f;
constexpr float kPictureFade = 0.5f;
constexpr float kScrollTakenFade = 0.25f;

// A bare click on one of these catchers shows its remark; OnCatcherAction passes every id here,
// and ids not listed show nothing.
const std::array<CatcherRemark, 3> kLivingQuarterStoreRemarks{{
    {kScissorsCatcher, u"CH3_LIVING_QUARTER_STORE_HO_SCISSORS"},
    {kTweezersCatcher, u"CH3_LIVING_QUARTER_STORE_HO_TWEEZERS"},
    {kCorkscrewCatcher, u"CH3_LIVING_QUARTER_STORE_HO_CORKSCREW"},
}};

// The bottle stands at the first answer point; the second effects fly to where the tools lie.
const std::array<ToolHintRule, 3> kLivingQuarterStoreHints{{
    {{kSledgehammer}, kScissorsUsed, HintSpot::None(), HintSpot::At(617.41f, 532.0f)},
    {{kScroll}, kCorkscrewUsed, HintSpot::At(228.71f, 403.0f), HintSpot::At(911.06f, 288.0f)},
    {{kScroll}, kTweezersUsed, HintSpot::At(228.71f, 403.0f), HintSpot::At(893.18f, 470.0f)},
}};

} // namespace

void CH3_LivingQuarterStore_HO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kLivingQuarterStoreAmbient, true);
    scissors_ = steps_.AddTool(kScissors, kScissorsCatcher);
    tweezers_ = steps_.AddTool(kTweezers, kTweezersCatcher);
    corkscrew_ = steps_.AddTool(kCorkscrew, kCorkscrewCatcher, kCorkscrewShadow);
    // Fade 0, so a reloaded scene shows finished steps at once.
    ApplyPictureState(0.0f);
    ApplyScrollState(0.0f);
}

void CH3_LivingQuarterStore_HO::ApplyPictureState(float fade)
{
    if (!ToolSteps::IsDone(kScissorsUsed))
        return;
    steps_.ShowDone(scissors_, kScissorsCatcher, {kSledgehammer});
    HideObject(kPictureAnimation, fade, 0.0f);
}

void CH3_LivingQuarterStore_HO::ApplyScrollState(float fade)
{
    // Each call starts from the closed bottle, with the tweezers catcher off and the scroll
    // hidden, and then the keys open what is done. For example, with the corkscrew used but not
    // the tweezers, the catcher ends enabled and the scroll stays hidden.
    DisableCatcher(kTweezersCatcher);
    HideObject(kScroll, fade, 0.0f);
    if (ToolSteps::IsDone(kCorkscrewUsed)) {
        corkscrew_->Hide(0.0f);
        EnableCatcher(kTweezersCatcher);
        DisableCatcher(kCorkscrewCatcher);
        ShowVertexAnimationLastFrame(kCorkscrewAnimation, 0.0f);
        if (ToolSteps::IsDone(kTweezersUsed)) {
            // ShowDone turns the tweezers catcher off again, so it stays on only between the
            // corkscrew step and the tweezers step.
            steps_.ShowDone(tweezers_, kTweezersCatcher, {kScroll});
            ShowVertexAnimationLastFrame(kScrollAnimation, 0.0f);
            // The scroll lies out of the bottle until it is found.
            if (!ToolSteps::IsDone(kScrollTaken)) {
                ShowObject(kScroll, fade, 0.0f);
                return;
            }
        }
    }
    // Reached when the scroll is taken or not yet out; only a taken scroll also hides the scroll
    // animation.
    if (ToolSteps::IsDone(kScrollTaken))
        HideObject(kScrollAnimation, fade, 0.0f);
}

void CH3_LivingQuarterStore_HO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == scissors_) {
        // A tool fade of 0 makes the scissors vanish as the animation starts; this step adds no
        // markers.
        steps_.PlayStep(scissors_, 0.0f, kPictureAnimation, {}, "CH3-LivingQuarter/scissors_picture");
    } else if (item == corkscrew_) {
        steps_.PlayStep(corkscrew_, 0.0f, kCorkscrewAnimation, {}, "CH3-LivingQuarter/cork_screw");
    } else if (item == tweezers_) {
        // The tweezers reach nothing while the bottle is corked.
        if (ToolSteps::IsDone(kCorkscrewUsed))
            steps_.PlayStep(tweezers_, 0.0f, kScrollAnimation, {}, "CH3-LivingQuarter/take_paper");
        else
            tweezers_->ReturnHome();
    }
}

void CH3_LivingQuarterStore_HO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    if (id == kPictureAnimation) {
        // The key is set only here, once the animation has ended, and input stays locked half a
        // second longer.
        steps_.UnlockLater(kPictureUnlockDelay);
        ToolSteps::MarkDone(kScissorsUsed);
        ApplyPictureState(kPictureFade);
    } else if (id == kCorkscrewAnimation) {
        steps_.UnlockLater(kBottleUnlockDelay);
        ToolSteps::MarkDone(kCorkscrewUsed);
        ApplyScrollState(0.0f);
    } else if (id == kScrollAnimation) {
        steps_.UnlockLater(kBottleUnlockDelay);
        ToolSteps::MarkDone(kTweezersUsed);
        ApplyScrollState(0.0f);
    }
}

void CH3_LivingQuarterStore_HO::OnHiddenObjectFound(HidenObj* object)
{
    // Finds other than the scroll change nothing in this scene's state.
    if (object->GetId() != kScroll)
        return;
    ToolSteps::MarkDone(kScrollTaken);
    ApplyScrollState(kScrollTakenFade);
}

void CH3_LivingQuarterStore_HO::OnCatcherAction(const std::string& id, bool)
{
    ToolSteps::AnswerBareClick(id, kLivingQuarterStoreRemarks);
}

bool CH3_LivingQuarterStore_HO::OnHintButton(bool& found, float point[2])
{
    // The base chooses the target and the point first. The rules may then move the point for the
    // id the base chose, and the base's result is returned unchanged.
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, kLivingQuarterStoreHints);
    return shown;
}

} // namespace Zuvo
