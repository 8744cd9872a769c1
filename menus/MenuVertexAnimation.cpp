/*
 * Creates a vertex animation, places it by its animation entry when one is found, adds it to the
 * scene and plays it.
 */
#include "menus/MenuVertexAnimation.h"

#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationEntry.h"

namespace Zuvo {

VertexAnimObj* AddMenuVertexAnimation(ZuvoScene* scene, const std::u16string& name, int gui, int layer, bool looped)
{
    auto* animation = new VertexAnimObj(scene);
    animation->SetVertexAnimatiobName(name);
    // Without an entry there is nothing to place by, so only the layer is set.
    if (const VertexAnimationEntry* entry = animation->animation)
        animation->Place(layer, entry->centreX, entry->centreY, entry->sizeX, entry->sizeY);
    else
        animation->SetLayer(layer);
    animation->looped = looped;
    animation->AddToScene(gui);
    animation->PlayAnimation(0.0f);
    return animation;
}

} // namespace Zuvo
