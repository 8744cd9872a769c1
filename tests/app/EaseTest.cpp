/*
 * Tests Ease, which blends from towards to along curve type 0 to 6 at parameter t, and
 * RandomFloat, which maps one CrtRand draw onto a range. Exact cases pin the ends and the
 * clamping, and a table pins interior points in single precision. Seeds found by search force the
 * generator's lowest and highest draws.
 */
#include "app/CrtRandom.h"
#include "app/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using Zuvo::Ease;
using Zuvo::RandomFloat;

TEST(Ease, ExactValuesAtTheEndsAndTheMidpoint)
{
    // Linear example: 10 + 0.25 × (20 − 10) = 12.5, while t of −1 and 2 clamp to the ends 10 and
    // 20.
    struct Case {
        int type;
        float from, to, t, expected;
    } cases[] = {
        {0, 10, 20, 0.25f, 12.5f},
        {0, 10, 20, -1, 10},
        {0, 10, 20, 2, 20},
        {3, 0, 1, 0.5f, 0.5f},
        {3, 0, 1, 1, 1}, // the bump falls back towards `from`, but t >= 1 snaps to `to`
        {1, 0, 1, 0.5f, 0.5f},
        {2, 0, 1, 0.5f, 0.5f},
        {6, 3, 7, 1, 7},
        {6, 3, 7, 0, 3},
        // t exactly 0 and 1 return the ends untouched, even for values the weights would round.
        {2, 0.1f, 1e8f, 0, 0.1f},
        {4, 0.1f, 1e8f, 1, 1e8f},
        {5, -0.3f, 0.7f, 1.5f, 0.7f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ease(c.type, c.from, c.to, c.t), c.expected) << "type " << c.type << " t " << c.t;
}

TEST(Ease, InteriorPointsOfEveryCurve)
{
    // Reference values computed step by step in single precision.
    const float ts[] = {0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
    const float expected[7][5] = {
        {0.1f, 0.25f, 0.5f, 0.75f, 0.9f},
        {6.14417012911872e-06f, 0.0005527783650904894f, 0.5f, 0.9994471669197083f, 0.9999938011169434f},
        {0.02447172999382019f, 0.1464466154575348f, 0.5f, 0.8535534143447876f, 0.9755282402038574f},
        {0.15450850129127502f, 0.3535533845424652f, 0.5f, 0.3535533845424652f, 0.15450851619243622f},
        {0.01231163740158081f, 0.07612049579620361f, 0.2928932309150696f, 0.6173165440559387f, 0.8435654640197754f},
        {0.15643447637557983f, 0.3826834559440613f, 0.7071067690849304f, 0.9238795042037964f, 0.9876883625984192f},
        {1.2194501161575317f, 1.520031452178955f, 0.8303075432777405f, 1.0300804376602173f, 1.0353742837905884f},
    };
    for (int type = 0; type < 7; ++type)
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(Ease(type, 0, 1, ts[i]), expected[type][i]) << "type " << type << " t " << ts[i];

    // The same curves from −3 to 5 at t = 0.3; for the linear curve −3 + 0.3 × 8 = −0.6, which
    // single precision gives as −0.5999999.
    const float fromMinus3To5AtPoint3[7] = {-0.5999999046325684f, -2.9802188873291016f, -1.3511409759521484f,
                                            0.2360682487487793f, -2.128052234649658f, 0.6319245100021362f,
                                            7.722341537475586f};
    for (int type = 0; type < 7; ++type)
        EXPECT_FLOAT_EQ(Ease(type, -3, 5, 0.3f), fromMinus3To5AtPoint3[type]) << "type " << type;
}

TEST(Ease, LogisticCurveNeverSnapsToItsEnds)
{
    float atStart = Ease(1, 0, 1, 0);
    EXPECT_NEAR(atStart, 3.06e-7f, 0.01e-7f);
    EXPECT_EQ(Ease(1, 0, 1, -4), atStart); // clamped to the same weight
    EXPECT_NEAR(Ease(1, 0, 1, 1), 1.0f - 3.06e-7f, 1e-7f);
    EXPECT_LT(Ease(1, 0, 1, 1), 1.0f);
    EXPECT_EQ(Ease(1, 0, 1, 9), Ease(1, 0, 1, 1));
}

TEST(Ease, BumpReturnsTowardsTheStartAndElasticOvershoots)
{
    // At t = 0.999 the bump is back to about 0.00157 of the span, almost at from.
    EXPECT_NEAR(Ease(3, 0, 1, 0.999f), 0.00157f, 0.00001f);
    float highest = 0;
    // Samples 999 interior points; the elastic curve peaks about 60.8% beyond to.
    for (int i = 1; i < 1000; ++i)
        highest = std::fmax(highest, Ease(6, 0, 1, i / 1000.0f));
    EXPECT_NEAR(highest, 1.608f, 0.001f);
}

TEST(Ease, UnknownCurveGivesTheStart)
{
    EXPECT_EQ(Ease(7, 4, 9, 0.5f), 4);
    EXPECT_EQ(Ease(-1, 4, 9, 1), 4);
}

namespace {

// The first seed from which CrtRand starts with `value`.
unsigned seedGiving(int value)
{
    // Tries seeds upward from 0 and returns the first one whose first draw equals value.
    for (unsigned seed = 0;; ++seed) {
        Zuvo::CrtSrand(seed);
        if (Zuvo::CrtRand() == value)
            return seed;
    }
}

} // namespace

TEST(RandomFloat, BothEndsAreReachedExactly)
{
    struct Case {
        float a, b;
    } cases[] = {{0, 1}, {-2.5f, 7.25f}, {5, 1}, {2, 2}};
    unsigned lowSeed = seedGiving(0);
    unsigned highSeed = seedGiving(Zuvo::kCrtRandMax);
    for (const Case& c : cases) {
        Zuvo::CrtSrand(lowSeed);
        EXPECT_EQ(RandomFloat(c.a, c.b), c.a);
        Zuvo::CrtSrand(highSeed);
        EXPECT_EQ(RandomFloat(c.a, c.b), c.b);
    }
}

TEST(RandomFloat, DrawsFromTheFifteenBitGenerator)
{
    Zuvo::CrtSrand(1);
    // Seed 1 starts with 41 and 18467, so over 0 to 32767 the float should equal those draws
    // within rounding.
    EXPECT_NEAR(RandomFloat(0, 32767), 41.0f, 1e-3f);
    EXPECT_NEAR(RandomFloat(0, 32767), 18467.0f, 1e-2f);
    Zuvo::CrtSrand(99);
    for (int i = 0; i < 1000; ++i) {
        float v = RandomFloat(5, 1);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 5.0f);
    }
}
