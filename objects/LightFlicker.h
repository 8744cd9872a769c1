#pragma once
// The alpha patterns of flickering lights drawn additively (the scene's light maps and the
// vertex-animation light maps): a slow breathing broken now and then by a short 40 Hz flicker, or,
// in fade mode, linear swings between two alphas at random intervals. Each step sets the timer of
// the next one (timer id 0).

#include <cstdint>

namespace Zuvo {

class BaseGameObj;

// The alpha a light rests at before its pattern begins.
inline constexpr uint8_t kLightRestingAlpha = 20;

// Breathing between the alpha and 0 at 0.2 to 0.3 Hz from now, the first flicker 4 to 12 s away.
void StartLightBreathing(BaseGameObj& light, uint8_t alpha);
// One timer step, which flips the phase. Fade mode: a fade to the flicked alpha (phase set) or the
// base alpha over shortest plus up to extra seconds, the next step when it ends. Otherwise in turn:
// the flicker up to the flicked alpha for 0.2 to 0.4 s, then the breathing up to the base alpha for
// 4 to 12 s.
void StepLightFlicker(BaseGameObj& light, bool& phase, bool fadeMode, uint8_t baseAlpha, uint8_t flickedAlpha,
                      float shortest, float extra);

} // namespace Zuvo
