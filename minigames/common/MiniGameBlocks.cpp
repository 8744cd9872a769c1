/*
 * Helpers the mini-games share for building objects from scene-description elements: an index read
 * from the tail of an id, a paused vertex animation placed on its own rectangle, and sprites
 * dressed from an element. The two creators add the new object to the scene's render at GUI layer
 * 0 and return the raw pointer.
 */
#include "minigames/common/MiniGameBlocks.h"

#include "app/TextTools.h"
#include "objects/AnimSprite.h"
#include "objects/VertexAnimObj.h"
#include "objects/VertexAnimationEntry.h"
#include "scene/ObjectDescription.h"
#include "scene/ZuvoScene.h"

#include <algorithm>

namespace Zuvo {

int ParseIndexSuffix(const std::string& text, int offsetFromEnd, int count)
{
    // A short id reads from its start rather than before it.
    const size_t back = std::min(text.size(), static_cast<size_t>(std::max(offsetFromEnd, 0)));
    int number = 0; // stays 0 for characters that are no number
    // For the id "CELL_12", offset 2 and count 2 read "12" and return 11. Offset 9 on that
    // 7-character id is cut to 7 and reads "CE", which leaves number at 0 and returns -1.
    StringToInt(std::string_view(text).substr(text.size() - back, static_cast<size_t>(std::max(count, 0))), number);
    return number - 1;
}

VertexAnimObj* CreateSceneVao(ZuvoScene* scene, const std::u16string& animationName)
{
    auto* object = new VertexAnimObj(scene);
    object->SetId(NarrowString(animationName));
    object->PlayAnimation(animationName, 0.0f);
    object->StopAnimation(false);
    // The rectangle is copied only when the object holds an animation; otherwise it keeps its
    // default place and size.
    if (object->animation) {
        object->SetPos(object->animation->centreX, object->animation->centreY);
        object->SetSize(object->animation->sizeX, object->animation->sizeY);
    }
    scene->AddToRender(object, 0);
    return object;
}

AnimSprite* ApplySpriteDesc(AnimSprite* sprite, const ObjectDescription& description)
{
    sprite->SetPos(description.x, description.y);
    sprite->SetSize(description.width, description.height);
    sprite->SetLayer(description.layer);
    sprite->SetImage(WidenString(description.image), 0);
    return sprite;
}

AnimSprite* CreateSpriteFromDesc(ZuvoScene* scene, const ObjectDescription& description)
{
    auto* sprite = new AnimSprite(scene);
    scene->AddToRender(sprite, 0);
    return ApplySpriteDesc(sprite, description);
}

} // namespace Zuvo
