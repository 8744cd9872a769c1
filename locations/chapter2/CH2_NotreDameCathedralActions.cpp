// What the cathedral's catchers do, in the cathedral and in its close-ups. Only the fresco takes an
// item; the other catchers answer an empty hand and ignore a held item.

#include "locations/chapter2/CH2_NotreDameCathedral.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "hud/journal/JournalSystem.h"
#include "locations/chapter1/LocationSmell.h"
#include "locations/chapter2/CH2_NotreDameCathedralKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Journal entry added when the corpse's letter is clicked.
constexpr int kCorpseLetterNote = 33;

} // namespace

void CH2_NotreDameCathedral::OnCatcherAction(const std::string& id, bool)
{
    using namespace notreDameCathedral;
    // With any item in hand, the location catchers ignore the click; there is no wrong-item
    // remark.
    if (!IsHandEmpty())
        return;
    if (id == "CATCHER_SMELL_LADAN") {
        // When CatchLocationSmell returns false, the incense remark is shown instead.
        if (!CatchLocationSmell(*this, kIncenseSmell))
            ShowWrongItemRemark(u"BB_CH2_NOTREDAME_CATHEDRAL_INCENCE_SMELL", 0.0f);
    } else if (id == "CATCHER_CLICK_CORPS") {
        ShowRemark(u"BB_CH2_NOTREDAME_CATHEDRAL_CORPSE", 0.0f);
    } else if (id == "CATCHER_FRESKS") {
        ShowRemark(u"BB_CH2_NOTREDAME_CATHEDRAL_FRASKS", 0.0f);
    }
}

void CH2_NotreDameCathedral::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace notreDameCathedral;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Without a current close-up, no close-up catcher is handled.
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    if (id == "CATCHER_CLICK_FRESCO") {
        if (inventory->GetHeldItem() == u"CH2-SPATULA") {
            PlaySfx("CH2_NotreDameCathedral/spatula_work");
            CompleteHint(179);
            // kSpatulaUsed must be saved before ApplyFrescoState, which returns early without it.
            // The scraping argument makes that call follow the strokes rather than show the fresco
            // already scraped.
            SetSceneInt(kSpatulaUsed, kSpatulaUsedValue);
            inventory->ConsumeHeldItem();
            closeUp->PlayVertexAnimation("WallSpatula", 0.0f);
            ApplyFrescoState(false, true);
            SetSceneInt(kRingReady, kRingReadyValue);
        } else if (IsHandEmpty()) {
            ShowWrongItemRemark(u"BB_CH2_NOTREDAME_CATHEDRAL_USE_SPATULA", 0.0f);
        } else {
            SayWrongItem();
        }
        return;
    }
    // Apart from the fresco, close-up catchers act only with an empty hand.
    if (!IsHandEmpty())
        return;
    if (id == "CATCHER_CLICK_RING") {
        inventory->AddItem(u"CH2-RING", 0, 0, 0, 0, false);
        CompleteHint(180);
        // Saved before ApplyFrescoState, which then hides the ring and, if the paint is also
        // taken, closes the close-up.
        SetSceneInt(kRingTaken, kRingTakenValue);
        ApplyFrescoState(false);
    } else if (id == "CATCHER_CLICK_LETTER") {
        JournalSystem::AddNote(kCorpseLetterNote, this, true);
        // Saved before ApplyLetterState, which hides the letter patch, closes the letter close-up
        // and updates the corpse.
        SetSceneInt(kLetterRead, kLetterReadValue);
        ApplyLetterState(false);
    }
}

} // namespace Zuvo
