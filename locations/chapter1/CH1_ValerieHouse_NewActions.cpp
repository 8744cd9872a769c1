// What the catchers of the hall's close-ups do with the item in the player's hand: the table's
// lock, the letter, and the leaflet's sheets.

#include "locations/chapter1/CH1_ValerieHouse_New.h"

#include "app/ProfileVariables.h"
#include "audio/SoundEffectList.h"
#include "hud/HoMsg.h"
#include "hud/inventory/InventoryPanel.h"
#include "locations/chapter1/CH1_ValerieHouse_NewKeys.h"
#include "locations/chapter1/LocationCommon.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {
namespace {

constexpr char16_t kPin[] = u"CH1-PIN";
constexpr const char* kSheetCatchers[] = {"CATHCER_CLICK_LETTER_LIST_0", "CATHCER_CLICK_LETTER_LIST_1",
                                          "CATHCER_CLICK_LETTER_LIST_2"};
constexpr const char16_t* kSheetRemarks[] = {u"BB_C1_VALERIE_HOUSE_LETTER_CU_READ_0",
                                             u"BB_C1_VALERIE_HOUSE_LETTER_CU_READ_1",
                                             u"BB_C1_VALERIE_HOUSE_LETTER_CU_READ_2"};

} // namespace

// Sends the catcher id of the open close-up to its action. The table's lock wants the pin, the
// letter closes only from an empty hand, and the leaflet's three sheets turn or are read whatever
// is held.
void CH1_ValerieHouse_New::OnCloseUpCatcherAction(const std::string& id, bool)
{
    using namespace valeriehouse;
    // Every action here works on the open close-up, so with none open the click does nothing.
    CloseUpLoaderBase* closeUp = GetCurrentCloseUp();
    if (!closeUp)
        return;
    InventoryPanel* inventory = GetInventory();
    const std::u16string held = inventory->GetHeldItem();
    if (id == "CATHCER_CLICK_PASTE_PATTERNxPART") {
        if (held == kPin) {
            inventory->HideHeldItem(kHeldItemFade);
            // Input is blocked while the lock animation plays; nothing in this method releases it.
            BlockInput();
            closeUp->PlayVertexAnimation(kLockAnimation, 0.0f);
            PlaySfx("ch1_valery_hause/pin_work");
        } else if (held == InventoryPanel::kNothing) {
            // An empty hand gets the lock's own remark; any other item gets the general wrong-item
            // line.
            ShowWrongItemRemark(u"BB_C1_VALERIE_HOUSE_TABLE_CU_CLICK_PATTERNxPART", 0.0f);
        } else {
            SayWrongItem();
        }
        return;
    }
    if (id == "CATHCER_CLICK_CLOSE_LETTER") {
        if (held == InventoryPanel::kNothing)
            CloseUpLoaderBase::Close(closeUp);
        return;
    }
    // An item in the hand makes no difference to the sheets.
    for (int sheet = 0; sheet < kSheetCount; ++sheet) {
        if (id != kSheetCatchers[sheet])
            continue;
        // Only a sheet below the top turns; the top one is read. On a first visit sheet 0 has
        // depth 15, so clicking it shows remark 0, while sheet 2 at depth 25 is lifted and brought
        // up.
        if (SheetDepths()[static_cast<size_t>(sheet)] == kTopDepth) {
            ShowRemark(kSheetRemarks[sheet], 0.0f);
            return;
        }
        PlaySfx("ch1_valery_hause/paper_turn");
        BlockInput();
        TurnLeafletSheet(sheet, 0);
        return;
    }
}

} // namespace Zuvo
