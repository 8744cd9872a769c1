// The workshop's story elements as functions of its profile keys: each routine shows every step done
// or not done, in the workshop and, when its close-up is the open one, in the close-up.

#include "locations/chapter2/CH2_TolvarenWorkshop.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "hud/HardMode.h"
#include "hud/HoMsg.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_TolvarenWorkshopKeys.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"
#include "scene/MotionCatcher.h"
#include "scene/PickUpObject.h"
#include "scene/VaoDoors.h"

namespace Zuvo {
namespace {

// Hint objective marked complete by ApplySceneCatchers once the hidden-object scene reports done.
constexpr int kTolvarenWorkshopStatesHiddenObjectObjective = 212;

// Recipe text on the bill, hidden from kRecipeTaken on and hidden again at kReckoningRead, so
// arriving straight at that step still shows it gone.
constexpr const char* kRecipeLines[] = {"TEXT_RECIPE_1", "TEXT_RECIPE_2", "TEXT_RECIPE_3", "TEXT_RECIPE_4",
                                        "TEXT_RECIPE_5"};
// The reckoning's text lines, hidden only at kReckoningRead, together with the reckoning picture.
constexpr const char* kReckoningLines[] = {"TEXT_1", "TEXT_2", "TEXT_3"};
constexpr char kRecipePicture[] = "CH2-TolvarenWorkshop-CheckCU_recept-02-corrosion-potion_f";

// Fades an object fully in (255) or fully out (0) over fade. A null object is skipped, so callers
// can pass FindObject results straight in.
void FadeWorkshopObject(BaseGameObj* object, bool shown, float fade)
{
    if (object)
        object->FadeTo(shown ? 255 : 0, fade, 0);
}

} // namespace

// Each of the first three steps enables exactly one of the bill's three catchers and hides what
// that step has used up. The close-up handle is null-checked throughout, so only the final step
// also changes the workshop itself, by closing the close-up and disabling the catcher that opens
// it.
void CH2_TolvarenWorkshop::ApplyBillState(float fade, bool announce)
{
    using namespace tolvarenWorkshop;
    if (announce)
        ShowRemark(u"BB_CH2_TOLVARENWORKSHOP_CHECK_CU_OPEN", 0.0f);
    CloseUpLoaderBase* bill = OpenCloseUp(kBillCloseUp);
    // kPaperTaken, and any value the switch does not name, falls to the default branch.
    switch (GetSceneStep(kBillState, kRecipeOnBill, kRecipeOnBill, kPaperTaken)) {
    case kRecipeOnBill:
        if (bill) {
            bill->DisableCatcher("CATHCER_CHECK_CLICK");
            bill->DisableCatcher("CATHCER_CHECK_RECKONING_CLICK");
            bill->EnableCatcher("CATHCER_CHECK_RECIPE_TAKE");
        }
        break;
    case kRecipeTaken:
        if (bill) {
            bill->DisableCatcher("CATHCER_CHECK_RECIPE_TAKE");
            bill->DisableCatcher("CATHCER_CHECK_CLICK");
            bill->EnableCatcher("CATHCER_CHECK_RECKONING_CLICK");
            bill->HideObject(kRecipePicture, fade);
            for (const char* line : kRecipeLines)
                bill->HideObject(line, fade);
        }
        break;
    case kReckoningRead:
        if (bill) {
            bill->DisableCatcher("CATHCER_CHECK_RECIPE_TAKE");
            bill->EnableCatcher("CATHCER_CHECK_CLICK");
            bill->DisableCatcher("CATHCER_CHECK_RECKONING_CLICK");
            for (const char* line : kReckoningLines)
                bill->HideObject(line, fade);
            for (const char* line : kRecipeLines)
                bill->HideObject(line, fade);
            bill->HideObject("CH2-TolvarenWorkshop-CheckCU_reckoning_f", fade);
            bill->HideObject(kRecipePicture, fade);
        }
        break;
    default:
        if (bill)
            CloseUpLoaderBase::Close(bill);
        DisableCatcher("CATCHER_CU_CHECK");
        break;
    }
}

void CH2_TolvarenWorkshop::ApplyCardBoxState(float fade, bool announce)
{
    using namespace tolvarenWorkshop;
    // The opening remark shows only in casual mode, unlike the other close-ups here.
    if (announce && GetHardMode() == kCasualMode)
        ShowRemark(u"BB_CH2_TOLVARENWORKSHOP_CARDBOX_CU_OPEN", 0.0f);
    CloseUpLoaderBase* box = OpenCloseUp(kCardBoxCloseUp);
    // The glue is null when the card box close-up is not open or its object is not a PickUpObject.
    // It starts unclickable and without glint, and is re-enabled below only while the box is open
    // and the glue is still there.
    auto* glue = box ? dynamic_cast<PickUpObject*>(box->FindObject("inv_CH2-GLUE_o")) : nullptr;
    if (glue) {
        glue->EnableMouse(false);
        glue->DisableGlint();
    }
    const bool glueTaken = GetSceneBool(kGlueTaken, false);
    const bool ticketTaken = GetSceneBool(kTicketTaken, false);
    // Read unbounded: any value other than kBoxClosed counts as opened.
    if (GetSceneInt(kCardBoxState, kBoxClosed) == kBoxClosed) {
        if (box) {
            box->DisableCatcher("CATHCER_CARDBOX_TICKET_TAKE");
            box->EnableCatcher("CATHCER_CARDBOX_CLICK");
        }
    } else {
        if (box) {
            box->DisableCatcher("CATHCER_CARDBOX_CLICK");
            box->HideObject("CH2-TolvarenWorkshop-CardBoxCU_without-opener_f", fade);
            box->HideObject("CH2-TolvarenWorkshop-CardBoxCU_close-box_f", fade);
            // The glue lies on the ticket: the ticket comes second.
            if (!glueTaken) {
                if (glue) {
                    glue->EnableMouse(true);
                    glue->EnableGlint();
                }
                box->DisableCatcher("CATHCER_CARDBOX_TICKET_TAKE");
            } else {
                box->EnableCatcher("CATHCER_CARDBOX_TICKET_TAKE");
            }
        }
        // The workshop's closed-box patch is hidden whether or not the close-up is open, so the
        // room matches on later visits.
        HideObject("CH2-TolvarenWorkshop_card-box-close_f", fade, 0.0f);
    }
    if (ticketTaken)
        HideObject("CH2-TolvarenWorkshop_ticket-patch_f", fade, 0.0f);
    // With both things taken the box has nothing left, so the workshop stops offering its
    // close-up.
    if (ticketTaken && glueTaken)
        DisableCatcher("CATCHER_CU_CARDBOX");
}

void CH2_TolvarenWorkshop::ApplyDoorState(float fade, bool announce)
{
    using namespace tolvarenWorkshop;
    if (announce)
        ShowRemark(u"BB_CH2_TOLVARENWORKSHOP_DOOR_CU_OPEN", 0.0f);
    // Example: at kPaperHatched (2) both flags are true, so the paper and all strokes fade in. At
    // kRubbingTaken (3) both are false, so the paper and strokes fade out again.
    const int state = GetSceneStep(kDoorState, kLockBare, kLockBare, kDoorUnlocked);
    const bool paperOnLock = state == kPaperOnLock || state == kPaperHatched;
    const bool hatched = state == kPaperHatched;
    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    if (lock) {
        FadeWorkshopObject(lock->FindObject("CH2-TolvarenWorkshop-DoorCU_clean-paper-patch_f"), paperOnLock, fade);
        // Every stroke fades in or out together here; the markers are not read.
        for (const PencilStroke& stroke : kPencilStrokes)
            FadeWorkshopObject(lock->FindObject(stroke.stroke), hatched, fade);
        // The hatched paper is taken off the lock; everything else is worked on.
        if (MotionCatcher* catcher = lock->FindMotionCatcher("CATHCER_DOOR_CLICK"))
            catcher->SetCursorKind(hatched ? MotionCatcher::kCursorTake : MotionCatcher::kCursorWork);
    }
    // The hatched paper is hidden with bare paper on the lock too, so that a visit in that state
    // looks as it did when the paper was laid on.
    FadeWorkshopObject(FindObject("CH2-TolvarenWorkshop_clean-paper-patch_f"), paperOnLock, fade);
    FadeWorkshopObject(FindObject("CH2-TolvarenWorkshop_scetch-patch_f"), hatched, fade);

    // From kKeyInLock on, the click catcher is not enabled here and the no-key patch goes, so the
    // key shows in the lock.
    if (state < kKeyInLock) {
        if (lock)
            lock->EnableCatcher("CATHCER_DOOR_CLICK");
    } else if (lock) {
        lock->HideObject("CH2-TolvarenWorkshop-DoorCU_no-key-patch_f", fade);
    }
    // Until the door is unlocked it is forced shut and the basement teleport stays off. The steps
    // after this return run only from kDoorUnlocked.
    if (state < kDoorUnlocked) {
        if (door_)
            door_->SetClosed();
        DisableCatcher("CATHCER_TELEPORT_BASEMENT");
        return;
    }
    // Unlocked: the lock close-up closes, the door becomes clickable, and the basement teleport
    // replaces the door's close-up catcher.
    if (lock) {
        lock->HideObject("CH2-TolvarenWorkshop-DoorCU_key-patch_f", fade);
        CloseUpLoaderBase::Close(lock);
    }
    if (door_)
        door_->SetClickable(true);
    EnableCatcher("CATHCER_TELEPORT_BASEMENT");
    DisableCatcher("CATCHER_CU_DOOR");
}

void CH2_TolvarenWorkshop::ApplyPresentState(float fade, bool announce)
{
    using namespace tolvarenWorkshop;
    CloseUpLoaderBase* present = OpenCloseUp(kPresentCloseUp);
    // On opening, the cut animation's mouse input is turned off before the remark.
    if (announce) {
        if (present)
            if (VertexAnimObj* cut = present->FindVertexAnimObj("PRESENT_CUT_VAO"))
                cut->EnableMouse(false);
        ShowRemark(u"BB_CH2_TOLVARENWORKSHOP_PRESENT_CU_OPEN", 0.0f);
    }
    const int state = GetSceneStep(kPresentState, kPresentWrapped, kPresentWrapped, kNightingaleTaken);
    // Wrapped: only the present's click catcher is offered.
    if (state == kPresentWrapped) {
        if (present) {
            present->DisableCatcher("CATHCER_PRESENT_NIGHTINGALE_TAKE");
            present->EnableCatcher("CATHCER_PRESENT_CLICK");
        }
        return;
    }
    // Cut or taken: the lid goes and the cut animation is set to its last frame, so the cut shows
    // without playing again.
    if (present) {
        present->DisableCatcher("CATHCER_PRESENT_CLICK");
        present->HideObject("CH2-TolvarenWorkshop-PresentCU_clouse-box_f", fade);
        present->ShowVertexAnimationLastFrame("PRESENT_CUT_VAO", 0.0f);
    }
    HideObject("CH2-TolvarenWorkshop_present-patch_f", fade, 0.0f);
    // Cut with the nightingale still inside: only the take catcher is on.
    if (state == kPresentCut) {
        if (present)
            present->EnableCatcher("CATHCER_PRESENT_NIGHTINGALE_TAKE");
        return;
    }
    // Nightingale taken: nothing is left, so the close-up closes and the workshop no longer offers
    // it.
    if (present) {
        present->DisableCatcher("CATHCER_PRESENT_NIGHTINGALE_TAKE");
        CloseUpLoaderBase::Close(present);
    }
    HideObject("CH2-TolvarenWorkshop_nightingale_f", fade, 0.0f);
    DisableCatcher("CATCHER_CU_PRESENT");
}

// The hidden-object teleport is offered while the global completion value is 0. After that the
// teleport is off and the objective is completed on each call instead.
void CH2_TolvarenWorkshop::ApplySceneCatchers()
{
    using namespace tolvarenWorkshop;
    if (GetGlobalInt(kHiddenObjectDone, 0) == 0) {
        EnableCatcher("CATHCER_TELEPORT_HO");
    } else {
        DisableCatcher("CATHCER_TELEPORT_HO");
        CompleteHint(kTolvarenWorkshopStatesHiddenObjectObjective);
    }
    OfferLocationSmell(*this, kRustSmell);
    // The fake basement catcher opens once the video has been seen or the door is exactly at
    // kDoorUnlocked. The door value is read unbounded here.
    if (GetSceneBool(kVideoSeen, false) || GetSceneInt(kDoorState, kLockBare) == kDoorUnlocked)
        EnableCatcher("CATHER_FAKE_BASEMENT");
    else
        DisableCatcher("CATHER_FAKE_BASEMENT");
}

} // namespace Zuvo
