// What the wardrobe's catchers do, in the wardrobe and in its close-ups. Only the casket looks at the
// item in the player's hand.

#include "locations/chapter2/CH2_Wardrobe.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter2/CH2_WardrobeKeys.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr float kWardrobeActionsStep = 0.5f;

} // namespace

// Only the cover catcher is handled here; every other scene catcher id is ignored.
void CH2_Wardrobe::OnCatcherAction(const std::string& id, bool)
{
    using namespace wardrobe;
    if (id != "CATCHER_COVER")
        return;
    SetSceneBool(kCoverOpened, true);
    PlaySfx("ch2_wardrobe/open_screen_frame.ogg");
    CompleteHint(130);
    ApplyCoverState(kWardrobeActionsStep);
}

void CH2_Wardrobe::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace wardrobe;
    // Every close-up catcher needs an open close-up; with none open, nothing happens.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    // Taking the letter closes the note's close-up and leaves the steward update to the timer,
    // which fires after kLetterTakenDelay.
    if (id == "CU1_CATCHER_LETTER_TAKE") {
        CloseUpLoaderBase::Close(closeUp);
        AddTimer(kLetterTakenTimer, kLetterTakenDelay);
    } else if (id == "CU1_CATCHER_TAKE_NIGHTINGALE") {
        SetSceneBool(kNightingaleTaken, true);
        CompleteHint(134);
        inventory->AddItem(u"CH2-NIGHTINGALE", 0, 0, 0, 0, false);
        ApplyStewardState(kWardrobeActionsStep);
    } else if (id == "CU2_CATCHER_USE_SUN") {
        // The casket takes only the sun. An empty hand gets the use-sun remark, any other item
        // gets the generic wrong-item line, and neither of these changes a key.
        const std::u16string held = inventory->GetHeldItem();
        if (held == u"CH2-SUN") {
            SetSceneBool(kSunUsed, true);
            CompleteHint(135);
            // The sun is used up here; the key set above lets ApplyDresserState open the casket.
            inventory->ConsumeHeldItem();
            ApplyDresserState(kWardrobeActionsStep);
        } else if (held == InventoryPanel::kNothing) {
            ShowWrongItemRemark(u"BB_CH2_WARDROBE_USE_SUN", 0.0f);
        } else {
            SayWrongItem();
        }
    } else if (id == "CU2_CATCHER_TAKE_TOWER") {
        // The towers go straight into the inventory, and the dresser update then retires the scene
        // catcher and closes the close-up.
        SetSceneBool(kTowersTaken, true);
        CompleteHint(136);
        inventory->AddItem(u"CH2-TOWERS", 0, 0, 0, 0, false);
        ApplyDresserState(kWardrobeActionsStep);
    }
}

} // namespace Zuvo
