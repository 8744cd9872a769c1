#pragma once
// The base of the hidden-object scenes. Until the hidden-object scenes are built, the registry
// builds every hidden-object key as this plain scene with its go-back catcher, so that each one can
// be entered, plays the hidden-object music and can be left again.

#include "scene/HoGameScene.h"

#include <string>

namespace Zuvo {

class HidenSceneBase : public HoGameScene {
public:
    // The back scene is the location the scene returns to.
    HidenSceneBase(ZuvoAppBase* app, std::string backScene);
};

} // namespace Zuvo
