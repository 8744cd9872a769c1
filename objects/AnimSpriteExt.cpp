/*
 * Adds a timed left-to-right reveal and listener callbacks to AnimSprite. RevealFromLeftTo records
 * the span. Each UpdateEffects call converts frame units to seconds, advances the reveal and
 * applies the interpolated crop through RevealFromLeft.
 */
#include "objects/AnimSpriteExt.h"

#include "objects/AnimSpriteExtListener.h"
#include "objects/ImagePlayerData.h"

#include <algorithm>

namespace Zuvo {

namespace {

constexpr float kShortestReveal = 0.01f;

} // namespace

AnimSpriteExt::AnimSpriteExt(ZuvoScene* owner) : AnimSprite(owner) {}

void AnimSpriteExt::RevealFromLeftTo(float seconds, float fraction)
{
    revealElapsed = 0.0f;
    cropping = true;
    revealDuration = std::max(seconds, kShortestReveal);
    // Starts from the crop's current right edge, so a new reveal continues from wherever the last
    // one stopped.
    revealFrom = cropU1;
    revealTo = fraction;
    revealing = true;
}

void AnimSpriteExt::UpdateEffects(float frame)
{
    AnimSprite::UpdateEffects(frame);
    if (!revealing)
        return;
    revealElapsed += kSecondsPerFrameUnit * frame;
    // Elapsed is clamped so the final crop lands exactly on the target. The listener hears of the
    // end before that last crop is applied.
    if (revealElapsed >= revealDuration) {
        revealElapsed = revealDuration;
        revealing = false;
        if (listener)
            listener->OnRevealFinished(this);
    }
    RevealFromLeft(revealFrom + (revealTo - revealFrom) * revealElapsed / revealDuration);
}

void AnimSpriteExt::OnAnimationFinished()
{
    if (listener)
        listener->OnAnimationFinished(this);
}

} // namespace Zuvo
