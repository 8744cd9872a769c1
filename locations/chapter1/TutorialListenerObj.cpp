/*
 * Registers a HUD-layer object as a tutorial listener until it leaves the scene or is destroyed,
 * and shows the first hidden-object tutorial step that is not yet disabled.
 */
#include "locations/chapter1/TutorialListenerObj.h"

#include "scene/ZuvoScene.h"

namespace Zuvo {
namespace {

constexpr int kHiddenObjectSteps[] = {8, 9, 10};

} // namespace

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

void ShowNextHiddenObjectTutorialStep()
{
    // Steps 8, 9 and 10 are tried in that order; when all three are disabled, nothing is shown.
    for (int step : kHiddenObjectSteps) {
        if (!Tutorial::IsStepDisabled(step)) {
            Tutorial::ShowStep(step, "");
            return;
        }
    }
}

} // namespace Zuvo
