/*
 * Ties a hook's place among the tutorial's listeners to its life: registered when built, removed
 * both when its scene takes it out and when it is destroyed, a second removal doing nothing.
 */
#include "hud/tutorial/TutorialListenerObj.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {

Tutorial::TutorialListenerObj::TutorialListenerObj(ZuvoScene* owner) : BaseGameObj(owner)
{
    AddToScene(ZuvoScene::kHudLayer);
    Tutorial::AddListener(this);
}

Tutorial::TutorialListenerObj::~TutorialListenerObj()
{
    Tutorial::RemoveListener(this);
}

void Tutorial::TutorialListenerObj::OnRemovedFromScene()
{
    Tutorial::RemoveListener(this);
}

} // namespace Zuvo
