// The London entrance's story elements as functions of its profile keys: each routine shows every
// step done or not done, in the street and, when its close-up is open, in the close-up.

#include "locations/bonus/CE_EntranceLondon.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/smell/SmellTypes.h"
#include "locations/chapter1/LocationSmell.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/PickUpObject.h"

#include <initializer_list>

namespace Zuvo {
namespace {

// Full alpha for FadeAll; the routines fade to 0 to hide a still and to this value to show it.
constexpr int kEntranceLondonStatesOpaque = 255;

// Scene objects and close-up objects fade alike: to the alpha over the routine's fade time.
template <class Objects>
void FadeAll(const Objects& objects, std::initializer_list<const char*> ids, int alpha, float fade)
{
    // An id with no object in the holder is skipped without notice, so one list can name stills
    // that exist in only some layouts.
    for (const char* id : ids)
        if (BaseGameObj* object = objects.FindObject(id))
            object->FadeTo(alpha, fade, 0);
}

// Turns mouse input off on each listed close-up object that is found; ids not found are skipped.
void StopMouse(const CloseUpLoaderBase& closeUp, std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
        if (BaseGameObj* object = closeUp.FindObject(id))
            object->EnableMouse(false);
}

} // namespace

// True only when all five drawer flags are set; UpdateCoach closes the coach's street catcher on
// it.
bool CE_EntranceLondon::AreCoachItemsTaken() const
{
    using namespace london;
    return Is(kGlovesTaken) && Is(kWhiteRoseTaken) && Is(kShawlTaken) && Is(kMaskTaken) && Is(kScentCatcherTaken);
}

// Only the grapes, sledgehammer and heart flags are checked; the screws, chest, snake and lever
// flags play no part here.
bool CE_EntranceLondon::AreDummyItemsTaken() const
{
    using namespace london;
    return Is(kGrapesCut) && Is(kHammerTaken) && Is(kHeartTaken);
}

// The street catcher follows the stick flag both ways. On opening, the suitcase stills are faded
// out and the notes catcher closed, and only the lock part being inserted brings the open case,
// the newspaper and the key back in.
void CE_EntranceLondon::UpdateSuitcase(float fade, bool opened)
{
    using namespace london;
    if (Is(kStickTaken))
        EnableCatcher("CATCHER_SuitcaseCU");
    else
        DisableCatcher("CATCHER_SuitcaseCU");
    CloseUpLoaderBase* suitcase = OpenCloseUp(kSuitcaseCloseUp);
    // The remark is shown on opening even when the suitcase close-up is not found.
    if (opened)
        ShowWrongItemRemark(u"CE_LONDON_SUITCASE_OPEN", 0.0f);
    if (opened && suitcase) {
        FadeAll(*suitcase,
                {"CE-EntranceLondon-SuitcaseCU_newspaper_f", "CE-EntranceLondon-SuitcaseCU_opened_f",
                 "CE-EntranceLondon-SuitcaseCU_with-handle_f", "CE-KEY"},
                0, fade);
        suitcase->DisableCatcher("CATCHER_CLOSEUP_SUITCASE_NOTES");
    }
    // Faded out first, so without the lock part the street shows the chest closed; with it, the
    // next call fades it to opaque.
    FadeAll(*this, {"CE-EntranceLondon_chest-open_f"}, 0, fade);
    if (!Is(kLockPartInserted))
        return;
    FadeAll(*this, {"CE-EntranceLondon_chest-open_f"}, kEntranceLondonStatesOpaque, fade);
    // Everything past here needs the suitcase close-up open; the street part is already done.
    if (!suitcase)
        return;
    suitcase->EnableCatcher("CATCHER_CLOSEUP_SUITCASE_NOTES");
    suitcase->DisableCatcher("CATHCER_SUITCASE_CLICK");
    // This key is a bare name rather than a StoryFlag, so it is read directly with a default of
    // false; the key shows again only while it has not been taken.
    if (!GetSceneBool(kKeyTakenFromSuitcase, false))
        FadeAll(*suitcase, {"CE-KEY"}, kEntranceLondonStatesOpaque, fade);
    FadeAll(*suitcase, {"CE-EntranceLondon-SuitcaseCU_newspaper_f", "CE-EntranceLondon-SuitcaseCU_opened_f"}, kEntranceLondonStatesOpaque,
            fade);
}

// The lock part taken closes the roadway's street catcher and hides its handle still; the wiped
// flag jumps the close-up's wiping animation to its last frame, so a later visit shows the iron
// already wiped.
void CE_EntranceLondon::UpdateRoadway(float fade, bool opened)
{
    using namespace london;
    if (opened)
        ShowWrongItemRemark(u"CE_LONDON_ROADWAY_OPEN", 0.0f);
    if (Is(kLockPartTaken)) {
        DisableCatcher("CATCHER_RoadwayCU");
        FadeAll(*this, {"CE-EntranceLondon_handle2_f"}, 0, fade);
    }
    CloseUpLoaderBase* roadway = OpenCloseUp(kRoadwayCloseUp);
    if (roadway && Is(kRoadwayWiped)) {
        roadway->DisableCatcher("CATHCER_ROADWAY_CLICK");
        roadway->ShowVertexAnimationLastFrame("WipeTheIron", 0.0f);
    }
}

// Unlike the other routines, opening this close-up shows a plain remark rather than the wrong-item
// one.
void CE_EntranceLondon::UpdateMedicineChest(float fade, bool opened)
{
    using namespace london;
    if (opened)
        ShowRemark(u"CE_LONDON_MEDICAL_CHEST_OPEN", 0.0f);
    if (CloseUpLoaderBase* chest = OpenCloseUp(kMedicineChestCloseUp)) {
        // The symbol in the close-up is hidden on every update, whether or not the cross is
        // placed.
        chest->HideObject("CE-EntranceLondon-MedicineChestCU_medicine-symbol_f", fade);
        if (Is(kCrossPlaced)) {
            chest->DisableCatcher("CATHCER_MEDICAL_SHEST_CLICK");
            chest->HideObject("CE-EntranceLondon-MedicineChestCU_bg2_f", fade);
        }
    }
    // Both street stills are hidden, shown again once the cross is placed, and the scalpel hidden
    // once taken, so the call matching the latest step comes last for each.
    HideObject("CE-EntranceLondon_medchest-open_f", fade, 0.0f);
    HideObject("CE-EntranceLondon_scalpel_f", fade, 0.0f);
    if (Is(kCrossPlaced)) {
        ShowObject("CE-EntranceLondon_medchest-open_f", fade, 0.0f);
        ShowObject("CE-EntranceLondon_scalpel_f", fade, 0.0f);
    }
    if (Is(kScalpelTaken))
        HideObject("CE-EntranceLondon_scalpel_f", fade, 0.0f);
    // The catcher closes only when both the scalpel and the tourniquet are taken; the tourniquet
    // has no street still here.
    if (Is(kScalpelTaken) && Is(kTourniquetTaken))
        DisableCatcher("CATCHER_MedicineChestCU");
}

void CE_EntranceLondon::UpdateCoach(float fade, bool opened)
{
    using namespace london;
    static constexpr const char* kDoorClosed = "CE-EntranceLondon-CoachCU_door-close_f";
    static constexpr const char* kDoorOpen = "CE-EntranceLondon-CoachCU_door-open_f";
    static constexpr const char* kKeyInLock = "CE-EntranceLondon-CoachCU_key-patch-01_f";
    static constexpr const char* kKeyTurnedInLock = "CE-EntranceLondon-CoachCU_key-patch-02_f";
    CloseUpLoaderBase* coach = OpenCloseUp(kCoachCloseUp);
    if (opened)
        ShowWrongItemRemark(u"CE_LONDON_COACH_OPEN", 0.0f);
    // On opening, the door and key stills are made to ignore the mouse.
    if (opened && coach) {
        StopMouse(*coach, {kDoorClosed, kDoorOpen, kKeyTurnedInLock, kKeyInLock});
    }
    if (AreCoachItemsTaken())
        DisableCatcher("CATCHER_CoachCU");
    if (Is(kGlovesTaken))
        HideObject("CE-EntranceLondon_gloves_f", fade, 0.0f);
    if (Is(kShawlTaken))
        HideObject("CE-EntranceLondon_shawl_f", fade, 0.0f);
    // The gloves and shawl stills in the street are hidden even with the close-up shut; the white
    // rose, mask and scent catcher have no street still here.
    if (!coach)
        return;
    // All stills but the closed door start hidden and each flag restores its own. Example: key
    // placed but not turned leaves the closed door and the key in the lock; key turned swaps both
    // for the open door.
    FadeAll(*coach, {kKeyTurnedInLock, kKeyInLock, kDoorOpen}, 0, fade);
    if (Is(kKeyPlaced))
        FadeAll(*coach, {kKeyInLock}, kEntranceLondonStatesOpaque, fade);
    if (Is(kKeyTurned)) {
        FadeAll(*coach, {kDoorClosed, kKeyTurnedInLock, kKeyInLock}, 0, fade);
        FadeAll(*coach, {kDoorOpen}, kEntranceLondonStatesOpaque, fade);
        coach->DisableCatcher("CATHCER_COACH_CLICK");
    }
}

void CE_EntranceLondon::UpdateDummy(float fade, bool opened)
{
    using namespace london;
    if (opened)
        ShowWrongItemRemark(u"CE_LONDON_DUMMY_OPEN", 0.0f);
    if (AreDummyItemsTaken())
        DisableCatcher("CATCHER_DummyCU");
    // The open dummy and the heart start hidden; the chest opened shows both and the heart taken
    // hides the heart again, so chest opened plus heart taken leaves only the open dummy.
    FadeAll(*this, {"CE-EntranceLondon_open-dummy_f", "CE-EntranceLondon_heart_f"}, 0, fade);
    if (Is(kChestOpened))
        FadeAll(*this, {"CE-EntranceLondon_open-dummy_f", "CE-EntranceLondon_heart_f"}, kEntranceLondonStatesOpaque, fade);
    if (Is(kHeartTaken))
        FadeAll(*this, {"CE-EntranceLondon_heart_f"}, 0, fade);
    if (Is(kGrapesCut))
        FadeAll(*this, {"CE-EntranceLondon_vino-patch_f"}, 0, fade);
    if (Is(kHammerTaken))
        FadeAll(*this, {"CE-EntranceLondon_sledgehammer_f"}, 0, fade);

    // The rest needs the dummy close-up open.
    CloseUpLoaderBase* dummy = OpenCloseUp(kDummyCloseUp);
    if (!dummy)
        return;
    // The hand patch ignores the mouse in every state; it fades out only once the lever is pulled.
    StopMouse(*dummy, {"DummyCU_hand-patch_f"});
    // Both lever stills start hidden: the snake set shows the first, and the lever pulled swaps it
    // for the second.
    FadeAll(*dummy, {"DummyCU_medhandle01_f", "DummyCU_medhandle02_f"}, 0, fade);
    if (Is(kGrapesCut)) {
        FadeAll(*dummy, {"CutTheGrapes", "PrunerCutTheGrapes"}, 0, fade);
        dummy->DisableCatcher("CATHCER_CE-GRAPES_CLICK");
    }
    // The screws go at once, without the routine's fade.
    if (Is(kScrewsOut))
        dummy->HideObject("UnscrewTheTwoScrews", 0.0f);
    if (Is(kChestOpened)) {
        dummy->DisableCatcher("CATHCER_CE-HEART_CLICK");
        dummy->HideObject("DummyCU_chest-patch_f", fade);
    }
    if (Is(kSnakeSet))
        FadeAll(*dummy, {"DummyCU_medhandle01_f"}, kEntranceLondonStatesOpaque, fade);
    // Null when the object is missing or is not a PickUpObject; both branches below check it.
    auto* hammer = dynamic_cast<PickUpObject*>(dummy->FindObject("inv_CE-SLEDGEHAMMER_o"));
    if (Is(kLeverPulled)) {
        FadeAll(*dummy, {"DummyCU_medhandle01_f", "DummyCU_hand-patch_f"}, 0, fade);
        FadeAll(*dummy, {"DummyCU_medhandle02_f"}, kEntranceLondonStatesOpaque, fade);
        dummy->DisableCatcher("CATHCER_CE-SLEDGEHAMMER_CLICK");
        // Once freed and not yet taken, the sledgehammer takes clicks and glints.
        if (hammer && !Is(kHammerTaken)) {
            hammer->EnableMouse(true);
            hammer->EnableGlint();
        }
    } else if (hammer) {
        // The sledgehammer is held by the lever until it is pulled.
        hammer->EnableMouse(false);
        hammer->DisableGlint();
    }
}

void CE_EntranceLondon::UpdateWay()
{
    using namespace london;
    // The mask worn opens the way, closes the info catcher and hides the mask smell; otherwise the
    // two catchers swap back, and the smell is not shown again here.
    if (Is(kMaskWorn)) {
        EnableCatcher("CATHCER_WAY");
        DisableCatcher("CATCHER_WAY_INFO");
        if (BaseGameObj* smell = FindObject("MASK_SMELL"))
            smell->SetVisible(false);
    } else {
        DisableCatcher("CATHCER_WAY");
        EnableCatcher("CATCHER_WAY_INFO");
    }
}

void CE_EntranceLondon::UpdateSmell()
{
    using namespace london;
    // The smell is offered on every update; once smell 7 is enabled, its visible source "SMELL" is
    // hidden.
    OfferLocationSmell(*this, kStreetSmell);
    if (!IsSmellTypeEnabled(kStreetSmell.smellId))
        return;
    if (BaseGameObj* source = FindObject("SMELL"))
        source->SetVisible(false);
}

} // namespace Zuvo
