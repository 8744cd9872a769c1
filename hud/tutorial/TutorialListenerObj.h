#pragma once
// The base of every scene's tutorial hook: an invisible object of the scene's heads-up layer that
// hears the tutorial's steps for as long as it lives. The scene owns it; when the scene takes it out
// or is destroyed with it, it leaves the tutorial's listeners, so no hook outlives its scene.

#include "hud/tutorial/Tutorial.h"
#include "objects/BaseGameObj.h"

namespace Zuvo {

class Tutorial::TutorialListenerObj : public BaseGameObj, public Tutorial::TutorialListener {
public:
    // Added to the scene's heads-up layer and registered with the tutorial.
    explicit TutorialListenerObj(ZuvoScene* owner);
    ~TutorialListenerObj() override;

    void OnRemovedFromScene() override;
};

} // namespace Zuvo
