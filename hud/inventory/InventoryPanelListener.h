#pragma once
// What the inventory strip tells its scene of the items that enter and leave it. Every operation
// does nothing by default.

#include <string>

namespace Zuvo {

class InventoryPanelListener {
public:
    virtual ~InventoryPanelListener() = default;
    // The pick-up window of an arriving item has closed; the item is on its way into the strip.
    virtual void OnItemPresented(std::u16string key) {}
    // A new item has landed in the strip, or a further piece of one already there was counted.
    virtual void OnItemAdded(std::u16string key) {}
    // An item has left the strip, used up or removed.
    virtual void OnItemRemoved(std::u16string key) {}
};

} // namespace Zuvo
