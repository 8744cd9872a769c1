/*
 * Runs the lair's cage and grain chains on ToolSteps flags. In the cage chain the pliers play the
 * wire animation, and only its end marks kCageCut and frees the cat. The grain chain has three
 * steps. Millet in the mill enables the mortar and shows the ears. The pestle's grinding shows the
 * grain tool. The grain fed to the chicken plays the bites, whose end marks kChickenFed and makes
 * the magnet clickable. ApplyGrainState derives all three grain steps from the flags, on load and
 * after each step, and OnVaoMarkerEnter times the patches, dust and earth to the animations.
 */
#include "hiddenobject/scenes/CH3_LairTolvaren_HO.h"

#include "audio/SoundEffectList.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char kPliers[] = "CH3-LairTolvarenHO_ploski_a";
constexpr char kPliersStill[] = "CH3-LairTolvarenHO_ploski_f";
constexpr char kMillet[] = "CH3-LairTolvarenHO_psheno_a";
constexpr char kPestle[] = "CH3-LairTolvarenHO_pest_a";
constexpr char kGrain[] = "CH3-LairTolvarenHO_kolos3_a";

constexpr char kCellCatcher[] = "CATHCER_CELL";
constexpr char kMilletCatcher[] = "CATHCER_USE_PSHENO";
constexpr char kMortarCatcher[] = "CATHCER_USE_MONTAINE";
constexpr char kGrainCatcher[] = "CATHCER_USE_GRAIN";

constexpr char kCat[] = "CH3-LairTolvarenHO_cat_o";
constexpr char kMagnet[] = "inv_CH3-MAGNET_o";
constexpr const char* kCatPatches[] = {"CH3-LairTolvarenHO_cat-patch1_f", "CH3-LairTolvarenHO_cat-patch2_f",
                                       "CH3-LairTolvarenHO_cat-patch3_f"};
constexpr const char* kEars[] = {"CH3-LairTolvarenHO_kolos1_f", "CH3-LairTolvarenHO_kolos2_f",
                                 "CH3-LairTolvarenHO_kolos3_f"};
constexpr const char* kScattered[] = {"CH3-LairTolvarenHO_psheno1_f", "CH3-LairTolvarenHO_psheno2_f"};
constexpr char kEarth[] = "CH3-LairTolvarenHO_tera_f";

constexpr char kWire[] = "OVERSHOTWIRE_VAO";
constexpr char kGrinding[] = "BRINGGRAIN_VAO";
constexpr char kChickenIdle[] = "CHICKENBITES_IDLE_VAO";
constexpr char kChickenBites[] = "CHICKENBITES_VAO";
constexpr char kLairTolvarenDust[] = "CHIKENDUST";

constexpr char16_t kCageCut[] = u"isUsePloski";
constexpr char16_t kMilletIn[] = u"isUsePsheno";
constexpr char16_t kGround[] = u"isUseMontain";
constexpr char16_t kChickenFed[] = u"isUseGrain";

// Markers are matched together with the animation id, so equal values on different animations do
// not clash.
constexpr int kCutMarker = -210;
constexpr int kBiteMarker = -210;
constexpr int kDustMarker = -220;
constexpr int kEarthMarker = -230;

constexpr float kLairTolvarenPatchFade = 0.3f;
constexpr float kMilletFade = 0.4f;
constexpr float kGroundFade = 0.3f;
constexpr float kChickenInFade = 0.3f;
constexpr float kChickenOutFade = 0.2f;
constexpr float kFedFade = 0.5f;
// FadeTo's full-alpha target; 0 hides.
constexpr int kLairTolvarenOpaque = 255;

// Every catcher click is answered from this table, because OnCatcherAction does nothing else.
constexpr CatcherRemark kLairTolvarenRemarks[] = {
    {kMilletCatcher, u"BB_CH3_LAIRTOLVAREN_USE_KOLOSOK"},
    {kGrainCatcher, u"BB_CH3_LAIRTOLVAREN_USE_GRAIN"},
    {kMortarCatcher, u"BB_CH3_LAIRTOLVAREN_USE_MONTAINE"},
    {kCellCatcher, u"BB_CH3_LAIRTOLVAREN_ON_CELL"},
};

