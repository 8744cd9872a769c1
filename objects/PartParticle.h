#pragma once
// One particle of a built-in emitter, kept in its emitter's pool and linked into its live list.

#include <cstdint>

namespace Zuvo {

struct PartParticle {
    float x = 0.0f;
    float y = 0.0f;
    float prevX = 0.0f;
    float prevY = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float rotation = 0.0f; // degrees
    float age = 0.0f;      // seconds
    float life = 0.0f;     // seconds
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    float speed = 0.0f;
    float spin = 0.0f;
    float fixedForce = 0.0f;
    float randomMotion = 0.0f;
    // Drawn at birth; the life curves scale them.
    float baseSizeX = 0.0f;
    float baseSizeY = 0.0f;
    float baseSpeed = 0.0f;
    float baseSpin = 0.0f;
    float baseFixedForce = 0.0f;
    float baseRandomMotion = 0.0f;
    int32_t red = 255;
    int32_t green = 255;
    int32_t blue = 255;
    int32_t alpha = 255;
    bool frozen = false;

    // Live list (circular) while alive; next alone chains the free list.
    PartParticle* prev = nullptr;
    PartParticle* next = nullptr;
};

} // namespace Zuvo
