#include "app/Ease.h"

#include "app/CrtRandom.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kE = 2.7182819843292236f;
constexpr float kLogisticSteepness = 15.0f;
constexpr float kElasticLead = 0.08f;
constexpr float kElasticFrequency = 10.0f;
constexpr float kElasticDecayBase = 1.9f;
constexpr float kElasticDecayRate = 0.63f;
constexpr float kRandScale = 1.0f / 32767.0f;

// The weight of `to` for 0 < t < 1 (any t for the logistic curve); type is 0..6.
float weight(int type, float t)
{
    switch (type) {
    case EaseLinear:
        return t;
    case EaseLogistic: {
        float u = std::clamp((t - 0.5f) * 2.0f, -1.0f, 1.0f);
        float s = 1.0f / (std::pow(kE, -kLogisticSteepness * u) + 1.0f);
        return std::clamp(s, 0.0f, 1.0f);
    }
    case EaseSineInOut:
        return (std::sin((t - 0.5f) * kPi) + 1.0f) * 0.5f;
    case EaseSineBump:
        return std::sin(t * kPi) * 0.5f;
    case EaseSineIn:
        return std::sin((t - 1.0f) * 0.5f * kPi) + 1.0f;
    case EaseSineOut:
        return std::sin(t * 0.5f * kPi);
    default: { // EaseElastic
        float d = (t + kElasticLead) * kElasticFrequency;
        return 1.0f - std::cos(d) * (2.0f / std::pow(kElasticDecayBase, kElasticDecayRate * d));
    }
    }
}

} // namespace

float Ease(int type, float from, float to, float t)
{
    if (type < EaseLinear || type > EaseElastic)
        return from;
    // The logistic curve alone never snaps to its ends.
    if (type != EaseLogistic) {
        if (t <= 0.0f)
            return from;
        if (t >= 1.0f)
            return to;
    }
    // Float products and sums commute exactly, so this is also the linear curve's
    // (1 - t) * from + t * to.
    float s = weight(type, t);
    return from * (1.0f - s) + to * s;
}

float RandomFloat(float a, float b)
{
    float r = static_cast<float>(CrtRand()) * kRandScale;
    return a + (b - a) * r;
}

} // namespace Zuvo
