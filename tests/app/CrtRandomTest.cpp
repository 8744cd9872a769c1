/*
 * Checks the seeded generator: a fixed reference sequence for seed 1, that reseeding replays the
 * same run, and that its output spans exactly 0 to kCrtRandMax.
 */
#include "app/CrtRandom.h"

#include <gtest/gtest.h>

using Zuvo::CrtRand;
using Zuvo::CrtSrand;

TEST(CrtRandom, ReferenceSequenceForSeedOne)
{
    CrtSrand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected)
        EXPECT_EQ(CrtRand(), value);
}

TEST(CrtRandom, ReseedingRestartsTheSequenceAndSeedsDiffer)
{
    CrtSrand(12345);
    int first[8];
    for (int& v : first)
        v = CrtRand();
    CrtSrand(12345);
    for (int v : first)
        EXPECT_EQ(CrtRand(), v);
    CrtSrand(12346);
    int same = 0;
    for (int v : first)
        same += CrtRand() == v;
    // Two seeds may share a few values by chance, so only a fully identical run of eight counts as
    // failure.
    EXPECT_LT(same, 8);
}

TEST(CrtRandom, StaysWithinFifteenBitsAndReachesBothEnds)
{
    CrtSrand(7);
    bool sawZero = false;
    bool sawMax = false;
    for (int i = 0; i < 2000000; ++i) {
        int v = CrtRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, Zuvo::kCrtRandMax);
        sawZero |= v == 0;
        sawMax |= v == Zuvo::kCrtRandMax;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawMax);
}
