#pragma once
// A particle atlas as a picture of the program: textures are copied into it from the particle
// texture folder, and particles are drawn from it as quads of the shared particle batch.

#include "particlekit/MP_Atlas.h"

#include <string>

class MP_Device_WRAP;

namespace Zuvo {
class ZuvoImage;
}

class MP_Atlas_WRAP : public MP_Atlas {
public:
    // Loads the picture from the file, or makes a transparent one of the size when there is none.
    MP_Atlas_WRAP(MP_Device_WRAP* device, int width, int height, const std::string& file);
    ~MP_Atlas_WRAP() override;

    void Destroy() override;
    void LoadTexture(const MAGIC_CHANGE_ATLAS& change) override;
    void CleanRectangle(const MAGIC_CHANGE_ATLAS& change) override;
    void BeginDrawParticles() override;
    void EndDrawParticles() override;
    // context: the MagicParticleEffect being drawn.
    void Draw(const MAGIC_PARTICLE_VERTEXES& vertices, void* context) override;
    void SetIntense(bool additive) override;

    Zuvo::ZuvoImage* GetPicture() const { return picture_; }

private:
    MP_Device_WRAP* device_;
    Zuvo::ZuvoImage* picture_ = nullptr; // owned
    std::string pictureName_;
};
