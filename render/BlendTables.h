#pragma once
// The blend modes, blend-factor codes and wrap modes that callers give a picture, as device-neutral
// values; each back end turns them into its device's own factors and address modes.

enum class KBlendFactor {
    Zero,
    One,
    DestinationColor,
    OneMinusDestinationColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationAlpha,
    OneMinusDestinationAlpha,
    SourceAlphaSaturate,
    SourceColor,
    OneMinusSourceColor,
};

struct KBlendFactors {
    KBlendFactor source = KBlendFactor::SourceAlpha;
    KBlendFactor destination = KBlendFactor::OneMinusSourceAlpha;

    bool operator==(const KBlendFactors&) const = default;
};

enum class KTextureWrap {
    ClampToEdge,
    Repeat,
    MirroredRepeat,
};

// The factors of blend mode 0 to 5 (0 and 4 additive, 1 normal, 2 premultiplied, 3 darkening,
// 5 multiply); false for any other mode, leaving out as it was.
bool blendFactorsOfMode(int mode, KBlendFactors& out);
// Factor codes 0 to 10, the same list for both sides; an unknown source code means source alpha
// and an unknown destination code means one.
KBlendFactor sourceFactorOfCode(int code);
KBlendFactor destinationFactorOfCode(int code);
// Wrap modes 0 clamp to edge, 1 repeat, 2 mirrored repeat; false for any other mode.
bool textureWrapOfMode(int mode, KTextureWrap& out);
