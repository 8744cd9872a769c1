#pragma once
// The carried item as the scenes build it: in a key scene it cannot be picked up while the hand
// holds an inventory item, and the inventory strip is out of play from the pick-up until the item
// is used or home again (not in the mixing device, whose strip stays as it is).

#include "scene/DreamInteractiveObj.h"

namespace Zuvo {

class DreamInteractiveObjExt : public DreamInteractiveObj {
public:
    using DreamInteractiveObj::DreamInteractiveObj;

    bool IsBlocked() override;
    void OnPickUp() override;
    void OnUse() override;
    void OnHome() override;

private:
    // The strip of a key scene other than the mixing device: on or off.
    void EnableInventory(bool enable);
};

} // namespace Zuvo
