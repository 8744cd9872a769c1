// What the beggars' quarter's catchers do with the item in the player's hand, in the scene and in its
// close-ups.

#include "locations/chapter1/CH1_BeggarQuarter.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_BeggarQuarterKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationSmell.h"
#include "objects/VertexAnimObj.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

// Serves as both the clock's fade time and the delay before input comes back, so the big hand
// finishes fading in as the scene unlocks 0.25 s after the winder goes in.
constexpr float kWinderUnlock = 0.25f;
// The hint objective that inserting the winder completes.
constexpr int kWinderObjective = 54;
// Added as markers to the lock's pour animation before it plays, each with a null second argument.
constexpr int kCorrosionMarkers[] = {-210, -220};

} // namespace

void CH1_BeggarQuarter::OnCatcherAction(const std::string& id, bool)
{
    using namespace beggar;
    // The scene's catchers only answer an empty hand; with any item held this handler does nothing
    // at all.
    if (GetInventory()->GetHeldItem() != InventoryPanel::kNothing)
        return;
    if (id == "CATHCER_CLICK_LOCK_DOOR") {
        ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_LOCK_DOOR_TO_ND_SQR", 0.0f);
    } else if (id == "CATHCER_SMELL") {
        // When CatchLocationSmell does not take the click (it returns false), the plain smell
        // remark is shown instead.
        if (!CatchLocationSmell(*this, kFlySmell))
            ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_SMELL", 0.0f);
    } else if (id == "CATHCER_CLICK_FOR_TELEPORTATION_TO_PORT") {
        // OnMonologClosing later disables this catcher and enables the direct port catcher, so
        // this branch runs only until the video has been seen.
        StartPortVideo();
    }
}

void CH1_BeggarQuarter::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace beggar;
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    // Without an open close-up there is nothing to act on.
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == InventoryPanel::kNothing;
    if (id == "CATHCER_CLICK_BOWLCLAY") {
        if (held == u"CH1-EMPTY-BOWL") {
            // The bowl is hidden rather than consumed, and input is locked with no unlock
            // scheduled here, unlike the winder branch.
            inventory->HideHeldItem(kHeldItemFade);
            LockInput();
            closeUp->PlayVertexAnimation("BOWLCLAY_VAO", 0.0f);
            PlaySfx("ch1_beggar_quarter/pick_clay");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_BOWLCLAY_CU_CLICK", 0.0f);
            PlaySfx("ch1_beggar_quarter/click_clay");
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_CLICK_CLOCK_PASTE_KEY") {
        if (held == u"CH1-WINDER") {
            // The scene key is set before ApplyClockState so that it reads the winder as inserted
            // and fades the big hand in over kWinderUnlock.
            inventory->ConsumeHeldItem();
            LockInput();
            SetGuiLayerCountLater(0, kWinderUnlock);
            CompleteHint(kWinderObjective);
            SetSceneBool(kWinderInserted, true);
            ApplyClockState(kWinderUnlock, false);
            PlaySfx("ch1_beggar_quarter/insert_clock_arrow");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_CLOCK_CU_PASTE", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CATHCER_CLICK_ON_CLOSE_DOOR") {
        if (held == u"CH2-CORROSION-POTION") {
            inventory->HideHeldItem(kHeldItemFade);
            LockInput();
            // The markers are added only when the animation is found, but the play call is made
            // either way.
            if (VertexAnimObj* pour = closeUp->FindVertexAnimObj("CarrosionLock"))
                for (int marker : kCorrosionMarkers)
                    pour->AddMarker(marker, nullptr);
            closeUp->PlayVertexAnimation("CarrosionLock", 0.0f);
            PlaySfx("ch1_beggar_quarter/pour_corrosion_potion");
        } else if (empty) {
            ShowWrongItemRemark(u"BB_C1_BEGGARQUARTER_CLOSE_DOOR", 0.0f);
            PlaySfx("ch1_beggar_quarter/lock_closed");
        } else {
            SayWrongItem();
        }
    }
}

} // namespace Zuvo
