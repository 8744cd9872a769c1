#pragma once
// An animated sprite that reports the end of its animation to one listener and can reveal its
// picture from the left over time, as the strike bar of a found hidden-object item does. The base of
// the framework's dialog and window sprites.

#include "objects/AnimSprite.h"

namespace Zuvo {

class AnimSpriteExtListener;

class AnimSpriteExt : public AnimSprite {
public:
    explicit AnimSpriteExt(ZuvoScene* owner);

    // Steps the reveal after the tweens.
    void UpdateEffects(float frame) override;
    void OnAnimationFinished() override;
    // Grows the visible part linearly from the crop's current right edge to the fraction; a duration
    // below 0.01 s lasts 0.01 s.
    void RevealFromLeftTo(float seconds, float fraction);

    AnimSpriteExtListener* listener = nullptr; // not owned
    bool revealing = false;
    float revealElapsed = 0.0f;
    float revealDuration = 0.0f;
    float revealFrom = 0.0f;
    float revealTo = 0.0f;
};

} // namespace Zuvo
