#pragma once
// The window after the first lily ever found: a heading and a few lines over a panel, shut by a
// click anywhere once it has stood for a moment; it then hands over to the lily counter and its
// explanation.

#include "hud/lilies/LilyModalPanel.h"

namespace Zuvo {

class LilyCongratulationWindow : public LilyModalPanel {
public:
    LilyCongratulationWindow(ZuvoScene* scene, int total);

protected:
    void OnClosing() override;

private:
    int total;
};

} // namespace Zuvo
