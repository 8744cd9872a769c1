#pragma once
// The map window over a game scene, opened on a GUI layer of the scene.
//
// Stand-in until the map is built: it shows nothing and, once the opener's own layer change is
// done, gives the scene back its input and resumes it, as closing the map does.

#include "objects/AnimSprite.h"

namespace Zuvo {

class Map : public AnimSprite {
public:
    Map(ZuvoScene* scene, int guiLayer);
    void OnTimer(int timerId) override;
};

} // namespace Zuvo
