#pragma once
// Told when an achievement pop-up has closed.

namespace Zuvo {

class AchievementsCongratulationLst {
public:
    virtual ~AchievementsCongratulationLst() = default;
    virtual void OnCongratulationClosed() = 0;
};

} // namespace Zuvo
