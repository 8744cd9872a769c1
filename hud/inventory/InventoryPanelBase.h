#pragma once
// The inventory strip as scenes and scene objects see it: the pointer fed in, items given, tested,
// held, used up and sent back. The held item is named by its key, "NOTHING" for an empty hand.

#include "gfx/FPoint.h"

#include <string>

namespace Zuvo {

class InventoryPanelBase {
public:
    virtual ~InventoryPanelBase() = default;

    // Scene coordinates, sent by the scene for every pointer move, press and drag.
    virtual void OnMouseMove(float x, float y) = 0;
    // Buttons 0 left, 1 right, 2 middle; sent after the scene has handled the press itself.
    virtual void OnMouseDown(float x, float y, int button, int clickCount) = 0;
    virtual void UpdateHover(float x, float y) = 0;
    // An item (or a further piece) comes in from the scene object at that place; silent: no sound and
    // no wait in the pick-up window.
    virtual void AddItem(const std::u16string& key, float x, float y, float width, float height, bool silent) = 0;
    virtual bool HasItem(const std::u16string& key) const = 0;
    // The x of the strip item; 0 when absent.
    virtual float GetItemX(const std::u16string& key) const = 0;
    virtual std::u16string GetHeldItem() const = 0;
    // (0, 0) for an empty hand.
    virtual FPoint GetHeldItemSize() const = 0;
    virtual FPoint GetHeldItemPos() const = 0;
    // The held item is used up: it leaves the hand and the strip.
    virtual void ConsumeHeldItem() = 0;
    // True when the key was in the strip and its removal was queued.
    virtual bool RemoveItem(const std::u16string& key) = 0;
    // Nothing queued and nothing moving.
    virtual bool IsIdle() const = 0;
    // The current press was taken by the scene: the held item stays in hand.
    virtual void ClaimClick() = 0;
    // The held item goes back at once, without the shake.
    virtual void ReturnHeldItemNow() = 0;
};

} // namespace Zuvo
