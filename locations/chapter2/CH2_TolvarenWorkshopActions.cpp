// What the workshop's catchers do with the item in the player's hand, in the workshop and in its
// four close-ups.

#include "locations/chapter2/CH2_TolvarenWorkshop.h"

#include "app/ProfileVariables.h"
#include "app/SceneStep.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "hud/smell/SmellCatcher.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_TolvarenWorkshopKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kTolvarenWorkshopActionsStep = 0.25f;
constexpr float kTolvarenWorkshopActionsQuickStep = 0.3f;
// Input stays blocked this long before the card box timer applies the box's state.
constexpr float kCardBoxOpenDelay = 1.0f;
constexpr float kDoorUnlockDelay = 1.5f;
constexpr float kLockCoverDelay = 1.0f;
constexpr float kLockCoverFade = 0.5f;
// The mixing device's recipe written on the bill.
constexpr int kBillRecipe = 2;
// Journal note ids added by the bill's catchers.
constexpr int kReckoningNote = 47;
constexpr int kCleanPaperNote = 38;

} // namespace

void CH2_TolvarenWorkshop::OnCatcherAction(const std::string& id, bool)
{
    using namespace tolvarenWorkshop;
    // The rust smell is caught only with an empty hand, and the remark shows when
    // CatchLocationSmell returns false. The basement passage ignores the held item.
    const bool empty = GetInventory()->GetHeldItem() == InventoryPanel::kNothing;
    if (id == "CATCHER_SMELL_RUST") {
        if (empty && !CatchLocationSmell(*this, kRustSmell))
            ShowWrongItemRemark(u"BB_CH2_TOLVARENWORKSHOP_RUST_SMELL", 0.0f);
    } else if (id == "CATHCER_TELEPORT_BASEMENT") {
        TakeBasementPassage();
    }
}

void CH2_TolvarenWorkshop::OnCloseUpCatcherAction(const std::string& id, bool)
{
    // Each branch below runs only when its close-up is the open one, so the close-up pointers the
    // handlers fetch are not null. The door close-up answers only to its click catcher.
    if (!GetCurrentCloseUp())
        return;
    const std::string closeUpId = GetOpenCloseUpId();
    const std::u16string held = GetInventory()->GetHeldItem();
    if (closeUpId == kBillCloseUp)
        OnBillCatcher(id);
    else if (closeUpId == kCardBoxCloseUp)
        OnCardBoxCatcher(id, held);
    else if (closeUpId == kDoorCloseUp && id == "CATHCER_DOOR_CLICK")
        OnDoorCatcher(held);
    else if (closeUpId == kPresentCloseUp)
        OnPresentCatcher(id, held);
}

// None of the bill's catchers look at the held item; each stores its step in kBillState and then
// rebuilds the bill.
void CH2_TolvarenWorkshop::OnBillCatcher(const std::string& id)
{
    using namespace tolvarenWorkshop;
    if (id == "CATHCER_CHECK_RECIPE_TAKE") {
        if (SmellCatcher* catcher = GetSmellCatcher())
            catcher->ShowRecipeUnlocked(kBillRecipe);
        CompleteHint(214);
        SetSceneInt(kBillState, kRecipeTaken);
        ApplyBillState(kTolvarenWorkshopActionsStep, false);
    } else if (id == "CATHCER_CHECK_RECKONING_CLICK") {
        CompleteHint(218);
        SetSceneInt(kBillState, kReckoningRead);
        JournalSystem::AddNote(kReckoningNote, this, true);
        ApplyBillState(kTolvarenWorkshopActionsStep, false);
    } else if (id == "CATHCER_CHECK_CLICK") {
        CompleteHint(219);
        SetSceneInt(kBillState, kPaperTaken);
        GiveItemFromCloseUp(*GetInventory(), OpenCloseUp(kBillCloseUp), id, u"CH2-CLEAN-PAPER");
        ApplyBillState(kTolvarenWorkshopActionsStep, false);
        JournalSystem::AddNote(kCleanPaperNote, this, true);
    }
}

