#include "scene/HoGameScene.h"

namespace Zuvo {

HoGameScene::HoGameScene(ZuvoAppBase* app) : XmlScene(app) {}

} // namespace Zuvo
