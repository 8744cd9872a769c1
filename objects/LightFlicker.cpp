/*
 * Drives a light's alpha through BaseGameObj pulses, fades and one timer, with durations drawn
 * from the C runtime's generator. The caller keeps the phase flag and calls StepLightFlicker
 * whenever timer 0 fires.
 */
#include "objects/LightFlicker.h"

#include "app/CrtRandom.h"
#include "app/Ease.h"
#include "objects/BaseGameObj.h"

namespace Zuvo {
namespace {

constexpr int kTimerId = 0;
constexpr float kFlickerFrequency = 40.0f;

// The C runtime's draw scaled to 0..1.
float UnitRandom()
{
    return static_cast<float>(CrtRand()) / static_cast<float>(kCrtRandMax);
}

} // namespace

void StartLightBreathing(BaseGameObj& light, uint8_t alpha)
{
    // A pulse between alpha and 0 at 0.2 plus up to 0.1: a draw of 0.5 gives 0.25 Hz.
    light.StartPulse(alpha, 0, 0.2f + 0.1f * UnitRandom(), 0.0f);
    // When this timer fires and the caller's phase is clear, the first step is the 40 Hz flicker.
    light.SetTimer(4.0f + 8.0f * UnitRandom(), kTimerId);
}

void StepLightFlicker(BaseGameObj& light, bool& phase, bool fadeMode, uint8_t baseAlpha, uint8_t flickedAlpha,
                      float shortest, float extra)
{
    if (fadeMode) {
        const float seconds = shortest + RandomFloat(0.0f, extra);
        light.FadeTo(phase ? flickedAlpha : baseAlpha, seconds, EaseLinear);
        phase = !phase;
        // The timer matches the fade's length, so the next step starts as the fade ends.
        light.SetTimer(seconds, kTimerId);
        return;
    }
    light.pulsing = false;
    if (!phase) {
        light.StartPulse(0, flickedAlpha, kFlickerFrequency, 0.0f);
        light.SetTimer(RandomFloat(0.4f, 0.2f), kTimerId);
    } else {
        light.StartPulse(0, baseAlpha, RandomFloat(0.2f, 0.3f), 0.0f);
        light.SetTimer(RandomFloat(4.0f, 12.0f), kTimerId);
    }
    phase = !phase;
}

} // namespace Zuvo
