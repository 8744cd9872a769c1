#pragma once
// The heads-up device with which the player collects smells in the location scenes, beside the
// casket that opens the perfume-mixing device.
//
// Stand-in until the smell catcher is built: it takes the catcher's place and size on the heads-up
// layer, shows nothing, takes no clicks and is never usable.

#include "objects/AnimSprite.h"

namespace Zuvo {

class SmellCatcher : public AnimSprite {
public:
    // Adds itself to the scene's heads-up layer.
    explicit SmellCatcher(ZuvoScene* scene);
    // The casket and the catcher are both enabled.
    bool IsUsable() const { return false; }
};

} // namespace Zuvo
