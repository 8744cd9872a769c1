#pragma once
// The credits: the names of the makers, rolling up the screen.
//
// Stand-in until the menus are built: an empty screen.

#include "scene/ZuvoScene.h"

namespace Zuvo {

class CreditsScene : public ZuvoScene {
public:
    explicit CreditsScene(ZuvoAppBase* app) : ZuvoScene(app) {}
};

} // namespace Zuvo
