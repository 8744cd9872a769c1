#pragma once
// One hint objective: a thing the player can do next, with the items it needs and the objectives
// that must be done before it.
//
// Stand-in until the hint objectives are built: no objective is ever available. The interface is
// the objective's own.

namespace Zuvo {

class InventoryPanelBase;

class HintObj {
public:
    virtual ~HintObj() = default;
    // Not done, its items held and its prerequisites done.
    bool IsAvailable(InventoryPanelBase* inventory) const { return false; }
};

} // namespace Zuvo
