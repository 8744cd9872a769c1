// The craft quarter's story elements as functions of its profile keys: each routine shows every
// step done or not done, in the scene and, when its close-up is open, in the close-up.

#include "locations/chapter1/CH1_CraftQuarterNew.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/tutorial/Tutorial.h"
#include "locations/chapter1/CH1_CraftQuarterNewKeys.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"
#include "scene/MotionCatcher.h"

#include <algorithm>

namespace Zuvo {
namespace {

// The van's pass. A number outside the passes (a damaged save) would keep the van shut for good, or
// leave its last hint open: it is kept within them.
int VanPass()
{
    using namespace craftquarter;
    return std::clamp(GetGlobalInt(kVanIteration, kFirstPass), kFirstPass, kPassesDone);
}

constexpr int kBrushLayer = 1;
constexpr int kCraftQuarterStatesOpaque = 255;
constexpr float kCraftQuarterStatesPatchFade = 0.2f;

// The paint patches of the bust and when, after the brush touches it, each fades in.
struct PaintPatch {
    const char* id;
    float delay;
};
constexpr PaintPatch kPaintPatches[] = {
    {"CH1-CraftQuarter-PotteryWorkshopCU_paint-right-patch_f", 1.2f},
    {"CH1-CraftQuarter-PotteryWorkshopCU_paint-left-patch_f", 3.7f},
    {"CH1-CraftQuarter-PotteryWorkshopCU_paint-top-patch_f", 6.0f},
};

void SetPatchesAlpha(const CloseUpLoaderBase& closeUp, int alpha)
{
    for (const PaintPatch& patch : kPaintPatches)
        if (BaseGameObj* object = closeUp.FindObject(patch.id))
            object->SetAlpha(static_cast<uint8_t>(alpha));
}

} // namespace

void CH1_CraftQuarterNew::ApplySkinState(float fade, bool announce)
{
    using namespace craftquarter;
    if (announce)
        ShowRemark(u"BB_C1_CRAFTS_SKIN_CU_OPEN", 0.0f);
    const bool torn = GetSceneBool(kSkinTorn, false);
    if (torn) {
        HideObject("CH1-CraftQuarter_leather-part_f", fade, 0.0f);
        if (CloseUpLoaderBase* closeUp = OpenCloseUp(kSkinCloseUp)) {
            closeUp->ShowVertexAnimationLastFrame("CraftQuarterSkinKnife_VAO", 0.0f);
            closeUp->DisableCatcher("CATHCER_CLICK_SKIN");
        }
        HideObject("CH1-CraftQuarter_skin-piece-patch_f", fade, 0.0f);
    }
    if (torn && GetSceneBool(kGlassesTaken, false))
        DisableCatcher("CATCHER_SkinCU");
}

void CH1_CraftQuarterNew::ApplyVanState()
{
    using namespace craftquarter;
    if (GetGlobalInt(kVanComplete, 0) != 0) {
        // The pass just played is counted once, and the scene is asked for its next list.
        SetGlobalInt(kVanIteration, VanPass() + 1);
        SetGlobalInt(kVanListState, kNextListDue);
        SetGlobalInt(kVanComplete, 0);
        SetGlobalBool(kVanHintUsed, false);
    }
    const int iteration = VanPass();
    if (!GetSceneBool(kVanOpen, false)) {
        EnableCatcher("CATCHER_VanCU");
        DisableCatcher("CATHCER_HO");
        return;
    }
    DisableCatcher("CATCHER_VanCU");
    HideObject("CH1-CraftQuarter_close-van_f", 0.0f, 0.0f);
    if (iteration == kSecondPass)
        CompleteHint(60);
    else if (iteration == kPassesDone)
        CompleteHint(61);
    DisableCatcher("CATHCER_HO");
    if (iteration == kFirstPass || (iteration == kSecondPass && GetGlobalBool(kSmellCaughtHere, false)))
        EnableCatcher("CATHCER_HO");
}

void CH1_CraftQuarterNew::ShowVanTutorialStep()
{
    const MotionCatcher* van = FindMotionCatcher("CATHCER_HO");
    if (van && !van->IsDisabled() && !Tutorial::IsStepDisabled(kVanTutorialStep))
        Tutorial::ShowStep(kVanTutorialStep, "");
}

void CH1_CraftQuarterNew::ApplyPotteryState(float fade)
{
    using namespace craftquarter;
    const bool clay = GetSceneBool(kClayUsed, false);
    const bool brush = GetSceneBool(kBrushUsed, false);
    const bool paint = GetSceneBool(kSilverPaintUsed, false);
    const bool firstClick = GetSceneBool(kFirstClick, false);
    const bool secondClick = GetSceneBool(kSecondClick, false);
    const bool brushUsed = GetSceneBool(kInteractiveBrushUsed, false);
    const bool painted = GetSceneBool(kBrushAnimationEnded, false);
    const bool bustTaken = GetSceneBool(kBustTaken, false);
    const bool finished = bustTaken && GetGlobalBool(kRivetsTaken, false);
    if (finished)
        DisableCatcher("CATCHER_CLOSEUP_WORKSHOP");
    CloseUpLoaderBase* closeUp = OpenCloseUp(kPotteryCloseUp);
    if (!closeUp)
        return;

    if (brush && !painted) {
        if (!GetSceneBool(kBrushDraggableExists, false)) {
            SetSceneBool(kBrushDraggableExists, true);
            brush_ = new DreamInteractiveObjExt(closeUp->FindObject("CH1-CraftQuarter-PotteryWorkshopCU_brush_a"), this,
                                                closeUp->FindObject("CATHCER_CLICK_INSERT_COIN"), this);
            if (BaseGameObj* shadow = closeUp->FindObject("CH1-CraftQuarter-PotteryWorkshopCU_brush_s")) {
                brush_->SetCompanionObject(shadow);
                shadow->SetAlpha(kCraftQuarterStatesOpaque);
                shadow->SetVisible(true);
            }
            brush_->layer = kBrushLayer;
        }
    } else {
        closeUp->HideObject("CH1-CraftQuarter-PotteryWorkshopCU_brush_a", 0.0f);
        closeUp->HideObject("CH1-CraftQuarter-PotteryWorkshopCU_brush_s", 0.0f);
    }
    if (paint)
        closeUp->HideObject("CH1-CraftQuarter-PotteryWorkshopCU_silver-paint-patch_f", fade);
    if (clay) {
        closeUp->EnableCatcher("CATHCER_CLICK");
        closeUp->HideObject("CH1-CraftQuarter-PotteryWorkshopCU_empty-form_f", fade);
    } else {
        closeUp->DisableCatcher("CATHCER_CLICK");
    }
    if (firstClick)
        closeUp->HideObject("CH1-CraftQuarter-PotteryWorkshopCU_clay-in-the-form_f", fade);
    if (secondClick) {
        closeUp->HideObject("CH1-CraftQuarter-PotteryWorkshopCU_form-combined_f", fade);
        SetPatchesAlpha(*closeUp, 0);
    }
    if (!painted && brush && brush_) {
        const bool ready = paint && secondClick;
        if (ready)
            closeUp->DisableCatcher("CATHCER_CLICK");
        brush_->EnableMouse(ready);
    }
    if (painted) {
        HideObject("VAO_BRUSH", 0.0f, 0.0f);
        CompleteHint(62);
        closeUp->DisableCatcher("CATHCER_CLICK_INSERT_COIN");
        SetPatchesAlpha(*closeUp, kCraftQuarterStatesOpaque);
        ReleaseInput();
        // The bust waits on the mould until it is taken, whenever the close-up is opened again.
        if (bustTaken)
            closeUp->DisableCatcher("CATCHER_GET_BUST");
        else
            closeUp->EnableCatcher("CATCHER_GET_BUST");
    } else if (brushUsed) {
        StartPaintPatches();
    } else {
        closeUp->DisableCatcher("CATCHER_GET_BUST");
    }
    if (finished)
        CloseUpLoaderBase::Close(closeUp);
}

// The bust's paint fades in stroke by stroke while the brush paints it; the bust may be taken then.
void CH1_CraftQuarterNew::StartPaintPatches()
{
    CloseUpLoaderBase* closeUp = OpenCloseUp(kPotteryCloseUp);
    if (!closeUp)
        return;
    for (const PaintPatch& patch : kPaintPatches)
        if (BaseGameObj* object = closeUp->FindObject(patch.id))
            object->FadeToDelayed(patch.delay, kCraftQuarterStatesOpaque, kCraftQuarterStatesPatchFade);
    closeUp->DisableCatcher("CATHCER_CLICK_INSERT_COIN");
    closeUp->EnableCatcher("CATCHER_GET_BUST");
}

} // namespace Zuvo
