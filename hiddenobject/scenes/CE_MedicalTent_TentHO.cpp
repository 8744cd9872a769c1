/*
 * Runs two tool steps in the medical tent: the scalpel on the bag catcher and the acid on the
 * cover catcher. Each use marks its key and plays an animation carrying the marker kStepMarker. At
 * the marker the first visible change happens: bag patch 1 fades, or the liquid effect starts.
 * When the animation ends, the remaining patch fades, ToolSteps is unlocked, the done state is
 * applied and the catcher is disabled; the acid's end also starts the smoke. The Apply methods act
 * only once their key is set and hide the patches with no fade.
 */
#include "hiddenobject/scenes/CE_MedicalTent_TentHO.h"

#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char kMedicalTentTentBagCatcher[] = "CATCHER_CLICK_SCALPEL";
constexpr char kCoverCatcher[] = "CATCHER_CLICK_SULFURIC";
constexpr char kDilator[] = "inv_CE-DILATOR_o";
constexpr char kScarifier[] = "MedicalTent-HO_mechanism-scarifier_o";
constexpr char kBagPatch1[] = "MedicalTent-HO_close-bag-patch-01_f";
constexpr char kBagPatch2[] = "MedicalTent-HO_close-bag-patch-02_f";
constexpr char kCoverPatch[] = "MedicalTent-HO_scarifier-patch_f";
constexpr char kMedicalTentTentCutAnimation[] = "CutBag";
constexpr char kAcidAnimation[] = "HochuDomoy";
constexpr char kLiquid[] = "LiquidHochuDomoy";
constexpr char kSmoke[] = "SmokeHochuDomoy";

constexpr char16_t kBagCut[] = u"isSclpelApp";
constexpr char16_t kCoverDissolved[] = u"isSulfuricApp";

// Both animations use this one marker id; OnVaoMarkerEnter tells them apart by the animation's
// object id.
constexpr int kStepMarker = -210;
// Serves as the PlayStep fade and as the fade for every patch the steps hide.
constexpr float kMedicalTentTentStepFade = 0.3f;
// The liquid and the smoke run until the scene closes.
constexpr float kWithoutEnd = -1.0f;

// The scene shares these remarks with the cathedral square.
constexpr CatcherRemark kMedicalTentTentRemarks[] = {
    {kMedicalTentTentBagCatcher, u"BB_CH2_NOTREDAMME_SQUARE_HO_SCALPEL"},
    {kCoverCatcher, u"BB_CH2_NOTREDAMME_SQUARE_HO_SULFURIC"},
};

const ToolHintRule kMedicalTentTentHintRules[] = {
    {{kDilator}, kBagCut, HintSpot::At(684.29f, 529.0f), HintSpot::At(373.0f, 383.0f)},
    {{kScarifier}, kCoverDissolved, HintSpot::At(436.0f, 480.0f), HintSpot::At(879.0f, 506.0f)},
};

} // namespace

void CE_MedicalTent_TentHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    // OnUsedOnTarget identifies each use by these two pointers.
    scalpel_ = steps_.AddTool("MedicalTent-HO_scalpel_a", kMedicalTentTentBagCatcher, "MedicalTent-HO_scalpel_s");
    acid_ = steps_.AddTool("MedicalTent-HO_sulfuric-acid_a", kCoverCatcher, "MedicalTent-HO_sulfuric-acid_s");
    // At load the finished steps are restored without replaying their animations or starting the
    // liquid or smoke effects.
    ApplyBagState();
    ApplyScarifierState();
}

void CE_MedicalTent_TentHO::ApplyBagState()
{
    if (!ToolSteps::IsDone(kBagCut))
        return;
    // At load both patches go at once; during play, patch 1 goes at the marker and patch 2 at the
    // end.
    HideObject(kBagPatch2, 0.0f, 0.0f);
    HideObject(kBagPatch1, 0.0f, 0.0f);
    // The dilator is passed to ShowDone for the bag, as the scarifier is for the cover.
    steps_.ShowDone(scalpel_, kMedicalTentTentBagCatcher, {kDilator});
}

void CE_MedicalTent_TentHO::ApplyScarifierState()
{
    if (!ToolSteps::IsDone(kCoverDissolved))
        return;
    HideObject(kCoverPatch, 0.0f, 0.0f);
    steps_.ShowDone(acid_, kCoverCatcher, {kScarifier});
}

void CE_MedicalTent_TentHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == scalpel_) {
        ToolSteps::MarkDone(kBagCut);
        steps_.PlayStep(scalpel_, kMedicalTentTentStepFade, kMedicalTentTentCutAnimation, {kStepMarker},
                        "CE_MedicalTent/rip_bag");
    } else if (item == acid_) {
        ToolSteps::MarkDone(kCoverDissolved);
        steps_.PlayStep(acid_, kMedicalTentTentStepFade, kAcidAnimation, {kStepMarker}, "CE_MedicalTent/pour_acid");
    }
}

void CE_MedicalTent_TentHO::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    // Markers other than kStepMarker are ignored.
    if (markerId != kStepMarker)
        return;
    const std::string id = GetObjectId(animation);
    // The cut fades bag patch 1 here; the acid starts the liquid, which runs without end.
    if (id == kMedicalTentTentCutAnimation)
        HideObject(kBagPatch1, kMedicalTentTentStepFade, 0.0f);
    else if (id == kAcidAnimation)
        StartParticleEffect(kLiquid, kWithoutEnd);
}

void CE_MedicalTent_TentHO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    if (id == kMedicalTentTentCutAnimation) {
        // The fade starts before ApplyBagState, which then hides both patches again with no fade.
        HideObject(kBagPatch2, kMedicalTentTentStepFade, 0.0f);
        steps_.Unlock();
        ApplyBagState();
        // The catcher is disabled only after the done state is applied.
        DisableCatcher(kMedicalTentTentBagCatcher);
    } else if (id == kAcidAnimation) {
        HideObject(kCoverPatch, kMedicalTentTentStepFade, 0.0f);
        steps_.Unlock();
        ApplyScarifierState();
        DisableCatcher(kCoverCatcher);
        // The smoke starts only when the acid animation ends.
        StartParticleEffect(kSmoke, kWithoutEnd);
    }
}

void CE_MedicalTent_TentHO::OnCatcherAction(const std::string& id, bool)
{
    // The success flag is ignored; ids not in the table get no remark.
    ToolSteps::AnswerBareClick(id, kMedicalTentTentRemarks);
}

bool CE_MedicalTent_TentHO::OnHintButton(bool& found, float point[2])
{
    // The base picks the point first; RedirectHint may then replace it by the rules.
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, kMedicalTentTentHintRules);
    return shown;
}

} // namespace Zuvo
