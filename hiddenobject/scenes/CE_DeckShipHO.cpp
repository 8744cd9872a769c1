/*
 * Runs two tool puzzles in a hidden-object scene through ToolSteps: the nut used on the parrot
 * catcher and the weight used on the hook catcher. Profile keys record each step and each pickup.
 * The two Apply methods rebuild the picture from those keys, so they run both at load without
 * fades and again after animations and finds. A use marks its key, takes the reward out of the
 * container and plays the step's animation. OnVaoFinished then calls Unlock and reapplies the
 * state.
 */
#include "hiddenobject/scenes/CE_DeckShipHO.h"

#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kDeckShipAmbient[] = u"Res/Sounds/Music/ambients/sick_town_amb.ogg";
constexpr char kNutSource[] = "CE-DeckShip-HO_nut_a";
constexpr char kWeightSource[] = "CE-DeckShip-HO_weight_a";
constexpr char kParrotCatcher[] = "CATHCER_PARROT";
constexpr char kHookCatcher[] = "CATHCER_HOOK";
constexpr char kPeeledNut[] = "CE-DeckShip-HO_peeled-nut_o";
constexpr char kLiftNet[] = "inv_CE-LIFT-NET_o";
constexpr char kParrotNut[] = "ParrotNut_VAO";
constexpr char kParrotIdle[] = "ParrotNebIdle_VAO";
constexpr char kChain[] = "ChainWeight_VAO";

constexpr char16_t kDeckShipNutUsed[] = u"isNutUsed";
constexpr char16_t kPeeledNutTaken[] = u"isPeeledNutTaken";
constexpr char16_t kDeckShipWeightUsed[] = u"isWeightUsed";
constexpr char16_t kLiftNetTaken[] = u"isLiftNettaken";

// The parrot goes back to its idle loop over a second once the peeled nut is found.
constexpr float kBackToIdleFade = 1.0f;

// AnswerBareClick looks clicks up here, by catcher id.
constexpr CatcherRemark kDeckShipRemarks[] = {
    {kHookCatcher, u"CE_DECK_SHIP_HO_USE_WAIT"},
    {kParrotCatcher, u"CE_DECK_SHIP_HO_USE_NUT"},
};

// The peeled nut keeps the base answer (its own place); the effect goes to the tool where it is.
const ToolHintRule kDeckShipHintRules[] = {
    {{kPeeledNut}, kDeckShipNutUsed, HintSpot::None(), HintSpot::Tool(kNutSource)},
    {{kLiftNet}, kDeckShipWeightUsed, HintSpot::Object(kHookCatcher), HintSpot::Tool(kWeightSource)},
};

} // namespace

void CE_DeckShipHO::OnSceneLoaded()
{
    // The base load runs before the tools are created and the saved state is applied.
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kDeckShipAmbient, true);
    // OnUsedOnTarget compares against these pointers, which are replaced at every load.
    nut_ = steps_.AddTool(kNutSource, kParrotCatcher, "CE-DeckShip-HO_nut_s");
    weight_ = steps_.AddTool(kWeightSource, kHookCatcher, "CE-DeckShip-HO_weight_s");
    // Fade 0, so the state restored at load appears at once.
    ApplyParrotState(0.0f);
    ApplyHookState();
}

void CE_DeckShipHO::ApplyParrotState(float fade)
{
    // Both branches can run. After the nut is used and the peeled nut is taken, the last nut frame
    // is shown first, then hidden in favour of the idle loop.
    if (ToolSteps::IsDone(kDeckShipNutUsed)) {
        steps_.ShowDone(nut_, kParrotCatcher, {});
        ShowVertexAnimationLastFrame(kParrotNut, 0.0f);
        HideObject(kParrotIdle, 0.0f, 0.0f);
    }
    if (ToolSteps::IsDone(kPeeledNutTaken)) {
        HideObject(kParrotNut, fade, 0.0f);
        ShowObject(kParrotIdle, fade, 0.0f);
    }
}

void CE_DeckShipHO::ApplyHookState()
{
    // The early return keeps the chain and the done look untouched until the weight is used.
    if (!ToolSteps::IsDone(kDeckShipWeightUsed)) {
        // Neither seen nor clicked before the chain comes down.
        HideObject(kLiftNet, 0.0f, 0.0f);
        return;
    }
    steps_.ShowDone(weight_, kHookCatcher, {});
    ShowVertexAnimationLastFrame(kChain, 0.0f);
    // A net already taken stays hidden on later loads.
    if (!ToolSteps::IsDone(kLiftNetTaken))
        ShowObject(kLiftNet, 0.0f, 0.0f);
}

void CE_DeckShipHO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    if (item == nut_) {
        ToolSteps::MarkDone(kDeckShipNutUsed);
        SetObjectInContainer(kPeeledNut, false);
        // The nut step passes no step sound and plays the parrot sound through PlaySfx. The weight
        // step passes a step sound and also plays an extra one.
        steps_.PlayStep(nut_, 0.0f, kParrotNut, {}, nullptr);
        // The idle loop goes at once so only the nut animation shows.
        HideObject(kParrotIdle, 0.0f, 0.0f);
        PlaySfx("CE_DeakShip/parrot_nut");
    } else if (item == weight_) {
        ToolSteps::MarkDone(kDeckShipWeightUsed);
        SetObjectInContainer(kLiftNet, false);
        steps_.PlayStep(weight_, 0.0f, kChain, {}, "CE_DeakShip/insert_metal_hard");
        PlaySfx("CE_DeakShip/insert_weight");
    }
}

void CE_DeckShipHO::OnVaoFinished(VertexAnimObj* animation)
{
    // Animations are told apart by object id; any other id is ignored.
    const std::string id = GetObjectId(animation);
    if (id == kParrotNut) {
        steps_.Unlock();
        // The peeled nut's key is still unset here, so this leaves the parrot on the last nut
        // frame.
        ApplyParrotState(0.0f);
    } else if (id == kChain) {
        steps_.Unlock();
        ApplyHookState();
    }
}

void CE_DeckShipHO::OnHiddenObjectFound(HidenObj* object)
{
    const std::string id = object->GetId();
    if (id == kPeeledNut) {
        ToolSteps::MarkDone(kPeeledNutTaken);
        ApplyParrotState(kBackToIdleFade);
    } else if (id == kLiftNet) {
        // Only the key is set here; ApplyHookState reads it on later loads.
        ToolSteps::MarkDone(kLiftNetTaken);
    }
}

void CE_DeckShipHO::OnCatcherAction(const std::string& id, bool)
{
    // The success flag is ignored; any catcher not in the table gets no remark.
    ToolSteps::AnswerBareClick(id, kDeckShipRemarks);
}

bool CE_DeckShipHO::OnHintButton(bool& found, float point[2])
{
    // The base picks the hint point. RedirectHint may then overwrite point by the rules, and the
    // base's return value is kept.
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    steps_.RedirectHint(GetHintTargetId(), point, kDeckShipHintRules);
    return shown;
}

} // namespace Zuvo
