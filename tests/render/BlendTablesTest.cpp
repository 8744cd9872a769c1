/*
 * Checks the tables that turn small integer codes into blend factor pairs, single blend factors
 * and texture wrap modes. Each lookup that reports success through a bool writes its result into
 * the caller's variable. On failure the tests check that this variable keeps exactly the value it
 * had before the call.
 */
#include "render/BlendTables.h"

#include <gtest/gtest.h>

namespace {

using F = KBlendFactor;

TEST(BlendTablesTest, ModesGiveTheirFactorPairsAndOtherModesChangeNothing)
{
    // Modes 0 and 4 map to the same pair: source alpha and one.
    const struct {
        int mode;
        KBlendFactors factors;
    } cases[] = {
        {0, {F::SourceAlpha, F::One}},
        {1, {F::SourceAlpha, F::OneMinusSourceAlpha}},
        {2, {F::One, F::OneMinusSourceAlpha}},
        {3, {F::Zero, F::OneMinusSourceAlpha}},
        {4, {F::SourceAlpha, F::One}},
        {5, {F::Zero, F::SourceColor}},
    };
    for (const auto& c : cases) {
        // The output starts as a pair that no mode produces, so an entry that wrote nothing would
        // fail the equality check.
        KBlendFactors out{F::DestinationAlpha, F::DestinationAlpha};
        EXPECT_TRUE(blendFactorsOfMode(c.mode, out)) << c.mode;
        EXPECT_EQ(out, c.factors) << c.mode;
    }
    for (int mode : {-1, 6, 100}) {
        // Unknown modes must return false and leave this exact starting pair untouched.
        KBlendFactors out{F::DestinationAlpha, F::OneMinusSourceColor};
        EXPECT_FALSE(blendFactorsOfMode(mode, out)) << mode;
        EXPECT_EQ(out, (KBlendFactors{F::DestinationAlpha, F::OneMinusSourceColor})) << mode;
    }
}

TEST(BlendTablesTest, FactorCodesAreOneListForBothSidesWithTheirOwnFallbacks)
{
    // expected[code] is the factor for each code from 0 to 10, and the source and destination
    // lookups share this one order.
    const F expected[] = {F::Zero, F::One, F::DestinationColor, F::OneMinusDestinationColor, F::SourceAlpha,
        F::OneMinusSourceAlpha, F::DestinationAlpha, F::OneMinusDestinationAlpha, F::SourceAlphaSaturate,
        F::SourceColor, F::OneMinusSourceColor};
    for (int code = 0; code < 11; ++code) {
        EXPECT_EQ(sourceFactorOfCode(code), expected[code]) << code;
        EXPECT_EQ(destinationFactorOfCode(code), expected[code]) << code;
    }
    // Codes 11 and 11 make the additive pair: an unknown source is source alpha, an unknown
    // destination is one.
    for (int unknown : {11, -1, 255}) {
        EXPECT_EQ(sourceFactorOfCode(unknown), F::SourceAlpha) << unknown;
        EXPECT_EQ(destinationFactorOfCode(unknown), F::One) << unknown;
    }
}

TEST(BlendTablesTest, WrapModesZeroToTwoAndNothingElse)
{
    KTextureWrap wrap = KTextureWrap::Repeat;
    EXPECT_TRUE(textureWrapOfMode(0, wrap));
    EXPECT_EQ(wrap, KTextureWrap::ClampToEdge);
    EXPECT_TRUE(textureWrapOfMode(2, wrap));
    EXPECT_EQ(wrap, KTextureWrap::MirroredRepeat);
    // Ending on mode 1 leaves Repeat in wrap, the value that the refused modes 3 and -1 must then
    // leave unchanged.
    EXPECT_TRUE(textureWrapOfMode(1, wrap));
    EXPECT_EQ(wrap, KTextureWrap::Repeat);
    EXPECT_FALSE(textureWrapOfMode(3, wrap));
    EXPECT_FALSE(textureWrapOfMode(-1, wrap));
    EXPECT_EQ(wrap, KTextureWrap::Repeat);
}

} // namespace
