// Curves of the built-in particle system: ranges, keys, evaluation with its clamping and wrap, and
// the random variations drawn from the program's seeded generator.

#include "app/CrtRandom.h"
#include "objects/PartGraphField.h"

#include <gtest/gtest.h>

using Zuvo::PartGraphField;

namespace {

// The range (maximum time 10, values 0 to 100, default 0) leaves one key (0, 0). The added key at
// 10 gives a straight line from 0 to 100.
PartGraphField Ramp()
{
    PartGraphField curve;
    curve.SetRange(10, 0, 100, 0);
    curve.AddKey(10, 100);
    return curve;
}

TEST(PartGraphFieldTest, EvaluationClampsToTheKeysAndInterpolatesBetweenThem)
{
    struct Case {
        float at;
        float expected;
    };
    const PartGraphField ramp = Ramp();
    // Times are clamped to the keys: 12 gives the last value and -3 gives the first. Between keys
    // the value is linear, so 2.5 gives 25.
    for (const Case& c : {Case{2.5f, 25}, Case{12, 100}, Case{-3, 0}, Case{0, 0}, Case{10, 100}, Case{7.5f, 75},
                          Case{0.000000001f, 0}}) {
        EXPECT_NEAR(ramp.Evaluate(c.at), c.expected, 0.001f) << "at " << c.at;
    }

    PartGraphField steps;
    // The range leaves the key (0, 1); the keys then added are kept sorted by time.
    steps.SetRange(1, -100, 100, 1);
    steps.AddKey(0.5f, 3);
    steps.AddKey(0.25f, -1); // inserted between the two
    ASSERT_EQ(steps.GetKeys().size(), 3u);
    EXPECT_EQ(steps.GetKeys()[1], (PartGraphField::Key{0.25f, -1}));
    EXPECT_FLOAT_EQ(steps.Evaluate(0.25f), -1);
    // 0.125 lies midway between (0, 1) and (0.25, -1), giving 0; 0.375 lies midway between -1 and
    // 3, giving 1.
    EXPECT_FLOAT_EQ(steps.Evaluate(0.125f), 0);
    EXPECT_FLOAT_EQ(steps.Evaluate(0.375f), 1);
    EXPECT_FLOAT_EQ(steps.Evaluate(0.9f), 3); // after the last key

    // The value scale multiplies the result: 1 becomes 2.
    steps.valueScale = 2;
    EXPECT_FLOAT_EQ(steps.Evaluate(0.375f), 2);
    EXPECT_FLOAT_EQ(steps.Evaluate(0), 2);
}

TEST(PartGraphFieldTest, ATimeScaleWrapsTheCurveAtItsLastTime)
{
    PartGraphField ramp = Ramp();
    // The time scale multiplies the time before evaluation, and times past the last key wrap: 2
    // becomes 6, which gives 60.
    ramp.timeScale = 3;
    // 5 x 3 = 15 wraps to about 5.
    EXPECT_NEAR(ramp.Evaluate(5), 50, 0.01f);
    EXPECT_NEAR(ramp.Evaluate(2), 60, 0.01f);
}

TEST(PartGraphFieldTest, OneKeyGivesItsValueAtEveryTime)
{
    PartGraphField curve;
    // The default key is the only key, so every time, in range or not, gives 42.
    curve.SetRange(1000, 0, 1000, 42);
    for (float t : {-5.0f, 0.0f, 0.3f, 999.0f, 5000.0f})
        EXPECT_FLOAT_EQ(curve.Evaluate(t), 42) << "at " << t;
}

TEST(PartGraphFieldTest, SetRangeOrdersOpensAndDefaultsAndReplacesTheKeys)
{
    struct Case {
        float maxTime, min, max, def;
        float wantMaxTime, wantMin, wantMax, wantDefault;
    };
    // Equal bounds are widened to 5.001, and a default outside the bounds becomes the minimum. A
    // maximum time of zero or below becomes 1, and swapped bounds are put in order.
    const Case cases[] = {
        {1000, 5, 5, 7, 1000, 5, 5.001f, 5},   // equal bounds open; default outside becomes min
        {0, 10, 2, 3, 1, 2, 10, 3},            // no time becomes 1; bounds are ordered
        {-4, -100, 100, 150, 1, -100, 100, -100},
        {1, 0, 1, 0.5f, 1, 0, 1, 0.5f},
    };
    for (const Case& c : cases) {
        PartGraphField curve;
        curve.AddKey(0.5f, 9);
        curve.SetRange(c.maxTime, c.min, c.max, c.def);
        EXPECT_FLOAT_EQ(curve.maxTime, c.wantMaxTime);
        EXPECT_FLOAT_EQ(curve.minValue, c.wantMin);
        EXPECT_FLOAT_EQ(curve.maxValue, c.wantMax);
        EXPECT_FLOAT_EQ(curve.defaultValue, c.wantDefault);
        // SetRange drops every earlier key, here the one at 0.5.
        EXPECT_EQ(curve.GetKeys(), (std::vector<PartGraphField::Key>{{0, c.wantDefault}}));
    }
}

TEST(PartGraphFieldTest, AddKeyReplacesAnExistingTimeAndRefusesTimesBeyondTheEnd)
{
    PartGraphField curve = Ramp();
    // AddKey returns the key's index. An existing time keeps its index and takes the new value,
    // and a time past the maximum returns -1 without adding a key.
    EXPECT_EQ(curve.AddKey(10, 50), 1);
    EXPECT_EQ(curve.GetKeys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 50);
    EXPECT_EQ(curve.AddKey(0, 7), 0); // the default key takes the value
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 7);
    EXPECT_EQ(curve.AddKey(10.5f, 1), -1);
    EXPECT_EQ(curve.GetKeys().size(), 2u);
    EXPECT_EQ(curve.AddKey(5, 1000), 1); // values are not clamped
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 1000);

    // Resetting brings back the single default key but keeps the maximum time.
    curve.ResetToDefault();
    EXPECT_EQ(curve.GetKeys(), (std::vector<PartGraphField::Key>{{0, 0}}));
    EXPECT_FLOAT_EQ(curve.maxTime, 10);
}

