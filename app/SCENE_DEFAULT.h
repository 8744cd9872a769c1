#pragma once
// The location scene of every scene name without a class of its own: the location base unchanged,
// with the hint button.

#include "scene/KeySceneBase.h"

namespace Zuvo {

class SCENE_DEFAULT : public KeySceneBase {
public:
    SCENE_DEFAULT(ZuvoAppBase* app, std::string backScene) : KeySceneBase(app, std::move(backScene), true) {}
};

} // namespace Zuvo
