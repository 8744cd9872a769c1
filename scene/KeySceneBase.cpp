#include "scene/KeySceneBase.h"

namespace Zuvo {

KeySceneBase::KeySceneBase(ZuvoAppBase* app, std::string backSceneKey, bool withHintButton)
    : HoGameScene(app, std::move(backSceneKey)), withHintButton_(withHintButton)
{
}

} // namespace Zuvo