// Built once, on the first call, as a function-local static. Each rule names the hint target, the
// flag that retires the rule and two object spots.
const std::vector<ToolHintRule>& LairTolvarenHintRules()
{
    static const std::vector<ToolHintRule> rules{
        {{kCat}, kCageCut, HintSpot::Object(kCellCatcher), HintSpot::Object(kPliers)},
        {{kMagnet}, kMilletIn, HintSpot::Object(kMilletCatcher), HintSpot::Object(kMillet)},
        {{kMagnet}, kGround, HintSpot::Object(kMortarCatcher), HintSpot::Object(kPestle)},
        {{kMagnet}, kChickenFed, HintSpot::Object(kGrainCatcher), HintSpot::Object(kGrain)},
    };
    return rules;
}

} // namespace

void CH3_LairTolvaren_HO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    pliers_ = steps_.AddTool(kPliers, kCellCatcher);
    // The pliers tool starts transparent and the kPliersStill picture shows in its place;
    // ShowPliersCarried swaps them.
    pliers_->FadeTo(0, 0.0f, 0);
    millet_ = steps_.AddTool(kMillet, kMilletCatcher);
    pestle_ = steps_.AddTool(kPestle, kMortarCatcher);
    grain_ = steps_.AddTool(kGrain, kGrainCatcher);
    ApplyCageState();
    ApplyGrainState(0.0f);
    // The biting chicken is hidden and the idle one plays on every load, whatever the flags.
    HideObject(kChickenBites, 0.0f, 0.0f);
    PlayVertexAnimation(kChickenIdle, 0.0f);
}

void CH3_LairTolvaren_HO::ApplyCageState()
{
    if (!ToolSteps::IsDone(kCageCut))
        return;
    // After the cut the pliers are done, the still pliers are cleared, and the cat patches and the
    // wire are hidden at once.
    steps_.ShowDone(pliers_, kCellCatcher, {kCat});
    steps_.SetOpaque(kPliersStill, false);
    for (const char* patch : kCatPatches)
        HideObject(patch, 0.0f, 0.0f);
    HideObject(kWire, 0.0f, 0.0f);
}

// The three sections run in order, and a later one overrides an earlier one. With the millet in
// but no grinding, the ears are shown. With both done, they are shown in the first section and
// hidden again in the second with the same fade.
void CH3_LairTolvaren_HO::ApplyGrainState(float fade)
{
    if (!ToolSteps::IsDone(kMilletIn)) {
        DisableCatcher(kMortarCatcher);
        for (const char* ear : kEars)
            HideObject(ear, fade, 0.0f);
        pestle_->EnableMouse(false);
    } else {
        steps_.ShowDone(millet_, kMilletCatcher, {});
        EnableCatcher(kMortarCatcher);
        for (const char* ear : kEars)
            ShowObject(ear, fade, 0.0f);
        pestle_->EnableMouse(true);
    }

    if (!ToolSteps::IsDone(kGround)) {
        grain_->Hide(0.0f);
    } else {
        steps_.ShowDone(pestle_, kMortarCatcher, {});
        EnableCatcher(kGrainCatcher);
        for (const char* ear : kEars)
            HideObject(ear, fade, 0.0f);
        grain_->Show(0.0f);
    }

    // Scattered grain is hidden in both branches; only the chicken step in OnUsedOnTarget shows
    // it.
    if (!ToolSteps::IsDone(kChickenFed)) {
        for (const char* scattered : kScattered)
            HideObject(scattered, 0.0f, 0.0f);
        steps_.EnableMouse(kMagnet, false);
    } else {
        steps_.ShowDone(grain_, kGrainCatcher, {kMagnet});
        for (const char* scattered : kScattered)
            HideObject(scattered, 0.0f, 0.0f);
        HideObject(kEarth, 0.0f, 0.0f);
        steps_.EnableMouse(kMagnet, true);
    }
}

