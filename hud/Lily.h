#pragma once
// A lily collectible of a scene: a click on the uncovered lily collects it. The scene loader makes
// it from a "Lily" element of the description, with the element's id.
//
// Stand-in until the collectibles are built: a plain picture that keeps its element id and collects
// nothing.

#include "objects/AnimSprite.h"

#include <string>

namespace Zuvo {

class Lily : public AnimSprite {
public:
    Lily(const std::u16string& elementId, ZuvoScene* scene) : AnimSprite(scene), elementId_(elementId) {}
    const std::u16string& GetElementId() const { return elementId_; }

private:
    std::u16string elementId_;
};

} // namespace Zuvo
