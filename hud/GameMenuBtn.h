#pragma once
// The heads-up button of every playable scene that opens the pause menu.
//
// Stand-in until the menus are built: it takes the button's place and size on the heads-up layer,
// shows nothing and takes no clicks.

#include "objects/AnimSprite.h"

namespace Zuvo {

class GameMenuBtn : public AnimSprite {
public:
    // Adds itself to the scene's heads-up layer.
    explicit GameMenuBtn(ZuvoScene* scene);
    // Draws the button above the heads-up objects added since.
    void BringToFront();
};

} // namespace Zuvo