void CH2_TolvarenWorkshop::OnCardBoxCatcher(const std::string& id, const std::u16string& held)
{
    using namespace tolvarenWorkshop;
    CloseUpLoaderBase* box = OpenCloseUp(kCardBoxCloseUp);
    InventoryPanel* inventory = GetInventory();
    if (id == "CATHCER_CARDBOX_CLICK") {
        // The opener card is used up and input is blocked. The box's full state is applied by the
        // timer after kCardBoxOpenDelay, which also releases input.
        if (held == u"CH2-OPENER-CARD-BOX") {
            PlaySfx("CH2_TolvarenWorkshop/insert_card");
            CompleteHint(215);
            inventory->ConsumeHeldItem();
            SetSceneInt(kCardBoxState, kBoxOpened);
            BlockInput();
            box->HideObject("CH2-TolvarenWorkshop-CardBoxCU_without-opener_f", kTolvarenWorkshopActionsStep);
            AddTimer(kCardBoxOpenTimer, kCardBoxOpenDelay);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH2_TOLVARENWORKSHOP_CARDBOX_CU_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_CARDBOX_TICKET_TAKE") {
        CompleteHint(217);
        GiveItemFromCloseUp(*inventory, box, id, u"CH2-TICKET");
        SetSceneBool(kTicketTaken, true);
        // Taking both items closes the box; OnItemTaken does the same when the glue is taken last.
        if (GetSceneBool(kGlueTaken, false))
            CloseUpLoaderBase::Close(box);
        ApplyCardBoxState(kTolvarenWorkshopActionsStep, false);
    }
}

void CH2_TolvarenWorkshop::OnDoorCatcher(const std::u16string& held)
{
    using namespace tolvarenWorkshop;
    CloseUpLoaderBase* lock = OpenCloseUp(kDoorCloseUp);
    InventoryPanel* inventory = GetInventory();
    const bool empty = held == InventoryPanel::kNothing;
    // The stored step picks what a click does, and each case moves the door one step on: bare
    // lock, paper on it, hatched paper, rubbing taken, key in, unlocked. The hatched step is
    // stored by OnVaoFinished when the pencil animation ends, not here.
    switch (GetSceneStep(kDoorState, kLockBare, kLockBare, kDoorUnlocked)) {
    case kLockBare:
        if (held == u"CH2-CLEAN-PAPER") {
            inventory->ConsumeHeldItem();
            SetSceneInt(kDoorState, kPaperOnLock);
            ApplyDoorState(kTolvarenWorkshopActionsQuickStep, false);
            CompleteHint(224);
            PlaySfx("CH2_TolvarenWorkshop/insert_paper_02");
        } else if (empty) {
            ShowWrongItemRemark(u"CH2_TOLVAREN_WORKSHOP_NO_CLEAN_PAPER_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
        break;
    case kPaperOnLock:
        if (held == u"CH2-PENCIL") {
            // The pencil stays in the hand, out of sight, until the hatching is done.
            PlaySfx("CH2_TolvarenWorkshop/pencil_hatch");
            BlockInput();
            inventory->HideHeldItem(kTolvarenWorkshopActionsStep);
            // Input stays blocked and the door stays at kPaperOnLock until the pencil animation
            // ends.
            StartPencil(*lock);
        } else if (empty) {
            ShowWrongItemRemark(u"CH2_TOLVAREN_WORKSHOP_NO_PENCIL_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
        break;
    case kPaperHatched:
        // Any held item, or none, takes the rubbing, which is given from the paper patch on the
        // lock.
        GiveItemFromCloseUp(*inventory, lock, "CH2-TolvarenWorkshop-DoorCU_clean-paper-patch_f", u"CH2-LOCK-PICTURE");
        SetSceneInt(kDoorState, kRubbingTaken);
        ApplyDoorState(kTolvarenWorkshopActionsStep, false);
        CompleteHint(226);
        break;
    case kRubbingTaken:
        if (held == u"CH2-UNIVERSAL-KEY") {
            PlaySfx("CH2_TolvarenWorkshop/insert_key");
            CompleteHint(222);
            inventory->ConsumeHeldItem();
            SetSceneInt(kDoorState, kKeyInLock);
            ApplyDoorState(kTolvarenWorkshopActionsStep, false);
        } else if (held == u"CH2-CORROSION-POTION") {
            ShowWrongItemRemark(u"BB_C2_BASEMENT_DOOR_CU_COROSION_POTION", 0.0f);
        } else if (empty) {
            ShowWrongItemRemark(u"BB_CH2_TOLVARENWORKSHOP_DOOR_CU_CLICK", 0.0f);
        } else {
            SayWrongItem();
        }
        break;
    case kKeyInLock:
        // Only an empty hand turns the key; a held item does nothing here.
        if (!empty)
            break;
        PlaySfx("CH2_TolvarenWorkshop/key_turn_locker_open");
        CompleteHint(223);
        BlockInput();
        lock->HideObject("CH2-TolvarenWorkshop-DoorCU_key-patch_f", kTolvarenWorkshopActionsStep);
        if (BaseGameObj* cover = lock->FindObject("CH2-TolvarenWorkshop-DoorCU_close_f"))
            cover->FadeToDelayed(kLockCoverDelay, 0, kLockCoverFade);
        AddTimer(kDoorUnlockedTimer, kDoorUnlockDelay);
        // The unlocked step is stored and the scene catchers are rebuilt at once, while
        // ApplyDoorState waits for the timer.
        SetSceneInt(kDoorState, kDoorUnlocked);
        ApplySceneCatchers();
        break;
    default:
        // At kDoorUnlocked, or any other value, a click has no effect.
        break;
    }
}

void CH2_TolvarenWorkshop::OnPresentCatcher(const std::string& id, const std::u16string& held)
{
    using namespace tolvarenWorkshop;
    CloseUpLoaderBase* present = OpenCloseUp(kPresentCloseUp);
    InventoryPanel* inventory = GetInventory();
    if (id == "CATHCER_PRESENT_CLICK") {
        if (held == u"CH2-SCISSORS") {
            PlaySfx("CH2_TolvarenWorkshop/scissors_open");
            CompleteHint(220);
            inventory->HideHeldItem(kTolvarenWorkshopActionsStep);
            // The cut is stored before the animation plays. The scissors are only hidden, and they
            // come back when the animation ends, in OnVaoFinished.
            SetSceneInt(kPresentState, kPresentCut);
            BlockInput();
            present->PlayVertexAnimation("PRESENT_CUT_VAO", 0.0f);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH2_TOLVARENWORKSHOP_PRESENT_CU_CLICK", 0.0f);
            PlaySfx("CH2_TolvarenWorkshop/click_box");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_PRESENT_NIGHTINGALE_TAKE") {
        CompleteHint(221);
        // The nightingale is handed over from the cut animation's object.
        GiveItemFromCloseUp(*inventory, present, "PRESENT_CUT_VAO", u"CH2-NIGHTINGALE");
        SetSceneInt(kPresentState, kNightingaleTaken);
        ApplyPresentState(kTolvarenWorkshopActionsStep, false);
    }
}

} // namespace Zuvo
