// What the library's catchers do with the item in the player's hand, in the library and in its
// close-ups.

#include "locations/chapter2/CH2_Library.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CloseUpItemGift.h"
#include "locations/chapter2/CH2_LibraryKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// The held item must be this id and also complete in the inventory before the model takes it.
// Holding it while incomplete gives the need-two-towers remark instead.
constexpr char16_t kTowers[] = u"CH2-TOWERS";
// Fade, in seconds, passed to the Apply*State calls that follow each action and used to hide the
// tower gaps.
constexpr float kLibraryActionsStep = 0.25f;
// The grate slides aside for the towers in this time; the model is shown anew when it has.
constexpr float kGrateSlideSeconds = 0.5f;

} // namespace

// Only the books catcher answers, and only with an empty hand. Any other id, or any held item,
// does nothing.
void CH2_Library::OnCatcherAction(const std::string& id, bool)
{
    if (id == "CATCHER_BOOKS" && GetInventory()->GetHeldItem() == InventoryPanel::kNothing)
        ShowRemark(u"BB_CH2_LIBRARY_BOOKS", 0.0f);
}

void CH2_Library::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace library;
    // The held item is read once, before the dispatch. The comic opening and the model click both
    // compare against this copy.
    const std::u16string held = GetInventory()->GetHeldItem();
    // Ids are compared as exact strings, so each one must match the catcher's name in the close-up
    // exactly as it is spelled there.
    if (id == "CATHCER_MOLIEREBOOK_CLICK") {
        CompleteHint(195);
        // The flag is saved before ApplyBookState, which reads it back to swap the book's catchers
        // and hide its closed-cover patches.
        SetSceneBool(kBookOpened, true);
        ApplyBookState(kLibraryActionsStep, false);
    } else if (id == "CATHCER_MOLIEREBOOK_CLICK_OPEN_COMIX") {
        // The comic starts only with an empty hand; holding any item, the click is ignored.
        if (held == InventoryPanel::kNothing)
            StartComic();
    } else if (id == "CATHCER_PARISHISTORY_CLICK") {
        CompleteHint(192);
        // Once the step is saved as open, ApplyCaseState offers the letter and removes the cover
        // in both views.
        SetSceneInt(kCaseState, kCaseOpen);
        ApplyCaseState(kLibraryActionsStep, false);
        PlaySfx("CH2_Library/open_glass_wood");
    } else if (id == "CATHCER_PARISHISTORYCU_STORY_CLICK") {
        CompleteHint(194);
        // When OpenCloseUp yields the story close-up, the click closes it at once; otherwise only
        // the hint is completed.
        if (CloseUpLoaderBase* story = OpenCloseUp(kStoryCloseUp))
            CloseUpLoaderBase::Close(story);
    } else if (id == "CATHCER_VERSAILLESMODEL_CU_CLICK") {
        OnModelClick(held);
    } else if (id == "CATHCER_VERSAILLESMODEL_CU_ITEM_TAKE") {
        CompleteHint(199);
        GiveItemFromCloseUp(*GetInventory(), OpenCloseUp(kModelCloseUp), id, u"CH2-OPENER-CARD-BOX");
        // Saved after the item is given. ApplyModelState then closes the model close-up and
        // disables the location's model catcher.
        SetSceneInt(kModelState, kOpenerTaken);
        ApplyModelState(kLibraryActionsStep, false);
    }
}

void CH2_Library::OnModelClick(const std::u16string& held)
{
    using namespace library;
    InventoryPanel* inventory = GetInventory();
    // Both tests are needed. For example, holding the towers while HasCompleteItem is false falls
    // through to the need-two-towers remark.
    if (held == kTowers && inventory->HasCompleteItem(kTowers)) {
        PlaySfx("CH2_Library/insert_towers");
        CompleteHint(198);
        // The item is consumed and the step saved before any animation, so the progress holds even
        // when the model close-up is not showing.
        inventory->ConsumeHeldItem();
        SetSceneInt(kModelState, kTowersIn);
        CloseUpLoaderBase* model = OpenCloseUp(kModelCloseUp);
        // Without the model close-up there is nothing to animate, so the towers-in look is applied
        // directly.
        if (!model) {
            ApplyModelState(kLibraryActionsStep, false);
            return;
        }
        // Input is blocked before the timer and the grate move start; both last kGrateSlideSeconds
        // (0.5 s).
        BlockInput();
        AddTimer(kTowersInTimer, kGrateSlideSeconds);
        if (BaseGameObj* grate = model->FindObject(kGrate))
            grate->MoveTo(0, kGrateSlideSeconds, kGrateAsideX, kGrateAsideY);
        // The gaps fade in 0.25 s, finishing well before the 0.5 s grate slide.
        for (const char* gap : kTowerGaps)
            model->HideObject(gap, kLibraryActionsStep);
    } else if (held == kTowers) {
        ShowWrongItemRemark(u"BB_CH2_LIBRARY_MODEL_CU_NEED_TWO_TOWERS", 0.0f);
    } else if (held == InventoryPanel::kNothing) {
        ShowWrongItemRemark(u"BB_CH2_LIBRARY_MODEL_CU_CLICK", 0.0f);
    } else {
        SayWrongItem();
    }
}

} // namespace Zuvo
