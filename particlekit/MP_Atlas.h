#pragma once
// A picture the particle kit packs emitter textures into and draws particles from. The kit asks
// the current device for one and calls back into it; the program derives its own.

#include "particlekit/MagicTypes.h"

#include <string>

class MP_Atlas {
public:
    // file names the picture to load the atlas from; empty asks for a new blank picture.
    MP_Atlas(int width, int height, std::string file) : width_(width), height_(height), file_(std::move(file)) {}
    virtual ~MP_Atlas() = default;
    MP_Atlas(const MP_Atlas&) = delete;
    MP_Atlas& operator=(const MP_Atlas&) = delete;

    // Lets the picture go; the kit calls it before deleting the atlas.
    virtual void Destroy() = 0;
    virtual void LoadTexture(const MAGIC_CHANGE_ATLAS& change) = 0;
    virtual void CleanRectangle(const MAGIC_CHANGE_ATLAS& change) = 0;
    virtual void BeginDrawParticles() = 0;
    virtual void EndDrawParticles() = 0;
    // context: what the program handed the emitter's Render.
    virtual void Draw(const MAGIC_PARTICLE_VERTEXES& vertices, void* context) = 0;
    virtual void SetIntense(bool additive) = 0;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    const std::string& GetFile() const { return file_; }

private:
    int width_;
    int height_;
    std::string file_;
};
