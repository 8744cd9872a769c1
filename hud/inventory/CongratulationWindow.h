#pragma once
// The pick-up window: every item entering the inventory is first shown in the middle of the screen
// with its caption; a click (or three seconds) sends it into the strip. While it is up the scene
// takes no other input.

#include "hud/inventory/InventoryPanel.h"

namespace Zuvo {

class InventoryPanel::CongratulationWindow : public AnimSprite, public ObjMouseListener {
public:
    static constexpr int kGui = 3;

    // Silent: the item takes the picture's place and flies at once.
    CongratulationWindow(ZuvoScene* scene, InventoryPanel* panel, const std::u16string& key, bool silent);

    void OnTimer(int timerId) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;

    bool IsClickable() const { return clickable_; }
    BaseGameObj* GetBlocker() const { return blocker_; }
    AnimSprite* GetPicture() const { return picture_; }

private:
    InventoryPanel* panel_;
    BaseGameObj* blocker_ = nullptr; // owned by the scene
    AnimSprite* picture_ = nullptr;  // owned by the scene
    bool clickable_ = false;
    std::u16string key_;
};

} // namespace Zuvo
