#pragma once
// The walking-cursor arrow that points to the way out towards a hint that lies in another scene.
//
// Stand-in until the hint arrow is built: an invisible heads-up object that counts the live arrows.
// The interface is the arrow's own.

#include "gfx/FPoint.h"
#include "objects/BaseGameObj.h"

namespace Zuvo {

class HintArrow : public BaseGameObj {
public:
    // At the point, walking in the keypad direction.
    HintArrow(FPoint point, ZuvoScene* scene, int direction);
    ~HintArrow() override;
    // Arrows alive now.
    static int GetCount();
};

} // namespace Zuvo
