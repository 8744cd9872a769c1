/*
 * Keeps this panel's items in a vector in arrival order without duplicates, and the held item as a
 * key or kEmptyHand. Adding and removing items notify every registered listener. The newest panel
 * is reached through a file-level pointer, which a destructor clears only while it still points at
 * that panel.
 */
#include "hud/InventoryPanel.h"

#include "hud/InventoryPanelListener.h"
#include "scene/ZuvoScene.h"

#include <algorithm>

namespace Zuvo {
namespace {

InventoryPanel* thePanel = nullptr;

} // namespace

InventoryPanel::InventoryPanel(ZuvoScene* scene) : AnimSprite(scene)
{
    thePanel = this;
    AddToScene(ZuvoScene::kHudLayer);
}

InventoryPanel::~InventoryPanel()
{
    // An older panel destroyed after a newer one is built leaves the pointer to the newer one in
    // place.
    if (thePanel == this)
        thePanel = nullptr;
}

InventoryPanel* InventoryPanel::GetInstance()
{
    return thePanel;
}

void InventoryPanel::AddListener(InventoryPanelListener* listener)
{
    // A listener registered twice is kept once, so it hears each event once.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

// clickClaimed_ is reset after every press, so ClaimClick holds for one press only. The second
// press of a double click (count 2) leaves the hand as it is.
void InventoryPanel::OnMouseDown(float, float, int, int clickCount)
{
    // A press the scene did not claim puts the held item back.
    if (clickCount == 1 && !clickClaimed_)
        heldItem_ = kEmptyHand;
    clickClaimed_ = false;
}

void InventoryPanel::AddItem(const std::u16string& key, float, float, float, float, bool)
{
    if (!HasItem(key))
        items_.push_back(key);
    // Listeners hear OnItemAdded even for a key already in the strip, so a repeated add notifies
    // without adding a duplicate.
    for (InventoryPanelListener* listener : listeners_)
        listener->OnItemAdded(key);
}

bool InventoryPanel::HasItem(const std::u16string& key) const
{
    return std::find(items_.begin(), items_.end(), key) != items_.end();
}

void InventoryPanel::ConsumeHeldItem()
{
    // The held item leaves the strip and the hand empties; an empty hand removes nothing.
    if (heldItem_ != kEmptyHand)
        RemoveItem(heldItem_);
    heldItem_ = kEmptyHand;
}

bool InventoryPanel::RemoveItem(const std::u16string& key)
{
    const auto found = std::find(items_.begin(), items_.end(), key);
    if (found == items_.end())
        return false;
    items_.erase(found);
    for (InventoryPanelListener* listener : listeners_)
        listener->OnItemRemoved(key);
    return true;
}

void InventoryPanel::TakeIntoHand(const std::u16string& key)
{
    // Only an item in the strip can be taken; an unknown key leaves the hand unchanged.
    if (HasItem(key))
        heldItem_ = key;
}

} // namespace Zuvo
