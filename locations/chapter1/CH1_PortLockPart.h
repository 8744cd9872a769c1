#pragma once
// One symbol ring of the lock on the port's workshop door: a picture of the door close-up that shows
// one of five symbols. The ring takes no clicks itself: the close-up's click zones over the rings turn
// them.

#include "locations/chapter1/CH1_Port.h"
#include "objects/AnimSprite.h"

namespace Zuvo {

class CH1_Port::LockPart : public AnimSprite {
public:
    static constexpr int kFirstSymbol = 1;
    static constexpr int kLastSymbol = 5;

    explicit LockPart(CH1_Port* owner);

    // Shows the picture of the symbol now set.
    void ApplyImage();
    // The next symbol, after the last the first again; the picture follows.
    void NextState();

    int GetState() const { return state_; }
    // Symbols outside 1..5 count as the first.
    void SetState(int state);

private:
    int state_ = kFirstSymbol;
};

} // namespace Zuvo
