#pragma once
// A tile of the extras' pages that glows while the pointer is over it.

#include "objects/AnimSprite.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class GlowTile : public AnimSprite, public ObjMouseListener {
public:
    explicit GlowTile(ZuvoScene* owner) : AnimSprite(owner) {}

    void OnMouseEnter(BaseGameObj*) override { SetGlow(true); }
    void OnMouseLeave(BaseGameObj*) override { SetGlow(false); }
};

} // namespace Zuvo
