#pragma once
// What covers a lily collectible until the player clicks it away, made from a "LilyPath" element of
// the description. It takes the mouse, so it hides what lies beneath it; its lily handles its clicks.

#include "objects/AnimSprite.h"

namespace Zuvo {

class LilyPath : public AnimSprite {
public:
    explicit LilyPath(ZuvoScene* scene) : AnimSprite(scene) { SetHoverPriority(true); }
};

} // namespace Zuvo
