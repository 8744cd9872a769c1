#pragma once
// An item given to a game scene's strip, or one already there, taken into the hand as a player takes
// it, for the tests of scenes that answer what the player holds.

#include "hud/inventory/InventoryPanel.h"
#include "hud/inventory/ItemInInventory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace scenetest {

// An item that lies in the strip taken into the hand; `tick` runs frames of the scene.
inline void TakeFromStrip(Zuvo::InventoryPanel& inventory, const std::u16string& key,
                          const std::function<void(int frames)>& tick)
{
    inventory.OpenAtOnce();
    tick(1);
    Zuvo::BaseGameObj* item = inventory.GetStripItem(key);
    ASSERT_NE(item, nullptr);
    item->mouseListener->OnMouseDown(item, item->x, item->y, 0, 1);
    ASSERT_EQ(inventory.GetHeldItem(), key);
}

// `tick` runs frames of the scene until the item has landed in the strip.
inline void TakeIntoHand(Zuvo::InventoryPanel& inventory, const std::u16string& key,
                         const std::function<void(int frames)>& tick)
{
    inventory.AddItem(key, 0.0f, 0.0f, 10.0f, 10.0f, true);
    for (int i = 0; i < 400 && !inventory.IsIdle(); ++i)
        tick(1);
    TakeFromStrip(inventory, key, tick);
}

} // namespace scenetest
