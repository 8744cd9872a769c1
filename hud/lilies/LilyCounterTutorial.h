#pragma once
// The explanation of the lily collectibles, shown once with the first lily's counter: a small
// dialog over a screen-wide cover, shut by a click anywhere once it has stood for a moment, which
// also sends the counter away and gives the scene its input back.

#include "hud/lilies/LilyModalPanel.h"

namespace Zuvo {

class LilyCongratulationCounter;

class LilyCounterTutorial : public LilyModalPanel {
public:
    // The scene takes its input back a little after the dialog has gone.
    static constexpr float kInputBackAfter = 0.4f;

    LilyCounterTutorial(ZuvoScene* scene, LilyCongratulationCounter* counter);

protected:
    void OnClosing() override;

private:
    LilyCongratulationCounter* counter; // owned by the scene
};

} // namespace Zuvo
