#pragma once
// The one message strip of the game scenes, where remarks (text keys "BB_...") show for a while.
// Each game scene makes one; the strip keeps a process-wide pointer to itself, the scene none.
//
// Stand-in until the play interface is built: an empty heads-up object that shows nothing.

#include "objects/BaseGameObj.h"

namespace Zuvo {

class HoMsg : public BaseGameObj {
public:
    // Adds itself to the scene's heads-up layer and becomes the strip of the game.
    explicit HoMsg(ZuvoScene* scene);
    ~HoMsg() override;
    // The strip of the scene built last; null once it is gone.
    static HoMsg* GetInstance();
};

} // namespace Zuvo
