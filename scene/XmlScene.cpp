#include "scene/XmlScene.h"

#include "app/ProfileVariables.h"
#include "app/TolvarenApp.h"

namespace Zuvo {

XmlScene::XmlScene(ZuvoAppBase* app) : ZuvoScene(app)
{
    const auto* game = dynamic_cast<const TolvarenApp*>(app);
    SetGameReferenceSpace(game && game->wideScreen);
}

bool XmlScene::Load(const std::string& sceneName)
{
    sceneName_ = sceneName;
    SetCurrentSceneKey(sceneName);
    return true;
}

} // namespace Zuvo
