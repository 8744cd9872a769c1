/*
 * Turns the integer blend modes, factor codes and wrap modes that callers pass into device-neutral
 * enums. Modes and codes are looked up by index in two constant tables, and wrap modes through a
 * switch. Each lookup checks its range before indexing.
 */
#include "render/BlendTables.h"

#include <array>

namespace {

using F = KBlendFactor;

// Indexed by mode; modes 0 and 4 hold the same pair.
constexpr std::array<KBlendFactors, 6> kModes = {{
    {F::SourceAlpha, F::One},
    {F::SourceAlpha, F::OneMinusSourceAlpha},
    {F::One, F::OneMinusSourceAlpha},
    {F::Zero, F::OneMinusSourceAlpha},
    {F::SourceAlpha, F::One},
    {F::Zero, F::SourceColor},
}};

// Code n is entry n of this table. The order here matches the enum's declaration, but lookups go
// through the table rather than a cast.
constexpr std::array<KBlendFactor, 11> kCodes = {
    F::Zero,
    F::One,
    F::DestinationColor,
    F::OneMinusDestinationColor,
    F::SourceAlpha,
    F::OneMinusSourceAlpha,
    F::DestinationAlpha,
    F::OneMinusDestinationAlpha,
    F::SourceAlphaSaturate,
    F::SourceColor,
    F::OneMinusSourceColor,
};

bool isKnownCode(int code)
{
    return code >= 0 && code < static_cast<int>(kCodes.size());
}

} // namespace

bool blendFactorsOfMode(int mode, KBlendFactors& out)
{
    if (mode < 0 || mode >= static_cast<int>(kModes.size()))
        return false;
    out = kModes[mode];
    return true;
}

KBlendFactor sourceFactorOfCode(int code)
{
    // Out-of-range codes, negatives included, fall back to a default for each side: source alpha
    // here and one for the destination below. Two unknown codes therefore give the same pair as
    // additive mode 0.
    return isKnownCode(code) ? kCodes[code] : F::SourceAlpha;
}

KBlendFactor destinationFactorOfCode(int code)
{
    return isKnownCode(code) ? kCodes[code] : F::One;
}

bool textureWrapOfMode(int mode, KTextureWrap& out)
{
    switch (mode) {
    case 0:
        out = KTextureWrap::ClampToEdge;
        return true;
    case 1:
        out = KTextureWrap::Repeat;
        return true;
    case 2:
        out = KTextureWrap::MirroredRepeat;
        return true;
    default:
        return false;
    }
}
