#pragma once
// An animated sprite that glows while the pointer is over it (the journal button is one).
//
// Stand-in until the scene's interactive objects are built: the hover glow only, with the final
// interface.

#include "objects/AnimSpriteExt.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class GhostItem : public AnimSpriteExt, public ObjMouseListener {
public:
    explicit GhostItem(ZuvoScene* owner);

    // Switched off, it forgets the pointer and stops glowing at its next update.
    void EnableMouse(bool enable) override;
    void UpdateEffects(float frame) override;

    void OnMouseMove(BaseGameObj* object, float px, float py) override;
    void OnMouseEnter(BaseGameObj* object) override;
    void OnMouseLeave(BaseGameObj* object) override;

    bool IsPointerOver() const { return pointerOver_; }

private:
    bool pointerOver_ = false;
};

} // namespace Zuvo
