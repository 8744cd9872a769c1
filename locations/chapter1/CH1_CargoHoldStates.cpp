// The cargo hold's story elements as functions of its profile keys: the barrel with its four things,
// in the hold and, when its close-up is open, in the close-up; the algae smell; the hidden-object
// scene.

#include "locations/chapter1/CH1_CargoHold.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "hud/hints/HintSystem.h"
#include "locations/chapter1/CH1_CargoHoldKeys.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/AnimSprite.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr int kCargoHoldStatesHiddenObjectObjective = 110;
// Alpha values for the two candles below, the largest and smallest uint8_t, so that one candle is
// drawn and the other is not.
constexpr uint8_t kShown = 255;
constexpr uint8_t kGone = 0;

} // namespace

// Each getter reads its element's step through GetSceneStep, passing the element's first step
// twice and its last step. Each setter stores the plain int with SetSceneInt, so callers must pass
// one of the hold's step constants.
int CH1_CargoHold::GetWaxState() { return GetSceneStep(hold::kWaxState, hold::kNotLaid, hold::kNotLaid, hold::kUsed); }
void CH1_CargoHold::SetWaxState(int state) { SetSceneInt(hold::kWaxState, state); }
int CH1_CargoHold::GetSealState() { return GetSceneStep(hold::kSealState, hold::kNotLaid, hold::kNotLaid, hold::kUsed); }
void CH1_CargoHold::SetSealState(int state) { SetSceneInt(hold::kSealState, state); }
int CH1_CargoHold::GetPatentState()
{
    return GetSceneStep(hold::kPatentState, hold::kNotLaid, hold::kNotLaid, hold::kNoblesPatentTaken);
}
void CH1_CargoHold::SetPatentState(int state) { SetSceneInt(hold::kPatentState, state); }
int CH1_CargoHold::GetBarrelState() { return GetSceneStep(hold::kBarrelState, hold::kGathering, hold::kGathering, hold::kBarrelDone); }
void CH1_CargoHold::SetBarrelState(int state) { SetSceneInt(hold::kBarrelState, state); }

// Moves the barrel only on three exact combinations and leaves it as it was on any other. For
// example, wax kUsed, seal kUsed and patent kPatentSealed give kSealed, while wax kUsed with the
// seal still kLaid matches nothing and the barrel keeps its step.
void CH1_CargoHold::UpdateBarrelState()
{
    using namespace hold;
    const int wax = GetWaxState();
    const int seal = GetSealState();
    const int patent = GetPatentState();
    if (wax == kLaid && seal == kLaid && patent == kRibbonTied)
        SetBarrelState(kReadyToSeal);
    else if (wax == kUsed && seal == kUsed && patent == kPatentSealed)
        SetBarrelState(kSealed);
    else if (wax == kUsed && seal == kUsed && patent == kNoblesPatentTaken)
        SetBarrelState(kBarrelDone);
}

void CH1_CargoHold::ApplySmellState()
{
    using namespace hold;
    OfferLocationSmell(*this, kAlgaeSmell);
}

void CH1_CargoHold::ApplyHiddenObjectState()
{
    using namespace hold;
    // While the global flag is zero the catcher stays on, so the scene can be entered. Once the
    // flag is set the catcher is off and the hint objective is completed again at every apply; the
    // hint system may be absent, so it is tested.
    if (GetGlobalInt(kHiddenObjectComplete, 0) == 0) {
        EnableCatcher("CATCHER_HO");
        return;
    }
    DisableCatcher("CATCHER_HO");
    if (HintSystem* hints = GetHintSystem())
        hints->Complete(kCargoHoldStatesHiddenObjectObjective);
}

void CH1_CargoHold::ApplyBarrelState(float fade, bool announce)
{
    using namespace hold;
    const int state = GetBarrelState();
    // Null unless the barrel close-up is the one open; in that case only the hold-level parts
    // below are touched.
    CloseUpLoaderBase* barrel = OpenCloseUp(kBarrelCloseUp);
    // One candle at a time: the hold's, or the close-up's when the barrel is seen close.
    if (candle_)
        candle_->SetAlpha(barrel ? kGone : kShown);
    if (candleCU_)
        candleCU_->SetAlpha(barrel ? kShown : kGone);
    // announce is set when the close-up has just opened. The tools are rebuilt there, before the
    // switch, because the Show routines read waxItem_ and sealItem_.
    if (announce) {
        if (GetHardMode() == kCasualMode)
            ShowRemark(u"BB_CH1_CARGOHOLD_BARREL_CU_OPEN", 0.0f);
        if (barrel)
            MakeTools(*barrel);
    }
    // Steps other than the four named ones change nothing in the close-up.
    if (barrel) {
        switch (state) {
        case kGathering:
            ShowGathering(*barrel, fade);
            break;
        case kReadyToSeal:
            ShowReadyToSeal(*barrel, fade);
            break;
        case kSealed:
            ShowSealed(*barrel, fade);
            break;
        case kBarrelDone:
            CloseUpLoaderBase::Close(barrel);
            break;
        default:
            break;
        }
    }
    // This works on the scene itself, so the barrel close-up can no longer be opened, even when it
    // was not open at this call.
    if (state == kBarrelDone)
        DisableCatcher("CATCHER_BARREL_CU");
}

