/*
 * Gives an item flying from a close-up object's rectangle. With no close-up or no object under
 * objectId, a zero rectangle is used instead.
 */
#include "locations/chapter1/CloseUpItemGift.h"

#include "hud/inventory/InventoryPanel.h"
#include "scene/CloseUpLoaderBase.h"

namespace Zuvo {

void GiveItemFromCloseUp(InventoryPanel& inventory, const CloseUpLoaderBase* closeUp, const std::string& objectId,
                         const std::u16string& item)
{
    const BaseGameObj* from = closeUp ? closeUp->FindObject(objectId) : nullptr;
    if (from)
        inventory.AddItem(item, from->x, from->y, from->width, from->height, false);
    else
        inventory.AddItem(item, 0.0f, 0.0f, 0.0f, 0.0f, false);
}

} // namespace Zuvo