TEST(PartGraphFieldTest, CopyToTakesScalesRangeAndKeys)
{
    PartGraphField source = Ramp();
    source.valueScale = 0.5f;
    source.timeScale = 2;
    PartGraphField copy;
    source.CopyTo(copy);
    EXPECT_EQ(copy.GetKeys(), source.GetKeys());
    EXPECT_FLOAT_EQ(copy.Evaluate(2.5f), source.Evaluate(2.5f));
    EXPECT_FLOAT_EQ(copy.maxValue, 100);
    EXPECT_FLOAT_EQ(copy.defaultValue, 0);
}

TEST(PartGraphFieldTest, RandomVariationsSpreadAroundTheBaseWithinItsRangeAndRepeatWithTheSeed)
{
    PartGraphField base;
    base.SetRange(1000, 0, 100, 10);
    PartGraphField variation;
    variation.SetRange(1000, 0, 2000, 8);
    PartGraphField scale;
    scale.SetRange(1000, 0, 100, 3);

    Zuvo::CrtSrand(7);
    std::vector<float> drawn;
    float low = 1e9f;
    float high = -1e9f;
    for (int i = 0; i < 2000; ++i) {
        // Each draw lies within half the variation of the base: 10 plus or minus 4 gives 6 to 14.
        const float v = PartGraphField::RandomVariation(base, variation, 0);
        low = std::min(low, v);
        high = std::max(high, v);
        drawn.push_back(v);
    }
    EXPECT_GE(low, 6.0f);
    EXPECT_LE(high, 14.0f);
    EXPECT_LT(low, 6.2f); // the whole width is used
    EXPECT_GT(high, 13.8f);

    // Reseeding with the same value repeats the 2000 draws exactly.
    Zuvo::CrtSrand(7);
    for (float v : drawn)
        ASSERT_FLOAT_EQ(PartGraphField::RandomVariation(base, variation, 0), v);

    // Scaled by the life scale, then clamped to the base's range.
    for (int i = 0; i < 200; ++i) {
        // The draw, 6 to 14, is multiplied by the scale curve's 3, giving 18 to 42.
        const float v = PartGraphField::RandomVariationLife(base, variation, scale, 0);
        EXPECT_GE(v, 18.0f);
        EXPECT_LE(v, 42.0f);
    }
    scale.SetRange(1000, 0, 100, 50);
    // With a scale of 50, every draw lands at 300 or more, so the result is clamped to the base's
    // maximum of 100.
    EXPECT_FLOAT_EQ(PartGraphField::RandomVariationLife(base, variation, scale, 0), 100);
    base.SetRange(1000, 20, 100, 20);
    variation.SetRange(1000, 0, 2000, 0);
    // A zero variation returns the base exactly.
    EXPECT_FLOAT_EQ(PartGraphField::RandomVariation(base, variation, 0), 20);
}

} // namespace
