#pragma once
// The butterfly on the lake's shore: a zone around it, built at every load, that sends it flying
// away as soon as the pointer comes near, and is gone with it.

#include "locations/chapter3/CH3_Lake.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class CH3_Lake::ButterflyListener : public BaseGameObj, public ObjMouseListener {
public:
    // Added to the lake, which owns it.
    explicit ButterflyListener(CH3_Lake* lake);

    void OnMouseEnter(BaseGameObj* object) override;

private:
    CH3_Lake* lake_;
};

} // namespace Zuvo
