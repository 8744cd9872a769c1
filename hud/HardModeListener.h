#pragma once
// Told when the game-mode dialog's close button was pressed; the choice is stored by then.

namespace Zuvo {

class HardModeListener {
public:
    virtual ~HardModeListener() = default;
    virtual void OnHardModeChosen() = 0;
};

} // namespace Zuvo
