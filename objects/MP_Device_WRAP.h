#pragma once
// The particle kit's drawing device in this program: atlases are pictures of the program, and
// particles go through the drawing context of the effect being drawn.

#include "particlekit/MP_Device.h"

namespace Zuvo {
class Graphics;
class ZuvoAppBase;
} // namespace Zuvo

class MP_Device_WRAP : public MP_Device {
public:
    explicit MP_Device_WRAP(Zuvo::ZuvoAppBase* app) : app_(app) {}

    bool Create() override;
    MP_Atlas* NewAtlas(const std::string& file, int width, int height) override;

    bool IsCreated() const { return created_; }
    Zuvo::ZuvoAppBase* GetApplication() const { return app_; }
    // The drawing context of the effect being drawn; each effect's draw sets it.
    void SetGraphics(Zuvo::Graphics* g) { graphics_ = g; }
    Zuvo::Graphics* GetGraphics() const { return graphics_; }

private:
    Zuvo::ZuvoAppBase* app_;
    Zuvo::Graphics* graphics_ = nullptr;
    bool created_ = false;
};
