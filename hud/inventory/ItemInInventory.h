#pragma once
// One inventory item as a scene object: an item lying in the strip (cropped at the edges of the
// strip's item window, with its piece counter and hover caption, taken into the hand by a click), an
// item presented and flying in, or the strip's held-item sprite that follows the pointer.

#include "hud/inventory/InventoryPanel.h"

namespace Zuvo {

class InventoryPanel::ItemInInventory : public AnimSprite, public ObjMouseListener {
public:
    ItemInInventory(ZuvoScene* scene, InventoryPanel* panel, const std::u16string& key);

    const std::u16string& GetKey() const { return key_; }
    void SetKey(const std::u16string& key) { key_ = key; }
    void SetInStrip() { inStrip_ = true; }
    bool IsInStrip() const { return inStrip_; }
    void SetShowCount(bool show) { showCount_ = show; }
    Text* GetCountText() const { return countText_; }
    AnimSprite* GetTwin() const { return twin_; }

    // A cross-fade from the large picture to the strip picture while the item moves and shrinks to
    // the point; with notify the panel hears of the landing at the end.
    static void FlyTo(ItemInInventory* item, float seconds, bool notify, float targetX, float targetY);

    void UpdateEffects(float frame) override;
    void OnMoveFinished() override;
    void OnAddedToScene() override;

    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseMove(BaseGameObj* object, float x, float y) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

private:
    // Shows only the part inside the item window; true when the item is cut.
    bool CropToWindow();
    void UpdateCounter(bool cut);

    AnimSprite* twin_ = nullptr; // owned by the scene
    std::u16string key_;
    InventoryPanel* panel_;
    bool notifyOnArrival_ = false;
    bool inStrip_ = false;
    bool showCount_ = true;
    Text* countText_ = nullptr; // owned by the scene
};

} // namespace Zuvo
