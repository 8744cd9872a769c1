#pragma once
// The faint sign of a covered lily collectible, made from a "LilyX" element of the description.
//
// Stand-in until the collectibles are built: a plain picture without its glow.

#include "objects/AnimSprite.h"

namespace Zuvo {

class LilyX : public AnimSprite {
public:
    explicit LilyX(ZuvoScene* scene) : AnimSprite(scene) {}
};

} // namespace Zuvo
