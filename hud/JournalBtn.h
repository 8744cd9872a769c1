#pragma once
// The journal button: the book in the lower left corner of every game scene's heads-up display,
// which opens the journal window.
//
// Stand-in until the journal is built: it takes the button's place and size on the heads-up layer,
// shows nothing and takes no clicks.

#include "objects/AnimSprite.h"

namespace Zuvo {

class JournalBtn : public AnimSprite {
public:
    // Adds itself to the scene's heads-up layer.
    explicit JournalBtn(ZuvoScene* scene);
    // Draws the button above the heads-up objects added since.
    void BringToFront();
};

} // namespace Zuvo
