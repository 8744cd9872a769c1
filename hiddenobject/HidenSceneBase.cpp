#include "hiddenobject/HidenSceneBase.h"

namespace Zuvo {

HidenSceneBase::HidenSceneBase(ZuvoAppBase* app, std::string backScene) : HoGameScene(app, std::move(backScene))
{
    CreateBackCatcher();
}

} // namespace Zuvo
