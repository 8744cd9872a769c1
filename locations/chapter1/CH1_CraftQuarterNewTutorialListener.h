#pragma once
// The craft quarter's tutorial hook: it draws the step that points into the van's hidden-object
// scene and takes it down again; while the step is open the hint button takes no clicks.

#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialStepPieces.h"
#include "locations/chapter1/CH1_CraftQuarterNew.h"

namespace Zuvo {

class CH1_CraftQuarterNew::TutorialListener : public Tutorial::TutorialListenerObj {
public:
    explicit TutorialListener(CH1_CraftQuarterNew* owner);

    void OnStepShown(int step, std::string text) override;
    void OnStepClosed(int step) override;

    const TutorialStepPieces& GetPieces() const { return pieces_; }

private:
    CH1_CraftQuarterNew* owner_;
    TutorialStepPieces pieces_;
};

} // namespace Zuvo
