// What the cabin's catchers do with the item in the player's hand: the captain in each step of his
// story, the smell, the picture, and the notes in their close-up.

#include "locations/chapter1/CH1_CaptainRoom.h"

#include "app/ProfileVariables.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_CaptainRoomKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "locations/chapter1/LocationSmell.h"

namespace Zuvo {
namespace {

constexpr float kCaptainRoomActionsStepFade = 0.3f;

} // namespace

void CH1_CaptainRoom::OnCatcherAction(const std::string& id, bool)
{
    using namespace cabin;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    const bool empty = held == kNothing;
    if (id == "CATHCER_CLICK_CAP_TAKE_LETTER" && empty) {
        inventory->AddItem(kLoveNote, 0.0f, 0.0f, 0.0f, 0.0f, false);
        CompleteHint(kNoteObjective);
        SetSceneInt(kCapState, kAwaitingAnswer);
        ApplyCaptainState(kCaptainRoomActionsStepFade);
    } else if (id == "CATHCER_CLICK_CAP_NEAD_ANS_LETTER") {
        if (held == kLoveLetter) {
            // The letter stays in the hand, out of sight, until he has read it out.
            inventory->HideHeldItem(kHeldItemFade);
            StartTalk(kLetterTalk, {u"TT_C1_CAPITAN_ROOM_CAP_4"});
        } else if (empty) {
            StartTalk(kFirstTalk, {u"TT_C1_CAPITAN_ROOM_CAP_3"});
        } else {
            SayWrongItem();
        }
    } else if (id == kCabinSmell.sourceCatcher && empty) {
        if (!CatchLocationSmell(*this, kCabinSmell))
            ShowWrongItemRemark(u"BB_C1_CAPITAN_ROOM_CLOVE", 0.0f);
    } else if (id == "CATHCER_CLICK_IS_DEAD" && empty) {
        ShowWrongItemRemark(u"BB_C1_CAPITAN_UNACTIVE", 0.0f);
    } else if (id == "CATCHER_PICTURE" && empty) {
        ShowRemark(u"TT_C1_CAPITAN_ROOM_PICTURE", 0.0f);
    }
}

void CH1_CaptainRoom::OnCloseUpCatcherAction(const std::string& id, bool)
{
    if (id == "CATHCER_CLICK_READ_NOTES" && IsHandEmpty())
        ShowRemark(u"BB_C1_CAPITAN_ROOM_NOTE_READ", 0.0f);
}

} // namespace Zuvo
