#pragma once
// The records of a frame-animated triangle mesh: a point, a triangle with its texture coordinates
// (laid out byte for byte as the compiled vertex-animation files store it) and a material.

#include <cstdint>

class KGraphic;

struct KVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    bool operator==(const KVector3&) const = default;
};

// One triangle: three vertex indices within a frame, the normal group (0 to 3) whose vertex normals
// it shares, its material, and u, v of each corner (0 to 1 across the texture).
struct KModelFace {
    int32_t corners[3] = {0, 0, 0};
    int32_t normalGroup = 0;
    int32_t material = 0;
    float uv[6] = {0, 0, 0, 0, 0, 0};

    bool operator==(const KModelFace&) const = default;
};
static_assert(sizeof(KModelFace) == 44, "a face is stored as 44 bytes");

struct KModelMaterial {
    bool doubleSided = false;
    // Drawn without writing depth, after every opaque material.
    bool blended = false;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    bool ownsTexture = false;
    KGraphic* texture = nullptr;
};
