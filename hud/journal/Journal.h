#pragma once
// The journal window: the notes the player has found, two to a spread, over the running scene.
//
// Stand-in until the journal is built: it opens nothing, gives the scene its input back and removes
// itself at once, so that the map's journal button has its final call.

#include "objects/AnimSprite.h"
#include "scene/ZuvoScene.h"

namespace Zuvo {

class Journal : public AnimSprite {
public:
    Journal(ZuvoScene* scene, int guiLayer, float fadeSeconds) : AnimSprite(scene)
    {
        AddToScene(guiLayer);
        scene->SetGuiLayerCount(0);
        Remove();
    }
};

} // namespace Zuvo
