#pragma once
// The lily counter: a small score window with "found/35" that slides down from the top edge, stays
// and slides back up, by itself after a few seconds or when its explanation is closed.

#include "objects/AnimSprite.h"

namespace Zuvo {

class LilyCongratulationCounter : public AnimSprite {
public:
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kStaySeconds = 4.0f;
    enum : int { kArrivedTimer = 0, kStayOverTimer = 1 };

    LilyCongratulationCounter(ZuvoScene* scene, int total, bool autoHide);

    void OnTimer(int timerId) override;
    // Slides away now unless it leaves by itself.
    void Hide();

    bool HidesItself() const { return autoHide; }

private:
    void SlideAway();

    bool autoHide;
};

} // namespace Zuvo
