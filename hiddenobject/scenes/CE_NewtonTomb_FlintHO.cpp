/*
 * Drives two tool steps through steps_: the hacksaw on the saw catcher frees the flint, and the
 * candle cover on the candle catcher brings out the seven symbols. Each step's progress lives in a
 * saved flag. OnUsedOnTarget sets the flag and plays the step's animation, and OnVaoFinished then
 * applies the same state that OnSceneLoaded applies on a later load. Catcher clicks without a tool
 * are answered from the remarks table, and hints go through the rules table once the base class
 * has picked a target.
 */
#include "hiddenobject/scenes/CE_NewtonTomb_FlintHO.h"

#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kNewtonTombFlintAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kSawCatcher[] = "CATCHER_CLICK_SAW";
constexpr char kCandleCatcher[] = "CATCHER_CLICK_CANDLE";
constexpr char kFlint[] = "inv_CE-FLINT_o";
constexpr char kHelmetAnimation[] = "PartofHelmet";
constexpr char kCoverAnimation[] = "SieveonCandle";
constexpr char kFlame[] = "ANIMCANDLE_1";
constexpr char kCandleLight[] = "CE-NewtonTomb-FlintHO_candle-light_lm2";
// The symbol group, 01 to 07.
constexpr const char* kSymbols[] = {
    "CE-NewtonTomb-FlintHO_symbol-01_1", "CE-NewtonTomb-FlintHO_symbol-02_1", "CE-NewtonTomb-FlintHO_symbol-03_1",
    "CE-NewtonTomb-FlintHO_symbol-04_1", "CE-NewtonTomb-FlintHO_symbol-05_1", "CE-NewtonTomb-FlintHO_symbol-06_1",
    "CE-NewtonTomb-FlintHO_symbol-07_1",
};

constexpr char16_t kSawn[] = u"isSawApp";
constexpr char16_t kCovered[] = u"isCandleApp";

constexpr float kNewtonTombFlintStepFade = 0.3f;
constexpr float kSymbolFade = 0.5f;

constexpr CatcherRemark kNewtonTombFlintRemarks[] = {
    {kSawCatcher, u"BB_CE_NEWTONTOMB_FLINT_HO_SAW"},
    {kCandleCatcher, u"BB_CE_NEWTONTOMB_FLINT_HO_CANDLE"},
};

// Each rule ties hint targets to the flag that frees them and to two spots. The symbols' targets
// are taken from kSymbols itself, so a symbol added there joins the rule.
const ToolHintRule kNewtonTombFlintHintRules[] = {
    {{kFlint}, kSawn, HintSpot::At(224.29f, 375.0f), HintSpot::At(959.0f, 252.0f)},
    {{std::begin(kSymbols), std::end(kSymbols)}, kCovered, HintSpot::At(335.0f, 376.0f), HintSpot::At(205.0f, 532.0f)},
};

} // namespace

void CE_NewtonTomb_FlintHO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kNewtonTombFlintAmbient, true);
    // The light and the symbols start hidden on every load; only ApplyCandleState, with the
    // covered flag set, fades them back in.
    HideObject(kCandleLight, 0.0f, 0.0f);
    for (const char* symbol : kSymbols)
        HideObject(symbol, 0.0f, 0.0f);
    // Both tools are made before the Apply calls below, which pass these pointers to ShowDone.
    hacksaw_ = steps_.AddTool("CE-NewtonTomb-FlintHO_hacksaw_a", kSawCatcher, "CE-NewtonTomb-FlintHO_hacksaw_s");
    candleCover_ =
        steps_.AddTool("CE-NewtonTomb-FlintHO_candle-cover_a", kCandleCatcher, "CE-NewtonTomb-FlintHO_candle-cover_s");
    ApplyHelmetState();
    ApplyCandleState();
}

void CE_NewtonTomb_FlintHO::ApplyHelmetState()
{
    if (ToolSteps::IsDone(kSawn)) {
        steps_.ShowDone(hacksaw_, kSawCatcher, {kFlint});
        HideObject(kHelmetAnimation, 0.0f, 0.0f);
    } else {
        // Until the helmet is sawn, its animation waits posed on its first frame.
        ShowVertexAnimationFirstFrame(kHelmetAnimation, 0.0f);
    }
}

void CE_NewtonTomb_FlintHO::ApplyCandleState()
{
    if (!ToolSteps::IsDone(kCovered))
        return;
    steps_.ShowDone(candleCover_, kCandleCatcher, {});
    for (const char* symbol : kSymbols)
        SetObjectInContainer(symbol, false);
    // A symbol found earlier stays invisible: showing changes its opacity, never its visible flag.
    ShowObject(kCandleLight, kSymbolFade, 0.0f);
    for (const char* symbol : kSymbols)
        ShowObject(symbol, kSymbolFade, 0.0f);
    steps_.SetOpaque(kFlame, false);
    // The cover animation jumps straight to its last frame, so a reload shows the covered candle
    // without replaying it.
    ShowVertexAnimationLastFrame(kCoverAnimation, 0.0f);
}

void CE_NewtonTomb_FlintHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == hacksaw_) {
        // The flag is saved before the animation plays, so leaving mid-animation still reloads
        // into the sawn state.
        ToolSteps::MarkDone(kSawn);
        steps_.PlayStep(hacksaw_, kNewtonTombFlintStepFade, kHelmetAnimation, {}, "CE_NewtonTomb/saw_metal");
    } else if (item == candleCover_) {
        ToolSteps::MarkDone(kCovered);
        steps_.PlayStep(candleCover_, kNewtonTombFlintStepFade, kCoverAnimation, {}, "CE_NewtonTomb/blow_out");
    }
}

void CE_NewtonTomb_FlintHO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    if (id == kHelmetAnimation) {
        // The step's end releases steps_, applies what a reload would show, then disables the
        // catcher.
        steps_.Unlock();
        ApplyHelmetState();
        DisableCatcher(kSawCatcher);
    } else if (id == kCoverAnimation) {
        steps_.Unlock();
        ApplyCandleState();
        DisableCatcher(kCandleCatcher);
    }
}

void CE_NewtonTomb_FlintHO::OnCatcherAction(const std::string& id, bool)
{
    ToolSteps::AnswerBareClick(id, kNewtonTombFlintRemarks);
}

bool CE_NewtonTomb_FlintHO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    // The base call comes first so that GetHintTargetId names the target it chose; its result is
    // returned unchanged.
    steps_.RedirectHint(GetHintTargetId(), point, kNewtonTombFlintHintRules);
    return shown;
}

} // namespace Zuvo
