#pragma once
// The achievements screen: every achievement with its picture and whether it was earned.
//
// Stand-in until the menus are built: an empty screen.

#include "scene/ZuvoScene.h"

namespace Zuvo {

class AchievementsScene : public ZuvoScene {
public:
    explicit AchievementsScene(ZuvoAppBase* app) : ZuvoScene(app) {}
};

} // namespace Zuvo
