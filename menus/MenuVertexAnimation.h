#pragma once
// The vertex animations that decorate the menus' screens and windows (the credits' plants, the
// trophy room's curtains, the help window's carriage): placed where their animation stands and as
// large as it is, and played.

#include <string>

namespace Zuvo {

class VertexAnimObj;
class ZuvoScene;

// Played from its first frame on the layer of the GUI layer (0: the drawing layers); an unknown name
// is reported and shows nothing.
VertexAnimObj* AddMenuVertexAnimation(ZuvoScene* scene, const std::u16string& name, int gui, int layer, bool looped);

} // namespace Zuvo
