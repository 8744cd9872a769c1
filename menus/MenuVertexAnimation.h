#pragma once
// The vertex animations that decorate the menus' screens (the credits' plants, the trophy room's
// curtains): placed where their animation stands and as large as it is, and played.

#include <string>

namespace Zuvo {

class VertexAnimObj;
class ZuvoScene;

// Played from its first frame on the drawing layer; an unknown name is reported and shows nothing.
VertexAnimObj* AddMenuVertexAnimation(ZuvoScene* scene, const std::u16string& name, int layer, bool looped);

} // namespace Zuvo
