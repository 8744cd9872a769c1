#pragma once
// The street's tutorial hook: it draws the tutorial's steps 0 to 6 in the street (Gaston, the hand
// close-up, the key, the inventory's pin toggle, the key in the lock, the turn of the key, the way
// into the house) and takes them down again; while any step is open the hint button takes no clicks.

#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialStepPieces.h"
#include "locations/chapter1/CH1_Street_New.h"

namespace Zuvo {

class CH1_Street_New::TutorialListener : public Tutorial::TutorialListenerObj {
public:
    static constexpr int kFirstStep = 0;
    static constexpr int kLastStep = 6;
    static constexpr int kInventoryStep = 6;

    explicit TutorialListener(CH1_Street_New* owner);

    void OnStepShown(int step, std::string text) override;
    void OnStepClosed(int step) override;

    const TutorialStepPieces& GetPieces() const { return pieces_; }

private:
    CH1_Street_New* owner_;
    TutorialStepPieces pieces_;
};

} // namespace Zuvo
