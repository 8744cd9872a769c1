#pragma once
// The tutorial's cover: an invisible object far larger than the screen that takes every click no
// object above it takes, so that while a step is open only its raised target and pieces answer.

#include "hud/tutorial/Tutorial.h"
#include "objects/BaseGameObj.h"
#include "objects/ObjMouseListener.h"

namespace Zuvo {

class Tutorial::TutorialReCover : public BaseGameObj, public ObjMouseListener {
public:
    // Added to the scene on the GUI layer (0: the drawing layers) and layer.
    TutorialReCover(ZuvoScene* scene, int guiLayer, int layer);
};

} // namespace Zuvo
