#pragma once
// A picture of a scene or close-up that the player takes into the inventory with a click.
//
// Stand-in until the scene services build the pick-up objects: a picture with hover priority that
// keeps its item name and glint context and takes nothing when clicked.

#include "objects/AnimSprite.h"
#include "objects/EmptyMouseListener.h"

#include <string>

namespace Zuvo {

class PickUpObject : public AnimSprite {
public:
    PickUpObject(ZuvoScene* scene, const std::u16string& glintContext) : AnimSprite(scene), glintContext(glintContext)
    {
        SetMouseListener(EmptyMouseListener::Instance());
        SetHoverPriority(true);
    }

    std::u16string glintContext;
};

} // namespace Zuvo
