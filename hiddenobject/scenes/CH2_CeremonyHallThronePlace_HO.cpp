/*
 * The hidden-object scene at the throne. The tamper on the bowl catcher plays the grapes
 * animation, and the nail puller on the door catcher plays the nail animation. Each flag is set
 * only when its animation finishes, and then the matching Apply method frees the vine or opens the
 * door and frees the coins. Finding the vine sets its own flag, which hides the grapes animation.
 * Hints for the vine or the coins, asked before their puzzle is done, are redirected to the
 * catcher and the tool.
 */
#include "hiddenobject/scenes/CH2_CeremonyHallThronePlace_HO.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hiddenobject/HidenObj.h"
#include "hiddenobject/scenes/HiddenSceneTools.h"
#include "hud/HoMsg.h"
#include "scene/AmbientSound.h"
#include "scene/DreamInteractiveObjExt.h"

namespace Zuvo {
namespace {

constexpr char16_t kCeremonyHallThronePlaceAmbient[] = u"Res/Sounds/Music/ambients/interior_ambience.ogg";
constexpr char kCeremonyHallThronePlacePrefix[] = "CH2-CeremonyHall-ThronePlaceHO_";
constexpr char kBowlCatcher[] = "CATHCER_BOWL_WITH_GRAPES";
constexpr char kDoorCatcher[] = "CATHCER_NAIL_PULLER";
constexpr char kGrapesAnimation[] = "GOODVINE_VAO";
constexpr char kNailAnimation[] = "OUTANAIL_VAO";

constexpr char16_t kGrapesCrushed[] = u"isBowlWithGrapes";
constexpr char16_t kVineTaken[] = u"isTakeVine";
constexpr char16_t kDoorOpen[] = u"isUsePuller";

// Builds a full object id from a short name: "vine_o" becomes
// "CH2-CeremonyHall-ThronePlaceHO_vine_o".
std::string CeremonyHallThronePlaceId(const char* name)
{
    return std::string(kCeremonyHallThronePlacePrefix) + name;
}

} // namespace

void CH2_CeremonyHallThronePlace_HO::OnSceneLoaded()
{
    HidenSceneBase::OnSceneLoaded();
    PlayAmbient(this, kCeremonyHallThronePlaceAmbient, true);
    StartSecondDust(*this);
    tamper_ = MakeTool(*this, CeremonyHallThronePlaceId("tamper_a"), kBowlCatcher,
                       CeremonyHallThronePlaceId("tamper_s"));
    nailPuller_ = MakeTool(*this, CeremonyHallThronePlaceId("nail-puller_a"), kDoorCatcher,
                           CeremonyHallThronePlaceId("nail-puller_s"));
    // Restores progress from the flags with no fade.
    ApplyDoorState();
    ApplyBowlState();
}

void CH2_CeremonyHallThronePlace_HO::ApplyBowlState()
{
    // The two checks are separate: a crushed bowl frees the vine, and a taken vine also removes
    // the grapes animation.
    if (GetSceneBool(kGrapesCrushed, false)) {
        tamper_->Hide(0.0f);
        DisableCatcher(kBowlCatcher);
        SetObjectInContainer(CeremonyHallThronePlaceId("vine_o"), false);
        // The last frame shows the crushed grapes without playing them again.
        ShowVertexAnimationLastFrame(kGrapesAnimation, 0.0f);
    }
    if (GetSceneBool(kVineTaken, false))
        HideObject(kGrapesAnimation, 0.0f, 0.0f);
}

void CH2_CeremonyHallThronePlace_HO::ApplyDoorState()
{
    // Nothing is changed while the door is still nailed.
    if (!GetSceneBool(kDoorOpen, false))
        return;
    nailPuller_->Hide(0.0f);
    DisableCatcher(kDoorCatcher);
    HideObject(kNailAnimation, 0.0f, 0.0f);
    HideObject(CeremonyHallThronePlaceId("close-door_f"), 0.0f, 0.0f);
    SetObjectInContainer(CeremonyHallThronePlaceId("coins_o"), false);
}

void CH2_CeremonyHallThronePlace_HO::OnUsedOnTarget(DreamInteractiveObj* item)
{
    // The tool hides at once, but no flag is set here; the animation's end records the step.
    if (item == tamper_) {
        tamper_->Hide(0.0f);
        PlayVertexAnimation(kGrapesAnimation, 0.0f);
        PlaySfx("CH2_PalaceHall/grape_mortar");
    } else if (item == nailPuller_) {
        nailPuller_->Hide(0.0f);
        PlayVertexAnimation(kNailAnimation, 0.0f);
        PlaySfx("CH2_PalaceHall/pliers_nail");
    }
}

void CH2_CeremonyHallThronePlace_HO::OnVaoFinished(VertexAnimObj* animation)
{
    const std::string id = GetObjectId(animation);
    // Once the crushed flag is set, a later end of the grapes animation is ignored.
    if (id == kGrapesAnimation && !GetSceneBool(kGrapesCrushed, false)) {
        SetSceneBool(kGrapesCrushed, true);
        ApplyBowlState();
    } else if (id == kNailAnimation) {
        // The nail animation has no such guard, and ApplyDoorState only hides objects and disables
        // the catcher again.
        SetSceneBool(kDoorOpen, true);
        ApplyDoorState();
    }
}

void CH2_CeremonyHallThronePlace_HO::OnHiddenObjectFound(HidenObj* object)
{
    // Only the vine ties into a puzzle here.
    if (object->GetId() != CeremonyHallThronePlaceId("vine_o"))
        return;
    SetSceneBool(kVineTaken, true);
    ApplyBowlState();
}

void CH2_CeremonyHallThronePlace_HO::OnCatcherAction(const std::string& id, bool)
{
    // Catcher actions only show remarks; the tools do their work through OnUsedOnTarget.
    if (id == kBowlCatcher)
        ShowWrongItemRemark(u"BB_CH2_CEREMONY_HALL_THRONE_PLACE_BOWL_WITH_GRAPES", 0.0f);
    else if (id == kDoorCatcher)
        ShowWrongItemRemark(u"BB_CH2_CEREMONY_HALL_THRONE_PLACE_CATHCER_NAIL_PULLER", 0.0f);
}

bool CH2_CeremonyHallThronePlace_HO::OnHintButton(bool& found, float point[2])
{
    const bool shown = HidenSceneBase::OnHintButton(found, point);
    // Only while their puzzle is unsolved is the hint for the vine or the coins sent to the
    // catcher and its tool; otherwise the base point stands.
    if (GetHintTargetId() == CeremonyHallThronePlaceId("vine_o") && !GetSceneBool(kGrapesCrushed, false))
        RedirectHint(*this, point, kBowlCatcher, tamper_);
    else if (GetHintTargetId() == CeremonyHallThronePlaceId("coins_o") && !GetSceneBool(kDoorOpen, false))
        RedirectHint(*this, point, kDoorCatcher, nailPuller_);
    return shown;
}

} // namespace Zuvo
