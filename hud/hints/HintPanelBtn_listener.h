#pragma once
// What a scene tells its hint button (or a mini-game's skip button) when the player presses it: the
// result true means the hint or skip was given, so the button spends its charge; fly asks the button
// to send its particle flight to the point (scene units). The button sets fly false and the point to
// (0, 0) before asking.

namespace Zuvo {

class HintPanelBtn_listener {
public:
    virtual ~HintPanelBtn_listener() = default;
    virtual bool OnHintButton(bool& fly, float point[2]) = 0;
};

} // namespace Zuvo
