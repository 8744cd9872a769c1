/*
 * Runs the cliff ruin. A click on the statue fades it open and, through a timer, plays the idol;
 * when the idol ends, the statue is marked opened and the spear and arrow piece are freed. The
 * green jewel used on the golden catcher plays the panel and frees the gold. Each state is a scene
 * bool, and ApplyStatueState and ApplyGoldState rebuild the scene from these at load and after
 * each animation. Both animations share one marker id, which starts their sparks.
 */
#include "hiddenobject/scenes/Chapter3_Cliff_RuinHO.h"

#include "audio/SoundEffectList.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kCliffRuinAmbient[] = u"Res/Sounds/Music/ambients/small_city.ogg";

constexpr char kJewel[] = "CH3-Cliff-RuinHO_green-jevel_a";
constexpr char kJewelShadow[] = "CH3-Cliff-RuinHO_green-jevel_s";
constexpr char kStatueCatcher[] = "CATHCER_STATUE";
constexpr char kGoldenCatcher[] = "CATHCER_GOLDEN";
constexpr char kStatuePatch[] = "CH3-Cliff-RuinHO_statue-patch_f";
constexpr char kStatueStand[] = "CH3-Cliff-RuinHO_statue-stand_f";
constexpr char kIdol[] = "GREEY_IDOL_VAO";
constexpr char kEye[] = "EYEPATCH_VAO";
constexpr char kPanel[] = "GOLDEPANEL_VAO";
constexpr char kIdolSparks[] = "IDOLPARTICLE";
constexpr char kPanelSparks[] = "GOLDPANLPARTICLE";

constexpr char kSpear[] = "CH3-Cliff-RuinHO_spear_o";
constexpr char kArrowPiece[] = "inv_CH3-ARROW-PIECE_o";
constexpr char kGold[] = "CH3-Cliff-RuinHO_gold_o";

constexpr char16_t kStatueOpened[] = u"isClickStatue";
constexpr char16_t kStashOpened[] = u"isGoldStash";
constexpr char16_t kEyeUsed[] = u"isUseEye";

constexpr int kSparksMarker = -210;
constexpr float kStatueFade = 0.3f;

constexpr CatcherRemark kCliffRuinRemarks[] = {{kGoldenCatcher, u"BB_CHAPTER3_CLIFF_RUINHO"}};

const std::vector<ToolHintRule>& CliffRuinHintRules()
{
    // Built once, on the first call. While the statue is closed, spear or arrow-piece hints point
    // at the statue catcher with no flight. While the stash is closed, gold hints point at the
    // golden catcher and fly to the jewel.
    static const std::vector<ToolHintRule> rules{
        {{kArrowPiece, kSpear}, kStatueOpened, HintSpot::Object(kStatueCatcher), HintSpot::None()},
        {{kGold}, kStashOpened, HintSpot::Object(kGoldenCatcher), HintSpot::Object(kJewel)},
    };
    return rules;
}

} // namespace

void Chapter3_Cliff_RuinHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kCliffRuinAmbient, true);
    jewel_ = steps_.AddTool(kJewel, kGoldenCatcher, kJewelShadow);
    ApplyStatueState();
    ApplyGoldState();
    // Once for the scene's life: the markers stay with the animations.
    steps_.AddMarkers(kIdol, {kSparksMarker});
    steps_.AddMarkers(kPanel, {kSparksMarker});
}

void Chapter3_Cliff_RuinHO::ApplyStatueState()
{
    if (!ToolSteps::IsDone(kStatueOpened)) {
        // With the statue closed, the stand fades out, which keeps it hidden at load.
        HideObject(kStatueStand, kStatueFade, 0.0f);
    } else {
        ShowVertexAnimationLastFrame(kIdol, 0.0f);
        HideObject(kStatuePatch, 0.0f, 0.0f);
        ShowObject(kStatueStand, 0.0f, 0.0f);
        if (!ToolSteps::IsDone(kEyeUsed))
            ShowVertexAnimationLastFrame(kEye, 0.0f);
        // There is no tool to hide; this disables the statue catcher and frees the spear and the
        // arrow piece.
        steps_.ShowDone(nullptr, kStatueCatcher, {kSpear, kArrowPiece});
    }
    // This check sits outside the branch, so a used eye is hidden whether the statue is open or
    // not.
    if (ToolSteps::IsDone(kEyeUsed))
        HideObject(kEye, 0.0f, 0.0f);
}

void Chapter3_Cliff_RuinHO::ApplyGoldState()
{
    if (!ToolSteps::IsDone(kStashOpened)) {
        // The gold can't be clicked until the panel has opened the stash.
        steps_.EnableMouse(kGold, false);
        return;
    }
    steps_.EnableMouse(kGold, true);
    ShowVertexAnimationLastFrame(kPanel, 0.0f);
    steps_.ShowDone(jewel_, kGoldenCatcher, {kGold});
}

void Chapter3_Cliff_RuinHO::OnCatcherAction(const std::string& id, bool)
{
    if (id != kStatueCatcher) {
        ToolSteps::AnswerBareClick(id, kCliffRuinRemarks);
        return;
    }
    // No key yet: a scene left before the idol has finished shows the statue closed again.
    PlaySfx("CH3_Cliff/open_secret_rock");
    HideObject(kStatuePatch, kStatueFade, 0.0f);
    ShowObject(kStatueStand, kStatueFade, 0.0f);
    // The timer runs for the same span as the fade, so the idol starts once the stand has fully
    // appeared.
    AddTimer(kIdolTimer, kStatueFade);
}

void Chapter3_Cliff_RuinHO::OnTimer(int timerId)
{
    // The base runs first for its own timers; only the idol timer is handled here.
    HidenSceneBase::OnTimer(timerId);
    if (timerId != kIdolTimer)
        return;
    // The lock starts with the idol and is released in OnVaoFinished when the idol ends.
    steps_.Lock();
    PlayVertexAnimation(kIdol, 0.0f);
    if (ToolSteps::IsDone(kEyeUsed))
        HideObject(kEye, 0.0f, 0.0f);
    else
        PlayVertexAnimation(kEye, 0.0f);
}

void Chapter3_Cliff_RuinHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item != jewel_)
        return;
    HideObject(kEye, 0.0f, 0.0f);
    // Both keys are set before the panel plays, and the eye is hidden at once.
    ToolSteps::MarkDone(kStashOpened);
    ToolSteps::MarkDone(kEyeUsed);
    steps_.PlayStep(jewel_, 0.0f, kPanel, {}, "CH3_Cliff/open_gold");
}

void Chapter3_Cliff_RuinHO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    if (id == kIdol) {
        steps_.Unlock();
        ToolSteps::MarkDone(kStatueOpened);
        ApplyStatueState();
    } else if (id == kPanel) {
        steps_.Unlock();
        ApplyGoldState();
    }
}

// The sparks start only at the shared marker, and the animation's id picks which sparks.
void Chapter3_Cliff_RuinHO::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    if (markerId != kSparksMarker)
        return;
    const std::string id = GetObjectId(animation);
    if (id == kIdol)
        StartParticleEffect(kIdolSparks, -1.0f);
    else if (id == kPanel)
        StartParticleEffect(kPanelSparks, -1.0f);
}

bool Chapter3_Cliff_RuinHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, CliffRuinHintRules());
    return shown;
}

} // namespace Zuvo
