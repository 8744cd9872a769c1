#pragma once
// The byte layout of compiled vertex-animation files (".vao"), little-endian without padding:
//   version 1.1:  "VERSION:1.1", header, faces, vertices, alphas, track count, tracks
//   older layout: header, faces, vertices
// The header holds fps, face count, frame count and vertices per frame (int32), centre x, y and
// size x, y (float) and the texture's file name in 50 bytes ended by a zero byte. A face is 44 bytes
// (KModelFace), a vertex or track point three floats, an alpha one float.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Zuvo::vao {

inline constexpr char kVersionPrefix[] = "VERSION:1.1";
inline constexpr size_t kVersionPrefixBytes = sizeof(kVersionPrefix) - 1;
inline constexpr size_t kHeaderBytes = 82;
inline constexpr size_t kTextureNameBytes = 50;
inline constexpr size_t kFaceBytes = 44;
inline constexpr size_t kPointBytes = 12;
inline constexpr size_t kFloatBytes = 4;

inline void PutUint32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint32_t GetUint32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

inline void PutFloat(uint8_t* at, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutUint32(at, bits);
}

inline float GetFloat(const uint8_t* at)
{
    const uint32_t bits = GetUint32(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace Zuvo::vao
