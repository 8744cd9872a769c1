#pragma once
// The workshop's tutorial hook: it draws the tutorial's steps 11 (catch the smell with the catcher)
// and 12 (open the perfume box) around the smell catcher, which it raises above the step's cover,
// and takes them down again; while a step is open the hint button takes no clicks.

#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialStepPieces.h"
#include "locations/chapter1/Chapter1_JacomoWorkshop.h"

namespace Zuvo {

class Chapter1_JacomoWorkshop::TutorialListener : public Tutorial::TutorialListenerObj {
public:
    explicit TutorialListener(Chapter1_JacomoWorkshop* owner);

    void OnStepShown(int step, std::string text) override;
    void OnStepClosed(int step) override;

    const TutorialStepPieces& GetPieces() const { return pieces_; }

private:
    Chapter1_JacomoWorkshop* owner_;
    TutorialStepPieces pieces_;
};

} // namespace Zuvo
