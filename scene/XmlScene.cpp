#include "scene/XmlScene.h"

#include "app/ProfileVariables.h"

namespace Zuvo {

XmlScene::XmlScene(ZuvoAppBase* app) : ZuvoScene(app) {}

bool XmlScene::Load(const std::string& sceneName)
{
    sceneName_ = sceneName;
    SetCurrentSceneKey(sceneName);
    return true;
}

} // namespace Zuvo
