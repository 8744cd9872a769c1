#pragma once
// The base of the windows assembled from several scene objects (dialogs, monologue frames): it
// tells the window once, during its third drawing, that its parts have been set up and drawn, so
// that the window can measure its texts then.

#include "objects/AnimSpriteExt.h"

namespace Zuvo {

class AnimSpriteExt_mount : public AnimSpriteExt {
public:
    explicit AnimSpriteExt_mount(ZuvoScene* owner);

    // Counts the drawings down to the mounting.
    void PrepareDraw() override;
    void Draw(Graphics* g) override;
    // Runs once, during the third drawing of the window.
    virtual void OnMounted() {}

    // Drawings left before the window is mounted; negative once it is.
    int drawCountdown = 2;
};

} // namespace Zuvo
