/*
 * Evaluates, edits and copies key curves, and draws random values from pairs of them. AddKey keeps
 * the keys sorted by time and adds none past maxTime, and Evaluate reads them with clamping,
 * wrapping and linear interpolation. RandomVariation and RandomVariationLife build on Evaluate
 * through Varied and clamp to the base curve's range. MakeGraphList and FindGraph build and search
 * the named lists that emitters hold.
 */
#include "objects/PartGraphField.h"

#include "app/CrtRandom.h"

#include <algorithm>
#include <cmath>

namespace Zuvo {

namespace {

constexpr float kTimeEpsilon = 0.00000001f;
constexpr double kWrapEpsilon = 0.00000001;
constexpr float kRangeOpening = 0.001f;

float UniformUnit()
{
    // CrtRand scaled by kCrtRandMax; Varied treats the result as a share from 0 to 1.
    return static_cast<float>(CrtRand()) / static_cast<float>(kCrtRandMax);
}

float Varied(const PartGraphField& base, const PartGraphField& variation, float t)
{
    const float b = base.Evaluate(t);
    const float v = variation.Evaluate(t) * 0.5f;
    // b - v + 2v·u runs from b - v at u = 0 to b + v at u = 1; with base 10 and variation 4, v is
    // 2 and the result lies in 8..12.
    return b - v + 2.0f * v * UniformUnit();
}

} // namespace

void PartGraphField::CopyTo(PartGraphField& other) const
{
    other.valueScale = valueScale;
    other.timeScale = timeScale;
    other.maxTime = maxTime;
    other.minValue = minValue;
    other.maxValue = maxValue;
    other.defaultValue = defaultValue;
    other.keys = keys;
}

void PartGraphField::SetRange(float newMaxTime, float min, float max, float newDefault)
{
    // Example: SetRange(0, 5, 2, 9) gives maxTime 1 and the range 2..5, and since 9 lies outside
    // it, the default and the single key's value are both 2.
    maxTime = newMaxTime <= 0.0f ? 1.0f : newMaxTime;
    if (min > max)
        std::swap(min, max);
    if (min == max)
        max = min + kRangeOpening;
    minValue = min;
    maxValue = max;
    defaultValue = (newDefault < min || newDefault > max) ? min : newDefault;
    keys.assign(1, Key{0.0f, defaultValue});
}

int PartGraphField::AddKey(float time, float value)
{
    if (time > maxTime)
        return -1;
    // The first key at or after the time; inserting before it keeps the keys sorted, so with times
    // {0, 1} a key at 0.5 lands at index 1, which is returned. A time below 0 goes to the front.
    const auto at = std::find_if(keys.begin(), keys.end(), [time](const Key& k) { return k.time >= time; });
    if (at != keys.end() && at->time == time) {
        at->value = value;
        return static_cast<int>(at - keys.begin());
    }
    const auto index = at - keys.begin();
    keys.insert(at, Key{time, value});
    return static_cast<int>(index);
}

float PartGraphField::Evaluate(float x) const
{
    if (keys.empty())
        return 0.0f;
    // Near zero, or with a single key, the first key's value is returned whatever its time.
    if (std::fabs(x) < kTimeEpsilon || keys.size() < 2)
        return keys.front().value * valueScale;
    // In double: in float the epsilon would vanish, and a time of exactly maxTime would wrap to 0.
    const double scaled = static_cast<double>(std::min(std::max(x, 0.0f), maxTime) * timeScale);
    // Example: keys (0, 0) and (1, 10), maxTime and timeScale 1: x = 0.5 gives t = 0.5 and 5 by
    // the interpolation below; x = 1 returns the last key's 10; a negative x clamps to 0. With
    // timeScale 2, x = 0.75 scales to 1.5 and wraps to about 0.5.
    const float t = static_cast<float>(std::fmod(scaled, static_cast<double>(maxTime) + kWrapEpsilon));
    if (t >= keys.back().time)
        return keys.back().value * valueScale;
    const auto at = std::find_if(keys.begin(), keys.end(), [t](const Key& k) { return k.time >= t; });
    // A curve whose first key lies after t holds that key's value before it.
    if (at == keys.begin() || std::fabs(at->time - t) < kTimeEpsilon)
        return at->value * valueScale;
    const Key& before = *(at - 1);
    const float share = (t - before.time) / (at->time - before.time);
    return (before.value + (at->value - before.value) * share) * valueScale;
}

float PartGraphField::RandomVariation(const PartGraphField& base, const PartGraphField& variation, float t)
{
    return std::clamp(Varied(base, variation, t), base.minValue, base.maxValue);
}

float PartGraphField::RandomVariationLife(const PartGraphField& base, const PartGraphField& variation,
                                          const PartGraphField& scale, float t)
{
    // The scale curve is read at the same t as base and variation, and the product, not the varied
    // value alone, is clamped.
    return std::clamp(Varied(base, variation, t) * scale.Evaluate(t), base.minValue, base.maxValue);
}

PartGraphList MakeGraphList(const PartGraphSpec* specs, size_t count)
{
    PartGraphList graphs(count);
    for (size_t i = 0; i < count; ++i) {
        graphs[i].name = specs[i].name;
        // specs must hold count entries; each curve starts with one key at its default.
        graphs[i].field.SetRange(specs[i].maxTime, specs[i].min, specs[i].max, specs[i].defaultValue);
    }
    return graphs;
}

PartGraphField* FindGraph(PartGraphList& graphs, const std::string& name)
{
    // Linear search, so with duplicate names the first wins; the pointer points into the vector
    // and is valid only while the list is not resized.
    for (t2dGraphField_B& graph : graphs) {
        if (graph.name == name)
            return &graph.field;
    }
    return nullptr;
}

} // namespace Zuvo
