#pragma once
// What scenes and scene objects see of the inventory strip: the pointer fed from the scene (scene
// coordinates), items coming in and going out, and the item in the hand ("NOTHING" when the hand
// is empty).

#include <string>

namespace Zuvo {

class InventoryPanelBase {
public:
    virtual ~InventoryPanelBase() = default;
    virtual void OnMouseMove(float x, float y) = 0;
    // Button 0 left, 1 right, 2 middle.
    virtual void OnMouseDown(float x, float y, int button, int clickCount) = 0;
    virtual void UpdateHover(float x, float y) = 0;
    // The item arrives from a scene object with this centre and size.
    virtual void AddItem(const std::u16string& key, float x, float y, float width, float height, bool silent) = 0;
    virtual bool HasItem(const std::u16string& key) const = 0;
    virtual float GetItemX(const std::u16string& key) const = 0;
    virtual std::u16string GetHeldItem() const = 0;
    virtual void GetHeldItemSize(float& width, float& height) const = 0;
    virtual void GetHeldItemPos(float& x, float& y) const = 0;
    virtual void ConsumeHeldItem() = 0;
    virtual bool RemoveItem(const std::u16string& key) = 0;
    virtual bool IsIdle() const = 0;
    // The current press was taken by the scene: the held item stays in the hand.
    virtual void ClaimClick() = 0;
    virtual void ReturnHeldItemNow() = 0;
};

} // namespace Zuvo
