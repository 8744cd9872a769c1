#pragma once
// The hall's tutorial hook: it draws the tutorial step that points at the map button and takes it
// down when the map button has been clicked; while any step is open the hint button takes no clicks.

#include "hud/tutorial/TutorialListenerObj.h"
#include "hud/tutorial/TutorialStepPieces.h"
#include "locations/chapter1/CH1_ValerieHouse_New.h"

namespace Zuvo {

class CH1_ValerieHouse_New::TutorialListener : public Tutorial::TutorialListenerObj {
public:
    explicit TutorialListener(CH1_ValerieHouse_New* owner);

    void OnStepShown(int step, std::string text) override;
    void OnStepClosed(int step) override;

    const TutorialStepPieces& GetPieces() const { return pieces_; }

private:
    CH1_ValerieHouse_New* owner_;
    TutorialStepPieces pieces_;
};

} // namespace Zuvo
