#pragma once
// The pin toggle on the inventory strip: a click pins the strip open or lets it close again; the
// choice is kept in the profile ("INVENTORY_SPIDER").

#include "hud/inventory/InventoryPanel.h"

namespace Zuvo {

class InventoryPanel::Spider : public AnimSprite, public ObjMouseListener {
public:
    Spider(ZuvoScene* scene, InventoryPanel* panel);

    // Frame and pin from the saved toggle.
    void ApplyState();

    void OnTimer(int timerId) override;
    void OnMouseDown(BaseGameObj* object, float x, float y, int button, int clickCount) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

private:
    InventoryPanel* panel_;
};

} // namespace Zuvo