void CH3_LairTolvaren_HO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    // The pliers, pestle and grain start animated steps whose flags are marked in OnVaoFinished.
    // The millet has no animation and marks its flag at once.
    if (item == pliers_) {
        steps_.PlayStep(pliers_, 0.0f, kWire, {kCutMarker}, "CH3_LairTolvaren/cut_cage");
    } else if (item == pestle_) {
        steps_.PlayStep(pestle_, 0.0f, kGrinding, {}, "CH3_LairTolvaren/mortar_use");
    } else if (item == grain_) {
        // Grain swaps the chickens over kChickenInFade, with the idle one fading out as the biting
        // one fades in, before the step plays.
        for (const char* scattered : kScattered)
            ShowObject(scattered, 0.0f, 0.0f);
        if (BaseGameObj* idle = FindObject(kChickenIdle))
            idle->FadeTo(0, kChickenInFade, 0);
        if (BaseGameObj* bites = FindObject(kChickenBites))
            bites->FadeTo(kLairTolvarenOpaque, kChickenInFade, 0);
        steps_.PlayStep(grain_, 0.0f, kChickenBites, {kBiteMarker, kDustMarker, kEarthMarker},
                        "CH3_LairTolvaren/chicken");
    } else if (item == millet_) {
        ToolSteps::MarkDone(kMilletIn);
        ApplyGrainState(kMilletFade);
        PlaySfx("CH3_LairTolvaren/insert_wheat");
    }
}

void CH3_LairTolvaren_HO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    // Each step unlocks steps_ and then marks its flag, so an Apply call or a reload sees the
    // finished step.
    if (id == kWire) {
        steps_.Unlock();
        ToolSteps::MarkDone(kCageCut);
        DisableCatcher(kCellCatcher);
        SetObjectInContainer(kCat, false);
    } else if (id == kGrinding) {
        steps_.Unlock();
        ToolSteps::MarkDone(kGround);
        ApplyGrainState(kGroundFade);
    } else if (id == kChickenBites) {
        steps_.Unlock();
        // Reverses the chicken swap over kChickenOutFade before marking kChickenFed.
        if (BaseGameObj* idle = FindObject(kChickenIdle))
            idle->FadeTo(kLairTolvarenOpaque, kChickenOutFade, 0);
        animation->FadeTo(0, kChickenOutFade, 0);
        ToolSteps::MarkDone(kChickenFed);
        ApplyGrainState(kFedFade);
    }
}

void CH3_LairTolvaren_HO::OnVaoMarkerEnter(VertexAnimObj* animation, VertexAnimObj::Marker*, int markerId, int)
{
    const std::string id = GetObjectId(animation);
    // The cut marker fades the cat patches partway through the wire animation, the dust marker
    // starts the particles, and the earth marker hides the earth. ApplyCageState and
    // ApplyGrainState hide the patches and the earth at once on a reload.
    if (id == kWire && markerId == kCutMarker) {
        for (const char* patch : kCatPatches)
            HideObject(patch, kLairTolvarenPatchFade, 0.0f);
    } else if (id == kChickenBites && markerId == kDustMarker) {
        StartParticleEffect(kLairTolvarenDust, -1.0f);
    } else if (id == kChickenBites && markerId == kEarthMarker) {
        HideObject(kEarth, 0.0f, 0.0f);
    }
}

void CH3_LairTolvaren_HO::OnPickedUp(DreamInteractiveObj* item)
{
    if (item == pliers_)
        ShowPliersCarried(true);
}

void CH3_LairTolvaren_HO::OnReturnedHome(DreamInteractiveObj* item)
{
    if (item == pliers_)
        ShowPliersCarried(false);
}

// While the pliers are carried, the tool is opaque and the still picture cleared; on return home
// the two swap back.
void CH3_LairTolvaren_HO::ShowPliersCarried(bool carried)
{
    pliers_->FadeTo(carried ? kLairTolvarenOpaque : 0, 0.0f, 0);
    steps_.SetOpaque(kPliersStill, !carried);
}

void CH3_LairTolvaren_HO::OnCatcherAction(const std::string& id, bool)
{
    ToolSteps::AnswerBareClick(id, kLairTolvarenRemarks);
}

bool CH3_LairTolvaren_HO::OnHintButton(bool& found, float point[2])
{
    // The base picks the target and the return value; the rules only move point.
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, LairTolvarenHintRules());
    return shown;
}

} // namespace Zuvo
