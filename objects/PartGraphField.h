#pragma once
// A curve of (time, value) keys that drives one parameter of a particle emitter or effect: the
// base value and the random variation of a property over the effect's age, or its scale over a
// particle's normalised life.

#include <string>
#include <utility>
#include <vector>

namespace Zuvo {

class PartGraphField {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        friend bool operator==(const Key&, const Key&) = default;
    };

    PartGraphField() = default;
    virtual ~PartGraphField() = default;
    PartGraphField(const PartGraphField&) = default;
    PartGraphField& operator=(const PartGraphField&) = default;

    virtual void CopyTo(PartGraphField& other) const;

    // A maxTime not above 0 becomes 1; equal bounds open to (min, min + 0.001); a default outside
    // the range becomes min. The keys are replaced by the one key (0, default).
    void SetRange(float newMaxTime, float min, float max, float newDefault);
    // The range as it is, keys back to the one default key.
    void ResetToDefault() { SetRange(maxTime, minValue, maxValue, defaultValue); }
    // The index of the key; -1 when the time lies beyond maxTime. An existing time takes the value.
    int AddKey(float time, float value);
    float Evaluate(float x) const;

    // base(t) varied by up to half of variation(t) either way, clamped to the base's range.
    static float RandomVariation(const PartGraphField& base, const PartGraphField& variation, float t);
    static float RandomVariationLife(const PartGraphField& base, const PartGraphField& variation,
                                     const PartGraphField& scale, float t);

    const std::vector<Key>& GetKeys() const { return keys; }

    std::vector<Key> keys{{0.0f, 0.0f}};
    float valueScale = 1.0f;
    float timeScale = 1.0f;
    float maxTime = 1.0f;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float defaultValue = 0.0f;
};

// How a curve is registered: its name, the largest key time, the range and the default value.
struct PartGraphSpec {
    const char* name;
    float maxTime;
    float min;
    float max;
    float defaultValue;
};

// A named curve in the lists of effects and emitters.
struct t2dGraphField_B {
    std::string name;
    PartGraphField field;
};

using PartGraphList = std::vector<t2dGraphField_B>;

// The list of curves with their ranges and defaults, in the order given.
PartGraphList MakeGraphList(const PartGraphSpec* specs, size_t count);
// The curve of that exact name, or null.
PartGraphField* FindGraph(PartGraphList& graphs, const std::string& name);

} // namespace Zuvo
