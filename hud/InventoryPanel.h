#pragma once
// The inventory strip at the bottom of every scene in which the player carries items: the items
// taken so far, the item in the hand that follows the pointer, and the scene's listeners told of
// item events. The panel built last is the game's inventory.
//
// Stand-in until the play interface's inventory is built: it keeps the items of this panel in
// order and tells the listeners when one lands, holds an item in the hand only when TakeIntoHand
// puts it there, and draws nothing. The interface is the panel's own.

#include "hud/InventoryPanelBase.h"
#include "objects/AnimSprite.h"

#include <string>
#include <vector>

namespace Zuvo {

class InventoryPanelListener;

class InventoryPanel : public AnimSprite, public InventoryPanelBase {
public:
    static constexpr const char16_t* kEmptyHand = u"NOTHING";

    // Added to the scene's heads-up layer; becomes the game's inventory.
    explicit InventoryPanel(ZuvoScene* scene);
    ~InventoryPanel() override;
    // The panel built last; null once it is gone.
    static InventoryPanel* GetInstance();

    void AddListener(InventoryPanelListener* listener);
    void Enable() { enabled_ = true; }
    void Disable() { enabled_ = false; }
    bool IsEnabled() const { return enabled_; }

    void OnMouseMove(float x, float y) override {}
    void OnMouseDown(float x, float y, int button, int clickCount) override;
    void UpdateHover(float x, float y) override {}
    void AddItem(const std::u16string& key, float x, float y, float width, float height, bool silent) override;
    bool HasItem(const std::u16string& key) const override;
    float GetItemX(const std::u16string& key) const override { return 0.0f; }
    std::u16string GetHeldItem() const override { return heldItem_; }
    void GetHeldItemSize(float& w, float& h) const override { w = h = 0.0f; }
    void GetHeldItemPos(float& px, float& py) const override { px = py = 0.0f; }
    void ConsumeHeldItem() override;
    bool RemoveItem(const std::u16string& key) override;
    bool IsIdle() const override { return true; }
    void ClaimClick() override { clickClaimed_ = true; }
    void ReturnHeldItemNow() override { heldItem_ = kEmptyHand; }

    // Stand-in only: puts a strip item into the hand, as a press on it will.
    void TakeIntoHand(const std::u16string& key);
    const std::vector<std::u16string>& GetItems() const { return items_; }

private:
    std::vector<InventoryPanelListener*> listeners_;
    std::vector<std::u16string> items_;
    std::u16string heldItem_ = kEmptyHand;
    bool enabled_ = true;
    bool clickClaimed_ = false;
};

} // namespace Zuvo
