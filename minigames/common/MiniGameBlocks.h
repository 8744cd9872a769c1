#pragma once
// What every mini-game does with its scene description's elements: the piece number an id carries,
// a paused vertex animation that shows one frame, and a picture dressed from an element.

#include <string>

namespace Zuvo {

class AnimSprite;
class VertexAnimObj;
class ZuvoScene;
struct ObjectDescription;

// The 1-based number written in the `count` characters that begin `offsetFromEnd` characters before
// the end of the id (fewer when the id ends first), as a 0-based index; -1 when they are no number.
int ParseIndexSuffix(const std::string& text, int offsetFromEnd, int count);

// A vertex animation shown paused on its first frame, placed on the animation's own rectangle, in
// the scene's render but not in its id register. A name the store lacks is reported by the play and
// leaves an object that shows nothing.
VertexAnimObj* CreateSceneVao(ZuvoScene* scene, const std::u16string& animationName);

// The picture, its place, size and layer from the element; nothing else of the element is applied.
AnimSprite* ApplySpriteDesc(AnimSprite* sprite, const ObjectDescription& description);
// A new picture in the scene's render, dressed from the element.
AnimSprite* CreateSpriteFromDesc(ZuvoScene* scene, const ObjectDescription& description);

} // namespace Zuvo