// The laid wax and seal are seen by the barrel but cannot be dragged yet.
void CH1_CargoHold::ShowGathering(CloseUpLoaderBase& barrel, float fade)
{
    using namespace hold;
    // In this step nothing on the barrel answers the pointer: the three catchers are off, and both
    // tools have the mouse disabled below.
    for (const char* catcher : {"CATCHER_PATENT", "CATCHER_WAX", "CATCHER_PATENT_CU"})
        barrel.DisableCatcher(catcher);
    // A laid wax replaces its patch with the stick. If the wax is not laid, the patch is left
    // untouched and only the stick and the tool are hidden.
    if (GetWaxState() == kLaid) {
        barrel.HideObject(kWaxPatch, fade);
        barrel.ShowObject(kWaxStick, fade);
        if (waxItem_)
            waxItem_->Show(fade);
    } else {
        barrel.HideObject(kWaxStick, fade);
        if (waxItem_)
            waxItem_->Hide(fade);
    }
    if (sealItem_) {
        if (GetSealState() == kLaid)
            sealItem_->Show(fade);
        else
            sealItem_->Hide(fade);
    }
    for (DreamInteractiveObjExt* tool : {sealItem_, waxItem_})
        if (tool)
            tool->EnableMouse(false);
    // The patent patch stays while nothing is laid and goes once the patent is laid; the ribbon
    // shows only after it is tied. Other patent steps leave both as they are.
    switch (GetPatentState()) {
    case kNotLaid:
        barrel.HideObject(kRibbon, fade);
        break;
    case kPatentLaid:
        barrel.HideObject(kPatentPatch, fade);
        barrel.HideObject(kRibbon, fade);
        break;
    case kRibbonTied:
        barrel.HideObject(kPatentPatch, fade);
        barrel.ShowObject(kRibbon, fade);
        break;
    default:
        break;
    }
    barrel.HideObject(kImpress, fade);
}

// The wax and the seal can be dragged: the wax melts on its place, and the seal stamps it.
void CH1_CargoHold::ShowReadyToSeal(CloseUpLoaderBase& barrel, float fade)
{
    using namespace hold;
    barrel.DisableCatcher("CATCHER_PATENT_CU");
    barrel.DisableCatcher("CATCHER_BARREL");
    barrel.HideObject(kWaxPatch, fade);
    // Wax that is not laid here is already melted, so the stick and its catcher go. The third melt
    // animation is held at its last frame to show the melted wax without replaying it.
    if (GetWaxState() == kLaid) {
        if (waxItem_)
            waxItem_->Show(fade);
        barrel.ShowObject(kWaxStick, fade);
        barrel.EnableCatcher("CATCHER_WAX");
    } else {
        if (waxItem_)
            waxItem_->Hide(fade);
        barrel.HideObject(kWaxStick, fade);
        barrel.DisableCatcher("CATCHER_WAX");
        barrel.ShowVertexAnimationLastFrame(kMeltAnimations[2], 0.0f);
    }
    if (sealItem_)
        sealItem_->Show(fade);
    // This is the seal's drop target, as set up in MakeTools.
    barrel.EnableCatcher("CATCHER_PATENT");
    barrel.HideObject(kPatentPatch, fade);
    barrel.HideObject(kImpress, fade);
    barrel.ShowObject(kRibbon, fade);
}

// The sealed patent opens in its own close-up; the impression stays as the stamping left it.
void CH1_CargoHold::ShowSealed(CloseUpLoaderBase& barrel, float fade)
{
    using namespace hold;
    // Only the patent close-up catcher stays live. The tools are hidden, and the melt is again
    // held at its last frame.
    for (const char* catcher : {"CATCHER_WAX", "CATCHER_PATENT", "CATCHER_BARREL"})
        barrel.DisableCatcher(catcher);
    barrel.EnableCatcher("CATCHER_PATENT_CU");
    barrel.ShowObject(kRibbon, fade);
    barrel.HideObject(kPatentPatch, fade);
    barrel.HideObject(kWaxPatch, fade);
    barrel.HideObject(kWaxStick, fade);
    for (DreamInteractiveObjExt* tool : {sealItem_, waxItem_})
        if (tool)
            tool->Hide(fade);
    barrel.ShowVertexAnimationLastFrame(kMeltAnimations[2], 0.0f);
}

} // namespace Zuvo
