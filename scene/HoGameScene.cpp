#include "scene/HoGameScene.h"

namespace Zuvo {

HoGameScene::HoGameScene(ZuvoAppBase* app) : XmlScene(app)
{
    popupsEnabled_ = true;
}

} // namespace Zuvo
