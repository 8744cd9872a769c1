/*
 * Runs the pruner's tool step on the grape catcher, plus four listed objects whose animations glow
 * briefly and then fade. Row 0 of kGlowing is the grapes and is tied to the pruner:
 * ApplyMemorialState handles it inside the pruner branch and loops over the other rows for the
 * animals. A find sets its key, turns on glow and starts kFadeFoundTimer. When the timer fires,
 * OnTimer reapplies the state with a fade, hiding each animation whose key is set.
 */
#include "hiddenobject/scenes/CE_Memorial_MemorialHO.h"

#include "hiddenobject/HidenObj.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

#include <span>
#include <vector>

namespace Zuvo {
namespace {

constexpr char16_t kMemorialAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kGrapeCatcher[] = "CATCHER_USE_PRUNER";
constexpr char kGrapes[] = "CE-Memorial-MemorialHO_grape_o";
constexpr char kMemorialCutAnimation[] = "vao_cut_grape";

constexpr char16_t kPrunerUsed[] = u"IS_PRUNER_USED";

// The listed objects whose finds make animations glow, then fade out; the grapes first.
struct Animated {
    // The hidden object's id, matched in OnHiddenObjectFound.
    const char* object;
    // The profile key set when this object is found.
    const char16_t* key;
    std::vector<const char*> animations;
};
// The grapes must stay at index 0, since ApplyMemorialState reads kGlowing[0].key and its loop
// skips row 0.
const Animated kGlowing[] = {
    {kGrapes, u"IS_GRAPE_TAKEN", {kMemorialCutAnimation}},
    {"CE-Memorial-MemorialHO_turtle-02_1", u"IS_TURTLE2_TAKEN", {"vao_TurtleUnderWaterIdle", "vao_TurtleOverWaterIdle"}},
    {"CE-Memorial-MemorialHO_frog-02_2", u"IS_FROG2_TAKEN", {"vao_FrogUnderWaterIdle", "vao_FrogOverWaterIdle"}},
    {"CE-Memorial-MemorialHO_marten_o", u"IS_MARLEN_TAKEN", {"vao_MartenIdle"}},
};

// The fade used when the cut animation ends.
constexpr float kStepEndFade = 0.25f;
// How long the glow lasts before the timer fires.
constexpr float kGlowSeconds = 0.25f;
// The fade used when the timer hides what was found.
constexpr float kMemorialFoundFade = 0.5f;

constexpr CatcherRemark kMemorialRemarks[] = {{kGrapeCatcher, u"BB_CE_Memorial_MemorialHO_CLICK_GRAPE"}};

const ToolHintRule kMemorialHintRules[] = {
    {{kGrapes}, kPrunerUsed, HintSpot::At(501.65f, 76.0f), HintSpot::At(545.88f, 545.0f)},
};

} // namespace

void CE_Memorial_MemorialHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kMemorialAmbient, true);
    pruner_ = steps_.AddTool("CE-Memorial-MemorialHO_pruner_a", kGrapeCatcher, "CE-Memorial-MemorialHO_pruner_s");
    ApplyMemorialState(0.0f);
}

void CE_Memorial_MemorialHO::ApplyMemorialState(float fade)
{
    if (ToolSteps::IsDone(kPrunerUsed)) {
        // Once pruned, the tool is hidden and the catcher is off on every apply.
        pruner_->Hide(0.0f);
        DisableCatcher(kGrapeCatcher);
        // Grapes already taken fade the cut animation out. Grapes not yet taken are shown, leave
        // the container and hold the cut's last frame.
        if (ToolSteps::IsDone(kGlowing[0].key)) {
            HideObject(kMemorialCutAnimation, fade, 0.0f);
        } else {
            ShowObject(kGrapes, 0.0f, 0.0f);
            SetObjectInContainer(kGrapes, false);
            ShowVertexAnimationLastFrame(kMemorialCutAnimation, 0.0f);
        }
    } else {
        // Before pruning, the grapes are hidden.
        HideObject(kGrapes, 0.0f, 0.0f);
    }
    // The grapes' animation belongs to the pruner's chain above.
    for (const Animated& animal : std::span(kGlowing).subspan(1))
        if (ToolSteps::IsDone(animal.key))
            for (const char* animation : animal.animations)
                HideObject(animation, fade, 0.0f);
}

void CE_Memorial_MemorialHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item != pruner_)
        return;
    ToolSteps::MarkDone(kPrunerUsed);
    // Neither a fade nor markers are passed; the step's sound is the only sound.
    steps_.PlayStep(pruner_, 0.0f, kMemorialCutAnimation, {}, "CE_Memorial/cut_grapes");
}

void CE_Memorial_MemorialHO::OnVaoFinished(VertexAnimObj* animation)
{
    if (GetObjectId(animation) != kMemorialCutAnimation)
        return;
    steps_.Unlock();
    // The grapes' key is still unset here, so the grapes appear and the cut holds its last frame.
    ApplyMemorialState(kStepEndFade);
}

void CE_Memorial_MemorialHO::OnHiddenObjectFound(HidenObj* object)
{
    const std::string id = object->GetId();
    // Every row is compared; an object not listed does nothing.
    for (const Animated& found : kGlowing) {
        if (id != found.object)
            continue;
        ToolSteps::MarkDone(found.key);
        // Animations that FindObject cannot find are skipped.
        for (const char* animation : found.animations)
            if (BaseGameObj* shown = FindObject(animation))
                shown->SetGlow(true);
        // The timer's apply hides every animation whose key is set, including ones found earlier.
        AddTimer(kFadeFoundTimer, kGlowSeconds);
    }
}

void CE_Memorial_MemorialHO::OnTimer(int timerId)
{
    // The base handles its own timers first.
    HidenSceneBase::OnTimer(timerId);
    if (timerId == kFadeFoundTimer)
        ApplyMemorialState(kMemorialFoundFade);
}

void CE_Memorial_MemorialHO::OnCatcherAction(const std::string& id, bool)
{
    ToolSteps::AnswerBareClick(id, kMemorialRemarks);
}

bool CE_Memorial_MemorialHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, kMemorialHintRules);
    return shown;
}

} // namespace Zuvo
