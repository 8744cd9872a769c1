#pragma once
// The mixing device's tutorial hook: step 14 raises the bottles above a cover and points from the
// text box to a bottle and to the flask; step 15 points at the way out and lets only the exit take a
// click, through a stand-in catcher over it that fires the real exit.

#include "hiddenobject/device/TolvarenBox.h"
#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialStepPieces.h"

namespace Zuvo {

class TolvarenBox::TutorialListener : public Tutorial::TutorialListenerObj {
public:
    static constexpr int kRaisedBottleLayer = 0;
    static constexpr int kBottleLayer = 18;

    explicit TutorialListener(TolvarenBox* owner);

    void OnStepShown(int step, std::string text) override;
    void OnStepClosed(int step) override;

    const TutorialStepPieces& GetPieces() const { return pieces_; }

private:
    void ShowPourStep();
    void ShowExitStep();
    // Bottles that are drawn go to the layer.
    void MoveBottlesTo(int newLayer);

    TolvarenBox* owner_;
    TutorialStepPieces pieces_;
};

} // namespace Zuvo
