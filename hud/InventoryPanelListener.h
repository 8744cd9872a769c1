#pragma once
// What the inventory strip tells its scene of item events, each with the item's key. Every
// operation does nothing by default.

#include <string>

namespace Zuvo {

class InventoryPanelListener {
public:
    virtual ~InventoryPanelListener() = default;
    // The presentation of an arriving item has closed; the item is on its way into the strip.
    virtual void OnItemPresented(std::u16string key) {}
    // A new item, or a further piece of one, has landed in the strip.
    virtual void OnItemAdded(std::u16string key) {}
    // An item has left the strip.
    virtual void OnItemRemoved(std::u16string key) {}
};

} // namespace Zuvo
