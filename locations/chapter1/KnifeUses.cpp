/*
 * The place's key is set before the check, so this cut counts. The third distinct place sees all
 * three keys and consumes the knife; earlier cuts return it.
 */
#include "locations/chapter1/KnifeUses.h"

#include "app/ProfileVariables.h"
#include "hud/inventory/InventoryPanel.h"

namespace Zuvo {

void FinishKnifeCut(InventoryPanel& inventory, const char16_t* usedHereKey)
{
    SetGlobalBool(usedHereKey, true);
    if (GetGlobalBool(knife::kUsedInStreet, false) && GetGlobalBool(knife::kUsedInRoom, false) &&
        GetGlobalBool(knife::kUsedInCraftQuarter, false))
        inventory.ConsumeHeldItem();
    else
        inventory.ReturnHeldItemNow();
}

} // namespace Zuvo
